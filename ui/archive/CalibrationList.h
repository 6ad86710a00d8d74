#pragma once

#include "archive/LogArchive.h"
#include "report/KeptCalibrations.h"

#include <QTableWidget>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;

// Runs pJob with the archive at pLocation on the program's archive thread, pWindow disabled under the wait cursor
// meanwhile (every other window goes on). The job writes into the window's variables, so neither the window nor a
// window it belongs to closes before the job is done (a close asked for meanwhile is not done). False, and nothing
// run, while the window waits for another job already; raises what the job raises.
bool CallArchive(QWidget &pWindow, const tArchiveLocation &pLocation, tArchiveAccess pAccess,
                 const std::function<void(tLogArchive &)> &pJob);

// The calibration checks of one instrument as a table, oldest first: date, certificate number, verdict (or that the
// kept check was changed behind the program's back), the largest error as found in the check's own unit, its drift
// since the check before (in the later check's unit), whether the check adjusted the instrument, and the day the
// next check was due. One row is chosen at a time; nothing is edited.
class tCalibrationHistoryTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit tCalibrationHistoryTable(QWidget *pParent = nullptr);

    // Shows pHistory (oldest first).
    void Show(const QList<tKeptCalibration> &pHistory);
    const QList<tKeptCalibration> &History() const { return mHistory; }
    // The check of the chosen row, or nullptr.
    const tKeptCalibration *Chosen() const;
    // The width that shows every column whole (at most pMost).
    int WholeWidth(int pMost) const;

    // When the next check is due after pLatest, the instrument's latest check, as a sentence; said overdue where
    // the day has passed.
    static QString DueText(const tKeptCalibration &pLatest);
    // The check's verdict in words ("verändert" where the kept check no longer is what was kept).
    static QString VerdictText(const tKeptCalibration &pKept);
    // An error of the check pKept with the decimals of its range and its unit ("–" where there is none).
    static QString ErrorText(const tKeptCalibration &pKept, double pError, bool pWithUnit = true);
    // Whether the next check after pLatest is overdue today.
    static bool Overdue(const tKeptCalibration &pLatest);

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    QList<tKeptCalibration> mHistory;
};

// Opens the program's list of calibration checks (or brings it to the front).
void ShowCalibrationsWindow(QWidget *pParent);

// "Kalibrierungen": every instrument's latest calibration check in the archive, the next due first, the overdue
// ones marked; the history of the chosen instrument with the drift of its errors; a kept certificate saved as the
// PDF it was (its digest said). Reads on the program's archive thread, as the archive window does.
class TfrmCalibrations : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmCalibrations(const tArchiveLocation &pLocation, QWidget *pParent = nullptr);

    // Reads the checks again.
    void Reload();
    // The history of the chosen instrument in a dialog of its own.
    void ShowHistory();
    // Saves the certificate of the check pId as pFile (asked for when empty); what failed, empty when it was saved
    // or nothing was chosen.
    QString SaveCertificate(qint64 pId, const QString &pFile = QString());
    // The history of the instrument of pLatest (oldest first); empty where it could not be read (said).
    QList<tKeptCalibration> HistoryOf(const tKeptCalibration &pLatest);

    QTableWidget *Table() const { return mTable; }
    QLabel *StatusLabel() const { return mStatus; }
    const QList<tKeptCalibration> &Latest() const { return mLatest; }

protected:
    void changeEvent(QEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    void Fill();
    void Retranslate();
    void UpdateActions();
    // Runs pJob on the archive thread; false (said to the user) when it failed.
    bool Call(const std::function<void(tLogArchive &)> &pJob);

    tArchiveLocation mLocation;
    QList<tKeptCalibration> mLatest;
    QString mError;
    QTableWidget *mTable;
    QLabel *mStatus;
    QPushButton *mHistory;
    QPushButton *mCertificate;
    QPushButton *mClose;
    QHBoxLayout *mButtons;
};

#pragma once

#include "archive/LogArchive.h"
#include "export/CsvExportSettings.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class tArchiveFilterModel;
class tArchiveTableModel;

// The "Archiv" window: the logs every download stored, without an instrument. A table (instrument, serial number,
// measuring point, log name, start, duration, number of values, unit, download time) sorted by any column, a text
// filter and filters by instrument and download dates; a log opens in the logger page's view; selected logs are
// exported as CSV files or workbooks into a folder under their usual names (or into one workbook, a sheet each) or
// deleted after a question; another logger's file is
// imported as a log of its own ("Importieren…"); the equipment register and the list of calibration checks open
// from it. An archive that cannot be
// opened is said in the window, which then shows nothing. The window reads and deletes on the program's archive
// thread (ProgramArchive::Worker): while the archive keeps it waiting (another program's lock, a slow server) the
// window is disabled and every other window of the program goes on.
// Opens the archive window of the program (or brings it to the front when it is open already).
void ShowArchiveWindow(QWidget *pParent);

// Shows a stored log in a window of its own (the logger page's view without an instrument); the window, or nullptr
// when it could not be shown (said to the user).
QWidget *OpenArchivedLog(const tArchivedLog &pLog, QWidget *pParent);

class TfrmArchive : public QWidget
{
    Q_OBJECT

public:
    // Opens the archive at pLocation (shown empty with the reason when it cannot be opened).
    explicit TfrmArchive(const tArchiveLocation &pLocation, QWidget *pParent = nullptr);
    ~TfrmArchive() override;

    // Reads the stored logs again.
    void Reload();

    // For tests and the logger page: the table, the filters and the actions.
    QTableView *Table() const { return mTable; }
    QLineEdit *SearchField() const { return mSearch; }
    QComboBox *InstrumentChoice() const { return mInstrument; }
    QCheckBox *RangeBox() const { return mRange; }
    QDateEdit *FromDate() const { return mFrom; }
    QDateEdit *ToDate() const { return mTo; }
    QLabel *StatusLabel() const { return mStatus; }
    // What the check of the journal found: red when its chain is broken or a row differs from what it recorded.
    QLabel *JournalLabel() const { return mJournal; }
    // A problem the journal's check found, in the user's words.
    static QString ProblemText(const tJournalProblem &pProblem);
    // The ids of the selected logs, in the table's order.
    QList<qint64> SelectedIds() const;
    // The first selected log (there must be one).
    const tArchiveEntry &SelectedEntry() const;
    // How the selected logs are exported: a CSV file each, a workbook each, or one workbook with sheets for each.
    enum class tExport
    {
        Csv,
        Workbooks,
        OneWorkbook
    };
    // Writes the selected logs' files into pFolder under their proposed names; a single selected log (or the one
    // workbook of all) under pFileName where one is given (chosen in a file dialog). Returns what failed, empty when
    // all went well.
    QString ExportSelected(const QString &pFolder, const QString &pFileName = QString(), tExport pExport = tExport::Csv);
    // Deletes the selected logs after the question.
    void DeleteSelected();
    // Opens the selected log in a window of its own.
    void OpenSelected();
    // Opens the selected logs (two or more) on one time axis, each shifted by its instrument's clock offset; the
    // window, nullptr when none was opened.
    QWidget *OpenSelectedAligned();
    // Assigns the selected logs to a measuring point of the equipment register, the one their tag names proposed.
    void AssignSelected();
    // Stores the values of the file pFile (another logger's, or a CSV file of this program) as a log of its own, in
    // pUnit where the file names none and with the logger's serial number pSerial; the new log is selected. The
    // reason when it could not be imported, empty when it was.
    QString ImportFile(const QString &pFile, const QString &pUnit, const QString &pSerial);

signals:
    // A log was opened (its window shown).
    void LogOpened(qint64 pId, QWidget *pWindow);

protected:
    void changeEvent(QEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    void ApplyFilters();
    void UpdateActions();
    void UpdateStatus();
    void ShowJournal();
    void Retranslate();
    void AskExport();
    // Asks for a file (and its unit and the logger's serial number) and imports it.
    void AskImport();
    // Runs pJob with the archive on the program's archive thread; the window is disabled meanwhile. False (and
    // nothing run) while another job is under way. Raises eArchiveError.
    bool Call(tArchiveAccess pAccess, const std::function<void(tLogArchive &)> &pJob);

    tArchiveLocation mLocation;
    bool mBusy = false;
    tCsvExportSettings mExportSettings;
    QString mOpenError;
    tArchiveTableModel *mModel;
    tArchiveFilterModel *mFilter;
    QLineEdit *mSearch;
    QComboBox *mInstrument;
    QCheckBox *mRange;
    QDateEdit *mFrom;
    QLabel *mToLabel;
    QDateEdit *mTo;
    QTableView *mTable;
    QLabel *mStatus;
    QLabel *mJournal;
    std::optional<tJournalCheck> mJournalCheck;
    QPushButton *mOpen;
    QPushButton *mAligned;
    QPushButton *mExport;
    QPushButton *mDelete;
    QPushButton *mAssign;
    QPushButton *mRegister;
    QPushButton *mCalibrations;
    QPushButton *mImport;
    QPushButton *mClose;
};

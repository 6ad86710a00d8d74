#pragma once

#include "analysis/LiveTestRun.h"
#include "archive/LogArchive.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class tLogChart;
class tLogProgramFields;
class tRecordingSession;

// "Prüfung durchführen…" of the Sensor page: a test program run live on the instrument, guided. First the program
// and its inputs, the instrument's range, accuracy and resolution as it tells them (the user may correct them); the
// instrument is held against the program's requirements and an unfit one refused with the reason. Then the phases
// on the live values the Sensor page reads: the curve with the phase bands, the phase under way and its countdown,
// each phase judged as it ends (the program's own evaluation, tLiveTestRun), extensions applied, and the verdict. A
// reading without answer stops the clock (told in the window and on the protocol); a phase whose gap is longer than
// the program allows is invalid. The readings go into the log archive as a recording with the test (program,
// inputs, phases, verdict) when the test ends; cancelling asks first, and a cancelled test is stored as cancelled.
// The protocol is written from the window once the test has ended.
class TfrmLiveTest : public QDialog
{
    Q_OBJECT

public:
    // pInstrument: who the values come from (asked when the test starts); pIntervalMs: how often they are read.
    TfrmLiveTest(std::function<tArchivedInstrument()> pInstrument, int pIntervalMs, QWidget *pParent = nullptr);
    ~TfrmLiveTest() override;

    // The instrument's figures as the Sensor page read them, in pUnit (the unit its pressures are shown in).
    void SetInstrumentFigures(const QString &pUnit, std::optional<double> pRange, std::optional<double> pAccuracy,
                              std::optional<double> pResolution);
    // The instrument's last calibration as it tells it (invalid: it tells none), for the recording and the protocol.
    void SetCalibrationDate(const QDate &pDate) { mCalibrationDate = pDate; }
    // A reading of the Sensor page; a gap (neither value) where the instrument did not answer.
    void AddReading(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit,
                    int pMeasurand);

    bool IsRunning() const { return mRun && !mRun->Ended(); }
    const tLiveTestRun *Run() const { return mRun.get(); }
    // The archive's ids of the recording once it is stored.
    const QList<qint64> &Stored() const { return mStored; }

    // Starts the test with the inputs in the fields (what the start button does); false with the reason shown.
    bool StartTest();
    // Ends a running test as cancelled without asking (the instrument's window closes).
    void CancelTest();
    tLogProgramFields *ProgramFields() const { return mFields; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    void Build();
    void Retranslate();
    void ShowRun();
    void Ended();
    void StartNow();
    void AskCancel();
    void CreateProtocol();
    void StoreAnswered();
    // The instrument's figures in the fields, in the unit the readings come in (none where that is no pressure
    // unit they convert to).
    void ShowFigures();

    std::function<tArchivedInstrument()> mInstrumentOf;
    tArchivedInstrument mInstrument;
    int mIntervalMs = 500;
    QString mUnit;
    QString mFigureUnit;
    QString mTemperatureUnit;
    std::optional<double> mRange, mAccuracy, mResolution;
    QDate mCalibrationDate;
    tLogValueLists mUnitLists; // no values: the unit the instrument's figures are in
    std::unique_ptr<tLiveTestRun> mRun;
    std::unique_ptr<tRecordingSession> mRecording;
    QList<qint64> mStored;
    bool mStoring = false;
    tLiveSample mLast;
    bool mHaveLast = false;

    QStackedWidget *mPages = nullptr;
    tLogProgramFields *mFields = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnClose = nullptr;
    QLabel *lblProgram = nullptr;
    QLabel *lblPhase = nullptr;
    QLabel *lblCountdown = nullptr;
    QLabel *lblPressure = nullptr;
    QLabel *lblLink = nullptr;
    QLabel *lblVerdict = nullptr;
    tLogChart *mChart = nullptr;
    QTextBrowser *mPhases = nullptr;
    QPushButton *btnStartNow = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnProtocol = nullptr;
    QPushButton *btnDone = nullptr;
};

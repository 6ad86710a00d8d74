#pragma once

#include "analysis/TestEvaluation.h"
#include "export/LiveValueRing.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "export/RecordedLog.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class tTestProgram;

// A test program run on the live values of an instrument, as the Sensor page's guided test and "velk-qvt-cli test
// run" drive it: the readings are kept as a recording's lists, and the program's own evaluation (the steps of
// tTestEvaluator::ProgramSteps, as for a log) times the phases, judges each as it ends, applies the extensions and
// gives the verdict. This class only feeds it: the readings, the stretches the link was lost (the clock of a phase
// stands still through them), a start set by hand, a cancel.
//
//   tLiveTestRun run(setup);
//   if (!run.Refusal().isEmpty()) ...              // inputs or instrument not fit: never started
//   run.Add(sample); ... until run.Ended()         // each reading, a gap (no value) while the link is lost
//   run.Finish() or run.Cancel();                  // the evaluation of the protocol
class tLiveTestRun
{
    Q_DECLARE_TR_FUNCTIONS(tLiveTestRun)

public:
    struct tSetup
    {
        std::shared_ptr<const tTestProgram> Program;
        QHash<QString, double> Inputs;
        QHash<QString, QString> Texts;
        // The units the readings come in, their interval and the instrument's serial number.
        tRecordingInfo Recording;
        // What the instrument tells of itself, in the unit of its readings: the upper limit of its range, the step
        // it shows its values to and its limit of error. Unset: not known.
        std::optional<double> Range;
        std::optional<double> Resolution;
        std::optional<double> Accuracy;
    };

    // What the countdown shows: the phase under way (by the program's index; -1: none yet), its name, how long it
    // has run and how long it has to go, on a clock that stood still while the link was lost.
    struct tProgress
    {
        int Phase = -1;
        QString Name;
        double ElapsedSeconds = 0;
        double RemainingSeconds = 0;
        int Extensions = 0;
        bool WaitingForStart = false; // the first phase waits for the pressure to be built up
        bool LinkLost = false;
        QString Note;                 // what the phase's evaluation says of it ("läuft (noch 5 min)", "verlängert: …")
    };

    explicit tLiveTestRun(tSetup pSetup);

    // Why the test cannot run with these inputs on this instrument (an input missing or out of bounds, the
    // instrument unfit: its resolution, accuracy or range against the program's requirements); empty when it can.
    const QString &Refusal() const { return mRefusal; }
    // The evaluation of the inputs and the instrument alone: its sections say what was checked.
    const tTestEvaluation &Check() const { return mCheck; }

    // A reading: a pressure in the unit of the setup, or a gap (neither value) where the instrument did not answer.
    // Readings come in the order of their times. The evaluation follows (at most as often as keeps its work within
    // a small share of the processor, however long the test has run).
    void Add(const tLiveSample &pSample);
    // The first phase that waits for the pressure starts at pAt (the last reading's time if later), not where the
    // curve will show the end of pressurisation.
    void StartNow(tDateTime pAt);
    // Evaluates the readings so far now.
    void Evaluate();

    // The verdict is reached: every phase is judged, or one failed or is invalid (the test cannot pass any more).
    bool Ended() const { return mEnded; }
    // The test as it ends: evaluated as a log is (no phase still running). Cancelled: the verdict says so.
    void Finish();
    void Cancel();
    bool Cancelled() const { return mSettings.Cancelled; }

    const tTestEvaluation &Evaluation() const { return mEvaluation; }
    tProgress Progress() const;
    // What the recording of the test keeps of it (tRecordingInfo::Test): the program, its inputs and texts, the
    // phase starts set by hand, the stretches the link was lost, and the evaluation as it stands (its phases with
    // their times and verdicts, the verdict, whether it was cancelled) as the JSON of a report has it.
    QJsonObject TestRecord() const;
    const tLogHeaderInfo &Header() const { return mHeader; }
    const tLogValueLists &Lists() const { return mLists; }
    const tTestSettings &Settings() const { return mSettings; }
    const tTestProgram &Program() const { return *mSettings.Program; }
    // The stretches in which the link was lost, in order (the last one open while it still is).
    const QList<std::pair<tDateTime, tDateTime>> &Pauses() const { return mSettings.Pauses; }
    bool LinkLost() const { return mLost; }
    // How many evaluations ran, and how long they took together (for the benchmark).
    qint64 Evaluations() const { return mEvaluations; }
    double EvaluationSeconds() const { return mEvaluationSeconds; }

    // The factor VELKQVT_TEST_TIME_SCALE sets for the durations of a program run live and for the stability window
    // of the calibration check's window (tests only: a test runs a rule book's hours in seconds); 1 when it is not
    // set or no number from 0.0001 to 1.
    static double TimeScale();
    // pProgram with each phase's duration, each extension and the longest gap allowed times pScale.
    static std::shared_ptr<const tTestProgram> Scaled(const tTestProgram &pProgram, double pScale);

private:
    void EvaluateNow();
    void UpdateHeader();

    tTestSettings mSettings;
    tLogHeaderInfo mHeader;
    tLogValueLists mLists;
    tTestEvaluation mCheck;
    tTestEvaluation mEvaluation;
    QString mRefusal;
    bool mLost = false;
    bool mEnded = false;
    bool mFinished = false;
    tDateTime mLastTime = 0;
    bool mAny = false;
    qint64 mEvaluations = 0;
    double mEvaluationSeconds = 0;
    qint64 mNextEvaluationMs = 0;
};

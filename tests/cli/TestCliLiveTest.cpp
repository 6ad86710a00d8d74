// "velk-qvt-cli test run": test programs run live on simulated Tesmo instruments whose pressure follows a scripted
// curve (the shared pressure source), every case of the table at the same time, each on its own port: passed,
// failed after an extension, extended then passed, a link lost in a phase (invalid), an instrument unfit for the
// test (refused before it starts), a test cancelled with Ctrl+C (stored as cancelled), and a shipped program with
// its durations scaled down, with its protocol.

#include "CliRunner.h"
#include "archive/LogArchive.h"
#include "export/RecordedLog.h"
#include "sim/SimPressureSource.h"
#include "sim/SimTesmo.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

// A hold test of a company's own: settling 6 s from the end of pressurisation, a test of 9 s that allows a drop of
// 2 mbar, or, where it dropped more, 9 s more and at most 6 mbar in all; an instrument that shows 1 mbar; at most 3 s
// without a value (a Tesmo that does not answer is noticed after its time-out of 5 s).
const char *const cHoldProgram = R"({
  "format": "velk-qvt-test-program", "formatVersion": 1, "id": "live-hold",
  "name": {"de": "Haltetest", "en": "Hold test"}, "ruleBook": "Werksnorm", "edition": "1",
  "testType": {"de": "Haltetest", "en": "Hold test"},
  "pressureUnit": "mbar",
  "inputs": [{"name": "testPressure", "label": {"de": "Prüfdruck", "en": "Test pressure"}, "kind": "pressure",
              "min": 10, "max": 1000}],
  "instrument": {"resolution": 1, "rangeAtLeast": "testPressure"},
  "maxGapSeconds": 3,
  "phases": [
    {"id": "settling", "name": {"de": "Beruhigung", "en": "Settling"}, "start": "endOfPressurisation",
     "targetPressure": "testPressure", "minutes": 0.1},
    {"id": "test", "name": {"de": "Prüfzeit", "en": "Test time"}, "minutes": 0.15,
     "criterion": {"kind": "maxDrop", "value": 2},
     "extensions": [{"when": "drop > 2", "minutes": 0.15, "criterion": {"kind": "maxDrop", "value": 6}}]}
  ],
  "protocol": ["technician"]
})";

struct tLiveCase
{
    QString Name;
    QStringList Arguments;     // after "test run PROGRAM"
    QString Program = QStringLiteral("live-hold");
    QList<tSimCurvePoint> Curve; // seconds, bar
    double RangeBar = 16;
    QStringList Environment;
    // Seconds after the start: the instrument falls silent for three seconds; the run is interrupted (Ctrl+C).
    int SilenceAt = -1;
    int InterruptAt = -1;
    int ExitCode = 0;
    QString Verdict;           // the JSON's "verdict"
    QString PhaseState;        // the test phase's verdict reason contains this ("" : not asked)
    int Extensions = 0;
    bool Cancelled = false;
    QString Pdf;               // a protocol to write and read back
};

// Pressurised in 2 s to pPressure mbar, then following pAfter (seconds, mbar).
QList<tSimCurvePoint> Curve(double pPressure, const QList<std::pair<double, double>> &pAfter = {})
{
    QList<tSimCurvePoint> curve{{0, 0}, {2, pPressure / 1000}};
    for (const auto &[seconds, mbar] : pAfter)
        curve.append({seconds, mbar / 1000});
    return curve;
}

// One case under way: its instrument, its line and the program run against it.
struct tRunning
{
    tLiveCase Case;
    std::unique_ptr<tSimTesmo> Sim;
    std::unique_ptr<QProcess> Process;
    tCliRun Result;
};

} // namespace

class TestCliLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mRuntime.isValid());
        qputenv("XDG_RUNTIME_DIR", mRuntime.path().toUtf8());
        QVERIFY(QDir().mkpath(mRuntime.filePath(QStringLiteral("programs"))));
        QFile program(mRuntime.filePath(QStringLiteral("programs/live-hold.json")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(cHoldProgram);
        program.close();
        mRunner = std::make_unique<tCliRunner>(mRuntime.path());
    }

    void liveRuns()
    {
        const QStringList hold{QStringLiteral("--set"), QStringLiteral("testPressure=100"), QStringLiteral("--json")};
        QList<tLiveCase> cases{
            {.Name = "flat: passed", .Arguments = hold, .Curve = Curve(100.5), .Verdict = "pass"},
            {.Name = "dropping on: extended, then failed", .Arguments = hold,
             .Curve = Curve(100.5, {{9, 100.5}, {16, 90.5}}), .ExitCode = 3, .Verdict = "fail", .Extensions = 1},
            {.Name = "a drop that stops: extended, then passed", .Arguments = hold,
             .Curve = Curve(100.5, {{9, 100.5}, {13, 97.5}}), .Verdict = "pass", .Extensions = 1},
            {.Name = "the link lost in the test time: invalid", .Arguments = hold, .Curve = Curve(100.5),
             .SilenceAt = 11, .ExitCode = 4, .Verdict = "undetermined", .PhaseState = "ungültig"},
            {.Name = "a sensor of 2000 bar shows 10 mbar: refused", .Arguments = hold, .Curve = Curve(100.5),
             .RangeBar = 2000, .ExitCode = 1},
            {.Name = "Ctrl+C: cancelled", .Arguments = hold, .Curve = Curve(100.5), .InterruptAt = 10, .ExitCode = 4,
             .Verdict = "undetermined", .Cancelled = true},
            // A rule book's program as it is shipped, its half hours run in 90 s.
            {.Name = "gas installation, scaled: passed with its protocol",
             .Arguments = {"--set", "volume=50", "--set", "section=Keller", "--technician", "M. Muster", "--site",
                           "Hof 3", "--object", "Steigleitung", "--json", "--pdf",
                           mRuntime.filePath(QStringLiteral("tightness.pdf"))},
             .Program = "trgi-tightness", .Curve = Curve(150.6), .Environment = {"VELKQVT_TEST_TIME_SCALE=0.05"},
             .Verdict = "pass", .Pdf = mRuntime.filePath(QStringLiteral("tightness.pdf"))},
        };

        // Every case at once, each on a port of its own.
        std::vector<tRunning> running;
        int port = 211;
        for (const tLiveCase &liveCase : cases) {
            tRunning run{liveCase, nullptr, nullptr, {}};
            tSimTesmoState state;
            state.RangeHighBar = liveCase.RangeBar;
            state.PressureSource = tSimPressureSource::Create();
            state.PressureSource->SetCurve(liveCase.Curve);
            run.Sim = std::make_unique<tSimTesmo>(state);
            QVERIFY2(run.Sim->Start(), qPrintable(run.Sim->ErrorText()));
            QVERIFY(run.Sim->Publish(port));
            run.Process = mRunner->Begin(QStringList{"test", "run", liveCase.Program, "--port", QString::number(port)} +
                                             liveCase.Arguments,
                                         QStringList{"VELKQVT_TEST_PROGRAMS=" + mRuntime.filePath(QStringLiteral("programs"))} +
                                             liveCase.Environment);
            if (liveCase.SilenceAt >= 0) {
                tSimTesmo *sim = run.Sim.get();
                QTimer::singleShot(liveCase.SilenceAt * 1000, this, [sim] { sim->InjectFault(tSimTesmoFaults::Silence().Always()); });
                // Three seconds: a reading falls into them however late a loaded machine lets the program ask.
                QTimer::singleShot(liveCase.SilenceAt * 1000 + 3000, this, [sim] { sim->ClearFaults(); });
            }
            if (liveCase.InterruptAt >= 0) {
                QProcess *process = run.Process.get();
                QTimer::singleShot(liveCase.InterruptAt * 1000, this, [process] {
                    if (process->state() == QProcess::Running)
                        ::kill(pid_t(process->processId()), SIGINT);
                });
            }
            running.push_back(std::move(run));
            ++port;
        }
        for (tRunning &run : running) {
            QVERIFY2(QTest::qWaitFor([&] { return run.Process->state() == QProcess::NotRunning; }, 240000),
                     qPrintable(run.Case.Name));
            run.Result.ExitCode = run.Process->exitStatus() == QProcess::NormalExit ? run.Process->exitCode() : -1;
            run.Result.Out = run.Process->readAllStandardOutput();
            run.Result.Err = run.Process->readAllStandardError();
        }

        for (const tRunning &run : running) {
            const tLiveCase &expected = run.Case;
            const QString what = expected.Name + QStringLiteral(": ") + run.Result.ErrorLine();
            QVERIFY2(run.Result.ExitCode == expected.ExitCode, qPrintable(what));
            if (expected.ExitCode == 1) {
                // Refused before a single phase, with the reason.
                QVERIFY2(run.Result.Err.contains("nicht geeignet") && run.Result.Err.contains("Auflösung"),
                         qPrintable(what));
                QVERIFY(run.Result.Out.isEmpty());
                continue;
            }
            const QJsonObject json = QJsonDocument::fromJson(run.Result.Out).object();
            QVERIFY2(!json.isEmpty(), qPrintable(what));
            QCOMPARE(json.value("verdict").toString(), expected.Verdict);
            QCOMPARE(json.value("cancelled").toBool(), expected.Cancelled);
            const QJsonArray phases = json.value("phases").toArray();
            QCOMPARE(phases.size(), 2);
            const QJsonObject test = phases.at(1).toObject();
            if (!expected.Cancelled)
                QCOMPARE(test.value("extensions").toInt(), expected.Extensions);
            if (!expected.PhaseState.isEmpty())
                QVERIFY2(test.value("reason").toString().contains(expected.PhaseState), qPrintable(test.value("reason").toString()));
            if (expected.SilenceAt >= 0) {
                // The link lost is written down: the stretch, and the clock of the phase held that long.
                QCOMPARE(json.value("pauses").toArray().size(), 1);
                QVERIFY(test.value("pausedSeconds").toDouble() >= 4);
            }
            // The recording is in the archive with the test: its program, inputs and phases, and whether it was
            // cancelled.
            const QJsonArray ids = json.value("archiveIds").toArray();
            QCOMPARE(ids.size(), 1);
            tLogArchive archive(tArchiveLocation::FromText(mRuntime.filePath(QStringLiteral("data/archive.sqlite"))),
                                tArchiveAccess::Read);
            const std::optional<tArchivedLog> stored = archive.Load(ids.at(0).toInteger());
            QVERIFY(stored && !stored->Damaged);
            const tRecordingInfo info = RecordedLog::ReadHeader(stored->Raw.Header);
            QCOMPARE(info.Test.value("program").toString(), expected.Program);
            QCOMPARE(info.Test.value("cancelled").toBool(), expected.Cancelled);
            QCOMPARE(info.CalibrationDate, QDate(2025, 1, 20));
            QCOMPARE(info.Test.value("evaluation").toObject().value("verdict").toString(), expected.Verdict);
            QCOMPARE(info.Test.value("evaluation").toObject().value("phases").toArray().size(), 2);
            if (!expected.Pdf.isEmpty()) {
                QProcess text;
                TestChildren::EndWithTest(text);
                text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), expected.Pdf, QStringLiteral("-")});
                QVERIFY(text.waitForFinished(30000));
                const QString page = QString::fromUtf8(text.readAllStandardOutput());
                for (const char *expectedText : {"Dichtheitsprüfung", "Prüfzeit", "Anpassungszeit", "M. Muster", "Keller",
                                                 "bestanden", "02.04.001", "20.01.2025"})
                    QVERIFY2(page.contains(QString::fromUtf8(expectedText)), expectedText);
                QVERIFY(!json.value("protocolId").isNull());
            }
        }
    }

    // Wrong usage is told before anything is measured.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such program") << QStringList{"test", "run", "nonesuch", "--port", "299"} << "nonesuch";
        QTest::newRow("no such input") << QStringList{"test", "run", "trgi-tightness", "--port", "299", "--set", "depth=3"}
                                       << "no input \"depth\"";
        QTest::newRow("no device") << QStringList{"test", "run", "trgi-tightness"} << "--port";
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const tCliRun run = mRunner->Run(arguments);
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.ErrorLine().contains(message), qPrintable(run.ErrorLine()));
    }

private:
    QTemporaryDir mRuntime;
    std::unique_ptr<tCliRunner> mRunner;
};

QTEST_GUILESS_MAIN(TestCliLiveTest)
#include "TestCliLiveTest.moc"

// velk-qvt-cli watch --archive into a PostgreSQL server of the test's own, against the simulated Tesmo on a
// pseudo-terminal: the server restarts while the readings are taken, and the reader of standard output goes away
// ("| head"). The recording reaches the archive either way.

#include "CliRunner.h"
#include "sim/SimTesmo.h"
#include "tests/support/PostgresServer.h"
#include "tests/support/SimTesmoOnPort.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {
constexpr int cPort = 150;

QStringList Device()
{
    return {QStringLiteral("--port"), QString::number(cPort)};
}
} // namespace

class TestCliWatchArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void recordingOutlivesAServerRestart();
    void readerThatGoesEndsAsATerminateDoes();

private:
    // The archive on the test's server, for the program's environment.
    QString Archive() const { return mServer.Address(); }
    tCliRun Run(const QStringList &pArguments) const
    {
        return mRunner->Run(pArguments, {QStringLiteral("VELKQVT_ARCHIVE=") + Archive()});
    }
    // The recordings in the archive, newest first.
    QJsonArray Recordings() const;
    bool WaitForPressures(qsizetype pCount) const;

    QTemporaryDir mRuntime;
    tPostgresServer mServer;
    std::unique_ptr<tCliRunner> mRunner;
    std::unique_ptr<tSimTesmo> mSim;
};

void TestCliWatchArchive::initTestCase()
{
    QVERIFY(mRuntime.isValid());
    qputenv("XDG_RUNTIME_DIR", mRuntime.path().toUtf8());
    mRunner = std::make_unique<tCliRunner>(mRuntime.path());
    const QString error = mServer.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestCliWatchArchive::init()
{
    mSim.reset();
    mSim = std::make_unique<tSimTesmo>();
    StartSimOnPort(*mSim, cPort);
}

void TestCliWatchArchive::cleanupTestCase()
{
    mSim.reset();
}

QJsonArray TestCliWatchArchive::Recordings() const
{
    const tCliRun list = Run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")});
    QJsonArray recordings;
    for (const QJsonValue entry : QJsonDocument::fromJson(list.Out).array())
        if (entry.toObject().value("origin").toString() == u"recording")
            recordings.append(entry);
    return recordings;
}

bool TestCliWatchArchive::WaitForPressures(qsizetype pCount) const
{
    for (int count = int(mSim->ReceivedCommands().size()) + 1; mSim->ReceivedCommands().count("MEAS.PRES?") < pCount;
         ++count)
        if (!mSim->WaitForCommands(count, 60000))
            return false;
    return true;
}

// The server restarts (every connection cut) while watch records: the recording is stored at the end on a
// connection opened afresh, every reading of the file in it, and nothing is told but the end.
void TestCliWatchArchive::recordingOutlivesAServerRestart()
{
    const qsizetype before = Recordings().size();
    const QString file = mRuntime.filePath(QStringLiteral("restart.csv"));
    const std::unique_ptr<QProcess> process =
        mRunner->Begin(QStringList{"watch", "--interval", "0.1", "--csv", file, "--archive"} + Device(),
                       {QStringLiteral("VELKQVT_ARCHIVE=") + Archive()});
    QVERIFY(process->waitForStarted(60000));
    QVERIFY(WaitForPressures(3));
    QCOMPARE(mServer.Restart(), QString());
    QVERIFY(WaitForPressures(mSim->ReceivedCommands().count("MEAS.PRES?") + 3));
    QCOMPARE(::kill(pid_t(process->processId()), SIGINT), 0);
    const tCliRun run = tCliRunner::Finish(*process);
    QCOMPARE(run.ExitCode, 128 + SIGINT);
    QVERIFY2(run.Err.contains("velk-qvt-cli: stored in the log archive as ID "), run.Err.constData());
    QVERIFY2(!run.Err.contains("not stored"), run.Err.constData());

    const QJsonArray recordings = Recordings();
    QCOMPARE(recordings.size(), before + 1);
    const QString id = QString::number(recordings.first().toObject().value("id").toInteger());
    const tCliRun exported = Run({QStringLiteral("archive"), QStringLiteral("export"), id, QStringLiteral("--csv"), QStringLiteral("-")});
    QVERIFY2(exported.ExitCode == 0, exported.Err.constData());
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(exported.Out, csv.readAll());
}

// watch --archive | head: the reader goes after three lines; the program ends as on a terminate, with the status
// of the broken pipe, and the readings taken are in the archive.
void TestCliWatchArchive::readerThatGoesEndsAsATerminateDoes()
{
    const qsizetype before = Recordings().size();
    const QString status = mRuntime.filePath(QStringLiteral("status"));
    const tCliRun run = mRunner->RunInShell(
        QStringLiteral("{ VELKQVT_ARCHIVE='%1' \"$0\" watch --interval 0.1 --archive --port %2; echo $? >'%3'; } | "
                       "head -n 3")
            .arg(Archive())
            .arg(cPort)
            .arg(status));
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Out.count('\n'), 3);
    QFile exit(status);
    QVERIFY(exit.open(QIODevice::ReadOnly));
    QCOMPARE(exit.readAll().trimmed(), QByteArray::number(128 + SIGPIPE));
    QVERIFY2(run.Err.contains("velk-qvt-cli: stored in the log archive as ID "), run.Err.constData());
    QVERIFY2(run.Err.endsWith("velk-qvt-cli: ended by SIGPIPE: standard output has no reader any more\n"),
             run.Err.constData());

    const QJsonArray recordings = Recordings();
    QCOMPARE(recordings.size(), before + 1);
    QVERIFY2(recordings.first().toObject().value("rows").toInteger() >= 3, QJsonDocument(recordings).toJson().constData());
}

QTEST_GUILESS_MAIN(TestCliWatchArchive)
#include "TestCliWatchArchive.moc"

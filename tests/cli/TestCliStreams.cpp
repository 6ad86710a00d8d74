// velk-qvt-cli with streams where files are expected, and an instrument still streaming when it is opened: named
// pipes nobody reads or writes, and a Tesmo that sends on the rest of a download whose program was killed. Every
// case ends within its bound with a clear message, the pipe stays a pipe, the port is free again.

#include "CliRunner.h"
#include "sim/SimTesmo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int cPort = 160;
constexpr int cBigLog = 3;

QStringList Device()
{
    return {QStringLiteral("--port"), QString::number(cPort)};
}

bool IsPipe(const QString &pPath)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(pPath).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// The other end of a named pipe, on a thread of its own: a reader that keeps what comes until the writer closes, or
// a writer that hands over its bytes once a reader has opened. It never blocks in an open, so it ends when told even
// if the program never came (or put a file in the pipe's place).
class tPipePeer
{
public:
    tPipePeer(const QString &pPath, bool pReader, QByteArray pBytes = {})
    {
        const QByteArray path = QFile::encodeName(pPath);
        mThread = std::thread([this, path, pReader, bytes = std::move(pBytes)] {
            if (pReader)
                Read(path);
            else
                Write(path, bytes);
        });
    }
    ~tPipePeer() { Join(); }
    // What the reader received, once the program has ended.
    QByteArray Received()
    {
        Join();
        return mReceived;
    }

private:
    void Join()
    {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
    }
    void Read(const QByteArray &pPath)
    {
        // Open without a writer yet; the pipe reports its end only after a writer came and went.
        const int handle = ::open(pPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0)
            return;
        for (;;) {
            pollfd wait{handle, POLLIN, 0};
            if (::poll(&wait, 1, 50) == 0) {
                if (mStop)
                    break;
                continue;
            }
            char chunk[65536];
            const ssize_t got = ::read(handle, chunk, sizeof chunk);
            if (got > 0)
                mReceived.append(chunk, got);
            else if (got == 0 || errno != EAGAIN)
                break;
        }
        ::close(handle);
    }
    void Write(const QByteArray &pPath, const QByteArray &pBytes)
    {
        // A writer's open fails until a reader has the pipe open: tried again until the program has opened it.
        int handle = -1;
        while (!mStop && (handle = ::open(pPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (handle < 0)
            return;
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
        (void)::write(handle, pBytes.constData(), size_t(pBytes.size()));
        ::close(handle);
    }

    std::atomic<bool> mStop = false;
    QByteArray mReceived;
    std::thread mThread;
};

// Whether process pProcess holds a handle on pPath (it has opened the pipe and waits on it).
bool Holds(qint64 pProcess, const QString &pPath)
{
    const QDir handles(QStringLiteral("/proc/%1/fd").arg(pProcess));
    for (const QFileInfo &handle : handles.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (handle.symLinkTarget() == pPath)
            return true;
    return false;
}
} // namespace

class TestCliStreams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pipes_data();
    void pipes();
    void waitOnAPipeEndsOnSignal();
    void earlierTransferWaitedOut_data();
    void earlierTransferWaitedOut();
    void quietLineConnectsAsBefore();

private:
    tCliRun Run(const QStringList &pArguments) const { return mRunner->Run(pArguments); }

    QTemporaryDir mRuntime;
    std::unique_ptr<tCliRunner> mRunner;
    std::unique_ptr<tSimTesmo> mSim;
};

void TestCliStreams::initTestCase()
{
    QVERIFY(mRuntime.isValid());
    qputenv("XDG_RUNTIME_DIR", mRuntime.path().toUtf8());
    mRunner = std::make_unique<tCliRunner>(mRuntime.path());
}

void TestCliStreams::init()
{
    mSim.reset();
    tSimTesmoState state;
    state.Logs = tSimTesmoState::SampleLogs({10, 500, 400000});
    mSim = std::make_unique<tSimTesmo>(state);
    QVERIFY2(mSim->Start(), qPrintable(mSim->ErrorText()));
    QVERIFY(mSim->Publish(cPort));
}

void TestCliStreams::cleanupTestCase()
{
    mSim.reset();
}

// A named pipe as every file of the command line: with nobody at its other end the command is told at once (a
// pipe nobody reads) or after the profile's 10 s (a pipe nobody writes), without the instrument's port held; with
// a program at its other end the stream goes through. The pipe is never replaced by a file.
void TestCliStreams::pipes_data()
{
    QTest::addColumn<QStringList>("arguments"); // "PIPE" stands for the pipe
    QTest::addColumn<QString>("peer");          // "none", "reader", "writer"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");       // the line on standard error, from its start
    QTest::addColumn<QByteArray>("received");   // how what the reader got begins

    const QString noReader = QStringLiteral("velk-qvt-cli: Cannot create file \"%1\". No program reads from the pipe.");
    QTest::newRow("profile apply, nobody writes")
        << QStringList{"profile", "apply", "PIPE"} << "none" << 1
        << "velk-qvt-cli: %1: cannot be read (nothing came out of the pipe within 10 s (no program writes into it))"
        << QByteArray();
    QTest::newRow("profile apply, a writer") << QStringList{"profile", "apply", "PIPE"} << "writer" << 0 << QString()
                                             << QByteArray();
    QTest::newRow("profile save, nobody reads") << QStringList{"profile", "save", "PIPE"} << "none" << 1 << noReader
                                                << QByteArray();
    QTest::newRow("profile save, a reader") << QStringList{"profile", "save", "PIPE"} << "reader" << 0 << QString()
                                            << QByteArray("{");
    QTest::newRow("watch --csv, nobody reads") << QStringList{"watch", "--duration", "1s", "--csv", "PIPE"} << "none"
                                               << 1 << noReader << QByteArray();
    QTest::newRow("watch --csv, a reader") << QStringList{"watch", "--duration", "1s", "--csv", "PIPE"} << "reader"
                                           << 0 << QString() << QByteArray("Timestamp;");
    // The protocol is written in the report's language (the test runs on a German system): English asked for here.
    QTest::newRow("report --pdf, nobody reads") << QStringList{"report", "1", "--language", "en", "--pdf", "PIPE"}
                                                << "none" << 1 << noReader << QByteArray();
    QTest::newRow("report --pdf, a reader") << QStringList{"report", "1", "--language", "en", "--pdf", "PIPE"}
                                            << "reader" << 0 << QString() << QByteArray("%PDF");
    QTest::newRow("download --csv, nobody reads") << QStringList{"download", "1", "--csv", "PIPE"} << "none" << 1
                                                  << noReader << QByteArray();
}

void TestCliStreams::pipes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, peer);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QByteArray, received);
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("p.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QByteArray profile;
    if (arguments.contains(u"report"))
        QCOMPARE(Run(QStringList{"download", "1"} + Device()).ExitCode, 0); // archive id 1
    if (peer == u"writer") {
        const QString saved = folder.filePath(QStringLiteral("saved.json"));
        QCOMPARE(Run(QStringList{"profile", "save", saved} + Device()).ExitCode, 0);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        profile = file.readAll();
    }
    arguments.replace(arguments.indexOf(u"PIPE"), pipe);
    if (!arguments.contains(u"report"))
        arguments += Device();
    mSim->ClearReceivedCommands();

    std::unique_ptr<tPipePeer> other;
    if (peer != u"none")
        other = std::make_unique<tPipePeer>(pipe, peer == u"reader", profile);
    QElapsedTimer timer;
    timer.start();
    const tCliRun run = Run(arguments);
    const qint64 elapsed = timer.elapsed();
    const QByteArray got = other ? other->Received() : QByteArray();

    QCOMPARE(run.ExitCode, exitCode);
    if (message.isEmpty())
        QVERIFY2(run.Err.isEmpty() || arguments.contains(u"watch"), run.Err.constData());
    else
        QVERIFY2(run.ErrorLine().startsWith(message.arg(pipe)), run.Err.constData());
    QVERIFY2(got.startsWith(received), got.left(80).constData());
    QVERIFY(IsPipe(pipe));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), peer == u"writer" ? 2 : 1);
    // The profile that never comes is waited for 10 s, and never with the port open.
    if (arguments.contains(u"apply") && peer == u"none") {
        QVERIFY2(elapsed >= 9000, qPrintable(QString::number(elapsed)));
        QVERIFY(mSim->ReceivedCommands().isEmpty());
    }
    // The port is free again.
    const tCliRun next = Run(QStringList{"get", "language"} + Device());
    QVERIFY2(next.ExitCode == 0, next.Err.constData());
}

// Ctrl+C ends the wait on a pipe nobody writes into at once, as it ends any other wait.
void TestCliStreams::waitOnAPipeEndsOnSignal()
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("p.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::unique_ptr<QProcess> process = mRunner->Begin(QStringList{"profile", "diff", pipe} + Device());
    QVERIFY(process->waitForStarted(60000));
    QElapsedTimer waited;
    waited.start();
    while (!Holds(process->processId(), pipe)) {
        QVERIFY2(waited.elapsed() < 60000, "the program never opened the pipe");
        QVERIFY(process->state() == QProcess::Running);
        QTest::qWait(5);
    }
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(::kill(pid_t(process->processId()), SIGINT), 0);
    const tCliRun run = tCliRunner::Finish(*process);
    QCOMPARE(run.ExitCode, 128 + SIGINT);
    QCOMPARE(run.ErrorLine(), QStringLiteral("velk-qvt-cli: ended by SIGINT; the command was not completed"));
    // Well within the 10 s the pipe would have been given.
    QVERIFY2(timer.elapsed() < 9000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(IsPipe(pipe));
}

// A download killed while the log streams in (terminate, or a reader of standard output that went away): the Tesmo
// sends the rest regardless. The next command waits for its end, says so, and then gets its answers.
void TestCliStreams::earlierTransferWaitedOut_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("terminate") << int(SIGTERM);
    QTest::newRow("broken pipe") << int(SIGPIPE);
}

void TestCliStreams::earlierTransferWaitedOut()
{
    QFETCH(int, signal);
    // A line of about 1 MB/s, so the 2 MB of the log are still coming when the download is ended.
    mSim->InjectFault(tSimTesmoFaults::Split(4096, 4).For("LOG.READ;"));
    QTemporaryDir folder;
    const std::unique_ptr<QProcess> download =
        mRunner->Begin(QStringList{"download", QString::number(cBigLog), "--csv", folder.filePath("log.csv")} + Device());
    QVERIFY(download->waitForStarted(60000));
    for (int count = 1; !mSim->ReceivedCommands().contains(QByteArray("LOG.READ;003")); ++count)
        QVERIFY2(mSim->WaitForCommands(count, 60000), "the log was never asked for");
    QCOMPARE(::kill(pid_t(download->processId()), signal), 0);
    const tCliRun cut = tCliRunner::Finish(*download);
    QCOMPARE(cut.ExitCode, 128 + signal);
    QCOMPARE(mSim->AnswersSent(), mSim->ReceivedCommands().size() - 1); // the log is still on its way

    const qsizetype before = mSim->ReceivedCommands().size();
    const tCliRun info = Run(QStringList{"info"} + Device());
    QVERIFY2(info.ExitCode == 0, info.Err.constData());
    QVERIFY2(info.Out.contains("Identification:       VELK,HTM4100,41001234"), info.Out.constData());
    const QStringList notes = QString::fromUtf8(info.Err).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(notes.size(), 2);
    QVERIFY2(notes.at(0).startsWith(QStringLiteral("COM%1: the instrument is still sending an earlier transfer (a "
                                                   "download that was cut off); waiting until it ends, at most ")
                                        .arg(cPort)),
             qPrintable(notes.at(0)));
    QVERIFY2(notes.at(1).startsWith(QStringLiteral("COM%1: the earlier transfer ended after ").arg(cPort)),
             qPrintable(notes.at(1)));
    // Nothing was sent before the whole log had gone out. The last answer counts as sent once the simulator has
    // seen its last bytes leave, which may be after the command line read them and ended.
    QCOMPARE(mSim->ReceivedCommands().value(before), QByteArray("SET.IDN?"));
    QVERIFY(mSim->WaitForAnswers(int(mSim->ReceivedCommands().size()), 10000));
    QCOMPARE(mSim->AnswersSent(), mSim->ReceivedCommands().size());
}

// On a quiet line nothing is said, nothing extra is sent: the first command is the identification, as always.
void TestCliStreams::quietLineConnectsAsBefore()
{
    const tCliRun run = Run(QStringList{"get", "language"} + Device());
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.isEmpty(), run.Err.constData());
    QCOMPARE(mSim->ReceivedCommands().value(0), QByteArray("SET.IDN?"));
}

QTEST_GUILESS_MAIN(TestCliStreams)
#include "TestCliStreams.moc"

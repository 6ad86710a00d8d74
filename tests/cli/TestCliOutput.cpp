// What velk-qvt-cli writes to standard output arrives in full, or the command fails and says so: a result cut short
// by a full disk never ends as success. A separate process against the simulated Tesmo, standard output redirected
// by the shell.

#include "CliRunner.h"
#include "sim/SimTesmo.h"
#include "tests/support/SimTesmoOnPort.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
constexpr int cPort = 150;

// pWords for /bin/sh, each in single quotes.
QString ShellWords(const QStringList &pWords)
{
    QStringList quoted;
    for (QString word : pWords)
        quoted << u'\'' + word.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    return quoted.join(u' ');
}

QStringList Device()
{
    return {QStringLiteral("--port"), QString::number(cPort)};
}
} // namespace

class TestCliOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void outputThatFails_data();
    void outputThatFails();
    void csvCutByTheFileSizeLimit_data();
    void csvCutByTheFileSizeLimit();
    void shortestWatchStillRecords();

private:
    QTemporaryDir mRuntime;
    std::unique_ptr<tCliRunner> mRunner;
    std::unique_ptr<tSimTesmo> mSim;
    QByteArray mCsv; // the log's CSV in full
};

void TestCliOutput::initTestCase()
{
    QVERIFY(mRuntime.isValid());
    qputenv("XDG_RUNTIME_DIR", mRuntime.path().toUtf8());
    mRunner = std::make_unique<tCliRunner>(mRuntime.path());
    tSimTesmoState state;
    state.Logs = tSimTesmoState::SampleLogs({4000});
    mSim = std::make_unique<tSimTesmo>(state);
    StartSimOnPort(*mSim, cPort);
    // The log in the archive of the runs (id 1), for the commands that read it from there.
    const tCliRun download = mRunner->Run(QStringList{"download", "1", "--csv", "-"} + Device());
    QVERIFY2(download.ExitCode == 0, download.Err.constData());
    mCsv = download.Out;
    QVERIFY2(mCsv.size() > 65536 + 8192, QByteArray::number(mCsv.size()).constData());
    QFile profile(mRuntime.filePath(QStringLiteral("language.json")));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    profile.write(R"({"format": "velk-qvt-profile", "formatVersion": 1, "family": "Tesmo", "model": "HTM4100",
                      "settings": {"language": "EN"}})");
}

void TestCliOutput::cleanupTestCase()
{
    mSim.reset();
}

// Every command that writes a result, with standard output on a full disk (or closed): exit status 1 and the
// reason, at once (watch has no --duration: only the failure ends it).
void TestCliOutput::outputThatFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<QString>("message");
    const QString full = QStringLiteral("velk-qvt-cli: cannot write to standard output: The disk is full.");
    const QString csv =
        QStringLiteral("velk-qvt-cli: cannot write to standard output, the CSV is incomplete: The disk is full.");
    const QString devFull = QStringLiteral("> /dev/full");
    const QString profile = mRuntime.filePath(QStringLiteral("language.json"));
    QTest::newRow("archive export") << QStringList{"archive", "export", "1", "--csv", "-"} << devFull << csv;
    QTest::newRow("archive list") << QStringList{"archive", "list"} << devFull << full;
    QTest::newRow("archive list json") << QStringList{"archive", "list", "--json"} << devFull << full;
    // The report's figures speak German here (the system's language); the command line's messages stay English.
    QTest::newRow("report") << QStringList{"report", "1"} << devFull << full;
    QTest::newRow("report json") << QStringList{"report", "1", "--json"} << devFull << full;
    QTest::newRow("info") << QStringList{"info"} + Device() << devFull << full;
    QTest::newRow("profile diff") << QStringList{"profile", "diff", profile} + Device() << devFull << full;
    QTest::newRow("watch json") << QStringList{"watch", "--json"} + Device() << devFull << full;
    QTest::newRow("watch csv") << QStringList{"watch", "--csv", "-"} + Device() << devFull << csv;
    QTest::newRow("download csv") << QStringList{"download", "1", "--csv", "-", "--no-archive"} + Device() << devFull
                                  << csv;
    QTest::newRow("download header") << QStringList{"download", "1", "--no-archive"} + Device() << devFull << full;
    QTest::newRow("help") << QStringList{"--help"} << devFull << full;
    // Started without standard output: no file the program opens takes its place.
    QTest::newRow("closed") << QStringList{"archive", "list"} << QStringLiteral(">&-")
                            << QStringLiteral("velk-qvt-cli: cannot write to standard output: Bad file descriptor");
}

void TestCliOutput::outputThatFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, redirection);
    QFETCH(QString, message);
    const tCliRun run = mRunner->RunInShell(QStringLiteral("exec \"$0\" %1 %2").arg(ShellWords(arguments), redirection));
    QCOMPARE(run.ExitCode, 1);
    // The failure is the last word (watch tells its count of readings before it).
    QCOMPARE(QString::fromUtf8(run.Err).trimmed().section(u'\n', -1), message);
}

// A file that may grow no further, as on a disk that is full: the part written is the CSV's start, and the
// command says that it is incomplete.
void TestCliOutput::csvCutByTheFileSizeLimit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("archive export") << QStringList{"archive", "export", "1", "--csv", "-"};
    QTest::newRow("download") << QStringList{"download", "1", "--csv", "-", "--no-archive"} + Device();
}

void TestCliOutput::csvCutByTheFileSizeLimit()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("log.csv"));
    // 64 KiB (ulimit -f counts blocks of 512 bytes): room for the archive, which the limit binds as well.
    const tCliRun run = mRunner->RunInShell(
        QStringLiteral("ulimit -f 128 && exec \"$0\" %1 > %2").arg(ShellWords(arguments), ShellWords({file})));
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.ErrorLine(), QStringLiteral("velk-qvt-cli: cannot write to standard output, the CSV is incomplete: "
                                             "The file is too large (it exceeds the file size limit)."));
    QFile cut(file);
    QVERIFY(cut.open(QIODevice::ReadOnly));
    QCOMPARE(cut.readAll(), mCsv.left(65536));
}

// A duration shorter than one reading still takes one: the recording asked for is there.
void TestCliOutput::shortestWatchStillRecords()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("watch.csv"));
    const tCliRun run = mRunner->Run(QStringList{"watch", "--duration", "0.0001", "--csv", file} + Device());
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    QFile recording(file);
    QVERIFY2(recording.open(QIODevice::ReadOnly), "no recording");
    const QByteArray bytes = recording.readAll();
    QVERIFY2(bytes.startsWith("Timestamp;") && bytes.count("\r\n") == 2, bytes.constData());
}

QTEST_GUILESS_MAIN(TestCliOutput)
#include "TestCliOutput.moc"

// velk-qvt-cli as a user runs it: a separate process against the simulated Tesmo published on a pseudo-terminal.

#include "CliRunner.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/TesmoLogListBuilder.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "core/PortFolder.h"
#include "sim/SimTesmo.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SimTesmoOnPort.h"
#include "tests/support/TestPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Port number under which init() publishes a fresh simulated instrument before every test; the
// program's messages and its ports listing call it COM150, as the expected texts below show.
constexpr int cPort = 150;
// The same port as text, built once, for command lines such as the one Device() returns.
const QString cPortText = QString::number(cPort);

// An instrument that does not play by the rules, on a pseudo-terminal published as COM151: after the first command
// it sends without end (and never a terminator), or hangs up at once.
class tHostilePeer
{
public:
    // Endless answers the first question with 4096-byte blocks of 'A' and no end; HangUp closes
    // its side of the pseudo-terminal as soon as that question is in.
    enum class tKind { Endless, HangUp };
    // Kept apart from the namespace's cPort 150, so this peer and the simulated instrument can be
    // published at the same time; hostileInstrument runs while init()'s simulator still holds 150.
    static constexpr int cPort = 151;

    // Opens the master side, publishes the slave's path as COM151 and only then starts the worker
    // thread. If any step fails it returns with no thread, and the test then meets a port that
    // does not answer as expected.
    explicit tHostilePeer(tKind pKind)
    {
        // Non-blocking, so the sender never hangs in a write the program no longer reads.
        mMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        // grantpt and unlockpt must succeed before the slave named by ptsname can be opened. The
        // || chain stops at the first failure, so a port is published only for a usable master.
        if (mMaster < 0 || ::grantpt(mMaster) != 0 || ::unlockpt(mMaster) != 0 || !PublishPort(cPort, QFile::decodeName(::ptsname(mMaster))))
            return;
        // The worker shares mMaster and mStop with the destructor. The destructor sets mStop and
        // joins before it closes anything, so the thread is done before the descriptor goes away.
        mThread = std::thread([this, pKind] {
            // Bytes are read one at a time, so nothing after the first '?' is taken from the
            // program's command.
            char byte = 0;
            // Until the first command (sent without terminator) is in: the program opens the port and asks.
            for (;;) {
                // The 100 ms poll time-out means mStop is looked at least every 100 ms, so joining
                // in the destructor takes about that long at most.
                pollfd wait{mMaster, POLLIN, 0};
                // mStop is tested first, so a stopped peer never polls again. A failing poll ends
                // the worker, as a stop does.
                if (mStop || ::poll(&wait, 1, 100) < 0)
                    return;
                // Every byte up to the first '?' is dropped. The expected messages name SET.IDN?
                // as the first command, so its '?' marks the moment the program waits for an
                // answer.
                if ((wait.revents & POLLIN) && ::read(mMaster, &byte, 1) == 1 && byte == '?')
                    break;
            }
            // HangUp: the master is closed while the program waits for its answer, which the test
            // expects to see reported as a link closed before the answer was complete.
            if (pKind == tKind::HangUp) {
                ::close(mMaster);
                // Marked closed, so the destructor does not close the descriptor a second time.
                mMaster = -1;
                return;
            }
            // A block four times the 1024 bytes the expected message names as the limit, so the
            // first block already crosses it without any terminator.
            const QByteArray block(4096, 'A');
            // Writes go on until the destructor stops the peer, whatever the program does with
            // them.
            while (!mStop) {
                pollfd wait{mMaster, POLLOUT, 0};
                // With O_NONBLOCK a full buffer makes write fail with EAGAIN, and the loop then
                // polls again. Any other write error ends the worker. Partial writes need no care,
                // because every byte is an 'A'.
                if (::poll(&wait, 1, 100) > 0 && ::write(mMaster, block.constData(), block.size()) < 0 && errno != EAGAIN)
                    return;
            }
        });
    }
    // Order matters: stop, join, then close. Closing first could leave the worker polling or
    // writing on a descriptor number that has been reused.
    ~tHostilePeer()
    {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
        if (mMaster >= 0)
            ::close(mMaster);
    }

private:
    // The pseudo-terminal master; -1 when it never opened or was closed by HangUp.
    int mMaster = -1;
    // Atomic, because the test thread writes it while the worker reads it.
    std::atomic<bool> mStop = false;
    std::thread mThread;
};
}

// Each private slot is a Qt Test function, and every slot ending in _data supplies the rows of the
// function with the same name. Every test runs velk-qvt-cli as a child process through mRunner and
// inspects its exit code, standard output, standard error and the commands the simulator received.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. It fixes the runtime folder and the locale that every later run
    // and every in-process export share.
    void initTestCase();
    // Runs before every test function and, for data-driven ones, before every row, so each starts
    // with an instrument in its factory state.
    void init();
    // Runs once after the last test and ends the simulator so its port is no longer published.
    void cleanupTestCase();

    void helpOfEveryCommand_data();
    void helpOfEveryCommand();
    void wrongUsage_data();
    void wrongUsage();
    void portsListsThePublishedTesmo();
    void info();
    void setAndGet_data();
    void setAndGet();
    void alarmBeyondTheSensorRange_data();
    void alarmBeyondTheSensorRange();
    void refusedSettingNamesTheCommand();
    void logs();
    void loggerActions_data();
    void loggerActions();
    void instrumentThatStopsAnswering();
    void portThatDoesNotExist();
    void notATesmo();
    void instrumentTextsAreEscaped();
    void hostileInstrument_data();
    void hostileInstrument();
    void logHeaderBeyondAnyLogger();
    void portLinkToSomethingElse();
    void scanWithoutInstrumentsInRange();
    void simulateStartsItsOwnTesmo();
    void downloadWritesWhatTheExportWrites_data();
    void downloadWritesWhatTheExportWrites();
    void downloadToStandardOutput();
    void downloadAll();
    void downloadOfALogThatDoesNotExist();
    void archiveKeepsEveryDownloadOnce();
    void archiveThatCannotBeWritten();
    void downloadWhileTheArchiveIsLocked_data();
    void downloadWhileTheArchiveIsLocked();
    void damagedEntryIsNamedBesideTheList();
    void reportOfArchivedAndDownloadedLog();
    void reportEvidenceAndArchiveVerify();
    void reportRefusesBadInput_data();
    void reportRefusesBadInput();
    void reportSpeaksOneLanguage_data();
    void reportSpeaksOneLanguage();
    void messagesInTheChosenLanguage_data();
    void messagesInTheChosenLanguage();
    void outputInTheChosenLanguage();
    void downloadCutOffLeavesNoFile();
    void endsCleanlyOnSignal_data();
    void endsCleanlyOnSignal();
    void watchLosesNoReading();
    void watchRecordsAcrossSilenceUntilInterrupted();
    void watchGoesOnWhenTheRecordingFails();
    void watchStoresTheReadingsInTheArchive();
    void workbooksBesideTheCsv();
    void csvTargetCheckedBeforeDownload();
    void csvTargetsThatAreNoFile();
    void csvFileTooLarge();
    void csvNameThatIsNotUtf8();
    void vorlaCommands_data();
    void vorlaCommands();
    void vorlaDownloadAll();
    void vorlaPairingRefused_data();
    void vorlaPairingRefused();
    void scanListsTheSimulatedInstruments();

private:
    // The CSV file the export code writes for log pLogNumber with pSettings, downloaded in this process as the
    // logger page downloads it.
    QByteArray ExportedByTheProgram(int pLogNumber, const tCsvExportSettings &pSettings) const;

    // Runs the program with the runner's own environment and waits for it to finish. Tests that
    // need another archive or language call mRunner->Run with extra environment instead.
    tCliRun Run(const QStringList &pArguments) const { return mRunner->Run(pArguments); }
    // Appended after the command and its arguments: "--port 150" names the simulated instrument.
    static QStringList Device() { return {QStringLiteral("--port"), cPortText}; }

    // Shared by every test. It is XDG_RUNTIME_DIR for this process and the runner's root, and
    // tests that use no archive of their own find the archive at data/archive.sqlite inside it, so
    // entries from earlier tests stay there.
    QTemporaryDir mRuntime;
    // Built once in initTestCase; Run, Begin, Finish and RunInShell all go through it.
    std::unique_ptr<tCliRunner> mRunner;
    // Replaced by init() before each test. Tests that call reset() on it make sure the program
    // cannot be reading from the instrument.
    std::unique_ptr<tSimTesmo> mSim;
};

void TestCli::initTestCase()
{
    // Without the temporary folder, neither the runtime folder nor the runner can be set up, so no
    // later test could run.
    QVERIFY(mRuntime.isValid());
    // Set in this process's environment before any simulator is published; child processes inherit
    // it unless they are given another.
    qputenv("XDG_RUNTIME_DIR", mRuntime.path().toUtf8());
    // Every later run depends on this runner, which is why initTestCase must run first.
    mRunner = std::make_unique<tCliRunner>(mRuntime.path());
    // The locale the program runs with (tCliRunner), so the export defaults here are the same.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// The simulator is reset before the new one is built, so the old one lets go of COM150 before
// StartSimOnPort publishes it again.
void TestCli::init()
{
    // A fresh instrument for every test: settings and logs as they left the factory.
    mSim.reset();
    // A default state, with only its logs changed.
    tSimTesmoState state;
    // Three logs of 10, 500 and 40 values: log 2's "Records: 500" and the "holds 3 log(s)"
    // messages below rely on these counts.
    state.Logs = tSimTesmoState::SampleLogs({10, 500, 40});
    mSim = std::make_unique<tSimTesmo>(state);
    // Publishes the new simulator as COM150 for the program to find.
    StartSimOnPort(*mSim, cPort);
}

void TestCli::cleanupTestCase()
{
    // Ends the last simulator explicitly rather than at the test object's destruction.
    mSim.reset();
}

// Each row gives the arguments and one text that standard output must contain.
void TestCli::helpOfEveryCommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("program") << QStringList{"--help"} << "Commands:";
    // One row per command, named after it. The expected text is the usage line that starts with
    // the program's name and the command, e.g. "velk-qvt-cli logs".
    for (const char *command : {"ports", "scan", "info", "get", "set", "logs", "download", "start-log", "stop-log",
                                "clear-last", "clear-all", "archive", "report", "test", "calibrate",
                                "calibrations"})
        QTest::newRow(command) << QStringList{command, "--help"} << QStringLiteral("velk-qvt-cli %1").arg(command);
    // download's help must also show the Bluetooth form of an instrument, an address with its
    // family.
    QTest::newRow("Vorla form") << QStringList{"download", "--help"}
                                << "--address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6";
}

// Help must succeed without touching the instrument: exit 0, nothing on standard error, and no
// command received.
void TestCli::helpOfEveryCommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const tCliRun run = Run(arguments);
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(QString::fromUtf8(run.Out).contains(expected), run.Out.constData());
    QVERIFY(run.Err.isEmpty());
    // ReceivedCommands is empty because init() built a fresh simulator and help never opens the
    // port.
    QVERIFY(mSim->ReceivedCommands().isEmpty());
}

// Each row gives arguments and a piece of the one-line error; wrongUsage expects exit status 2 for
// all of them.
void TestCli::wrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The simulator's port as text, so rows whose fault lies elsewhere still name a valid
    // instrument.
    const QString port = cPortText;
    QTest::newRow("no command") << QStringList{} << "no command given";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command \"frobnicate\"";
    QTest::newRow("unknown option") << QStringList{"info", "--port", port, "--colour"} << "unknown option --colour";
    QTest::newRow("option without value") << QStringList{"info", "--port"} << "option --port needs a value";
    QTest::newRow("port not a number") << QStringList{"info", "--port", "x1"} << "--port: \"x1\" is not a whole number";
    QTest::newRow("no device") << QStringList{"info"} << "no instrument given";
    QTest::newRow("missing name") << QStringList{"get", "--port", port} << "missing argument";
    QTest::newRow("surplus argument") << QStringList{"logs", "--port", port, "7"} << "surplus argument \"7\"";
    // "-" means standard output, which a workbook may not use.
    QTest::newRow("workbook to standard output") << QStringList{"download", "1", "--port", port, "--xlsx", "-"}
                                                 << "--xlsx names a file";
    // Standard output as a CSV target is refused as soon as more than one archive id is given.
    QTest::newRow("several logs in a CSV file") << QStringList{"archive", "export", "1", "2", "--csv", "-"}
                                                << "a CSV file holds one log";
    QTest::newRow("watch into two files") << QStringList{"watch", "--port", port, "--csv", "a.csv", "--xlsx", "a.xlsx"}
                                          << "--csv or --xlsx";
    QTest::newRow("unknown encoding") << QStringList{"download", "1", "--port", port, "--encoding", "latin9"}
                                      << "--encoding: \"latin9\" is none of ansi, utf-8-bom";
    QTest::newRow("unknown setting") << QStringList{"get", "colour", "--port", port} << "setting: \"colour\" is not one of";
    QTest::newRow("value not offered") << QStringList{"set", "language", "XX", "--port", port}
                                       << "language: \"XX\" is not one of DE, EN, ES, FR, IT, RU, PL";
    // °C is offered for temperature, not as the main unit, so the value is rejected.
    QTest::newRow("no main unit") << QStringList{"set", "unit-main", "°C", "--port", port} << "unit-main: \"°C\"";
    // 10000 is one above the highest interval the message allows, 9999.
    QTest::newRow("interval too long") << QStringList{"set", "log-interval", "10000", "--port", port}
                                       << "is not a whole number from 0 to 9999";
    QTest::newRow("second display the Tesmo lacks") << QStringList{"set", "second-display", "Rate", "--port", port}
                                                    << "second-display: \"Rate\" is not one of Off, Temperature, "
                                                       "Peak, Alarm";
    QTest::newRow("a Vorla's setting") << QStringList{"get", "average-time", "--port", port}
                                       << "average-time is a setting of the Vorla families; a Tesmo has none";
    // The ';' would split the stored text, because the name and its factor travel as one field.
    QTest::newRow("user unit with the field separator") << QStringList{"set", "user-unit-1", "a;b:2", "--port", port}
                                                        << "user-unit-1: the name \"a;b\" must not contain \";\"";
    QTest::newRow("duration") << QStringList{"set", "log-duration", "5 hours", "--port", port}
                              << "is not off or H:MM:SS";
    QTest::newRow("clear-all without --yes") << QStringList{"clear-all", "--port", port} << "add --yes";
    QTest::newRow("download without a log") << QStringList{"download", "--port", port} << "missing argument";
    QTest::newRow("download, log and --all") << QStringList{"download", "1", "--all", "--port", port}
                                             << "give no log number";
    // A decimal mark of two characters is refused, even when both are the same.
    QTest::newRow("download, decimal of two characters")
        << QStringList{"download", "1", "--decimal", ",,", "--port", port} << "--decimal: \",,\" is not one character";
    // 0.05 s lies below the 0.1 s the message names as the shortest interval.
    QTest::newRow("watch, interval below the fastest rate") << QStringList{"watch", "--interval", "0.05", "--port", port}
                                                            << "--interval: at least 0.1 s";
    QTest::newRow("watch, duration without a number") << QStringList{"watch", "--duration", "5x", "--port", port}
                                                      << "--duration: \"5x\" is no duration";
    QTest::newRow("clear-last without --yes") << QStringList{"clear-last", "--port", port} << "add --yes";
    QTest::newRow("two devices") << QStringList{"info", "--port", port, "--address", "00:12:A0:44:00:01"}
                                 << "not both";
    // Family names are compared with the program's list; "tesmo" is none of them.
    QTest::newRow("family unknown") << QStringList{"info", "--address", "00:12:A0:44:00:01", "--family", "tesmo"}
                                    << "--family: \"tesmo\"";
    QTest::newRow("address without family") << QStringList{"info", "--address", "00:12:A0:44:00:01"}
                                            << "needs both --address and --family";
    QTest::newRow("family without address") << QStringList{"logs", "--family", "vorla"}
                                            << "needs both --address and --family";
    // Five byte pairs instead of six.
    QTest::newRow("bad address") << QStringList{"info", "--address", "00:12:A0:44:00", "--family", "vorla"}
                                 << "--address: \"00:12:A0:44:00\" is not a Bluetooth address";
    QTest::newRow("bad pairing code") << QStringList{"info", "--address", "00:12:A0:44:00:01", "--family", "vorla",
                                                     "--accept-pairing", "12a456"}
                                      << "--accept-pairing: \"12a456\"";
    QTest::newRow("pairing code for a Tesmo") << QStringList{"info", "--port", port, "--accept-pairing", "123456"}
                                              << "--accept-pairing belongs to a Vorla";
    QTest::newRow("Vorla setting on a Tesmo") << QStringList{"get", "tag", "--port", port}
                                              << "tag is a setting of the Vorla";
    // Checked before the instrument is looked for: no Vorla is in range here.
    QTest::newRow("Vorla date that does not exist")
        << QStringList{"set", "date", "2025-02-30", "--address", "00:12:A0:44:00:01", "--family", "vorla"}
        << "date: \"2025-02-30\" is not a date yyyy-mm-dd";
}

// Exit status 2 marks wrong usage. Failures at run time end with 1, as later tests show.
void TestCli::wrongUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const tCliRun run = Run(arguments);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.ErrorLine().contains(message), run.Err.constData());
    // The message must be a single line, so a script can read it with one read.
    QCOMPARE(run.ErrorLine().count(u'\n'), 0);
    // Nothing is printed on standard output before the arguments are checked.
    QVERIFY(run.Out.isEmpty());
    // Nothing reached the instrument: wrong usage is found before a command is sent.
    QVERIFY(mSim->ReceivedCommands().isEmpty());
}

// Every line of "ports" is a tab-separated record; the one for COM150 must name the simulator's
// slave path in its second field.
void TestCli::portsListsThePublishedTesmo()
{
    const tCliRun run = Run({"ports"});
    QCOMPARE(run.ExitCode, 0);
    const QStringList lines = QString::fromUtf8(run.Out).split(u'\n', Qt::SkipEmptyParts);
    const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                   [](const QString &pLine) { return pLine.startsWith(u"COM150\t"); });
    QVERIFY2(line != lines.cend(), run.Out.constData());
    // section(u'\t', 1, 1) takes the second field: for "COM150\t/dev/pts/N" it is "/dev/pts/N",
    // compared with SlavePath().
    QCOMPARE(line->section(u'\t', 1, 1), mSim->SlavePath());
}

// The same data as text for people and as JSON for scripts, both from the factory state init()
// builds.
void TestCli::info()
{
    const tCliRun text = Run(QStringList{"info"} + Device());
    QCOMPARE(text.ExitCode, 0);
    const QString out = QString::fromUtf8(text.Out);
    // The multi-line option lets ^ and $ match at each line, so the label must start a line and
    // the number must end it.
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("^Serial number: +41001234$"),
                                             QRegularExpression::MultilineOption)),
             text.Out.constData());
    QVERIFY(out.contains(QStringLiteral("Date of manufacture:")));
    QVERIFY(out.contains(QStringLiteral("2024-03-15")));

    // The JSON keys are fixed names; outputInTheChosenLanguage checks that they stay English
    // whatever language is asked for.
    const tCliRun json = Run(QStringList{"info", "--json"} + Device());
    QCOMPARE(json.ExitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.Out).object();
    QCOMPARE(object.value("port").toString(), QStringLiteral("COM150"));
    QVERIFY(object.value("identification").toString().contains(QStringLiteral("HTM4100")));
    QCOMPARE(object.value("serialNumber").toString(), QStringLiteral("41001234"));
    QCOMPARE(object.value("model").toString(), QStringLiteral("HTM4100-0016-REL"));
    QCOMPARE(object.value("firmwareVersion").toString(), QStringLiteral("02.04.001"));
    QCOMPARE(object.value("battery").toInt(), 87);
    QCOMPARE(object.value("language").toString(), QStringLiteral("DE"));
    QCOMPARE(object.value("autoOff").toString(), QStringLiteral("15min"));
    QCOMPARE(object.value("operatingHours").toInt(), 10000);
}

// before is the factory value init() sets; after is what the program prints, normalised: "fr"
// becomes "FR", "2000 mbar" becomes "2 bar" in the main unit, "0,25" with a comma becomes "on
// 0.25", and "06:15" becomes "06:15:00".
void TestCli::setAndGet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("language") << "language" << "EN" << "DE" << "EN";
    QTest::newRow("language, any case") << "language" << "fr" << "DE" << "FR";
    QTest::newRow("auto-off") << "auto-off" << "Off" << "15min" << "Off";
    QTest::newRow("display light") << "display-light" << "Off" << "30sec" << "Off";
    QTest::newRow("main unit") << "unit-main" << "psi" << "bar" << "psi";
    QTest::newRow("main unit, user unit") << "unit-main" << "User unit 2" << "bar" << "User unit 2";
    QTest::newRow("temperature unit") << "unit-temperature" << "°F" << "°C" << "°F";
    QTest::newRow("density unit") << "unit-density" << "kg/m³" << "kg/dm³" << "kg/m³";
    QTest::newRow("user unit") << "user-unit-1" << "inWC:401.5" << "USER1:1" << "inWC:401.5";
    QTest::newRow("alarm low in the main unit") << "alarm-low" << "1.5" << "0.5 bar" << "1.5 bar";
    QTest::newRow("alarm high with unit") << "alarm-high" << "2000 mbar" << "10 bar" << "2 bar";
    QTest::newRow("tare with value") << "tare" << "0,25" << "off 0" << "on 0.25";
    QTest::newRow("density") << "density" << "1.25" << "1 kg/dm³" << "1.25 kg/dm³";
    QTest::newRow("sample rate") << "sample-rate" << "Log Rate" << "1Hz" << "Log Rate";
    QTest::newRow("Bluetooth Low Energy") << "ble" << "on" << "off" << "on";
    QTest::newRow("display filter, any case") << "display-filter" << "medium" << "Off" << "Medium";
    QTest::newRow("second display") << "second-display" << "Peak" << "Temperature" << "Peak";
    QTest::newRow("log interval") << "log-interval" << "60" << "10" << "60";
    QTest::newRow("log duration") << "log-duration" << "2:30:00" << "off" << "2:30:00";
    QTest::newRow("log auto-start") << "log-auto-start" << "06:15" << "off" << "06:15:00";
}

// Three runs: read the factory value, set and compare the echo, then read again from a new
// process, so the value must be on the instrument and not only in the echo.
void TestCli::setAndGet()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // Since every row gets a fresh instrument from init(), before is always the factory value.
    const tCliRun get = Run(QStringList{"get", name} + Device());
    QCOMPARE(get.ExitCode, 0);
    QCOMPARE(QString::fromUtf8(get.Out).trimmed(), before);
    // set answers with what the instrument holds afterwards, and a later get reads the same.
    const tCliRun set = Run(QStringList{"set", name, value} + Device());
    // QVERIFY2 with standard error, so a refused value shows the program's reason.
    QVERIFY2(set.ExitCode == 0, set.Err.constData());
    QCOMPARE(QString::fromUtf8(set.Out).trimmed(), after);
    // A separate process reads the setting back, which proves the instrument, not the setting run,
    // holds it.
    QCOMPARE(QString::fromUtf8(Run(QStringList{"get", name} + Device()).Out).trimmed(), after);
}

// An alarm beyond the range the sensor reports (0 to 16 bar here) is wrong usage: found before it is sent, in any
// unit of pressure.
void TestCli::alarmBeyondTheSensorRange_data()
{
    // message is the start of the error after the program's prefix, so the psi case can stop at a
    // limit that has more digits.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // 1e30 is printed back in C style as 1e+30.
    QTest::newRow("1e30 bar") << "alarm-high" << "1e30 bar"
                              << "alarm-high: 1e+30 bar lies outside the sensor's range (0 to 16 bar)";
    // 16 bar × about 14.5038 psi/bar gives about 232.06 psi, the upper limit the message shows in
    // the unit given.
    QTest::newRow("in another unit") << "alarm-low" << "300 psi"
                                     << "alarm-low: 300 psi lies outside the sensor's range (0 to 232.06039";
}

void TestCli::alarmBeyondTheSensorRange()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const tCliRun run = Run(QStringList{"set", name, value} + Device());
    // Exit 2: the range check is wrong usage, made before any alarm command.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.ErrorLine().startsWith(QStringLiteral("velk-qvt-cli: ") + message), run.Err.constData());
    // No command starting with MEAS.AL may have been sent, so the range is checked before the port
    // is written.
    for (const QByteArray &command : mSim->ReceivedCommands())
        QVERIFY2(!command.startsWith("MEAS.AL"), command.constData());
    // The factory high alarm of 10 bar is still in place.
    QCOMPARE(QString::fromUtf8(Run(QStringList{"get", "alarm-high"} + Device()).Out).trimmed(), QStringLiteral("10 bar"));
}

void TestCli::refusedSettingNamesTheCommand()
{
    // Refuse makes the simulator reject commands starting with "SET.LANG;". The program must
    // report it as the instrument's refusal, not as a missing answer.
    mSim->Refuse("SET.LANG;");
    const tCliRun run = Run(QStringList{"set", "language", "ES"} + Device());
    // Exit 1: the usage was right, the instrument said no.
    QCOMPARE(run.ExitCode, 1);
    // The message names the whole command with its value: ES goes out as 2.
    QCOMPARE(run.ErrorLine(), QStringLiteral("velk-qvt-cli: instrument refused SET.LANG;2"));
    QVERIFY(run.Out.isEmpty());
    // Language stays 0, the factory value that get shows as DE.
    QCOMPARE(mSim->State().Language, 0);
}

void TestCli::logs()
{
    // Only this run's commands are counted, so the count of LOG.SETG? below proves the program
    // reads the logger settings once.
    mSim->ClearReceivedCommands();
    const tCliRun run = Run(QStringList{"logs"} + Device());
    QCOMPARE(run.ExitCode, 0);
    const QString out = QString::fromUtf8(run.Out);
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("^Logs: +3$"), QRegularExpression::MultilineOption)),
             run.Out.constData());
    QVERIFY(out.contains(QRegularExpression(QStringLiteral("^Logging: +stopped$"), QRegularExpression::MultilineOption)));
    QVERIFY(out.contains(QRegularExpression(QStringLiteral("^log-interval: +10$"), QRegularExpression::MultilineOption)));
    // The percentage is not checked, only that its line is there.
    QVERIFY(out.contains(QStringLiteral("Memory used (%):")));
    QVERIFY(out.contains(QRegularExpression(QStringLiteral("^log-duration: +"), QRegularExpression::MultilineOption)));
    QVERIFY(out.contains(QRegularExpression(QStringLiteral("^log-auto-start: +"), QRegularExpression::MultilineOption)));
    // One reading of the logger settings serves every line.
    QCOMPARE(mSim->ReceivedCommands().count(QByteArray("LOG.SETG?")), 1);
}

// command is the exact bytes the program must send; logsAfter and runningAfter are the simulator's
// state afterwards, starting from three stopped logs.
void TestCli::loggerActions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("logsAfter");
    QTest::addColumn<bool>("runningAfter");
    QTest::newRow("start") << QStringList{"start-log"} << QByteArray("LOG.RUN") << 3 << true;
    QTest::newRow("stop") << QStringList{"stop-log"} << QByteArray("LOG.STOP") << 3 << false;
    // Removing the last of three logs leaves 2.
    QTest::newRow("clear last") << QStringList{"clear-last", "--yes"} << QByteArray("LOG.CLR.LAST;TRUE") << 2 << false;
    QTest::newRow("clear all") << QStringList{"clear-all", "--yes"} << QByteArray("LOG.CLR.ALL;TRUE") << 0 << false;
}

// Checks the command sent and the instrument's state, not the program's output.
void TestCli::loggerActions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, command);
    QFETCH(int, logsAfter);
    QFETCH(bool, runningAfter);
    const tCliRun run = Run(arguments + Device());
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    // contains() compares whole commands, so "LOG.CLR.LAST" alone, without ";TRUE", would not
    // pass.
    QVERIFY(mSim->ReceivedCommands().contains(command));
    QCOMPARE(mSim->State().Logs.size(), logsAfter);
    QCOMPARE(mSim->State().LogRunning, runningAfter);
}

void TestCli::instrumentThatStopsAnswering()
{
    // Identified, then silent: the first question after the identification is never answered.
    mSim->InjectFault(tSimTesmoFaults::Silence().For("INFO.SN?"));
    // The program waits 5000 ms for the answer before it reports, so this test takes at least that
    // long.
    const tCliRun run = Run(QStringList{"info"} + Device());
    QCOMPARE(run.ExitCode, 1);
    // The message names the port, the time waited and the command that went unanswered.
    QCOMPARE(run.ErrorLine(),
             QStringLiteral("velk-qvt-cli: no answer from COM150 within 5000 ms (command INFO.SN?)"));
    QVERIFY(run.Out.isEmpty());
}

void TestCli::portThatDoesNotExist()
{
    // Port 254 is published by nobody here.
    const tCliRun run = Run({"info", "--port", "254"});
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.ErrorLine(), QStringLiteral("velk-qvt-cli: COM254 does not exist on this computer"));
}

void TestCli::notATesmo()
{
    // A well-formed identification of another model; the program must reject it by its model
    // field.
    mSim->UpdateState([](tSimTesmoState &pState) { pState.Identification = "VELK,HTM4400,44001234,01.01.007"; });
    const tCliRun run = Run(QStringList{"info"} + Device());
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.ErrorLine().contains(QStringLiteral("the instrument on COM150 is no HTM4100")), run.Err.constData());
}

// Control bytes in the instrument's texts must come out as visible \xNN escapes in text, and as
// JSON escapes in JSON, so that they are shown and not carried out by a terminal.
void TestCli::instrumentTextsAreEscaped()
{
    // Texts an instrument sends are shown, never obeyed: no terminal title, no cleared screen, no forged lines.
    mSim->UpdateState([](tSimTesmoState &pState) {
        // The embedded newline followed by "Serial number: 666" would fake a second line if
        // printed raw; escaped as \x0a it stays inside the identification line.
        pState.Identification = "VELK,HTM4100,\x1b]0;owned\x07\nSerial number: 666,02.04.001";
        pState.Manufacturer = "\x1b[2J";
        // Built with an explicit length of 4, so the NUL byte inside stays part of the name.
        pState.DeviceName = QByteArray("HT\0\x7f", 4);
    });
    const tCliRun text = Run(QStringList{"info"} + Device());
    QVERIFY2(text.ExitCode == 0, text.Err.constData());
    // None of these bytes may reach standard output raw; '\r' is checked too, although no text
    // sets it.
    for (const char control : {'\x1b', '\x07', '\0', '\r', '\x7f'})
        QVERIFY2(!text.Out.contains(control), text.Out.constData());
    const QString out = QString::fromUtf8(text.Out);
    // The escape character appears as the four characters \x1b, followed by the rest of the text
    // as given.
    QVERIFY(out.contains(QStringLiteral("Manufacturer: ")) && out.contains(QStringLiteral("\\x1b[2J")));
    QVERIFY2(out.contains(QStringLiteral("\\x1b]0;owned\\x07\\x0aSerial number: 666,")), text.Out.constData());
    QVERIFY2(out.contains(QStringLiteral("HT\\x00\\x7f")), text.Out.constData());
    // Exactly one line starts with "Serial number:", the program's own; the forged one stays
    // mid-line.
    QCOMPARE(out.count(QRegularExpression(QStringLiteral("^Serial number:"), QRegularExpression::MultilineOption)), 1);

    const tCliRun json = Run(QStringList{"info", "--json"} + Device());
    QCOMPARE(json.ExitCode, 0);
    // Neither ESC nor DEL appears raw in the JSON.
    QVERIFY(!json.Out.contains('\x1b') && !json.Out.contains('\x7f'));
    const QJsonObject object = QJsonDocument::fromJson(json.Out).object();
    // The JSON parser turns the escapes back into the exact bytes the instrument sent, so scripts
    // get the original text.
    QCOMPARE(object.value("manufacturer").toString(), QStringLiteral("\x1b[2J"));
    // fromLatin1 with length 4 keeps the NUL, matching the 4 bytes the instrument sent.
    QCOMPARE(object.value("deviceName").toString(), QString::fromLatin1("HT\0\x7f", 4));
}

void TestCli::hostileInstrument_data()
{
    // Stored as int, a type Qt's test data columns accept, and cast back to tHostilePeer::tKind in
    // the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");
    // The patterns are anchored at both ends, with the dots and the parentheses of "SET.IDN?"
    // escaped.
    QTest::newRow("endless answer") << int(tHostilePeer::tKind::Endless)
                                    << "^velk-qvt-cli: answer from COM151 too long: more than 1024 bytes without an "
                                       "end \\(command SET\\.IDN\\?\\)$";
    // \d+\.\d s accepts any elapsed time with one decimal, since the hang-up moment varies.
    QTest::newRow("hang-up at once") << int(tHostilePeer::tKind::HangUp)
                                     << "^velk-qvt-cli: COM151 closed the link after \\d+\\.\\d s, before the answer "
                                        "was complete \\(command SET\\.IDN\\?\\)$";
}

// The peer is built before the run and ends with the function, after the run is over.
void TestCli::hostileInstrument()
{
    QFETCH(int, kind);
    QFETCH(QString, error);
    tHostilePeer peer{tHostilePeer::tKind(kind)};
    // Only the peer's port is named, so the simulator on 150 plays no part.
    const tCliRun run = Run({"info", "--port", QString::number(tHostilePeer::cPort)});
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(QRegularExpression(error).match(run.ErrorLine()).hasMatch(), run.Err.constData());
    QVERIFY(run.Out.isEmpty());
}

void TestCli::logHeaderBeyondAnyLogger()
{
    // A header may claim up to 858 million values; the transfer of more than any logger holds is not asked for.
    mSim.reset();
    tSimTesmoState state;
    // One log whose header claims 9,000,000 values, more than the 8,388,608 (2^23) the message
    // gives as any logger's largest.
    state.Logs = tSimTesmoState::SampleLogs({9000000});
    mSim = std::make_unique<tSimTesmo>(state);
    StartSimOnPort(*mSim, cPort);
    // The download is asked for; the header is read, but the values must not be.
    const tCliRun run = Run(QStringList{"download", "1", "--csv", "-"} + Device());
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.ErrorLine(), QStringLiteral("velk-qvt-cli: COM150: the log header claims 9000000 values, more than "
                                             "any logger holds (at most 8388608); LOG.READ;001 not sent"));
    // The refusal happens before the transfer command is written.
    QVERIFY(!mSim->ReceivedCommands().contains(QByteArray("LOG.READ;001")));
}

void TestCli::portLinkToSomethingElse()
{
    // A port link that leads to no serial line is not opened, and the reason is told in the command line's language.
    QVERIFY(PublishPort(152, QStringLiteral("/dev/null")));
    // Exit 1 and the reason, including the path the port name leads to and the command that could
    // not be sent.
    const tCliRun run = Run({"info", "--port", "152"});
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.ErrorLine(),
             QStringLiteral("velk-qvt-cli: Port COM152 (/dev/null) is not a serial port. (command SET.IDN?)"));
}

void TestCli::scanWithoutInstrumentsInRange()
{
    // Scanning one second for one family with none in range is no error; nothing is printed.
    const tCliRun run = Run({"scan", "--seconds", "1", "--family", "vorla"});
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    QVERIFY(run.Out.isEmpty());
}

void TestCli::simulateStartsItsOwnTesmo()
{
    // --simulate publishes the program's own simulated Tesmo from COM200 on and uses it when no DEVICE is given.
    const tCliRun ports = Run({"ports", "--simulate"});
    // COM200 is the first port of the program's own simulator.
    QCOMPARE(ports.ExitCode, 0);
    QVERIFY2(ports.Out.contains("COM200\t"), ports.Out.constData());
    // No --port is given, so the program falls back on its own simulator.
    const tCliRun get = Run({"get", "unit-main", "--simulate"});
    QVERIFY2(get.ExitCode == 0, get.Err.constData());
    // Compares bytes; trimmed drops the line end.
    QCOMPARE(get.Out.trimmed(), QByteArray("bar"));
    // The test's simulator on COM150 is not asked anything.
    QVERIFY(mSim->ReceivedCommands().isEmpty());
}

// The reference for every CSV comparison: the same steps in this process, over the same simulator
// at 115200 baud. It must run only while no child process holds the port, and its commands add to
// ReceivedCommands.
QByteArray TestCli::ExportedByTheProgram(int pLogNumber, const tCsvExportSettings &pSettings) const
{
    tTesmo tesmo(tLinkFactory::SerialLink(cPort, 115200));
    tTesmoLogDataHeader header;
    // The header gives the value count that the next call reads.
    tesmo.GetLogHeader(pLogNumber, &header);
    tTesmoLogValueList values;
    tesmo.GetLogValues(pLogNumber, header.ValueCount(), header.ValueCount() / 20, &values);
    tLogValueLists lists;
    tTesmoLogListBuilder::Build(header, values, lists);
    // Bytes written by the same writer the program's export uses, so the program's file must equal
    // them byte for byte.
    return tCsvWriter::Bytes(lists, pSettings);
}

void TestCli::downloadWritesWhatTheExportWrites_data()
{
    // Options for the command line, the same choices as the export dialog's four texts, and the
    // file's second line.
    QTest::addColumn<QStringList>("options");
    // These texts go through tCsvExportSettings::FromTexts, the same way the dialog would pass
    // them.
    QTest::addColumn<QStringList>("dialogTexts"); // decimal, column separator, time format, date format
    QTest::addColumn<QByteArray>("firstRow");
    // German locale defaults: comma decimals and a ';' after each field. The first row starts at
    // 00:00:00.000 with 2,00000 and 21,00000.
    QTest::newRow("defaults of the locale") << QStringList{} << QStringList{",", ";", "hh:mm:ss.zzz", "dd.MM.yyyy"}
                                            << QByteArray("00:00:00.000;2,00000;21,00000;");
    QTest::newRow("English style") << QStringList{"--decimal", ".", "--separator", ","}
                                   << QStringList{".", ",", "hh:mm:ss.zzz", "dd.MM.yyyy"}
                                   << QByteArray("00:00:00.000,2.00000,21.00000,");
    QTest::newRow("several characters, minutes only")
        << QStringList{"--separator", " | ", "--time-format", "hh:mm", "--date-format", "yyyy-mm-dd"}
        << QStringList{",", " | ", "hh:mm", "yyyy-mm-dd"} << QByteArray("00:00 | 2,00000 | 21,00000 | ");
    // An empty separator: the fields touch, e.g. "00:00:00.000" then "2,00000" then "21,00000".
    QTest::newRow("no separator") << QStringList{"--separator="} << QStringList{",", "", "hh:mm:ss.zzz", "dd.MM.yyyy"}
                                  << QByteArray("00:00:00.0002,0000021,00000");
}

// Two checks: the first data row as the row expects it, then the whole file against the in-process
// export.
void TestCli::downloadWritesWhatTheExportWrites()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, dialogTexts);
    QFETCH(QByteArray, firstRow);
    // The dialog shows the locale's date pattern with its separator written out.
    if (dialogTexts[3] == u"dd.MM.yyyy")
        dialogTexts[3] = tCsvExportSettings::ShownDateFormat();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Log 2.csv"));
    // The file name has a space, so it travels as one argument.
    const tCliRun run = Run(QStringList{"download", "2", "--csv", file} + options + Device());
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    // log 2 holds 500 values, as init() made it.
    QVERIFY(QString::fromUtf8(run.Out).contains(QRegularExpression(QStringLiteral("^Records: +500$"),
                                                                   QRegularExpression::MultilineOption)));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // value(1) is the line after the header; it must end in '\r', since lines end in CRLF.
    QCOMPARE(bytes.split('\n').value(1), firstRow + '\r');

    const tCsvExportSettings settings =
        tCsvExportSettings::FromTexts(dialogTexts[0], dialogTexts[1], dialogTexts[2], dialogTexts[3]);
    // Byte-for-byte equality with the in-process export, with the settings the same texts give.
    QCOMPARE(bytes, ExportedByTheProgram(2, settings));
}

// Two runs: CSV only on standard output, then the same CSV after a header block.
void TestCli::downloadToStandardOutput()
{
    const tCliRun onlyCsv = Run(QStringList{"download", "1", "--csv", "-"} + Device());
    QVERIFY2(onlyCsv.ExitCode == 0, onlyCsv.Err.constData());
    // "-" as the CSV target gives only the CSV, with the defaults, and nothing else.
    QCOMPARE(onlyCsv.Out, ExportedByTheProgram(1, tCsvExportSettings::Defaults()));

    const tCliRun withHeader = Run(QStringList{"download", "1"} + Device());
    QVERIFY2(withHeader.ExitCode == 0, withHeader.Err.constData());
    QVERIFY(withHeader.Out.startsWith("Log:"));
    // The header block ends in an empty line, then comes the exact CSV of the first run.
    QVERIFY(withHeader.Out.endsWith("\n\n" + onlyCsv.Out));
    // Not a terminal: no progress bar.
    QVERIFY(withHeader.Err.isEmpty());
}

// --all with a folder: one file per log named "Log N.csv", and one line of output for each.
void TestCli::downloadAll()
{
    QTemporaryDir folder;
    const tCliRun run = Run(QStringList{"download", "--all", "--csv", folder.path()} + Device());
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    // Three lines for the three logs init() creates.
    QCOMPARE(run.Out.count('\n'), 3);
    for (int log = 1; log <= 3; ++log) {
        QFile file(folder.filePath(QStringLiteral("Log %1.csv").arg(log)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // Each file equals the in-process export with the defaults.
        QCOMPARE(file.readAll(), ExportedByTheProgram(log, tCsvExportSettings::Defaults()));
    }
}

// A fresh archive file just for this test through VELKQVT_ARCHIVE: downloads, the list, export
// without an instrument, and the rules for deleting.
void TestCli::archiveKeepsEveryDownloadOnce()
{
    QTemporaryDir data;
    const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=%1").arg(data.filePath(QStringLiteral("a.sqlite")))};
    // Every run in this test gets the archive variable.
    const auto run = [&](const QStringList &pArguments) { return mRunner->Run(pArguments, archive); };
    const tCliRun first = run(QStringList{"download", "2", "--csv", "-"} + Device());
    QVERIFY2(first.ExitCode == 0, first.Err.constData());
    // Storing in the archive writes nothing on standard error when it succeeds.
    QVERIFY2(first.Err.isEmpty(), first.Err.constData());
    // Downloaded again: kept once; with its header the id is shown.
    const tCliRun again = run(QStringList{"download", "2"} + Device());
    // The second download of the same log does not add an entry; its header names the stored id 1.
    QVERIFY2(again.Out.contains("Archive id:       1\n"), again.Out.constData());
    // --no-archive keeps log 3 out of the archive, so the list below has one entry.
    const tCliRun skipped = run(QStringList{"download", "3", "--no-archive", "--csv", "-"} + Device());
    QCOMPARE(skipped.ExitCode, 0);

    const tCliRun list = run({"archive", "list", "--json"});
    QCOMPARE(list.ExitCode, 0);
    const QJsonArray entries = QJsonDocument::fromJson(list.Out).array();
    QCOMPARE(entries.size(), 1);
    const QJsonObject entry = entries.first().toObject();
    QCOMPARE(entry.value("id").toInt(), 1);
    QCOMPARE(entry.value("logNumber").toInt(), 2);
    QCOMPARE(entry.value("model").toString(), QStringLiteral("HTM4100"));
    QVERIFY(!entry.value("serialNumber").toString().isEmpty());
    // A serial filter that matches nothing gives a single line of output.
    QCOMPARE(run({"archive", "list", "--serial", "nobody"}).Out.count('\n'), 1);

    // Written from the archive without the instrument: the bytes of the download.
    mSim.reset();
    const tCliRun exported = run({"archive", "export", "1", "--csv", "-"});
    QVERIFY2(exported.ExitCode == 0, exported.Err.constData());
    // The bytes equal the first download's standard output.
    QCOMPARE(exported.Out, first.Out);

    // Hidden with its reason, and confirmed twice: it was stored less than five years ago.
    QCOMPARE(run({"archive", "delete", "1"}).ExitCode, 2);
    QCOMPARE(run({"archive", "delete", "1", "--yes"}).ExitCode, 2);
    const tCliRun young = run({"archive", "delete", "1", "--yes", "--reason", "Fehlmessung"});
    QCOMPARE(young.ExitCode, 2);
    QVERIFY2(young.ErrorLine().contains(QStringLiteral("--within-retention")), young.Err.constData());
    // With all three, the entry is hidden and the delete succeeds.
    QCOMPARE(run({"archive", "delete", "1", "--yes", "--reason", "Fehlmessung", "--within-retention"}).ExitCode, 0);
    const tCliRun gone = run({"archive", "export", "1", "--csv", "-"});
    // Exit 1: the id no longer names a log.
    QCOMPARE(gone.ExitCode, 1);
    QCOMPARE(gone.ErrorLine(), QStringLiteral("velk-qvt-cli: the archive holds no log with id 1"));
}

// The evaluation of an archived log and of the same log downloaded again: the same figures, the archive's hash,
// and a PDF that reads back with them.
void TestCli::reportOfArchivedAndDownloadedLog()
{
    // A fresh archive, so the downloaded log 2 gets id 1, the id "report 1" uses.
    QTemporaryDir data;
    const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=%1").arg(data.filePath(QStringLiteral("a.sqlite")))};
    const auto run = [&](const QStringList &pArguments) { return mRunner->Run(pArguments, archive); };
    QCOMPARE(run(QStringList{"download", "2", "--csv", "-"} + Device()).ExitCode, 0);
    const QString pdf = data.filePath(QStringLiteral("protocol.pdf"));
    // --from 0 --to 60 limits the evaluation to the first 60 seconds, and --allowed-drop 5% is the
    // limit of the pressure test.
    const tCliRun archived = run({"report", "1", "--from", "0", "--to", "60", "--allowed-drop", "5%", "--json", "--pdf",
                                  pdf, "--company", "Muster GmbH", "--language", "en"});
    QVERIFY2(archived.ExitCode == 0, archived.Err.constData());
    const QJsonObject figures = QJsonDocument::fromJson(archived.Out).object();
    QCOMPARE(figures.value("archiveId").toInt(), 1);
    // More than one value lies in the window.
    QVERIFY(figures.value("values").toInt() > 1);
    // The Tesmo log's rows count from its header's start, which dates them.
    QCOMPARE(figures.value("from").toString(), QStringLiteral("2026-03-03 08:00:00"));
    QVERIFY(figures.value("durationSeconds").toDouble() <= 60);
    const QString verdict = figures.value("pressureTest").toObject().value("verdict").toString();
    QVERIFY2(verdict == u"pass" || verdict == u"fail" || verdict == u"undetermined", qPrintable(verdict));
    const QJsonArray list = QJsonDocument::fromJson(run({"archive", "list", "--json"}).Out).array();
    // The report's digest equals the archive entry's digest.
    QCOMPARE(figures.value("sha256").toString(), list.first().toObject().value("sha256").toString());

    QProcess text;
    // pdftotext with "-" writes the text to its standard output.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString protocol = QString::fromUtf8(text.readAllStandardOutput());
    // The footer names the version as --version does.
    const QString version = QString::fromUtf8(run({"--version"}).Out).section(u'\n', 0, 0).section(u' ', 1);
    QVERIFY2(version.contains(QStringLiteral("(Build ")), qPrintable(version));
    for (const QString &part : {QStringLiteral("Test protocol"), QStringLiteral("Muster GmbH"),
                                QStringLiteral("HTM4100"), figures.value("sha256").toString(), version})
        QVERIFY2(protocol.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + protocol));

    // The protocol is kept in the archive: made again later it is the same file byte for byte; with another
    // party it is a new one that replaces it.
    QCOMPARE(figures.value("protocolId").toInt(), 1);
    // protocolId 1 and not made before: the first protocol for this log.
    QCOMPARE(figures.value("protocolMadeBefore").toBool(), false);
    // Empty bytes on failure, so a missing file fails the comparisons below.
    const auto bytes = [](const QString &pFile) {
        QFile file(pFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray firstPdf = bytes(pdf);
    const QString againPdf = data.filePath(QStringLiteral("again.pdf"));
    // The same window and limit for both reprints; only the file and the company vary.
    const QStringList reprint{"report", "1", "--from", "0", "--to", "60", "--allowed-drop", "5%", "--json", "--pdf"};
    const tCliRun same = run(reprint + QStringList{againPdf, "--company", "Muster GmbH", "--language", "en"});
    QVERIFY2(same.ExitCode == 0, same.Err.constData());
    // Same figures and same company: the archive returns the stored protocol, so the file is
    // identical.
    QCOMPARE(QJsonDocument::fromJson(same.Out).object().value("protocolMadeBefore").toBool(), true);
    QCOMPARE(bytes(againPdf), firstPdf);
    const tCliRun other = run(reprint + QStringList{againPdf, "--company", "Andere GmbH", "--language", "en"});
    // Another company gives a new protocol, which names the one it replaces.
    QCOMPARE(QJsonDocument::fromJson(other.Out).object().value("protocolReplaces").toInt(), 1);
    QVERIFY(bytes(againPdf) != firstPdf);

    // Downloaded from the instrument instead: the same figures, and the log archived once.
    const tCliRun downloaded =
        run(QStringList{"report", "2", "--from", "0", "--to", "60", "--allowed-drop", "5%", "--json", "--language", "en"} +
            Device());
    QVERIFY2(downloaded.ExitCode == 0, downloaded.Err.constData());
    QJsonObject again = QJsonDocument::fromJson(downloaded.Out).object();
    // Compared as QJsonValue, so numbers must be equal exactly, not merely close.
    for (const char *key : {"start", "end", "mean", "standardDeviation", "values", "sha256", "archiveId"})
        QCOMPARE(again.value(key), figures.value(key));
    QCOMPARE(again.value("pressureTest"), figures.value("pressureTest"));
}

// What a protocol gives a customer to check: the log's values written beside it as "download --csv" writes them,
// whose SHA-256 (as the sha256sum program computes it) the PDF prints, and the archive's entry, whose digests
// "archive verify" recomputes: a changed header byte is named. With the archive off no digest that nobody can check
// is printed.
void TestCli::reportEvidenceAndArchiveVerify()
{
    // The path is kept, because the test opens the database itself below.
    QTemporaryDir data;
    const QString database = data.filePath(QStringLiteral("a.sqlite"));
    const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=%1").arg(database)};
    const auto run = [&](const QStringList &pArguments) { return mRunner->Run(pArguments, archive); };
    // -layout keeps the page's columns; a failed wait gives empty text, which then fails the
    // checks.
    const auto pdfText = [](const QString &pFile) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pFile, QStringLiteral("-")});
        text.waitForFinished(60000);
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    const tCliRun downloaded = run(QStringList{"download", "2", "--csv", "-"} + Device());
    QCOMPARE(downloaded.ExitCode, 0);
    const QString pdf = data.filePath(QStringLiteral("Protokoll.pdf"));
    const QString csv = data.filePath(QStringLiteral("Protokoll.csv"));
    // --csv beside --pdf writes the values file whose digest the protocol prints.
    const tCliRun report = run({"report", "1", "--allowed-drop", "5%", "--json", "--pdf", pdf, "--csv", csv,
                                "--language", "de"});
    QVERIFY2(report.ExitCode == 0, report.Err.constData());
    const QJsonObject figures = QJsonDocument::fromJson(report.Out).object();

    QProcess sum;
    sum.start(QStringLiteral("sha256sum"), {csv});
    QVERIFY(sum.waitForFinished(60000));
    QCOMPARE(sum.exitCode(), 0);
    // sha256sum prints "digest  name"; the first space-separated field is the digest, 64 hex
    // characters.
    const QString digest = QString::fromLatin1(sum.readAllStandardOutput()).section(u' ', 0, 0);
    QCOMPARE(digest.size(), 64);
    QCOMPARE(figures.value("csvSha256").toString(), digest);
    // The file is the one "download --csv" writes.
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The values file is the same bytes as "download 2 --csv -" wrote.
    QCOMPARE(written.readAll(), downloaded.Out);
    const QString protocol = pdfText(pdf);
    // Runs of whitespace from the layout are collapsed to one space, so a phrase split across
    // columns still matches.
    const QString joined = QString(protocol).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const QString &part : {QStringLiteral("SHA-256 der Werte-Datei ") + digest,
                                QStringLiteral("Werte-Datei (CSV) Protokoll.csv"), QStringLiteral("Log-Archiv Eintrag 1"),
                                QStringLiteral("SHA-256 des Logs ") + figures.value("sha256").toString()})
        QVERIFY2(joined.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + protocol));

    // Every digest recomputed: all sound, then a changed header byte named.
    const tCliRun sound = run({"archive", "verify"});
    QVERIFY2(sound.ExitCode == 0, sound.Err.constData());
    // One line per log, then the journal's line.
    QVERIFY2(sound.Out.startsWith("1\tok\njournal\tok: "), sound.Out.constData());
    {
        // A connection named "tamper", so it cannot collide with any other connection in this
        // process.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
        db.setDatabaseName(database);
        QVERIFY(db.open());
        // The query lives in the block, so both it and the database handle are gone before
        // removeDatabase; otherwise Qt warns that the connection is still in use.
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT header FROM logs WHERE id = 1")) && query.next());
        QByteArray header = query.value(0).toByteArray();
        // Flips the lowest bit of the middle byte, e.g. byte 32 of a 64-byte header, behind the
        // program's back.
        header[header.size() / 2] = char(header[header.size() / 2] ^ 1);
        // Ends the SELECT before the same query object is prepared for the UPDATE.
        query.finish();
        QVERIFY(query.prepare(QStringLiteral("UPDATE logs SET header = ? WHERE id = 1")));
        query.addBindValue(header);
        QVERIFY(query.exec());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
    const tCliRun changed = run({"archive", "verify", "1"});
    QCOMPARE(changed.ExitCode, 1);
    // Only the header is named; the records still match their digest.
    QCOMPARE(changed.Out, QByteArray("1\tDIFFERS: header\n"));
    QVERIFY2(changed.ErrorLine().contains(QStringLiteral("1 of 1 log(s) differ")), changed.Err.constData());
    // The whole archive: the journal names the row that no longer is what it recorded.
    const tCliRun whole = run({"archive", "verify"});
    QCOMPARE(whole.ExitCode, 1);
    // The journal records the row's state, so the changed row is found even without naming an id.
    QVERIFY2(whole.Out.contains("journal\tBROKEN: logs row 1 was changed since journal entry 2"), whole.Out.constData());
    // Id 2 does not exist; its object reports found as false.
    const QJsonArray checks = QJsonDocument::fromJson(run({"archive", "verify", "1", "2", "--json"}).Out).array();
    QCOMPARE(checks.size(), 2);
    QCOMPARE(checks[0].toObject().value("header").toBool(), false);
    QCOMPARE(checks[0].toObject().value("records").toBool(), true);
    QCOMPARE(checks[1].toObject().value("found").toBool(), false);
    // A damaged log gives no protocol.
    const tCliRun refused = run({"report", "1"});
    QCOMPARE(refused.ExitCode, 1);
    QVERIFY2(refused.ErrorLine().contains(QStringLiteral("damaged and is not evaluated: it differs from its digest in header")),
             refused.Err.constData());

    // The archive switched off: the protocol says plainly that nothing proves the data.
    const QString off = data.filePath(QStringLiteral("off.pdf"));
    // VELKQVT_ARCHIVE=off: the protocol must say that nothing proves the data, and it must show no
    // archive digest.
    const tCliRun unarchived = mRunner->Run(
        QStringList{"report", "2", "--pdf", off, "--language", "de"} + Device(), {QStringLiteral("VELKQVT_ARCHIVE=off")});
    QVERIFY2(unarchived.ExitCode == 0, unarchived.Err.constData());
    const QString offText = pdfText(off);
    QVERIFY2(offText.contains(QStringLiteral("Kein Nachweis der Daten")), qPrintable(offText));
    // The digest of the archived log is absent, and so is the archive's section.
    QVERIFY2(!offText.contains(figures.value("sha256").toString()) && !offText.contains(QStringLiteral("Log-Archiv")),
             qPrintable(offText));
}

// exitCode 2 for wrong usage, 1 for failures at run time; message is a piece of the error.
void TestCli::reportRefusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("end before start") << QStringList{"--from", "60", "--to", "10"} << 2 << "before its start";
    QTest::newRow("outside the log") << QStringList{"--from", "900000", "--to", "900010"} << 2 << "outside the log";
    QTest::newRow("drop zero") << QStringList{"--allowed-drop", "0"} << 2 << "greater than zero";
    QTest::newRow("sf6 limit negative") << QStringList{"--sf6-limit", "-1"} << 2 << "greater than zero";
    // reportRefusesBadInput notices this row by its message and downloads a log whose start was
    // cleared.
    QTest::newRow("date on a log without dates") << QStringList{"--from", "2025-01-01T10:00:00"} << 2 << "no dates";
    QTest::newRow("no time") << QStringList{"--to", "noon"} << 2 << "neither";
    QTest::newRow("unwritable pdf") << QStringList{"--pdf", "/proc/no/such/folder/p.pdf"} << 1 << "p.pdf";
    // 201 characters, one above the 200 allowed.
    QTest::newRow("party of pages") << QStringList{"--company", QString(201, QLatin1Char('x'))} << 2 << "at most 200";
    // The test picks id 7 by this message; the archive holds only id 1.
    QTest::newRow("no such archive id") << QStringList{"--json"} << 1 << "no log with id 7";
    // Numbers at the end of what a double holds: a percentage of them became an infinite drop that every log passed,
    // a duration of them a negative one.
    QTest::newRow("drop of 1e308 percent") << QStringList{"--allowed-drop", "1e308%"} << 2
                                          << "--allowed-drop: at most 100% of the start pressure";
    QTest::newRow("drop of 1e308") << QStringList{"--allowed-drop", "1e308"} << 2
                                  << "--allowed-drop: at most 1e+09 in the log's unit";
    QTest::newRow("least duration of 1e308 s") << QStringList{"--min-duration", "1e308"} << 2
                                              << "--min-duration: at most 1e+09 seconds";
    QTest::newRow("unknown language") << QStringList{"--language", "xx"} << 2 << "--language: \"xx\" is none of de, en, es";
}

void TestCli::reportRefusesBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir data;
    // A fresh archive per row, so the single download below gets id 1.
    const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=%1").arg(data.filePath(QStringLiteral("a.sqlite")))};
    // A Tesmo log whose header has no date (stored as zeros) counts its times from its start only.
    const bool undated = message == QStringLiteral("no dates");
    // The start is restored right after the download, so only the archived copy lacks a date.
    const QDateTime start = mSim->State().Logs[0].Start;
    if (undated)
        mSim->UpdateState([](tSimTesmoState &pState) { pState.Logs[0].Start = QDateTime(); });
    const int downloaded = mRunner->Run(QStringList{"download", "1", "--csv", "-"} + Device(), archive).ExitCode;
    mSim->UpdateState([&](tSimTesmoState &pState) { pState.Logs[0].Start = start; });
    QCOMPARE(downloaded, 0);
    // Only the "id 7" row asks for a log that is not there.
    const QString id = message.contains(QStringLiteral("id 7")) ? QStringLiteral("7") : QStringLiteral("1");
    // English messages, whatever the program's language.
    const QStringList language = arguments.contains(QStringLiteral("--language")) ? QStringList()
                                                                                  : QStringList{"--language", "en"};
    // The error must go to standard error alone, with nothing on standard output.
    const tCliRun run = mRunner->Run(QStringList{"report", id} + arguments + language, archive);
    QCOMPARE(run.ExitCode, exitCode);
    QVERIFY2(run.ErrorLine().contains(message), qPrintable(run.ErrorLine()));
    QVERIFY(run.Out.isEmpty());
}

// The figures and the PDF of a report in one language, words and numbers alike: the one asked for, else the one
// the program is set to, else the system's.
void TestCli::reportSpeaksOneLanguage_data()
{
    QTest::addColumn<QString>("system"); // LANG and LC_ALL
    QTest::addColumn<QString>("setting"); // the program's remembered language; empty: none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("words"); // in the figures, then in the PDF (its title and the evidence's heading)
    QTest::addColumn<QString>("number");    // the start value's form

    // Three words each: the label in the figures, the PDF's title, and the evidence heading.
    const QStringList german{"Anfangswert:", "Prüfprotokoll", "Nachweis der Daten"};
    const QStringList english{"Start value:", "Test protocol", "Evidence of the data"};
    // Four decimals after a comma or a point, followed by the unit.
    const QString comma = QStringLiteral("\\d,\\d{4} bar"), point = QStringLiteral("\\d\\.\\d{4} bar");
    // Neither asked nor set: the system's German.
    QTest::newRow("German system") << "de_DE.UTF-8" << "" << QStringList() << german << comma;
    QTest::newRow("asked for English") << "de_DE.UTF-8" << "" << QStringList{"--language", "en"} << english << point;
    QTest::newRow("set to English") << "de_DE.UTF-8" << "en" << QStringList() << english << point;
    QTest::newRow("set to German") << "C.UTF-8" << "de" << QStringList() << german << comma;
    // --language outweighs the remembered setting.
    QTest::newRow("asked for German") << "C.UTF-8" << "en" << QStringList{"--language", "de"} << german << comma;
    QTest::newRow("neither") << "C.UTF-8" << "" << QStringList() << english << point;
}

void TestCli::reportSpeaksOneLanguage()
{
    QFETCH(QString, system);
    QFETCH(QString, setting);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, words);
    QFETCH(QString, number);
    QTemporaryDir data;
    // XDG_CONFIG_HOME points into the temporary folder, where the block below writes the settings
    // file the test relies on.
    QStringList environment{QStringLiteral("VELKQVT_ARCHIVE=%1").arg(data.filePath(QStringLiteral("a.sqlite"))),
                            QStringLiteral("XDG_CONFIG_HOME=%1").arg(data.path()), QStringLiteral("LANG=") + system,
                            QStringLiteral("LC_ALL=") + system};
    if (!setting.isEmpty()) {
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("VELK")));
        QFile conf(data.filePath(QStringLiteral("VELK/VELK-QVT.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // The key Sprache holds the language code, in the settings file's [General] group.
        conf.write("[General]\nSprache=" + setting.toLatin1() + "\n");
    }
    QCOMPARE(mRunner->Run(QStringList{"download", "1", "--csv", "-"} + Device(), environment).ExitCode, 0);
    const QString pdf = data.filePath(QStringLiteral("p.pdf"));
    const tCliRun run = mRunner->Run(QStringList{"report", "1", "--pdf", pdf} + arguments, environment);
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    const QString text = QString::fromUtf8(run.Out);
    QVERIFY2(text.contains(words[0]), qPrintable(text));
    // The text after the start-value label up to the end of its line, e.g. "  2,0000 bar".
    const QString startLine = text.section(words[0], 1, 1).section(u'\n', 0, 0);
    QVERIFY2(QRegularExpression(number).match(startLine).hasMatch(), qPrintable(startLine));
    QProcess pdfText;
    pdfText.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdfText.waitForFinished(60000));
    const QString protocol = QString::fromUtf8(pdfText.readAllStandardOutput());
    QVERIFY2(protocol.contains(words[1]) && protocol.contains(words[2]), qPrintable(protocol));
    // The same number form appears in the PDF too.
    QVERIFY2(QRegularExpression(number).match(protocol).hasMatch(), qPrintable(protocol));
}

// The command line's own messages in the language asked for, else the one the program is set to, else English;
// the exit status the same in every language.
void TestCli::messagesInTheChosenLanguage_data()
{
    // Added over the runner's environment, which sets LC_ALL=de_DE.UTF-8.
    QTest::addColumn<QStringList>("environment"); // over the runner's (LC_ALL=de_DE.UTF-8)
    QTest::addColumn<QString>("setting");         // the program's remembered language; empty: none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // English, although the runner's locale is German.
    QTest::newRow("English") << QStringList() << "" << QStringList{"bogus"} << "unknown command \"bogus\"";
    QTest::newRow("asked for French") << QStringList() << "" << QStringList{"bogus", "--language", "fr"}
                                      << "commande inconnue « bogus »";
    // --language=ru before the command counts too.
    QTest::newRow("asked before the command") << QStringList() << "" << QStringList{"--language=ru", "bogus"}
                                              << "неизвестная команда «bogus»";
    QTest::newRow("the program's") << QStringList() << "pl" << QStringList{"bogus"} << "nieznane polecenie „bogus”";
    QTest::newRow("asked over the program's") << QStringList() << "pl" << QStringList{"bogus", "--language", "de"}
                                              << "unbekannter Befehl „bogus“";
    // The environment's language is the report's, not the messages': a script sets a locale for the CSV's form.
    QTest::newRow("not the locale's") << QStringList{"LANGUAGE=it", "LC_ALL=es_ES.UTF-8"} << "" << QStringList{"bogus"}
                                      << "unknown command \"bogus\"";
    QTest::newRow("an option in German") << QStringList() << "" << QStringList{"logs", "--bogus", "--language", "de"}
                                         << "unbekannte Option --bogus";
}

void TestCli::messagesInTheChosenLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, setting);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Empty unless a setting is written, so the program finds no remembered language.
    QTemporaryDir config;
    if (!setting.isEmpty()) {
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("VELK")));
        QFile conf(config.filePath(QStringLiteral("VELK/VELK-QVT.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[General]\nSprache=" + setting.toLatin1() + "\n");
    }
    // The row's environment plus the settings folder.
    const tCliRun run = mRunner->Run(arguments, environment + QStringList{QStringLiteral("XDG_CONFIG_HOME=") + config.path()});
    // Exit 2 in every language.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.ErrorLine().startsWith(QStringLiteral("velk-qvt-cli: ") + message), qPrintable(run.ErrorLine()));
    QVERIFY(run.Out.isEmpty());
}

// What people read in the language asked for, what scripts read as it was: the lines of "info" in French, its JSON
// keys unchanged; a language before the command that paints a PDF.
void TestCli::outputInTheChosenLanguage()
{
    // The labels follow --language.
    const tCliRun text = mRunner->Run(QStringList{"info", "--language", "fr"} + Device());
    QVERIFY2(text.ExitCode == 0, text.Err.constData());
    QVERIFY2(QString::fromUtf8(text.Out).contains(QStringLiteral("Numéro de série")), text.Out.constData());
    const tCliRun json = mRunner->Run(QStringList{"info", "--json", "--language", "fr"} + Device());
    QVERIFY2(json.ExitCode == 0, json.Err.constData());
    // JSON keys do not change with the language.
    QVERIFY2(json.Out.contains("\"serialNumber\"") && !json.Out.contains("Numéro"), json.Out.constData());

    QTemporaryDir data;
    const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=%1").arg(data.filePath(QStringLiteral("a.sqlite")))};
    QCOMPARE(mRunner->Run(QStringList{"download", "1", "--csv", "-"} + Device(), archive).ExitCode, 0);
    const QString pdf = data.filePath(QStringLiteral("p.pdf"));
    // --language before the command still sets the PDF's language.
    const tCliRun report = mRunner->Run(QStringList{"--language", "fr", "report", "1", "--pdf", pdf}, archive);
    QVERIFY2(report.ExitCode == 0, report.Err.constData());
    QProcess pdfText;
    pdfText.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdfText.waitForFinished(60000));
    const QString protocol = QString::fromUtf8(pdfText.readAllStandardOutput());
    QVERIFY2(protocol.contains(QStringLiteral("Preuve des données")), qPrintable(protocol));
}

void TestCli::archiveThatCannotBeWritten()
{
    // A file that is no archive: the download goes on, says once that it was not archived, and leaves the file.
    QTemporaryDir data;
    // 8192 bytes of 'g', no database.
    const QString path = data.filePath(QStringLiteral("garbage.sqlite"));
    {
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'g'));
    }
    // --all into the temporary folder, with the archive pointed at the garbage file.
    const tCliRun run = mRunner->Run(QStringList{"download", "--all", "--csv", data.path()} + Device(),
                                     {QStringLiteral("VELKQVT_ARCHIVE=%1").arg(path)});
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    // The three logs are still written and reported.
    QCOMPARE(run.Out.count('\n'), 3);
    // Exactly one line on standard error for the whole run, though three logs failed to store.
    QCOMPARE(run.Err.count('\n'), 1);
    QVERIFY2(run.ErrorLine().startsWith(QStringLiteral("not archived: log archive %1: is no archive").arg(path)),
             run.Err.constData());
    QFile garbage(path);
    QVERIFY(garbage.open(QIODevice::ReadOnly));
    // The garbage file is not overwritten.
    QCOMPARE(garbage.readAll(), QByteArray(8192, 'g'));
}

// A row holding more than the program writes is listed cut, and named as damaged on standard error: the table's
// columns stay what scripts read.
void TestCli::damagedEntryIsNamedBesideTheList()
{
    // No VELKQVT_ARCHIVE: this uses the shared archive under mRuntime, which holds entries of
    // earlier tests too.
    QCOMPARE(Run(QStringList{"download", "1", "--csv", "-"} + Device()).ExitCode, 0);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        // The archive's default place under the runtime folder.
        db.setDatabaseName(mRuntime.filePath(QStringLiteral("data/archive.sqlite")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // SQLite's printf repeats 'x' 100000 times with %.*c; every row of logs gets that name.
        QVERIFY(query.exec(QStringLiteral("UPDATE logs SET log_name = printf('%.*c', 100000, 'x')")));
        // Closed before removeDatabase, which needs the connection unused.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    const tCliRun list = Run({"archive", "list"});
    QCOMPARE(list.ExitCode, 0);
    // Every row (earlier tests stored some) is listed, cut, and named once.
    const qsizetype rows = list.Out.count('\n') - 1;
    QVERIFY(rows >= 1);
    // Under 2000 bytes per row on average, far below the 100000-character names, so each was cut.
    QVERIFY(list.Out.size() < rows * 2000);
    // One "is damaged" line per row.
    QCOMPARE(list.Err.count("is damaged"), rows);
}

// Another program holds the archive: the download's CSV is written whatever the archive does, the store gives up
// after the archive's time-out with the reason, or at once on Ctrl+C.
void TestCli::downloadWhileTheArchiveIsLocked_data()
{
    QTest::addColumn<bool>("interrupt");
    QTest::newRow("waited out") << false;
    QTest::newRow("Ctrl+C") << true;
}

void TestCli::downloadWhileTheArchiveIsLocked()
{
    QFETCH(bool, interrupt);
    // The shared archive, the one the download below will try to store into.
    const QString archive = mRuntime.filePath(QStringLiteral("data/archive.sqlite"));
    // Makes sure the archive exists before another connection locks it.
    QCOMPARE(Run(QStringList{"download", "1", "--csv", "-"} + Device()).ExitCode, 0);
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(archive);
    QVERIFY(holder.open());
    auto hold = std::make_unique<QSqlQuery>(holder);
    // BEGIN IMMEDIATE takes SQLite's write lock at once; the program's store must then wait for
    // it.
    QVERIFY(hold->exec(QStringLiteral("BEGIN IMMEDIATE")));
    // Releases the lock on every way out, including a failed QVERIFY: rollback, drop the query,
    // close, drop the handle, then remove the connection.
    const auto release = qScopeGuard([&] {
        hold->exec(QStringLiteral("ROLLBACK"));
        hold.reset();
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    });
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("log.csv"));
    QElapsedTimer timer;
    timer.start();
    // Begin starts the program and returns at once, so the test can watch and signal it.
    const std::unique_ptr<QProcess> process = mRunner->Begin(QStringList{"download", "2", "--csv", file} + Device());
    qint64 signalled = 0;
    if (interrupt) {
        // The download is complete and its store has begun once the program holds the archive open.
        QVERIFY(process->waitForStarted(30000));
        // /proc/<pid>/fd holds a link per open descriptor; one that leads to the archive means the
        // program has opened it.
        const QString fds = QStringLiteral("/proc/%1/fd").arg(process->processId());
        bool storing = false;
        // Checked every 20 ms; stops early if the program ends.
        while (!storing && process->state() == QProcess::Running) {
            QTest::qWait(20);
            for (const QFileInfo &fd : QDir(fds).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
                storing = storing || fd.symLinkTarget() == archive;
        }
        QVERIFY(storing);
        // Past its opening, into the wait for the lock.
        QTest::qWait(3000);
        signalled = timer.elapsed();
        // SIGINT, as Ctrl+C sends it.
        QCOMPARE(::kill(pid_t(process->processId()), SIGINT), 0);
    }
    // Finish waits for the process and collects its exit code and output.
    const tCliRun run = tCliRunner::Finish(*process);
    const qint64 ended = timer.elapsed();
    // The timing is logged for diagnosis; no check depends on it.
    qInfo("download with the archive locked%s: ended after %lld ms (%lld ms after the signal): %s",
          interrupt ? ", Ctrl+C" : "", ended, interrupt ? ended - signalled : 0, run.Err.constData());
    // 128 + SIGINT, 130 on Linux, for the interrupted run; 0 otherwise, because the CSV was
    // written.
    QCOMPARE(run.ExitCode, interrupt ? 128 + SIGINT : 0);
    QVERIFY2(run.ErrorLine().startsWith(QStringLiteral("not archived: log archive %1").arg(archive)), run.Err.constData());
    QVERIFY2(run.Err.contains(interrupt ? "interrupted" : "another program has locked the archive for more than 10 s"),
             run.Err.constData());
    if (interrupt)
        QVERIFY2(ended - signalled < 5000, qPrintable(QString::number(ended - signalled)));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Either way the CSV is complete.
    QCOMPARE(csv.readAll(), ExportedByTheProgram(2, tCsvExportSettings::Defaults()));
}

void TestCli::downloadOfALogThatDoesNotExist()
{
    // Logs are counted from 1; 4 is past the three init() made.
    const tCliRun run = Run(QStringList{"download", "4"} + Device());
    // Exit 2: a log number that does not exist is wrong usage.
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.ErrorLine(), QStringLiteral("velk-qvt-cli: log 4 does not exist: the instrument holds 3 log(s)"));
}

void TestCli::downloadCutOffLeavesNoFile()
{
    // The cable is pulled in the middle of the values: the old file stays as it was, and no temporary file is left.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("log.csv"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    // The simulator stops after 1000 bytes of the LOG.READ answer.
    mSim->InjectFault(tSimTesmoFaults::VanishAfter(1000).For("LOG.READ;"));
    const tCliRun run = Run(QStringList{"download", "2", "--csv", file} + Device());
    // Exit 1 and one line, with the records counted.
    QCOMPARE(run.ExitCode, 1);
    // Says how far the transfer got (1000 bytes are 200 records), not that nothing came.
    QVERIFY2(run.ErrorLine().startsWith(QStringLiteral("velk-qvt-cli: COM150: the transfer stopped after 200 of ")),
             run.Err.constData());
    QCOMPARE(run.ErrorLine().count(u'\n'), 0);
    QVERIFY(run.Out.isEmpty());
    // Only the old file remains; no temporary file was left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"log.csv"});
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old bytes are intact.
    QCOMPARE(old.readAll(), QByteArray("old\r\n"));
}

// Interrupt, terminate and hang-up while the instrument works on a command (here it never answers it): the program
// ends with 128 + the signal at once, not after the time-out; the port is closed and out of exclusive mode, so the
// next run opens it; the CSV file it was to write does not exist, nor any temporary file beside it.
void TestCli::endsCleanlyOnSignal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("silenced");
    QTest::addColumn<int>("signal");
    // Rows ending in --csv get a file name from the test.
    const QStringList download{"download", "2", "--csv"};
    QTest::newRow("download, terminate") << download << QByteArray("LOG.READ;") << int(SIGTERM);
    QTest::newRow("download, interrupt") << download << QByteArray("LOG.READ;") << int(SIGINT);
    // Hang-up during a setting, with no file involved.
    QTest::newRow("set, hang-up") << QStringList{"set", "log-interval", "60"} << QByteArray("LOG.RATE;") << int(SIGHUP);
}

void TestCli::endsCleanlyOnSignal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, silenced);
    QFETCH(int, signal);
    QTemporaryDir folder;
    // The file goes into the temporary folder, which must be empty at the end.
    if (arguments.last() == u"--csv")
        arguments << folder.filePath(QStringLiteral("log.csv"));
    // The command never gets an answer, so the program waits.
    mSim->InjectFault(tSimTesmoFaults::Silence().For(silenced));
    // Counts only this run's commands in the loop below.
    mSim->ClearReceivedCommands();
    const std::unique_ptr<QProcess> process = mRunner->Begin(arguments + Device());
    QVERIFY(process->waitForStarted(60000));
    // Until the command that is never answered has reached the instrument: the program waits for its answer now.
    for (int count = 1; !mSim->ReceivedCommands().value(count - 2).startsWith(silenced); ++count)
        QVERIFY2(mSim->WaitForCommands(count, 60000), "the command never reached the instrument");
    // The program is waiting for the answer when the signal arrives.
    QCOMPARE(::kill(pid_t(process->processId()), signal), 0);
    const tCliRun run = tCliRunner::Finish(*process);
    // 128 + the signal, e.g. 143 for SIGTERM on Linux.
    QCOMPARE(run.ExitCode, 128 + signal);
    QVERIFY2(run.ErrorLine().startsWith(QStringLiteral("velk-qvt-cli: ended by SIG")), run.Err.constData());
    QVERIFY2(run.ErrorLine().endsWith(QStringLiteral("; the command was not completed")), run.Err.constData());
    // Hidden files count too, so no temporary file is left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Out of exclusive mode (an administrator's open would pass it, so the mode is asked for), and open again.
    const int handle = ::open(QFile::encodeName(mSim->SlavePath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY2(handle >= 0, strerror(errno));
    int exclusive = -1;
    // TIOCGEXCL reports whether exclusive mode is still set.
    const int asked = ::ioctl(handle, TIOCGEXCL, &exclusive);
    ::close(handle);
    QCOMPARE(asked, 0);
    QCOMPARE(exclusive, 0);
    // Faults are cleared so the next run is answered.
    mSim->ClearFaults();
    const tCliRun next = Run(QStringList{"logs"} + Device());
    QVERIFY2(next.ExitCode == 0, next.Err.constData());
}

// At the fastest rate for a fixed time: every pressure the instrument was asked for is a line, and each line is
// a complete JSON object.
void TestCli::watchLosesNoReading()
{
    // 0.1 s for 2 s: about 20 readings in the best case.
    const tCliRun run = Run(QStringList{"watch", "--interval", "0.1", "--duration", "2s", "--json"} + Device());
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    const QList<QByteArray> lines = run.Out.trimmed().split('\n');
    // At least 5, allowing a slow machine.
    QVERIFY2(lines.size() >= 5, run.Out.constData());
    for (const QByteArray &line : lines) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        // Each line is a complete JSON object with these fields.
        QVERIFY2(object.value("pressure").isDouble() && object.value("pressureUnit").isString() &&
                     object.value("temperature").isDouble() && object.contains("time"),
                 line.constData());
    }
    // Lines equal requests: no reading lost and no extra request.
    QCOMPARE(qsizetype(mSim->ReceivedCommands().count("MEAS.PRES?")), lines.size());
    // The closing summary on standard error counts the values.
    QVERIFY2(run.ErrorLine().endsWith(QStringLiteral("%1 values, 0 without answer").arg(lines.size())),
             run.Err.constData());
}

// The instrument falls silent in the middle of a recording: told once, a gap in the file, the values again once it
// answers; Ctrl+C then ends the run with a complete file.
void TestCli::watchRecordsAcrossSilenceUntilInterrupted()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("live.csv"));
    // Runs until the signal; the test watches the simulator.
    const std::unique_ptr<QProcess> process =
        mRunner->Begin(QStringList{"watch", "--interval", "0.1", "--csv", file} + Device());
    QVERIFY(process->waitForStarted(60000));
    const auto pressures = [&] { return mSim->ReceivedCommands().count("MEAS.PRES?"); };
    // Waits for one more command per round until the count of pressure requests reaches pCount;
    // false after 60 s without a new command.
    const auto waitForPressures = [&](qsizetype pCount) {
        for (int count = int(mSim->ReceivedCommands().size()) + 1; pressures() < pCount; ++count)
            if (!mSim->WaitForCommands(count, 60000))
                return false;
        return true;
    };
    QVERIFY(waitForPressures(3));
    // Always: every MEAS.PRES? goes unanswered until ClearFaults.
    mSim->InjectFault(tSimTesmoFaults::Silence().For("MEAS.PRES?").Always());
    const qsizetype beforeSilence = pressures();
    // One silent request has reached the simulator.
    QVERIFY(waitForPressures(beforeSilence + 1));
    mSim->ClearFaults();
    // The silent one, then a time-out's rest, then answers again.
    QVERIFY(waitForPressures(beforeSilence + 4));
    QCOMPARE(::kill(pid_t(process->processId()), SIGINT), 0);
    const tCliRun run = tCliRunner::Finish(*process);
    QCOMPARE(run.ExitCode, 128 + SIGINT);
    // "no answer" is reported once, not for each silent request.
    QVERIFY2(run.Err.count("no answer from COM150") == 1, run.Err.constData());
    QVERIFY2(run.Err.contains("COM150 answers again"), run.Err.constData());
    QVERIFY2(run.Err.contains("after the command had completed"), run.Err.constData());

    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // "\xB0" "C" is split into two literals, since "\xB0C" would be read as one hex escape.
    QVERIFY2(bytes.startsWith("Timestamp;Pressure / bar;Temperature / \xB0" "C;\r\n"), bytes.left(80).constData());
    QVERIFY2(bytes.endsWith("\r\n"), bytes.right(80).constData());
    // The final CRLF is dropped, so no empty line follows the split.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
    int gaps = 0, valuesAfterGap = 0;
    for (const QByteArray &line : lines.mid(1)) {
        // Three separators per row: time, pressure, temperature, and a trailing one.
        QCOMPARE(line.count(';'), 3);
        // A gap row has a time and no values.
        if (line.endsWith(";;;\r"))
            ++gaps;
        else if (gaps > 0)
            ++valuesAfterGap;
    }
    QCOMPARE(gaps, 1);
    // At least two readings after the gap.
    QVERIFY2(valuesAfterGap >= 2, bytes.constData());
}

// A recording target that takes nothing is told at once; the readings go on, and the run ends as failed.
void TestCli::watchGoesOnWhenTheRecordingFails()
{
    // /dev/full fails each write with "disk full".
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    // 1.5 without a unit means seconds.
    const tCliRun run = Run(QStringList{"watch", "--duration", "1.5", "--csv", "/dev/full"} + Device());
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("Cannot write file \"/dev/full\". The disk is full.; the recording ends"),
             run.Err.constData());
    // Readings still go to standard output: at least two lines.
    QVERIFY2(run.Out.count('\n') >= 2, run.Out.constData());
}

// --archive: the readings become a log of their own in the archive, written out and evaluated like a download.
void TestCli::watchStoresTheReadingsInTheArchive()
{
    QTemporaryDir data;
    const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=%1").arg(data.filePath(QStringLiteral("a.sqlite")))};
    const auto run = [&](const QStringList &pArguments) { return mRunner->Run(pArguments, archive); };
    // --archive stores the readings as a log of their own.
    const tCliRun watched = run(QStringList{"watch", "--interval", "0.2", "--duration", "1.5", "--csv", "-", "--archive"} + Device());
    QVERIFY2(watched.ExitCode == 0, watched.Err.constData());
    // The summary, then the archive's id, end standard error.
    QVERIFY2(watched.Err.endsWith("values, 0 without answer\nvelk-qvt-cli: stored in the log archive as ID 1\n"),
             watched.Err.constData());

    const QJsonArray entries = QJsonDocument::fromJson(run({"archive", "list", "--json"}).Out).array();
    QCOMPARE(entries.size(), 1);
    const QJsonObject entry = entries.first().toObject();
    // The entry's origin is "recording", not "download".
    QCOMPARE(entry.value("origin").toString(), QStringLiteral("recording"));
    QCOMPARE(entry.value("model").toString(), QStringLiteral("HTM4100"));
    QVERIFY(!entry.value("serialNumber").toString().isEmpty());
    QVERIFY2(run({"archive", "list"}).Out.contains("\trecording\t"), "no recording in the list");

    // Every reading of the file is in the archive, and it is written out as the recording wrote it.
    mSim.reset();
    const tCliRun exported = run({"archive", "export", "1", "--csv", "-"});
    QVERIFY2(exported.ExitCode == 0, exported.Err.constData());
    // The bytes equal what watch wrote.
    QCOMPARE(exported.Out, watched.Out);
    const tCliRun report = run({"report", "1", "--json"});
    QVERIFY2(report.ExitCode == 0, report.Err.constData());
    QCOMPARE(QJsonDocument::fromJson(report.Out).object().value("archiveId").toInt(), 1);
}

void TestCli::csvTargetCheckedBeforeDownload()
{
    QTemporaryDir folder;
    // The subfolder "missing" does not exist.
    const QString file = folder.filePath(QStringLiteral("missing/log.csv"));
    const tCliRun run = Run(QStringList{"download", "2", "--csv", file} + Device());
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.ErrorLine(),
             QStringLiteral("velk-qvt-cli: cannot write \"%1\": No such file or directory").arg(file));
    // LOG.READ;002 is never sent: the target is checked first.
    QVERIFY(!mSim->ReceivedCommands().contains(QByteArray("LOG.READ;002")));
}

// Standard output by its path gets the CSV as a stream; a link that another user placed in a shared folder is
// refused before the download, and what it points at stays as it was.
void TestCli::csvTargetsThatAreNoFile()
{
    // /dev/stdout is a link, but the CSV must still stream to standard output.
    const tCliRun streamed = Run(QStringList{"download", "2", "--csv", "/dev/stdout"} + Device());
    QCOMPARE(streamed.ExitCode, 0);
    QVERIFY2(streamed.Out.startsWith("Timestamp;"), streamed.Out.left(200).constData());
    QVERIFY(QFileInfo("/dev/stdout").isSymLink());

    // lchown to another user needs root.
    if (::geteuid() != 0)
        QSKIP("giving a link to another user needs root");
    QTemporaryDir folder;
    const QString shared = folder.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    // 01777: writable by all, with the sticky bit, like /tmp.
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString victim = folder.filePath(QStringLiteral("victim"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep\n");
    file.close();
    const QString link = shared + QStringLiteral("/log.csv");
    QVERIFY(QFile::link(victim, link));
    // The link belongs to a user other than the one running the program.
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    // So the check below sees only this run's commands.
    mSim->ClearReceivedCommands();
    const tCliRun run = Run(QStringList{"download", "2", "--csv", link} + Device());
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.ErrorLine().contains(QStringLiteral("placed in a shared folder")), run.Err.constData());
    QVERIFY(!mSim->ReceivedCommands().contains(QByteArray("LOG.READ;002")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file the link points at is untouched.
    QCOMPARE(file.readAll(), QByteArray("keep\n"));
}

void TestCli::csvFileTooLarge()
{
    // Over the file size limit: the reason is named, the old file stays.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("log.csv"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    const tCliRun run = mRunner->RunInShell(
        QStringLiteral("ulimit -f 4 && exec \"$0\" download 2 --port %1 --csv '%2'").arg(cPortText, file));
    // Exit 1, and the message ends with the file size reason.
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.ErrorLine().endsWith(QStringLiteral("The file is too large (it exceeds the file size limit).")),
             run.Err.constData());
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old\r\n"));
    // Hidden files count too, so no temporary file is left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.csv"});
}

void TestCli::csvNameThatIsNotUtf8()
{
    // File names are bytes: one that is not UTF-8 reaches the file system as it was given.
    QTemporaryDir folder;
    // printf turns the octal escapes \377 and \001 into raw bytes 0xFF and 0x01 inside the name.
    const tCliRun run = mRunner->RunInShell(
        QStringLiteral("exec \"$0\" download 1 --port %1 --csv \"$(printf '%2/log-\\377\\001.csv')\"")
            .arg(cPortText, folder.path()));
    QCOMPARE(run.ExitCode, 0);
    // The name as raw bytes; 0xFF is never valid UTF-8.
    const QByteArray name = QFile::encodeName(folder.path()) + "/log-\xff\x01.csv";
    struct stat info{};
    // stat succeeds on the raw name and the file is not empty.
    QVERIFY2(::stat(name.constData(), &info) == 0 && info.st_size > 0, run.Err.constData());
    QVERIFY2(run.Out.contains("Log name:"), run.Out.constData());
    // Nothing else in the folder (no temporary file); Qt cannot name this file, so it is removed by its bytes.
    int entries = 0;
    if (DIR *listing = ::opendir(QFile::encodeName(folder.path()).constData())) {
        // Counts every entry except "." and "..", so a hidden temporary file would count.
        while (const dirent *entry = ::readdir(listing))
            entries += entry->d_name[0] != '.' || (entry->d_name[1] != '\0' && entry->d_name[1] != '.');
        ::closedir(listing);
    }
    QCOMPARE(entries, 1);
    // Removed by its bytes, so QTemporaryDir can remove the folder.
    QCOMPARE(::unlink(name.constData()), 0);
}

namespace {
// The simulated instruments of --simulate (sim/Simulation.h): a classic Vorla that is not paired yet, a Low Energy
// Vorla and a classic VorlaSF6; each shows the pairing code 123456.
QStringList SimulatedVorla(const char *pKind)
{
    // "le" and "sf6" pick those instruments; any other kind gives the classic one.
    const QString kind = QString::fromLatin1(pKind);
    if (kind == u"le")
        return {"--simulate", "--address", "00:12:A0:44:00:02", "--family", "vorla"};
    if (kind == u"sf6")
        return {"--simulate", "--address", "00:12:A0:70:00:01", "--family", "vorlasf6", "--accept-pairing", "123456"};
    return {"--simulate", "--address", "00:12:A0:44:00:01", "--family", "vorla", "--accept-pairing", "123456"};
}
}

void TestCli::vorlaCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output"); // a pattern standard output must match, line by line
    // The instrument's flags follow the command and its arguments.
    const auto row = [](const char *pName, const char *pKind, const QStringList &pArguments, const char *pOutput) {
        QTest::newRow(pName) << pArguments + SimulatedVorla(pKind) << QString::fromUtf8(pOutput);
    };
    row("info, classic", "classic", {"info"}, "^Identification: +VELK,HTM4400,44001234,");
    row("info, Low Energy, confirmed unasked", "le", {"info", "--json"}, "\"link\": \"low-energy\"");
    row("info, VorlaSF6", "sf6", {"info"}, "^Model: +RXD-700-M-0016-REL$");
    row("get date", "classic", {"get", "date"}, "^\\d{4}-\\d{2}-\\d{2}$");
    row("set date", "classic", {"set", "date", "2025-06-30"}, "^2025-06-30$");
    // The instrument's clock runs on meanwhile.
    row("set time", "le", {"set", "time", "06:15"}, "^06:15:0\\d$");
    row("set tag", "classic", {"set", "tag", "KESSEL-7"}, "^KESSEL-7$");
    row("set language", "classic", {"set", "language", "en"}, "^EN$");
    row("set third user unit", "classic", {"set", "user-unit-3", "inWC:401.5"}, "^inWC:401.5$");
    row("set SF6 main unit", "sf6", {"set", "unit-main", "g/l SF6"}, "^g/l SF6$");
    row("get mean value time", "classic", {"get", "average-time"}, "^10$");
    row("set rate unit", "le", {"set", "rate-unit", "/sec"}, "^/sec$");
    row("set display digits", "sf6", {"set", "display-digits", "6"}, "^6$");
    row("logs", "classic", {"logs"}, "^Logs: +4$");
    // Logger commands print nothing on success.
    row("start-log", "classic", {"start-log"}, "^$");
    row("stop-log", "sf6", {"stop-log"}, "^$");
    row("clear-last", "classic", {"clear-last", "--yes"}, "^$");
    row("clear-all", "sf6", {"clear-all", "--yes"}, "^$");
    row("download with header", "le", {"download", "1"}, "^Tag: +TAG-0815$");
    row("download SF6 values", "sf6", {"download", "1", "--csv", "-"}, "^Timestamp;Pressure / g/l SF6;Temperature / ");
}

void TestCli::vorlaCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    const tCliRun run = Run(arguments);
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    QVERIFY2(run.Err.isEmpty(), run.Err.constData());
    // Latin-1, so the code page bytes of a CSV file read as characters too.
    const QString out = QString::fromLatin1(run.Out).trimmed();
    QVERIFY2(out.contains(QRegularExpression(output, QRegularExpression::MultilineOption)), run.Out.constData());
}

void TestCli::vorlaDownloadAll()
{
    QTemporaryDir folder;
    const tCliRun run = Run(QStringList{"download", "--all", "--csv", folder.path()} + SimulatedVorla("sf6"));
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    // The three logs of the SF6 simulator.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"Log 1.csv", "Log 2.csv", "Log 3.csv"}));
    // The log of every kind of record: SF6 rows with minimum and maximum.
    QFile file(folder.filePath(QStringLiteral("Log 3.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("Timestamp;Pressure / g/l SF6;Temperature / \xB0" "C;Pressure Min / g/l SF6;"));
}

void TestCli::vorlaPairingRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Wrong code: the message shows both codes.
    QTest::newRow("classic, wrong code")
        << QStringList{"--simulate", "--address", "00:12:A0:44:00:01", "--family", "vorla", "--accept-pairing", "654321"}
        << "pairing with 00:12:A0:44:00:01 refused: it shows the code 123456, not 654321 (--accept-pairing)";
    // "1" is shown as 000001: padded to six digits.
    QTest::newRow("Low Energy, wrong code")
        << QStringList{"--simulate", "--address", "00:12:A0:44:00:02", "--family", "vorla", "--accept-pairing", "1"}
        << "pairing with 00:12:A0:44:00:02 refused: it shows the code 123456, not 000001 (--accept-pairing)";
    QTest::newRow("classic, nobody to ask")
        << QStringList{"--simulate", "--address", "00:12:A0:44:00:01", "--family", "vorla"}
        << "pairing with 00:12:A0:44:00:01 needs the code the instrument shows confirmed";
    // The address of the other family's instrument.
    QTest::newRow("instrument of the other family")
        << QStringList{"--simulate", "--address", "00:12:A0:70:00:01", "--family", "vorla"}
        << "00:12:A0:70:00:01 is \"RXD700M 70001234\", no HTM4400";
    // An address the adapter does not know.
    QTest::newRow("nothing at that address")
        << QStringList{"--simulate", "--address", "00:12:A0:44:00:99", "--family", "vorla"}
        << "00:12:A0:44:00:99 is not known to the Bluetooth adapter";
}

void TestCli::vorlaPairingRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Every row uses info.
    const tCliRun run = Run(QStringList{"info"} + arguments);
    // Exit 1, not 2: the usage is right, the pairing fails.
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.ErrorLine().startsWith(QStringLiteral("velk-qvt-cli: ") + message), run.Err.constData());
    QCOMPARE(run.ErrorLine().count(u'\n'), 0);
    QVERIFY(run.Out.isEmpty());
}

void TestCli::scanListsTheSimulatedInstruments()
{
    // Without a family, the classic instruments of both families are listed.
    const tCliRun all = Run({"scan", "--simulate", "--seconds", "1"});
    QVERIFY2(all.ExitCode == 0, all.Err.constData());
    QVERIFY2(all.Out.contains("00:12:A0:44:00:01\tHTM4400 44001234\tclassic\n"), all.Out.constData());
    QVERIFY(all.Out.contains("00:12:A0:70:00:01\tRXD700M 70001234\tclassic\n"));
    const tCliRun sf6 = Run({"scan", "--simulate", "--seconds", "1", "--family", "vorlasf6"});
    QVERIFY2(sf6.ExitCode == 0, sf6.Err.constData());
    // The filter leaves one line, compared in full.
    QCOMPARE(sf6.Out, QByteArray("00:12:A0:70:00:01\tRXD700M 70001234\tclassic\n"));
}

// --xlsx beside the CSV: the download's workbook holds what its CSV holds (read back by openpyxl; the CSV in UTF-8
// with its mark and ISO times), stored logs go into one workbook a sheet each, and watch records into a workbook.
void TestCli::workbooksBesideTheCsv()
{
    QTemporaryDir data;
    const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=%1").arg(data.filePath(QStringLiteral("a.sqlite")))};
    const auto run = [&](const QStringList &pArguments) { return mRunner->Run(pArguments, archive); };
    // The CSV and workbook share a folder with the archive.
    const QString csv = data.filePath(QStringLiteral("Log 2.csv")), workbook = data.filePath(QStringLiteral("Log 2.xlsx"));
    const tCliRun downloaded = run(QStringList{"download", "2", "--csv", csv, "--xlsx", workbook, "--empty-errors",
                                               "--encoding", "utf-8-bom", "--iso-times", "--decimal", "."} + Device());
    QVERIFY2(downloaded.ExitCode == 0, downloaded.Err.constData());
    QVERIFY2(downloaded.Out.contains("Archive id:       1\n"), downloaded.Out.constData());
    // Log 3 is archived as a second entry.
    QVERIFY2(run(QStringList{"download", "3"} + Device()).ExitCode == 0, "log 3 not downloaded");
    const QJsonArray entries = QJsonDocument::fromJson(run({"archive", "list", "--json"}).Out).array();
    QCOMPARE(entries.size(), 2);
    // Passed to the reader as the expected digest line.
    const QString digest = entries.last().toObject().value("sha256").toString();
    QCOMPARE(digest.size(), 64);

    QProcess reader;
    TestChildren::EndWithTest(reader);
    const auto read = [&](const QStringList &pArguments) {
        // An absolute path to python3.
        reader.start(QStringLiteral("/usr/bin/python3"), pArguments);
        // Success: finished within 120 s, exited normally, with code 0.
        return reader.waitForFinished(120000) && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    };
    // The reader checks the workbook against the CSV, its values sheet, and these metadata lines.
    QVERIFY2(read({VelkTestPath(VELK_READ_WORKBOOK), workbook, csv, "Values", "Family=Tesmo", "Model=HTM4100",
                   "Log number=2", "Origin=download", "Digest (SHA-256)=" + digest}),
             (reader.readAllStandardOutput() + reader.readAllStandardError()).constData());

    // Without the instrument, from the archive: both logs in one workbook.
    mSim.reset();
    const QString both = data.filePath(QStringLiteral("Logs.xlsx"));
    const tCliRun exported = run({"archive", "export", "1", "2", "--xlsx", both});
    QVERIFY2(exported.ExitCode == 0, exported.Err.constData());
    // An inline script prints the sheet names as a Python list.
    const QString sheets = QStringLiteral("import openpyxl, sys\nprint(openpyxl.load_workbook(sys.argv[1]).sheetnames)");
    QVERIFY(read({"-c", sheets, both}));
    // One sheet per archived log, plus "Log".
    QCOMPARE(reader.readAllStandardOutput(), QByteArray("['ID 1', 'ID 2', 'Log']\n"));

    // init() is called as a plain function to get a new simulator after the reset.
    init();
    const QString recording = data.filePath(QStringLiteral("Recording.xlsx"));
    const tCliRun watched = run(QStringList{"watch", "--interval", "0.2", "--duration", "1", "--xlsx", recording} + Device());
    QVERIFY2(watched.ExitCode == 0, watched.Err.constData());
    QVERIFY(read({"-c", sheets, recording}));
    // A watch workbook has a "Values" sheet and "Log".
    QCOMPARE(reader.readAllStandardOutput(), QByteArray("['Values', 'Log']\n"));
}

// Builds main with a QCoreApplication, no GUI, and runs every slot.
QTEST_GUILESS_MAIN(TestCli)
#include "TestCli.moc"


// velk-qvt-cli's commands run inside this process against simulated Vorla instruments on the virtual radio, where
// a test can put faults into them, and the logger page of the program beside it: what "download" writes must be
// byte for byte what the page's CSV export writes.

#include "CliInProcess.h"
#include "cli/CliOutput.h"
#include "cli/CliProgram.h"
#include "export/CsvExportSettings.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Vorla.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/vorla/VorlaLoggerPageDevice.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

Q_DECLARE_METATYPE(tSimVorlaFaults)

namespace {
constexpr tBluetoothAddress cVorla = 0x0012A0449901;
constexpr tBluetoothAddress cVorlaSF6 = 0x0012A0709901;
const QString cVorlaText = QStringLiteral("00:12:A0:44:99:01");
const QString cVorlaSF6Text = QStringLiteral("00:12:A0:70:99:01");
}

class TestCliVorla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void instrumentThatStopsAnswering_data();
    void instrumentThatStopsAnswering();
    void refusedSettingNamesTheCommand();
    void damagedHeaderIsOneLine();
    void bidiControlsInNamesAreEscaped();
    void infoShowsWriteProtection();
    void downloadWritesWhatTheLoggerPageExports_data();
    void downloadWritesWhatTheLoggerPageExports();
    void downloadKeepsTheClockOffset();
    void watchStoresAnSf6Recording();
    void simulatedSf6LogIsNoPass();
    void reportNamesEveryTimeOfTheLog_data();
    void reportNamesEveryTimeOfTheLog();

private:
    // One run of the command line in this process.
    static tCliRun Run(const QStringList &pArguments);
    static QStringList Device(bool pSF6);
    // The file the logger page's CSV export writes for log pLogNumber, downloaded by the page.
    QByteArray ExportedByTheLoggerPage(bool pSF6, int pLogNumber, const tCsvExportSettings &pSettings);

    std::shared_ptr<tSimVorla> mVorla;
    std::shared_ptr<tSimVorla> mVorlaSF6;
    QTemporaryDir mData;
};

void TestCliVorla::initTestCase()
{
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    // The log archive of the downloads lies in the test's folder.
    QVERIFY(mData.isValid());
    qputenv("VELKQVT_ARCHIVE", mData.filePath(QStringLiteral("archive.sqlite")).toUtf8());
    qputenv("XDG_CACHE_HOME", mData.filePath(QStringLiteral("cache")).toUtf8());
    // The locale decides the CSV defaults of both the command line and the page.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestCliVorla::init()
{
    // Fresh instruments for every test, not paired yet: the command line pairs them.
    mVorla = tSimVorla::Create(cVorla, QStringLiteral("HTM4400 44009901"), dtClassic,
                               tSimVorlaState::Factory(tSimVorlaState::Vorla), tSimVorlaService::BuildAccessCode());
    mVorlaSF6 = tSimVorla::Create(cVorlaSF6, QStringLiteral("RXD700M 70009901"), dtClassic,
                                  tSimVorlaState::Factory(tSimVorlaState::VorlaSF6),
                                  tSimVorlaService::BuildAccessCode());
    mVorla->Attach();
    mVorlaSF6->Attach();
}

void TestCliVorla::cleanup()
{
    mVorla->Detach();
    mVorlaSF6->Detach();
    mVorla.reset();
    mVorlaSF6.reset();
}

tCliRun TestCliVorla::Run(const QStringList &pArguments)
{
    return RunCliInProcess(pArguments);
}

QStringList TestCliVorla::Device(bool pSF6)
{
    return {QStringLiteral("--address"), pSF6 ? cVorlaSF6Text : cVorlaText, QStringLiteral("--family"),
            pSF6 ? QStringLiteral("vorlasf6") : QStringLiteral("vorla"), QStringLiteral("--accept-pairing"),
            QStringLiteral("123456")};
}

void TestCliVorla::instrumentThatStopsAnswering_data()
{
    QTest::addColumn<tSimVorlaFaults>("fault");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("silent after the identification")
        << tSimVorlaFaults::Silence().For("INFO.SN?") << QStringList{"info"}
        << QStringLiteral("no answer from %1 within 2000 ms (command INFO.SN?)").arg(cVorlaText);
    QTest::newRow("link gone in the middle of a download")
        << tSimVorlaFaults::VanishAfter(1000).For("LOG.READ;") << QStringList{"download", "2", "--csv", "FILE"}
        << QStringLiteral("%1: the transfer stopped after 200 of 5100 values (the link dropped)").arg(cVorlaText);
}

void TestCliVorla::instrumentThatStopsAnswering()
{
    QFETCH(tSimVorlaFaults, fault);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("log.csv"));
    mVorla->InjectFault(fault);
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    const tCliRun run = Run(arguments + Device(false));
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.ErrorLine(), QStringLiteral("velk-qvt-cli: ") + message);
    QVERIFY(run.Out.isEmpty());
    // Neither the file nor a temporary one is left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// A right-to-left override in a device name would rearrange the terminal's line ("gnp.exe" shown as "exe.png"):
// such marks are escaped like the other control characters, in plain and in JSON output.
void TestCliVorla::bidiControlsInNamesAreEscaped()
{
    const QString name = QStringLiteral("HTM4400 44009902 \u202Egnp.exe\u2066x\u2069");
    auto spoofed = tSimVorla::Create(0x0012A0449902, name, dtClassic, tSimVorlaState::Factory(tSimVorlaState::Vorla),
                                     tSimVorlaService::BuildAccessCode());
    spoofed->Attach();
    const tCliRun run = Run({QStringLiteral("scan"), QStringLiteral("--seconds"), QStringLiteral("1")});
    spoofed->Detach();
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Out.contains("44009902 \\u202egnp.exe\\u2066x\\u2069\t"), run.Out.constData());
    QVERIFY(!QString::fromUtf8(run.Out).contains(QChar(0x202E)));

    const QByteArray json = tCliOutput::TerminalSafeJson(QStringLiteral("{\"name\":\"a\u202Eb\u061Cc\u200Fd\u00e9\"}").toUtf8());
    QCOMPARE(json, QByteArray("{\"name\":\"a\\u202eb\\u061cc\\u200fd\xc3\xa9\"}"));
}

// "info" shows every field of the General page, the write-protection states among them, asked once.
void TestCliVorla::infoShowsWriteProtection()
{
    mVorla->ReplaceAnswer("SET.WPST?", "TRUE;FALS;FALS;TRUE;FALS\r", 2);
    const tCliRun run = Run(QStringList{"info"} + Device(false));
    QCOMPARE(run.ExitCode, 0);
    const QString out = QString::fromUtf8(run.Out);
    for (const char *line : {"^Zero button locked: +yes$", "^Menu button locked: +no$", "^Device locked: +no$",
                             "^Logger locked: +yes$", "^Adjustment locked: +no$"})
        QVERIFY2(out.contains(QRegularExpression(QString::fromLatin1(line), QRegularExpression::MultilineOption)),
                 qPrintable(line + (u'\n' + out)));
    QCOMPARE(mVorla->ReceivedCommands().count(QByteArray("SET.WPST?")), 1);
    const tCliRun json = Run(QStringList{"info", "--json"} + Device(false));
    QVERIFY2(json.Out.contains("\"zeroButtonLocked\": true"), json.Out.constData());
}

void TestCliVorla::refusedSettingNamesTheCommand()
{
    mVorlaSF6->Refuse("SET.LANG;");
    const tCliRun run = Run(QStringList{"set", "language", "FR"} + Device(true));
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.ErrorLine(), QStringLiteral("velk-qvt-cli: instrument refused SET.LANG;3"));
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(mVorlaSF6->State().Language, 0);
}

void TestCliVorla::damagedHeaderIsOneLine()
{
    // 76 bytes with a month 13 and line ends among them: the error quotes the answer on one line.
    QByteArray header(76, 'A');
    header[2] = 13;
    header[20] = '\n';
    header[21] = '\r';
    mVorla->ReplaceAnswer("LOG.INFO;", header);
    const tCliRun run = Run(QStringList{"download", "1"} + Device(false));
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.ErrorLine().startsWith(QStringLiteral("velk-qvt-cli: %1: invalid data (AA\\x0d").arg(cVorlaText)),
             run.Err.constData());
    QVERIFY(run.ErrorLine().contains(QStringLiteral("\\x0a\\x0d")));
    QCOMPARE(run.Err.count('\n'), 1);
    QVERIFY(run.Out.isEmpty());
}

QByteArray TestCliVorla::ExportedByTheLoggerPage(bool pSF6, int pLogNumber, const tCsvExportSettings &pSettings)
{
    tVorla vorla(tLinkFactory::VorlaLink(tDiscoveredDeviceInfo::Create(
        tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), pSF6 ? cVorlaSF6 : cVorla)));
    if (!vorla.PairDevice([](quint32, bool &pAccepted) { pAccepted = true; }) || !vorla.Connect(20000))
        return "no connection";
    tVorlaLoggerPageDevice device(vorla, pSF6);
    TfrmLoggerPage page;
    page.SetDevice(&device);
    page.show();
    page.ReadLoggerPage();
    auto *combo = page.findChild<QComboBox *>(QStringLiteral("cmbLogSelection"));
    combo->setCurrentIndex(pLogNumber - 1);
    emit combo->activated(pLogNumber - 1);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("page.csv"));
    QString error;
    if (!page.ExportCsv(file, pSettings, error))
        return error.toUtf8();
    vorla.Disconnect();
    QFile written(file);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("not written");
}

void TestCliVorla::downloadWritesWhatTheLoggerPageExports_data()
{
    QTest::addColumn<bool>("sf6");
    QTest::addColumn<int>("log");
    QTest::addColumn<QStringList>("options");
    // Decimal, column separator, time format, date format, and "empty" where error readings are left empty.
    QTest::addColumn<QStringList>("dialogTexts");
    const QString localeDate = tCsvExportSettings::ShownDateFormat();
    // The factory logs: 1 at 10 s, 2 every sample at 50 Hz (interval 0), 3 every kind of record.
    QTest::newRow("Vorla, interval 0, defaults of the locale")
        << false << 2 << QStringList{} << QStringList{",", ";", "hh:mm:ss.zzz", localeDate};
    QTest::newRow("Vorla, minimum, maximum and errors, English style")
        << false << 3 << QStringList{"--decimal", ".", "--separator", ","}
        << QStringList{".", ",", "hh:mm:ss.zzz", localeDate};
    QTest::newRow("VorlaSF6, SF6 rows, patterns of its own")
        << true << 1 << QStringList{"--separator", " | ", "--time-format", "hh:mm", "--date-format", "yyyy-mm-dd"}
        << QStringList{",", " | ", "hh:mm", "yyyy-mm-dd"};
    // Its SF6 error readings as empty fields, not as a zero no one can tell from a measured one.
    QTest::newRow("VorlaSF6, error readings left empty")
        << true << 1 << QStringList{"--empty-errors"} << QStringList{",", ";", "hh:mm:ss.zzz", localeDate, "empty"};
}

void TestCliVorla::downloadWritesWhatTheLoggerPageExports()
{
    QFETCH(bool, sf6);
    QFETCH(int, log);
    QFETCH(QStringList, options);
    QFETCH(QStringList, dialogTexts);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Log.csv"));
    const tCliRun run = Run(QStringList{"download", QString::number(log), "--csv", file} + options + Device(sf6));
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // Kept in the archive, the log gives the same file again without the instrument.
    const QByteArray id = run.Out.mid(run.Out.indexOf("Archive id:")).split('\n').first().split(' ').last();
    QVERIFY2(!id.isEmpty(), run.Out.constData());
    const tCliRun fromArchive = Run(QStringList{"archive", "export", QString::fromLatin1(id), "--csv", "-"} + options);
    QVERIFY2(fromArchive.ExitCode == 0, fromArchive.Err.constData());
    QCOMPARE(fromArchive.Out, bytes);
    QVERIFY2(bytes.count('\n') > 20, bytes.constData());

    tCsvExportSettings settings =
        tCsvExportSettings::FromTexts(dialogTexts[0], dialogTexts[1], dialogTexts[2], dialogTexts[3]);
    settings.EmptyErrorReadings = dialogTexts.value(4) == u"empty";
    QCOMPARE(bytes, ExportedByTheLoggerPage(sf6, log, settings));
}

// A download keeps the offset of the instrument's clock against the computer's; the archive shows it, and "export
// --align" writes the times shifted onto the computer's clock.
void TestCliVorla::downloadKeepsTheClockOffset()
{
    mVorla->UpdateState([](tSimVorlaState &pState) { pState.ClockOffsetMs = 90000; });
    QTemporaryDir folder;
    const tCliRun run = Run(QStringList{"download", "1", "--csv", folder.filePath(QStringLiteral("Log.csv"))} + Device(false));
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    const QString id = QString::fromLatin1(run.Out.mid(run.Out.indexOf("Archive id:")).split('\n').first().split(' ').last());
    QVERIFY2(!id.isEmpty(), run.Out.constData());
    const tCliRun shown = Run({"archive", "show", id, "--json"});
    QVERIFY2(shown.ExitCode == 0, shown.Err.constData());
    // The instrument tells whole seconds.
    const double offset = QJsonDocument::fromJson(shown.Out).object().value("clockOffsetSeconds").toDouble();
    QVERIFY2(qAbs(offset - 90) <= 1, shown.Out.constData());
    const tCliRun text = Run({"archive", "show", id});
    QVERIFY2(text.Out.contains(QStringLiteral("%1 s (the instrument's clock").arg(QString::number(offset, 'f', 0)).toUtf8()),
             text.Out.constData());
    const QList<QByteArray> listed = Run({"archive", "list"}).Out.split('\n');
    QVERIFY(listed.first().endsWith("\tClock"));
    QVERIFY2(listed.at(1).endsWith("\t+" + QByteArray::number(offset, 'f', 0)), listed.at(1).constData());

    const tCliRun plain = Run({"archive", "export", id, "--csv", "-"});
    const tCliRun aligned = Run({"archive", "export", id, "--csv", "-", "--align"});
    QVERIFY2(aligned.ExitCode == 0, aligned.Err.constData());
    QVERIFY(aligned.Err.isEmpty());
    const QList<QByteArray> plainLines = plain.Out.split('\n');
    const QList<QByteArray> alignedLines = aligned.Out.split('\n');
    QCOMPARE(alignedLines.size(), plainLines.size());
    // The first row's time of day, moved back by the offset.
    const QRegularExpression time(QStringLiteral("(?:^|[; ])(\\d\\d:\\d\\d:\\d\\d)"));
    int compared = 0;
    for (qsizetype line = 0; line < plainLines.size() && compared == 0; ++line) {
        const QRegularExpressionMatch before = time.match(QString::fromLatin1(plainLines[line]));
        const QRegularExpressionMatch after = time.match(QString::fromLatin1(alignedLines[line]));
        if (!before.hasMatch())
            continue;
        QVERIFY(after.hasMatch());
        const QTime from = QTime::fromString(before.captured(1), QStringLiteral("hh:mm:ss"));
        const QTime to = QTime::fromString(after.captured(1), QStringLiteral("hh:mm:ss"));
        QCOMPARE((from.secsTo(to) + 86400) % 86400, (86400 - int(offset)) % 86400);
        ++compared;
    }
    QCOMPARE(compared, 1);
}

QTEST_MAIN(TestCliVorla)
// A recording of an SF6 instrument's live values: stored with its family and measuring point, and evaluated as an
// SF6 log.
void TestCliVorla::watchStoresAnSf6Recording()
{
    const tCliRun watched = Run(QStringList{"watch", "--interval", "0.2", "--duration", "1.5", "--archive"} + Device(true));
    QVERIFY2(watched.ExitCode == 0, watched.Err.constData());
    const int at = watched.Err.lastIndexOf("stored in the log archive as ID ");
    QVERIFY2(at >= 0, watched.Err.constData());
    const QByteArray id = watched.Err.mid(at + 32).trimmed();

    QJsonObject entry;
    for (const QJsonValue &value : QJsonDocument::fromJson(Run({"archive", "list", "--json"}).Out).array())
        if (value.toObject().value("id").toInteger() == id.toLongLong())
            entry = value.toObject();
    QCOMPARE(entry.value("origin").toString(), QStringLiteral("recording"));
    QCOMPARE(entry.value("family").toString(), QStringLiteral("VorlaSF6"));
    QCOMPARE(entry.value("tag").toString(), QJsonDocument::fromJson(Run(QStringList{"info", "--json"} + Device(true)).Out)
                                                .object()
                                                .value("tag")
                                                .toString());
    QVERIFY(!entry.value("tag").toString().isEmpty());
    QVERIFY2(entry.value("values").toInt() >= 3, qPrintable(QString::number(entry.value("values").toInt())));

    const tCliRun report = Run({"report", QString::fromLatin1(id), "--json"});
    QVERIFY2(report.ExitCode == 0, report.Err.constData());
    QVERIFY2(QJsonDocument::fromJson(report.Out).object().contains("sf6"), report.Out.constData());
}

// The simulated VorlaSF6's log 1 rises by 0.17 g/l in a quarter of an hour (warming): neither its leak rate nor a
// density test with an allowed drop passes it; both say it rose.
void TestCliVorla::simulatedSf6LogIsNoPass()
{
    const tCliRun report =
        Run(QStringList{"report", "1", "--allowed-drop", "0.1", "--language", "de", "--json"} + Device(true));
    QVERIFY2(report.ExitCode == 0, report.Err.constData());
    const QJsonObject figures = QJsonDocument::fromJson(report.Out).object();
    for (const char *test : {"sf6", "pressureTest"}) {
        const QJsonObject section = figures.value(QLatin1String(test)).toObject();
        QCOMPARE(section.value("verdict").toString(), QStringLiteral("undetermined"));
        QVERIFY2(section.value("reason").toString().contains(QStringLiteral("Die Dichte stieg um 0,17")),
                 qPrintable(section.value("reason").toString()));
    }
    QVERIFY(figures.value("pressureTest").toObject().value("significantRise").toBool());
}

// The instrument's times are wall-clock times without a zone: with the computer in New York, a log that runs
// through the hour summer time skips there (or repeats) is evaluated by the times it holds, given as times or as
// seconds from its start.
void TestCliVorla::reportNamesEveryTimeOfTheLog_data()
{
    QTest::addColumn<QDateTime>("start"); // the log's first row, as the instrument's clock has it
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("fromText");
    QTest::addColumn<double>("duration");

    const QDateTime gap(QDate(2026, 3, 8), QTime(2, 20), Qt::UTC);
    const QDateTime overlap(QDate(2026, 11, 1), QTime(1, 20), Qt::UTC);
    QTest::newRow("skipped hour") << gap << "2026-03-08T02:30:00" << "2026-03-08T02:32:00" << "2026-03-08 02:30:00"
                                  << 120.0;
    QTest::newRow("skipped hour in seconds") << gap << "600" << "720" << "2026-03-08 02:30:00" << 120.0;
    QTest::newRow("repeated hour") << overlap << "2026-11-01T01:30:00" << "2026-11-01 01:32:00"
                                   << "2026-11-01 01:30:00" << 120.0;
}

void TestCliVorla::reportNamesEveryTimeOfTheLog()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, fromText);
    QFETCH(double, duration);
    const QByteArray zone = qgetenv("TZ");
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        ::tzset();
    });
    qputenv("TZ", "America/New_York");
    ::tzset();
    mVorlaSF6->UpdateState([&](tSimVorlaState &pState) { pState.Logs[0].Start = start; });
    const tCliRun report = Run(QStringList{"report", "1", "--from", from, "--to", to, "--json"} + Device(true));
    QVERIFY2(report.ExitCode == 0, report.Err.constData());
    const QJsonObject figures = QJsonDocument::fromJson(report.Out).object();
    QCOMPARE(figures.value("from").toString(), fromText);
    QCOMPARE(figures.value("durationSeconds").toDouble(), duration);
}

#include "TestCliVorla.moc"

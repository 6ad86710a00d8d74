// velk-qvt-cli profile save, diff and apply inside this process, against simulated instruments of every family: two
// Tesmo on pseudo-terminals, two Vorla and two VorlaSF6 on the virtual radio, where a test can make one refuse a
// setting or put on its write protection.

#include "CliInProcess.h"
#include "cli/CliOutput.h"
#include "cli/CliProgram.h"
#include "profiles/Profile.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
constexpr int cTesmoPortA = 160;
constexpr int cTesmoPortB = 161;

// What reached an instrument that changes something: every command but the queries.
int Writes(const QList<QByteArray> &pCommands)
{
    int writes = 0;
    for (const QByteArray &command : pCommands)
        writes += !command.endsWith('?');
    return writes;
}
}

class TestCliProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void profileFileHoldsNoIdentity();
    void refusedBeforeAnythingIsSent_data();
    void refusedBeforeAnythingIsSent();
    void settingsTheTargetCannotTakeAreSkipped_data();
    void settingsTheTargetCannotTakeAreSkipped();
    void settingRefusedByTheInstrument();
    void halfClassTesmoGivenFullClassProfile();
    void writeProtectionLocksSettings();
    void dryRunSendsNothing();
    void olderFirmwareHasNoAdjustment();
    void wrongUsage_data();
    void wrongUsage();

private:
    static tCliRun Run(const QStringList &pArguments);
    // DEVICE of instrument pWhich ("tesmo-a", "vorla-b", "sf6-a" …).
    static QStringList Device(const QString &pWhich);
    // A profile file in the test's folder with pText as its content.
    QString File(const QString &pName, const QByteArray &pText = {}) const;
    // The saved profile of pWhich, its settings replaced or added by pChanges.
    QString SavedProfile(const QString &pWhich, const QVariantMap &pChanges);

    QTemporaryDir mFolder;
    QTranslator mEnglish;
    std::unique_ptr<tSimTesmo> mTesmoA, mTesmoB;
    std::shared_ptr<tSimVorla> mVorlaA, mVorlaB, mSF6A, mSF6B;
};

void TestCliProfile::initTestCase()
{
    QVERIFY(mFolder.isValid());
    // The ports the simulated Tesmo are published as, and no log archive: nothing here downloads.
    qputenv("XDG_RUNTIME_DIR", mFolder.path().toUtf8());
    qputenv("VELKQVT_ARCHIVE", "off");
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    // English as velk-qvt-cli speaks it: the texts of the layers below are German in the source.
    QVERIFY(mEnglish.load(QStringLiteral(":/cli-i18n/velk-qvt_en.qm")));
    QCoreApplication::installTranslator(&mEnglish);
}

void TestCliProfile::init()
{
    const auto tesmo = [](int pPort, const QByteArray &pAccuracy) {
        tSimTesmoState state;
        state.AccuracyClass = pAccuracy;
        auto sim = std::make_unique<tSimTesmo>(state);
        return sim->Start() && sim->Publish(pPort) ? std::move(sim) : nullptr;
    };
    mTesmoA = tesmo(cTesmoPortA, "0.25");
    mTesmoB = tesmo(cTesmoPortB, "0.25");
    QVERIFY(mTesmoA && mTesmoB);
    const auto vorla = [](tBluetoothAddress pAddress, const char *pName, tSimVorlaState::tFamily pFamily) {
        auto sim = tSimVorla::Create(pAddress, QString::fromLatin1(pName), dtClassic, tSimVorlaState::Factory(pFamily),
                                     tSimVorlaService::BuildAccessCode());
        sim->Attach();
        return sim;
    };
    mVorlaA = vorla(0x0012A0448801, "HTM4400 44008801", tSimVorlaState::Vorla);
    mVorlaB = vorla(0x0012A0448802, "HTM4400 44008802", tSimVorlaState::Vorla);
    mSF6A = vorla(0x0012A0708801, "RXD700M 70008801", tSimVorlaState::VorlaSF6);
    mSF6B = vorla(0x0012A0708802, "RXD700M 70008802", tSimVorlaState::VorlaSF6);
}

void TestCliProfile::cleanup()
{
    for (const auto &sim : {mVorlaA, mVorlaB, mSF6A, mSF6B})
        sim->Detach();
    mVorlaA.reset();
    mVorlaB.reset();
    mSF6A.reset();
    mSF6B.reset();
    mTesmoA.reset();
    mTesmoB.reset();
}

tCliRun TestCliProfile::Run(const QStringList &pArguments)
{
    return RunCliInProcess(pArguments);
}

QStringList TestCliProfile::Device(const QString &pWhich)
{
    if (pWhich.startsWith(u"tesmo"))
        return {QStringLiteral("--port"), QString::number(pWhich.endsWith(u'a') ? cTesmoPortA : cTesmoPortB)};
    const bool sf6 = pWhich.startsWith(u"sf6");
    const QString address = QStringLiteral("00:12:A0:%1:88:0%2").arg(sf6 ? u"70" : u"44", pWhich.endsWith(u'a') ? u"1" : u"2");
    return {QStringLiteral("--address"), address, QStringLiteral("--family"),
            sf6 ? QStringLiteral("vorlasf6") : QStringLiteral("vorla"), QStringLiteral("--accept-pairing"),
            QStringLiteral("123456")};
}

QString TestCliProfile::File(const QString &pName, const QByteArray &pText) const
{
    const QString path = mFolder.filePath(pName);
    if (!pText.isNull()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(pText);
    }
    return path;
}

QString TestCliProfile::SavedProfile(const QString &pWhich, const QVariantMap &pChanges)
{
    const QString path = File(pWhich + QStringLiteral(".json"));
    const tCliRun save = Run(QStringList{"profile", "save", path} + Device(pWhich));
    if (save.ExitCode != 0)
        return QString::fromUtf8(save.Err);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject settings = root.value("settings").toObject();
    for (auto it = pChanges.cbegin(); it != pChanges.cend(); ++it)
        settings.insert(it.key(), QJsonValue::fromVariant(it.value()));
    root.insert("settings", settings);
    File(pWhich + QStringLiteral(".json"), QJsonDocument(root).toJson());
    return path;
}

void TestCliProfile::roundTrip_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("changes"); // set on the source first: NAME VALUE …
    QTest::addColumn<QString>("diffLine");    // one line diff shows before the profile is applied
    QTest::newRow("Tesmo") << "tesmo-a" << "tesmo-b"
                           << QStringList{"language", "EN", "unit-main", "psi", "alarm-high", "150 psi",
                                          "user-unit-1", "inWC:401.5", "log-interval", "60", "auto-off", "Off",
                                          "ble", "on", "display-filter", "High", "second-display", "Alarm"}
                           << "unit-main: bar -> psi";
    QTest::newRow("Vorla") << "vorla-a" << "vorla-b"
                           << QStringList{"language", "FR", "unit-main", "mbar", "user-unit-3", "mmHg:750.06",
                                          "log-duration", "2:30:00", "display-light", "120sec",
                                          "date-format", "yyyy-mm-dd", "average-time", "30", "rate-unit", "/sec",
                                          "display-digits", "4", "display-filter", "Low", "second-display",
                                          "Average"}
                           << "language: DE -> FR";
    QTest::newRow("VorlaSF6") << "sf6-a" << "sf6-b"
                              << QStringList{"unit-main", "kg/m³ SF6", "alarm-low", "20 kg/m³ SF6",
                                             "log-auto-start", "06:15", "average-time", "120", "second-display",
                                             "Rate"}
                              << "unit-main: g/l SF6 -> kg/m³ SF6";
}

void TestCliProfile::roundTrip()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, changes);
    QFETCH(QString, diffLine);
    for (qsizetype i = 0; i + 1 < changes.size(); i += 2) {
        const tCliRun set = Run(QStringList{"set", changes[i], changes[i + 1]} + Device(source));
        QVERIFY2(set.ExitCode == 0, set.Err.constData());
    }
    const QString file = File(source + QStringLiteral(".json"));
    const tCliRun save = Run(QStringList{"profile", "save", file} + Device(source));
    QVERIFY2(save.ExitCode == 0, save.Err.constData());

    const tCliRun before = Run(QStringList{"profile", "diff", file} + Device(target));
    QVERIFY2(before.ExitCode == 0, before.Err.constData());
    QVERIFY2(QString::fromUtf8(before.Out).split(u'\n').contains(diffLine), before.Out.constData());

    const tCliRun apply = Run(QStringList{"profile", "apply", file} + Device(target));
    QVERIFY2(apply.ExitCode == 0, apply.Err.constData() + apply.Out);
    for (qsizetype i = 0; i + 1 < changes.size(); i += 2)
        QVERIFY2(apply.Out.contains((changes[i] + QStringLiteral(": written (")).toUtf8()), apply.Out.constData());

    // Applied, the second instrument matches: diff prints nothing, the profile read from it is the same.
    const tCliRun after = Run(QStringList{"profile", "diff", file} + Device(target));
    QCOMPARE(after.ExitCode, 0);
    QCOMPARE(after.Out, QByteArray());
    for (qsizetype i = 0; i + 1 < changes.size(); i += 2) {
        const tCliRun fromSource = Run(QStringList{"get", changes[i]} + Device(source));
        const tCliRun fromTarget = Run(QStringList{"get", changes[i]} + Device(target));
        QCOMPARE(fromTarget.Out, fromSource.Out);
    }
}

void TestCliProfile::profileFileHoldsNoIdentity()
{
    const QString plain = File(QStringLiteral("plain.json"));
    const QString full = File(QStringLiteral("full.json"));
    QCOMPARE(Run(QStringList{"profile", "save", plain} + Device("vorla-a")).ExitCode, 0);
    QCOMPARE(Run(QStringList{"profile", "save", full, "--include", "adjustment,tag"} + Device("vorla-a")).ExitCode, 0);
    const auto read = [](const QString &pPath) {
        QFile file(pPath);
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    };
    const QJsonObject root = read(plain);
    QCOMPARE(root.value("formatVersion").toInt(), 1);
    QCOMPARE(root.value("family").toString(), QStringLiteral("Vorla"));
    QCOMPARE(root.value("model").toString(), QStringLiteral("HTM4400"));
    QCOMPARE(root.value("origin").toObject().value("serialNumber").toString(), QStringLiteral("44001234"));
    QVERIFY(!root.value("origin").toObject().value("programVersion").toString().isEmpty());
    const QJsonObject settings = root.value("settings").toObject();
    // The unit-bound values carry their unit.
    QCOMPARE(settings.value("alarm-high").toString(), QStringLiteral("10 bar"));
    QCOMPARE(settings.value("density").toString(), QStringLiteral("1 kg/dm³"));
    for (const char *key : {"date", "time", "tare", "tag", "offset", "span"})
        QVERIFY2(!settings.contains(key), key);
    const QByteArray text = QJsonDocument(root).toJson();
    QVERIFY(!text.contains("PIN") && !text.contains("pin"));
    const QJsonObject fullSettings = read(full).value("settings").toObject();
    QCOMPARE(fullSettings.value("tag").toString(), QStringLiteral("TAG-0815"));
    QVERIFY(fullSettings.value("offset").toString().endsWith(QStringLiteral(" bar")));
    QVERIFY(fullSettings.contains("span"));
}

void TestCliProfile::refusedBeforeAnythingIsSent_data()
{
    QTest::addColumn<QString>("profile"); // "saved:WHICH" or the file's text
    QTest::addColumn<QString>("message");
    QTest::newRow("another family") << "saved:tesmo-a"
                                    << "the profile is for a Tesmo HTM4100, the instrument is a Vorla HTM4400";
    QTest::newRow("the SF6 variant") << "saved:sf6-a"
                                     << "the profile is for a VorlaSF6 RXD-700-M, the instrument is a Vorla HTM4400";
    QTest::newRow("another model")
        << R"({"format": "velk-qvt-profile", "formatVersion": 1, "family": "Vorla", "model": "HTM4500",
              "settings": {"language": "EN"}})"
        << "the profile is for a Vorla HTM4500, the instrument is a Vorla HTM4400";
    QTest::newRow("newer format")
        << R"({"format": "velk-qvt-profile", "formatVersion": 2, "family": "Vorla", "settings": {}})"
        << "p.json: the profile has format version 2; this program reads up to 1 (a newer program wrote it)";
    QTest::newRow("malformed") << "{\"format\": \"velk-qvt-profile\",\n  \"formatVersion\": 1,\n  \"family\" \"Vorla\"}"
                               << "p.json: not a profile: missing name separator at line 3, column 13";
    QTest::newRow("not a profile") << "[1, 2]" << "p.json: not a profile of this program";
    QTest::newRow("value not a text")
        << R"({"format": "velk-qvt-profile", "formatVersion": 1, "family": "Vorla", "settings": {"language": 1}})"
        << "p.json: the value of language is not a text";
    QTest::newRow("over 1 MB") << "big" << "bytes, larger than a profile may be (1 MB)";
    // One without a model would go onto every model of its family.
    QTest::newRow("no model")
        << R"({"format": "velk-qvt-profile", "formatVersion": 1, "family": "Vorla", "settings": {"language": "EN"}})"
        << "the profile names no model";
    // Which of two values the file means is not to be guessed (the parser keeps one of them).
    QTest::newRow("a key twice")
        << R"({"format": "velk-qvt-profile", "formatVersion": 1, "family": "Vorla", "model": "HTM4400",
              "settings": {"language": "EN", "auto-off": "5min", "l\u0061nguage": "IT"}})"
        << "p.json: the key \"language\" appears twice in the profile";
}

void TestCliProfile::refusedBeforeAnythingIsSent()
{
    QFETCH(QString, profile);
    QFETCH(QString, message);
    QString path;
    if (profile.startsWith(u"saved:"))
        path = SavedProfile(profile.mid(6), {});
    else if (profile == u"big")
        path = File(QStringLiteral("p.json"), "{\"settings\": \"" + QByteArray(1024 * 1024, 'x') + "\"}");
    else
        path = File(QStringLiteral("p.json"), profile.toUtf8());
    mVorlaB->ClearReceivedCommands();
    for (const char *action : {"diff", "apply"}) {
        const tCliRun run = Run(QStringList{"profile", action, path} + Device("vorla-b"));
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2(run.ErrorLine().contains(message), run.Err.constData());
        QVERIFY(run.Out.isEmpty());
    }
    QCOMPARE(Writes(mVorlaB->ReceivedCommands()), 0);
}

void TestCliProfile::settingsTheTargetCannotTakeAreSkipped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");
    QTest::newRow("unknown key") << "colour" << "blue"
                                 << "colour: unknown (colour is no setting of this program; skipped)";
    QTest::newRow("outside the range")
        << "log-interval" << "10000"
        << "log-interval: invalid (log-interval: \"10000\" is not a whole number from 0 to 9999)";
    QTest::newRow("not one of the choices") << "auto-off" << "45min" << "auto-off: invalid (auto-off: \"45min\" is not one of Off, 5min, 15min, 30min)";
    QTest::newRow("SF6 unit on a Vorla")
        << "unit-main" << "g/l SF6" << "unit-main: invalid (unit-main (on this instrument): \"g/l SF6\" is not one of";
    QTest::newRow("mean value time out of range")
        << "average-time" << "1000"
        << "average-time: invalid (average-time: \"1000\" is not a whole number from 1 to 999)";
    QTest::newRow("a setting only the Tesmo has")
        << "ble" << "on" << "ble: not-offered (ble is not offered by this model or firmware)";
    QTest::newRow("value without its unit") << "alarm-low" << "2" << "alarm-low: invalid (alarm-low: \"2\" has no unit)";
    QTest::newRow("never from a profile") << "time" << "12:00:00" << "time: invalid (time is never taken from a profile)";
    QTest::newRow("user unit with the field separator")
        << "user-unit-1" << "a;b:2"
        << "user-unit-1: invalid (user-unit-1: the name \"a;b\" must not contain \";\" (it separates the fields";
}

void TestCliProfile::settingsTheTargetCannotTakeAreSkipped()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, line);
    const QString path = SavedProfile("vorla-a", {{key, value}, {"language", "IT"}});
    mVorlaB->ClearReceivedCommands();
    const tCliRun diff = Run(QStringList{"profile", "diff", path} + Device("vorla-b"));
    QCOMPARE(diff.ExitCode, 0);
    QVERIFY2(diff.Out.contains(line.toUtf8()), diff.Out.constData());
    QCOMPARE(Writes(mVorlaB->ReceivedCommands()), 0);
    // Named and skipped; the rest is written, and the exit status tells that not all of it holds.
    const tCliRun apply = Run(QStringList{"profile", "apply", path} + Device("vorla-b"));
    QCOMPARE(apply.ExitCode, 1);
    QVERIFY2(apply.Out.contains(line.toUtf8()), apply.Out.constData());
    QVERIFY2(apply.Out.contains("language: written (IT)"), apply.Out.constData());
    QVERIFY2(apply.ErrorLine().startsWith(QStringLiteral("velk-qvt-cli: 1 of ")) &&
                 apply.ErrorLine().endsWith(QStringLiteral(" settings of the profile do not hold on the instrument")),
             apply.Err.constData());
    QCOMPARE(Writes(mVorlaB->ReceivedCommands()), 1);
}

void TestCliProfile::settingRefusedByTheInstrument()
{
    const QString path = SavedProfile("sf6-a", {{"language", "ES"}, {"auto-off", "30min"}, {"log-interval", "30"}});
    mSF6B->Refuse("SET.AOFT;");
    const tCliRun apply = Run(QStringList{"profile", "apply", path, "--json"} + Device("sf6-b"));
    QCOMPARE(apply.ExitCode, 1);
    const QJsonArray items = QJsonDocument::fromJson(apply.Out).array();
    QMap<QString, QString> status;
    for (const QJsonValue &item : items)
        status.insert(item["key"].toString(), item["status"].toString());
    QCOMPARE(status.value("language"), QStringLiteral("written"));
    QCOMPARE(status.value("auto-off"), QStringLiteral("refused"));
    QCOMPARE(status.value("log-interval"), QStringLiteral("written"));
    QCOMPARE(status.value("unit-main"), QStringLiteral("unchanged"));
    QCOMPARE(mSF6B->State().Language, 2);
    QCOMPARE(mSF6B->State().LogInterval, 30);
    for (const QJsonValue &item : items)
        if (item["key"].toString() == u"auto-off")
            QVERIFY2(item["message"].toString().contains(QStringLiteral("refused SET.AOFT;3")),
                     qPrintable(item["message"].toString()));
}

// A Tesmo of class 0.5 has neither the density unit of its display nor the second user unit: its own profile holds
// neither, and a profile of the 0.25 class names them as not offered. The medium's density it takes, in kg/dm³.
void TestCliProfile::halfClassTesmoGivenFullClassProfile()
{
    mTesmoB->UpdateState([](tSimTesmoState &pState) { pState.AccuracyClass = "0.5"; });
    const tCliRun save = Run(QStringList{"profile", "save", File("half.json")} + Device("tesmo-b"));
    QCOMPARE(save.ExitCode, 0);
    const tProfile half = tProfile::Load(File("half.json"));
    QVERIFY(!half.Settings.contains("unit-density"));
    QVERIFY(!half.Settings.contains("user-unit-2"));
    QVERIFY(half.Settings.contains("user-unit-1"));
    QVERIFY(half.Settings.contains("density"));

    const QString path = SavedProfile("tesmo-a", {{"unit-main", "kPa"}, {"unit-density", "kg/m³"}, {"language", "PL"},
                                                  {"density", "1.5 kg/dm³"}});
    const tCliRun apply = Run(QStringList{"profile", "apply", path, "--json"} + Device("tesmo-b"));
    QCOMPARE(apply.ExitCode, 1);
    QMap<QString, QString> status, message;
    for (const QJsonValue &item : QJsonDocument::fromJson(apply.Out).array()) {
        status.insert(item["key"].toString(), item["status"].toString());
        message.insert(item["key"].toString(), item["message"].toString());
    }
    QCOMPARE(status.value("unit-main"), QStringLiteral("invalid"));
    QCOMPARE(message.value("unit-main"), QStringLiteral("unit-main (on this instrument): \"kPa\" is not one of bar, mbar, "
                                                        "psi, kg/cm², MPa, User unit 1"));
    QCOMPARE(status.value("unit-density"), QStringLiteral("not-offered"));
    QCOMPARE(status.value("user-unit-2"), QStringLiteral("not-offered"));
    QCOMPARE(status.value("density"), QStringLiteral("written"));
    QCOMPARE(status.value("language"), QStringLiteral("written"));
    QCOMPARE(mTesmoB->State().MainUnitCode, 7);
    QCOMPARE(mTesmoB->State().DensityKgDm3, 1.5);
}

void TestCliProfile::writeProtectionLocksSettings()
{
    const QString path = SavedProfile("vorla-a", {{"language", "EN"}, {"log-interval", "5"}});
    mVorlaB->UpdateState([](tSimVorlaState &pState) { pState.LockLogger = true; });
    const tCliRun apply = Run(QStringList{"profile", "apply", path} + Device("vorla-b"));
    QCOMPARE(apply.ExitCode, 1);
    QVERIFY2(apply.Out.contains("language: written (EN)"), apply.Out.constData());
    QVERIFY2(apply.Out.contains("log-interval: locked (log-interval is locked by the instrument's write protection)"),
             apply.Out.constData());
    QVERIFY(!mVorlaB->ReceivedCommands().contains(QByteArray("LOG.RATE;0005")));
}

void TestCliProfile::dryRunSendsNothing()
{
    const QString path = SavedProfile("tesmo-a", {{"language", "RU"}});
    mTesmoB->ClearReceivedCommands();
    const tCliRun run = Run(QStringList{"profile", "apply", path, "--dry-run"} + Device("tesmo-b"));
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Out, QByteArray("language: would be written (DE -> RU)\n"));
    QCOMPARE(Writes(mTesmoB->ReceivedCommands()), 0);
}

void TestCliProfile::olderFirmwareHasNoAdjustment()
{
    const QString path = File(QStringLiteral("adjusted.json"));
    mVorlaA->UpdateState([](tSimVorlaState &pState) { pState.Span = 1.002; });
    QCOMPARE(Run(QStringList{"profile", "save", path, "--include", "adjustment"} + Device("vorla-a")).ExitCode, 0);
    mVorlaB->UpdateState([](tSimVorlaState &pState) { pState.FirmwareVersion = "01.01.004"; });
    const tCliRun apply = Run(QStringList{"profile", "apply", path} + Device("vorla-b"));
    QCOMPARE(apply.ExitCode, 1);
    QVERIFY2(apply.Out.contains("span: not-offered (span is not offered by this model or firmware)"), apply.Out.constData());
    QCOMPARE(Writes(mVorlaB->ReceivedCommands()), 0);
}

void TestCliProfile::wrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no action") << QStringList{"profile", "load", "x.json"} << "profile: save, diff or apply, then FILE";
    QTest::newRow("include what") << QStringList{"profile", "save", "x.json", "--include", "pin"}
                                  << "--include: \"pin\" is not one of adjustment, tag";
    QTest::newRow("dry-run on save") << QStringList{"profile", "save", "x.json", "--dry-run"}
                                     << "--dry-run is for profile apply";
    QTest::newRow("no file") << QStringList{"profile", "diff"} << "missing argument";
}

void TestCliProfile::wrongUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const tCliRun run = Run(arguments + Device("tesmo-a"));
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.ErrorLine().contains(message), run.Err.constData());
}

QTEST_GUILESS_MAIN(TestCliProfile)
#include "TestCliProfile.moc"

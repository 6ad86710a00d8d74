// The settings catalogue without an instrument: how values are checked and spelt, the order settings are written
// in, and how a profile is checked against what an instrument offers.

#include "profiles/Profile.h"

#include <QtTest>

class TestSettingCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everySettingCanBeReadCheckedAndWritten();
    void checkGivesTheUsualSpelling_data();
    void checkGivesTheUsualSpelling();
    void writeOrder();
    void sameAmountInAnotherUnit_data();
    void sameAmountInAnotherUnit();
    void olderVorlaFirmwareHasNoAdjustment();
    void halfClassTesmoLacksDisplayDensityAndSecondUserUnit();
    void locksCoverTheirSettings();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
};

void TestSettingCatalogue::everySettingCanBeReadCheckedAndWritten()
{
    for (const tSetting &setting : tSetting::All()) {
        QVERIFY2(setting.Tesmo || setting.Vorla, qPrintable(setting.Key));
        if (setting.Tesmo)
            QVERIFY2(setting.Tesmo.Check && setting.Tesmo.Write, qPrintable(setting.Key));
        if (setting.Vorla)
            QVERIFY2(setting.Vorla.Check && setting.Vorla.Write, qPrintable(setting.Key));
        QCOMPARE(tSetting::Find(setting.Key), &setting);
    }
    QCOMPARE(tSetting::Find(QStringLiteral("colour")), nullptr);
}

void TestSettingCatalogue::checkGivesTheUsualSpelling_data()
{
    QTest::addColumn<bool>("vorla");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("spelling"); // empty: refused
    QTest::newRow("choice, any case") << false << "language" << "fr" << "FR";
    QTest::newRow("choice of the other family") << false << "auto-off" << "30min" << "";
    QTest::newRow("Vorla choice") << true << "auto-off" << "30MIN" << "30min";
    QTest::newRow("unit") << false << "unit-main" << "PSI" << "psi";
    QTest::newRow("not a main unit") << false << "unit-main" << "°C" << "";
    QTest::newRow("value with unit, comma") << false << "alarm-high" << "2,5 bar" << "2.5 bar";
    QTest::newRow("value without unit") << true << "alarm-low" << "3" << "3";
    QTest::newRow("user unit") << true << "user-unit-3" << " inWC : 401.50" << "inWC:401.5";
    QTest::newRow("user unit name too long") << false << "user-unit-1" << "LONGNAME:2" << "";
    QTest::newRow("log interval") << false << "log-interval" << " 060" << "60";
    QTest::newRow("log interval too long") << false << "log-interval" << "10000" << "";
    QTest::newRow("duration") << true << "log-duration" << "2:30:00" << "2:30:00";
    QTest::newRow("duration off") << true << "log-duration" << "no" << "off";
    // The Logger page's box off, its duration kept by the instrument.
    QTest::newRow("duration off, kept") << false << "log-duration" << " OFF  0002:15:00" << "off 2:15:00";
    QTest::newRow("duration off, kept, no duration") << false << "log-duration" << "off 2:15" << "";
    QTest::newRow("auto-start") << false << "log-auto-start" << "6:15" << "06:15:00";
    QTest::newRow("auto-start off, kept") << true << "log-auto-start" << "off 6:15" << "off 06:15:00";
    // The tare as it is read: off, with the value the instrument keeps.
    QTest::newRow("tare off, kept") << false << "tare" << "off 0,75" << "off 0.75";
    QTest::newRow("tare on") << true << "tare" << "on" << "on";
    QTest::newRow("tare, two values") << true << "tare" << "on 1 2" << "";
    QTest::newRow("date format") << true << "date-format" << "YYYY-MM-DD" << "yyyy-mm-dd";
    QTest::newRow("tag") << true << "tag" << "KESSEL 7" << "KESSEL 7";
    QTest::newRow("tag too long") << true << "tag" << "ABCDEFGHIJKLMNOPQ" << "";
    QTest::newRow("span") << false << "span" << "1,0002" << "1.0002";
    QTest::newRow("span zero") << false << "span" << "0" << "";
    QTest::newRow("switch") << false << "ble" << "YES" << "on";
    QTest::newRow("not a switch") << false << "ble" << "maybe" << "";
    QTest::newRow("display filter") << true << "display-filter" << "medium" << "Medium";
    QTest::newRow("second display") << true << "second-display" << "average" << "Average";
    QTest::newRow("second display the Tesmo lacks") << false << "second-display" << "Average" << "";
    QTest::newRow("rate unit") << true << "rate-unit" << "/MIN" << "/min";
    QTest::newRow("average time") << true << "average-time" << " 030" << "30";
    QTest::newRow("average time zero") << true << "average-time" << "0" << "";
    QTest::newRow("average time too long") << true << "average-time" << "1000" << "";
    QTest::newRow("display digits") << true << "display-digits" << "4" << "4";
    QTest::newRow("display digits fraction") << true << "display-digits" << "4.5" << "";
}

void TestSettingCatalogue::checkGivesTheUsualSpelling()
{
    QFETCH(bool, vorla);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, spelling);
    const tSetting *setting = tSetting::Find(key);
    QVERIFY(setting != nullptr);
    const auto &check = vorla ? setting->Vorla.Check : setting->Tesmo.Check;
    if (spelling.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(eSettingValueError, check(value));
        return;
    }
    QCOMPARE(check(value), spelling);
    // The usual spelling is taken as it is.
    QCOMPARE(check(spelling), spelling);
}

void TestSettingCatalogue::writeOrder()
{
    const QStringList keys = tSetting::Keys();
    const auto before = [&](const char *pFirst, const char *pSecond) {
        return keys.indexOf(QLatin1String(pFirst)) < keys.indexOf(QLatin1String(pSecond));
    };
    // User units before the main unit that may name them, units before the values given in them.
    QVERIFY(before("user-unit-3", "unit-main"));
    QVERIFY(before("unit-main", "alarm-low"));
    QVERIFY(before("unit-main", "tare"));
    QVERIFY(before("unit-density", "density"));
    QVERIFY(before("unit-main", "offset"));
    QVERIFY(before("date-format", "date"));
    // The display's second line after what it may show.
    for (const char *shown : {"unit-main", "unit-temperature", "alarm-high", "rate-unit", "average-time"})
        QVERIFY2(before(shown, "second-display"), shown);
}

// The same amount in another unit is the same setting, compared at the seven significant digits the instruments
// give: 0.5 bar reads back as 7.251887 psi after the main unit changed to psi.
void TestSettingCatalogue::sameAmountInAnotherUnit_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("same");
    QTest::newRow("mbar") << "2000 mbar" << "2 bar" << true;
    QTest::newRow("one mbar more") << "2001 mbar" << "2 bar" << false;
    QTest::newRow("no unit") << "2" << "2 bar" << false;
    QTest::newRow("psi to seven digits") << "7.251887 psi" << "0.5 bar" << true;
    QTest::newRow("psi to six digits") << "7.25189 psi" << "0.5 bar" << true;
    QTest::newRow("psi one in the fifth digit off") << "7.2520 psi" << "0.5 bar" << false;
    QTest::newRow("zero") << "0 bar" << "0 psi" << true;
}

void TestSettingCatalogue::sameAmountInAnotherUnit()
{
    QFETCH(QString, instrument);
    QFETCH(QString, wanted);
    QFETCH(bool, same);
    const auto &alarm = tSetting::Find(QStringLiteral("alarm-high"))->Tesmo;
    QCOMPARE(alarm.Same(instrument, wanted), same);
}

void TestSettingCatalogue::olderVorlaFirmwareHasNoAdjustment()
{
    tProfile profile;
    profile.Family = tDevice::Vorla;
    profile.Settings = {{QStringLiteral("offset"), QStringLiteral("0.01 bar")}, {QStringLiteral("language"), QStringLiteral("EN")}};
    tSettingTarget target;
    target.Family = tDevice::Vorla;
    target.Firmware = QStringLiteral("01.01.004");
    const QList<tProfileItem> old = CheckProfile(profile, target);
    QCOMPARE(old.size(), 2);
    QCOMPARE(old[0].Key, QStringLiteral("language"));
    QCOMPARE(old[0].State, tProfileItem::tState::Differs);
    QCOMPARE(old[1].Key, QStringLiteral("offset"));
    QCOMPARE(old[1].State, tProfileItem::tState::NotOffered);
    target.Firmware = QStringLiteral("1.1.5");
    QCOMPARE(CheckProfile(profile, target)[1].State, tProfileItem::tState::Differs);
}

// A Tesmo of class 0.5 has no density unit for its display and no second user unit (the Units page hides both): it
// is not asked for them, and a profile's values of them are not offered. The medium's density it takes in kg/dm³.
void TestSettingCatalogue::halfClassTesmoLacksDisplayDensityAndSecondUserUnit()
{
    tSettingTarget half;
    half.FullClass = false;
    const tSettingTarget full;
    for (const char *key : {"unit-density", "user-unit-2"}) {
        QVERIFY2(!tSetting::Find(QLatin1String(key))->OfferedOn(half), key);
        QVERIFY2(tSetting::Find(QLatin1String(key))->OfferedOn(full), key);
    }
    QVERIFY(tSetting::Find(QStringLiteral("user-unit-1"))->OfferedOn(half));
    const auto &density = tSetting::Find(QStringLiteral("density"))->Tesmo;
    QVERIFY(tSetting::Find(QStringLiteral("density"))->OfferedOn(half));
    QCOMPARE(density.Checked(QStringLiteral("1,5 kg/dm³"), [&] { return half; }), QStringLiteral("1.5 kg/dm³"));
    QVERIFY_THROWS_EXCEPTION(eSettingValueError, density.Checked(QStringLiteral("1.5 lb/ft³"), [&] { return half; }));
    QCOMPARE(density.Checked(QStringLiteral("1.5 lb/ft³"), [&] { return full; }), QStringLiteral("1.5 lb/ft³"));
}

void TestSettingCatalogue::locksCoverTheirSettings()
{
    tProfile profile;
    profile.Family = tDevice::Vorla;
    profile.Settings = {{QStringLiteral("language"), QStringLiteral("EN")},
                        {QStringLiteral("log-interval"), QStringLiteral("5")},
                        {QStringLiteral("span"), QStringLiteral("1.001")}};
    tSettingTarget target;
    target.Family = tDevice::Vorla;
    // In the catalogue's order: language, span, log-interval.
    const auto states = [&] {
        QList<tProfileItem::tState> result;
        for (const tProfileItem &item : CheckProfile(profile, target))
            result << item.State;
        return result;
    };
    using enum tProfileItem::tState;
    target.AdjustmentLocked = true;
    QCOMPARE(states(), (QList<tProfileItem::tState>{Differs, Locked, Differs}));
    target.AdjustmentLocked = false;
    target.LoggerLocked = true;
    QCOMPARE(states(), (QList<tProfileItem::tState>{Differs, Differs, Locked}));
    target.DeviceLocked = true;
    QCOMPARE(states(), (QList<tProfileItem::tState>{Locked, Locked, Locked}));
}

void TestSettingCatalogue::refusalsSayWhy_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message"); // why the profile is refused, else why its one setting is; … ends a beginning
    const auto profile = [](const char *pFamily, const char *pSettings) {
        return QByteArray(R"({"format": "velk-qvt-profile", "formatVersion": 1, "family": ")") + pFamily +
               R"(", "model": "HTM4400", "settings": )" + pSettings + "}";
    };
    QTest::newRow("other family") << QByteArray(R"({"format": "velk-qvt-profile", "formatVersion": 1,
        "family": "Tesmo", "model": "HTM4100", "settings": {}})")
                                  << "Das Profil ist für ein Tesmo HTM4100, dieses Gerät ist ein Vorla HTM4400.";
    QTest::newRow("newer format") << QByteArray(R"({"format": "velk-qvt-profile", "formatVersion": 2})")
                                  << "p.json: das Profil hat die Formatversion 2; dieses Programm liest bis 1 (ein "
                                     "neueres Programm hat es geschrieben)";
    QTest::newRow("broken") << QByteArray("{\n  \"format\" 1}")
                            << "p.json: kein Profil: Doppelpunkt nach dem Namen fehlt in Zeile 2, Spalte 13";
    QTest::newRow("no profile") << QByteArray("[1, 2]") << "p.json: kein Profil dieses Programms";
    QTest::newRow("unknown family") << profile("Zeppelin", "{}")
                                    << "p.json: die Gerätefamilie \"Zeppelin\" des Profils ist keine von Tesmo, "
                                       "Vorla, VorlaSF6";
    QTest::newRow("value not a text") << profile("Vorla", R"({"language": 1})")
                                      << "p.json: der Wert von language ist kein Text";
    QTest::newRow("out of range") << profile("Vorla", R"({"log-interval": "10000"})")
                                  << "log-interval: \"10000\" ist keine ganze Zahl von 0 bis 9999";
    QTest::newRow("no unit") << profile("Vorla", R"({"alarm-low": "2"})") << "alarm-low: \"2\" hat keine Einheit";
    QTest::newRow("unit not offered") << profile("Vorla", R"({"unit-main": "g/l SF6"})")
                                      << "unit-main (auf diesem Gerät): \"g/l SF6\" ist keiner der Werte bar, mbar, "
                                         "psi, kg/cm², Pa, …";
    QTest::newRow("average time out of range") << profile("Vorla", R"({"average-time": "1000"})")
                                               << "average-time: \"1000\" ist keine ganze Zahl von 1 bis 999";
    QTest::newRow("a Tesmo's setting") << profile("Vorla", R"({"ble": "on"})")
                                       << "ble gibt es bei diesem Modell oder dieser Firmware nicht";
    QTest::newRow("unknown setting") << profile("Vorla", R"({"colour": "red"})")
                                     << "colour ist keine Einstellung dieses Programms; übersprungen";
}

// The reasons are German in the source (the windows show them; the command line has them in English from the
// translation).
void TestSettingCatalogue::refusalsSayWhy()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    tSettingTarget target;
    target.Family = tDevice::Vorla;
    target.Model = QStringLiteral("HTM4400");
    QString actual;
    try {
        const tProfile profile = tProfile::FromJson(json, QStringLiteral("p.json"));
        CheckProfileFits(profile, target);
        const QList<tProfileItem> items = CheckProfile(profile, target);
        QCOMPARE(items.size(), 1);
        actual = items[0].Message;
    } catch (const eProfileError &error) {
        actual = error.Message();
    }
    if (message.endsWith(u'…'))
        QVERIFY2(actual.startsWith(message.chopped(1)), qPrintable(actual));
    else
        QCOMPARE(actual, message);
}

QTEST_GUILESS_MAIN(TestSettingCatalogue)
#include "TestSettingCatalogue.moc"

/*
 * Checks the unit tables of the Vorla and Tesmo families, the measurand and enumeration texts and
 * the temperature conversions, as a Qt Test case whose private slots run one after another.
 * CheckRoundTrips walks a whole table and looks each unit up by code and by name. The other slots
 * pin single names, codes and factors, the fallbacks for unknown codes and the ordinal ranges
 * allowed for each role. Slots with a _data partner run once per row and read its columns through
 * QFETCH.
 */
#include "core/Exception.h"
#include "core/IndexOutOfRange.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/Measurands.h"
#include "hardware/protocol/TemperaturEinheit.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"
#include "hardware/protocol/UserUnits.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"

#include <QSet>
#include <QTest>

#include <cmath>

class TestProtocolUnits : public QObject
{
    Q_OBJECT

    template <class tUnit, std::size_t N>
    static void CheckRoundTrips(const tUnitTable<tUnit, N> &pUnits)
    {
        // If two entries share a code or a name, the set holds it only once, and the size checks
        // after the loop catch that.
        QSet<int> codes;
        QSet<QString> names;
        for (const auto &entry : pUnits.Entries()) {
            codes.insert(entry.Code);
            names.insert(pUnits.Name(entry.Unit));
            // Going from unit to code and back must give the same unit; tUnit{} is only the
            // fallback FromCode returns for a code it does not know.
            QCOMPARE(pUnits.FromCode(pUnits.Code(entry.Unit), tUnit{}), entry.Unit);
            // TryFromName yields an optional, so the expected unit is wrapped before comparing; a
            // name it does not know would give an empty optional and fail here.
            QCOMPARE(pUnits.TryFromName(pUnits.Name(entry.Unit)), std::optional<tUnit>(entry.Unit));
            // Every factor must be strictly positive; a zero factor would pass the code and name
            // checks unnoticed.
            QVERIFY(entry.Factor > 0);
        }
        // Codes and names are unique within a family, so every look-up above found its own unit.
        QCOMPARE(codes.size(), static_cast<qsizetype>(N));
        QCOMPARE(names.size(), static_cast<qsizetype>(N));
    }

private slots:
    void codeUnitCodeRoundTrips()
    {
        CheckRoundTrips(VorlaUnits);
        CheckRoundTrips(TesmoUnits);
        // The entry counts are pinned, so an entry added to or dropped from either table fails
        // here even when the round trips still pass.
        QCOMPARE(VorlaUnits.Count, std::size_t(50));
        QCOMPARE(TesmoUnits.Count, std::size_t(27));
    }

    void sharedCodesNameTheSameUnit()
    {
        // Every Tesmo code must also be a Vorla code with the same name and the same factor. The
        // reverse cannot hold, since Vorla has 50 unique codes against Tesmo's 27.
        for (const auto &tesmo : TesmoUnits.Entries()) {
            const auto vorla = VorlaUnits.TryFromCode(tesmo.Code);
            QVERIFY2(vorla, tesmo.Name);
            QCOMPARE(VorlaUnits.Name(*vorla), TesmoUnits.Name(tesmo.Unit));
            QCOMPARE(VorlaUnits.Factor(*vorla), tesmo.Factor);
        }
    }

    void namesAndFactors()
    {
        QCOMPARE(VorlaUnits.Name(tVorlaUnit::kg_cm2), QStringLiteral("kg/cm²"));
        QCOMPARE(VorlaUnits.Name(tVorlaUnit::inH2O4C), QStringLiteral("inH2O(4°C)"));
        QCOMPARE(VorlaUnits.Name(tVorlaUnit::kg_m320C), QStringLiteral("kg/m³ SF6"));
        QCOMPARE(TesmoUnits.Name(tTesmoUnit::DegC), QStringLiteral("°C"));
        QCOMPARE(VorlaUnits.Code(tVorlaUnit::bar), quint8(7));
        QCOMPARE(VorlaUnits.Code(tVorlaUnit::hPa), quint8(174));
        // QCOMPARE on long double is exact, so the table must hold both inHg factors to the digit;
        // they differ only in their last places.
        QCOMPARE(VorlaUnits.Factor(tVorlaUnit::inHg0C), 0.0338638L);
        QCOMPARE(VorlaUnits.Factor(tVorlaUnit::inHg), 0.03386389L);
        // Shared factors, own codes.
        QCOMPARE(VorlaUnits.Factor(tVorlaUnit::mbar), VorlaUnits.Factor(tVorlaUnit::hPa));
        QVERIFY(VorlaUnits.Code(tVorlaUnit::mmHg) != VorlaUnits.Code(tVorlaUnit::Torr));
        // 1 bar in psi.
        QVERIFY(std::fabs(static_cast<double>(TesmoUnits.FromBase(1, tTesmoUnit::psi)) - 14.503774) < 1e-6);
        // This comparison is exact: 1000 mbar must give the base value 1.0 with no rounding
        // residue.
        QCOMPARE(static_cast<double>(VorlaUnits.ToBase(1000, tVorlaUnit::mbar)), 1.0);
    }

    void unknownCodesGiveTheDefaults()
    {
        // Code 176 is in both tables, so both give kN_m2 and the default passed in goes unused.
        QCOMPARE(VorlaUnits.FromCode(176, VorlaDefaultPressureUnit), tVorlaUnit::kN_m2);
        QCOMPARE(TesmoUnits.FromCode(176, TesmoDefaultPressureUnit), tTesmoUnit::kN_m2);
        // Code 97 exists only in the Vorla table. Vorla returns its own unit, while Tesmo falls
        // back to the default it was given, which must be bar.
        QCOMPARE(VorlaUnits.FromCode(97, VorlaDefaultPressureUnit), tVorlaUnit::g_l20C);
        QCOMPARE(TesmoUnits.FromCode(97, TesmoDefaultPressureUnit), tTesmoUnit::bar);
        QCOMPARE(TesmoUnits.FromCode(0, TesmoDefaultDensityUnit), tTesmoUnit::kg_dm3);
        // Values outside a byte, 1000 and -7, reach FromCode as int and also give the default
        // passed in.
        QCOMPARE(VorlaUnits.FromCode(1000, VorlaDefaultTemperatureUnit), tVorlaUnit::DegC);
        QCOMPARE(VorlaUnits.FromCode(-7, VorlaDefaultDensityUnit), tVorlaUnit::kg_dm3);
    }

    void unitOutsideTheTableIsRefused()
    {
        // Ordinal 27 equals TesmoUnits.Count, one past the last entry. Name throws for it, while
        // the Allowed checks answer false instead of throwing.
        const auto bogus = static_cast<tTesmoUnit>(27);
        QVERIFY_THROWS_EXCEPTION(eIndexOutOfRange, TesmoUnits.Name(bogus));
        QVERIFY(!TesmoUnits.AllowedAsMain(bogus));
        QVERIFY(!TesmoUnits.AllowedAsDensity(bogus));
    }

    void acceptedUnits()
    {
        // Vorla main unit: everything but height, density and temperature.
        for (const auto &entry : VorlaUnits.Entries()) {
            const int ordinal = Ordinal(entry.Unit);
            // Vorla refuses ordinals 26–33 and 44–46 as main unit. 31–33 are its density units and
            // 44–46 its temperature units (the next two checks), so 26–30 are the height units the
            // comment above names.
            const bool refused = (ordinal >= 26 && ordinal <= 33) || (ordinal >= 44 && ordinal <= 46);
            QVERIFY2(VorlaUnits.AllowedAsMain(entry.Unit) == !refused, entry.Name);
            QCOMPARE(VorlaUnits.AllowedAsDensity(entry.Unit), ordinal >= 31 && ordinal <= 33);
            QCOMPARE(VorlaUnits.AllowedAsTemperature(entry.Unit), ordinal >= 44 && ordinal <= 46);
        }
        for (const auto &entry : TesmoUnits.Entries()) {
            const int ordinal = Ordinal(entry.Unit);
            // Tesmo refuses 14–24 as main unit; 19–21 of these are density units and 22–24
            // temperature units.
            QVERIFY2(TesmoUnits.AllowedAsMain(entry.Unit) == !(ordinal >= 14 && ordinal <= 24), entry.Name);
            QCOMPARE(TesmoUnits.AllowedAsDensity(entry.Unit), ordinal >= 19 && ordinal <= 21);
            QCOMPARE(TesmoUnits.AllowedAsTemperature(entry.Unit), ordinal >= 22 && ordinal <= 24);
        }
        QVERIFY(VorlaUnits.AllowedAsMain(tVorlaUnit::g_l20C));
        QVERIFY(VorlaUnits.AllowedAsMain(tVorlaUnit::UserUnit3));
        QVERIFY(!VorlaUnits.AllowedAsMain(tVorlaUnit::m));
        QVERIFY(!VorlaUnits.AllowedAsMain(tVorlaUnit::DegC));
        QVERIFY(TesmoUnits.AllowedAsDensity(tTesmoUnit::kg_m3));
        QCOMPARE(TesmoUnits.Code(tTesmoUnit::kg_m3), quint8(92));
        QVERIFY(!TesmoUnits.AllowedAsDensity(tTesmoUnit::bar));
        // 16 main units are the 27 entries minus the 11 ordinals 14–24 refused above.
        QCOMPARE(TesmoUnits.MainUnits().size(), 16);
        QCOMPARE(VorlaUnits.UnitsOf(tUnitCategory::SF6Pressure).size(), 8);
    }

    void userUnits()
    {
        QCOMPARE(VorlaUserUnit(3), tVorlaUnit::UserUnit3);
        QCOMPARE(TesmoUserUnit(2), tTesmoUnit::UserUnit2);
        // Tesmo has fewer user units than Vorla: index 2 maps, index 3 throws, and IsUserUnitIndex
        // agrees when it is given each family's count.
        QVERIFY_THROWS_EXCEPTION(eIndexOutOfRange, TesmoUserUnit(3));
        QVERIFY_THROWS_EXCEPTION(eIndexOutOfRange, VorlaUserUnit(0));
        QVERIFY(IsUserUnitIndex(3, VorlaUserUnitCount));
        QVERIFY(!IsUserUnitIndex(3, TesmoUserUnitCount));
        // Names are padded with spaces to six characters, so "psi" gains three. A name of six
        // characters ("Liters") or more ("LongName") comes back unchanged and is not cut.
        QCOMPARE(PadTesmoUserUnitName(QStringLiteral("psi")), QStringLiteral("psi   "));
        QCOMPARE(PadTesmoUserUnitName(QStringLiteral("Liters")), QStringLiteral("Liters"));
        QCOMPARE(PadTesmoUserUnitName(QStringLiteral("LongName")), QStringLiteral("LongName"));
    }

    void measurandNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "Pressure";
        // Codes 3 and 4 lie between named measurands but have no name. Like the codes outside the
        // table (0, 10, 255), they give an empty string rather than a failure.
        QTest::newRow("3 has none") << 3 << "";
        QTest::newRow("4 has none") << 4 << "";
        QTest::newRow("7") << 7 << "User-defined unit";
        QTest::newRow("9") << 9 << "SF6 Pressure g";
        QTest::newRow("0 unknown") << 0 << "";
        QTest::newRow("10 unknown") << 10 << "";
        QTest::newRow("255 unknown") << 255 << "";
    }
    void measurandNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(MeasurandName(code), name);
    }

    void enumerationTexts()
    {
        QCOMPARE(EnumName(VorlaSampleRateNames, tVorlaSampleRate::srLogRate), QStringLiteral("Log Rate"));
        QCOMPARE(EnumName(TesmoSampleRateNames, tTesmoSampleRate::sr4Hz), QStringLiteral("4Hz"));
        QCOMPARE(EnumName(TesmoLanguageNames, tTesmoLanguage::laGB), QStringLiteral("EN"));
        QCOMPARE(EnumName(VorlaAutoOffNames, tVorlaAutoOff::ao30min), QStringLiteral("30min"));
        QCOMPARE(EnumName(TesmoAutoOffNames, tTesmoAutoOff::ao15min), QStringLiteral("15min"));
        QCOMPARE(EnumName(VorlaLightOffNames, tVorlaLightOff::lo120sec), QStringLiteral("120sec"));
        QCOMPARE(EnumName(TesmoLightOffNames, tTesmoLightOff::lo30sec), QStringLiteral("30sec"));
        QCOMPARE(EnumName(VorlaPressureTypeNames, tVorlaPType::ptGauge), QStringLiteral("rel"));
        QCOMPARE(EnumName(VorlaRateUnitNames, tVorlaRateUnit::ruMin), QStringLiteral("/min"));
        QCOMPARE(EnumName(VorlaDateFormatPatterns, tVorlaDateFormat::dfYearMonthDayMinus),
                 QStringLiteral("yyyy-mm-dd"));
        // An ordinal a newer instrument may report has no text, and no read past the table.
        QCOMPARE(EnumName(TesmoAutoOffNames, static_cast<tTesmoAutoOff>(2)), QString());
        // The same ordinal passed to EnumFromOrdinal, which is bounded by the table size given as
        // template argument, gives nullopt. The extra parentheses keep the template's comma from
        // splitting the macro arguments.
        QCOMPARE((EnumFromOrdinal<tTesmoAutoOff, TesmoAutoOffNames.size()>(2)), std::nullopt);
        QCOMPARE(EnumFromName<tVorlaLanguage>(VorlaLanguageNames, QStringLiteral("PL")), tVorlaLanguage::laPL);
        // toInt of opBluetooth | opSF6 must be 5, so together the two flags set exactly the bits
        // of 5.
        QCOMPARE(tVorlaOptions(tVorlaOption::opBluetooth | tVorlaOption::opSF6).toInt(), 5);
    }

    void temperatureConversion_data()
    {
        using enum tTemperaturEinheiten;
        QTest::addColumn<double>("value");
        QTest::addColumn<tTemperaturEinheiten>("from");
        QTest::addColumn<tTemperaturEinheiten>("to");
        QTest::addColumn<double>("expected");
        // The rows cover the directions between the three units. At -40 Celsius and Fahrenheit
        // agree, and 0 K checks both absolute offsets, -273.15 °C and -459.67 °F.
        QTest::newRow("100 C in F") << 100.0 << gradC << gradF << 212.0;
        QTest::newRow("100 C in K") << 100.0 << gradC << Kelvin << 373.15;
        QTest::newRow("-40 C in F") << -40.0 << gradC << gradF << -40.0;
        QTest::newRow("0 K in F") << 0.0 << Kelvin << gradF << -459.67;
        QTest::newRow("0 K in C") << 0.0 << Kelvin << gradC << -273.15;
        QTest::newRow("212 F in C") << 212.0 << gradF << gradC << 100.0;
        QTest::newRow("32 F in K") << 32.0 << gradF << Kelvin << 273.15;
        QTest::newRow("unchanged") << 21.5 << Kelvin << Kelvin << 21.5;
    }
    void temperatureConversion()
    {
        QFETCH(double, value);
        QFETCH(tTemperaturEinheiten, from);
        QFETCH(tTemperaturEinheiten, to);
        QFETCH(double, expected);
        // Umrechnen works in long double; the narrowed result must lie within 1e-9 of the row's
        // value, and it is printed on failure.
        const long double result = tTemperaturEinheit::Umrechnen(value, from, to);
        QVERIFY2(std::fabs(static_cast<double>(result) - expected) < 1e-9, qPrintable(QString::number(double(result))));
    }

    void temperatureUnitOfAUnit()
    {
        QCOMPARE(TemperaturEinheitOf(tVorlaUnit::DegF), tTemperaturEinheiten::gradF);
        QCOMPARE(TemperaturEinheitOf(tVorlaUnit::Kelvin), tTemperaturEinheiten::Kelvin);
        QCOMPARE(TemperaturEinheitOf(tVorlaUnit::DegC), tTemperaturEinheiten::gradC);
        QCOMPARE(TemperaturEinheitOf(tTesmoUnit::Kelvin), tTemperaturEinheiten::Kelvin);
        // bar is not a temperature unit, and it maps to gradC.
        QCOMPARE(TemperaturEinheitOf(tTesmoUnit::bar), tTemperaturEinheiten::gradC);
    }

    void temperatureSymbols()
    {
        QCOMPARE(tTemperaturEinheit::Einheit(tTemperaturEinheiten::gradC), QStringLiteral("°C"));
        QCOMPARE(tTemperaturEinheit::Einheit(tTemperaturEinheiten::gradF), QStringLiteral("°F"));
        QCOMPARE(tTemperaturEinheit::Einheit(tTemperaturEinheiten::Kelvin), QStringLiteral("K"));
        QCOMPARE(tTemperaturEinheit::Einheit(QStringLiteral("  °F ")), tTemperaturEinheiten::gradF);
        // A try/catch is used here instead of QVERIFY_THROWS_EXCEPTION so that the message can be
        // checked. The message must quote the symbol without its spaces, and the refusal shows
        // that the match is case-sensitive.
        try {
            tTemperaturEinheit::Einheit(QStringLiteral(" °f "));
            QFAIL("lower-case symbol accepted");
        } catch (const eException &e) {
            QCOMPARE(e.Message(), QStringLiteral("Einheit °f nicht unterstützt!"));
        }
        // Enum values past the three known units (3 and 7) are refused with eException by both
        // Einheit and Umrechnen.
        QVERIFY_THROWS_EXCEPTION(eException, tTemperaturEinheit::Einheit(static_cast<tTemperaturEinheiten>(3)));
        QVERIFY_THROWS_EXCEPTION(eException, tTemperaturEinheit::Umrechnen(1, static_cast<tTemperaturEinheiten>(7),
                                                                           tTemperaturEinheiten::gradC));
    }
};

QTEST_APPLESS_MAIN(TestProtocolUnits)
#include "TestProtocolUnits.moc"

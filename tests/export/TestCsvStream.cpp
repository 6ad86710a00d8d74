// The streamed CSV file against the file as it has always been written (the lines as texts, each in the code page,
// CR LF after each), byte for byte: the number formatter over awkward and random values, and whole files over
// several pieces with separators, patterns and code pages that leave the plain ASCII way.

#include "core/DateTime.h"
#include "core/IndexOutOfRange.h"
#include "export/AnsiCodePage.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/FixedFive.h"
#include "export/LogRecords.h"
#include "export/TesmoLogListBuilder.h"
#include "export/VorlaLogListBuilder.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/VorlaLogDataHeader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

// A long double in a row of a test table.
struct tLongDouble
{
    long double Value = 0;
};
Q_DECLARE_METATYPE(tLongDouble)

namespace
{
QByteArray Fast(long double pValue, char pDecimal)
{
    char buffer[FixedFive::cMaxLength];
    return QByteArray(buffer, FixedFive::Write(buffer, pValue, pDecimal) - buffer);
}

// The file as it has always been written: every line of Lines in the code page, CR LF after it.
QByteArray AsBefore(const tLogValueLists &pLists, const tCsvExportSettings &pSettings, const QLocale &pLocale)
{
    QByteArray bytes;
    for (const QString &line : tCsvWriter::Lines(pLists, pSettings, pLocale))
        bytes += tAnsiCodePage::Encode(line, tAnsiCodePage::ForLocale(pLocale)) + "\r\n";
    return bytes;
}

QByteArray Record(std::uint8_t pKind, float pValue)
{
    std::uint32_t bits;
    std::memcpy(&bits, &pValue, 4);
    QByteArray record(1, char(pKind));
    for (int b = 0; b < 4; ++b)
        record.append(char(bits >> (8 * b)));
    return record;
}

// A Vorla log of pRows pressure rows at 50 Hz with a temperature record every second and minimum and maximum
// records, starting three seconds before midnight.
tLogValueLists VorlaLog(int pRows)
{
    tVorlaLogDataHeader header;
    header.SetTimestampStart(EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 57, 0));
    header.SetInterval(0);
    header.SetSampleRate(tVorlaSampleRate(0));
    header.SetPressureUnit(tVorlaUnit::psi);
    header.SetTemperatureUnit(tVorlaUnit::DegF);
    QByteArray bytes;
    for (int row = 0; row < pRows; ++row) {
        if (row % 50 == 17)
            bytes += Record(0x20, 20.0f + float(row % 7) * 0.3f);
        bytes += Record(row % 97 == 5 ? 0xC0 : 0x40, 1.0f + float(row % 1000) * 0.0123f);
        bytes += Record(0x08, 0.9f + float(row % 300) * 0.01f);
        bytes += Record(0x04, 1.1f + float(row % 300) * 0.01f);
    }
    tLogValueLists lists;
    tVorlaLogListBuilder::Build(header, tLogRecords(bytes), false, lists);
    return lists;
}
} // namespace

class TestCsvStream : public QObject
{
    Q_OBJECT

private slots:
    // The numbers, with a point and with a comma, against the library's conversion the file has always had.
    void Numbers_data()
    {
        QTest::addColumn<tLongDouble>("value");
        QTest::addColumn<QByteArray>("expected"); // with the comma; empty: only the same as the library
        const long double inf = std::numeric_limits<long double>::infinity();
        auto row = [](const char *pName, long double pValue, const char *pExpected = "") {
            QTest::newRow(pName) << tLongDouble{pValue} << QByteArray(pExpected);
        };
        row("zero", 0.0L, "0,00000");
        row("negative zero", -0.0L, "-0,00000");
        row("tie at the sixth decimal to the even neighbour below", 1.0L / 64, "0,01562");
        row("tie to the even neighbour above", 3.0L / 64, "0,04688");
        row("negative tie", -1.0L / 64, "-0,01562");
        row("nearest value to half a unit", 0.000005L);
        row("just below half a unit", 0.0000049999L, "0,00000");
        row("small negative", -1e-7L, "-0,00000");
        row("smallest subnormal", std::numeric_limits<long double>::denorm_min(), "0,00000");
        row("below 2^46", std::ldexp(1.0L, 46) - 0.5L, "70368744177663,50000");
        row("2^46", std::ldexp(1.0L, 46), "70368744177664,00000");
        row("very large", 1e30L);
        row("too long for the field", 1e200L, "NAN");
        row("too long, negative", -1e200L, "NAN");
        row("infinity", inf, "inf");
        row("negative infinity", -inf, "-inf");
        row("not a number", std::numeric_limits<long double>::quiet_NaN());
        // Stored singles through the unit conversions: psi, a user unit's factor, Fahrenheit, Kelvin.
        row("psi", (long double)1.013f / 0.06894757L);
        row("user unit factor", (long double)1.25f * (long double)3.3f, "4,12500");
        row("Fahrenheit", (long double)-40.1f * 1.8L + 32.0L, "-40,18000");
        row("Kelvin", (long double)21.5f + 273.15L, "294,65000");
    }
    void Numbers()
    {
        QFETCH(tLongDouble, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(Fast(value.Value, ','), tCsvWriter::FormatNumber(value.Value, u',').toLatin1());
        QCOMPARE(Fast(value.Value, '.'), tCsvWriter::FormatNumber(value.Value, u'.').toLatin1());
        if (!expected.isEmpty())
            QCOMPARE(Fast(value.Value, ','), expected);
    }

    // Random values of every size and sign, and single-precision values over the whole range: not one byte
    // differs.
    void RandomNumbers()
    {
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> exponent(-9, 15);
        int differing = 0;
        for (int i = 0; i < 200000; ++i) {
            long double value;
            if (i % 2) {
                float stored;
                const auto bits = std::uint32_t(random());
                std::memcpy(&stored, &bits, 4);
                value = (long double)stored / 0.06894757L;
            } else {
                value = std::pow(10.0L, (long double)exponent(random)) * (random() & 1 ? 1 : -1);
            }
            differing += Fast(value, '.') != tCsvWriter::FormatNumber(value, u'.').toLatin1();
        }
        // Single-precision values as stored, written without widening: every exponent, both signs.
        for (std::uint32_t bits = 0; bits < 0xFFFFFFFFu - 20011; bits += 20011) {
            float stored;
            std::memcpy(&stored, &bits, 4);
            char buffer[FixedFive::cMaxLength];
            const QByteArray fast(buffer, FixedFive::Write(buffer, stored, ',') - buffer);
            differing += fast != tCsvWriter::FormatNumber(stored, u',').toLatin1();
        }
        QCOMPARE(differing, 0);
    }

    // Whole files of several pieces: the streamed file is the file of before, whatever the settings.
    void Files_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts"); // decimal, column, time, date as typed into the dialog
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("German defaults") << german << QStringList{",", ";", "hh:mm:ss.zzz", "dd.mm.yyyy"};
        QTest::newRow("no separator, time without seconds") << german << QStringList{".", "", "hh:mm", "yyyy-mm-dd"};
        QTest::newRow("separator of several characters") << german << QStringList{",", " | ", "hh:mm:ss", "d/m/yy"};
        QTest::newRow("separator outside ASCII") << german << QStringList{",", "\u00a7", "hh:mm:ss.zzz", "dd.mm.yyyy"};
        QTest::newRow("decimal outside ASCII") << german << QStringList{"\u00b7", ";", "hh:mm:ss.zzz", "dd.mm.yyyy"};
        QTest::newRow("character the code page lacks") << german << QStringList{",", "\u2192", "hh:mm", "dd.mm.yyyy"};
        QTest::newRow("month names, Cyrillic code page")
            << QLocale(QLocale::Russian, QLocale::Russia) << QStringList{",", ";", "hh:mm:ss", "dd mmm yyyy"};
        QTest::newRow("quoted text in the pattern") << german << QStringList{",", ";", "hh\"h\"nn \u00abss\u00bb", "dd.mm.yyyy"};
    }
    void Files()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        const tCsvExportSettings settings = tCsvExportSettings::FromTexts(texts[0], texts[1], texts[2], texts[3]);
        // 30,000 rows across midnight and the turn of the year: blocks enough to be formatted side by side.
        const tLogValueLists lists = VorlaLog(30000);
        QVERIFY(lists.RowCount() > 3 * tCsvWriter::cBlockRows);
        const QByteArray expected = AsBefore(lists, settings, locale);

        QTemporaryDir folder;
        const QString fileName = folder.filePath("Log 1.csv");
        qsizetype lastDone = 0;
        bool ordered = true;
        tCsvWriter::Export(fileName, lists, settings, locale, [&](qsizetype pDone, qsizetype pRows) {
            ordered = ordered && pDone > lastDone && pDone <= pRows && pRows == lists.RowCount();
            lastDone = pDone;
        });
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
        QVERIFY(ordered);
        QCOMPARE(lastDone, lists.RowCount());
        QCOMPARE(tCsvWriter::Bytes(lists, settings, locale), expected);
    }

    // A Tesmo log from its records as they came and from the list of value objects: the same lists.
    void RecordsAsTheyCame()
    {
        tTesmoLogDataHeader header;
        header.SetPressureUnit(tTesmoUnit::UserUnit1);
        header.SetCustomUnitFactorToBar(3.3f);
        header.SetTemperatureUnit(tTesmoUnit::Kelvin);
        header.SetInterval(0);
        header.SetSampleRate(tTesmoSampleRate(1));
        QByteArray bytes = Record(0x10, 0) + Record(0x20, 21.25f);
        // Three rows with their minimum and maximum, then a temperature, in every ten records.
        for (int i = 0; i < 5000; ++i)
            bytes += Record(i % 10 == 9 ? 0x20 : i % 10 % 3 == 0 ? 0x40 : i % 10 % 3 == 1 ? 0x08 : 0x04, float(i) * 0.37f);
        tTesmoLogValueList objects;
        AppendLogValues(bytes, objects);
        tLogValueLists fromRecords, fromObjects;
        tTesmoLogListBuilder::Build(header, tLogRecords(bytes), fromRecords);
        tTesmoLogListBuilder::Build(header, objects, fromObjects);
        const tCsvExportSettings settings = tCsvExportSettings::Defaults(QLocale::c());
        QCOMPARE(fromRecords.RowCount(), 1500);
        QVERIFY(fromRecords.MinMaxLogged());
        QCOMPARE(tCsvWriter::Bytes(fromRecords, settings, QLocale::c()),
                 tCsvWriter::Bytes(fromObjects, settings, QLocale::c()));
        QCOMPARE(QList<tExtended>(fromRecords.mMesswertlisteDruck), QList<tExtended>(fromObjects.mMesswertlisteDruck));
    }

    // A minimum list one short of the rows: nothing is written, the index named is the first missing row.
    void ShortList()
    {
        tLogValueLists lists;
        lists.mMesswertlisteZeit = {0, 1, 2};
        lists.mMesswertlisteDruck = {1, 2, 3};
        lists.mMesswertlisteTemperatur = {1, 2, 3};
        lists.mMesswertlisteDruckMin = {1, 2};
        lists.mMesswertlisteDruckMax = {1, 2, 3};
        lists.AddCategory(vkMin);
        lists.AddCategory(vkMax);
        int pieces = 0;
        try {
            tCsvWriter::Write(lists, tCsvExportSettings(), QLocale::c(), [&](const char *, qsizetype) { ++pieces; });
            QFAIL("no error");
        } catch (const eIndexOutOfRange &error) {
            QCOMPARE(error.Message(), QStringLiteral("List index out of bounds (2)"));
        }
        QCOMPARE(pieces, 0);
    }
};

QTEST_GUILESS_MAIN(TestCsvStream)
#include "TestCsvStream.moc"

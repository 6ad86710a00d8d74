// The Tesmo list building and the CSV file, byte for byte, in a German and an English locale; the file is replaced
// only when it has been written completely.

#include "core/DateTime.h"
#include "core/IndexOutOfRange.h"
#include "export/AnsiCodePage.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/LogRecords.h"
#include "export/LogValueLists.h"
#include "export/TesmoLogListBuilder.h"
#include "hardware/protocol/TesmoLogDataHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace
{
// Raw records written as "Z0 T21.5 P1 N0.9 X1.1": zero, temperature, pressure, miNimum, maXimum, pressure Error.
tTesmoLogValueList Records(const QString &pText)
{
    tTesmoLogValueList values;
    for (const QString &item : pText.split(u' ', Qt::SkipEmptyParts)) {
        tLogValueKind kind = vkInvalid;
        switch (item.at(0).toLatin1()) {
        case 'Z': kind = vkZero; break;
        case 'T': kind = vkTemp; break;
        case 'P': kind = vkPressure; break;
        case 'E': kind = vkPressureError; break;
        case 'N': kind = vkMin; break;
        case 'X': kind = vkMax; break;
        }
        values.append(tTesmoLogValue(std::uint32_t(values.size() + 1), kind, item.mid(1).toFloat()));
    }
    return values;
}

tTesmoLogDataHeader Header(tTesmoUnit pPressureUnit, tTesmoUnit pTemperatureUnit, int pInterval, int pSampleRate,
                           float pCustomFactor = 0, const QString &pCustomName = {})
{
    tTesmoLogDataHeader header;
    header.SetPressureUnit(pPressureUnit);
    header.SetTemperatureUnit(pTemperatureUnit);
    header.SetInterval(std::uint16_t(pInterval));
    header.SetSampleRate(tTesmoSampleRate(pSampleRate));
    header.SetCustomUnitFactorToBar(pCustomFactor);
    header.SetCustomUnitName(pCustomName);
    return header;
}

// Builds the lists as the page does: a failing build keeps what was built.
tLogValueLists Build(const tTesmoLogDataHeader &pHeader, const QString &pRecords, bool *pFailed = nullptr)
{
    tLogValueLists lists;
    try {
        tTesmoLogListBuilder::Build(pHeader, Records(pRecords), lists);
        if (pFailed)
            *pFailed = false;
    } catch (const eException &) {
        if (pFailed)
            *pFailed = true;
    }
    return lists;
}

QByteArray Crlf(const QByteArray &pLines)
{
    QByteArray result = pLines;
    result.replace("\n", "\r\n");
    return result;
}

const QLocale cGerman(QLocale::German, QLocale::Germany);
const QLocale cEnglish(QLocale::English, QLocale::UnitedStates);

const char *const cThreeRows = "Z0 T21.5 P1 P1.25 T22 P-0.5";
} // namespace

Q_DECLARE_METATYPE(tTesmoLogDataHeader)

class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void Defaults_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("shownDate");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("dateSeparator");
        QTest::newRow("German") << cGerman << "," << "dd.mm.yyyy" << "dd/mm/yyyy" << ".";
        QTest::newRow("English") << cEnglish << "." << "m/d/yyyy" << "m/d/yyyy" << "/";
    }
    void Defaults()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, shownDate);
        QFETCH(QString, dateFormat);
        QFETCH(QString, dateSeparator);
        const tCsvExportSettings settings = tCsvExportSettings::Defaults(locale);
        QCOMPARE(QString(settings.DecimalSeparator), decimal);
        QCOMPARE(settings.ColumnSeparator, QString(";"));
        QCOMPARE(settings.TimeFormat, QString("hh:mm:ss.zzz"));
        QCOMPARE(QString(settings.TimeSeparator), QString(":"));
        QCOMPARE(tCsvExportSettings::ShownDateFormat(locale), shownDate);
        QCOMPARE(settings.DateFormat, dateFormat);
        QCOMPARE(QString(settings.DateSeparator), dateSeparator);
    }

    void DerivedSeparators_data()
    {
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QString>("timeSeparator");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("dateSeparator");
        QTest::addColumn<QString>("dateFormat");
        QTest::newRow("defaults") << "hh:mm:ss.zzz" << ":" << "dd.mm.yyyy" << "." << "dd/mm/yyyy";
        QTest::newRow("m is no time letter") << "mm:ss" << "m" << "yyyy-mm-dd" << "-" << "yyyy/mm/dd";
        QTest::newRow("nothing left") << "HHNNSS" << ":" << "ddMMyyyy" << "." << "ddMMyyyy";
        QTest::newRow("point time") << "hh.nn" << "." << "m/d/yyyy" << "/" << "m/d/yyyy";
    }
    void DerivedSeparators()
    {
        QFETCH(QString, timeFormat);
        QFETCH(QString, timeSeparator);
        QFETCH(QString, dateText);
        QFETCH(QString, dateSeparator);
        QFETCH(QString, dateFormat);
        const tCsvExportSettings settings = tCsvExportSettings::FromTexts(",", ";", timeFormat, dateText);
        QCOMPARE(QString(settings.TimeSeparator), timeSeparator);
        QCOMPARE(QString(settings.DateSeparator), dateSeparator);
        QCOMPARE(settings.DateFormat, dateFormat);
    }

    // Whole files of Tesmo logs, byte for byte.
    void TesmoFile_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<tTesmoLogDataHeader>("header");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("texts"); // decimal, column, time, date as typed into the dialog
        QTest::addColumn<QByteArray>("expected");

        const tTesmoLogDataHeader bar = Header(tTesmoUnit::bar, tTesmoUnit::DegC, 1, 0);
        QTest::newRow("German defaults") << cGerman << bar << cThreeRows
                                         << QStringList{",", ";", "hh:mm:ss.zzz", "dd.mm.yyyy"}
                                         << Crlf("Timestamp;Pressure / bar;Temperature / \xB0" "C;\n"
                                                 "00:00:00.000;1,00000;21,50000;\n"
                                                 "00:00:01.000;1,25000;21,50000;\n"
                                                 "00:00:02.000;-0,50000;22,00000;\n");
        QTest::newRow("English style") << cEnglish << bar << cThreeRows
                                       << QStringList{".", ",", "hh:mm:ss.zzz", "m/d/yyyy"}
                                       << Crlf("Timestamp,Pressure / bar,Temperature / \xB0" "C,\n"
                                               "00:00:00.000,1.00000,21.50000,\n"
                                               "00:00:01.000,1.25000,21.50000,\n"
                                               "00:00:02.000,-0.50000,22.00000,\n");
        QTest::newRow("no separator, hh:mm") << cGerman << bar << cThreeRows
                                             << QStringList{",", "", "hh:mm", "dd.mm.yyyy"}
                                             << Crlf("TimestampPressure / barTemperature / \xB0" "C\n"
                                                     "00:001,0000021,50000\n"
                                                     "00:001,2500021,50000\n"
                                                     "00:00-0,5000022,00000\n");
        QTest::newRow("4 Hz in psi, separator of three") << cEnglish << Header(tTesmoUnit::psi, tTesmoUnit::DegC, 0, 1)
                                             << "Z0 T21.5 P1 E1.25 P-0.5"
                                             << QStringList{".", " | ", "hh:mm:ss.zzz", "m/d/yyyy"}
                                             << Crlf("Timestamp | Pressure / psi | Temperature / \xB0" "C | \n"
                                                     "00:00:00.000 | 14.50377 | 21.50000 | \n"
                                                     "00:00:00.250 | 18.12972 | 21.50000 | \n"
                                                     "00:00:00.500 | -7.25189 | 21.50000 | \n");
        QTest::newRow("time separator of the pattern") << cGerman << Header(tTesmoUnit::bar, tTesmoUnit::DegC, 0, 2)
                                             << "Z0 T20 P1 P1"
                                             << QStringList{",", ";", "hh.nn.ss,zzz", "dd.mm.yyyy"}
                                             << Crlf("Timestamp;Pressure / bar;Temperature / \xB0" "C;\n"
                                                     "00.00.00,000;1,00000;20,00000;\n"
                                                     "00.00.00,500;1,00000;20,00000;\n");
        QTest::newRow("minimum and maximum in kPa") << cGerman << Header(tTesmoUnit::kPa, tTesmoUnit::DegC, 10, 0)
                                             << "Z0 T20 P1 N0.9 X1.1 P1.5 N1.4 X1.6"
                                             << QStringList{",", ";", "hh:mm:ss.zzz", "dd.mm.yyyy"}
                                             << Crlf("Timestamp;Pressure / kPa;Temperature / \xB0" "C;"
                                                     "Pressure Min / kPa;Pressure Max / kPa;\n"
                                                     "00:00:00.000;100,00000;20,00000;90,00000;110,00000;\n"
                                                     "00:00:10.000;150,00000;20,00000;140,00000;160,00000;\n");
        QTest::newRow("user unit in Fahrenheit")
            << cEnglish << Header(tTesmoUnit::UserUnit1, tTesmoUnit::DegF, 60, 0, 2.0f, "Hub")
            << "Z0 T20 P1 T-40 P1.25"
            << QStringList{".", ";", "hh:mm:ss.zzz", "m/d/yyyy"}
            << Crlf("Timestamp;Pressure / User unit 1;Temperature / \xB0" "F;\n"
                    "00:00:00.000;2.00000;68.00000;\n"
                    "00:01:00.000;2.50000;-40.00000;\n");
        QTest::newRow("Kelvin, no rows") << cGerman << Header(tTesmoUnit::mbar, tTesmoUnit::Kelvin, 1, 0)
                                         << "Z0 T20" << QStringList{",", ";", "hh:mm:ss.zzz", "dd.mm.yyyy"}
                                         << Crlf("Timestamp;Pressure / mbar;Temperature / K;\n");
        QTest::newRow("fewer than two records") << cGerman << bar << "Z0"
                                                << QStringList{",", ";", "hh:mm:ss.zzz", "dd.mm.yyyy"}
                                                << Crlf("Timestamp;Pressure / bar;Temperature / \xB0" "C;\n");
    }
    void TesmoFile()
    {
        QFETCH(QLocale, locale);
        QFETCH(tTesmoLogDataHeader, header);
        QFETCH(QString, records);
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, expected);

        bool failed = false;
        const tLogValueLists lists = Build(header, records, &failed);
        QCOMPARE(failed, Records(records).size() < 2);
        const tCsvExportSettings settings = tCsvExportSettings::FromTexts(texts[0], texts[1], texts[2], texts[3]);

        QTemporaryDir folder;
        const QString fileName = folder.filePath("Log 1.csv");
        tCsvWriter::Export(fileName, lists, settings, locale);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }

    void TesmoListBuilding()
    {
        // The second record is the starting temperature; temperature records change it for the rows after them;
        // minimum and maximum records are kept apart; an unknown kind is only counted.
        const tLogValueLists lists =
            Build(Header(tTesmoUnit::bar, tTesmoUnit::DegC, 5, 0), "Z0 T21 P1 P2 T23 N0.5 P3 X4");
        QCOMPARE(lists.mMesswertlisteDruck, (QList<tExtended>{1, 2, 3}));
        QCOMPARE(lists.mMesswertlisteTemperatur, (QList<tExtended>{21, 21, 23}));
        QCOMPARE(lists.mMesswertlisteZeit, (QList<tDateTime>{0, 5 / cSecondsPerDay, 10 / cSecondsPerDay}));
        QCOMPARE(lists.mMesswertlisteDruckMin, (QList<tExtended>{0.5}));
        QCOMPARE(lists.mMesswertlisteDruckMax, (QList<tExtended>{4}));
        QVERIFY(lists.TemperatureLogged() && lists.MinMaxLogged() && lists.Logged(vkZero));

        tLogValueLists custom = Build(Header(tTesmoUnit::UserUnit2, tTesmoUnit::DegC, 1, 0, 3.0f, "Hub"), "Z0 T1 P1");
        QCOMPARE(custom.PressureCaption, QString("Hub"));
        QCOMPARE(custom.PressureUnitName, QString("User unit 2"));

        // The header's texts are padded with zero bytes, which are not shown.
        tTesmoLogDataHeader padded = Header(tTesmoUnit::UserUnit1, tTesmoUnit::DegC, 1, 0, 1.0f, QString::fromLatin1("Hub\0\0", 5));
        padded.SetLogName(QString::fromLatin1("KESSEL\0\0\0", 9));
        QCOMPARE(tTesmoLogListBuilder::HeaderInfo(padded).Name, QString("KESSEL"));
        QCOMPARE(tTesmoLogListBuilder::HeaderInfo(padded).CustomUnitName, QString("Hub"));
        QCOMPARE(Build(padded, "Z0 T1 P1").PressureCaption, QString("Hub"));
    }

    void SampleRateSteps_data()
    {
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<double>("seconds");
        QTest::newRow("10 Hz") << 0 << 0.1;
        QTest::newRow("4 Hz") << 1 << 0.25;
        QTest::newRow("2 Hz") << 2 << 0.5;
        QTest::newRow("1 Hz") << 3 << 1.0;
        QTest::newRow("log rate") << 4 << 1.0;
    }
    void SampleRateSteps()
    {
        QFETCH(int, sampleRate);
        QFETCH(double, seconds);
        QCOMPARE(tTesmoLogListBuilder::Step(Header(tTesmoUnit::bar, tTesmoUnit::DegC, 0, sampleRate)),
                 seconds / cSecondsPerDay);
    }

    // A relative time stamp is a time of day: after 24 hours the hour starts again at 00, unless the hours are to
    // go on (then 24, 25 …).
    void TwentyFiveHours()
    {
        QString records = "Z0 T20";
        for (int i = 0; i < 27; ++i)
            records += " P1";
        const tLogValueLists lists = Build(Header(tTesmoUnit::bar, tTesmoUnit::DegC, 3600, 0), records);
        const QStringList lines =
            tCsvWriter::Lines(lists, tCsvExportSettings::Defaults(cGerman), cGerman);
        QCOMPARE(lines.size(), 28);
        QCOMPARE(lines[24], QString("23:00:00.000;1,00000;20,00000;"));
        QCOMPARE(lines[25], QString("00:00:00.000;1,00000;20,00000;"));
        QCOMPARE(lines[26], QString("01:00:00.000;1,00000;20,00000;"));

        tCsvExportSettings elapsed = tCsvExportSettings::Defaults(cGerman);
        elapsed.ElapsedHours = true;
        const QStringList goingOn = tCsvWriter::Lines(lists, elapsed, cGerman);
        QCOMPARE(goingOn[24], QString("23:00:00.000;1,00000;20,00000;"));
        QCOMPARE(goingOn[25], QString("24:00:00.000;1,00000;20,00000;"));
        QCOMPARE(goingOn[26], QString("25:00:00.000;1,00000;20,00000;"));
    }

    // Lists with dates (the Vorla families): date, blank, time; midnight is the date alone; no temperature column
    // when no temperature was logged.
    void DatedFile_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("German defaults") << cGerman << true << QStringList{",", ";", "hh:mm:ss.zzz", "dd.mm.yyyy"}
                                         << Crlf("Timestamp;Pressure / bar;Temperature / \xB0" "C;\n"
                                                 "10.12.2024 11:43:12.000;1,01325;22,50000;\n"
                                                 "11.12.2024;1,01400;22,50000;\n");
        QTest::newRow("English, ISO date, no temperature")
            << cEnglish << false << QStringList{".", ",", "hh:mm", "yyyy-mm-dd"}
            << Crlf("Timestamp,Pressure / bar,\n"
                    "2024-12-10 11:43,1.01325,\n"
                    "2024-12-11,1.01400,\n");
        QTest::newRow("English defaults") << cEnglish << true << QStringList{".", ";", "hh:mm:ss.zzz", "m/d/yyyy"}
                                          << Crlf("Timestamp;Pressure / bar;Temperature / \xB0" "C;\n"
                                                  "12/10/2024 11:43:12.000;1.01325;22.50000;\n"
                                                  "12/11/2024;1.01400;22.50000;\n");
    }
    void DatedFile()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, temperature);
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, expected);
        tLogValueLists lists;
        lists.PressureUnitName = "bar";
        lists.TemperatureUnitName = QString::fromUtf8("°C");
        lists.mMesswertlisteZeit = {EncodeDate(2024, 12, 10) + EncodeTime(11, 43, 12, 0), EncodeDate(2024, 12, 11)};
        lists.mMesswertlisteDruck = {1.01325L, 1.014L};
        lists.mMesswertlisteTemperatur = {22.5L, 22.5L};
        lists.AddCategory(vkPressure);
        if (temperature)
            lists.AddCategory(vkTemp);
        tCsvExportSettings settings = tCsvExportSettings::FromTexts(texts[0], texts[1], texts[2], texts[3]);
        QCOMPARE(tCsvWriter::Bytes(lists, settings, locale), expected);
        // Dated stamps are moments, not spans: the hours choice leaves them as they are.
        settings.ElapsedHours = true;
        QCOMPARE(tCsvWriter::Bytes(lists, settings, locale), expected);
    }

    // The options beside the default: UTF-8 with its mark, and ISO 8601 times with the offset the computer's zone had
    // then (winter, summer, and the hour summer time skips, which keeps the offset before the change). Stamps
    // counted from a log's start without a date keep their pattern.
    void Options_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("iso");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("UTF-8 with its mark") << true << false << false
                                             << Crlf("\xEF\xBB\xBFTimestamp;Pressure / bar;Temperature / \xC2\xB0" "C;\n"
                                                     "10.12.2024 11:43:12.000;1,01325;22,50000;\n"
                                                     "01.07.2024 12:00:00.250;1,01400;22,50000;\n"
                                                     "31.03.2024 02:30:00.000;1,01500;22,50000;\n");
        QTest::newRow("ISO times") << false << true << false
                                   << Crlf("Timestamp;Pressure / bar;Temperature / \xB0" "C;\n"
                                           "2024-12-10T11:43:12.000+01:00;1,01325;22,50000;\n"
                                           "2024-07-01T12:00:00.250+02:00;1,01400;22,50000;\n"
                                           "2024-03-31T02:30:00.000+01:00;1,01500;22,50000;\n");
        QTest::newRow("both, counted from the start without a date")
            << true << true << true
            << Crlf("\xEF\xBB\xBFTimestamp;Pressure / bar;Temperature / \xC2\xB0" "C;\n"
                    "00:00:00.000;1,01325;22,50000;\n"
                    "00:00:01.000;1,01400;22,50000;\n"
                    "00:00:02.000;1,01500;22,50000;\n");
    }
    void Options()
    {
        QFETCH(bool, utf8);
        QFETCH(bool, iso);
        QFETCH(bool, relative);
        QFETCH(QByteArray, expected);
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tLogValueLists lists;
        lists.PressureUnitName = "bar";
        lists.TemperatureUnitName = QString::fromUtf8("°C");
        lists.RelativeTime = relative;
        lists.mMesswertlisteZeit =
            relative ? tLogTimeColumn{0, 1 / cSecondsPerDay, 2 / cSecondsPerDay}
                     : tLogTimeColumn{EncodeDate(2024, 12, 10) + EncodeTime(11, 43, 12, 0),
                                      EncodeDate(2024, 7, 1) + EncodeTime(12, 0, 0, 250),
                                      EncodeDate(2024, 3, 31) + EncodeTime(2, 30, 0, 0)};
        lists.mMesswertlisteDruck = {1.01325L, 1.014L, 1.015L};
        lists.mMesswertlisteTemperatur = {22.5L, 22.5L, 22.5L};
        lists.AddCategory(vkPressure);
        lists.AddCategory(vkTemp);
        tCsvExportSettings settings = tCsvExportSettings::Defaults(cGerman);
        settings.Utf8Bom = utf8;
        settings.IsoTimes = iso;
        const QByteArray bytes = tCsvWriter::Bytes(lists, settings, cGerman);
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        QCOMPARE(bytes, expected);
    }

    void CodePage()
    {
        QCOMPARE(tAnsiCodePage::ForLocale(cGerman), 1252);
        QCOMPARE(tAnsiCodePage::ForLocale(cEnglish), 1252);
        QCOMPARE(tAnsiCodePage::Encode(QString::fromUtf8("°C €…Ω😀"), 1252), QByteArray("\xB0" "C \x80\x85??"));
    }

    // A short minimum list stops the export before anything is written: the old file stays.
    void ShortMinimumList()
    {
        const tLogValueLists lists =
            Build(Header(tTesmoUnit::bar, tTesmoUnit::DegC, 1, 0), "Z0 T20 P1 N0.9 X1.1 P2");
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Log 2.csv");
        WriteOld(fileName);
        QVERIFY_THROWS_EXCEPTION(eIndexOutOfRange,
                                 tCsvWriter::Export(fileName, lists, tCsvExportSettings::Defaults(cGerman), cGerman));
        CheckOldOnly(folder.path(), fileName);
    }

    // A record of a kind no instrument writes (a damaged log) that leaves a row without its minimum is named as
    // such, with its kind byte and its number, instead of as a list index.
    void DamagedRecordNamed()
    {
        QByteArray bytes;
        const auto record = [&bytes](unsigned char pKind, float pValue) {
            quint32 bits = 0;
            std::memcpy(&bits, &pValue, 4);
            bytes += char(pKind);
            for (int shift = 0; shift < 32; shift += 8)
                bytes += char((bits >> shift) & 0xFF); // least significant byte first
        };
        record(0x10, 0);
        record(0x20, 20);
        record(0x40, 1);
        record(0x08, 0.9f);
        record(0x04, 1.1f);
        record(0x40, 2);
        record(0x8A, 1.9f); // in place of the second row's minimum
        record(0x04, 2.1f);
        tLogValueLists lists;
        tTesmoLogListBuilder::Build(Header(tTesmoUnit::bar, tTesmoUnit::DegC, 1, 0), tLogRecords(bytes), lists);
        QString message;
        try {
            tCsvWriter::CheckLists(lists);
        } catch (const eIndexOutOfRange &error) {
            message = error.Message();
        }
        QCOMPARE(message, QStringLiteral("damaged log record (unknown kind 0x8A at value 7)"));
    }

    // A write that fails half-way (the disk is full: here the process may not write more than 4 KB) leaves the
    // old file as it was and no temporary file behind, and the reason names the cause. A file smaller than the
    // file layer's write buffer fails only when the buffer is written out, which must not go unnoticed either.
    void FailedWriteKeepsOldFile_data()
    {
        QTest::addColumn<int>("values");
        QTest::newRow("larger than the write buffer") << 2000;
        QTest::newRow("smaller than the write buffer") << 300;
    }
    void FailedWriteKeepsOldFile()
    {
        QFETCH(int, values);
        QString records = "Z0 T20";
        for (int i = 0; i < values; ++i)
            records += " P1.5";
        const tLogValueLists lists = Build(Header(tTesmoUnit::bar, tTesmoUnit::DegC, 1, 0), records);
        const QByteArray bytes = tCsvWriter::Bytes(lists, tCsvExportSettings::Defaults(cGerman), cGerman);
        QVERIFY(bytes.size() > 4096);

        QTemporaryDir folder;
        const QString fileName = folder.filePath("Log 3.csv");
        WriteOld(fileName);

        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        auto *previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QString reason;
        try {
            tCsvWriter::WriteFile(fileName, bytes);
        } catch (const eException &error) {
            reason = error.Message();
        }
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY2(reason.endsWith(
                     QStringLiteral("Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).")),
                 qPrintable(reason));
        CheckOldOnly(folder.path(), fileName);

        // Written completely, the new file takes the old one's place.
        tCsvWriter::WriteFile(fileName, bytes);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Log 3.csv"});
    }

    void UncreatableFile()
    {
        QTemporaryDir folder;
        QVERIFY_THROWS_EXCEPTION(eException, tCsvWriter::WriteFile(folder.filePath("no such folder/Log.csv"), "x"));
    }

private:
    static void WriteOld(const QString &pFileName)
    {
        QFile old(pFileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old file\r\n");
    }
    static void CheckOldOnly(const QString &pFolder, const QString &pFileName)
    {
        QFile old(pFileName);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old file\r\n"));
        QCOMPARE(QDir(pFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(pFileName).fileName()});
    }
};

QTEST_GUILESS_MAIN(TestCsvExport)
#include "TestCsvExport.moc"

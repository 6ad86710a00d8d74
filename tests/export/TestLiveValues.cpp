// The ring of live values the trend draws and the CSV recording of the live values.

#include "core/DateTime.h"
#include "core/Exception.h"
#include "export/CsvExportSettings.h"
#include "export/LiveRecorder.h"
#include "export/LiveValueRing.h"
#include "export/RecordedLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

namespace {
const QLocale cGerman(QLocale::German, QLocale::Germany);
const QLocale cEnglish(QLocale::English, QLocale::UnitedStates);

// 13.12.2026 21:50:06 plus pHalfSeconds half seconds.
tDateTime At(int pHalfSeconds)
{
    return EncodeDate(2026, 12, 13) + EncodeTime(21, 50, 6, 0) + pHalfSeconds * 0.5 / cSecondsPerDay;
}

QByteArray ReadAll(const QString &pFileName)
{
    QFile file(pFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Runs pWrite with the file size limited to pBytes (the signal that would end the program ignored).
QString FailureUnderSizeLimit(rlim_t pBytes, const std::function<void()> &pWrite)
{
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    auto *previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = pBytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    QString reason;
    try {
        pWrite();
    } catch (const eException &error) {
        reason = error.Message();
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    return reason;
}
} // namespace

class TestLiveValues : public QObject
{
    Q_OBJECT

private slots:
    void ringKeepsTheNewestAndCountsAll();
    void ringKeepsOneGapPerSilence();
    void ringFindsTimes();
    void recordingInTheExportsConventions_data();
    void recordingInTheExportsConventions();
    void unitChangeTitlesTheColumnsAnew();
    void fullDiskIsToldAtOnce();
    void sizeLimitLeavesCompleteLines();
    void spoolKeepsTheRowsOnDisk();
    void damagedRecordingIsRefused_data();
    void damagedRecordingIsRefused();
};

void TestLiveValues::ringKeepsTheNewestAndCountsAll()
{
    tLiveValueRing ring(4);
    for (int i = 0; i < 10; ++i)
        ring.Append({At(i), double(i), 20.0 + i});
    QCOMPARE(ring.Size(), 4);
    QCOMPARE(ring.Appended(), 10);
    QCOMPARE(ring.At(0).Pressure, 6.0);
    QCOMPARE(ring.Newest().Pressure, 9.0);
    // The statistics go back to the start, past what the ring still holds.
    QCOMPARE(ring.PressureStatistics().Count, 10);
    QCOMPARE(ring.PressureStatistics().Minimum, 0.0);
    QCOMPARE(ring.PressureStatistics().Maximum, 9.0);
    QCOMPARE(ring.PressureStatistics().Mean(), 4.5);
    QCOMPARE(ring.TemperatureStatistics().Maximum, 29.0);
    // A value that could not be read counts nowhere.
    ring.Append({At(10), tLiveSample::cNone, 30.0});
    QCOMPARE(ring.PressureStatistics().Count, 10);
    QCOMPARE(ring.TemperatureStatistics().Count, 11);
    // A day at two readings a second is the default bound.
    QCOMPARE(tLiveValueRing().Capacity(), 172800);
    ring.Clear();
    QVERIFY(ring.IsEmpty());
    QCOMPARE(ring.PressureStatistics().Count, 0);
}

void TestLiveValues::ringKeepsOneGapPerSilence()
{
    tLiveValueRing ring(100);
    ring.Append({At(0), 1.0, 20.0});
    for (int i = 1; i < 20; ++i)
        ring.AppendGap(At(i));
    ring.Append(tLiveSample::Gap(At(20)));
    ring.Append({At(21), 2.0, 20.0});
    QCOMPARE(ring.Size(), 3);
    QVERIFY(ring.At(1).IsGap());
    QCOMPARE(ring.At(1).Time, At(1));
    QVERIFY(!ring.Newest().IsGap());
}

void TestLiveValues::ringFindsTimes()
{
    tLiveValueRing ring(8);
    for (int i = 0; i < 12; ++i) // the ring wrapped: At(4) .. At(11) are kept
        ring.Append({At(i), double(i), 0});
    QCOMPARE(ring.FirstAtOrAfter(At(0)), 0);
    QCOMPARE(ring.FirstAtOrAfter(At(6)), 2);
    QCOMPARE(ring.FirstAtOrAfter(At(6) + 1e-9), 3);
    QCOMPARE(ring.FirstAtOrAfter(At(12)), 8);
}

void TestLiveValues::recordingInTheExportsConventions_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QByteArray>("expected");
    // The Vorla export's time stamps, the locale's code page (° as one byte), a gap noted once with empty fields,
    // the values again afterwards.
    QTest::newRow("German") << cGerman << QStringLiteral(";")
                            << QByteArray("Timestamp;Pressure / bar;Temperature / \xB0"
                                          "C;\r\n"
                                          "13.12.2026 21:50:06.000;1,01325;22,50000;\r\n"
                                          "13.12.2026 21:50:06.500;;;\r\n"
                                          "13.12.2026 21:50:08.000;-0,00010;;\r\n");
    QTest::newRow("English, several characters") << cEnglish << QStringLiteral(" | ")
                                                 << QByteArray("Timestamp | Pressure / bar | Temperature / \xB0"
                                                               "C | \r\n"
                                                               "12/13/2026 21:50:06.000 | 1.01325 | 22.50000 | \r\n"
                                                               "12/13/2026 21:50:06.500 |  |  | \r\n"
                                                               "12/13/2026 21:50:08.000 | -0.00010 |  | \r\n");
}

void TestLiveValues::recordingInTheExportsConventions()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QFETCH(QByteArray, expected);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("live.csv"));
    tCsvExportSettings settings = tCsvExportSettings::Defaults(locale);
    settings.ColumnSeparator = separator;
    const QString bar = QStringLiteral("bar"), celsius = QStringLiteral("°C");
    {
        tLiveRecorder recorder(file, settings, locale, bar, celsius);
        recorder.Add({At(0), 1.01325, 22.5}, bar, celsius);
        recorder.AddGap(At(1));
        // Noted once, and written out at once: the file holds everything up to the gap.
        recorder.Add(tLiveSample::Gap(At(2)), bar, celsius);
        QCOMPARE(ReadAll(file), expected.left(expected.lastIndexOf("\r\n", expected.size() - 3) + 2));
        recorder.Add({At(4), -0.0001, tLiveSample::cNone}, bar, celsius);
        QCOMPARE(recorder.Rows(), 3);
        QCOMPARE(recorder.Gaps(), 1);
    } // closed with the object: every line is in the file
    QCOMPARE(ReadAll(file), expected);
}

void TestLiveValues::unitChangeTitlesTheColumnsAnew()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("live.csv"));
    tLiveRecorder recorder(file, tCsvExportSettings::Defaults(cGerman), cGerman, QStringLiteral("bar"),
                           QStringLiteral("°C"));
    recorder.Add({At(0), 1.0, 20.0}, QStringLiteral("bar"), QStringLiteral("°C"));
    recorder.Add({At(1), 14.5, 20.0}, QStringLiteral("psi"), QStringLiteral("°C"));
    recorder.Finish();
    QVERIFY(!recorder.IsOpen());
    QCOMPARE(ReadAll(file), QByteArray("Timestamp;Pressure / bar;Temperature / \xB0"
                                       "C;\r\n13.12.2026 21:50:06.000;1,00000;20,00000;\r\n"
                                       "Timestamp;Pressure / psi;Temperature / \xB0"
                                       "C;\r\n13.12.2026 21:50:06.500;14,50000;20,00000;\r\n"));
}

void TestLiveValues::fullDiskIsToldAtOnce()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    QString reason;
    try {
        tLiveRecorder recorder(QStringLiteral("/dev/full"), tCsvExportSettings::Defaults(cGerman), cGerman,
                               QStringLiteral("bar"), QStringLiteral("°C"));
    } catch (const eException &error) {
        reason = error.Message();
    }
    QCOMPARE(reason, QStringLiteral("Die Datei \"/dev/full\" kann nicht geschrieben werden. "
                                    "Der Datenträger ist voll."));
}

void TestLiveValues::sizeLimitLeavesCompleteLines()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("live.csv"));
    qint64 rows = 0;
    // Gaps write out at once: each value and gap pair reaches the file before the next one.
    const QString reason = FailureUnderSizeLimit(1000, [&] {
        tLiveRecorder recorder(file, tCsvExportSettings::Defaults(cGerman), cGerman, QStringLiteral("bar"),
                               QStringLiteral("°C"));
        for (int i = 0; i < 100; i += 2) {
            recorder.Add({At(i), 1.0 + i, 20.0}, QStringLiteral("bar"), QStringLiteral("°C"));
            recorder.AddGap(At(i + 1));
            rows = recorder.Rows();
        }
    });
    QVERIFY2(reason.endsWith(
                 QStringLiteral("Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).")),
             qPrintable(reason));
    const QByteArray bytes = ReadAll(file);
    QVERIFY(bytes.size() <= 1000);
    QVERIFY2(bytes.endsWith("\r\n"), bytes.right(40).constData());
    // Every line whole: the title, then rows of three fields each.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
    QCOMPARE(lines.size(), rows + 1);
    for (const QByteArray &line : lines)
        QCOMPARE(line.count(';'), 3);
}

QTEST_GUILESS_MAIN(TestLiveValues)
void TestLiveValues::spoolKeepsTheRowsOnDisk()
{
    QTemporaryDir folder;
    tRecordingInfo info{QStringLiteral("SF6kg/m³"), QStringLiteral("°C"), 6, 500, QStringLiteral("70001234")};
    qint64 rows = 0;
    std::unique_ptr<tRecordingSpool> spool;
    // A full disk is told with its reason; the rows before it stay.
    const QString reason = FailureUnderSizeLimit(24 * 10 + 5, [&] {
        spool = std::make_unique<tRecordingSpool>(info, folder.path());
        for (int i = 0; i < 100; ++i) {
            spool->Add({At(i), 30.0 + i, 20.0});
            if (i % 3 == 0) {
                // A silence is kept once.
                spool->Add(tLiveSample::Gap(At(i)));
                spool->Add(tLiveSample::Gap(At(i)));
            }
            rows = spool->Rows();
        }
    });
    QVERIFY2(reason.contains(QStringLiteral("kann nicht weitergeschrieben werden")), qPrintable(reason));
    QCOMPARE(rows, 10);
    // No file with a name is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    const tRawLog log = spool->Log(tDevice::VorlaSF6);
    QCOMPARE(log.Origin, tLogOrigin::Recording);
    tLogHeaderInfo header;
    tLogValueLists lists;
    log.Rebuild(header, lists);
    QCOMPARE(lists.RowCount(), 10);
    QCOMPARE(lists.Measurand, 6);
    QCOMPARE(header.MeasurandName, QStringLiteral("SF6Density"));
    QCOMPARE(lists.PressureCaption, QStringLiteral("SF6kg/m³"));
    QCOMPARE(header.Serial, QStringLiteral("70001234"));
    QCOMPARE(double(lists.mMesswertlisteDruck[0]), 30.0);
    QVERIFY(lists.mMesswertlisteDruck.IsError(1));
    QVERIFY(lists.mMesswertlisteTemperatur.IsError(1));
    QCOMPARE(lists.mMesswertlisteZeit[9], At(6));
}

void TestLiveValues::damagedRecordingIsRefused_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("told");
    QByteArray two;
    RecordedLog::AppendRow(two, {At(0), 1.0, 20.0});
    RecordedLog::AppendRow(two, {At(1), 1.0, 20.0});
    QByteArray backwards;
    RecordedLog::AppendRow(backwards, {At(1), 1.0, 20.0});
    RecordedLog::AppendRow(backwards, {At(0), 1.0, 20.0});
    const QByteArray header = RecordedLog::Header({QStringLiteral("bar"), QStringLiteral("°C"), 1, 0, {}});
    QTest::newRow("no JSON") << QByteArray("\x01\x02") << two << QStringLiteral("nicht der einer Aufzeichnung");
    QTest::newRow("another document") << QByteArray(R"({"content":"profile","format":1})") << two
                                      << QStringLiteral("nicht der einer Aufzeichnung");
    QTest::newRow("later format") << QByteArray(R"({"content":"live values","format":2})") << two
                                  << QStringLiteral("Format 2");
    QTest::newRow("half a row") << header << two.left(30) << QStringLiteral("beschädigt (30 Bytes)");
    QTest::newRow("time runs back") << header << backwards << QStringLiteral("beschädigt (Zeile 2)");
}

void TestLiveValues::damagedRecordingIsRefused()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, rows);
    QFETCH(QString, told);
    tRawLog log{tDevice::Vorla, header, tLogRecords(rows), tLogOrigin::Recording};
    tLogHeaderInfo info;
    tLogValueLists lists;
    QString message;
    try {
        log.Rebuild(info, lists);
    } catch (const eException &error) {
        message = error.Message();
    }
    QVERIFY2(message.contains(told), qPrintable(message));
}

#include "TestLiveValues.moc"

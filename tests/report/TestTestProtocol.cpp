/*
 * Tests the writer of test-protocol PDFs end to end. Each slot builds a synthetic log with MakeLog
 * and turns it into protocol data through the Data helper, which runs the evaluator on the given
 * settings and fixes the creation time, version and page size. It then writes a PDF and reads it
 * back as text with the poppler tools. German is the default locale for the whole run, set in
 * initTestCase, and slots that switch language, translator or paper region restore it so later
 * slots still match German text. ProtocolsAreKept and CalibrationDate also write into a log
 * archive: SQLite files in the temporary folder, or a PostgreSQL server the fixture starts.
 */
#include "core/DateTime.h"
#include "export/LogValueLists.h"
#include "export/RecordedLog.h"
#include "analysis/TestProgram.h"
#include "report/KeptCalibrations.h"
#include "report/KeptProtocols.h"
#include "report/TestProtocol.h"
#include "archive/ArchiveJournal.h"
#include "tests/support/RestrictedRole.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include "core/OutputFile.h"
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <clocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace
{
// Start of every synthetic log, counted in days, since a minute is 1/1440 below. The expected
// strings show it printed as 09.12.2025 06:00:00, so minute m of the log reads as 06:00 plus m
// minutes.
constexpr double cStart = 46000.25;

// 10 bar falling by 1 mbar a minute for 100 minutes at 20 °C, with an error reading in row 50.
void MakeLog(tLogValueLists &pLists, tLogHeaderInfo &pHeader, int pRows = 101)
{
    // Header and lists get the same unit in one chained assignment, so "bar" follows every
    // pressure figure the tests look for.
    pHeader.PressureUnitName = pLists.PressureUnitName = pLists.PressureCaption = QStringLiteral("bar");
    pHeader.TemperatureUnitName = pLists.TemperatureUnitName = QStringLiteral("°C");
    pHeader.HasStartStop = true;
    pHeader.TimestampStart = cStart;
    // With the default 101 rows the stop lies 100 minutes after the start: 07:40:00, and a
    // duration of 1:40:00.
    pHeader.TimestampStop = cStart + (pRows - 1) / 1440.0;
    pHeader.Serial = QStringLiteral("123456789");
    // 60 agrees with the one-minute spacing of the timestamps appended below.
    pHeader.Interval = 60;
    pHeader.MeasurandName = QStringLiteral("Pressure");
    pLists.Measurand = 1;
    pLists.AddCategory(vkPressure);
    pLists.AddCategory(vkTemp);
    for (int i = 0; i < pRows; ++i) {
        pLists.mMesswertlisteZeit << cStart + i / 1440.0;
        // Row i reads 10 - 0.001·i: row 0 gives 10,0000, row 100 gives 9,9000, a drop of 0,1000
        // bar. Row 50, the 51st row, which the protocol names as "Nr. 51", holds 0.0 instead.
        pLists.mMesswertlisteDruck << (i == 50 ? 0.0 : 10.0 - 0.001 * i);
        if (i == 50)
            pLists.mMesswertlisteDruck.MarkLastError();
        pLists.mMesswertlisteTemperatur << 20.0;
    }
}

// The text of a PDF as pdftotext reads it (layout kept, pages split by form feeds).
QString PdfText(const QString &pFile)
{
    // Runs pdftotext, with "-" as the target so the text arrives on standard output.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pFile, QStringLiteral("-")});
    // A timeout after 60 s or a non-zero exit returns the error text instead of failing here.
    // Every caller's contains check then fails and prints that text.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// One test object serves all slots. The temporary folder holds every PDF and SQLite file and goes
// away with the object. The PostgreSQL server is started only by the PostgreSQL row of
// ProtocolsAreKept.
class TestTestProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void FiguresAndVerdictInText();
    void ValueTableThinned();
    void RecordingOfTheLiveValues();
    // Each _data slot supplies rows; QtTest runs the slot of the same name once per row.
    void EvidenceOfTheData_data();
    void EvidenceOfTheData();
    void TimesInTheLanguagesStyle_data();
    void TimesInTheLanguagesStyle();
    void FailuresLeaveNoFile();
    void LetterWhereTheLocaleUsesIt();
    void Sf6DensityIsNoPressure();
    void ProtocolsAreKept_data();
    void ProtocolsAreKept();
    void EveryLanguage_data();
    void EveryLanguage();
    void CalibrationDate_data();
    void CalibrationDate();

private:
    // Shared builder of protocol data with fixed parties, origin and creation time.
    tProtocolData Data(tLogValueLists &pLists, tLogHeaderInfo &pHeader, const tTestSettings &pSettings);
    // QTemporaryDir removes its folder and contents when destroyed, so files from the slots don't
    // outlive the run.
    QTemporaryDir mDir;
    tPostgresServer mServer;
};

// Runs once before the slots. Every slot reads PDFs through poppler, so a missing tool stops the
// run with one clear message instead of many failed checks.
void TestTestProtocol::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QFAIL("pdftotext and pdftoppm (poppler-utils) are needed: scripts/install-deps.sh installs them");
    QVERIFY(mDir.isValid());
    // German by default, so the expected strings in every slot are German unless a slot switches.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Fills a fixed origin and fixed parties, and evaluates the log with the given settings, so the
// settings alone decide the verdict. It then overwrites creation time, version and page size so
// the PDF's content does not depend on when or where the test runs.
tProtocolData TestTestProtocol::Data(tLogValueLists &pLists, tLogHeaderInfo &pHeader, const tTestSettings &pSettings)
{
    tProtocolOrigin origin;
    origin.Instrument.Model = QStringLiteral("HTM4400");
    origin.Instrument.Serial = QStringLiteral("123456789");
    origin.Instrument.Firmware = QStringLiteral("1.1.7");
    origin.Instrument.Tag = QStringLiteral("MP-12");
    origin.LogNumber = 3;
    // Sixty-four 'a' characters as the log digest. FiguresAndVerdictInText and EvidenceOfTheData
    // look for exactly this string in page footers.
    origin.Sha256 = QByteArray(64, 'a');
    // Archive entry 12 makes "Eintrag 12" and "archive verify 12" appear; EvidenceOfTheData
    // overwrites it with 0 for its rows without an archive.
    origin.ArchiveId = 12;
    const tProtocolParties parties{QStringLiteral("Muster GmbH"), QStringLiteral("Erika Prüfer"),
                                   QStringLiteral("Stadtwerke"), QStringLiteral("Umspannwerk Nord"),
                                   QStringLiteral("Leitung 7")};
    tProtocolData data = tTestProtocol::Data(parties, origin, pHeader, pLists,
                                             tTestEvaluator::Evaluate(pHeader, pLists, pSettings));
    data.ProgramVersion = QStringLiteral("1.2.3.4");
    // A local time, as the protocol prints it: the same date in every time zone.
    data.Created = QDateTime(QDate(2025, 12, 1), QTime(9, 30));
    // A fixed page size; LetterWhereTheLocaleUsesIt resets it so the writer picks the size from
    // the region.
    data.PageSize = QPageSize(QPageSize::A4);
    return data;
}

void TestTestProtocol::FiguresAndVerdictInText()
{
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    tTestSettings settings;
    // The log drops 0,1000 bar, within 0,2000 allowed, so this first protocol passes.
    settings.AllowedDrop = 0.2;
    // 3600 s is below the log's 6000 s (100 minutes), so the duration cannot fail the test.
    settings.MinDurationSeconds = 3600;
    const QString file = mDir.filePath(QStringLiteral("pass.pdf"));
    tTestProtocol::WritePdf(file, Data(lists, header, settings));
    const QString text = PdfText(file);
    for (const QString &part : {QStringLiteral("Prüfprotokoll"), QStringLiteral("Druckprüfung: BESTANDEN"),
                                QStringLiteral("Muster GmbH"), QStringLiteral("Umspannwerk Nord"),
                                QStringLiteral("HTM4400"), QStringLiteral("123456789"), QStringLiteral("MP-12"),
                                QStringLiteral("10,0000 bar"), QStringLiteral("9,9000 bar"),
                                QStringLiteral("-0,1000 bar"), QStringLiteral("0,2000 bar"), QStringLiteral("1:40:00"),
                                QStringLiteral("Nr. 51"), QStringLiteral("Ort, Datum"),
                                QStringLiteral("09.12.2025 06:00:00"), QStringLiteral("1.2.3.4")})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
    // The log's measurand in the protocol's language, not the instrument table's name.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Messgröße\\s+Druck\\n"))), qPrintable(text));
    // Every page carries the hash and its number of all.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(!pages.isEmpty());
    for (int i = 0; i < pages.size(); ++i) {
        // The footer stands at the page's end.
        QVERIFY2(pages[i].contains(QString(64, QLatin1Char('a'))), qPrintable(pages[i].right(500)));
        // Page i, counting from 1, must end with "i / n", n being the page count. The $ anchors at
        // the end of that page's text, so the number must stand last.
        QVERIFY2(pages[i].contains(QRegularExpression(QStringLiteral("\\b%1\\s*/\\s*%2\\s*$").arg(i + 1).arg(pages.size()))),
                 qPrintable(pages[i].right(500)));
    }

    // A failed test says so, with its reason.
    settings.AllowedDrop = 0.05;
    const QString failed = mDir.filePath(QStringLiteral("fail.pdf"));
    tTestProtocol::WritePdf(failed, Data(lists, header, settings));
    const QString failedText = PdfText(failed);
    QVERIFY2(failedText.contains(QStringLiteral("NICHT BESTANDEN")), qPrintable(failedText));
    QVERIFY2(failedText.contains(QStringLiteral("größer als erlaubt")), qPrintable(failedText));

    // Page 1 as a picture, kept in the build folder to be looked at.
    const QString png = QDir::current().filePath(QStringLiteral("protocol-page1"));
    // Removed first, so a picture left by an earlier run cannot pass the size check.
    QFile::remove(png + QStringLiteral(".png"));
    QProcess render;
    // Renders at 80 dpi from page 1. With -singlefile pdftoppm adds ".png" and no page number to
    // the given name.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                  QStringLiteral("1"), QStringLiteral("-singlefile"), file, png});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    // A rendering under 10000 bytes is taken as empty or nearly so.
    QVERIFY(QFileInfo(png + QStringLiteral(".png")).size() > 10000);
}

void TestTestProtocol::ValueTableThinned()
{
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    tTestSettings settings;
    // The test period runs from minute 10 to minute 60: 06:10:00 to 07:00:00.
    settings.From = cStart + 10 / 1440.0;
    settings.To = cStart + 60 / 1440.0;
    tProtocolData data = Data(lists, header, settings);
    data.ValueTable = true;
    // One table row every 600 s. Rows 11, 21, … 61 (1-based) carry minutes 10, 20, … 60.
    data.TableStepSeconds = 600;
    const QString file = mDir.filePath(QStringLiteral("table.pdf"));
    tTestProtocol::WritePdf(file, data);
    const QString text = PdfText(file);
    QVERIFY2(text.contains(QStringLiteral("Werte des Prüfzeitraums")), qPrintable(text));
    // Rows 11, 21, ..., 61 (one every ten minutes), row 51 an error reading; none between.
    for (int row = 11; row <= 61; row += 10)
        QVERIFY2(text.contains(QStringLiteral("09.12.2025 %1:%2:00").arg(6 + (row - 1) / 60, 2, 10, QLatin1Char('0'))
                                   .arg((row - 1) % 60, 2, 10, QLatin1Char('0'))),
                 qPrintable(QString::number(row)));
    // Minute 15 lies between two steps and must be left out.
    QVERIFY(!text.contains(QStringLiteral("09.12.2025 06:15:00")));
    // Row 51, at 06:50, is inside the period and on a step, so its error reading appears as
    // "Fehler".
    QVERIFY(text.contains(QStringLiteral("Fehler")));

    // A step that does not divide the period: every seventh minute, and the period's last row all the same.
    data.TableStepSeconds = 420;
    tTestProtocol::WritePdf(file, data);
    const QString seventh = PdfText(file);
    QVERIFY2(seventh.contains(QStringLiteral("09.12.2025 06:59:00")), qPrintable(seventh));
    QVERIFY2(seventh.contains(QStringLiteral("09.12.2025 07:00:00")), qPrintable(seventh));
    QVERIFY(!seventh.contains(QStringLiteral("09.12.2025 06:58:00")));
}

// A recording of the live values: its origin named, its rows half a second apart told apart, a silence an error
// reading in both columns.
void TestTestProtocol::RecordingOfTheLiveValues()
{
    tLogValueLists lists;
    tLogHeaderInfo header;
    QByteArray rows;
    // Eight samples half a second apart; sample 4, at 2.0 s, is a silence recorded as a gap.
    for (int i = 0; i < 8; ++i)
        RecordedLog::AppendRow(rows, i == 4 ? tLiveSample::Gap(cStart + i * 0.5 / cSecondsPerDay)
                                            : tLiveSample{cStart + i * 0.5 / cSecondsPerDay, 5.0 - 0.001 * i, 21.0});
    // Rebuilds header and value lists from the recorded bytes, as a stored recording would be read
    // back.
    RecordedLog::Rebuild(RecordedLog::Header({QStringLiteral("bar"), QStringLiteral("°C"), 1, 500, QStringLiteral("41001234")}),
                         rows, header, lists);
    tProtocolData data = Data(lists, header, tTestSettings());
    data.LogNumber = 0;
    data.ValueTable = true;
    // A half-second step keeps every recorded row, so the times need milliseconds to stay apart:
    // sample 3 reads 06:00:01.500.
    data.TableStepSeconds = 0.5;
    const QString file = mDir.filePath(QStringLiteral("recording.pdf"));
    tTestProtocol::WritePdf(file, data);
    const QString text = PdfText(file);
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Herkunft +Aufzeichnung der Live-Werte"))), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("09.12.2025 06:00:01.500")), qPrintable(text));
    // The gap at 2.0 s shows as an error in both the pressure and the temperature column.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("09.12.2025 06:00:02.000 +Fehler +Fehler"))), qPrintable(text));
}

// What proves the data: the archive's entry with the log's digest, the file of the values beside the protocol with
// its SHA-256, both, or plainly none; a digest nobody can check is never printed. Every page's footer carries the
// digest a reader can check.
void TestTestProtocol::EvidenceOfTheData_data()
{
    // A zero archive id stands for a log that is not archived; renewed marks a digest recomputed
    // for the new format.
    QTest::addColumn<qint64>("archiveId");
    QTest::addColumn<bool>("renewed");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("footer");
    // Same digest as Data's origin.Sha256.
    const QString log(64, QLatin1Char('a'));
    // Same digest as the evidence file that EvidenceOfTheData adds when csv is set.
    const QString file(64, QLatin1Char('c'));
    // Only archived: the log digest is in the footer, and neither a file nor a renewal note is
    // printed.
    QTest::newRow("archived") << qint64(12) << false << false
                              << QStringList{"Log-Archiv", "Eintrag 12", log, "archive verify 12"}
                              << QStringList{"Werte-Datei", "neu berechnet", "Keiner"} << log;
    QTest::newRow("archived, digest renewed")
        << qint64(12) << true << false
        << QStringList{"Eintrag 12", log, "Prüfsumme bei der Übernahme ins neue Format neu berechnet"}
        << QStringList{"Keiner"} << log;
    // With both archive and file, the footer carries the file's digest, and the text shows both
    // with the sha256sum hint.
    QTest::newRow("archived with its file") << qint64(12) << false << true
                                            << QStringList{"Eintrag 12", log, "Werte.csv", file, "sha256sum"}
                                            << QStringList{"Keiner"} << file;
    QTest::newRow("archive off, file") << qint64(0) << false << true << QStringList{"Werte.csv", file}
                                       << QStringList{log, "Log-Archiv", "Keiner"} << file;
    // No archive and no file: a plain sentence, no digest at all, and a footer saying there is no
    // proof.
    QTest::newRow("archive off, no file")
        << qint64(0) << false << false
        << QStringList{"Keiner: der Log ist nicht im Archiv, und keine Datei der Werte wurde neben dem Protokoll "
                       "geschrieben."}
        << QStringList{log, "Log-Archiv", "Werte-Datei"} << QStringLiteral("Kein Nachweis der Daten");
}

void TestTestProtocol::EvidenceOfTheData()
{
    QFETCH(qint64, archiveId);
    QFETCH(bool, renewed);
    QFETCH(bool, csv);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    QFETCH(QString, footer);
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    tProtocolData data = Data(lists, header, tTestSettings());
    data.ArchiveId = archiveId;
    data.DigestRenewed = renewed;
    if (csv)
        data.Evidence = tProtocolEvidence{QStringLiteral("Werte.csv"), QByteArray(64, 'c')};
    // Two pages at least: the footer is on each.
    data.ValueTable = true;
    // A 60 s step lists all 101 rows, which fills more than one page.
    data.TableStepSeconds = 60;
    const QString file = mDir.filePath(QStringLiteral("evidence.pdf"));
    tTestProtocol::WritePdf(file, data);
    const QString text = PdfText(file);
    // Runs of whitespace collapse to one space, so phrases that -layout wraps or pads across
    // columns still match.
    const QString joined = QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const QString &part : shown)
        QVERIFY2(joined.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
    for (const QString &part : absent)
        QVERIFY2(!joined.contains(part), qPrintable(part + QStringLiteral(" in:\n") + text));
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // At least two pages, or the footer check below would prove nothing about later pages.
    QVERIFY(pages.size() > 1);
    for (const QString &page : pages)
        QVERIFY2(page.contains(footer), qPrintable(page.right(500)));
}

// The log's times in the style of the protocol's language, as the value list writes them; the moment the protocol
// was made in the local time with its zone.
void TestTestProtocol::TimesInTheLanguagesStyle_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("calibrated");
    QTest::addColumn<QString>("created");
    // Only the default locale changes between rows and no translator is loaded, so words such as
    // "erstellt" stay German while date formats follow the locale.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "09.12.2025 06:00:00 – 09.12.2025 07:40:00"
                            << "03.02.2025" << "erstellt \\d\\d\\.\\d\\d\\.2025 \\d\\d:\\d\\d:\\d\\d \\S+";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << "12/9/2025 06:00:00 – 12/9/2025 07:40:00" << "2/3/2025"
                             << "erstellt \\d+/\\d+/2025 \\d\\d:\\d\\d:\\d\\d \\S+";
}

void TestTestProtocol::TimesInTheLanguagesStyle()
{
    QFETCH(QLocale, language);
    QFETCH(QString, period);
    QFETCH(QString, calibrated);
    QFETCH(QString, created);
    QLocale::setDefault(language);
    // The guard restores German even when a QVERIFY below returns early, so later slots are not
    // run in English.
    const auto german = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); });
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    // Gives the header a calibration date of 3 February 2025, which must appear in the locale's
    // short date form.
    header.CalDate = EncodeDate(2025, 2, 3);
    const QString file = mDir.filePath(QStringLiteral("times.pdf"));
    tTestProtocol::WritePdf(file, Data(lists, header, tTestSettings()));
    const QString text = PdfText(file);
    for (const QString &part : {period, calibrated})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
    QVERIFY2(text.contains(QRegularExpression(created)), qPrintable(text));
    // Neither the log's day nor the creation day may appear in ISO form.
    QVERIFY2(!text.contains(QStringLiteral("2025-12-09")) && !text.contains(QStringLiteral("2025-12-01")),
             qPrintable(text));
}

// An unwritable place and an evaluation that failed: a clear message, and neither a file nor a temporary one left.
void TestTestProtocol::FailuresLeaveNoFile()
{
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    const tProtocolData data = Data(lists, header, tTestSettings());
    // Nested folders that don't exist, so writing cannot open the file.
    const QString missingFolder = mDir.filePath(QStringLiteral("no/such/folder/p.pdf"));
    try {
        tTestProtocol::WritePdf(missingFolder, data);
        // Reached only when WritePdf returns without throwing.
        QFAIL("no error for an unwritable path");
    } catch (const eException &error) {
        // The message must name the path, so the user sees which file failed.
        QVERIFY2(error.Message().contains(missingFolder), qPrintable(error.Message()));
    }

    QDir folder(mDir.filePath(QStringLiteral("bad")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString target = folder.filePath(QStringLiteral("p.pdf"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier protocol");
    }
    tTestSettings outside;
    // A period 10 to 11 days after the start, far past the 100-minute log, so no evaluation of it
    // can succeed.
    outside.From = cStart + 10;
    outside.To = cStart + 11;
    QVERIFY_THROWS_EXCEPTION(eException, tTestProtocol::WritePdf(target, Data(lists, header, outside)));
    // Only the earlier file remains, with no temporary sibling left by the failed write.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("p.pdf")});
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The earlier protocol's bytes are untouched; the failure replaced nothing.
    QCOMPARE(kept.readAll(), QByteArray("earlier protocol"));
}

// The paper of the user's region (LC_PAPER): Letter in the US, A4 elsewhere, whatever language the program speaks.
void TestTestProtocol::LetterWhereTheLocaleUsesIt()
{
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    // Copied because setlocale's result may point into a buffer that the next setlocale call
    // overwrites.
    const QByteArray before = setlocale(LC_PAPER, nullptr);
    const auto pageSize = [&](const char *pRegion, const QLocale &pLanguage) {
        // setlocale returns null when the region is not installed; the message then makes the
        // check below fail visibly.
        if (!setlocale(LC_PAPER, pRegion))
            return QStringLiteral("no locale %1").arg(QLatin1String(pRegion));
        QLocale::setDefault(pLanguage);
        tProtocolData data = Data(lists, header, tTestSettings());
        // Cleared so the writer chooses the paper itself instead of using Data's A4.
        data.PageSize.reset();
        const QString file = mDir.filePath(QStringLiteral("size.pdf"));
        tTestProtocol::WritePdf(file, data);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        // pdfinfo prints the page size with a name in brackets, such as "(letter)" or "(A4)".
        info.waitForFinished(60000);
        return QString::fromUtf8(info.readAllStandardOutput());
    };
    // US region with German language, then German region with English language: the paper must
    // follow the region alone.
    const QString us = pageSize("en_US.UTF-8", QLocale(QLocale::German, QLocale::Germany));
    const QString german = pageSize("de_DE.UTF-8", QLocale(QLocale::English, QLocale::UnitedStates));
    // Both settings are restored before any check, so a failure does not leave the process on a
    // changed locale.
    setlocale(LC_PAPER, before.constData());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY2(us.contains(QStringLiteral("(letter)")), qPrintable(us));
    QVERIFY2(german.contains(QStringLiteral("(A4)")), qPrintable(german));
}

// An SF6 density log: its test and its drop are named by the density, the rate says what it is computed on, and
// large figures are grouped as the language groups them.
void TestTestProtocol::Sf6DensityIsNoPressure()
{
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    // A density unit in header and lists instead of bar.
    header.PressureUnitName = lists.PressureUnitName = lists.PressureCaption = QStringLiteral("g/l SF6");
    header.MeasurandName = QStringLiteral("SF6Density");
    lists.Measurand = 6;
    lists.SF6Rows = true;
    tTestSettings settings;
    settings.AllowedDrop = 0.2;
    const QString file = mDir.filePath(QStringLiteral("density.pdf"));
    tTestProtocol::WritePdf(file, Data(lists, header, settings));
    const QString text = PdfText(file);
    // The drop test passes at 0,2 allowed, while the leak rate fails: the two verdicts are
    // independent.
    for (const QString &part : {QStringLiteral("Dichteprüfung: BESTANDEN"), QStringLiteral("Erlaubter Dichteabfall"),
                                QStringLiteral("Dichteabfall (Anfang − Ende)"), QStringLiteral("SF6-Dichte, wie das Gerät"),
                                QStringLiteral("SF6-Leckrate: NICHT BESTANDEN")})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
    // No pressure wording may leak into a density protocol.
    QVERIFY2(!text.contains(QStringLiteral("Druckprüfung")) && !text.contains(QStringLiteral("Druckabfall")),
             qPrintable(text));
    // 1 % in 100 minutes: 5,259.6 %/year, written 5.259,6…
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Leckrate +5\\.2\\d\\d,\\d{3} %/Jahr"))), qPrintable(text));
}

// Every protocol of an archived log is kept with its digest: made again it is the same file byte for byte, though
// made an hour later, and journalled as handed out again; one that says something else is a new entry that replaces it; a kept file changed behind the
// program's back is named by the journal's check and never handed out again.
void TestTestProtocol::ProtocolsAreKept_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("SQLite") << QStringLiteral("SQLite");
    QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL");
}

void TestTestProtocol::ProtocolsAreKept()
{
    QFETCH(QString, engine);
    tArchiveLocation location;
    if (engine == u"SQLite") {
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mDir.filePath(QStringLiteral("kept.sqlite"));
    } else {
        // Start returns an empty text on success and the reason otherwise.
        const QString started = mServer.Start();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QString error;
        // The archive is reached through a restricted role, so keeping and journalling must work
        // without owner rights.
        location = RestrictedArchive(mServer, QStringLiteral("velk_program"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    // Default settings through {}.
    const tProtocolData data = Data(lists, header, {});
    tLogArchive archive(location);
    // PdfBytes gives the protocol in memory; Keep stores those bytes in the archive.
    const QByteArray first = tTestProtocol::PdfBytes(data);
    const tKeptProtocol kept = tKeptProtocols::Keep(archive, data, first, QStringLiteral("Protokoll.pdf"));
    // A first protocol: new row, not made before, replacing nothing.
    QVERIFY(kept.Id > 0 && !kept.MadeBefore && kept.Replaces == 0);
    QCOMPARE(kept.Pdf, first);

    tProtocolData later = data;
    // An hour later the printed creation time differs, so the bytes differ too.
    later.Created = data.Created.addSecs(3600);
    const QByteArray again = tTestProtocol::PdfBytes(later);
    QVERIFY(again != first);
    // Same content apart from the time, so Keep hands back the stored protocol: same id, the first
    // bytes, and the first creation time.
    const tKeptProtocol same = tKeptProtocols::Keep(archive, later, again, QStringLiteral("Protokoll.pdf"));
    QVERIFY(same.MadeBefore);
    QCOMPARE(same.Id, kept.Id);
    QCOMPARE(same.Pdf, first);
    QCOMPARE(same.MadeAt, data.Created);
    const QString file = mDir.filePath(QStringLiteral("again-%1.pdf").arg(engine));
    tOutputFile::WriteWhole(file, same.Pdf);
    // The handed-out file still shows the original day, 01.12.2025.
    QVERIFY2(PdfText(file).contains(QStringLiteral("01.12.2025")), qPrintable(PdfText(file)));

    tProtocolData other = data;
    // A different customer changes what the protocol says, so it becomes a new entry replacing the
    // first.
    other.Parties.Customer = QStringLiteral("Netzgesellschaft");
    const tKeptProtocol replacing =
        tKeptProtocols::Keep(archive, other, tTestProtocol::PdfBytes(other), QStringLiteral("Protokoll.pdf"));
    QVERIFY(!replacing.MadeBefore);
    QCOMPARE(replacing.Replaces, kept.Id);
    // The journal's beginning; kept; handed out again (journalled, nothing written but the journal's entry); replaced.
    const QList<tJournalEntry> journal = archive.Journal();
    // The journal's opening entry, the first keep, the reissue, and the replacement: four in
    // order.
    QCOMPARE(journal.size(), 4);
    QCOMPARE(journal[1].Act, QStringLiteral("protocol"));
    QCOMPARE(journal[2].Act, QStringLiteral("reissue"));
    QCOMPARE(journal[2].Subject, QStringLiteral("protocols"));
    QCOMPARE(journal[2].SubjectId, kept.Id);
    // The reissue writes no row, so there is no row digest; only the file's SHA-256 is named in
    // its text.
    QVERIFY(journal[2].RowSha256.isEmpty());
    QVERIFY2(journal[2].What.contains(QStringLiteral("handed out again, file Protokoll.pdf, the kept file SHA-256 ") +
                                      QString::fromLatin1(kept.Sha256)),
             qPrintable(journal[2].What));
    QCOMPARE(journal[3].Act, QStringLiteral("protocol"));
    QCOMPARE(journal[3].Corrects, kept.Id);
    QVERIFY2(journal[3].What.contains(QStringLiteral("replaces protocol %1").arg(kept.Id)), qPrintable(journal[3].What));
    // Sound before tampering, so the failure below can come only from the changed byte.
    QVERIFY(archive.CheckJournal().Sound());

    // One byte of the kept file changed as its administrator could.
    {
        const bool sqlite = engine == u"SQLite";
        // A separate named connection that writes behind the archive object's back.
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                                                    QStringLiteral("tamper"));
        db.setDatabaseName(sqlite ? location.Path : location.Database);
        db.setHostName(location.Host);
        db.setPort(location.Port);
        // No user for SQLite, the fixture's user for PostgreSQL.
        db.setUserName(sqlite ? QString() : tPostgresServer::User);
        QVERIFY(db.open());
        QByteArray changed = first;
        // Flips the lowest bit of the middle byte: one byte differs, length unchanged.
        changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 1);
        QSqlQuery query(db);
        QVERIFY(query.prepare(QStringLiteral("UPDATE protocols SET pdf = ? WHERE id = ?")));
        query.addBindValue(changed);
        query.addBindValue(kept.Id);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    // Removed after the block ends, since Qt warns when a connection is removed while a
    // QSqlDatabase for it still exists.
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
    const tJournalCheck check = archive.CheckJournal();
    // The check names exactly one problem: the tampered row's digest.
    QCOMPARE(check.Texts(),
             QStringList{QStringLiteral("protocols row %1: the kept file no longer matches its digest").arg(kept.Id)});
    // Keeping the unchanged data again does not hand out the tampered file. It makes a new row,
    // which replaces the latest entry, the replacing protocol.
    const tKeptProtocol renewed = tKeptProtocols::Keep(archive, data, first, QStringLiteral("Protokoll.pdf"));
    QVERIFY(!renewed.MadeBefore);
    QVERIFY(renewed.Id > replacing.Id);
    QCOMPARE(renewed.Replaces, replacing.Id);
}

// A protocol in each language of the program, from its translation as the program loads it: the title, the test and
// its verdict in that language, its figures in that language's numbers, and Cyrillic and Polish letters (a party's
// names) as text in the PDF, every font embedded.
void TestTestProtocol::EveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"de", "en", "es", "fr", "it", "ru", "pl"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTestProtocol::EveryLanguage()
{
    QFETCH(QString, code);
    // A comma-separated list fixed at build time; listed languages are skipped, not failed.
    if (QStringLiteral(VELK_PENDING_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts).contains(code))
        QSKIP("translation not finished yet: listed in VELK_PENDING_LANGUAGES (tests/CMakeLists.txt)");
    QTranslator translator;
    // German is the source language, so it needs no translator.
    if (code != u"de") {
        // The translation is loaded from the resources as the program loads it; a failed load
        // fails the row and names the code.
        QVERIFY2(translator.load(QStringLiteral(":/report-i18n/velk-qvt_%1.qm").arg(code)), qPrintable(code));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Numbers and dates follow the language's own locale.
    QLocale::setDefault(QLocale(code));
    // The guard is declared after the translator and so is destroyed first: the translator is
    // removed while it still exists.
    const auto german = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    });
    // The same contexts and source texts as the writer, so the expected words are the translated
    // ones.
    const QString title = QCoreApplication::translate("tTestProtocol", "Prüfprotokoll");
    const QString test = QCoreApplication::translate("tTestFigures", "Druckprüfung");
    const QString passed = QCoreApplication::translate("tTestSection", "BESTANDEN");
    // A translation still equal to German would pass the text check unnoticed, so it is rejected
    // here.
    if (code != u"de")
        QVERIFY2(title != QStringLiteral("Prüfprotokoll") && passed != QStringLiteral("BESTANDEN"), qPrintable(title));

    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    tTestSettings settings;
    settings.AllowedDrop = 0.2;
    tProtocolData data = Data(lists, header, settings);
    // Cyrillic and Polish names must come out as extractable text, not as glyphs without a
    // mapping.
    data.Parties.Technician = QStringLiteral("Пётр Иванов");
    data.Parties.Site = QStringLiteral("Łódź, Żółkiewskiego");
    const QString file = mDir.filePath(QStringLiteral("language-%1.pdf").arg(code));
    tTestProtocol::WritePdf(file, data);
    // Words broken over lines by the layout are joined again.
    const QString text = PdfText(file).simplified();
    // The end pressure in the locale's decimal form, such as "9,9000" in German and "9.9000" in
    // English.
    for (const QString &part : {title, test, passed, QLocale().toString(9.9, 'f', 4) + QStringLiteral(" bar"),
                                QStringLiteral("Пётр Иванов"), QStringLiteral("Łódź, Żółkiewskiego")})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));

    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {file});
    QVERIFY(fonts.waitForFinished(60000));
    QCOMPARE(fonts.exitCode(), 0);
    // name, type, encoding, then emb sub uni object ID: the lines under the two header lines.
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines)
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"))),
                 qPrintable(QStringLiteral("font not embedded: ") + line));
}

void TestTestProtocol::CalibrationDate_data()
{
    // told: the instrument reports a calibration date; checked: the archive holds a calibration
    // check of this instrument.
    QTest::addColumn<bool>("told");
    QTest::addColumn<bool>("checked");
    QTest::newRow("told by the instrument") << true << true;
    QTest::newRow("checked in the archive") << false << true;
    QTest::newRow("neither") << false << false;
}

// The last calibration on a program's protocol: as the instrument tells it; where it tells none, the instrument's
// latest calibration check in the archive, named with its certificate; where neither is known, the protocol says so,
// and a program that requires the date names it before anything is written.
void TestTestProtocol::CalibrationDate()
{
    QFETCH(bool, told);
    QFETCH(bool, checked);
    // A test program whose protocol requires the calibration date.
    const QByteArray json = R"({
      "format": "velk-qvt-test-program", "formatVersion": 1, "id": "hold", "name": {"de": "Haltetest"},
      "ruleBook": "Werksnorm", "edition": "1", "testType": {"de": "Haltetest"}, "pressureUnit": "bar",
      "phases": [{"id": "test", "name": {"de": "Prüfzeit"}, "minutes": 60,
                  "criterion": {"kind": "maxDrop", "value": 0.2}}],
      "protocol": ["calibrationDate"]})";
    tLogValueLists lists;
    tLogHeaderInfo header;
    MakeLog(lists, header);
    if (told)
        header.CalDate = EncodeDate(2025, 1, 20);
    tTestSettings settings;
    // Parsed from the text above; the file name is used only in messages.
    settings.Program = std::make_shared<const tTestProgram>(tTestProgram::Read(json, QStringLiteral("hold.json")));
    tProtocolData data = Data(lists, header, settings);
    // The program must accept the log, or the calibration checks below would test a failed
    // evaluation.
    QVERIFY2(data.Evaluation.Valid, qPrintable(data.Evaluation.Error));

    // One archive file per row, so the checks kept by one row are not seen by another.
    tLogArchive archive(tArchiveLocation::FromText(mDir.filePath(QStringLiteral("calibrations-%1%2.sqlite").arg(told).arg(checked))));
    // The certificate's number stands as the kept PDF's bytes.
    auto pdf = [](const QString &pNumber) { return pNumber.toUtf8(); };
    // Another instrument's check, the older and the latest of this one.
    const auto check = [&](const QString &pSerial, const QDateTime &pFinished) {
        tCalibrationRecord record;
        record.Instrument.Family = tDevice::Tesmo;
        record.Instrument.Model = QStringLiteral("HTM4400");
        record.Instrument.Serial = pSerial;
        record.Finished = pFinished;
        return tKeptCalibrations::Keep(archive, record, pdf);
    };
    // Another serial with the newest date overall: the lookup must not take it.
    check(QStringLiteral("987654321"), QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    std::optional<tKeptCalibration> latest;
    if (checked) {
        check(QStringLiteral("123456789"), QDateTime(QDate(2025, 3, 2), QTime(12, 0), Qt::UTC));
        // This instrument's later check is the one the protocol must name.
        latest = check(QStringLiteral("123456789"), QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC));
    }
    tTestProtocol::LookUpCalibration(data, archive);
    // The archive is used only when the instrument gave no date and a check exists.
    QCOMPARE(data.CalibrationCheck.has_value(), !told && checked);
    // Only when neither source knows the date does MissingFields report it.
    QCOMPARE(tTestProtocol::MissingFields(data), !told && !checked ? QStringList{QStringLiteral("Kalibrierdatum")}
                                                                   : QStringList());
    const QString file = mDir.filePath(QStringLiteral("calibration.pdf"));
    // Written even when the date is missing; the text then says that it is not known.
    tTestProtocol::WritePdf(file, data);
    const QString text = PdfText(file).simplified();
    const QString expected = told ? QStringLiteral("Kalibrierdatum 20.01.2025")
                             : checked
                                 ? QStringLiteral("Kalibrierdatum letzte Kalibrierprüfung %1 (Archiv, Zertifikat %2)")
                                       .arg(latest->MadeAt.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy")),
                                            latest->Number)
                                 : QStringLiteral("Kalibrierdatum nicht bekannt: vom Messgerät nicht gemeldet, keine "
                                                  "Kalibrierprüfung im Archiv");
    QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    // The firmware comes from Data's origin and stands beside the calibration.
    QVERIFY2(text.contains(QStringLiteral("Firmware 1.1.7")), qPrintable(text));
}

// Creates the application object that translators need and runs the slots in declaration order.
QTEST_MAIN(TestTestProtocol)

#include "TestTestProtocol.moc"

// The log archive in the windows, against the simulated Tesmo on a pseudo-terminal and an SQLite archive in the
// test's folder: a download of the logger page is shown at once, stored on the archive's thread and opens again in
// the archive window's view without the instrument; the window filters, sorts, exports and deletes; an archive that
// cannot be written leaves the log in the window and says so. While another program holds the archive (SQLite, and
// a PostgreSQL server of the test's own), the windows go on and tell the outcome once it lets go.

#include "archive/LogArchive.h"
#include "archive/RecordingArchive.h"
#include "core/DateTime.h"
#include "export/CsvWriter.h"
#include "export/LogFileName.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Tesmo.h"
#include "report/TestProtocol.h"
#include "sim/SimTesmo.h"
#include "tests/support/ArchiveLock.h"
#include "tests/support/LogBytes.h"
#include "tests/support/MainThreadGaps.h"
#include "tests/support/PostgresServer.h"
#include "ui/archive/AlignedLogsWindow.h"
#include "ui/archive/ArchiveTableModel.h"
#include "ui/archive/FrmArchive.h"
#include "ui/archive/FrmArchiveSettings.h"
#include "ui/common/MessageBoxes.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/logger/LogTestPanel.h"
#include "report/TestProtocol.h"
#include "ui/tesmo/TesmoLoggerPageDevice.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SimTesmoOnPort.h"
#include "tests/support/TestPaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int cPort = 244;
// How long another program holds the archive in the cases that wait for it: long enough that a window waiting on
// it would show, well below the archive's time-out (10 s), so the wait ends with the lock, not the time-out.
constexpr int cHeldMs = 4000;
// The longest the window's thread may go without its events meanwhile: half the hold.
constexpr qint64 cLongestGapMs = cHeldMs / 2;

QByteArray Record(std::uint8_t pKind, float pValue)
{
    return tSimTesmoLog::RecordBytes(pKind, pValue);
}

tSimTesmoState Factory()
{
    tSimTesmoState state;
    tSimTesmoLog log = tSimTesmoLog::Generated(QDateTime(QDate(2025, 6, 2), QTime(8, 0)), 0, 1, "KESSEL 1");
    log.Records = Record(0x10, 0) + Record(0x20, 21.5f) + Record(0x40, 1.0f) + Record(0x40, 1.25f) +
                  Record(0x20, 22.0f) + Record(0x40, -0.5f);
    log.ValueCount = 6;
    state.Logs = {log, tSimTesmoLog::Generated(QDateTime(QDate(2025, 6, 3), QTime(9, 0)), 300, 10, "LANG")};
    return state;
}

// A log as a download leaves it, stored with pModel, pSerial and a download time pDaysAgo days back.
qint64 StoreLog(tLogArchive &pArchive, const QString &pModel, const QString &pSerial, int pValues, int pDaysAgo)
{
    // Start and stop one hour apart; the day differs with the size, so the logs are told apart.
    const QDate day(2026, 11, 1 + pValues % 27);
    const QByteArray header =
        LogHeaderBytes(QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(9, 0)), quint32(pValues), 0, 10, QByteArray());
    QByteArray records;
    for (int i = 0; i < pValues / 2; ++i)
        records += Record(0x40, 1.0f + float(i) / 100) + Record(0x20, 20.0f);
    const tRawLog raw{pModel == QLatin1String("HTM4100") ? tDevice::Tesmo : tDevice::Vorla, header, tLogRecords(records)};
    tLogHeaderInfo info;
    tLogValueLists lists;
    raw.Rebuild(info, lists);
    tArchiveEntry entry =
        tArchiveEntry::FromDownload({raw.Family, pModel, pSerial, QStringLiteral("01.00.000"), QString()}, 1, info, lists, raw);
    entry.DownloadedAt = QDateTime::currentDateTimeUtc().addDays(-pDaysAgo);
    return pArchive.Store(entry, raw).Id;
}

QByteArray Csv(const tRawLog &pRaw)
{
    tLogHeaderInfo info;
    tLogValueLists lists;
    pRaw.Rebuild(info, lists);
    return tCsvWriter::Bytes(lists, tCsvExportSettings::Defaults());
}

} // namespace

class TestArchiveUi : public QObject
{
    Q_OBJECT

    QTemporaryDir mFolder;
    std::unique_ptr<tSimTesmo> mSim;
    std::shared_ptr<iCommandLink> mLayer;
    std::unique_ptr<tTesmo> mTesmo;
    std::unique_ptr<tTesmoLoggerPageDevice> mDevice;
    tPostgresServer mServer;
    bool mServerStarted = false;
    int mCase = 0;

    tArchiveLocation Location() const
    {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mFolder.filePath(QStringLiteral("case%1.sqlite").arg(mCase));
        return location;
    }

    // Downloads log pIndex + 1 on a new logger page; the boxes it raised come in pBoxes, those of its store too
    // unless pStored is false (the store may still be waiting then).
    std::unique_ptr<TfrmLoggerPage> Download(int pIndex, QStringList &pBoxes, bool pStored = true)
    {
        auto page = std::make_unique<TfrmLoggerPage>();
        page->SetDevice(mDevice.get());
        page->resize(1000, 640);
        page->show();
        page->ReadLoggerPage();
        SetMessageBoxHook([&pBoxes](tMessageBoxKind, const QString &pText, QString &) {
            pBoxes << pText;
            return true;
        });
        auto *combo = page->findChild<QComboBox *>(QStringLiteral("cmbLogSelection"));
        combo->setCurrentIndex(pIndex);
        emit combo->activated(pIndex);
        if (pStored)
            WaitForArchiveThread();
        SetMessageBoxHook(nullptr);
        return page;
    }

    // The line beside the download's progress row.
    static QString DownloadLine(const TfrmLoggerPage &pPage)
    {
        const auto *line = pPage.findChild<QLabel *>(QStringLiteral("lblLogDownloadMessage"));
        return line->isVisible() ? line->toolTip() : QString();
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(mFolder.isValid());
        qputenv("XDG_RUNTIME_DIR", mFolder.path().toLocal8Bit());
        mSim = std::make_unique<tSimTesmo>(Factory());
        StartSimOnPort(*mSim, cPort);
        mLayer = tLinkFactory::SerialLink(cPort, 115200);
        mTesmo = std::make_unique<tTesmo>(mLayer);
        mDevice = std::make_unique<tTesmoLoggerPageDevice>(*mTesmo);
    }

    void init()
    {
        ++mCase;
        qputenv("VELKQVT_ARCHIVE", Location().Path.toLocal8Bit());
    }

    void cleanupTestCase()
    {
        mDevice.reset();
        mTesmo.reset();
        mLayer.reset();
        mSim.reset();
    }

    void downloadIsKeptAndOpensWithoutTheInstrument()
    {
        QStringList boxes;
        const std::unique_ptr<TfrmLoggerPage> page = Download(0, boxes);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'\n')));
        QCOMPARE(page->LogValueLists().RowCount(), 3);
        // Kept in the archive, the log is not lost when the window closes; its protocol names the archive's entry.
        QVERIFY(!page->HasUnsavedLog());
        QCOMPARE(page->TestPanel()->ProtocolData().ArchiveId, 1);
        QString error;
        const QString downloaded = mFolder.filePath(QStringLiteral("downloaded.csv"));
        QVERIFY2(page->ExportCsv(downloaded, tCsvExportSettings::Defaults(), error), qPrintable(error));

        TfrmArchive window(Location());
        window.show();
        QCOMPARE(window.Table()->model()->rowCount(), 1);
        const QModelIndex first = window.Table()->model()->index(0, tArchiveTableModel::colSerial);
        QCOMPARE(first.data().toString(), QStringLiteral("41001234"));
        QCOMPARE(window.Table()->model()->index(0, tArchiveTableModel::colInstrument).data().toString(),
                 QStringLiteral("HTM4100"));
        QCOMPARE(window.Table()->model()->index(0, tArchiveTableModel::colLogName).data().toString(),
                 QStringLiteral("KESSEL 1"));

        // Opened in the logger page's view: values, chart and an export of the same bytes.
        mSim->ClearReceivedCommands();
        QSignalSpy opened(&window, &TfrmArchive::LogOpened);
        window.Table()->selectRow(0);
        window.OpenSelected();
        QCOMPARE(opened.size(), 1);
        auto *view = opened.first().at(1).value<QWidget *>()->findChild<TfrmLoggerPage *>();
        QVERIFY(view);
        QCOMPARE(view->LogValueLists().RowCount(), 3);
        QVERIFY(!view->HasUnsavedLog());
        // Its protocol names the entry and the digest of the whole log, as the download's did.
        QCOMPARE(view->TestPanel()->ProtocolData().ArchiveId, 1);
        QCOMPARE(view->TestPanel()->ProtocolData().Sha256, page->TestPanel()->ProtocolData().Sha256);
        const QString reopened = mFolder.filePath(QStringLiteral("reopened.csv"));
        QVERIFY2(view->ExportCsv(reopened, tCsvExportSettings::Defaults(), error), qPrintable(error));
        QFile a(downloaded), b(reopened);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
        QVERIFY(mSim->ReceivedCommands().isEmpty());
        delete opened.first().at(1).value<QWidget *>();
    }

    // The page's workbook of a download holds what its CSV holds (read back by openpyxl), with the instrument and the
    // digest the archive keeps; the archive window writes the selected logs into one workbook, a sheet each.
    void workbooksFromThePageAndTheWindow()
    {
        QStringList boxes;
        const std::unique_ptr<TfrmLoggerPage> page = Download(0, boxes);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'\n')));
        QString error;
        const QString csv = mFolder.filePath(QStringLiteral("page.csv"));
        const QString workbook = mFolder.filePath(QStringLiteral("page.xlsx"));
        tCsvExportSettings settings;
        settings.EmptyErrorReadings = settings.IsoTimes = settings.ElapsedHours = settings.Utf8Bom = true;
        QVERIFY2(page->ExportCsv(csv, settings, error), qPrintable(error));
        QVERIFY2(page->ExportWorkbook(workbook, error), qPrintable(error));
        const QString digest = QString::fromLatin1(page->TestPanel()->ProtocolData().Sha256);
        QCOMPARE(digest.size(), 64);
        QProcess reader;
        TestChildren::EndWithTest(reader);
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {VelkTestPath(VELK_READ_WORKBOOK), workbook, csv, QStringLiteral("Values"),
                      QStringLiteral("Family=Tesmo"), QStringLiteral("Model=HTM4100"),
                      QStringLiteral("Serial number=41001234"), QStringLiteral("Digest (SHA-256)=") + digest});
        QVERIFY(reader.waitForFinished(120000));
        QVERIFY2(reader.exitCode() == 0, (reader.readAllStandardOutput() + reader.readAllStandardError()).constData());

        TfrmArchive window(Location());
        window.show();
        window.Table()->selectAll();
        QCOMPARE(window.ExportSelected(mFolder.path(), QStringLiteral("all.xlsx"), TfrmArchive::tExport::OneWorkbook),
                 QString());
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import openpyxl, sys\nb = openpyxl.load_workbook(sys.argv[1])\n"
                                     "info = {r[0]: r[1] for r in b['Log'].iter_rows(values_only=True)}\n"
                                     "print(b.sheetnames, info['Digest (SHA-256)'] == sys.argv[2])"),
                      mFolder.filePath(QStringLiteral("all.xlsx")), digest});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
                 QStringLiteral("['ID 1 HTM4100 KESSEL 1', 'Log'] True\n"));
    }

    // A recording of the live values opens like a download: named as a recording, with its start and stop but
    // without the fields only a logger's header has, a silence an error reading in both columns, exportable.
    void recordingOpensAsALogOfItsOwn()
    {
        {
            tLogArchive archive(Location());
            tArchivedInstrument instrument;
            instrument.Family = tDevice::Vorla;
            instrument.Model = QStringLiteral("HTM4400");
            instrument.Serial = QStringLiteral("44001234");
            instrument.Tag = QStringLiteral("KESSEL 4");
            tRecordingArchive recording(instrument, 500, [&] { return &archive; }, mFolder.filePath(QStringLiteral("spool")));
            const tDateTime start = EncodeDate(2026, 12, 13) + EncodeTime(9, 30, 0, 0);
            for (int i = 0; i < 6; ++i) {
                const tDateTime time = start + i * 0.5 / cSecondsPerDay;
                if (i == 3)
                    recording.AddGap(time);
                else
                    recording.Add({time, 2.0 + 0.01 * i, 21.0}, QStringLiteral("bar"), QStringLiteral("°C"), 1);
            }
            recording.Finish();
            QCOMPARE(recording.Stored().size(), 1);
        }
        TfrmArchive window(Location());
        window.show();
        QCOMPARE(window.Table()->model()->index(0, tArchiveTableModel::colLogName).data().toString(),
                 QStringLiteral("Aufzeichnung der Live-Werte"));
        QCOMPARE(window.Table()->model()->index(0, tArchiveTableModel::colTag).data().toString(), QStringLiteral("KESSEL 4"));
        QSignalSpy opened(&window, &TfrmArchive::LogOpened);
        window.Table()->selectRow(0);
        window.OpenSelected();
        QCOMPARE(opened.size(), 1);
        QWidget *shown = opened.first().at(1).value<QWidget *>();
        QVERIFY2(shown->windowTitle().contains(QStringLiteral("Aufzeichnung vom")), qPrintable(shown->windowTitle()));
        auto *view = shown->findChild<TfrmLoggerPage *>();
        QVERIFY(view);
        auto *start = view->findChild<QDateTimeEdit *>(QStringLiteral("dtpLogHeaderStart"));
        QVERIFY(start->isVisibleTo(view));
        QCOMPARE(start->dateTime().time(), QTime(9, 30));
        QVERIFY(!view->findChild<QLineEdit *>(QStringLiteral("edtLogHeaderTareValue"))->isVisibleTo(view));
        QVERIFY(!view->findChild<QLineEdit *>(QStringLiteral("edtLogHeaderErrorCode"))->isVisibleTo(view));
        auto *values = view->findChild<QTableView *>(QStringLiteral("lvwLogValues"));
        QCOMPARE(values->model()->rowCount(), 6);
        QCOMPARE(values->model()->index(3, 2).data().toString(), QStringLiteral("Fehler"));
        QCOMPARE(values->model()->index(3, 3).data().toString(), QStringLiteral("Fehler"));
        QVERIFY(view->findChild<QWidget *>(QStringLiteral("btnCSVExport"))->isEnabled());
        delete shown;
    }

    // Logs of instruments whose clocks differ line up on one time axis: each is shifted by the offset its instrument's
    // clock had at the download; a log whose offset is not known is shown as it was stamped and says so.
    void severalLogsOnOneTimeAxis()
    {
        const QDate day(2026, 11, 20);
        {
            tLogArchive archive(Location());
            const auto store = [&](quint32 pSerial, QTime pStart, std::optional<double> pOffset) {
                const QByteArray header = LogHeaderBytes(QDateTime(day, pStart), QDateTime(day, pStart.addSecs(3600)), 4,
                                                         pSerial, 10, QByteArray());
                const QByteArray records =
                    Record(0x40, 1.0f) + Record(0x20, 20.0f) + Record(0x40, 2.0f) + Record(0x20, 21.0f);
                const tRawLog raw{tDevice::Vorla, header, tLogRecords(records)};
                tLogHeaderInfo info;
                tLogValueLists lists;
                raw.Rebuild(info, lists);
                tArchiveEntry entry = tArchiveEntry::FromDownload(
                    {raw.Family, QStringLiteral("HTM4400"), QString::number(pSerial), QStringLiteral("01.00.000"), {}}, 1,
                    info, lists, raw);
                entry.ClockOffsetSeconds = pOffset;
                archive.Store(entry, raw);
            };
            // Its clock an hour ahead: its 09:00 is the computer's 08:00.
            store(44000001, QTime(9, 0), 3600.0);
            store(44000002, QTime(8, 0), std::nullopt);
        }
        TfrmArchive window(Location());
        window.show();
        auto *aligned = window.findChild<QPushButton *>(QStringLiteral("btnAligned"));
        QVERIFY(aligned);
        window.Table()->selectRow(0);
        QVERIFY(!aligned->isEnabled());
        QStringList clocks;
        for (int row = 0; row < 2; ++row)
            clocks << window.Table()->model()->index(row, tArchiveTableModel::colClock).data().toString();
        clocks.sort();
        QCOMPARE(clocks, QStringList({QStringLiteral("+3.600 s"), QStringLiteral("unbekannt")}));
        window.Table()->selectAll();
        QVERIFY(aligned->isEnabled());
        QWidget *shown = window.OpenSelectedAligned();
        QVERIFY(shown);
        const QString lines = shown->findChild<QLabel *>(QStringLiteral("lblAlignment"))->text();
        QVERIFY2(lines.contains(QStringLiteral("HTM4400 44000001 Log 1: Uhr des Geräts 3.600 s gegen den Computer – um "
                                               "-3.600 s verschoben")),
                 qPrintable(lines));
        QVERIFY2(lines.contains(QStringLiteral("HTM4400 44000002 Log 1: Uhrabweichung unbekannt – nicht verschoben")),
                 qPrintable(lines));
        QVERIFY(shown->findChild<QWidget *>(QStringLiteral("trend")));
        delete shown;

        // Both begin at the computer's 08:00, where the axis begins.
        QList<tArchivedLog> logs;
        {
            tLogArchive archive(Location());
            for (const tArchiveEntry &entry : archive.List())
                logs << *archive.Load(entry.Id);
        }
        const tAlignedLogs both = tAlignedLogs::Of(logs);
        QCOMPARE(both.Series.size(), 2);
        QCOMPARE(DateTimeToQDateTime(both.Origin).toString(QStringLiteral("HH:mm:ss")), QStringLiteral("08:00:00"));
        for (const tAlignedLogs::tSeries &series : both.Series) {
            QCOMPARE(series.TimesMs.size(), 2);
            QVERIFY2(qAbs(series.TimesMs.first()) < 1, qPrintable(series.Name));
            QCOMPARE(series.Pressure.first(), 1.0f);
        }
    }

    // Another logger's file comes in as a log of its own: listed by its file's name, opened like a download, and its
    // protocol names the file and its SHA-256; a file that cannot be read says which line and stores nothing.
    void importedFileOpensAsALogOfItsOwn()
    {
        const QString file = mFolder.filePath(QStringLiteral("Fremdlogger.csv"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("0;2,000\n10;1,998\n20;1,997\n");
        }
        TfrmArchive window(Location());
        window.show();
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btnImport"))->isEnabled());
        const QString error = window.ImportFile(file, QStringLiteral("bar"), QStringLiteral("FL-77"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(window.Table()->model()->rowCount(), 1);
        QCOMPARE(window.Table()->model()->index(0, tArchiveTableModel::colLogName).data().toString(),
                 QStringLiteral("Fremdlogger.csv"));
        QCOMPARE(window.Table()->model()->index(0, tArchiveTableModel::colSerial).data().toString(), QStringLiteral("FL-77"));
        QCOMPARE(window.SelectedIds().size(), 1);
        QSignalSpy opened(&window, &TfrmArchive::LogOpened);
        window.OpenSelected();
        QCOMPARE(opened.size(), 1);
        QWidget *shown = opened.first().at(1).value<QWidget *>();
        QVERIFY2(shown->windowTitle().contains(QStringLiteral("Import „Fremdlogger.csv“")), qPrintable(shown->windowTitle()));
        auto *view = shown->findChild<TfrmLoggerPage *>();
        QCOMPARE(view->LogValueLists().RowCount(), 3);
        const tProtocolData data = view->TestPanel()->ProtocolData();
        QCOMPARE(data.Header.SourceFile, QStringLiteral("Fremdlogger.csv"));
        QCOMPARE(data.Header.SourceSha256.size(), 64);
        delete shown;

        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("0;2,000\n10;zwei\n");
        }
        const QString refused = window.ImportFile(file, QStringLiteral("bar"), QString());
        QVERIFY2(refused.contains(QStringLiteral("Zeile 2")) && refused.contains(QStringLiteral("„zwei“ ist kein Druck")),
                 qPrintable(refused));
        QCOMPARE(window.Table()->model()->rowCount(), 1);
    }

    void archiveThatCannotBeWrittenKeepsTheLogInTheWindow()
    {
        const QString garbage = mFolder.filePath(QStringLiteral("garbage.sqlite"));
        {
            QFile file(garbage);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'g'));
        }
        qputenv("VELKQVT_ARCHIVE", garbage.toLocal8Bit());
        QStringList boxes;
        const std::unique_ptr<TfrmLoggerPage> page = Download(0, boxes);
        QCOMPARE(page->LogValueLists().RowCount(), 3);
        QVERIFY(page->HasUnsavedLog());
        QCOMPARE(boxes.size(), 1);
        // Why, in the window's language too.
        QVERIFY2(boxes.first().contains(QStringLiteral("nicht im Archiv gespeichert")) &&
                     boxes.first().contains(QStringLiteral("ist kein Archiv")),
                 qPrintable(boxes.first()));
        bool lineSaysSo = false;
        for (const QLabel *label : page->findChildren<QLabel *>())
            lineSaysSo = lineSaysSo || (label->isVisible() && label->text().contains(QStringLiteral("nicht archiviert")));
        QVERIFY(lineSaysSo);
        // Told once: the next download says it on the line only.
        boxes.clear();
        const std::unique_ptr<TfrmLoggerPage> again = Download(1, boxes);
        QVERIFY(boxes.isEmpty());
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(4096, 'g'));
    }

    void windowFiltersSortsExportsDeletes()
    {
        QList<qint64> ids;
        {
            tLogArchive archive(Location());
            ids << StoreLog(archive, QStringLiteral("HTM4400"), QStringLiteral("44001234"), 40, 30)
                << StoreLog(archive, QStringLiteral("HTM4400"), QStringLiteral("44005678"), 60, 2)
                << StoreLog(archive, QStringLiteral("RXD-700-M"), QStringLiteral("70001234"), 20, 1)
                << StoreLog(archive, QStringLiteral("HTM4100"), QStringLiteral("41001234"), 80, 0);
        }
        TfrmArchive window(Location());
        window.show();
        QAbstractItemModel *rows = window.Table()->model();
        QCOMPARE(rows->rowCount(), 4);
        QVERIFY(window.StatusLabel()->text().contains(QStringLiteral("4 von 4")));

        struct tFilter
        {
            QString Text;
            int Instrument;
            int RangeDays; // 0: no range
            int Rows;
        };
        for (const tFilter &filter : {tFilter{QStringLiteral("4400"), 0, 0, 2}, tFilter{QStringLiteral("1234"), 0, 0, 3},
                                      tFilter{QString(), 3, 0, 1}, tFilter{QString(), 0, 7, 3},
                                      tFilter{QStringLiteral("44005678"), 1, 7, 1}, tFilter{QStringLiteral("nirgends"), 0, 0, 0}}) {
            window.SearchField()->setText(filter.Text);
            window.InstrumentChoice()->setCurrentIndex(filter.Instrument);
            window.RangeBox()->setChecked(filter.RangeDays > 0);
            window.FromDate()->setDate(QDate::currentDate().addDays(-filter.RangeDays));
            window.ToDate()->setDate(QDate::currentDate());
            QVERIFY2(rows->rowCount() == filter.Rows, qPrintable(filter.Text));
        }
        window.SearchField()->clear();
        window.InstrumentChoice()->setCurrentIndex(0);
        window.RangeBox()->setChecked(false);

        // Sorted by the number of values (a pressure a record pair: half the records; a Tesmo log's first two
        // records are its zero and start temperature, no value), not by its text.
        window.Table()->sortByColumn(tArchiveTableModel::colValues, Qt::AscendingOrder);
        QStringList counts;
        for (int row = 0; row < rows->rowCount(); ++row)
            counts << rows->index(row, tArchiveTableModel::colValues).data().toString();
        QCOMPARE(counts, QStringList({"10", "20", "30", "39"}));

        // The two smallest exported under their usual names, as the download would have written them.
        window.Table()->selectRow(0);
        window.Table()->selectionModel()->select(rows->index(1, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(window.SelectedIds(), (QList<qint64>{ids[2], ids[0]}));
        QTemporaryDir target;
        QCOMPARE(window.ExportSelected(target.path()), QString());
        tLogArchive archive(Location());
        // The log number has a column of its own: two logs of one measuring point are told apart.
        QCOMPARE(rows->headerData(tArchiveTableModel::colLog, Qt::Horizontal).toString(), QStringLiteral("Log"));
        QCOMPARE(rows->index(0, tArchiveTableModel::colLog).data().toString(), QStringLiteral("1"));
        for (const qint64 id : {ids[2], ids[0]}) {
            const tArchivedLog log = *archive.Load(id);
            QFile file(target.filePath(ProposedLogFileName(log.Entry.Instrument.Model, log.Entry.Instrument.Serial,
                                                           log.Entry.LogNumber, log.Entry.Start)
                                     + QStringLiteral(".csv")));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QCOMPARE(file.readAll(), Csv(log.Raw));
        }

        // Deleted only after the question is answered Yes, with a reason, and asked again: the logs were stored
        // less than five years ago. They are hidden, and stay stored and journalled.
        QCOMPARE(window.JournalLabel()->styleSheet(), QString());
        QVERIFY2(window.JournalLabel()->text().startsWith(QStringLiteral("Journal: 5 Einträge")),
                 qPrintable(window.JournalLabel()->text()));
        for (const bool answer : {false, true}) {
            QStringList questions;
            SetMessageBoxHook([&](tMessageBoxKind pKind, const QString &pText, QString &pInput) {
                if (pKind == tMessageBoxKind::Input)
                    pInput = QStringLiteral("Fehlmessung");
                if (pKind == tMessageBoxKind::Question)
                    questions << pText;
                return answer || pKind == tMessageBoxKind::Input;
            });
            window.DeleteSelected();
            SetMessageBoxHook(nullptr);
            QCOMPARE(questions.size(), answer ? 2 : 1);
            // The question names the logs that would go.
            QVERIFY2(questions.first().startsWith(QStringLiteral("Diese 2 Logs aus dem Archiv löschen?")) &&
                         questions.first().contains(QStringLiteral("• RXD-700-M 70001234, Log 1 vom ")) &&
                         questions.first().contains(QStringLiteral("• HTM4400 44001234, Log 1 vom ")),
                     qPrintable(questions.first()));
            if (answer)
                QVERIFY2(questions.last().contains(QStringLiteral("vor weniger als 5 Jahren")), qPrintable(questions.last()));
            QCOMPARE(rows->rowCount(), answer ? 2 : 4);
            QCOMPARE(archive.List().size(), answer ? 2 : 4);
        }
        const QList<tJournalEntry> journal = archive.Journal();
        QCOMPARE(journal.size(), 7);
        QCOMPARE(journal.last().Act, QStringLiteral("delete"));
        QCOMPARE(journal.last().Reason, QStringLiteral("Fehlmessung"));

        // A row changed behind the program's back: the journal's line turns red and names it.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
            db.setDatabaseName(Location().Path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE logs SET tag = 'Kessel 9' WHERE id = %1").arg(ids[1])));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
        window.Reload();
        QVERIFY(window.JournalLabel()->styleSheet().contains(QStringLiteral("color: rgb(200, 0, 0)")));
        QVERIFY2(window.JournalLabel()->text().startsWith(QStringLiteral("Journal unterbrochen: logs Nr. %1 wurde verändert").arg(ids[1])),
                 qPrintable(window.JournalLabel()->text()));
    }

    // Another program holds the archive for longer than its time-out: the window's thread goes on painting and
    // running its timers meanwhile, and the window then says why it shows nothing; it reads again once let go.
    void windowGoesOnWhileTheArchiveIsLocked()
    {
        {
            tLogArchive archive(Location());
            StoreLog(archive, QStringLiteral("HTM4400"), QStringLiteral("44001234"), 40, 0);
        }
        tArchiveLock lock(Location());
        QVERIFY2(lock.Error().isEmpty(), qPrintable(lock.Error()));
        const tMainThreadGaps gaps;
        QElapsedTimer opened;
        opened.start();
        TfrmArchive window(Location());
        const qint64 toMessage = opened.elapsed();
        qInfo("archive window under another program's lock: message after %lld ms, the longest the window's thread "
              "went without its timer %lld ms",
              toMessage, gaps.Longest());
        QVERIFY2(window.StatusLabel()->text().contains(QStringLiteral("sperrt das Archiv länger als 10 s")),
                 qPrintable(window.StatusLabel()->text()));
        QVERIFY2(gaps.Longest() < 3000, qPrintable(QString::number(gaps.Longest())));
        QCOMPARE(window.Table()->model()->rowCount(), 0);
        lock.Release();
        window.Reload();
        QCOMPARE(window.Table()->model()->rowCount(), 1);
    }

    // A download that ends while another program holds the archive: the log is shown at once and the line says it
    // is being stored; the window's thread goes on meanwhile, and once the archive is let go the log is kept, also
    // when the page was closed meanwhile.
    void downloadWhileTheArchiveIsLocked_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<bool>("closed");
        QTest::newRow("SQLite") << false << false;
        QTest::newRow("PostgreSQL, the page closed while the store waits") << true << true;
    }

    void downloadWhileTheArchiveIsLocked()
    {
        QFETCH(bool, server);
        QFETCH(bool, closed);
        tArchiveLocation location = Location();
        if (server) {
            if (!mServerStarted) {
                const QString error = mServer.Start();
                QVERIFY2(error.isEmpty(), qPrintable(error));
                mServerStarted = true;
            }
            location = mServer.Location();
            qputenv("VELKQVT_ARCHIVE", mServer.Address().toUtf8());
        }
        tLogArchive(location).List();
        tArchiveLock lock(location);
        QVERIFY2(lock.Error().isEmpty(), qPrintable(lock.Error()));
        const tMainThreadGaps gaps;
        QStringList boxes;
        std::unique_ptr<TfrmLoggerPage> page = Download(0, boxes, false);
        QCOMPARE(page->LogValueLists().RowCount(), 3);
        QCOMPARE(DownloadLine(*page), QStringLiteral("Log 1 wird im Archiv gespeichert …"));
        QVERIFY(page->HasUnsavedLog());
        if (closed)
            page.reset();
        lock.ReleaseAfter(cHeldMs);
        QElapsedTimer released;
        released.start();
        WaitForArchiveThread();
        qInfo("download while the archive is held: stored %lld ms after the download, once let go; the longest the "
              "window's thread went without its timer %lld ms",
              released.elapsed(), gaps.Longest());
        QVERIFY2(gaps.Longest() < cLongestGapMs, qPrintable(QString::number(gaps.Longest())));
        QVERIFY(boxes.isEmpty());
        if (page) {
            QCOMPARE(DownloadLine(*page), QString());
            QVERIFY(!page->HasUnsavedLog());
        }
        QCOMPARE(tLogArchive(location).List().size(), 1);
    }

    // "Prüfen" while another program holds the archive: the dialog says that it checks and goes on, and says what
    // it found once the archive is let go.
    void checkWhileTheArchiveIsLocked()
    {
        {
            tLogArchive archive(Location());
            StoreLog(archive, QStringLiteral("HTM4400"), QStringLiteral("44001234"), 40, 0);
        }
        TfrmArchiveSettings dialog;
        dialog.SetLocationText(Location().Path);
        dialog.show();
        tArchiveLock lock(Location());
        QVERIFY2(lock.Error().isEmpty(), qPrintable(lock.Error()));
        const tMainThreadGaps gaps;
        QSignalSpy checked(&dialog, &TfrmArchiveSettings::Checked);
        auto *check = dialog.findChild<QPushButton *>(QStringLiteral("btnCheck"));
        check->click();
        QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("Das Archiv wird geprüft …"));
        QVERIFY(!check->isEnabled());
        lock.ReleaseAfter(cHeldMs);
        QVERIFY(checked.wait(10 * cHeldMs));
        qInfo("check while the archive is held: the longest the dialog's thread went without its timer %lld ms",
              gaps.Longest());
        QVERIFY2(gaps.Longest() < cLongestGapMs, qPrintable(QString::number(gaps.Longest())));
        QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("In Ordnung. Logs im Archiv: 1"));
        QVERIFY(check->isEnabled());
    }

    // A log whose header, records or stored digest were changed is not shown as data: the message names what
    // differs, and its row says so from then on, also after an export that left it out. A log whose digest the
    // archive computed when it took the new format on opens, and says so on its row and in its protocol.
    void damagedLogIsNotShownAsData_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("why"); // empty: the log is sound
        QTest::addColumn<bool>("listed"); // the list shows the damage before the log is opened
        QTest::newRow("records") << "UPDATE log_records SET bytes = ?"
                                 << "seine Werte stimmen nicht mehr mit ihrer Prüfsumme überein" << false;
        QTest::newRow("header byte") << "UPDATE logs SET header = ?"
                                     << "sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein" << false;
        QTest::newRow("stored digest") << "UPDATE logs SET sha256 = ?"
                                       << "die gespeicherte Prüfsumme des ganzen Logs stimmt nicht mehr" << false;
        QTest::newRow("log name too long") << "UPDATE logs SET log_name = ?"
                                           << "ein Feld seines Eintrags ist länger, als das Programm es schreibt" << true;
        QTest::newRow("digest renewed") << "UPDATE logs SET digest_renewed = ?" << "" << false;
    }

    void damagedLogIsNotShownAsData()
    {
        QFETCH(QString, statement);
        QFETCH(QString, why);
        QFETCH(bool, listed);
        qint64 id = 0;
        {
            tLogArchive archive(Location());
            id = StoreLog(archive, QStringLiteral("HTM4400"), QStringLiteral("44001234"), 40, 0);
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
            db.setDatabaseName(Location().Path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT header FROM logs")) && query.next());
            QByteArray header = query.value(0).toByteArray();
            query.finish();
            // The logging interval's byte: what would turn a verdict.
            header[header.size() / 2] = char(header[header.size() / 2] ^ 1);
            const QVariant value = statement.contains(QStringLiteral("log_records")) ? QVariant(qCompress(QByteArray(200, 'x')))
                                   : statement.contains(QStringLiteral("header"))    ? QVariant(header)
                                   : statement.contains(QStringLiteral("sha256"))    ? QVariant(QByteArray(64, 'a'))
                                   : statement.contains(QStringLiteral("log_name"))  ? QVariant(QString(5000, u'x'))
                                                                                     : QVariant(1);
            QVERIFY(query.prepare(statement));
            query.addBindValue(value);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
        TfrmArchive window(Location());
        window.show();
        window.Table()->selectRow(0);
        const QModelIndex row = window.Table()->model()->index(0, tArchiveTableModel::colLogName);
        QCOMPARE(row.data(Qt::ForegroundRole).isValid(), listed);
        QSignalSpy opened(&window, &TfrmArchive::LogOpened);
        QStringList boxes;
        SetMessageBoxHook([&](tMessageBoxKind, const QString &pText, QString &) {
            boxes << pText;
            return true;
        });
        window.OpenSelected();
        QTemporaryDir target;
        const QString exported = window.ExportSelected(target.path());
        SetMessageBoxHook(nullptr);
        const QString tip = row.data(Qt::ToolTipRole).toString();
        if (why.isEmpty()) {
            QVERIFY2(boxes.isEmpty() && exported.isEmpty(), qPrintable(boxes.join(u'\n') + exported));
            QCOMPARE(opened.size(), 1);
            QWidget *shown = opened.first().at(1).value<QWidget *>();
            const tProtocolData data = shown->findChild<TfrmLoggerPage *>()->TestPanel()->ProtocolData();
            QCOMPARE(data.ArchiveId, id);
            QVERIFY(data.DigestRenewed);
            delete shown;
            QVERIFY2(tip.contains(QStringLiteral("Prüfsumme bei der Übernahme ins neue Format neu berechnet")), qPrintable(tip));
            QVERIFY(!row.data(Qt::ForegroundRole).isValid());
            return;
        }
        QCOMPARE(opened.size(), 0);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first(), QStringLiteral("Der Log ist beschädigt: %1. Er wird nicht als Messdaten gezeigt.").arg(why));
        QVERIFY2(exported.contains(QStringLiteral("beschädigt (%1), nicht geschrieben").arg(why)), qPrintable(exported));
        QVERIFY(QDir(target.path()).isEmpty());
        QVERIFY2(tip.contains(QStringLiteral("Beschädigt: ") + why), qPrintable(tip));
        QVERIFY(row.data(Qt::ForegroundRole).isValid());
    }
};

QTEST_MAIN(TestArchiveUi)
#include "TestArchiveUi.moc"

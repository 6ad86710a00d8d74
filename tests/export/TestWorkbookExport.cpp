// The workbook export (.xlsx) read back by a reader of its own (openpyxl) and held cell by cell against the CSV of
// the same log; a workbook is written completely or not at all, whatever fails on the way.

#include "core/DateTime.h"
#include "core/Exception.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/LiveRecorder.h"
#include "export/LogRecords.h"
#include "export/LogValueLists.h"
#include "export/TesmoLogListBuilder.h"
#include "export/Workbook.h"
#include "export/WorkbookWriter.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr uid_t cOtherUser = 4242;

// A Tesmo log of pRows rows: zero, temperature, then pressures with an error reading, minimum and maximum records
// and a temperature now and then.
tLogValueLists TesmoLists(int pRows, tTesmoUnit pUnit)
{
    tTesmoLogValueList values;
    const auto add = [&](tLogValueKind pKind, float pValue) {
        values.append(tTesmoLogValue(std::uint32_t(values.size() + 1), pKind, pValue));
    };
    add(vkZero, 0);
    add(vkTemp, 21.5f);
    for (int row = 0; row < pRows; ++row) {
        if (row % 5 == 3)
            add(vkPressureError, 0);
        else
            add(vkPressure, 1.0f + float(row) * 0.0137f - float(row % 7) * 0.31f);
        add(vkMin, 0.9f + float(row) * 0.01f);
        add(vkMax, 1.1f + float(row) * 0.01f);
        if (row % 4 == 1)
            add(vkTemp, 21.5f + float(row) * 0.125f);
    }
    tTesmoLogDataHeader header;
    header.SetPressureUnit(pUnit);
    header.SetTemperatureUnit(tTesmoUnit::DegC);
    header.SetInterval(1);
    header.SetSampleRate(tTesmoSampleRate(1));
    tLogValueLists lists;
    tTesmoLogListBuilder::Build(header, values, lists);
    return lists;
}

// A dated log as the Vorla families give it: rows 250 ms apart, psi converted from the stored bar, temperature,
// a few error readings.
tLogValueLists DatedLists(int pRows)
{
    tLogValueLists lists;
    lists.PressureUnitName = QStringLiteral("psi");
    lists.TemperatureUnitName = QString::fromUtf8("°C");
    lists.AddCategory(vkPressure);
    lists.AddCategory(vkTemp);
    lists.mMesswertlisteZeit.SetStep(0.25 / cSecondsPerDay);
    lists.mMesswertlisteZeit.SetAnchor(EncodeDate(2026, 3, 29) + EncodeTime(23, 59, 58, 500));
    lists.mMesswertlisteDruck.SetConversion({tLogValueConversion::tKind::Multiply, 14.503773773L});
    for (int row = 0; row < pRows; ++row) {
        lists.mMesswertlisteZeit.AddRow();
        lists.mMesswertlisteDruck.AppendStored(2.0f + float(row % 13) * 0.1234567f);
        if (row % 9 == 4)
            lists.mMesswertlisteDruck.MarkLastError();
        lists.mMesswertlisteTemperatur.AppendStored(-5.25f + float(row) * 0.01f);
        if (row % 11 == 6)
            lists.mMesswertlisteTemperatur.MarkLastError();
    }
    return lists;
}

tLogHeaderInfo HeaderFor(const tLogValueLists &pLists)
{
    tLogHeaderInfo header;
    header.Serial = QStringLiteral("12345678");
    header.Name = QStringLiteral("Kessel 3");
    header.PressureUnitName = pLists.PressureUnitName;
    header.TemperatureUnitName = pLists.TemperatureUnitName;
    header.ValueCount = std::uint32_t(pLists.RowCount());
    header.Interval = 1;
    if (pLists.HasDates()) {
        header.HasStartStop = !pLists.RelativeTime;
        header.TimestampStart = pLists.DateTimeOf(pLists.mMesswertlisteZeit.first());
    }
    return header;
}

QByteArray Read(const QString &pFileName)
{
    QFile file(pFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString &pFileName, const QByteArray &pBytes)
{
    QFile file(pFileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pBytes);
}

// Debian's interpreter, which has Debian's openpyxl (an interpreter of a user's own may not).
const QString cPython = QStringLiteral("/usr/bin/python3");

QString Refusal(const std::function<void()> &pWrite)
{
    try {
        pWrite();
    } catch (const eException &error) {
        return error.Message();
    }
    return QString();
}

// What the folder holds, hidden entries included.
QStringList Entries(const QString &pFolder)
{
    return QDir(pFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

class TestWorkbookExport : public QObject
{
    Q_OBJECT

    QTemporaryDir mCache;

private slots:
    void initTestCase()
    {
        // The rows wait in the user's cache folder: here one the test looks into.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(mCache.path()));
        // Numbers as a German session writes them ("1,5"), which the library's printf would take for the file.
        QVERIFY(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
    }

    // Every cell against the CSV of the same log: the times to the millisecond (a date-time cell where the log has
    // dates, the elapsed time where it counts from its start), the values to the precision of the single the
    // instrument stored, error readings empty with a note; a log longer than a sheet goes on in the next, titled as
    // the first. The "Log" sheet says what the log is.
    void ReadBackAsTheCsv_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<int>("rowsPerSheet");
        QTest::newRow("Tesmo, counted from its start") << 1 << 40 << false << int(tWorkbook::cMaxRows);
        QTest::newRow("Tesmo with its start date") << 1 << 40 << true << int(tWorkbook::cMaxRows);
        QTest::newRow("dated rows 250 ms apart, psi, over midnight") << 0 << 30 << true << int(tWorkbook::cMaxRows);
        QTest::newRow("a sheet of 7 rows: the log goes on in four more") << 0 << 30 << true << 7;
    }
    void ReadBackAsTheCsv()
    {
        QFETCH(int, family);
        QFETCH(int, rows);
        QFETCH(bool, dated);
        QFETCH(int, rowsPerSheet);
        tLogValueLists lists = family == 1 ? TesmoLists(rows, tTesmoUnit::mbar) : DatedLists(rows);
        if (family == 1 && dated)
            lists.TimeOrigin = EncodeDate(2026, 3, 3) + EncodeTime(8, 0, 0, 0);
        const tLogHeaderInfo header = HeaderFor(lists);
        tWorkbookSource source;
        source.Family = family == 1 ? tDevice::Tesmo : tDevice::Vorla;
        source.Model = DeviceModelNames[source.Family];
        source.Firmware = QStringLiteral("1.23");
        source.LogNumber = 3;
        source.Origin = QStringLiteral("download");
        source.Digest = QByteArray(64, 'c');

        QTemporaryDir folder;
        const QString workbook = folder.filePath(QStringLiteral("Log 3.xlsx"));
        const QString csv = folder.filePath(QStringLiteral("Log 3.csv"));
        {
            tWorkbookWriter book(workbook, rowsPerSheet);
            book.Add(header, lists, source);
            book.Commit();
        }
        tCsvExportSettings settings;
        settings.EmptyErrorReadings = true;
        settings.IsoTimes = true;
        settings.ElapsedHours = true;
        settings.Utf8Bom = true;
        tCsvWriter::Export(csv, lists, settings);

        QStringList arguments{VelkTestPath(VELK_READ_WORKBOOK), workbook, csv, QStringLiteral("Values"),
                              QStringLiteral("Family=%1").arg(DeviceCodeNames[source.Family]),
                              QStringLiteral("Model=%1").arg(source.Model), QStringLiteral("Serial number=12345678"),
                              QStringLiteral("Firmware=1.23"), QStringLiteral("Log number=3"),
                              QStringLiteral("Values=%1").arg(lists.RowCount()),
                              QStringLiteral("Digest (SHA-256)=%1").arg(QString(64, u'c'))};
        if (family == 1 && dated)
            arguments << QStringLiteral("Start=2026-03-03 08:00:00");
        QProcess reader;
        TestChildren::EndWithTest(reader);
        reader.start(cPython, arguments);
        QVERIFY(reader.waitForFinished(120000));
        const QString output = QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError());
        QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0, qPrintable(output));
        qInfo().noquote() << output.trimmed();
        // The rows waited in files without a name.
        QCOMPARE(Entries(mCache.path() + QStringLiteral("/") + QCoreApplication::applicationName()), QStringList());
    }

    // Several logs in one workbook: each in sheets of its own, one column each in the "Log" sheet.
    void SeveralLogs()
    {
        const tLogValueLists tesmo = TesmoLists(12, tTesmoUnit::bar), dated = DatedLists(9);
        QTemporaryDir folder;
        const QString workbook = folder.filePath(QStringLiteral("Logs.xlsx"));
        tWorkbookWriter book(workbook);
        book.Add(HeaderFor(tesmo), tesmo, {}, QStringLiteral("HTM4100 1 Log 1"));
        book.Add(HeaderFor(dated), dated, {}, QStringLiteral("HTM4400 2 Log 1"));
        book.Commit();
        QProcess reader;
        TestChildren::EndWithTest(reader);
        reader.start(cPython,
                     {QStringLiteral("-c"),
                      QStringLiteral("import openpyxl, sys\nb = openpyxl.load_workbook(sys.argv[1])\n"
                                     "print(b.sheetnames)\nprint([c.value for c in b['Log'][1]])\n"
                                     "print([c.value for c in b['Log'][13]])"),
                      workbook});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
                 QStringLiteral("['HTM4100 1 Log 1', 'HTM4400 2 Log 1', 'Log']\n"
                                "['Field', 'HTM4100 1 Log 1', 'HTM4400 2 Log 1']\n"
                                "['Values', 12, 9]\n"));
    }

    // A recording of the live values as a workbook: the rows as they come, a value not read empty with a note, a
    // silence once as "no answer", a change of unit in sheets of its own with the new units in their titles; the
    // workbook takes its name when the recording is finished.
    void Recording()
    {
        QTemporaryDir folder;
        const QString workbook = folder.filePath(QStringLiteral("Recording.xlsx"));
        tWorkbookSource source;
        source.Family = tDevice::Vorla;
        source.Model = QStringLiteral("HTM4400");
        source.Serial = QStringLiteral("87654321");
        const tDateTime start = EncodeDate(2026, 3, 3) + EncodeTime(8, 0, 0, 0);
        const auto at = [&](int pMs) { return start + pMs / cMSecsPerDay; };
        {
            tLiveRecorder recorder(workbook, source, 500, QStringLiteral("bar"), QString::fromUtf8("°C"));
            recorder.Add({at(0), 1.5, 21.0}, QStringLiteral("bar"), QString::fromUtf8("°C"));
            recorder.Add({at(500), 1.25, tLiveSample::cNone}, QStringLiteral("bar"), QString::fromUtf8("°C"));
            recorder.AddGap(at(1000));
            recorder.AddGap(at(1500));
            recorder.Add({at(2000), 21.75, 21.5}, QStringLiteral("psi"), QString::fromUtf8("°C"));
            QVERIFY(!QFileInfo::exists(workbook));
            recorder.Finish();
        }
        QProcess reader;
        TestChildren::EndWithTest(reader);
        reader.start(cPython, {QStringLiteral("-c"),
                               QStringLiteral("import openpyxl, sys\nb = openpyxl.load_workbook(sys.argv[1])\n"
                                              "print(b.sheetnames)\n"
                                              "for s in b.sheetnames[:2]:\n"
                                              "    for r in b[s].iter_rows(values_only=True): print(r)\n"
                                              "for r in b['Log'].iter_rows(min_row=1, max_row=5, values_only=True): "
                                              "print(r)"),
                               workbook});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError()),
                 QString::fromUtf8("['Values', 'Values (2)', 'Log']\n"
                                   "('Time', 'Pressure / bar', 'Temperature / °C', 'Note')\n"
                                   "(datetime.datetime(2026, 3, 3, 8, 0), 1.5, 21, None)\n"
                                   "(datetime.datetime(2026, 3, 3, 8, 0, 0, 500000), 1.25, None, 'not read: Temperature')\n"
                                   "(datetime.datetime(2026, 3, 3, 8, 0, 1), None, None, 'no answer')\n"
                                   "('Time', 'Pressure / psi', 'Temperature / °C', 'Note')\n"
                                   "(datetime.datetime(2026, 3, 3, 8, 0, 2), 21.75, 21.5, None)\n"
                                   "('Field', 'Values', 'Values (2)')\n"
                                   "('Values sheets', 'Values', 'Values (2)')\n"
                                   "('Family', 'Vorla', 'Vorla')\n"
                                   "('Model', 'HTM4400', 'HTM4400')\n"
                                   "('Serial number', '87654321', '87654321')\n"));
    }

    // A workbook that cannot be written completely leaves the old file as it was and nothing beside it, nor in the
    // cache folder, and says why: the file size limit (as a full disk would) where the workbook itself would not fit,
    // and where only the library's own file of the rows would not (the workbook, compressed, would have fitted).
    void FailedWriteKeepsOldFile_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("limit");
        QTest::newRow("the workbook does not fit") << 2000 << 8192;
        QTest::newRow("only the rows' own file does not fit") << 40000 << 1500000;
    }
    void FailedWriteKeepsOldFile()
    {
        QFETCH(int, rows);
        QFETCH(int, limit);
        const tLogValueLists lists = DatedLists(rows);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("Log 3.xlsx"));
        // Written without a limit, the workbook fits below it: the rows' file alone is too large.
        tWorkbookWriter::Export(fileName, HeaderFor(lists), lists, {});
        QVERIFY(limit < 8192 * 2 || QFileInfo(fileName).size() < limit);
        Write(fileName, "old file\r\n");

        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        auto *previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = rlim_t(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const QString reason = Refusal([&] { tWorkbookWriter::Export(fileName, HeaderFor(lists), lists, {}); });
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY2(reason.startsWith(QStringLiteral("Die Arbeitsmappe \"%1\" kann nicht geschrieben werden.").arg(fileName)),
                 qPrintable(reason));
        QVERIFY2(reason.contains(QStringLiteral("zu groß")) || reason.contains(QStringLiteral("unvollständig")),
                 qPrintable(reason));
        QCOMPARE(Read(fileName), QByteArray("old file\r\n"));
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("Log 3.xlsx")});
        QCOMPARE(Entries(mCache.path() + QStringLiteral("/") + QCoreApplication::applicationName()), QStringList());
    }

    // The target as every file the program writes treats it: a link another user placed in a shared folder is not
    // followed, a folder that takes no file is named, and what was there stays; a pipe gets the complete workbook.
    void Targets()
    {
        const tLogValueLists lists = DatedLists(20);
        const tLogHeaderInfo header = HeaderFor(lists);
        QTemporaryDir root;

        if (::geteuid() == 0) {
            const QString shared = root.filePath(QStringLiteral("shared"));
            const QString target = root.filePath(QStringLiteral("protected.txt"));
            QVERIFY(QDir().mkpath(shared));
            QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
            Write(target, "old\r\n");
            const QString link = shared + QStringLiteral("/Log 1.xlsx");
            QVERIFY(QFile::link(target, link));
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), cOtherUser, cOtherUser), 0);
            const QString message = Refusal([&] { tWorkbookWriter::Export(link, header, lists, {}); });
            QVERIFY2(message.contains(QStringLiteral("in einen gemeinsamen Ordner gelegt")), qPrintable(message));
            QCOMPARE(Read(target), QByteArray("old\r\n"));
        }

        // A folder that takes no file: read-only for a user; for root, whom permissions do not stop, immutable.
        const QString locked = root.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        Write(locked + QStringLiteral("/Log 2.xlsx"), "old\r\n");
        const QByteArray lockedName = QFile::encodeName(locked);
        int flags = 0;
        const int handle = ::open(lockedName.constData(), O_RDONLY | O_DIRECTORY);
        bool immutable = false;
        if (::geteuid() == 0) {
            if (handle >= 0 && ::ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
                int locking = flags | FS_IMMUTABLE_FL;
                immutable = ::ioctl(handle, FS_IOC_SETFLAGS, &locking) == 0;
            }
        } else {
            QCOMPARE(::chmod(lockedName.constData(), 0500), 0);
            immutable = true;
        }
        const QString message =
            Refusal([&] { tWorkbookWriter::Export(locked + QStringLiteral("/Log 2.xlsx"), header, lists, {}); });
        if (::geteuid() == 0 && immutable)
            ::ioctl(handle, FS_IOC_SETFLAGS, &flags);
        else
            ::chmod(lockedName.constData(), 0700);
        if (handle >= 0)
            ::close(handle);
        if (!immutable)
            QSKIP("the file system here takes no immutable folder");
        QVERIFY2(message.contains(QStringLiteral("kann nicht angelegt werden")), qPrintable(message));
        QCOMPARE(Read(locked + QStringLiteral("/Log 2.xlsx")), QByteArray("old\r\n"));
        QCOMPARE(Entries(locked), QStringList{QStringLiteral("Log 2.xlsx")});

        // A named pipe: the workbook comes through it whole and the pipe stays a pipe.
        const QString pipe = root.filePath(QStringLiteral("pipe.xlsx"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QByteArray received;
        std::thread reader([&] {
            QFile in(pipe);
            if (in.open(QIODevice::ReadOnly))
                received = in.readAll();
        });
        // The writer opens the pipe without waiting: it is begun once the reader is there.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QStringLiteral("/proc/%1/task").arg(::getpid())).exists(), 1000);
        QString failure;
        for (int attempt = 0; attempt < 200; ++attempt) {
            failure = Refusal([&] { tWorkbookWriter::Export(pipe, header, lists, {}); });
            if (!failure.contains(QStringLiteral("Kein Programm liest")))
                break;
            QTest::qWait(20);
        }
        reader.join();
        QCOMPARE(failure, QString());
        const QString copy = root.filePath(QStringLiteral("received.xlsx"));
        Write(copy, received);
        tWorkbook::Check(QFile::encodeName(copy), copy);
        struct stat info{};
        QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
};

QTEST_GUILESS_MAIN(TestWorkbookExport)
#include "TestWorkbookExport.moc"

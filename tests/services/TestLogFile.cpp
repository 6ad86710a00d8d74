/*
 * Exercises the log file and the known-folder services through QtTest, and checks every result by
 * reading the written files back. initTestCase runs first: it points the home, data, config and
 * temp variables into one temporary folder. init then gives each test function, and each data row,
 * a folder of its own. NewLog builds a tLogFile whose default file lies in that folder and whose
 * clock always returns the same moment, so every timestamp column can be compared as text. The
 * helpers in the anonymous namespace turn a file back into lines or message columns, and they turn
 * a raised eException into its message.
 */
#include "core/DateTime.h"
#include "core/Exception.h"
#include "services/ApplicationServices.h"
#include "core/LoggingCategories.h"
#include "services/LogFile.h"
#include "services/LogMessageHandler.h"
#include "services/LogThrd.h"
#include "services/Pathes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

// Returns an empty array when the file cannot be opened, so a file that was never written compares
// as no content rather than failing here.
QByteArray ReadAll(const QString &pFileName)
{
    QFile file(pFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a log file after its byte-order mark (which must be there), each ended by CR LF.
QStringList LogLines(const QString &pFileName)
{
    QByteArray bytes = ReadAll(pFileName);
    // A file without the mark or the closing CR LF gives a single line holding the file's bytes in
    // hex, so the failed comparison shows exactly what was written.
    if (!bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n"))
        return {QStringLiteral("<no BOM or no final CR LF: %1>").arg(QString::fromLatin1(bytes.toHex()))};
    // Drops the closing CR LF before splitting, otherwise the split would end with an empty extra
    // line.
    bytes.chop(2);
    return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
}

// The message column of every line.
QStringList Messages(const QString &pFileName)
{
    QStringList result;
    // section from field 3 to the end keeps any tabs inside the message itself; for example
    // "Err\t<date>\t<time>\ta\tb" gives "a\tb".
    for (const QString &line : LogLines(pFileName))
        result << line.section(u'\t', 3);
    return result;
}

// Both ends are included: Numbered(4, 12) gives nine entries, "L4" up to "L12".
QStringList Numbered(int pFrom, int pTo)
{
    QStringList result;
    for (int i = pFrom; i <= pTo; ++i)
        result << QStringLiteral("L%1").arg(i);
    return result;
}

// Gives an empty string when the call returns normally. Exceptions of any other type propagate and
// fail the test.
template <typename F> QString ErrorOf(F pCall)
{
    try {
        pCall();
    } catch (const eException &e) {
        return e.Message();
    }
    return QString();
}

} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mRoot;
    // Set anew by init before every test function and data row, so no test sees files left by
    // another.
    QString mDir; // a fresh folder per test function

    QString Path(const QString &pName) const { return mDir + u'/' + pName; }

    std::unique_ptr<tLogFile> NewLog()
    {
        // The callback supplies the file name that handle 0 uses when Open is given an empty name.
        auto log = std::make_unique<tLogFile>([this] { return Path(QStringLiteral("default.log")); });
        // Every line written through this log carries this one moment, which is what the expected
        // lines in lineFormat_data spell out.
        log->SetClock([] { return ComposeDateTime(EncodeDate(2024, 12, 10), EncodeTime(11, 43, 12, 345)); });
        return log;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mRoot.isValid());
        // Every folder the desktop names points into the temporary folder: no test writes to the real ones.
        const QString r = mRoot.path();
        // Gives each environment variable below a real folder to point at.
        for (const char *dir : {"/home", "/shared", "/tmp", "/prog"})
            QVERIFY(QDir().mkpath(r + QString::fromLatin1(dir)));
        qputenv("HOME", (r + "/home").toUtf8());
        qputenv("XDG_DATA_HOME", (r + "/home/.local/share").toUtf8());
        qputenv("XDG_CONFIG_HOME", (r + "/home/.config").toUtf8());
        // The first entry names a folder that does not exist; folders expects CommonApp under
        // /shared, so the lookup must pass over that entry.
        qputenv("XDG_DATA_DIRS", (r + "/missing:" + r + "/shared").toUtf8());
        qputenv("TMPDIR", (r + "/tmp").toUtf8());
    }

    void init()
    {
        // The counter lives across calls, so each call produces a new name: case1, case2 and so
        // on.
        static int count = 0;
        mDir = mRoot.path() + QStringLiteral("/case%1").arg(++count);
        QVERIFY(QDir().mkpath(mDir));
    }

    // --- paths ---------------------------------------------------------------------------------------------

    void folders()
    {
        // Expected paths are built from the environment set in initTestCase; the tPathes
        // constructor takes the program's file path.
        const QString r = mRoot.path();
        tPathes pathes(r + QStringLiteral("/prog/velk-qvt"));
        QCOMPARE(pathes.Vendor(), QStringLiteral("VELK Produktion"));
        QCOMPARE(pathes.CommonApp(), r + QStringLiteral("/shared/VELK Produktion/velk-qvt"));
        QVERIFY(QFileInfo(pathes.CommonApp()).isDir());
        QCOMPARE(pathes.CommonVELK(), r + QStringLiteral("/shared/VELK Produktion"));
        QCOMPARE(pathes.LocalApp(), r + QStringLiteral("/home/.local/share/VELK Produktion/velk-qvt"));
        QVERIFY(QFileInfo(pathes.LocalApp()).isDir());
        QCOMPARE(pathes.ProgramFiles(), r + QStringLiteral("/prog"));
        QCOMPARE(pathes.ProgramApp(), r + QStringLiteral("/prog/VELK Produktion/velk-qvt"));
        QCOMPARE(pathes.LocalDesktop(), r + QStringLiteral("/home/Desktop"));
        QCOMPARE(pathes.CommonDesktop(), pathes.LocalDesktop());
        // Compared with the canonical path because LocalTemp resolves links in the temp folder.
        QCOMPARE(pathes.LocalTemp(), QFileInfo(r + QStringLiteral("/tmp")).canonicalFilePath());

        // A system data folder that other users may write to is passed over: the log file must not land there.
        const QString open = r + QStringLiteral("/open");
        QVERIFY(QDir().mkpath(open));
        // The owner may read, write and enter the folder, and group and others may write to it;
        // that last part is what must make it rejected.
        QVERIFY(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::WriteGroup | QFileDevice::WriteOther |
                                                QFileDevice::ExeGroup | QFileDevice::ExeOther));
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        // The open folder is listed before /shared, so CommonApp can only land under /shared if
        // the open folder is skipped.
        qputenv("XDG_DATA_DIRS", (open + QStringLiteral(":") + r + QStringLiteral("/shared")).toUtf8());
        QCOMPARE(tPathes(r + QStringLiteral("/prog/velk-qvt")).CommonApp(),
                 r + QStringLiteral("/shared/VELK Produktion/velk-qvt"));
        // Restores the variable so later tests see the /shared setup again.
        qputenv("XDG_DATA_DIRS", dataDirs);

        // An empty name falls back to the application name plus ".ini".
        QCOMPARE(pathes.Filename(kfLocalTemp, QString()), pathes.LocalTemp() + QStringLiteral("/velk-qvt.ini"));
        // The blanks around the name are trimmed before it is joined to the folder.
        QCOMPARE(pathes.Filename(kfCommonApp, QStringLiteral(" settings.xml ")),
                 pathes.CommonApp() + QStringLiteral("/settings.xml"));
        // A name that starts with a dot is taken as an extension for the application name.
        QCOMPARE(pathes.Filename(kfLocalApp, QStringLiteral(".log")), pathes.LocalApp() + QStringLiteral("/velk-qvt.log"));
        // The application name comes from the file name without its extension, so "tool.bin" gives
        // the folder "tool" and the file "tool.cfg".
        QCOMPARE(tPathes(r + QStringLiteral("/prog/tool.bin")).Filename(kfProgramApp, QStringLiteral(".cfg")),
                 r + QStringLiteral("/prog/VELK Produktion/tool/tool.cfg"));
        // A folder value outside the enumerators raises an exception instead of returning a path.
        QCOMPARE(ErrorOf([&] { pathes.Filename(static_cast<tKnownFolder>(42), QStringLiteral("x")); }),
                 QStringLiteral("tKnownFolder wird nicht unterstützt"));

        // Vendor: trimmed; empty leaves the vendor level out; every remembered folder is forgotten.
        pathes.SetVendor(QStringLiteral("  ACME \t"));
        // The vendor level below /shared becomes the trimmed text.
        QCOMPARE(pathes.CommonApp(), r + QStringLiteral("/shared/ACME/velk-qvt"));
        // Text made only of blanks removes the vendor level altogether, as the next two checks
        // show.
        pathes.SetVendor(QStringLiteral("   "));
        QCOMPARE(pathes.CommonVELK(), r + QStringLiteral("/shared"));
        QCOMPARE(pathes.LocalApp(), r + QStringLiteral("/home/.local/share/velk-qvt"));
    }

    void applicationName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "velk-qvt" << "velk-qvt";
        QTest::newRow("extension removed") << "tool.bin" << "tool";
        // Only an upper-case S followed by four digits is cut to those five characters; the last
        // two rows show that a non-digit or a lower-case s leaves the name whole.
        QTest::newRow("S and four digits, more after") << "S1234_Service" << "S1234";
        QTest::newRow("S and four digits only") << "S1234" << "S1234";
        QTest::newRow("only three digits") << "S123x_Service" << "S123x_Service";
        QTest::newRow("small s") << "s1234_Service" << "s1234_Service";
    }
    void applicationName()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        // Only the file name counts; the folder part "/opt/x/" plays no role.
        QCOMPARE(tPathes(QStringLiteral("/opt/x/") + file).ApplicationName(), name);
    }

    void folderCheckedOnceOrEveryTime()
    {
        tPathes pathes(Path(QStringLiteral("prog")));
        const QString folder = pathes.LocalApp();
        // Deleting the folder that LocalApp created lets the next two reads show whether its
        // existence is checked again.
        QVERIFY(QDir(folder).removeRecursively());
        QCOMPARE(pathes.LocalApp(), folder);
        QVERIFY(!QFileInfo::exists(folder)); // remembered, not checked again
        // With this off, every read of LocalApp makes sure the folder exists again.
        pathes.SetCheckPathOnlyOnFirstCall(false);
        QCOMPARE(pathes.LocalApp(), folder);
        QVERIFY(QFileInfo(folder).isDir()); // ensured again on this read
    }

    void uncreatableFolderRaises()
    {
        // A regular file where a folder should be: creating below it fails (also for root, unlike permissions).
        QFile blocker(Path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // XDG_DATA_HOME now lies below a regular file, so no folder can be made there.
        qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8() + "/share");
        tPathes pathes(Path(QStringLiteral("prog")));
        const QString error = ErrorOf([&] { pathes.LocalApp(); });
        // Restored before the check, so a failed check cannot leave the variable changed for later
        // tests.
        qputenv("XDG_DATA_HOME", saved);
        QVERIFY2(error.startsWith(QStringLiteral("Kann ")) && error.endsWith(QStringLiteral(" nicht anlegen")),
                 qPrintable(error));
    }

    // --- log lines ------------------------------------------------------------------------------------------

    void lineFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("lines");
        // The type column is three characters wide: three blanks for a normal line, or a
        // three-letter code. The blanks and the line break around the message are trimmed.
        QTest::newRow("normal, blanks trimmed") << int(lgNormal) << " \t hello \r\n"
                                                << QStringList{"   \t10.12.2024\t11:43:12\thello"};
        QTest::newRow("status") << int(lgStatus) << "x" << QStringList{"Sta\t10.12.2024\t11:43:12\tx"};
        QTest::newRow("security") << int(lgSecurity) << "x" << QStringList{"Sec\t10.12.2024\t11:43:12\tx"};
        QTest::newRow("error") << int(lgError) << "x" << QStringList{"Err\t10.12.2024\t11:43:12\tx"};
        // Timing lines are the only ones whose time column shows milliseconds.
        QTest::newRow("timing, milliseconds") << int(lgTiming) << "x" << QStringList{"Tim\t10.12.2024\t11:43:12.345\tx"};
        // A line of type lgNone has empty type, date and time columns, but all three tabs are
        // still written.
        QTest::newRow("none, no time") << int(lgNone) << "x" << QStringList{"\t\t\tx"};
        QTest::newRow("CR LF inside") << int(lgNormal) << "a\r\nb"
                                      << QStringList{"   \t10.12.2024\t11:43:12\ta", "\t\t\tb"};
        // LF, CR, LF CR and CR LF each end one line. "c\n\rd" therefore gives c, d with no gap,
        // while "\r\n\r\n" gives an empty line between d and e. Continuation lines keep all three
        // leading columns empty.
        QTest::newRow("every kind of break") << int(lgError) << "a\nb\rc\n\rd\r\n\r\ne"
                                             << QStringList{"Err\t10.12.2024\t11:43:12\ta", "\t\t\tb", "\t\t\tc",
                                                            "\t\t\td", "\t\t\t", "\t\t\te"};
        QTest::newRow("umlauts") << int(lgNormal) << "Größe ändern"
                                 << QStringList{"   \t10.12.2024\t11:43:12\tGröße ändern"};
    }
    void lineFormat()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(QStringList, lines);
        auto log = NewLog();
        // Zero for the line limit and false for keeping the first line leave the file without
        // trimming; the returned handle directs each Write.
        const tLogHandle handle = log->Open(Path(QStringLiteral("a.log")), 0, false);
        log->Write(message, static_cast<tLogType>(type), handle);
        // Flush writes what is queued and returns true once every queued line has reached its
        // file.
        QVERIFY(log->Flush());
        QCOMPARE(LogLines(Path(QStringLiteral("a.log"))), lines);
    }

    // The program's events reach the default log file through its logging categories: information and warnings
    // by default, debug lines only when their category is switched on, other categories never.
    void loggingCategoriesWriteToTheLogFile()
    {
        auto log = NewLog();
        // An empty name registers the default file from NewLog's callback as handle 0, which
        // receives the category messages.
        log->Open(QString(), 0, false);
        InstallLogMessageHandler(*log);
        qCInfo(lcUi) << "started";
        // An info message becomes a status line and a warning an error line, each prefixed by the
        // short category name, as the expected lines below show.
        qCWarning(lcDevices).noquote() << "INFO.SN? failed: time-out";
        // Left out, because debug for this category is not switched on yet.
        qCDebug(lcSerial) << "not switched on";
        QLoggingCategory other("qt.other");
        // A category outside the program's own gets nothing written, even at warning level.
        qCWarning(other) << "not ours";
        // Switching debug on for lcSerial alone makes the next debug line a timing line.
        QLoggingCategory::setFilterRules(QStringLiteral("velk.*.info=true\nvelk.*.warning=true\nvelk.serial.debug=true"));
        qCDebug(lcSerial).noquote() << "INFO.SN? -> 0 bytes";
        // Once the handler is removed, the message after it no longer reaches the file.
        RemoveLogMessageHandler();
        // Clears the rules so later tests start with the default filter.
        QLoggingCategory::setFilterRules(QString());
        qCInfo(lcUi) << "after the end";
        QVERIFY(log->Flush());
        QCOMPARE(LogLines(Path(QStringLiteral("default.log"))),
                 (QStringList{"Sta\t10.12.2024\t11:43:12\tui: started",
                              "Err\t10.12.2024\t11:43:12\tdevices: INFO.SN? failed: time-out",
                              "Tim\t10.12.2024\t11:43:12.345\tserial: INFO.SN? -> 0 bytes"}));
    }

    void keepMaxLines_data()
    {
        QTest::addColumn<int>("keepMaxLines");
        QTest::addColumn<bool>("keepFirstLine");
        QTest::addColumn<int>("flushEvery"); // lines written between two passes of the writer
        QTest::addColumn<QStringList>("messages");
        // 12 lines are written with a limit of 10 and the first line kept: L1 stays and L2, L3 are
        // dropped, leaving L1 and L4 to L12.
        QTest::newRow("10, first line kept") << 10 << true << 1 << (QStringList{"L1"} + Numbered(4, 12));
        QTest::newRow("10, first line kept, one pass") << 10 << true << 12 << (QStringList{"L1"} + Numbered(4, 12));
        // Without keeping the first line, the two oldest go: L3 to L12 stay.
        QTest::newRow("10, oldest dropped") << 10 << false << 1 << Numbered(3, 12);
        // Flushing after every line or once at the end must give the same file.
        QTest::newRow("10, oldest dropped, one pass") << 10 << false << 12 << Numbered(3, 12);
        // A limit of 5 still keeps ten lines, as the 10 rows do.
        QTest::newRow("5 counts as 10") << 5 << false << 4 << Numbered(3, 12);
        // A negative limit switches trimming off.
        QTest::newRow("-1 keeps every line") << -1 << false << 5 << Numbered(1, 12);
    }
    void keepMaxLines()
    {
        QFETCH(int, keepMaxLines);
        QFETCH(bool, keepFirstLine);
        QFETCH(int, flushEvery);
        QFETCH(QStringList, messages);
        auto log = NewLog();
        const QString name = Path(QStringLiteral("keep.log"));
        const tLogHandle handle = log->Open(name, keepMaxLines, keepFirstLine);
        for (int i = 1; i <= 12; ++i) {
            log->Write(QStringLiteral("L%1").arg(i), lgNormal, handle);
            // Each flushEvery-th line triggers a write pass, so the file is trimmed several times
            // along the way.
            if (i % flushEvery == 0)
                QVERIFY(log->Flush());
        }
        QVERIFY(log->Flush());
        QCOMPARE(Messages(name), messages);
    }

    // Continuation lines are lines of the file: they count against KeepMaxLines like any other.
    void continuationLinesCount()
    {
        auto log = NewLog();
        const QString name = Path(QStringLiteral("multi.log"));
        // 12 lines in total ("header" plus a to k) with room for 10 and the first kept: a and b
        // are dropped.
        const tLogHandle handle = log->Open(name, 10, true);
        log->Write(QStringLiteral("header"), lgNone, handle);
        QVERIFY(log->Flush());
        log->Write(QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk"), lgNone, handle);
        QVERIFY(log->Flush());
        QCOMPARE(LogLines(name), (QStringList{"\t\t\theader", "\t\t\tc", "\t\t\td", "\t\t\te", "\t\t\tf",
                                              "\t\t\tg", "\t\t\th", "\t\t\ti", "\t\t\tj", "\t\t\tk"}));
    }

    void existingFilesAreReadByTheirEncoding_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::newRow("no BOM: Latin-1") << QByteArray("Gr\xF6\xDF" "e\r\n");
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F" "e\r\n");
        // The explicit length 12 keeps the zero bytes, which would otherwise end the literal
        // early.
        QTest::newRow("UTF-16 LE BOM, no final line end") << QByteArray("\xFF\xFEG\0r\0\xF6\0\xDF\0e\0", 12);
        QTest::newRow("LF only") << QByteArray("Gr\xF6\xDF" "e\n");
    }
    void existingFilesAreReadByTheirEncoding()
    {
        QFETCH(QByteArray, existing);
        const QString name = Path(QStringLiteral("old.log"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
        file.close();
        auto log = NewLog();
        // The old content is read in its own encoding and kept. A new line is appended and the
        // file is rewritten with a byte-order mark and CR LF, which LogLines requires.
        log->Write(QStringLiteral("neu"), lgNone, log->Open(name, 0, false));
        QVERIFY(log->Flush());
        QCOMPARE(LogLines(name), (QStringList{QStringLiteral("Größe"), QStringLiteral("\t\t\tneu")}));
    }

    // --- registrations --------------------------------------------------------------------------------------

    void registrations()
    {
        auto log = NewLog();
        // Open with an empty name gives handle 0, the default file; the limit of 10000 does not
        // affect the handle.
        QCOMPARE(log->Open(QString(), 10000, false), tLogHandle(0));
        QCOMPARE(log->FileName(0), Path(QStringLiteral("default.log")));
        const QString name = Path(QStringLiteral("b.log"));
        // Each new name gets the next handle in order.
        const tLogHandle b = log->Open(name, 2000, false);
        QCOMPARE(b, tLogHandle(1));
        // The upper-case spelling counts as a different name and gets a registration of its own.
        QCOMPARE(log->Open(name.toUpper(), 0, false), tLogHandle(2)); // letter case counts

        // Disabled: nothing is queued and the file is not touched.
        log->Disable(b);
        log->Write(QStringLiteral("lost"), lgNormal, b);
        // A disabled handle queues nothing, so PendingLines stays 0.
        QCOMPARE(log->PendingLines(b), 0);
        QVERIFY(log->Flush());
        QVERIFY(!QFileInfo::exists(name));
        // Opening the same name again returns its handle and enables it.
        QCOMPARE(log->Open(name, 2000, false), b);
        log->Write(QStringLiteral("kept"), lgNormal, b);
        QVERIFY(log->Flush());
        QCOMPARE(Messages(name), QStringList{QStringLiteral("kept")});
        log->Disable(b);
        log->Enable(b);
        log->Write(QStringLiteral("again"), lgNormal, b);
        // After Disable and then Enable, lines are queued again.
        QCOMPARE(log->PendingLines(b), 1);

        // Handles beyond the registrations.
        const QString invalid = QStringLiteral("LogHandle ungültig");
        // Handles 0 to 2 are registered, so 3 is the first invalid one.
        QCOMPARE(ErrorOf([&] { log->Write(QStringLiteral("x"), lgNormal, 3); }), invalid);
        QCOMPARE(ErrorOf([&] { log->FileName(3); }), invalid);
        QCOMPARE(ErrorOf([&] { log->Disable(255); }), invalid);
        QCOMPARE(ErrorOf([&] { log->Enable(3); }), invalid);
        // A new log with no registration refuses a Write with no handle.
        QCOMPARE(ErrorOf([&] { NewLog()->Write(QStringLiteral("no registration")); }), invalid);
    }

    void fileLimit()
    {
        auto log = NewLog();
        // Names without a folder are fine here, because nothing is written.
        for (int i = 0; i < tLogFile::cMaxLogFiles; ++i)
            QCOMPARE(log->Open(QStringLiteral("f%1").arg(i), 0, false), tLogHandle(i));
        // The limit of 255 applies only to new names; the next line shows that a known name still
        // returns its handle.
        QCOMPARE(ErrorOf([&] { log->Open(QStringLiteral("one too many"), 0, false); }),
                 QStringLiteral("Maximal 255 Logdateien gleichzeitig zulässig!"));
        QCOMPARE(log->Open(QStringLiteral("f254"), 0, false), tLogHandle(254)); // a known name is still fine
        QCOMPARE(log->Count(), 255);
    }

    // A file that cannot be written keeps its lines (and holds up the files after it) until the obstacle is gone.
    void unwritableFileKeepsItsLines()
    {
        const QString blocker = Path(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto log = NewLog();
        // The parent of this path is a regular file, so every attempt to write there fails.
        const QString blocked = blocker + QStringLiteral("/blocked.log"); // below a regular file
        const QString later = Path(QStringLiteral("later.log"));
        const tLogHandle first = log->Open(blocked, 10, true);
        const tLogHandle second = log->Open(later, 0, false);
        for (int i = 1; i <= 30; ++i)
            log->Write(QStringLiteral("L%1").arg(i), lgNone, first);
        log->Write(QStringLiteral("waits"), lgNone, second);

        // Both passes report failure while the first file cannot be written.
        QVERIFY(!log->Flush());
        QVERIFY(!log->Flush());
        // The queue is trimmed like the file, with the first line kept: of L1 to L30, only L1 and
        // L22 to L30 wait.
        QCOMPARE(log->PendingLines(first), 10); // no more than the file will keep
        QCOMPARE(log->PendingLines(second), 1);
        // The second file stays untouched, because the blocked first file holds up the files after
        // it.
        QVERIFY(!QFileInfo::exists(later));

        QVERIFY(QFile::remove(blocker));
        // With a real folder in place, the next pass writes both queues.
        QVERIFY(QDir().mkpath(blocker));
        QVERIFY(log->Flush());
        QCOMPARE(Messages(blocked), (QStringList{"L1"} + Numbered(22, 30)));
        QCOMPARE(Messages(later), QStringList{QStringLiteral("waits")});
        QCOMPARE(log->PendingLines(first), 0);
    }

    // --- writer thread and program start ----------------------------------------------------------------------

    void writerThread()
    {
        auto log = NewLog();
        const QString name = Path(QStringLiteral("thread.log"));
        const tLogHandle handle = log->Open(name, 0, false);
        {
            // Writing happens on the tLogThrd; the test does not call Flush here. The writer stops
            // when the block ends.
            tLogThrd writer(*log);
            writer.Start();
            log->Write(QStringLiteral("first"), lgNormal, handle);
            // Polls until the thread has written the line, for up to 2000 ms.
            QTRY_COMPARE_WITH_TIMEOUT(Messages(name), QStringList{QStringLiteral("first")}, 2000);
        }
        // A stop request ends the wait at once, and the last lines are written on the way out.
        tLogThrd slow(*log, std::chrono::hours(1));
        slow.Start();
        log->Write(QStringLiteral("last"), lgNormal, handle);
        QElapsedTimer timer;
        timer.start();
        slow.Stop();
        // Shows the elapsed time if Stop waits through the pause instead of ending it.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(Messages(name), (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    }

    void writersOnManyThreads()
    {
        auto log = NewLog();
        const QString name = Path(QStringLiteral("many.log"));
        const tLogHandle handle = log->Open(name, 0, false);
        // A 1 ms pause makes the writer pass run over and over while the four threads write.
        tLogThrd writer(*log, std::chrono::milliseconds(1));
        writer.Start();
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&log, handle, t] {
                for (int i = 0; i < 500; ++i)
                    log->Write(QStringLiteral("%1-%2").arg(t).arg(i), lgNormal, handle);
            });
        for (std::thread &t : threads)
            t.join();
        writer.Stop();
        const QStringList messages = Messages(name);
        // Four threads of 500 lines each make 2000; none may be lost.
        QCOMPARE(messages.size(), 2000);
        // "3-" can only match lines from thread 3, because a line number never contains a dash, so
        // exactly 500 are expected.
        QCOMPARE(messages.filter(QStringLiteral("3-")).size(), 500);
    }

    void programStartAndExit()
    {
        const QString r = mDir; // a shared data folder of its own
        QVERIFY(QDir().mkpath(r + QStringLiteral("/shared")));
        // Only the per-test folder is listed, so the default log lands inside it.
        qputenv("XDG_DATA_DIRS", (r + "/shared").toUtf8());
        InitialiseApplicationServices();
        tLogFile &log = LogFile();
        // Starting the services registers two files: the default file as handle 0 and a service
        // file as handle 1.
        QCOMPARE(log.Count(), 2);
        // Nothing written, nothing created.
        QVERIFY(!QFileInfo::exists(r + QStringLiteral("/shared/VELK Produktion")));
        const QString service = log.FileName(1);
        QCOMPARE(service, QCoreApplication::applicationDirPath() + QStringLiteral("/test_services_log_tSMU60.log"));
        log.Write(QStringLiteral("service line"), lgNormal, 1);
        // Handle 1 starts disabled, so its line is not queued and its file never appears.
        QCOMPARE(log.PendingLines(1), 0); // disabled
        // A Write without a handle goes to handle 0, the default file.
        log.Write(QStringLiteral("started"));
        // Finishing the services writes the queued default line to disk, which the next check
        // reads.
        FinaliseApplicationServices();
        const QString defaultLog = r + QStringLiteral("/shared/VELK Produktion/test_services_log/test_services_log.log");
        QCOMPARE(Messages(defaultLog), QStringList{QStringLiteral("started")});
        QVERIFY(!QFileInfo::exists(service));
    }
};

QTEST_GUILESS_MAIN(TestLogFile)
#include "TestLogFile.moc"

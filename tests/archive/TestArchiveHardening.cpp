// The log archive against what another program, another user or a damaged row does to it, on both engines (an
// SQLite file, a PostgreSQL server of the test's own): locks held elsewhere end in a message within the archive's
// time-out, reading needs no right to write, a link planted in a shared folder is no archive, a row that holds
// megabytes costs the list nothing, a log deleted while it is read is deleted, not damaged. Each case tells the time
// to its message and the peak memory.

#include "archive/LogArchive.h"
#include "archive/ProgramArchive.h"
#include "bench/common/PeakMemory.h"
#include "core/EndSignals.h"
#include "tests/support/LogBytes.h"
#include "archive/ArchiveSchema.h"
#include "tests/support/PostgresServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t cOtherUser = 65534; // nobody

tRawLog VorlaLog(int pRows, std::uint32_t pSerial = 44001234)
{
    QByteArray records;
    for (int row = 0; row < pRows; ++row) {
        records += LogRecordBytes(0x40, 1.0f + 0.001f * float(row));
        records += LogRecordBytes(0x20, 20.0f);
    }
    const QDate day(2026, 12, 13);
    return {tDevice::Vorla,
            LogHeaderBytes(QDateTime(day, QTime(9, 5)), QDateTime(day, QTime(10, 5)), std::uint32_t(2 * pRows),
                           pSerial, 10, "TAG-7"),
            tLogRecords(records)};
}

tArchiveEntry EntryOf(const tRawLog &pLog)
{
    tLogHeaderInfo header;
    tLogValueLists lists;
    pLog.Rebuild(header, lists);
    return tArchiveEntry::FromDownload({pLog.Family, QStringLiteral("HTM4400"), QStringLiteral("44001234"), {}, {}}, 3,
                                       header, lists, pLog);
}

// A connection of its own, behind the program's back (as pUser when given).
QSqlDatabase Connect(const tArchiveLocation &pLocation, const QString &pName)
{
    const bool sqlite = pLocation.Kind == tArchiveLocation::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), pName);
    db.setDatabaseName(sqlite ? pLocation.Path : pLocation.Database);
    db.setHostName(pLocation.Host);
    db.setPort(pLocation.Port);
    db.setUserName(pLocation.User);
    db.open();
    return db;
}

void Exec(QSqlDatabase &pDb, const QString &pStatement, const QList<QVariant> &pValues = {})
{
    QSqlQuery query(pDb);
    if (pValues.isEmpty()) {
        QVERIFY2(query.exec(pStatement), qPrintable(pStatement + QStringLiteral(": ") + query.lastError().text()));
        return;
    }
    QVERIFY2(query.prepare(pStatement), qPrintable(query.lastError().text()));
    for (const QVariant &value : pValues)
        query.addBindValue(value);
    QVERIFY2(query.exec(), qPrintable(pStatement + QStringLiteral(": ") + query.lastError().text()));
}

void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The message of what pAct raised (empty when nothing), with the time it took and the memory it added, for the
// record of the case.
struct tOutcome
{
    QString Message;
    qint64 Ms = 0;
    long PeakKiB = 0;
};
tOutcome Outcome(const std::function<void()> &pAct)
{
    tOutcome outcome;
    ResetPeak();
    const long before = PeakKiB();
    QElapsedTimer timer;
    timer.start();
    try {
        pAct();
    } catch (const eException &error) {
        outcome.Message = error.Message();
    }
    outcome.Ms = timer.elapsed();
    outcome.PeakKiB = PeakKiB() - before;
    qInfo("%s: %lld ms, +%ld KiB: %s", QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction(),
          outcome.Ms, outcome.PeakKiB, qPrintable(outcome.Message));
    return outcome;
}

} // namespace

class TestArchiveHardening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lockHeldElsewhereEndsInAMessage_data();
    void lockHeldElsewhereEndsInAMessage();
    void readingNeedsNoRightToWrite_data();
    void readingNeedsNoRightToWrite();
    void linkPlantedInASharedFolderIsNoArchive_data();
    void linkPlantedInASharedFolderIsNoArchive();
    void oversizedColumnIsDamageAndCostsNothing_data() { Engines(); }
    void oversizedColumnIsDamageAndCostsNothing();
    void droppedColumnIsNamed_data() { Engines(); }
    void droppedColumnIsNamed();
    void logDeletedWhileReadIsDeletedNotDamaged();
    void signalEndsAWaitOnTheServerAtOnce();

private:
    void Engines();
    tArchiveLocation Location(const QString &pEngine);

    QTemporaryDir mFolder;
    tPostgresServer mServer;
    int mCase = 0;
};

void TestArchiveHardening::initTestCase()
{
    QVERIFY(mFolder.isValid());
    // Another user reads the files of the read-only cases.
    QCOMPARE(::chmod(QFile::encodeName(mFolder.path()).constData(), 0755), 0);
    const QString error = mServer.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestArchiveHardening::init()
{
    ++mCase;
    const QString name = QStringLiteral("cleanup-%1").arg(mCase);
    {
        QSqlDatabase db = Connect(Location(QStringLiteral("PostgreSQL")), name);
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING"));
        for (const QString &table : tArchiveSchema::TableNames())
            QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    }
    QSqlDatabase::removeDatabase(name);
}

void TestArchiveHardening::Engines()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("SQLite") << QStringLiteral("SQLite");
    QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL");
}

tArchiveLocation TestArchiveHardening::Location(const QString &pEngine)
{
    tArchiveLocation location;
    if (pEngine == QLatin1String("SQLite")) {
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mFolder.filePath(QStringLiteral("case%1/archive.sqlite").arg(mCase));
    } else {
        location.Kind = tArchiveLocation::PostgreSQL;
        location.Host = mServer.SocketFolder();
        location.Port = tPostgresServer::Port;
        location.Database = tPostgresServer::Database;
        location.User = tPostgresServer::User;
    }
    return location;
}

// Another program holds what a store needs: the archive waits its time-out, then says so; nothing is lost, and the
// same log is stored once the other program lets go.
void TestArchiveHardening::lockHeldElsewhereEndsInAMessage_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("held");
    QTest::newRow("SQLite: another program's write") << QStringLiteral("SQLite") << QStringLiteral("write");
    QTest::newRow("PostgreSQL: an uncommitted store of the same log")
        << QStringLiteral("PostgreSQL") << QStringLiteral("same log");
    QTest::newRow("PostgreSQL: the schema's lock while the archive is made")
        << QStringLiteral("PostgreSQL") << QStringLiteral("schema");
}

void TestArchiveHardening::lockHeldElsewhereEndsInAMessage()
{
    QFETCH(QString, engine);
    QFETCH(QString, held);
    const tArchiveLocation location = Location(engine);
    const tRawLog log = VorlaLog(500);
    if (held != u"schema")
        tLogArchive(location).List();
    {
        QSqlDatabase other = Connect(location, QStringLiteral("other"));
        // Let go however the case ends.
        const auto release = qScopeGuard([&] { other.close(); });
        QVERIFY2(other.isOpen(), qPrintable(other.lastError().text()));
        if (held == u"write") {
            Exec(other, QStringLiteral("BEGIN IMMEDIATE"));
        } else if (held == u"same log") {
            // The other program's copy of the same log, inserted and not committed yet.
            tLogArchive(location).Store(EntryOf(log), log);
            Exec(other, QStringLiteral("CREATE TEMPORARY TABLE copy AS SELECT * FROM logs"));
            Exec(other, QStringLiteral("DELETE FROM logs"));
            QVERIFY(other.transaction());
            Exec(other, QStringLiteral("INSERT INTO logs SELECT * FROM copy"));
        } else {
            QVERIFY(other.transaction());
            Exec(other, QStringLiteral("SELECT pg_advisory_xact_lock(73461)"));
        }
        const tOutcome outcome = Outcome([&] { tLogArchive(location).Store(EntryOf(log), log); });
        QVERIFY2(outcome.Message.contains(QStringLiteral("sperrt das Archiv länger als 10 s")), qPrintable(outcome.Message));
        QVERIFY2(outcome.Ms < 30000, qPrintable(QString::number(outcome.Ms)));
        if (engine == u"SQLite")
            Exec(other, QStringLiteral("ROLLBACK"));
        else
            QVERIFY(other.rollback());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    tLogArchive archive(location);
    QVERIFY(!archive.Store(EntryOf(log), log).AlreadyStored);
    QCOMPARE(archive.List().size(), 1);
}

// An archive this user may only read is listed and exported; storing into it says "read-only".
void TestArchiveHardening::readingNeedsNoRightToWrite_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("told");
    QTest::newRow("SQLite in a read-only folder") << QStringLiteral("SQLite") << QStringLiteral("folder")
                                                  << QStringLiteral("schreibgeschützt");
    QTest::newRow("SQLite on a disk without room") << QStringLiteral("SQLite") << QStringLiteral("room")
                                                   << QStringLiteral("kein Platz");
    QTest::newRow("PostgreSQL role that may only read") << QStringLiteral("PostgreSQL") << QStringLiteral("role")
                                                        << QStringLiteral("schreibgeschützt");
}

void TestArchiveHardening::readingNeedsNoRightToWrite()
{
    QFETCH(QString, engine);
    QFETCH(QString, why);
    QFETCH(QString, told);
    tArchiveLocation location = Location(engine);
    const tRawLog log = VorlaLog(3000);
    {
        tLogArchive archive(location);
        archive.Store(EntryOf(log), log);
    }
    if (why == u"folder" && ::geteuid() == 0) {
        // Root writes anywhere: another user reads, in a process of its own.
        const QString folder = QFileInfo(location.Path).absolutePath();
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(location.Path).constData(), 0644), 0);
        QProcess reader;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELKQVT_TEST_READ_ARCHIVE"), location.Path);
        reader.setProcessEnvironment(environment);
        reader.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                  QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath()});
        QVERIFY(reader.waitForFinished(120000));
        const QString output = QString::fromUtf8(reader.readAllStandardOutput());
        qInfo("%s", qPrintable(output));
        QVERIFY2(output.startsWith(QStringLiteral("listed 1, read 3000 rows\n")), qPrintable(output));
        QVERIFY2(output.contains(told), qPrintable(output));
        return;
    }
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, previousSignal);
        if (why == u"folder")
            ::chmod(QFile::encodeName(QFileInfo(location.Path).absolutePath()).constData(), 0755);
    });
    if (why == u"folder") {
        QCOMPARE(::chmod(QFile::encodeName(location.Path).constData(), 0444), 0);
        QCOMPARE(::chmod(QFile::encodeName(QFileInfo(location.Path).absolutePath()).constData(), 0555), 0);
    } else if (why == u"room") {
        // No file of this process grows beyond 16 KiB: SQLite's shared memory file (32 KiB) cannot be made.
        rlimit full = limit;
        full.rlim_cur = 16 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
    } else {
        {
            QSqlDatabase db = Connect(location, QStringLiteral("grant"));
            Exec(db, QStringLiteral("DROP ROLE IF EXISTS reader"));
            Exec(db, QStringLiteral("CREATE ROLE reader LOGIN"));
            Exec(db, QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO reader"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("grant"));
        location.User = QStringLiteral("reader");
    }
    tOutcome listed = Outcome([&] {
        tLogArchive archive(location, tArchiveAccess::Read);
        QCOMPARE(archive.List().size(), 1);
        const std::optional<tArchivedLog> read = archive.Load(archive.List().first().Id);
        QVERIFY(read && !read->Damaged);
        QCOMPARE(read->Raw.Records.Bytes(), log.Records.Bytes());
    });
    QVERIFY2(listed.Message.isEmpty(), qPrintable(listed.Message));
    const tOutcome stored = Outcome([&] { tLogArchive(location).Store(EntryOf(VorlaLog(10, 1)), VorlaLog(10, 1)); });
    QVERIFY2(stored.Message.contains(told), qPrintable(stored.Message));
    QVERIFY2(!stored.Message.contains(QStringLiteral("beschädigt")), qPrintable(stored.Message));
}

// A link another user placed in a shared folder (sticky, writable by all) is not followed: the file it points at
// stays as it was. A link of the user's own is.
void TestArchiveHardening::linkPlantedInASharedFolderIsNoArchive_data()
{
    QTest::addColumn<bool>("foreign");
    QTest::newRow("own link") << false;
    QTest::newRow("another user's link") << true;
}

void TestArchiveHardening::linkPlantedInASharedFolderIsNoArchive()
{
    QFETCH(bool, foreign);
    if (foreign && ::geteuid() != 0)
        QSKIP("giving a link to another user needs root");
    const QString shared = mFolder.filePath(QStringLiteral("shared%1").arg(mCase));
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString victim = mFolder.filePath(QStringLiteral("victim%1.sqlite").arg(mCase));
    const QString link = shared + QStringLiteral("/archive.sqlite");
    QVERIFY(QFile::link(victim, link));
    if (foreign)
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), cOtherUser, cOtherUser), 0);
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = link;
    const tOutcome outcome = Outcome([&] { tLogArchive(location).List(); });
    if (!foreign) {
        QVERIFY2(outcome.Message.isEmpty(), qPrintable(outcome.Message));
        QVERIFY(QFileInfo(victim).size() > 0);
        return;
    }
    QVERIFY2(outcome.Message.contains(QStringLiteral("ein anderer Benutzer in einen gemeinsamen Ordner gelegt")),
             qPrintable(outcome.Message));
    QVERIFY(!QFileInfo::exists(victim));
}

// A text column that another program filled with megabytes (and, in SQLite, a number column given a text): the list
// fetches no more than the bound, shows the entry as damaged, and the log is no data.
void TestArchiveHardening::oversizedColumnIsDamageAndCostsNothing()
{
    QFETCH(QString, engine);
    const tArchiveLocation location = Location(engine);
    qint64 id = 0;
    {
        tLogArchive archive(location);
        id = archive.Store(EntryOf(VorlaLog(20)), VorlaLog(20)).Id;
        archive.Store(EntryOf(VorlaLog(30, 2)), VorlaLog(30, 2));
    }
    {
        QSqlDatabase db = Connect(location, QStringLiteral("tamper"));
        Exec(db, QStringLiteral("UPDATE logs SET log_name = ? WHERE id = ?"), {QString(40 * 1024 * 1024, u'n'), id});
        if (engine == u"SQLite")
            Exec(db, QStringLiteral("UPDATE logs SET row_count = ? WHERE id <> ?"), {QString(1024 * 1024, u'x'), id});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
    QList<tArchiveEntry> entries;
    const tOutcome outcome = Outcome([&] { entries = tLogArchive(location, tArchiveAccess::Read).List(); });
    QVERIFY2(outcome.Message.isEmpty(), qPrintable(outcome.Message));
    // The program fetches the bound; SQLite itself reads the row's cell once to cut it (a file of the user's own),
    // a server keeps it.
    QVERIFY2(outcome.PeakKiB < (engine == u"SQLite" ? 48 : 8) * 1024, qPrintable(QString::number(outcome.PeakKiB)));
    QCOMPARE(entries.size(), 2);
    for (const tArchiveEntry &entry : entries) {
        QVERIFY(entry.LogName.size() <= 256);
        QCOMPARE(entry.Damaged, entry.Id == id || engine == u"SQLite");
        const std::optional<tArchivedLog> log = tLogArchive(location, tArchiveAccess::Read).Load(entry.Id);
        QVERIFY(log && log->Damaged == entry.Damaged);
    }
}

// A column that is gone is named, not hidden behind a syntax error.
void TestArchiveHardening::droppedColumnIsNamed()
{
    QFETCH(QString, engine);
    const tArchiveLocation location = Location(engine);
    tLogArchive(location).Store(EntryOf(VorlaLog(20)), VorlaLog(20));
    {
        QSqlDatabase db = Connect(location, QStringLiteral("drop"));
        Exec(db, QStringLiteral("ALTER TABLE logs DROP COLUMN unit"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
    for (const bool list : {true, false}) {
        const tOutcome outcome = Outcome([&] {
            tLogArchive archive(location, tArchiveAccess::Read);
            if (list)
                archive.List();
            else
                archive.Load(1);
        });
        QVERIFY2(outcome.Message.contains(QStringLiteral("unit")), qPrintable(outcome.Message));
        QVERIFY2(!outcome.Message.contains(QStringLiteral("syntax")), qPrintable(outcome.Message));
    }
}

// A log deleted between the reading of its entry and of its records is read whole (its entry and records from one
// state of the archive), never as damaged. The other session holds the records' table until the read waits for it,
// deletes the log and lets go.
void TestArchiveHardening::logDeletedWhileReadIsDeletedNotDamaged()
{
    const tArchiveLocation location = Location(QStringLiteral("PostgreSQL"));
    const tRawLog log = VorlaLog(3000);
    const qint64 id = tLogArchive(location).Store(EntryOf(log), log).Id;
    {
        QSqlDatabase other = Connect(location, QStringLiteral("deleter"));
        QVERIFY(other.transaction());
        Exec(other, QStringLiteral("LOCK TABLE log_records IN ACCESS EXCLUSIVE MODE"));
        std::optional<tArchivedLog> read;
        QString failure;
        QThread *reader = QThread::create([&] {
            try {
                read = tLogArchive(location, tArchiveAccess::Read).Load(id);
            } catch (const eException &error) {
                failure = error.Message();
            }
        });
        reader->start();
        // The read has its entry and waits for the records.
        QSqlQuery waiting(other);
        bool waits = false;
        QDeadlineTimer deadline(8000);
        while (!waits && !deadline.hasExpired()) {
            QTest::qWait(20);
            waits = waiting.exec(QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted")) && waiting.next()
                    && waiting.value(0).toInt() > 0;
        }
        QVERIFY(waits);
        Exec(other, QStringLiteral("DELETE FROM log_records WHERE log_id = ?"), {id});
        Exec(other, QStringLiteral("DELETE FROM logs WHERE id = ?"), {id});
        QVERIFY(other.commit());
        QVERIFY(reader->wait(QDeadlineTimer(60000)));
        delete reader;
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(read.has_value());
        QVERIFY(!read->Damaged);
        QCOMPARE(read->Raw.Records.Bytes(), log.Records.Bytes());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("deleter"));
    QVERIFY(!tLogArchive(location, tArchiveAccess::Read).Load(id).has_value());
}

// Ctrl+C while a store waits for another session's uncommitted copy of the same log: the statement is cancelled on
// the server at once and the store says so, instead of waiting out the lock.
void TestArchiveHardening::signalEndsAWaitOnTheServerAtOnce()
{
    const tArchiveLocation location = Location(QStringLiteral("PostgreSQL"));
    const tRawLog log = VorlaLog(500);
    tLogArchive(location).Store(EntryOf(log), log);
    {
        QSqlDatabase other = Connect(location, QStringLiteral("other"));
        const auto release = qScopeGuard([&] { other.close(); });
        Exec(other, QStringLiteral("CREATE TEMPORARY TABLE copy AS SELECT * FROM logs"));
        Exec(other, QStringLiteral("DELETE FROM logs"));
        QVERIFY(other.transaction());
        Exec(other, QStringLiteral("INSERT INTO logs SELECT * FROM copy"));
        QProcess storer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELKQVT_TEST_STORE_INTERRUPTED"), location.Host);
        storer.setProcessEnvironment(environment);
        storer.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(storer.waitForStarted(30000));
        QSqlQuery waiting(other);
        bool waits = false;
        QDeadlineTimer deadline(8000);
        while (!waits && !deadline.hasExpired()) {
            QTest::qWait(20);
            waits = waiting.exec(QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted")) && waiting.next()
                    && waiting.value(0).toInt() > 0;
        }
        QVERIFY(waits);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(::kill(pid_t(storer.processId()), SIGINT), 0);
        QVERIFY(storer.waitForFinished(60000));
        const QString told = QString::fromUtf8(storer.readAllStandardOutput());
        qInfo("store waiting on the server, Ctrl+C: ended %lld ms after the signal: %s", timer.elapsed(), qPrintable(told));
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(told.contains(QStringLiteral("abgebrochen")), qPrintable(told));
        QVERIFY(other.rollback());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The storing program of signalEndsAWaitOnTheServerAtOnce: stores the log into the server's archive and says
    // what became of it.
    if (qEnvironmentVariableIsSet("VELKQVT_TEST_STORE_INTERRUPTED")) {
        tEndSignals::Install({});
        tArchiveLocation location;
        location.Kind = tArchiveLocation::PostgreSQL;
        location.Host = qEnvironmentVariable("VELKQVT_TEST_STORE_INTERRUPTED");
        location.Port = tPostgresServer::Port;
        location.Database = tPostgresServer::Database;
        location.User = tPostgresServer::User;
        try {
            tLogArchive(location).Store(EntryOf(VorlaLog(500)), VorlaLog(500));
            std::printf("stored\n");
        } catch (const eException &error) {
            std::printf("%s\n", qPrintable(error.Message()));
        }
        return 0;
    }
    // The other user of readingNeedsNoRightToWrite: lists and reads the archive given, then tries to store.
    if (qEnvironmentVariableIsSet("VELKQVT_TEST_READ_ARCHIVE")) {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::SQLite;
        location.Path = qEnvironmentVariable("VELKQVT_TEST_READ_ARCHIVE");
        try {
            tLogArchive archive(location, tArchiveAccess::Read);
            const QList<tArchiveEntry> entries = archive.List();
            tLogHeaderInfo header;
            tLogValueLists lists;
            archive.Load(entries.first().Id)->Raw.Rebuild(header, lists);
            std::printf("listed %lld, read %lld rows\n", qint64(entries.size()), qint64(lists.RowCount()));
            tLogArchive(location).Store(EntryOf(VorlaLog(10, 1)), VorlaLog(10, 1));
            std::printf("stored\n");
        } catch (const eException &error) {
            std::printf("%s\n", qPrintable(error.Message()));
        }
        return 0;
    }
    TestArchiveHardening test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestArchiveHardening.moc"

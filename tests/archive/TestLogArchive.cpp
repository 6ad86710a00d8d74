// The log archive on both engines: an SQLite file in a temporary folder and a PostgreSQL server started for this
// test. Each case that holds for both runs once per engine.

#include "archive/ArchiveJournal.h"
#include "archive/ArchiveMigration.h"
#include "archive/LogArchive.h"
#include "archive/RecordingArchive.h"
#include "core/DateTime.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/LiveRecorder.h"
#include "tests/support/LogBytes.h"
#include "tests/support/PostgresServer.h"
#include "tests/support/RestrictedRole.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QProcess>
#include <QThread>
#include <QtEndian>
#include <QMutex>
#include <QScopeGuard>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A 76-byte log header: start and stop an hour apart on 13.12.2026, value count, serial, tag.
QByteArray Header(std::uint32_t pValueCount, std::uint32_t pSerial, int pMinute, const char *pName)
{
    const QDate day(2026, 12, 13);
    return LogHeaderBytes(QDateTime(day, QTime(9, pMinute)), QDateTime(day, QTime(10, pMinute)), pValueCount, pSerial,
                          10, pName);
}

QByteArray Record(quint8 pKind, float pValue)
{
    return LogRecordBytes(pKind, pValue);
}

// A Vorla log of pRows pressure and temperature rows (one of them an error reading).
tRawLog VorlaLog(int pRows, std::uint32_t pSerial = 44001234, int pMinute = 5)
{
    QByteArray records;
    for (int row = 0; row < pRows; ++row) {
        records += Record(row == 1 ? 0xC0 : 0x40, 1.0f + 0.001f * float(row));
        records += Record(0x20, 20.0f + 0.01f * float(row));
    }
    return {tDevice::Vorla, Header(std::uint32_t(2 * pRows), pSerial, pMinute, "TAG-7"), tLogRecords(records)};
}

tArchiveEntry EntryOf(const tRawLog &pLog, const QString &pSerial, int pLogNumber = 3)
{
    tLogHeaderInfo header;
    tLogValueLists lists;
    pLog.Rebuild(header, lists);
    return tArchiveEntry::FromDownload({pLog.Family, QStringLiteral("HTM4400"), pSerial, QStringLiteral("01.02.003"),
                                        QStringLiteral("Kessel 4")},
                                       pLogNumber, header, lists, pLog);
}

QByteArray Csv(const tRawLog &pLog)
{
    tLogHeaderInfo header;
    tLogValueLists lists;
    pLog.Rebuild(header, lists);
    return tCsvWriter::Bytes(lists, tCsvExportSettings::Defaults(QLocale(QLocale::German)), QLocale(QLocale::German));
}

// A connection of its own to the archive at pLocation, behind the program's back; open unless it failed.
QSqlDatabase Connect(const tArchiveLocation &pLocation, const QString &pName)
{
    const bool sqlite = pLocation.Kind == tArchiveLocation::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), pName);
    db.setDatabaseName(sqlite ? pLocation.Path : pLocation.Database);
    db.setHostName(pLocation.Host);
    db.setPort(pLocation.Port);
    // Behind the program's back: as the administrator, who may change what the program's role may not.
    db.setUserName(sqlite ? QString() : tPostgresServer::User);
    db.open();
    return db;
}

QByteArray FileHash(const QString &pPath)
{
    QFile file(pPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestLogArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void storeOnceReopenDelete_data() { Engines(); }
    void storeOnceReopenDelete();
    void filters_data() { Engines(); }
    void filters();
    void recordingIsALogOfItsOwn_data() { Engines(); }
    void recordingIsALogOfItsOwn();
    void longRecordingIsSeveralLogs();
    void olderArchivesAreTakenOn_data();
    void olderArchivesAreTakenOn();
    void clockOffsetIsKeptWithTheLog_data() { Engines(); }
    void clockOffsetIsKeptWithTheLog();
    void verifyNamesWhatDiffers_data();
    void verifyNamesWhatDiffers();
    void journalRecordsEveryAct_data() { Engines(); }
    void journalRecordsEveryAct();
    void journalNamesTheFirstBreak_data();
    void journalNamesTheFirstBreak();
    void programsRoleCannotRewriteHistory();
    void damagedRecordsAreNoData_data() { Engines(); }
    void damagedRecordsAreNoData();
    void severalProgramsStoreAtOnce_data() { Engines(); }
    void severalProgramsStoreAtOnce();
    void refusesWhatIsNoArchive_data();
    void refusesWhatIsNoArchive();
    void failedStoreLeavesArchiveAsItWas();
    void killedWhileStoring();
    void unreachableServerIsTold_data();
    void unreachableServerIsTold();
    void locationText_data();
    void locationText();

private:
    void Engines();
    // Where the program stores: on the server as the program's restricted role.
    tArchiveLocation Location(const QString &pEngine);
    // Where the archive's administrator works (a migration needs the right to change tables).
    tArchiveLocation Owner(const QString &pEngine);

    QTemporaryDir mFolder;
    tPostgresServer mServer;
    tArchiveLocation mRestricted;
    QString mServerError;
    int mCase = 0;
};

void TestLogArchive::initTestCase()
{
    QVERIFY(mFolder.isValid());
    mServerError = mServer.Start();
    QVERIFY2(mServerError.isEmpty(), qPrintable(mServerError));
}

void TestLogArchive::init()
{
    ++mCase;
    // Every case starts from an empty archive on the server too.
    const QString name = QStringLiteral("cleanup-%1").arg(mCase);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(mServer.SocketFolder());
        db.setPort(tPostgresServer::Port);
        db.setDatabaseName(tPostgresServer::Database);
        db.setUserName(tPostgresServer::User);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING"));
        for (const QString &table : tArchiveSchema::TableNames())
            QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    }
    QSqlDatabase::removeDatabase(name);
    // The program reaches the server as its own role, which may read and add rows and nothing else; the
    // administrator made the archive.
    QString error;
    mRestricted = RestrictedArchive(mServer, QStringLiteral("velk_program"), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestLogArchive::Engines()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("SQLite") << QStringLiteral("SQLite");
    QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL");
}

tArchiveLocation TestLogArchive::Location(const QString &pEngine)
{
    tArchiveLocation location;
    if (pEngine == QLatin1String("SQLite")) {
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mFolder.filePath(QStringLiteral("case%1/archive.sqlite").arg(mCase));
    } else {
        location = mRestricted;
    }
    return location;
}

tArchiveLocation TestLogArchive::Owner(const QString &pEngine)
{
    return pEngine == QLatin1String("SQLite") ? Location(pEngine) : mServer.Location();
}

void TestLogArchive::storeOnceReopenDelete()
{
    QFETCH(QString, engine);
    // Larger than one stored part of the records.
    const tRawLog log = VorlaLog(250000);
    tLogArchive archive(Location(engine));
    const tLogArchive::tStored first = archive.Store(EntryOf(log, QStringLiteral("44001234")), log);
    QVERIFY(first.Id > 0);
    QVERIFY(!first.AlreadyStored);
    // The same log downloaded again is kept once.
    const tLogArchive::tStored again = archive.Store(EntryOf(log, QStringLiteral("44001234")), log);
    QCOMPARE(again.Id, first.Id);
    QVERIFY(again.AlreadyStored);

    const QList<tArchiveEntry> entries = archive.List();
    QCOMPARE(entries.size(), 1);
    const tArchiveEntry &entry = entries.first();
    QCOMPARE(entry.Id, first.Id);
    QCOMPARE(entry.Instrument.Family, tDevice::Vorla);
    QCOMPARE(entry.Instrument.Serial, QStringLiteral("44001234"));
    QCOMPARE(entry.Instrument.Tag, QStringLiteral("Kessel 4"));
    QCOMPARE(entry.LogNumber, 3);
    QCOMPARE(entry.LogName, QStringLiteral("TAG-7"));
    QCOMPARE(entry.ValueCount, 500000u);
    QCOMPARE(entry.Rows, 250000);
    QVERIFY(entry.DurationDays > 0);
    QVERIFY(entry.DownloadedAt.isValid());
    // The digest of the whole log: family, origin, header and records, each part after its length.
    QByteArray whole = "Vorla\ndownload\n";
    whole += QByteArray::fromHex("000000000000004c") + log.Header + log.Records.Bytes();
    QCOMPARE(entry.Sha256, QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex());
    QVERIFY(!entry.DigestRenewed);

    // Reopened, the bytes are those of the download, so the file written from them is too.
    const std::optional<tArchivedLog> stored = archive.Load(first.Id);
    QVERIFY(stored.has_value());
    QVERIFY(!stored->Damaged);
    QCOMPARE(stored->Raw.Header, log.Header);
    QCOMPARE(stored->Raw.Records.Bytes(), log.Records.Bytes());
    QCOMPARE(Csv(stored->Raw), Csv(log));

    // Deleted, it is hidden from every list and stays stored.
    const tDeletion deletion{QStringLiteral("Doppelt heruntergeladen"), true};
    QVERIFY(archive.Delete(first.Id, deletion));
    QVERIFY(archive.List().isEmpty());
    QVERIFY(!archive.Delete(first.Id, deletion));
    QVERIFY(!archive.Load(first.Id).has_value());
    QVERIFY(archive.Verify(first.Id).Sound());
}

void TestLogArchive::recordingIsALogOfItsOwn()
{
    QFETCH(QString, engine);
    tLogArchive archive(Location(engine));
    const QString csvPath = mFolder.filePath(QStringLiteral("case%1/recording.csv").arg(mCase));
    QVERIFY(QDir().mkpath(QFileInfo(csvPath).absolutePath()));
    tCsvExportSettings settings = tCsvExportSettings::Defaults(QLocale(QLocale::German));
    settings.EmptyErrorReadings = true;
    const QLocale german(QLocale::German);
    const tArchivedInstrument instrument{tDevice::Vorla, QStringLiteral("HTM4400"), QStringLiteral("44001234"),
                                         QStringLiteral("01.02.003"), QStringLiteral("Kessel 4")};
    // The same readings into the CSV file and into the archive: values, one without a temperature, a silence of
    // three readings, values again, and a change of unit.
    struct tStep
    {
        double Pressure;
        double Temperature;
        const char *Unit;
    };
    const double none = tLiveSample::cNone;
    const QList<tStep> steps{{1.01325, 21.5, "bar"}, {1.0133, none, "bar"}, {1.01335, 21.52, "bar"},
                             {none, none, "bar"},    {none, none, "bar"},   {none, none, "bar"},
                             {1.0134, 21.6, "bar"},  {14.7, 21.6, "psi"},   {14.71, 21.61, "psi"}};
    const tDateTime start = EncodeDate(2026, 12, 13) + EncodeTime(23, 59, 58, 500);
    {
        tLiveRecorder recorder(csvPath, settings, german, QStringLiteral("bar"), QStringLiteral("°C"));
        tRecordingArchive archived(instrument, 500, [&] { return &archive; }, mFolder.filePath(QStringLiteral("spool")));
        for (int i = 0; i < steps.size(); ++i) {
            const tLiveSample sample{start + i * 0.5 / cSecondsPerDay, steps[i].Pressure, steps[i].Temperature};
            const QString unit = QString::fromLatin1(steps[i].Unit);
            recorder.Add(sample, unit, QStringLiteral("°C"));
            archived.Add(sample, unit, QStringLiteral("°C"), 1);
        }
        recorder.Finish();
        archived.Finish();
        QCOMPARE(archived.Stored().size(), 2);
    }

    // One log per unit, newest first, each without a log number.
    const QList<tArchiveEntry> entries = archive.List();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[1].Unit, QStringLiteral("bar"));
    QCOMPARE(entries[1].Rows, 5); // the silence is one row
    QCOMPARE(entries[0].Unit, QStringLiteral("psi"));
    QCOMPARE(entries[0].Rows, 2);
    for (const tArchiveEntry &entry : entries) {
        QCOMPARE(entry.Origin, tLogOrigin::Recording);
        QCOMPARE(entry.LogNumber, 0);
        QCOMPARE(entry.Instrument.Serial, QStringLiteral("44001234"));
        QCOMPARE(entry.Instrument.Tag, QStringLiteral("Kessel 4"));
    }
    QCOMPARE(entries[1].Start, start);

    // Written out again, the two logs are the file the recording wrote, byte for byte.
    QByteArray exported;
    for (const tArchiveEntry &entry : {entries[1], entries[0]}) {
        const std::optional<tArchivedLog> log = archive.Load(entry.Id);
        QVERIFY(log && !log->Damaged);
        QCOMPARE(log->Raw.Origin, tLogOrigin::Recording);
        tLogHeaderInfo header;
        tLogValueLists lists;
        log->Raw.Rebuild(header, lists);
        QCOMPARE(header.Serial, QStringLiteral("44001234"));
        QCOMPARE(header.Interval, 0);
        QCOMPARE(header.SampleRateName, QStringLiteral("500 ms"));
        QCOMPARE(header.TimestampStart, entry.Start);
        exported += tCsvWriter::Bytes(lists, settings, german);
    }
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(exported, csv.readAll());
}

void TestLogArchive::longRecordingIsSeveralLogs()
{
    tLogArchive archive(Location(QStringLiteral("SQLite")));
    const tArchivedInstrument instrument{tDevice::Tesmo, QStringLiteral("HTM4100"), QStringLiteral("41001234"), {}, {}};
    tRecordingArchive archived(instrument, 1000, [&] { return &archive; }, mFolder.filePath(QStringLiteral("spool")), 3);
    // A silence before the first value belongs to no log.
    archived.AddGap(1000.0);
    for (int i = 0; i < 7; ++i)
        archived.Add({1000.0 + i / cSecondsPerDay, double(i), 20.0}, QStringLiteral("bar"), QStringLiteral("°C"), 1);
    archived.Finish();
    QCOMPARE(archived.Stored().size(), 3);
    QList<double> pressures;
    for (const qint64 id : archived.Stored()) {
        tLogHeaderInfo header;
        tLogValueLists lists;
        archive.Load(id)->Raw.Rebuild(header, lists);
        QCOMPARE(header.Interval, 1);
        for (const tExtended value : lists.mMesswertlisteDruck)
            pressures << double(value);
    }
    QCOMPARE(pressures, QList<double>({0, 1, 2, 3, 4, 5, 6}));
}

// An archive as an older program left it: taken on, each log's digest computed once from records that still
// match theirs, and said so; a log whose records were damaged already stays damaged.
void TestLogArchive::olderArchivesAreTakenOn_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("version");
    for (const char *engine : {"SQLite", "PostgreSQL"})
        for (const int version : {1, 2, 3, 4, 6})
            QTest::addRow("%s, schema %d", engine, version) << QString::fromLatin1(engine) << version;
}

void TestLogArchive::olderArchivesAreTakenOn()
{
    QFETCH(QString, engine);
    QFETCH(int, version);
    // Taking an older archive on changes its tables: the administrator's work.
    const tArchiveLocation location = Owner(engine);
    const tRawLog log = VorlaLog(20);
    const tRawLog damaged = VorlaLog(30);
    qint64 damagedId = 0;
    {
        tLogArchive archive(location);
        archive.Store(EntryOf(log, QStringLiteral("44001234")), log);
        damagedId = archive.Store(EntryOf(damaged, QStringLiteral("44001234")), damaged).Id;
    }
    // Turned back into an archive as the older program left it: no digest of the whole log (and for schema 1 no
    // origin), one log's records changed behind its back.
    {
        QSqlDatabase db = Connect(location, QStringLiteral("older"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        // Schema 4 has the journal already.
        if (version < 4)
            for (const QString &table : tArchiveSchema::TableNames())
                if (table != u"logs" && table != u"log_records" && table != u"archive_schema")
                    QVERIFY(query.exec(QStringLiteral("DROP TABLE %1").arg(table)));
        QStringList dropped{QStringLiteral("clock_offset")};
        if (version < 6) {
            QVERIFY(query.exec(QStringLiteral("DROP INDEX logs_recording_set")));
            dropped << QStringLiteral("recording_set");
        }
        if (version < 3)
            dropped << QStringLiteral("sha256") << QStringLiteral("header_sha256") << QStringLiteral("digest_renewed");
        if (version < 2)
            dropped << QStringLiteral("origin");
        for (const QString &column : dropped)
            QVERIFY2(query.exec(QStringLiteral("ALTER TABLE logs DROP COLUMN %1").arg(column)),
                     qPrintable(query.lastError().text()));
        QVERIFY(query.exec(QStringLiteral("UPDATE archive_schema SET version = %1").arg(version)));
        QByteArray other = damaged.Records.Bytes();
        other[7] = char(other[7] ^ 1);
        QVERIFY(query.prepare(QStringLiteral("UPDATE log_records SET bytes = ? WHERE log_id = ?")));
        query.addBindValue(qCompress(other));
        query.addBindValue(damagedId);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));

    // Read-only as the archive window opens it: brought up to date all the same.
    tLogArchive archive(location, tArchiveAccess::Read);
    const QList<tArchiveEntry> entries = archive.List();
    QCOMPARE(entries.size(), 2);
    // The journal begins now, naming the logs stored before it, and takes each on as it is found.
    // An archive with its journal keeps it as it was: the new column leaves the digests of its rows as they were.
    const QList<tJournalEntry> journal = archive.Journal();
    QCOMPARE(journal.size(), 3);
    QCOMPARE(journal[0].Act, QStringLiteral("begin"));
    if (version < 4) {
        QVERIFY2(journal[0].What.contains(QStringLiteral("logs 2 rows")), qPrintable(journal[0].What));
        QCOMPARE(journal[1].Act, QStringLiteral("adopt"));
    } else {
        QCOMPARE(journal[1].Act, QStringLiteral("store"));
    }
    QCOMPARE(journal[2].SubjectId, damagedId);
    QVERIFY(archive.CheckJournal().Sound());
    for (const tArchiveEntry &entry : entries) {
        QCOMPARE(entry.Origin, tLogOrigin::Download);
        QCOMPARE(entry.DigestRenewed, version < 3);
        // The clock of a log stored before the offset was kept is not known: it is shown as it was stamped.
        QVERIFY(!entry.ClockOffsetSeconds.has_value());
        QVERIFY(!entry.TimeOffsetSeconds().has_value());
        const std::optional<tArchivedLog> stored = archive.Load(entry.Id);
        QVERIFY(stored.has_value());
        QCOMPARE(stored->Damaged, entry.Id == damagedId);
        const tArchiveCheck check = archive.Verify(entry.Id);
        QCOMPARE(check.Sound(), entry.Id != damagedId);
        QCOMPARE(check.RecordsDiffer, entry.Id == damagedId);
        QVERIFY(!check.HeaderDiffers);
        if (entry.Id != damagedId) {
            QCOMPARE(entry.Sha256, log.Digest());
            QCOMPARE(Csv(stored->Raw), Csv(log));
        }
    }
    // And it takes recordings now, with digests of their own.
    tLogArchive writer(location);
    tRecordingArchive archived({tDevice::Vorla, QStringLiteral("HTM4400"), QStringLiteral("44001234"), {}, {}}, 500,
                               [&] { return &writer; }, mFolder.filePath(QStringLiteral("spool")));
    archived.SetRecordingSet(QStringLiteral("set-1"));
    archived.Add({46000.5, 1.0, 20.0}, QStringLiteral("bar"), QStringLiteral("°C"), 1);
    archived.Finish();
    QCOMPARE(writer.List().size(), 3);
    tArchiveFilter ofSet;
    ofSet.RecordingSet = QStringLiteral("set-1");
    QCOMPARE(writer.List(ofSet).size(), 1);
    QCOMPARE(writer.List(ofSet).first().RecordingSet, QStringLiteral("set-1"));
    QVERIFY(writer.CheckJournal().Sound());
    QCOMPARE(writer.List().first().Origin, tLogOrigin::Recording);
    QVERIFY(!writer.List().first().DigestRenewed);
    QVERIFY(writer.Verify(writer.List().first().Id).Sound());
}

// The instrument's clock offset at the download is stored with the log and read back; it moves the log's times
// onto the computer's axis (a recording's are the computer's already, a log without a known offset stays as it was);
// a value no program writes there makes the entry damaged, and a changed offset is a change the journal sees.
void TestLogArchive::clockOffsetIsKeptWithTheLog()
{
    QFETCH(QString, engine);
    const tArchiveLocation location = Location(engine);
    tLogArchive archive(location);
    const tRawLog ahead = VorlaLog(10, 44001234);
    const tRawLog unknown = VorlaLog(10, 44005678);
    tArchiveEntry aheadEntry = EntryOf(ahead, QStringLiteral("44001234"));
    aheadEntry.ClockOffsetSeconds = 3723; // an hour, two minutes and three seconds ahead
    const qint64 aheadId = archive.Store(aheadEntry, ahead).Id;
    const qint64 unknownId = archive.Store(EntryOf(unknown, QStringLiteral("44005678")), unknown).Id;
    tArchiveEntry behindEntry = EntryOf(VorlaLog(10, 44009999), QStringLiteral("44009999"));
    behindEntry.ClockOffsetSeconds = -0.5;
    const qint64 behindId = archive.Store(behindEntry, VorlaLog(10, 44009999)).Id;
    QMap<qint64, std::optional<double>> offsets;
    for (const tArchiveEntry &entry : archive.List())
        offsets.insert(entry.Id, entry.ClockOffsetSeconds);
    QCOMPARE(offsets.value(aheadId), std::optional<double>(3723));
    QCOMPARE(offsets.value(behindId), std::optional<double>(-0.5));
    QVERIFY(!offsets.value(unknownId).has_value());
    QVERIFY(archive.CheckJournal().Sound());

    const std::optional<tArchivedLog> loaded = archive.Load(aheadId);
    QVERIFY(loaded && !loaded->Damaged);
    tLogHeaderInfo header;
    tLogValueLists lists;
    loaded->Raw.Rebuild(header, lists);
    const tDateTime first = lists.mMesswertlisteZeit.first();
    const tDateTime last = lists.mMesswertlisteZeit.last();
    QVERIFY(loaded->Entry.AlignToComputerClock(lists));
    QVERIFY(qAbs((first - lists.mMesswertlisteZeit.first()) * cSecondsPerDay - 3723) < 0.01);
    QVERIFY(qAbs((last - lists.mMesswertlisteZeit.last()) * cSecondsPerDay - 3723) < 0.01);
    tLogValueLists unknownLists;
    archive.Load(unknownId)->Raw.Rebuild(header, unknownLists);
    const tDateTime unknownFirst = unknownLists.mMesswertlisteZeit.first();
    QVERIFY(!archive.Load(unknownId)->Entry.AlignToComputerClock(unknownLists));
    QCOMPARE(unknownLists.mMesswertlisteZeit.first(), unknownFirst);
    tArchiveEntry recording;
    recording.Origin = tLogOrigin::Recording;
    QCOMPARE(recording.TimeOffsetSeconds(), std::optional<double>(0));

    // Behind the program's back: a text that is no number, then another offset.
    for (const QString &stored : {QStringLiteral("soon"), QStringLiteral("12.000")}) {
        {
            QSqlDatabase db = Connect(location, QStringLiteral("tamper"));
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            QVERIFY(query.prepare(QStringLiteral("UPDATE logs SET clock_offset = ? WHERE id = ?")));
            query.addBindValue(stored);
            query.addBindValue(aheadId);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
        for (const tArchiveEntry &entry : archive.List())
            if (entry.Id == aheadId)
                QCOMPARE(entry.Damaged, stored == u"soon");
        QVERIFY(!archive.CheckJournal().Sound());
    }
}

// Every byte of a stored log is covered: a changed header byte (the logging interval) makes the log damaged, and
// Verify names which part no longer matches its digest.
void TestLogArchive::verifyNamesWhatDiffers_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("differs");
    for (const char *engine : {"SQLite", "PostgreSQL"}) {
        QTest::addRow("%s, nothing", engine) << QString::fromLatin1(engine) << "" << "";
        QTest::addRow("%s, header byte", engine) << QString::fromLatin1(engine) << "header" << "header";
        QTest::addRow("%s, records byte", engine) << QString::fromLatin1(engine) << "records" << "records";
        QTest::addRow("%s, stored digest", engine) << QString::fromLatin1(engine) << "digest" << "digest";
        QTest::addRow("%s, family", engine) << QString::fromLatin1(engine) << "family" << "digest";
    }
}

void TestLogArchive::verifyNamesWhatDiffers()
{
    QFETCH(QString, engine);
    QFETCH(QString, change);
    QFETCH(QString, differs);
    const tArchiveLocation location = Location(engine);
    tLogArchive archive(location);
    const tRawLog log = VorlaLog(40);
    const qint64 id = archive.Store(EntryOf(log, QStringLiteral("44001234")), log).Id;
    {
        QSqlDatabase db = Connect(location, QStringLiteral("tamper"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        if (change == u"header") {
            QByteArray header = log.Header;
            // The logging interval: 10 s becomes 11 s.
            header[39] = char(header[39] ^ 1);
            QVERIFY(query.prepare(QStringLiteral("UPDATE logs SET header = ? WHERE id = ?")));
            query.addBindValue(header);
        } else if (change == u"records") {
            QByteArray other = log.Records.Bytes();
            other[3] = char(other[3] ^ 1);
            QVERIFY(query.prepare(QStringLiteral("UPDATE log_records SET bytes = ? WHERE log_id = ?")));
            query.addBindValue(qCompress(other));
        } else if (change == u"digest") {
            QVERIFY(query.prepare(QStringLiteral("UPDATE logs SET sha256 = ? WHERE id = ?")));
            query.addBindValue(QString(64, QLatin1Char('0')));
        } else if (change == u"family") {
            QVERIFY(query.prepare(QStringLiteral("UPDATE logs SET family = ? WHERE id = ?")));
            query.addBindValue(DeviceCodeNames[tDevice::VorlaSF6]);
        }
        if (!change.isEmpty()) {
            query.addBindValue(id);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));

    const tArchiveCheck check = archive.Verify(id);
    QVERIFY(check.Found);
    QCOMPARE(check.HeaderDiffers, differs == u"header");
    QCOMPARE(check.RecordsDiffer, differs == u"records");
    QCOMPARE(check.DigestDiffers, differs == u"digest");
    QCOMPARE(check.Sound(), differs.isEmpty());
    const std::optional<tArchivedLog> stored = archive.Load(id);
    QVERIFY(stored.has_value());
    QCOMPARE(stored->Damaged, !differs.isEmpty());
    // Loading names the same, for the message that refuses the log.
    QCOMPARE(stored->Check.HeaderDiffers, check.HeaderDiffers);
    QCOMPARE(stored->Check.RecordsDiffer, check.RecordsDiffer);
    QCOMPARE(stored->Check.DigestDiffers, check.DigestDiffers);
    QVERIFY(!archive.Verify(id + 1000).Found);
}

void TestLogArchive::filters()
{
    QFETCH(QString, engine);
    tLogArchive archive(Location(engine));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct tCase
    {
        tRawLog Log;
        QString Serial;
        QDateTime At;
    };
    tRawLog sf6 = VorlaLog(4, 70001234, 7);
    sf6.Family = tDevice::VorlaSF6;
    const QList<tCase> cases{{VorlaLog(4, 44001234, 1), QStringLiteral("44001234"), now.addDays(-10)},
                             {VorlaLog(4, 44001234, 2), QStringLiteral("44001234"), now.addDays(-1)},
                             {sf6, QStringLiteral("70001234"), now.addSecs(-60)}};
    for (const tCase &c : cases) {
        tArchiveEntry entry = EntryOf(c.Log, c.Serial);
        entry.DownloadedAt = c.At;
        archive.Store(entry, c.Log);
    }
    const auto serials = [&](const tArchiveFilter &pFilter) {
        QStringList found;
        for (const tArchiveEntry &entry : archive.List(pFilter))
            found << entry.Instrument.Serial;
        return found;
    };
    // Newest download first.
    QCOMPARE(serials({}), QStringList({"70001234", "44001234", "44001234"}));
    QCOMPARE(serials({QStringLiteral("44001234"), std::nullopt, QDateTime()}), QStringList({"44001234", "44001234"}));
    QCOMPARE(serials({QString(), tDevice::VorlaSF6, QDateTime()}), QStringList({"70001234"}));
    QCOMPARE(serials({QString(), std::nullopt, now.addDays(-2)}), QStringList({"70001234", "44001234"}));
    QCOMPARE(serials({QStringLiteral("44001234"), tDevice::VorlaSF6, QDateTime()}), QStringList());
}

// Every act on the archive appends an entry with who did it, chained to the one before: a log stored, recorded,
// deleted (hidden, with its reason, a second confirmation within the retention period) and stored again.
void TestLogArchive::journalRecordsEveryAct()
{
    QFETCH(QString, engine);
    tLogArchive archive(Location(engine));
    archive.SetUser({QStringLiteral("pruefer"), QStringLiteral("Erika Mustermann")});
    const tRawLog log = VorlaLog(30);
    const qint64 id = archive.Store(EntryOf(log, QStringLiteral("44001234")), log).Id;
    // The same log again changes nothing.
    QVERIFY(archive.Store(EntryOf(log, QStringLiteral("44001234")), log).AlreadyStored);
    tRecordingArchive recording({tDevice::Vorla, QStringLiteral("HTM4400"), QStringLiteral("44001234"), {}, {}}, 500,
                                [&] { return &archive; }, mFolder.filePath(QStringLiteral("spool")));
    recording.Add({46000.5, 1.0, 20.0}, QStringLiteral("bar"), QStringLiteral("°C"), 1);
    recording.Finish();

    QString refused;
    for (const tDeletion &deletion : {tDeletion{QStringLiteral(" "), true}, tDeletion{QStringLiteral("Fehlmessung"), false}}) {
        try {
            archive.Delete(id, deletion);
        } catch (const eArchiveError &error) {
            refused += error.Message() + QLatin1Char('\n');
        }
    }
    QVERIFY2(refused.contains(QStringLiteral("braucht einen Grund")) && refused.contains(QStringLiteral("zweimal")),
             qPrintable(refused));
    QVERIFY(archive.Delete(id, {QStringLiteral("Fehlmessung"), true}));
    QCOMPARE(archive.List().size(), 1);
    QVERIFY(archive.Store(EntryOf(log, QStringLiteral("44001234")), log).AlreadyStored);
    QCOMPARE(archive.List().size(), 2);

    const QList<tJournalEntry> journal = archive.Journal();
    QStringList acts;
    for (const tJournalEntry &entry : journal)
        acts << entry.Act;
    QCOMPARE(acts, QStringList({"begin", "store", "record", "delete", "store"}));
    for (int i = 1; i < journal.size(); ++i) {
        QCOMPARE(journal[i].Seq, qint64(i + 1));
        QCOMPARE(journal[i].Previous, journal[i - 1].Sha256);
        QCOMPARE(journal[i].Login, QStringLiteral("pruefer"));
        QCOMPARE(journal[i].Technician, QStringLiteral("Erika Mustermann"));
    }
    QCOMPARE(journal[1].Subject, QStringLiteral("logs"));
    QCOMPARE(journal[1].SubjectId, id);
    QCOMPARE(journal[1].What, QStringLiteral("HTM4400 44001234 log 3"));
    QCOMPARE(journal[3].Reason, QStringLiteral("Fehlmessung"));
    QVERIFY(journal[3].What.contains(QStringLiteral("retention")));
    QVERIFY(journal[4].What.contains(QStringLiteral("stored again")));
    const tJournalCheck check = archive.CheckJournal();
    QVERIFY2(check.Sound(), qPrintable(check.Texts().join(QLatin1Char('\n'))));
    QCOMPARE(check.HeadSeq, qint64(5));
    QCOMPARE(check.Head, journal.last().Sha256);

    // Five years from the day it was stored, to the day (local dates).
    const QDateTime stored(QDate(2020, 2, 29), QTime(12, 0));
    QVERIFY(tLogArchive::WithinRetention(stored, QDate(2025, 2, 27)));
    QVERIFY(!tLogArchive::WithinRetention(stored, QDate(2025, 3, 1)));
}

// What was changed behind the program's back, and the first break of the chain that "archive verify" names: three
// logs stored, so the journal holds 1 begin, 2 to 4 their stores.
void TestLogArchive::journalNamesTheFirstBreak_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named");
    const QList<QPair<const char *, const char *>> cases{
        {"nothing", ""},
        {"log row byte", "logs row 2 was changed since journal entry 3"},
        {"entry byte", "journal entry 3 was changed"},
        {"entry removed", "journal entry 3 is missing"},
        {"last entry removed", "logs row 3 is in no journal entry"},
        {"entries reordered", "journal entry 3 does not follow"},
        {"row added", "sites row 1 is in no journal entry"},
        {"row removed", "logs row 1, recorded by journal entry 2, is gone"},
    };
    for (const char *engine : {"SQLite", "PostgreSQL"})
        for (const auto &[change, named] : cases)
            QTest::addRow("%s, %s", engine, change) << QString::fromLatin1(engine) << QString::fromLatin1(change)
                                                    << QString::fromLatin1(named);
}

void TestLogArchive::journalNamesTheFirstBreak()
{
    QFETCH(QString, engine);
    QFETCH(QString, change);
    QFETCH(QString, named);
    const tArchiveLocation location = Location(engine);
    tLogArchive archive(location);
    for (int i = 0; i < 3; ++i) {
        const tRawLog log = VorlaLog(20 + i, 44001234, i);
        archive.Store(EntryOf(log, QStringLiteral("44001234")), log);
    }
    {
        QSqlDatabase db = Connect(location, QStringLiteral("tamper"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QStringList statements;
        if (change == u"log row byte")
            statements << QStringLiteral("UPDATE logs SET model = 'HTM4401' WHERE id = 2");
        else if (change == u"entry byte")
            statements << QStringLiteral("UPDATE journal SET what = what || ' ' WHERE seq = 3");
        else if (change == u"entry removed")
            statements << QStringLiteral("DELETE FROM journal WHERE seq = 3");
        else if (change == u"last entry removed")
            statements << QStringLiteral("DELETE FROM journal WHERE seq = 4");
        else if (change == u"row added")
            statements << QStringLiteral("INSERT INTO sites (name, address, note, corrects) VALUES ('Werk', '', '', 0)");
        else if (change == u"row removed")
            statements << QStringLiteral("DELETE FROM log_records WHERE log_id = 1")
                       << QStringLiteral("DELETE FROM logs WHERE id = 1");
        if (change == u"entries reordered") {
            // Done with care: the two entries swap places and each gets its own digest anew, as the program writes
            // it; only the chain tells.
            const tArchiveTable &table = tArchiveJournal::Table();
            QList<QList<QVariant>> rows;
            for (const int seq : {3, 4}) {
                QVERIFY(query.exec(QStringLiteral("SELECT %1 FROM journal WHERE seq = %2").arg(table.Columns(engine != u"SQLite")).arg(seq)));
                QVERIFY(query.next());
                rows << table.Values(query);
            }
            QVERIFY(query.exec(QStringLiteral("DELETE FROM journal WHERE seq >= 3")));
            for (int i = 0; i < 2; ++i) {
                const qint64 seq = 4 - i;
                QList<QVariant> values = rows[i];
                values.last() = QString::fromLatin1(table.RowDigest(seq, values));
                QVERIFY(query.prepare(table.Insert()));
                query.addBindValue(seq);
                for (const QVariant &value : values)
                    query.addBindValue(value);
                QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
            }
        }
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
    const tJournalCheck check = archive.CheckJournal();
    QCOMPARE(check.Sound(), named.isEmpty());
    if (!named.isEmpty())
        QVERIFY2(check.Texts().value(0).startsWith(named), qPrintable(check.Texts().join(QLatin1Char('\n'))));
}

// On PostgreSQL the program's role reads and adds rows and nothing else: it stores, hides and checks, and cannot
// change or remove what is stored, not even through a connection of its own.
void TestLogArchive::programsRoleCannotRewriteHistory()
{
    const tArchiveLocation location = Location(QStringLiteral("PostgreSQL"));
    QCOMPARE(location.User, QStringLiteral("velk_program"));
    tLogArchive archive(location);
    const tRawLog log = VorlaLog(30);
    const qint64 id = archive.Store(EntryOf(log, QStringLiteral("44001234")), log).Id;
    QVERIFY(archive.Delete(id, {QStringLiteral("Fehlmessung"), true}));
    QVERIFY(archive.CheckJournal().Sound());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("role"));
        db.setHostName(location.Host);
        db.setPort(location.Port);
        db.setDatabaseName(location.Database);
        db.setUserName(location.User);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        for (const char *statement : {"UPDATE logs SET model = 'x'", "DELETE FROM journal", "DELETE FROM logs",
                                      "UPDATE journal SET what = ''", "TRUNCATE journal", "DELETE FROM log_records",
                                      "DROP TABLE journal"}) {
            QVERIFY2(!query.exec(QString::fromLatin1(statement)), statement);
            QVERIFY2(query.lastError().nativeErrorCode() == QLatin1String("42501"), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("role"));
    QVERIFY(archive.CheckJournal().Sound());
    QVERIFY(archive.Verify(id).Sound());
}

void TestLogArchive::damagedRecordsAreNoData()
{
    QFETCH(QString, engine);
    const tArchiveLocation location = Location(engine);
    tLogArchive archive(location);
    const tRawLog log = VorlaLog(50);
    const qint64 id = archive.Store(EntryOf(log, QStringLiteral("44001234")), log).Id;
    const qint64 claimsTooMuch = archive.Store(EntryOf(VorlaLog(60), QStringLiteral("44001234")), VorlaLog(60)).Id;
    const qint64 partLost = archive.Store(EntryOf(VorlaLog(70), QStringLiteral("44001234")), VorlaLog(70)).Id;
    const qint64 hugeHeader = archive.Store(EntryOf(VorlaLog(80), QStringLiteral("44001234")), VorlaLog(80)).Id;
    const qint64 hugePart = archive.Store(EntryOf(VorlaLog(90), QStringLiteral("44001234")), VorlaLog(90)).Id;

    // Changed behind the program's back: other records under the same hash, and a row that claims 4 GB.
    {
        QSqlDatabase db = Connect(location, QStringLiteral("tamper"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE log_records SET bytes = ? WHERE log_id = ?"));
        QByteArray other = VorlaLog(50).Records.Bytes();
        other[7] = char(other[7] ^ 1);
        query.addBindValue(qCompress(other));
        query.addBindValue(id);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        query.prepare(QStringLiteral("UPDATE log_records SET bytes = ? WHERE log_id = ?"));
        query.addBindValue(QByteArray::fromHex("ffffffff0000"));
        query.addBindValue(claimsTooMuch);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        // A part lost.
        query.prepare(QStringLiteral("DELETE FROM log_records WHERE log_id = ?"));
        query.addBindValue(partLost);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        // A header and a packed part larger than any the program writes: not even fetched.
        query.prepare(QStringLiteral("UPDATE logs SET header = ? WHERE id = ?"));
        query.addBindValue(QByteArray(100 * 1024, 'h'));
        query.addBindValue(hugeHeader);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        query.prepare(QStringLiteral("UPDATE log_records SET bytes = ? WHERE log_id = ?"));
        query.addBindValue(QByteArray(3 * 1000 * 1000, 'p'));
        query.addBindValue(hugePart);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));

    for (const qint64 damaged : {id, claimsTooMuch, partLost, hugeHeader, hugePart}) {
        const std::optional<tArchivedLog> stored = archive.Load(damaged);
        QVERIFY(stored.has_value());
        QVERIFY(stored->Damaged);
        QVERIFY(stored->Raw.Records.isEmpty());
    }
}

void TestLogArchive::severalProgramsStoreAtOnce()
{
    QFETCH(QString, engine);
    const tArchiveLocation location = Location(engine);
    // Each writer its own connection, as separate programs have; the schema is made by whoever comes first.
    constexpr int Writers = 4;
    constexpr int LogsEach = 15;
    QList<QThread *> threads;
    QStringList errors;
    QMutex errorsMutex;
    for (int writer = 0; writer < Writers; ++writer)
        threads << QThread::create([&, writer] {
            try {
                tLogArchive archive(location);
                for (int i = 0; i < LogsEach; ++i) {
                    const tRawLog log = VorlaLog(20 + i, std::uint32_t(44000000 + writer), i);
                    archive.Store(EntryOf(log, QString::number(44000000 + writer)), log);
                }
            } catch (const std::exception &error) {
                QMutexLocker lock(&errorsMutex);
                errors << QString::fromUtf8(error.what());
            }
        });
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(QDeadlineTimer(240000)));
        delete thread;
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    tLogArchive archive(location);
    QCOMPARE(archive.List().size(), Writers * LogsEach);
}

void TestLogArchive::refusesWhatIsNoArchive_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told");
    QTest::newRow("garbage") << QByteArray(4096, 'x') << QStringLiteral("kein Archiv");
    QTest::newRow("another program's database") << QByteArray("other") << QStringLiteral("anderen Programms");
    QTest::newRow("newer schema") << QByteArray("newer") << QStringLiteral("neueren Programm");
    QTest::newRow("truncated") << QByteArray("truncated") << QStringLiteral("beschädigt");
}

void TestLogArchive::refusesWhatIsNoArchive()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    const QString path = mFolder.filePath(QStringLiteral("refused%1.sqlite").arg(mCase));
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = path;
    if (content == "other" || content == "newer") {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        if (content == "other") {
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE addresses (name TEXT)")));
        } else {
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE archive_schema (version INTEGER NOT NULL)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO archive_schema VALUES (%1)").arg(tArchiveMigration::LatestVersion() + 1)));
        }
        db.close();
    } else if (content == "truncated") {
        {
            tLogArchive archive(location);
            const tRawLog log = VorlaLog(3000);
            archive.Store(EntryOf(log, QStringLiteral("1")), log);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maker"));
        QFile file(path);
        QVERIFY(file.resize(file.size() / 3));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    const QByteArray before = FileHash(path);
    QString message;
    try {
        tLogArchive archive(location);
        // A truncated file may open: then reading its logs must fail with a message.
        archive.List();
    } catch (const eArchiveError &error) {
        message = error.Message();
    }
    QVERIFY2(message.contains(told) || (content == "truncated" && !message.isEmpty()), qPrintable(message));
    QVERIFY2(message.contains(path), qPrintable(message));
    // Nothing was written to what is not ours.
    QCOMPARE(FileHash(path), before);
}

void TestLogArchive::failedStoreLeavesArchiveAsItWas()
{
    const tArchiveLocation location = Location(QStringLiteral("SQLite"));
    const tRawLog kept = VorlaLog(10);
    tLogArchive archive(location);
    archive.Store(EntryOf(kept, QStringLiteral("1")), kept);

    // The disk fills up during the store: files of this process cannot grow past 64 KiB for a moment.
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    full.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
    QString message;
    try {
        const tRawLog big = VorlaLog(40000);
        archive.Store(EntryOf(big, QStringLiteral("2")), big);
    } catch (const eArchiveError &error) {
        message = error.Message();
    }
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, previousSignal);
    QVERIFY2(message.contains(QStringLiteral("konnte nicht gespeichert werden")), qPrintable(message));

    // The archive holds what it held, and takes the next log.
    QCOMPARE(archive.List().size(), 1);
    QCOMPARE(archive.Load(archive.List().first().Id)->Raw.Records.Bytes(), kept.Records.Bytes());
    const tRawLog next = VorlaLog(30);
    QVERIFY(!archive.Store(EntryOf(next, QStringLiteral("3")), next).AlreadyStored);
    tLogArchive reopened(location);
    QCOMPARE(reopened.List().size(), 2);
}

void TestLogArchive::killedWhileStoring()
{
    // A program killed in the middle of a store leaves the archive as it was or with the whole log: every log
    // that is there reads back whole.
    const tArchiveLocation location = Location(QStringLiteral("SQLite"));
    for (int kill = 0; kill < 3; ++kill) {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELKQVT_TEST_STORE_UNTIL_KILLED"), location.Path);
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(writer.waitForStarted(30000));
        // The first log is in before the first kill (so the archive is never empty at the end), whatever the load;
        // then killed at a different moment of a store each time.
        if (kill == 0) {
            QDeadlineTimer deadline(120000);
            bool stored = false;
            while (!stored && !deadline.hasExpired() && writer.state() == QProcess::Running) {
                QTest::qWait(100);
                try {
                    stored = !tLogArchive(location).List().isEmpty();
                } catch (const eArchiveError &) {
                    // Not made yet.
                }
            }
            QVERIFY(stored);
        }
        QTest::qWait(300 + 170 * kill);
        QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
    }
    tLogArchive archive(location);
    const QList<tArchiveEntry> entries = archive.List();
    QVERIFY(!entries.isEmpty());
    for (const tArchiveEntry &entry : entries) {
        const std::optional<tArchivedLog> log = archive.Load(entry.Id);
        QVERIFY(log.has_value());
        QVERIFY2(!log->Damaged, qPrintable(entry.Instrument.Serial));
        QCOMPARE(log->Raw.Records.size(), qsizetype(800000));
    }
}

void TestLogArchive::unreachableServerIsTold_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::newRow("no server") << mFolder.filePath(QStringLiteral("nowhere")) << tPostgresServer::User;
    QTest::newRow("unknown user") << QString() << QStringLiteral("intruder");
}

void TestLogArchive::unreachableServerIsTold()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    tArchiveLocation location = Location(QStringLiteral("PostgreSQL"));
    if (!host.isEmpty())
        location.Host = host;
    location.User = user;
    QString message;
    try {
        tLogArchive archive(location);
    } catch (const eArchiveError &error) {
        message = error.Message();
    }
    QVERIFY2(message.contains(QStringLiteral("kann nicht geöffnet werden")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("PostgreSQL")), qPrintable(message));
}

void TestLogArchive::locationText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("where");
    QTest::newRow("default") << QString() << int(tArchiveLocation::SQLite) << tArchiveLocation::DefaultFile();
    QTest::newRow("file") << QStringLiteral("/srv/logs.sqlite") << int(tArchiveLocation::SQLite)
                          << QStringLiteral("/srv/logs.sqlite");
    QTest::newRow("server") << QStringLiteral("postgresql://team@db.example:5433/logs")
                            << int(tArchiveLocation::PostgreSQL) << QStringLiteral("PostgreSQL db.example:5433/logs");
    QTest::newRow("socket") << QStringLiteral("postgresql://team@localhost/logs?host=/run/postgresql")
                            << int(tArchiveLocation::PostgreSQL) << QStringLiteral("PostgreSQL /run/postgresql/logs");
    QTest::newRow("off") << QStringLiteral("off") << int(tArchiveLocation::Off) << QStringLiteral("off");
    QTest::newRow("password") << QStringLiteral("postgresql://team:secret@db.example/logs")
                              << int(tArchiveLocation::Off) << QStringLiteral("off");
    QTest::newRow("no database") << QStringLiteral("postgresql://db.example") << int(tArchiveLocation::Off)
                                 << QStringLiteral("off");
    // Told without the password written into it.
    QTest::newRow("no database, a password") << QStringLiteral("postgresql://team:secret@db.example")
                                             << int(tArchiveLocation::Off) << QStringLiteral("off");
    // SQLite's names for no file or for a URI are no archive: what is stored there is gone or elsewhere.
    QTest::newRow("memory") << QStringLiteral(":memory:") << int(tArchiveLocation::Off) << QStringLiteral("off");
    QTest::newRow("memory URI") << QStringLiteral("file::memory:") << int(tArchiveLocation::Off) << QStringLiteral("off");
    QTest::newRow("URI in memory") << QStringLiteral("file:logs.sqlite?mode=memory") << int(tArchiveLocation::Off)
                                   << QStringLiteral("off");
}

void TestLogArchive::locationText()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, where);
    QString error;
    const tArchiveLocation location = tArchiveLocation::FromText(text, &error);
    QCOMPARE(int(location.Kind), kind);
    QCOMPARE(location.Describe(), where);
    QCOMPARE(error.isEmpty(), kind != int(tArchiveLocation::Off) || text == QLatin1String("off"));
    QVERIFY(!error.contains(QStringLiteral("secret")));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The storing program of killedWhileStoring: stores large logs into the archive given until it is killed.
    if (qEnvironmentVariableIsSet("VELKQVT_TEST_STORE_UNTIL_KILLED")) {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::SQLite;
        location.Path = qEnvironmentVariable("VELKQVT_TEST_STORE_UNTIL_KILLED");
        tLogArchive archive(location);
        for (std::uint32_t serial = 1;; ++serial) {
            const tRawLog log = VorlaLog(400000, serial);
            archive.Store(EntryOf(log, QString::number(serial)), log);
        }
    }
    TestLogArchive test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestLogArchive.moc"

#include "archive/LogArchive.h"

#include "archive/ArchiveMigration.h"
#include "archive/ArchiveSchema.h"
#include "export/LogValueLists.h"
#include "export/RecordedLog.h"
#include "services/ProgramVersion.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

namespace {

// A stored log's records unpack to at most this many bytes: ten times the largest logger memory, so a damaged row
// that claims gigabytes is refused before anything is allocated.
constexpr qint64 MaxRecordBytes = 64 * 1024 * 1024;
// Raw bytes of one stored part of the records (a multiple of the record size).
constexpr qsizetype PartBytes = 5 * 200000;
// What the database hands over of a stored log at most before it is looked at: a header (an instrument's is under
// a hundred bytes, a recording's a short text) and a compressed part (never larger than the part it packs, plus a
// little). A damaged row that holds more is damage, and its bytes are not fetched.
constexpr qsizetype MaxHeaderBytes = 64 * 1024;
constexpr qsizetype MaxPackedPartBytes = 2 * PartBytes;

QAtomicInteger<quint64> gConnectionCounter;

// Prepares and runs pStatement with pValues bound; the engine's error, empty on success. A statement the engine
// refuses to prepare (a column that is gone) is told by that refusal, not by what running it unprepared says.
QString Run(QSqlQuery &pQuery, const QString &pStatement, const QList<QVariant> &pValues = {})
{
    if (!pQuery.prepare(pStatement))
        return pQuery.lastError().text();
    for (const QVariant &value : pValues)
        pQuery.addBindValue(value);
    return pQuery.exec() ? QString() : pQuery.lastError().text();
}

} // namespace

QString tArchiveEntry::OriginCode(tLogOrigin pOrigin)
{
    return pOrigin == tLogOrigin::Recording ? QStringLiteral("recording") : QStringLiteral("download");
}

tArchivedInstrument tArchivedInstrument::WithRecordedTag(const tLogHeaderInfo &pHeader) const
{
    tArchivedInstrument instrument = *this;
    if (pHeader.HasStartStop)
        instrument.Tag = QString(pHeader.Name).replace(QChar(u'\0'), QChar(u' ')).trimmed();
    return instrument;
}

tArchiveEntry tArchiveEntry::FromDownload(const tArchivedInstrument &pInstrument, int pLogNumber,
                                          const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                                          const tRawLog &pRaw)
{
    tArchiveEntry entry;
    entry.Instrument = pInstrument;
    entry.Instrument.Family = pRaw.Family;
    entry.LogNumber = pLogNumber;
    entry.LogName = pHeader.Name.trimmed();
    entry.Start = pHeader.TimestampStart;
    if (pLists.RowCount() > 1)
        entry.DurationDays = double(pLists.mMesswertlisteZeit.last() - pLists.mMesswertlisteZeit.first());
    entry.ValueCount = pHeader.ValueCount;
    entry.Rows = pLists.RowCount();
    entry.Unit = pLists.PressureCaption.isEmpty() ? pHeader.PressureUnitName : pLists.PressureCaption;
    return entry;
}

tArchiveEntry tArchiveEntry::FromRecording(const tArchivedInstrument &pInstrument, const tRawLog &pRaw)
{
    // From the header and the first and last row: the lists of a long recording are not built just for this.
    const tRecordingInfo info = RecordedLog::ReadHeader(pRaw.Header);
    const QByteArray &rows = pRaw.Records.Bytes();
    const qsizetype count = rows.size() / RecordedLog::cRowBytes;
    tArchiveEntry entry;
    entry.Instrument = pInstrument;
    entry.Instrument.Family = pRaw.Family;
    entry.Origin = tLogOrigin::Recording;
    if (count > 0) {
        entry.Start = RecordedLog::RowTime(rows, 0);
        entry.DurationDays = RecordedLog::RowTime(rows, count - 1) - entry.Start;
    }
    entry.ValueCount = std::uint32_t(count);
    entry.Rows = count;
    entry.Unit = info.PressureUnit;
    return entry;
}

tLogArchive::tLogArchive(const tArchiveLocation &pLocation) : mLocation(pLocation)
{
    mConnection = QStringLiteral("velk-archive-%1").arg(++gConnectionCounter);
    try {
        OpenConnection();
        PrepareSchema();
    } catch (...) {
        QSqlDatabase::removeDatabase(mConnection);
        throw;
    }
}

tLogArchive::~tLogArchive()
{
    {
        QSqlDatabase db = QSqlDatabase::database(mConnection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(mConnection);
}

void tLogArchive::Fail(const QString &pWhat, const QString &pDetail) const
{
    QString message = tr("Log-Archiv %1: %2").arg(mLocation.Describe(), pWhat);
    if (!pDetail.trimmed().isEmpty())
        message += QStringLiteral(" (%1)").arg(pDetail.trimmed().left(200));
    throw eArchiveError(message);
}

QString tLogArchive::Begin()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    if (mLocation.Kind == tArchiveLocation::PostgreSQL)
        return db.transaction() ? QString() : db.lastError().text();
    QSqlQuery query(db);
    return query.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QString() : query.lastError().text();
}

QString tLogArchive::Commit()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    if (mLocation.Kind == tArchiveLocation::PostgreSQL)
        return db.commit() ? QString() : db.lastError().text();
    QSqlQuery query(db);
    return query.exec(QStringLiteral("COMMIT")) ? QString() : query.lastError().text();
}

void tLogArchive::Rollback()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    if (mLocation.Kind == tArchiveLocation::PostgreSQL)
        db.rollback();
    else
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
}

void tLogArchive::OpenConnection()
{
    QSqlDatabase db;
    switch (mLocation.Kind) {
    case tArchiveLocation::SQLite: {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            Fail(tr("der SQLite-Treiber von Qt ist nicht installiert"), QString());
        const QFileInfo file(mLocation.Path);
        if (!QDir().mkpath(file.absolutePath()))
            Fail(tr("der Ordner %1 kann nicht angelegt werden").arg(file.absolutePath()), QString());
        if (file.exists() && !file.isFile())
            Fail(tr("ist keine Datei"), QString());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnection);
        db.setDatabaseName(mLocation.Path);
        // Another program storing at the same moment holds the file briefly: wait for it rather than fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
        break;
    }
    case tArchiveLocation::PostgreSQL:
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            Fail(tr("der PostgreSQL-Treiber von Qt ist nicht installiert"), QString());
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), mConnection);
        db.setHostName(mLocation.Host);
        if (mLocation.Port >= 0)
            db.setPort(mLocation.Port);
        db.setDatabaseName(mLocation.Database);
        db.setUserName(mLocation.User);
        // Bounded: a server that does not answer ends in a message, not a hung window.
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        break;
    case tArchiveLocation::Off:
        Fail(tr("es ist kein Archiv eingestellt"), QString());
    }
    if (!db.open())
        Fail(tr("kann nicht geöffnet werden"), db.lastError().text());
    if (mLocation.Kind == tArchiveLocation::PostgreSQL) {
        // The server's notes ("already exists, skipping") are no news for the user.
        QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING"));
    }
    if (mLocation.Kind == tArchiveLocation::SQLite) {
        QSqlQuery query(db);
        // The first read: a file that is no SQLite database fails here, before anything is written.
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
            Fail(tr("ist kein Archiv oder ist beschädigt"), query.lastError().text());
        const int tables = query.value(0).toInt();
        query.finish();
        if (tables > 0 && (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                                      "name = 'archive_schema'"))
                           || !query.next() || query.value(0).toInt() != 1))
            Fail(tr("ist eine Datenbank eines anderen Programms, kein Archiv"), QString());
    }
}

void tLogArchive::PrepareSchema()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    const bool postgres = mLocation.Kind == tArchiveLocation::PostgreSQL;
    QSqlQuery query(db);
    const auto run = [&](const QString &pStatement) {
        if (!query.exec(pStatement)) {
            const QString error = query.lastError().text();
            Rollback();
            Fail(tr("kann nicht vorbereitet werden"), error);
        }
    };
    // One program prepares the schema at a time; the others wait and then find it done.
    if (const QString error = Begin(); !error.isEmpty())
        Fail(tr("kann nicht vorbereitet werden"), error);
    if (postgres)
        run(QStringLiteral("SELECT pg_advisory_xact_lock(73461)"));
    run(QStringLiteral("CREATE TABLE IF NOT EXISTS archive_schema (version INTEGER NOT NULL)"));
    run(QStringLiteral("SELECT max(version) FROM archive_schema"));
    const QVariant found = query.next() ? query.value(0) : QVariant();
    query.finish();
    const int version = found.isNull() ? 0 : found.toInt();
    if (version > tArchiveMigration::LatestVersion()) {
        Rollback();
        Fail(tr("wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es "
                "bleibt, wie es ist")
                 .arg(version)
                 .arg(tArchiveMigration::LatestVersion()),
             QString());
    }
    tArchiveMigration(db, tArchiveSchema(postgres), run).Migrate(version);
    if (const QString error = Commit(); !error.isEmpty()) {
        Rollback();
        Fail(tr("kann nicht vorbereitet werden"), error);
    }
    if (!postgres) {
        // Readers and one writer at a time without waiting for each other; set only once the file is known to
        // be an archive of this program, since it changes the file. The change needs the file to itself: when
        // another program is storing just then (it holds the write lock while this connection reads), SQLite
        // refuses at once instead of waiting. The archive works in either mode, so the file stays as it is and
        // the next opening changes it.
        QSqlQuery wal(db);
        wal.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
}

tLogArchive::tStored tLogArchive::Store(tArchiveEntry pEntry, const tRawLog &pRaw)
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    const QByteArray &records = pRaw.Records.Bytes();
    pEntry.Instrument.Family = pRaw.Family;
    pEntry.Origin = pRaw.Origin;
    pEntry.Sha256 = pRaw.Digest();
    if (!pEntry.DownloadedAt.isValid())
        pEntry.DownloadedAt = QDateTime::currentDateTimeUtc();
    if (pEntry.ProgramVersion.isEmpty())
        pEntry.ProgramVersion = ProgramVersion::Text();

    QSqlQuery query(db);
    const QString what = tr("der Log konnte nicht gespeichert werden");
    const auto abandon = [&](const QString &pError) {
        Rollback();
        Fail(what, pError);
    };
    if (const QString error = Begin(); !error.isEmpty())
        Fail(what, error);
    const tArchiveSchema schema(mLocation.Kind == tArchiveLocation::PostgreSQL);
    if (const QString error = Run(query, schema.Insert(), schema.Values(pEntry, pRaw)); !error.isEmpty())
        abandon(error);
    tStored stored;
    if (query.next()) {
        stored.Id = query.value(0).toLongLong();
        query.finish();
        if (!query.prepare(QStringLiteral("INSERT INTO log_records (log_id, part, bytes) VALUES (?, ?, ?)")))
            abandon(query.lastError().text());
        for (qsizetype offset = 0, part = 0; offset < records.size() || part == 0; offset += PartBytes, ++part) {
            query.addBindValue(stored.Id);
            query.addBindValue(int(part));
            query.addBindValue(qCompress(QByteArray::fromRawData(records.constData() + offset, qMin(PartBytes, records.size() - offset)), 1));
            if (!query.exec())
                abandon(query.lastError().text());
        }
    } else {
        query.finish();
        if (const QString error = Run(query, schema.SelectSame(), schema.KeyValues(pEntry, pRaw)); !error.isEmpty())
            abandon(error);
        if (!query.next())
            abandon(query.lastError().text());
        stored.Id = query.value(0).toLongLong();
        stored.AlreadyStored = true;
    }
    query.finish();
    if (const QString error = Commit(); !error.isEmpty())
        abandon(error);
    return stored;
}

QList<tArchiveEntry> tLogArchive::List(const tArchiveFilter &pFilter)
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    QStringList conditions;
    QList<QVariant> values;
    if (!pFilter.Serial.isEmpty()) {
        conditions << QStringLiteral("serial = ?");
        values << pFilter.Serial;
    }
    if (pFilter.Family) {
        conditions << QStringLiteral("family = ?");
        values << tArchiveSchema::FamilyCode(*pFilter.Family);
    }
    if (pFilter.DownloadedSince.isValid()) {
        conditions << QStringLiteral("downloaded_at >= ?");
        values << tArchiveSchema::TimeText(pFilter.DownloadedSince);
    }
    const tArchiveSchema schema(mLocation.Kind == tArchiveLocation::PostgreSQL);
    QString statement = QStringLiteral("SELECT %1 FROM logs").arg(schema.EntryColumns());
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    statement += QStringLiteral(" ORDER BY downloaded_at DESC, id DESC");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const QString error = Run(query, statement, values); !error.isEmpty())
        Fail(tr("die gespeicherten Logs konnten nicht gelesen werden"), error);
    const tArchiveEntryReader reader(query.record());
    QList<tArchiveEntry> entries;
    while (query.next())
        entries << reader.Read(query);
    return entries;
}

std::optional<tArchivedLog> tLogArchive::Load(qint64 pId)
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const tArchiveSchema schema(mLocation.Kind == tArchiveLocation::PostgreSQL);
    const QString what = tr("der Log %1 konnte nicht gelesen werden").arg(pId);
    if (const QString error = Run(query,
                                  QStringLiteral("SELECT %1, CASE WHEN length(header) <= %2 THEN header END AS header, "
                                                 "records_size, length(header) AS header_size FROM logs WHERE id = ?")
                                      .arg(schema.EntryColumns())
                                      .arg(MaxHeaderBytes),
                                  {pId});
        !error.isEmpty())
        Fail(what, error);
    if (!query.next())
        return std::nullopt;
    const tArchiveEntryReader reader(query.record());
    tArchivedLog log;
    log.Entry = reader.Read(query);
    log.Raw.Family = log.Entry.Instrument.Family;
    log.Raw.Origin = log.Entry.Origin;
    const bool headerTooLong = query.value(reader.IndexOf(QStringLiteral("header_size"))).toLongLong() > MaxHeaderBytes;
    log.Raw.Header = query.value(reader.IndexOf(QStringLiteral("header"))).toByteArray();
    const qint64 size = query.value(reader.IndexOf(QStringLiteral("records_size"))).toLongLong();
    query.finish();
    if (const QString error = Run(query,
                                  QStringLiteral("SELECT part, CASE WHEN length(bytes) <= %1 THEN bytes END FROM "
                                                 "log_records WHERE log_id = ? ORDER BY part")
                                      .arg(MaxPackedPartBytes),
                                  {pId});
        !error.isEmpty())
        Fail(what, error);
    // Each part begins with its unpacked size: a part that claims more than a part holds, parts missing or out of
    // order, or more bytes than the row's size are damage, and nothing beyond the row's size is unpacked. A part
    // larger than a packed part can be comes as NULL, which is damage too.
    bool damaged = headerTooLong || size < 0 || size > MaxRecordBytes;
    QByteArray records;
    if (!damaged)
        records.reserve(size);
    int expectedPart = 0;
    while (!damaged && query.next()) {
        const QByteArray packed = query.value(1).toByteArray();
        const quint32 partSize = packed.size() >= 4 ? qFromBigEndian<quint32>(packed.constData()) : 0;
        damaged = query.value(0).toInt() != expectedPart++ || packed.size() < 4 || partSize > quint32(PartBytes)
                  || records.size() + qint64(partSize) > size;
        if (!damaged) {
            const QByteArray part = qUncompress(packed);
            damaged = part.size() != qsizetype(partSize);
            records += part;
        }
    }
    if (!damaged && records.size() == size) {
        log.Raw.Records = tLogRecords(records);
        if (log.Raw.Digest() == log.Entry.Sha256)
            return log;
    }
    log.Raw.Records = tLogRecords();
    log.Damaged = true;
    return log;
}

bool tLogArchive::Delete(qint64 pId)
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    QSqlQuery query(db);
    const QString what = tr("der Log %1 konnte nicht gelöscht werden").arg(pId);
    const auto abandon = [&](const QString &pError) {
        Rollback();
        Fail(what, pError);
    };
    if (const QString error = Begin(); !error.isEmpty())
        Fail(what, error);
    if (const QString error = Run(query, QStringLiteral("DELETE FROM log_records WHERE log_id = ?"), {pId});
        !error.isEmpty())
        abandon(error);
    if (const QString error = Run(query, QStringLiteral("DELETE FROM logs WHERE id = ?"), {pId}); !error.isEmpty())
        abandon(error);
    const bool deleted = query.numRowsAffected() > 0;
    if (const QString error = Commit(); !error.isEmpty())
        abandon(error);
    return deleted;
}

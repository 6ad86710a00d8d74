#include "archive/LogArchive.h"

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

QString FamilyCode(tDevice pFamily) { return DeviceCodeNames[pFamily]; }

std::optional<tDevice> FamilyFromCode(const QString &pCode)
{
    for (tDevice family : AllDevices)
        if (DeviceCodeNames[family] == pCode)
            return family;
    return std::nullopt;
}

// An empty text or byte array is stored as such, never as NULL.
QVariant NotNull(const QString &pText) { return pText.isNull() ? QVariant(QStringLiteral("")) : QVariant(pText); }
QVariant NotNull(const QByteArray &pBytes) { return pBytes.isNull() ? QVariant(QByteArray("")) : QVariant(pBytes); }

QString TimeText(const QDateTime &pTime)
{
    return pTime.toUTC().toString(Qt::ISODateWithMs);
}

// The columns of the list, in the order ReadEntry reads them.
const QString EntryColumns = QStringLiteral(
    "id, family, model, serial, firmware, tag, log_number, log_name, start_time, duration_days, value_count, "
    "row_count, unit, downloaded_at, program_version, records_sha256, origin");

tArchiveEntry ReadEntry(const QSqlQuery &pQuery)
{
    tArchiveEntry entry;
    entry.Id = pQuery.value(0).toLongLong();
    entry.Instrument.Family = FamilyFromCode(pQuery.value(1).toString()).value_or(tDevice::Tesmo);
    entry.Instrument.Model = pQuery.value(2).toString();
    entry.Instrument.Serial = pQuery.value(3).toString();
    entry.Instrument.Firmware = pQuery.value(4).toString();
    entry.Instrument.Tag = pQuery.value(5).toString();
    entry.LogNumber = pQuery.value(6).toInt();
    entry.LogName = pQuery.value(7).toString();
    entry.Start = pQuery.value(8).toDouble();
    entry.DurationDays = pQuery.value(9).toDouble();
    entry.ValueCount = std::uint32_t(pQuery.value(10).toLongLong());
    entry.Rows = pQuery.value(11).toLongLong();
    entry.Unit = pQuery.value(12).toString();
    entry.DownloadedAt = QDateTime::fromString(pQuery.value(13).toString(), Qt::ISODateWithMs).toUTC();
    entry.ProgramVersion = pQuery.value(14).toString();
    entry.Sha256 = pQuery.value(15).toString().toLatin1();
    entry.Origin = pQuery.value(16).toString() == tArchiveEntry::OriginCode(tLogOrigin::Recording) ? tLogOrigin::Recording
                                                                                                 : tLogOrigin::Download;
    return entry;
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
    if (version > SchemaVersion) {
        Rollback();
        Fail(tr("wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es "
                "bleibt, wie es ist")
                 .arg(version)
                 .arg(SchemaVersion),
             QString());
    }
    // Each step takes the schema one version further; a new version adds its step here.
    if (version < 1) {
        const QString id = postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        const QString bytes = postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
        const QString real = postgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
        run(QStringLiteral("CREATE TABLE logs ("
                           "id %1, family TEXT NOT NULL, model TEXT NOT NULL, serial TEXT NOT NULL, "
                           "firmware TEXT NOT NULL, tag TEXT NOT NULL, log_number INTEGER NOT NULL, "
                           "log_name TEXT NOT NULL, start_time %3 NOT NULL, duration_days %3 NOT NULL, "
                           "value_count BIGINT NOT NULL, row_count BIGINT NOT NULL, unit TEXT NOT NULL, "
                           "downloaded_at TEXT NOT NULL, program_version TEXT NOT NULL, header %2 NOT NULL, "
                           "records_size BIGINT NOT NULL, records_sha256 TEXT NOT NULL, "
                           "UNIQUE (family, serial, log_number, start_time, value_count, records_sha256))")
                .arg(id, bytes, real));
        // The records in parts of at most PartBytes, each compressed on its own: storing and reading a large log
        // never holds more than a part twice over, whatever the engine's driver copies.
        run(QStringLiteral("CREATE TABLE log_records (log_id BIGINT NOT NULL, part INTEGER NOT NULL, "
                           "bytes %1 NOT NULL, PRIMARY KEY (log_id, part))")
                .arg(bytes));
        run(QStringLiteral("CREATE INDEX logs_downloaded ON logs (downloaded_at)"));
        run(QStringLiteral("CREATE INDEX logs_serial ON logs (serial)"));
        run(QStringLiteral("DELETE FROM archive_schema"));
        run(QStringLiteral("INSERT INTO archive_schema (version) VALUES (1)"));
    }
    if (version < 2) {
        // Recordings of the live values beside the downloads; what was stored before is a download.
        run(QStringLiteral("ALTER TABLE logs ADD COLUMN origin TEXT NOT NULL DEFAULT 'download'"));
        run(QStringLiteral("DELETE FROM archive_schema"));
        run(QStringLiteral("INSERT INTO archive_schema (version) VALUES (2)"));
    }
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
    query.prepare(QStringLiteral(
        "INSERT INTO logs (family, model, serial, firmware, tag, log_number, log_name, start_time, duration_days, "
        "value_count, row_count, unit, downloaded_at, program_version, header, records_size, "
        "records_sha256, origin) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT DO NOTHING RETURNING id"));
    const QList<QVariant> values{FamilyCode(pEntry.Instrument.Family), NotNull(pEntry.Instrument.Model),
                                 NotNull(pEntry.Instrument.Serial), NotNull(pEntry.Instrument.Firmware),
                                 NotNull(pEntry.Instrument.Tag), pEntry.LogNumber, NotNull(pEntry.LogName),
                                 pEntry.Start, pEntry.DurationDays, qint64(pEntry.ValueCount), qint64(pEntry.Rows),
                                 NotNull(pEntry.Unit), TimeText(pEntry.DownloadedAt), NotNull(pEntry.ProgramVersion),
                                 NotNull(pRaw.Header), qint64(records.size()),
                                 QString::fromLatin1(pEntry.Sha256), tArchiveEntry::OriginCode(pEntry.Origin)};
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        abandon(query.lastError().text());
    tStored stored;
    if (query.next()) {
        stored.Id = query.value(0).toLongLong();
        query.finish();
        query.prepare(QStringLiteral("INSERT INTO log_records (log_id, part, bytes) VALUES (?, ?, ?)"));
        for (qsizetype offset = 0, part = 0; offset < records.size() || part == 0; offset += PartBytes, ++part) {
            query.addBindValue(stored.Id);
            query.addBindValue(int(part));
            query.addBindValue(qCompress(QByteArray::fromRawData(records.constData() + offset, qMin(PartBytes, records.size() - offset)), 1));
            if (!query.exec())
                abandon(query.lastError().text());
        }
    } else {
        query.finish();
        query.prepare(QStringLiteral("SELECT id FROM logs WHERE family = ? AND serial = ? AND log_number = ? AND "
                                     "start_time = ? AND value_count = ? AND records_sha256 = ?"));
        for (const QVariant &value : {values[0], values[2], values[5], values[7], values[9], values[16]})
            query.addBindValue(value);
        if (!query.exec() || !query.next())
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
        values << FamilyCode(*pFilter.Family);
    }
    if (pFilter.DownloadedSince.isValid()) {
        conditions << QStringLiteral("downloaded_at >= ?");
        values << TimeText(pFilter.DownloadedSince);
    }
    QString statement = QStringLiteral("SELECT %1 FROM logs").arg(EntryColumns);
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    statement += QStringLiteral(" ORDER BY downloaded_at DESC, id DESC");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        Fail(tr("die gespeicherten Logs konnten nicht gelesen werden"), query.lastError().text());
    QList<tArchiveEntry> entries;
    while (query.next())
        entries << ReadEntry(query);
    return entries;
}

std::optional<tArchivedLog> tLogArchive::Load(qint64 pId)
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, CASE WHEN length(header) <= %2 THEN header END, records_size, length(header) "
                                 "FROM logs WHERE id = ?")
                      .arg(EntryColumns)
                      .arg(MaxHeaderBytes));
    query.addBindValue(pId);
    if (!query.exec())
        Fail(tr("der Log %1 konnte nicht gelesen werden").arg(pId), query.lastError().text());
    if (!query.next())
        return std::nullopt;
    tArchivedLog log;
    log.Entry = ReadEntry(query);
    log.Raw.Family = log.Entry.Instrument.Family;
    log.Raw.Origin = log.Entry.Origin;
    const bool headerTooLong = query.value(19).toLongLong() > MaxHeaderBytes;
    log.Raw.Header = query.value(17).toByteArray();
    const qint64 size = query.value(18).toLongLong();
    query.finish();
    query.prepare(QStringLiteral("SELECT part, CASE WHEN length(bytes) <= %1 THEN bytes END FROM log_records "
                                 "WHERE log_id = ? ORDER BY part")
                      .arg(MaxPackedPartBytes));
    query.addBindValue(pId);
    if (!query.exec())
        Fail(tr("der Log %1 konnte nicht gelesen werden").arg(pId), query.lastError().text());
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
    query.prepare(QStringLiteral("DELETE FROM log_records WHERE log_id = ?"));
    query.addBindValue(pId);
    if (!query.exec())
        abandon(query.lastError().text());
    query.prepare(QStringLiteral("DELETE FROM logs WHERE id = ?"));
    query.addBindValue(pId);
    if (!query.exec())
        abandon(query.lastError().text());
    const bool deleted = query.numRowsAffected() > 0;
    if (const QString error = Commit(); !error.isEmpty())
        abandon(error);
    return deleted;
}

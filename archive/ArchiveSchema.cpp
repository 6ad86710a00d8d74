#include "archive/ArchiveSchema.h"

#include "archive/ArchiveJournal.h"
#include "archive/StoredRecords.h"

#include <QSqlQuery>

#include <cmath>

namespace {

using tEntry = tArchiveEntry;
using tColumn = tArchiveColumn;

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

constexpr bool Key = true;

// The table of stored logs, in the order of its columns. The id (the row's key, given by the engine) comes first
// and is not listed here.
const QList<tColumn> cColumns{
    {"family", tColumn::Text,
     [](const tEntry &e, const tRawLog &) -> QVariant { return tArchiveSchema::FamilyCode(e.Instrument.Family); },
     [](tEntry &e, const QVariant &v) { e.Instrument.Family = FamilyFromCode(v.toString()).value_or(tDevice::Tesmo); },
     Key},
    {"model", tColumn::Text, [](const tEntry &e, const tRawLog &) { return NotNull(e.Instrument.Model); },
     [](tEntry &e, const QVariant &v) { e.Instrument.Model = v.toString(); }},
    {"serial", tColumn::Text, [](const tEntry &e, const tRawLog &) { return NotNull(e.Instrument.Serial); },
     [](tEntry &e, const QVariant &v) { e.Instrument.Serial = v.toString(); }, Key, nullptr, "logs_serial"},
    {"firmware", tColumn::Text, [](const tEntry &e, const tRawLog &) { return NotNull(e.Instrument.Firmware); },
     [](tEntry &e, const QVariant &v) { e.Instrument.Firmware = v.toString(); }},
    {"tag", tColumn::Text, [](const tEntry &e, const tRawLog &) { return NotNull(e.Instrument.Tag); },
     [](tEntry &e, const QVariant &v) { e.Instrument.Tag = v.toString(); }},
    {"log_number", tColumn::Integer, [](const tEntry &e, const tRawLog &) { return QVariant(e.LogNumber); },
     [](tEntry &e, const QVariant &v) { e.LogNumber = v.toInt(); }, Key},
    {"log_name", tColumn::Text, [](const tEntry &e, const tRawLog &) { return NotNull(e.LogName); },
     [](tEntry &e, const QVariant &v) { e.LogName = v.toString(); }},
    {"start_time", tColumn::Real, [](const tEntry &e, const tRawLog &) { return QVariant(double(e.Start)); },
     [](tEntry &e, const QVariant &v) { e.Start = v.toDouble(); }, Key},
    {"duration_days", tColumn::Real, [](const tEntry &e, const tRawLog &) { return QVariant(e.DurationDays); },
     [](tEntry &e, const QVariant &v) { e.DurationDays = v.toDouble(); }},
    {"value_count", tColumn::BigInt, [](const tEntry &e, const tRawLog &) { return QVariant(qint64(e.ValueCount)); },
     [](tEntry &e, const QVariant &v) { e.ValueCount = std::uint32_t(v.toLongLong()); }, Key},
    {"row_count", tColumn::BigInt, [](const tEntry &e, const tRawLog &) { return QVariant(qint64(e.Rows)); },
     [](tEntry &e, const QVariant &v) { e.Rows = v.toLongLong(); }},
    {"unit", tColumn::Text, [](const tEntry &e, const tRawLog &) { return NotNull(e.Unit); },
     [](tEntry &e, const QVariant &v) { e.Unit = v.toString(); }},
    {"downloaded_at", tColumn::Text,
     [](const tEntry &e, const tRawLog &) -> QVariant { return tArchiveSchema::TimeText(e.DownloadedAt); },
     [](tEntry &e, const QVariant &v) {
         e.DownloadedAt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs).toUTC();
     },
     false, nullptr, "logs_downloaded"},
    {"program_version", tColumn::Text, [](const tEntry &e, const tRawLog &) { return NotNull(e.ProgramVersion); },
     [](tEntry &e, const QVariant &v) { e.ProgramVersion = v.toString(); }},
    {"header", tColumn::Bytes, [](const tEntry &, const tRawLog &r) { return NotNull(r.Header); }, nullptr},
    {"records_size", tColumn::BigInt,
     [](const tEntry &, const tRawLog &r) { return QVariant(qint64(r.Records.Bytes().size())); }, nullptr},
    // The digest of the records alone: with the header's, what tells which part of a log changed. It makes two
    // downloads the same log, as it did before the whole log had a digest.
    {"records_sha256", tColumn::Text,
     [](const tEntry &, const tRawLog &r) -> QVariant { return QString::fromLatin1(r.RecordsDigest()); }, nullptr,
     Key},
    // Recordings of the live values and imported files beside the downloads; what was stored before is a download.
    {"origin", tColumn::Text, [](const tEntry &e, const tRawLog &) -> QVariant { return tRawLog::OriginCode(e.Origin); },
     [](tEntry &e, const QVariant &v) {
         e.Origin = tLogOrigin::Download;
         for (tLogOrigin origin : {tLogOrigin::Recording, tLogOrigin::Imported})
             if (v.toString() == tRawLog::OriginCode(origin))
                 e.Origin = origin;
     },
     false, "'download'"},
    // The digest of the whole log (tRawLog::Digest), which the protocol names; the header's alone beside the
    // records'. A log stored before they existed has them from the migration that computed them (digest_renewed).
    {"sha256", tColumn::Text, [](const tEntry &e, const tRawLog &) -> QVariant { return QString::fromLatin1(e.Sha256); },
     [](tEntry &e, const QVariant &v) { e.Sha256 = v.toString().toLatin1(); }, false, "''"},
    {"header_sha256", tColumn::Text,
     [](const tEntry &, const tRawLog &r) -> QVariant { return QString::fromLatin1(r.HeaderDigest()); }, nullptr,
     false, "''"},
    {"digest_renewed", tColumn::Integer, [](const tEntry &e, const tRawLog &) { return QVariant(e.DigestRenewed ? 1 : 0); },
     [](tEntry &e, const QVariant &v) { e.DigestRenewed = v.toInt() != 0; }, false, "0"},
    // The recordings of one workplace recording: one log per instrument, found together by the set's name. Empty for
    // every other log (and every log stored before the column existed).
    {"recording_set", tColumn::Text, [](const tEntry &e, const tRawLog &) { return NotNull(e.RecordingSet); },
     [](tEntry &e, const QVariant &v) { e.RecordingSet = v.toString(); }, false, "''", "logs_recording_set", 64},
    // The instrument's clock against the computer's at the download, in seconds as text; empty: not known (every log
    // stored before the column existed, an import, an instrument without a clock). A text that is no number is
    // damage.
    {"clock_offset", tColumn::Text,
     [](const tEntry &e, const tRawLog &) {
         return e.ClockOffsetSeconds && std::isfinite(*e.ClockOffsetSeconds)
                    ? QVariant(QString::number(*e.ClockOffsetSeconds, 'f', 3))
                    : QVariant(QStringLiteral(""));
     },
     [](tEntry &e, const QVariant &v) {
         e.ClockOffsetSeconds.reset();
         const QString text = v.toString();
         if (text.isEmpty())
             return;
         bool ok = false;
         const double seconds = text.toDouble(&ok);
         if (ok && std::isfinite(seconds))
             e.ClockOffsetSeconds = seconds;
         else
             e.Damaged = true;
     },
     false, "''", nullptr, 32},
};

QString Name(const tColumn &pColumn) { return QString::fromLatin1(pColumn.Name); }

using tTable = tArchiveTable;

tTable MakeLogsTable()
{
    QList<tTable::tField> fields;
    for (const tColumn &column : cColumns) {
        tTable::tType type = tTable::Integer;
        if (column.Type == tColumn::Text)
            type = tTable::Text;
        else if (column.Type == tColumn::Real)
            type = tTable::Real;
        else if (column.Type == tColumn::Bytes)
            type = tTable::Bytes;
        fields.append({column.Name, type, column.Type == tColumn::Bytes ? int(tStoredRecords::cMaxHeaderBytes) : column.MaxLength,
                       true, column.Default});
    }
    return tTable("logs", fields);
}

// Longer texts of the register: a note, an address.
constexpr int cNote = 2000;
constexpr int cName = 200;

// A kept PDF protocol: the file as it was handed out, its digest, the log it is of and the protocol it replaces;
// key_sha256 is the digest of what the protocol says (the log, the period, the parties and the figures), by which
// the same protocol made again is found.
const tTable cProtocols("protocols", {{"log_id", tTable::Integer},
                                      {"made_at", tTable::Text, 40},
                                      {"file_name", tTable::Text, 500},
                                      {"key_sha256", tTable::Text, 64},
                                      {"sha256", tTable::Text, 64},
                                      {"size", tTable::Integer},
                                      {"replaces", tTable::Integer},
                                      {"pdf", tTable::Bytes, 64 * 1024 * 1024, false}});
// The equipment register. Every row that corrects another names it (corrects); references name the first version.
const tTable cSites("sites", {{"name", tTable::Text, cName},
                              {"address", tTable::Text, 500},
                              {"note", tTable::Text, cNote},
                              {"corrects", tTable::Integer}});
const tTable cObjects("objects", {{"site_id", tTable::Integer},
                                  {"kind", tTable::Text, 40},
                                  {"name", tTable::Text, cName},
                                  {"note", tTable::Text, cNote},
                                  {"corrects", tTable::Integer}});
const tTable cPoints("points", {{"object_id", tTable::Integer},
                                {"kind", tTable::Text, 40},
                                {"name", tTable::Text, cName},
                                {"tag", tTable::Text, cName},
                                {"gas", tTable::Text, 40},
                                {"nominal_kg", tTable::Real},
                                {"rated_density", tTable::Real},
                                {"alarm_density", tTable::Real},
                                {"volume_l", tTable::Real},
                                {"material", tTable::Text, cName},
                                {"note", tTable::Text, cNote},
                                {"corrects", tTable::Integer}});
const tTable cGas("gas", {{"point_id", tTable::Integer},
                          {"kind", tTable::Text, 20},
                          {"kg", tTable::Real},
                          {"date", tTable::Text, 10},
                          {"cylinder", tTable::Text, cName},
                          {"company", tTable::Text, cName},
                          {"certificate", tTable::Text, cName},
                          {"note", tTable::Text, cNote},
                          {"corrects", tTable::Integer}});
const tTable cLeakChecks("leak_checks", {{"point_id", tTable::Integer},
                                         {"date", tTable::Text, 10},
                                         {"method", tTable::Text, cName},
                                         {"result", tTable::Text, 20},
                                         {"rate", tTable::Real},
                                         {"density", tTable::Real},
                                         {"protocol_id", tTable::Integer},
                                         {"log_id", tTable::Integer},
                                         {"note", tTable::Text, cNote},
                                         {"corrects", tTable::Integer}});
// A calibration check of an instrument: who (family, model, serial) and when, the certificate's number, the verdict
// and the day the next check is due, for the history's list; the check's whole record (JSON: the readings, the
// evaluation, the adjustment offered and written, the old values among them) and its certificate (PDF) beside it.
const tTable cCalibrations("calibrations", {{"family", tTable::Text, 20},
                                            {"model", tTable::Text, cName},
                                            {"serial", tTable::Text, cName},
                                            {"made_at", tTable::Text, 40},
                                            {"number", tTable::Text, 64},
                                            {"verdict", tTable::Text, 20},
                                            {"next_due", tTable::Text, 10},
                                            {"adjusted", tTable::Integer},
                                            {"record", tTable::Bytes, 8 * 1024 * 1024},
                                            {"sha256", tTable::Text, 64},
                                            {"pdf", tTable::Bytes, 64 * 1024 * 1024, false}});
const tTable cAssignments("assignments", {{"log_id", tTable::Integer},
                                          {"point_id", tTable::Integer},
                                          {"note", tTable::Text, cNote}});

} // namespace

const tArchiveTable &tArchiveSchema::LogsTable()
{
    static const tTable table = MakeLogsTable();
    return table;
}

const tArchiveTable &tArchiveSchema::Protocols() { return cProtocols; }
const tArchiveTable &tArchiveSchema::Sites() { return cSites; }
const tArchiveTable &tArchiveSchema::Objects() { return cObjects; }
const tArchiveTable &tArchiveSchema::Points() { return cPoints; }
const tArchiveTable &tArchiveSchema::GasEntries() { return cGas; }
const tArchiveTable &tArchiveSchema::LeakChecks() { return cLeakChecks; }
const tArchiveTable &tArchiveSchema::Assignments() { return cAssignments; }
const tArchiveTable &tArchiveSchema::Calibrations() { return cCalibrations; }

QList<const tArchiveTable *> tArchiveSchema::JournaledTables()
{
    return {&LogsTable(), &cProtocols, &cSites, &cObjects, &cPoints, &cGas, &cLeakChecks, &cAssignments, &cCalibrations};
}

QStringList tArchiveSchema::TableNames()
{
    QStringList names{QStringLiteral("log_records"), QStringLiteral("journal"), QStringLiteral("archive_schema")};
    for (const tArchiveTable *table : JournaledTables())
        names << table->Name();
    return names;
}

QStringList tArchiveSchema::CreateKeptTables() const
{
    QStringList statements{tArchiveJournal::Table().Create(mPostgres),
                           QStringLiteral("CREATE INDEX journal_subject ON journal (subject, subject_id)")};
    for (const tArchiveTable *table : JournaledTables())
        if (table != &LogsTable())
            statements << table->Create(mPostgres);
    statements << QStringLiteral("CREATE INDEX protocols_log ON protocols (log_id, key_sha256)");
    statements << CreateCalibrations().last();
    return statements;
}

QStringList tArchiveSchema::CreateCalibrations() const
{
    QString table = cCalibrations.Create(mPostgres);
    table.replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TABLE IF NOT EXISTS "));
    return {table, QStringLiteral("CREATE INDEX IF NOT EXISTS calibrations_serial ON calibrations (serial, family)")};
}

QStringList tArchiveSchema::Grants(const QString &pRole)
{
    return {QStringLiteral("GRANT SELECT, INSERT ON ALL TABLES IN SCHEMA public TO %1").arg(pRole),
            QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO %1").arg(pRole)};
}

const QList<tArchiveColumn> &tArchiveSchema::Columns()
{
    return cColumns;
}

const tArchiveColumn &tArchiveSchema::Column(const QString &pName)
{
    for (const tColumn &column : cColumns)
        if (Name(column) == pName)
            return column;
    throw eArchiveError(QStringLiteral("no column %1 in the archive's table").arg(pName));
}

QString tArchiveSchema::FamilyCode(tDevice pFamily)
{
    return DeviceCodeNames[pFamily];
}

QString tArchiveSchema::TimeText(const QDateTime &pTime)
{
    return pTime.toUTC().toString(Qt::ISODateWithMs);
}

QString tArchiveSchema::TypeName(tArchiveColumn::tType pType) const
{
    switch (pType) {
    case tColumn::Text:
        return QStringLiteral("TEXT");
    case tColumn::Integer:
        return QStringLiteral("INTEGER");
    case tColumn::BigInt:
        return QStringLiteral("BIGINT");
    case tColumn::Real:
        return mPostgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    case tColumn::Bytes:
        break;
    }
    return mPostgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
}

QString tArchiveSchema::Definition(const tArchiveColumn &pColumn) const
{
    QString definition = Name(pColumn) + QLatin1Char(' ') + TypeName(pColumn.Type) + QStringLiteral(" NOT NULL");
    if (pColumn.Default)
        definition += QStringLiteral(" DEFAULT ") + QString::fromLatin1(pColumn.Default);
    return definition;
}

QStringList tArchiveSchema::Create() const
{
    QStringList definitions{QStringLiteral("id ")
                            + (mPostgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                         : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"))};
    QStringList keys;
    QStringList statements;
    for (const tColumn &column : cColumns) {
        definitions << Definition(column);
        if (column.Key)
            keys << Name(column);
        if (column.Index)
            statements << QStringLiteral("CREATE INDEX %1 ON logs (%2)").arg(QString::fromLatin1(column.Index), Name(column));
    }
    definitions << QStringLiteral("UNIQUE (%1)").arg(keys.join(QStringLiteral(", ")));
    statements.prepend(QStringLiteral("CREATE TABLE logs (%1)").arg(definitions.join(QStringLiteral(", "))));
    // The records in parts, each compressed on its own: storing and reading a large log never holds more than a
    // part twice over, whatever the engine's driver copies.
    statements.insert(1, QStringLiteral("CREATE TABLE log_records (log_id BIGINT NOT NULL, part INTEGER NOT NULL, "
                                        "bytes %1 NOT NULL, PRIMARY KEY (log_id, part))")
                             .arg(TypeName(tColumn::Bytes)));
    return statements + CreateKeptTables();
}

QString tArchiveSchema::AddColumn(const QString &pName) const
{
    return QStringLiteral("ALTER TABLE logs ADD COLUMN ") + Definition(Column(pName));
}

QString tArchiveSchema::Insert() const
{
    QStringList names;
    for (const tColumn &column : cColumns)
        names << Name(column);
    return QStringLiteral("INSERT INTO logs (%1) VALUES (%2) ON CONFLICT DO NOTHING RETURNING id")
        .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QList<QVariant> tArchiveSchema::Values(const tArchiveEntry &pEntry, const tRawLog &pRaw) const
{
    QList<QVariant> values;
    for (const tColumn &column : cColumns)
        values << column.Value(pEntry, pRaw);
    return values;
}

QString tArchiveSchema::SelectSame() const
{
    QStringList conditions;
    for (const tColumn &column : cColumns)
        if (column.Key)
            conditions << Name(column) + QStringLiteral(" = ?");
    return QStringLiteral("SELECT id FROM logs WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QList<QVariant> tArchiveSchema::KeyValues(const tArchiveEntry &pEntry, const tRawLog &pRaw) const
{
    QList<QVariant> values;
    for (const tColumn &column : cColumns)
        if (column.Key)
            values << column.Value(pEntry, pRaw);
    return values;
}

QString tArchiveSchema::EntryColumns(const QStringList &pNotYet) const
{
    QStringList names{QStringLiteral("id")};
    for (const tColumn &column : cColumns) {
        if (!column.Read)
            continue;
        const QString name = Name(column);
        if (pNotYet.contains(name))
            names << QStringLiteral("%1 AS %2").arg(QString::fromLatin1(column.Default), name);
        else if (column.Type == tColumn::Text)
            names << QStringLiteral("substr(%1, 1, %2) AS %1").arg(name).arg(column.MaxLength + 1);
        else if (!mPostgres)
            // SQLite keeps whatever a row is given, a number column too: a number's text is short.
            names << QStringLiteral("CASE WHEN length(%1) <= 40 THEN %1 END AS %1").arg(name);
        else
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

tArchiveEntryReader::tArchiveEntryReader(const QSqlRecord &pRecord)
    : mRecord(pRecord), mId(pRecord.indexOf(QStringLiteral("id")))
{
    for (const tColumn &column : cColumns)
        if (column.Read)
            mListed.append({pRecord.indexOf(Name(column)), &column});
}

tArchiveEntry tArchiveEntryReader::Read(const QSqlQuery &pQuery) const
{
    tArchiveEntry entry;
    entry.Id = pQuery.value(mId).toLongLong();
    for (const auto &[index, column] : mListed) {
        QVariant value = pQuery.value(index);
        // Every column is NOT NULL: a NULL is a value beyond its bound.
        if (value.isNull())
            entry.Damaged = true;
        if (column->Type == tColumn::Text && value.toString().size() > column->MaxLength) {
            entry.Damaged = true;
            value = value.toString().left(column->MaxLength);
        }
        column->Read(entry, value);
    }
    return entry;
}

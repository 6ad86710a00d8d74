#include "archive/LogArchive.h"

#include "archive/ArchiveMigration.h"
#include "archive/ArchiveSchema.h"
#include "archive/ArchiveTransaction.h"
#include "archive/InterruptibleWaits.h"
#include "archive/StoredRecords.h"
#include "core/OutputFile.h"
#include "export/LogValueLists.h"
#include "export/RecordedLog.h"
#include "services/ProgramVersion.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QAtomicInteger<quint64> gConnectionCounter;

// Prepares and runs pStatement with pValues bound; the engine's error, invalid on success. A statement the engine
// refuses to prepare (a column that is gone) is told by that refusal, not by what running it unprepared says.
QSqlError Run(QSqlQuery &pQuery, const QString &pStatement, const QList<QVariant> &pValues = {})
{
    if (!pQuery.prepare(pStatement))
        return pQuery.lastError();
    for (const QVariant &value : pValues)
        pQuery.addBindValue(value);
    return pQuery.exec() ? QSqlError() : pQuery.lastError();
}

// The journal's act for a log of pOrigin.
QString JournalAct(tLogOrigin pOrigin)
{
    switch (pOrigin) {
    case tLogOrigin::Download:
        return QStringLiteral("store");
    case tLogOrigin::Recording:
        return QStringLiteral("record");
    case tLogOrigin::Imported:
        break;
    }
    return QStringLiteral("import");
}

// A log in the journal's few words: the instrument and the log's number (a recording has none).
QString JournalWhat(const tArchiveEntry &pEntry)
{
    return QStringLiteral("%1 %2 %3")
        .arg(pEntry.Instrument.Model, pEntry.Instrument.Serial,
             pEntry.Origin == tLogOrigin::Download ? QStringLiteral("log %1").arg(pEntry.LogNumber)
                                                   : tRawLog::OriginCode(pEntry.Origin));
}

} // namespace

tArchivedInstrument tArchivedInstrument::WithRecordedTag(const tLogHeaderInfo &pHeader) const
{
    tArchivedInstrument instrument = *this;
    if (pHeader.HasStartStop)
        instrument.Tag = QString(pHeader.Name).replace(QChar(u'\0'), QChar(u' ')).trimmed();
    return instrument;
}

tWorkbookSource WorkbookSourceOf(const tArchivedInstrument &pInstrument, int pLogNumber, const tLogHeaderInfo &pHeader,
                                 const tRawLog &pRaw)
{
    const tArchivedInstrument instrument = pInstrument.WithRecordedTag(pHeader);
    return {instrument.Family, instrument.Model, instrument.Serial, instrument.Firmware, instrument.Tag,
            pRaw.Origin == tLogOrigin::Download ? pLogNumber : 0, tRawLog::OriginCode(pRaw.Origin), pRaw.Digest()};
}

tWorkbookSource WorkbookSourceOf(const tArchiveEntry &pEntry)
{
    const tArchivedInstrument &instrument = pEntry.Instrument;
    return {instrument.Family, instrument.Model, instrument.Serial, instrument.Firmware, instrument.Tag,
            pEntry.LogNumber, tRawLog::OriginCode(pEntry.Origin), pEntry.Sha256};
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

bool tArchiveEntry::AlignToComputerClock(tLogValueLists &pLists) const
{
    const std::optional<double> offset = TimeOffsetSeconds();
    if (!offset || !pLists.HasDates())
        return false;
    pLists.ShiftTimes(-*offset / cSecondsPerDay);
    return true;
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
    entry.Origin = pRaw.Origin == tLogOrigin::Imported ? tLogOrigin::Imported : tLogOrigin::Recording;
    // An imported log is named by its file.
    entry.LogName = info.SourceFile;
    if (count > 0) {
        entry.Start = RecordedLog::RowTime(rows, 0);
        entry.DurationDays = RecordedLog::RowTime(rows, count - 1) - entry.Start;
    }
    entry.ValueCount = std::uint32_t(count);
    entry.Rows = count;
    entry.Unit = info.PressureUnit;
    return entry;
}

tLogArchive::tLogArchive(const tArchiveLocation &pLocation, tArchiveAccess pAccess)
    : mLocation(pLocation), mAccess(pAccess), mUser(tJournalUser::Current())
{
    mConnection = QStringLiteral("velk-archive-%1").arg(++gConnectionCounter);
    try {
        OpenConnection();
        PrepareSchema();
    } catch (...) {
        CloseConnection();
        throw;
    }
}

tLogArchive::~tLogArchive()
{
    CloseConnection();
}

void tLogArchive::CloseConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(mConnection, false);
        InterruptibleWaits::Detach(db);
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

void tLogArchive::Fail(const QString &pWhat, const QSqlError &pError) const
{
    const QString reason = Reason(pError);
    Fail(reason.isEmpty() ? pWhat : QStringLiteral("%1: %2").arg(pWhat, reason), pError.text());
}

QString tLogArchive::Reason(const QSqlError &pError) const
{
    const QString interrupted = tr("abgebrochen");
    const QString code = pError.nativeErrorCode();
    const QString locked = tr("ein anderes Programm sperrt das Archiv länger als %1 s; bitte später erneut versuchen")
                               .arg(cWaitSeconds);
    const QString readOnly = tr("das Archiv ist schreibgeschützt (nur Lesen erlaubt)");
    const QString noRoom = tr("kein Platz mehr auf dem Datenträger");
    if (mLocation.Kind == tArchiveLocation::SQLite) {
        // SQLite's extended result codes: the primary code in the low byte.
        const int extended = code.toInt();
        switch (extended & 0xff) {
        case 5: // SQLITE_BUSY
        case 6: // SQLITE_LOCKED
            // A signal ends the wait early (InterruptibleWaits).
            return InterruptibleWaits::Interrupted() ? interrupted : locked;
        case 8: // SQLITE_READONLY
            return readOnly;
        case 13: // SQLITE_FULL
            return noRoom;
        case 10: // SQLITE_IOERR: the shared-memory file could not grow
            return extended == (10 | (19 << 8)) ? noRoom : QString();
        }
        return QString();
    }
    // PostgreSQL's SQLSTATE.
    if (code == QLatin1String("55P03"))
        return locked;
    if (code == QLatin1String("57014"))
        return pError.databaseText().contains(QLatin1String("statement timeout"))
                   ? tr("der Server hat länger als %1 s nicht geantwortet").arg(cStatementSeconds)
                   : interrupted;
    if (code == QLatin1String("42501") || code == QLatin1String("25006"))
        return readOnly;
    if (code == QLatin1String("53100"))
        return noRoom;
    return QString();
}

QSqlError tLogArchive::Begin()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    if (mLocation.Kind == tArchiveLocation::PostgreSQL)
        return db.transaction() ? QSqlError() : db.lastError();
    QSqlQuery query(db);
    return query.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QSqlError() : query.lastError();
}

QSqlError tLogArchive::BeginRead()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    QSqlQuery query(db);
    if (mLocation.Kind == tArchiveLocation::SQLite)
        return query.exec(QStringLiteral("BEGIN")) ? QSqlError() : query.lastError();
    if (!db.transaction())
        return db.lastError();
    // Every statement of the transaction sees the archive as its first one did.
    return query.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ")) ? QSqlError() : query.lastError();
}

QSqlError tLogArchive::Commit()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    if (mLocation.Kind == tArchiveLocation::PostgreSQL)
        return db.commit() ? QSqlError() : db.lastError();
    QSqlQuery query(db);
    return query.exec(QStringLiteral("COMMIT")) ? QSqlError() : query.lastError();
}

void tLogArchive::Rollback()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    if (mLocation.Kind == tArchiveLocation::PostgreSQL)
        db.rollback();
    else
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
}

void tLogArchive::CheckWritable() const
{
    if (mAccess == tArchiveAccess::Read)
        Fail(tr("ist nur zum Lesen geöffnet"));
}

void tLogArchive::OpenSQLite(const QString &pName, const QString &pOptions)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnection);
    db.setDatabaseName(pName);
    // Another program storing at the same moment holds the file briefly: wait for it rather than fail, but not
    // for ever.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(cWaitSeconds * 1000) + pOptions);
    if (!db.open())
        Fail(tr("kann nicht geöffnet werden"), db.lastError());
    InterruptibleWaits::Attach(db, cWaitSeconds);
}

void tLogArchive::OpenConnection()
{
    switch (mLocation.Kind) {
    case tArchiveLocation::SQLite: {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            Fail(tr("der SQLite-Treiber von Qt ist nicht installiert"));
        const QFileInfo file(mLocation.Path);
        // A file that another user placed as a link into a shared folder would make a file of this user's the
        // archive: not followed, as the export does not follow it.
        if (tOutputFile::IsPlantedLink(QFile::encodeName(mLocation.Path)))
            Fail(tr("ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner gelegt hat; ihr "
                    "wird nicht gefolgt"));
        if (file.exists() && !file.isFile())
            Fail(tr("ist keine Datei"));
        // An archive that is not there yet is made, to be read as an empty one.
        if (!file.exists())
            mAccess = tArchiveAccess::Write;
        if (mAccess == tArchiveAccess::Write && !QDir().mkpath(file.absolutePath()))
            Fail(tr("der Ordner %1 kann nicht angelegt werden").arg(file.absolutePath()));
        const bool read = mAccess == tArchiveAccess::Read;
        OpenSQLite(mLocation.Path, read ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString());
        QSqlDatabase db = QSqlDatabase::database(mConnection, false);
        QSqlQuery query(db);
        // The first read: a file that is no SQLite database fails here, before anything is written.
        bool readable = query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
        // Not for a lock another program holds (SQLITE_BUSY): that one is waited for.
        const int firstError = query.lastError().nativeErrorCode().toInt() & 0xff;
        if (!readable && read && firstError != 5 && firstError != 6
            && QFileInfo(mLocation.Path + QStringLiteral("-wal")).size() == 0) {
            // Reading a file in a folder the user cannot write, or on a disk without room for SQLite's shared
            // memory file: no program has written to it since it was last closed (its log of changes is empty),
            // so it is read as it lies, without the shared memory. A program that stores into it meanwhile could
            // change what is read; a log read so is still checked against its digest.
            query = QSqlQuery();
            db = QSqlDatabase();
            CloseConnection();
            OpenSQLite(QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?immutable=1"),
                       QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            db = QSqlDatabase::database(mConnection, false);
            query = QSqlQuery(db);
            readable = query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
        }
        if (!readable) {
            // Only bytes that are no database (SQLITE_CORRUPT, SQLITE_NOTADB) are called damaged: a file that cannot
            // be read for want of room or rights says that.
            const QSqlError error = query.lastError();
            const int code = error.nativeErrorCode().toInt() & 0xff;
            Fail(code == 11 || code == 26 ? tr("ist kein Archiv oder ist beschädigt") : tr("kann nicht gelesen werden"),
                 error);
        }
        const int tables = query.value(0).toInt();
        query.finish();
        if (tables > 0 && (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                                      "name = 'archive_schema'"))
                           || !query.next() || query.value(0).toInt() != 1))
            Fail(tr("ist eine Datenbank eines anderen Programms, kein Archiv"));
        break;
    }
    case tArchiveLocation::PostgreSQL: {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            Fail(tr("der PostgreSQL-Treiber von Qt ist nicht installiert"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), mConnection);
        db.setHostName(mLocation.Host);
        if (mLocation.Port >= 0)
            db.setPort(mLocation.Port);
        db.setDatabaseName(mLocation.Database);
        db.setUserName(mLocation.User);
        // Bounded: a server that does not answer ends in a message, not a hung window.
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(cWaitSeconds));
        if (!db.open())
            Fail(tr("kann nicht geöffnet werden"), db.lastError());
        InterruptibleWaits::Attach(db, cWaitSeconds);
        QSqlQuery query(db);
        // The server's notes ("already exists, skipping") are no news for the user. A lock another session holds
        // (a store of the same log, a migration) and a server that does not answer are waited for a while only.
        QStringList settings{QStringLiteral("SET client_min_messages TO WARNING"),
                             QStringLiteral("SET lock_timeout = %1").arg(cWaitSeconds * 1000),
                             QStringLiteral("SET statement_timeout = %1").arg(cStatementSeconds * 1000)};
        if (mAccess == tArchiveAccess::Read)
            settings << QStringLiteral("SET default_transaction_read_only = on");
        for (const QString &setting : settings)
            if (!query.exec(setting))
                Fail(tr("kann nicht geöffnet werden"), query.lastError());
        break;
    }
    case tArchiveLocation::Off:
        Fail(tr("es ist kein Archiv eingestellt"));
    }
}

void tLogArchive::PrepareSchema()
{
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    const bool postgres = mLocation.Kind == tArchiveLocation::PostgreSQL;
    const int latest = tArchiveMigration::LatestVersion();
    QSqlQuery query(db);
    const auto refuseNewer = [&](int pVersion) {
        Fail(tr("wurde von einem neueren Programm geschrieben (Schema %1, dieses Programm kennt bis %2); es "
                "bleibt, wie es ist")
                 .arg(pVersion)
                 .arg(latest));
    };
    // An archive of this program's schema is used as it is, without a write or a lock.
    bool hasSchemaTable = postgres;
    if (!postgres) {
        QSqlQuery table(db);
        hasSchemaTable = table.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'archive_schema'"))
                         && table.next();
    }
    if (hasSchemaTable && query.exec(QStringLiteral("SELECT max(version) FROM archive_schema")) && query.next()
        && !query.value(0).isNull()) {
        const int version = query.value(0).toInt();
        query.finish();
        if (version > latest)
            refuseNewer(version);
        if (version == latest) {
            if (!postgres && mAccess == tArchiveAccess::Write)
                SetWriteAheadLog();
            return;
        }
    }
    query.finish();
    if (mAccess == tArchiveAccess::Read) {
        // An empty or older archive is made or brought up to date first, which needs the right to write.
        query = QSqlQuery();
        db = QSqlDatabase();
        CloseConnection();
        mAccess = tArchiveAccess::Write;
        OpenConnection();
        PrepareSchema();
        return;
    }
    const auto run = [&](const QString &pStatement) {
        if (!query.exec(pStatement)) {
            const QSqlError error = query.lastError();
            Rollback();
            Fail(tr("kann nicht vorbereitet werden"), error);
        }
    };
    // One program prepares the schema at a time; the others wait and then find it done.
    if (const QSqlError error = Begin(); error.isValid())
        Fail(tr("kann nicht vorbereitet werden"), error);
    if (postgres)
        run(QStringLiteral("SELECT pg_advisory_xact_lock(73461)"));
    run(QStringLiteral("CREATE TABLE IF NOT EXISTS archive_schema (version INTEGER NOT NULL)"));
    run(QStringLiteral("SELECT max(version) FROM archive_schema"));
    const QVariant found = query.next() ? query.value(0) : QVariant();
    query.finish();
    const int version = found.isNull() ? 0 : found.toInt();
    if (version > latest) {
        Rollback();
        refuseNewer(version);
    }
    tArchiveMigration(db, tArchiveSchema(postgres), [&](const QSqlError &pError) {
        Rollback();
        Fail(tr("kann nicht vorbereitet werden"), pError);
    }).Migrate(version);
    if (const QSqlError error = Commit(); error.isValid()) {
        Rollback();
        Fail(tr("kann nicht vorbereitet werden"), error);
    }
    if (!postgres)
        SetWriteAheadLog();
}

void tLogArchive::SetWriteAheadLog()
{
    // Readers and one writer at a time without waiting for each other; set only once the file is known to be an
    // archive of this program, since it changes the file. The change needs the file to itself: when another
    // program is storing just then (it holds the write lock while this connection reads), SQLite refuses at once
    // instead of waiting. The archive works in either mode, so the file stays as it is and the next opening
    // changes it.
    QSqlQuery wal(QSqlDatabase::database(mConnection, false));
    wal.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
}

tLogArchive::tStored tLogArchive::Store(tArchiveEntry pEntry, const tRawLog &pRaw)
{
    pEntry.Instrument.Family = pRaw.Family;
    pEntry.Origin = pRaw.Origin;
    pEntry.Sha256 = pRaw.Digest();
    if (!pEntry.DownloadedAt.isValid())
        pEntry.DownloadedAt = QDateTime::currentDateTimeUtc();
    if (pEntry.ProgramVersion.isEmpty())
        pEntry.ProgramVersion = ProgramVersion::Text();

    const tArchiveSchema schema(Postgres());
    tStored stored;
    WriteTransaction(tr("der Log konnte nicht gespeichert werden"), [&](tArchiveTransaction &pTransaction) {
        const QList<QVariant> values = schema.Values(pEntry, pRaw);
        QSqlQuery query = pTransaction.Run(schema.Insert(), values);
        tJournalEntry journal;
        journal.Act = JournalAct(pEntry.Origin);
        journal.Subject = QStringLiteral("logs");
        journal.What = JournalWhat(pEntry);
        if (query.next()) {
            stored.Id = query.value(0).toLongLong();
            query.finish();
            if (const QSqlError error = tStoredRecords::Write(query, stored.Id, pRaw.Records.Bytes()); error.isValid())
                throw eArchiveStatementError{error};
            journal.SubjectId = stored.Id;
            journal.RowSha256 = tArchiveSchema::LogsTable().RowDigest(stored.Id, values);
            pTransaction.Journal(journal);
            return;
        }
        query.finish();
        query = pTransaction.Run(schema.SelectSame(), schema.KeyValues(pEntry, pRaw));
        if (!query.next())
            throw eArchiveStatementError{query.lastError()};
        stored.Id = query.value(0).toLongLong();
        stored.AlreadyStored = true;
        query.finish();
        // The same log hidden before is shown again: stored anew, as the journal says.
        if (!tArchiveJournal::IsVisible(pTransaction, QStringLiteral("logs"), stored.Id)) {
            journal.SubjectId = stored.Id;
            journal.What += QStringLiteral(", stored again after its deletion");
            pTransaction.Journal(journal);
        }
    });
    return stored;
}

void tLogArchive::WriteTransaction(const QString &pWhat, const std::function<void(tArchiveTransaction &)> &pWork)
{
    CheckWritable();
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    if (const QSqlError error = Begin(); error.isValid())
        Fail(pWhat, error);
    {
        tArchiveTransaction transaction(db, Postgres(), mUser);
        try {
            // The journal's entries follow one another: one writer at a time appends (SQLite's write lock does this
            // for an SQLite file).
            if (Postgres())
                transaction.Run(QStringLiteral("SELECT pg_advisory_xact_lock(73462)"));
            pWork(transaction);
        } catch (const eArchiveStatementError &error) {
            Rollback();
            Fail(pWhat, error.Error);
        } catch (...) {
            Rollback();
            throw;
        }
    }
    if (const QSqlError error = Commit(); error.isValid()) {
        Rollback();
        Fail(pWhat, error);
    }
}

void tLogArchive::ReadTransaction(const QString &pWhat, const std::function<void(tArchiveTransaction &)> &pWork)
{
    if (const QSqlError error = BeginRead(); error.isValid())
        Fail(pWhat, error);
    const auto end = qScopeGuard([&] { Rollback(); });
    tArchiveTransaction transaction(QSqlDatabase::database(mConnection, false), Postgres(), mUser);
    try {
        pWork(transaction);
    } catch (const eArchiveStatementError &error) {
        Fail(pWhat, error.Error);
    }
}

tJournalCheck tLogArchive::CheckJournal()
{
    tJournalCheck check;
    ReadTransaction(tr("das Journal konnte nicht gelesen werden"), [&](tArchiveTransaction &pTransaction) {
        check = tArchiveJournal::Check(pTransaction, tArchiveSchema::JournaledTables());
    });
    return check;
}

QList<tJournalEntry> tLogArchive::Journal(int pLimit)
{
    QList<tJournalEntry> entries;
    ReadTransaction(tr("das Journal konnte nicht gelesen werden"), [&](tArchiveTransaction &pTransaction) {
        entries = tArchiveJournal::Entries(pTransaction, pLimit);
    });
    return entries;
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
    if (!pFilter.RecordingSet.isEmpty()) {
        conditions << QStringLiteral("recording_set = ?");
        values << pFilter.RecordingSet;
    }
    if (pFilter.DownloadedSince.isValid()) {
        conditions << QStringLiteral("downloaded_at >= ?");
        values << tArchiveSchema::TimeText(pFilter.DownloadedSince);
    }
    if (!pFilter.WithHidden)
        conditions << tArchiveJournal::Visible(QStringLiteral("logs"), QStringLiteral("logs.id"));
    const tArchiveSchema schema(mLocation.Kind == tArchiveLocation::PostgreSQL);
    QString statement = QStringLiteral("SELECT %1 FROM logs").arg(schema.EntryColumns());
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    statement += QStringLiteral(" ORDER BY downloaded_at DESC, id DESC");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const QSqlError error = Run(query, statement, values); error.isValid())
        Fail(tr("die gespeicherten Logs konnten nicht gelesen werden"), error);
    const tArchiveEntryReader reader(query.record());
    QList<tArchiveEntry> entries;
    while (query.next())
        entries << reader.Read(query);
    return entries;
}

std::optional<tArchivedLog> tLogArchive::Load(qint64 pId)
{
    tArchiveCheck check;
    std::optional<tArchivedLog> log = Read(pId, check, true);
    if (log)
        log->Check = check;
    return log;
}

tArchiveCheck tLogArchive::Verify(qint64 pId)
{
    tArchiveCheck check;
    Read(pId, check, false);
    return check;
}

std::optional<tArchivedLog> tLogArchive::Read(qint64 pId, tArchiveCheck &pCheck, bool pVisibleOnly)
{
    pCheck = tArchiveCheck();
    pCheck.Id = pId;
    QSqlDatabase db = QSqlDatabase::database(mConnection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const tArchiveSchema schema(mLocation.Kind == tArchiveLocation::PostgreSQL);
    const QString what = tr("der Log %1 konnte nicht gelesen werden").arg(pId);
    // The entry and its parts from one state of the archive: a delete in between takes both or neither.
    if (const QSqlError error = BeginRead(); error.isValid())
        Fail(what, error);
    const auto end = qScopeGuard([&] {
        query = QSqlQuery();
        Rollback();
    });
    if (const QSqlError error = Run(query,
                                  QStringLiteral("SELECT %1, CASE WHEN length(header) <= %2 THEN header END AS header, "
                                                 "records_size, length(header) AS header_size, substr(header_sha256, 1, "
                                                 "65) AS header_sha256, substr(records_sha256, 1, 65) AS records_sha256 "
                                                 "FROM logs WHERE id = ?%3")
                                      .arg(schema.EntryColumns())
                                      .arg(tStoredRecords::cMaxHeaderBytes)
                                      .arg(pVisibleOnly ? QStringLiteral(" AND ")
                                                              + tArchiveJournal::Visible(QStringLiteral("logs"),
                                                                                         QStringLiteral("logs.id"))
                                                        : QString()),
                                  {pId});
        error.isValid())
        Fail(what, error);
    if (!query.next())
        return std::nullopt;
    pCheck.Found = true;
    const tArchiveEntryReader reader(query.record());
    tArchivedLog log;
    log.Entry = reader.Read(query);
    log.Raw.Family = log.Entry.Instrument.Family;
    log.Raw.Origin = log.Entry.Origin;
    pCheck.EntryDamaged = log.Entry.Damaged;
    pCheck.DigestRenewed = log.Entry.DigestRenewed;
    const auto column = [&](const char *pName) { return query.value(reader.IndexOf(QLatin1String(pName))); };
    const bool headerTooLong = column("header_size").toLongLong() > tStoredRecords::cMaxHeaderBytes;
    log.Raw.Header = column("header").toByteArray();
    const qint64 size = column("records_size").toLongLong();
    const QByteArray headerDigest = column("header_sha256").toByteArray();
    const QByteArray recordsDigest = column("records_sha256").toByteArray();
    query.finish();
    QSqlError error;
    const std::optional<QByteArray> records = tStoredRecords::Read(query, pId, size, error);
    if (error.isValid())
        Fail(what, error);
    if (records)
        log.Raw.Records = tLogRecords(*records);
    pCheck.HeaderDiffers = headerTooLong || log.Raw.HeaderDigest() != headerDigest;
    pCheck.RecordsDiffer = !records || log.Raw.RecordsDigest() != recordsDigest;
    const bool whole = records && !headerTooLong && log.Raw.Digest() == log.Entry.Sha256;
    pCheck.DigestDiffers = !whole && !pCheck.HeaderDiffers && !pCheck.RecordsDiffer;
    // A log the archive took on damaged kept no digest of its header: that part is not known, not changed.
    if (log.Entry.Sha256.isEmpty() && headerDigest.isEmpty())
        pCheck.HeaderDiffers = false;
    if (whole && !log.Entry.Damaged)
        return log;
    log.Raw.Records = tLogRecords();
    log.Damaged = true;
    return log;
}

bool tLogArchive::WithinRetention(const QDateTime &pStored, const QDate &pToday)
{
    return !pStored.isValid() || pStored.toLocalTime().date().addYears(cRetentionYears) > pToday;
}

bool tLogArchive::Delete(qint64 pId, const tDeletion &pDeletion)
{
    const QString what = tr("der Log %1 konnte nicht gelöscht werden").arg(pId);
    if (pDeletion.Reason.trimmed().isEmpty())
        Fail(what, tr("eine Löschung braucht einen Grund"));
    bool deleted = false;
    WriteTransaction(what, [&](tArchiveTransaction &pTransaction) {
        QSqlQuery query = pTransaction.Run(QStringLiteral("SELECT substr(downloaded_at, 1, 40), model, serial, log_number, "
                                                          "origin FROM logs WHERE id = ?"),
                                           {pId});
        if (!query.next() || !tArchiveJournal::IsVisible(pTransaction, QStringLiteral("logs"), pId))
            return;
        const QDateTime stored = QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
        tArchiveEntry entry;
        entry.Instrument.Model = query.value(1).toString().left(256);
        entry.Instrument.Serial = query.value(2).toString().left(256);
        entry.LogNumber = query.value(3).toInt();
        tArchiveSchema::Column(QStringLiteral("origin")).Read(entry, query.value(4));
        query.finish();
        const bool within = WithinRetention(stored);
        if (within && !pDeletion.RetentionConfirmed)
            Fail(what, tr("der Log ist jünger als %1 Jahre; seine Löschung muss zweimal bestätigt werden")
                           .arg(cRetentionYears));
        tJournalEntry journal;
        journal.Act = QStringLiteral("delete");
        journal.Subject = QStringLiteral("logs");
        journal.SubjectId = pId;
        journal.Reason = pDeletion.Reason.trimmed();
        journal.What = JournalWhat(entry) + (within ? QStringLiteral(", within the retention period, confirmed twice")
                                                    : QString());
        pTransaction.Journal(journal);
        deleted = true;
    });
    return deleted;
}

#include "archive/ArchiveMigration.h"

#include "archive/ArchiveTransaction.h"
#include "archive/StoredRecords.h"

namespace {

// The logs stored before the digest covered the whole log get theirs now, once: each log's records are read and
// checked against the digest they were stored with first. Records that no longer match it (or do not unpack) are
// damage the new digest must not cover up: such a log keeps no digest, and stays damaged.
void RenewDigests(tArchiveMigration &pMigration)
{
    QList<qint64> ids;
    for (QSqlQuery query = pMigration.Run(QStringLiteral("SELECT id FROM logs ORDER BY id")); query.next();)
        ids << query.value(0).toLongLong();
    const QString select = QStringLiteral("SELECT %1, CASE WHEN length(header) <= %2 THEN header END AS header, "
                                          "records_size, substr(records_sha256, 1, 65) AS records_sha256 FROM logs "
                                          "WHERE id = ?")
                               // The columns of the later steps are not there yet.
                               .arg(pMigration.Schema().EntryColumns({QStringLiteral("recording_set"), QStringLiteral("clock_offset")}))
                               .arg(tStoredRecords::cMaxHeaderBytes);
    for (const qint64 id : ids) {
        QSqlQuery row = pMigration.Run(select, {id});
        if (!row.next())
            continue;
        const tArchiveEntryReader reader(row.record());
        const tArchiveEntry entry = reader.Read(row);
        tRawLog raw;
        raw.Family = entry.Instrument.Family;
        raw.Origin = entry.Origin;
        const QVariant header = row.value(reader.IndexOf(QStringLiteral("header")));
        raw.Header = header.toByteArray();
        const qint64 size = row.value(reader.IndexOf(QStringLiteral("records_size"))).toLongLong();
        const QByteArray recordsDigest = row.value(reader.IndexOf(QStringLiteral("records_sha256"))).toByteArray();
        row.finish();
        QSqlQuery parts(pMigration.Database());
        QSqlError error;
        const std::optional<QByteArray> records = tStoredRecords::Read(parts, id, size, error);
        if (error.isValid())
            pMigration.Fail(error);
        parts = QSqlQuery();
        if (records)
            raw.Records = tLogRecords(*records);
        const bool sound = records && !entry.Damaged && !header.isNull() && raw.RecordsDigest() == recordsDigest;
        pMigration.Run(QStringLiteral("UPDATE logs SET sha256 = ?, header_sha256 = ?, digest_renewed = 1 WHERE id = ?"),
                       {sound ? QString::fromLatin1(raw.Digest()) : QString(QLatin1String("")),
                        sound ? QString::fromLatin1(raw.HeaderDigest()) : QString(QLatin1String("")), id});
    }
}

// The journal, the kept protocols and the equipment register. The journal begins once every step has run (the logs'
// rows then have all their columns): it names the logs stored before and takes each on as it is found then, so that
// a later change of one is recognised (an earlier one is not).
void BeginJournal(tArchiveMigration &pMigration)
{
    for (const QString &statement : pMigration.Schema().CreateKeptTables())
        pMigration.Run(statement);
    pMigration.BeginJournalAtEnd();
}

const QList<tArchiveMigration::tStep> cSteps{
    // 1: the first archive, made whole when empty; there is nothing older.
    {1, [](tArchiveMigration &) {}},
    // 2: recordings of the live values beside the downloads.
    {2, [](tArchiveMigration &pMigration) { pMigration.AddColumn(QStringLiteral("origin")); }},
    // 3: a digest of the whole log (header and records), and the header's alone; the logs stored before get theirs.
    {3,
     [](tArchiveMigration &pMigration) {
         pMigration.AddColumn(QStringLiteral("sha256"));
         pMigration.AddColumn(QStringLiteral("header_sha256"));
         pMigration.AddColumn(QStringLiteral("digest_renewed"));
         RenewDigests(pMigration);
     }},
    // 4: the journal of every act on the archive, the kept protocols, the equipment register.
    {4, BeginJournal},
    // 5: the calibration checks (made with the journal's tables where an older archive takes those on now).
    {5,
     [](tArchiveMigration &pMigration) {
         for (const QString &statement : pMigration.Schema().CreateCalibrations())
             pMigration.Run(statement);
     }},
    // 6: the recordings of a workplace linked as a set. The older logs hold the column's default, which their row
    // digests leave out: the journal's records of them stay as they were.
    {6,
     [](tArchiveMigration &pMigration) {
         pMigration.AddColumn(QStringLiteral("recording_set"));
         pMigration.Run(QStringLiteral("CREATE INDEX logs_recording_set ON logs (recording_set)"));
     }},
    // 7: the instrument's clock offset at the download. The older logs' is not known: they hold the column's default,
    // which their row digests leave out, so the journal's records of them stay as they were.
    {7, [](tArchiveMigration &pMigration) { pMigration.AddColumn(QStringLiteral("clock_offset")); }},
};
} // namespace

const QList<tArchiveMigration::tStep> &tArchiveMigration::Steps()
{
    return cSteps;
}

int tArchiveMigration::LatestVersion()
{
    return cSteps.last().Version;
}

tArchiveMigration::tArchiveMigration(QSqlDatabase pDatabase, const tArchiveSchema &pSchema,
                                     std::function<void(const QSqlError &)> pFail)
    : mDatabase(pDatabase), mSchema(pSchema), mFail(std::move(pFail))
{
}

QSqlQuery tArchiveMigration::Run(const QString &pStatement, const QList<QVariant> &pValues)
{
    QSqlQuery query(mDatabase);
    query.setForwardOnly(true);
    // A statement without values runs as it is: PostgreSQL prepares no statement that makes a table.
    bool done = false;
    if (pValues.isEmpty()) {
        done = query.exec(pStatement);
    } else if (query.prepare(pStatement)) {
        for (const QVariant &value : pValues)
            query.addBindValue(value);
        done = query.exec();
    }
    if (!done)
        Fail(query.lastError());
    return query;
}

void tArchiveMigration::InTransaction(const std::function<void(tArchiveTransaction &)> &pWork)
{
    tArchiveTransaction transaction(mDatabase, mSchema.Postgres(), tJournalUser::Current());
    try {
        pWork(transaction);
    } catch (const eArchiveStatementError &error) {
        Fail(error.Error);
    }
}

void tArchiveMigration::Fail(const QSqlError &pError)
{
    mFail(pError);
    // pFail raises; should it not, the migration still goes no further.
    throw eArchiveError(pError.text());
}

void tArchiveMigration::Migrate(int pVersion)
{
    if (pVersion >= LatestVersion())
        return;
    if (pVersion == 0) {
        for (const QString &statement : mSchema.Create())
            Run(statement);
        mBeginJournal = true;
    } else {
        for (const tStep &step : cSteps)
            if (step.Version > pVersion)
                step.Apply(*this);
    }
    if (mBeginJournal)
        InTransaction([](tArchiveTransaction &pTransaction) {
            tArchiveJournal::Begin(pTransaction, tArchiveSchema::JournaledTables());
        });
    Run(QStringLiteral("DELETE FROM archive_schema"));
    Run(QStringLiteral("INSERT INTO archive_schema (version) VALUES (%1)").arg(LatestVersion()));
}

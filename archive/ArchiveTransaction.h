#pragma once

#include "archive/ArchiveJournal.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// A statement the engine refused inside a transaction: carried to where the transaction ends (and is rolled back),
// which tells it with what was being done.
struct eArchiveStatementError
{
    QSqlError Error;
};

// One transaction of the archive as a piece of work sees it: statements, rows inserted with their journal entry, and
// entries of the journal alone. Nothing here commits: the owner of the transaction does (tLogArchive::Write, a step
// of tArchiveMigration), once all of it went well, or rolls all of it back.
class tArchiveTransaction
{
public:
    tArchiveTransaction(QSqlDatabase pDatabase, bool pPostgres, tJournalUser pUser)
        : mDatabase(pDatabase), mPostgres(pPostgres), mUser(std::move(pUser))
    {
    }

    QSqlDatabase Database() const { return mDatabase; }
    bool Postgres() const { return mPostgres; }
    const tJournalUser &User() const { return mUser; }

    // Prepares and runs pStatement with pValues bound (without values it runs as it is: PostgreSQL prepares no
    // statement that makes a table); raises eArchiveStatementError.
    QSqlQuery Run(const QString &pStatement, const QList<QVariant> &pValues = {});
    // Inserts a row of pTable (pValues in the order of its fields) and journals it with pEntry, whose subject, row
    // and row digest are filled in here; the row's key.
    qint64 Insert(const tArchiveTable &pTable, const QList<QVariant> &pValues, tJournalEntry pEntry);
    // Appends pEntry to the journal: its number, time, user, the previous entry's digest and its own are filled in.
    tJournalEntry Journal(tJournalEntry pEntry);

private:
    QSqlDatabase mDatabase;
    bool mPostgres;
    tJournalUser mUser;
};

#pragma once

#include "archive/ArchiveSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

// Brings an archive written by an older program to the schema this one writes, inside the transaction that
// prepares it. The steps are a list: step n takes an archive of version n-1 to version n. An empty archive is made
// whole from the column table (tArchiveSchema::Create), so the steps only ever run on older archives; a new column
// is one step here (AddColumn of its row).
class tArchiveTransaction;

class tArchiveMigration
{
public:
    struct tStep
    {
        int Version; // the version the step leads to
        void (*Apply)(tArchiveMigration &pMigration);
    };
    // The steps in order; the last one's version is the schema this program writes.
    static const QList<tStep> &Steps();
    static int LatestVersion();

    // pFail is called with the engine's error when a statement fails; it raises eArchiveError (and does not
    // return).
    tArchiveMigration(QSqlDatabase pDatabase, const tArchiveSchema &pSchema,
                      std::function<void(const QSqlError &)> pFail);

    // Takes an archive of pVersion (0: empty) to LatestVersion().
    void Migrate(int pVersion);

    // What a step may do: run a statement (its rows to be read from the query returned), add a column of the table
    // as its row describes it.
    QSqlQuery Run(const QString &pStatement, const QList<QVariant> &pValues = {});
    void AddColumn(const QString &pName) { Run(mSchema.AddColumn(pName)); }
    // Runs pWork with the migration's transaction as the journal writes into it (a statement it fails fails the
    // migration).
    void InTransaction(const std::function<void(tArchiveTransaction &)> &pWork);
    // The journal begins when every step has run (the step that makes it calls this).
    void BeginJournalAtEnd() { mBeginJournal = true; }
    [[noreturn]] void Fail(const QSqlError &pError);
    QSqlDatabase Database() const { return mDatabase; }
    const tArchiveSchema &Schema() const { return mSchema; }

private:
    QSqlDatabase mDatabase;
    const tArchiveSchema &mSchema;
    std::function<void(const QSqlError &)> mFail;
    bool mBeginJournal = false;
};

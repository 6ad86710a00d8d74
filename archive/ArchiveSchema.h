#pragma once

#include "archive/ArchiveTable.h"
#include "archive/LogArchive.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// One column of the table of stored logs: its SQL type, what a log stores in it and where a listed entry takes it
// back. The statements that make, fill and read the table are all written from the list of these rows.
struct tArchiveColumn
{
    enum tType
    {
        Text,
        Integer,
        BigInt,
        Real,
        Bytes
    };
    const char *Name;
    tType Type;
    // What a log stores here: from its entry (its digest, origin and family filled in) and its raw bytes.
    QVariant (*Value)(const tArchiveEntry &pEntry, const tRawLog &pRaw);
    // Takes the stored value back into a listed entry; nullptr: the column is not listed (read where it is needed).
    void (*Read)(tArchiveEntry &pEntry, const QVariant &pValue);
    // One of the columns that make two downloads the same log, which is stored once.
    bool Key = false;
    // The value the logs stored before the column existed take (a new column of an older archive).
    const char *Default = nullptr;
    // The index that finds logs by this column (its name in the archive), if any.
    const char *Index = nullptr;
    // Text: the most characters the program writes here. More is damage, and no more than one character beyond it
    // is fetched: a row that another program filled with megabytes costs the list nothing.
    int MaxLength = 256;
};

// The schema of the archive for one engine: the table of stored logs as a list of columns, the table of their
// packed records, and the statements written from them. A new column is one row of Columns() and one step of
// tArchiveMigration; nothing else names it.
class tArchiveSchema
{
public:
    explicit tArchiveSchema(bool pPostgres) : mPostgres(pPostgres) {}
    bool Postgres() const { return mPostgres; }

    static const QList<tArchiveColumn> &Columns();
    // The row of the column pName; raises eArchiveError for a name that is none (a mistake of a migration step).
    static const tArchiveColumn &Column(const QString &pName);

    // How the archive names a family and writes a time (the list's filters compare with these).
    static QString FamilyCode(tDevice pFamily);
    static QString TimeText(const QDateTime &pTime);

    // The table of stored logs as a table of columns: what the journal's digest of a log's row covers (every column,
    // in the order of Columns()).
    static const tArchiveTable &LogsTable();
    // The tables beside the logs: the kept protocols and the equipment register (the journal is tArchiveJournal's).
    static const tArchiveTable &Protocols();
    static const tArchiveTable &Sites();
    static const tArchiveTable &Objects();
    static const tArchiveTable &Points();
    static const tArchiveTable &GasEntries();
    static const tArchiveTable &LeakChecks();
    static const tArchiveTable &Assignments();
    // The calibration checks of instruments with their records and certificates.
    static const tArchiveTable &Calibrations();
    // Every table whose rows the journal records, the logs first.
    static QList<const tArchiveTable *> JournaledTables();
    // The names of every table of an archive (the schema's version too).
    static QStringList TableNames();
    // The statements that make the tables and indexes beside the logs (the journal, the protocols, the register).
    QStringList CreateKeptTables() const;
    // The statements that make the table of calibration checks and its index where they are not there yet.
    QStringList CreateCalibrations() const;
    // What a PostgreSQL administrator grants the program's role pRole on an archive the administrator made: reading
    // and adding rows, nothing else, so that nothing stored can be changed or removed through the program.
    static QStringList Grants(const QString &pRole);

    // The statements that make an empty archive's tables and indexes as this program writes them.
    QStringList Create() const;
    // The statement that adds the column pName to an older archive's table.
    QString AddColumn(const QString &pName) const;

    // Stores a log unless the same one is there: binds Values(), returns the new id or no row.
    QString Insert() const;
    QList<QVariant> Values(const tArchiveEntry &pEntry, const tRawLog &pRaw) const;
    // The id of the stored log that is the same: binds KeyValues().
    QString SelectSame() const;
    QList<QVariant> KeyValues(const tArchiveEntry &pEntry, const tRawLog &pRaw) const;
    // The id and the listed columns, for "SELECT <EntryColumns> FROM logs"; each fetched only up to its bound
    // (tArchiveEntryReader marks an entry beyond it damaged).
    // pNotYet: columns an older archive does not have yet (a migration step reads before a later step adds them),
    // selected as their default.
    QString EntryColumns(const QStringList &pNotYet = {}) const;

private:
    QString TypeName(tArchiveColumn::tType pType) const;
    QString Definition(const tArchiveColumn &pColumn) const;

    bool mPostgres;
};

// Reads the listed entries of a query by the columns' names: the positions are looked up once per query.
class tArchiveEntryReader
{
public:
    explicit tArchiveEntryReader(const QSqlRecord &pRecord);
    tArchiveEntry Read(const QSqlQuery &pQuery) const;
    // The position of a further column of the query (-1: not there).
    int IndexOf(const QString &pName) const { return mRecord.indexOf(pName); }

private:
    QSqlRecord mRecord;
    int mId;
    QList<QPair<int, const tArchiveColumn *>> mListed;
};

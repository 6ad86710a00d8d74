#pragma once

#include "archive/ArchiveTable.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class tArchiveTransaction;

// Who acts on the archive: the login name of the computer's user and the technician's name from the program's
// settings (the protocols' technician), as the journal records them.
struct tJournalUser
{
    QString Login;
    QString Technician;

    // This process's user and the technician remembered in the settings.
    static tJournalUser Current();
};

// One entry of the journal. Every act on the archive appends one: a log stored, recorded or imported, a protocol
// kept, an entry hidden, a register entry written or corrected. Entries are never changed: each carries the digest
// of the one before it and its own over all its columns, so the journal is a hash chain, and the digest of the row
// it wrote, so a changed row is recognised too.
struct tJournalEntry
{
    // What was done (fixed words, never translated): see tArchiveJournal's acts.
    QString Act;
    // The row the act concerns: its table and key (none for the journal's beginning).
    QString Subject;
    qint64 SubjectId = 0;
    // The key of the row that this one corrects (a register entry), or that a protocol replaces; 0: none.
    qint64 Corrects = 0;
    // Why (a deletion, a correction), as the user gave it.
    QString Reason;
    // What the row is, in a few identifying words ("HTM4400 44001234 log 3").
    QString What;

    // Filled in when appended.
    qint64 Seq = 0;
    QDateTime At; // UTC
    QString Login;
    QString Technician;
    QByteArray RowSha256; // the row as written (hex); empty when the act wrote no row
    QByteArray Previous;  // the previous entry's digest (hex); 64 zeros for the first
    QByteArray Sha256;    // this entry's (hex)
};

// What the journal's check found wrong, the first break of the chain and each row that no longer is what the journal
// recorded.
struct tJournalProblem
{
    enum tKind
    {
        EntryMissing,   // an entry's number is not the one after the previous: entries were removed
        EntryChanged,   // an entry no longer matches its own digest
        OutOfOrder,     // an entry does not carry the digest of the one before it: the chain was reordered or cut
        RowChanged,     // a row no longer matches the digest its entry recorded
        RowMissing,     // a row the journal recorded is gone
        RowUnjournalled, // a row that no entry records: written behind the program's back
        ContentDiffers  // the bytes kept beside a row (a protocol's PDF) no longer match the row's digest of them
    };
    tKind Kind = EntryChanged;
    qint64 Seq = 0;  // the entry (the chain's problems, and the entry that recorded a row)
    QString Table;   // the row's table
    qint64 Id = 0;   // the row's key

    // In English words, for the command line and the program's log.
    QString Text() const;
};

struct tJournalCheck
{
    qint64 Entries = 0;
    // The last entry: its number and digest, what an export prints so that later changes to the journal show.
    qint64 HeadSeq = 0;
    QByteArray Head;
    // Where the journal begins: its first entry's time (the archive was made, or an older archive took it on).
    QDateTime Begins;
    std::optional<tJournalProblem> ChainBreak;
    QList<tJournalProblem> Rows;

    bool Sound() const { return !ChainBreak && Rows.isEmpty(); }
    QStringList Texts() const;
};

// The journal of the archive, the table "journal". The acts:
//   begin     the journal begins (a new archive, or an older one taking the journal on: it names what was there)
//   adopt     a row stored before the journal began, taken on as it was found
//   store, record, import   a log downloaded, recorded from the live values, imported from a file
//   protocol  a PDF protocol kept
//   reissue   a kept protocol handed out again (saved or printed): the kept file, byte for byte
//   register  an entry of the equipment register written
//   correct   a register entry corrected: a new row that names the one it corrects (Corrects)
//   assign    a log assigned to a measuring point
//   delete    a row hidden, with the reason; it stays stored and journalled
class tArchiveJournal
{
public:
    static const tArchiveTable &Table();

    // Appends pEntry in the open write transaction pTransaction; the entry as stored. The caller holds the
    // archive's write lock (SQLite's, the journal's advisory lock on PostgreSQL), so entries follow one another.
    static tJournalEntry Append(tArchiveTransaction &pTransaction, tJournalEntry pEntry);
    // Every entry, oldest first (at most pLimit, the newest ones, when pLimit > 0).
    static QList<tJournalEntry> Entries(tArchiveTransaction &pTransaction, int pLimit = 0);
    // Walks the chain and recomputes the digest of every row of pTables that the journal records.
    static tJournalCheck Check(tArchiveTransaction &pTransaction, const QList<const tArchiveTable *> &pTables);

    // The journal's beginning in an archive just made or taken on: a "begin" entry naming the logs stored before
    // (if any), and an "adopt" entry for each row of pTables already there.
    static void Begin(tArchiveTransaction &pTransaction, const QList<const tArchiveTable *> &pTables);

    // An SQL condition that holds for a row of pTable whose key is pKey while it is not hidden: no "delete" entry
    // names it, or a later entry stored it again.
    static QString Visible(const QString &pTable, const QString &pKey);
    // The same as a test on one row.
    static bool IsVisible(tArchiveTransaction &pTransaction, const QString &pTable, qint64 pKey);
};

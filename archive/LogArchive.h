#pragma once

#include "archive/ArchiveJournal.h"
#include "archive/ArchiveLocation.h"
#include "core/DateTime.h"
#include "core/Exception.h"
#include "export/RawLog.h"
#include "export/WorkbookWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

#include <memory>
#include <optional>

class QSqlError;
class tArchiveTransaction;
class tLogValueLists;
struct tJournalCheck;
struct tJournalEntry;

// A failure of the archive: it cannot be opened, read or written. The message says what and where.
class eArchiveError : public eException
{
public:
    using eException::eException;
};

// The instrument a log came from.
struct tArchivedInstrument
{
    tDevice Family = tDevice::Tesmo;
    QString Model;
    QString Serial;
    QString Firmware;
    QString Tag;

    // This instrument with the measuring point's tag the log recorded (a Vorla log); a Tesmo log has a log name
    // instead and leaves the tag as it is.
    tArchivedInstrument WithRecordedTag(const tLogHeaderInfo &pHeader) const;
};

// What a workbook says of a log besides its header (export/WorkbookWriter.h): the instrument, with the measuring
// point's tag the log recorded, the log's number, its origin and the digest of its bytes. For a log just downloaded,
// and for a stored one as the archive keeps it.
tWorkbookSource WorkbookSourceOf(const tArchivedInstrument &pInstrument, int pLogNumber, const tLogHeaderInfo &pHeader,
                                 const tRawLog &pRaw);

// One stored log as the archive lists it: everything but its records.
struct tArchiveEntry
{
    qint64 Id = 0;
    tArchivedInstrument Instrument;
    int LogNumber = 0;
    QString LogName;
    tDateTime Start = 0;        // the header's start
    double DurationDays = 0;    // from the first to the last row
    std::uint32_t ValueCount = 0; // records, as the header counts them
    qint64 Rows = 0;            // rows of the value list
    QString Unit;               // the pressure (or SF6) unit as the list captions it
    QDateTime DownloadedAt;     // UTC
    QString ProgramVersion;
    QByteArray Sha256;          // of the whole raw log (tRawLog::Digest), hex
    tLogOrigin Origin = tLogOrigin::Download; // a recording of the live values has no log number (0)
    // A column held more than the program ever writes there: its text is cut, and the log is no data.
    bool Damaged = false;
    // The log was stored before the digest covered the whole log: its digest was computed when the archive was
    // taken into the new format (its records checked against their digest first), not when it was downloaded.
    bool DigestRenewed = false;
    // The name of the workplace recording this log is one instrument's part of; empty for every other log.
    QString RecordingSet;
    // The instrument's clock against the computer's when the log was downloaded, in seconds (ahead: positive): what
    // its times are shifted by to lie on the computer's time axis. Unknown for a log stored before the offset was
    // kept, for an import and for an instrument without a clock.
    std::optional<double> ClockOffsetSeconds;

    // How far the log's times lie from the computer's clock, in seconds: a recording of the live values was stamped by
    // the computer (0), a download by the instrument's clock (its offset, when known). Unknown: shown as it is.
    std::optional<double> TimeOffsetSeconds() const
    {
        return Origin == tLogOrigin::Recording ? std::optional<double>(0.0) : ClockOffsetSeconds;
    }
    // Moves pLists (this log's) onto the computer's time axis by TimeOffsetSeconds(); false (pLists as they were) when
    // the offset is not known or the log has no dates.
    bool AlignToComputerClock(tLogValueLists &pLists) const;

    // The entry of a log just downloaded: its header and lists give the columns.
    static tArchiveEntry FromDownload(const tArchivedInstrument &pInstrument, int pLogNumber,
                                      const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                                      const tRawLog &pRaw);
    // The entry of a recording of the live values or of a log imported from a file (named by the file); raises
    // eConvertError for a header that is no recording's.
    static tArchiveEntry FromRecording(const tArchivedInstrument &pInstrument, const tRawLog &pRaw);
};

// What Verify found of one stored log: each part recomputed and held against the digest stored with it.
struct tArchiveCheck
{
    qint64 Id = 0;
    bool Found = false;
    // A column held more than the program ever writes there.
    bool EntryDamaged = false;
    // The header no longer matches its digest (or is larger than any the program writes).
    bool HeaderDiffers = false;
    // The records no longer match their digest, or do not unpack to what their row claims.
    bool RecordsDiffer = false;
    // The whole log no longer matches the stored digest although header and records match theirs: the stored
    // digest itself was changed, or the family or origin it covers. Also a log that has no digest (it was damaged
    // already when the archive took the digest of the whole log on).
    bool DigestDiffers = false;
    bool DigestRenewed = false;

    bool Sound() const { return Found && !EntryDamaged && !HeaderDiffers && !RecordsDiffer && !DigestDiffers; }
};

// A stored log with its bytes. Damaged: the log no longer matches its digest (its header, its records or the stored
// digest itself, as Check names) or its records do not unpack; Raw then holds no records and the log must not be
// shown as data.
struct tArchivedLog
{
    tArchiveEntry Entry;
    tRawLog Raw;
    bool Damaged = false;
    tArchiveCheck Check;
};

// The same of a stored log: its entry's instrument, number, origin and digest.
tWorkbookSource WorkbookSourceOf(const tArchiveEntry &pEntry);

// What List returns; every condition given must hold.
struct tArchiveFilter
{
    QString Serial;             // exact
    std::optional<tDevice> Family;
    QDateTime DownloadedSince;  // invalid: no limit
    QString RecordingSet;       // exact: the logs of one workplace recording
    // Logs hidden by a deletion too (they stay stored and journalled).
    bool WithHidden = false;
};

// A deletion: it hides a stored log, which stays stored, and the journal records who hid it, when and why.
struct tDeletion
{
    QString Reason;
    // A log stored less than cRetentionYears ago is kept for the authority: hiding it needs a second confirmation.
    bool RetentionConfirmed = false;
};

// What an opening of the archive is for: reading (listing, exporting, the window's browsing) needs no right to
// write, and a reading connection writes nothing (an archive of an older schema is brought up to date first, which
// does need the right to write).
enum class tArchiveAccess
{
    Read,
    Write
};

// The log archive: every complete download is kept here, each log once, and can be listed, reopened, exported and
// deleted without the instrument. One implementation for SQLite and PostgreSQL (Qt SQL): same schema, same
// statements. Each log is stored in one transaction, its records compressed. An archive of a newer schema than
// this program knows, or a file that is no archive, is refused at Open and left as it is.
// One object per thread; several programs may store into one archive at the same time.
// No wait is unbounded: every statement waits at most cWaitSeconds (10 s) for a lock another program holds (SQLite's
// busy time-out, PostgreSQL's lock time-out) and runs at most cStatementSeconds (15 s) on a PostgreSQL server (its
// statement time-out, a little longer, so that a lock is told as a lock); then it fails with a message that says so. A link that another user placed in a shared folder is not an archive.
class tLogArchive
{
    Q_DECLARE_TR_FUNCTIONS(tLogArchive)

public:
    static constexpr int cWaitSeconds = 10;
    static constexpr int cStatementSeconds = 15;
    // Records of SF6 equipment are kept at least five years; nothing is ever purged by the program itself.
    static constexpr int cRetentionYears = 5;

    // Opens (and for a new SQLite file creates) the archive at pLocation; raises eArchiveError.
    explicit tLogArchive(const tArchiveLocation &pLocation, tArchiveAccess pAccess = tArchiveAccess::Write);
    ~tLogArchive();
    tLogArchive(const tLogArchive &) = delete;
    tLogArchive &operator=(const tLogArchive &) = delete;

    const tArchiveLocation &Location() const { return mLocation; }
    bool Postgres() const { return mLocation.Kind == tArchiveLocation::PostgreSQL; }
    // Who the journal names for what this object does (this process's user and the settings' technician).
    const tJournalUser &User() const { return mUser; }
    void SetUser(const tJournalUser &pUser) { mUser = pUser; }

    struct tStored
    {
        qint64 Id = 0;
        bool AlreadyStored = false; // the same log (serial, number, start, count, records) was there before
    };
    // Stores a log; the entry's Id, DownloadedAt (now when invalid), ProgramVersion (this build's when empty) and
    // Sha256 are filled in here. Raises eArchiveError; the archive then is as it was.
    tStored Store(tArchiveEntry pEntry, const tRawLog &pRaw);
    QList<tArchiveEntry> List(const tArchiveFilter &pFilter = {});
    // The log with pId, or none when there is no such log. Its entry and records are read in one transaction, so a
    // log deleted meanwhile is no log, never a damaged one.
    std::optional<tArchivedLog> Load(qint64 pId);
    // Recomputes every digest of the log pId and names what differs (Found false: no such log). A hidden log is
    // verified too.
    tArchiveCheck Verify(qint64 pId);
    // Hides the log pId (it stays stored) and journals it. False when there is no such log or it is hidden already.
    // Raises eArchiveError without a reason, or for a log within the retention period without its confirmation.
    bool Delete(qint64 pId, const tDeletion &pDeletion);
    // Whether the log stored at pStored is still within the retention period, on pToday.
    static bool WithinRetention(const QDateTime &pStored, const QDate &pToday = QDate::currentDate());

    // Walks the journal's chain and recomputes the digest of every row it recorded.
    tJournalCheck CheckJournal();
    // The journal's entries, oldest first (the newest pLimit of them when pLimit > 0).
    QList<tJournalEntry> Journal(int pLimit = 0);

    // Runs pWork in one write transaction, which commits when pWork returns and is rolled back when it raises: all
    // of it is stored or nothing. Journal entries appended in it follow one another (writers wait for each other).
    // pWhat names the work in a failure's message. Raises eArchiveError (and what pWork raises).
    void WriteTransaction(const QString &pWhat, const std::function<void(tArchiveTransaction &)> &pWork);
    // Runs pWork in a transaction that reads one state of the archive throughout and writes nothing.
    void ReadTransaction(const QString &pWhat, const std::function<void(tArchiveTransaction &)> &pWork);

private:
    void OpenConnection();
    void OpenSQLite(const QString &pName, const QString &pOptions);
    void PrepareSchema();
    void CheckWritable() const;
    void CloseConnection();
    void SetWriteAheadLog();
    [[noreturn]] void Fail(const QString &pWhat, const QString &pDetail = QString()) const;
    // With the reason a user can act on (locked, read-only, no room) when the engine's error is one of those.
    [[noreturn]] void Fail(const QString &pWhat, const QSqlError &pError) const;
    QString Reason(const QSqlError &pError) const;
    // A write transaction of either engine; SQLite takes the write lock at its start, so writers wait for each other
    // instead of failing half-way. Begin and Commit return the engine's error (invalid on success).
    QSqlError Begin();
    QSqlError Commit();
    void Rollback();
    // A transaction that reads one state of the archive throughout (ended with Rollback).
    QSqlError BeginRead();
    // Reads the log pId for Load (pVisibleOnly: not a hidden one) and Verify, and fills pCheck.
    std::optional<tArchivedLog> Read(qint64 pId, tArchiveCheck &pCheck, bool pVisibleOnly);

    tArchiveLocation mLocation;
    tArchiveAccess mAccess;
    QString mConnection;
    tJournalUser mUser;
};

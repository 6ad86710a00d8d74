#pragma once

#include "archive/LogArchive.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The window program's work with the archive, on a thread of its own, so that the windows' thread never waits on
// the database: while another program holds a lock (waited for up to the archive's time-out) or a server is slow to
// answer, every window goes on painting and the live values go on coming. Jobs run one after another, in the order
// they were handed in:
//  - Call runs one and meanwhile keeps the caller's events turning (the archive window's reading, for which that
//    window waits, disabled);
//  - Post runs one and returns at once; what became of it is answered later on the caller's thread, to a context
//    object, and not at all when that object has gone meanwhile (a store of a download or of a recording, the
//    settings' check). The job itself is done all the same: a window that closes loses no store.
// The worker keeps one reading and one writing connection for the jobs that ask for one, opened on first use, again
// for another location and after a job failed on it (a connection that failed once is not trusted again). The
// worker's end waits for every job handed in, each bounded by the archive's time-outs.
class tArchiveWorker : public QObject
{
public:
    using tJob = std::function<void(tLogArchive &)>;

    explicit tArchiveWorker(QObject *pParent = nullptr);
    ~tArchiveWorker() override;

    // Runs pJob with the archive at pLocation opened for pAccess. Raises eArchiveError with the message of what the
    // opening or the job raised.
    void Call(const tArchiveLocation &pLocation, tArchiveAccess pAccess, const tJob &pJob);
    // Runs pJob as Call does, without waiting for it; pAnswer gets the message of its failure ("" when it went well).
    void Post(const tArchiveLocation &pLocation, tArchiveAccess pAccess, tJob pJob, QObject *pContext,
              std::function<void(const QString &pFailure)> pAnswer);
    // Runs pWork on the worker's thread (work that holds connections of its own there, and closes them there), then
    // pAnswer on pContext's thread. pWork raises nothing.
    void Post(std::function<void()> pWork, QObject *pContext, std::function<void()> pAnswer);

private:
    // On the worker's thread: the failure's message, none when the job went well.
    std::optional<QString> Run(const tArchiveLocation &pLocation, tArchiveAccess pAccess, const tJob &pJob);

    QThread mThread;
    QObject *mContext; // lives in mThread
    std::atomic<int> mQueued{0};
    // Used, opened and closed on mThread only.
    std::unique_ptr<tLogArchive> mReader;
    std::unique_ptr<tLogArchive> mWriter;
};

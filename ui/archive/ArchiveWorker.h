#pragma once

#include "archive/LogArchive.h"

#include <QThread>

#include <functional>
#include <memory>

// The archive window's connections to the archive, on a thread of their own, so that the window's thread never
// waits on the database: Call runs a job there and meanwhile keeps the program's events turning. A lock that another
// program holds (waited for up to the archive's time-out) or a server that is slow to answer leaves every window
// painting and working; the caller keeps its own window from starting a second job meanwhile.
class tArchiveWorker
{
public:
    explicit tArchiveWorker(const tArchiveLocation &pLocation);
    ~tArchiveWorker();
    tArchiveWorker(const tArchiveWorker &) = delete;
    tArchiveWorker &operator=(const tArchiveWorker &) = delete;

    // Runs pJob on the worker's thread with the archive opened for pAccess (there, on first use; kept open until a
    // job fails). Raises eArchiveError with the message of what the opening or the job raised.
    void Call(tArchiveAccess pAccess, const std::function<void(tLogArchive &)> &pJob);

private:
    tArchiveLocation mLocation;
    QThread mThread;
    QObject *mContext; // lives in mThread
    // Used, opened and closed on mThread only.
    std::unique_ptr<tLogArchive> mReader;
    std::unique_ptr<tLogArchive> mWriter;
};

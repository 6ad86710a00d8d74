#include "services/LogThrd.h"

#include "services/LogFile.h"

#include <pthread.h>

tLogThrd::tLogThrd(tLogFile &pLogFile, std::chrono::milliseconds pInterval) : mLogFile(pLogFile), mInterval(pInterval)
{
}

tLogThrd::~tLogThrd()
{
    Stop();
}

void tLogThrd::Start()
{
    if (mThread.joinable())
        return;
    {
        std::lock_guard lock(mMutex);
        mStop = false;
    }
    mThread = std::thread([this] { Run(); });
}

void tLogThrd::Stop()
{
    if (!mThread.joinable())
        return;
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
    mThread.join();
}

void tLogThrd::Run()
{
    // Thread names are limited to 15 characters here; this is the log writer for debuggers and ps.
    pthread_setname_np(pthread_self(), "LogFile Worker");
    std::unique_lock lock(mMutex);
    while (!mStop) {
        lock.unlock();
        mLogFile.Flush();
        lock.lock();
        mWake.wait_for(lock, mInterval, [this] { return mStop; });
    }
    lock.unlock();
    mLogFile.Flush();
}

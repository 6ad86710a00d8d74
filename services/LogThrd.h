#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class tLogFile;

// The writer thread of the log facility: flushes the log every 100 ms and once more when told to stop. It sleeps
// on a condition variable, so a stop request ends the wait at once.
class tLogThrd
{
public:
    explicit tLogThrd(tLogFile &pLogFile, std::chrono::milliseconds pInterval = std::chrono::milliseconds(100));
    ~tLogThrd(); // stops the thread (with its last flush)

    tLogThrd(const tLogThrd &) = delete;
    tLogThrd &operator=(const tLogThrd &) = delete;

    void Start();
    // Asks the thread to stop and waits for it; it flushes one last time first. Does nothing when not running.
    void Stop();
    bool Running() const { return mThread.joinable(); }

private:
    void Run();

    tLogFile &mLogFile;
    const std::chrono::milliseconds mInterval;
    std::thread mThread;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mStop = false;
};

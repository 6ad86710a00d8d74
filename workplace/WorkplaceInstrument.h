#pragma once

#include "core/DateTime.h"
#include "core/EndSignals.h"
#include "workplace/WorkplaceDevice.h"
#include "workplace/WorkplaceReading.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// One instrument of the workplace on a thread of its own: the thread opens the link, identifies the instrument,
// reads its live values at every turn (the start plus a whole number of intervals) and hands each reading on the
// moment its answer arrives, stamped by the program's clock. Each instrument keeps its own link and the time-outs of
// its family, so one that is silent or gone holds up nobody else.
//
// A failed reading is a gap, never an invented value. A silent instrument (its answers time out) is asked again at
// its next turn; one whose link dropped or could not be opened is connected again after a rest that doubles with
// every failed attempt (1 s up to 30 s) until it answers, until StopRetrying or until the workplace ends.
//
// Every wait of the thread ends within a slice of Stop (the thread's tEndSignals::tThreadEnd), a Bluetooth connect
// or pairing too: whoever stops the instrument waits no longer than that.
class tWorkplaceInstrument
{
public:
    enum class tState
    {
        Idle,         // not started
        Connecting,   // the first attempt
        Connected,    // answering
        Silent,       // connected, no answer since SilentSince
        Reconnecting, // the link dropped or could not be opened: next attempt at NextAttempt
        Paused,       // the link given back for the instrument's own configuration window
        Stopped       // retries stopped by the user, or the workplace ended
    };
    struct tStatus
    {
        tState State = tState::Idle;
        tDateTime SilentSince = 0; // the first reading without answer (Silent, Reconnecting)
        tDateTime NextAttempt = 0; // Reconnecting
        QString Failure;           // the last failure in words
        tWorkplaceIdentity Identity;
        bool Identified = false;
        // The instrument's clock minus the computer's when it connected (seconds); none for a family without a clock.
        std::optional<double> ClockOffsetSeconds;
        // The latest values and their units.
        tLiveSample Latest;
        QString PressureUnit;
        QString TemperatureUnit;
        qint64 Values = 0;
        qint64 Gaps = 0;
        int Connects = 0;
    };

    using tOnReading = std::function<void(const tWorkplaceReading &pReading)>;
    using tOnChange = std::function<void(int pPlace)>;

    // The first rest after a failed connect, and the longest.
    static constexpr std::int64_t cFirstRetryMs = 1000;
    static constexpr std::int64_t cLongestRetryMs = 30000;

    // pOnReading and pOnChange run on the instrument's thread: every reading, every change of the status.
    tWorkplaceInstrument(int pPlace, tWorkplaceDevice pDevice, tOnReading pOnReading, tOnChange pOnChange);
    // Stops (see Stop).
    ~tWorkplaceInstrument();
    tWorkplaceInstrument(const tWorkplaceInstrument &) = delete;
    tWorkplaceInstrument &operator=(const tWorkplaceInstrument &) = delete;

    int Place() const { return mPlace; }
    const tWorkplaceDevice &Device() const { return mDevice; }

    // Starts the thread: turns at pStartMs (the monotonic clock) plus whole pIntervalMs.
    void Start(std::int64_t pStartMs, int pIntervalMs);
    // Asks the thread to end (every wait ends within a slice); Join waits for it. Stop does both.
    void RequestStop();
    void Join();
    void Stop()
    {
        RequestStop();
        Join();
    }
    // The user stops the retries of a lost instrument: it ends as Stopped (Start again to resume).
    void StopRetrying();
    // Gives the link back (true) so that the instrument's own configuration window can open it, or takes it again.
    void SetPaused(bool pPaused);
    // Sets the instrument's clock to the computer's at its next turn (a family with a clock); the offset is read anew.
    void SetClock();

    tStatus Status() const;
    bool IsRunning() const { return mThread.joinable(); }

    static QString StateText(tState pState);

private:
    struct tLink;
    void Run();
    // Opens and identifies; raises eException naming what failed.
    void Open(tLink &pLink);
    // Reads at every turn until the link drops, the thread is paused or ends.
    void ReadTurns(tLink &pLink);
    // The reading of a turn; none when the stop cut its exchange short.
    std::optional<tWorkplaceReading> Read(tLink &pLink, std::int64_t pSlot, bool &pLost);
    void ClockOffset(tLink &pLink);
    // Sleeps until pDueMs of the monotonic clock, a stop or a pause; false when it ended early.
    bool SleepUntil(std::int64_t pDueMs);
    bool Ending() const;
    void Change(const std::function<void(tStatus &)> &pChange);

    const int mPlace;
    const tWorkplaceDevice mDevice;
    const tOnReading mOnReading;
    const tOnChange mOnChange;
    std::int64_t mStartMs = 0;
    int mIntervalMs = 500;

    tEndSignals::tThreadEnd mEnd;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    bool mStopping = false;
    bool mStopRetrying = false;
    bool mPaused = false;
    bool mSetClock = false;
    tStatus mStatus;
    std::thread mThread;
};

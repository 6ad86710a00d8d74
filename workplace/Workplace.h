#pragma once

#include "workplace/WorkplaceCsv.h"
#include "workplace/WorkplaceInstrument.h"

#include <QList>

class QEventLoop;
#include <QSet>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// The instruments of a workplace: each on its thread (tWorkplaceInstrument), all on one time base (the program's
// clock stamps every value when it arrives) and asked at the same turns (the start plus whole intervals). What the
// threads read waits here until the owner takes it, on its own thread: a window on its event loop (told through
// pNotify), the command line in Wait.
//
// A place keeps its number while the workplace lives; a removed instrument leaves its place empty.
class tWorkplace
{
public:
    // pNotify runs on an instrument's thread whenever readings or changes of a status wait; it must not block.
    explicit tWorkplace(std::function<void()> pNotify = {});
    // Ends every instrument: all are asked to end first, then waited for, so the ends run side by side.
    ~tWorkplace();
    tWorkplace(const tWorkplace &) = delete;
    tWorkplace &operator=(const tWorkplace &) = delete;

    // Adds an instrument (started at once while the workplace runs); its place.
    int Add(const tWorkplaceDevice &pDevice);
    // Ends the instrument's thread and empties its place.
    void Remove(int pPlace);
    // The places that hold an instrument, in order.
    QList<int> Places() const;
    tWorkplaceInstrument *Instrument(int pPlace) const;

    void Start(int pIntervalMs);
    // Ends every instrument's thread (side by side).
    void Stop();
    bool IsRunning() const { return mRunning; }
    int IntervalMs() const { return mIntervalMs; }
    // The start on the monotonic clock and on the program's clock: turn n is at start + n intervals.
    std::int64_t StartMs() const { return mStartMs; }
    tDateTime StartTime() const { return mStartTime; }
    tDateTime SlotTime(std::int64_t pSlot) const { return mStartTime + double(pSlot) * mIntervalMs / cMSecsPerDay; }
    // The turn that is due now (the last one begun).
    std::int64_t CurrentSlot() const;

    // The readings that arrived since the last call, in their order of arrival.
    QList<tWorkplaceReading> Take();
    // The places whose status changed since the last call.
    QSet<int> TakeChanged();
    // Waits until something waits to be taken or pDueMs of the monotonic clock has come, at most until a signal asks
    // the program to end (looked at every tEndSignals::cLookMs). Blocks in the system; on the main thread its events
    // turn meanwhile.
    void Wait(std::int64_t pDueMs);

private:
    void Arrived(const tWorkplaceReading &pReading);
    void Changed(int pPlace);

    std::function<void()> mNotify;
    std::vector<std::unique_ptr<tWorkplaceInstrument>> mInstruments;
    bool mRunning = false;
    int mIntervalMs = 500;
    std::int64_t mStartMs = 0;
    tDateTime mStartTime = 0;

    std::mutex mMutex;
    std::condition_variable mWake;
    QList<tWorkplaceReading> mReadings;
    QSet<int> mChanged;
    QEventLoop *mLoop = nullptr; // the main thread's wait, when it waits
};

// Gathers the readings of a workplace into rows, one per turn: a row is complete when every instrument that is
// answering gave its reading for the turn, or an interval and a second after its turn at the latest (an instrument
// that is silent, away or paused holds no row). A reading for a row already given goes into a row of its own: every
// reading is in a row, none twice.
class tWorkplaceRounds
{
public:
    static constexpr std::int64_t cGraceMs = 1000;

    tWorkplaceRounds(const tWorkplace &pWorkplace, QList<int> pPlaces);

    void Add(const tWorkplaceReading &pReading);
    // The rows that are complete, oldest turn first; pAll: every row held (at the end).
    QList<tWorkplaceRow> Take(bool pAll = false);
    const QList<int> &Places() const { return mPlaces; }

private:
    bool Waits(int pIndex, std::int64_t pSlot) const;

    const tWorkplace &mWorkplace;
    QList<int> mPlaces;
    std::map<std::int64_t, tWorkplaceRow> mOpen;
    QList<std::int64_t> mLatestSlot; // per index: the latest turn it gave a reading for (-1: none)
    std::int64_t mClosedUpTo = -1;   // the rows up to this turn were given
    QList<tWorkplaceRow> mLate;
};

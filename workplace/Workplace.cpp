/*
 * Runs a set of instruments on one shared schedule and gathers what they report. Each instrument
 * reports readings and status changes through callbacks. Arrived and Changed queue these under
 * mMutex, wake any waiter and call the notify function. A consumer drains the queues with Take and
 * TakeChanged, and sleeps in between with Wait. tWorkplaceRounds sorts the drained readings into
 * rows: one row per slot (a whole interval since the start) and one column per place. A slot's row
 * is released once every connected instrument has reported or the slot's end plus a grace time has
 * passed. A reading that comes after its row has gone out gets a row of its own.
 */
#include "workplace/Workplace.h"

#include "core/EndSignals.h"
#include "core/TickCounter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

tWorkplace::tWorkplace(std::function<void()> pNotify) : mNotify(std::move(pNotify)) {}

tWorkplace::~tWorkplace()
{
    Stop();
}

int tWorkplace::Add(const tWorkplaceDevice &pDevice)
{
    // A place is an index into mInstruments. Remove leaves a null entry there, so places are never
    // reused and the indices of later instruments stay put.
    const int place = int(mInstruments.size());
    mInstruments.push_back(std::make_unique<tWorkplaceInstrument>(
        place, pDevice, [this](const tWorkplaceReading &pReading) { Arrived(pReading); },
        [this](int pPlace) { Changed(pPlace); }));
    // An instrument added during a run joins the same start and interval, so its slots line up
    // with the others.
    if (mRunning)
        mInstruments.back()->Start(mStartMs, mIntervalMs);
    return place;
}

void tWorkplace::Remove(int pPlace)
{
    if (pPlace < 0 || pPlace >= int(mInstruments.size()) || !mInstruments[pPlace])
        return;
    // The instrument is stopped before it is destroyed.
    mInstruments[pPlace]->Stop();
    mInstruments[pPlace].reset();
}

QList<int> tWorkplace::Places() const
{
    QList<int> places;
    for (const auto &instrument : mInstruments)
        if (instrument)
            places << instrument->Place();
    return places;
}

tWorkplaceInstrument *tWorkplace::Instrument(int pPlace) const
{
    return pPlace >= 0 && pPlace < int(mInstruments.size()) ? mInstruments[pPlace].get() : nullptr;
}

void tWorkplace::Start(int pIntervalMs)
{
    // Stopping first makes a second Start restart every instrument on a fresh schedule.
    Stop();
    // CurrentSlot divides by the interval, so it is at least 1 ms.
    mIntervalMs = std::max(pIntervalMs, 1);
    mStartMs = MonotonicMs();
    mStartTime = Now();
    mRunning = true;
    for (const auto &instrument : mInstruments)
        if (instrument)
            instrument->Start(mStartMs, mIntervalMs);
}

void tWorkplace::Stop()
{
    // Every stop is requested before any is joined, so the instruments wind down side by side
    // rather than one after another.
    for (const auto &instrument : mInstruments)
        if (instrument)
            instrument->RequestStop();
    for (const auto &instrument : mInstruments)
        if (instrument)
            instrument->Join();
    mRunning = false;
}

std::int64_t tWorkplace::CurrentSlot() const
{
    const std::int64_t since = MonotonicMs() - mStartMs;
    // For example, with start 1000, interval 500 and now 2300, since is 1300, which gives slot 2;
    // a time before the start gives 0.
    return since < 0 ? 0 : since / mIntervalMs;
}

void tWorkplace::Arrived(const tWorkplaceReading &pReading)
{
    {
        const std::lock_guard lock(mMutex);
        mReadings << pReading;
        // The quit is queued because this runs on an instrument's thread. It is posted under the
        // mutex because Wait clears mLoop under the same mutex before the loop dies.
        if (mLoop)
            QMetaObject::invokeMethod(mLoop, &QEventLoop::quit, Qt::QueuedConnection);
    }
    // The waiter is woken and the notify function called only after the lock is released.
    mWake.notify_all();
    if (mNotify)
        mNotify();
}

void tWorkplace::Changed(int pPlace)
{
    {
        const std::lock_guard lock(mMutex);
        mChanged.insert(pPlace);
        if (mLoop)
            QMetaObject::invokeMethod(mLoop, &QEventLoop::quit, Qt::QueuedConnection);
    }
    mWake.notify_all();
    if (mNotify)
        mNotify();
}

QList<tWorkplaceReading> tWorkplace::Take()
{
    const std::lock_guard lock(mMutex);
    // The swap empties the queue in the same locked step that hands it over, so no reading is lost
    // or handed out twice.
    return std::exchange(mReadings, {});
}

QSet<int> tWorkplace::TakeChanged()
{
    const std::lock_guard lock(mMutex);
    return std::exchange(mChanged, {});
}

void tWorkplace::Wait(std::int64_t pDueMs)
{
    // On the main thread the wait turns its events: what the instruments' threads hand to it (a Bluetooth pairing's
    // calls) runs meanwhile.
    if (QCoreApplication *application = QCoreApplication::instance();
        application && QThread::currentThread() == application->thread()) {
        QEventLoop loop;
        {
            std::unique_lock lock(mMutex);
            // If something is already pending, no arrival would ever post a quit, and the loop
            // would sleep until its timer ran out.
            if (!mReadings.isEmpty() || !mChanged.isEmpty()) {
                // What waits is taken at once, the events all the same.
                lock.unlock();
                QCoreApplication::processEvents();
                return;
            }
            mLoop = &loop;
        }
        // The wait is capped at cLookMs, so control comes back at least that often.
        const std::int64_t left = std::clamp<std::int64_t>(pDueMs - MonotonicMs(), 0, tEndSignals::cLookMs);
        QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
        loop.exec();
        const std::lock_guard lock(mMutex);
        mLoop = nullptr;
        return;
    }
    std::unique_lock lock(mMutex);
    // The loop guards against spurious wakeups. It ends on a reading, a change, a received end
    // signal, or when the due time is reached.
    while (mReadings.isEmpty() && mChanged.isEmpty() && tEndSignals::Received() == 0) {
        const std::int64_t left = pDueMs - MonotonicMs();
        if (left <= 0)
            return;
        // A signal writes no condition: looked at in slices.
        mWake.wait_for(lock, std::chrono::milliseconds(std::min<std::int64_t>(left, tEndSignals::cLookMs)));
    }
}

// A latest slot of -1 means nothing has been seen from that place yet.
tWorkplaceRounds::tWorkplaceRounds(const tWorkplace &pWorkplace, QList<int> pPlaces)
    : mWorkplace(pWorkplace), mPlaces(std::move(pPlaces)), mLatestSlot(mPlaces.size(), -1)
{
}

void tWorkplaceRounds::Add(const tWorkplaceReading &pReading)
{
    const qsizetype index = mPlaces.indexOf(pReading.Place);
    // Readings from places not in the list are dropped.
    if (index < 0)
        return;
    // Waits checks this latest slot to see whether the instrument has already moved past a slot.
    mLatestSlot[index] = std::max(mLatestSlot[index], pReading.Slot);
    tWorkplaceRow *row = nullptr;
    if (pReading.Slot <= mClosedUpTo) {
        // Its turn's row went out already: a row of its own.
        mLate.append(tWorkplaceRow{pReading.Slot, mWorkplace.SlotTime(pReading.Slot), {}});
        row = &mLate.last();
    } else {
        auto found = mOpen.find(pReading.Slot);
        if (found == mOpen.end())
            found = mOpen.emplace(pReading.Slot, tWorkplaceRow{pReading.Slot, mWorkplace.SlotTime(pReading.Slot), {}})
                        .first;
        row = &found->second;
    }
    // A row is sized to the number of places only once a reading lands in it.
    if (row->Readings.size() < mPlaces.size())
        row->Readings.resize(mPlaces.size());
    if (row->Readings[index]) {
        // Two readings of one instrument for one turn do not come from the threads; kept all the same.
        mLate.append(tWorkplaceRow{pReading.Slot, row->Time, QList<std::optional<tWorkplaceReading>>(mPlaces.size())});
        mLate.last().Readings[index] = pReading;
        return;
    }
    row->Readings[index] = pReading;
}

bool tWorkplaceRounds::Waits(int pIndex, std::int64_t pSlot) const
{
    // An instrument that has delivered this slot or a later one is not waited for.
    if (mLatestSlot[pIndex] >= pSlot)
        return false;
    const tWorkplaceInstrument *instrument = mWorkplace.Instrument(mPlaces[pIndex]);
    if (!instrument)
        return false;
    // Only an instrument that is answering is waited for.
    return instrument->Status().State == tWorkplaceInstrument::tState::Connected;
}

QList<tWorkplaceRow> tWorkplaceRounds::Take(bool pAll)
{
    // Rows for late readings go out first and without any condition.
    QList<tWorkplaceRow> rows = std::exchange(mLate, {});
    const std::int64_t now = MonotonicMs();
    // Rows are released in mOpen's order, stopping at the first one still waiting, so no later
    // slot leaves before an earlier one.
    while (!mOpen.empty()) {
        auto first = mOpen.begin();
        const std::int64_t slot = first->first;
        bool complete = pAll;
        if (!complete) {
            // For example, with start 1000, interval 500 and slot 2, the row is due at 1000 + 1500
            // + cGraceMs.
            const std::int64_t due = mWorkplace.StartMs() + (slot + 1) * mWorkplace.IntervalMs() + cGraceMs;
            complete = now >= due;
            if (!complete) {
                complete = true;
                for (qsizetype i = 0; i < mPlaces.size() && complete; ++i)
                    complete = !Waits(int(i), slot);
            }
        }
        if (!complete)
            break;
        tWorkplaceRow row = std::move(first->second);
        // The resize gives every row one column per place, even where no reading arrived.
        row.Readings.resize(mPlaces.size());
        rows << row;
        // From now on, readings for this slot or an earlier one go to mLate.
        mClosedUpTo = std::max(mClosedUpTo, slot);
        mOpen.erase(first);
    }
    return rows;
}

#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The delivery queue of one thread. Events of a Bluetooth link (connected, disconnected, data, characteristic
// changed) are not run on the thread that produced them: they are posted here, into the queue of the thread that
// connected the link, and that thread runs them only while it waits inside one of its client's waits. A posted
// delivery wakes the waiting thread at once through a condition variable.
//
// Post and Wake may be called from any thread; Wait and RunPending only by the owning thread.
class tDeliveryQueue
{
public:
    using tDelivery = std::function<void()>;

    // The queue of the calling thread, created on first use and kept for the thread's life.
    static std::shared_ptr<tDeliveryQueue> ForCurrentThread();

    std::thread::id OwnerThread() const { return mOwner; }

    // Queues a delivery and wakes the owner if it is waiting. pBytes: the received bytes it carries. Deliveries
    // of received bytes wait in the queue only up to cMaxPendingBytes in all: a peer that sends faster than its
    // bytes are taken (an answer without end at full speed) fills no memory beyond that; what comes over the bound
    // is dropped and the queue says so once (TakeOverflow), so the exchange under way fails instead of missing bytes.
    void Post(tDelivery pDelivery, qsizetype pBytes = 0);
    static constexpr qsizetype cMaxPendingBytes = 32 * 1024 * 1024;
    // Whether received bytes were dropped since the last call.
    bool TakeOverflow();

    // Ends the owner's current wait step without a delivery (a main-thread call arrived, a pairing ended ...).
    void Wake();

    // Tells a waiter that what it waits for has happened; deliveries behind that point stay queued.
    using tDoneTest = std::function<bool()>;

    // Blocks until a delivery is queued, Wake is called, or pTimeoutMs passes (negative: no limit), then runs the
    // queued deliveries one by one, stopping as soon as pDone (when given) says the wait is over, so that bytes of
    // a following answer stay queued for the next wait. True when it ran something or was woken.
    bool Wait(int pTimeoutMs, const tDoneTest &pDone = {});

    // Blocks until Wake is called or pTimeoutMs passes, leaving deliveries queued: for waits that are not a
    // client's waits (the end of a discovery, an inquiry thread). True when woken.
    bool WaitForWake(int pTimeoutMs);

    // Runs the deliveries queued when it is called (not those that come meanwhile: a peer that keeps sending must not
    // hold the owner here) without blocking, stopping as soon as pDone says so. True when it ran something.
    bool RunPending(const tDoneTest &pDone = {});

    // Number of deliveries waiting (for diagnostics and tests).
    std::size_t PendingCount() const;

private:
    explicit tDeliveryQueue(std::thread::id pOwner) : mOwner(pOwner) {}

    const std::thread::id mOwner;
    mutable std::mutex mMutex;
    std::condition_variable mCondition;
    struct tQueued
    {
        tDelivery Delivery;
        qsizetype Bytes = 0;
    };
    std::deque<tQueued> mDeliveries;
    qsizetype mPendingBytes = 0;
    bool mOverflow = false;
    bool mWoken = false;
};

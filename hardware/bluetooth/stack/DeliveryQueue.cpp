#include "hardware/bluetooth/stack/DeliveryQueue.h"

#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

#include <chrono>

std::shared_ptr<tDeliveryQueue> tDeliveryQueue::ForCurrentThread()
{
    thread_local std::shared_ptr<tDeliveryQueue> queue;
    if (!queue) {
        queue.reset(new tDeliveryQueue(std::this_thread::get_id()));
        // The main thread's queue is also woken by calls handed to the main thread.
        if (tMainThreadCallQueue::IsMainThread())
            tMainThreadCallQueue::Instance().SetMainDeliveryQueue(queue);
    }
    return queue;
}

void tDeliveryQueue::Post(tDelivery pDelivery, qsizetype pBytes)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (pBytes > 0 && mPendingBytes + pBytes > cMaxPendingBytes) {
            mOverflow = true;
            mWoken = true;
        } else {
            mPendingBytes += pBytes;
            mDeliveries.push_back({std::move(pDelivery), pBytes});
        }
    }
    mCondition.notify_all();
}

bool tDeliveryQueue::TakeOverflow()
{
    std::lock_guard<std::mutex> lock(mMutex);
    const bool overflow = mOverflow;
    mOverflow = false;
    return overflow;
}

void tDeliveryQueue::Wake()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWoken = true;
    }
    mCondition.notify_all();
}

bool tDeliveryQueue::Wait(int pTimeoutMs, const tDoneTest &pDone)
{
    bool woken = false;
    {
        std::unique_lock<std::mutex> lock(mMutex);
        const auto ready = [this] { return mWoken || !mDeliveries.empty(); };
        if (pTimeoutMs < 0)
            mCondition.wait(lock, ready);
        else
            mCondition.wait_for(lock, std::chrono::milliseconds(pTimeoutMs), ready);
        woken = mWoken;
        mWoken = false;
    }
    return RunPending(pDone) || woken;
}

bool tDeliveryQueue::WaitForWake(int pTimeoutMs)
{
    std::unique_lock<std::mutex> lock(mMutex);
    const auto woken = [this] { return mWoken; };
    if (pTimeoutMs < 0)
        mCondition.wait(lock, woken);
    else
        mCondition.wait_for(lock, std::chrono::milliseconds(pTimeoutMs), woken);
    const bool result = mWoken;
    mWoken = false;
    return result;
}

bool tDeliveryQueue::RunPending(const tDoneTest &pDone)
{
    bool ranAny = false;
    std::size_t left = 0;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        left = mDeliveries.size();
    }
    for (; left > 0; --left) {
        if (pDone && pDone())
            break;
        tDelivery delivery;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mDeliveries.empty())
                break;
            delivery = std::move(mDeliveries.front().Delivery);
            mPendingBytes -= mDeliveries.front().Bytes;
            mDeliveries.pop_front();
        }
        // Run outside the lock: a delivery may post further deliveries.
        if (delivery)
            delivery();
        ranAny = true;
    }
    return ranAny;
}

std::size_t tDeliveryQueue::PendingCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDeliveries.size();
}

#pragma once

#include "hardware/bluetooth/stack/DeliveryQueue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// Carries the events of one link to the thread that connected it. A backend raises events from whatever thread it
// runs on; the dispatcher posts them into the delivery queue recorded by BindToCurrentThread. Events raised before
// any thread was bound, or after the link was destroyed, are dropped.
class tLinkEventDispatcher
{
public:
    tLinkEventDispatcher();
    ~tLinkEventDispatcher();

    tLinkEventDispatcher(const tLinkEventDispatcher &) = delete;
    tLinkEventDispatcher &operator=(const tLinkEventDispatcher &) = delete;

    // Records the calling thread as the one that receives the events from now on.
    void BindToCurrentThread();

    // Posts pEvent to the bound thread; pBytes: the received bytes it carries (the queue bounds them). Thread-safe.
    void Raise(std::function<void()> pEvent, qsizetype pBytes = 0);

private:
    std::shared_ptr<std::atomic<bool>> mAlive;
    std::mutex mMutex;
    std::shared_ptr<tDeliveryQueue> mQueue;
};

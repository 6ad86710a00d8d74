#include "hardware/bluetooth/stack/LinkEventDispatcher.h"

tLinkEventDispatcher::tLinkEventDispatcher() : mAlive(std::make_shared<std::atomic<bool>>(true)) {}

tLinkEventDispatcher::~tLinkEventDispatcher()
{
    // Deliveries still queued on the bound thread find the link gone and do nothing.
    mAlive->store(false);
}

void tLinkEventDispatcher::BindToCurrentThread()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mQueue = tDeliveryQueue::ForCurrentThread();
}

void tLinkEventDispatcher::Raise(std::function<void()> pEvent, qsizetype pBytes)
{
    std::shared_ptr<tDeliveryQueue> queue;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        queue = mQueue;
    }
    if (!queue)
        return;
    queue->Post(
        [alive = mAlive, event = std::move(pEvent)] {
            if (alive->load())
                event();
        },
        pBytes);
}

#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

#include "hardware/bluetooth/stack/DeliveryQueue.h"

#include <QCoreApplication>
#include <QThread>

tMainThreadCallQueue &tMainThreadCallQueue::Instance()
{
    // Never destroyed: a thread may still wait in Call when the program ends by exit() (Qt ends so when the display
    // goes away), and destroying a condition variable that a thread waits on blocks for ever. The queue is shut
    // down when the application object goes, which releases its waiters; a program ended by exit() simply ends
    // with them.
    static tMainThreadCallQueue *const instance = new tMainThreadCallQueue;
    return *instance;
}

bool tMainThreadCallQueue::IsMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

bool tMainThreadCallQueue::Call(std::function<void()> pCall)
{
    if (IsMainThread()) {
        pCall();
        return true;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr)
        return false;
    WatchApplicationEnd();

    auto item = std::make_shared<tItem>();
    item->Call = std::move(pCall);
    std::shared_ptr<tDeliveryQueue> mainQueue;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mShutDown)
            return false;
        mItems.push_back(item);
        mainQueue = mMainDeliveryQueue.lock();
    }
    // Reaches the main thread either in one of its waits or, when idle, through its event loop.
    if (mainQueue)
        mainQueue->Wake();
    QMetaObject::invokeMethod(app, [] { tMainThreadCallQueue::Instance().RunPending(); }, Qt::QueuedConnection);

    std::unique_lock<std::mutex> lock(mMutex);
    mDoneCondition.wait(lock, [&] { return item->Done; });
    return item->Ran;
}

bool tMainThreadCallQueue::RunPending()
{
    if (!IsMainThread())
        return false;
    bool ranAny = false;
    for (;;) {
        std::shared_ptr<tItem> item;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mItems.empty())
                break;
            item = mItems.front();
            mItems.pop_front();
        }
        // The caller waits for its call even when the call throws: an exception must not leave it hanging.
        try {
            item->Call();
            item->Ran = true;
        } catch (...) {
            {
                std::lock_guard<std::mutex> lock(mMutex);
                item->Done = true;
            }
            mDoneCondition.notify_all();
            throw;
        }
        {
            std::lock_guard<std::mutex> lock(mMutex);
            item->Done = true;
        }
        mDoneCondition.notify_all();
        ranAny = true;
    }
    return ranAny;
}

bool tMainThreadCallQueue::HasPending() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return !mItems.empty();
}

void tMainThreadCallQueue::Shutdown()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mShutDown = true;
        for (const auto &item : mItems)
            item->Done = true;
        mItems.clear();
    }
    mDoneCondition.notify_all();
}

void tMainThreadCallQueue::Reopen()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mShutDown = false;
}

void tMainThreadCallQueue::WatchApplicationEnd()
{
    // Once per application object: when it goes (the program ends, or a test's application), nobody is left to
    // run a handed-over call, so every caller is released with false and no call is taken any more.
    static bool watching = false;
    std::lock_guard<std::mutex> lock(mMutex);
    if (watching)
        return;
    watching = true;
    qAddPostRoutine([] {
        tMainThreadCallQueue &queue = Instance();
        queue.Shutdown();
        std::lock_guard<std::mutex> lock(queue.mMutex);
        watching = false;
    });
}

void tMainThreadCallQueue::SetMainDeliveryQueue(std::shared_ptr<tDeliveryQueue> pQueue)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mMainDeliveryQueue = pQueue;
}

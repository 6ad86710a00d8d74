#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class tDeliveryQueue;

// Calls that another thread hands to the main (user-interface) thread and waits for: the pairing prompt, the
// found-device report, the result of an inquiry. The main thread runs them from its event loop and from the waits
// that are allowed to (connecting, pairing, waiting for an inquiry), so a prompt can appear while the main thread
// is busy in such a wait.
class tMainThreadCallQueue
{
public:
    static tMainThreadCallQueue &Instance();

    // True on the thread of the QCoreApplication (the main thread).
    static bool IsMainThread();

    // Runs pCall on the main thread and returns once it has run. On the main thread itself it runs at once.
    // False when it could not be run (no application object, or the queue was shut down while waiting: the
    // manager thread ended, or the application object went).
    bool Call(std::function<void()> pCall);

    // Runs every call handed over so far. Main thread only; does nothing elsewhere. True when it ran something.
    bool RunPending();

    // Whether calls are waiting.
    bool HasPending() const;

    // Releases every waiting caller with false and refuses further calls (the manager thread ends, the application
    // object goes).
    void Shutdown();
    // Takes calls again (a new manager thread starts).
    void Reopen();

private:
    friend class tDeliveryQueue;
    tMainThreadCallQueue() = default;
    // Shuts the queue down when the current application object is destroyed.
    void WatchApplicationEnd();
    void SetMainDeliveryQueue(std::shared_ptr<tDeliveryQueue> pQueue);

    struct tItem
    {
        std::function<void()> Call;
        bool Done = false;
        bool Ran = false;
    };

    mutable std::mutex mMutex;
    std::condition_variable mDoneCondition;
    std::deque<std::shared_ptr<tItem>> mItems;
    std::weak_ptr<tDeliveryQueue> mMainDeliveryQueue;
    bool mShutDown = false;
};

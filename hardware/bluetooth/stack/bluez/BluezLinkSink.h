#pragma once

#include <functional>
#include <mutex>

// Where a BlueZ link's worker on the manager thread sends its events: the link sets the raise function and clears
// it when it goes away, so a late event from the worker finds nobody.
class tBluezLinkSink
{
public:
    void Set(std::function<void(std::function<void()>)> pRaise)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRaise = std::move(pRaise);
    }

    void Clear() { Set({}); }

    // Runs pEvent through the link (which posts it to the connecting thread); nothing when the link is gone.
    void Raise(std::function<void()> pEvent)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mRaise)
            mRaise(std::move(pEvent));
    }

private:
    std::mutex mMutex;
    std::function<void(std::function<void()>)> mRaise;
};

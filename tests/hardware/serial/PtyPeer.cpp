/*
 * Plays an instrument on the master end of a pseudo-terminal. Run starts a thread that carries out
 * the step script, while the test thread calls Go, WaitSignal, Finish and Received. One mutex
 * guards the counters mGo and mSignals, the result mOk and the received bytes. One condition
 * variable wakes both sides.
 */
#include "PtyPeer.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

tPtyPeer::tPtyPeer()
{
    // O_NOCTTY keeps the master from becoming the test's controlling terminal. grantpt and
    // unlockpt must both succeed before the slave can be opened; otherwise SlavePath stays empty.
    mMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mMaster >= 0 && ::grantpt(mMaster) == 0 && ::unlockpt(mMaster) == 0)
        mSlavePath = QString::fromLocal8Bit(::ptsname(mMaster));
}

tPtyPeer::~tPtyPeer()
{
    if (mThread.joinable())
    {
        // One Go releases a script parked in Await, so the join need not wait out the 10 s limit.
        Go();
        mThread.join();
    }
    if (mMaster >= 0)
        ::close(mMaster);
}

void tPtyPeer::Run(QList<tStep> pSteps)
{
    mThread = std::thread([this, steps = std::move(pSteps)] {
        const bool ok = Script(steps);
        std::lock_guard lock(mMutex);
        mOk = ok;
    });
}

bool tPtyPeer::Script(const QList<tStep> &pSteps)
{
    // Expects add up: after Expect("A?\r") and Expect("B?\r"), the second waits for 6 bytes in
    // all, so bytes read early count toward later steps. Only sizes are compared, not contents.
    qsizetype expectedSoFar = 0;
    for (const tStep &step : pSteps)
    {
        switch (step.Kind)
        {
        case tStep::Expect: {
            expectedSoFar += step.Bytes.size();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            for (;;)
            {
                {
                    std::lock_guard lock(mMutex);
                    if (mReceived.size() >= expectedSoFar)
                        break;
                }
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    return false;
                pollfd wait{mMaster, POLLIN, 0};
                if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0)
                    return false;
                char buffer[4096];
                const ssize_t got = ::read(mMaster, buffer, sizeof buffer);
                if (got <= 0)
                    return false;
                std::lock_guard lock(mMutex);
                mReceived.append(buffer, got);
            }
            break;
        }
        case tStep::Send:
            if (::write(mMaster, step.Bytes.constData(), step.Bytes.size()) != step.Bytes.size())
                return false;
            break;
        case tStep::Pause:
            std::this_thread::sleep_for(std::chrono::milliseconds(step.Ms));
            break;
        case tStep::Await: {
            std::unique_lock lock(mMutex);
            // mGo is a counter, so a Go issued before the script reaches Await is not lost.
            if (!mChanged.wait_for(lock, std::chrono::seconds(10), [this] { return mGo > 0; }))
                return false;
            --mGo;
            break;
        }
        case tStep::Signal: {
            std::lock_guard lock(mMutex);
            ++mSignals;
            mChanged.notify_all();
            break;
        }
        case tStep::Close:
            ::close(mMaster);
            // Setting -1 keeps the destructor from closing the handle a second time.
            mMaster = -1;
            break;
        }
    }
    return true;
}

void tPtyPeer::Go()
{
    std::lock_guard lock(mMutex);
    ++mGo;
    mChanged.notify_all();
}

bool tPtyPeer::WaitSignal()
{
    std::unique_lock lock(mMutex);
    if (!mChanged.wait_for(lock, std::chrono::seconds(5), [this] { return mSignals > 0; }))
        return false;
    --mSignals;
    return true;
}

bool tPtyPeer::Finish()
{
    if (mThread.joinable())
        mThread.join();
    std::lock_guard lock(mMutex);
    return mOk;
}

QByteArray tPtyPeer::Received()
{
    std::lock_guard lock(mMutex);
    return mReceived;
}

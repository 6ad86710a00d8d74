#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"

#include <QSet>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class tVirtualDevice;

// The meeting point of one program-side virtual link and the simulated device at the other end. The device holds
// it while the link is connected; the link clears the handlers when it goes away, so a late delivery from the
// device finds nobody and is dropped. The handlers only post into the link's delivery queue, so they may be
// called from any thread.
class tVirtualLinkEndpoint
{
public:
    enum tState { Idle, Connecting, Connected };

    std::atomic<int> State{Idle};
    // Ends stale timers of an earlier connect attempt.
    std::atomic<quint64> Attempt{0};

    void SetHandlers(std::function<void(tBluetoothResult)> pConnected,
                     std::function<void(tBluetoothResult)> pDisconnected,
                     std::function<void(const QByteArray &)> pData,
                     std::function<void(quint16, const QByteArray &)> pChanged)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mConnected = std::move(pConnected);
        mDisconnected = std::move(pDisconnected);
        mData = std::move(pData);
        mChanged = std::move(pChanged);
    }

    void ClearHandlers() { SetHandlers({}, {}, {}, {}); }

    // The connect attempt pAttempt has ended with pResult; ignored when a newer attempt runs or nobody waits.
    void FinishConnect(quint64 pAttempt, tBluetoothResult pResult)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (Attempt.load() != pAttempt || State.load() != Connecting)
            return;
        State = pResult == tBluetoothResult::Ok ? Connected : Idle;
        if (mConnected)
            mConnected(pResult);
    }

    // The link is gone (dropped by the device or closed by the program).
    void Disconnected(tBluetoothResult pReason)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        State = Idle;
        mNotifying.clear();
        mPeer.reset();
        if (mDisconnected)
            mDisconnected(pReason);
    }

    bool DeliverData(const QByteArray &pData)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (State.load() != Connected || !mData)
            return false;
        mData(pData);
        return true;
    }

    bool DeliverNotification(quint16 pHandle, const QByteArray &pValue, bool pUnasked)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (State.load() != Connected || !mChanged || (!pUnasked && !mNotifying.contains(pHandle)))
            return false;
        mChanged(pHandle, pValue);
        return true;
    }

    void SetNotifying(quint16 pHandle, bool pOn)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (pOn)
            mNotifying.insert(pHandle);
        else
            mNotifying.remove(pHandle);
    }

    // The device at the other end while connected.
    void SetPeer(const std::shared_ptr<tVirtualDevice> &pDevice)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mPeer = pDevice;
    }
    std::shared_ptr<tVirtualDevice> Peer() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mPeer.lock();
    }

private:
    mutable std::mutex mMutex;
    std::weak_ptr<tVirtualDevice> mPeer;
    std::function<void(tBluetoothResult)> mConnected;
    std::function<void(tBluetoothResult)> mDisconnected;
    std::function<void(const QByteArray &)> mData;
    std::function<void(quint16, const QByteArray &)> mChanged;
    QSet<quint16> mNotifying;
};

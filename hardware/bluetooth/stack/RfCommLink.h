#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"
#include "hardware/bluetooth/stack/LinkEventDispatcher.h"

#include <functional>

class tBluetoothRadio;

// A classic RFCOMM connection to one service of a remote device. Connect and Disconnect only start the operation;
// the outcome arrives as OnConnect (error code, Ok = connected) and OnDisconnect. Every event runs on the thread
// that called Connect, inside that thread's waits (tDeliveryQueue).
class tRfCommLink
{
public:
    virtual ~tRfCommLink() = default;

    std::function<void(tBluetoothResult pError)> OnConnect;
    std::function<void(tBluetoothResult pReason)> OnDisconnect;
    std::function<void(const QByteArray &pData)> OnData;

    void SetAddress(tBluetoothAddress pAddress) { mAddress = pAddress; }
    tBluetoothAddress Address() const { return mAddress; }
    void SetServiceUuid(const QUuid &pUuid) { mServiceUuid = pUuid; }
    QUuid ServiceUuid() const { return mServiceUuid; }
    void SetAuthentication(bool pAuthentication) { mAuthentication = pAuthentication; }
    bool Authentication() const { return mAuthentication; }
    // Connect attempts end by this time and are reported through OnConnect.
    void SetTimeout(quint32 pMilliseconds) { mTimeoutMs = pMilliseconds; }
    quint32 Timeout() const { return mTimeoutMs; }

    // Starts a connect through pRadio; binds the events to the calling thread.
    tBluetoothResult Connect(tBluetoothRadio *pRadio)
    {
        mEvents.BindToCurrentThread();
        return DoConnect(pRadio);
    }
    virtual tBluetoothResult Disconnect() = 0;
    // Writes pData; pWritten tells how many bytes the link took.
    virtual tBluetoothResult Write(const QByteArray &pData, qint64 &pWritten) = 0;
    virtual bool IsConnected() const = 0;

protected:
    virtual tBluetoothResult DoConnect(tBluetoothRadio *pRadio) = 0;

    // For backends: raise an event towards the connecting thread. Safe from any thread.
    void RaiseConnect(tBluetoothResult pError)
    {
        mEvents.Raise([this, pError] { if (OnConnect) OnConnect(pError); });
    }
    void RaiseDisconnect(tBluetoothResult pReason)
    {
        mEvents.Raise([this, pReason] { if (OnDisconnect) OnDisconnect(pReason); });
    }
    void RaiseData(const QByteArray &pData)
    {
        mEvents.Raise([this, pData] { if (OnData) OnData(pData); }, pData.size());
    }

    tBluetoothAddress mAddress = 0;
    QUuid mServiceUuid;
    bool mAuthentication = false;
    quint32 mTimeoutMs = 10000;

private:
    tLinkEventDispatcher mEvents;
};

#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"
#include "hardware/bluetooth/stack/LinkEventDispatcher.h"

#include <functional>

class tBluetoothRadio;

// A Low Energy GATT connection to a remote device. Connect and Disconnect only start the operation; the outcome
// arrives as OnConnect and OnDisconnect. The reads and writes of services, characteristics and values are
// answered before they return. Events run on the thread that called Connect, inside that thread's waits.
class tGattLink
{
public:
    virtual ~tGattLink() = default;

    std::function<void(tBluetoothResult pError)> OnConnect;
    std::function<void(tBluetoothResult pReason)> OnDisconnect;
    std::function<void(quint16 pHandle, const tGattCharacteristicValue &pValue)> OnCharacteristicChanged;

    void SetAddress(tBluetoothAddress pAddress) { mAddress = pAddress; }
    tBluetoothAddress Address() const { return mAddress; }

    // Starts a connect through pRadio; binds the events to the calling thread. A connect that gets no answer
    // ends after the link's own time-out (ConnectTimeoutMs) with a failed OnConnect.
    tBluetoothResult Connect(tBluetoothRadio *pRadio)
    {
        mEvents.BindToCurrentThread();
        return DoConnect(pRadio);
    }
    virtual tBluetoothResult Disconnect() = 0;
    virtual bool IsConnected() const = 0;

    // Services and characteristics, read from the device (not from a cache).
    virtual tBluetoothResult ReadServices(tGattServices &pServices) = 0;
    virtual tBluetoothResult ReadCharacteristics(const tGattService &pService,
                                                 tGattCharacteristics &pCharacteristics) = 0;
    // Enables (or disables) notifications on the device through the client characteristic configuration.
    virtual tBluetoothResult WriteClientConfiguration(const tGattCharacteristic &pCharacteristic,
                                                      bool pSubscribe) = 0;
    // Lets value changes of pCharacteristic through as OnCharacteristicChanged.
    virtual tBluetoothResult Subscribe(const tGattCharacteristic &pCharacteristic) = 0;
    virtual tBluetoothResult ReadValue(const tGattCharacteristic &pCharacteristic,
                                       tGattCharacteristicValue &pValue) = 0;
    // One write of the whole value; the link does not split it.
    virtual tBluetoothResult WriteValue(const tGattCharacteristic &pCharacteristic,
                                        const tGattCharacteristicValue &pValue) = 0;

    static constexpr quint32 ConnectTimeoutMs = 30000;

protected:
    virtual tBluetoothResult DoConnect(tBluetoothRadio *pRadio) = 0;

    void RaiseConnect(tBluetoothResult pError)
    {
        mEvents.Raise([this, pError] { if (OnConnect) OnConnect(pError); });
    }
    void RaiseDisconnect(tBluetoothResult pReason)
    {
        mEvents.Raise([this, pReason] { if (OnDisconnect) OnDisconnect(pReason); });
    }
    void RaiseCharacteristicChanged(quint16 pHandle, const tGattCharacteristicValue &pValue)
    {
        mEvents.Raise(
            [this, pHandle, pValue] {
                if (OnCharacteristicChanged)
                    OnCharacteristicChanged(pHandle, pValue);
            },
            pValue.size());
    }

    tBluetoothAddress mAddress = 0;

private:
    tLinkEventDispatcher mEvents;
};

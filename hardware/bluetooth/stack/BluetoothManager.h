#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"

#include <QList>
#include <functional>

class tBluetoothRadio;

// The local Bluetooth system of one backend: its radios and the events that concern no single link. It is
// created, opened, used for its events and closed on the Bluetooth manager thread; its events run there.
class tBluetoothManager
{
public:
    virtual ~tBluetoothManager() = default;

    // A framework discovery found a device.
    std::function<void(tBluetoothRadio *pRadio, tBluetoothAddress pAddress)> OnDeviceFound;
    // A pairing asks whether the number shown on the device is right. pConfirm arrives preset with the backend's
    // own answer (refuse); the handler may change it before it returns.
    std::function<void(tBluetoothRadio *pRadio, tBluetoothAddress pAddress, quint32 pNumber, bool &pConfirm)>
        OnNumericComparison;

    // Finds the radios. Without an adapter the list stays empty.
    virtual tBluetoothResult Open() = 0;
    virtual void Close() = 0;
    virtual int RadioCount() const = 0;
    virtual tBluetoothRadio *Radio(int pIndex) const = 0;
};

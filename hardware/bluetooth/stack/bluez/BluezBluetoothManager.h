#pragma once

#include "hardware/bluetooth/stack/BluetoothManager.h"

#include <memory>
#include <vector>

class QObject;
class tBluezBluetoothRadio;
class tBluezPairingAgent;

// Manager of the BlueZ backend: one radio per BlueZ adapter, and the pairing agent that turns BlueZ's numeric
// comparison into OnNumericComparison. Created, opened and closed on the manager thread.
class tBluezBluetoothManager : public tBluetoothManager
{
public:
    tBluezBluetoothManager();
    ~tBluezBluetoothManager() override;

    tBluetoothResult Open() override;
    void Close() override;
    int RadioCount() const override;
    tBluetoothRadio *Radio(int pIndex) const override;

    // For the radios: raise the found-device event (on the manager thread).
    void RaiseDeviceFound(tBluetoothRadio *pRadio, tBluetoothAddress pAddress);

private:
    bool Confirm(const QString &pDevicePath, quint32 pNumber);

    std::vector<std::unique_ptr<tBluezBluetoothRadio>> mRadios;
    std::unique_ptr<tBluezPairingAgent> mAgent;
};

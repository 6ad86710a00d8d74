#pragma once

#include "hardware/bluetooth/stack/BluetoothManager.h"

#include <memory>
#include <vector>

// Manager of the BlueZ backend.
class tBluezBluetoothManager : public tBluetoothManager
{
public:
    tBluezBluetoothManager();
    ~tBluezBluetoothManager() override;

    tBluetoothResult Open() override;
    void Close() override;
    int RadioCount() const override;
    tBluetoothRadio *Radio(int pIndex) const override;
};

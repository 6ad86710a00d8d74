#include "hardware/bluetooth/stack/bluez/BluezBluetoothManager.h"

tBluezBluetoothManager::tBluezBluetoothManager() = default;

tBluezBluetoothManager::~tBluezBluetoothManager()
{
    Close();
}

tBluetoothResult tBluezBluetoothManager::Open()
{
    return tBluetoothResult::NoRadio;
}

void tBluezBluetoothManager::Close() {}

int tBluezBluetoothManager::RadioCount() const
{
    return 0;
}

tBluetoothRadio *tBluezBluetoothManager::Radio(int) const
{
    return nullptr;
}

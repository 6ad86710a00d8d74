#include "hardware/bluetooth/stack/bluez/BluezGattLink.h"

tBluezGattLink::tBluezGattLink(tBluezBluetoothRadio *pRadio) : mRadio(pRadio) {}

tBluezGattLink::~tBluezGattLink() = default;

tBluetoothResult tBluezGattLink::DoConnect(tBluetoothRadio *)
{
    return tBluetoothResult::Unsupported;
}

tBluetoothResult tBluezGattLink::Disconnect()
{
    return tBluetoothResult::NotConnected;
}

bool tBluezGattLink::IsConnected() const
{
    return false;
}

tBluetoothResult tBluezGattLink::ReadServices(tGattServices &pServices)
{
    pServices.clear();
    return tBluetoothResult::NotConnected;
}

tBluetoothResult tBluezGattLink::ReadCharacteristics(const tGattService &, tGattCharacteristics &pCharacteristics)
{
    pCharacteristics.clear();
    return tBluetoothResult::NotConnected;
}

tBluetoothResult tBluezGattLink::WriteClientConfiguration(const tGattCharacteristic &, bool)
{
    return tBluetoothResult::NotConnected;
}

tBluetoothResult tBluezGattLink::Subscribe(const tGattCharacteristic &)
{
    return tBluetoothResult::NotConnected;
}

tBluetoothResult tBluezGattLink::ReadValue(const tGattCharacteristic &, tGattCharacteristicValue &pValue)
{
    pValue.clear();
    return tBluetoothResult::NotConnected;
}

tBluetoothResult tBluezGattLink::WriteValue(const tGattCharacteristic &, const tGattCharacteristicValue &)
{
    return tBluetoothResult::NotConnected;
}

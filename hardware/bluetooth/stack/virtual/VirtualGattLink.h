#pragma once

#include "hardware/bluetooth/stack/GattLink.h"
#include "hardware/bluetooth/stack/virtual/VirtualLinkBase.h"

#include <optional>

// A Low Energy link of the virtual backend to a tVirtualDevice in the air, reading the device's GATT table.
class tVirtualGattLink : public tGattLink, private tVirtualLinkBase
{
public:
    tVirtualGattLink();

    tBluetoothResult Disconnect() override;
    bool IsConnected() const override;
    tBluetoothResult ReadServices(tGattServices &pServices) override;
    tBluetoothResult ReadCharacteristics(const tGattService &pService,
                                         tGattCharacteristics &pCharacteristics) override;
    tBluetoothResult WriteClientConfiguration(const tGattCharacteristic &pCharacteristic, bool pSubscribe) override;
    tBluetoothResult Subscribe(const tGattCharacteristic &pCharacteristic) override;
    tBluetoothResult ReadValue(const tGattCharacteristic &pCharacteristic, tGattCharacteristicValue &pValue) override;
    tBluetoothResult WriteValue(const tGattCharacteristic &pCharacteristic,
                                const tGattCharacteristicValue &pValue) override;

protected:
    tBluetoothResult DoConnect(tBluetoothRadio *pRadio) override;

private:
    // The device's entry for a characteristic handle, or nothing (also when not connected).
    std::optional<tGattCharacteristic> Find(quint16 pHandle) const;
};

#pragma once

#include "hardware/bluetooth/stack/GattLink.h"

class tBluezBluetoothRadio;

// A Low Energy link of the BlueZ backend.
class tBluezGattLink : public tGattLink
{
public:
    explicit tBluezGattLink(tBluezBluetoothRadio *pRadio);
    ~tBluezGattLink() override;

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
    tBluezBluetoothRadio *mRadio;
};

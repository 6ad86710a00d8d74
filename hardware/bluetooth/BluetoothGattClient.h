#pragma once

#include "hardware/bluetooth/BluetoothAbstractAPCClient.h"
#include "hardware/bluetooth/ComparableGattUuid.h"

#include <map>
#include <memory>

class tGattLink;

// The command client over Bluetooth Low Energy: a command is written as the value of the send characteristic,
// the answer arrives as notifications of the response characteristic. While connecting, every characteristic of
// the device is read into a dictionary by UUID, the two command characteristics are located and the response
// characteristic is subscribed to; any characteristic can then be read or written by its UUID.
class tBluetoothGattClient : public tBluetoothAbstractAPCClient
{
public:
    tBluetoothGattClient(const tDiscoveredDeviceInfo &pDiscoveredDevice, const QByteArray &pMessageTerminatorRead,
                         const QByteArray &pMessageTerminatorWrite, quint32 pCommandTimeoutMilliseconds,
                         const tComparableGattUuid &pUuidCharacteristicCommandSend,
                         const tComparableGattUuid &pUuidCharacteristicCommandResponse);
    ~tBluetoothGattClient() override;

    // The instrument's pairing confirmation: after the connect, the number in pNumber is offered to the connect's
    // pairing callback (without one it counts as accepted) and, when accepted, written back unchanged to pConfirm.
    // The instrument takes the connection only then. Without it set, a connect confirms nothing.
    void SetPairingConfirmation(const tComparableGattUuid &pNumber, const tComparableGattUuid &pConfirm);
    bool Connect(std::uint32_t pTimeoutMilliseconds,
                 const tPairingNumberComparisonNotification &pPairingCallback = {}) override;
    bool IsLowEnergy() const override { return true; }

    // Reads the value of the characteristic pUuid from the device; false (and an empty value) when the device
    // has no such characteristic or the read fails.
    bool ReadCharacteristicValue(const tComparableGattUuid &pUuid, tGattCharacteristicValue &pValue);
    // Writes pValue to the characteristic pUuid; false when there is none or the write fails.
    bool WriteCharacteristicValue(const tComparableGattUuid &pUuid, const tGattCharacteristicValue &pValue);

protected:
    bool DoIsConnected() override;
    bool DoWrite(const QByteArray &pData) override;
    bool DoConnect(quint32 pTimeoutMilliseconds) override;
    bool DoDisconnect() override;
    // Characteristic discovery and subscription. Two characteristics with the same UUID raise eDuplicateKey
    // (out of Connect), which the caller reports as a connection error.
    bool DoInitializeConnection() override;

private:
    void HandleCharacteristicChanged(quint16 pHandle, const tGattCharacteristicValue &pValue);

    tComparableGattUuid mUuidCharacteristicCommandSend;
    tComparableGattUuid mUuidCharacteristicCommandResponse;
    bool mConfirmPairing = false;
    tComparableGattUuid mUuidPairingNumber;
    tComparableGattUuid mUuidPairingConfirm;
    tGattCharacteristic mCharacteristicSend;
    tGattCharacteristic mCharacteristicResponse;
    std::unique_ptr<tGattLink> mClient;
    std::map<tComparableGattUuid, tGattCharacteristic, tComparableGattUuid::tWholeValueLess> mCharacteristics;
};

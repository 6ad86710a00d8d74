#pragma once

#include "hardware/bluetooth/BluetoothAbstractAPCClient.h"

#include <QUuid>
#include <memory>

class tRfCommLink;

// The command client over a classic RFCOMM channel, plus the pairing operations a classic device needs.
class tBluetoothRfCommClient : public tBluetoothAbstractAPCClient
{
public:
    // The serial port service of the Bluetooth standard.
    static const QUuid SerialPortServiceUuid;

    tBluetoothRfCommClient(const tDiscoveredDeviceInfo &pDiscoveredDevice, const QByteArray &pMessageTerminatorRead,
                           const QByteArray &pMessageTerminatorWrite, quint32 pCommandTimeoutMilliseconds);
    tBluetoothRfCommClient(const tDiscoveredDeviceInfo &pDiscoveredDevice, const QUuid &pServiceUuid,
                           const QByteArray &pMessageTerminatorRead, const QByteArray &pMessageTerminatorWrite,
                           quint32 pCommandTimeoutMilliseconds);
    ~tBluetoothRfCommClient() override;

    // Whether the radio reports the device as paired; a failed query counts as not paired.
    bool IsPaired();
    // Pairs the device; the numeric comparison goes to pPairingCallback on the main thread. True when the device
    // is paired afterwards (at once when it already was).
    bool PairDevice(const tPairingNumberComparisonNotification &pPairingCallback);
    // Removes the pairing; true on success.
    bool UnpairDevice();

protected:
    bool DoIsConnected() override;
    bool DoWrite(const QByteArray &pData) override;
    bool DoConnect(quint32 pTimeoutMilliseconds) override;
    bool DoDisconnect() override;

private:
    void HandleData(const QByteArray &pData);

    std::unique_ptr<tRfCommLink> mClient;
};

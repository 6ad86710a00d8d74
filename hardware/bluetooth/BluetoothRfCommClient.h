#pragma once

#include "hardware/bluetooth/BluetoothAbstractAPCClient.h"
#include "hardware/link/LinkPairing.h"

#include <QUuid>
#include <memory>

class tRfCommLink;

// The command client over a classic RFCOMM channel, plus the pairing operations a classic device needs.
class tBluetoothRfCommClient : public tBluetoothAbstractAPCClient, public iLinkPairing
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

    // iLinkPairing
    bool IsPaired() override;
    bool PairDevice(const tPairingNumberComparisonNotification &pPairingCallback) override;
    tPairingFailure LastPairingFailure() const override { return mPairingFailure; }
    bool UnpairDevice() override;
    iLinkPairing *Pairing() override { return this; }

protected:
    bool DoIsConnected() override;
    bool DoWrite(const QByteArray &pData) override;
    bool DoConnect(quint32 pTimeoutMilliseconds) override;
    bool DoDisconnect() override;

private:
    void HandleData(const QByteArray &pData);

    std::unique_ptr<tRfCommLink> mClient;
    tPairingFailure mPairingFailure;
};

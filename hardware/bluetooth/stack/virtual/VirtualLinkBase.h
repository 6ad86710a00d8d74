#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualLinkEndpoint.h"

#include <functional>
#include <memory>
#include <mutex>

class tBluetoothRadio;
class tVirtualDevice;

// What the classic and the Low Energy virtual links share: finding the device in the air, the connect with its
// delay, failure, time-out and pairing, and the disconnect.
class tVirtualLinkBase
{
public:
    enum tKind { RfComm, Gatt };

    tVirtualLinkBase(tKind pKind, std::function<void(tBluetoothResult)> pConnected,
                     std::function<void(tBluetoothResult)> pDisconnected,
                     std::function<void(const QByteArray &)> pData,
                     std::function<void(quint16, const QByteArray &)> pChanged);
    ~tVirtualLinkBase();

    tBluetoothResult StartConnect(tBluetoothRadio *pRadio, tBluetoothAddress pAddress, quint32 pTimeoutMs,
                                  bool pAuthenticate);
    tBluetoothResult StartDisconnect();
    bool IsConnected() const { return mEndpoint->State.load() == tVirtualLinkEndpoint::Connected; }

protected:
    // The device at the other end while connected.
    std::shared_ptr<tVirtualDevice> Peer() const;
    // Runs a protected hook of the device on the air thread.
    void PostToDevice(std::function<void(tVirtualDevice &)> pHook);
    // Device internals the links need (the links are friends of the device, their subclasses are not).
    static int WriteLimit(const tVirtualDevice &pDevice);
    static void DeliverRfCommData(tVirtualDevice &pDevice, const QByteArray &pData);
    static void DeliverCharacteristicWrite(tVirtualDevice &pDevice, quint16 pHandle, const tGattUuid &pUuid,
                                           const QByteArray &pValue);
    static QByteArray AskCharacteristicRead(tVirtualDevice &pDevice, quint16 pHandle, const tGattUuid &pUuid);

    const std::shared_ptr<tVirtualLinkEndpoint> mEndpoint;

private:
    static void FinishAttach(tKind pKind, const std::shared_ptr<tVirtualLinkEndpoint> &pEndpoint,
                             const std::shared_ptr<tVirtualDevice> &pDevice, quint64 pAttempt);

    const tKind mKind;
};

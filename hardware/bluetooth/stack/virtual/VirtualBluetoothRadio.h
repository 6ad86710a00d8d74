#pragma once

#include "hardware/bluetooth/stack/BluetoothRadio.h"

#include <atomic>
#include <functional>

class tVirtualBluetoothManager;
class tVirtualDevice;

// The adapter of the virtual backend. It sees the devices that tVirtualAir holds.
class tVirtualBluetoothRadio : public tBluetoothRadio
{
public:
    explicit tVirtualBluetoothRadio(tVirtualBluetoothManager *pManager);

    QString Name() const override;
    tBluetoothAddress Address() const override;
    bool Available() const override;

    tBluetoothResult Discover(quint8 pTimeoutSeconds, tBluetoothDiscoverKind pKind) override;
    bool IsDiscovering() const override;
    tBluetoothResult InquireClassic(quint8 pLength, QList<tBluetoothAddress> &pAddresses) override;
    tBluetoothResult InquireClassicAndLowEnergy(quint8 pLength, QList<tBluetoothAddress> &pAddresses) override;

    tBluetoothResult GetRemoteName(tBluetoothAddress pAddress, QString &pName) override;
    tBluetoothResult GetRemoteDeviceType(tBluetoothAddress pAddress, tBluetoothDeviceType &pType) override;
    tBluetoothResult GetRemoteServices(tBluetoothAddress pAddress, tBluetoothServices &pServices) override;
    tBluetoothResult GetRemoteClassOfDevice(tBluetoothAddress pAddress, quint32 &pClassOfDevice) override;

    tBluetoothResult GetPaired(tBluetoothAddress pAddress, bool &pPaired) override;
    tBluetoothResult Pair(tBluetoothAddress pAddress) override;
    bool IsPairingInProgress() const override;
    tBluetoothResult Unpair(tBluetoothAddress pAddress) override;

    std::unique_ptr<tRfCommLink> CreateRfCommLink() override;
    std::unique_ptr<tGattLink> CreateGattLink() override;

    // The pairing with its numeric comparison, run in the air; pDone gets the outcome on the air thread.
    void RunPairing(const std::shared_ptr<tVirtualDevice> &pDevice, std::function<void(bool pPaired)> pDone);

private:
    tBluetoothResult Inquire(quint8 pLength, bool pLowEnergyToo, QList<tBluetoothAddress> &pAddresses);

    tVirtualBluetoothManager *mManager;
    std::atomic<bool> mDiscovering{false};
    std::atomic<bool> mPairing{false};
};

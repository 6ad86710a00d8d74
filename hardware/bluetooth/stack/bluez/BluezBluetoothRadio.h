#pragma once

#include "hardware/bluetooth/stack/BluetoothRadio.h"

#include <QString>
#include <atomic>
#include <memory>

class QObject;
class tBluezBluetoothManager;

// One BlueZ adapter. Queries go straight to BlueZ over the system bus from the calling thread; discoveries and
// pairings run on the manager thread, where their answers arrive.
class tBluezBluetoothRadio : public tBluetoothRadio
{
public:
    // Created on the manager thread; pPowered is the adapter's state when it was listed, kept up to date from
    // BlueZ's change signal so that asking for it costs no call on the bus.
    tBluezBluetoothRadio(tBluezBluetoothManager *pManager, const QString &pAdapterPath, tBluetoothAddress pAddress,
                         const QString &pName, bool pPowered);
    ~tBluezBluetoothRadio() override;

    const QString &AdapterPath() const { return mAdapterPath; }
    // An object living on the manager thread, for running work there.
    QObject *Context() const { return mContext.get(); }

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
    void CancelPairing(tBluetoothAddress pAddress) override;
    tBluetoothResult Unpair(tBluetoothAddress pAddress) override;

    std::unique_ptr<tRfCommLink> CreateRfCommLink() override;
    std::unique_ptr<tGattLink> CreateGattLink() override;

    // BlueZ waits 60 s for the user's answer; the pairing call waits a little longer so BlueZ decides.
    static constexpr int PairingCallTimeoutMs = 70000;
    // For tests of a device that never answers: a shorter wait for the pairing call.
    void SetPairingCallTimeoutMs(int pMilliseconds) { mPairingCallTimeoutMs = pMilliseconds; }
    // How BlueZ's answer to a pairing call reads as a result (empty name: paired).
    static tBluetoothResult PairingResultFromError(const QString &pErrorName);

private:
    // A classic inquiry of pLength units of 1.28 s; with pLowEnergyToo the adapter listens for Low Energy
    // devices at the same time.
    tBluetoothResult Inquire(quint8 pLength, bool pLowEnergyToo, QList<tBluetoothAddress> &pAddresses);
    tBluetoothResult DeviceProperties(tBluetoothAddress pAddress, QVariantMap &pProperties) const;

    tBluezBluetoothManager *mManager;
    QString mAdapterPath;
    tBluetoothAddress mAddress;
    QString mName;
    std::unique_ptr<QObject> mContext;
    std::unique_ptr<QObject> mPoweredWatcher;
    std::shared_ptr<std::atomic<bool>> mPowered;
    std::atomic<bool> mDiscovering{false};
    std::atomic<bool> mPairing{false};
    std::atomic<int> mPairingCallTimeoutMs{PairingCallTimeoutMs};
};

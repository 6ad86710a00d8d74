#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"

#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

class tDeliveryQueue;
class tRfCommLink;
class tGattLink;

// One local Bluetooth adapter. The queries answer at once (they may hand the work to the manager thread and wait
// for it). Discover and Pair only start the operation; IsDiscovering and IsPairingInProgress tell when it has
// ended, and a thread that waits for that end registers its delivery queue with AddWaiter to be woken.
// Safe to call from any thread.
class tBluetoothRadio
{
public:
    virtual ~tBluetoothRadio() = default;

    virtual QString Name() const = 0;
    virtual tBluetoothAddress Address() const = 0;
    // True for a radio that can be used now (present and powered).
    virtual bool Available() const = 0;

    // Starts a discovery of pTimeoutSeconds; found devices are reported through the manager's OnDeviceFound.
    virtual tBluetoothResult Discover(quint8 pTimeoutSeconds, tBluetoothDiscoverKind pKind) = 0;
    virtual bool IsDiscovering() const = 0;

    // A classic inquiry of pLength units of 1.28 s that blocks until it has ended and yields the addresses of the
    // classic devices that answered during this inquiry, in the order they answered, each once.
    virtual tBluetoothResult InquireClassic(quint8 pLength, QList<tBluetoothAddress> &pAddresses) = 0;
    // The same inquiry while the radio also listens for Low Energy devices for the same time: a classic inquiry
    // does not find an instrument that speaks only Low Energy. Each address once, in the order they answered.
    virtual tBluetoothResult InquireClassicAndLowEnergy(quint8 pLength, QList<tBluetoothAddress> &pAddresses) = 0;

    virtual tBluetoothResult GetRemoteName(tBluetoothAddress pAddress, QString &pName) = 0;
    virtual tBluetoothResult GetRemoteDeviceType(tBluetoothAddress pAddress, tBluetoothDeviceType &pType) = 0;
    virtual tBluetoothResult GetRemoteServices(tBluetoothAddress pAddress, tBluetoothServices &pServices) = 0;
    // The 24-bit class of device field as the device reports it.
    virtual tBluetoothResult GetRemoteClassOfDevice(tBluetoothAddress pAddress, quint32 &pClassOfDevice) = 0;

    virtual tBluetoothResult GetPaired(tBluetoothAddress pAddress, bool &pPaired) = 0;
    // Starts a pairing: Ok = started, AlreadyPaired, or a failure. A numeric comparison asked for meanwhile is
    // raised through the manager's OnNumericComparison.
    virtual tBluetoothResult Pair(tBluetoothAddress pAddress) = 0;
    virtual bool IsPairingInProgress() const = 0;
    // Gives up the pairing under way with pAddress without waiting for its end (the program is to end). A radio
    // whose pairing ends with the prompt's answer has nothing to give up.
    virtual void CancelPairing(tBluetoothAddress) {}
    // How the last pairing that was started ended: Ok (paired), Refused (the number was declined on either side),
    // Timeout (the device did not answer in time) or Failed. Meaningful once IsPairingInProgress is false.
    tBluetoothResult LastPairingResult() const { return mLastPairingResult; }
    virtual tBluetoothResult Unpair(tBluetoothAddress pAddress) = 0;

    // Links through this radio, owned by the caller.
    virtual std::unique_ptr<tRfCommLink> CreateRfCommLink() = 0;
    virtual std::unique_ptr<tGattLink> CreateGattLink() = 0;

    // A thread waiting for the end of a discovery or a pairing is woken through its queue.
    void AddWaiter(const std::shared_ptr<tDeliveryQueue> &pQueue);
    void RemoveWaiter(const std::shared_ptr<tDeliveryQueue> &pQueue);

protected:
    // For backends: a discovery or a pairing has ended (or any state a waiter looks at has changed).
    void NotifyWaiters();
    // For backends: notes how a pairing ended, before its end is notified.
    void SetLastPairingResult(tBluetoothResult pResult) { mLastPairingResult = pResult; }

private:
    std::atomic<tBluetoothResult> mLastPairingResult{tBluetoothResult::Ok};
    std::mutex mWaitersMutex;
    QList<std::shared_ptr<tDeliveryQueue>> mWaiters;
};

// Keeps the calling thread registered as a waiter of a radio for one scope.
class tRadioWaiterGuard
{
public:
    tRadioWaiterGuard(tBluetoothRadio *pRadio, std::shared_ptr<tDeliveryQueue> pQueue);
    ~tRadioWaiterGuard();
    tRadioWaiterGuard(const tRadioWaiterGuard &) = delete;
    tRadioWaiterGuard &operator=(const tRadioWaiterGuard &) = delete;

private:
    tBluetoothRadio *mRadio;
    std::shared_ptr<tDeliveryQueue> mQueue;
};

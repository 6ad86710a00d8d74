#pragma once

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/link/PairingNotification.h"

#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>

class tBluetoothManager;
class tBluetoothRadio;

// The one background thread that owns the Bluetooth manager of the chosen backend, runs its event loop (the
// backend objects live here), receives the manager's events and carries a pairing's numeric comparison to the
// registered callback on the main thread. It runs from the first GetInstance to DestroyInstance (or the end of
// the application object).
class tBluetoothManagerThread : public QThread
{
public:
    // The single instance, started on first use; waits until the manager has been opened.
    static tBluetoothManagerThread *GetInstance();
    // Ends the thread and frees the instance; a later GetInstance starts a new one.
    static void DestroyInstance();
    // One discovery or inquiry at a time.
    static std::mutex &DiscoveryLock();

    // The first radio, in the manager's order, that reports itself available; none without one.
    tBluetoothRadio *GetFirstAvailableRadio() const;
    // Empties the list of devices found by a discovery.
    void BeforeDiscover();
    // Devices reported by discoveries since the last BeforeDiscover, each once.
    tDiscoveredDeviceInfos DiscoveredDevices() const;
    // Registers the pairing callback; an empty callback unregisters it.
    void SetNumericComparisonCallback(tPairingNumberComparisonNotification pCallback);
    // Registers the found-device callback; an empty callback unregisters it.
    void SetDeviceFoundCallback(tDeviceFoundNotification pCallback);

    ~tBluetoothManagerThread() override;

protected:
    void run() override;

private:
    tBluetoothManagerThread();
    void HandleDeviceFound(tBluetoothRadio *pRadio, tBluetoothAddress pAddress);
    void HandleNumericComparison(tBluetoothRadio *pRadio, tBluetoothAddress pAddress, quint32 pNumber,
                                 bool &pConfirm);

    quint32 mPairingNumber = 0;
    bool mPairingNumberCorrect = false;
    std::unique_ptr<tBluetoothManager> mBluetoothManager;

    mutable std::mutex mMutex;  // guards the list and the callbacks
    tDiscoveredDeviceInfos FDiscoveredDevices;
    tPairingNumberComparisonNotification mNumericComparisonCallback;
    tDeviceFoundNotification mDeviceFoundCallback;

    std::mutex mReadyMutex;
    std::condition_variable mReadyCondition;
    bool mReady = false;
};

#pragma once

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"

#include <QThread>
#include <atomic>
#include <memory>

class tBluetoothRadio;
class tDeliveryQueue;

// A classic inquiry on a thread of its own; the result is handed to the main thread. The thread starts at once.
// Its creator waits for it with WaitFor (which keeps serving the calls handed to the main thread, so the result
// report cannot deadlock against the waiting creator) and then frees it; the destructor waits as well.
class tBluetoothDiscoveryLegacyClassicAsync : public QThread
{
public:
    // pLowEnergyToo: the radio also listens for Low Energy devices during the inquiry.
    tBluetoothDiscoveryLegacyClassicAsync(tBluetoothRadio *pRadio, tDiscoveryResultNotification pResultNotification,
                                          quint8 pTimeoutSeconds, bool pLowEnergyToo = false);
    ~tBluetoothDiscoveryLegacyClassicAsync() override;

    // Blocks until the inquiry and its result report have ended.
    void WaitFor();

protected:
    void run() override;

private:
    tBluetoothRadio *mRadio;
    tDiscoveryResultNotification mResultNotification;
    quint8 mTimeoutSeconds;
    bool mLowEnergyToo;
    std::atomic<bool> mDone{false};
    std::shared_ptr<tDeliveryQueue> mWaiter;
};

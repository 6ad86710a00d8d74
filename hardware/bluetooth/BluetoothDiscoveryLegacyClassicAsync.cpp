#include "hardware/bluetooth/BluetoothDiscoveryLegacyClassicAsync.h"

#include "core/WaitKeepAlive.h"

#include "hardware/bluetooth/BluetoothDiscovery.h"
#include "hardware/bluetooth/stack/DeliveryQueue.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

#include <mutex>

namespace {
std::mutex WaiterMutex;
}

tBluetoothDiscoveryLegacyClassicAsync::tBluetoothDiscoveryLegacyClassicAsync(
    tBluetoothRadio *pRadio, tDiscoveryResultNotification pResultNotification, quint8 pTimeoutSeconds,
    bool pLowEnergyToo)
    : mRadio(pRadio),
      mResultNotification(std::move(pResultNotification)),
      mTimeoutSeconds(pTimeoutSeconds),
      mLowEnergyToo(pLowEnergyToo)
{
    setObjectName(QStringLiteral("Bluetooth inquiry"));
    start();
}

tBluetoothDiscoveryLegacyClassicAsync::~tBluetoothDiscoveryLegacyClassicAsync()
{
    WaitFor();
    wait();
}

void tBluetoothDiscoveryLegacyClassicAsync::run()
{
    const tDiscoveredDeviceInfos devices =
        mLowEnergyToo ? tBluetoothDiscovery::DiscoverClassicAndLowEnergyDevices(mRadio, mTimeoutSeconds)
                      : tBluetoothDiscovery::DiscoverLegacyClassicDevices(mRadio, mTimeoutSeconds);
    if (mResultNotification)
        tMainThreadCallQueue::Instance().Call([&] { mResultNotification(devices); });
    std::shared_ptr<tDeliveryQueue> waiter;
    {
        std::lock_guard<std::mutex> lock(WaiterMutex);
        mDone = true;
        waiter = mWaiter;
    }
    if (waiter)
        waiter->Wake();
}

void tBluetoothDiscoveryLegacyClassicAsync::WaitFor()
{
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    {
        std::lock_guard<std::mutex> lock(WaiterMutex);
        if (mDone)
            return;
        mWaiter = queue;
    }
    // The windows keep painting meanwhile (the inquiry takes its full length).
    const bool mainThread = tMainThreadCallQueue::IsMainThread();
    while (!mDone) {
        if (mainThread) {
            tMainThreadCallQueue::Instance().RunPending();
            tWaitKeepAlive::Run();
        }
        // Woken by the result report (a main-thread call) or by the end of the thread. The inquiry itself ends
        // within a slice when the program is to end, and its report is run here.
        queue->WaitForWake(mainThread ? tWaitKeepAlive::cKeepAliveSliceMs : 1000);
    }
    std::lock_guard<std::mutex> lock(WaiterMutex);
    mWaiter.reset();
}

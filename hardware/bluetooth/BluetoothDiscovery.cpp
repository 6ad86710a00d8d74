#include "hardware/bluetooth/BluetoothDiscovery.h"

#include "core/EndSignals.h"
#include "core/WaitKeepAlive.h"

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "hardware/bluetooth/stack/DeliveryQueue.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

#include <mutex>

namespace {

// Unregisters the found-device callback on every way out.
class tDeviceFoundRegistration
{
public:
    explicit tDeviceFoundRegistration(const tDeviceFoundNotification &pCallback)
    {
        tBluetoothManagerThread::GetInstance()->SetDeviceFoundCallback(pCallback);
    }
    ~tDeviceFoundRegistration() { tBluetoothManagerThread::GetInstance()->SetDeviceFoundCallback({}); }
};

} // namespace

tDiscoveredDeviceInfos tBluetoothDiscovery::DiscoverLegacyClassicDevices(tBluetoothRadio *pRadio,
                                                                         quint8 pTimeoutSeconds)
{
    std::lock_guard<std::mutex> lock(tBluetoothManagerThread::DiscoveryLock());
    tDiscoveredDeviceInfos result;
    if (pRadio == nullptr)
        return result;
    QList<tBluetoothAddress> addresses;
    if (pRadio->InquireClassic(pTimeoutSeconds, addresses) != tBluetoothResult::Ok)
        return result;
    for (const tBluetoothAddress address : addresses)
        result.append(tDiscoveredDeviceInfo::Create(pRadio, address, false));
    return result;
}

tDiscoveredDeviceInfos tBluetoothDiscovery::DiscoverClassicAndLowEnergyDevices(tBluetoothRadio *pRadio,
                                                                               quint8 pTimeoutSeconds)
{
    std::lock_guard<std::mutex> lock(tBluetoothManagerThread::DiscoveryLock());
    tDiscoveredDeviceInfos result;
    if (pRadio == nullptr)
        return result;
    QList<tBluetoothAddress> addresses;
    if (pRadio->InquireClassicAndLowEnergy(pTimeoutSeconds, addresses) != tBluetoothResult::Ok)
        return result;
    for (const tBluetoothAddress address : addresses) {
        bool known = false;
        for (const tDiscoveredDeviceInfo &device : result)
            known = known || device.DeviceAddress == address;
        if (!known)
            result.append(tDiscoveredDeviceInfo::Create(pRadio, address, false));
    }
    return result;
}

tDiscoveredDeviceInfos tBluetoothDiscovery::DiscoverDevices(tBluetoothDiscoverKind pDiscoverKind,
                                                            tBluetoothRadio *pRadio, quint8 pTimeoutSeconds,
                                                            const tDeviceFoundNotification &pDeviceFoundCallback)
{
    std::lock_guard<std::mutex> lock(tBluetoothManagerThread::DiscoveryLock());
    tDeviceFoundRegistration registration(pDeviceFoundCallback);
    if (pRadio == nullptr)
        return {};

    tBluetoothManagerThread *manager = tBluetoothManagerThread::GetInstance();
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    tRadioWaiterGuard waiter(pRadio, queue);
    if (!pRadio->IsDiscovering()) {
        manager->BeforeDiscover();
        if (pRadio->Discover(pTimeoutSeconds, pDiscoverKind) != tBluetoothResult::Ok)
            return {};
    }
    // Block in the OS until the radio reports the end; the main thread meanwhile runs the found-device reports. A
    // program that is to end does not wait for the end (the radio wakes nobody for that: looked at in slices).
    const bool mainThread = tMainThreadCallQueue::IsMainThread();
    while (pRadio->IsDiscovering() && !tEndSignals::Requested()) {
        if (mainThread) {
            tMainThreadCallQueue::Instance().RunPending();
            tWaitKeepAlive::Run();
        }
        queue->WaitForWake(mainThread ? tWaitKeepAlive::cKeepAliveSliceMs : tEndSignals::cLookMs);
    }
    if (mainThread)
        tMainThreadCallQueue::Instance().RunPending();
    return manager->DiscoveredDevices();
}

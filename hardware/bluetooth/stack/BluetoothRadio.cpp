#include "hardware/bluetooth/stack/BluetoothRadio.h"

#include "hardware/bluetooth/stack/DeliveryQueue.h"

void tBluetoothRadio::AddWaiter(const std::shared_ptr<tDeliveryQueue> &pQueue)
{
    std::lock_guard<std::mutex> lock(mWaitersMutex);
    mWaiters.append(pQueue);
}

void tBluetoothRadio::RemoveWaiter(const std::shared_ptr<tDeliveryQueue> &pQueue)
{
    std::lock_guard<std::mutex> lock(mWaitersMutex);
    mWaiters.removeOne(pQueue);
}

void tBluetoothRadio::NotifyWaiters()
{
    QList<std::shared_ptr<tDeliveryQueue>> waiters;
    {
        std::lock_guard<std::mutex> lock(mWaitersMutex);
        waiters = mWaiters;
    }
    for (const auto &queue : waiters)
        queue->Wake();
}

tRadioWaiterGuard::tRadioWaiterGuard(tBluetoothRadio *pRadio, std::shared_ptr<tDeliveryQueue> pQueue)
    : mRadio(pRadio), mQueue(std::move(pQueue))
{
    if (mRadio)
        mRadio->AddWaiter(mQueue);
}

tRadioWaiterGuard::~tRadioWaiterGuard()
{
    if (mRadio)
        mRadio->RemoveWaiter(mQueue);
}

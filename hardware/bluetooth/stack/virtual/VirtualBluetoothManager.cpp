/*
 * Holds at most one virtual radio, which Open makes when tVirtualAir reports an adapter. Events go
 * to the handlers by queuing calls on a QObject made on the constructing thread, so raises from
 * any thread run there in order.
 */
#include "hardware/bluetooth/stack/virtual/VirtualBluetoothManager.h"

#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/VirtualBluetoothRadio.h"

#include <QObject>

tVirtualBluetoothManager::tVirtualBluetoothManager() : mContext(new QObject()) {}

tVirtualBluetoothManager::~tVirtualBluetoothManager()
{
    // The radios go before the context they post through.
    Close();
    delete mContext;
}

tBluetoothResult tVirtualBluetoothManager::Open()
{
    // Cleared first so reopening does not add a second radio; with no adapter the list stays
    // empty.
    mRadios.clear();
    if (!tVirtualAir::Instance().AdapterPresent())
        return tBluetoothResult::NoRadio;
    mRadios.push_back(std::make_unique<tVirtualBluetoothRadio>(this));
    return tBluetoothResult::Ok;
}

void tVirtualBluetoothManager::Close()
{
    mRadios.clear();
}

int tVirtualBluetoothManager::RadioCount() const
{
    return static_cast<int>(mRadios.size());
}

tBluetoothRadio *tVirtualBluetoothManager::Radio(int pIndex) const
{
    // Out of range gives nullptr, e.g. index 0 after an Open that found no adapter.
    if (pIndex < 0 || pIndex >= RadioCount())
        return nullptr;
    return mRadios[static_cast<std::size_t>(pIndex)].get();
}

void tVirtualBluetoothManager::PostToManagerThread(std::function<void()> pCall)
{
    // Queued even from the manager thread, so the call runs after those already queued.
    QMetaObject::invokeMethod(mContext, std::move(pCall), Qt::QueuedConnection);
}

void tVirtualBluetoothManager::RaiseDeviceFound(tBluetoothRadio *pRadio, tBluetoothAddress pAddress)
{
    PostToManagerThread([this, pRadio, pAddress] {
        // The handler is checked when the call runs, not when it was raised.
        if (OnDeviceFound)
            OnDeviceFound(pRadio, pAddress);
    });
}

void tVirtualBluetoothManager::RaiseNumericComparison(tBluetoothRadio *pRadio, tBluetoothAddress pAddress,
                                                      quint32 pNumber, std::function<void(bool)> pDone)
{
    PostToManagerThread([this, pRadio, pAddress, pNumber, done = std::move(pDone)] {
        // Nobody to ask: the pairing is refused.
        bool confirm = false;
        if (OnNumericComparison)
            OnNumericComparison(pRadio, pAddress, pNumber, confirm);
        // pDone is always called, with false when no handler set confirm.
        done(confirm);
    });
}

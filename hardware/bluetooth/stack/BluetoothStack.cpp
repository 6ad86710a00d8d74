#include "hardware/bluetooth/stack/BluetoothStack.h"

#include "hardware/bluetooth/stack/bluez/BluezBluetoothManager.h"
#include "hardware/bluetooth/stack/virtual/VirtualBluetoothManager.h"

#include <QByteArray>
#include <atomic>

namespace {
// 0 = not chosen by a call, 1 = BlueZ, 2 = virtual.
std::atomic<int> sChosenBackend{0};
}

void tBluetoothStack::SetBackend(tBluetoothBackend pBackend)
{
    sChosenBackend = pBackend == tBluetoothBackend::Virtual ? 2 : 1;
}

tBluetoothBackend tBluetoothStack::Backend()
{
    const int chosen = sChosenBackend.load();
    if (chosen != 0)
        return chosen == 2 ? tBluetoothBackend::Virtual : tBluetoothBackend::Bluez;
    if (qgetenv("VELKQVT_BLUETOOTH").trimmed().toLower() == "virtual")
        return tBluetoothBackend::Virtual;
    return tBluetoothBackend::Bluez;
}

std::unique_ptr<tBluetoothManager> tBluetoothStack::CreateManager()
{
    if (Backend() == tBluetoothBackend::Virtual)
        return std::make_unique<tVirtualBluetoothManager>();
    return std::make_unique<tBluezBluetoothManager>();
}

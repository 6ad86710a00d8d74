#include "hardware/bluetooth/stack/bluez/BluezBluetoothManager.h"

#include "hardware/bluetooth/stack/bluez/BluezBluetoothRadio.h"
#include "hardware/bluetooth/stack/bluez/BluezDBus.h"
#include "hardware/bluetooth/stack/bluez/BluezPairingAgent.h"

#include <algorithm>

tBluezBluetoothManager::tBluezBluetoothManager() = default;

tBluezBluetoothManager::~tBluezBluetoothManager()
{
    Close();
}

tBluetoothResult tBluezBluetoothManager::Open()
{
    Close();
    BluezDBus::tManagedObjects objects;
    if (!BluezDBus::ManagedObjects(objects))
        return tBluetoothResult::NoRadio;
    QStringList adapterPaths;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object)
        if (object.value().contains(BluezDBus::AdapterInterface))
            adapterPaths.append(object.key().path());
    std::sort(adapterPaths.begin(), adapterPaths.end());
    for (const QString &path : adapterPaths) {
        const QVariantMap properties = objects.value(QDBusObjectPath(path)).value(BluezDBus::AdapterInterface);
        mRadios.push_back(std::make_unique<tBluezBluetoothRadio>(
            this, path, BluetoothAddressFromText(properties.value(QStringLiteral("Address")).toString()),
            properties.value(QStringLiteral("Alias")).toString(), properties.value(QStringLiteral("Powered")).toBool()));
    }
    if (mRadios.empty())
        return tBluetoothResult::NoRadio;
    mAgent = std::make_unique<tBluezPairingAgent>(
        [this](const QString &pDevicePath, quint32 pNumber) { return Confirm(pDevicePath, pNumber); });
    mAgent->Register();
    return tBluetoothResult::Ok;
}

void tBluezBluetoothManager::Close()
{
    if (mAgent)
        mAgent->Unregister();
    mAgent.reset();
    mRadios.clear();
}

int tBluezBluetoothManager::RadioCount() const
{
    return static_cast<int>(mRadios.size());
}

tBluetoothRadio *tBluezBluetoothManager::Radio(int pIndex) const
{
    if (pIndex < 0 || pIndex >= RadioCount())
        return nullptr;
    return mRadios[static_cast<std::size_t>(pIndex)].get();
}

void tBluezBluetoothManager::RaiseDeviceFound(tBluetoothRadio *pRadio, tBluetoothAddress pAddress)
{
    if (OnDeviceFound)
        OnDeviceFound(pRadio, pAddress);
}

bool tBluezBluetoothManager::Confirm(const QString &pDevicePath, quint32 pNumber)
{
    tBluetoothRadio *radio = nullptr;
    for (const auto &candidate : mRadios)
        if (pDevicePath.startsWith(candidate->AdapterPath() + QLatin1Char('/')))
            radio = candidate.get();
    // Nobody to ask: refused.
    bool confirm = false;
    if (OnNumericComparison)
        OnNumericComparison(radio, BluezDBus::AddressFromDevicePath(pDevicePath), pNumber, confirm);
    return confirm;
}

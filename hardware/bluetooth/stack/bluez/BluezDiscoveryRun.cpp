#include "hardware/bluetooth/stack/bluez/BluezDiscoveryRun.h"

#include "hardware/bluetooth/stack/bluez/BluezDBus.h"

#include <QDBusArgument>
#include <QDBusMetaType>

tBluezDiscoveryRun::tBluezDiscoveryRun(const QString &pAdapterPath, tBluetoothDiscoverKind pKind, int pDurationMs,
                                       std::function<void(tBluetoothAddress)> pFound,
                                       std::function<void()> pFinished)
    : mAdapterPath(pAdapterPath),
      mKind(pKind),
      mDurationMs(pDurationMs),
      mFound(std::move(pFound)),
      mFinished(std::move(pFinished))
{
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &tBluezDiscoveryRun::Finish);
}

tBluetoothDeviceType tBluezDiscoveryRun::TypeFromProperties(const QVariantMap &pProperties)
{
    if (!pProperties.contains(QStringLiteral("Address")))
        return dtUnknown;
    const bool classic = pProperties.value(QStringLiteral("Class")).toUInt() != 0;
    const bool randomAddress = pProperties.value(QStringLiteral("AddressType")).toString() == QLatin1String("random");
    if (classic)
        return randomAddress ? dtMixed : dtClassic;
    return dtBle;
}

void tBluezDiscoveryRun::Start()
{
    BluezDBus::RegisterTypes();
    QDBusConnection bus = BluezDBus::Bus();
    bus.connect(BluezDBus::Service, QStringLiteral("/"), BluezDBus::ObjectManagerInterface,
                QStringLiteral("InterfacesAdded"), this, SLOT(OnInterfacesAdded(QDBusMessage)));
    bus.connect(BluezDBus::Service, QString(), BluezDBus::PropertiesInterface, QStringLiteral("PropertiesChanged"),
                this, SLOT(OnPropertiesChanged(QDBusMessage)));
    QVariantMap filter;
    filter.insert(QStringLiteral("Transport"), mLowEnergyToo      ? QStringLiteral("auto")
                                               : mKind == dkClassic ? QStringLiteral("bredr")
                                                                    : QStringLiteral("le"));
    BluezDBus::Call(mAdapterPath, BluezDBus::AdapterInterface, QStringLiteral("SetDiscoveryFilter"), {filter}, 5000);
    const tBluetoothResult started =
        BluezDBus::Call(mAdapterPath, BluezDBus::AdapterInterface, QStringLiteral("StartDiscovery"), {}, 5000);
    if (started != tBluetoothResult::Ok && started != tBluetoothResult::Busy) {
        Finish();
        return;
    }
    // A classic inquiry cannot be told to stop by itself: it is stopped when its time is up.
    mTimer.start(mDurationMs);
}

void tBluezDiscoveryRun::Seen(const QString &pPath, const QVariantMap &pProperties)
{
    if (mFinishedOnce || !pPath.startsWith(mAdapterPath + QStringLiteral("/dev_")))
        return;
    const tBluetoothAddress address = BluezDBus::AddressFromDevicePath(pPath);
    if (address < 0 || mReported.contains(address))
        return;
    QVariantMap properties = pProperties;
    if (!properties.contains(QStringLiteral("Address")))
        BluezDBus::GetAll(pPath, BluezDBus::DeviceInterface, properties);
    const tBluetoothDeviceType type = TypeFromProperties(properties);
    const bool wanted = mLowEnergyToo || (mKind == dkClassic ? type != dtBle : type != dtClassic);
    if (!wanted)
        return;
    mReported.insert(address);
    if (mFound)
        mFound(address);
}

void tBluezDiscoveryRun::OnInterfacesAdded(const QDBusMessage &pMessage)
{
    const QVariantList arguments = pMessage.arguments();
    if (arguments.size() < 2)
        return;
    const QString path = arguments.at(0).value<QDBusObjectPath>().path();
    const auto interfaces = qdbus_cast<BluezDBus::tInterfaceMap>(arguments.at(1).value<QDBusArgument>());
    if (interfaces.contains(BluezDBus::DeviceInterface))
        Seen(path, interfaces.value(BluezDBus::DeviceInterface));
}

void tBluezDiscoveryRun::OnPropertiesChanged(const QDBusMessage &pMessage)
{
    const QVariantList arguments = pMessage.arguments();
    if (arguments.size() < 2 || arguments.at(0).toString() != BluezDBus::DeviceInterface)
        return;
    const auto changed = qdbus_cast<QVariantMap>(arguments.at(1).value<QDBusArgument>());
    // A fresh signal strength means the device answered during this discovery.
    if (changed.contains(QStringLiteral("RSSI")))
        Seen(pMessage.path(), {});
}

void tBluezDiscoveryRun::Finish()
{
    if (mFinishedOnce)
        return;
    mFinishedOnce = true;
    mTimer.stop();
    QDBusConnection bus = BluezDBus::Bus();
    bus.disconnect(BluezDBus::Service, QStringLiteral("/"), BluezDBus::ObjectManagerInterface,
                   QStringLiteral("InterfacesAdded"), this, SLOT(OnInterfacesAdded(QDBusMessage)));
    bus.disconnect(BluezDBus::Service, QString(), BluezDBus::PropertiesInterface,
                   QStringLiteral("PropertiesChanged"), this, SLOT(OnPropertiesChanged(QDBusMessage)));
    BluezDBus::Call(mAdapterPath, BluezDBus::AdapterInterface, QStringLiteral("StopDiscovery"), {}, 5000);
    if (mFinished)
        mFinished();
    deleteLater();
}

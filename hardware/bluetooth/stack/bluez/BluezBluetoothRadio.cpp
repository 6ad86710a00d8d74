#include "hardware/bluetooth/stack/bluez/BluezBluetoothRadio.h"

#include "core/EndSignals.h"

#include "hardware/bluetooth/stack/bluez/BluezBluetoothManager.h"
#include "hardware/bluetooth/stack/bluez/BluezDBus.h"
#include "hardware/bluetooth/stack/bluez/BluezDiscoveryRun.h"
#include "hardware/bluetooth/stack/bluez/BluezGattLink.h"
#include "hardware/bluetooth/stack/bluez/BluezRfCommLink.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QUuid>
#include <condition_variable>
#include <mutex>

// Follows the adapter's "Powered" property from BlueZ's change signal.
class tBluezPoweredWatcher : public QObject
{
    Q_OBJECT

public:
    tBluezPoweredWatcher(const QString &pAdapterPath, std::shared_ptr<std::atomic<bool>> pPowered)
        : mAdapterPath(pAdapterPath), mPowered(std::move(pPowered))
    {
        BluezDBus::Bus().connect(BluezDBus::Service, mAdapterPath, BluezDBus::PropertiesInterface,
                                 QStringLiteral("PropertiesChanged"), this, SLOT(OnPropertiesChanged(QDBusMessage)));
    }
    ~tBluezPoweredWatcher() override
    {
        BluezDBus::Bus().disconnect(BluezDBus::Service, mAdapterPath, BluezDBus::PropertiesInterface,
                                    QStringLiteral("PropertiesChanged"), this, SLOT(OnPropertiesChanged(QDBusMessage)));
    }

private slots:
    void OnPropertiesChanged(const QDBusMessage &pMessage)
    {
        const QVariantList arguments = pMessage.arguments();
        if (arguments.size() < 2 || arguments.at(0).toString() != BluezDBus::AdapterInterface)
            return;
        const auto changed = qdbus_cast<QVariantMap>(arguments.at(1).value<QDBusArgument>());
        if (changed.contains(QStringLiteral("Powered")))
            mPowered->store(changed.value(QStringLiteral("Powered")).toBool());
    }

private:
    QString mAdapterPath;
    std::shared_ptr<std::atomic<bool>> mPowered;
};

tBluezBluetoothRadio::tBluezBluetoothRadio(tBluezBluetoothManager *pManager, const QString &pAdapterPath,
                                           tBluetoothAddress pAddress, const QString &pName, bool pPowered)
    : mManager(pManager), mAdapterPath(pAdapterPath), mAddress(pAddress), mName(pName), mContext(new QObject()),
      mPowered(std::make_shared<std::atomic<bool>>(pPowered))
{
    mPoweredWatcher = std::make_unique<tBluezPoweredWatcher>(mAdapterPath, mPowered);
}

tBluezBluetoothRadio::~tBluezBluetoothRadio() = default;

QString tBluezBluetoothRadio::Name() const
{
    return mName;
}

tBluetoothAddress tBluezBluetoothRadio::Address() const
{
    return mAddress;
}

bool tBluezBluetoothRadio::Available() const
{
    // No call on the bus: this is asked on every connect and discovery, from the main thread too.
    return mPowered->load();
}

tBluetoothResult tBluezBluetoothRadio::Discover(quint8 pTimeoutSeconds, tBluetoothDiscoverKind pKind)
{
    if (!Available())
        return tBluetoothResult::NoRadio;
    if (mDiscovering.exchange(true))
        return tBluetoothResult::Busy;
    QMetaObject::invokeMethod(
        mContext.get(),
        [this, pTimeoutSeconds, pKind] {
            auto *run = new tBluezDiscoveryRun(
                mAdapterPath, pKind, pTimeoutSeconds * 1000,
                [this](tBluetoothAddress pAddress) { mManager->RaiseDeviceFound(this, pAddress); },
                [this] {
                    mDiscovering = false;
                    NotifyWaiters();
                });
            run->Start();
        },
        Qt::QueuedConnection);
    return tBluetoothResult::Ok;
}

bool tBluezBluetoothRadio::IsDiscovering() const
{
    return mDiscovering;
}

tBluetoothResult tBluezBluetoothRadio::InquireClassic(quint8 pLength, QList<tBluetoothAddress> &pAddresses)
{
    return Inquire(pLength, false, pAddresses);
}

tBluetoothResult tBluezBluetoothRadio::InquireClassicAndLowEnergy(quint8 pLength, QList<tBluetoothAddress> &pAddresses)
{
    return Inquire(pLength, true, pAddresses);
}

tBluetoothResult tBluezBluetoothRadio::Inquire(quint8 pLength, bool pLowEnergyToo, QList<tBluetoothAddress> &pAddresses)
{
    pAddresses.clear();
    if (!Available())
        return tBluetoothResult::NoRadio;
    struct tInquiry
    {
        std::mutex Mutex;
        std::condition_variable Ended;
        bool Done = false;
        QList<tBluetoothAddress> Found;
    };
    auto inquiry = std::make_shared<tInquiry>();
    const int durationMs = pLength * 1280;
    QMetaObject::invokeMethod(
        mContext.get(),
        [this, inquiry, durationMs, pLowEnergyToo] {
            auto *run = new tBluezDiscoveryRun(
                mAdapterPath, dkClassic, durationMs,
                [inquiry](tBluetoothAddress pAddress) {
                    std::lock_guard<std::mutex> lock(inquiry->Mutex);
                    inquiry->Found.append(pAddress);
                },
                [inquiry] {
                    {
                        std::lock_guard<std::mutex> lock(inquiry->Mutex);
                        inquiry->Done = true;
                    }
                    inquiry->Ended.notify_all();
                });
            run->SetLowEnergyToo(pLowEnergyToo);
            run->Start();
        },
        Qt::QueuedConnection);
    // The inquiry ends by its time; the margin only guards against a manager thread that no longer runs. A program
    // that is to end does not wait for it (looked at in slices: nothing else wakes this wait).
    std::unique_lock<std::mutex> lock(inquiry->Mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(durationMs + 15000);
    while (!inquiry->Done && !tEndSignals::Requested() && std::chrono::steady_clock::now() < deadline)
        inquiry->Ended.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now()
                                                               + std::chrono::milliseconds(tEndSignals::cLookMs)));
    pAddresses = inquiry->Found;
    return inquiry->Done ? tBluetoothResult::Ok : tBluetoothResult::Timeout;
}

tBluetoothResult tBluezBluetoothRadio::DeviceProperties(tBluetoothAddress pAddress, QVariantMap &pProperties) const
{
    return BluezDBus::GetAll(BluezDBus::DevicePath(mAdapterPath, pAddress), BluezDBus::DeviceInterface, pProperties);
}

tBluetoothResult tBluezBluetoothRadio::GetRemoteName(tBluetoothAddress pAddress, QString &pName)
{
    pName.clear();
    QVariantMap properties;
    const tBluetoothResult result = DeviceProperties(pAddress, properties);
    if (result != tBluetoothResult::Ok)
        return result;
    // Only the name the device told; BlueZ's alias falls back to the address, which is no name.
    if (!properties.contains(QStringLiteral("Name")))
        return tBluetoothResult::Failed;
    pName = properties.value(QStringLiteral("Name")).toString();
    return pName.isEmpty() ? tBluetoothResult::Failed : tBluetoothResult::Ok;
}

tBluetoothResult tBluezBluetoothRadio::GetRemoteDeviceType(tBluetoothAddress pAddress, tBluetoothDeviceType &pType)
{
    pType = dtUnknown;
    QVariantMap properties;
    const tBluetoothResult result = DeviceProperties(pAddress, properties);
    if (result != tBluetoothResult::Ok)
        return result;
    pType = tBluezDiscoveryRun::TypeFromProperties(properties);
    return pType == dtUnknown ? tBluetoothResult::Failed : tBluetoothResult::Ok;
}

tBluetoothResult tBluezBluetoothRadio::GetRemoteServices(tBluetoothAddress pAddress, tBluetoothServices &pServices)
{
    pServices.clear();
    QVariantMap properties;
    const tBluetoothResult result = DeviceProperties(pAddress, properties);
    if (result != tBluetoothResult::Ok)
        return result;
    for (const QString &uuid : properties.value(QStringLiteral("UUIDs")).toStringList())
        pServices.append(tBluetoothService{QUuid::fromString(uuid), QString(), 0});
    return tBluetoothResult::Ok;
}

tBluetoothResult tBluezBluetoothRadio::GetRemoteClassOfDevice(tBluetoothAddress pAddress, quint32 &pClassOfDevice)
{
    pClassOfDevice = 0;
    QVariantMap properties;
    const tBluetoothResult result = DeviceProperties(pAddress, properties);
    if (result != tBluetoothResult::Ok)
        return result;
    if (!properties.contains(QStringLiteral("Class")))
        return tBluetoothResult::Failed;
    pClassOfDevice = properties.value(QStringLiteral("Class")).toUInt();
    return tBluetoothResult::Ok;
}

tBluetoothResult tBluezBluetoothRadio::GetPaired(tBluetoothAddress pAddress, bool &pPaired)
{
    pPaired = false;
    QVariantMap properties;
    const tBluetoothResult result = DeviceProperties(pAddress, properties);
    if (result != tBluetoothResult::Ok)
        return result;
    pPaired = properties.value(QStringLiteral("Paired")).toBool();
    return tBluetoothResult::Ok;
}

tBluetoothResult tBluezBluetoothRadio::Pair(tBluetoothAddress pAddress)
{
    if (!Available())
        return tBluetoothResult::NoRadio;
    bool paired = false;
    // A device BlueZ no longer knows has to be discovered again first.
    const tBluetoothResult known = GetPaired(pAddress, paired);
    if (known != tBluetoothResult::Ok)
        return known;
    if (paired)
        return tBluetoothResult::AlreadyPaired;
    if (mPairing.exchange(true))
        return tBluetoothResult::Busy;
    const QString path = BluezDBus::DevicePath(mAdapterPath, pAddress);
    // Pair is called on the connection that the agent is registered on, and waits longer than BlueZ does.
    SetLastPairingResult(tBluetoothResult::Failed);
    QMetaObject::invokeMethod(
        mContext.get(),
        [this, path] {
            QDBusMessage call =
                QDBusMessage::createMethodCall(BluezDBus::Service, path, BluezDBus::DeviceInterface, QStringLiteral("Pair"));
            auto *watcher =
                new QDBusPendingCallWatcher(BluezDBus::Bus().asyncCall(call, mPairingCallTimeoutMs), mContext.get());
            QObject::connect(watcher, &QDBusPendingCallWatcher::finished, mContext.get(), [this](QDBusPendingCallWatcher *pWatcher) {
                pWatcher->deleteLater();
                SetLastPairingResult(PairingResultFromError(pWatcher->isError() ? pWatcher->error().name() : QString()));
                mPairing = false;
                NotifyWaiters();
            });
        },
        Qt::QueuedConnection);
    return tBluetoothResult::Ok;
}

tBluetoothResult tBluezBluetoothRadio::PairingResultFromError(const QString &pErrorName)
{
    if (pErrorName.isEmpty())
        return tBluetoothResult::Ok;
    // The number declined by the user (our agent) or on the device.
    if (pErrorName == QLatin1String("org.bluez.Error.AuthenticationRejected")
        || pErrorName == QLatin1String("org.bluez.Error.AuthenticationCanceled"))
        return tBluetoothResult::Refused;
    // BlueZ gave up waiting for the device, or BlueZ itself did not answer within the call's time.
    if (pErrorName == QLatin1String("org.bluez.Error.AuthenticationTimeout")
        || pErrorName == QLatin1String("org.freedesktop.DBus.Error.NoReply")
        || pErrorName == QLatin1String("org.freedesktop.DBus.Error.Timeout")
        || pErrorName == QLatin1String("org.freedesktop.DBus.Error.TimedOut"))
        return tBluetoothResult::Timeout;
    return tBluetoothResult::Failed;
}

bool tBluezBluetoothRadio::IsPairingInProgress() const
{
    return mPairing;
}

void tBluezBluetoothRadio::CancelPairing(tBluetoothAddress pAddress)
{
    if (!mPairing)
        return;
    // Sent without waiting for its answer: the Pair call's own answer (cancelled) ends the pairing here. BlueZ
    // gives the pairing up as well when the program that asked for it leaves the bus.
    BluezDBus::Bus().send(QDBusMessage::createMethodCall(BluezDBus::Service,
                                                         BluezDBus::DevicePath(mAdapterPath, pAddress),
                                                         BluezDBus::DeviceInterface, QStringLiteral("CancelPairing")));
}

tBluetoothResult tBluezBluetoothRadio::Unpair(tBluetoothAddress pAddress)
{
    bool paired = false;
    const tBluetoothResult known = GetPaired(pAddress, paired);
    if (known != tBluetoothResult::Ok)
        return known;
    if (!paired)
        return tBluetoothResult::NotFound;
    // Removing the device is how BlueZ forgets a pairing; the device must be discovered again afterwards.
    return BluezDBus::Call(mAdapterPath, BluezDBus::AdapterInterface, QStringLiteral("RemoveDevice"),
                           {QVariant::fromValue(QDBusObjectPath(BluezDBus::DevicePath(mAdapterPath, pAddress)))}, 10000);
}

std::unique_ptr<tRfCommLink> tBluezBluetoothRadio::CreateRfCommLink()
{
    return std::make_unique<tBluezRfCommLink>(this);
}

std::unique_ptr<tGattLink> tBluezBluetoothRadio::CreateGattLink()
{
    return std::make_unique<tBluezGattLink>(this);
}

#include "BluezBluetoothRadio.moc"

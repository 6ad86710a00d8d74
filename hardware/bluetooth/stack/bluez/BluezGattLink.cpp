#include "hardware/bluetooth/stack/bluez/BluezGattLink.h"

#include "core/EndSignals.h"

#include "hardware/bluetooth/stack/bluez/BluezBluetoothRadio.h"
#include "hardware/bluetooth/stack/bluez/BluezDBus.h"
#include "hardware/bluetooth/stack/bluez/BluezLinkSink.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>
#include <QTimer>

tBluezGattLink::tBluezGattLink(tBluezBluetoothRadio *pRadio)
    : mRadio(pRadio), mSink(std::make_shared<tBluezLinkSink>())
{
    mSink->Set([](std::function<void()> pEvent) { pEvent(); });
    BluezDBus::RunOn(mRadio->Context(), [this] {
        mWorker = new QObject();
        mTimer = new QTimer(mWorker);
        mTimer->setSingleShot(true);
        QObject::connect(mTimer, &QTimer::timeout, mWorker, [this] {
            if (mState.load() != Connecting)
                return;
            if (mController)
                mController->disconnectFromDevice();
            Finish(tBluetoothResult::Timeout);
        });
    });
}

tBluezGattLink::~tBluezGattLink()
{
    mSink->Clear();
    Complete(tBluetoothResult::NotConnected);
    BluezDBus::RunOn(mRadio->Context(), [this] {
        // Freeing the controller closes a connection that is still open.
        delete mWorker;
        mWorker = nullptr;
        mController = nullptr;
        mServices.clear();
        mEntries.clear();
    });
}

tGattUuid tBluezGattLink::ToGattUuid(const QBluetoothUuid &pUuid)
{
    // The instruments' UUIDs are long ones; a UUID of the Bluetooth base is reported in its short form.
    bool isShort = false;
    const quint16 shortValue = pUuid.toUInt16(&isShort);
    if (isShort)
        return tGattUuid::Short(shortValue);
    return tGattUuid::Long(pUuid);
}

void tBluezGattLink::Finish(tBluetoothResult pResult)
{
    int expected = Connecting;
    if (!mState.compare_exchange_strong(expected, pResult == tBluetoothResult::Ok ? Connected : Idle))
        return;
    mTimer->stop();
    mSink->Raise([this, pResult] { RaiseConnect(pResult); });
}

void tBluezGattLink::Closed()
{
    const int was = mState.exchange(Idle);
    Complete(tBluetoothResult::NotConnected);
    if (was == Connecting) {
        mTimer->stop();
        mSink->Raise([this] { RaiseConnect(tBluetoothResult::Failed); });
    } else if (was == Connected) {
        mSink->Raise([this] { RaiseDisconnect(tBluetoothResult::NotConnected); });
    }
}

void tBluezGattLink::ServiceStateChanged()
{
    if (mState.load() != Connecting)
        return;
    for (QLowEnergyService *service : mServices)
        if (service->state() != QLowEnergyService::RemoteServiceDiscovered)
            return;
    // Every service is read: number the services and characteristics in the device's order.
    mEntries.clear();
    quint16 next = 1;
    for (QLowEnergyService *service : mServices) {
        tEntry serviceEntry;
        serviceEntry.Service = service;
        serviceEntry.ServiceHandle = next++;
        mEntries.append(serviceEntry);
        for (const QLowEnergyCharacteristic &characteristic : service->characteristics()) {
            tEntry entry = serviceEntry;
            entry.Characteristic = characteristic;
            entry.Handle = next++;
            mEntries.append(entry);
        }
    }
    Finish(tBluetoothResult::Ok);
}

tBluetoothResult tBluezGattLink::DoConnect(tBluetoothRadio *pRadio)
{
    if (pRadio != mRadio || !mRadio->Available())
        return tBluetoothResult::NoRadio;
    int expected = Idle;
    if (!mState.compare_exchange_strong(expected, Connecting))
        return tBluetoothResult::Busy;
    const QBluetoothAddress remote(static_cast<quint64>(mAddress));
    const QBluetoothAddress local(static_cast<quint64>(mRadio->Address()));
    QMetaObject::invokeMethod(
        mWorker,
        [this, remote, local] {
            delete mController;
            mServices.clear();
            mEntries.clear();
            mSubscribed.clear();
            QBluetoothDeviceInfo info(remote, QString(), 0);
            info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
            mController = QLowEnergyController::createCentral(info, local, mWorker);
            QLowEnergyController *controller = mController;
            QObject::connect(controller, &QLowEnergyController::connected, mWorker, [controller] { controller->discoverServices(); });
            QObject::connect(controller, &QLowEnergyController::discoveryFinished, mWorker, [this, controller] {
                for (const QBluetoothUuid &uuid : controller->services()) {
                    QLowEnergyService *service = controller->createServiceObject(uuid, mWorker);
                    if (service == nullptr)
                        continue;
                    mServices.append(service);
                    QObject::connect(service, &QLowEnergyService::stateChanged, mWorker, [this] { ServiceStateChanged(); });
                    QObject::connect(service, &QLowEnergyService::characteristicChanged, mWorker,
                                     [this](const QLowEnergyCharacteristic &pCharacteristic, const QByteArray &pValue) {
                                         const quint16 handle = HandleOf(pCharacteristic);
                                         if (handle != 0 && mSubscribed.contains(handle))
                                             mSink->Raise([this, handle, pValue] { RaiseCharacteristicChanged(handle, pValue); });
                                     });
                    QObject::connect(service, &QLowEnergyService::characteristicRead, mWorker,
                                     [this](const QLowEnergyCharacteristic &, const QByteArray &pValue) {
                                         Complete(tBluetoothResult::Ok, pValue);
                                     });
                    QObject::connect(service, &QLowEnergyService::characteristicWritten, mWorker,
                                     [this] { Complete(tBluetoothResult::Ok); });
                    QObject::connect(service, &QLowEnergyService::descriptorWritten, mWorker,
                                     [this] { Complete(tBluetoothResult::Ok); });
                    QObject::connect(service, &QLowEnergyService::errorOccurred, mWorker,
                                     [this] { Complete(tBluetoothResult::Failed); });
                }
                if (mServices.isEmpty()) {
                    ServiceStateChanged();
                    return;
                }
                for (QLowEnergyService *service : mServices)
                    service->discoverDetails();
            });
            QObject::connect(controller, &QLowEnergyController::errorOccurred, mWorker, [this] {
                if (mState.load() == Connecting)
                    Closed();
            });
            QObject::connect(controller, &QLowEnergyController::disconnected, mWorker, [this] { Closed(); });
            mTimer->start(ConnectTimeoutMs);
            controller->connectToDevice();
        },
        Qt::QueuedConnection);
    return tBluetoothResult::Ok;
}

tBluetoothResult tBluezGattLink::Disconnect()
{
    if (mState.load() == Idle)
        return tBluetoothResult::NotConnected;
    QMetaObject::invokeMethod(
        mWorker,
        [this] {
            if (mController == nullptr || mController->state() == QLowEnergyController::UnconnectedState) {
                Closed();
                return;
            }
            mController->disconnectFromDevice();
            if (mController->state() == QLowEnergyController::UnconnectedState)
                Closed();
        },
        Qt::QueuedConnection);
    return tBluetoothResult::Ok;
}

bool tBluezGattLink::IsConnected() const
{
    return mState.load() == Connected;
}

const tBluezGattLink::tEntry *tBluezGattLink::FindEntry(quint16 pHandle) const
{
    for (const tEntry &entry : mEntries)
        if (entry.Handle == pHandle && entry.Characteristic.isValid())
            return &entry;
    return nullptr;
}

quint16 tBluezGattLink::HandleOf(const QLowEnergyCharacteristic &pCharacteristic) const
{
    for (const tEntry &entry : mEntries)
        if (entry.Characteristic.isValid() && entry.Characteristic == pCharacteristic)
            return entry.Handle;
    return 0;
}

tBluetoothResult tBluezGattLink::ReadServices(tGattServices &pServices)
{
    pServices.clear();
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    BluezDBus::RunOn(mWorker, [&] {
        for (const tEntry &entry : mEntries)
            if (!entry.Characteristic.isValid())
                pServices.append(tGattService{ToGattUuid(entry.Service->serviceUuid()), entry.ServiceHandle});
    });
    return tBluetoothResult::Ok;
}

tBluetoothResult tBluezGattLink::ReadCharacteristics(const tGattService &pService,
                                                     tGattCharacteristics &pCharacteristics)
{
    pCharacteristics.clear();
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    bool found = false;
    BluezDBus::RunOn(mWorker, [&] {
        for (const tEntry &entry : mEntries) {
            if (entry.ServiceHandle != pService.Handle)
                continue;
            found = true;
            if (!entry.Characteristic.isValid())
                continue;
            const auto properties = entry.Characteristic.properties();
            tGattCharacteristic characteristic;
            characteristic.Uuid = ToGattUuid(entry.Characteristic.uuid());
            characteristic.ServiceHandle = entry.ServiceHandle;
            characteristic.Handle = entry.Handle;
            characteristic.IsReadable = properties.testFlag(QLowEnergyCharacteristic::Read);
            characteristic.IsWritable = properties.testFlag(QLowEnergyCharacteristic::Write)
                                     || properties.testFlag(QLowEnergyCharacteristic::WriteNoResponse);
            characteristic.IsNotifiable = properties.testFlag(QLowEnergyCharacteristic::Notify)
                                       || properties.testFlag(QLowEnergyCharacteristic::Indicate);
            pCharacteristics.append(characteristic);
        }
    });
    return found ? tBluetoothResult::Ok : tBluetoothResult::NotFound;
}

void tBluezGattLink::Complete(tBluetoothResult pResult, const QByteArray &pValue)
{
    std::shared_ptr<tPending> pending;
    {
        std::lock_guard<std::mutex> lock(mPendingMutex);
        pending.swap(mPending);
    }
    if (!pending)
        return;
    {
        std::lock_guard<std::mutex> lock(pending->Mutex);
        pending->Finished = true;
        pending->Result = pResult;
        pending->Value = pValue;
    }
    pending->Done.notify_all();
}

tBluetoothResult tBluezGattLink::Await(const std::function<void()> &pStart, QByteArray *pValue)
{
    auto pending = std::make_shared<tPending>();
    {
        std::lock_guard<std::mutex> lock(mPendingMutex);
        mPending = pending;
    }
    QMetaObject::invokeMethod(mWorker, pStart, Qt::QueuedConnection);
    // In slices: a program that is to end does not wait for the instrument (the operation's answer, should it come,
    // finds nobody waiting).
    std::unique_lock<std::mutex> lock(pending->Mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(OperationTimeoutMs);
    while (!pending->Finished && !tEndSignals::Requested() && std::chrono::steady_clock::now() < deadline)
        pending->Done.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now()
                                                              + std::chrono::milliseconds(tEndSignals::cLookMs)));
    if (!pending->Finished) {
        std::lock_guard<std::mutex> pendingLock(mPendingMutex);
        if (mPending == pending)
            mPending.reset();
        return tBluetoothResult::Timeout;
    }
    if (pValue != nullptr)
        *pValue = pending->Value;
    return pending->Result;
}

tBluetoothResult tBluezGattLink::WriteClientConfiguration(const tGattCharacteristic &pCharacteristic, bool pSubscribe)
{
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    const quint16 handle = pCharacteristic.Handle;
    return Await([this, handle, pSubscribe] {
        const tEntry *entry = FindEntry(handle);
        if (entry == nullptr) {
            Complete(tBluetoothResult::NotFound);
            return;
        }
        const QLowEnergyDescriptor configuration = entry->Characteristic.clientCharacteristicConfiguration();
        if (!configuration.isValid()) {
            Complete(tBluetoothResult::Unsupported);
            return;
        }
        entry->Service->writeDescriptor(configuration, pSubscribe ? QLowEnergyCharacteristic::CCCDEnableNotification
                                                                  : QLowEnergyCharacteristic::CCCDDisable);
    });
}

tBluetoothResult tBluezGattLink::Subscribe(const tGattCharacteristic &pCharacteristic)
{
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    tBluetoothResult result = tBluetoothResult::NotFound;
    BluezDBus::RunOn(mWorker, [&] {
        if (const tEntry *entry = FindEntry(pCharacteristic.Handle)) {
            mSubscribed.insert(entry->Handle);
            result = tBluetoothResult::Ok;
        }
    });
    return result;
}

tBluetoothResult tBluezGattLink::ReadValue(const tGattCharacteristic &pCharacteristic, tGattCharacteristicValue &pValue)
{
    pValue.clear();
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    const quint16 handle = pCharacteristic.Handle;
    return Await(
        [this, handle] {
            const tEntry *entry = FindEntry(handle);
            if (entry == nullptr) {
                Complete(tBluetoothResult::NotFound);
                return;
            }
            entry->Service->readCharacteristic(entry->Characteristic);
        },
        &pValue);
}

tBluetoothResult tBluezGattLink::WriteValue(const tGattCharacteristic &pCharacteristic,
                                            const tGattCharacteristicValue &pValue)
{
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    const quint16 handle = pCharacteristic.Handle;
    return Await([this, handle, pValue] {
        const tEntry *entry = FindEntry(handle);
        if (entry == nullptr) {
            Complete(tBluetoothResult::NotFound);
            return;
        }
        // With response when the characteristic offers it, so the write's outcome is known.
        const bool withResponse = entry->Characteristic.properties().testFlag(QLowEnergyCharacteristic::Write);
        entry->Service->writeCharacteristic(entry->Characteristic, pValue,
                                            withResponse ? QLowEnergyService::WriteWithResponse
                                                         : QLowEnergyService::WriteWithoutResponse);
        if (!withResponse)
            Complete(tBluetoothResult::Ok);
    });
}

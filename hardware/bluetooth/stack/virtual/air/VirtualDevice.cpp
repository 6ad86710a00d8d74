/*
 * Simulates a remote Bluetooth device: its identity and behaviour settings, a GATT table whose
 * handles are numbered when it is set, and one RFCOMM and one GATT slot that tie it to
 * program-side endpoints. All state is read and written under the one mutex. Send and Notify copy
 * the peer under the lock and deliver outside it. DropLink empties both slots before it tells the
 * endpoints and posts LinkClosed. Hooks go through PostHook to the air thread and run only while a
 * shared owner still keeps the device.
 */
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"

#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualLinkEndpoint.h"

namespace {
// The serial port service that classic instruments offer.
const QUuid SerialPortServiceUuid(QStringLiteral("{00001101-0000-1000-8000-00805F9B34FB}"));
}

tVirtualDevice::tVirtualDevice(tBluetoothAddress pAddress, const QString &pName, tBluetoothDeviceType pType)
    : mAddress(pAddress), mName(pName), mType(pType), mClassOfDevice(0x001F00)
{
    // Classic and mixed devices start with one serial port service record; any other type gets an
    // empty list, which is a value and not none.
    if (pType == dtClassic || pType == dtMixed)
        mServices = tBluetoothServices{{SerialPortServiceUuid, QStringLiteral("Serial Port"), 1}};
    else
        mServices = tBluetoothServices{};
}

tVirtualDevice::~tVirtualDevice() = default;

// Each getter returns a copy taken under mMutex and each setter assigns under it, so a property
// can be read and changed from any thread.
#define VIRTUAL_DEVICE_PROPERTY(Type, Getter, Setter, Field) \
    Type tVirtualDevice::Getter() const                         \
    {                                                           \
        std::lock_guard<std::mutex> lock(mMutex);               \
        return Field;                                           \
    }                                                           \
    void tVirtualDevice::Setter(Type pValue)                    \
    {                                                           \
        std::lock_guard<std::mutex> lock(mMutex);               \
        Field = pValue;                                         \
    }

VIRTUAL_DEVICE_PROPERTY(tBluetoothDeviceType, DeviceType, SetDeviceType, mType)
VIRTUAL_DEVICE_PROPERTY(std::optional<quint32>, ClassOfDevice, SetClassOfDevice, mClassOfDevice)
VIRTUAL_DEVICE_PROPERTY(std::optional<tBluetoothServices>, Services, SetServices, mServices)
VIRTUAL_DEVICE_PROPERTY(int, InquiryReports, SetInquiryReports, mInquiryReports)
VIRTUAL_DEVICE_PROPERTY(bool, IsPaired, SetPaired, mPaired)
VIRTUAL_DEVICE_PROPERTY(quint32, PairingNumber, SetPairingNumber, mPairingNumber)
VIRTUAL_DEVICE_PROPERTY(bool, AcceptsPairing, SetAcceptsPairing, mAcceptsPairing)
VIRTUAL_DEVICE_PROPERTY(int, ConnectDelayMs, SetConnectDelayMs, mConnectDelayMs)
VIRTUAL_DEVICE_PROPERTY(bool, ConnectFails, SetConnectFails, mConnectFails)
VIRTUAL_DEVICE_PROPERTY(int, WriteLimit, SetWriteLimit, mWriteLimit)
VIRTUAL_DEVICE_PROPERTY(bool, RefusesSubscription, SetRefusesSubscription, mRefusesSubscription)

#undef VIRTUAL_DEVICE_PROPERTY

QString tVirtualDevice::Name() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mName;
}

void tVirtualDevice::SetName(const QString &pName)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mName = pName;
}

void tVirtualDevice::SetGattServices(const QList<tService> &pServices)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mGattServices = pServices;
    // Handles are numbered over a copy of pServices, so any Handle passed in is overwritten.
    // Example: service A with a notifiable c1 and a plain c2 gives A = 1, c1 declaration 2,
    // c1.Handle = 3, descriptor 4, c2 declaration 5, c2.Handle = 6, and the next service 7. A
    // characteristic's Handle is therefore its value handle.
    quint16 next = 1;
    for (tService &service : mGattServices) {
        service.Handle = next++;
        for (tCharacteristic &characteristic : service.Characteristics) {
            // Declaration, value, and the client configuration descriptor of a notifying characteristic.
            ++next;
            characteristic.Handle = next++;
            if (characteristic.Notifiable)
                ++next;
        }
    }
}

QList<tVirtualDevice::tService> tVirtualDevice::GattServices() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mGattServices;
}

// A short UUID matches only a short one and a long only a long one. The search follows table
// order, so a duplicate yields its first entry. Handles start at 1, so 0 can mean "none".
quint16 tVirtualDevice::CharacteristicHandle(const tGattUuid &pUuid) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    for (const tService &service : mGattServices)
        for (const tCharacteristic &characteristic : service.Characteristics)
            if (characteristic.Uuid.IsShortUuid == pUuid.IsShortUuid
                && (pUuid.IsShortUuid ? characteristic.Uuid.ShortUuid == pUuid.ShortUuid
                                      : characteristic.Uuid.LongUuid == pUuid.LongUuid))
                return characteristic.Handle;
    return 0;
}

// The caller must hold mMutex; the pointer refers into mGattServices and is valid only while the
// lock is held and the table is unchanged.
const tVirtualDevice::tCharacteristic *tVirtualDevice::FindCharacteristicLocked(quint16 pHandle) const
{
    for (const tService &service : mGattServices)
        for (const tCharacteristic &characteristic : service.Characteristics)
            if (characteristic.Handle == pHandle)
                return &characteristic;
    return nullptr;
}

QByteArray tVirtualDevice::CharacteristicValue(quint16 pHandle) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const tCharacteristic *characteristic = FindCharacteristicLocked(pHandle);
    return characteristic ? characteristic->Value : QByteArray();
}

void tVirtualDevice::SetCharacteristicValue(quint16 pHandle, const QByteArray &pValue)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // An unknown handle is silently ignored.
    if (auto *characteristic = const_cast<tCharacteristic *>(FindCharacteristicLocked(pHandle)))
        characteristic->Value = pValue;
}

// SetCharacteristicValue takes mMutex itself, so a subclass must not call this default while
// holding that lock; std::mutex is not recursive.
void tVirtualDevice::CharacteristicWritten(quint16 pHandle, const tGattUuid &pUuid, const QByteArray &pValue)
{
    (void)pUuid;
    SetCharacteristicValue(pHandle, pValue);
}

QByteArray tVirtualDevice::CharacteristicRead(quint16 pHandle, const tGattUuid &pUuid)
{
    (void)pUuid;
    return CharacteristicValue(pHandle);
}

bool tVirtualDevice::Send(const QByteArray &pData)
{
    // The peer is copied under the lock and used outside it, so the endpoint's handler never runs
    // with the device mutex held. The copy also keeps the endpoint alive if Detach runs meanwhile.
    std::shared_ptr<tVirtualLinkEndpoint> peer;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        peer = mRfCommPeer;
    }
    return peer && peer->DeliverData(pData);
}

bool tVirtualDevice::Notify(quint16 pHandle, const QByteArray &pValue, bool pUnasked)
{
    std::shared_ptr<tVirtualLinkEndpoint> peer;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        peer = mGattPeer;
    }
    return peer && peer->DeliverNotification(pHandle, pValue, pUnasked);
}

// Swapping the slots under the lock makes a concurrent Send or Notify find no peer, and makes a
// second DropLink do nothing. LinkClosed is posted at most once per drop, and only when a link
// existed.
void tVirtualDevice::DropLink()
{
    std::shared_ptr<tVirtualLinkEndpoint> rfcomm;
    std::shared_ptr<tVirtualLinkEndpoint> gatt;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        rfcomm.swap(mRfCommPeer);
        gatt.swap(mGattPeer);
    }
    if (rfcomm)
        rfcomm->Disconnected(tBluetoothResult::NotConnected);
    if (gatt)
        gatt->Disconnected(tBluetoothResult::NotConnected);
    if (rfcomm || gatt)
        PostHook([](tVirtualDevice &pDevice) { pDevice.LinkClosed(); });
}

bool tVirtualDevice::IsRfCommConnected() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mRfCommPeer != nullptr;
}

bool tVirtualDevice::IsGattConnected() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mGattPeer != nullptr;
}

bool tVirtualDevice::AttachRfComm(const std::shared_ptr<tVirtualLinkEndpoint> &pEndpoint)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Only one link of each kind; a second attach returns false and leaves the first peer in
    // place.
    if (mRfCommPeer)
        return false;
    mRfCommPeer = pEndpoint;
    return true;
}

bool tVirtualDevice::AttachGatt(const std::shared_ptr<tVirtualLinkEndpoint> &pEndpoint)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mGattPeer)
        return false;
    mGattPeer = pEndpoint;
    return true;
}

// Matches by pointer identity; an endpoint held in neither slot changes nothing.
void tVirtualDevice::Detach(const std::shared_ptr<tVirtualLinkEndpoint> &pEndpoint)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mRfCommPeer == pEndpoint)
        mRfCommPeer.reset();
    if (mGattPeer == pEndpoint)
        mGattPeer.reset();
}

// The weak pointer lets the device be destroyed before the post runs; the hook is then skipped. A
// device not owned by a shared_ptr yields an empty weak pointer, so its hooks never run.
void tVirtualDevice::PostHook(std::function<void(tVirtualDevice &)> pHook, int pDelayMs)
{
    tVirtualAir::Instance().Post(
        [weak = weak_from_this(), hook = std::move(pHook)] {
            if (auto device = weak.lock())
                hook(*device);
        },
        pDelayMs);
}

#include "hardware/bluetooth/stack/virtual/VirtualGattLink.h"

#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"

tVirtualGattLink::tVirtualGattLink()
    : tVirtualLinkBase(
          Gatt, [this](tBluetoothResult pError) { RaiseConnect(pError); },
          [this](tBluetoothResult pReason) { RaiseDisconnect(pReason); }, {},
          [this](quint16 pHandle, const QByteArray &pValue) { RaiseCharacteristicChanged(pHandle, pValue); })
{
}

tBluetoothResult tVirtualGattLink::DoConnect(tBluetoothRadio *pRadio)
{
    return StartConnect(pRadio, mAddress, ConnectTimeoutMs, false);
}

tBluetoothResult tVirtualGattLink::Disconnect()
{
    return StartDisconnect();
}

bool tVirtualGattLink::IsConnected() const
{
    return tVirtualLinkBase::IsConnected();
}

tBluetoothResult tVirtualGattLink::ReadServices(tGattServices &pServices)
{
    pServices.clear();
    const auto device = Peer();
    if (!IsConnected() || !device)
        return tBluetoothResult::NotConnected;
    for (const auto &service : device->GattServices())
        pServices.append(tGattService{service.Uuid, service.Handle});
    return tBluetoothResult::Ok;
}

tBluetoothResult tVirtualGattLink::ReadCharacteristics(const tGattService &pService,
                                                       tGattCharacteristics &pCharacteristics)
{
    pCharacteristics.clear();
    const auto device = Peer();
    if (!IsConnected() || !device)
        return tBluetoothResult::NotConnected;
    for (const auto &service : device->GattServices()) {
        if (service.Handle != pService.Handle)
            continue;
        for (const auto &characteristic : service.Characteristics) {
            tGattCharacteristic found;
            found.Uuid = characteristic.Uuid;
            found.ServiceHandle = service.Handle;
            found.Handle = characteristic.Handle;
            found.IsReadable = characteristic.Readable;
            found.IsWritable = characteristic.Writable;
            found.IsNotifiable = characteristic.Notifiable;
            pCharacteristics.append(found);
        }
        return tBluetoothResult::Ok;
    }
    return tBluetoothResult::NotFound;
}

std::optional<tGattCharacteristic> tVirtualGattLink::Find(quint16 pHandle) const
{
    const auto device = Peer();
    if (!IsConnected() || !device)
        return std::nullopt;
    for (const auto &service : device->GattServices())
        for (const auto &characteristic : service.Characteristics)
            if (characteristic.Handle == pHandle) {
                tGattCharacteristic found;
                found.Uuid = characteristic.Uuid;
                found.ServiceHandle = service.Handle;
                found.Handle = characteristic.Handle;
                found.IsReadable = characteristic.Readable;
                found.IsWritable = characteristic.Writable;
                found.IsNotifiable = characteristic.Notifiable;
                return found;
            }
    return std::nullopt;
}

tBluetoothResult tVirtualGattLink::WriteClientConfiguration(const tGattCharacteristic &pCharacteristic,
                                                            bool pSubscribe)
{
    const auto found = Find(pCharacteristic.Handle);
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    if (!found)
        return tBluetoothResult::NotFound;
    if (!found->IsNotifiable)
        return tBluetoothResult::Unsupported;
    const auto device = Peer();
    if (device && device->RefusesSubscription())
        return tBluetoothResult::Refused;
    mEndpoint->SetNotifying(pCharacteristic.Handle, pSubscribe);
    return tBluetoothResult::Ok;
}

tBluetoothResult tVirtualGattLink::Subscribe(const tGattCharacteristic &pCharacteristic)
{
    const auto found = Find(pCharacteristic.Handle);
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    if (!found)
        return tBluetoothResult::NotFound;
    return found->IsNotifiable ? tBluetoothResult::Ok : tBluetoothResult::Unsupported;
}

tBluetoothResult tVirtualGattLink::ReadValue(const tGattCharacteristic &pCharacteristic, tGattCharacteristicValue &pValue)
{
    pValue.clear();
    const auto found = Find(pCharacteristic.Handle);
    const auto device = Peer();
    if (!IsConnected() || !device)
        return tBluetoothResult::NotConnected;
    if (!found)
        return tBluetoothResult::NotFound;
    if (!found->IsReadable)
        return tBluetoothResult::Refused;
    QByteArray value;
    tVirtualAir::Instance().Run([&] { value = AskCharacteristicRead(*device, found->Handle, found->Uuid); });
    pValue = value;
    return tBluetoothResult::Ok;
}

tBluetoothResult tVirtualGattLink::WriteValue(const tGattCharacteristic &pCharacteristic,
                                              const tGattCharacteristicValue &pValue)
{
    const auto found = Find(pCharacteristic.Handle);
    if (!IsConnected())
        return tBluetoothResult::NotConnected;
    if (!found)
        return tBluetoothResult::NotFound;
    if (!found->IsWritable)
        return tBluetoothResult::Refused;
    const quint16 handle = found->Handle;
    const tGattUuid uuid = found->Uuid;
    PostToDevice([handle, uuid, pValue](tVirtualDevice &pDevice) {
        DeliverCharacteristicWrite(pDevice, handle, uuid, pValue);
    });
    return tBluetoothResult::Ok;
}

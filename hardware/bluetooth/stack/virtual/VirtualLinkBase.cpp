#include "hardware/bluetooth/stack/virtual/VirtualLinkBase.h"

#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/VirtualBluetoothRadio.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"

tVirtualLinkBase::tVirtualLinkBase(tKind pKind, std::function<void(tBluetoothResult)> pConnected,
                                   std::function<void(tBluetoothResult)> pDisconnected,
                                   std::function<void(const QByteArray &)> pData,
                                   std::function<void(quint16, const QByteArray &)> pChanged)
    : mEndpoint(std::make_shared<tVirtualLinkEndpoint>()), mKind(pKind)
{
    mEndpoint->SetHandlers(std::move(pConnected), std::move(pDisconnected), std::move(pData), std::move(pChanged));
}

tVirtualLinkBase::~tVirtualLinkBase()
{
    // A link that goes away closes its connection; nothing reaches the freed link any more.
    mEndpoint->ClearHandlers();
    ++mEndpoint->Attempt;
    if (auto device = Peer()) {
        device->Detach(mEndpoint);
        device->PostHook([](tVirtualDevice &pDevice) { pDevice.LinkClosed(); });
    }
    mEndpoint->State = tVirtualLinkEndpoint::Idle;
}

std::shared_ptr<tVirtualDevice> tVirtualLinkBase::Peer() const
{
    return mEndpoint->Peer();
}

tBluetoothResult tVirtualLinkBase::StartConnect(tBluetoothRadio *pRadio, tBluetoothAddress pAddress,
                                                quint32 pTimeoutMs, bool pAuthenticate)
{
    auto *radio = dynamic_cast<tVirtualBluetoothRadio *>(pRadio);
    if (radio == nullptr || !radio->Available())
        return tBluetoothResult::NoRadio;
    int expected = tVirtualLinkEndpoint::Idle;
    if (!mEndpoint->State.compare_exchange_strong(expected, tVirtualLinkEndpoint::Connecting))
        return tBluetoothResult::Busy;
    const quint64 attempt = ++mEndpoint->Attempt;
    const std::shared_ptr<tVirtualLinkEndpoint> endpoint = mEndpoint;

    if (pTimeoutMs > 0)
        tVirtualAir::Instance().Post([endpoint, attempt] { endpoint->FinishConnect(attempt, tBluetoothResult::Timeout); },
                                     static_cast<int>(pTimeoutMs));

    const tKind kind = mKind;
    // Everything below runs in the air and holds the endpoint, never the link object, which may be gone by then.
    tVirtualAir::Instance().Post([endpoint, attempt, radio, pAddress, pAuthenticate, kind] {
        if (endpoint->Attempt.load() != attempt)
            return;
        const auto device = tVirtualAir::Instance().FindDevice(pAddress);
        const bool speaks = device && (kind == RfComm ? device->DeviceType() != dtBle : device->DeviceType() != dtClassic);
        if (!speaks) {
            endpoint->FinishConnect(attempt, tBluetoothResult::NotFound);
            return;
        }
        auto proceed = [kind, endpoint, device, attempt] {
            if (endpoint->Attempt.load() != attempt)
                return;
            if (device->ConnectFails()) {
                tVirtualAir::Instance().Post([endpoint, attempt] { endpoint->FinishConnect(attempt, tBluetoothResult::Failed); },
                                             device->ConnectDelayMs());
                return;
            }
            tVirtualAir::Instance().Post(
                [kind, endpoint, device, attempt] {
                    if (endpoint->Attempt.load() == attempt)
                        FinishAttach(kind, endpoint, device, attempt);
                },
                device->ConnectDelayMs());
        };
        if (pAuthenticate && !device->IsPaired()) {
            radio->RunPairing(device, [endpoint, attempt, proceed](bool pPaired) {
                if (pPaired)
                    proceed();
                else
                    endpoint->FinishConnect(attempt, tBluetoothResult::Refused);
            });
            return;
        }
        proceed();
    });
    return tBluetoothResult::Ok;
}

void tVirtualLinkBase::FinishAttach(tKind pKind, const std::shared_ptr<tVirtualLinkEndpoint> &pEndpoint,
                                    const std::shared_ptr<tVirtualDevice> &pDevice, quint64 pAttempt)
{
    if (pEndpoint->State.load() != tVirtualLinkEndpoint::Connecting)
        return;
    const bool attached = pKind == RfComm ? pDevice->AttachRfComm(pEndpoint) : pDevice->AttachGatt(pEndpoint);
    if (!attached) {
        pEndpoint->FinishConnect(pAttempt, tBluetoothResult::Busy);
        return;
    }
    pEndpoint->SetPeer(pDevice);
    pEndpoint->FinishConnect(pAttempt, tBluetoothResult::Ok);
    if (pEndpoint->State.load() != tVirtualLinkEndpoint::Connected) {
        pDevice->Detach(pEndpoint);
        return;
    }
    if (pKind == RfComm)
        pDevice->RfCommConnected();
    else
        pDevice->GattConnected();
}

tBluetoothResult tVirtualLinkBase::StartDisconnect()
{
    const int state = mEndpoint->State.load();
    if (state == tVirtualLinkEndpoint::Idle)
        return tBluetoothResult::NotConnected;
    ++mEndpoint->Attempt;
    if (auto device = Peer()) {
        device->Detach(mEndpoint);
        device->PostHook([](tVirtualDevice &pDevice) { pDevice.LinkClosed(); });
    }
    mEndpoint->SetPeer(nullptr);
    // The disconnect is reported like any other event, on the connecting thread.
    mEndpoint->Disconnected(tBluetoothResult::Ok);
    return tBluetoothResult::Ok;
}

void tVirtualLinkBase::PostToDevice(std::function<void(tVirtualDevice &)> pHook)
{
    if (auto device = Peer())
        device->PostHook(std::move(pHook));
}

int tVirtualLinkBase::WriteLimit(const tVirtualDevice &pDevice)
{
    return pDevice.WriteLimit();
}

void tVirtualLinkBase::DeliverRfCommData(tVirtualDevice &pDevice, const QByteArray &pData)
{
    pDevice.RfCommDataReceived(pData);
}

void tVirtualLinkBase::DeliverCharacteristicWrite(tVirtualDevice &pDevice, quint16 pHandle, const tGattUuid &pUuid,
                                                  const QByteArray &pValue)
{
    pDevice.CharacteristicWritten(pHandle, pUuid, pValue);
}

QByteArray tVirtualLinkBase::AskCharacteristicRead(tVirtualDevice &pDevice, quint16 pHandle, const tGattUuid &pUuid)
{
    return pDevice.CharacteristicRead(pHandle, pUuid);
}

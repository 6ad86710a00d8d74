#pragma once

// A Vorla as the benchmarks need it on the virtual air: the instrument's UART-over-GATT service on a Low Energy
// device, every command written on either link handed to Command, and Answer sending on the link in use.

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Vorla.h"
#include "sim/SimVorla.h"

#include <cstdio>
#include <memory>

class tBenchVorlaDevice : public tVirtualDevice
{
public:
    tBenchVorlaDevice(tBluetoothAddress pAddress, tBluetoothDeviceType pType)
        : tVirtualDevice(pAddress, QStringLiteral("HTM4400 bench"), pType)
    {
        if (pType != dtBle)
            return;
        tService service;
        // The simulated instrument's service and characteristics: the bench stands on the instrument's side too.
        service.Uuid = tSimVorla::UuidService;
        service.Characteristics = {
            {tSimVorla::UuidCommandSend, false, true, false, {}, 0},
            {tSimVorla::UuidCommandResponse, false, false, true, {}, 0},
            {tSimVorla::UuidPairingConfirm, false, true, false, {}, 0},
            {tSimVorla::UuidPairingNumber, true, false, false, QByteArray::fromHex("40E20100"), 0},
        };
        SetGattServices({service});
    }

protected:
    virtual void Command(const QByteArray &pCommand) = 0;

    void Answer(const QByteArray &pBytes)
    {
        if (IsGattConnected())
            Notify(CharacteristicHandle(tSimVorla::UuidCommandResponse), pBytes);
        else
            Send(pBytes);
    }

    void RfCommDataReceived(const QByteArray &pData) override { Command(pData); }
    void CharacteristicWritten(quint16 pHandle, const tGattUuid &pUuid, const QByteArray &pValue) override
    {
        tVirtualDevice::CharacteristicWritten(pHandle, pUuid, pValue);
        if (pUuid.LongUuid == tSimVorla::UuidCommandSend.LongUuid)
            Command(pValue);
    }
};

// pDevice put on the air, paired, and a tVorla connected to it through the link factory; nullptr when the connect
// fails (said on standard error). The virtual backend is chosen by the caller first.
inline std::unique_ptr<tVorla> ConnectedBenchVorla(const std::shared_ptr<tBenchVorlaDevice> &pDevice)
{
    pDevice->SetPaired(true);
    tVirtualAir::Instance().AddDevice(pDevice);
    auto vorla = std::make_unique<tVorla>(tLinkFactory::VorlaLink(tDiscoveredDeviceInfo::Create(
        tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), pDevice->Address())));
    if (!vorla->Connect(5000)) {
        std::fprintf(stderr, "connect failed\n");
        return nullptr;
    }
    return vorla;
}

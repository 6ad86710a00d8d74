#include "ScriptedDevice.h"

#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"

const tGattUuid tScriptedDevice::UuidService = tGattUuid::Long(QUuid(QStringLiteral("{6E400001-B5A3-F393-E0A9-E50E24DCCA9E}")));
const tGattUuid tScriptedDevice::UuidCommandSend = tGattUuid::Long(QUuid(QStringLiteral("{6E400002-B5A3-F393-E0A9-E50E24DCCA9E}")));
const tGattUuid tScriptedDevice::UuidCommandResponse = tGattUuid::Long(QUuid(QStringLiteral("{6E400003-B5A3-F393-E0A9-E50E24DCCA9E}")));
const tGattUuid tScriptedDevice::UuidPairingConfirm = tGattUuid::Long(QUuid(QStringLiteral("{6E400004-B5A3-F393-E0A9-E50E24DCCA9E}")));
const tGattUuid tScriptedDevice::UuidPairingNumber = tGattUuid::Long(QUuid(QStringLiteral("{6E400005-B5A3-F393-E0A9-E50E24DCCA9E}")));

tScriptedDevice::tScriptedDevice(tBluetoothAddress pAddress, const QString &pName, tBluetoothDeviceType pType)
    : tVirtualDevice(pAddress, pName, pType)
{
    if (pType == dtBle)
        UseUartTable();
}

void tScriptedDevice::UseUartTable()
{
    tService service;
    service.Uuid = UuidService;
    service.Characteristics = {
        {UuidCommandSend, false, true, false, {}, 0},
        {UuidCommandResponse, false, false, true, {}, 0},
        {UuidPairingConfirm, false, true, false, {}, 0},
        {UuidPairingNumber, true, false, true, QByteArray::fromHex("40E20100"), 0},
    };
    SetGattServices({service});
}

bool tScriptedDevice::Answer(const QByteArray &pBytes)
{
    if (IsGattConnected())
        return Notify(CharacteristicHandle(UuidCommandResponse), pBytes);
    return Send(pBytes);
}

void tScriptedDevice::AnswerLater(const QList<QByteArray> &pParts, int pGapMs)
{
    int delay = 0;
    for (const QByteArray &part : pParts) {
        delay += pGapMs;
        tVirtualAir::Instance().Post(
            [weak = weak_from_this(), part] {
                if (auto device = weak.lock())
                    static_cast<tScriptedDevice &>(*device).Answer(part);
            },
            delay);
    }
}

QList<QByteArray> tScriptedDevice::Commands() const
{
    std::lock_guard<std::mutex> lock(mLogMutex);
    return mCommands;
}

int tScriptedDevice::LinkClosedCount() const
{
    std::lock_guard<std::mutex> lock(mLogMutex);
    return mLinkClosed;
}

void tScriptedDevice::Received(const QByteArray &pCommand)
{
    {
        std::lock_guard<std::mutex> lock(mLogMutex);
        mCommands.append(pCommand);
    }
    if (OnCommand)
        OnCommand(*this, pCommand);
}

void tScriptedDevice::RfCommDataReceived(const QByteArray &pData)
{
    Received(pData);
}

void tScriptedDevice::CharacteristicWritten(quint16 pHandle, const tGattUuid &pUuid, const QByteArray &pValue)
{
    tVirtualDevice::CharacteristicWritten(pHandle, pUuid, pValue);
    if (pUuid.LongUuid == UuidCommandSend.LongUuid && !pUuid.IsShortUuid)
        Received(pValue);
}

void tScriptedDevice::LinkClosed()
{
    std::lock_guard<std::mutex> lock(mLogMutex);
    ++mLinkClosed;
}

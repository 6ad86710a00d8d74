#include "hardware/bluetooth/stack/virtual/VirtualRfCommLink.h"

#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"

tVirtualRfCommLink::tVirtualRfCommLink()
    : tVirtualLinkBase(
          RfComm, [this](tBluetoothResult pError) { RaiseConnect(pError); },
          [this](tBluetoothResult pReason) { RaiseDisconnect(pReason); },
          [this](const QByteArray &pData) { RaiseData(pData); }, {})
{
}

tBluetoothResult tVirtualRfCommLink::DoConnect(tBluetoothRadio *pRadio)
{
    return StartConnect(pRadio, mAddress, mTimeoutMs, mAuthentication);
}

tBluetoothResult tVirtualRfCommLink::Disconnect()
{
    return StartDisconnect();
}

tBluetoothResult tVirtualRfCommLink::Write(const QByteArray &pData, qint64 &pWritten)
{
    pWritten = 0;
    const auto device = Peer();
    if (!tVirtualLinkBase::IsConnected() || !device)
        return tBluetoothResult::NotConnected;
    const int limit = WriteLimit(*device);
    const QByteArray taken = limit >= 0 ? pData.left(limit) : pData;
    pWritten = taken.size();
    if (!taken.isEmpty())
        PostToDevice([taken](tVirtualDevice &pDevice) { DeliverRfCommData(pDevice, taken); });
    return tBluetoothResult::Ok;
}

bool tVirtualRfCommLink::IsConnected() const
{
    return tVirtualLinkBase::IsConnected();
}

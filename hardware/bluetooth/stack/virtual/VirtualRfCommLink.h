#pragma once

#include "hardware/bluetooth/stack/RfCommLink.h"
#include "hardware/bluetooth/stack/virtual/VirtualLinkBase.h"

// A classic link of the virtual backend to a tVirtualDevice in the air.
class tVirtualRfCommLink : public tRfCommLink, private tVirtualLinkBase
{
public:
    tVirtualRfCommLink();

    tBluetoothResult Disconnect() override;
    tBluetoothResult Write(const QByteArray &pData, qint64 &pWritten) override;
    bool IsConnected() const override;

protected:
    tBluetoothResult DoConnect(tBluetoothRadio *pRadio) override;
};

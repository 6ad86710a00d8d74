#include "app/ConfigFrames.h"

#include "ui/FrmConfigPending.h"

#include <QCoreApplication>

namespace {

tConfigFrameFactory &FactoryTesmo()
{
    static tConfigFrameFactory factory;
    return factory;
}

}  // namespace

void SetConfigFrameFactoryTesmo(tConfigFrameFactory pFactory)
{
    FactoryTesmo() = std::move(pFactory);
}

TfrmConfigBase *CreateConfigFrameTesmo(int pComPort, quint32 pBaudrate, const QString &pDeviceName)
{
    if (FactoryTesmo())
        return FactoryTesmo()(pComPort, pBaudrate, pDeviceName);
    // The Tesmo frame takes this place: new TfrmConfigTesmo(pComPort, pBaudrate, pDeviceName).
    const QString connection = QCoreApplication::translate("ConfigFrames", "COM%1, %2 Baud").arg(pComPort).arg(pBaudrate);
    return new TfrmConfigPending(pDeviceName, connection);
}

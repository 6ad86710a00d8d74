#include "app/ConfigFrames.h"

#include "ui/tesmo/FrmConfigTesmo.h"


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
    return new TfrmConfigTesmo(pComPort, pBaudrate, pDeviceName);
}

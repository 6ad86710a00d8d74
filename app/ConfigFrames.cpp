#include "app/ConfigFrames.h"

#include "ui/tesmo/FrmConfigTesmo.h"
#include "ui/vorla/FrmConfigVorla.h"

namespace {

tConfigFrameFactory &FactoryTesmo()
{
    static tConfigFrameFactory factory;
    return factory;
}

tConfigFrameFactoryVorla &FactoryVorla()
{
    static tConfigFrameFactoryVorla factory;
    return factory;
}

}  // namespace

void SetConfigFrameFactoryTesmo(tConfigFrameFactory pFactory)
{
    FactoryTesmo() = std::move(pFactory);
}

void SetConfigFrameFactoryVorla(tConfigFrameFactoryVorla pFactory)
{
    FactoryVorla() = std::move(pFactory);
}

TfrmConfigBase *CreateConfigFrameTesmo(int pComPort, quint32 pBaudrate, const QString &pDeviceName)
{
    if (FactoryTesmo())
        return FactoryTesmo()(pComPort, pBaudrate, pDeviceName);
    return new TfrmConfigTesmo(pComPort, pBaudrate, pDeviceName);
}

TfrmConfigBase *CreateConfigFrameVorla(const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily)
{
    if (FactoryVorla())
        return FactoryVorla()(pDiscoveredDevice, pFamily);
    return new TfrmConfigVorla(pDiscoveredDevice, pFamily);
}

#pragma once

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/devices/Customization.h"

#include <QString>

#include <functional>

class TfrmConfigBase;

// Builds the Tesmo configuration frame for the chosen port; it connects while it is built.
TfrmConfigBase *CreateConfigFrameTesmo(int pComPort, quint32 pBaudrate, const QString &pDeviceName);

// Builds the frame of a Vorla family (Vorla or VorlaSF6) for the device chosen in the wireless monitor; it
// connects while it is built.
TfrmConfigBase *CreateConfigFrameVorla(const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily);

// Tests put their own frame builder in (a frame that fails while it is built, for instance); nullptr restores
// the program's own.
using tConfigFrameFactory = std::function<TfrmConfigBase *(int pComPort, quint32 pBaudrate, const QString &pDeviceName)>;
void SetConfigFrameFactoryTesmo(tConfigFrameFactory pFactory);
using tConfigFrameFactoryVorla =
    std::function<TfrmConfigBase *(const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily)>;
void SetConfigFrameFactoryVorla(tConfigFrameFactoryVorla pFactory);

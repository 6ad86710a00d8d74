#pragma once

#include "hardware/link/CommandLink.h"
#include "hardware/link/LinkPairing.h"

#include <QString>

#include <cstdint>
#include <memory>

struct tDiscoveredDeviceInfo;

// Makes the links the device classes talk through, so that no window, command or test builds one of its own: the
// device layer is the one that knows both link kinds. Nothing is opened here.
class tLinkFactory
{
public:
    // The serial link of a Tesmo on COM port pCOMNumber.
    static std::shared_ptr<iCommandLink> SerialLink(std::uint16_t pCOMNumber, std::int32_t pBaudrate, bool pRTS = false);
    // The device a port number stands for ("/dev/ttyACM0"); empty when there is none.
    static QString SerialDevicePath(std::uint16_t pCOMNumber);

    // The link of a Vorla instrument: RFCOMM for a plain classic device, Low Energy GATT for every other kind (a
    // dual-mode or unknown device too), with the instrument's pairing confirmation on connect, paced by
    // tVorla::cCommandGapMs.
    static std::unique_ptr<iCommandLink> VorlaLink(const tDiscoveredDeviceInfo &pDiscoveredDevice);
    // The link of the Vorla instrument at the Bluetooth address pAddress ("00:12:A0:44:00:01") as the first adapter knows it (no discovery
    // runs): as VorlaLink, its name put into pDeviceName. Raises eException when there is no adapter, when the adapter
    // does not know the address, or when the device's name does not hold pNameFilter (a device of another family).
    static std::unique_ptr<iCommandLink> VorlaLinkAt(const QString &pAddress, const QString &pNameFilter,
                                                     QString &pDeviceName);
    // The pairing of a classic device, for asking, making or removing it; never connected.
    static std::unique_ptr<iLinkPairing> ClassicPairing(const tDiscoveredDeviceInfo &pDiscoveredDevice,
                                                        std::uint32_t pTimeoutMs);
};

#pragma once

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"

class tBluetoothRadio;

// Device discovery through a radio. One discovery or inquiry runs at a time; a second caller waits for the first.
class tBluetoothDiscovery
{
public:
    // A classic inquiry of pTimeoutSeconds units of 1.28 s (5 is about 6.4 s); the devices that answered during
    // this inquiry, each once, in the order they answered. Services are not asked for. Blocks for the whole
    // inquiry; the wireless monitor runs it on a thread of its own. Empty without a radio.
    static tDiscoveredDeviceInfos DiscoverLegacyClassicDevices(tBluetoothRadio *pRadio, quint8 pTimeoutSeconds);
    // The same inquiry while the radio also listens for Low Energy devices for the same time (an instrument that
    // speaks only Low Energy never answers a classic inquiry). Each address once, with its device type from the
    // radio.
    static tDiscoveredDeviceInfos DiscoverClassicAndLowEnergyDevices(tBluetoothRadio *pRadio, quint8 pTimeoutSeconds);

    // A discovery of pTimeoutSeconds through the radio; every new device is reported to pDeviceFoundCallback on
    // the main thread while it runs. When called on the main thread, the wait serves the calls handed to it, so
    // those reports are not blocked.
    static tDiscoveredDeviceInfos DiscoverDevices(tBluetoothDiscoverKind pDiscoverKind, tBluetoothRadio *pRadio,
                                                  quint8 pTimeoutSeconds,
                                                  const tDeviceFoundNotification &pDeviceFoundCallback);
};

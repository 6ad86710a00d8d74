#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"

#include <QList>
#include <QString>
#include <functional>

class tBluetoothRadio;

// Major and minor device class of the Bluetooth class of device field.
struct tClassOfDevice
{
    quint8 MajorClass = 31;
    quint8 MinorClass = 0;
};

// One remote Bluetooth device as the radio reports it. Copied by value from the wireless monitor through the
// start window into the Vorla frames and the device object, where it selects and addresses the link.
struct tDiscoveredDeviceInfo
{
    QString DeviceName;
    tBluetoothAddress DeviceAddress = 0;
    tBluetoothDeviceType DeviceType = dtUnknown;
    tBluetoothServices Services;
    tBluetoothRadio *Radio = nullptr;  // not owned; lives as long as the manager thread
    tClassOfDevice ClassOfDevice;

    // A record of pDeviceAddress filled from pRadio.
    static tDiscoveredDeviceInfo Create(tBluetoothRadio *pRadio, tBluetoothAddress pDeviceAddress,
                                        bool pDiscoverServices = true);

    // Fills name, type, services and class from the radio; every query that fails leaves its fallback (empty
    // name, dtUnknown, no services, class 31/0, the "uncategorized" major class).
    void Refresh(bool pDiscoverServices);

    // Major and minor class from a 24-bit class of device field.
    static tClassOfDevice ClassOfDeviceFromField(quint32 pClassOfDevice);
};

using tDiscoveredDeviceInfos = QList<tDiscoveredDeviceInfo>;

// Gets the result of an inquiry; runs on the main thread.
using tDiscoveryResultNotification = std::function<void(const tDiscoveredDeviceInfos &pDiscoveredDevices)>;
// Gets each device a discovery finds; runs on the main thread.
using tDeviceFoundNotification = std::function<void(const tDiscoveredDeviceInfo &pDiscoveredDevice)>;

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"

#include "hardware/bluetooth/stack/BluetoothRadio.h"

tDiscoveredDeviceInfo tDiscoveredDeviceInfo::Create(tBluetoothRadio *pRadio, tBluetoothAddress pDeviceAddress,
                                                    bool pDiscoverServices)
{
    tDiscoveredDeviceInfo result;
    result.Radio = pRadio;
    result.DeviceAddress = pDeviceAddress;
    result.Refresh(pDiscoverServices);
    return result;
}

tClassOfDevice tDiscoveredDeviceInfo::ClassOfDeviceFromField(quint32 pClassOfDevice)
{
    tClassOfDevice result;
    result.MajorClass = static_cast<quint8>((pClassOfDevice >> 8) & 0x1F);
    result.MinorClass = static_cast<quint8>((pClassOfDevice >> 2) & 0x3F);
    return result;
}

void tDiscoveredDeviceInfo::Refresh(bool pDiscoverServices)
{
    DeviceName.clear();
    DeviceType = dtUnknown;
    Services.clear();
    ClassOfDevice = tClassOfDevice();
    if (Radio == nullptr)
        return;

    QString name;
    if (Radio->GetRemoteName(DeviceAddress, name) == tBluetoothResult::Ok)
        DeviceName = name;

    tBluetoothDeviceType type = dtUnknown;
    if (Radio->GetRemoteDeviceType(DeviceAddress, type) == tBluetoothResult::Ok)
        DeviceType = type;

    if (pDiscoverServices) {
        tBluetoothServices services;
        if (Radio->GetRemoteServices(DeviceAddress, services) == tBluetoothResult::Ok)
            Services = services;
    }

    quint32 classOfDevice = 0;
    if (Radio->GetRemoteClassOfDevice(DeviceAddress, classOfDevice) == tBluetoothResult::Ok)
        ClassOfDevice = ClassOfDeviceFromField(classOfDevice);
}

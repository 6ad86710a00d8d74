#pragma once

#include <QString>

#include <array>
#include <initializer_list>

// The device families and their names. This is the only place where family names live: resource names, captions,
// the Tesmo identification check and the wireless monitor's name filter are all taken from these tables.

enum class tDevice
{
    Vorla = 0,     // HTM4400, Bluetooth classic or Low Energy
    Tesmo = 1,     // HTM4100, USB virtual COM port
    VorlaSF6 = 2,  // RXD-700-M, the SF6 gas-density Vorla
};

inline constexpr int DeviceCount = 3;

// All families in start-window order.
inline constexpr std::array<tDevice, DeviceCount> AllDevices{tDevice::Vorla, tDevice::Tesmo, tDevice::VorlaSF6};

// A table with one entry per family, indexed by tDevice.
template <typename T>
struct tDeviceTable
{
    std::array<T, DeviceCount> Entries;

    const T &operator[](tDevice pDevice) const { return Entries[static_cast<int>(pDevice)]; }
};

// A set of families.
class tDeviceSet
{
public:
    constexpr tDeviceSet() = default;
    constexpr tDeviceSet(std::initializer_list<tDevice> pDevices)
    {
        for (tDevice device : pDevices)
            mBits |= Bit(device);
    }
    constexpr bool Contains(tDevice pDevice) const { return (mBits & Bit(pDevice)) != 0; }

private:
    static constexpr unsigned Bit(tDevice pDevice) { return 1u << static_cast<int>(pDevice); }
    unsigned mBits = 0;
};

// Part of resource names (product pictures, firmware images) and of the frames' own look-ups.
inline const tDeviceTable<QString> DeviceCodeNames{
    {QStringLiteral("Vorla"), QStringLiteral("Tesmo"), QStringLiteral("VorlaSF6")}};

// Caption of the family's start button and of the configuration window; for the Tesmo also the text its
// identification answer must contain.
inline const tDeviceTable<QString> DeviceModelNames{
    {QStringLiteral("HTM4400"), QStringLiteral("HTM4100"), QStringLiteral("RXD-700-M")}};

// Name filter of the wireless monitor; the Tesmo is not reached wirelessly.
inline const tDeviceTable<QString> DeviceBluetoothNames{
    {QStringLiteral("HTM4400"), QString(), QStringLiteral("RXD700M")}};

// The families the start window offers.
inline constexpr tDeviceSet EnabledDevices{tDevice::Vorla, tDevice::Tesmo, tDevice::VorlaSF6};

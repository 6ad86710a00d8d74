#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>
#include <cstdint>

// Plain values that travel between the Bluetooth layer and its users. Kept free of any backend.

// A 48-bit Bluetooth device address in the low bits of a 64-bit integer; the first group of the written form
// ("00:1A:7D:DA:71:13") is the most significant byte.
using tBluetoothAddress = std::int64_t;

// Outcome of an operation of the Bluetooth layer. Ok means done (or, for asynchronous operations, started).
enum class tBluetoothResult
{
    Ok = 0,
    Failed,
    NoRadio,
    NotFound,
    NotConnected,
    Busy,
    AlreadyPaired,
    Refused,
    Timeout,
    Unsupported
};

// What kind of radio a remote device speaks.
enum tBluetoothDeviceType
{
    dtClassic,
    dtBle,
    dtMixed,
    dtUnknown
};

// What a discovery looks for.
enum tBluetoothDiscoverKind
{
    dkClassic,
    dkBle
};

// One service record of a classic device.
struct tBluetoothService
{
    QUuid Uuid;
    QString Name;
    quint8 Channel = 0;
};

using tBluetoothServices = QList<tBluetoothService>;

// A GATT UUID: either the short 16-bit form or the long 128-bit form. Both values are kept; which one counts is
// told by IsShortUuid.
struct tGattUuid
{
    bool IsShortUuid = false;
    quint16 ShortUuid = 0;
    QUuid LongUuid;

    static tGattUuid Short(quint16 pValue)
    {
        tGattUuid result;
        result.IsShortUuid = true;
        result.ShortUuid = pValue;
        return result;
    }
    static tGattUuid Long(const QUuid &pValue)
    {
        tGattUuid result;
        result.LongUuid = pValue;
        return result;
    }
};

// One primary service of a Low Energy device.
struct tGattService
{
    tGattUuid Uuid;
    quint16 Handle = 0;
};

using tGattServices = QList<tGattService>;

// One characteristic as found on the device. Handle 0 means "not found".
struct tGattCharacteristic
{
    tGattUuid Uuid;
    quint16 ServiceHandle = 0;
    quint16 Handle = 0;
    bool IsReadable = false;
    bool IsWritable = false;
    bool IsNotifiable = false;
};

using tGattCharacteristics = QList<tGattCharacteristic>;

using tGattCharacteristicValue = QByteArray;

// The written form "00:1A:7D:DA:71:13" of an address, and back (-1 when the text is no address).
QString BluetoothAddressToText(tBluetoothAddress pAddress);
tBluetoothAddress BluetoothAddressFromText(const QString &pText);

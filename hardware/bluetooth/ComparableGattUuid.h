#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"

// A GATT UUID that compares as the Bluetooth standard means it: two UUIDs are equal when they have the same form
// and, for the short form, the same short value, for the long form, the same long value. A short and a long UUID
// are never equal, whatever their values.
struct tComparableGattUuid
{
    tGattUuid GattUuid;

    tComparableGattUuid() = default;
    explicit tComparableGattUuid(const tGattUuid &pGattUuid) : GattUuid(pGattUuid) {}
    static tComparableGattUuid Create(const tGattUuid &pGattUuid) { return tComparableGattUuid(pGattUuid); }
    // A long UUID from its text "6E400002-B5A3-F393-E0A9-E50E24DCCA9E".
    static tComparableGattUuid FromText(const QString &pText);

    friend bool operator==(const tComparableGattUuid &pLeft, const tComparableGattUuid &pRight);
    friend bool operator!=(const tComparableGattUuid &pLeft, const tComparableGattUuid &pRight)
    {
        return !(pLeft == pRight);
    }

    // Order by the whole value (form, short value, long value), for dictionaries keyed by UUID.
    struct tWholeValueLess
    {
        bool operator()(const tComparableGattUuid &pLeft, const tComparableGattUuid &pRight) const;
    };
};

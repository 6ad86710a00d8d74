#include "hardware/bluetooth/ComparableGattUuid.h"

#include <tuple>

tComparableGattUuid tComparableGattUuid::FromText(const QString &pText)
{
    return tComparableGattUuid(tGattUuid::Long(QUuid::fromString(pText)));
}

bool operator==(const tComparableGattUuid &pLeft, const tComparableGattUuid &pRight)
{
    if (pLeft.GattUuid.IsShortUuid != pRight.GattUuid.IsShortUuid)
        return false;
    if (pLeft.GattUuid.IsShortUuid)
        return pLeft.GattUuid.ShortUuid == pRight.GattUuid.ShortUuid;
    return pLeft.GattUuid.LongUuid == pRight.GattUuid.LongUuid;
}

bool tComparableGattUuid::tWholeValueLess::operator()(const tComparableGattUuid &pLeft,
                                                      const tComparableGattUuid &pRight) const
{
    return std::make_tuple(pLeft.GattUuid.IsShortUuid, pLeft.GattUuid.ShortUuid, pLeft.GattUuid.LongUuid.toRfc4122())
         < std::make_tuple(pRight.GattUuid.IsShortUuid, pRight.GattUuid.ShortUuid, pRight.GattUuid.LongUuid.toRfc4122());
}

#include "hardware/bluetooth/stack/BluetoothTypes.h"

QString BluetoothAddressToText(tBluetoothAddress pAddress)
{
    QString result;
    for (int shift = 40; shift >= 0; shift -= 8) {
        if (!result.isEmpty())
            result += QLatin1Char(':');
        result += QStringLiteral("%1").arg((pAddress >> shift) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    }
    return result;
}

tBluetoothAddress BluetoothAddressFromText(const QString &pText)
{
    QString digits = pText;
    digits.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char(':'));
    if (digits.size() != 12)
        return -1;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    return ok ? static_cast<tBluetoothAddress>(value) : -1;
}

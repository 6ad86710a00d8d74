#pragma once

#include <QString>
#include <QtGlobal>

// Numbers in answers. Every failure raises eConvertError ("'1x' is not a valid integer value"); the device
// classes turn it into their own exception with the command's error text, except for the error bytes of
// "INFO.ERR?", where the conversion error reaches the caller unchanged.

// A signed 32-bit integer: leading blanks, an optional sign, then decimal digits, or hexadecimal digits after "$"
// or "0x". Nothing may follow the digits.
qint32 ParseInteger(const QString &pText);

// A real number with "." as decimal point, with or without exponent ("1.5", "-1.230000E-02", "7"); surrounding
// blanks are ignored. "," is not a decimal point here, whatever the locale. Infinity and NaN are refused.
long double ParseReal(const QString &pText);

// One item of the "INFO.ERR?" list: hexadecimal digits, read as "$" + item. An item that is not hexadecimal, is
// empty or does not fit into a byte raises eConvertError.
quint8 ParseHexByte(const QString &pItem);

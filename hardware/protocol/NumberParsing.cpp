/*
 * Converts answer texts to numbers without any locale influence. Integers go through a digit loop,
 * reals through std::from_chars, and error bytes through a hexadecimal-only loop. Each failure
 * throws eConvertError quoting the text.
 */
#include "hardware/protocol/NumberParsing.h"

#include "core/ConvertError.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void NotAnInteger(const QString &pText)
{
    throw eConvertError(QStringLiteral("'%1' is not a valid integer value").arg(pText));
}

// Gives -1 for anything that is not a digit of pBase; "A" gives 10 in base 16 and -1 in base 10.
int DigitValue(QChar pChar, int pBase)
{
    int value = -1;
    const char16_t c = pChar.unicode();
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < pBase ? value : -1;
}

} // namespace

qint32 ParseInteger(const QString &pText)
{
    qsizetype i = 0;
    while (i < pText.size() && pText.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < pText.size() && (pText.at(i) == u'-' || pText.at(i) == u'+')) {
        negative = pText.at(i) == u'-';
        ++i;
    }
    // "$" and "0x" both select hexadecimal and come after the sign, so "-$10" is -16.
    int base = 10;
    if (i < pText.size() && pText.at(i) == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < pText.size() && pText.at(i) == u'0' && (pText.at(i + 1) == u'x' || pText.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }
    // A text that holds only blanks, a sign or a prefix has no digits and fails here.
    if (i >= pText.size())
        NotAnInteger(pText);
    qint64 value = 0;
    for (; i < pText.size(); ++i) {
        const int digit = DigitValue(pText.at(i), base);
        if (digit < 0)
            NotAnInteger(pText);
        value = value * base + digit;
        // Stopping as soon as the value exceeds the unsigned 32-bit range keeps the 64-bit
        // accumulator from overflowing, whatever the number of digits.
        if (value > qint64(std::numeric_limits<quint32>::max()))
            NotAnInteger(pText);
    }
    // An unsigned hexadecimal value keeps its bit pattern, so "$80000000" gives the lowest qint32
    // instead of failing the range check below.
    if (base == 16 && !negative && value <= qint64(std::numeric_limits<quint32>::max()))
        return static_cast<qint32>(static_cast<quint32>(value)); // "$FFFFFFFF" is -1, as a 32-bit pattern
    if (negative)
        value = -value;
    // Decimal values and negative hexadecimal values must fit qint32: "2147483648" fails, while
    // "-2147483648" passes.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        NotAnInteger(pText);
    return static_cast<qint32>(value);
}

long double ParseReal(const QString &pText)
{
    const QByteArray text = pText.trimmed().toLatin1();
    const char *begin = text.constData();
    const char *end = begin + text.size();
    // from_chars knows no leading "+"; the instrument may send one.
    if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-')
        ++begin;
    long double value = 0;
    // A lone "+" or "+-1" keeps its sign here, and from_chars then refuses it.
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // The ptr check refuses trailing characters such as "1.5x", and isfinite refuses a parsed
    // "inf" or "nan".
    if (text.isEmpty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw eConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(pText));
    return value;
}

quint8 ParseHexByte(const QString &pItem)
{
    // Messages quote the item with "$" in front, the form in which it is read.
    if (pItem.isEmpty())
        throw eConvertError(QStringLiteral("'$' is not a valid integer value"));
    quint32 value = 0;
    for (const QChar c : pItem) {
        const int digit = DigitValue(c, 16);
        if (digit < 0)
            throw eConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(pItem));
        value = value * 16 + static_cast<quint32>(digit);
        // The check runs after every digit, so "100" fails at its third digit (256) and a long
        // item cannot overflow value.
        if (value > 0xFF)
            throw eConvertError(QStringLiteral("'$%1' is not a valid error byte").arg(pItem));
    }
    return static_cast<quint8>(value);
}

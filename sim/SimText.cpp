/*
 * Writes and reads the simulated instruments' protocol fields. Reals use a fixed scientific form,
 * booleans are TRUE or FALS, and numbers and dd.mm.yyyy dates are zero-padded. The parsers are
 * strict: they return an empty optional for any field they do not accept instead of repairing it.
 * The time-of-day parser builds on the unsigned parser and adds a two-digit limit per part and
 * 12-hour conversion.
 */
#include "sim/SimText.h"

#include <QList>
#include <cmath>

QByteArray SimFormatReal(double pValue)
{
    // The equality test also catches -0.0, which compares equal to 0.0. NaN and both infinities
    // are written as 0.000000E+00.
    if (pValue == 0.0 || !std::isfinite(pValue))
        pValue = 0.0; // no "-0.000000E+00", no words for infinities
    // QByteArray::number ignores the locale and writes at least two exponent digits.
    return QByteArray::number(pValue, 'E', 6);
}

QByteArray SimFormatBoolean(bool pValue)
{
    return pValue ? QByteArrayLiteral("TRUE") : QByteArrayLiteral("FALS");
}

QByteArray SimFormatPadded(unsigned pValue, int pDigits)
{
    // rightJustified only pads and never truncates: 7 with three digits gives "007", while 1234
    // with two digits stays "1234".
    return QByteArray::number(pValue).rightJustified(pDigits, '0');
}

QByteArray SimFormatDate(const QDate &pDate)
{
    return SimFormatPadded(static_cast<unsigned>(pDate.day()), 2) + '.'
           + SimFormatPadded(static_cast<unsigned>(pDate.month()), 2) + '.'
           + SimFormatPadded(static_cast<unsigned>(pDate.year()), 4);
}

std::optional<double> SimParseReal(const QByteArray &pField)
{
    if (pField.isEmpty() || pField.contains(' ') || pField.contains(','))
        return std::nullopt;
    bool ok = false;
    const double value = pField.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<unsigned> SimParseUnsigned(const QByteArray &pField)
{
    // At most nine digits keep the value below 1,000,000,000, well inside unsigned, so toUInt
    // cannot overflow. A sign, space or point fails the digit loop.
    if (pField.isEmpty() || pField.size() > 9)
        return std::nullopt;
    for (char c : pField)
        if (c < '0' || c > '9')
            return std::nullopt;
    return pField.toUInt();
}

std::optional<bool> SimParseBoolean(const QByteArray &pField)
{
    if (pField == "TRUE")
        return true;
    if (pField == "FALS")
        return false;
    return std::nullopt;
}

std::optional<QTime> SimParseTimeOfDay(const QByteArray &pField)
{
    QByteArray text = pField.trimmed().toUpper();
    int addHours = 0;
    bool twelveHour = false;
    // Example: " 2:05 pm " trims and upper-cases to "2:05 PM", sets addHours to 12 and leaves
    // "2:05" to split.
    if (text.endsWith("AM") || text.endsWith("PM")) {
        twelveHour = true;
        addHours = text.endsWith("PM") ? 12 : 0;
        text = text.left(text.size() - 2).trimmed();
    }
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const auto n = SimParseUnsigned(parts[i]);
        // Each part must be one or two digits, so "2:5" passes but "002:05" is refused.
        if (!n || parts[i].size() > 2)
            return std::nullopt;
        numbers[i] = static_cast<int>(*n);
    }
    if (twelveHour) {
        if (numbers[0] < 1 || numbers[0] > 12)
            return std::nullopt;
        // 12 AM maps to 0, 12 PM to 12, and 2 PM to 2 + 12 = 14. Hours outside 1 to 12 were
        // already refused above.
        numbers[0] = numbers[0] % 12 + addHours;
    }
    // QTime's own check refuses minutes or seconds above 59 and 24-hour values such as "24:00".
    const QTime time(numbers[0], numbers[1], numbers[2]);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

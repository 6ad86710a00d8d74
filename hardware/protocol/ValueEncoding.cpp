/*
 * Writes values as the argument texts of instrument commands. Booleans become fixed four-letter
 * words, integers are zero-padded, and reals use locale-independent scientific notation. Times,
 * dates, durations and operation hours become fixed-width fields joined by separators. The date
 * and time encoders first split a tDateTime with DecodeTime, DecodeDate or TimeOf, and
 * EncodeOperationHours builds on SplitOperationHours.
 */
#include "hardware/protocol/ValueEncoding.h"

#include "core/ConvertError.h"

#include <charconv>
#include <cmath>

QString EncodeBoolean(bool pValue)
{
    return QString::fromLatin1(BooleanWords[pValue ? 1 : 0]);
}

QString EncodeUnsigned(quint32 pValue)
{
    return QString::number(pValue);
}

QString EncodePadded(quint32 pValue, int pDigits)
{
    return QString::number(pValue).rightJustified(pDigits, u'0');
}

QString EncodeReal(long double pValue)
{
    if (!std::isfinite(pValue))
        throw eConvertError(QStringLiteral("Invalid floating point value"));
    // -0 compares equal to 0, so this assignment replaces it with positive zero.
    if (pValue == 0)
        pValue = 0; // no "-0.000000E+00"
    // to_chars is locale independent: always ".", whatever LC_NUMERIC or QLocale say.
    char buffer[64];
    // Precision 6 gives six digits after the point: 1.5 becomes "1.500000e+00", far shorter than
    // the 64-byte buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, pValue, std::chars_format::scientific, 6);
    // result.ptr marks the end of the written text, since to_chars writes no terminating null.
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    return text.toUpper(); // "1.500000e+00" -> "1.500000E+00"
}

QString EncodeTime(tDateTime pTime)
{
    const tTimeParts parts = DecodeTime(pTime);
    return QStringLiteral("%1:%2:%3")
        .arg(parts.Hour, 2, 10, QLatin1Char('0'))
        .arg(parts.Minute, 2, 10, QLatin1Char('0'))
        .arg(parts.Second, 2, 10, QLatin1Char('0'));
}

QString ShortTimeFormat(const QLocale &)
{
    // The instrument reads hours and minutes, two digits each, 24 hours: whatever the locale writes ("9:05 AM" in
    // English, "09:05:00" in the C locale, "9.05" in Finnish) would reach it unread or misread.
    return QStringLiteral("HH:mm");
}

QString EncodeShortTime(tDateTime pTime, const QLocale &pLocale)
{
    return TimeOf(pTime).toString(ShortTimeFormat(pLocale));
}

QString EncodeVorlaDate(tDateTime pDate, tVorlaDateFormat pFormat)
{
    const tDateParts parts = DecodeDate(pDate);
    const QString day = QStringLiteral("%1").arg(parts.Day, 2, 10, QLatin1Char('0'));
    const QString month = QStringLiteral("%1").arg(parts.Month, 2, 10, QLatin1Char('0'));
    // The year is padded to four digits, so year 24 becomes "0024".
    const QString year = QStringLiteral("%1").arg(parts.Year, 4, 10, QLatin1Char('0'));
    switch (pFormat) {
    case tVorlaDateFormat::dfDayMonthYearDot:
        return day + u'.' + month + u'.' + year;
    case tVorlaDateFormat::dfDayMonthYearSlash:
        return day + u'/' + month + u'/' + year;
    case tVorlaDateFormat::dfMonthDayYearSlash:
        return month + u'/' + day + u'/' + year;
    case tVorlaDateFormat::dfYearMonthDayMinus:
        return year + u'-' + month + u'-' + day;
    }
    // Reached for an enum value outside the four formats, such as one cast from a bad number.
    throw eConvertError(QStringLiteral("Invalid date format %1").arg(static_cast<int>(pFormat)));
}

QString EncodeDotDate(tDateTime pDate)
{
    return EncodeVorlaDate(pDate, tVorlaDateFormat::dfDayMonthYearDot);
}

QString EncodeDuration(quint32 pHours, quint32 pMinutes, quint32 pSeconds)
{
    // For 1 hour 30 minutes this gives "0001:30:00"; a field longer than its width is written
    // whole.
    return EncodePadded(pHours, 4) + u':' + EncodePadded(pMinutes, 2) + u':' + EncodePadded(pSeconds, 2);
}

tOperationHours SplitOperationHours(quint32 pHours)
{
    // For 10000 hours: 10000 / 8760 = 1 year, (10000 % 8760) / 24 = 1240 / 24 = 51 days, and 10000
    // % 24 = 16 hours. Taking hours from the total works because 8760 is a multiple of 24.
    return {pHours / 8760, (pHours % 8760) / 24, pHours % 24};
}

QString EncodeOperationHours(quint32 pHours)
{
    const tOperationHours parts = SplitOperationHours(pHours);
    // Field widths are 2, 3 and 2, so 10000 hours becomes "01:051:16"; more than 99 years is
    // written whole.
    return EncodePadded(parts.Years, 2) + u':' + EncodePadded(parts.Days, 3) + u':' + EncodePadded(parts.Hours, 2);
}

QString EncodePIN(const QString &pPIN)
{
    return pPIN;
}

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
    if (pValue == 0)
        pValue = 0; // no "-0.000000E+00"
    // to_chars is locale independent: always ".", whatever LC_NUMERIC or QLocale say.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, pValue, std::chars_format::scientific, 6);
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

QString ShortTimeFormat(const QLocale &pLocale)
{
    // Keep the order of hours, minutes and seconds and their zero padding; everything else (separators,
    // AM/PM markers, spaces) goes, and the parts are joined with ":".
    const QString source = pLocale.timeFormat(QLocale::ShortFormat);
    QStringList parts;
    for (qsizetype i = 0; i < source.size();) {
        const QChar c = source.at(i);
        if (c == u'\'') { // quoted literal text
            const qsizetype end = source.indexOf(u'\'', i + 1);
            i = end < 0 ? source.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < source.size() && source.at(i + run) == c)
            ++run;
        const bool padded = run >= 2;
        if (c == u'h' || c == u'H')
            parts.append(padded ? QStringLiteral("HH") : QStringLiteral("H"));
        else if (c == u'm')
            parts.append(padded ? QStringLiteral("mm") : QStringLiteral("m"));
        else if (c == u's')
            parts.append(padded ? QStringLiteral("ss") : QStringLiteral("s"));
        i += run;
    }
    if (!parts.contains(QStringLiteral("HH")) && !parts.contains(QStringLiteral("H")))
        return QStringLiteral("HH:mm");
    return parts.join(u':');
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
    throw eConvertError(QStringLiteral("Invalid date format %1").arg(static_cast<int>(pFormat)));
}

QString EncodeDotDate(tDateTime pDate)
{
    return EncodeVorlaDate(pDate, tVorlaDateFormat::dfDayMonthYearDot);
}

QString EncodeDuration(quint32 pHours, quint32 pMinutes, quint32 pSeconds)
{
    return EncodePadded(pHours, 4) + u':' + EncodePadded(pMinutes, 2) + u':' + EncodePadded(pSeconds, 2);
}

tOperationHours SplitOperationHours(quint32 pHours)
{
    return {pHours / 8760, (pHours % 8760) / 24, pHours % 24};
}

QString EncodeOperationHours(quint32 pHours)
{
    const tOperationHours parts = SplitOperationHours(pHours);
    return EncodePadded(parts.Years, 2) + u':' + EncodePadded(parts.Days, 3) + u':' + EncodePadded(parts.Hours, 2);
}

QString EncodePIN(const QString &pPIN)
{
    return pPIN;
}

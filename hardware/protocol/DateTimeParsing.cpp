/*
 * Parses the date and time texts of instrument answers into tDateTime values. SplitDigits does the
 * shared work: it cuts a text at one separator, checks each part's digit count against its rule,
 * and writes the numbers into the caller's array. ParseTime and ParseDate put the parts in order
 * and let TryEncodeTime or TryEncodeDate refuse impossible values. ParseVorlaDate first reads the
 * leading format code, then hands the date part to ParseDate. Every failure ends in eConvertError.
 */
#include "hardware/protocol/DateTimeParsing.h"

#include "core/ConvertError.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/NumberParsing.h"

#include <initializer_list>

namespace {

// How many digits one part of a date or time may have.
struct tDigits
{
    int Min, Max;
};
constexpr tDigits cOneOrTwo{1, 2};
constexpr tDigits cYear{4, 4};

// Splits pText at pSeparator into one decimal number per rule; false when the count, a digit or a length is wrong.
bool SplitDigits(const QString &pText, QChar pSeparator, std::initializer_list<tDigits> pRules, int *pParts)
{
    // Empty parts are kept by split, so "1::2" yields three parts and the empty one fails its
    // minimum length.
    const QStringList parts = pText.split(pSeparator);
    if (parts.size() != static_cast<qsizetype>(pRules.size()))
        return false;
    int i = 0;
    for (const tDigits rule : pRules) {
        const QString &part = parts.at(i);
        if (part.size() < rule.Min || part.size() > rule.Max)
            return false;
        int value = 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
            // A part has at most four digits, so the value cannot overflow; "07" gives 7.
            value = value * 10 + (c.unicode() - u'0');
        }
        pParts[i++] = value;
    }
    return true;
}

[[noreturn]] void NotADate(const QString &pText)
{
    throw eConvertError(QStringLiteral("'%1' is not a valid date").arg(pText));
}

} // namespace

tDateTime ParseTime(const QString &pText)
{
    int parts[3] = {0, 0, 0};
    // Three parts are tried first; "12:30" fails that on the count before anything is written, so
    // the seconds stay 0.
    if (!SplitDigits(pText, u':', {cOneOrTwo, cOneOrTwo, cOneOrTwo}, parts)
        && !SplitDigits(pText, u':', {cOneOrTwo, cOneOrTwo}, parts))
        throw eConvertError(QStringLiteral("'%1' is not a valid time").arg(pText));
    tDateTime result = 0;
    // The split checks only digits and lengths; whether hours, minutes and seconds are in range is
    // left to TryEncodeTime.
    if (!TryEncodeTime(parts[0], parts[1], parts[2], 0, result))
        throw eConvertError(QStringLiteral("'%1' is not a valid time").arg(pText));
    return result;
}

tDateTime ParseDate(const QString &pText, tVorlaDateFormat pFormat)
{
    const auto format = static_cast<std::size_t>(pFormat);
    // A format ordinal beyond the separator table is refused before it can index it.
    if (format >= VorlaDateFormatSeparators.size())
        NotADate(pText);
    const QChar separator = QLatin1Char(VorlaDateFormatSeparators[format]);
    // Day and month take one or two digits, the year four.
    int parts[3] = {0, 0, 0};
    const bool split = pFormat == tVorlaDateFormat::dfYearMonthDayMinus
                           ? SplitDigits(pText, separator, {cYear, cOneOrTwo, cOneOrTwo}, parts)
                           : SplitDigits(pText, separator, {cOneOrTwo, cOneOrTwo, cYear}, parts);
    if (!split)
        NotADate(pText);
    int year = 0, month = 0, day = 0;
    // Maps positions to year, month and day; for parts {12, 31, 2024} the month-first format gives
    // month 12, day 31, year 2024.
    switch (pFormat) {
    case tVorlaDateFormat::dfDayMonthYearDot:
    case tVorlaDateFormat::dfDayMonthYearSlash:
        day = parts[0], month = parts[1], year = parts[2];
        break;
    case tVorlaDateFormat::dfMonthDayYearSlash:
        month = parts[0], day = parts[1], year = parts[2];
        break;
    case tVorlaDateFormat::dfYearMonthDayMinus:
        year = parts[0], month = parts[1], day = parts[2];
        break;
    }
    tDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        NotADate(pText);
    return result;
}

tDateTime ParseDotDate(const QString &pText)
{
    return ParseDate(pText, tVorlaDateFormat::dfDayMonthYearDot);
}

tVorlaDate ParseVorlaDate(const QString &pAnswer)
{
    const QStringList fields = SplitFields(pAnswer, 2);
    const qint32 code = ParseInteger(fields.at(0));
    // A code outside the pattern table yields no format and raises with the code in the message.
    const auto format = EnumFromOrdinal<tVorlaDateFormat, VorlaDateFormatPatterns.size()>(code);
    if (!format)
        throw eConvertError(QStringLiteral("Invalid date format code %1").arg(code));
    return {ParseDate(fields.at(1), *format), *format};
}

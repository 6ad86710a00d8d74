#include "core/DateTime.h"

#include "core/ConvertError.h"

#include <algorithm>
#include <cmath>

namespace {

// A function, not a global object: other globals may encode dates while the program's globals are still being
// set up.
QDate Epoch()
{
    return QDate(1899, 12, 30);
}

// Whole days and milliseconds of the day after rounding to the millisecond.
struct tSplit
{
    qint64 Days;
    qint64 MSecs;
};

// std::trunc for a finite value, without the library call: below 2^52 the conversion to an integer cuts the
// fraction exactly; above, the value has none. (A negative value above -1 gives 0 rather than -0, which the
// callers here do not tell apart.)
double Truncated(double pValue)
{
    return std::fabs(pValue) < 4503599627370496.0 ? static_cast<double>(static_cast<qint64>(pValue)) : pValue;
}

tSplit Split(tDateTime pValue)
{
    if (!std::isfinite(pValue))
        return {0, 0};
    double whole = Truncated(pValue);
    // Rounded half away from zero, as llround does: the fraction of a number below 2^52 is exact.
    const double scaled = std::fabs(pValue - whole) * cMSecsPerDay;
    const double scaledWhole = Truncated(scaled);
    qint64 msecs = static_cast<qint64>(scaledWhole) + (scaled - scaledWhole >= 0.5 ? 1 : 0);
    if (msecs >= static_cast<qint64>(cMSecsPerDay)) {
        msecs = 0;
        whole += pValue < 0 ? -1.0 : 1.0;
    }
    // Keep the day count inside what QDate can represent.
    whole = std::clamp(whole, -3.0e6, 3.0e6);
    return {static_cast<qint64>(whole), msecs};
}

} // namespace

bool TryEncodeDate(int pYear, int pMonth, int pDay, tDateTime &pResult)
{
    if (pYear < 1 || pYear > 9999)
        return false;
    const QDate date(pYear, pMonth, pDay);
    if (!date.isValid())
        return false;
    pResult = static_cast<double>(Epoch().daysTo(date));
    return true;
}

bool TryEncodeTime(int pHour, int pMinute, int pSecond, int pMSec, tDateTime &pResult)
{
    if (pHour < 0 || pHour > 23 || pMinute < 0 || pMinute > 59 || pSecond < 0 || pSecond > 59 || pMSec < 0
        || pMSec > 999)
        return false;
    pResult = ((pHour * 3600.0 + pMinute * 60.0 + pSecond) * 1000.0 + pMSec) / cMSecsPerDay;
    return true;
}

tDateTime EncodeDate(int pYear, int pMonth, int pDay)
{
    tDateTime result = 0;
    if (!TryEncodeDate(pYear, pMonth, pDay, result))
        throw eConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

tDateTime EncodeTime(int pHour, int pMinute, int pSecond, int pMSec)
{
    tDateTime result = 0;
    if (!TryEncodeTime(pHour, pMinute, pSecond, pMSec, result))
        throw eConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

tDateTime ComposeDateTime(tDateTime pDate, tDateTime pTime)
{
    const double date = std::trunc(pDate);
    const double time = std::fabs(pTime - std::trunc(pTime));
    return date < 0 ? date - time : date + time;
}

QDate DateOf(tDateTime pValue)
{
    return Epoch().addDays(Split(pValue).Days);
}

QTime TimeOf(tDateTime pValue)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(Split(pValue).MSecs));
}

tDateTimeSplit SplitDateTime(tDateTime pValue)
{
    const tSplit split = Split(pValue);
    return {split.Days, split.MSecs};
}

tDateParts DecodeDays(qint64 pDays)
{
    int year = 0, month = 0, day = 0;
    const QDate date = Epoch().addDays(pDays);
    date.getDate(&year, &month, &day);
    return {year, month, day, date.dayOfWeek() % 7 + 1};
}

tTimeParts DecodeMSecs(qint64 pMSecs)
{
    // What QTime reads from the milliseconds of a day, without building one for every value.
    if (pMSecs >= 0 && pMSecs < static_cast<qint64>(cMSecsPerDay)) {
        const int msecs = static_cast<int>(pMSecs);
        return {msecs / 3600000, msecs % 3600000 / 60000, msecs / 1000 % 60, msecs % 1000};
    }
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(pMSecs));
    return {time.hour(), time.minute(), time.second(), time.msec()};
}

tDateParts DecodeDate(tDateTime pValue)
{
    return DecodeDays(Split(pValue).Days);
}

tTimeParts DecodeTime(tDateTime pValue)
{
    return DecodeMSecs(Split(pValue).MSecs);
}

QDateTime DateTimeToQDateTime(tDateTime pValue)
{
    return QDateTime(DateOf(pValue), TimeOf(pValue));
}

tDateTime QDateTimeToDateTime(const QDateTime &pValue)
{
    if (!pValue.isValid())
        return 0;
    const QDateTime local = pValue.toLocalTime();
    const double date = static_cast<double>(Epoch().daysTo(local.date()));
    return ComposeDateTime(date, local.time().msecsSinceStartOfDay() / cMSecsPerDay);
}

QDateTime WallClock(tDateTime pValue)
{
    return QDateTime(DateOf(pValue), TimeOf(pValue), Qt::UTC);
}

QString WallClockText(tDateTime pValue, const QString &pFormat)
{
    // The pattern names no zone, so none is written.
    return WallClock(pValue).toString(pFormat);
}

bool ParseWallClock(const QString &pText, const QString &pFormat, tDateTime &pResult)
{
    // Read as UTC: a local reading would refuse the hour summer time skips.
    const QDateTime stamp = QDateTime::fromString(pText + QStringLiteral(" UTC"), pFormat + QStringLiteral(" t"));
    if (!stamp.isValid() || stamp.timeSpec() != Qt::UTC)
        return false;
    pResult = ComposeDateTime(static_cast<double>(Epoch().daysTo(stamp.date())),
                              stamp.time().msecsSinceStartOfDay() / cMSecsPerDay);
    return true;
}

tDateTime Now()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

QString DurationText(double pSeconds)
{
    // Not a number counts as none; a span past any log's length is cut rather than overflowing.
    const qint64 seconds = std::isnan(pSeconds) ? 0 : qRound64(std::clamp(pSeconds, 0.0, 1e15));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString LocaleDatePattern(const QLocale &pLocale)
{
    QString pattern = pLocale.dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QStringLiteral("yyyy")))
        pattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return pattern;
}

QString WallClockShown(tDateTime pValue, bool pMilliseconds)
{
    return WallClockText(pValue, LocaleDatePattern() + (pMilliseconds ? QStringLiteral(" HH:mm:ss.zzz")
                                                                      : QStringLiteral(" HH:mm:ss")));
}

QString LocalTimeShown(const QDateTime &pMoment)
{
    return pMoment.toLocalTime().toString(LocaleDatePattern() + QStringLiteral(" HH:mm:ss t"));
}

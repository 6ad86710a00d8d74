#pragma once

#include <QDateTime>
#include <QLocale>
#include <cstdint>

// Date-time values as the instruments and the log files count them: days since 30 December 1899, the fraction
// being the time of day. A value before that day is negative; its fraction still counts forward from midnight,
// so -1.25 is 29 December 1899, 06:00.
using tDateTime = double;

constexpr double cSecondsPerDay = 86400.0;
constexpr double cMSecsPerDay = cSecondsPerDay * 1000.0;

// Days of the date; false (and nothing written) when the date does not exist.
bool TryEncodeDate(int pYear, int pMonth, int pDay, tDateTime &pResult);
// Fraction of the day; false when a part is out of range (hour 0-23, minute and second 0-59, millisecond 0-999).
bool TryEncodeTime(int pHour, int pMinute, int pSecond, int pMSec, tDateTime &pResult);

// As above; an impossible date or time raises eConvertError.
tDateTime EncodeDate(int pYear, int pMonth, int pDay);
tDateTime EncodeTime(int pHour, int pMinute, int pSecond, int pMSec);

// Joins a date (whole days) and a time of day (fraction) into one value, negative dates included.
tDateTime ComposeDateTime(tDateTime pDate, tDateTime pTime);

struct tDateParts
{
    int Year = 0, Month = 0, Day = 0;
    int DayOfWeek = 0; // 1 = Sunday … 7 = Saturday
};
struct tTimeParts
{
    int Hour = 0, Minute = 0, Second = 0, MSec = 0;
};

// Splits a value into its parts, rounded to the millisecond; a time that rounds up to midnight belongs to the
// next day.
tDateParts DecodeDate(tDateTime pValue);
tTimeParts DecodeTime(tDateTime pValue);

// A value as DecodeDate and DecodeTime split it: whole days since 30 December 1899 (kept inside the calendar's
// range) and the milliseconds of the day, after rounding to the millisecond.
struct tDateTimeSplit
{
    qint64 Days = 0;
    qint64 MSecs = 0; // 0 .. 86399999
};
tDateTimeSplit SplitDateTime(tDateTime pValue);
tDateParts DecodeDays(qint64 pDays);
tTimeParts DecodeMSecs(qint64 pMSecs);

// The value's date (whole days) and time of day (fraction) after the same rounding.
QDate DateOf(tDateTime pValue);
QTime TimeOf(tDateTime pValue);

// An instrument's time as text and back: a wall-clock time without a zone, which never passes through the
// computer's time zone, so a time in the hour that summer time skips or repeats there reads and writes as it is.
// WallClock holds it as UTC, which has no summer time (format it with a pattern without a zone). pFormat is a
// pattern of QDateTime without a zone; false (and nothing written) for a text that is no such time.
QDateTime WallClock(tDateTime pValue);
QString WallClockText(tDateTime pValue, const QString &pFormat);
bool ParseWallClock(const QString &pText, const QString &pFormat, tDateTime &pResult);

// The short date pattern of pLocale with the full year ("dd.MM.yyyy" in German, "M/d/yyyy" in American English):
// the dates of the instruments are shown as the language writes them, never with two-digit years.
QString LocaleDatePattern(const QLocale &pLocale = QLocale());
// An instrument's date and time as the language writes it (LocaleDatePattern and the time of day, "03.03.2026
// 08:00:00"), to the millisecond with pMilliseconds: what the windows and the protocol show. The command line's
// JSON writes ISO instead.
QString WallClockShown(tDateTime pValue, bool pMilliseconds = false);
// A moment as the user's clock shows it, with the zone's name ("03.03.2026 08:00:00 CET"): an absolute time, such
// as when a protocol was made.
QString LocalTimeShown(const QDateTime &pMoment);

// Local date and time, both ways; an invalid QDateTime gives 0 (30.12.1899 00:00). A time the local zone skips
// (summer time) gives an invalid QDateTime: an instrument's time is written with WallClockText.
QDateTime DateTimeToQDateTime(tDateTime pValue);
tDateTime QDateTimeToDateTime(const QDateTime &pValue);

// The current local date and time.
tDateTime Now();

// A span of time as h:mm:ss, the hours going on past a day ("26:03:04"), rounded to the second; the same in every
// language, and what the test tab reads back for a log counted from its start. A negative span gives 0:00:00.
QString DurationText(double pSeconds);

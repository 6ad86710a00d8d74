#pragma once

#include "core/DateTime.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// The number, date and time settings a date-time pattern is formatted with: the run-time library's format
// settings record. The device classes and the CSV export build one from the user's locale and then overwrite
// single fields (separators, short date pattern, long time pattern), so every field is public.
//
// The four patterns are in the pattern language of FormatDateTime below, not in Qt's: a "/" in ShortDateFormat
// stands for DateSeparator, a ":" in a time pattern for TimeSeparator.
struct tFormatSettings
{
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, d. mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QStringList ShortMonthNames; // 12 entries, January first
    QStringList LongMonthNames;
    QStringList ShortDayNames; // 7 entries, Sunday first (as tDateParts::DayOfWeek counts)
    QStringList LongDayNames;
    // The value is a span of time rather than a moment: h and hh count the whole days as 24 hours each (on the
    // 24-hour clock), so 2 days 1 hour reads 49. Off for moments.
    bool ElapsedHours = false;

    // The settings of a locale: its separators, names and patterns, the patterns turned into this pattern
    // language. A two-digit year of the locale's short date pattern is widened to four digits, as the desktop
    // settings of both supported languages have it (German dd.mm.yyyy, English (US) m/d/yyyy); the time-zone
    // field of Qt's long time pattern is dropped (the values carry no zone).
    static tFormatSettings FromLocale(const QLocale &pLocale);
};

// Formats pValue with pPattern in the date-time pattern language of the run-time library, which the CSV export,
// the value list and the log file use. Letters count in either case.
//
//   d dd          day, without / with leading zero       ddd dddd   short / long day name
//   ddddd         ShortDateFormat                         dddddd (or more d)   LongDateFormat
//   m mm          month, without / with leading zero      mmm mmmm (or more m)   short / long month name
//                 (m and mm right after an hour specifier, separators and quoted text between, are minutes)
//   yy            two-digit year (y, yy)                  yyyy       four-digit year (three or more y)
//   h hh          hour (24-hour clock unless an am/pm marker follows before the next hour specifier)
//   n nn          minute        s ss   second           z zz zzz   milliseconds, at least 1, 2, 3 digits
//   am/pm a/p     the marker in the case written ("am"/"pm", "A"/"P" …); ampm: TimeAMString or TimePMString
//   aaa aaaa      short / long day name
//   t tt          ShortTimeFormat / LongTimeFormat
//   c             ShortDateFormat, then a blank and LongTimeFormat unless the time is exactly midnight
//   /  :          DateSeparator, TimeSeparator
//   "…" '…'       copied without the quotes; an unterminated quote runs to the end of the pattern
//   anything else is copied.
// An empty pattern formats as "c". Patterns named inside patterns (c, t, tt, ddddd, dddddd) are expanded two
// levels deep at most, so a settings record whose patterns name each other cannot recurse without end.
// Hostile input cannot crash, hang or flood: a run of one letter is one specifier whatever its length, the work is
// linear in the pattern's length, and the result is cut at cMaxFormattedLength characters.
// Values outside the calendar's range are clamped by DecodeDate/DecodeTime (a non-finite value reads as 0,
// 30.12.1899 00:00); formatting never raises.
QString FormatDateTime(const QString &pPattern, tDateTime pValue, const tFormatSettings &pSettings);

// As above with the settings of pLocale (by default the user's locale).
QString FormatDateTime(const QString &pPattern, tDateTime pValue, const QLocale &pLocale = QLocale());

constexpr qsizetype cMaxFormattedLength = 65536;

// One pattern read once and then applied to many values, as FormatDateTime does it for one (FormatDateTime is
// this class): for a column of a hundred thousand time stamps the pattern is not read again for each. A copy of
// the settings' names and patterns is kept, so the settings record need not outlive it. Not for use from two
// threads at once (it remembers the date of the last value).
class tDateTimeFormatter
{
public:
    tDateTimeFormatter(const QString &pPattern, const tFormatSettings &pSettings);

    // Appends pValue formatted to pOut.
    void AppendTo(QString &pOut, tDateTime pValue) const;
    QString Format(tDateTime pValue) const;
    // pValue formatted into the bytes from pOut to pEnd, when every character is ASCII and there is room: the
    // end of what is written, else nullptr (and what is written means nothing).
    char *WriteAscii(char *pOut, char *pEnd, tDateTime pValue) const;

    enum class tStepKind : std::uint8_t { Text, Number, Name, AmPm };
    enum class tField : std::uint8_t
    {
        Year, Year2, Month, Day, DayOfWeek, Hour, Hour12, ElapsedHour, Minute, Second, MSec
    };
    struct tStep
    {
        tStepKind Kind = tStepKind::Text;
        tField Field = tField::Year;
        bool NotAtMidnight = false; // the time part of "c"
        int Digits = 0;
        QString Text;  // Text; AmPm: the morning's marker
        QString Text2; // AmPm: the afternoon's marker
        QStringList Names;
    };

private:
    // The steps from pFirstStep on; pPrefixLength, when given, gets the length written before step mPrefixSteps.
    template <class tOut>
    bool Run(tOut &pOut, const tDateTimeSplit &pSplit, std::size_t pFirstStep, qsizetype *pPrefixLength) const;

    std::vector<tStep> mSteps;
    bool mNeedsDate = false;
    bool mNeedsTime = false;
    // Consecutive values mostly fall on the same day.
    mutable bool mDateCached = false;
    mutable qint64 mCachedDays = 0;
    mutable tDateParts mCachedDate;
    // WriteAscii: the text of the steps before the first of the milliseconds, for the second it was written for.
    struct tPrefixKey
    {
        qint64 Days = 0;
        qint64 Second = 0;
        bool Midnight = false;
        bool operator==(const tPrefixKey &) const = default;
    };
    std::size_t mPrefixSteps = 0;
    mutable tPrefixKey mPrefixKey;
    mutable qsizetype mPrefixLength = -1; // -1: none kept
    mutable char mPrefix[128] = {};
};

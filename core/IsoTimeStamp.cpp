#include "core/IsoTimeStamp.h"

#include <QTimeZone>

#include <cstdio>
#include <cstdlib>

namespace {
char *Digits(char *pOut, int pValue, int pCount)
{
    for (int i = pCount - 1; i >= 0; --i) {
        pOut[i] = char('0' + pValue % 10);
        pValue /= 10;
    }
    return pOut + pCount;
}
} // namespace

int tIsoTimeStamp::OffsetAt(tDateTime pValue)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The wall-clock time read as UTC, moved back by the offset the zone has there: the moment the clock showed it.
    // The offset at that moment is the answer, unless the clock never showed that time (the hour skipped), where the
    // offset before the change stands.
    const QDateTime wall = WallClock(pValue);
    const int guess = zone.offsetFromUtc(wall);
    const int offset = zone.offsetFromUtc(wall.addSecs(-guess));
    if (offset == guess)
        return offset;
    const int other = zone.offsetFromUtc(wall.addSecs(-offset));
    return other == offset ? offset : std::min(offset, guess);
}

char *tIsoTimeStamp::Write(char *pOut, tDateTime pValue) const
{
    const tDateTimeSplit split = SplitDateTime(pValue);
    const tDateParts date = DecodeDays(split.Days);
    const tTimeParts time = DecodeMSecs(split.MSecs);
    const qint64 hour = split.Days * 24 + time.Hour;
    if (!mCached || hour != mCachedHour) {
        mCachedOffset = OffsetAt(pValue);
        mCachedHour = hour;
        mCached = true;
    }
    const int offset = mCachedOffset;
    const int minutes = std::abs(offset) / 60;
    char *out = pOut;
    if (date.Year < 0 || date.Year > 9999)
        return out + std::snprintf(out, cMaxLength, "%d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", date.Year,
                                   date.Month, date.Day, time.Hour, time.Minute, time.Second, time.MSec,
                                   offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    out = Digits(out, date.Year, 4);
    *out++ = '-';
    out = Digits(out, date.Month, 2);
    *out++ = '-';
    out = Digits(out, date.Day, 2);
    *out++ = 'T';
    out = Digits(out, time.Hour, 2);
    *out++ = ':';
    out = Digits(out, time.Minute, 2);
    *out++ = ':';
    out = Digits(out, time.Second, 2);
    *out++ = '.';
    out = Digits(out, time.MSec, 3);
    *out++ = offset < 0 ? '-' : '+';
    out = Digits(out, minutes / 60, 2);
    *out++ = ':';
    out = Digits(out, minutes % 60, 2);
    return out;
}

QString tIsoTimeStamp::Text(tDateTime pValue) const
{
    char buffer[cMaxLength];
    return QString::fromLatin1(buffer, Write(buffer, pValue) - buffer);
}

#pragma once

#include "core/DateTime.h"

#include <QString>

// A wall-clock time as ISO 8601 with the offset the computer's zone had at that time, to the millisecond:
// "2026-03-03T08:00:00.000+01:00". The instruments and the live values know no zone; their times are the
// computer's local times, and the offset lets another program place them on its own clock. A time the zone skips
// (the hour summer time begins) takes the offset before the change, as the clock on the wall read it.
class tIsoTimeStamp
{
public:
    // The longest text Write gives.
    static constexpr int cMaxLength = 32;

    // The text written from pOut on (at least cMaxLength bytes of room): its end.
    char *Write(char *pOut, tDateTime pValue) const;
    QString Text(tDateTime pValue) const;

    // The offset in seconds east of UTC that the computer's zone has at the wall-clock time pValue.
    static int OffsetAt(tDateTime pValue);

private:
    // Consecutive values mostly fall in the same hour, and an offset changes on whole hours at the most.
    mutable qint64 mCachedHour = -1;
    mutable int mCachedOffset = 0;
    mutable bool mCached = false;
};

#include "analysis/PhaseTiming.h"

#include "analysis/ErrorCursor.h"
#include "analysis/TestEvaluation.h"
#include "export/LogValueLists.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr qsizetype cChunk = 4096;
// A rise or a fall has ended when the pressure has not moved on by more than the threshold for this long (at least
// three logging intervals).
constexpr double cQuietSeconds = 60;

qsizetype Rows(const tLogValueLists &pLists)
{
    return std::min(pLists.mMesswertlisteZeit.size(), pLists.mMesswertlisteDruck.size());
}

// Calls pVisit(row, stamp, value) for each valid value from pFirst on until it returns false.
template <class tVisit>
void ForValid(const tLogValueLists &pLists, qsizetype pFirst, qsizetype pEnd, tVisit &&pVisit)
{
    const tLogValueColumn &values = pLists.mMesswertlisteDruck;
    tErrorCursor cursor(values.Errors(), pFirst);
    tDateTime stamps[cChunk];
    for (qsizetype chunk = pFirst; chunk < pEnd; chunk += cChunk) {
        const qsizetype count = std::min(cChunk, pEnd - chunk);
        pLists.mMesswertlisteZeit.Read(chunk, count, stamps);
        for (qsizetype k = 0; k < count; ++k) {
            const qsizetype row = chunk + k;
            if (cursor.IsError(row))
                continue;
            const double value = double(values[row]);
            if (!std::isfinite(value))
                continue;
            if (!pVisit(row, stamps[k], value))
                return;
        }
    }
}

// The quiet time after which a rise or a fall counts as ended: a minute, or three logging intervals where the log
// is coarser.
double QuietDays(const tLogValueLists &pLists, qsizetype pRow)
{
    double interval = 0;
    if (pRow + 1 < Rows(pLists))
        interval = pLists.mMesswertlisteZeit[pRow + 1] - pLists.mMesswertlisteZeit[pRow];
    return std::max(cQuietSeconds / cSecondsPerDay, 3 * interval);
}
} // namespace

qsizetype tPhaseTiming::RowAt(const tLogValueLists &pLists, tDateTime pStamp)
{
    const auto begin = pLists.mMesswertlisteZeit.begin();
    return std::lower_bound(begin, begin + Rows(pLists), pStamp - cStampTolerance) - begin;
}

std::optional<tDateTime> tPhaseTiming::EndOfPressurisation(const tLogValueLists &pLists, tDateTime pFrom,
                                                           std::optional<double> pTarget, double pStep)
{
    const qsizetype rows = Rows(pLists);
    const qsizetype from = RowAt(pLists, pFrom);
    double level = 0;
    if (pTarget) {
        level = *pTarget;
    } else {
        bool any = false;
        level = -std::numeric_limits<double>::infinity();
        ForValid(pLists, from, rows, [&](qsizetype, tDateTime, double pValue) {
            level = std::max(level, pValue);
            any = true;
            return true;
        });
        if (!any)
            return std::nullopt;
    }
    // Steps of the display and a little of the level are no rise: a pressure held by hand wavers by that much.
    const double threshold = std::max(3 * pStep, 0.005 * std::abs(level));
    qsizetype reached = -1;
    ForValid(pLists, from, rows, [&](qsizetype pRow, tDateTime, double pValue) {
        if (pValue < level - threshold)
            return true;
        reached = pRow;
        return false;
    });
    if (reached < 0)
        return std::nullopt;
    const double quiet = QuietDays(pLists, reached);
    tDateTime risen = pLists.mMesswertlisteZeit[reached];
    double risenValue = double(pLists.mMesswertlisteDruck[reached]), highestValue = risenValue;
    ForValid(pLists, reached + 1, rows, [&](qsizetype, tDateTime pStamp, double pValue) {
        if (pStamp - risen > quiet || pValue < highestValue - threshold)
            return false;
        if (pValue > risenValue + threshold) {
            risen = pStamp;
            risenValue = pValue;
        }
        highestValue = std::max(highestValue, pValue);
        return true;
    });
    // The top of the rise: the first value that comes within a little of the highest. A slow creep after it
    // (warming) belongs to the first phase, not to the pumping.
    const double near = std::max(2 * pStep, 0.0005 * std::abs(highestValue));
    tDateTime top = risen;
    ForValid(pLists, reached, rows, [&](qsizetype, tDateTime pStamp, double pValue) {
        if (pValue < highestValue - near)
            return true;
        top = pStamp;
        return false;
    });
    return top;
}

std::optional<tDateTime> tPhaseTiming::EndOfRelease(const tLogValueLists &pLists, tDateTime pFrom, double pRelease,
                                                    double pStep)
{
    const qsizetype rows = Rows(pLists);
    const qsizetype from = RowAt(pLists, pFrom);
    const double threshold = std::max(3 * pStep, 0.05 * pRelease);
    double highest = -std::numeric_limits<double>::infinity();
    qsizetype falling = -1;
    ForValid(pLists, from, rows, [&](qsizetype pRow, tDateTime, double pValue) {
        highest = std::max(highest, pValue);
        if (pValue > highest - 0.5 * pRelease)
            return true;
        falling = pRow;
        return false;
    });
    if (falling < 0)
        return std::nullopt;
    const double quiet = QuietDays(pLists, falling);
    tDateTime fell = pLists.mMesswertlisteZeit[falling];
    double fellValue = double(pLists.mMesswertlisteDruck[falling]), lowestValue = fellValue;
    ForValid(pLists, falling + 1, rows, [&](qsizetype, tDateTime pStamp, double pValue) {
        if (pStamp - fell > quiet || pValue > lowestValue + threshold)
            return false;
        if (pValue < fellValue - threshold) {
            fell = pStamp;
            fellValue = pValue;
        }
        lowestValue = std::min(lowestValue, pValue);
        return true;
    });
    // The foot of the fall: the first value within a little of the lowest, not the slow loss after it (that is the
    // next phase's).
    const double near = std::max(2 * pStep, 0.0005 * std::abs(lowestValue));
    tDateTime foot = fell;
    ForValid(pLists, falling, rows, [&](qsizetype, tDateTime pStamp, double pValue) {
        if (pValue > lowestValue + near)
            return true;
        foot = pStamp;
        return false;
    });
    return foot;
}

double tPhaseTiming::LargestGap(const tLogValueLists &pLists, tDateTime pFrom, tDateTime pTo)
{
    const qsizetype first = RowAt(pLists, pFrom);
    const auto begin = pLists.mMesswertlisteZeit.begin();
    const qsizetype end = std::upper_bound(begin + first, begin + Rows(pLists), pTo + cStampTolerance) - begin;
    double largest = 0;
    tDateTime previous = pFrom;
    ForValid(pLists, first, end, [&](qsizetype, tDateTime pStamp, double) {
        largest = std::max(largest, pStamp - previous);
        previous = pStamp;
        return true;
    });
    largest = std::max(largest, pTo - previous);
    // To the millisecond: a stamp's sum carries noise below it.
    return std::round(largest * cSecondsPerDay * 1000.0) / 1000.0;
}

#pragma once

#include "core/DateTime.h"

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <vector>

// One reading of the live values: when it was taken and what came. A value that could not be read is NaN; a
// reading with neither value is a gap (the instrument did not answer).
struct tLiveSample
{
    static constexpr double cNone = std::numeric_limits<double>::quiet_NaN();

    tDateTime Time = 0;
    double Pressure = cNone;
    double Temperature = cNone;

    static tLiveSample Gap(tDateTime pTime) { return {pTime, cNone, cNone}; }
    bool IsGap() const { return !std::isfinite(Pressure) && !std::isfinite(Temperature); }
};

// Smallest, largest and mean of the values of one quantity since the start.
struct tLiveStatistics
{
    qint64 Count = 0;
    double Minimum = tLiveSample::cNone;
    double Maximum = tLiveSample::cNone;
    double Sum = 0;

    void Add(double pValue);
    double Mean() const { return Count > 0 ? Sum / double(Count) : tLiveSample::cNone; }
};

// The live values of the last hours for the trend: a ring of fixed capacity, so that the memory stays bounded
// however long the page stays open; the oldest readings leave it first. A silence of the instrument is kept as
// one gap entry (not as one per missed reading), so the curve breaks there instead of joining across it.
// The statistics cover every value since the start (or Clear), also those the ring no longer holds.
class tLiveValueRing
{
public:
    // A day of readings at two a second, the fastest the windows poll.
    static constexpr qsizetype cDayAtTwoHertz = 24 * 3600 * 2;

    explicit tLiveValueRing(qsizetype pCapacity = cDayAtTwoHertz);

    // A reading; one with neither value counts as a gap.
    void Append(const tLiveSample &pSample);
    // The instrument did not answer at pTime: a gap, unless the newest entry already is one.
    void AppendGap(tDateTime pTime);
    void Clear();

    qsizetype Size() const { return mSize; }
    qsizetype Capacity() const { return qsizetype(mEntries.size()); }
    bool IsEmpty() const { return mSize == 0; }
    // Entry pIndex, 0 the oldest kept.
    const tLiveSample &At(qsizetype pIndex) const { return mEntries[std::size_t((mFirst + pIndex) % Capacity())]; }
    const tLiveSample &Newest() const { return At(mSize - 1); }
    // Entries appended since the start; entry pIndex is the (Appended() - Size() + pIndex)-th of them, so a
    // position remembered as this count stays meaningful while old entries leave.
    qint64 Appended() const { return mAppended; }
    // The index of the first entry not older than pTime (Size() when there is none).
    qsizetype FirstAtOrAfter(tDateTime pTime) const;

    const tLiveStatistics &PressureStatistics() const { return mPressure; }
    const tLiveStatistics &TemperatureStatistics() const { return mTemperature; }

    // Bytes the ring holds, for the benchmarks' figures.
    qsizetype MemoryBytes() const { return Capacity() * qsizetype(sizeof(tLiveSample)); }

private:
    void Put(const tLiveSample &pSample);

    std::vector<tLiveSample> mEntries;
    qsizetype mFirst = 0;
    qsizetype mSize = 0;
    qint64 mAppended = 0;
    tLiveStatistics mPressure;
    tLiveStatistics mTemperature;
};

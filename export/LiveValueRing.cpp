#include "export/LiveValueRing.h"

#include <algorithm>

void tLiveStatistics::Add(double pValue)
{
    if (!std::isfinite(pValue))
        return;
    Minimum = Count == 0 ? pValue : std::min(Minimum, pValue);
    Maximum = Count == 0 ? pValue : std::max(Maximum, pValue);
    Sum += pValue;
    ++Count;
}

tLiveValueRing::tLiveValueRing(qsizetype pCapacity) : mEntries(std::size_t(std::max<qsizetype>(pCapacity, 2)))
{
}

void tLiveValueRing::Put(const tLiveSample &pSample)
{
    const qsizetype capacity = Capacity();
    if (mSize < capacity) {
        mEntries[std::size_t((mFirst + mSize) % capacity)] = pSample;
        ++mSize;
    } else {
        mEntries[std::size_t(mFirst)] = pSample;
        mFirst = (mFirst + 1) % capacity;
    }
    ++mAppended;
}

void tLiveValueRing::Append(const tLiveSample &pSample)
{
    if (pSample.IsGap()) {
        AppendGap(pSample.Time);
        return;
    }
    Put(pSample);
    mPressure.Add(pSample.Pressure);
    mTemperature.Add(pSample.Temperature);
}

void tLiveValueRing::AppendGap(tDateTime pTime)
{
    // A ring of gaps would push the values out without telling anything new.
    if (mSize > 0 && Newest().IsGap())
        return;
    Put(tLiveSample::Gap(pTime));
}

void tLiveValueRing::Clear()
{
    mFirst = mSize = 0;
    mAppended = 0;
    mPressure = {};
    mTemperature = {};
}

qsizetype tLiveValueRing::FirstAtOrAfter(tDateTime pTime) const
{
    // The readings come in the order of time, so the kept ones are sorted.
    qsizetype low = 0, high = mSize;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (At(middle).Time < pTime)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

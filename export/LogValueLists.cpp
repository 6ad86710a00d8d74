/*
 * Implements the columns of a log's value lists and the lists that hold them. A value column keeps
 * the instrument's floats and converts each one when it is read. Once a value is given as it is
 * (append, prepend), it converts every stored value once and keeps converted numbers from then on.
 * A time column keeps runs of rows counted from an anchor and works out each stamp when it is
 * read, until append writes every stamp out as a list. Builders call SetStep or SetConversion
 * first, since both empty the column.
 */
#include "export/LogValueLists.h"

#include <algorithm>

// --- tLogValueColumn ------------------------------------------------------------------------------------------

void tLogValueColumn::KeepAsGiven()
{
    // Once a column keeps values as given, it stays that way: later stored values are converted as
    // they are appended.
    if (mAsGiven)
        return;
    // Each stored value goes through the current conversion, so the column reads the same numbers
    // as before; dropping mStored keeps only one copy in memory.
    mValues.reserve(qsizetype(mStored.size()));
    for (float stored : mStored)
        mValues.append(mConversion(stored));
    mStored = {};
    mAsGiven = true;
}

void tLogValueColumn::append(tExtended pValue)
{
    KeepAsGiven();
    mValues.append(pValue);
}

void tLogValueColumn::prepend(tExtended pValue)
{
    KeepAsGiven();
    mValues.prepend(pValue);
    // Error positions move one place on with their values; the new value at 0 is not marked.
    for (qsizetype &error : mErrors)
        ++error;
}

void tLogValueColumn::clear()
{
    mStored = {};
    mErrors = {};
    mValues.clear();
    // Back in stored mode, the next AppendStored keeps floats again.
    mAsGiven = false;
}

void tLogValueColumn::reserve(qsizetype pCount)
{
    // Reserves in whichever list the next values go to.
    if (mAsGiven)
        mValues.reserve(pCount);
    else
        mStored.reserve(std::size_t(pCount));
}

void tLogValueColumn::SetConversion(const tLogValueConversion &pConversion)
{
    // Clearing comes first, since values stored under the old conversion would otherwise read
    // through the new one.
    clear();
    mConversion = pConversion;
    // A factor of 1 and degrees Celsius leave every value as it is (also a NaN or an infinity): read without the
    // arithmetic, which the list, the chart and the export do for every value.
    using tKind = tLogValueConversion::tKind;
    // For example, Divide by 1 or Temperature into gradC becomes AsStored, which ReadsAsStored
    // reports, so readers may take StoredAt directly.
    if (((mConversion.Kind == tKind::Multiply || mConversion.Kind == tKind::Divide) && mConversion.Factor == 1.0L) ||
        (mConversion.Kind == tKind::Temperature && mConversion.Unit == tTemperaturEinheiten::gradC))
        mConversion = tLogValueConversion();
}

void tLogValueColumn::AppendStored(float pStored)
{
    if (mAsGiven)
        mValues.append(mConversion(pStored));
    else
        mStored.push_back(pStored);
}

void tLogValueColumn::PrependStored(float pStored)
{
    if (mAsGiven)
        mValues.prepend(mConversion(pStored));
    else
        mStored.insert(mStored.begin(), pStored);
    for (qsizetype &error : mErrors)
        ++error;
}

void tLogValueColumn::MarkLastError()
{
    const qsizetype last = size() - 1;
    // Marking the same value twice records it once, and nothing is marked on an empty column; this
    // keeps mErrors ascending for IsError's binary search.
    if (last >= 0 && (mErrors.empty() || mErrors.back() < last))
        mErrors.push_back(last);
}

qsizetype tLogValueColumn::MemoryBytes() const
{
    return qsizetype(mStored.capacity() * sizeof(float)) + mValues.capacity() * qsizetype(sizeof(tExtended));
}

tLogValueColumn::operator QList<tExtended>() const
{
    // A stored column is converted value by value into a new list; the column itself stays stored.
    if (mAsGiven)
        return mValues;
    QList<tExtended> values;
    values.reserve(size());
    for (float stored : mStored)
        values.append(mConversion(stored));
    return values;
}

bool operator==(const tLogValueColumn &pColumn, const QList<tExtended> &pList)
{
    if (pColumn.size() != pList.size())
        return false;
    for (qsizetype i = 0; i < pList.size(); ++i)
        if (pColumn[i] != pList[i])
            return false;
    return true;
}

// --- tLogTimeColumn -------------------------------------------------------------------------------------------

const tLogTimeColumn::tRun &tLogTimeColumn::RunOf(qsizetype pRow) const
{
    // The last run that begins at or before the row (runs that begin at the same row: the later one holds).
    auto next = std::upper_bound(mRuns.begin(), mRuns.end(), pRow,
                                 [](qsizetype pValue, const tRun &pRun) { return pValue < pRun.FirstRow; });
    // A row before the first run's first row reads by the first run.
    return next == mRuns.begin() ? mRuns.front() : *(next - 1);
}

tDateTime tLogTimeColumn::operator[](qsizetype pIndex) const
{
    // A column filled by append, or never given a step, reads its stamps from mValues.
    if (mAsGiven || mRuns.empty())
        return mValues[pIndex];
    const tRun &run = RunOf(pIndex);
    // Run {FirstRow 10, Base 10, Anchor 45000.5} with a step of 1/1440 gives row 12 the stamp
    // 45000.5 + 2/1440.
    return run.Anchor + double(pIndex - run.Base) * mStep;
}

void tLogTimeColumn::Read(qsizetype pFirst, qsizetype pCount, tDateTime *pOut) const
{
    if (pCount <= 0)
        return;
    if (mAsGiven || mRuns.empty()) {
        std::copy_n(mValues.constData() + pFirst, pCount, pOut);
        return;
    }
    // Finds the first row's run once, then moves forward as rows cross into later runs, so a long
    // read needs no search per row.
    auto run = mRuns.begin() + (&RunOf(pFirst) - mRuns.data());
    for (qsizetype row = pFirst; row < pFirst + pCount; ++row) {
        // The loop also passes over runs without rows, so of runs starting at the same row the
        // later one holds, as in RunOf.
        while (run + 1 != mRuns.end() && (run + 1)->FirstRow <= row)
            ++run;
        *pOut++ = run->Anchor + double(row - run->Base) * mStep;
    }
}

void tLogTimeColumn::KeepAsGiven()
{
    if (mAsGiven)
        return;
    QList<tDateTime> values;
    // Every stamp is written out by the same sum operator[] uses, so each keeps its bits when the
    // runs are dropped.
    values.resize(mRows);
    Read(0, mRows, values.data());
    mValues = values;
    mRuns = {};
    mRows = 0;
    mAsGiven = true;
}

void tLogTimeColumn::append(tDateTime pValue)
{
    KeepAsGiven();
    mValues.append(pValue);
}

void tLogTimeColumn::clear()
{
    mRuns = {};
    mRows = 0;
    mValues.clear();
    mAsGiven = false;
}

void tLogTimeColumn::SetStep(double pStep)
{
    clear();
    mStep = pStep;
    // Without an anchor, the first run counts from 0 at row 0, giving stamps 0, step, 2 × step and
    // so on.
    mRuns.push_back({0, 0, 0.0});
}

void tLogTimeColumn::SetAnchor(tDateTime pAnchor)
{
    if (mAsGiven)
        return; // stamps given as they are have no runs
    // A run without rows gives way to the new one.
    if (!mRuns.empty() && mRuns.back().FirstRow == mRows)
        mRuns.back() = {mRows, mRows, pAnchor};
    else
        mRuns.push_back({mRows, mRows, pAnchor});
}

void tLogTimeColumn::AnchorAll(tDateTime pAnchor)
{
    if (mAsGiven)
        return;
    // Base mRows puts the anchor one row past the last: with three rows and step s, rows 0 to 2
    // read Anchor − 3s, − 2s, − s.
    mRuns.assign(1, {0, mRows, pAnchor});
}

void tLogTimeColumn::Shift(tDateTime pDays)
{
    // Runs move for built columns and values for given ones; the step stays.
    for (tRun &run : mRuns)
        run.Anchor += pDays;
    for (tDateTime &value : mValues)
        value += pDays;
}

qsizetype tLogTimeColumn::MemoryBytes() const
{
    return qsizetype(mRuns.capacity() * sizeof(tRun)) + mValues.capacity() * qsizetype(sizeof(tDateTime));
}

tLogTimeColumn::operator QList<tDateTime>() const
{
    if (mAsGiven)
        return mValues;
    QList<tDateTime> values;
    values.resize(mRows);
    Read(0, mRows, values.data());
    return values;
}

bool operator==(const tLogTimeColumn &pColumn, const QList<tDateTime> &pList)
{
    if (pColumn.size() != pList.size())
        return false;
    for (qsizetype i = 0; i < pList.size(); ++i)
        if (pColumn[i] != pList[i])
            return false;
    return true;
}

// --- tLogValueLists -------------------------------------------------------------------------------------------

void tLogValueLists::ShiftTimes(tDateTime pDays)
{
    if (RelativeTime) {
        // Relative stamps stay put and only a known origin moves, so a log with origin 0 still has
        // no dates.
        if (TimeOrigin > 0)
            TimeOrigin += pDays;
        return;
    }
    mMesswertlisteZeit.Shift(pDays);
}

void tLogValueLists::Clear()
{
    mMesswertlisteZeit.clear();
    mMesswertlisteDruck.clear();
    mMesswertlisteTemperatur.clear();
    mMesswertlisteDruckMin.clear();
    mMesswertlisteDruckMax.clear();
    mLoggedCategories = 0;
    FirstDamagedValue = 0;
    FirstDamagedKind = -1;
}

QString tLogValueLists::DamagedRecordText() const
{
    // Kind 10 at value 139 gives "unknown kind 0x0A at value 139"; without a kind byte the text is
    // just "unknown kind".
    const QString kind =
        FirstDamagedKind < 0
            ? QStringLiteral("unknown kind")
            : QStringLiteral("unknown kind 0x") + QString::number(FirstDamagedKind, 16).toUpper().rightJustified(2, u'0');
    return QStringLiteral("damaged log record (%1 at value %2)").arg(kind).arg(FirstDamagedValue);
}

qsizetype tLogValueLists::MemoryBytes() const
{
    return mMesswertlisteZeit.MemoryBytes() + mMesswertlisteDruck.MemoryBytes() +
           mMesswertlisteTemperatur.MemoryBytes() + mMesswertlisteDruckMin.MemoryBytes() +
           mMesswertlisteDruckMax.MemoryBytes();
}

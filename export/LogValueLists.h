#pragma once

#include "core/DateTime.h"
#include "hardware/protocol/LogValueKind.h"
#include "hardware/protocol/TemperaturEinheit.h"

#include <QList>
#include <algorithm>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

using tExtended = long double;

// How a value stored by the instrument (single precision; pressures in bar, temperatures in °C) reads in the unit
// of the log. A list keeps the stored values and converts each when it is read, so a row costs four bytes a
// column instead of sixteen, and every reading gives exactly the number the conversion gave when the list was
// built.
struct tLogValueConversion
{
    enum class tKind : std::uint8_t { AsStored, Multiply, Divide, Temperature };
    tKind Kind = tKind::AsStored;
    long double Factor = 1.0L;
    tTemperaturEinheiten Unit = tTemperaturEinheiten::gradC; // Temperature: the log's unit

    tExtended operator()(float pStored) const
    {
        switch (Kind) {
        case tKind::Multiply: return tExtended(pStored) * Factor;
        case tKind::Divide: return tExtended(pStored) / Factor;
        case tKind::Temperature:
            return tTemperaturEinheit::Umrechnen(pStored, tTemperaturEinheiten::gradC, Unit);
        case tKind::AsStored: break;
        }
        return pStored;
    }
};

// Reads a list by index for range-for and the algorithms.
template <class tList, class tValue>
class tIndexIterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = tValue;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = tValue;

    tIndexIterator() = default;
    tIndexIterator(const tList *pList, qsizetype pIndex) : mList(pList), mIndex(pIndex) {}
    tValue operator*() const { return (*mList)[mIndex]; }
    tValue operator[](qsizetype pOffset) const { return (*mList)[mIndex + pOffset]; }
    tIndexIterator &operator++() { ++mIndex; return *this; }
    tIndexIterator operator++(int) { tIndexIterator before = *this; ++mIndex; return before; }
    tIndexIterator &operator--() { --mIndex; return *this; }
    tIndexIterator &operator+=(qsizetype pOffset) { mIndex += pOffset; return *this; }
    tIndexIterator operator+(qsizetype pOffset) const { return {mList, mIndex + pOffset}; }
    qsizetype operator-(const tIndexIterator &pOther) const { return mIndex - pOther.mIndex; }
    bool operator==(const tIndexIterator &pOther) const { return mIndex == pOther.mIndex; }
    bool operator!=(const tIndexIterator &pOther) const { return mIndex != pOther.mIndex; }

private:
    const tList *mList = nullptr;
    qsizetype mIndex = 0;
};

// One column of measured values (pressures, temperatures, minimums, maximums). The list builders append the
// stored values with the column's conversion (AppendStored); values given as they are (append, <<, a list of
// numbers) are kept as they are, for lists put together by hand.
class tLogValueColumn
{
public:
    using value_type = tExtended;
    using const_iterator = tIndexIterator<tLogValueColumn, tExtended>;

    tLogValueColumn() = default;
    tLogValueColumn(std::initializer_list<tExtended> pValues) : mValues(pValues), mAsGiven(true) {}
    tLogValueColumn(const QList<tExtended> &pValues) : mValues(pValues), mAsGiven(true) {}

    qsizetype size() const { return mAsGiven ? mValues.size() : qsizetype(mStored.size()); }
    bool isEmpty() const { return size() == 0; }
    tExtended operator[](qsizetype pIndex) const { return mAsGiven ? mValues[pIndex] : mConversion(mStored[pIndex]); }
    tExtended at(qsizetype pIndex) const { return (*this)[pIndex]; }
    tExtended value(qsizetype pIndex, tExtended pDefault = 0) const
    {
        return pIndex >= 0 && pIndex < size() ? (*this)[pIndex] : pDefault;
    }
    tExtended first() const { return (*this)[0]; }
    tExtended last() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void append(tExtended pValue);
    void prepend(tExtended pValue);
    tLogValueColumn &operator<<(tExtended pValue) { append(pValue); return *this; }
    void clear();
    void reserve(qsizetype pCount);

    // Empties the column and sets the conversion of the stored values appended next.
    void SetConversion(const tLogValueConversion &pConversion);
    void AppendStored(float pStored);
    void PrependStored(float pStored);
    // The value just appended is an error reading: the instrument stored a value (mostly 0) that was not measured.
    void MarkLastError();
    // Whether the value at pIndex is an error reading.
    bool IsError(qsizetype pIndex) const
    {
        return !mErrors.empty() && std::binary_search(mErrors.begin(), mErrors.end(), pIndex);
    }
    bool HasErrors() const { return !mErrors.empty(); }
    // The positions of the error readings, ascending.
    const std::vector<qsizetype> &Errors() const { return mErrors; }
    // Whether every value is the stored one itself, widened (StoredAt gives it).
    bool ReadsAsStored() const { return !mAsGiven && mConversion.Kind == tLogValueConversion::tKind::AsStored; }
    // The value at pIndex as stored (a column the list builders filled).
    float StoredAt(qsizetype pIndex) const { return mStored[std::size_t(pIndex)]; }

    // Bytes the column holds (its capacity), for the figures of the benchmarks.
    qsizetype MemoryBytes() const;

    operator QList<tExtended>() const;
    friend bool operator==(const tLogValueColumn &pColumn, const QList<tExtended> &pList);

private:
    void KeepAsGiven();

    std::vector<float> mStored;
    std::vector<qsizetype> mErrors; // ascending
    tLogValueConversion mConversion;
    QList<tExtended> mValues;
    bool mAsGiven = false;
};

// The time stamps of the rows. The list builders describe them as runs of rows one step apart from an anchor
// (SetStep, SetAnchor, AddRow, AnchorAll), which costs nothing a row; each stamp is worked out when it is read,
// by the same sum as before (anchor + rows since the anchor × step), so it is the same number to the last bit.
// Stamps given as they are (append, <<, a list) are kept as they are.
class tLogTimeColumn
{
public:
    using value_type = tDateTime;
    using const_iterator = tIndexIterator<tLogTimeColumn, tDateTime>;

    tLogTimeColumn() = default;
    tLogTimeColumn(std::initializer_list<tDateTime> pValues) : mValues(pValues), mAsGiven(true) {}
    tLogTimeColumn(const QList<tDateTime> &pValues) : mValues(pValues), mAsGiven(true) {}

    qsizetype size() const { return mAsGiven ? mValues.size() : mRows; }
    bool isEmpty() const { return size() == 0; }
    tDateTime operator[](qsizetype pIndex) const;
    tDateTime at(qsizetype pIndex) const { return (*this)[pIndex]; }
    tDateTime value(qsizetype pIndex, tDateTime pDefault = 0) const
    {
        return pIndex >= 0 && pIndex < size() ? (*this)[pIndex] : pDefault;
    }
    tDateTime first() const { return (*this)[0]; }
    tDateTime last() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Stamps pFirst to pFirst + pCount - 1 into pOut, without looking up the run for each.
    void Read(qsizetype pFirst, qsizetype pCount, tDateTime *pOut) const;

    void append(tDateTime pValue);
    tLogTimeColumn &operator<<(tDateTime pValue) { append(pValue); return *this; }
    void clear();

    // Empties the column; rows are pStep days apart, from 0 until SetAnchor says otherwise. The three calls below
    // describe the rows after this one.
    void SetStep(double pStep);
    // The rows added from now on count from pAnchor: the first is pAnchor, the next pAnchor + step, ...
    void SetAnchor(tDateTime pAnchor);
    // Every row so far ends one step before pAnchor (the last one is pAnchor - step), and the rows added from now
    // on count from pAnchor.
    void AnchorAll(tDateTime pAnchor);
    // One more row, one step after the previous one of its run.
    void AddRow() { ++mRows; }
    // Every stamp pDays later (earlier when negative).
    void Shift(tDateTime pDays);

    qsizetype MemoryBytes() const;

    operator QList<tDateTime>() const;
    friend bool operator==(const tLogTimeColumn &pColumn, const QList<tDateTime> &pList);

private:
    struct tRun
    {
        qsizetype FirstRow; // the run's first row
        qsizetype Base;     // the row that is the anchor itself
        tDateTime Anchor;
    };
    const tRun &RunOf(qsizetype pRow) const;
    void KeepAsGiven();

    std::vector<tRun> mRuns;
    double mStep = 0;
    qsizetype mRows = 0;
    QList<tDateTime> mValues;
    bool mAsGiven = false;
};

// The measured values of one downloaded log as parallel lists: one time stamp, pressure and temperature per row
// of the value list, and the minimum and maximum records apart. The value list, the chart and the CSV export all
// read them; the family's list builder fills them.
class tLogValueLists
{
public:
    tLogTimeColumn mMesswertlisteZeit;          // days; Tesmo: from the start of the log, without a date
    tLogValueColumn mMesswertlisteDruck;        // in the log's pressure unit
    tLogValueColumn mMesswertlisteTemperatur;   // in the log's temperature unit
    tLogValueColumn mMesswertlisteDruckMin;
    tLogValueColumn mMesswertlisteDruckMax;
    std::uint16_t mLoggedCategories = 0;        // one bit per value kind that occurred
    // The first record of a kind the instruments do not write (a damaged log): its number from 1 (0: none) and its
    // kind byte (-1 when the records came as value objects, which keep no byte).
    qint64 FirstDamagedValue = 0;
    int FirstDamagedKind = -1;

    // How the family's logs read: Tesmo time stamps count from 0 (its file writes them so), and a Tesmo file and
    // list always have the temperature column.
    bool RelativeTime = false;
    // The date and time the relative stamps count from (the header's start), 0 when the log has none.
    tDateTime TimeOrigin = 0;
    bool TemperatureAlways = false;
    QString PressureUnitName;    // table names, for the CSV titles
    QString TemperatureUnitName;
    QString PressureCaption;     // the list's unit caption: the custom name for a user-defined unit
    // What the rows measure: the measurand byte of the header (1 pressure, 6 SF6 density, 8 and 9 SF6 pressure,
    // ...; 0 unknown), and whether the rows are the SF6 records, whose minimum and maximum records are of another
    // size than the rows.
    int Measurand = 0;
    bool SF6Rows = false;

    // Whether the rows' dates and times are known: stamps that carry them, or a start they count from.
    bool HasDates() const { return !RelativeTime || TimeOrigin > 0; }
    // The date and time of a stamp of the lists, and the stamp of a date and time (for lists with dates).
    tDateTime DateTimeOf(tDateTime pStamp) const { return RelativeTime ? TimeOrigin + pStamp : pStamp; }
    tDateTime StampOf(tDateTime pDateTime) const { return RelativeTime ? pDateTime - TimeOrigin : pDateTime; }

    // Moves every row's date and time by pDays (a log of relative stamps: the start they count from); nothing for a log
    // without dates.
    void ShiftTimes(tDateTime pDays);
    // Empties the lists and the categories; the family flags and names stay.
    void Clear();
    qsizetype RowCount() const { return mMesswertlisteZeit.size(); }
    // Bytes the five lists hold, for the figures of the benchmarks.
    qsizetype MemoryBytes() const;

    void AddCategory(tLogValueKind pKind) { mLoggedCategories |= std::uint16_t(1u << (pKind & 15)); }
    // Notes record pIndex (from 0) as damaged when it is the first.
    void NoteDamaged(qsizetype pIndex, int pKindByte)
    {
        if (FirstDamagedValue == 0) {
            FirstDamagedValue = pIndex + 1;
            FirstDamagedKind = pKindByte;
        }
    }
    // "damaged log record (unknown kind 0x8A at value 139)".
    QString DamagedRecordText() const;
    bool Logged(tLogValueKind pKind) const { return mLoggedCategories & (1u << (pKind & 15)); }
    bool TemperatureLogged() const { return Logged(vkTemp); }
    bool MinMaxLogged() const { return Logged(vkMin) && Logged(vkMax); }
    // Whether rows carry a temperature: always for a Tesmo, else only when temperature was logged.
    bool ShowsTemperature() const { return TemperatureAlways || TemperatureLogged(); }
};

#pragma once

#include "core/IndexOutOfRange.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>

// What a unit measures. The factor of a unit is its size in the base unit of its category:
// bar for pressure and SF6 pressure, metre for height, kg/dm³ for density. SF6 density, temperature and user units
// carry the factor 1 (temperatures convert with tTemperaturEinheit; a user unit's real factor lives in the
// instrument).
enum class tUnitCategory : quint8 { Pressure, Height, Density, SF6Density, SF6Pressure, Temperature, User };

template <class tUnit>
struct tUnitEntry
{
    tUnit Unit;
    quint8 Code;         // the device code: "UNIT.MAIN;007" and the unit bytes of a log header
    const char *Name;    // display name, UTF-8 ("kg/cm²")
    long double Factor;  // size of one unit in its category's base unit
    tUnitCategory Category;
};

// One family's units: a constant table indexed by the unit's ordinal. Code to unit walks the table from the first
// entry and takes the first match; unit to code, name and factor are direct look-ups. A unit value outside the
// table (a cast from a bad number) raises eIndexOutOfRange rather than reading past its end.
template <class tUnit, std::size_t N>
class tUnitTable
{
public:
    using tValue = tUnit;
    static constexpr std::size_t Count = N;

    constexpr explicit tUnitTable(const std::array<tUnitEntry<tUnit>, N> &pEntries) : mEntries(pEntries) {}

    // True when every entry sits at its own ordinal; checked at compile time by each family.
    constexpr bool IsInOrdinalOrder() const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (static_cast<std::size_t>(mEntries[i].Unit) != i)
                return false;
        return true;
    }

    constexpr bool Contains(tUnit pUnit) const { return static_cast<std::size_t>(pUnit) < N; }
    const tUnitEntry<tUnit> &Entry(tUnit pUnit) const
    {
        if (!Contains(pUnit))
            throw eIndexOutOfRange(QStringLiteral("Unit ordinal %1 out of range").arg(static_cast<int>(pUnit)));
        return mEntries[static_cast<std::size_t>(pUnit)];
    }
    constexpr const std::array<tUnitEntry<tUnit>, N> &Entries() const { return mEntries; }

    quint8 Code(tUnit pUnit) const { return Entry(pUnit).Code; }
    QString Name(tUnit pUnit) const { return QString::fromUtf8(Entry(pUnit).Name); }
    long double Factor(tUnit pUnit) const { return Entry(pUnit).Factor; }
    tUnitCategory Category(tUnit pUnit) const { return Entry(pUnit).Category; }

    // The first unit with this device code, if any.
    constexpr std::optional<tUnit> TryFromCode(qint64 pCode) const
    {
        for (const auto &entry : mEntries)
            if (entry.Code == pCode)
                return entry.Unit;
        return std::nullopt;
    }
    // The first unit with this device code, or pDefault for a code the family does not know.
    constexpr tUnit FromCode(qint64 pCode, tUnit pDefault) const { return TryFromCode(pCode).value_or(pDefault); }

    // The unit whose display name is exactly pName, if any.
    std::optional<tUnit> TryFromName(const QString &pName) const
    {
        for (const auto &entry : mEntries)
            if (pName == QString::fromUtf8(entry.Name))
                return entry.Unit;
        return std::nullopt;
    }

    // Which units the instrument takes where. A refused unit is never sent.
    // Main (display) unit: pressure, SF6 pressure, SF6 density and user units; never height, density, temperature.
    bool AllowedAsMain(tUnit pUnit) const
    {
        if (!Contains(pUnit))
            return false;
        switch (Category(pUnit)) {
        case tUnitCategory::Pressure:
        case tUnitCategory::SF6Pressure:
        case tUnitCategory::SF6Density:
        case tUnitCategory::User:
            return true;
        default:
            return false;
        }
    }
    bool AllowedAsDensity(tUnit pUnit) const { return Contains(pUnit) && Category(pUnit) == tUnitCategory::Density; }
    bool AllowedAsTemperature(tUnit pUnit) const
    {
        return Contains(pUnit) && Category(pUnit) == tUnitCategory::Temperature;
    }

    // Every unit of a category, in ordinal order (the choice lists of the frames).
    QList<tUnit> UnitsOf(tUnitCategory pCategory) const
    {
        QList<tUnit> result;
        for (const auto &entry : mEntries)
            if (entry.Category == pCategory)
                result.append(entry.Unit);
        return result;
    }
    // Every unit accepted as main unit, in ordinal order.
    QList<tUnit> MainUnits() const
    {
        QList<tUnit> result;
        for (const auto &entry : mEntries)
            if (AllowedAsMain(entry.Unit))
                result.append(entry.Unit);
        return result;
    }

    // A value in the category's base unit (bar, metre, kg/dm³) shown in pUnit, and back.
    long double FromBase(long double pValue, tUnit pUnit) const { return pValue / Factor(pUnit); }
    long double ToBase(long double pValue, tUnit pUnit) const { return pValue * Factor(pUnit); }

    // The device codes, display names and factors as plain arrays indexed by ordinal.
    constexpr std::array<quint8, N> Codes() const
    {
        std::array<quint8, N> result{};
        for (std::size_t i = 0; i < N; ++i)
            result[i] = mEntries[i].Code;
        return result;
    }
    constexpr std::array<const char *, N> Names() const
    {
        std::array<const char *, N> result{};
        for (std::size_t i = 0; i < N; ++i)
            result[i] = mEntries[i].Name;
        return result;
    }
    constexpr std::array<long double, N> Factors() const
    {
        std::array<long double, N> result{};
        for (std::size_t i = 0; i < N; ++i)
            result[i] = mEntries[i].Factor;
        return result;
    }

private:
    std::array<tUnitEntry<tUnit>, N> mEntries;
};

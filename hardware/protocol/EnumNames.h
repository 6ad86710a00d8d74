#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>

// Enumerated settings travel as their ordinal and are shown by a table of display texts indexed by the ordinal.
// An instrument with newer firmware may report an ordinal the program does not know; these helpers keep such a
// value harmless (no text, no entry) instead of reading past the end of a table.

template <class tEnum>
constexpr int Ordinal(tEnum pValue)
{
    return static_cast<int>(static_cast<std::underlying_type_t<tEnum>>(pValue));
}

// The display text of a value; empty for an ordinal the table does not cover.
template <class tEnum, std::size_t N>
QString EnumName(const std::array<const char *, N> &pNames, tEnum pValue)
{
    const int ordinal = Ordinal(pValue);
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= N)
        return {};
    return QString::fromUtf8(pNames[static_cast<std::size_t>(ordinal)]);
}

// The value whose display text is pName (exact match), if any.
template <class tEnum, std::size_t N>
std::optional<tEnum> EnumFromName(const std::array<const char *, N> &pNames, const QString &pName)
{
    for (std::size_t i = 0; i < N; ++i)
        if (pName == QString::fromUtf8(pNames[i]))
            return static_cast<tEnum>(i);
    return std::nullopt;
}

// The value of an ordinal when it lies inside the enumeration's N known values.
template <class tEnum, std::size_t N>
std::optional<tEnum> EnumFromOrdinal(int pOrdinal)
{
    if (pOrdinal < 0 || static_cast<std::size_t>(pOrdinal) >= N)
        return std::nullopt;
    return static_cast<tEnum>(pOrdinal);
}

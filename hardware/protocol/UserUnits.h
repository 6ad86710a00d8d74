#pragma once

#include "hardware/protocol/TesmoUnits.h"
#include "hardware/protocol/VorlaUnits.h"

#include <QString>

// User-defined units: a name and a factor from bar kept in the instrument ("UNIT.CS1?" answers factor;name).
// The Vorla families have three (indices 1 to 3), the Tesmo two (1 and 2). An index outside the family's range is
// refused with "Out of range" before anything is sent.

inline constexpr int VorlaUserUnitCount = 3;
inline constexpr int TesmoUserUnitCount = 2;

// A Tesmo takes user-unit names of six characters: shorter names are padded with spaces.
inline constexpr int TesmoUserUnitNameWidth = 6;

struct tUserUnit
{
    long double Factor = 1; // size of one user unit in bar
    QString Name;
};

inline bool IsUserUnitIndex(int pIndex, int pCount) { return pIndex >= 1 && pIndex <= pCount; }

// The unit standing for user unit pIndex (1-based); the index must be valid for the family.
tVorlaUnit VorlaUserUnit(int pIndex);
tTesmoUnit TesmoUserUnit(int pIndex);

// The name as a Tesmo takes it: padded with spaces to six characters; a longer name is sent whole.
QString PadTesmoUserUnitName(const QString &pName);

#pragma once

#include "hardware/protocol/UnitCatalogue.h"

// The units of the Vorla and VorlaSF6 instruments: every unit of the shared catalogue, in its order. Ordinals 0-25
// pressure, 26-30 height, 31-33 density, 34-35 SF6 density, 36-43 SF6 pressure (absolute and gauge), 44-46
// temperature, 47-49 the three user units.
using tVorlaUnit = tUnitKind;

inline constexpr auto VorlaUnits = FamilyUnitTable<tVorlaUnit>(AllUnitKinds());

// The display names by ordinal.
inline constexpr auto VorlaUnitNames = VorlaUnits.Names();

inline constexpr tVorlaUnit VorlaDefaultPressureUnit = DefaultPressureUnit<tVorlaUnit>;
inline constexpr tVorlaUnit VorlaDefaultDensityUnit = DefaultDensityUnit<tVorlaUnit>;
inline constexpr tVorlaUnit VorlaDefaultTemperatureUnit = DefaultTemperatureUnit<tVorlaUnit>;

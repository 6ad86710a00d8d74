#pragma once

#include "sim/SimVorlaState.h"

// The units of measure a simulated Vorla knows, by device code, and the conversions of its answers. Pressures are
// kept in bar; the SF6 density units follow the pressure in proportion (the density shown at the base pressure is
// Sf6DensityBase), the SF6 pressure units count from vacuum (abs) or from the atmosphere (rel), and the user units
// use the factor stored for them.
class tSimVorlaUnits
{
public:
    enum tCategory { Pressure, Height, Density, Sf6Density, Sf6Pressure, Temperature, User, Unknown };

    static tCategory Category(int pCode);
    // Size of one unit in bar (pressure), metre (height) or kg/dm³ (density); 1 for the others and unknown codes.
    static double Factor(int pCode);
    // Units a pressure value may be given or shown in: pressure and user units, and on a VorlaSF6 the SF6 units.
    static bool PressureLike(const tSimVorlaState &pState, int pCode);
    // False when the unit is not pressure-like or its factor is 0.
    static bool ToBar(const tSimVorlaState &pState, double pValue, int pCode, double &pBar);
    static double FromBar(const tSimVorlaState &pState, double pBar, int pCode);
    static double CelsiusTo(double pCelsius, int pCode);
};

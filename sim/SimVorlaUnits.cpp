/*
 * Converts values between the instrument's device unit codes and the units the simulated Vorla
 * keeps internally. A constant table gives each code a factor and a category, and FindUnit looks
 * codes up in it. Category, Factor and PressureLike answer from that lookup, while ToBar and
 * FromBar turn a pressure-like value into bar and back. Those two also read the passed state: its
 * user unit factors, the SF6 base pressure and density, and its absolute or relative mode. Nothing
 * here is stored between calls.
 */
#include "sim/SimVorlaUnits.h"

namespace {

// The units the instrument knows, by device code. Factor: size of one unit in bar (pressure), metre (height)
// or kg/dm³ (density).
struct tUnit
{
    int Code;
    double Factor;
    tSimVorlaUnits::tCategory Category;
};

// Each code appears once. Codes 240 to 242 are the user units and stand for UserUnits[0] to [2].
// The factor of 1 on the temperature and SF6 density entries is not used by any conversion in this
// file.
const tUnit cUnits[] = {
    {7, 1.0, tSimVorlaUnits::Pressure},              {8, 0.001, tSimVorlaUnits::Pressure},
    {6, 0.06894757, tSimVorlaUnits::Pressure},       {10, 0.980665, tSimVorlaUnits::Pressure},
    {11, 0.00001, tSimVorlaUnits::Pressure},         {12, 0.01, tSimVorlaUnits::Pressure},
    {174, 0.001, tSimVorlaUnits::Pressure},          {237, 10.0, tSimVorlaUnits::Pressure},
    {239, 0.0000980665, tSimVorlaUnits::Pressure},   {171, 0.0980665, tSimVorlaUnits::Pressure},
    {1, 0.002490889, tSimVorlaUnits::Pressure},      {238, 0.00249082, tSimVorlaUnits::Pressure},
    {145, 0.002491365, tSimVorlaUnits::Pressure},    {247, 0.0024864, tSimVorlaUnits::Pressure},
    {177, 0.02989067, tSimVorlaUnits::Pressure},     {5, 0.001333224, tSimVorlaUnits::Pressure},
    {172, 0.01333224, tSimVorlaUnits::Pressure},     {244, 0.03386389, tSimVorlaUnits::Pressure},
    {2, 0.0338638, tSimVorlaUnits::Pressure},        {243, 0.0337685, tSimVorlaUnits::Pressure},
    {245, 0.980665, tSimVorlaUnits::Pressure},       {173, 0.000478803, tSimVorlaUnits::Pressure},
    {176, 0.01, tSimVorlaUnits::Pressure},           {14, 1.01325, tSimVorlaUnits::Pressure},
    {13, 0.001333224, tSimVorlaUnits::Pressure},     {246, 0.000001333224, tSimVorlaUnits::Pressure},
    {45, 1.0, tSimVorlaUnits::Height},               {48, 0.01, tSimVorlaUnits::Height},
    {49, 0.001, tSimVorlaUnits::Height},             {44, 0.3048, tSimVorlaUnits::Height},
    {47, 0.0254, tSimVorlaUnits::Height},            {96, 1.0, tSimVorlaUnits::Density},
    {94, 0.01601846, tSimVorlaUnits::Density},       {92, 0.001, tSimVorlaUnits::Density},
    {97, 1.0, tSimVorlaUnits::Sf6Density},           {248, 1.0, tSimVorlaUnits::Sf6Density},
    {105, 1.0, tSimVorlaUnits::Sf6Pressure},         {106, 10.0, tSimVorlaUnits::Sf6Pressure},
    {107, 0.01, tSimVorlaUnits::Sf6Pressure},        {108, 0.06894757, tSimVorlaUnits::Sf6Pressure},
    {109, 1.0, tSimVorlaUnits::Sf6Pressure},         {110, 10.0, tSimVorlaUnits::Sf6Pressure},
    {111, 0.01, tSimVorlaUnits::Sf6Pressure},        {112, 0.06894757, tSimVorlaUnits::Sf6Pressure},
    {32, 1.0, tSimVorlaUnits::Temperature},          {33, 1.0, tSimVorlaUnits::Temperature},
    {35, 1.0, tSimVorlaUnits::Temperature},          {240, 1.0, tSimVorlaUnits::User},
    {241, 1.0, tSimVorlaUnits::User},                {242, 1.0, tSimVorlaUnits::User},
};

// This is a linear search. For an unlisted code it returns null, and each caller then falls back
// in its own way: Unknown, 1, false, or the value left unchanged.
const tUnit *FindUnit(int pCode)
{
    for (const tUnit &unit : cUnits)
        if (unit.Code == pCode)
            return &unit;
    return nullptr;
}

// This is the standard atmosphere. It is added or taken off when an SF6 pressure unit's zero
// differs from the instrument's abs or rel mode.
constexpr double cAtmosphereBar = 1.01325;

} // namespace

tSimVorlaUnits::tCategory tSimVorlaUnits::Category(int pCode)
{
    const tUnit *unit = FindUnit(pCode);
    return unit ? unit->Category : Unknown;
}

double tSimVorlaUnits::Factor(int pCode)
{
    const tUnit *unit = FindUnit(pCode);
    return unit ? unit->Factor : 1.0;
}

// Code 33 gives Fahrenheit and 35 gives kelvin; 32 and every other code leave Celsius. For
// example, 22 °C becomes 71.6 °F or 295.15 K.
double tSimVorlaUnits::CelsiusTo(double pCelsius, int pCode)
{
    switch (pCode) {
    case 33: return pCelsius * 1.8 + 32.0;
    case 35: return pCelsius + 273.15;
    default: return pCelsius;
    }
}

// Height, density and temperature units never count as pressure-like. The SF6 units count only on
// a VorlaSF6.
bool tSimVorlaUnits::PressureLike(const tSimVorlaState &pState, int pCode)
{
    const tUnit *unit = FindUnit(pCode);
    if (!unit)
        return false;
    switch (unit->Category) {
    case Pressure:
    case User:
        return true;
    case Sf6Density:
    case Sf6Pressure:
        return pState.Family == tSimVorlaState::VorlaSF6;
    default:
        return false;
    }
}

// On any failure pBar is left unwritten.
bool tSimVorlaUnits::ToBar(const tSimVorlaState &pState, double pValue, int pCode, double &pBar)
{
    const tUnit *unit = FindUnit(pCode);
    if (!unit || !PressureLike(pState, pCode))
        return false;
    switch (unit->Category) {
    case User: {
        // Only User codes 240 to 242 reach this line, so the index is 0 to 2. Example: PSI2 has
        // factor 14.5037738, so 29.0075 PSI2 becomes 2.0 bar.
        const double factor = pState.UserUnits[pCode - 240].FactorFromBar;
        if (factor == 0.0)
            return false;
        pBar = pValue / factor;
        return true;
    }
    case Sf6Density:
        // The gas density follows the pressure in proportion at the reference temperature.
        if (pState.Sf6DensityBase == 0.0)
            return false;
        // With the defaults (6.5 shown at 2.5 bar), a density of 13 gives 13 × 2.5 / 6.5 = 5 bar.
        pBar = pValue * pState.PressureBaseBar / pState.Sf6DensityBase;
        return true;
    case Sf6Pressure:
        // Absolute units (105 to 108) count from vacuum, relative ones from the atmosphere.
        pBar = pValue * unit->Factor;
        // Example: code 105 (factor 1) on a relative instrument turns 3.0 into 3.0 − 1.01325 =
        // 1.98675 bar above atmosphere.
        if (pCode <= 108 && !pState.Absolute)
            pBar -= cAtmosphereBar;
        else if (pCode > 108 && pState.Absolute)
            pBar += cAtmosphereBar;
        return true;
    default:
        pBar = pValue * unit->Factor;
        return true;
    }
}

// This is the inverse of ToBar, but it does no PressureLike check. Unknown codes, and the height,
// density and temperature categories, return pBar unchanged.
double tSimVorlaUnits::FromBar(const tSimVorlaState &pState, double pBar, int pCode)
{
    const tUnit *unit = FindUnit(pCode);
    if (!unit)
        return pBar;
    switch (unit->Category) {
    case User:
        return pBar * pState.UserUnits[pCode - 240].FactorFromBar;
    case Sf6Density:
        // A base pressure of zero gives 0 instead of a division by zero.
        return pState.PressureBaseBar == 0.0 ? 0.0 : pBar * pState.Sf6DensityBase / pState.PressureBaseBar;
    case Sf6Pressure: {
        double bar = pBar;
        // The atmosphere is added here, reversing the subtraction in ToBar, so that
        // ToBar(FromBar(x)) gives back x.
        if (pCode <= 108 && !pState.Absolute)
            bar += cAtmosphereBar;
        else if (pCode > 108 && pState.Absolute)
            bar -= cAtmosphereBar;
        return bar / unit->Factor;
    }
    case Pressure:
        return pBar / unit->Factor;
    default:
        return pBar;
    }
}

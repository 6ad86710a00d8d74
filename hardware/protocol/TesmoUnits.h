#pragma once

#include "hardware/protocol/TemperaturEinheit.h"
#include "hardware/protocol/UnitTable.h"

// The units of the Tesmo instruments. Device codes follow one numbering shared with the Vorla family: a code found
// in both tables names the same unit. Ordinals 0-13 pressure, 14-18 height, 19-21 density, 22-24 temperature,
// 25-26 the two user units.
enum class tTesmoUnit : quint8 {
    bar, mbar, psi, kg_cm2, Pa, kPa, MPa, mmH2O, mH2O, inH2O, ftH2O, mmHg, inHg, kN_m2, m, cm, mm, feet, inch,
    kg_dm3, lb_ft3, kg_m3, DegC, DegF, Kelvin, UserUnit1, UserUnit2
};

inline constexpr tUnitTable<tTesmoUnit, 27> TesmoUnits{{{
    {tTesmoUnit::bar, 7, "bar", 1.0L, tUnitCategory::Pressure},
    {tTesmoUnit::mbar, 8, "mbar", 0.001L, tUnitCategory::Pressure},
    {tTesmoUnit::psi, 6, "psi", 0.06894757L, tUnitCategory::Pressure},
    {tTesmoUnit::kg_cm2, 10, "kg/cm²", 0.980665L, tUnitCategory::Pressure},
    {tTesmoUnit::Pa, 11, "Pa", 0.00001L, tUnitCategory::Pressure},
    {tTesmoUnit::kPa, 12, "kPa", 0.01L, tUnitCategory::Pressure},
    {tTesmoUnit::MPa, 237, "MPa", 10.0L, tUnitCategory::Pressure},
    {tTesmoUnit::mmH2O, 239, "mmH2O", 0.0000980665L, tUnitCategory::Pressure},
    {tTesmoUnit::mH2O, 171, "mH2O", 0.0980665L, tUnitCategory::Pressure},
    {tTesmoUnit::inH2O, 1, "inH2O", 0.002490889L, tUnitCategory::Pressure},
    {tTesmoUnit::ftH2O, 177, "ftH2O", 0.02989067L, tUnitCategory::Pressure},
    {tTesmoUnit::mmHg, 5, "mmHg", 0.001333224L, tUnitCategory::Pressure},
    {tTesmoUnit::inHg, 244, "inHg", 0.03386389L, tUnitCategory::Pressure},
    {tTesmoUnit::kN_m2, 176, "kN/m²", 0.01L, tUnitCategory::Pressure},
    {tTesmoUnit::m, 45, "m", 1.0L, tUnitCategory::Height},
    {tTesmoUnit::cm, 48, "cm", 0.01L, tUnitCategory::Height},
    {tTesmoUnit::mm, 49, "mm", 0.001L, tUnitCategory::Height},
    {tTesmoUnit::feet, 44, "feet", 0.3048L, tUnitCategory::Height},
    {tTesmoUnit::inch, 47, "inch", 0.0254L, tUnitCategory::Height},
    {tTesmoUnit::kg_dm3, 96, "kg/dm³", 1.0L, tUnitCategory::Density},
    {tTesmoUnit::lb_ft3, 94, "lb/ft³", 0.01601846L, tUnitCategory::Density},
    {tTesmoUnit::kg_m3, 92, "kg/m³", 0.001L, tUnitCategory::Density},
    {tTesmoUnit::DegC, 32, "°C", 1.0L, tUnitCategory::Temperature},
    {tTesmoUnit::DegF, 33, "°F", 1.0L, tUnitCategory::Temperature},
    {tTesmoUnit::Kelvin, 35, "K", 1.0L, tUnitCategory::Temperature},
    {tTesmoUnit::UserUnit1, 240, "User unit 1", 1.0L, tUnitCategory::User},
    {tTesmoUnit::UserUnit2, 241, "User unit 2", 1.0L, tUnitCategory::User},
}}};
static_assert(TesmoUnits.IsInOrdinalOrder());

// The tables by column, indexed by ordinal.
inline constexpr auto TesmoUnitCodes = TesmoUnits.Codes();
inline constexpr auto TesmoUnitNames = TesmoUnits.Names();
inline constexpr auto TesmoUnitFactors = TesmoUnits.Factors();

// What an answer's unit code gives when the family does not know it.
inline constexpr tTesmoUnit TesmoDefaultPressureUnit = tTesmoUnit::bar;
inline constexpr tTesmoUnit TesmoDefaultDensityUnit = tTesmoUnit::kg_dm3;
inline constexpr tTesmoUnit TesmoDefaultTemperatureUnit = tTesmoUnit::DegC;

// The temperature unit a value is shown in: "°F" and "K" as such, every other unit as "°C" (the logger page converts
// the stored °C values with tTemperaturEinheit::Umrechnen to it).
constexpr tTemperaturEinheiten TesmoTemperaturEinheit(tTesmoUnit pUnit)
{
    switch (pUnit) {
    case tTesmoUnit::DegF:
        return tTemperaturEinheiten::gradF;
    case tTesmoUnit::Kelvin:
        return tTemperaturEinheiten::Kelvin;
    default:
        return tTemperaturEinheiten::gradC;
    }
}

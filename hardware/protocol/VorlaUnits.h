#pragma once

#include "hardware/protocol/TemperaturEinheit.h"
#include "hardware/protocol/UnitTable.h"

// The units of the Vorla and VorlaSF6 instruments. Device codes follow one numbering shared with the Tesmo family:
// a code found in both tables names the same unit. Ordinals 0-25 pressure, 26-30 height, 31-33 density,
// 34-35 SF6 density, 36-43 SF6 pressure (absolute and gauge), 44-46 temperature, 47-49 the three user units.
enum class tVorlaUnit : quint8 {
    bar, mbar, psi, kg_cm2, Pa, kPa, hPa, MPa, mmH2O, mH2O, inH2O, inH2O4C, inH2O60F, inH2O20C, ftH2O, mmHg, cmHg,
    inHg, inHg0C, inHg60F, kp_cm2, lbf_ft2, kN_m2, atm, Torr, micron, m, cm, mm, feet, inch, kg_dm3, lb_ft3, kg_m3,
    g_l20C, kg_m320C, SF6barabs, SF6MPaabs, SF6kPaabs, SF6Psiabs, SF6barrel, SF6MParel, SF6kParel, SF6Psirel, DegC,
    DegF, Kelvin, UserUnit1, UserUnit2, UserUnit3
};

inline constexpr tUnitTable<tVorlaUnit, 50> VorlaUnits{{{
    {tVorlaUnit::bar, 7, "bar", 1.0L, tUnitCategory::Pressure},
    {tVorlaUnit::mbar, 8, "mbar", 0.001L, tUnitCategory::Pressure},
    {tVorlaUnit::psi, 6, "psi", 0.06894757L, tUnitCategory::Pressure},
    {tVorlaUnit::kg_cm2, 10, "kg/cm²", 0.980665L, tUnitCategory::Pressure},
    {tVorlaUnit::Pa, 11, "Pa", 0.00001L, tUnitCategory::Pressure},
    {tVorlaUnit::kPa, 12, "kPa", 0.01L, tUnitCategory::Pressure},
    {tVorlaUnit::hPa, 174, "hPa", 0.001L, tUnitCategory::Pressure},
    {tVorlaUnit::MPa, 237, "MPa", 10.0L, tUnitCategory::Pressure},
    {tVorlaUnit::mmH2O, 239, "mmH2O", 0.0000980665L, tUnitCategory::Pressure},
    {tVorlaUnit::mH2O, 171, "mH2O", 0.0980665L, tUnitCategory::Pressure},
    {tVorlaUnit::inH2O, 1, "inH2O", 0.002490889L, tUnitCategory::Pressure},
    {tVorlaUnit::inH2O4C, 238, "inH2O(4°C)", 0.00249082L, tUnitCategory::Pressure},
    {tVorlaUnit::inH2O60F, 145, "inH2O(60°F)", 0.002491365L, tUnitCategory::Pressure},
    {tVorlaUnit::inH2O20C, 247, "inH2O(20°C)", 0.0024864L, tUnitCategory::Pressure},
    {tVorlaUnit::ftH2O, 177, "ftH2O", 0.02989067L, tUnitCategory::Pressure},
    {tVorlaUnit::mmHg, 5, "mmHg", 0.001333224L, tUnitCategory::Pressure},
    {tVorlaUnit::cmHg, 172, "cmHg", 0.01333224L, tUnitCategory::Pressure},
    {tVorlaUnit::inHg, 244, "inHg", 0.03386389L, tUnitCategory::Pressure},
    {tVorlaUnit::inHg0C, 2, "inHg(0°C)", 0.0338638L, tUnitCategory::Pressure},
    {tVorlaUnit::inHg60F, 243, "inHg(60°F)", 0.0337685L, tUnitCategory::Pressure},
    {tVorlaUnit::kp_cm2, 245, "kp/cm²", 0.980665L, tUnitCategory::Pressure},
    {tVorlaUnit::lbf_ft2, 173, "lbf/ft²", 0.000478803L, tUnitCategory::Pressure},
    {tVorlaUnit::kN_m2, 176, "kN/m²", 0.01L, tUnitCategory::Pressure},
    {tVorlaUnit::atm, 14, "atm", 1.01325L, tUnitCategory::Pressure},
    {tVorlaUnit::Torr, 13, "Torr", 0.001333224L, tUnitCategory::Pressure},
    {tVorlaUnit::micron, 246, "micron", 0.000001333224L, tUnitCategory::Pressure},
    {tVorlaUnit::m, 45, "m", 1.0L, tUnitCategory::Height},
    {tVorlaUnit::cm, 48, "cm", 0.01L, tUnitCategory::Height},
    {tVorlaUnit::mm, 49, "mm", 0.001L, tUnitCategory::Height},
    {tVorlaUnit::feet, 44, "feet", 0.3048L, tUnitCategory::Height},
    {tVorlaUnit::inch, 47, "inch", 0.0254L, tUnitCategory::Height},
    {tVorlaUnit::kg_dm3, 96, "kg/dm³", 1.0L, tUnitCategory::Density},
    {tVorlaUnit::lb_ft3, 94, "lb/ft³", 0.01601846L, tUnitCategory::Density},
    {tVorlaUnit::kg_m3, 92, "kg/m³", 0.001L, tUnitCategory::Density},
    {tVorlaUnit::g_l20C, 97, "g/l SF6", 1.0L, tUnitCategory::SF6Density},
    {tVorlaUnit::kg_m320C, 248, "kg/m³ SF6", 1.0L, tUnitCategory::SF6Density},
    {tVorlaUnit::SF6barabs, 105, "SF6bar abs", 1.0L, tUnitCategory::SF6Pressure},
    {tVorlaUnit::SF6MPaabs, 106, "SF6MPa abs", 10.0L, tUnitCategory::SF6Pressure},
    {tVorlaUnit::SF6kPaabs, 107, "SF6kPa abs", 0.01L, tUnitCategory::SF6Pressure},
    {tVorlaUnit::SF6Psiabs, 108, "SF6psi abs", 0.06894757L, tUnitCategory::SF6Pressure},
    {tVorlaUnit::SF6barrel, 109, "SF6bar rel", 1.0L, tUnitCategory::SF6Pressure},
    {tVorlaUnit::SF6MParel, 110, "SF6MPa rel", 10.0L, tUnitCategory::SF6Pressure},
    {tVorlaUnit::SF6kParel, 111, "SF6kPa rel", 0.01L, tUnitCategory::SF6Pressure},
    {tVorlaUnit::SF6Psirel, 112, "SF6psi rel", 0.06894757L, tUnitCategory::SF6Pressure},
    {tVorlaUnit::DegC, 32, "°C", 1.0L, tUnitCategory::Temperature},
    {tVorlaUnit::DegF, 33, "°F", 1.0L, tUnitCategory::Temperature},
    {tVorlaUnit::Kelvin, 35, "K", 1.0L, tUnitCategory::Temperature},
    {tVorlaUnit::UserUnit1, 240, "User unit 1", 1.0L, tUnitCategory::User},
    {tVorlaUnit::UserUnit2, 241, "User unit 2", 1.0L, tUnitCategory::User},
    {tVorlaUnit::UserUnit3, 242, "User unit 3", 1.0L, tUnitCategory::User},
}}};
static_assert(VorlaUnits.IsInOrdinalOrder());

// The tables by column, indexed by ordinal.
inline constexpr auto VorlaUnitCodes = VorlaUnits.Codes();
inline constexpr auto VorlaUnitNames = VorlaUnits.Names();
inline constexpr auto VorlaUnitFactors = VorlaUnits.Factors();

// What an answer's unit code gives when the family does not know it.
inline constexpr tVorlaUnit VorlaDefaultPressureUnit = tVorlaUnit::bar;
inline constexpr tVorlaUnit VorlaDefaultDensityUnit = tVorlaUnit::kg_dm3;
inline constexpr tVorlaUnit VorlaDefaultTemperatureUnit = tVorlaUnit::DegC;

// The temperature unit a value is shown in: "°F" and "K" as such, every other unit as "°C" (the logger page converts
// the stored °C values with tTemperaturEinheit::Umrechnen to it).
constexpr tTemperaturEinheiten VorlaTemperaturEinheit(tVorlaUnit pUnit)
{
    switch (pUnit) {
    case tVorlaUnit::DegF:
        return tTemperaturEinheiten::gradF;
    case tVorlaUnit::Kelvin:
        return tTemperaturEinheiten::Kelvin;
    default:
        return tTemperaturEinheiten::gradC;
    }
}

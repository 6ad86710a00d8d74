#pragma once

#include "hardware/protocol/TemperaturEinheit.h"
#include "hardware/protocol/UnitTable.h"

#include <array>
#include <cstddef>

// The part of the unit tables every instrument family shares. Device codes follow one numbering across the
// families: a code found in two families names the same unit, with the same display name, factor and category. The
// catalogue holds each unit once; a family's table names which of them it knows, in its own ordinal order.
enum class tUnitKind : quint8 {
    bar, mbar, psi, kg_cm2, Pa, kPa, hPa, MPa, mmH2O, mH2O, inH2O, inH2O4C, inH2O60F, inH2O20C, ftH2O, mmHg, cmHg,
    inHg, inHg0C, inHg60F, kp_cm2, lbf_ft2, kN_m2, atm, Torr, micron, m, cm, mm, feet, inch, kg_dm3, lb_ft3, kg_m3,
    g_l20C, kg_m320C, SF6barabs, SF6MPaabs, SF6kPaabs, SF6Psiabs, SF6barrel, SF6MParel, SF6kParel, SF6Psirel, DegC,
    DegF, Kelvin, UserUnit1, UserUnit2, UserUnit3
};

inline constexpr std::array<tUnitEntry<tUnitKind>, 50> UnitCatalogue{{
    {tUnitKind::bar, 7, "bar", 1.0L, tUnitCategory::Pressure},
    {tUnitKind::mbar, 8, "mbar", 0.001L, tUnitCategory::Pressure},
    {tUnitKind::psi, 6, "psi", 0.06894757L, tUnitCategory::Pressure},
    {tUnitKind::kg_cm2, 10, "kg/cm²", 0.980665L, tUnitCategory::Pressure},
    {tUnitKind::Pa, 11, "Pa", 0.00001L, tUnitCategory::Pressure},
    {tUnitKind::kPa, 12, "kPa", 0.01L, tUnitCategory::Pressure},
    {tUnitKind::hPa, 174, "hPa", 0.001L, tUnitCategory::Pressure},
    {tUnitKind::MPa, 237, "MPa", 10.0L, tUnitCategory::Pressure},
    {tUnitKind::mmH2O, 239, "mmH2O", 0.0000980665L, tUnitCategory::Pressure},
    {tUnitKind::mH2O, 171, "mH2O", 0.0980665L, tUnitCategory::Pressure},
    {tUnitKind::inH2O, 1, "inH2O", 0.002490889L, tUnitCategory::Pressure},
    {tUnitKind::inH2O4C, 238, "inH2O(4°C)", 0.00249082L, tUnitCategory::Pressure},
    {tUnitKind::inH2O60F, 145, "inH2O(60°F)", 0.002491365L, tUnitCategory::Pressure},
    {tUnitKind::inH2O20C, 247, "inH2O(20°C)", 0.0024864L, tUnitCategory::Pressure},
    {tUnitKind::ftH2O, 177, "ftH2O", 0.02989067L, tUnitCategory::Pressure},
    {tUnitKind::mmHg, 5, "mmHg", 0.001333224L, tUnitCategory::Pressure},
    {tUnitKind::cmHg, 172, "cmHg", 0.01333224L, tUnitCategory::Pressure},
    {tUnitKind::inHg, 244, "inHg", 0.03386389L, tUnitCategory::Pressure},
    {tUnitKind::inHg0C, 2, "inHg(0°C)", 0.0338638L, tUnitCategory::Pressure},
    {tUnitKind::inHg60F, 243, "inHg(60°F)", 0.0337685L, tUnitCategory::Pressure},
    {tUnitKind::kp_cm2, 245, "kp/cm²", 0.980665L, tUnitCategory::Pressure},
    {tUnitKind::lbf_ft2, 173, "lbf/ft²", 0.000478803L, tUnitCategory::Pressure},
    {tUnitKind::kN_m2, 176, "kN/m²", 0.01L, tUnitCategory::Pressure},
    {tUnitKind::atm, 14, "atm", 1.01325L, tUnitCategory::Pressure},
    {tUnitKind::Torr, 13, "Torr", 0.001333224L, tUnitCategory::Pressure},
    {tUnitKind::micron, 246, "micron", 0.000001333224L, tUnitCategory::Pressure},
    {tUnitKind::m, 45, "m", 1.0L, tUnitCategory::Height},
    {tUnitKind::cm, 48, "cm", 0.01L, tUnitCategory::Height},
    {tUnitKind::mm, 49, "mm", 0.001L, tUnitCategory::Height},
    {tUnitKind::feet, 44, "feet", 0.3048L, tUnitCategory::Height},
    {tUnitKind::inch, 47, "inch", 0.0254L, tUnitCategory::Height},
    {tUnitKind::kg_dm3, 96, "kg/dm³", 1.0L, tUnitCategory::Density},
    {tUnitKind::lb_ft3, 94, "lb/ft³", 0.01601846L, tUnitCategory::Density},
    {tUnitKind::kg_m3, 92, "kg/m³", 0.001L, tUnitCategory::Density},
    {tUnitKind::g_l20C, 97, "g/l SF6", 1.0L, tUnitCategory::SF6Density},
    {tUnitKind::kg_m320C, 248, "kg/m³ SF6", 1.0L, tUnitCategory::SF6Density},
    {tUnitKind::SF6barabs, 105, "SF6bar abs", 1.0L, tUnitCategory::SF6Pressure},
    {tUnitKind::SF6MPaabs, 106, "SF6MPa abs", 10.0L, tUnitCategory::SF6Pressure},
    {tUnitKind::SF6kPaabs, 107, "SF6kPa abs", 0.01L, tUnitCategory::SF6Pressure},
    {tUnitKind::SF6Psiabs, 108, "SF6psi abs", 0.06894757L, tUnitCategory::SF6Pressure},
    {tUnitKind::SF6barrel, 109, "SF6bar rel", 1.0L, tUnitCategory::SF6Pressure},
    {tUnitKind::SF6MParel, 110, "SF6MPa rel", 10.0L, tUnitCategory::SF6Pressure},
    {tUnitKind::SF6kParel, 111, "SF6kPa rel", 0.01L, tUnitCategory::SF6Pressure},
    {tUnitKind::SF6Psirel, 112, "SF6psi rel", 0.06894757L, tUnitCategory::SF6Pressure},
    {tUnitKind::DegC, 32, "°C", 1.0L, tUnitCategory::Temperature},
    {tUnitKind::DegF, 33, "°F", 1.0L, tUnitCategory::Temperature},
    {tUnitKind::Kelvin, 35, "K", 1.0L, tUnitCategory::Temperature},
    {tUnitKind::UserUnit1, 240, "User unit 1", 1.0L, tUnitCategory::User},
    {tUnitKind::UserUnit2, 241, "User unit 2", 1.0L, tUnitCategory::User},
    {tUnitKind::UserUnit3, 242, "User unit 3", 1.0L, tUnitCategory::User},
}};
static_assert(tUnitTable<tUnitKind, 50>(UnitCatalogue).IsInOrdinalOrder());

// Every kind, in catalogue order.
constexpr std::array<tUnitKind, UnitCatalogue.size()> AllUnitKinds()
{
    std::array<tUnitKind, UnitCatalogue.size()> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = UnitCatalogue[i].Unit;
    return kinds;
}

// A family's table: its units in ordinal order, each given as the catalogue's kind.
template <class tUnit, std::size_t N>
constexpr tUnitTable<tUnit, N> FamilyUnitTable(const std::array<tUnitKind, N> &pKinds)
{
    std::array<tUnitEntry<tUnit>, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        const tUnitEntry<tUnitKind> &row = UnitCatalogue[static_cast<std::size_t>(pKinds[i])];
        entries[i] = {static_cast<tUnit>(i), row.Code, row.Name, row.Factor, row.Category};
    }
    return tUnitTable<tUnit, N>(entries);
}

// What an answer's unit code gives when the family does not know it.
template <class tUnit>
inline constexpr tUnit DefaultPressureUnit = tUnit::bar;
template <class tUnit>
inline constexpr tUnit DefaultDensityUnit = tUnit::kg_dm3;
template <class tUnit>
inline constexpr tUnit DefaultTemperatureUnit = tUnit::DegC;

// The temperature unit a value is shown in: "°F" and "K" as such, every other unit as "°C" (the logger page converts
// the stored °C values with tTemperaturEinheit::Umrechnen to it).
template <class tUnit>
constexpr tTemperaturEinheiten TemperaturEinheitOf(tUnit pUnit)
{
    switch (pUnit) {
    case tUnit::DegF:
        return tTemperaturEinheiten::gradF;
    case tUnit::Kelvin:
        return tTemperaturEinheiten::Kelvin;
    default:
        return tTemperaturEinheiten::gradC;
    }
}

/*
 * Declares the Tesmo's unit enumeration and builds its table from the shared catalogue, so each
 * ordinal's device code, name, factor and category come from the catalogue row of the kind listed
 * at that position. FamilyUnitTable gives entry i the ordinal i, so the enum and the kind list
 * must stay in the same order, or a unit would get another unit's code and name.
 */
#pragma once

#include "hardware/protocol/UnitCatalogue.h"

// The units of the Tesmo instruments, from the shared catalogue. Ordinals 0-13 pressure, 14-18 height, 19-21
// density, 22-24 temperature, 25-26 the two user units.
enum class tTesmoUnit : quint8 {
    bar, mbar, psi, kg_cm2, Pa, kPa, MPa, mmH2O, mH2O, inH2O, ftH2O, mmHg, inHg, kN_m2, m, cm, mm, feet, inch,
    kg_dm3, lb_ft3, kg_m3, DegC, DegF, Kelvin, UserUnit1, UserUnit2
};

inline constexpr auto TesmoUnits = FamilyUnitTable<tTesmoUnit>(std::array{
    tUnitKind::bar, tUnitKind::mbar, tUnitKind::psi, tUnitKind::kg_cm2, tUnitKind::Pa, tUnitKind::kPa,
    tUnitKind::MPa, tUnitKind::mmH2O, tUnitKind::mH2O, tUnitKind::inH2O, tUnitKind::ftH2O, tUnitKind::mmHg,
    tUnitKind::inHg, tUnitKind::kN_m2, tUnitKind::m, tUnitKind::cm, tUnitKind::mm, tUnitKind::feet, tUnitKind::inch,
    tUnitKind::kg_dm3, tUnitKind::lb_ft3, tUnitKind::kg_m3, tUnitKind::DegC, tUnitKind::DegF, tUnitKind::Kelvin,
    tUnitKind::UserUnit1, tUnitKind::UserUnit2
});

// The display names by ordinal.
inline constexpr auto TesmoUnitNames = TesmoUnits.Names();

// Unit codes the Tesmo does not know decode to bar, kg/dm³ and °C.
inline constexpr tTesmoUnit TesmoDefaultPressureUnit = DefaultPressureUnit<tTesmoUnit>;
inline constexpr tTesmoUnit TesmoDefaultDensityUnit = DefaultDensityUnit<tTesmoUnit>;
inline constexpr tTesmoUnit TesmoDefaultTemperatureUnit = DefaultTemperatureUnit<tTesmoUnit>;

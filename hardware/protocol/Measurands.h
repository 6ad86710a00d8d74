#pragma once

#include <QString>

#include <array>

// What a stored log measured: the measurand byte of its header, 1 to 9. Codes 3 and 4 have no name.
// Both families use the same texts.
inline constexpr std::array<const char *, 9> MeasurandNames{
    "Pressure", "Height", "", "", "Density", "SF6Density", "User-defined unit", "SF6 Pressure abs", "SF6 Pressure g"};
inline constexpr const auto &VorlaMeasurandNames = MeasurandNames;
inline constexpr const auto &TesmoMeasurandNames = MeasurandNames;

// The display name of a measurand code; empty for 3, 4 and for a code outside 1 to 9.
QString MeasurandName(int pCode);

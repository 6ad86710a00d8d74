#pragma once

#include "analysis/CalibrationRecord.h"
#include "analysis/ProgramStep.h"
#include "core/DateTime.h"
#include "core/Exception.h"
#include "export/LogHeaderInfo.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/Vorla.h"
#include "hardware/protocol/EnumNames.h"

#include <optional>
#include <type_traits>
#include <utility>

// What a calibration check asks of an instrument of either family, the command line's and the window's alike: who
// it is, its range and accuracy, its adjustment, and its pressure and temperature of the moment, every pressure in
// its main unit. The device's exceptions pass.
namespace CalibrationInstrument
{
template <class tDev>
const auto &Units()
{
    if constexpr (std::is_same_v<tDev, tTesmo>)
        return TesmoUnits;
    else
        return VorlaUnits;
}

// The instrument's last calibration as it tells it; invalid where it tells none (day 0).
template <class tDev>
QDate CalibrationDate(tDev &pDevice)
{
    tDateTime date = 0;
    if constexpr (std::is_same_v<tDev, tTesmo>) {
        date = pDevice.GetDateOfCalibration();
    } else {
        tVorlaDateFormat format{};
        date = pDevice.GetDateOfCalibration(format);
    }
    return date >= 1 ? DateOf(date) : QDate();
}

// pFacts (not null): the adjustment too.
template <class tDev>
tCalibrationParty Identify(tDev &pDevice, tDevice pFamily, tCalibrationFacts *pFacts)
{
    using tUnit = std::conditional_t<std::is_same_v<tDev, tTesmo>, tTesmoUnit, tVorlaUnit>;
    const auto names = Units<tDev>().Names();
    tCalibrationParty party;
    party.Family = pFamily;
    party.Model = DeviceModelNames[pFamily];
    party.Serial = pDevice.GetSerialnumber().trimmed();
    party.Firmware = pDevice.GetFWVersionAWE().trimmed();
    party.CalibrationDate = CalibrationDate(pDevice).toString(Qt::ISODate);
    tUnit unit{};
    pDevice.GetPressure(unit);
    const QString main = EnumName(names, unit);
    if (!tProgramStep::UnitFactor(main, main))
        throw eException(QStringLiteral("%1 %2 shows %3, which is no pressure unit").arg(party.Model, party.Serial, main));
    tUnit lowUnit{}, highUnit{};
    const double low = double(pDevice.GetRangeLow(lowUnit)), high = double(pDevice.GetRangeHigh(highUnit));
    party.Unit = main;
    party.RangeLow = low * tProgramStep::UnitFactor(EnumName(names, lowUnit), main).value_or(1);
    party.RangeHigh = high * tProgramStep::UnitFactor(EnumName(names, highUnit), main).value_or(1);
    party.Accuracy = double(pDevice.GetAccuracy());
    if (pFacts) {
        pFacts->Unit = main;
        tUnit offsetUnit{};
        const double offset = double(pDevice.GetOffset(offsetUnit));
        const auto factor = tProgramStep::UnitFactor(EnumName(names, offsetUnit), main);
        if (!factor)
            throw eException(QStringLiteral("the offset is in %1, which is no pressure unit").arg(EnumName(names, offsetUnit)));
        pFacts->Offset = offset * *factor;
        pFacts->Span = double(pDevice.GetSpan());
    }
    return party;
}

// The pressure (in pUnit) and the temperature of this moment.
template <class tDev>
std::pair<double, double> Live(tDev &pDevice, const QString &pUnit)
{
    using tUnit = std::conditional_t<std::is_same_v<tDev, tTesmo>, tTesmoUnit, tVorlaUnit>;
    const auto names = Units<tDev>().Names();
    tUnit pressureUnit{}, temperatureUnit{};
    const double pressure = double(pDevice.GetPressure(pressureUnit));
    const double temperature = double(pDevice.GetTemperature(temperatureUnit));
    const auto factor = tProgramStep::UnitFactor(EnumName(names, pressureUnit), pUnit);
    if (!factor)
        throw eException(QStringLiteral("the instrument shows %1, not a pressure comparable with %2")
                             .arg(EnumName(names, pressureUnit), pUnit));
    return {pressure * *factor, temperature};
}
// Why the instrument cannot be checked or adjusted as it is now, or none. A tare switched on is taken off what the
// instrument shows: the errors as found would be those of the difference, and an adjustment computed from them would
// carry the tare into the offset, off by it once the tare is switched off. It is asked before the "as found" run and
// again before an adjustment is written. (A zero set with the instrument's key is no state its commands tell: it is
// part of the offset the run finds, and the adjustment keeps the instrument showing 0 where it was zeroed.)
template <class tDev>
std::optional<QString> NotCheckable(tDev &pDevice)
{
    long double tare = 0;
    if (!pDevice.GetTare(tare))
        return std::nullopt;
    using tUnit = std::conditional_t<std::is_same_v<tDev, tTesmo>, tTesmoUnit, tVorlaUnit>;
    const tUnit unit = pDevice.GetUnitMain();
    return tCalibrationCheck::TareOnText(double(tare), EnumName(Units<tDev>().Names(), unit));
}
} // namespace CalibrationInstrument

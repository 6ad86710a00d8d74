#include "export/VorlaLogListBuilder.h"

#include "core/DateTime.h"
#include "export/LogListParts.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/VorlaLogDataHeader.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"

namespace
{
constexpr double cSecond = 1.0 / cSecondsPerDay;
// The temperature the rows carry before the first temperature record is known; never shown, since without any
// temperature record the temperature column is left out.
constexpr float cNoTemperature = -1000;

bool IsVorlaUserUnit(tVorlaUnit pUnit)
{
    return pUnit == tVorlaUnit::UserUnit1 || pUnit == tVorlaUnit::UserUnit2 || pUnit == tVorlaUnit::UserUnit3;
}

QString VorlaUnitName(tVorlaUnit pUnit)
{
    return VorlaUnits.Contains(pUnit) ? VorlaUnits.Name(pUnit) : QString();
}
} // namespace

double tVorlaLogListBuilder::Step(const tVorlaLogDataHeader &pHeader)
{
    if (pHeader.Interval() != 0)
        return pHeader.Interval() * cSecond;
    switch (static_cast<int>(pHeader.SampleRate())) {
    case 0: return 0.02 * cSecond;
    case 1: return 0.1 * cSecond;
    case 2: return cSecond / 3.0;
    default: return cSecond;
    }
}

void tVorlaLogListBuilder::PrepareLists(const tVorlaLogDataHeader &pHeader, tLogValueLists &pLists)
{
    pLists.RelativeTime = false;
    pLists.TemperatureAlways = false;
    pLists.Measurand = pHeader.Measurand();
    LogListParts::SetUnitNames(pHeader, pLists, VorlaUnitName, IsVorlaUserUnit);
}

namespace
{
// The same for a list of value objects and for the records as they came.
template <class tRecords>
void BuildLists(const tVorlaLogDataHeader &pHeader, const tRecords &pValues, bool pSF6, tLogValueLists &pLists)
{
    pLists.Clear();
    tVorlaLogListBuilder::PrepareLists(pHeader, pLists);
    pLists.SF6Rows = pSF6;

    // SF6 values are stored as the instrument shows them; pressures are converted to the log's unit. A log in a
    // user-defined unit is converted with the header's factor in both families, so that its values are in the unit
    // its column is captioned with.
    const LogListParts::tPressureConversion toPressureUnit = LogListParts::PressureConversion(
        pHeader, IsVorlaUserUnit, [&](tVorlaUnit pUnit) -> long double { return pSF6 ? 1.0L : VorlaUnits.Factor(pUnit); });
    const tLogValueConversion pressure = toPressureUnit.Conversion();
    const tTemperaturEinheiten temperatureUnit = TemperaturEinheitOf(pHeader.TemperatureUnit());
    const tLogValueKind rowKind = pSF6 ? vkSF6 : vkPressure;
    const tLogValueKind rowErrorKind = pSF6 ? vkSF6Error : vkPressureError;

    // Rows before the first temperature record carry the first temperature of the log.
    float currentTemperature = cNoTemperature;
    bool temperatureFound = false;
    qsizetype rows = 0, minimums = 0, maximums = 0;
    for (qsizetype i = 0; i < pValues.size(); ++i) {
        const tLogValue value = pValues[i];
        const tLogValueKind kind = value.ValueKind();
        if (kind == vkTemp && !temperatureFound) {
            currentTemperature = value.Value();
            temperatureFound = true;
        }
        rows += kind == rowKind || kind == rowErrorKind;
        minimums += kind == vkMin || kind == vkMinError;
        maximums += kind == vkMax || kind == vkMaxError;
    }

    const double step = tVorlaLogListBuilder::Step(pHeader);
    const tDateTime start = pHeader.TimestampStart();
    // Without any temperature record the rows carry cNoTemperature as it stands.
    LogListParts::StartLists(pLists, step, pressure,
                             temperatureFound ? LogListParts::TemperatureConversion(temperatureUnit)
                                              : tLogValueConversion());
    pLists.mMesswertlisteDruck.reserve(rows);
    pLists.mMesswertlisteTemperatur.reserve(rows);
    pLists.mMesswertlisteDruckMin.reserve(minimums + 1);
    pLists.mMesswertlisteDruckMax.reserve(maximums + 1);
    // The time of a row is the anchor plus whole steps counted from it rather than a sum of steps, so a long log's
    // time stamps do not drift.
    tLogTimeColumn &times = pLists.mMesswertlisteZeit;
    times.SetAnchor(start);
    qint64 temperaturesSeen = 0;
    for (qsizetype i = 0; i < pValues.size(); ++i) {
        const tLogValue value = pValues[i];
        const tLogValueKind kind = value.ValueKind();
        pLists.AddCategory(kind);
        if (kind == rowKind || kind == rowErrorKind) {
            LogListParts::AppendRow(pLists, value.Value(), currentTemperature, kind == rowErrorKind);
            continue;
        }
        if (kind == vkTemp) {
            currentTemperature = value.Value();
            if (temperaturesSeen > 0 && pHeader.Interval() == 0) {
                const tDateTime anchor = start + double(temperaturesSeen) * cSecond;
                // The rows of the first (possibly partial) second end one step before the second second begins.
                if (temperaturesSeen == 1)
                    times.AnchorAll(anchor);
                else
                    times.SetAnchor(anchor);
            }
            ++temperaturesSeen;
            continue;
        }
        if (kind == vkInvalid)
            pLists.NoteDamaged(i, LogListParts::KindByteAt(pValues, i));
        LogListParts::AppendMinMax(pLists, kind, value.Value());
    }

    // A minimum and maximum belong to each row; the instrument writes the first row's only after it, so a list one
    // short starts with the first pressure.
    tLogValueColumn &pressures = pLists.mMesswertlisteDruck;
    if (pLists.MinMaxLogged() && !pressures.isEmpty()) {
        if (pLists.mMesswertlisteDruckMin.size() < pressures.size())
            pLists.mMesswertlisteDruckMin.PrependStored(pressures.StoredAt(0));
        if (pLists.mMesswertlisteDruckMax.size() < pressures.size())
            pLists.mMesswertlisteDruckMax.PrependStored(pressures.StoredAt(0));
    }
}
} // namespace

void tVorlaLogListBuilder::Build(const tVorlaLogDataHeader &pHeader, const tVorlaLogValueList &pValues, bool pSF6,
                                 tLogValueLists &pLists)
{
    BuildLists(pHeader, pValues, pSF6, pLists);
}

void tVorlaLogListBuilder::Build(const tVorlaLogDataHeader &pHeader, const tLogRecords &pRecords, bool pSF6,
                                 tLogValueLists &pLists)
{
    BuildLists(pHeader, pRecords, pSF6, pLists);
}

tLogHeaderInfo tVorlaLogListBuilder::HeaderInfo(const tVorlaLogDataHeader &pHeader)
{
    tLogHeaderInfo info = LogListParts::CommonHeaderInfo(pHeader, VorlaUnitName);
    info.HasStartStop = true;
    info.SampleRateName = EnumName(VorlaSampleRateNames, pHeader.SampleRate());
    info.Name = LogListParts::HeaderText(pHeader.TagName());
    return info;
}

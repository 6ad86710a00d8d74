#include "export/VorlaLogListBuilder.h"

#include "export/LogListParts.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/VorlaLogDataHeader.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"

namespace
{
constexpr double cSecond = 1.0 / 86400.0;
// The temperature the rows carry before the first temperature record is known; never shown, since without any
// temperature record the temperature column is left out.
constexpr tExtended cNoTemperature = -1000;

bool IsUserUnit(tVorlaUnit pUnit)
{
    return pUnit == tVorlaUnit::UserUnit1 || pUnit == tVorlaUnit::UserUnit2 || pUnit == tVorlaUnit::UserUnit3;
}

QString UnitName(tVorlaUnit pUnit)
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
    LogListParts::SetUnitNames(pHeader, pLists, UnitName, IsUserUnit);
}

void tVorlaLogListBuilder::Build(const tVorlaLogDataHeader &pHeader, const tVorlaLogValueList &pValues, bool pSF6,
                                 tLogValueLists &pLists)
{
    pLists.Clear();
    PrepareLists(pHeader, pLists);

    // SF6 values are stored as the instrument shows them; pressures are converted to the log's unit. A log in a
    // user-defined unit is converted with the header's factor in both families, so that its values are in the unit
    // its column is captioned with.
    const LogListParts::tPressureConversion toPressureUnit = LogListParts::PressureConversion(
        pHeader, IsUserUnit, [&](tVorlaUnit pUnit) -> long double { return pSF6 ? 1.0L : VorlaUnits.Factor(pUnit); });
    const tTemperaturEinheiten temperatureUnit = VorlaTemperaturEinheit(pHeader.TemperatureUnit());
    auto pressure = [&](float pValue) -> tExtended { return toPressureUnit(pValue); };
    auto temperature = [&](float pValue) -> tExtended { return LogListParts::LogTemperature(pValue, temperatureUnit); };
    const tLogValueKind rowKind = pSF6 ? vkSF6 : vkPressure;
    const tLogValueKind rowErrorKind = pSF6 ? vkSF6Error : vkPressureError;

    // Rows before the first temperature record carry the first temperature of the log.
    tExtended currentTemperature = cNoTemperature;
    for (const tVorlaLogValue &value : pValues)
        if (value.ValueKind() == vkTemp) {
            currentTemperature = temperature(value.Value());
            break;
        }

    const double step = Step(pHeader);
    const tDateTime start = pHeader.TimestampStart();
    // The time of a row is the anchor plus whole steps counted from it rather than a sum of steps, so a long log's
    // time stamps do not drift.
    tDateTime anchor = start;
    qint64 rowsSinceAnchor = 0;
    qint64 temperaturesSeen = 0;
    for (const tVorlaLogValue &value : pValues) {
        pLists.AddCategory(value.ValueKind());
        const tLogValueKind kind = value.ValueKind();
        if (kind == rowKind || kind == rowErrorKind) {
            LogListParts::AppendRow(pLists, anchor + double(rowsSinceAnchor) * step, pressure(value.Value()),
                                    currentTemperature);
            ++rowsSinceAnchor;
            continue;
        }
        if (kind == vkTemp) {
            currentTemperature = temperature(value.Value());
            if (temperaturesSeen > 0 && pHeader.Interval() == 0) {
                anchor = start + double(temperaturesSeen) * cSecond;
                rowsSinceAnchor = 0;
                // The rows of the first (possibly partial) second end one step before the second second begins.
                if (temperaturesSeen == 1) {
                    QList<tDateTime> &times = pLists.mMesswertlisteZeit;
                    for (qsizetype k = 0; k < times.size(); ++k)
                        times[times.size() - 1 - k] = anchor - double(k + 1) * step;
                }
            }
            ++temperaturesSeen;
            continue;
        }
        LogListParts::AppendMinMax(pLists, kind, value.Value(), pressure);
    }

    // A minimum and maximum belong to each row; the instrument writes the first row's only after it, so a list one
    // short starts with the first pressure.
    if (pLists.MinMaxLogged() && !pLists.mMesswertlisteDruck.isEmpty()) {
        if (pLists.mMesswertlisteDruckMin.size() < pLists.mMesswertlisteDruck.size())
            pLists.mMesswertlisteDruckMin.prepend(pLists.mMesswertlisteDruck.first());
        if (pLists.mMesswertlisteDruckMax.size() < pLists.mMesswertlisteDruck.size())
            pLists.mMesswertlisteDruckMax.prepend(pLists.mMesswertlisteDruck.first());
    }
}

tLogHeaderInfo tVorlaLogListBuilder::HeaderInfo(const tVorlaLogDataHeader &pHeader)
{
    tLogHeaderInfo info = LogListParts::CommonHeaderInfo(pHeader, UnitName);
    info.HasStartStop = true;
    info.SampleRateName = EnumName(VorlaSampleRateNames, pHeader.SampleRate());
    info.Name = LogListParts::HeaderText(pHeader.TagName());
    return info;
}

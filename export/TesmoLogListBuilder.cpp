#include "export/TesmoLogListBuilder.h"

#include "core/Exception.h"
#include "export/LogListParts.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"

namespace
{
bool IsUserUnit(tTesmoUnit pUnit)
{
    return pUnit == tTesmoUnit::UserUnit1 || pUnit == tTesmoUnit::UserUnit2;
}

QString UnitName(tTesmoUnit pUnit)
{
    return TesmoUnits.Contains(pUnit) ? TesmoUnits.Name(pUnit) : QString();
}
} // namespace

double tTesmoLogListBuilder::Step(const tTesmoLogDataHeader &pHeader)
{
    if (pHeader.Interval() != 0)
        return pHeader.Interval() / 86400.0;
    switch (static_cast<int>(pHeader.SampleRate())) {
    case 0: return 0.1 / 86400.0;
    case 1: return 0.25 / 86400.0;
    case 2: return 0.5 / 86400.0;
    default: return 1.0 / 86400.0;
    }
}

void tTesmoLogListBuilder::PrepareLists(const tTesmoLogDataHeader &pHeader, tLogValueLists &pLists)
{
    pLists.RelativeTime = true;
    pLists.TemperatureAlways = true;
    LogListParts::SetUnitNames(pHeader, pLists, UnitName, IsUserUnit);
}

void tTesmoLogListBuilder::Build(const tTesmoLogDataHeader &pHeader, const tTesmoLogValueList &pValues,
                                 tLogValueLists &pLists)
{
    pLists.Clear();
    PrepareLists(pHeader, pLists);

    // A unit outside the table (a header the decoder let through) raises here rather than reading past the table.
    const LogListParts::tPressureConversion pressure = LogListParts::PressureConversion(
        pHeader, IsUserUnit, [](tTesmoUnit pUnit) -> long double { return TesmoUnits.Factor(pUnit); });
    const tTemperaturEinheiten temperatureUnit = TesmoTemperaturEinheit(pHeader.TemperatureUnit());

    for (const tTesmoLogValue &value : pValues)
        pLists.AddCategory(value.ValueKind());
    if (pValues.size() < 2)
        throw eException(QStringLiteral("Log holds %1 values, at least 2 expected").arg(pValues.size()));

    // The second record is the temperature at the start; the first (the zero) and it are no rows.
    tExtended currentTemperature = LogListParts::LogTemperature(pValues[1].Value(), temperatureUnit);
    const double step = Step(pHeader);
    const qsizetype rows = pValues.size() - 2;
    pLists.mMesswertlisteZeit.reserve(rows);
    pLists.mMesswertlisteDruck.reserve(rows);
    pLists.mMesswertlisteTemperatur.reserve(rows);

    // t counts rows rather than adding the step up, so a long log's time stamps do not drift.
    qint64 row = 0;
    for (qsizetype i = 2; i < pValues.size(); ++i) {
        const tTesmoLogValue &value = pValues[i];
        switch (value.ValueKind()) {
        case vkPressure:
        case vkPressureError:
            LogListParts::AppendRow(pLists, double(row) * step, pressure(value.Value()), currentTemperature);
            ++row;
            break;
        case vkTemp:
            currentTemperature = LogListParts::LogTemperature(value.Value(), temperatureUnit);
            break;
        default:
            LogListParts::AppendMinMax(pLists, value.ValueKind(), value.Value(), pressure);
            break;
        }
    }
}

tLogHeaderInfo tTesmoLogListBuilder::HeaderInfo(const tTesmoLogDataHeader &pHeader)
{
    tLogHeaderInfo info = LogListParts::CommonHeaderInfo(pHeader, UnitName);
    info.HasStartStop = false;
    info.SampleRateName = EnumName(TesmoSampleRateNames, pHeader.SampleRate());
    info.Name = LogListParts::HeaderText(pHeader.LogName());
    return info;
}

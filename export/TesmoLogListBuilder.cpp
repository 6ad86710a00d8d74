#include "export/TesmoLogListBuilder.h"

#include "core/DateTime.h"
#include "core/Exception.h"
#include "export/LogListParts.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"

#include <algorithm>

namespace
{
bool IsTesmoUserUnit(tTesmoUnit pUnit)
{
    return pUnit == tTesmoUnit::UserUnit1 || pUnit == tTesmoUnit::UserUnit2;
}

QString TesmoUnitName(tTesmoUnit pUnit)
{
    return TesmoUnits.Contains(pUnit) ? TesmoUnits.Name(pUnit) : QString();
}
} // namespace

double tTesmoLogListBuilder::Step(const tTesmoLogDataHeader &pHeader)
{
    if (pHeader.Interval() != 0)
        return pHeader.Interval() / cSecondsPerDay;
    switch (static_cast<int>(pHeader.SampleRate())) {
    case 0: return 0.1 / cSecondsPerDay;
    case 1: return 0.25 / cSecondsPerDay;
    case 2: return 0.5 / cSecondsPerDay;
    default: return 1.0 / cSecondsPerDay;
    }
}

void tTesmoLogListBuilder::PrepareLists(const tTesmoLogDataHeader &pHeader, tLogValueLists &pLists)
{
    pLists.RelativeTime = true;
    // The rows count from the header's start: the log's real date and time where the header has one.
    pLists.TimeOrigin = std::max<tDateTime>(0, pHeader.TimestampStart());
    pLists.TemperatureAlways = true;
    pLists.Measurand = pHeader.Measurand();
    pLists.SF6Rows = false;
    LogListParts::SetUnitNames(pHeader, pLists, TesmoUnitName, IsTesmoUserUnit);
}

namespace
{
// The same for a list of value objects and for the records as they came.
template <class tRecords>
void BuildLists(const tTesmoLogDataHeader &pHeader, const tRecords &pValues, tLogValueLists &pLists)
{
    pLists.Clear();
    tTesmoLogListBuilder::PrepareLists(pHeader, pLists);

    // A unit outside the table (a header the decoder let through) raises here rather than reading past the table.
    const LogListParts::tPressureConversion pressure = LogListParts::PressureConversion(
        pHeader, IsTesmoUserUnit, [](tTesmoUnit pUnit) -> long double { return TesmoUnits.Factor(pUnit); });
    const tTemperaturEinheiten temperatureUnit = TemperaturEinheitOf(pHeader.TemperatureUnit());

    qsizetype rows = 0, minimums = 0, maximums = 0;
    for (qsizetype i = 0; i < pValues.size(); ++i) {
        const tLogValueKind kind = pValues[i].ValueKind();
        pLists.AddCategory(kind);
        if (i < 2)
            continue;
        rows += kind == vkPressure || kind == vkPressureError;
        minimums += kind == vkMin || kind == vkMinError;
        maximums += kind == vkMax || kind == vkMaxError;
    }
    if (pValues.size() < 2)
        throw eException(QStringLiteral("Log holds %1 values, at least 2 expected").arg(pValues.size()));

    // Time stamps count rows from 0 rather than adding the step up, so a long log's time stamps do not drift.
    LogListParts::StartLists(pLists, tTesmoLogListBuilder::Step(pHeader), pressure.Conversion(),
                             LogListParts::TemperatureConversion(temperatureUnit));
    pLists.mMesswertlisteDruck.reserve(rows);
    pLists.mMesswertlisteTemperatur.reserve(rows);
    pLists.mMesswertlisteDruckMin.reserve(minimums);
    pLists.mMesswertlisteDruckMax.reserve(maximums);

    // The second record is the temperature at the start; the first (the zero) and it are no rows.
    float currentTemperature = pValues[1].Value();
    for (qsizetype i = 2; i < pValues.size(); ++i) {
        const tLogValue value = pValues[i];
        switch (value.ValueKind()) {
        case vkPressure:
        case vkPressureError:
            LogListParts::AppendRow(pLists, value.Value(), currentTemperature, value.ValueKind() == vkPressureError);
            break;
        case vkTemp:
            currentTemperature = value.Value();
            break;
        case vkInvalid:
            pLists.NoteDamaged(i, LogListParts::KindByteAt(pValues, i));
            break;
        default:
            LogListParts::AppendMinMax(pLists, value.ValueKind(), value.Value());
            break;
        }
    }
}
} // namespace

void tTesmoLogListBuilder::Build(const tTesmoLogDataHeader &pHeader, const tTesmoLogValueList &pValues,
                                 tLogValueLists &pLists)
{
    BuildLists(pHeader, pValues, pLists);
}

void tTesmoLogListBuilder::Build(const tTesmoLogDataHeader &pHeader, const tLogRecords &pRecords,
                                 tLogValueLists &pLists)
{
    BuildLists(pHeader, pRecords, pLists);
}

tLogHeaderInfo tTesmoLogListBuilder::HeaderInfo(const tTesmoLogDataHeader &pHeader)
{
    tLogHeaderInfo info = LogListParts::CommonHeaderInfo(pHeader, TesmoUnitName);
    info.HasStartStop = false;
    info.SampleRateName = EnumName(TesmoSampleRateNames, pHeader.SampleRate());
    info.Name = LogListParts::HeaderText(pHeader.LogName());
    return info;
}

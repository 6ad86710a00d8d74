#include "export/TesmoLogListBuilder.h"

#include "core/Exception.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/Measurands.h"
#include "hardware/protocol/TemperaturEinheit.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"

namespace
{
bool IsUserUnit(tTesmoUnit pUnit)
{
    return pUnit == tTesmoUnit::UserUnit1 || pUnit == tTesmoUnit::UserUnit2;
}

// Texts of the header are padded with zero bytes; what follows the first one is not shown.
QString Text(const QString &pStored)
{
    const qsizetype end = pStored.indexOf(QChar(u'\0'));
    return end < 0 ? pStored : pStored.left(end);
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
    pLists.PressureUnitName = UnitName(pHeader.PressureUnit());
    pLists.TemperatureUnitName = UnitName(pHeader.TemperatureUnit());
    pLists.PressureCaption =
        IsUserUnit(pHeader.PressureUnit()) ? Text(pHeader.CustomUnitName()) : pLists.PressureUnitName;
}

void tTesmoLogListBuilder::Build(const tTesmoLogDataHeader &pHeader, const tTesmoLogValueList &pValues,
                                 tLogValueLists &pLists)
{
    pLists.Clear();
    PrepareLists(pHeader, pLists);

    const tTesmoUnit pressureUnit = pHeader.PressureUnit();
    const bool userUnit = IsUserUnit(pressureUnit);
    const long double customFactor = pHeader.CustomUnitFactorToBar();
    // A unit outside the table (a header the decoder let through) raises here rather than reading past the table.
    const long double factor = userUnit ? 1.0L : TesmoUnits.Factor(pressureUnit);
    const tTemperaturEinheiten temperatureUnit = TesmoTemperaturEinheit(pHeader.TemperatureUnit());
    auto pressure = [&](float pValue) -> tExtended {
        return userUnit ? tExtended(pValue) * customFactor : tExtended(pValue) / factor;
    };
    auto temperature = [&](float pValue) -> tExtended {
        return tTemperaturEinheit::Umrechnen(pValue, tTemperaturEinheiten::gradC, temperatureUnit);
    };

    for (const tTesmoLogValue &value : pValues)
        pLists.AddCategory(value.ValueKind());
    if (pValues.size() < 2)
        throw eException(QStringLiteral("Log holds %1 values, at least 2 expected").arg(pValues.size()));

    // The second record is the temperature at the start; the first (the zero) and it are no rows.
    tExtended currentTemperature = temperature(pValues[1].Value());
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
            pLists.mMesswertlisteZeit.append(double(row) * step);
            pLists.mMesswertlisteDruck.append(pressure(value.Value()));
            pLists.mMesswertlisteTemperatur.append(currentTemperature);
            ++row;
            break;
        case vkTemp:
            currentTemperature = temperature(value.Value());
            break;
        case vkMin:
        case vkMinError:
            pLists.mMesswertlisteDruckMin.append(pressure(value.Value()));
            break;
        case vkMax:
        case vkMaxError:
            pLists.mMesswertlisteDruckMax.append(pressure(value.Value()));
            break;
        default:
            break;
        }
    }
}

tLogHeaderInfo tTesmoLogListBuilder::HeaderInfo(const tTesmoLogDataHeader &pHeader)
{
    tLogHeaderInfo info;
    info.HasStartStop = false;
    info.TimestampStart = pHeader.TimestampStart();
    info.TimestampStop = pHeader.TimestampStop();
    info.ValueCount = pHeader.ValueCount();
    info.Errorcode = pHeader.Errorcode();
    info.Serial = Text(pHeader.Serial());
    info.CalDate = pHeader.CalDate();
    info.TareValue = pHeader.TareValue();
    info.DensityValue = pHeader.DensityValue();
    info.ZeroValue = pHeader.ZeroValue();
    info.Interval = pHeader.Interval();
    info.SampleRateName = EnumName(TesmoSampleRateNames, pHeader.SampleRate());
    info.PressureUnitName = UnitName(pHeader.PressureUnit());
    info.TemperatureUnitName = UnitName(pHeader.TemperatureUnit());
    info.MeasurandName = MeasurandName(pHeader.Measurand());
    info.CustomUnitFactorToBar = pHeader.CustomUnitFactorToBar();
    info.CustomUnitName = Text(pHeader.CustomUnitName());
    info.Name = Text(pHeader.LogName());
    return info;
}

#include "export/VorlaLogListBuilder.h"

#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/Measurands.h"
#include "hardware/protocol/TemperaturEinheit.h"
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

// Texts of the header are padded with zero bytes; what follows the first one is not shown.
QString Text(const QString &pStored)
{
    const qsizetype end = pStored.indexOf(QChar(u'\0'));
    return end < 0 ? pStored : pStored.left(end);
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
    pLists.PressureUnitName = UnitName(pHeader.PressureUnit());
    pLists.TemperatureUnitName = UnitName(pHeader.TemperatureUnit());
    pLists.PressureCaption =
        IsUserUnit(pHeader.PressureUnit()) ? Text(pHeader.CustomUnitName()) : pLists.PressureUnitName;
}

void tVorlaLogListBuilder::Build(const tVorlaLogDataHeader &pHeader, const tVorlaLogValueList &pValues, bool pSF6,
                                 tLogValueLists &pLists)
{
    pLists.Clear();
    PrepareLists(pHeader, pLists);

    const tVorlaUnit pressureUnit = pHeader.PressureUnit();
    const bool userUnit = IsUserUnit(pressureUnit);
    const long double customFactor = pHeader.CustomUnitFactorToBar();
    // SF6 values are stored as the instrument shows them; only pressures are converted.
    const long double factor = userUnit || pSF6 ? 1.0L : VorlaUnits.Factor(pressureUnit);
    const tTemperaturEinheiten temperatureUnit = VorlaTemperaturEinheit(pHeader.TemperatureUnit());
    auto pressure = [&](float pValue) -> tExtended {
        if (pSF6)
            return pValue;
        return userUnit ? tExtended(pValue) * customFactor : tExtended(pValue) / factor;
    };
    auto temperature = [&](float pValue) -> tExtended {
        return tTemperaturEinheit::Umrechnen(pValue, tTemperaturEinheiten::gradC, temperatureUnit);
    };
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
            pLists.mMesswertlisteZeit.append(anchor + double(rowsSinceAnchor) * step);
            pLists.mMesswertlisteDruck.append(pressure(value.Value()));
            pLists.mMesswertlisteTemperatur.append(currentTemperature);
            ++rowsSinceAnchor;
            continue;
        }
        switch (kind) {
        case vkTemp:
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
    tLogHeaderInfo info;
    info.HasStartStop = true;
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
    info.SampleRateName = EnumName(VorlaSampleRateNames, pHeader.SampleRate());
    info.PressureUnitName = UnitName(pHeader.PressureUnit());
    info.TemperatureUnitName = UnitName(pHeader.TemperatureUnit());
    info.MeasurandName = MeasurandName(pHeader.Measurand());
    info.CustomUnitFactorToBar = pHeader.CustomUnitFactorToBar();
    info.CustomUnitName = Text(pHeader.CustomUnitName());
    info.Name = Text(pHeader.TagName());
    return info;
}

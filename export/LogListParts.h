#pragma once

#include "export/LogHeaderInfo.h"
#include "export/LogRecords.h"
#include "export/LogValueLists.h"
#include "hardware/protocol/Measurands.h"
#include "hardware/protocol/TemperaturEinheit.h"

#include <QString>

// The parts of a log's lists and header that read the same for every family: the Tesmo and the Vorla header
// classes have the same accessors for these fields. What differs (the unit table, which units are user-defined, the
// sample-rate names, the name field, how rows are timed) stays with the family's list builder.
namespace LogListParts
{
// Texts of the header are padded with zero bytes; what follows the first one is not shown.
QString HeaderText(const QString &pStored);

// The unit names and the pressure caption of pHeader's log. pUnitName gives a unit's table name, pIsUserUnit tells
// a user-defined pressure unit, whose caption is the header's custom name.
template <typename tHeader, typename tUnitName, typename tIsUserUnit>
void SetUnitNames(const tHeader &pHeader, tLogValueLists &pLists, tUnitName pUnitName, tIsUserUnit pIsUserUnit)
{
    pLists.PressureUnitName = pUnitName(pHeader.PressureUnit());
    pLists.TemperatureUnitName = pUnitName(pHeader.TemperatureUnit());
    pLists.PressureCaption =
        pIsUserUnit(pHeader.PressureUnit()) ? HeaderText(pHeader.CustomUnitName()) : pLists.PressureUnitName;
}

// The header fields every family stores alike, unit names from pUnitName. The family adds HasStartStop,
// SampleRateName and Name.
template <typename tHeader, typename tUnitName>
tLogHeaderInfo CommonHeaderInfo(const tHeader &pHeader, tUnitName pUnitName)
{
    tLogHeaderInfo info;
    info.TimestampStart = pHeader.TimestampStart();
    info.TimestampStop = pHeader.TimestampStop();
    info.ValueCount = pHeader.ValueCount();
    info.Errorcode = pHeader.Errorcode();
    info.Serial = HeaderText(pHeader.Serial());
    info.CalDate = pHeader.CalDate();
    info.TareValue = pHeader.TareValue();
    info.DensityValue = pHeader.DensityValue();
    info.ZeroValue = pHeader.ZeroValue();
    info.Interval = pHeader.Interval();
    info.PressureUnitName = pUnitName(pHeader.PressureUnit());
    info.TemperatureUnitName = pUnitName(pHeader.TemperatureUnit());
    info.MeasurandName = MeasurandName(pHeader.Measurand());
    info.CustomUnitFactorToBar = pHeader.CustomUnitFactorToBar();
    info.CustomUnitName = HeaderText(pHeader.CustomUnitName());
    return info;
}

// A stored pressure (bar) in the log's pressure unit: a user-defined unit by the header's factor to bar, a table
// unit by the table's factor.
struct tPressureConversion
{
    bool UserUnit = false;
    long double CustomFactor = 1.0L;
    long double Factor = 1.0L;

    tExtended operator()(float pValue) const { return Conversion()(pValue); }
    // As the lists keep it, converting each stored value when it is read.
    tLogValueConversion Conversion() const
    {
        tLogValueConversion conversion;
        conversion.Kind = UserUnit ? tLogValueConversion::tKind::Multiply : tLogValueConversion::tKind::Divide;
        conversion.Factor = UserUnit ? CustomFactor : Factor;
        return conversion;
    }
};

// The conversion into pHeader's pressure unit. pIsUserUnit tells a user-defined unit; pTableFactor gives a table
// unit's factor and is asked only for a table unit.
template <typename tHeader, typename tIsUserUnit, typename tTableFactor>
tPressureConversion PressureConversion(const tHeader &pHeader, tIsUserUnit pIsUserUnit, tTableFactor pTableFactor)
{
    tPressureConversion conversion;
    conversion.UserUnit = pIsUserUnit(pHeader.PressureUnit());
    conversion.CustomFactor = pHeader.CustomUnitFactorToBar();
    conversion.Factor = conversion.UserUnit ? 1.0L : pTableFactor(pHeader.PressureUnit());
    return conversion;
}

// A stored temperature (°C) in the log's temperature unit.
inline tLogValueConversion TemperatureConversion(tTemperaturEinheiten pUnit)
{
    tLogValueConversion conversion;
    conversion.Kind = tLogValueConversion::tKind::Temperature;
    conversion.Unit = pUnit;
    return conversion;
}

// Empties the lists for a log whose rows are pStep days apart and whose pressures, minimums and maximums read
// through pPressure, temperatures through pTemperature.
inline void StartLists(tLogValueLists &pLists, double pStep, const tLogValueConversion &pPressure,
                       const tLogValueConversion &pTemperature)
{
    pLists.mMesswertlisteZeit.SetStep(pStep);
    pLists.mMesswertlisteDruck.SetConversion(pPressure);
    pLists.mMesswertlisteTemperatur.SetConversion(pTemperature);
    pLists.mMesswertlisteDruckMin.SetConversion(pPressure);
    pLists.mMesswertlisteDruckMax.SetConversion(pPressure);
}

// One row, one step after the row before: its pressure and the temperature it carries, both as stored. pError:
// the pressure is an error reading (its stored value is no measurement).
inline void AppendRow(tLogValueLists &pLists, float pPressure, float pTemperature, bool pError = false)
{
    pLists.mMesswertlisteZeit.AddRow();
    pLists.mMesswertlisteDruck.AppendStored(pPressure);
    if (pError)
        pLists.mMesswertlisteDruck.MarkLastError();
    pLists.mMesswertlisteTemperatur.AppendStored(pTemperature);
}

// Appends a minimum or maximum record as stored; false for a record of any other kind.
// The kind byte of record pIndex where the records are kept as they came; value objects keep none.
template <class tRecords>
int KindByteAt(const tRecords &, qsizetype)
{
    return -1;
}
inline int KindByteAt(const tLogRecords &pRecords, qsizetype pIndex)
{
    return static_cast<unsigned char>(pRecords.Bytes().at(pIndex * tLogValue::cRecordSize));
}

inline bool AppendMinMax(tLogValueLists &pLists, tLogValueKind pKind, float pValue)
{
    switch (pKind) {
    case vkMin:
    case vkMinError:
        pLists.mMesswertlisteDruckMin.AppendStored(pValue);
        if (pKind == vkMinError)
            pLists.mMesswertlisteDruckMin.MarkLastError();
        return true;
    case vkMax:
    case vkMaxError:
        pLists.mMesswertlisteDruckMax.AppendStored(pValue);
        if (pKind == vkMaxError)
            pLists.mMesswertlisteDruckMax.MarkLastError();
        return true;
    default:
        return false;
    }
}
} // namespace LogListParts

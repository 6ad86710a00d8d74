#include "hardware/protocol/TesmoLogDataHeader.h"

#include "hardware/protocol/LogDataHeaderReader.h"

namespace
{
// A Tesmo that wrote an impossible time stamp still has a readable log: the stamp becomes the date-time origin.
tDateTime DateTimeOrZero(bool pValid, tDateTime pValue) { return pValid ? pValue : 0; }
} // namespace

void tTesmoLogDataHeader::Decode(const QByteArray &pData)
{
    using R = tLogDataHeaderReader;
    const R reader(pData);
    tDateTime value = 0;

    bool valid = reader.DateTime(R::cStart, value);
    FTimestampStart = DateTimeOrZero(valid, value);
    valid = reader.DateTime(R::cStop, value);
    FTimestampStop = DateTimeOrZero(valid, value);
    FValueCount = reader.LongWord(R::cValueCount);
    FErrorcode = reader.Byte(R::cErrorcode);
    FSerial = QString::number(reader.LongWord(R::cSerial));
    valid = reader.Date(R::cCalDate, value);
    FCalDate = DateTimeOrZero(valid, value);
    FTareValue = reader.Single(R::cTareValue);
    FDensityValue = reader.Single(R::cDensityValue);
    FZeroValue = reader.Single(R::cZeroValue);
    FInterval = reader.Word(R::cInterval);
    FSampleRate = tTesmoSampleRate(reader.Byte(R::cSampleRate));
    FPressureUnit = TesmoUnits.FromCode(reader.Byte(R::cPressureUnit), TesmoDefaultPressureUnit);
    FTemperatureUnit = TesmoUnits.FromCode(reader.Byte(R::cTemperatureUnit), TesmoDefaultTemperatureUnit);
    FMeasurand = reader.Byte(R::cMeasurand);
    FCustomUnitFactorToBar = reader.Single(R::cCustomUnitFactorToBar);
    FCustomUnitName = reader.Ascii(R::cCustomUnitName, R::cCustomUnitNameLength);
    FLogName = reader.Ascii(R::cName, R::cNameLength);
}

#include "hardware/protocol/VorlaLogDataHeader.h"

#include "core/ConvertError.h"
#include "hardware/protocol/LogDataHeaderReader.h"

namespace
{
// A Vorla that wrote a time stamp that cannot exist sent a damaged header: the whole header is refused.
tDateTime Checked(bool pValid, tDateTime pValue, const char *pField)
{
    if (!pValid)
        throw eConvertError(QStringLiteral("log header: impossible %1").arg(QLatin1String(pField)));
    return pValue;
}
} // namespace

void tVorlaLogDataHeader::Decode(const QByteArray &pData)
{
    using R = tLogDataHeaderReader;
    const R reader(pData);
    tDateTime value = 0;

    bool valid = reader.DateTime(R::cStart, value);
    FTimestampStart = Checked(valid, value, "start");
    valid = reader.DateTime(R::cStop, value);
    FTimestampStop = Checked(valid, value, "stop");
    FValueCount = reader.LongWord(R::cValueCount);
    FErrorcode = reader.Byte(R::cErrorcode);
    FSerial = QString::number(reader.LongWord(R::cSerial));
    valid = reader.Date(R::cCalDate, value);
    FCalDate = Checked(valid, value, "calibration date");
    FTareValue = reader.Single(R::cTareValue);
    FDensityValue = reader.Single(R::cDensityValue);
    FZeroValue = reader.Single(R::cZeroValue);
    FInterval = reader.Word(R::cInterval);
    FSampleRate = tVorlaSampleRate(reader.Byte(R::cSampleRate));
    FPressureUnit = VorlaUnits.FromCode(reader.Byte(R::cPressureUnit), VorlaDefaultPressureUnit);
    FTemperatureUnit = VorlaUnits.FromCode(reader.Byte(R::cTemperatureUnit), VorlaDefaultTemperatureUnit);
    FMeasurand = reader.Byte(R::cMeasurand);
    FCustomUnitFactorToBar = reader.Single(R::cCustomUnitFactorToBar);
    FCustomUnitName = reader.Ascii(R::cCustomUnitName, R::cCustomUnitNameLength);
    FTagName = reader.Ascii(R::cName, R::cNameLength);
}

#pragma once

#include "core/DateTime.h"
#include "hardware/protocol/LogDataHeaderReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The fields both families' log headers carry, in the layout tLogDataHeaderReader knows. tUnit and tSampleRate are
// the family's own types; the family's class adds its name field and decides what an impossible date means.
template <class tUnit, class tSampleRate>
class tLogDataHeaderFields
{
public:
    tDateTime TimestampStart() const { return FTimestampStart; }
    void SetTimestampStart(tDateTime pValue) { FTimestampStart = pValue; }
    tDateTime TimestampStop() const { return FTimestampStop; }
    void SetTimestampStop(tDateTime pValue) { FTimestampStop = pValue; }
    std::uint32_t ValueCount() const { return FValueCount; }
    void SetValueCount(std::uint32_t pValue) { FValueCount = pValue; }
    std::uint8_t Errorcode() const { return FErrorcode; }
    void SetErrorcode(std::uint8_t pValue) { FErrorcode = pValue; }
    const QString &Serial() const { return FSerial; }
    void SetSerial(const QString &pValue) { FSerial = pValue; }
    tDateTime CalDate() const { return FCalDate; }
    void SetCalDate(tDateTime pValue) { FCalDate = pValue; }
    float TareValue() const { return FTareValue; }
    void SetTareValue(float pValue) { FTareValue = pValue; }
    float DensityValue() const { return FDensityValue; }
    void SetDensityValue(float pValue) { FDensityValue = pValue; }
    float ZeroValue() const { return FZeroValue; }
    void SetZeroValue(float pValue) { FZeroValue = pValue; }
    std::uint16_t Interval() const { return FInterval; }
    void SetInterval(std::uint16_t pValue) { FInterval = pValue; }
    tSampleRate SampleRate() const { return FSampleRate; }
    void SetSampleRate(tSampleRate pValue) { FSampleRate = pValue; }
    tUnit PressureUnit() const { return FPressureUnit; }
    void SetPressureUnit(tUnit pValue) { FPressureUnit = pValue; }
    tUnit TemperatureUnit() const { return FTemperatureUnit; }
    void SetTemperatureUnit(tUnit pValue) { FTemperatureUnit = pValue; }
    std::uint8_t Measurand() const { return FMeasurand; }
    void SetMeasurand(std::uint8_t pValue) { FMeasurand = pValue; }
    float CustomUnitFactorToBar() const { return FCustomUnitFactorToBar; }
    void SetCustomUnitFactorToBar(float pValue) { FCustomUnitFactorToBar = pValue; }
    const QString &CustomUnitName() const { return FCustomUnitName; }
    void SetCustomUnitName(const QString &pValue) { FCustomUnitName = pValue; }

protected:
    // The units a fresh header shows.
    tLogDataHeaderFields(tUnit pPressureUnit, tUnit pTemperatureUnit)
        : FPressureUnit(pPressureUnit), FTemperatureUnit(pTemperatureUnit)
    {
    }

    // Fills the fields in order, up to the custom unit name; a read past the end raises eConvertError and leaves
    // the fields decoded before it. A unit code pUnits does not know gives pDefaultPressureUnit or
    // pDefaultTemperatureUnit; pDateRule(valid, value, field) gives what a date or date-time field stores.
    template <class tUnits, class tDateRule>
    void DecodeFields(const tLogDataHeaderReader &pReader, const tUnits &pUnits, tUnit pDefaultPressureUnit,
                      tUnit pDefaultTemperatureUnit, tDateRule pDateRule)
    {
        using R = tLogDataHeaderReader;
        tDateTime value = 0;

        bool valid = pReader.DateTime(R::cStart, value);
        FTimestampStart = pDateRule(valid, value, "start");
        valid = pReader.DateTime(R::cStop, value);
        FTimestampStop = pDateRule(valid, value, "stop");
        FValueCount = pReader.LongWord(R::cValueCount);
        FErrorcode = pReader.Byte(R::cErrorcode);
        FSerial = QString::number(pReader.LongWord(R::cSerial));
        valid = pReader.Date(R::cCalDate, value);
        FCalDate = pDateRule(valid, value, "calibration date");
        FTareValue = pReader.Single(R::cTareValue);
        FDensityValue = pReader.Single(R::cDensityValue);
        FZeroValue = pReader.Single(R::cZeroValue);
        FInterval = pReader.Word(R::cInterval);
        FSampleRate = tSampleRate(pReader.Byte(R::cSampleRate));
        FPressureUnit = pUnits.FromCode(pReader.Byte(R::cPressureUnit), pDefaultPressureUnit);
        FTemperatureUnit = pUnits.FromCode(pReader.Byte(R::cTemperatureUnit), pDefaultTemperatureUnit);
        FMeasurand = pReader.Byte(R::cMeasurand);
        FCustomUnitFactorToBar = pReader.Single(R::cCustomUnitFactorToBar);
        FCustomUnitName = pReader.Ascii(R::cCustomUnitName, R::cCustomUnitNameLength);
    }

private:
    tDateTime FTimestampStart = 0;
    tDateTime FTimestampStop = 0;
    std::uint32_t FValueCount = 0;
    std::uint8_t FErrorcode = 0;
    QString FSerial;
    tDateTime FCalDate = 0;
    float FTareValue = 0;
    float FDensityValue = 0;
    float FZeroValue = 0;
    std::uint16_t FInterval = 0;
    tSampleRate FSampleRate{}; // the instrument's ordinal, stored unchecked
    tUnit FPressureUnit;
    tUnit FTemperatureUnit;
    std::uint8_t FMeasurand = 0;
    float FCustomUnitFactorToBar = 0;
    QString FCustomUnitName;
};

#pragma once

#include "core/DateTime.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The header of a log stored in a Vorla or VorlaSF6: the 76 bytes the instrument answers to "LOG.INFO;nnn",
// decoded.
class tVorlaLogDataHeader
{
public:
    // Fills the fields in order from an answer of at least 75 bytes (the last header byte is not read). Unlike a
    // Tesmo header, a start, stop or calibration date or time that cannot exist is an error: eConvertError, as for
    // a short answer. Unit codes the Vorla does not know give bar (pressure) and °C (temperature). The fields
    // decoded before an error stay.
    void Decode(const QByteArray &pData);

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
    tVorlaSampleRate SampleRate() const { return FSampleRate; }
    void SetSampleRate(tVorlaSampleRate pValue) { FSampleRate = pValue; }
    tVorlaUnit PressureUnit() const { return FPressureUnit; }
    void SetPressureUnit(tVorlaUnit pValue) { FPressureUnit = pValue; }
    tVorlaUnit TemperatureUnit() const { return FTemperatureUnit; }
    void SetTemperatureUnit(tVorlaUnit pValue) { FTemperatureUnit = pValue; }
    std::uint8_t Measurand() const { return FMeasurand; }
    void SetMeasurand(std::uint8_t pValue) { FMeasurand = pValue; }
    float CustomUnitFactorToBar() const { return FCustomUnitFactorToBar; }
    void SetCustomUnitFactorToBar(float pValue) { FCustomUnitFactorToBar = pValue; }
    const QString &CustomUnitName() const { return FCustomUnitName; }
    void SetCustomUnitName(const QString &pValue) { FCustomUnitName = pValue; }
    const QString &TagName() const { return FTagName; }
    void SetTagName(const QString &pValue) { FTagName = pValue; }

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
    tVorlaSampleRate FSampleRate{}; // the instrument's ordinal, stored unchecked
    tVorlaUnit FPressureUnit = tVorlaUnit::bar;
    tVorlaUnit FTemperatureUnit = tVorlaUnit::DegC;
    std::uint8_t FMeasurand = 0;
    float FCustomUnitFactorToBar = 0;
    QString FCustomUnitName;
    QString FTagName;
};

#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <cstdint>

// One log stored in the simulated Tesmo: what its 76-byte header says and how its 5-byte value records are made.
//
// Records are computed from their index, so a log of 1,000,000 values costs no memory:
//   record 0:  kind 10 hex (zero), the header's zero value;
//   record 1:  kind 20 hex (temperature), Temperature(0) in °C;
//   record i (i >= 2), j = i - 2: every tenth (j % 10 == 9) kind 20 hex with Temperature(j),
//              all others kind 40 hex (pressure) with Pressure(j) in bar;
//              with MinMax, j % 10 == 7 is kind 08 hex (minimum) with Pressure(j) - 0.01 and j % 10 == 8 kind 04
//              hex (maximum) with Pressure(j) + 0.01 instead of pressures;
//   Pressure(j)    = PressureBaseBar + PressureSwingBar * sin(2 pi j / 600),
//   Temperature(j) = TemperatureBaseC + 0.5 * sin(2 pi j / 3600).
// A log with explicit Records (whole 5-byte records) sends those instead, and ValueCount is their number.
class tSimTesmoLog
{
public:
    static constexpr int cHeaderSize = 76;
    static constexpr int cRecordSize = 5;

    QDateTime Start;               // local time of the instrument
    std::uint32_t ValueCount = 0;  // records, the two leading ones included
    std::uint16_t IntervalSeconds = 10;
    std::uint8_t SampleRate = 0;   // ordinal: 10Hz, 4Hz, 2Hz, 1Hz, log rate
    std::uint8_t PressureUnitCode = 7;     // bar
    std::uint8_t TemperatureUnitCode = 32; // °C
    std::uint8_t Measurand = 1;            // pressure
    std::uint8_t ErrorCode = 0;
    float TareValue = 0.0f;
    float DensityValue = 1.0f;
    float ZeroValue = 0.0f;
    float CustomUnitFactor = 1.0f;
    QByteArray CustomUnitName;     // up to 10 bytes, padded with zero bytes
    QByteArray LogName;            // up to 16 bytes, padded with zero bytes
    double PressureBaseBar = 2.0;
    double PressureSwingBar = 0.5;
    double TemperatureBaseC = 21.0;
    bool MinMax = false;           // computed records include minimum and maximum records
    QByteArray Records;            // explicit records; empty: computed from the index

    // A computed log of pValueCount records starting at pStart.
    static tSimTesmoLog Generated(const QDateTime &pStart, std::uint32_t pValueCount, std::uint16_t pIntervalSeconds,
                                  const QByteArray &pLogName);

    std::uint32_t RecordCount() const;
    qint64 DataLength() const { return qint64(RecordCount()) * cRecordSize; }
    // End of the recording: the time of the last pressure record, one interval (or sample period) per record.
    QDateTime Stop() const;

    // The header as "LOG.INFO;nnn" answers it; the serial number and calibration date are the instrument's.
    QByteArray Header(std::uint32_t pSerialNumber, const QDate &pCalibrationDate) const;

    // Kind byte and value of record pIndex (0-based).
    std::uint8_t Kind(std::uint32_t pIndex) const;
    float Value(std::uint32_t pIndex) const;
    // pMaxBytes of the value data starting at byte pOffset (fewer at the end).
    QByteArray Data(qint64 pOffset, qint64 pMaxBytes) const;

    static QByteArray RecordBytes(std::uint8_t pKind, float pValue);
};

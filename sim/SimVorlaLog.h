#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <cstdint>

// One log stored in a simulated Vorla or VorlaSF6: what its 76-byte header says and how its 5-byte value records
// are made.
//
// The records follow a cycle of kind bytes that repeats to the end of the log, so a record is computed from its
// index alone and a log of 100,000 or 10,000,000 values costs no memory:
//   kind of record i = Cycle[i % Cycle.size()]
//   value:  40 pressure       PressureBaseBar + PressureSwingBar * sin(2 pi i / 600)   (bar)
//           08 / 04 min / max the pressure of record i minus / plus MinMaxSpreadBar
//           20 temperature    TemperatureBaseC + 0.5 * sin(2 pi c / 360), c = number of the cycle   (°C)
//           01 SF6 density    Sf6Base + Sf6Swing * sin(2 pi i / 600)   (as the instrument shows it)
//           10 zero           ZeroValue
//           02 marker         the number of the marker, counted from 1
//           error kinds (80 hex added): 0
// A log with explicit Records (whole 5-byte records) sends those instead, and ValueCount is their number.
//
// Cycles that a real instrument writes (see the constants below): a temperature record, then the pressure rows
// of one logging step; with Interval 0 one temperature record at the start of every second followed by the rows
// the sample rate gives in a second (50 at 50 Hz).
class tSimVorlaLog
{
public:
    static constexpr int cHeaderSize = 76;
    static constexpr int cRecordSize = 5;

    enum tKind : std::uint8_t
    {
        kPressure = 0x40,
        kTemperature = 0x20,
        kZero = 0x10,
        kMin = 0x08,
        kMax = 0x04,
        kMarker = 0x02,
        kSF6 = 0x01,
        kError = 0x80
    };

    QDateTime Start;                       // local time of the instrument
    std::uint32_t ValueCount = 0;          // records in the log
    std::uint16_t IntervalSeconds = 10;    // 0: every sample is logged
    std::uint8_t SampleRate = 3;           // ordinal: 50Hz, 10Hz, 3Hz, 1Hz, log rate
    std::uint8_t PressureUnitCode = 7;     // bar
    std::uint8_t TemperatureUnitCode = 32; // °C
    std::uint8_t Measurand = 1;            // pressure
    bool Sf6Rows = false;                  // a VorlaSF6's log: the SF6 records are its rows
    std::uint8_t ErrorCode = 0;
    float TareValue = 0.0f;
    float DensityValue = 1.0f;
    float ZeroValue = 0.0f;
    float CustomUnitFactor = 1.0f;
    QByteArray CustomUnitName;             // up to 10 bytes, padded with zero bytes
    QByteArray TagName;                    // up to 16 bytes, padded with zero bytes
    QByteArray Cycle;                      // kind bytes; empty: one temperature and nine pressure records
    double PressureBaseBar = 2.0;
    double PressureSwingBar = 0.5;
    double MinMaxSpreadBar = 0.01;
    double TemperatureBaseC = 21.0;
    double Sf6Base = 6.5;
    double Sf6Swing = 0.2;
    QByteArray Records;                    // explicit records; empty: computed from the index

    // A temperature record, then nine pressure rows.
    static QByteArray PressureCycle();
    // Temperature, then nine SF6 rows, the sixth of them an SF6 error.
    static QByteArray Sf6Cycle();
    // Every kind a Vorla writes: temperature, pressure rows each followed by its minimum and maximum, a marker,
    // a pressure error and the error kinds of temperature, minimum and maximum.
    static QByteArray MixedCycle();
    // Interval 0: a temperature record at the start of every second, then the rows of one second.
    static QByteArray EverySampleCycle(std::uint8_t pSampleRate, std::uint8_t pRowKind = kPressure);
    // Pressure rows a second holds at a sample rate (50, 10, 3, 1).
    static int RowsPerSecond(std::uint8_t pSampleRate);

    std::uint32_t RecordCount() const;
    qint64 DataLength() const { return qint64(RecordCount()) * cRecordSize; }
    // Rows (pressure or SF6 records, errors included) among the first pCount records.
    std::uint32_t RowsBefore(std::uint32_t pCount) const;
    // End of the recording: the time of the last row, one interval (or sample period) per row.
    QDateTime Stop() const;

    // The header as "LOG.INFO;nnn" answers it; the serial number and calibration date are the instrument's.
    QByteArray Header(std::uint32_t pSerialNumber, const QDate &pCalibrationDate) const;

    // Kind byte and value of record pIndex (0-based).
    std::uint8_t Kind(std::uint32_t pIndex) const;
    float Value(std::uint32_t pIndex) const;
    // pMaxBytes of the value data starting at byte pOffset (fewer at the end).
    QByteArray Data(qint64 pOffset, qint64 pMaxBytes) const;

    static QByteArray RecordBytes(std::uint8_t pKind, float pValue);

private:
    QByteArray EffectiveCycle() const;
    bool IsRow(std::uint8_t pKind) const;
};

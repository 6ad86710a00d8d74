#pragma once

#include "sim/SimPressureSource.h"
#include "sim/SimVorlaLog.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QTime>
#include <array>
#include <cstdint>

// One user-defined unit of a simulated Vorla.
struct tSimVorlaUserUnit
{
    double FactorFromBar = 1.0; // a value in the user unit is the value in bar times this factor
    QByteArray Name;            // at most ten characters
};

// Everything a simulated Vorla or VorlaSF6 knows: identity, settings, sensor, logger, service values and firmware.
// A plain value: tests read a copy with tSimVorla::State() and change it with tSimVorla::UpdateState().
// Pressures are kept in bar, densities in kg/dm³, temperatures in °C; the instrument converts to the chosen units
// when it answers.
struct tSimVorlaState
{
    enum tFamily { Vorla, VorlaSF6 };

    // Identity
    tFamily Family = Vorla;
    QByteArray Identification;                // "SET.IDN?"; empty: "VELK,<model>,<serial>,<firmware>"
    std::uint32_t SerialNumber = 44001234;
    QByteArray Manufacturer = "VELK";
    QByteArray DeviceName;                    // empty: "HTM4400" or "RXD-700-M"
    QByteArray Model;                         // empty: "<device name>-0016-REL"
    QByteArray HardwareVersion = "01.02.000";
    // Below 01.01.005 the instrument has no offset and span adjustment and no firmware update; below 01.01.007
    // no logger and adjustment locks and no administrator PIN.
    QByteArray FirmwareVersion = "01.01.007";
    QByteArray SerialNumberBoard = "A4412345";
    QByteArray HardwareVersionSensor = "02.00.001";
    QByteArray FirmwareVersionSensor = "02.03.004";
    QByteArray SerialNumberSensor = "S4412345";
    QDate DateOfManufacture {2024, 3, 15};
    QDate DateOfCalibration {2025, 1, 20};
    std::uint32_t OperationHours = 10000;     // "INFO.OPHR?"
    std::uint32_t OperationHoursVelk = 1000;  // the maker's counter, "PROT.OPHR?"
    int BatteryPercent = 87;
    QList<std::uint8_t> ErrorCodes {0x00};    // "INFO.ERR?", at most eight
    QByteArray AccuracyClass = "0.1";         // "SENS.ACC?"
    bool HasLogger = true;
    bool HasBluetooth = true;

    // General settings
    int Language = 0;             // DE, EN, ES, FR, IT, RU, PL
    int AutoOff = 1;              // off, 5, 15, 30 min
    int LightOff = 2;             // off, 10, 30, 60, 120 s
    int DateFormat = 0;           // dd.mm.yyyy, dd/mm/yyyy, mm/dd/yyyy, yyyy-mm-dd
    qint64 ClockOffsetMs = 0;     // the instrument's clock against the computer's, to the millisecond
    QByteArray TagName = "TAG-0815";

    // PINs and write protection
    QByteArray Pin = "1234";
    QByteArray AdminPin = "5678";
    bool LockZero = false;
    bool LockMenu = false;
    bool LockDevice = false;
    bool LockLogger = false;
    bool LockAdjustment = false;

    // Units (device codes)
    int MainUnitCode = 7;         // bar
    int DensityUnitCode = 96;     // kg/dm³
    int TemperatureUnitCode = 32; // °C
    std::array<tSimVorlaUserUnit, 3> UserUnits {{{1.0, "USER1"}, {14.5037738, "PSI2"}, {100.0, "KPA3"}}};

    // Sensor and measuring settings
    bool Absolute = false;        // "SENS.MODE?": abs or rel
    double RangeLowBar = 0.0;
    double RangeHighBar = 16.0;
    double OffsetBar = 0.0;
    double Span = 1.0;
    double ZeroBar = 0.0;
    bool TareActive = false;
    double TareBar = 0.0;
    double AlarmLowBar = 0.5;
    double AlarmHighBar = 10.0;
    double DensityKgDm3 = 1.0;
    int AverageTime = 10;         // seconds, "MEAS.AVRT"
    int RateUnit = 1;             // /sec, /min
    int SampleRate = 1;           // 50Hz, 10Hz, 3Hz, 1Hz, log rate
    int DisplayDigits = 5;
    int DisplayFilter = 0;        // off, low, medium, high
    int SecondDisplay = 1;        // empty, temperature, peak, average, rate, alarm

    // Live values: a slow sine around the base, one period in LivePeriodSeconds. A swing of 0 keeps them fixed.
    double PressureBaseBar = 2.5;
    double PressureSwingBar = 0.05;
    double TemperatureBaseC = 22.0;
    double TemperatureSwingC = 0.3;
    double Sf6DensityBase = 6.5;  // the SF6 gas density the VorlaSF6 shows in g/l
    double LivePeriodSeconds = 60.0;
    // With a pressure source (sim/SimPressureSource.h) the sensor measures the source's pressure instead of the
    // sine: the pressure in a line that several simulated instruments can share. The sensor error applies to either,
    // before the instrument's own adjustment (offset, span, zero).
    std::shared_ptr<tSimPressureSource> PressureSource;
    tSimSensorError SensorError;
    bool PeaksValid = false;
    double PeakLowBar = 0.0;
    double PeakHighBar = 0.0;

    // Logger
    bool LogRunning = false;
    int LogInterval = 10;          // seconds, "LOG.RATE"; 0 logs every sample
    bool LogDurationActive = false;
    int LogDurationSeconds = 5400;
    bool LogAutoStartActive = false;
    QTime LogAutoStartTime {14, 5, 0};
    QList<tSimVorlaLog> Logs;
    qint64 LogMemoryBytes = 4 * 1024 * 1024; // capacity behind "LOG.MEM?"
    // The binary answers of the logger ("LOG.INFO;", "LOG.READ;") end with a carriage return like every answer;
    // off, they end with their last data byte, as a test of that case wants.
    bool BinaryAnswerTerminator = true;

    // Service values ("PROT." and "PROD.")
    float ServiceZeroOffset = 0.0f;
    std::uint8_t ManufacturerStatus = 0x0F;  // adjusted, electrical test, configured, passed
    float ServiceAccuracy = 0.1f;
    QList<float> Coefficients {0.0f, 1.0f, 0.0f, 0.0f};
    QList<float> AdcCoefficients {0.0f, 1.0f};
    QList<float> SmuModeDiffCoefficients {0.0f, 0.0f};
    float Threshold = 0.001f;
    float FilterLevel = 0.5f;
    float TurnDownLowBar = 0.0f;
    float TurnDownHighBar = 16.0f;
    std::uint8_t TurnDownUnitCode = 7;
    std::uint8_t DisplayContrast = 3;        // 20 % … 80 %
    float BatteryVoltage = 2.95f;
    std::array<std::uint8_t, 3> HardwareVersionBoardBytes {1, 2, 0};
    std::uint32_t SerialNumberBoardNumber = 4412345;
    bool BluetoothTestMode = false;
    bool SmuTunnelMode = false;
    int FactoryResetStateCount = 0;
    bool SmuLinearisation = false;
    QList<std::array<float, 2>> SmuLinearisationTable {{{0.0f, 0.0f}}, {{16.0f, 16.0f}}};
    float SmuZeroCorrection = 0.0f;
    float SmuSpanCorrection = 1.0f;
    std::uint16_t SmuProductionFlags = 0x0003;

    // Firmware transfer: the image assembled from "PROT.HEX;" blocks since address 0, and what the last
    // "PROT.FLSH" took over. Blocks are refused while a count for their start address is left in
    // FirmwareBlockRefusals (each refusal uses up one).
    QByteArray FirmwareReceived;
    QByteArray FirmwareFlashed;
    int FirmwareBlocksAccepted = 0;
    int FirmwareBlocksRefused = 0;
    int FlashCount = 0;
    QByteArray FirmwareVersionAfterFlash;    // reported after a flash; empty keeps the version
    qint64 FirmwareMaxBytes = 512 * 1024;
    QMap<quint32, int> FirmwareBlockRefusals;

    // Counters of the commands that end a session
    int SwitchOffCount = 0;
    int ResetCount = 0;

    QByteArray ModelName() const { return Family == VorlaSF6 ? "RXD-700-M" : "HTM4400"; }
    QByteArray DeviceNameText() const { return DeviceName.isEmpty() ? ModelName() : DeviceName; }
    QByteArray ModelText() const { return Model.isEmpty() ? DeviceNameText() + "-0016-REL" : Model; }
    // Identification text as "SET.IDN?" answers it.
    QByteArray IdentificationText() const;
    // Whether the firmware is at least pVersion ("01.01.005"), component by component.
    bool FirmwareAtLeast(const QByteArray &pVersion) const;
    // Back to factory settings after "SET.RST;TRUE": settings, units, sensor adjustment, locks and PINs from
    // pFactory; identity, logs, service values and firmware stay.
    void ResetSettings(const tSimVorlaState &pFactory);

    // Logs for a fresh instrument, started on consecutive days: for each count one log with an interval of 10 s
    // (pressure and temperature, or SF6 and temperature on a VorlaSF6), then a log with Interval 0 at 50 Hz (a
    // temperature record every second) and a log with every kind of record.
    static QList<tSimVorlaLog> SampleLogs(tFamily pFamily, const QList<std::uint32_t> &pValueCounts);
    // A fresh instrument of the family with the sample logs {100}.
    static tSimVorlaState Factory(tFamily pFamily);
};

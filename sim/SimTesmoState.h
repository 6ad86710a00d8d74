#pragma once

#include "sim/SimPressureSource.h"
#include "sim/SimTesmoLog.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QTime>
#include <array>
#include <cstdint>

// One user-defined unit of the simulated Tesmo.
struct tSimTesmoUserUnit
{
    double FactorFromBar = 1.0; // a value in the user unit is the value in bar times this factor
    QByteArray Name;            // at most six characters
};

// Everything the simulated Tesmo knows: identity, settings, sensor, logger and firmware. A plain value: tests read
// a copy with tSimTesmo::State() and change it with tSimTesmo::UpdateState(). Pressures are kept in bar, densities
// in kg/dm³, temperatures in °C; the instrument converts to the chosen units when it answers.
struct tSimTesmoState
{
    // Identity
    QByteArray Identification;              // "SET.IDN?"; empty: "VELK,HTM4100,<serial>,<firmware>"
    std::uint32_t SerialNumber = 41001234;
    QByteArray Manufacturer = "VELK";
    QByteArray DeviceName = "HTM4100";
    QByteArray Model = "HTM4100-0016-REL";
    QByteArray HardwareVersion = "01.00.003";
    QByteArray FirmwareVersion = "02.04.001";
    QByteArray SerialNumberBoard = "A0412345";
    QByteArray SerialNumberSensor = "S0412345";
    QDate DateOfManufacture {2024, 3, 15};
    QDate DateOfCalibration {2025, 1, 20};
    std::uint32_t OperationHours = 10000;
    int BatteryPercent = 87;
    QList<std::uint8_t> ErrorCodes {0x00};  // "INFO.ERR?", at most eight
    QByteArray AccuracyClass = "0.25";      // "SENS.ACC?"; only class 0.25 offers every pressure unit
    bool HasLogger = true;

    // General settings and write protection
    int Language = 0;        // DE, EN, ES, FR, IT, RU, PL
    int AutoOff = 1;         // off, 15 min
    int LightOff = 1;        // off, 30 s
    bool BluetoothLowEnergy = false;
    QByteArray Pin = "0000";
    bool LockZero = false;
    bool LockMenu = false;

    // Units (device codes)
    int MainUnitCode = 7;         // bar
    int DensityUnitCode = 96;     // kg/dm³
    int TemperatureUnitCode = 32; // °C
    std::array<tSimTesmoUserUnit, 2> UserUnits {{{1.0, "USER1 "}, {14.5037738, "PSI2  "}}};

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
    int SampleRate = 3;           // 10Hz, 4Hz, 2Hz, 1Hz, log rate
    int DisplayFilter = 0;        // off, low, medium, high
    int SecondDisplay = 1;        // empty, temperature, peak, alarm

    // Live values: a slow sine around the base, one period in LivePeriodSeconds. A swing of 0 keeps them fixed.
    double PressureBaseBar = 2.5;
    double PressureSwingBar = 0.05;
    double TemperatureBaseC = 22.0;
    double TemperatureSwingC = 0.3;
    double LivePeriodSeconds = 60.0;
    // With a pressure source (sim/SimPressureSource.h) the sensor measures the source's pressure instead of the
    // sine: the pressure in a line that several simulated instruments can share. The sensor error applies to either,
    // before the instrument's own adjustment (offset, span, zero).
    std::shared_ptr<tSimPressureSource> PressureSource;
    tSimSensorError SensorError;
    // Peaks of the shown pressure since they were last cleared (bar); kept while the pressure is asked for.
    bool PeaksValid = false;
    double PeakLowBar = 0.0;
    double PeakHighBar = 0.0;

    // Logger
    bool LogRunning = false;
    int LogInterval = 10;          // seconds, "LOG.RATE"
    bool LogDurationActive = false;
    int LogDurationSeconds = 5400;
    bool LogAutoStartActive = false;
    QTime LogAutoStartTime {14, 5};
    QList<tSimTesmoLog> Logs;
    qint64 LogMemoryBytes = 16 * 1024 * 1024; // capacity behind "LOG.MEM?"

    // Firmware transfer: blocks collected since offset 0, and what the last "SET.FLSH" took over
    QByteArray FirmwareReceived;
    QByteArray FirmwareFlashed;
    int FlashCount = 0;
    QByteArray FirmwareVersionAfterFlash;  // reported after a flash; empty keeps the version
    qint64 FirmwareMaxBytes = 1024 * 1024;

    // Counters of the commands that end a session
    int SwitchOffCount = 0;
    int ResetCount = 0;

    // Identification text as "SET.IDN?" answers it.
    QByteArray IdentificationText() const;
    // Back to factory settings after "SET.RST;TRUE": settings, units, sensor adjustment, locks and PIN from
    // pFactory; identity, logs and firmware stay.
    void ResetSettings(const tSimTesmoState &pFactory);
    // Three logs for a fresh instrument, with pValueCounts records each, started on consecutive days.
    static QList<tSimTesmoLog> SampleLogs(const QList<std::uint32_t> &pValueCounts);
};

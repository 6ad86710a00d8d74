/*
 * Implements three helpers of the simulated instrument's state. One builds the identification
 * text. One resets settings by copying selected fields from a factory state. One generates sample
 * logs for a fresh instrument.
 */
#include "sim/SimTesmoState.h"

QByteArray tSimTesmoState::IdentificationText() const
{
    // An explicitly set identification always wins. Otherwise the text is the fixed maker and
    // device prefix, then the serial number and the firmware version; with the defaults that ends
    // in ",41001234,02.04.001".
    if (!Identification.isEmpty())
        return Identification;
    return "VELK,HTM4100," + QByteArray::number(SerialNumber) + ',' + FirmwareVersion;
}

void tSimTesmoState::ResetSettings(const tSimTesmoState &pFactory)
{
    Language = pFactory.Language;
    AutoOff = pFactory.AutoOff;
    LightOff = pFactory.LightOff;
    BluetoothLowEnergy = pFactory.BluetoothLowEnergy;
    Pin = pFactory.Pin;
    LockZero = pFactory.LockZero;
    LockMenu = pFactory.LockMenu;
    MainUnitCode = pFactory.MainUnitCode;
    DensityUnitCode = pFactory.DensityUnitCode;
    TemperatureUnitCode = pFactory.TemperatureUnitCode;
    UserUnits = pFactory.UserUnits;
    OffsetBar = pFactory.OffsetBar;
    Span = pFactory.Span;
    ZeroBar = pFactory.ZeroBar;
    TareActive = pFactory.TareActive;
    TareBar = pFactory.TareBar;
    AlarmLowBar = pFactory.AlarmLowBar;
    AlarmHighBar = pFactory.AlarmHighBar;
    DensityKgDm3 = pFactory.DensityKgDm3;
    SampleRate = pFactory.SampleRate;
    DisplayFilter = pFactory.DisplayFilter;
    SecondDisplay = pFactory.SecondDisplay;
    // Peaks are marked invalid instead of being copied from pFactory, and their stored low and
    // high values are left as they were. Identity, sensor range, live values, logs and firmware
    // are not touched at all.
    PeaksValid = false;
    LogInterval = pFactory.LogInterval;
    LogDurationActive = pFactory.LogDurationActive;
    LogDurationSeconds = pFactory.LogDurationSeconds;
    LogAutoStartActive = pFactory.LogAutoStartActive;
    LogAutoStartTime = pFactory.LogAutoStartTime;
}

QList<tSimTesmoLog> tSimTesmoState::SampleLogs(const QList<std::uint32_t> &pValueCounts)
{
    QList<tSimTesmoLog> logs;
    const QDateTime first(QDate(2026, 3, 2), QTime(8, 0, 0));
    // One log is made per entry of pValueCounts, so an empty list gives no logs. Each log starts
    // one day after the previous one at the same time of day, logs every 10 seconds and is named
    // LOG1, LOG2 and so on.
    for (qsizetype i = 0; i < pValueCounts.size(); ++i) {
        tSimTesmoLog log = tSimTesmoLog::Generated(first.addDays(i), pValueCounts[i], 10,
                                                   "LOG" + QByteArray::number(i + 1));
        logs << log;
    }
    return logs;
}

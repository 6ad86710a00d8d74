/*
 * Derives values from a simulated instrument's state and builds factory states with sample logs.
 * IdentificationText falls back to a composed text when no fixed identification is set, and
 * FirmwareAtLeast compares dotted versions. ResetSettings copies the user settings back from a
 * factory state, and Factory fills the logger memory through SampleLogs.
 */
#include "sim/SimVorlaState.h"

QByteArray tSimVorlaState::IdentificationText() const
{
    if (!Identification.isEmpty())
        return Identification;
    // Composed from a fixed prefix, the model name, the serial number and the firmware version,
    // separated by commas.
    return "VELK," + ModelName() + ',' + QByteArray::number(SerialNumber) + ',' + FirmwareVersion;
}

bool tSimVorlaState::FirmwareAtLeast(const QByteArray &pVersion) const
{
    const QByteArrayList have = FirmwareVersion.split('.');
    const QByteArrayList want = pVersion.split('.');
    // Parts compare as numbers and a missing part counts as 0, so "01.01.005" equals "1.1.5" and
    // "01.02" beats "01.01.005". Equal versions count as at least.
    for (qsizetype i = 0; i < std::max(have.size(), want.size()); ++i) {
        const int a = i < have.size() ? have[i].toInt() : 0;
        const int b = i < want.size() ? want[i].toInt() : 0;
        if (a != b)
            return a > b;
    }
    return true;
}

// Fields not listed here, such as the serial number, firmware version and logs, keep their current
// values.
void tSimVorlaState::ResetSettings(const tSimVorlaState &pFactory)
{
    Language = pFactory.Language;
    AutoOff = pFactory.AutoOff;
    LightOff = pFactory.LightOff;
    DateFormat = pFactory.DateFormat;
    TagName = pFactory.TagName;
    Pin = pFactory.Pin;
    AdminPin = pFactory.AdminPin;
    LockZero = pFactory.LockZero;
    LockMenu = pFactory.LockMenu;
    LockDevice = pFactory.LockDevice;
    LockLogger = pFactory.LockLogger;
    LockAdjustment = pFactory.LockAdjustment;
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
    AverageTime = pFactory.AverageTime;
    RateUnit = pFactory.RateUnit;
    SampleRate = pFactory.SampleRate;
    DisplayDigits = pFactory.DisplayDigits;
    DisplayFilter = pFactory.DisplayFilter;
    SecondDisplay = pFactory.SecondDisplay;
    // Stored peaks are marked invalid instead of being copied from the factory state.
    PeaksValid = false;
    LogInterval = pFactory.LogInterval;
    LogDurationActive = pFactory.LogDurationActive;
    LogDurationSeconds = pFactory.LogDurationSeconds;
    LogAutoStartActive = pFactory.LogAutoStartActive;
    LogAutoStartTime = pFactory.LogAutoStartTime;
}

QList<tSimVorlaLog> tSimVorlaState::SampleLogs(tFamily pFamily, const QList<std::uint32_t> &pValueCounts)
{
    QList<tSimVorlaLog> logs;
    const QDateTime first(QDate(2026, 3, 2), QTime(8, 0, 0));
    const bool sf6 = pFamily == VorlaSF6;
    // Log pIndex starts pIndex days after the first. SF6 logs take the density unit and measurand
    // and have SF6 rows.
    auto base = [&](qsizetype pIndex) {
        tSimVorlaLog log;
        log.Start = first.addDays(pIndex);
        log.TagName = "TAG-0815";
        if (sf6) {
            log.PressureUnitCode = 97; // g/l SF6
            log.Measurand = 6;         // SF6 density
            log.Sf6Rows = true;
        }
        return log;
    };
    for (qsizetype i = 0; i < pValueCounts.size(); ++i) {
        // logs.size() equals i here, so the regular logs come first, on consecutive days.
        tSimVorlaLog log = base(logs.size());
        log.ValueCount = pValueCounts[i];
        log.IntervalSeconds = 10;
        log.Cycle = sf6 ? tSimVorlaLog::Sf6Cycle() : tSimVorlaLog::PressureCycle();
        logs << log;
    }
    // 100 s at 50 Hz, every sample logged.
    tSimVorlaLog everySample = base(logs.size());
    everySample.IntervalSeconds = 0;
    everySample.SampleRate = 0;
    everySample.Cycle = tSimVorlaLog::EverySampleCycle(0, sf6 ? tSimVorlaLog::kSF6 : tSimVorlaLog::kPressure);
    // One cycle covers one second, so 100 cycles make 100 s; at 50 Hz a cycle is one temperature
    // and 50 rows, giving 5100 records.
    everySample.ValueCount = std::uint32_t(everySample.Cycle.size()) * 100;
    logs << everySample;
    // Every kind of record, at 5 s.
    tSimVorlaLog mixed = base(logs.size());
    mixed.IntervalSeconds = 5;
    mixed.Cycle = tSimVorlaLog::MixedCycle();
    // The SF6 variant adds one SF6 row and one SF6 error to the mixed cycle.
    if (sf6)
        mixed.Cycle += QByteArray() + char(tSimVorlaLog::kSF6) + char(tSimVorlaLog::kSF6 | tSimVorlaLog::kError);
    mixed.ValueCount = std::uint32_t(mixed.Cycle.size()) * 20;
    mixed.ErrorCode = 3;
    mixed.TareValue = 0.25f;
    logs << mixed;
    return logs;
}

tSimVorlaState tSimVorlaState::Factory(tFamily pFamily)
{
    tSimVorlaState state;
    state.Family = pFamily;
    if (pFamily == VorlaSF6) {
        state.SerialNumber = 70001234;
        state.MainUnitCode = 97; // g/l SF6
    }
    // A factory state holds one regular log of 100 records, followed by the every-sample and mixed
    // logs that SampleLogs always appends.
    state.Logs = SampleLogs(pFamily, {100});
    return state;
}

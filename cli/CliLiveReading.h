#pragma once

#include "cli/CliInterrupt.h"
#include "core/EndSignals.h"
#include "core/Exception.h"
#include "core/TickCounter.h"
#include "export/LiveValueRing.h"
#include "export/RecordedLog.h"

#include <QString>

#include <algorithm>
#include <cstdint>

#include <poll.h>

// One reading of the live values, as "watch" and "test run" take them from the instrument.
struct tCliReading
{
    tLiveSample Sample;
    QString PressureUnit;
    QString TemperatureUnit;
    int Measurand = 1; // of the pressure's unit, as a log header codes it
    QString Failure;   // why there are no values (a gap)
};

// The pressure and the temperature of pInstrument (tCliTesmo or tCliVorla) now; a gap with the reason where it does
// not answer.
template <class tInstrument>
tCliReading CliRead(tInstrument &pInstrument)
{
    using tUnit = typename tInstrument::tUnit;
    const auto names = tInstrument::Units().Names();
    tCliReading reading;
    reading.Sample.Time = Now();
    try {
        pInstrument.Call([&](auto &pDevice) {
            tUnit pressureUnit{}, temperatureUnit{};
            reading.Sample.Pressure = double(pDevice.GetPressure(pressureUnit));
            reading.Sample.Temperature = double(pDevice.GetTemperature(temperatureUnit));
            reading.PressureUnit = EnumName(names, pressureUnit);
            reading.TemperatureUnit = EnumName(names, temperatureUnit);
            if (tInstrument::Units().Contains(pressureUnit))
                reading.Measurand =
                    RecordedLog::MeasurandOf(tInstrument::Units().Category(pressureUnit), reading.PressureUnit);
        });
    } catch (const eException &error) {
        reading.Sample = tLiveSample::Gap(reading.Sample.Time);
        reading.Failure = error.Message();
    }
    return reading;
}

// Waits until pDueMs of the monotonic clock, or less when a signal asks the program to end. Blocks in poll().
inline void CliWaitUntil(std::int64_t pDueMs)
{
    for (;;) {
        const std::int64_t left = pDueMs - MonotonicMs();
        if (left <= 0 || tEndSignals::Received() != 0)
            return;
        pollfd wake{tEndSignals::WakeDescriptor(), POLLIN, 0};
        ::poll(&wake, wake.fd >= 0 ? 1 : 0, int(std::min<std::int64_t>(left, 1000)));
    }
}

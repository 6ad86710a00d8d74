#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <numbers>

// The live values a simulated instrument shows, the same for both families: a pressure swinging about its base
// with the live period, the instrument's calibration applied, and a temperature swinging more slowly. pState is
// the instrument's state; pElapsedMs the milliseconds since its clock started.
namespace SimLiveValues {

template <class tState>
double Phase(const tState &pState, qint64 pElapsedMs)
{
    const double period = pState.LivePeriodSeconds > 0 ? pState.LivePeriodSeconds : 60.0;
    return 2.0 * std::numbers::pi * double(pElapsedMs) / 1000.0 / period;
}

// The pressure in the line at pNowMs (the monotonic clock): the pressure source's, or the sine about the base.
template <class tState>
double LineBar(const tState &pState, double pPhase, qint64 pNowMs)
{
    if (pState.PressureSource)
        return pState.PressureSource->PressureBar(pNowMs);
    return pState.PressureBaseBar + pState.PressureSwingBar * std::sin(pPhase);
}

// The pressure the sensor measures, its error and the instrument's adjustment applied.
template <class tState>
double MeasuredBar(const tState &pState, double pPhase, qint64 pNowMs)
{
    const double raw = pState.SensorError.Read(LineBar(pState, pPhase, pNowMs));
    return raw * pState.Span + pState.OffsetBar - pState.ZeroBar;
}

// The slope of the measured pressure in bar a second.
template <class tState>
double MeasuredSlopeBarPerSecond(const tState &pState, double pPhase, qint64 pNowMs)
{
    const double gain = pState.SensorError.Gain * pState.Span;
    if (pState.PressureSource)
        return pState.PressureSource->SlopeBarPerSecond(pNowMs) * gain;
    const double period = pState.LivePeriodSeconds > 0 ? pState.LivePeriodSeconds : 60.0;
    return pState.PressureSwingBar * gain * std::cos(pPhase) * 2.0 * std::numbers::pi / period;
}

// The pressure shown (tare taken off); it also moves the peaks the instrument keeps.
template <class tState>
double ShownBar(tState &pState, double pMeasuredBar)
{
    const double shown = pMeasuredBar - (pState.TareActive ? pState.TareBar : 0.0);
    if (!pState.PeaksValid) {
        pState.PeaksValid = true;
        pState.PeakLowBar = pState.PeakHighBar = shown;
    }
    pState.PeakLowBar = std::min(pState.PeakLowBar, shown);
    pState.PeakHighBar = std::max(pState.PeakHighBar, shown);
    return shown;
}

template <class tState>
double TemperatureC(const tState &pState, double pPhase)
{
    return pState.TemperatureBaseC + pState.TemperatureSwingC * std::sin(pPhase * 0.37);
}

} // namespace SimLiveValues

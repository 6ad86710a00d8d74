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

template <class tState>
double MeasuredBar(const tState &pState, double pPhase)
{
    const double raw = pState.PressureBaseBar + pState.PressureSwingBar * std::sin(pPhase);
    return raw * pState.Span + pState.OffsetBar - pState.ZeroBar;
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

#pragma once

#include "archive/Register.h"

#include <QDate>
#include <QList>
#include <QPair>

#include <optional>

// The leak rate of a compartment over the years, from its leak checks, and the day its density would reach the
// alarm level if the trend goes on.
//  - Years: each calendar year's mean of the rates found.
//  - The trend: the straight line through the rates over time (least squares, in % a year per year); one check
//    alone gives a constant rate.
//  - The alarm date: from the newest check that measured the density (else the newest filling, a gas entry "added",
//    or the first check, at the rated density), the density falls by the trend's rate (never below zero) in % of
//    that starting density a year; the first day it is at or below the alarm density. None when the rate stays at
//    zero or the day is more than a hundred years away; the starting day when it is there already.
class tLeakRateTrend
{
public:
    QList<QPair<int, double>> Years;
    std::optional<double> SlopePerYear;    // % a year per year; none with fewer than two checks on different days
    std::optional<double> RateNow;         // the trend's rate on the newest check's day
    QDate From;                            // the day the alarm date is counted from
    double FromDensity = 0;
    std::optional<QDate> AlarmDate;

    static tLeakRateTrend Of(const tMeasuringPoint &pPoint, const QList<const tLeakCheck *> &pChecks,
                             const QList<const tGasEntry *> &pGas);
};

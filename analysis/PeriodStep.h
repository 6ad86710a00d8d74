#pragma once

#include <QCoreApplication>
#include <QString>

struct tTestRun;

// The first step of every evaluation: the rows of the period asked for, its error readings, and the first and the
// last valid value with the sum and the extremes of all of them (one pass, which the later steps build on). Its
// section names the period.
class tPeriodStep
{
    Q_DECLARE_TR_FUNCTIONS(tPeriodStep)

public:
    static QString Run(tTestRun &pRun);
};

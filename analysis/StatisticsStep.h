#pragma once

#include <QCoreApplication>
#include <QString>

struct tTestRun;

// The figures of the valid values of the period: start and end, their difference and its rate, the extremes, the
// mean and the scatter, and the temperature at the first and the last value.
class tStatisticsStep
{
    Q_DECLARE_TR_FUNCTIONS(tStatisticsStep)

public:
    static QString Run(tTestRun &pRun);
};

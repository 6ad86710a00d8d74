#pragma once

#include <QCoreApplication>
#include <QString>

struct tTestRun;
struct tTestSettings;

// The SF6 leak rate of a log of SF6 density or SF6 pressure: the slope of the least-squares line through the valid
// values against the line's value at the start (gauge values made absolute with the ambient pressure), per year,
// with its uncertainty from the scatter, the resolution and the accuracy, against the limit.
class tLeakRateStep
{
    Q_DECLARE_TR_FUNCTIONS(tLeakRateStep)

public:
    static QString Check(const tTestSettings &pSettings);
    static QString Run(tTestRun &pRun);

private:
    static QString Basis(const tTestRun &pRun);
};

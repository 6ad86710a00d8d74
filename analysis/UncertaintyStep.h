#pragma once

#include <QCoreApplication>
#include <QString>

struct tTestRun;
struct tTestSettings;

// The uncertainty of the period's values, on which every decision builds: the least-squares line through the valid
// values and their scatter about it, the step of the logged values (the instrument's resolution) and the accuracy
// where it is known; from them the standard and the expanded uncertainty of the difference of two values.
class tUncertaintyStep
{
    Q_DECLARE_TR_FUNCTIONS(tUncertaintyStep)

public:
    static QString Check(const tTestSettings &pSettings);
    static QString Run(tTestRun &pRun);

    // The step of the logged values: the smallest change between two valid values of the whole log, taken to the
    // nearest 1, 2 or 5 times a power of ten where it is that within 1 %; where nothing changes, the last digit of
    // the value. pFromChanges tells which.
    static double Resolution(const class tLogValueLists &pLists, double pValue, bool &pFromChanges);
};

#pragma once

#include <QCoreApplication>
#include <QString>

struct tTestRun;
struct tTestSettings;

// The pressure test: the drop from start to end against the allowed one and the duration against the least, and
// beside it the end pressure referred to the start temperature where the gas law allows it (or why it does not).
class tPressureTestStep
{
    Q_DECLARE_TR_FUNCTIONS(tPressureTestStep)

public:
    static QString Check(const tTestSettings &pSettings);
    static QString Run(tTestRun &pRun);

private:
    static void Correct(tTestRun &pRun);
    static void Decide(tTestRun &pRun);
};

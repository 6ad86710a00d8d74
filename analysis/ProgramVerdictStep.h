#pragma once

#include <QCoreApplication>
#include <QString>

struct tTestRun;

// The verdict of a whole test program: not passed where an instrument unfit for it measured, failed where a valid
// phase failed, undetermined where a phase is invalid, cut off or could not be judged, passed where every phase that
// decides passed; a test still running has none yet. Its section also spans the test for the chart and the value
// table (from the first phase's start to the last one's end).
class tProgramVerdictStep
{
    Q_DECLARE_TR_FUNCTIONS(tProgramVerdictStep)

public:
    static QString Run(tTestRun &pRun);
};

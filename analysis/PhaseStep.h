#pragma once

#include "analysis/TestEvaluation.h"

#include <QCoreApplication>
#include <QString>

struct tTestRun;

// The phases of a test program on the log, one after the other: where each starts (moved by the user, after the
// phase before it, or found on the pressure curve: the end of pressurisation, the end of a release), how long it
// lasts with its extensions, and its verdict. A phase the log does not reach to its end is cut off (a test run live:
// running); one whose data has a gap longer than the program allows, or that does not start from the pressure it
// asks for, is invalid: never passed.
class tPhaseStep
{
    Q_DECLARE_TR_FUNCTIONS(tPhaseStep)

public:
    static QString Run(tTestRun &pRun);

    // How the JSON names a phase's state and the source of its start.
    static QString StateWord(tPhaseResult::tState pState);
    static QString StartWord(tPhaseResult::tStartSource pSource);
};

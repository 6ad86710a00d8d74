#pragma once

#include "analysis/TestEvaluation.h"
#include "analysis/TestProgram.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

struct tTestRun;

// The figures of one phase of a test program: the evaluation of its period (the same arithmetic as every test
// period) and its pressures in the program's unit.
struct tPhaseFigures
{
    tTestEvaluation Period;
    double Start = 0;
    double End = 0;
    double Maximum = 0;
    double Minimum = 0;
    double Rise = 0;     // end - start
    double Expanded = 0; // the expanded uncertainty of end - start
    double Minutes = 0;
};

// How a phase of a test program is judged. Verdicts are two-sided as every test's: a drop beyond the limit fails, a
// rise beyond the uncertainty of the difference tells nothing about tightness (warming, a refilling or a fault) unless
// the program expects it, and a limit smaller than that uncertainty cannot be told by the instrument.
class tPhaseCriterion
{
    Q_DECLARE_TR_FUNCTIONS(tPhaseCriterion)

public:
    struct tJudgement
    {
        tVerdict Verdict = tVerdict::None;
        QString Reason;
        QString Text;     // the criterion in words, with its figures
        QJsonObject Json; // its kind and figures for scripts
        double Drop = 0;  // in the program's unit, from where the criterion measures it
    };

    // The figures of pFrom to pTo; the SF6 leak rate with pLeakLimit where the criterion asks for it. Raises
    // eException where the period holds no valid value.
    static tPhaseFigures Figures(const tTestRun &pRun, tDateTime pFrom, tDateTime pTo,
                                 std::optional<double> pLeakLimit);
    // The names a criterion and an extension read: the program's and the phase's figures.
    static QHash<QString, double> Names(const tTestRun &pRun, const tProgramCriterion &pCriterion,
                                        const tPhaseFigures &pFigures);
    // The limit of a leak-rate criterion (%/year), which the figures need before the phase is judged.
    static std::optional<double> LeakLimit(const tTestRun &pRun, const tProgramCriterion &pCriterion);
    // Raises eException where a figure of the criterion cannot be worked out.
    static tJudgement Judge(const tTestRun &pRun, const tProgramCriterion &pCriterion, const tPhaseFigures &pFigures);
};

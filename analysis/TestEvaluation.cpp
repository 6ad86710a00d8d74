#include "analysis/TestEvaluation.h"

#include "analysis/InstrumentStep.h"
#include "analysis/LeakRateStep.h"
#include "analysis/PeriodStep.h"
#include "analysis/PhaseStep.h"
#include "analysis/PressureTestStep.h"
#include "analysis/ProgramStep.h"
#include "analysis/ProgramVerdictStep.h"
#include "analysis/StatisticsStep.h"
#include "analysis/TestRun.h"
#include "analysis/UncertaintyStep.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"

namespace
{
bool Contains(const QString &pText, const char *pPart)
{
    return pText.contains(QLatin1String(pPart), Qt::CaseInsensitive);
}
} // namespace

tPressureReference tTestEvaluator::ReferenceOf(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists)
{
    const QString unit = pHeader.PressureUnitName.isEmpty() ? pLists.PressureUnitName : pHeader.PressureUnitName;
    if (unit.startsWith(QLatin1String("User unit")))
        return tPressureReference::UserUnit;
    // The SF6 pressure units say whether they are absolute or gauge; so does the measurand of an SF6 log.
    if (Contains(unit, " abs") || pLists.Measurand == 8)
        return tPressureReference::Absolute;
    if (Contains(unit, " rel") || pLists.Measurand == 9)
        return tPressureReference::Gauge;
    // Density, SF6 density and height are no pressures.
    if (Contains(unit, "/l") || Contains(unit, "/m³") || Contains(unit, "/dm³") || Contains(unit, "/ft³") ||
        unit == u"m" || unit == u"cm" || unit == u"mm" || unit == u"feet" || unit == u"inch")
        return tPressureReference::NoPressure;
    // bar, psi, Pa ...: the instrument measures absolute or gauge pressure in the same unit, and the log does not
    // record which.
    return tPressureReference::Unknown;
}

bool tTestEvaluator::IsSf6Log(const tLogValueLists &pLists)
{
    // The measurand decides where the header names one: a plain pressure log is never given an SF6 leak rate,
    // whichever records carry it.
    if (pLists.Measurand != 0)
        return pLists.Measurand == 6 || pLists.Measurand == 8 || pLists.Measurand == 9;
    return pLists.SF6Rows;
}

tTestEvaluator::tQuantity tTestEvaluator::QuantityOf(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists)
{
    if (IsSf6Log(pLists) && pLists.Measurand != 8 && pLists.Measurand != 9 &&
        ReferenceOf(pHeader, pLists) == tPressureReference::NoPressure)
        return tQuantity::Sf6Density;
    return ReferenceOf(pHeader, pLists) == tPressureReference::NoPressure ? tQuantity::Other : tQuantity::Pressure;
}

const QList<tTestStep> &tTestEvaluator::Steps()
{
    // The period comes first, the figures and their uncertainty next: every later step builds on what they found.
    static const QList<tTestStep> steps{{nullptr, tPeriodStep::Run},
                                        {nullptr, tStatisticsStep::Run},
                                        {tUncertaintyStep::Check, tUncertaintyStep::Run},
                                        {tPressureTestStep::Check, tPressureTestStep::Run},
                                        {tLeakRateStep::Check, tLeakRateStep::Run}};
    return steps;
}

const QList<tTestStep> &tTestEvaluator::ProgramSteps()
{
    // The program's figures first: the instrument is held against them, and the phases build on both.
    static const QList<tTestStep> steps{{tProgramStep::Check, tProgramStep::Run},
                                        {tUncertaintyStep::Check, nullptr},
                                        {nullptr, tInstrumentStep::Run},
                                        {nullptr, tPhaseStep::Run},
                                        {nullptr, tProgramVerdictStep::Run}};
    return steps;
}

tTestEvaluation tTestEvaluator::Evaluate(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                                         const tTestSettings &pSettings)
{
    return Evaluate(pHeader, pLists, pSettings, pSettings.Program ? ProgramSteps() : Steps());
}

tTestEvaluation tTestEvaluator::Evaluate(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                                         const tTestSettings &pSettings, const QList<tTestStep> &pSteps)
{
    auto fail = [](const QString &pWhy) {
        tTestEvaluation failed;
        failed.Error = pWhy;
        return failed;
    };
    // The settings first: a wrong limit is told whatever the period holds.
    for (const tTestStep &step : pSteps)
        if (step.Check)
            if (const QString why = step.Check(pSettings); !why.isEmpty())
                return fail(why);

    tTestEvaluation result;
    result.TestType = tr("Auswertung eines Logs");
    tTestRun run{pHeader, pLists, pSettings, result};
    for (const tTestStep &step : pSteps)
        if (step.Run)
            if (const QString why = step.Run(run); !why.isEmpty())
                return fail(why);
    result.Valid = true;
    return result;
}

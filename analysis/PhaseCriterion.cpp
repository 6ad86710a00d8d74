#include "analysis/PhaseCriterion.h"

#include "analysis/LeakRateStep.h"
#include "analysis/PeriodStep.h"
#include "analysis/StatisticsStep.h"
#include "analysis/TestFigures.h"
#include "analysis/TestRun.h"
#include "analysis/UncertaintyStep.h"

#include <algorithm>
#include <cmath>

namespace
{
// A figure equal to its limit meets it, also where the decimal values do not add up in binary.
double Slack(double pLimit)
{
    return 1e-9 * std::max(1.0, std::abs(pLimit));
}

QString Shown(const tTestRun &pRun, double pValue)
{
    return tTestFigures::Plain(pValue) + QStringLiteral(" ") + pRun.ProgramUnit;
}
} // namespace

tPhaseFigures tPhaseCriterion::Figures(const tTestRun &pRun, tDateTime pFrom, tDateTime pTo,
                                       std::optional<double> pLeakLimit)
{
    tTestSettings settings;
    settings.From = pFrom;
    settings.To = pTo;
    // One instrument measures both ends of a phase, so its offset cancels in the drop: the accuracy is held against
    // the program's requirement, and the drop's uncertainty is the step and the scatter. A leak rate takes the
    // accuracy as every SF6 evaluation does.
    settings.Resolution = pRun.Resolution > 0 ? std::optional<double>(pRun.Resolution) : std::nullopt;
    QList<tTestStep> steps{{nullptr, tPeriodStep::Run}, {nullptr, tStatisticsStep::Run},
                           {tUncertaintyStep::Check, tUncertaintyStep::Run}};
    if (pLeakLimit) {
        settings.Accuracy = pRun.Settings.Accuracy;
        settings.AmbientPressureHpa = pRun.Settings.AmbientPressureHpa;
        settings.Sf6LimitPercentPerYear = *pLeakLimit;
        steps.append({tLeakRateStep::Check, tLeakRateStep::Run});
    }
    tPhaseFigures figures;
    figures.Period = tTestEvaluator::Evaluate(pRun.Header, pRun.Lists, settings, steps);
    if (!figures.Period.Valid)
        throw eException(figures.Period.Error);
    const tTestEvaluation &period = figures.Period;
    const double factor = pRun.ToProgramUnit;
    figures.Start = period.StartValue * factor;
    figures.End = period.EndValue * factor;
    figures.Maximum = period.Maximum * factor;
    figures.Minimum = period.Minimum * factor;
    figures.Rise = figures.End - figures.Start;
    figures.Expanded = cCoverageFactor * period.DifferenceUncertainty * factor;
    figures.Minutes = (pTo - pFrom) * cSecondsPerDay / 60.0;
    return figures;
}

QHash<QString, double> tPhaseCriterion::Names(const tTestRun &pRun, const tProgramCriterion &pCriterion,
                                              const tPhaseFigures &pFigures)
{
    QHash<QString, double> names = pRun.Names;
    const double drop = (pCriterion.Reference == tProgramCriterion::tReference::Maximum ? pFigures.Maximum
                                                                                         : pFigures.Start) -
                        pFigures.End;
    names.insert(QStringLiteral("drop"), drop);
    names.insert(QStringLiteral("dropPercent"), pFigures.Start != 0 ? drop / pFigures.Start * 100 : 0);
    names.insert(QStringLiteral("start"), pFigures.Start);
    names.insert(QStringLiteral("end"), pFigures.End);
    names.insert(QStringLiteral("maximum"), pFigures.Maximum);
    names.insert(QStringLiteral("minimum"), pFigures.Minimum);
    names.insert(QStringLiteral("minutes"), pFigures.Minutes);
    return names;
}

std::optional<double> tPhaseCriterion::LeakLimit(const tTestRun &pRun, const tProgramCriterion &pCriterion)
{
    if (pCriterion.Kind != tProgramCriterion::tKind::LeakRate)
        return std::nullopt;
    return pCriterion.Value.Evaluate(pRun.Names);
}

tPhaseCriterion::tJudgement tPhaseCriterion::Judge(const tTestRun &pRun, const tProgramCriterion &pCriterion,
                                                   const tPhaseFigures &pFigures)
{
    using tKind = tProgramCriterion::tKind;
    const QHash<QString, double> names = Names(pRun, pCriterion, pFigures);
    const tTestFigures::tWords words = tTestFigures::Words(tTestEvaluator::QuantityOf(pRun.Header, pRun.Lists));
    const bool fromMaximum = pCriterion.Reference == tProgramCriterion::tReference::Maximum;
    const QString dropWord = fromMaximum ? tr("%1 vom Höchstwert").arg(words.Drop) : words.Drop;
    tJudgement judged;
    judged.Drop = names.value(QStringLiteral("drop"));
    const double drop = judged.Drop;
    // A limit in percent is taken of the phase's start value.
    const double base = pCriterion.Percent ? pFigures.Start / 100.0 : 1.0;
    const QString percent = pCriterion.Percent ? tr(" % des Anfangswerts") : QString();
    auto limit = [&](const tProgramExpression &pExpression) {
        const double value = pExpression.Evaluate(names);
        if (pCriterion.Percent && !(pFigures.Start > 0))
            throw eException(tr("Ein Grenzwert in Prozent braucht einen Anfangswert über null."));
        return value;
    };
    // At most pAllowed, two-sided.
    auto atMost = [&](double pAllowed) {
        const auto [dropText, allowedText] = tTestFigures::Distinct(drop, pAllowed);
        const QString unit = QStringLiteral(" ") + pRun.ProgramUnit;
        if (drop > pAllowed + Slack(pAllowed)) {
            judged.Verdict = tVerdict::Fail;
            judged.Reason = tr("%1 %2 größer als erlaubt (%3)").arg(dropWord, dropText + unit, allowedText + unit);
        } else if (!pCriterion.RiseAllowed && pFigures.Rise > pFigures.Expanded) {
            judged.Verdict = tVerdict::Undetermined;
            judged.Reason = words.Rose.arg(tTestFigures::Precise(pFigures.Rise) + unit) +
                            tr(", mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die "
                               "Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).")
                                .arg(tTestFigures::Precise(pFigures.Expanded) + unit,
                                     tTestFigures::Number(cCoverageFactor, 0));
        } else if (pFigures.Expanded > pAllowed + Slack(pAllowed)) {
            const auto [uncertainty, allowed] = tTestFigures::Distinct(pFigures.Expanded, pAllowed);
            judged.Verdict = tVerdict::Undetermined;
            judged.Reason = tr("Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: "
                               "Auflösung und Streuung reichen für diese Prüfung nicht.")
                                .arg(uncertainty + unit, tTestFigures::Number(cCoverageFactor, 0), allowed + unit);
        } else {
            judged.Verdict = tVerdict::Pass;
            judged.Reason = tr("%1 %2 nicht größer als erlaubt (%3)").arg(dropWord, dropText + unit, allowedText + unit);
        }
    };

    switch (pCriterion.Kind) {
    case tKind::None:
        judged.Text = tr("keines (die Phase wird abgewartet)");
        judged.Json.insert(QStringLiteral("kind"), QStringLiteral("none"));
        break;
    case tKind::NoDrop: {
        // The step the program asks the instrument to show, else the log's own: a drop it does not show is none.
        double allowed = pRun.Resolution * pRun.ToProgramUnit;
        if (pRun.Settings.Program->Instrument.Resolution.IsSet()) {
            try {
                allowed = pRun.Settings.Program->Instrument.Resolution.Evaluate(names);
            } catch (const eException &) {
                // A requirement that follows from a figure of the instrument not known: the log's step.
            }
        }
        judged.Text = tr("kein Abfall über die Auflösung (%1)").arg(Shown(pRun, allowed));
        judged.Json = {{QStringLiteral("kind"), QStringLiteral("noDrop")}, {QStringLiteral("allowed"), allowed}};
        atMost(allowed);
        break;
    }
    case tKind::MaxDrop: {
        const double value = limit(pCriterion.Value);
        const double allowed = value * base;
        judged.Text = pCriterion.Percent
                          ? tr("%1 höchstens %2 (%3)").arg(dropWord, tTestFigures::Plain(value) + percent,
                                                            Shown(pRun, allowed))
                          : tr("%1 höchstens %2").arg(dropWord, Shown(pRun, allowed));
        judged.Json = {{QStringLiteral("kind"), QStringLiteral("maxDrop")}, {QStringLiteral("allowed"), allowed}};
        atMost(allowed);
        break;
    }
    case tKind::DropRange: {
        const double low = limit(pCriterion.Value) * base, high = limit(pCriterion.Upper) * base;
        judged.Text = tr("%1 von %2 bis %3").arg(dropWord, Shown(pRun, low), Shown(pRun, high));
        judged.Json = {{QStringLiteral("kind"), QStringLiteral("dropRange")},
                       {QStringLiteral("lowest"), low},
                       {QStringLiteral("highest"), high}};
        const QString dropText = Shown(pRun, drop);
        if (drop < low - Slack(low)) {
            judged.Verdict = tVerdict::Fail;
            judged.Reason = tr("%1 %2 kleiner als verlangt (%3)").arg(dropWord, dropText, Shown(pRun, low));
            if (!pCriterion.BelowText.IsEmpty())
                judged.Reason += QStringLiteral(": ") + pCriterion.BelowText.Shown();
        } else if (drop > high + Slack(high)) {
            judged.Verdict = tVerdict::Fail;
            judged.Reason = tr("%1 %2 größer als erlaubt (%3)").arg(dropWord, dropText, Shown(pRun, high));
            if (!pCriterion.AboveText.IsEmpty())
                judged.Reason += QStringLiteral(": ") + pCriterion.AboveText.Shown();
        } else if (pFigures.Expanded > (high - low) / 2) {
            judged.Verdict = tVerdict::Undetermined;
            judged.Reason = tr("Die erweiterte Unsicherheit ± %1 ist größer als die halbe Breite des verlangten "
                               "Bereichs: Auflösung und Streuung reichen für diese Prüfung nicht.")
                                .arg(Shown(pRun, pFigures.Expanded));
        } else {
            judged.Verdict = tVerdict::Pass;
            judged.Reason = tr("%1 %2 im verlangten Bereich").arg(dropWord, dropText);
        }
        break;
    }
    case tKind::Condition: {
        const bool holds = pCriterion.Condition.Evaluate(names) != 0;
        judged.Text = pCriterion.Text.Shown();
        judged.Json = {{QStringLiteral("kind"), QStringLiteral("condition")},
                       {QStringLiteral("condition"), pCriterion.Condition.Text()}};
        judged.Verdict = holds ? tVerdict::Pass : tVerdict::Fail;
        judged.Reason = holds ? tr("erfüllt: %1").arg(judged.Text) : tr("nicht erfüllt: %1").arg(judged.Text);
        break;
    }
    case tKind::LeakRate: {
        const tTestEvaluation &period = pFigures.Period;
        const double limitValue = pCriterion.Value.Evaluate(names);
        judged.Text = tr("Leckrate höchstens %1 %/Jahr").arg(tTestFigures::Plain(limitValue));
        judged.Json = {{QStringLiteral("kind"), QStringLiteral("leakRate")},
                       {QStringLiteral("limitPercentPerYear"), limitValue}};
        if (!period.Sf6Computed) {
            judged.Verdict = tVerdict::Undetermined;
            judged.Reason = period.Sf6Reason.isEmpty()
                                ? tr("Eine Leckrate wird nur für einen Log der SF6-Dichte oder des SF6-Drucks "
                                     "berechnet.")
                                : period.Sf6Reason;
        } else {
            judged.Verdict = period.Sf6Verdict;
            judged.Reason = period.Sf6Reason;
        }
        break;
    }
    }
    return judged;
}

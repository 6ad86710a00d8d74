#include "analysis/ProgramVerdictStep.h"

#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestRun.h"
#include "export/LogValueLists.h"

#include <algorithm>

QString tProgramVerdictStep::Run(tTestRun &pRun)
{
    tTestEvaluation &result = pRun.Result;
    const QList<tPhaseResult> &phases = result.Phases;

    // The span of the timed phases, as the period of a free evaluation is shown.
    qsizetype first = -1, end = -1;
    for (const tPhaseResult &phase : phases) {
        if (!phase.Timed || phase.EndRow <= phase.FirstRow)
            continue;
        if (first < 0) {
            first = phase.FirstRow;
            result.Start = phase.Start;
        }
        end = phase.EndRow;
        result.End = phase.End;
    }
    if (first >= 0) {
        result.FirstRow = first;
        result.EndRow = end;
        result.Values = end - first;
        result.DurationSeconds = (result.End - result.Start) * cSecondsPerDay;
    }
    result.HasTemperature = pRun.Lists.TemperatureLogged();

    auto firstWith = [&](tVerdict pVerdict) {
        return std::find_if(phases.begin(), phases.end(), [&](const tPhaseResult &pPhase) {
            return pPhase.Verdict == pVerdict;
        });
    };
    const bool running = std::any_of(phases.begin(), phases.end(), [](const tPhaseResult &pPhase) {
        return pPhase.State == tPhaseResult::tState::Running || pPhase.State == tPhaseResult::tState::Pending;
    });
    const bool decided = std::any_of(phases.begin(), phases.end(), [](const tPhaseResult &pPhase) {
        return pPhase.Verdict != tVerdict::None;
    });
    if (!pRun.InstrumentSuitable) {
        result.Verdict = tVerdict::Undetermined;
        result.VerdictReason = tr("Keine gültige Prüfung. %1").arg(pRun.InstrumentReason);
    } else if (const auto failed = firstWith(tVerdict::Fail); failed != phases.end()) {
        result.Verdict = tVerdict::Fail;
        result.VerdictReason = QStringLiteral("%1: %2").arg(failed->Name, failed->Reason);
    } else if (pRun.Settings.Cancelled) {
        result.Verdict = tVerdict::Undetermined;
        result.VerdictReason = tr("Die Prüfung wurde abgebrochen.");
    } else if (const auto open = firstWith(tVerdict::Undetermined); open != phases.end()) {
        result.Verdict = tVerdict::Undetermined;
        result.VerdictReason = QStringLiteral("%1: %2").arg(open->Name, open->Reason);
    } else if (pRun.Settings.Live && running) {
        result.Verdict = tVerdict::None;
        result.VerdictReason = tr("Die Prüfung läuft.");
    } else if (decided) {
        result.Verdict = tVerdict::Pass;
        result.VerdictReason = tr("Jede Phase ist bestanden.");
    } else {
        result.Verdict = tVerdict::None;
        result.VerdictReason = tr("Das Prüfprogramm entscheidet in keiner Phase.");
    }

    tTestSection section;
    section.Title = tr("Ergebnis der Prüfung");
    section.Verdict = {result.Verdict, result.VerdictReason};
    section.Add(tr("Ergebnis"),
                result.Verdict == tVerdict::None ? tr("– (noch keines)") : tTestSection::VerdictText(result.Verdict),
                QStringLiteral("verdict"), tTestSection::VerdictWord(result.Verdict))
        .Add(tr("Begründung"), result.VerdictReason, QStringLiteral("reason"), result.VerdictReason)
        .Value(QStringLiteral("cancelled"), pRun.Settings.Cancelled);
    result.Sections.append(section);
    return {};
}

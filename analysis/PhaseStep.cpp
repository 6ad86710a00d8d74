#include "analysis/PhaseStep.h"

#include "analysis/PhaseCriterion.h"
#include "analysis/PhaseTiming.h"
#include "analysis/TestFigures.h"
#include "analysis/TestProgram.h"
#include "analysis/TestRun.h"
#include "export/LogValueLists.h"

#include <algorithm>
#include <cmath>

namespace
{

// The decimals that show a pressure one digit finer than the instrument's step.
int Decimals(double pStep)
{
    if (!(pStep > 0) || !std::isfinite(pStep))
        return 4;
    return std::clamp(1 - int(std::floor(std::log10(pStep) + 1e-9)), 0, 6);
}

// What one phase came to: its figures where they were taken, its judgement, and the words of its section.
struct tPhaseOutcome
{
    tPhaseResult Result;
    std::optional<tPhaseFigures> Figures;
    tPhaseCriterion::tJudgement Judgement;
    bool Judged = false;
    double LargestGap = -1;
    QString Note; // why the phase was not judged, or a remark on it
};

// Works the phases out one after the other.
class tPhases
{
public:
    explicit tPhases(tTestRun &pRun)
        : mRun(pRun), mProgram(*pRun.Settings.Program), mLists(pRun.Lists),
          mRows(std::min(pRun.Lists.mMesswertlisteZeit.size(), pRun.Lists.mMesswertlisteDruck.size()))
    {
    }

    QString Run()
    {
        if (mRows == 0)
            return tPhaseStep::tr("Der Log enthält keine Werte.");
        mFirst = mLists.mMesswertlisteZeit[0];
        mLast = mLists.mMesswertlisteZeit[mRows - 1];
        for (qsizetype i = 0; i < mProgram.Phases.size(); ++i) {
            tPhaseOutcome outcome = Phase(int(i));
            mRun.Result.Phases.append(outcome.Result);
            mRun.Result.Sections.append(Section(int(i), outcome));
        }
        return {};
    }

private:
    double ToLog(double pProgramValue) const { return pProgramValue / mRun.ToProgramUnit; }
    QString Pressure(double pValue) const
    {
        return tTestFigures::Number(pValue, Decimals(mRun.Resolution * mRun.ToProgramUnit)) + QStringLiteral(" ") +
               mRun.ProgramUnit;
    }
    QString Stamp(tDateTime pStamp) const { return tTestFigures::StampText(mLists, pStamp); }
    // The same in the JSON, alike in every language.
    QString StampIso(tDateTime pStamp) const { return tTestFigures::StampIso(mLists, pStamp); }

    // Where phase pIndex starts; none where the curve does not show it.
    std::optional<tDateTime> Start(int pIndex, tPhaseResult &pResult, QString &pWhy) const
    {
        const tProgramPhase &phase = mProgram.Phases.at(pIndex);
        if (const std::optional<tDateTime> moved = mRun.Settings.PhaseStarts.value(pIndex)) {
            pResult.StartSource = tPhaseResult::tStartSource::Moved;
            return *moved;
        }
        tProgramPhase::tStart kind = phase.Start;
        if (kind == tProgramPhase::tStart::AfterPrevious && !mPreviousEnd)
            kind = tProgramPhase::tStart::EndOfPressurisation;
        const tDateTime from = mPreviousEnd.value_or(mFirst);
        switch (kind) {
        case tProgramPhase::tStart::AfterPrevious:
            pResult.StartSource = tPhaseResult::tStartSource::Previous;
            return *mPreviousEnd;
        case tProgramPhase::tStart::LogStart:
            pResult.StartSource = tPhaseResult::tStartSource::LogStart;
            return mFirst;
        case tProgramPhase::tStart::EndOfPressurisation: {
            pResult.StartSource = tPhaseResult::tStartSource::Found;
            std::optional<double> target;
            if (phase.TargetPressure.IsSet())
                target = ToLog(phase.TargetPressure.Evaluate(mRun.Names));
            const std::optional<tDateTime> found =
                tPhaseTiming::EndOfPressurisation(mLists, from, target, mRun.Resolution);
            if (!found)
                pWhy = target ? tPhaseStep::tr("Der Druck erreicht %1 im Log nicht; der Beginn der Phase ist nicht zu "
                                               "finden.")
                                    .arg(Pressure(*target * mRun.ToProgramUnit))
                              : tPhaseStep::tr("Im Log ist kein Druckaufbau zu finden.");
            return found;
        }
        case tProgramPhase::tStart::EndOfRelease: {
            pResult.StartSource = tPhaseResult::tStartSource::Found;
            const double release = phase.Release.Evaluate(mRun.Names);
            const std::optional<tDateTime> found =
                tPhaseTiming::EndOfRelease(mLists, from, ToLog(release), mRun.Resolution);
            if (!found)
                pWhy = tPhaseStep::tr("Eine Druckabsenkung um %1 ist im Log nicht zu finden.").arg(Pressure(release));
            return found;
        }
        }
        return std::nullopt;
    }

    tPhaseOutcome Phase(int pIndex)
    {
        const tProgramPhase &phase = mProgram.Phases.at(pIndex);
        tPhaseOutcome outcome;
        tPhaseResult &result = outcome.Result;
        result.Id = phase.Id;
        result.Name = phase.Name.Shown();
        try {
            if (phase.If.IsSet() && phase.If.Evaluate(mRun.Names) == 0) {
                result.State = tPhaseResult::tState::Skipped;
                outcome.Note = tPhaseStep::tr("entfällt bei diesen Eingaben");
                return outcome;
            }
            if (mBlocked) {
                result.State = tPhaseResult::tState::Pending;
                outcome.Note = mRun.Settings.Live ? tPhaseStep::tr("folgt") : tPhaseStep::tr("nicht erreicht");
                if (!mRun.Settings.Live)
                    result.Verdict = tVerdict::Undetermined, result.Reason = outcome.Note;
                return outcome;
            }
            result.NominalSeconds = phase.Minutes.Evaluate(mRun.Names) * 60;
            QString why;
            const std::optional<tDateTime> start = Start(pIndex, result, why);
            result.State = tPhaseResult::tState::Done;
            // Live, a start the curve does not show yet (the pressure is still being built up) or one set ahead of
            // the last value is still to come.
            if (mRun.Settings.Live && (!start || *start > mLast + cStampTolerance)) {
                mBlocked = true;
                result.State = tPhaseResult::tState::Pending;
                outcome.Note = start ? tPhaseStep::tr("folgt") : LiveWait(phase);
                return outcome;
            }
            if (!start) {
                mBlocked = true;
                result.Verdict = tVerdict::Undetermined;
                result.Reason = why + tPhaseStep::tr(" Der Beginn lässt sich von Hand setzen.");
                return outcome;
            }
            result.Start = *start;
            result.End = EndAfter(result, result.NominalSeconds);
            result.Timed = true;
            if (*start < mFirst - cStampTolerance || *start > mLast + cStampTolerance) {
                mBlocked = true;
                result.Verdict = tVerdict::Undetermined;
                result.Reason = tPhaseStep::tr("Der Beginn %1 liegt außerhalb des Logs.").arg(Stamp(*start));
                return outcome;
            }
            Judge(phase, outcome);
        } catch (const eException &error) {
            mBlocked = true;
            result.Verdict = tVerdict::Undetermined;
            result.Reason = error.Message();
        }
        return outcome;
    }

    // What a phase run live waits for while the curve does not show its start yet.
    QString LiveWait(const tProgramPhase &pPhase) const
    {
        if (pPhase.Start == tProgramPhase::tStart::EndOfRelease)
            return tPhaseStep::tr("wartet auf die Druckabsenkung um %1").arg(Pressure(pPhase.Release.Evaluate(mRun.Names)));
        if (pPhase.TargetPressure.IsSet())
            return tPhaseStep::tr("wartet, bis der Druck %1 erreicht hat und steht")
                .arg(Pressure(pPhase.TargetPressure.Evaluate(mRun.Names)));
        return tPhaseStep::tr("wartet, bis der Druck aufgebaut ist und steht");
    }

    // The end of pSeconds from the start of pResult, the clock standing still through each pause of the link in
    // them (a pause that begins before the start counts from the start); the time it stood still in PausedSeconds.
    tDateTime EndAfter(tPhaseResult &pResult, double pSeconds) const
    {
        tDateTime end = pResult.Start + pSeconds / cSecondsPerDay;
        pResult.PausedSeconds = 0;
        for (const auto &[from, to] : mRun.Settings.Pauses) {
            if (to <= pResult.Start || from >= end)
                continue;
            const double paused = to - std::max(from, pResult.Start);
            end += paused;
            pResult.PausedSeconds += paused * cSecondsPerDay;
        }
        return end;
    }

    // Whether the log reaches pEnd; where it does not, the phase is running (live) or cut off.
    bool Reaches(tDateTime pEnd, tPhaseOutcome &pOutcome)
    {
        if (pEnd <= mLast + cStampTolerance)
            return true;
        tPhaseResult &result = pOutcome.Result;
        mBlocked = true;
        const QString missing = tTestFigures::Duration((pEnd - mLast) * cSecondsPerDay);
        if (mRun.Settings.Live) {
            result.State = tPhaseResult::tState::Running;
            result.Verdict = tVerdict::None;
            pOutcome.Note = tPhaseStep::tr("läuft (noch %1)").arg(missing);
        } else {
            result.Verdict = tVerdict::Undetermined;
            result.Reason = tPhaseStep::tr("Der Log endet %1 vor dem Ende der Phase.").arg(missing);
        }
        // The figures so far, as far as the log goes.
        if (mLast > result.Start)
            pOutcome.Figures = tPhaseCriterion::Figures(mRun, result.Start, mLast, std::nullopt);
        return false;
    }

    void Judge(const tProgramPhase &pPhase, tPhaseOutcome &pOutcome)
    {
        tPhaseResult &result = pOutcome.Result;
        // A phase without duration is a moment (the end of a release): the first value at or after its start.
        if (result.NominalSeconds == 0) {
            const qsizetype row = tPhaseTiming::RowAt(mLists, result.Start);
            if (row < mRows)
                result.Start = result.End = mLists.mMesswertlisteZeit[row];
        }
        if (!Reaches(result.End, pOutcome))
            return;
        const tProgramCriterion *criterion = &pPhase.Criterion;
        double seconds = result.NominalSeconds;
        pOutcome.Figures = tPhaseCriterion::Figures(mRun, result.Start, result.End,
                                                    tPhaseCriterion::LeakLimit(mRun, *criterion));
        pOutcome.Judgement = tPhaseCriterion::Judge(mRun, *criterion, *pOutcome.Figures);
        // Each extension asks the figures the phase has come to so far, in the program's order.
        for (const tProgramExtension &extension : pPhase.Extensions) {
            if (extension.When.Evaluate(tPhaseCriterion::Names(mRun, *criterion, *pOutcome.Figures)) == 0)
                continue;
            ++result.Extensions;
            seconds += extension.Minutes.Evaluate(mRun.Names) * 60;
            result.End = EndAfter(result, seconds);
            if (!Reaches(result.End, pOutcome)) {
                pOutcome.Note += (pOutcome.Note.isEmpty() ? QString() : QStringLiteral("; ")) +
                                 tPhaseStep::tr("verlängert: %1").arg(pOutcome.Judgement.Reason);
                return;
            }
            criterion = &extension.Criterion;
            pOutcome.Figures = tPhaseCriterion::Figures(mRun, result.Start, result.End,
                                                        tPhaseCriterion::LeakLimit(mRun, *criterion));
            pOutcome.Judgement = tPhaseCriterion::Judge(mRun, *criterion, *pOutcome.Figures);
        }
        pOutcome.Judged = true;
        result.Verdict = pOutcome.Judgement.Verdict;
        result.Reason = pOutcome.Judgement.Reason;
        result.FirstRow = pOutcome.Figures->Period.FirstRow;
        result.EndRow = pOutcome.Figures->Period.EndRow;
        mPreviousEnd = result.End;

        // A phase must start from the pressure the program asks for: one that did not is no test of it.
        if (pPhase.TargetPressure.IsSet()) {
            const double target = pPhase.TargetPressure.Evaluate(mRun.Names);
            // A step of the display or a thousandth of the level below it is the pressure held by hand.
            const double step = std::max(mRun.Resolution * mRun.ToProgramUnit, 0.001 * std::abs(target));
            if (pOutcome.Figures->Start < target - step - 1e-9 * std::max(1.0, std::abs(target))) {
                result.Verdict = tVerdict::Undetermined;
                result.Reason = tPhaseStep::tr("ungültig: der Druck am Beginn (%1) liegt unter den verlangten %2")
                                    .arg(Pressure(pOutcome.Figures->Start), Pressure(target));
            }
        }
        // A gap is no proof of anything: the phase is invalid however its ends compare.
        pOutcome.LargestGap = tPhaseTiming::LargestGap(mLists, result.Start, result.End);
        if (pOutcome.LargestGap > mProgram.MaxGapSeconds + 1e-3) {
            result.Verdict = tVerdict::Undetermined;
            result.Reason = tPhaseStep::tr("ungültig: %1 ohne gültigen Wert (erlaubt höchstens %2)")
                                .arg(tTestFigures::Duration(pOutcome.LargestGap),
                                     tTestFigures::Duration(mProgram.MaxGapSeconds));
        }
    }

    tTestSection Section(int pIndex, const tPhaseOutcome &pOutcome) const
    {
        const tPhaseResult &result = pOutcome.Result;
        tTestSection section;
        section.Title = tPhaseStep::tr("Phase %1: %2").arg(pIndex + 1).arg(result.Name);
        section.Key = QStringLiteral("phases[]");
        section.Verdict = {result.Verdict, result.Reason};
        section.Value(QStringLiteral("id"), result.Id)
            .Value(QStringLiteral("name"), result.Name)
            .Value(QStringLiteral("state"), tPhaseStep::StateWord(result.State));
        if (!pOutcome.Note.isEmpty())
            section.Add(tPhaseStep::tr("Stand"), pOutcome.Note, QStringLiteral("note"), pOutcome.Note);
        if (!result.Timed) {
            section.Value(QStringLiteral("start"), QJsonValue()).Value(QStringLiteral("end"), QJsonValue());
            section.AddVerdictRows();
            return section;
        }
        QString startText = Stamp(result.Start);
        if (result.StartSource == tPhaseResult::tStartSource::Found)
            startText += tPhaseStep::tr(" (aus dem Druckverlauf)");
        else if (result.StartSource == tPhaseResult::tStartSource::Moved)
            startText += tPhaseStep::tr(" (von Hand gesetzt)");
        const double seconds =
            std::round(((result.End - result.Start) * cSecondsPerDay - result.PausedSeconds) * 1000.0) / 1000.0;
        QString duration = tTestFigures::Duration(seconds);
        if (result.Extensions > 0)
            duration += tPhaseStep::tr(" (verlängert um %1)")
                            .arg(tTestFigures::Duration(seconds - result.NominalSeconds));
        if (result.PausedSeconds > 0)
            duration += tPhaseStep::tr(", Uhr angehalten für %1 (Verbindung unterbrochen)")
                            .arg(tTestFigures::Duration(result.PausedSeconds));
        section.Add(tPhaseStep::tr("Beginn"), startText, QStringLiteral("start"), StampIso(result.Start))
            .Value(QStringLiteral("startSource"), tPhaseStep::StartWord(result.StartSource))
            .Add(tPhaseStep::tr("Ende"), Stamp(result.End), QStringLiteral("end"), StampIso(result.End))
            .Add(tPhaseStep::tr("Dauer"), duration, QStringLiteral("durationSeconds"), seconds, QStringLiteral("s"))
            .Value(QStringLiteral("nominalSeconds"), result.NominalSeconds, QStringLiteral("s"))
            .Value(QStringLiteral("extensions"), result.Extensions)
            .Value(QStringLiteral("pausedSeconds"), result.PausedSeconds, QStringLiteral("s"));
        if (pOutcome.Figures) {
            const tPhaseFigures &figures = *pOutcome.Figures;
            const QString unit = mRun.ProgramUnit;
            section.Add(tPhaseStep::tr("Anfang / Ende"), Pressure(figures.Start) + QStringLiteral(" / ") + Pressure(figures.End))
                .Value(QStringLiteral("startValue"), figures.Start, unit)
                .Value(QStringLiteral("endValue"), figures.End, unit)
                .Add(tPhaseStep::tr("Höchst- / Tiefstwert"),
                     Pressure(figures.Maximum) + QStringLiteral(" / ") + Pressure(figures.Minimum))
                .Value(QStringLiteral("maximum"), figures.Maximum, unit)
                .Value(QStringLiteral("minimum"), figures.Minimum, unit);
            if (pOutcome.Judged) {
                section.Add(tPhaseStep::tr("Abfall"), Pressure(pOutcome.Judgement.Drop), QStringLiteral("drop"),
                            pOutcome.Judgement.Drop, unit);
                section.Add(tPhaseStep::tr("Unsicherheit"),
                            tPhaseStep::tr("± %1 (k = %2)")
                                .arg(tTestFigures::Precise(figures.Expanded) + QStringLiteral(" ") + unit,
                                     tTestFigures::Number(cCoverageFactor, 0)),
                            QStringLiteral("expandedUncertainty"), figures.Expanded, unit);
                if (figures.Period.Sf6Computed)
                    section.Add(tPhaseStep::tr("Leckrate"),
                                tPhaseStep::tr("%1 %/Jahr ± %2 (k = %3)")
                                    .arg(tTestFigures::Number(figures.Period.LeakRatePercentPerYear, 3),
                                         tTestFigures::Precise(cCoverageFactor * figures.Period.LeakRateUncertainty, 3),
                                         tTestFigures::Number(cCoverageFactor, 0)),
                                QStringLiteral("leakRatePercentPerYear"), figures.Period.LeakRatePercentPerYear,
                                QStringLiteral("%/year"));
                section.Add(tPhaseStep::tr("Kriterium"), pOutcome.Judgement.Text, QStringLiteral("criterion"),
                            pOutcome.Judgement.Json);
            }
        }
        if (pOutcome.LargestGap >= 0)
            section.Add(tPhaseStep::tr("Größte Lücke"),
                        tPhaseStep::tr("%1 (erlaubt %2)")
                            .arg(tTestFigures::Duration(pOutcome.LargestGap),
                                 tTestFigures::Duration(mProgram.MaxGapSeconds)),
                        QStringLiteral("largestGapSeconds"), pOutcome.LargestGap, QStringLiteral("s"));
        section.AddVerdictRows();
        return section;
    }

    tTestRun &mRun;
    const tTestProgram &mProgram;
    const tLogValueLists &mLists;
    const qsizetype mRows;
    tDateTime mFirst = 0;
    tDateTime mLast = 0;
    std::optional<tDateTime> mPreviousEnd;
    // A phase that could not be timed or judged to its end: the phases after it wait for it.
    bool mBlocked = false;
};
} // namespace

QString tPhaseStep::Run(tTestRun &pRun)
{
    return tPhases(pRun).Run();
}

QString tPhaseStep::StateWord(tPhaseResult::tState pState)
{
    switch (pState) {
    case tPhaseResult::tState::Done: return QStringLiteral("done");
    case tPhaseResult::tState::Running: return QStringLiteral("running");
    case tPhaseResult::tState::Pending: return QStringLiteral("pending");
    case tPhaseResult::tState::Skipped: break;
    }
    return QStringLiteral("skipped");
}

QString tPhaseStep::StartWord(tPhaseResult::tStartSource pSource)
{
    switch (pSource) {
    case tPhaseResult::tStartSource::Previous: return QStringLiteral("previous");
    case tPhaseResult::tStartSource::Found: return QStringLiteral("found");
    case tPhaseResult::tStartSource::Moved: return QStringLiteral("moved");
    case tPhaseResult::tStartSource::LogStart: break;
    }
    return QStringLiteral("logStart");
}

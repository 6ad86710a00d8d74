#include "analysis/LiveTestRun.h"

#include "analysis/InstrumentStep.h"
#include "analysis/ProgramStep.h"
#include "analysis/TestProgram.h"
#include "analysis/UncertaintyStep.h"

#include <QElapsedTimer>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace
{
// The evaluation follows the readings at most every half second, and waits between two at least this many times as
// long as the last one took: at most half a percent of the processor, however long the recording has grown.
constexpr qint64 cLeastEvaluationGapMs = 500;
constexpr double cEvaluationShare = 200;
} // namespace

tLiveTestRun::tLiveTestRun(tSetup pSetup)
{
    mSettings.Program = std::move(pSetup.Program);
    mSettings.Inputs = std::move(pSetup.Inputs);
    mSettings.Texts = std::move(pSetup.Texts);
    mSettings.Range = pSetup.Range;
    mSettings.Resolution = pSetup.Resolution;
    mSettings.Accuracy = pSetup.Accuracy;
    mSettings.Live = true;
    RecordedLog::Rebuild(RecordedLog::Header(pSetup.Recording), QByteArray(), mHeader, mLists);

    // The inputs and the instrument, before a single value: a test that cannot be judged is not started.
    static const QList<tTestStep> checkSteps{{tProgramStep::Check, tProgramStep::Run},
                                             {tUncertaintyStep::Check, nullptr},
                                             {nullptr, tInstrumentStep::Run}};
    mCheck = tTestEvaluator::Evaluate(mHeader, mLists, mSettings, checkSteps);
    if (!mCheck.Valid) {
        mRefusal = mCheck.Error;
        return;
    }
    for (const tTestSection &section : std::as_const(mCheck.Sections))
        if (section.Key == QLatin1String("instrument") && section.Verdict.Kind == tVerdict::Fail)
            mRefusal = section.Verdict.Reason;
}

void tLiveTestRun::Add(const tLiveSample &pSample)
{
    if (mFinished)
        return;
    // Time runs forward in a recording: a reading stamped before the last one (the clock was set back) is taken at
    // the last one's time.
    tLiveSample sample = pSample;
    if (mAny && sample.Time < mLastTime)
        sample.Time = mLastTime;
    const bool gap = !std::isfinite(sample.Pressure);
    if (gap) {
        // The link is lost from the first reading without an answer up to the next one with a value.
        if (!mLost)
            mSettings.Pauses.append({sample.Time, sample.Time});
        mSettings.Pauses.last().second = sample.Time;
        mLost = true;
    } else if (mLost) {
        mSettings.Pauses.last().second = sample.Time;
        mLost = false;
    }
    RecordedLog::AppendToLists(mLists, sample);
    mLastTime = sample.Time;
    mAny = true;
    UpdateHeader();
    // The readings' own clock paces the evaluation: a test fed faster than it runs (a benchmark, a log played back)
    // is evaluated as often as it would be live.
    if (qint64(std::llround(sample.Time * cMSecsPerDay)) >= mNextEvaluationMs)
        Evaluate();
}

void tLiveTestRun::UpdateHeader()
{
    if (!mLists.mMesswertlisteZeit.isEmpty()) {
        mHeader.TimestampStart = mLists.mMesswertlisteZeit.first();
        mHeader.TimestampStop = mLists.mMesswertlisteZeit.last();
    }
    mHeader.ValueCount = std::uint32_t(mLists.mMesswertlisteZeit.size());
}

void tLiveTestRun::StartNow(tDateTime pAt)
{
    if (mFinished || mSettings.Program->Phases.isEmpty())
        return;
    if (mSettings.PhaseStarts.isEmpty())
        mSettings.PhaseStarts.append(std::nullopt);
    mSettings.PhaseStarts[0] = std::max(pAt, mAny ? mLastTime : pAt);
    Evaluate();
}

void tLiveTestRun::Evaluate()
{
    if (mFinished || !mRefusal.isEmpty())
        return;
    EvaluateNow();
    if (!mEvaluation.Valid)
        return;
    const bool open = std::any_of(mEvaluation.Phases.cbegin(), mEvaluation.Phases.cend(), [](const tPhaseResult &p) {
        return p.State == tPhaseResult::tState::Running || p.State == tPhaseResult::tState::Pending;
    });
    mEnded = mEvaluation.Verdict != tVerdict::None || !open;
}

void tLiveTestRun::EvaluateNow()
{
    QElapsedTimer timer;
    timer.start();
    mEvaluation = tTestEvaluator::Evaluate(mHeader, mLists, mSettings);
    const qint64 took = timer.nsecsElapsed();
    ++mEvaluations;
    mEvaluationSeconds += double(took) / 1e9;
    mNextEvaluationMs = qint64(std::llround(mLastTime * cMSecsPerDay)) +
                        std::max<qint64>(cLeastEvaluationGapMs, qint64(cEvaluationShare * double(took) / 1e6));
}

void tLiveTestRun::Finish()
{
    if (mFinished)
        return;
    // An open pause ends with the test.
    mSettings.Live = false;
    mFinished = true;
    if (mRefusal.isEmpty())
        EvaluateNow();
    mEnded = true;
}

void tLiveTestRun::Cancel()
{
    if (mFinished)
        return;
    mSettings.Cancelled = true;
    Finish();
}

tLiveTestRun::tProgress tLiveTestRun::Progress() const
{
    tProgress progress;
    progress.LinkLost = mLost;
    const QList<tPhaseResult> &phases = mEvaluation.Phases;
    for (qsizetype i = 0; i < phases.size(); ++i) {
        const tPhaseResult &phase = phases[i];
        if (phase.State == tPhaseResult::tState::Skipped || phase.State == tPhaseResult::tState::Done)
            continue;
        progress.Phase = int(i);
        progress.Name = phase.Name;
        progress.Extensions = phase.Extensions;
        for (const tTestSection &section : mEvaluation.Sections)
            if (section.Key == QLatin1String("phases[]"))
                for (const tTestRow &row : section.Rows)
                    if (row.Key == QLatin1String("id") && row.Value.toString() == phase.Id)
                        for (const tTestRow &note : section.Rows)
                            if (note.Key == QLatin1String("note"))
                                progress.Note = note.Text;
        if (phase.State == tPhaseResult::tState::Pending) {
            // The first phase that waits for its start: the pressure is being built up.
            progress.WaitingForStart = !phase.Timed;
            break;
        }
        // Running: the time since its start and to its end on the clock that stood still while the link was lost.
        const double paused = phase.PausedSeconds;
        const double total = (phase.End - phase.Start) * cSecondsPerDay - paused;
        progress.ElapsedSeconds = std::clamp((mLastTime - phase.Start) * cSecondsPerDay - paused, 0.0, total);
        progress.RemainingSeconds = total - progress.ElapsedSeconds;
        break;
    }
    return progress;
}

double tLiveTestRun::TimeScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("VELKQVT_TEST_TIME_SCALE").toDouble(&ok);
    return ok && scale >= 0.0001 && scale <= 1 ? scale : 1.0;
}

std::shared_ptr<const tTestProgram> tLiveTestRun::Scaled(const tTestProgram &pProgram, double pScale)
{
    auto scaled = std::make_shared<tTestProgram>(pProgram);
    const auto scale = [&](tProgramExpression &pExpression) {
        if (pExpression.IsSet())
            pExpression = tProgramExpression::Parse(QStringLiteral("(%1) * %2").arg(pExpression.Text()).arg(pScale, 0, 'g', 12));
    };
    for (tProgramPhase &phase : scaled->Phases) {
        scale(phase.Minutes);
        for (tProgramExtension &extension : phase.Extensions)
            scale(extension.Minutes);
    }
    scaled->MaxGapSeconds *= pScale;
    return scaled;
}

QJsonObject tLiveTestRun::TestRecord() const
{
    const tTestProgram &program = *mSettings.Program;
    QJsonObject inputs, texts;
    for (auto it = mSettings.Inputs.cbegin(); it != mSettings.Inputs.cend(); ++it)
        inputs.insert(it.key(), it.value());
    for (auto it = mSettings.Texts.cbegin(); it != mSettings.Texts.cend(); ++it)
        texts.insert(it.key(), it.value());
    const auto iso = [](tDateTime pStamp) { return DateTimeToQDateTime(pStamp).toString(Qt::ISODateWithMs); };
    QJsonArray starts, pauses;
    for (const std::optional<tDateTime> &start : mSettings.PhaseStarts)
        starts.append(start ? QJsonValue(iso(*start)) : QJsonValue());
    for (const auto &[from, to] : mSettings.Pauses)
        pauses.append(QJsonArray{iso(from), iso(to)});
    QJsonObject record{{QStringLiteral("program"), program.Id},
                       {QStringLiteral("programName"), program.Name.Shown()},
                       {QStringLiteral("ruleBook"), program.RuleBook.Shown()},
                       {QStringLiteral("edition"), program.Edition},
                       {QStringLiteral("inputs"), inputs},
                       {QStringLiteral("texts"), texts},
                       {QStringLiteral("phaseStarts"), starts},
                       {QStringLiteral("pauses"), pauses},
                       {QStringLiteral("cancelled"), mSettings.Cancelled},
                       {QStringLiteral("finished"), mFinished},
                       {QStringLiteral("evaluation"), tTestSection::Json(mEvaluation.Sections)}};
    return record;
}

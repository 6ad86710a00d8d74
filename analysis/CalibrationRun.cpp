/*
 * Drives a calibration check from samples the caller pushes in. Feed moves the phase from preload
 * through approach, hold and, with a typed-in reference, Reference. A finished hold, or
 * EnterReference, appends a reading and calls Next. Enter is the only place the phase is switched,
 * and it drops any hold and the stability window and bumps the revision, so every new phase must
 * find stability afresh. Near and Stable apply the rule built by For, while Target and Instruction
 * read the shared phase, preload and step state to say what to do now.
 */
#include "analysis/CalibrationRun.h"

#include <QLocale>

#include <algorithm>

namespace
{
// A window of values is bounded whatever the rule: ten readings a second for ten minutes.
constexpr std::size_t cMaxWindow = 6000;

QString RunFigure(double pValue)
{
    // Six significant digits in the default locale's notation, so the decimal separator follows
    // the locale in use.
    return QLocale().toString(pValue, 'g', 6);
}
} // namespace

tStabilityRule tStabilityRule::For(const tCalibrationFigures &pFigures, bool pManualReference, double pWindowSeconds)
{
    tStabilityRule rule;
    rule.WindowSeconds = pWindowSeconds;
    // A resolution of 0.01 and a tolerance of 0.1 give max(0.02, 0.02) = 0.02; a resolution of
    // 0.05 widens the band to 0.1.
    rule.Band = std::max(2.0 * std::abs(pFigures.Resolution), std::abs(pFigures.Tolerance) / 5.0);
    // A span of 10 gives 0.5, or 1 with a typed-in reference.
    rule.NearTarget = pFigures.Span() * (pManualReference ? 0.10 : 0.05);
    return rule;
}

QString tStabilityRule::Text(const QString &pUnit) const
{
    return tCalibrationRun::tr("stabil: in den letzten %1 s ändert sich jeder Wert um höchstens %2 %4, und der Wert "
                               "liegt höchstens %3 %4 vom Sollwert")
        .arg(RunFigure(WindowSeconds), RunFigure(Band), RunFigure(NearTarget), pUnit);
}

tCalibrationRun::tCalibrationRun(const tCalibrationSequence &pSequence, const QList<double> &pNominal,
                                 const tStabilityRule &pRule, bool pManualReference)
    : mSteps(pSequence.Steps()), mNominal(pNominal), mSequence(pSequence), mRule(pRule), mManual(pManualReference)
{
    // Without preloads the run starts at the first step, and an empty sequence is done at once.
    if (mSequence.Preloads == 0) {
        mPreload = -1;
        mPhase = mSteps.isEmpty() ? tPhase::Done : tPhase::Approach;
    }
}

double tCalibrationRun::Target() const
{
    // A preload goes to the top nominal first, then to the first nominal once the top has been
    // held.
    if (mPhase == tPhase::Preload)
        return mPreloadAtTop ? mNominal.last() : mNominal.first();
    if (mSteps.isEmpty())
        return 0;
    return mNominal.at(CurrentStep().Point);
}

double tCalibrationRun::HoldLeft(qint64 pNowMs) const
{
    // Clamped at zero, so a caller asking after the end time but before the next Feed sees 0,
    // never a negative time.
    return mHolding ? std::max<qint64>(0, mHoldEndMs - pNowMs) / 1000.0 : 0;
}

void tCalibrationRun::Enter(tPhase pPhase)
{
    // Any phase change drops the hold and the gathered samples, so the new target must be found
    // stable from scratch; the revision bump makes the caller announce the new instruction.
    mPhase = pPhase;
    mHolding = false;
    mWindow.clear();
    ++mRevision;
}

bool tCalibrationRun::Near(const tCalibrationSample &pSample) const
{
    // With a typed-in reference only the instrument is seen, so its value is compared; a NaN value
    // is never near.
    const double value = mManual ? pSample.Instrument : pSample.Reference;
    return std::isfinite(value) && std::abs(value - Target()) <= mRule.NearTarget;
}

bool tCalibrationRun::Stable(const tCalibrationSample &pLatest) const
{
    // With WindowSeconds 10, an oldest sample at 0 s and a latest at 9.5 s give no verdict yet; a
    // latest at 10 s can.
    if (mWindow.empty() || pLatest.Ms - mWindow.front().Ms < qint64(mRule.WindowSeconds * 1000))
        return false;
    auto spread = [&](double tCalibrationSample::*pValue) {
        double least = pLatest.*pValue, most = least;
        for (const tCalibrationSample &sample : mWindow) {
            least = std::min(least, sample.*pValue);
            most = std::max(most, sample.*pValue);
        }
        return most - least;
    };
    // Written as a negated <= so that a NaN spread fails the test instead of passing it.
    if (!(spread(&tCalibrationSample::Instrument) <= mRule.Band))
        return false;
    // With a typed-in reference the Reference values are NaN, so only the instrument's spread is
    // judged.
    return mManual || spread(&tCalibrationSample::Reference) <= mRule.Band;
}

void tCalibrationRun::Feed(const tCalibrationSample &pSample)
{
    // No sample counts while a reading waits for its typed-in reference, or once the run is over.
    if (mPhase == tPhase::Done || mPhase == tPhase::Reference)
        return;
    // A moment without a value (the instrument did not answer) starts the window again.
    if (!std::isfinite(pSample.Instrument) || (!mManual && !std::isfinite(pSample.Reference))) {
        mWindow.clear();
        return;
    }
    // A repetition waits only until the value is more than NearTarget away from the point, then
    // approaches it again.
    if (mPhase == tPhase::Leave) {
        if (!Near(pSample))
            Enter(tPhase::Approach);
        return;
    }
    if (mHolding) {
        // Left during the hold: approached again.
        if (!Near(pSample)) {
            mHolding = false;
            if (mPhase == tPhase::Hold)
                Enter(tPhase::Approach);
            return;
        }
        // Still inside the hold: nothing changes until its end time is reached.
        if (pSample.Ms < mHoldEndMs)
            return;
        mHolding = false;
        // The preload's hold at the top is over: the target turns to the first nominal, and
        // stability is sought there within the same phase.
        if (mPhase == tPhase::Preload) {
            mPreloadAtTop = false;
            ++mRevision;
            mWindow.clear();
            return;
        }
        // Kept so that EnterReference can pair the typed value with the instrument's value,
        // temperature and time of this moment.
        mHeld = pSample;
        if (mManual) {
            Enter(tPhase::Reference);
            return;
        }
        mReadings.append({CurrentStep().Point, CurrentStep().Direction, CurrentStep().Series, pSample.Reference,
                          pSample.Instrument, pSample.Temperature, pSample.At});
        Next();
        return;
    }
    // The window holds the values of the last WindowSeconds, while they are near the target, and the one just before
    // them: it is full once its first value is WindowSeconds old, at whatever uneven pace the values come (dropping
    // every value older than WindowSeconds left it full only where one was exactly that old).
    if (!Near(pSample)) {
        mWindow.clear();
        return;
    }
    // With WindowSeconds 10 and samples at 0, 4, 8 and 12 s, a sample at 16 s drops the one at 0
    // (16 − 4 ≥ 10) and keeps 4 as the one just before the window.
    while (mWindow.size() > 1 && pSample.Ms - mWindow[1].Ms >= qint64(mRule.WindowSeconds * 1000))
        mWindow.pop_front();
    // Judged before this sample joins the window, against the samples already kept.
    const bool stable = Stable(pSample);
    mWindow.push_back(pSample);
    // Caps the deque at cMaxWindow samples whatever the pace or the window's length; beyond that
    // the oldest goes.
    if (mWindow.size() > cMaxWindow)
        mWindow.pop_front();
    if (!stable)
        return;
    if (mPhase == tPhase::Preload) {
        if (mPreloadAtTop) {
            mHolding = true;
            mHoldEndMs = pSample.Ms + qint64(mSequence.PreloadHoldSeconds * 1000);
            ++mRevision;
            return;
        }
        // At zero again: the next preload, or the first step.
        mPreloadAtTop = true;
        // After the last preload, mPreload reaches Preloads and becomes −1, and the first step is
        // approached; otherwise Enter(Preload) starts the next preload at the top.
        if (++mPreload >= mSequence.Preloads) {
            mPreload = -1;
            Enter(tPhase::Approach);
        } else {
            Enter(tPhase::Preload);
        }
        return;
    }
    Enter(tPhase::Hold);
    mHolding = true;
    // The top of a down series is held for TopHoldSeconds, every other step for HoldSeconds.
    const double hold = CurrentStep().Top ? mSequence.TopHoldSeconds : mSequence.HoldSeconds;
    mHoldEndMs = pSample.Ms + qint64(hold * 1000);
}

void tCalibrationRun::EnterReference(double pValue)
{
    // Ignored outside the Reference phase and for a non-finite value, so a stray or empty entry
    // neither records a reading nor moves on.
    if (mPhase != tPhase::Reference || !std::isfinite(pValue))
        return;
    mReadings.append({CurrentStep().Point, CurrentStep().Direction, CurrentStep().Series, pValue, mHeld.Instrument,
                      mHeld.Temperature, mHeld.At});
    Next();
}

void tCalibrationRun::Next()
{
    // Copied by value, because CurrentStep reads mStep, which the next line increments.
    const tCalibrationSequence::tStep done = CurrentStep();
    if (++mStep >= mSteps.size()) {
        Enter(tPhase::Done);
        return;
    }
    // A down series after an up one begins at the top with Top set, and is approached without
    // leaving; an up series after a down one begins at point 0 again, so the pressure first leaves
    // zero and returns.
    const tCalibrationSequence::tStep &next = CurrentStep();
    // The same point right again, not the top's second reading: it is approached anew.
    Enter(next.Point == done.Point && !next.Top ? tPhase::Leave : tPhase::Approach);
}

QString tCalibrationRun::Instruction(const QString &pUnit) const
{
    const QString target = RunFigure(Target()) + QLatin1Char(' ') + pUnit;
    switch (mPhase) {
    case tPhase::Preload:
        // mPreload counts from 0, so the first preload shows as 1 of Preloads.
        if (mHolding)
            return tr("Vorbelastung %1 von %2: %3 halten").arg(mPreload + 1).arg(mSequence.Preloads).arg(target);
        return tr("Vorbelastung %1 von %2: %3 einstellen").arg(mPreload + 1).arg(mSequence.Preloads).arg(target);
    case tPhase::Leave:
        return tr("Druck vom Prüfpunkt %1 wegnehmen, um ihn erneut anzufahren").arg(target);
    case tPhase::Approach:
    case tPhase::Hold: {
        const QString direction = CurrentStep().Direction == tCalibrationSequence::tDirection::Up ? tr("aufwärts")
                                                                                                  : tr("abwärts");
        // mStep counts from 0, so the text shows readings 1 to StepCount.
        const QString where = tr("%1, Ablesung %2 von %3").arg(direction).arg(mStep + 1).arg(StepCount());
        if (mPhase == tPhase::Hold)
            return tr("%1 halten (%2)").arg(target, where);
        return tr("%1 einstellen (%2)").arg(target, where);
    }
    case tPhase::Reference:
        return tr("Wert der Referenz bei %1 eingeben (Ablesung %2 von %3)").arg(target).arg(mStep + 1).arg(StepCount());
    case tPhase::Done:
        break;
    }
    return tr("Ablauf beendet");
}

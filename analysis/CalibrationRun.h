#pragma once

#include "analysis/CalibrationCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cmath>
#include <deque>

// Both values at one moment: the instrument's, and the reference's (NaN where the reference is typed in).
struct tCalibrationSample
{
    qint64 Ms = 0; // the monotonic clock
    double Instrument = std::nan("");
    double Reference = std::nan("");
    double Temperature = std::nan("");
    QDateTime At;  // the wall-clock time, as the readings keep it
};

// When the values count as stable: over the last WindowSeconds each of them moved by at most Band, and the reference
// (the instrument where the reference is typed in) lies within NearTarget of the pressure asked for.
struct tStabilityRule
{
    double WindowSeconds = 10;
    double Band = 0;
    double NearTarget = 0;

    // The rule for a check: Band = max(2 × resolution, tolerance / 5), NearTarget 5 % of the span (10 % where only
    // the instrument is seen, whose error is not known yet).
    static tStabilityRule For(const tCalibrationFigures &pFigures, bool pManualReference, double pWindowSeconds = 10);
    // The rule in a sentence, with its figures.
    QString Text(const QString &pUnit) const;
};

// The run of a calibration check, without an instrument: it is fed both values as they come and says what the person
// is to do: set a pressure, wait, type the reference's value. The preloads first (the top held, then zero), then
// every step of the sequence: its pressure approached until the values are stable by the rule, held for the
// sequence's time (the top of a down series for its longer time), and read. A point approached again right after it
// was read (a repetition) is first left. The caller reads the values (both at the same moment) and waits between
// them; the run itself never waits.
class tCalibrationRun
{
    Q_DECLARE_TR_FUNCTIONS(tCalibrationRun)

public:
    enum class tPhase
    {
        Preload,   // the range run through before anything is read
        Approach,  // the pressure of the step to be set, until it is stable
        Leave,     // a repetition: the point to be left before it is approached again
        Hold,      // stable: held for the sequence's time
        Reference, // held: the reference's value to be typed in
        Done
    };

    tCalibrationRun(const tCalibrationSequence &pSequence, const QList<double> &pNominal, const tStabilityRule &pRule,
                    bool pManualReference);

    // Takes the values of one moment; moves on where they allow it.
    void Feed(const tCalibrationSample &pSample);
    // The reference's value typed in for the step waiting in the phase Reference.
    void EnterReference(double pValue);

    tPhase Phase() const { return mPhase; }
    bool Done() const { return mPhase == tPhase::Done; }
    // The pressure to set now.
    double Target() const;
    // The step (0 …) and how many there are; the preload (0 …, -1: the preloads are over).
    int Step() const { return mStep; }
    int StepCount() const { return int(mSteps.size()); }
    int Preload() const { return mPreload; }
    const tCalibrationSequence::tStep &CurrentStep() const { return mSteps.at(std::min(mStep, StepCount() - 1)); }
    // Seconds left of the hold (0 outside it).
    double HoldLeft(qint64 pNowMs) const;
    // What to do now, in a line of the interface's language ("6,25 bar einstellen (aufwärts, Punkt 2 von 10)").
    QString Instruction(const QString &pUnit) const;
    // Increases whenever the instruction changes, so a caller tells each one once.
    int Revision() const { return mRevision; }

    const QList<tCalibrationReading> &Readings() const { return mReadings; }
    const QList<double> &Nominal() const { return mNominal; }

private:
    void Next();
    bool Stable(const tCalibrationSample &pLatest) const;
    bool Near(const tCalibrationSample &pSample) const;
    void Enter(tPhase pPhase);

    QList<tCalibrationSequence::tStep> mSteps;
    QList<double> mNominal;
    tCalibrationSequence mSequence;
    tStabilityRule mRule;
    bool mManual;
    tPhase mPhase = tPhase::Preload;
    int mPreload = 0;       // -1: over
    bool mPreloadAtTop = true;
    int mStep = 0;
    qint64 mHoldEndMs = 0;
    bool mHolding = false;
    int mRevision = 0;
    std::deque<tCalibrationSample> mWindow;
    tCalibrationSample mHeld;
    QList<tCalibrationReading> mReadings;
};

#pragma once

#include "analysis/TestSection.h"
#include "core/DateTime.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct tLogHeaderInfo;
class tLogValueLists;
class tTestProgram;
struct tTestRun;

// What the user asks of a test period: the period itself, the allowed drop and least duration of a pressure test,
// the temperature correction and the limit of the SF6 leak rate.
struct tTestSettings
{
    // The period as time stamps of the log (a log counted from its start: days since its start). Unset: the log's
    // first (last) row.
    std::optional<tDateTime> From;
    std::optional<tDateTime> To;
    // Pressure test: the allowed drop in the log's unit, or in percent of the start pressure. Unset: no verdict.
    std::optional<double> AllowedDrop;
    bool AllowedDropInPercent = false;
    double MinDurationSeconds = 0;
    // End pressure referred to the start temperature (ideal gas), shown beside the measured figures.
    bool TemperatureCorrection = false;
    // SF6 leak rate: the limit in percent per year.
    double Sf6LimitPercentPerYear = 0.5;
    // The instrument's accuracy, ± in the log's unit (the sensor's limit of error as its maker states it). Unset:
    // not known, and the uncertainty knows only the resolution and the scatter.
    std::optional<double> Accuracy;
    // The ambient pressure that makes the gauge values of an SF6 log absolute, in hPa.
    double AmbientPressureHpa = 1013.25;
    // The step of the logged values where it is known (the instrument tells it, or an evaluation of the whole log
    // found it), in the log's unit. Unset: found from the log's values.
    std::optional<double> Resolution;

    // A test program applied to the log: the program, the figures and texts of its inputs, the phase starts the
    // user moved (by the program's phase, as stamps of the log; unset: found), and the instrument's range (its upper
    // limit in the log's unit) where it is known.
    std::shared_ptr<const tTestProgram> Program;
    QHash<QString, double> Inputs;
    QHash<QString, QString> Texts;
    QList<std::optional<tDateTime>> PhaseStarts;
    std::optional<double> Range;
    // The log still grows (a test run live): a phase whose end lies beyond the last value is running, not cut off.
    bool Live = false;
    // A test run live: the stretches (from, to; as stamps of the log, in order) in which the instrument did not
    // answer. The clock of a phase stands still through them: the phase ends that much later. Whether the gap they
    // leave in the data is longer than the program allows is judged as for any gap.
    QList<std::pair<tDateTime, tDateTime>> Pauses;
    // A test run live that the user cancelled: its verdict says so, whatever its phases came to so far (a failed
    // phase stays failed).
    bool Cancelled = false;
};

// A phase of a test program as it was timed and judged. Rows are those of the log; a phase not reached has none.
struct tPhaseResult
{
    enum class tState { Done, Running, Pending, Skipped };
    // How its start was found: after the phase before it, from the pressure curve, moved by the user, the log's start.
    enum class tStartSource { Previous, Found, Moved, LogStart };

    QString Id;
    QString Name;
    tState State = tState::Pending;
    tStartSource StartSource = tStartSource::Previous;
    bool Timed = false;          // Start and End are known
    tDateTime Start = 0;
    tDateTime End = 0;           // the end with its extensions
    double NominalSeconds = 0;   // the duration without extensions
    int Extensions = 0;          // extensions applied
    double PausedSeconds = 0;    // the clock stood still this long (the link was lost); in End, not in the duration
    qsizetype FirstRow = 0;
    qsizetype EndRow = 0;
    tVerdict Verdict = tVerdict::None;
    QString Reason;
};

// Time stamps are compared to the millisecond (in days): a period typed to the second still takes the row stamped
// with it, and a stamp's sum carries noise below it.
constexpr double cStampTolerance = 0.5 / cMSecsPerDay;

// The coverage factor of every expanded uncertainty the evaluation states (about 95 % for a normal distribution).
constexpr double cCoverageFactor = 2.0;

// Whether the pressures of a log are absolute, gauge or not known to be either; the ideal-gas correction needs
// absolute pressure.
enum class tPressureReference { Absolute, Gauge, Unknown, UserUnit, NoPressure };

// The result of one test period: its figures, and the sections that show them with the verdicts. Every figure is
// computed from the valid values only; the error readings of the period are counted and named apart. Valid is false
// when the period or the settings do not allow an evaluation; Error then says why and no figure is set.
struct tTestEvaluation
{
    bool Valid = false;
    QString Error;

    // What the protocol's title calls the test: "Druckprüfung", "SF6-Dichtheitsprüfung", "Auswertung eines Logs".
    QString TestType;
    // The period, the figures and each test, in the language of the interface at the time of the evaluation.
    QList<tTestSection> Sections;

    // The rows of the period: FirstRow up to EndRow (exclusive), and the time stamps of the first and the last
    // valid value.
    qsizetype FirstRow = 0;
    qsizetype EndRow = 0;
    tDateTime Start = 0;
    tDateTime End = 0;
    bool Clipped = false; // the period asked for reached past the log and was cut to it
    double DurationSeconds = 0;

    qsizetype Values = 0;        // rows in the period
    qsizetype ValidValues = 0;
    std::vector<qsizetype> ErrorRows; // rows (from 0) of the error readings in the period

    double StartValue = 0;
    double EndValue = 0;
    double Difference = 0;       // end - start
    std::optional<double> RatePerHour;
    double Minimum = 0;
    double Maximum = 0;
    double Mean = 0;
    double StandardDeviation = 0; // sample standard deviation; 0 for a single value

    bool HasTemperature = false;
    double StartTemperature = 0;
    double EndTemperature = 0;
    double TemperatureChange = 0;

    // The uncertainty of a single value and of the difference of two: the step of the logged values (taken from
    // the smallest change in the log, or from the digits of its values where nothing changes), the accuracy where
    // it is known, and the scatter of the values about the least-squares line of the period.
    double Resolution = 0;
    bool ResolutionFromChanges = false;
    std::optional<double> Accuracy;
    double ResidualStandardDeviation = 0; // 0 for fewer than three values
    double DifferenceUncertainty = 0;     // standard uncertainty (k = 1) of end - start

    // Pressure test.
    tVerdict PressureVerdict = tVerdict::None;
    QString PressureReason;
    double AllowedDropInUnit = 0;
    double Drop = 0;              // start - end
    bool SignificantRise = false; // the value rose by more than the expanded uncertainty of the difference
    tPressureReference Reference = tPressureReference::Unknown;
    bool CorrectionOffered = false;
    QString CorrectionNote;       // why the correction is not offered (or not applied)
    bool Corrected = false;
    double CorrectedEndValue = 0;
    double CorrectedDifference = 0;

    // SF6 leak rate (logs of SF6 density or SF6 pressure only).
    bool Sf6 = false;
    bool Sf6Computed = false;
    double LeakRatePercentPerYear = 0;   // loss: positive
    double LeakRateUncertainty = 0;      // standard uncertainty (k = 1): scatter, resolution and accuracy
    // Its parts (k = 1): the standard error of the slope, the resolution and the accuracy over the period.
    double ScatterUncertainty = 0;
    double ResolutionUncertainty = 0;
    double AccuracyUncertainty = 0;
    // The value the rate is taken relative to (the line at the period's start, on the quantity proportional to the
    // gas), and the ambient pressure added to gauge values, both in the log's unit (no ambient: 0).
    double RateBase = 0;
    double AmbientInUnit = 0;
    double Sf6Limit = 0;
    bool TooShort = false;
    // The least period whose expanded uncertainty would be below the limit, where this one's is not (seconds).
    std::optional<double> RequiredDurationSeconds;
    tVerdict Sf6Verdict = tVerdict::None;
    QString Sf6Reason;

    // A test program: its phases, the verdict of the whole test and why, and what the protocol must carry: the
    // fields the program names, with the values the evaluation knows of them (the inputs' texts, the instrument's
    // range and resolution).
    QList<tPhaseResult> Phases;
    tVerdict Verdict = tVerdict::None;
    QString VerdictReason;
    QStringList RequiredFields;
    QHash<QString, QString> FieldValues;
    QHash<QString, QString> FieldLabels;
};

// One step of an evaluation. Check is asked of every step before any runs: why the settings cannot be
// evaluated, or nothing. Run adds the step's figures to the result and its sections; what it returns is why the
// period cannot be evaluated at all, which ends the evaluation, or nothing. Either may be missing.
struct tTestStep
{
    QString (*Check)(const tTestSettings &pSettings) = nullptr;
    QString (*Run)(tTestRun &pRun) = nullptr;
};

// The evaluation of a test period of a downloaded log: plain arithmetic over its measured-value lists, shared by
// the logger page, the PDF protocol and the command line. An evaluation is a list of steps; a new kind of test is
// a step of its own and the fields that ask for its settings.
class tTestEvaluator
{
    Q_DECLARE_TR_FUNCTIONS(tTestEvaluator)

public:
    // The period, its figures, the pressure test with the temperature correction and the SF6 leak rate.
    static const QList<tTestStep> &Steps();
    // A test program: its inputs and the program, the instrument's fitness, the phases, the verdict of the test.
    static const QList<tTestStep> &ProgramSteps();
    // With the steps of the settings: a program's where they name one, else those of a free period.
    static tTestEvaluation Evaluate(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                                    const tTestSettings &pSettings);
    static tTestEvaluation Evaluate(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                                    const tTestSettings &pSettings, const QList<tTestStep> &pSteps);

    // How the log's pressure unit is referred: only the SF6 units name absolute or gauge.
    static tPressureReference ReferenceOf(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists);
    // Whether the log holds SF6 density or SF6 pressure, for which the leak rate is computed.
    static bool IsSf6Log(const tLogValueLists &pLists);
    // Whether the log's values are pressures (of any reference, also a user unit of pressure), an SF6 density, or
    // another quantity (a density, a height): what the sections and their lines call the value.
    enum class tQuantity { Pressure, Sf6Density, Other };
    static tQuantity QuantityOf(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists);
};

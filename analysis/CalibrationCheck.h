#pragma once

#include "analysis/CalibrationSequence.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <limits>

// One reading of a calibration check: the point of the sequence, how it was approached, and the two values taken at
// the same moment, both in the check's unit.
struct tCalibrationReading
{
    int Point = 0;
    tCalibrationSequence::tDirection Direction = tCalibrationSequence::tDirection::Up;
    int Series = 0; // -1: a repetition after the series
    double Reference = 0;
    double Instrument = 0;
    double Temperature = std::numeric_limits<double>::quiet_NaN(); // the instrument's, NaN: not known
    QDateTime At;
    double Error() const { return Instrument - Reference; }
};

// How a point's error is judged against the tolerance T with its expanded uncertainty U.
enum class tDecisionRule
{
    // Passed where the error is within T: the uncertainty is stated, not taken into account.
    SimpleAcceptance,
    // Passed where the error is within T − U, failed where it is beyond T, and no statement between the two.
    GuardBand
};

enum class tCalibrationVerdict
{
    Pass,
    Fail,
    Undetermined
};

// What the check is held against, in the check's unit.
struct tCalibrationFigures
{
    QString Unit;
    double RangeLow = 0;
    double RangeHigh = 0;
    // The largest error allowed (±), absolute.
    double Tolerance = 0;
    // The step of the instrument's display.
    double Resolution = 0;
    // The expanded uncertainty (k = 2) of the reference, absolute.
    double ReferenceUncertainty = 0;
    tDecisionRule Rule = tDecisionRule::SimpleAcceptance;

    double Span() const { return RangeHigh - std::max(RangeLow, 0.0); }
};

// The figures of one test point.
struct tCalibrationPoint
{
    double Nominal = 0;     // the pressure the sequence asked for
    double Reference = 0;   // the mean of the reference's values
    double Instrument = 0;  // the mean of the instrument's
    // The mean error of the readings going up and going down (NaN where the point had none).
    double ErrorUp = std::numeric_limits<double>::quiet_NaN();
    double ErrorDown = std::numeric_limits<double>::quiet_NaN();
    double Error = 0;          // the mean of every reading's error
    double LargestError = 0;   // of ErrorUp and ErrorDown the one further from zero
    double ErrorPercentSpan = 0; // LargestError in percent of the span
    double Hysteresis = 0;     // |ErrorDown − ErrorUp| (0 where one of them is missing)
    double Repeatability = 0;  // the largest spread of the readings of one direction
    int Readings = 0;
    // The budget: standard uncertainties of the reference (its U / 2), the resolution, the repeatability and the
    // hysteresis (each a rectangle of its full width: w / (2·√3)), combined as the root of their squares' sum.
    double UReference = 0;
    double UResolution = 0;
    double URepeatability = 0;
    double UHysteresis = 0;
    double Expanded = 0;       // k = 2
    tCalibrationVerdict Verdict = tCalibrationVerdict::Undetermined;
};

// The offset and span that minimise the squared errors: the instrument's values as a line g·reference + o through
// the readings, and what the instrument would show once its adjustment takes the line out.
struct tCalibrationAdjustment
{
    bool Valid = false;   // false: fewer than two distinct reference values, or a gain that is no gain
    double Gain = 1;
    double Offset = 0;
    // The error each point would have left (the larger of up and down), and the largest of them.
    QList<double> Residuals;
    double LargestResidual = 0;

    // What the instrument's adjustment becomes (it shows raw·span + offset): span / g and (offset − o) / g.
    double NewSpan(double pSpan) const { return pSpan / Gain; }
    double NewOffset(double pOffset) const { return (pOffset - Offset) / Gain; }
    // A reading the instrument gave as pShown, as it would show it after the adjustment.
    double Adjusted(double pShown) const { return (pShown - Offset) / Gain; }
};

// The evaluation of one run of a calibration check.
struct tCalibrationResult
{
    QList<tCalibrationPoint> Points;
    tCalibrationAdjustment Adjustment;
    tCalibrationVerdict Verdict = tCalibrationVerdict::Undetermined;
    double LargestError = 0;        // of every point, signed
    double LargestHysteresis = 0;
    // Why the verdict is what it is, in a line (the point that failed, the rule).
    QString Reason;
};

// The arithmetic of a calibration check: no instrument, no widgets.
class tCalibrationCheck
{
    Q_DECLARE_TR_FUNCTIONS(tCalibrationCheck)

public:
    // Evaluates the readings of the sequence's points pNominal (as tCalibrationSequence::Pressures gives them).
    // A point passes where the larger of its up and down error is within the tolerance by the decision rule, and its
    // hysteresis (which no adjustment takes out) is within the tolerance too; the check passes where every point
    // with readings does and every point has readings.
    static tCalibrationResult Evaluate(const QList<double> &pNominal, const QList<tCalibrationReading> &pReadings,
                                       const tCalibrationFigures &pFigures);
    // The least-squares line through the readings and the errors it would leave.
    static tCalibrationAdjustment Fit(const QList<double> &pNominal, const QList<tCalibrationReading> &pReadings);

    // The texts the command line and the certificate show, in the interface's language.
    static QString RuleText(tDecisionRule pRule);
    static QString VerdictText(tCalibrationVerdict pVerdict);
    // What the budget includes, in a sentence.
    static QString BudgetText();
    // Fixed words for files and JSON: "simple", "guard-band"; "pass", "fail", "undetermined".
    static QString RuleCode(tDecisionRule pRule);
    static QString VerdictCode(tCalibrationVerdict pVerdict);
    // Why an instrument with its tare on (pTare in pUnit) is not checked (CalibrationInstrument::NotCheckable).
    static QString TareOnText(double pTare, const QString &pUnit);

    // The result as JSON (points, errors, budget, adjustment, verdict).
    static QJsonObject Json(const tCalibrationResult &pResult);
};

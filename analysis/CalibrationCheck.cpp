/*
 * Evaluates a calibration check's readings point by point. Each reading's error (instrument minus
 * reference) goes into running spreads by point and direction. From these come each point's up and
 * down errors, hysteresis, repeatability, a four-part uncertainty budget and a verdict chosen by
 * the decision rule. Evaluate then calls Fit, which puts a least-squares line instrument =
 * g·reference + o through the readings and reports the error each point would keep once that line
 * is taken out. The remaining functions turn rules, verdicts and the result into translated texts,
 * fixed codes and JSON, where NaN and infinite figures become null.
 */
#include "analysis/CalibrationCheck.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace
{
using tDirection = tCalibrationSequence::tDirection;

// The errors of one point's readings of one direction.
struct tSpread
{
    double Sum = 0;
    double Least = 0;
    double Most = 0;
    int Count = 0;

    // The first value sets Least and Most outright, because the zero they start at would otherwise
    // bound them. Example: adding 0.3 then 0.5 gives Least 0.3, Most 0.5, Sum 0.8, Count 2.
    void Add(double pValue)
    {
        Least = Count == 0 ? pValue : std::min(Least, pValue);
        Most = Count == 0 ? pValue : std::max(Most, pValue);
        Sum += pValue;
        ++Count;
    }
    // An empty spread gives NaN rather than 0, so a direction with no readings stays apart from a
    // zero error; Larger and the isfinite checks depend on this.
    double Mean() const { return Count > 0 ? Sum / Count : std::nan(""); }
    // A single reading has no spread, so it adds nothing to repeatability.
    double Width() const { return Count > 1 ? Most - Least : 0; }
};

// The larger of two errors by their size, either where the other is missing.
double Larger(double pUp, double pDown)
{
    // Keeps the sign of the value it picks. Example: up −0.4 and down 0.3 give −0.4. Both NaN
    // gives NaN.
    if (std::isnan(pUp))
        return pDown;
    if (std::isnan(pDown))
        return pUp;
    return std::abs(pDown) > std::abs(pUp) ? pDown : pUp;
}

// A rectangle of full width w as a standard uncertainty.
double Rectangle(double pWidth)
{
    // Example: a width of 0.1 gives 0.1 / 3.464 ≈ 0.0289.
    return std::abs(pWidth) / (2.0 * std::sqrt(3.0));
}

QJsonValue Number(double pValue)
{
    // JSON has no NaN or infinity, so those figures are written as null.
    return std::isfinite(pValue) ? QJsonValue(pValue) : QJsonValue();
}
} // namespace

tCalibrationAdjustment tCalibrationCheck::Fit(const QList<double> &pNominal, const QList<tCalibrationReading> &pReadings)
{
    // The default (not Valid, gain 1, offset 0) is what every early return hands back.
    tCalibrationAdjustment adjustment;
    // The line instrument = g·reference + o by least squares, about the means for a sound sum.
    long double meanX = 0, meanY = 0;
    for (const tCalibrationReading &reading : pReadings)
        meanX += reading.Reference, meanY += reading.Instrument;
    // A line needs at least two readings; with fewer, the sums above go unused.
    if (pReadings.size() < 2)
        return adjustment;
    meanX /= pReadings.size();
    meanY /= pReadings.size();
    // The sums are taken about the means, which keeps large reference values from cancelling the
    // digits the slope needs.
    long double sxx = 0, sxy = 0;
    for (const tCalibrationReading &reading : pReadings) {
        sxx += (reading.Reference - meanX) * (reading.Reference - meanX);
        sxy += (reading.Reference - meanX) * (reading.Instrument - meanY);
    }
    // Catches all-equal references (sxx 0) and NaN alike, since a comparison with NaN is false.
    if (!(sxx > 0))
        return adjustment;
    // Example: references 0 and 10 with instrument values 0.1 and 10.2 give means 5 and 5.15, sxx
    // 50 and sxy 50.5. That makes a gain of 1.01 and an offset of 5.15 − 1.01·5 = 0.1.
    const double gain = double(sxy / sxx);
    // A gain far from 1 is no sensor to adjust but a wrong reference or unit.
    if (!(gain > 0.5 && gain < 2.0))
        return adjustment;
    adjustment.Valid = true;
    adjustment.Gain = gain;
    adjustment.Offset = double(meanY - gain * meanX);
    // The residuals are gathered per point and direction, like the errors in Evaluate.
    QList<tSpread> up(pNominal.size()), down(pNominal.size());
    for (const tCalibrationReading &reading : pReadings) {
        // A reading with a point outside pNominal still shaped the line but leaves no residual.
        if (reading.Point < 0 || reading.Point >= pNominal.size())
            continue;
        // The error left after the adjustment. In the example above, Adjusted(10.2) = (10.2 − 0.1)
        // / 1.01 = 10, so the error is 0.
        const double error = adjustment.Adjusted(reading.Instrument) - reading.Reference;
        (reading.Direction == tDirection::Up ? up : down)[reading.Point].Add(error);
    }
    for (qsizetype i = 0; i < pNominal.size(); ++i) {
        // A point with no readings gets a NaN residual, which stays in the list so that its index
        // matches pNominal.
        const double left = Larger(up.at(i).Mean(), down.at(i).Mean());
        adjustment.Residuals.append(left);
        // LargestResidual starts at 0 and keeps the sign of the residual furthest from zero; NaN
        // residuals never replace it.
        if (std::isfinite(left) && std::abs(left) > std::abs(adjustment.LargestResidual))
            adjustment.LargestResidual = left;
    }
    return adjustment;
}

tCalibrationResult tCalibrationCheck::Evaluate(const QList<double> &pNominal, const QList<tCalibrationReading> &pReadings,
                                               const tCalibrationFigures &pFigures)
{
    tCalibrationResult result;
    // Every per-point list below has one entry for each nominal point, indexed by reading.Point.
    const qsizetype count = pNominal.size();
    // The errors of the series by direction give the point's errors and hysteresis; every reading of one direction
    // (the repetitions after the series too) its repeatability.
    QList<tSpread> up(count), down(count), upAll(count), downAll(count), reference(count), instrument(count);
    for (const tCalibrationReading &reading : pReadings) {
        // A reading with an unknown point or a non-finite value counts toward nothing, not even
        // the point's number of readings.
        if (reading.Point < 0 || reading.Point >= count || !std::isfinite(reading.Reference) ||
            !std::isfinite(reading.Instrument))
            continue;
        const bool rising = reading.Direction == tDirection::Up;
        // Repetitions have Series −1. They reach only upAll and downAll, which feed repeatability
        // and the readings count.
        if (reading.Series >= 0)
            (rising ? up : down)[reading.Point].Add(reading.Error());
        (rising ? upAll : downAll)[reading.Point].Add(reading.Error());
        // The mean reference and instrument values take in every kept reading of the point,
        // repetitions included.
        reference[reading.Point].Add(reading.Reference);
        instrument[reading.Point].Add(reading.Instrument);
    }
    // A point read only in repetitions takes those.
    for (qsizetype i = 0; i < count; ++i)
        if (up.at(i).Count + down.at(i).Count == 0)
            up[i] = upAll.at(i), down[i] = downAll.at(i);
    // The tolerance is a ± figure, so its sign is dropped.
    const double tolerance = std::abs(pFigures.Tolerance);
    // Example: a range from −1 to 10 gives a span of 10, since a negative low end counts as 0.
    const double span = pFigures.Span();
    bool missing = false;
    bool undetermined = false;
    // Holds the reason of the first failing point only; later failures keep it.
    QString failed;
    for (qsizetype i = 0; i < count; ++i) {
        tCalibrationPoint point;
        point.Nominal = pNominal.at(i);
        point.Readings = upAll.at(i).Count + downAll.at(i).Count;
        // A point without readings keeps the default verdict Undetermined. It marks the check as
        // missing and is left out of the largest error and hysteresis.
        if (point.Readings == 0) {
            point.Reference = point.Instrument = point.Error = point.LargestError = std::nan("");
            missing = true;
            result.Points.append(point);
            continue;
        }
        point.Reference = reference.at(i).Mean();
        point.Instrument = instrument.at(i).Mean();
        point.ErrorUp = up.at(i).Mean();
        point.ErrorDown = down.at(i).Mean();
        point.Error = (up.at(i).Sum + down.at(i).Sum) / point.Readings;
        point.LargestError = Larger(point.ErrorUp, point.ErrorDown);
        // NaN where the span is not positive, instead of a division by zero.
        point.ErrorPercentSpan = span > 0 ? point.LargestError / span * 100.0 : std::nan("");
        // Hysteresis needs both directions; with one of them missing it is 0, not NaN.
        point.Hysteresis = up.at(i).Count > 0 && down.at(i).Count > 0 ? std::abs(point.ErrorDown - point.ErrorUp) : 0;
        // Repeatability uses every reading of a direction, repetitions included, and takes the
        // wider of the two directions.
        point.Repeatability = std::max(upAll.at(i).Width(), downAll.at(i).Width());
        // The reference's uncertainty is given as expanded (k = 2), so halving it gives a standard
        // uncertainty.
        point.UReference = std::abs(pFigures.ReferenceUncertainty) / 2.0;
        point.UResolution = Rectangle(pFigures.Resolution);
        point.URepeatability = Rectangle(point.Repeatability);
        point.UHysteresis = Rectangle(point.Hysteresis);
        // Example: UReference 0.05 with the three other parts 0 gives Expanded 0.1.
        point.Expanded = 2.0 * std::sqrt(point.UReference * point.UReference + point.UResolution * point.UResolution +
                                         point.URepeatability * point.URepeatability +
                                         point.UHysteresis * point.UHysteresis);
        const double size = std::abs(point.LargestError);
        // Hysteresis beyond the tolerance fails a point even when its error is within. Example:
        // with tolerance 0.5 and U 0.1, an error of 0.45 passes under the simple rule, but under
        // the guard band it is Undetermined, since 0.45 > 0.4.
        if (size > tolerance || point.Hysteresis > tolerance)
            point.Verdict = tCalibrationVerdict::Fail;
        else if (pFigures.Rule == tDecisionRule::GuardBand && size > tolerance - point.Expanded)
            point.Verdict = tCalibrationVerdict::Undetermined;
        else
            point.Verdict = tCalibrationVerdict::Pass;
        // When both are beyond the tolerance, the hysteresis message is the one chosen.
        if (point.Verdict == tCalibrationVerdict::Fail && failed.isEmpty())
            failed = point.Hysteresis > tolerance
                         ? tr("Hysterese %1 bei %2 %3 größer als die Toleranz %4")
                               .arg(QLocale().toString(point.Hysteresis, 'g', 4), QLocale().toString(point.Nominal, 'g', 6),
                                    pFigures.Unit, QLocale().toString(tolerance, 'g', 4))
                         : tr("Abweichung %1 bei %2 %3 außerhalb der Toleranz ±%4")
                               .arg(QLocale().toString(point.LargestError, 'g', 4),
                                    QLocale().toString(point.Nominal, 'g', 6), pFigures.Unit,
                                    QLocale().toString(tolerance, 'g', 4));
        undetermined = undetermined || point.Verdict == tCalibrationVerdict::Undetermined;
        // Largest by magnitude, and it keeps its sign.
        if (std::abs(point.LargestError) > std::abs(result.LargestError))
            result.LargestError = point.LargestError;
        result.LargestHysteresis = std::max(result.LargestHysteresis, point.Hysteresis);
        result.Points.append(point);
    }
    // Fit gets the readings unfiltered, so the non-finite and out-of-range ones Evaluate dropped
    // reach it too.
    result.Adjustment = Fit(pNominal, pReadings);
    // Precedence: any failure, then a point without readings or no points at all, then a
    // guard-band point, and only then Pass.
    if (!failed.isEmpty()) {
        result.Verdict = tCalibrationVerdict::Fail;
        result.Reason = failed;
    } else if (missing || count == 0) {
        result.Verdict = tCalibrationVerdict::Undetermined;
        result.Reason = tr("nicht an jedem Prüfpunkt gemessen");
    } else if (undetermined) {
        result.Verdict = tCalibrationVerdict::Undetermined;
        result.Reason = tr("Abweichung innerhalb der Toleranz, aber im Schutzband der Messunsicherheit");
    } else {
        result.Verdict = tCalibrationVerdict::Pass;
        result.Reason = tr("jede Abweichung und Hysterese innerhalb der Toleranz");
    }
    return result;
}

QString tCalibrationCheck::RuleText(tDecisionRule pRule)
{
    // Any rule other than GuardBand is described as simple acceptance.
    return pRule == tDecisionRule::GuardBand
               ? tr("Schutzband: bestanden bis Toleranz − U, nicht bestanden über der Toleranz, dazwischen keine "
                    "Aussage")
               : tr("einfache Annahme: bestanden, wo die Abweichung innerhalb der Toleranz liegt (U angegeben, nicht "
                    "angerechnet)");
}

QString tCalibrationCheck::VerdictText(tCalibrationVerdict pVerdict)
{
    // Undetermined, and any value outside the three named ones, falls through to the closing text.
    switch (pVerdict) {
    case tCalibrationVerdict::Pass:
        return tr("bestanden");
    case tCalibrationVerdict::Fail:
        return tr("nicht bestanden");
    case tCalibrationVerdict::Undetermined:
        break;
    }
    return tr("keine Aussage");
}

QString tCalibrationCheck::BudgetText()
{
    // The sentence mirrors the budget Evaluate computes: U / 2, the width / (2·√3) rectangles,
    // root sum of squares and k = 2.
    return tr("Erweiterte Messunsicherheit U (k = 2) je Punkt aus: Unsicherheit der Referenz (ihr U / 2), Auflösung, "
              "Wiederholbarkeit und Hysterese des Prüflings (je rechteckverteilt, Breite / (2·√3)), quadratisch "
              "addiert.");
}

QString tCalibrationCheck::RuleCode(tDecisionRule pRule)
{
    return pRule == tDecisionRule::GuardBand ? QStringLiteral("guard-band") : QStringLiteral("simple");
}

QString tCalibrationCheck::VerdictCode(tCalibrationVerdict pVerdict)
{
    switch (pVerdict) {
    case tCalibrationVerdict::Pass:
        return QStringLiteral("pass");
    case tCalibrationVerdict::Fail:
        return QStringLiteral("fail");
    case tCalibrationVerdict::Undetermined:
        break;
    }
    return QStringLiteral("undetermined");
}

QJsonObject tCalibrationCheck::Json(const tCalibrationResult &pResult)
{
    // Under "error" each point carries LargestError, not the mean Error, and under "uncertainty"
    // it carries Expanded; the individual budget parts are not written.
    QJsonArray points;
    for (const tCalibrationPoint &point : pResult.Points)
        points.append(QJsonObject{{QStringLiteral("nominal"), Number(point.Nominal)},
                                  {QStringLiteral("reference"), Number(point.Reference)},
                                  {QStringLiteral("instrument"), Number(point.Instrument)},
                                  {QStringLiteral("errorUp"), Number(point.ErrorUp)},
                                  {QStringLiteral("errorDown"), Number(point.ErrorDown)},
                                  {QStringLiteral("error"), Number(point.LargestError)},
                                  {QStringLiteral("errorPercentSpan"), Number(point.ErrorPercentSpan)},
                                  {QStringLiteral("hysteresis"), Number(point.Hysteresis)},
                                  {QStringLiteral("repeatability"), Number(point.Repeatability)},
                                  {QStringLiteral("readings"), point.Readings},
                                  {QStringLiteral("uncertainty"), Number(point.Expanded)},
                                  {QStringLiteral("verdict"), VerdictCode(point.Verdict)}});
    const tCalibrationAdjustment &adjustment = pResult.Adjustment;
    QJsonArray residuals;
    for (const double residual : adjustment.Residuals)
        residuals.append(Number(residual));
    // "fit" is an empty object where the fit is not valid.
    return QJsonObject{{QStringLiteral("points"), points},
                       {QStringLiteral("largestError"), Number(pResult.LargestError)},
                       {QStringLiteral("largestHysteresis"), Number(pResult.LargestHysteresis)},
                       {QStringLiteral("verdict"), VerdictCode(pResult.Verdict)},
                       {QStringLiteral("reason"), pResult.Reason},
                       {QStringLiteral("fit"),
                        adjustment.Valid ? QJsonObject{{QStringLiteral("gain"), adjustment.Gain},
                                                       {QStringLiteral("offset"), adjustment.Offset},
                                                       {QStringLiteral("residuals"), residuals},
                                                       {QStringLiteral("largestResidual"), adjustment.LargestResidual}}
                                         : QJsonObject{}}};
}

QString tCalibrationCheck::TareOnText(double pTare, const QString &pUnit)
{
    // %L1 formats the tare by the current locale.
    return tr("Die Tara ist eingeschaltet (%L1 %2): Die Abweichungen wären die der Differenz, eine Justage nähme die "
              "Tara in den Offset. Bitte die Tara ausschalten.")
        .arg(pTare)
        .arg(pUnit);
}

#include "analysis/UncertaintyStep.h"

#include "analysis/ErrorCursor.h"
#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestRun.h"
#include "core/DateTime.h"
#include "export/LogValueLists.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Rows whose time stamps are read at once for the line fit.
constexpr qsizetype cChunk = 4096;
// Two values closer than this (relative) are one value: the instruments store floats, which hold no more digits.
constexpr double cSameValue = 1e-7;

// The sums of the least-squares line through the valid values of the period, about the mean time and the mean
// value, so that a million values near 5 bar lose no digits.
void FitLine(tTestRun &pRun)
{
    const tTestEvaluation &result = pRun.Result;
    const tLogTimeColumn &times = pRun.Lists.mMesswertlisteZeit;
    const tLogValueColumn &values = pRun.Lists.mMesswertlisteDruck;
    tDateTime stamps[cChunk];
    long double meanX = 0;
    {
        // The mean time needs a pass of its own before the centred sums.
        long double sumX = 0;
        tErrorCursor cursor(result.ErrorRows, result.FirstRow);
        for (qsizetype chunk = pRun.FirstValid; chunk <= pRun.LastValid; chunk += cChunk) {
            const qsizetype count = std::min(cChunk, pRun.LastValid + 1 - chunk);
            times.Read(chunk, count, stamps);
            for (qsizetype k = 0; k < count; ++k)
                if (!cursor.IsError(chunk + k))
                    sumX += (stamps[k] - result.Start) * cSecondsPerDay;
        }
        meanX = sumX / result.ValidValues;
    }
    long double sxx = 0, sxy = 0;
    tErrorCursor cursor(result.ErrorRows, result.FirstRow);
    for (qsizetype chunk = pRun.FirstValid; chunk <= pRun.LastValid; chunk += cChunk) {
        const qsizetype count = std::min(cChunk, pRun.LastValid + 1 - chunk);
        times.Read(chunk, count, stamps);
        for (qsizetype k = 0; k < count; ++k) {
            const qsizetype i = chunk + k;
            if (cursor.IsError(i))
                continue;
            const long double dy = values[i] - pRun.Mean;
            const long double dx = (stamps[k] - result.Start) * cSecondsPerDay - meanX;
            sxx += dx * dx;
            sxy += dx * dy;
        }
    }
    pRun.Sxx = sxx;
    pRun.Slope = sxx > 0 ? sxy / sxx : 0;
    pRun.LineStart = pRun.Mean - pRun.Slope * meanX;
    pRun.SquaredResiduals = sxx > 0 ? std::max<long double>(0, pRun.SquaredDeviations - sxy * sxy / sxx)
                                    : pRun.SquaredDeviations;
}

// The step nearest to pStep among 1, 2 and 5 times a power of ten, where it is that within 1 %.
double RoundStep(double pStep)
{
    const double power = std::pow(10.0, std::floor(std::log10(pStep)));
    for (double mantissa : {1.0, 2.0, 5.0, 10.0})
        if (std::abs(pStep - mantissa * power) <= 0.01 * pStep)
            return mantissa * power;
    return pStep;
}
} // namespace

double tUncertaintyStep::Resolution(const tLogValueLists &pLists, double pValue, bool &pFromChanges)
{
    const tLogValueColumn &values = pLists.mMesswertlisteDruck;
    const qsizetype rows = std::min(pLists.mMesswertlisteZeit.size(), values.size());
    double smallest = std::numeric_limits<double>::infinity();
    bool havePrevious = false;
    double previous = 0;
    tErrorCursor cursor(values.Errors(), 0);
    for (qsizetype i = 0; i < rows; ++i) {
        if (cursor.IsError(i))
            continue;
        const double value = double(values[i]);
        if (!std::isfinite(value))
            continue;
        if (havePrevious) {
            const double change = std::abs(value - previous);
            if (change > cSameValue * std::max(std::abs(value), std::abs(previous)))
                smallest = std::min(smallest, change);
        }
        previous = value;
        havePrevious = true;
    }
    pFromChanges = std::isfinite(smallest);
    if (pFromChanges)
        return RoundStep(smallest);
    // Nothing changes: the last digit the value has (6.5 → 0.1, 40 → 1), which is at least the step.
    const double magnitude = std::abs(pValue);
    for (int decimals = 0; decimals < 10; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        if (std::abs(std::round(pValue * scale) / scale - pValue) <= cSameValue * magnitude)
            return 1 / scale;
    }
    return std::pow(10.0, -10);
}

QString tUncertaintyStep::Check(const tTestSettings &pSettings)
{
    if (pSettings.Accuracy && (!(*pSettings.Accuracy >= 0) || !std::isfinite(*pSettings.Accuracy)))
        return tr("Die Genauigkeit darf nicht negativ sein.");
    if (!(pSettings.AmbientPressureHpa > 0) || !std::isfinite(pSettings.AmbientPressureHpa))
        return tr("Der Umgebungsdruck muss größer als null sein.");
    if (pSettings.Resolution && (!(*pSettings.Resolution > 0) || !std::isfinite(*pSettings.Resolution)))
        return tr("Die Auflösung muss größer als null sein.");
    return {};
}

// The difference of two values, end - start: each carries the resolution as a rectangular distribution one step
// wide (u = step/√12), the accuracy as one of ±a (u = a/√3) and the scatter about the line; start and end are taken
// as independent, so u(difference)² = 2 (step²/12 + a²/3 + s²). An offset common to both ends would cancel: taking
// the accuracy at both ends is the cautious side.
QString tUncertaintyStep::Run(tTestRun &pRun)
{
    tTestEvaluation &result = pRun.Result;
    const tLogValueLists &lists = pRun.Lists;
    FitLine(pRun);
    const qsizetype n = result.ValidValues;
    result.ResidualStandardDeviation = n > 2 ? double(std::sqrt(pRun.SquaredResiduals / (n - 2))) : 0.0;
    if (pRun.Settings.Resolution) {
        result.Resolution = *pRun.Settings.Resolution;
        result.ResolutionFromChanges = true;
    } else {
        result.Resolution = Resolution(lists, result.StartValue, result.ResolutionFromChanges);
    }
    result.Accuracy = pRun.Settings.Accuracy;
    const double accuracy = result.Accuracy.value_or(0);
    const double perValue = result.Resolution * result.Resolution / 12 + accuracy * accuracy / 3 +
                            result.ResidualStandardDeviation * result.ResidualStandardDeviation;
    result.DifferenceUncertainty = std::sqrt(2 * perValue);

    const QString unit = lists.PressureCaption;
    const QString shownUnit = QStringLiteral(" ") + unit;
    tTestSection section;
    section.Title = tr("Messunsicherheit");
    section.Key = QStringLiteral("uncertainty");
    section.Add(tr("Auflösung"),
                tTestFigures::Precise(result.Resolution) + shownUnit +
                    (pRun.Settings.Resolution      ? tr(" (angegeben)")
                     : result.ResolutionFromChanges ? tr(" (kleinster Schritt der Werte im Log)")
                                                    : tr(" (aus den Stellen der Werte; sie ändern sich im Log nicht)")),
                QStringLiteral("resolution"), result.Resolution, unit)
        .Value(QStringLiteral("resolutionFromChanges"), result.ResolutionFromChanges);
    if (result.Accuracy)
        section.Add(tr("Genauigkeit"), QStringLiteral("± ") + tTestFigures::Precise(accuracy) + shownUnit,
                    QStringLiteral("accuracy"), accuracy, unit);
    else
        section.Add(tr("Genauigkeit"), tr("nicht angegeben"), QStringLiteral("accuracy"), QJsonValue(), unit);
    section
        .Add(tr("Streuung um die Ausgleichsgerade"),
             tTestFigures::Precise(result.ResidualStandardDeviation) + shownUnit,
             QStringLiteral("residualStandardDeviation"), result.ResidualStandardDeviation, unit)
        .Add(tr("Unsicherheit der Differenz"),
             tr("± %1 (k = 1), ± %2 (k = %3)")
                 .arg(tTestFigures::Precise(result.DifferenceUncertainty) + shownUnit,
                      tTestFigures::Precise(cCoverageFactor * result.DifferenceUncertainty) + shownUnit,
                      tTestFigures::Number(cCoverageFactor, 0)),
             QStringLiteral("differenceStandardUncertainty"), result.DifferenceUncertainty, unit)
        .Value(QStringLiteral("differenceExpandedUncertainty"), cCoverageFactor * result.DifferenceUncertainty, unit)
        .Value(QStringLiteral("coverageFactor"), cCoverageFactor)
        .Add(tr("Annahmen"),
             tr("Auflösung als Rechteckverteilung von einem Schritt Breite (u = Schritt/√12), Genauigkeit als "
                "Rechteckverteilung ± a (u = a/√3), je an Anfang und Ende unabhängig; Streuung als "
                "Standardabweichung der Werte um die Ausgleichsgerade; für eine Rate die Auflösung als "
                "Rechteckverteilung der größten Neigung, die halbe Schritte einer Ausgleichsgeraden geben können "
                "(± 1,5 Schritte / Dauer); erweiterte Unsicherheit U = k · u mit k = 2."));
    result.Sections.append(section);
    return {};
}

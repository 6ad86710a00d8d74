#include "analysis/LeakRateStep.h"

#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestRun.h"
#include "core/DateTime.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "hardware/protocol/UnitCatalogue.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double cSecondsPerYear = 365.25 * cSecondsPerDay;
const QString cRateUnit = QStringLiteral("%/year");

// The ambient pressure in the unit of a gauge log ("SF6bar rel": bar); 0 where the unit is not known.
double AmbientInUnit(const QString &pUnit, double pAmbientHpa)
{
    constexpr auto table = tUnitTable<tUnitKind, UnitCatalogue.size()>(UnitCatalogue);
    const std::optional<tUnitKind> kind = table.TryFromName(pUnit);
    if (!kind || table.Entry(*kind).Category != tUnitCategory::SF6Pressure)
        return 0;
    return pAmbientHpa / 1000.0 / double(table.Entry(*kind).Factor);
}

// The expanded uncertainty of a rate over a period of pSeconds, where this period's parts were pFixed (resolution
// and accuracy: a difference over the period, so they shrink with its length) and pScatter (the standard error of
// the slope, which shrinks with the length to the power 1.5 at the same logging interval) over pDuration.
double ExpandedAt(double pSeconds, double pDuration, double pFixed, double pScatter)
{
    const double fixed = pFixed * pDuration / pSeconds;
    const double scatter = pScatter * std::pow(pDuration / pSeconds, 1.5);
    return cCoverageFactor * std::sqrt(fixed * fixed + scatter * scatter);
}

// The least period (seconds) whose expanded uncertainty is at most pLimit, at the same resolution, accuracy,
// scatter and logging interval.
double RequiredDuration(double pDuration, double pFixed, double pScatter, double pLimit)
{
    double low = pDuration, high = pDuration;
    while (ExpandedAt(high, pDuration, pFixed, pScatter) > pLimit && high < pDuration * 1e12)
        high *= 2;
    for (int i = 0; i < 100; ++i) {
        const double middle = std::sqrt(low * high);
        (ExpandedAt(middle, pDuration, pFixed, pScatter) > pLimit ? low : high) = middle;
    }
    return high;
}
} // namespace

QString tLeakRateStep::Check(const tTestSettings &pSettings)
{
    if (!(pSettings.Sf6LimitPercentPerYear > 0) || !std::isfinite(pSettings.Sf6LimitPercentPerYear))
        return tr("Der Grenzwert der SF6-Leckrate muss größer als null sein.");
    return {};
}

// What the rate is computed on, in words for the protocol.
QString tLeakRateStep::Basis(const tTestRun &pRun)
{
    const tTestEvaluation &result = pRun.Result;
    switch (pRun.Lists.Measurand) {
    case 8: return tr("SF6-Druck absolut, wie das Gerät ihn gibt (vom Gerät auf 20 °C bezogen)");
    case 9:
        return tr("SF6-Relativdruck plus Umgebungsdruck %1 hPa (= %2 %3), also absolut (vom Gerät auf 20 °C bezogen)")
            .arg(tTestFigures::Number(pRun.Settings.AmbientPressureHpa, 2),
                 tTestFigures::Number(result.AmbientInUnit), pRun.Lists.PressureCaption);
    default: break;
    }
    return tr("SF6-Dichte, wie das Gerät sie gibt (auf 20 °C bezogen)");
}

// The rate is the slope of the least-squares line against the line's value at the start, on a quantity proportional
// to the gas: density, absolute pressure, or gauge pressure plus the ambient. Its standard uncertainty joins the
// standard error of the slope with the resolution and the accuracy taken over the period T:
// u(rate)² = u(slope)² + (√3/2 · step / T)² + 2 a² / (3 T²). The resolution's part is the most that values each off
// by up to half a step can tilt a least-squares line (1.5 step / T: one step in the middle of the period), taken
// as a rectangular distribution; two values a step apart at the ends alone would give only √(2/12) step / T, which
// a single step of a slowly falling value in mid-period exceeds. The accuracy is taken as ±a at start and end,
// independent. The verdict is two-sided: a gain larger than the expanded
// uncertainty decides nothing, and a pass or a fail stands only where the rate with its expanded uncertainty lies
// on one side of the limit.
QString tLeakRateStep::Run(tTestRun &pRun)
{
    tTestEvaluation &result = pRun.Result;
    result.Sf6 = tTestEvaluator::IsSf6Log(pRun.Lists);
    result.Sf6Limit = pRun.Settings.Sf6LimitPercentPerYear;
    if (!result.Sf6)
        return {};
    result.TestType = tr("SF6-Dichtheitsprüfung");

    const QString unit = pRun.Lists.PressureCaption;
    const bool gauge = pRun.Lists.Measurand == 9;
    if (gauge)
        result.AmbientInUnit = AmbientInUnit(
            pRun.Header.PressureUnitName.isEmpty() ? pRun.Lists.PressureUnitName : pRun.Header.PressureUnitName,
            pRun.Settings.AmbientPressureHpa);
    const qsizetype n = result.ValidValues;
    const double base = double(pRun.LineStart) + result.AmbientInUnit;
    result.RateBase = base;
    const double duration = result.DurationSeconds;
    auto percent = [](double pValue) { return tTestFigures::Number(pValue, 3); };
    const QString k = tTestFigures::Number(cCoverageFactor, 0);
    if (gauge && !(result.AmbientInUnit > 0)) {
        result.Sf6Verdict = tVerdict::Undetermined;
        result.Sf6Reason = tr("Keine Leckrate: die Einheit %1 ist keine bekannte SF6-Druckeinheit, der Umgebungsdruck "
                              "kann nicht zu den Relativdrücken addiert werden.")
                               .arg(unit);
    } else if (n < 3 || !(pRun.Sxx > 0) || !(duration > 0)) {
        result.TooShort = true;
        result.Sf6Verdict = tVerdict::Undetermined;
        result.Sf6Reason = tr("Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu "
                              "verschiedenen Zeiten.");
    } else if (!(base > 0)) {
        result.Sf6Verdict = tVerdict::Undetermined;
        result.Sf6Reason = tr("Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.");
    } else {
        const double toPercent = cSecondsPerYear / base * 100;
        const double accuracy = result.Accuracy.value_or(0);
        result.Sf6Computed = true;
        result.LeakRatePercentPerYear = double(-pRun.Slope) * toPercent;
        result.ScatterUncertainty = double(std::sqrt(pRun.SquaredResiduals / (n - 2) / pRun.Sxx)) * toPercent;
        result.ResolutionUncertainty = std::sqrt(3.0) / 2 * result.Resolution / duration * toPercent;
        result.AccuracyUncertainty = std::sqrt(2.0 / 3) * accuracy / duration * toPercent;
        result.LeakRateUncertainty =
            std::sqrt(result.ScatterUncertainty * result.ScatterUncertainty +
                      result.ResolutionUncertainty * result.ResolutionUncertainty +
                      result.AccuracyUncertainty * result.AccuracyUncertainty);
        const double rate = result.LeakRatePercentPerYear;
        const double expanded = cCoverageFactor * result.LeakRateUncertainty;
        const double limit = result.Sf6Limit;
        const double fixed = std::hypot(result.ResolutionUncertainty, result.AccuracyUncertainty);
        if (expanded > limit)
            result.RequiredDurationSeconds = RequiredDuration(duration, fixed, result.ScatterUncertainty, limit);
        if (rate < -expanded) {
            result.Sf6Verdict = tVerdict::Undetermined;
            // The rise of the line over the period, in the words of what the log measures.
            const double rise = double(pRun.Slope) * duration;
            const tTestFigures::tWords words =
                tTestFigures::Words(tTestEvaluator::QuantityOf(pRun.Header, pRun.Lists));
            result.Sf6Reason =
                words.Rose.arg(tTestFigures::Precise(rise) + QStringLiteral(" ") + unit) +
                tr(" (eine Zunahme von %1 %/Jahr, mehr als die erweiterte Unsicherheit ± %2 %/Jahr, k = %3): keine "
                   "Aussage über die Dichtheit (eine Erwärmung, ein Nachfüllen oder ein Fehler).")
                    .arg(percent(-rate), percent(expanded), k);
        } else if (rate + expanded <= limit) {
            const auto [most, limitText] = tTestFigures::Distinct(rate + expanded, limit, 3);
            result.Sf6Verdict = tVerdict::Pass;
            result.Sf6Reason = tr("Leckrate %1 ± %2 %/Jahr (k = %3): höchstens %4 %/Jahr, nicht über dem Grenzwert "
                                  "%5 %/Jahr")
                                   .arg(percent(rate), percent(expanded), k, most, limitText);
        } else if (rate - expanded > limit) {
            const auto [least, limitText] = tTestFigures::Distinct(rate - expanded, limit, 3);
            result.Sf6Verdict = tVerdict::Fail;
            result.Sf6Reason = tr("Leckrate %1 ± %2 %/Jahr (k = %3): mindestens %4 %/Jahr, über dem Grenzwert "
                                  "%5 %/Jahr")
                                   .arg(percent(rate), percent(expanded), k, least, limitText);
        } else if (result.RequiredDurationSeconds) {
            result.TooShort = true;
            result.Sf6Verdict = tVerdict::Undetermined;
            result.Sf6Reason = tr("Zeitraum zu kurz: die kleinste erkennbare Leckrate (± %1 %/Jahr, k = %2) liegt über "
                                  "dem Grenzwert %3 %/Jahr; bei dieser Auflösung, Genauigkeit und Streuung braucht es "
                                  "mindestens %4.")
                                   .arg(percent(expanded), k, percent(limit),
                                        tTestFigures::Hours(*result.RequiredDurationSeconds));
        } else {
            result.Sf6Verdict = tVerdict::Undetermined;
            result.Sf6Reason = tr("Leckrate %1 ± %2 %/Jahr (k = %3) schließt den Grenzwert %4 %/Jahr ein: nicht zu "
                                  "entscheiden; ein längerer Zeitraum verkleinert die Unsicherheit.")
                                   .arg(percent(rate), percent(expanded), k, percent(limit));
        }
    }

    tTestSection section;
    section.Title = tr("SF6-Leckrate");
    section.Key = QStringLiteral("sf6");
    section.Verdict = {result.Sf6Verdict, result.Sf6Reason};
    section.Add(tr("Berechnet auf"), Basis(pRun));
    section.Value(QStringLiteral("basis"), pRun.Lists.Measurand == 9   ? QStringLiteral("gaugePlusAmbient")
                                           : pRun.Lists.Measurand == 8 ? QStringLiteral("absolutePressure")
                                                                       : QStringLiteral("density"));
    section.Value(QStringLiteral("ambientPressureHpa"),
                  pRun.Lists.Measurand == 9 ? QJsonValue(pRun.Settings.AmbientPressureHpa) : QJsonValue(),
                  QStringLiteral("hPa"));
    if (result.Sf6Computed) {
        const double expanded = cCoverageFactor * result.LeakRateUncertainty;
        section
            .Add(tr("Leckrate"), tr("%1 %/Jahr").arg(percent(result.LeakRatePercentPerYear)),
                 QStringLiteral("leakRatePercentPerYear"), result.LeakRatePercentPerYear, cRateUnit)
            .Value(QStringLiteral("rateBase"), result.RateBase, unit)
            .Add(tr("Standardunsicherheit (k = 1)"), tr("± %1 %/Jahr").arg(percent(result.LeakRateUncertainty)),
                 QStringLiteral("standardUncertainty"), result.LeakRateUncertainty, cRateUnit)
            .Add(tr("Erweiterte Unsicherheit (k = %1)").arg(k), tr("± %1 %/Jahr").arg(percent(expanded)),
                 QStringLiteral("expandedUncertainty"), expanded, cRateUnit)
            .Value(QStringLiteral("coverageFactor"), cCoverageFactor)
            .Add(tr("Anteile (k = 1)"),
                 tr("Streuung ± %1 %/Jahr, Auflösung ± %2 %/Jahr, Genauigkeit %3")
                     .arg(percent(result.ScatterUncertainty), percent(result.ResolutionUncertainty),
                          result.Accuracy ? tr("± %1 %/Jahr").arg(percent(result.AccuracyUncertainty))
                                          : tr("nicht angegeben")))
            .Value(QStringLiteral("scatterUncertainty"), result.ScatterUncertainty, cRateUnit)
            .Value(QStringLiteral("resolutionUncertainty"), result.ResolutionUncertainty, cRateUnit)
            .Value(QStringLiteral("accuracyUncertainty"),
                   result.Accuracy ? QJsonValue(result.AccuracyUncertainty) : QJsonValue(), cRateUnit)
            .Add(tr("Kleinste erkennbare Leckrate"), tr("%1 %/Jahr").arg(percent(expanded)),
                 QStringLiteral("smallestRatePercentPerYear"), expanded, cRateUnit);
        if (result.RequiredDurationSeconds)
            section.Add(tr("Nötige Dauer für den Grenzwert"), tTestFigures::Hours(*result.RequiredDurationSeconds),
                        QStringLiteral("requiredDurationSeconds"), std::ceil(*result.RequiredDurationSeconds),
                        QStringLiteral("s"));
        else
            section.Value(QStringLiteral("requiredDurationSeconds"), QJsonValue(), QStringLiteral("s"));
    } else {
        for (const char *key : {"leakRatePercentPerYear", "standardUncertainty", "expandedUncertainty",
                                "smallestRatePercentPerYear"})
            section.Value(QLatin1String(key), QJsonValue(), cRateUnit);
        section.Value(QStringLiteral("requiredDurationSeconds"), QJsonValue(), QStringLiteral("s"));
    }
    section.Add(tr("Grenzwert"), tr("%1 %/Jahr").arg(percent(result.Sf6Limit)), QStringLiteral("limitPercentPerYear"),
                result.Sf6Limit, cRateUnit)
        .Value(QStringLiteral("tooShort"), result.TooShort)
        .AddVerdictRows();
    result.Sections.append(section);
    return {};
}

#include "analysis/LeakRateStep.h"

#include "analysis/ErrorCursor.h"
#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestRun.h"
#include "core/DateTime.h"
#include "export/LogValueLists.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double cSecondsPerYear = 365.25 * cSecondsPerDay;
// Rows whose time stamps are read at once for the line fit.
constexpr qsizetype cChunk = 4096;
const QString cRateUnit = QStringLiteral("%/year");

// The sums of the least-squares line through the valid values of the period, about the mean time and the mean
// value, so that a million values near 5 bar lose no digits.
struct tLineSums
{
    long double MeanX = 0; // seconds from the first valid value
    long double Sxx = 0;
    long double Sxy = 0;
};

tLineSums LineSums(const tTestRun &pRun)
{
    const tTestEvaluation &result = pRun.Result;
    const tLogTimeColumn &times = pRun.Lists.mMesswertlisteZeit;
    const tLogValueColumn &values = pRun.Lists.mMesswertlisteDruck;
    tLineSums sums;
    tDateTime stamps[cChunk];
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
        sums.MeanX = sumX / result.ValidValues;
    }
    tErrorCursor cursor(result.ErrorRows, result.FirstRow);
    for (qsizetype chunk = pRun.FirstValid; chunk <= pRun.LastValid; chunk += cChunk) {
        const qsizetype count = std::min(cChunk, pRun.LastValid + 1 - chunk);
        times.Read(chunk, count, stamps);
        for (qsizetype k = 0; k < count; ++k) {
            const qsizetype i = chunk + k;
            if (cursor.IsError(i))
                continue;
            const long double dy = values[i] - pRun.Mean;
            const long double dx = (stamps[k] - result.Start) * cSecondsPerDay - sums.MeanX;
            sums.Sxx += dx * dx;
            sums.Sxy += dx * dy;
        }
    }
    return sums;
}
} // namespace

QString tLeakRateStep::Check(const tTestSettings &pSettings)
{
    if (!(pSettings.Sf6LimitPercentPerYear > 0) || !std::isfinite(pSettings.Sf6LimitPercentPerYear))
        return tr("Der Grenzwert der SF6-Leckrate muss größer als null sein.");
    return {};
}

// The verdict stands only where the rate and twice its uncertainty lie on one side of the limit.
QString tLeakRateStep::Run(tTestRun &pRun)
{
    tTestEvaluation &result = pRun.Result;
    result.Sf6 = tTestEvaluator::IsSf6Log(pRun.Lists);
    result.Sf6Limit = pRun.Settings.Sf6LimitPercentPerYear;
    if (!result.Sf6)
        return {};
    result.TestType = tr("SF6-Dichtheitsprüfung");

    const qsizetype n = result.ValidValues;
    const tLineSums sums = LineSums(pRun);
    const long double slope = sums.Sxx > 0 ? sums.Sxy / sums.Sxx : 0;
    const long double lineStart = pRun.Mean - slope * sums.MeanX;
    auto percent = [](double pValue) { return tTestFigures::Number(pValue, 3); };
    if (n < 3 || !(sums.Sxx > 0)) {
        result.TooShort = true;
        result.Sf6Verdict = tVerdict::Undetermined;
        result.Sf6Reason = tr("Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu "
                              "verschiedenen Zeiten.");
    } else if (!(lineStart > 0)) {
        result.Sf6Verdict = tVerdict::Undetermined;
        result.Sf6Reason = tr("Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.");
    } else {
        const long double residual = std::max<long double>(0, pRun.SquaredDeviations - sums.Sxy * sums.Sxy / sums.Sxx);
        const long double slopeError = std::sqrt(residual / (n - 2) / sums.Sxx);
        result.Sf6Computed = true;
        result.LeakRatePercentPerYear = double(-slope * cSecondsPerYear / lineStart * 100);
        result.LeakRateUncertainty = double(slopeError * cSecondsPerYear / lineStart * 100);
        const double rate = result.LeakRatePercentPerYear;
        const double expanded = 2 * result.LeakRateUncertainty;
        const double limit = result.Sf6Limit;
        if (rate + expanded <= limit) {
            result.Sf6Verdict = tVerdict::Pass;
            result.Sf6Reason = tr("Leckrate %1 ± %2 %/Jahr unter dem Grenzwert %3 %/Jahr")
                                   .arg(percent(rate), percent(expanded), percent(limit));
        } else if (rate - expanded > limit) {
            result.Sf6Verdict = tVerdict::Fail;
            result.Sf6Reason = tr("Leckrate %1 ± %2 %/Jahr über dem Grenzwert %3 %/Jahr")
                                   .arg(percent(rate), percent(expanded), percent(limit));
        } else {
            result.TooShort = true;
            result.Sf6Verdict = tVerdict::Undetermined;
            result.Sf6Reason = tr("Zeitraum zu kurz: die Leckrate %1 ± %2 %/Jahr ist von der Streuung nicht vom "
                                  "Grenzwert %3 %/Jahr zu unterscheiden.")
                                   .arg(percent(rate), percent(expanded), percent(limit));
        }
    }

    tTestSection section;
    section.Title = tr("SF6-Leckrate");
    section.Key = QStringLiteral("sf6");
    section.Verdict = {result.Sf6Verdict, result.Sf6Reason};
    if (result.Sf6Computed) {
        section
            .Add(tr("Leckrate"), tr("%1 %/Jahr").arg(percent(result.LeakRatePercentPerYear)),
                 QStringLiteral("leakRatePercentPerYear"), result.LeakRatePercentPerYear, cRateUnit)
            .Add(tr("Unsicherheit (2σ, aus der Streuung)"),
                 tr("± %1 %/Jahr").arg(percent(2 * result.LeakRateUncertainty)))
            .Value(QStringLiteral("uncertaintyPercentPerYear"), result.LeakRateUncertainty, cRateUnit);
    } else {
        section.Value(QStringLiteral("leakRatePercentPerYear"), QJsonValue(), cRateUnit)
            .Value(QStringLiteral("uncertaintyPercentPerYear"), QJsonValue(), cRateUnit);
    }
    section.Add(tr("Grenzwert"), tr("%1 %/Jahr").arg(percent(result.Sf6Limit)), QStringLiteral("limitPercentPerYear"),
                result.Sf6Limit, cRateUnit)
        .Value(QStringLiteral("tooShort"), result.TooShort)
        .AddVerdictRows();
    result.Sections.append(section);
    return {};
}

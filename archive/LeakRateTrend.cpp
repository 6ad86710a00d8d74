#include "archive/LeakRateTrend.h"

#include <QMap>

#include <cmath>

namespace {

constexpr double cDaysPerYear = 365.25;
constexpr int cHorizonDays = 100 * 366;

double YearsSince(const QDate &pOrigin, const QDate &pDate)
{
    return double(pOrigin.daysTo(pDate)) / cDaysPerYear;
}

} // namespace

tLeakRateTrend tLeakRateTrend::Of(const tMeasuringPoint &pPoint, const QList<const tLeakCheck *> &pChecks,
                                  const QList<const tGasEntry *> &pGas)
{
    tLeakRateTrend trend;
    QList<const tLeakCheck *> rated;
    for (const tLeakCheck *check : pChecks)
        if (check->RatePercentPerYear && check->Date.isValid())
            rated << check;
    std::stable_sort(rated.begin(), rated.end(), [](const tLeakCheck *a, const tLeakCheck *b) { return a->Date < b->Date; });
    if (rated.isEmpty())
        return trend;

    QMap<int, QPair<double, int>> years;
    for (const tLeakCheck *check : rated) {
        auto &[sum, count] = years[check->Date.year()];
        sum += *check->RatePercentPerYear;
        ++count;
    }
    for (auto it = years.cbegin(); it != years.cend(); ++it)
        trend.Years.append({it.key(), it->first / it->second});

    // The line rate = a + b·t, t in years from the first check.
    const QDate origin = rated.first()->Date;
    double a = *rated.last()->RatePercentPerYear;
    double b = 0;
    const int n = int(rated.size());
    double sumT = 0, sumR = 0;
    for (const tLeakCheck *check : rated) {
        sumT += YearsSince(origin, check->Date);
        sumR += *check->RatePercentPerYear;
    }
    const double meanT = sumT / n, meanR = sumR / n;
    double sxx = 0, sxy = 0;
    for (const tLeakCheck *check : rated) {
        const double t = YearsSince(origin, check->Date) - meanT;
        sxx += t * t;
        sxy += t * (*check->RatePercentPerYear - meanR);
    }
    if (n >= 2 && sxx > 0) {
        b = sxy / sxx;
        a = meanR - b * meanT;
        trend.SlopePerYear = b;
    }
    const auto rateAt = [&](double pYears) { return std::max(0.0, a + b * pYears); };
    trend.RateNow = rateAt(YearsSince(origin, rated.last()->Date));

    // Where the density is counted from.
    trend.From = QDate();
    for (const tLeakCheck *check : pChecks)
        if (check->Density && check->Date.isValid() && (!trend.From.isValid() || check->Date >= trend.From)) {
            trend.From = check->Date;
            trend.FromDensity = *check->Density;
        }
    if (!trend.From.isValid()) {
        trend.From = origin;
        for (const tGasEntry *entry : pGas)
            if (entry->Kind == tGasEntry::Added && entry->Date.isValid() && entry->Date > trend.From)
                trend.From = entry->Date;
        trend.FromDensity = pPoint.RatedDensity;
    }
    if (!(pPoint.AlarmDensity > 0) || !(trend.FromDensity > 0))
        return trend;
    if (trend.FromDensity <= pPoint.AlarmDensity) {
        trend.AlarmDate = trend.From;
        return trend;
    }
    // The share of the starting density that may go before the alarm, in %; the loss summed day by day.
    const double allowed = (1.0 - pPoint.AlarmDensity / trend.FromDensity) * 100.0;
    const double start = YearsSince(origin, trend.From);
    double lost = 0;
    for (int day = 1; day <= cHorizonDays; ++day) {
        const double t0 = start + (day - 1) / cDaysPerYear;
        const double t1 = start + day / cDaysPerYear;
        lost += (rateAt(t0) + rateAt(t1)) / 2 / cDaysPerYear;
        if (lost >= allowed - 1e-9) {
            trend.AlarmDate = trend.From.addDays(day);
            break;
        }
    }
    return trend;
}

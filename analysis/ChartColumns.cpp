#include "analysis/ChartColumns.h"

#include <utility>

#include "export/LogValueLists.h"

#include <algorithm>
#include <cmath>
#include <limits>

tChartColumns tChartColumns::Reduce(const tLogValueLists &pLists, qsizetype pRows, qsizetype pFirstRow,
                                    qsizetype pEndRow, int pWidth, bool pTemperature, bool pBand)
{
    tChartColumns result;
    const double inf = std::numeric_limits<double>::infinity();
    double pLow = inf, pHigh = -inf, tLow = inf, tHigh = -inf;
    const qsizetype rows = pEndRow - pFirstRow;
    if (rows > 0 && pWidth > 0) {
        // One column per pixel while the range has more rows than pixels, else one per row.
        const int columns = int(std::min<qsizetype>(pWidth, rows));
        result.Columns.resize(columns);
        const float finf = std::numeric_limits<float>::infinity();
        const tLogValueColumn &pressure = pLists.mMesswertlisteDruck;
        const tLogValueColumn &temperature = pLists.mMesswertlisteTemperatur;
        const tLogValueColumn &bandMin = pLists.mMesswertlisteDruckMin;
        const tLogValueColumn &bandMax = pLists.mMesswertlisteDruckMax;
        for (int c = 0; c < columns; ++c) {
            const qsizetype first = pFirstRow + qsizetype(c) * rows / columns;
            const qsizetype last = std::max(first + 1, pFirstRow + qsizetype(c + 1) * rows / columns);
            tChartColumn column{finf, -finf, finf, -finf, finf, -finf};
            // Error readings are no values: a column of nothing else leaves a gap in the curve. A row without a
            // pressure and without a temperature is a silence of the instrument.
            const bool errors = pressure.HasErrors();
            const bool temperatureErrors = temperature.HasErrors();
            column.Silent = true;
            for (qsizetype i = first; i < last; ++i) {
                const float p = errors && pressure.IsError(i) ? std::numeric_limits<float>::quiet_NaN() : float(pressure[i]);
                if (std::isfinite(p)) {
                    column.PressureMin = std::min(column.PressureMin, p);
                    column.PressureMax = std::max(column.PressureMax, p);
                    column.Silent = false;
                } else if (column.Silent) {
                    column.Silent = i >= temperature.size() || (temperatureErrors && temperature.IsError(i)) ||
                                    !std::isfinite(float(temperature[i]));
                }
            }
            if (pTemperature) {
                // An error reading of the temperature (a silence of a recording keeps 0 there) is no value either.
                for (qsizetype i = first; i < last; ++i) {
                    if (i >= temperature.size() || (temperatureErrors && temperature.IsError(i)))
                        continue;
                    const float t = float(temperature[i]);
                    if (std::isfinite(t)) {
                        column.TemperatureMin = std::min(column.TemperatureMin, t);
                        column.TemperatureMax = std::max(column.TemperatureMax, t);
                    }
                }
            }
            if (pBand) {
                // A log may hold fewer minimum and maximum records than rows (one pair per several rows): they are
                // spread evenly over the rows.
                auto band = [&](const tLogValueColumn &pList, float &pBandLow, float &pBandHigh) {
                    const qsizetype n = pList.size();
                    const qsizetype from = n >= pRows ? first : first * n / pRows;
                    const qsizetype to = n >= pRows ? last : std::max(from + 1, last * n / pRows);
                    const bool listErrors = pList.HasErrors();
                    for (qsizetype i = from; i < to && i < n; ++i) {
                        if (listErrors && pList.IsError(i))
                            continue;
                        const float value = float(pList[i]);
                        if (std::isfinite(value)) {
                            pBandLow = std::min(pBandLow, value);
                            pBandHigh = std::max(pBandHigh, value);
                        }
                    }
                };
                float minHigh = -finf, maxLow = finf;
                band(bandMin, column.BandMin, minHigh);
                band(bandMax, maxLow, column.BandMax);
            }
            result.Columns[c] = column;
            pLow = std::min({pLow, double(column.PressureMin), double(column.BandMin)});
            pHigh = std::max({pHigh, double(column.PressureMax), double(column.BandMax)});
            tLow = std::min(tLow, double(column.TemperatureMin));
            tHigh = std::max(tHigh, double(column.TemperatureMax));
        }
    }
    result.PressureLow = pLow;
    result.PressureHigh = pHigh;
    result.TemperatureLow = tLow;
    result.TemperatureHigh = tHigh;
    return result;
}

void tChartColumns::Pad(double &pLow, double &pHigh)
{
    if (!std::isfinite(pLow) || !std::isfinite(pHigh)) {
        pLow = 0;
        pHigh = 1;
        return;
    }
    if (!(pHigh > pLow)) {
        const double half = std::max(std::abs(pLow) * 0.05, 0.5);
        pLow -= half;
        pHigh += half;
        return;
    }
    const double margin = (pHigh - pLow) * 0.05;
    pLow -= margin;
    pHigh += margin;
}

QVector<double> tChartColumns::Ticks(double pLow, double pHigh, int pCount)
{
    QVector<double> ticks;
    const double span = pHigh - pLow;
    if (!(span > 0) || pCount < 1)
        return ticks;
    const double raw = span / pCount;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw)
            break;
    }
    for (double tick = std::ceil(pLow / step) * step; tick <= pHigh + step * 1e-9 && ticks.size() < 100; tick += step)
        ticks.append(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
    return ticks;
}

int tChartColumns::Decimals(const QVector<double> &pTicks)
{
    if (pTicks.size() < 2)
        return 2;
    // As many as it takes to write the step itself: with a step of 0.25 a label of 2.25 needs two (one would print
    // 2.3 beside a grid line that is not there).
    const double step = std::abs(pTicks[1] - pTicks[0]);
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, scaled))
            return decimals;
    }
    return 6;
}

QList<QList<QPointF>> tChartColumns::Lines(const QVector<tChartColumn> &pColumns, bool pTemperature,
                                          const std::function<double(int)> &pX, const std::function<double(float)> &pY,
                                          bool pJoinSingleGaps)
{
    const auto valued = [&](int pColumn) {
        const tChartColumn &column = pColumns[pColumn];
        const float low = pTemperature ? column.TemperatureMin : column.PressureMin;
        const float high = pTemperature ? column.TemperatureMax : column.PressureMax;
        return std::isfinite(low) && std::isfinite(high);
    };
    QList<QList<QPointF>> lines;
    QList<QPointF> line;
    for (int c = 0; c < pColumns.size(); ++c) {
        const tChartColumn &column = pColumns[c];
        const float low = pTemperature ? column.TemperatureMin : column.PressureMin;
        const float high = pTemperature ? column.TemperatureMax : column.PressureMax;
        if (!valued(c)) {
            // A single error reading between two values does not cut the curve: a log with many of them would
            // otherwise be drawn as dots. Two or more in a row (or a silence) leave their gap.
            const bool single = pJoinSingleGaps && !column.Silent && !line.isEmpty() && c + 1 < pColumns.size() &&
                                valued(c + 1);
            if (!single && !line.isEmpty())
                lines << std::exchange(line, {});
            continue;
        }
        const double x = pX(c);
        const double yLow = pY(low), yHigh = pY(high);
        const bool highFirst = line.isEmpty() || std::abs(line.last().y() - yHigh) < std::abs(line.last().y() - yLow);
        line << QPointF(x, highFirst ? yHigh : yLow);
        if (yHigh != yLow)
            line << QPointF(x, highFirst ? yLow : yHigh);
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

/*
 * Draws the readings of several places as stacked charts on one shared time axis, with wheel zoom,
 * drag panning and a hover cursor that reads out every place's values. Add appends each reading to
 * its place's series and folds it into block summaries (least, greatest, gap, sum and count per
 * cBlock readings). On each paint, Charts builds the chart list (per measurand or per instrument,
 * plus an optional difference chart), and PaintChart has Columns reduce each curve to one
 * least/greatest/gap triple per pixel column, taking whole blocks from their summaries. mFrom and
 * mTo hold the span in view, shared by every chart; mFollow keeps that span sliding with the
 * newest reading. mPlaces and mSeries are parallel lists with the same index per place.
 */
#include "ui/workplace/StackedTrend.h"

#include "analysis/ChartColumns.h"
#include "core/DateTime.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Widths of the value-label columns left and right of the plot (see PlotArea), and heights of a
// chart's title row and of the time labels under the last chart.
constexpr int cLeft = 64;
constexpr int cRight = 64;
constexpr int cTitle = 18;
constexpr int cTimeAxis = 18;
// Between two charts, whose time axis is the one under the last chart.
constexpr int cChartGap = 5;
// A chart lower than this shows its curves in a strip too narrow to read.
constexpr int cReadableChart = 70;
// NaN marks a missing reading, and a column or block that holds no value.
constexpr float cNaN = std::numeric_limits<float>::quiet_NaN();
// The shortest span the wheel zooms to, and the longest.
constexpr double cLeastSpanMs = 2000;
// 31 days in milliseconds.
constexpr double cLongestSpanMs = 31.0 * 24 * 3600 * 1000;
} // namespace

tStackedTrend::tStackedTrend(QWidget *pParent) : QWidget(pParent)
{
    // Mouse tracking delivers mouseMoveEvent without a button held, which the hover cursor needs;
    // the paint is opaque because PaintCharts fills the whole widget first.
    setMouseTracking(true);
    setMinimumSize(320, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor tStackedTrend::Colour(int pPlace)
{
    static const QList<QColor> colours{QColor(22, 72, 154), QColor(200, 60, 40), QColor(30, 140, 60),
                                       QColor(150, 70, 170), QColor(200, 130, 0), QColor(0, 140, 150),
                                       QColor(110, 110, 110)};
    // The colour cycles with the place, and a negative place counts as 0: with the seven colours,
    // place 9 gets the third (9 % 7 = 2).
    return colours[std::max(pPlace, 0) % colours.size()];
}

void tStackedTrend::SetName(int pPlace, const QString &pName)
{
    // mPlaces[i] names the place of mSeries[i]; a new place is appended to both so they stay
    // aligned, and its colour is fixed at that point.
    qsizetype index = mPlaces.indexOf(pPlace);
    if (index < 0) {
        mPlaces << pPlace;
        tSeries series;
        series.Colour = Colour(pPlace);
        mSeries << series;
        index = mSeries.size() - 1;
    }
    mSeries[index].Name = pName;
    update();
}

void tStackedTrend::Add(int pPlace, double pTimeMs, float pPressure, float pTemperature, const QString &pPressureUnit,
                        const QString &pTemperatureUnit)
{
    // A reading for an unknown place first names it by its one-based number: place 0 becomes "1".
    if (!mPlaces.contains(pPlace))
        SetName(pPlace, QString::number(pPlace + 1));
    tSeries &series = mSeries[mPlaces.indexOf(pPlace)];
    // Readings come in their order of arrival, which is the order of the clock that stamped them.
    if (!series.Times.isEmpty() && pTimeMs < series.Times.last())
        pTimeMs = series.Times.last();
    // Reading pIndex belongs to block pIndex / cBlock, and the block's first reading opens a new
    // summary. A NaN marks the block as holding a gap and adds nothing, so Sum and Count cover
    // only real values, and Min and Max stay NaN in a block of NaNs only.
    const auto fold = [](tSeries::tBlocks &pBlocks, qsizetype pIndex, float pValue) {
        if (pIndex % cBlock == 0) {
            pBlocks.Min << cNaN;
            pBlocks.Max << cNaN;
            pBlocks.Gap << false;
            pBlocks.Sum << 0;
            pBlocks.Count << 0;
        }
        float &low = pBlocks.Min.last();
        float &high = pBlocks.Max.last();
        if (std::isnan(pValue)) {
            pBlocks.Gap.last() = true;
            return;
        }
        pBlocks.Sum.last() += pValue;
        ++pBlocks.Count.last();
        if (std::isnan(low)) {
            low = high = pValue;
        } else {
            low = std::min(low, pValue);
            high = std::max(high, pValue);
        }
    };
    // Folded before appending, so the index passed is the new reading's position in Times.
    fold(series.PressureBlocks, series.Times.size(), pPressure);
    fold(series.TemperatureBlocks, series.Times.size(), pTemperature);
    series.Times << pTimeMs;
    series.Pressure << pPressure;
    series.Temperature << pTemperature;
    // The units change only with a reading that has a pressure; a reading without one leaves both
    // units as they were.
    if (!std::isnan(pPressure)) {
        series.PressureUnit = pPressureUnit;
        series.TemperatureUnit = pTemperatureUnit;
    }
    // While following, the view keeps its span and ends at the newest time: a view of 0..60000 and
    // a reading at 61000 give 1000..61000.
    if (mFollow && pTimeMs > mTo) {
        const double span = mTo - mFrom;
        mTo = pTimeMs;
        mFrom = mTo - span;
    }
    update();
}

void tStackedTrend::Remove(int pPlace)
{
    const qsizetype index = mPlaces.indexOf(pPlace);
    if (index < 0)
        return;
    mPlaces.removeAt(index);
    mSeries.removeAt(index);
    // Removing either place of the difference drops the difference altogether.
    if (mMinuend == pPlace || mSubtrahend == pPlace)
        mMinuend = mSubtrahend = -1;
    update();
}

qsizetype tStackedTrend::ReadingCount(int pPlace) const
{
    const qsizetype index = mPlaces.indexOf(pPlace);
    return index < 0 ? 0 : mSeries[index].Times.size();
}

void tStackedTrend::Clear()
{
    mPlaces.clear();
    mSeries.clear();
    mMinuend = mSubtrahend = -1;
    update();
}

void tStackedTrend::SetStacking(tStacking pStacking)
{
    mStacking = pStacking;
    update();
}

void tStackedTrend::SetDifference(int pMinuend, int pSubtrahend)
{
    mMinuend = pMinuend;
    mSubtrahend = pSubtrahend;
    update();
}

void tStackedTrend::SetSpan(double pFromMs, double pToMs)
{
    // An empty, reversed or NaN span is ignored.
    if (!(pToMs > pFromMs))
        return;
    mFrom = pFromMs;
    mTo = pToMs;
    double newest = 0;
    for (const tSeries &series : mSeries)
        if (!series.Times.isEmpty())
            newest = std::max(newest, series.Times.last());
    // Following resumes when the view's end reaches the newest reading of any series, so panning
    // or zooming to the right edge picks up new readings again. With no readings, newest stays 0
    // and any positive end follows.
    mFollow = mTo >= newest;
    update();
}

void tStackedTrend::FollowNewest(double pSpanMs)
{
    double newest = 0;
    for (const tSeries &series : mSeries)
        if (!series.Times.isEmpty())
            newest = std::max(newest, series.Times.last());
    // Until a reading is newer than the span, the view is 0..span: with a span of 60000, a newest
    // reading at 20000 gives 0..60000, and one at 90000 gives 30000..90000.
    mTo = std::max(newest, pSpanMs);
    mFrom = mTo - pSpanMs;
    mFollow = true;
    update();
}

void tStackedTrend::SetCursor(std::optional<double> pTimeMs)
{
    mCursor = pTimeMs;
    update();
    // Emitted on every call, even when the cursor is unchanged.
    emit CursorMoved();
}

int tStackedTrend::ReadableHeight() const
{
    // Each chart gets cReadableChart pixels plus the one time-axis row: two charts need 2 * 70 +
    // 18 = 158.
    return int(Charts().size()) * cReadableChart + cTimeAxis;
}

QString tStackedTrend::CursorText() const
{
    return mCursor ? CursorReadings().join(QStringLiteral("   "))
                   : tr("Mit der Maus über den Kurven: die Werte aller Geräte zu dieser Zeit.");
}

QStringList tStackedTrend::CursorReadings() const
{
    QStringList lines;
    if (!mCursor)
        return lines;
    const QLocale locale;
    // The cursor counts milliseconds from mOrigin, which counts in days, hence the division by
    // cMSecsPerDay.
    lines << DateTimeToQDateTime(mOrigin + *mCursor / cMSecsPerDay).toString(QStringLiteral("HH:mm:ss.zzz"));
    // Nearest reading by time; on a tie the later one wins, because the comparison is strict. An
    // empty series gives NaN.
    const auto valueAt = [&](const tSeries &pSeries, bool pTemperature) -> float {
        const auto found = std::lower_bound(pSeries.Times.begin(), pSeries.Times.end(), *mCursor);
        qsizetype index = found - pSeries.Times.begin();
        // The reading nearest the cursor.
        if (index > 0 && (index == pSeries.Times.size() ||
                          *mCursor - pSeries.Times[index - 1] < pSeries.Times[index] - *mCursor))
            --index;
        if (index >= pSeries.Times.size())
            return cNaN;
        return pTemperature ? pSeries.Temperature[index] : pSeries.Pressure[index];
    };
    const auto text = [&](float pValue, const QString &pUnit) {
        // A missing value shows as "-", any other with four decimals in the locale's format.
        return std::isnan(pValue) ? QStringLiteral("-") : locale.toString(pValue, 'f', 4) + u' ' + pUnit;
    };
    for (const tSeries &series : mSeries)
        lines << QStringLiteral("%1: %2, %3")
                     .arg(series.Name, text(valueAt(series, false), series.PressureUnit),
                          text(valueAt(series, true), series.TemperatureUnit));
    // The difference line names the places by their one-based numbers and takes the minuend's
    // unit; a NaN on either side shows as "-".
    const qsizetype a = mPlaces.indexOf(mMinuend), b = mPlaces.indexOf(mSubtrahend);
    if (a >= 0 && b >= 0)
        lines << QStringLiteral("%1 - %2: %3")
                     .arg(mMinuend + 1)
                     .arg(mSubtrahend + 1)
                     .arg(text(valueAt(mSeries[a], false) - valueAt(mSeries[b], false), mSeries[a].PressureUnit));
    return lines;
}

QList<tStackedTrend::tChart> tStackedTrend::Charts() const
{
    QList<tChart> charts;
    // By measurand: one pressure chart and one temperature chart, each with a curve per series on
    // the left axis. Otherwise each series gets its own chart, with pressure on the left axis and
    // temperature on the right in a lighter colour.
    if (mStacking == tStacking::PerMeasurand) {
        tChart pressure{tr("Druck"), {}};
        tChart temperature{tr("Temperatur"), {}};
        for (const tSeries &series : mSeries) {
            pressure.Curves << tCurve{&series, false, -1, series.Colour, false};
            temperature.Curves << tCurve{&series, true, -1, series.Colour, false};
        }
        charts << pressure << temperature;
    } else {
        for (const tSeries &series : mSeries) {
            tChart chart{series.Name, {}};
            chart.Curves << tCurve{&series, false, -1, series.Colour, false};
            chart.Curves << tCurve{&series, true, -1, series.Colour.lighter(150), true};
            charts << chart;
        }
    }
    // The difference chart is added only for two distinct known places; its curve's Difference
    // holds the subtrahend's index into mSeries. Each curve points into mSeries, so the list is
    // built anew for each paint and not kept.
    const qsizetype a = mPlaces.indexOf(mMinuend), b = mPlaces.indexOf(mSubtrahend);
    if (a >= 0 && b >= 0 && a != b)
        charts << tChart{tr("Differenz %1 − %2").arg(mSeries[a].Name, mSeries[b].Name),
                         {tCurve{&mSeries[a], false, int(b), Qt::black, false}}};
    return charts;
}

void tStackedTrend::Columns(const tCurve &pCurve, int pWidth, QVector<float> &pMin, QVector<float> &pMax,
                            QVector<bool> &pGap) const
{
    pMin.fill(cNaN, pWidth);
    pMax.fill(cNaN, pWidth);
    pGap.fill(false, pWidth);
    // Pixel columns per millisecond: with a width of 600 and a span of 60000 ms the scale is 0.01,
    // so a reading 30000 ms after mFrom falls in column 300.
    const double scale = pWidth / (mTo - mFrom);
    // The readings in view, and one on either side so the curve runs to the edges.
    const auto range = [&](const tSeries &pSeries) {
        qsizetype first = std::lower_bound(pSeries.Times.begin(), pSeries.Times.end(), mFrom) - pSeries.Times.begin();
        qsizetype end = std::upper_bound(pSeries.Times.begin(), pSeries.Times.end(), mTo) - pSeries.Times.begin();
        return std::pair<qsizetype, qsizetype>(std::max<qsizetype>(first - 1, 0),
                                               std::min<qsizetype>(end + 1, pSeries.Times.size()));
    };
    // floor((t - from) * scale) within the columns: for a value clamped to 0 .. width - 1 the cut is the floor.
    const double lastColumn = pWidth - 1;
    // The extra reading before mFrom lands in column 0, and the one after mTo in the last column.
    const auto column = [&](double pTime) { return int(std::clamp((pTime - mFrom) * scale, 0.0, lastColumn)); };
    // The readings of pSeries in view column by column: pColumnRun(column, first, end) for each column that holds
    // some. A column's end is searched (the columns rise with the times), so a column costs its search and its
    // blocks, not its readings.
    const auto eachColumn = [&](const tSeries &pSeries, const auto &pColumnRun) {
        const double *times = pSeries.Times.constData();
        const auto [first, end] = range(pSeries);
        for (qsizetype i = first; i < end;) {
            const int c = column(times[i]);
            qsizetype stop = end;
            // The last column takes all the readings left, so it needs no search.
            if (c < pWidth - 1) {
                // Where the next column begins by the times, then put right where the rounding of the column's
                // arithmetic differs from it.
                stop = std::lower_bound(times + i + 1, times + end, mFrom + (c + 1) / scale) - times;
                // Floating-point rounding can put the searched boundary one reading off from what
                // column() computes. These loops move it until every reading in [i, stop) maps to
                // column c, and at least one reading is always taken, so the outer loop advances.
                while (stop > i + 1 && column(times[stop - 1]) > c)
                    --stop;
                while (stop < end && column(times[stop]) == c)
                    ++stop;
            }
            pColumnRun(c, i, stop);
            i = stop;
        }
    };
    // Readings from pFirst to pEnd: the ones before the first whole block and after the last one each (pOne), the
    // whole blocks between from their summaries (pBlock).
    const auto eachPart = [](qsizetype pFirst, qsizetype pEnd, const auto &pOne, const auto &pBlock) {
        qsizetype i = pFirst;
        // head is the first multiple of cBlock at or after pFirst. If cBlock were 8, the readings
        // 5..29 would be taken as 5..7 one by one, blocks 1 and 2 (readings 8..23) from their
        // summaries, then 24..29 one by one.
        for (const qsizetype head = std::min(pEnd, (pFirst + cBlock - 1) / cBlock * cBlock); i < head; ++i)
            pOne(i);
        for (; i + cBlock <= pEnd; i += cBlock)
            pBlock(i / cBlock);
        for (; i < pEnd; ++i)
            pOne(i);
    };
    float *lows = pMin.data();
    float *highs = pMax.data();
    bool *gaps = pGap.data();
    // A plain curve: the least and greatest value in each column, and whether any reading there is
    // missing.
    if (pCurve.Difference < 0) {
        const tSeries &series = *pCurve.Series;
        const float *values = (pCurve.Temperature ? series.Temperature : series.Pressure).constData();
        const tSeries::tBlocks &blocks = pCurve.Temperature ? series.TemperatureBlocks : series.PressureBlocks;
        const float *blockLows = blocks.Min.constData();
        const float *blockHighs = blocks.Max.constData();
        const bool *blockGaps = blocks.Gap.constData();
        eachColumn(series, [&](int pColumn, qsizetype pFirst, qsizetype pEnd) {
            // A comparison with NaN is false: a missing value (NaN) changes neither bound.
            float low = std::numeric_limits<float>::infinity(), high = -low;
            bool gap = false;
            eachPart(
                pFirst, pEnd,
                [&](qsizetype pIndex) {
                    const float value = values[pIndex];
                    gap |= std::isnan(value);
                    low = value < low ? value : low;
                    high = value > high ? value : high;
                },
                [&](qsizetype pBlock) {
                    gap |= blockGaps[pBlock];
                    low = blockLows[pBlock] < low ? blockLows[pBlock] : low;
                    high = blockHighs[pBlock] > high ? blockHighs[pBlock] : high;
                });
            // low <= high holds only if some value was present; otherwise the column stays NaN and
            // draws nothing, though its gap is still recorded.
            if (low <= high) {
                lows[pColumn] = low;
                highs[pColumn] = high;
            }
            gaps[pColumn] = gap;
        });
        return;
    }
    // The difference, column by column: the mean of each instrument's readings in the column.
    QVector<double> sums[2];
    QVector<int> counts[2];
    const tSeries *both[2] = {pCurve.Series, &mSeries[pCurve.Difference]};
    for (int k = 0; k < 2; ++k) {
        sums[k].fill(0, pWidth);
        counts[k].fill(0, pWidth);
        const float *values = both[k]->Pressure.constData();
        const tSeries::tBlocks &blocks = both[k]->PressureBlocks;
        double *columnSums = sums[k].data();
        int *columnCounts = counts[k].data();
        eachColumn(*both[k], [&](int pColumn, qsizetype pFirst, qsizetype pEnd) {
            double sum = 0;
            int count = 0;
            bool gap = false;
            eachPart(
                pFirst, pEnd,
                [&](qsizetype pIndex) {
                    if (std::isnan(values[pIndex])) {
                        gap = true;
                    } else {
                        sum += values[pIndex];
                        ++count;
                    }
                },
                [&](qsizetype pBlock) {
                    gap = gap || blocks.Gap[pBlock];
                    // The block sums and counts leave out NaN readings (see fold), so whole blocks
                    // count exactly as their readings taken one by one would.
                    sum += blocks.Sum[pBlock];
                    count += blocks.Count[pBlock];
                });
            columnSums[pColumn] = sum;
            columnCounts[pColumn] = count;
            // Gaps from both instruments add up in the same column.
            gaps[pColumn] = gaps[pColumn] || gap;
        });
    }
    for (int c = 0; c < pWidth; ++c)
        if (counts[0][c] > 0 && counts[1][c] > 0)
            lows[c] = highs[c] = float(sums[0][c] / counts[0][c] - sums[1][c] / counts[1][c]);
}

QRect tStackedTrend::PlotArea(const QSize &pSize) const
{
    // The plot lies between the two label columns and is at least 10 pixels wide, so TimeAt and
    // Columns never divide by a zero or negative width.
    return QRect(cLeft, 0, std::max(pSize.width() - cLeft - cRight, 10), pSize.height());
}

double tStackedTrend::TimeAt(int pX) const
{
    const QRect area = PlotArea(size());
    // The inverse of the column mapping in Columns.
    return mFrom + (pX - area.left()) * (mTo - mFrom) / area.width();
}

void tStackedTrend::PaintChart(QPainter &pPainter, const tChart &pChart, const QRect &pArea, bool pTimeLabels) const
{
    // The plot sits under the title row; the last chart also leaves room for the time labels,
    // every other chart a gap before the next one. A plot lower than 10 pixels draws nothing.
    const QRect plot(pArea.left(), pArea.top() + cTitle, pArea.width(),
                     pArea.height() - cTitle - (pTimeLabels ? cTimeAxis : cChartGap));
    if (plot.height() < 10)
        return;
    const int width = plot.width();
    pPainter.setPen(palette().color(QPalette::WindowText));
    // The title over the middle of the plot, apart from the axes' units at its corners.
    pPainter.drawText(QRect(pArea.left(), pArea.top(), pArea.width(), cTitle), Qt::AlignHCenter | Qt::AlignVCenter,
                      pChart.Title);
    pPainter.fillRect(plot, Qt::white);
    pPainter.setPen(QColor(160, 160, 160));
    pPainter.drawRect(plot.adjusted(0, 0, -1, -1));

    struct tReduced
    {
        QVector<float> Min, Max;
        QVector<bool> Gap;
    };
    QList<tReduced> reduced;
    // Index 0 is the left value axis, 1 the right. The range comes from the reduced columns, so
    // only the values in view set it.
    double low[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    double high[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    QStringList units[2];
    for (const tCurve &curve : pChart.Curves) {
        tReduced r;
        Columns(curve, width, r.Min, r.Max, r.Gap);
        const int axis = curve.RightAxis ? 1 : 0;
        for (int c = 0; c < width; ++c)
            if (!std::isnan(r.Min[c])) {
                low[axis] = std::min(low[axis], double(r.Min[c]));
                high[axis] = std::max(high[axis], double(r.Max[c]));
            }
        const QString unit = curve.Temperature ? curve.Series->TemperatureUnit : curve.Series->PressureUnit;
        // Each axis collects its distinct units, written joined by "/" in the corner above it.
        if (!unit.isEmpty() && !units[axis].contains(unit))
            units[axis] << unit;
        reduced << r;
    }
    for (int axis = 0; axis < 2; ++axis)
        tChartColumns::Pad(low[axis], high[axis]);
    // The value axes: round ticks with the units.
    const QLocale locale;
    // An axis is drawn only if some curve uses it.
    for (int axis = 0; axis < 2; ++axis) {
        bool used = false;
        for (const tCurve &curve : pChart.Curves)
            used = used || (curve.RightAxis ? 1 : 0) == axis;
        if (!used)
            continue;
        // A label every 20 pixels at the most, and three where 16 pixels a label allow them (a round step may leave
        // a low chart one label only, and an axis of one label tells no scale).
        int steps = std::max(plot.height() / 20, 2);
        QVector<double> ticks = tChartColumns::Ticks(low[axis], high[axis], steps);
        while (ticks.size() < 3 && steps < plot.height() / 16)
            ticks = tChartColumns::Ticks(low[axis], high[axis], ++steps);
        const int decimals = tChartColumns::Decimals(ticks);
        for (const double tick : ticks) {
            // Values map linearly from low at the plot's bottom to high at its top; a tick outside
            // the plot is skipped.
            const int y = plot.bottom() - int((tick - low[axis]) / (high[axis] - low[axis]) * plot.height());
            if (y < plot.top() || y > plot.bottom())
                continue;
            // The grid line a filled row of pixels: a plain fill, no stroke pixel by pixel.
            if (axis == 0)
                pPainter.fillRect(QRect(plot.left() + 1, y, plot.width() - 2, 1), QColor(230, 230, 230));
            pPainter.setPen(palette().color(QPalette::WindowText));
            QRect label = axis == 0 ? QRect(0, y - 8, cLeft - 4, 16) : QRect(plot.right() + 4, y - 8, cRight - 4, 16);
            // Within the plot's height and a little: clear of the unit above it and of the times below.
            label.moveTop(std::clamp(label.top(), plot.top() - 4, plot.bottom() + 4 - label.height() + 1));
            pPainter.drawText(label, (axis == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                              locale.toString(tick, 'f', decimals));
        }
        const QRect unitLabel = axis == 0 ? QRect(0, pArea.top(), cLeft - 4, cTitle)
                                          : QRect(plot.right() + 4, pArea.top(), cRight - 4, cTitle);
        pPainter.drawText(unitLabel, (axis == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                          units[axis].join(u'/'));
    }
    // The curves: a stroke per column from its smallest to its largest value, joined to the column before unless a
    // gap lies between them.
    pPainter.save();
    pPainter.setClipRect(plot);
    pPainter.setRenderHint(QPainter::Antialiasing, false);
    for (qsizetype k = 0; k < pChart.Curves.size(); ++k) {
        const tCurve &curve = pChart.Curves[k];
        const tReduced &r = reduced[k];
        const int axis = curve.RightAxis ? 1 : 0;
        const double yScale = plot.height() / (high[axis] - low[axis]);
        const auto y = [&](float pValue) { return plot.bottom() - (pValue - low[axis]) * yScale; };
        QPen pen(curve.Colour, 1);
        // Dashed only in an instrument's own chart, where temperature shares the plot with
        // pressure.
        if (curve.Temperature && pChart.Curves.size() > 1 && mStacking == tStacking::PerInstrument)
            pen.setStyle(Qt::DashLine);
        pPainter.setPen(pen);
        QPolygonF line;
        const auto flush = [&] {
            if (line.size() == 1)
                pPainter.drawPoint(line.first());
            else if (line.size() > 1)
                pPainter.drawPolyline(line);
            line.clear();
        };
        for (int c = 0; c < width; ++c) {
            // A gap breaks the line before the column, and again after it (below), so a column
            // holding a gap is drawn as its own stroke, joined to neither neighbour.
            if (r.Gap[c] && !line.isEmpty())
                flush();
            if (std::isnan(r.Min[c]))
                continue;
            const double x = plot.left() + c + 0.5;
            const QPointF a(x, y(r.Min[c])), b(x, y(r.Max[c]));
            // Entered at the end nearer to where the curve comes from.
            if (!line.isEmpty() && std::abs(line.last().y() - b.y()) < std::abs(line.last().y() - a.y()))
                line << b << a;
            else
                line << a << b;
            if (r.Gap[c])
                flush();
        }
        flush();
    }
    pPainter.restore();
    // The time axis.
    pPainter.setPen(palette().color(QPalette::WindowText));
    const double span = mTo - mFrom;
    static const double steps[] = {1e3, 2e3, 5e3, 10e3, 15e3, 30e3, 60e3, 120e3, 300e3, 600e3, 900e3, 1800e3,
                                   3600e3, 7200e3, 3 * 3600e3, 6 * 3600e3, 12 * 3600e3, 24 * 3600e3};
    // The step is the shortest listed one that gives at most one time label per 90 pixels, or a
    // day if none does. A 10-minute span on 900 pixels allows 10 labels, and 30 s would give 20,
    // so the step is one minute.
    double step = steps[std::size(steps) - 1];
    for (const double candidate : steps)
        if (span / candidate <= std::max(width / 90, 1)) {
            step = candidate;
            break;
        }
    // Ticks fall on round times of the clock (origin plus offset), not on round offsets from
    // mFrom: with a one-minute step, on whole minutes.
    const double originMs = mOrigin * cMSecsPerDay;
    // Dates appear only with day steps, seconds only with steps under a minute.
    const QString pattern = step >= 24 * 3600e3 ? QStringLiteral("dd.MM. HH:mm")
                                                 : step < 60e3 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
    for (double t = std::ceil((originMs + mFrom) / step) * step - originMs; t <= mTo; t += step) {
        const int x = plot.left() + int((t - mFrom) / span * width);
        pPainter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        if (pTimeLabels)
            pPainter.drawText(QRect(x - 45, plot.bottom() + 3, 90, cTimeAxis - 3), Qt::AlignHCenter | Qt::AlignTop,
                              DateTimeToQDateTime(mOrigin + t / cMSecsPerDay).toString(pattern));
    }
    // The cursor line is drawn in every chart at the same x, so the charts line up under it.
    if (mCursor && *mCursor >= mFrom && *mCursor <= mTo) {
        const int x = plot.left() + int((*mCursor - mFrom) / span * width);
        pPainter.setPen(QPen(QColor(233, 100, 0), 1));
        pPainter.drawLine(x, plot.top(), x, plot.bottom());
    }
}

void tStackedTrend::PaintCharts(QPainter &pPainter, const QSize &pSize) const
{
    pPainter.fillRect(QRect(QPoint(0, 0), pSize), palette().color(QPalette::Window));
    const QList<tChart> charts = Charts();
    if (charts.isEmpty() || !(mTo > mFrom))
        return;
    // The charts share one time axis: its times are written under the last chart only, which takes their room too.
    const QRect plot = PlotArea(pSize);
    const int count = int(charts.size());
    // Heights are shared so the plots come out nearly equal: for 400 pixels and two charts each
    // gets (400 - 18 + 5) / 2 = 193, the last takes the remaining 207, and the plots are 193 - 18
    // - 5 = 170 and 207 - 18 - 18 = 171 high.
    const int height = (pSize.height() - cTimeAxis + cChartGap) / count;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        PaintChart(pPainter, charts[i],
                   QRect(plot.left(), i * height, plot.width(), last ? pSize.height() - i * height : height), last);
    }
}

void tStackedTrend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintCharts(painter, size());
}

void tStackedTrend::wheelEvent(QWheelEvent *pEvent)
{
    // Zooms around the time under the pointer, which keeps its share of the span.
    const double at = TimeAt(int(pEvent->position().x()));
    const double factor = pEvent->angleDelta().y() > 0 ? 0.8 : 1.25;
    // Up shrinks the span to 0.8 of it, within 2 s to 31 days. From 0..60000 with the pointer at
    // 15000 (a share of 0.25) the view becomes 3000..51000; through SetSpan, reaching the newest
    // reading resumes following.
    const double span = std::clamp((mTo - mFrom) * factor, cLeastSpanMs, cLongestSpanMs);
    const double share = (at - mFrom) / (mTo - mFrom);
    SetSpan(at - share * span, at - share * span + span);
    pEvent->accept();
}

void tStackedTrend::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        // The span at the press is kept, so each move shifts from where the drag began and errors
        // don't add up.
        mDragX = int(pEvent->position().x());
        mDragFrom = mFrom;
        mDragTo = mTo;
    }
}

void tStackedTrend::mouseMoveEvent(QMouseEvent *pEvent)
{
    const int x = int(pEvent->position().x());
    if (mDragX) {
        // The view moves with the pointer: dragging to the right shows earlier times.
        const double shift = (*mDragX - x) * (mDragTo - mDragFrom) / PlotArea(size()).width();
        SetSpan(mDragFrom + shift, mDragTo + shift);
    }
    const QRect area = PlotArea(size());
    // During a drag too the cursor follows the pointer; outside the plot it is cleared.
    SetCursor(x >= area.left() && x <= area.right() ? std::optional<double>(TimeAt(x)) : std::nullopt);
}

void tStackedTrend::mouseReleaseEvent(QMouseEvent *)
{
    // Releasing any button ends the drag.
    mDragX.reset();
}

void tStackedTrend::leaveEvent(QEvent *)
{
    SetCursor(std::nullopt);
}

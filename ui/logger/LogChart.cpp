#include "ui/logger/LogChart.h"

#include "analysis/ChartColumns.h"
#include "core/DateTime.h"
#include "export/LogValueLists.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The round step of time labels at least pMinimum seconds: fractions of a second, seconds and minutes by 1, 2, 5,
// 10, 15, 30, hours by 1, 1.5, 2, 3, 4, 6, 12, then days. With pWholeMinutes (labels without seconds) a minute at least.
double RoundTimeStep(double pMinimum, bool pWholeMinutes)
{
    static constexpr double cSteps[] = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 15, 30,
                                        60, 120, 300, 600, 900, 1800, 3600, 5400, 7200, 10800, 14400, 21600, 43200};
    const double minimum = pWholeMinutes ? std::max(pMinimum, 60.0) : pMinimum;
    for (double step : cSteps)
        if (step >= minimum)
            return step;
    return std::ceil(minimum / cSecondsPerDay) * cSecondsPerDay;
}
const QColor cPressureColour(22, 72, 154);
const QColor cBandColour(22, 72, 154, 28);
// A curve reduced to one stroke per pixel column becomes a band where the values scatter: it is drawn lighter, so
// the temperature above it stays visible.
const QColor cReducedPressureColour(90, 130, 200);
// The hint in place of the readout: a grey that reads on the white plot.
const QColor cHintColour(85, 85, 85);
const QColor cTemperatureColour(200, 70, 40);
const QColor cGridColour(225, 225, 225);
const QColor cCursorColour(110, 110, 110);
const QColor cSelectionColour(22, 72, 154, 40);
const QColor cPeriodColour(230, 160, 20, 45);
const QColor cPeriodMarkerColour(200, 120, 0);

// Fewer rows than this are never shown, however far the user zooms.
constexpr double cLeastRows = 4;
// A drag shorter than this is a click.
constexpr int cLeastDrag = 4;

// The locale's short date pattern without the year ("dd.MM.", "M/d", "MM-dd").
QString DayMonthPattern()
{
    QString date = QLocale().dateFormat(QLocale::ShortFormat);
    date.remove(u'y');
    while (!date.isEmpty() && (date.back() == u'/' || date.back() == u'-' || date.back() == u' '))
        date.chop(1);
    while (!date.isEmpty() && !date.front().isLetter())
        date.remove(0, 1);
    return date;
}

} // namespace

QString tLogChart::Hint()
{
    return tr("Mausrad/Ziehen: Zoom · Rechtsziehen: verschieben · Doppelklick: alles");
}

tLogChart::tLogChart(QWidget *pParent) : QWidget(pParent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The right button pans; the menu of the window around ("Aktualisieren") is not the chart's.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMinimumSize(minimumSizeHint());
}

void tLogChart::SetLists(const tLogValueLists *pLists, const QString &pPressureCaption,
                         const QString &pTemperatureCaption)
{
    mLists = pLists;
    mPressureCaption = pPressureCaption;
    mTemperatureCaption = pTemperatureCaption;
    mRows = 0;
    mTemperature = false;
    mBand = false;
    if (mLists) {
        mRows = std::min(mLists->mMesswertlisteZeit.size(), mLists->mMesswertlisteDruck.size());
        mTemperature = mLists->TemperatureLogged() && mLists->mMesswertlisteTemperatur.size() >= mRows;
        // The minimum and maximum records of an SF6 log are of another size than its density rows: they would be
        // drawn on an axis that is not theirs.
        mBand = mLists->MinMaxLogged() && !mLists->SF6Rows && !mLists->mMesswertlisteDruckMin.isEmpty() &&
                !mLists->mMesswertlisteDruckMax.isEmpty();
    }
    mDrag = tDrag::None;
    mPeriodFirst = mPeriodLast = -1;
    mBands.clear();
    ResetZoom();
}

void tLogChart::SetBands(const QList<tBand> &pBands)
{
    mBands.clear();
    for (const tBand &band : pBands)
        if (mRows > 0 && band.First >= 0 && band.Last >= band.First)
            mBands.append({std::min(band.First, mRows - 1), std::min(band.Last, mRows - 1), band.Label});
    update();
}

void tLogChart::SetPeriod(qsizetype pFirst, qsizetype pLast)
{
    if (pFirst < 0 || pLast < 0 || mRows == 0) {
        mPeriodFirst = mPeriodLast = -1;
    } else {
        mPeriodFirst = std::clamp<qsizetype>(std::min(pFirst, pLast), 0, mRows - 1);
        mPeriodLast = std::clamp<qsizetype>(std::max(pFirst, pLast), 0, mRows - 1);
    }
    update();
}

void tLogChart::SetCaptions(const QString &pPressureCaption, const QString &pTemperatureCaption)
{
    mPressureCaption = pPressureCaption;
    mTemperatureCaption = pTemperatureCaption;
    update();
}

void tLogChart::Clear()
{
    SetLists(nullptr, {}, {});
}

void tLogChart::ResetZoom()
{
    mViewFirst = 0;
    mViewLast = double(mRows);
    mColumnsWidth = -1;
    update();
}

bool tLogChart::IsZoomed() const
{
    return mRows > 0 && (mViewFirst > 0 || mViewLast < double(mRows));
}

void tLogChart::ZoomTo(double pFirst, double pLast)
{
    if (mRows == 0)
        return;
    if (pLast < pFirst)
        std::swap(pFirst, pLast);
    const double rows = double(mRows);
    const double least = std::min(cLeastRows, rows);
    double span = std::clamp(pLast - pFirst, least, rows);
    double first = std::clamp(pFirst, 0.0, rows - span);
    mViewFirst = first;
    mViewLast = first + span;
    update();
}

double tLogChart::RowOfX(double pX) const
{
    if (mPlot.width() <= 0)
        return mViewFirst;
    return mViewFirst + (pX - mPlot.left()) / mPlot.width() * (mViewLast - mViewFirst);
}

double tLogChart::XOfRow(double pRow) const
{
    return mPlot.left() + (pRow - mViewFirst) / (mViewLast - mViewFirst) * mPlot.width();
}

qsizetype tLogChart::RowAt(int pX) const
{
    if (mRows == 0 || mPlot.width() <= 0 || pX < mPlot.left() || pX > mPlot.right())
        return -1;
    const qsizetype row = qsizetype(std::floor(RowOfX(pX + 0.5)));
    return std::clamp<qsizetype>(row, 0, mRows - 1);
}

QString tLogChart::TimeText(double pStamp, bool pMilliseconds, tTimeLabel pStyle) const
{
    if (!mLists)
        return {};
    if (!mLists->HasDates()) {
        // Elapsed time: the hours go on past a day, so a long log reads 49:59:40 rather than starting over.
        const qint64 ms = qint64(std::llround(pStamp * cMSecsPerDay));
        const qint64 seconds = ms / 1000;
        QString text = QStringLiteral("%1:%2:%3")
                           .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                           .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        if (pMilliseconds)
            text += QStringLiteral(".%1").arg(ms % 1000, 3, 10, QLatin1Char('0'));
        return text;
    }
    const QDateTime stamp = WallClock(mLists->DateTimeOf(pStamp));
    const QString time = pMilliseconds ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss");
    switch (pStyle) {
    case tTimeLabel::TimeOfDay: return stamp.toString(time);
    case tTimeLabel::TimeOfMinute: return stamp.toString(QStringLiteral("HH:mm"));
    case tTimeLabel::DayAndMinute: return stamp.toString(DayMonthPattern() + QStringLiteral(" HH:mm"));
    case tTimeLabel::Full: break;
    }
    return stamp.toString(LocaleDatePattern() + u' ' + time);
}

QString tLogChart::ReadoutAt(int pX) const
{
    const qsizetype row = RowAt(pX);
    if (row < 0)
        return {};
    // Values with their units, not with the axis captions: the readout has to fit the chart at the window's least
    // size, and the colours of the axes already tell which value is which.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString pressure = mLists->mMesswertlisteDruck.IsError(row)
                                 ? tr("Fehler")
                                 : locale.toString(double(mLists->mMesswertlisteDruck[row]), 'f', 4) +
                                       QStringLiteral(" ") + mLists->PressureCaption;
    QString text = TimeText(mLists->mMesswertlisteZeit[row], true) + QStringLiteral("   ") + pressure;
    if (mTemperature && !mLists->mMesswertlisteTemperatur.IsError(row))
        text += QStringLiteral("   ") + locale.toString(double(mLists->mMesswertlisteTemperatur[row]), 'f', 2) +
                QStringLiteral(" ") + mLists->TemperatureUnitName;
    return text;
}

void tLogChart::ComputeColumns(int pWidth)
{
    mColumnsWidth = pWidth;
    mColumnsFirst = mViewFirst;
    mColumnsLast = mViewLast;
    mColumns.clear();
    const double inf = std::numeric_limits<double>::infinity();
    double pLow = inf, pHigh = -inf, tLow = inf, tHigh = -inf;
    if (mRows > 0) {
        const qsizetype firstRow = std::clamp<qsizetype>(qsizetype(std::floor(mViewFirst)), 0, mRows - 1);
        const qsizetype endRow = std::clamp<qsizetype>(qsizetype(std::ceil(mViewLast)), firstRow + 1, mRows);
        const tChartColumns reduced =
            tChartColumns::Reduce(*mLists, mRows, firstRow, endRow, pWidth, mTemperature, mBand);
        mColumns = reduced.Columns;
        pLow = reduced.PressureLow;
        pHigh = reduced.PressureHigh;
        tLow = reduced.TemperatureLow;
        tHigh = reduced.TemperatureHigh;
    }
    // The axes follow the shown range, so a zoomed detail fills the height.
    tChartColumns::Pad(pLow, pHigh);
    tChartColumns::Pad(tLow, tHigh);
    mPressureLow = pLow;
    mPressureHigh = pHigh;
    mTemperatureLow = tLow;
    mTemperatureHigh = tHigh;
}

QRect tLogChart::ComputePlot(int pLeftWidth, int pRightWidth) const
{
    const int lineHeight = fontMetrics().height();
    const int top = 2 * lineHeight + 10; // captions and readout above the plot
    const int bottom = 2 * lineHeight + 8; // time labels and the axis caption below
    return QRect(pLeftWidth, top, std::max(1, width() - pLeftWidth - pRightWidth),
                 std::max(1, height() - top - bottom));
}

void tLogChart::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange || pEvent->type() == QEvent::LocaleChange ||
        pEvent->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(pEvent);
}

void tLogChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.height();

    if (mRows == 0) {
        mDrawnColumns = 0;
        mPlot = QRect();
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, tr("Keine Werte"));
        return;
    }

    // The columns depend on the plot width, which depends on the axis labels, which depend on the columns' value
    // range: the first pass takes a guess for the labels, a second one follows only when the width came out other.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const int tickCount = std::max(2, (height() - 4 * lineHeight) / (3 * lineHeight));
    QVector<double> pressureTicks, temperatureTicks;
    int pressureDecimals = 2, temperatureDecimals = 2, left = 0, right = 0;
    auto widest = [&](const QVector<double> &pTicks, int pDecimals) {
        int width = 0;
        for (double tick : pTicks)
            width = std::max(width, metrics.horizontalAdvance(locale.toString(tick, 'f', pDecimals)));
        return width;
    };
    auto layout = [&] {
        pressureTicks = tChartColumns::Ticks(mPressureLow, mPressureHigh, tickCount);
        temperatureTicks =
            mTemperature ? tChartColumns::Ticks(mTemperatureLow, mTemperatureHigh, tickCount) : QVector<double>();
        pressureDecimals = tChartColumns::Decimals(pressureTicks);
        temperatureDecimals = tChartColumns::Decimals(temperatureTicks);
        left = widest(pressureTicks, pressureDecimals) + 12;
        right = mTemperature ? widest(temperatureTicks, temperatureDecimals) + 12 : 16;
        mPlot = ComputePlot(left, right);
    };
    layout();
    for (int pass = 0; pass < 2; ++pass) {
        if (mColumnsWidth == mPlot.width() && mColumnsFirst == mViewFirst && mColumnsLast == mViewLast)
            break;
        ComputeColumns(mPlot.width());
        layout();
    }
    const QRect plot = mPlot;

    // Captions above the axes.
    painter.setPen(cPressureColour);
    painter.drawText(QRect(4, 2, width() / 2, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, mPressureCaption);
    if (mTemperature) {
        painter.setPen(cTemperatureColour);
        painter.drawText(QRect(width() / 2, 2, width() / 2 - 4, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         mTemperatureCaption);
    }

    auto yOf = [&](double pValue, double pLow, double pHigh) {
        return plot.bottom() - (pValue - pLow) / (pHigh - pLow) * (plot.height() - 1);
    };

    // Grid and value axes.
    painter.setPen(cGridColour);
    for (double tick : pressureTicks)
        painter.drawLine(QPointF(plot.left(), yOf(tick, mPressureLow, mPressureHigh)),
                         QPointF(plot.right(), yOf(tick, mPressureLow, mPressureHigh)));
    painter.setPen(cPressureColour);
    for (double tick : pressureTicks) {
        const double y = yOf(tick, mPressureLow, mPressureHigh);
        painter.drawText(QRectF(0, y - lineHeight / 2.0, left - 6, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         locale.toString(tick, 'f', pressureDecimals));
    }
    painter.setPen(cTemperatureColour);
    for (double tick : temperatureTicks) {
        const double y = yOf(tick, mTemperatureLow, mTemperatureHigh);
        painter.drawText(QRectF(plot.right() + 6, y - lineHeight / 2.0, right - 6, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, locale.toString(tick, 'f', temperatureDecimals));
    }

    // Time axis: labels at round times (every 5 s, 1 min, 2 h ...), as many as fit a label's width and a gap apart,
    // each on the place between the rows where its time falls. Milliseconds are shown once the labels lie less
    // than a second apart. A range within one day names its date once, in the axis caption, and the labels carry
    // the time of day only, so that even the least chart has room for a few of them.
    // A log counted from its start shows its real times where its header dates it.
    const bool relative = !mLists->HasDates();
    const qsizetype firstRow = std::clamp<qsizetype>(qsizetype(mViewFirst), 0, mRows - 1);
    const qsizetype lastRow = std::clamp<qsizetype>(qsizetype(std::ceil(mViewLast)) - 1, 0, mRows - 1);
    const double firstStamp = mLists->mMesswertlisteZeit[firstRow];
    const double lastStamp = mLists->mMesswertlisteZeit[lastRow];
    const QDate firstDate = relative ? QDate() : DateOf(mLists->DateTimeOf(firstStamp));
    const bool oneDay = !relative && firstDate == DateOf(mLists->DateTimeOf(lastStamp));
    tTimeLabel style = relative ? tTimeLabel::Full : (oneDay ? tTimeLabel::TimeOfDay : tTimeLabel::DayAndMinute);
    const int gap = metrics.averageCharWidth() * 3;
    auto labelWidthFor = [&](bool pMilliseconds) {
        return std::max(metrics.horizontalAdvance(TimeText(firstStamp, pMilliseconds, style)),
                        metrics.horizontalAdvance(TimeText(lastStamp, pMilliseconds, style))) +
               4 + gap / 2;
    };
    // Seconds of the clock the labels show: the wall clock where the log is dated, else the time since its start.
    auto clockOf = [&](double pStamp) {
        return (relative ? pStamp : double(mLists->DateTimeOf(pStamp))) * cSecondsPerDay;
    };
    auto stampOf = [&](double pClock) {
        return relative ? pClock / cSecondsPerDay : double(mLists->StampOf(pClock / cSecondsPerDay));
    };
    const double firstClock = clockOf(firstStamp);
    const double lastClock = clockOf(lastStamp);
    const double secondsPerPixel = std::max(lastClock - firstClock, 1e-3) / std::max(1, plot.width());
    bool milliseconds = false;
    double step = RoundTimeStep(labelWidthFor(false) * secondsPerPixel, style == tTimeLabel::DayAndMinute);
    if (step < 1.0 && style != tTimeLabel::DayAndMinute) {
        milliseconds = true;
        step = RoundTimeStep(labelWidthFor(true) * secondsPerPixel, false);
    } else if (step >= 60 && style == tTimeLabel::TimeOfDay) {
        // Labels whole minutes apart need no seconds, and the narrower ones may lie closer.
        style = tTimeLabel::TimeOfMinute;
        step = RoundTimeStep(labelWidthFor(false) * secondsPerPixel, true);
    }
    // The place of a time between the rows whose times enclose it (the rows' times rise).
    auto xOfStamp = [&](double pStamp) {
        qsizetype low = firstRow, high = lastRow;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (mLists->mMesswertlisteZeit[middle] <= pStamp)
                low = middle;
            else
                high = middle - 1;
        }
        double row = double(low);
        if (low < mRows - 1) {
            const double here = mLists->mMesswertlisteZeit[low];
            const double next = mLists->mMesswertlisteZeit[low + 1];
            if (next > here)
                row += std::clamp((pStamp - here) / (next - here), 0.0, 1.0);
        }
        return XOfRow(row + 0.5);
    };
    int labels = 0;
    double previousRight = -1e9;
    for (double clock = std::ceil(firstClock / step - 1e-9) * step; clock <= lastClock + step * 1e-9 && labels < 50;
         clock += step) {
        const double stamp = stampOf(clock);
        const int x = int(std::lround(xOfStamp(stamp)));
        if (x < plot.left() || x > plot.right())
            continue;
        const QString text = TimeText(stamp, milliseconds, style);
        const int w = metrics.horizontalAdvance(text) + 4;
        // A label stays within the chart and clear of the one before (rows far apart in time crowd them).
        if (x - w / 2 < 0 || x + w / 2 > width() || x - w / 2 < previousRight + gap / 2)
            continue;
        previousRight = x + w / 2;
        painter.setPen(cGridColour);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(x - w / 2, plot.bottom() + 4, w, lineHeight), Qt::AlignHCenter | Qt::AlignTop, text);
        ++labels;
    }
    mTimeLabels = labels;
    QString timeCaption = relative ? tr("Zeit seit Log-Beginn (h:mm:ss)") : tr("Zeit");
    if (oneDay)
        timeCaption = tr("Zeit am %1").arg(firstDate.toString(LocaleDatePattern()));
    painter.drawText(QRect(plot.left(), plot.bottom() + 4 + lineHeight, plot.width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(IsZoomed() ? timeCaption + tr(" – Ausschnitt") : timeCaption, Qt::ElideRight,
                                        plot.width()));

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(plot.adjusted(0, 0, -1, -1));

    painter.save();
    painter.setClipRect(plot);
    const int columns = int(mColumns.size());
    const bool perRow = columns > 0 && double(columns) >= mViewLast - mViewFirst - 0.5;
    // x of a column: its row's position while every row has its own column, else the pixel column's middle.
    auto xOf = [&](int pColumn) {
        return perRow ? XOfRow(firstRow + pColumn + 0.5) : plot.left() + (pColumn + 0.5) * plot.width() / columns;
    };

    // The test period behind the curves, between its two markers.
    if (mPeriodFirst >= 0) {
        const double x0 = std::clamp(XOfRow(double(mPeriodFirst)), double(plot.left()), double(plot.right() + 1));
        const double x1 = std::clamp(XOfRow(double(mPeriodLast) + 1), double(plot.left()), double(plot.right() + 1));
        painter.fillRect(QRectF(x0, plot.top(), std::max(1.0, x1 - x0), plot.height()), cPeriodColour);
        painter.setPen(QPen(cPeriodMarkerColour, 2));
        for (double x : {x0, x1})
            if (x > plot.left() && x < plot.right() + 1)
                painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    // A test program's phases, each in a band with its number.
    for (qsizetype i = 0; i < mBands.size(); ++i) {
        const tBand &band = mBands.at(i);
        const double x0 = std::clamp(XOfRow(double(band.First)), double(plot.left()), double(plot.right() + 1));
        const double x1 = std::clamp(XOfRow(double(band.Last) + 1), double(plot.left()), double(plot.right() + 1));
        QColor fill = cPeriodColour;
        fill.setAlpha(i % 2 == 0 ? cPeriodColour.alpha() : cPeriodColour.alpha() / 2);
        painter.fillRect(QRectF(x0, plot.top(), std::max(1.0, x1 - x0), plot.height()), fill);
        painter.setPen(QPen(cPeriodMarkerColour, 1, Qt::DashLine));
        for (double x : {x0, x1})
            if (x > plot.left() && x < plot.right() + 1)
                painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(cPeriodMarkerColour);
        painter.drawText(QRectF(x0, plot.top() + 2, std::max(12.0, x1 - x0), fontMetrics().height()),
                         Qt::AlignHCenter | Qt::AlignTop, band.Label);
    }

    // The band of minimum and maximum behind the curve.
    if (mBand) {
        QPolygonF upper, lower;
        auto flushBand = [&] {
            if (upper.size() > 1) {
                QPolygonF area = upper;
                for (auto it = lower.crbegin(); it != lower.crend(); ++it)
                    area.append(*it);
                painter.setPen(Qt::NoPen);
                painter.setBrush(cBandColour);
                painter.drawPolygon(area);
            }
            upper.clear();
            lower.clear();
        };
        for (int c = 0; c < columns; ++c) {
            const tColumn &column = mColumns.at(c);
            if (!std::isfinite(column.BandMin) || !std::isfinite(column.BandMax)) {
                flushBand();
                continue;
            }
            const double x = xOf(c);
            upper.append(QPointF(x, yOf(column.BandMax, mPressureLow, mPressureHigh)));
            lower.append(QPointF(x, yOf(column.BandMin, mPressureLow, mPressureHigh)));
        }
        flushBand();
        painter.setBrush(Qt::NoBrush);
    }

    // Curves: each column a vertical stroke from its smallest to its largest value, joined to its neighbour. A thin
    // cosmetic pen keeps the stroke cheap however dense the log is.
    auto drawCurve = [&](bool pTemperature, const QColor &pColour, double pLow, double pHigh) {
        QPen pen(pColour, perRow && mSmooth ? 1.5 : 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        const auto lines = tChartColumns::Lines(mColumns, pTemperature, [&](int pColumn) { return xOf(pColumn); },
                                                [&](float pValue) { return yOf(pValue, pLow, pHigh); }, perRow);
        for (const QList<QPointF> &line : lines) {
            // A value alone between two gaps (error readings) is a dot that can be seen.
            if (line.size() == 1) {
                painter.save();
                painter.setPen(Qt::NoPen);
                painter.setBrush(pColour);
                painter.drawEllipse(line.first(), 2.0, 2.0);
                painter.restore();
            } else {
                painter.drawPolyline(QPolygonF(line));
            }
        }
    };
    // Smooth curves while every row has its own column; a reduced log is drawn pixel-exact.
    // The temperature goes over the pressure: a reduced pressure curve may cover the plot's height.
    painter.setRenderHint(QPainter::Antialiasing, perRow && mSmooth);
    drawCurve(false, perRow ? cPressureColour : cReducedPressureColour, mPressureLow, mPressureHigh);
    if (mTemperature)
        drawCurve(true, cTemperatureColour, mTemperatureLow, mTemperatureHigh);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The range being dragged.
    if (mDrag == tDrag::Zoom && std::abs(mDragNow.x() - mDragStart.x()) >= cLeastDrag) {
        const int x0 = std::clamp(std::min(mDragStart.x(), mDragNow.x()), plot.left(), plot.right());
        const int x1 = std::clamp(std::max(mDragStart.x(), mDragNow.x()), plot.left(), plot.right());
        painter.fillRect(QRect(x0, plot.top(), x1 - x0 + 1, plot.height()), cSelectionColour);
    }

    // The pointer's row: a line, a dot on each curve and the readout above the plot.
    const qsizetype cursorRow = mDrag == tDrag::None ? RowAt(mCursorX) : -1;
    if (cursorRow >= 0) {
        const double x = perRow ? XOfRow(cursorRow + 0.5) : mCursorX;
        painter.setPen(QPen(cCursorColour, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(cPressureColour);
        if (!mLists->mMesswertlisteDruck.IsError(cursorRow))
            painter.drawEllipse(
                QPointF(x, yOf(double(mLists->mMesswertlisteDruck[cursorRow]), mPressureLow, mPressureHigh)), 3.5, 3.5);
        if (mTemperature) {
            painter.setBrush(cTemperatureColour);
            painter.drawEllipse(
                QPointF(x, yOf(double(mLists->mMesswertlisteTemperatur[cursorRow]), mTemperatureLow, mTemperatureHigh)),
                3.5, 3.5);
        }
    }
    painter.restore();
    if (cursorRow >= 0) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(4, lineHeight + 4, width() - 8, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                         metrics.elidedText(ReadoutAt(mCursorX), Qt::ElideRight, width() - 8));
    } else {
        // How to use the mouse, where the readout stands while the pointer is away (no tool tip over the curve).
        // A narrow chart takes a smaller font and then leaves out whole parts from the end rather than cutting one.
        painter.setPen(cHintColour);
        QFont hintFont = font();
        QStringList parts = (mHintText.isEmpty() ? Hint() : mHintText).split(QStringLiteral(" · "));
        const auto fits = [&](const QFont &pFont) {
            return QFontMetrics(pFont).horizontalAdvance(parts.join(QStringLiteral(" · "))) <= width() - 8;
        };
        if (!fits(hintFont))
            hintFont.setPointSizeF(hintFont.pointSizeF() * 0.85);
        while (parts.size() > 1 && !fits(hintFont))
            parts.removeLast();
        painter.setFont(hintFont);
        painter.drawText(QRect(4, lineHeight + 4, width() - 8, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                         QFontMetrics(hintFont).elidedText(parts.join(QStringLiteral(" · ")), Qt::ElideRight,
                                                           width() - 8));
        painter.setFont(font());
    }
    mDrawnColumns = columns;
}

void tLogChart::wheelEvent(QWheelEvent *pEvent)
{
    if (mRows == 0 || mPlot.width() <= 0) {
        pEvent->ignore();
        return;
    }
    const double steps = pEvent->angleDelta().y() / 120.0;
    if (steps == 0) {
        pEvent->ignore();
        return;
    }
    // Each notch shows a fifth less (or more) around the row under the pointer, which stays where it is.
    const double factor = std::pow(0.8, steps);
    const double x = std::clamp(pEvent->position().x(), double(mPlot.left()), double(mPlot.right() + 1));
    const double anchor = RowOfX(x);
    const double share = (x - mPlot.left()) / mPlot.width();
    const double span = (mViewLast - mViewFirst) * factor;
    ZoomTo(anchor - share * span, anchor - share * span + span);
    pEvent->accept();
}

void tLogChart::mousePressEvent(QMouseEvent *pEvent)
{
    if (mRows == 0)
        return;
    const bool pan = pEvent->button() == Qt::RightButton || pEvent->button() == Qt::MiddleButton ||
                     (pEvent->button() == Qt::LeftButton && (pEvent->modifiers() & Qt::ShiftModifier));
    if (pan) {
        mDrag = tDrag::Pan;
        mPanFirst = mViewFirst;
        mPanLast = mViewLast;
        setCursor(Qt::ClosedHandCursor);
    } else if (pEvent->button() == Qt::LeftButton) {
        mDrag = tDrag::Zoom;
    } else {
        return;
    }
    mDragStart = mDragNow = pEvent->position().toPoint();
    update();
}

void tLogChart::mouseMoveEvent(QMouseEvent *pEvent)
{
    const QPoint position = pEvent->position().toPoint();
    mCursorX = position.x();
    if (mDrag == tDrag::Pan && mPlot.width() > 0) {
        const double shift = double(mDragStart.x() - position.x()) / mPlot.width() * (mPanLast - mPanFirst);
        ZoomTo(mPanFirst + shift, mPanLast + shift);
    }
    mDragNow = position;
    update();
}

void tLogChart::mouseReleaseEvent(QMouseEvent *pEvent)
{
    const tDrag drag = mDrag;
    mDrag = tDrag::None;
    unsetCursor();
    if (drag == tDrag::Zoom && std::abs(pEvent->position().x() - mDragStart.x()) >= cLeastDrag) {
        const double a = RowOfX(std::clamp(double(mDragStart.x()), double(mPlot.left()), double(mPlot.right() + 1)));
        const double b =
            RowOfX(std::clamp(pEvent->position().x(), double(mPlot.left()), double(mPlot.right() + 1)));
        if (mPeriodPicking) {
            // The rows whose positions lie inside the dragged range.
            const qsizetype first = std::clamp<qsizetype>(qsizetype(std::ceil(std::min(a, b) - 0.5)), 0, mRows - 1);
            const qsizetype last = std::clamp<qsizetype>(qsizetype(std::floor(std::max(a, b) - 0.5)), first, mRows - 1);
            SetPeriod(first, last);
            emit PeriodPicked(first, last);
        } else {
            ZoomTo(std::min(a, b), std::max(a, b));
        }
    }
    update();
}

void tLogChart::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        mDrag = tDrag::None;
        ResetZoom();
    }
}

void tLogChart::leaveEvent(QEvent *pEvent)
{
    mCursorX = -1;
    update();
    QWidget::leaveEvent(pEvent);
}

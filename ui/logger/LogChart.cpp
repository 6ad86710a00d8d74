#include "ui/logger/LogChart.h"

#include "core/DateTimeFormat.h"
#include "export/LogValueLists.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const QColor cPressureColour(22, 72, 154);
const QColor cTemperatureColour(200, 70, 40);
const QColor cGridColour(225, 225, 225);

// Round tick positions covering pLow..pHigh with about pCount steps.
QVector<double> Ticks(double pLow, double pHigh, int pCount)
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
    for (double tick = std::ceil(pLow / step) * step; tick <= pHigh + step * 1e-9; tick += step)
        ticks.append(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
    return ticks;
}

int Decimals(const QVector<double> &pTicks)
{
    if (pTicks.size() < 2)
        return 2;
    const double step = pTicks[1] - pTicks[0];
    return std::clamp(int(std::ceil(-std::log10(step) + 1e-9)), 0, 6);
}

// Widens a range so that a flat curve still has a height and the curve keeps off the edges.
void Pad(double &pLow, double &pHigh)
{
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
} // namespace

tLogChart::tLogChart(QWidget *pParent) : QWidget(pParent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(minimumSizeHint());
}

void tLogChart::SetLists(const tLogValueLists *pLists, const QString &pPressureCaption,
                         const QString &pTemperatureCaption)
{
    mLists = pLists;
    mPressureCaption = pPressureCaption;
    mTemperatureCaption = pTemperatureCaption;
    mColumnsWidth = -1;
    ComputeRanges();
    update();
}

void tLogChart::Clear()
{
    SetLists(nullptr, {}, {});
}

void tLogChart::ComputeRanges()
{
    mRows = 0;
    mTemperature = false;
    if (!mLists)
        return;
    mRows = std::min(mLists->mMesswertlisteZeit.size(), mLists->mMesswertlisteDruck.size());
    mTemperature = mLists->TemperatureLogged() && mLists->mMesswertlisteTemperatur.size() >= mRows;
    double pLow = std::numeric_limits<double>::infinity(), pHigh = -pLow, tLow = pLow, tHigh = -pLow;
    for (qsizetype i = 0; i < mRows; ++i) {
        const double p = double(mLists->mMesswertlisteDruck[i]);
        if (std::isfinite(p)) {
            pLow = std::min(pLow, p);
            pHigh = std::max(pHigh, p);
        }
        if (mTemperature) {
            const double t = double(mLists->mMesswertlisteTemperatur[i]);
            if (std::isfinite(t)) {
                tLow = std::min(tLow, t);
                tHigh = std::max(tHigh, t);
            }
        }
    }
    if (!std::isfinite(pLow))
        pLow = pHigh = 0;
    if (!std::isfinite(tLow))
        tLow = tHigh = 0;
    Pad(pLow, pHigh);
    Pad(tLow, tHigh);
    mPressureLow = pLow;
    mPressureHigh = pHigh;
    mTemperatureLow = tLow;
    mTemperatureHigh = tHigh;
}

void tLogChart::ComputeColumns(int pWidth)
{
    mColumnsWidth = pWidth;
    mColumns.clear();
    if (mRows == 0 || pWidth <= 0)
        return;
    const int columns = int(std::min<qsizetype>(pWidth, mRows));
    mColumns.resize(columns);
    const float inf = std::numeric_limits<float>::infinity();
    for (int c = 0; c < columns; ++c) {
        const qsizetype first = qsizetype(c) * mRows / columns;
        const qsizetype last = std::max(first + 1, qsizetype(c + 1) * mRows / columns);
        tColumn column{inf, -inf, inf, -inf};
        for (qsizetype i = first; i < last; ++i) {
            const float p = float(mLists->mMesswertlisteDruck[i]);
            column.PressureMin = std::min(column.PressureMin, p);
            column.PressureMax = std::max(column.PressureMax, p);
            if (mTemperature) {
                const float t = float(mLists->mMesswertlisteTemperatur[i]);
                column.TemperatureMin = std::min(column.TemperatureMin, t);
                column.TemperatureMax = std::max(column.TemperatureMax, t);
            }
        }
        mColumns[c] = column;
    }
}

void tLogChart::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange || pEvent->type() == QEvent::LocaleChange)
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
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, tr("Keine Werte"));
        return;
    }

    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QVector<double> pressureTicks = Ticks(mPressureLow, mPressureHigh, std::max(2, height() / (3 * lineHeight)));
    const QVector<double> temperatureTicks =
        mTemperature ? Ticks(mTemperatureLow, mTemperatureHigh, std::max(2, height() / (3 * lineHeight))) : QVector<double>();
    const int pressureDecimals = Decimals(pressureTicks);
    const int temperatureDecimals = Decimals(temperatureTicks);
    auto widest = [&](const QVector<double> &pTicks, int pDecimals) {
        int width = 0;
        for (double tick : pTicks)
            width = std::max(width, metrics.horizontalAdvance(locale.toString(tick, 'f', pDecimals)));
        return width;
    };

    const int left = widest(pressureTicks, pressureDecimals) + 10;
    const int right = mTemperature ? widest(temperatureTicks, temperatureDecimals) + 10 : 12;
    const QRect plot(left, lineHeight + 8, std::max(1, width() - left - right),
                     std::max(1, height() - 2 * lineHeight - 16 - lineHeight));
    if (mColumnsWidth != plot.width())
        ComputeColumns(plot.width());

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

    // Grid and pressure axis.
    painter.setPen(cGridColour);
    for (double tick : pressureTicks)
        painter.drawLine(QPointF(plot.left(), yOf(tick, mPressureLow, mPressureHigh)),
                         QPointF(plot.right(), yOf(tick, mPressureLow, mPressureHigh)));
    painter.setPen(palette().color(QPalette::Text));
    for (double tick : pressureTicks) {
        const double y = yOf(tick, mPressureLow, mPressureHigh);
        painter.drawText(QRectF(0, y - lineHeight / 2.0, left - 6, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         locale.toString(tick, 'f', pressureDecimals));
    }
    for (double tick : temperatureTicks) {
        const double y = yOf(tick, mTemperatureLow, mTemperatureHigh);
        painter.drawText(QRectF(plot.right() + 6, y - lineHeight / 2.0, right - 6, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, locale.toString(tick, 'f', temperatureDecimals));
    }

    // Time axis: the time stamps of the rows under a few evenly spaced columns.
    const bool relative = mLists->RelativeTime;
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 24;
    const int labels = std::max(2, plot.width() / labelWidth);
    for (int i = 0; i < labels; ++i) {
        const int x = plot.left() + int(qint64(plot.width() - 1) * i / (labels - 1));
        const qsizetype row = std::min(mRows - 1, qsizetype((x - plot.left()) * double(mRows) / plot.width()));
        const double stamp = mLists->mMesswertlisteZeit[row];
        // A relative stamp counts whole days as hours too, so a long log reads 25:00:00 rather than starting over.
        QString text;
        if (relative) {
            const qint64 seconds = qint64(std::llround(stamp * 86400.0));
            text = QStringLiteral("%1:%2:%3")
                       .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        } else {
            text = FormatDateTime(QStringLiteral("hh:nn:ss"), stamp, locale);
        }
        painter.setPen(cGridColour);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(palette().color(QPalette::Text));
        const Qt::Alignment align = i == 0 ? Qt::AlignLeft : (i == labels - 1 ? Qt::AlignRight : Qt::AlignHCenter);
        const int w = labelWidth;
        const int lx = i == 0 ? x : (i == labels - 1 ? x - w : x - w / 2);
        painter.drawText(QRect(lx, plot.bottom() + 4, w, lineHeight), align | Qt::AlignTop, text);
    }
    painter.drawText(QRect(plot.left(), plot.bottom() + 4 + lineHeight, plot.width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, tr("Zeit"));

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(plot.adjusted(0, 0, -1, -1));

    // Curves: each column a vertical stroke from its smallest to its largest value, joined to its neighbour. A thin
    // cosmetic pen keeps the stroke cheap however dense the log is.
    auto drawCurve = [&](bool pTemperature, const QColor &pColour, double pLow, double pHigh) {
        QPolygonF line;
        line.reserve(2 * mColumns.size());
        const double scale = double(plot.width()) / mColumns.size();
        auto flush = [&] {
            if (line.size() == 1)
                painter.drawPoint(line.first());
            else if (line.size() > 1)
                painter.drawPolyline(line);
            line.clear();
        };
        for (int c = 0; c < mColumns.size(); ++c) {
            const tColumn &column = mColumns.at(c);
            const float low = pTemperature ? column.TemperatureMin : column.PressureMin;
            const float high = pTemperature ? column.TemperatureMax : column.PressureMax;
            if (!std::isfinite(low) || !std::isfinite(high)) {
                flush();
                continue;
            }
            const double x = plot.left() + (c + 0.5) * scale;
            const double yLow = yOf(low, pLow, pHigh), yHigh = yOf(high, pLow, pHigh);
            // Enter the column at the end nearer to where the curve comes from.
            const bool downFirst = line.isEmpty() || std::abs(line.last().y() - yHigh) < std::abs(line.last().y() - yLow);
            line.append(QPointF(x, downFirst ? yHigh : yLow));
            if (yHigh != yLow)
                line.append(QPointF(x, downFirst ? yLow : yHigh));
        }
        QPen pen(pColour, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        flush();
    };
    painter.save();
    painter.setClipRect(plot);
    // Smooth curves while every row has its own column; a reduced log is drawn pixel-exact.
    painter.setRenderHint(QPainter::Antialiasing, mRows <= plot.width());
    if (mTemperature)
        drawCurve(true, cTemperatureColour, mTemperatureLow, mTemperatureHigh);
    drawCurve(false, cPressureColour, mPressureLow, mPressureHigh);
    painter.restore();
    mDrawnColumns = int(mColumns.size());
}

#include "ui/trend/TrendChart.h"

#include "export/LogValueLists.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {
const QColor cMarkColour(30, 130, 60);
} // namespace

tTrendChart::tTrendChart(QWidget *pParent) : tLogChart(pParent)
{
    // Repainted with every reading: plain strokes cost a fraction of smooth ones.
    SetSmoothCurves(false);
}

void tTrendChart::ShowLists(const tLogValueLists *pLists, const QString &pPressureCaption,
                            const QString &pTemperatureCaption)
{
    mShown = pLists;
    SetLists(pLists, pPressureCaption, pTemperatureCaption);
}

void tTrendChart::SetMarks(const QVector<tMark> &pMarks)
{
    mMarks = pMarks;
    update();
}

void tTrendChart::paintEvent(QPaintEvent *pEvent)
{
    tLogChart::paintEvent(pEvent);
    mDrawnMarks = 0;
    const QRect plot = PlotRect();
    if (!mShown || IsEmpty() || mMarks.isEmpty() || plot.width() <= 0)
        return;
    const tLogTimeColumn &times = mShown->mMesswertlisteZeit;
    const qsizetype rows = times.size();
    const double span = ViewLast() - ViewFirst();
    if (rows == 0 || !(span > 0))
        return;
    QPainter painter(this);
    painter.setClipRect(plot);
    const QFontMetrics metrics = fontMetrics();
    // Labels of marks close together go one below the other instead of over each other.
    QVector<QRectF> labels;
    for (const tMark &mark : mMarks) {
        // The rows are in the order of time: the mark stands at the first one taken at or after it.
        qsizetype row = 0, end = rows;
        while (row < end) {
            const qsizetype middle = row + (end - row) / 2;
            if (times[middle] < mark.Time)
                row = middle + 1;
            else
                end = middle;
        }
        if (row >= rows)
            continue;
        const double x = plot.left() + (row + 0.5 - ViewFirst()) / span * plot.width();
        if (x < plot.left() || x > plot.right())
            continue;
        painter.setPen(QPen(cMarkColour, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const int width = metrics.horizontalAdvance(mark.Text) + 6;
        QRectF label(std::min(x + 2, double(plot.right() - width)), plot.top() + 2, width, metrics.height());
        while (std::any_of(labels.begin(), labels.end(), [&](const QRectF &pOther) { return pOther.intersects(label); }) &&
               label.bottom() + metrics.height() < plot.bottom())
            label.translate(0, metrics.height());
        labels.append(label);
        painter.fillRect(label, palette().base());
        painter.setPen(cMarkColour);
        painter.drawText(label, Qt::AlignCenter, mark.Text);
        ++mDrawnMarks;
    }
}

void tTrendChart::wheelEvent(QWheelEvent *pEvent)
{
    if (!IsEmpty() && pEvent->angleDelta().y() != 0)
        emit Navigating();
    tLogChart::wheelEvent(pEvent);
}

void tTrendChart::mousePressEvent(QMouseEvent *pEvent)
{
    if (!IsEmpty())
        emit Navigating();
    tLogChart::mousePressEvent(pEvent);
}

void tTrendChart::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    if (!IsEmpty())
        emit Navigating();
    tLogChart::mouseDoubleClickEvent(pEvent);
}

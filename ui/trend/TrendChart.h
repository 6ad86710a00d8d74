#pragma once

#include "core/DateTime.h"
#include "ui/logger/LogChart.h"

#include <QString>
#include <QVector>

// The logger chart over the live values of the trend, with marks where the user acted on the instrument (zero,
// tare, clear peaks). Navigating with the mouse (wheel, drag, double-click) is told first, so the trend can stop
// following the newest values while the user looks at older ones.
class tTrendChart : public tLogChart
{
    Q_OBJECT

public:
    struct tMark
    {
        tDateTime Time = 0;
        QString Text;
    };

    explicit tTrendChart(QWidget *pParent = nullptr);

    // SetLists, the marks then found in pLists' time stamps.
    void ShowLists(const tLogValueLists *pLists, const QString &pPressureCaption, const QString &pTemperatureCaption);

    // The marks to draw (at the first row not older than each), oldest first.
    void SetMarks(const QVector<tMark> &pMarks);
    const QVector<tMark> &Marks() const { return mMarks; }
    // The page's groups keep the height they ask for; the trend takes what is left of the page.
    QSize sizeHint() const override { return {480, minimumHeight()}; }

    // Marks inside the plot after the last paint.
    int DrawnMarks() const { return mDrawnMarks; }

signals:
    // The user is about to zoom or pan.
    void Navigating();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;

private:
    QVector<tMark> mMarks;
    const tLogValueLists *mShown = nullptr;
    int mDrawnMarks = 0;
};

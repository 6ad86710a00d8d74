#pragma once

#include "analysis/ChartColumns.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

class tLogValueLists;

// The curve of a downloaded log: pressure on the left axis, temperature on the right one when the log has it,
// the minimum and maximum pressure as a band behind the pressure curve when the log has them, time along the
// bottom. Drawn with QPainter.
//
// The mouse: the wheel zooms the time axis around the pointer, a range dragged with the left button is zoomed
// into, a drag with the right or middle button (or with Shift) pans, a double-click shows the whole log again.
// Under the pointer a line and a readout show the row's time, pressure and temperature.
//
// A log of a million values stays smooth: each pixel column of the shown range draws only the smallest and the
// largest value that falls into it, and the columns are computed again only when the range or the width changes.
class tLogChart : public QWidget
{
    Q_OBJECT

public:
    explicit tLogChart(QWidget *pParent = nullptr);

    // The lists to draw (not owned; nullptr or empty lists show an empty chart) and the axis captions. The whole
    // log is shown.
    void SetLists(const tLogValueLists *pLists, const QString &pPressureCaption, const QString &pTemperatureCaption);
    void Clear();
    // New axis captions for the lists shown (after a change of language).
    void SetCaptions(const QString &pPressureCaption, const QString &pTemperatureCaption);
    bool IsEmpty() const { return mRows == 0; }

    // The shown range in rows: from pFirst up to pLast (both may be fractions), kept within the log and at least
    // a few rows wide.
    void ZoomTo(double pFirst, double pLast);
    void ResetZoom();
    bool IsZoomed() const;
    double ViewFirst() const { return mViewFirst; }
    double ViewLast() const { return mViewLast; }

    // The readout for the row under the horizontal widget position pX ("" outside the curve), as the chart shows
    // it under the pointer.
    QString ReadoutAt(int pX) const;
    // The row under pX, or -1.
    qsizetype RowAt(int pX) const;

    // How to use the mouse, shown where the readout stands while the pointer is away.
    static QString Hint();
    // Labels of the time axis after the last paint.
    int TimeLabels() const { return mTimeLabels; }
    // The pressure axis's range and caption after the last paint.
    double PressureLow() const { return mPressureLow; }
    double PressureHigh() const { return mPressureHigh; }
    QString PressureCaption() const { return mPressureCaption; }
    // Whether the minimum and maximum band is drawn.
    bool HasBand() const { return mBand; }

    // Whether rows that each have a pixel column of their own are drawn smooth (antialiased, a wider pen): on by
    // default; a chart repainted twice a second keeps its processor time low without.
    void SetSmoothCurves(bool pSmooth) { mSmooth = pSmooth; update(); }

    // Pixel columns that carry a curve after the last paint (for tests: a drawn log is not a blank chart).
    int DrawnColumns() const { return mDrawnColumns; }
    // The plot area of the last paint, in widget coordinates.
    QRect PlotRect() const { return mPlot; }

    // The test period: two markers with the rows from pFirst to pLast (both included) shaded between them; a
    // negative row clears them. While picking is on, a range dragged with the left button becomes the period
    // (PeriodPicked) instead of being zoomed into.
    void SetPeriod(qsizetype pFirst, qsizetype pLast);
    qsizetype PeriodFirst() const { return mPeriodFirst; }
    qsizetype PeriodLast() const { return mPeriodLast; }
    void SetPeriodPicking(bool pOn) { mPeriodPicking = pOn; }
    // The phases of a test program: each a band of rows (both included) with its number on top, drawn in place of
    // the period; empty: none.
    struct tBand
    {
        qsizetype First = 0;
        qsizetype Last = 0;
        QString Label;
    };
    void SetBands(const QList<tBand> &pBands);
    const QList<tBand> &Bands() const { return mBands; }
    // A hint of its own in place of Hint() (empty: Hint()).
    void SetHintText(const QString &pText)
    {
        mHintText = pText;
        update();
    }

    QSize sizeHint() const override { return {480, 300}; }
    QSize minimumSizeHint() const override { return {300, 180}; }

signals:
    // A range dragged while picking is on: its rows, pFirst <= pLast.
    void PeriodPicked(qsizetype pFirst, qsizetype pLast);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;

private:
    using tColumn = tChartColumn;

    QRect ComputePlot(int pLeftWidth, int pRightWidth) const;
    void ComputeColumns(int pWidth);
    double RowOfX(double pX) const;
    double XOfRow(double pRow) const;
    // Full: the date and the time (elapsed time for a log counted from its start); TimeOfDay: the time alone;
    // DayAndMinute: day, month, hours and minutes.
    // TimeOfMinute: the time of day without seconds, for labels a whole number of minutes apart.
    enum class tTimeLabel { Full, TimeOfDay, TimeOfMinute, DayAndMinute };
    QString TimeText(double pStamp, bool pMilliseconds, tTimeLabel pStyle = tTimeLabel::Full) const;

    const tLogValueLists *mLists = nullptr;
    qsizetype mRows = 0;
    bool mTemperature = false;
    bool mBand = false;
    bool mSmooth = true;
    QString mPressureCaption;
    QString mTemperatureCaption;
    double mViewFirst = 0, mViewLast = 0; // shown rows, mViewLast exclusive

    // One per pixel column of the plot area for the range and width they were computed for.
    QVector<tColumn> mColumns;
    int mColumnsWidth = -1;
    double mColumnsFirst = -1, mColumnsLast = -1;
    double mPressureLow = 0, mPressureHigh = 1, mTemperatureLow = 0, mTemperatureHigh = 1;

    QRect mPlot;
    int mDrawnColumns = 0;
    int mTimeLabels = 0;

    // Mouse state.
    enum class tDrag { None, Zoom, Pan };
    tDrag mDrag = tDrag::None;
    QPoint mDragStart;
    QPoint mDragNow;
    double mPanFirst = 0, mPanLast = 0;
    int mCursorX = -1;

    qsizetype mPeriodFirst = -1, mPeriodLast = -1;
    QList<tBand> mBands;
    bool mPeriodPicking = false;
    QString mHintText;
};

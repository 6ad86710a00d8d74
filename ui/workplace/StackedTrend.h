#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

#include <optional>

// The trend of a workplace: every instrument's live values as stacked charts on one linked time axis (the program's
// clock that stamped them), one chart per measurand (pressure, temperature) or one per instrument, the user's choice;
// optionally a derived curve, the difference of two chosen instruments' pressures (e.g. high point - low point).
// The wheel zooms the time axis around the pointer, a drag pans it, and one cursor reads every curve at its time.
// While the view shows the newest values it follows them.
//
// A curve is drawn as its pixel columns: for each column the smallest and the largest value of the readings in it,
// one stroke between them. A column's readings are found by a search on their times and folded from the summaries of
// the whole blocks among them, so a repaint costs about the columns, not the readings in view. A reading without
// values (a gap) breaks the curve: nothing is drawn across it.
class tStackedTrend : public QWidget
{
    Q_OBJECT

public:
    enum class tStacking
    {
        PerMeasurand,
        PerInstrument
    };
    struct tSeries
    {
        QString Name;           // "1 HTM4100 41001234"
        QColor Colour;
        QVector<double> Times;  // milliseconds since the trend's origin, rising
        QVector<float> Pressure;
        QVector<float> Temperature;
        QString PressureUnit;
        QString TemperatureUnit;
        // Per block of cBlock readings (the last one filling): the smallest and largest value, NaN for a block
        // without one, and whether a gap lies in it — so a repaint folds a block that falls in one column at once.
        struct tBlocks
        {
            QVector<float> Min, Max;
            QVector<bool> Gap;
            QVector<double> Sum; // of the values, for the difference curve's means
            QVector<int> Count;
        };
        tBlocks PressureBlocks, TemperatureBlocks;
    };
    static constexpr qsizetype cBlock = 16;

    explicit tStackedTrend(QWidget *pParent = nullptr);

    // The colour of a place's curves.
    static QColor Colour(int pPlace);

    // The time the trend's milliseconds count from (a tDateTime), for the cursor's time.
    void SetOrigin(double pOrigin) { mOrigin = pOrigin; }
    // A series per place; an instrument added later gets one on its first reading.
    void SetName(int pPlace, const QString &pName);
    // A reading at pTimeMs since the origin; NaN values: a gap.
    void Add(int pPlace, double pTimeMs, float pPressure, float pTemperature, const QString &pPressureUnit,
             const QString &pTemperatureUnit);
    void Remove(int pPlace);
    void Clear();
    // The readings of a place the trend holds (gaps included).
    qsizetype ReadingCount(int pPlace) const;

    void SetStacking(tStacking pStacking);
    tStacking Stacking() const { return mStacking; }
    // The difference pMinuend - pSubtrahend of two places' pressures; -1 for either: none.
    void SetDifference(int pMinuend, int pSubtrahend);
    // The visible span; the view follows the newest values until it is zoomed or panned away from them.
    void SetSpan(double pFromMs, double pToMs);
    void FollowNewest(double pSpanMs);
    double ViewFrom() const { return mFrom; }
    double ViewTo() const { return mTo; }
    // The cursor at pTimeMs (none: hidden), and what it reads on every curve, a line each.
    void SetCursor(std::optional<double> pTimeMs);
    QStringList CursorReadings() const;
    // The line above or below the charts: the cursor's readings, or without a cursor how to get them.
    QString CursorText() const;
    // The height at which every chart has room for its title, a few ticks and its curves.
    int ReadableHeight() const;

    // Paints the charts into pPainter's device of pSize (the widget's paint and the benchmark's).
    void PaintCharts(QPainter &pPainter, const QSize &pSize) const;

signals:
    void CursorMoved();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;

private:
    struct tCurve
    {
        const tSeries *Series = nullptr;
        bool Temperature = false;
        int Difference = -1; // the index of the subtrahend's series: the derived curve
        QColor Colour;
        bool RightAxis = false;
    };
    struct tChart
    {
        QString Title;
        QList<tCurve> Curves;
    };
    QList<tChart> Charts() const;
    // The column reduction of one curve over pWidth columns from mFrom to mTo: minimum and maximum per column (NaN:
    // no value there), and whether a gap lies in the column.
    void Columns(const tCurve &pCurve, int pWidth, QVector<float> &pMin, QVector<float> &pMax,
                 QVector<bool> &pGap) const;
    // pTimeLabels: the times under the chart (the last one's); the others have the ticks alone.
    void PaintChart(QPainter &pPainter, const tChart &pChart, const QRect &pArea, bool pTimeLabels) const;
    double TimeAt(int pX) const;
    QRect PlotArea(const QSize &pSize) const;

    double mOrigin = 0;
    QList<int> mPlaces;
    QList<tSeries> mSeries;
    tStacking mStacking = tStacking::PerMeasurand;
    int mMinuend = -1;
    int mSubtrahend = -1;
    double mFrom = 0;
    double mTo = 60000;
    bool mFollow = true;
    std::optional<double> mCursor;
    std::optional<int> mDragX;
    double mDragFrom = 0;
    double mDragTo = 0;
};

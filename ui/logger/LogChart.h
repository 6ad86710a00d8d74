#pragma once

#include <QVector>
#include <QWidget>

class tLogValueLists;

// The curve of a downloaded log: pressure on the left axis, temperature on the right one when the log has it,
// time along the bottom. Drawn with QPainter; a log of a million values costs one pass over the lists per change
// of the width, because each pixel column draws only the smallest and largest value that falls into it.
class tLogChart : public QWidget
{
    Q_OBJECT

public:
    explicit tLogChart(QWidget *pParent = nullptr);

    // The lists to draw (not owned; nullptr or empty lists show an empty chart) and the axis captions.
    void SetLists(const tLogValueLists *pLists, const QString &pPressureCaption, const QString &pTemperatureCaption);
    void Clear();

    // Pixel columns that carry a curve after the last paint (for tests: a drawn log is not a blank chart).
    int DrawnColumns() const { return mDrawnColumns; }

    QSize sizeHint() const override { return {360, 240}; }
    QSize minimumSizeHint() const override { return {200, 140}; }

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    struct tColumn
    {
        float PressureMin, PressureMax, TemperatureMin, TemperatureMax;
    };

    void ComputeRanges();
    void ComputeColumns(int pWidth);

    const tLogValueLists *mLists = nullptr;
    qsizetype mRows = 0;
    bool mTemperature = false;
    QString mPressureCaption;
    QString mTemperatureCaption;
    double mPressureLow = 0, mPressureHigh = 1, mTemperatureLow = 0, mTemperatureHigh = 1;
    QVector<tColumn> mColumns; // one per pixel column of the plot area, for the width in mColumnsWidth
    int mColumnsWidth = -1;
    int mDrawnColumns = 0;
};

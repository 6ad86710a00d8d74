#pragma once

#include <QList>
#include <QPointF>
#include <QVector>

#include <functional>

class tLogValueLists;

// One pixel column of a log's chart: the smallest and the largest pressure, temperature and band value of the
// rows that fall into it (infinite when it has none, so the curve leaves a gap there).
struct tChartColumn
{
    float PressureMin, PressureMax, TemperatureMin, TemperatureMax, BandMin, BandMax;
    // Every row of the column lacks both values: the instrument was silent there (the curve never bridges that).
    bool Silent = false;
};

// The rows of a log reduced to the pixel columns of a chart: a curve of a million values is drawn as one stroke per
// column from its smallest to its largest value, on the screen and in a printed protocol alike.
struct tChartColumns
{
    QVector<tChartColumn> Columns;
    // The value range of the columns (infinite bounds when nothing is drawn).
    double PressureLow = 0, PressureHigh = 0, TemperatureLow = 0, TemperatureHigh = 0;

    // The rows from pFirstRow up to pEndRow (exclusive) of pLists over at most pWidth columns (one per row when
    // there are fewer rows). pTemperature: fill the temperature too; pBand: the minimum and maximum band, whose
    // lists may be shorter than the rows and are spread over them. Error readings leave no value.
    static tChartColumns Reduce(const tLogValueLists &pLists, qsizetype pRows, qsizetype pFirstRow, qsizetype pEndRow,
                                int pWidth, bool pTemperature, bool pBand);

    // The curve of one quantity (pTemperature: the temperature, else the pressure) through pColumns: each column a
    // stroke from its smallest to its largest value, entered at the end nearer to where the curve comes from and
    // joined to the next column; a column without a value (error readings only) ends a line, but for
    // pJoinSingleGaps (a column per row: a single error reading) one such column between two values does not,
    // unless the instrument was silent there. pX
    // gives a column's x, pY a value's y. Drawn the same on the screen and in the protocol.
    static QList<QList<QPointF>> Lines(const QVector<tChartColumn> &pColumns, bool pTemperature,
                                       const std::function<double(int)> &pX, const std::function<double(float)> &pY,
                                       bool pJoinSingleGaps = false);

    // The axes of a chart. Pad widens a value range so that a flat curve still has a height and the curve keeps
    // off the edges (an infinite range becomes 0..1).
    static void Pad(double &pLow, double &pHigh);
    // Round tick positions covering pLow..pHigh with about pCount steps, and the decimals their labels need.
    static QVector<double> Ticks(double pLow, double pHigh, int pCount);
    static int Decimals(const QVector<double> &pTicks);
};

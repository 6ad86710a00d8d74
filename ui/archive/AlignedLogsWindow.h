#pragma once

#include "archive/LogArchive.h"

#include <QList>
#include <QStringList>

class QWidget;

// Several stored logs on one time axis: each log's times shifted by the clock offset its instrument had against the
// computer when it was downloaded, so that the logs of instruments whose clocks differ line up. A log whose offset
// is not known is shown as it is and said so; a damaged log is left out and said so.
struct tAlignedLogs
{
    // A line per log, in the order given (the n-th log is place n): which log it is and how its times were taken.
    QStringList Lines;
    // The stacked trend's series: the place, its name and the rows (ms since Origin) with their values.
    struct tSeries
    {
        int Place = 0;
        QString Name;
        QVector<double> TimesMs;
        QVector<float> Pressure;
        QVector<float> Temperature;
        QString PressureUnit;
        QString TemperatureUnit;
    };
    QList<tSeries> Series;
    tDateTime Origin = 0; // the earliest shifted time of all, where the axis's milliseconds count from

    static tAlignedLogs Of(const QList<tArchivedLog> &pLogs);
};

// Opens the logs pLogs on one time axis in the stacked trend, in a window of its own; the window.
QWidget *OpenAlignedLogs(const QList<tArchivedLog> &pLogs, QWidget *pParent);

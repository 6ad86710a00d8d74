#pragma once

#include "analysis/TestEvaluation.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <utility>

class tLogValueLists;

// The figures of an evaluated test period as label and value texts, in the interface's language: the same lines in
// the logger page and in the protocol.
class tTestFigures
{
    Q_DECLARE_TR_FUNCTIONS(tTestFigures)

public:
    using tRows = QList<std::pair<QString, QString>>;

    // Period, counts and the statistics of item by item.
    static tRows PeriodRows(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists);
    static tRows StatisticsRows(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists);
    // The pressure test: limits, drop, verdict and reason, the correction or why there is none (when a test or the
    // correction was asked for). Empty when neither was.
    static tRows PressureTestRows(const tTestEvaluation &pEvaluation, const tTestSettings &pSettings,
                                  const tLogValueLists &pLists);
    // The SF6 leak rate (empty for other logs).
    static tRows LeakRateRows(const tTestEvaluation &pEvaluation);

    // A time stamp of the log: date and time, or the time since the start for a log counted from it.
    static QString StampText(double pStamp, bool pRelative, bool pMilliseconds = false);
    // A number with the decimals the figure needs (four; two for temperatures and percentages).
    static QString Number(double pValue, int pDecimals = 4);
    // The error readings named: their times, the first few and how many more.
    static QString ErrorReadingsText(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists);
};

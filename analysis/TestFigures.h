#pragma once

#include "analysis/TestEvaluation.h"

#include <QCoreApplication>
#include <QString>

class tLogValueLists;

// How the figures of a test period are written, in the interface's language: the same numbers and times in the
// test tab, the protocol and the command line.
class tTestFigures
{
    Q_DECLARE_TR_FUNCTIONS(tTestFigures)

public:
    // A time stamp of the log: date and time, or the time since the start for a log counted from it.
    static QString StampText(double pStamp, bool pRelative, bool pMilliseconds = false);
    // A number with the decimals the figure needs (four; two for temperatures and percentages).
    static QString Number(double pValue, int pDecimals = 4);
    // The error readings named: their times, the first few and how many more.
    static QString ErrorReadingsText(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists);
};

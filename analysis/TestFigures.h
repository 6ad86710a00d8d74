#pragma once

#include "analysis/TestEvaluation.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

class tLogValueLists;

// How the figures of a test period are written, in the interface's language: the same numbers and times in the
// test tab, the protocol and the command line. Numbers are grouped as the language groups them (964.842,959).
class tTestFigures
{
    Q_DECLARE_TR_FUNCTIONS(tTestFigures)

public:
    // A time stamp of the log: date and time as the language writes them ("03.03.2026 08:00:00"), or the time since
    // the start for a log counted from it. The instrument's clock has no zone, and none is written.
    static QString StampText(double pStamp, bool pRelative, bool pMilliseconds = false);
    // The same stamp for the JSON, the same in every language: "2026-03-03 08:00:00".
    static QString StampIso(double pStamp, bool pRelative, bool pMilliseconds = false);
    // A time stamp of pLists as people read it: its date and time wherever the log has them (a Tesmo log counts from
    // its header's start), else the time since the log's start.
    static QString StampText(const tLogValueLists &pLists, double pStamp, bool pMilliseconds = false);
    // The same for the JSON, in ISO.
    static QString StampIso(const tLogValueLists &pLists, double pStamp, bool pMilliseconds = false);
    // A number with the decimals the figure needs (four; two for temperatures and percentages).
    static QString Number(double pValue, int pDecimals = 4);
    // A figure as a program or a person gave it: its own digits, no trailing zeros ("150", "0,03").
    static QString Plain(double pValue);
    // A small figure such as an uncertainty: at least pDecimals decimals and two significant digits.
    static QString Precise(double pValue, int pDecimals = 4);
    // Two figures that a reason compares, with as many decimals (from pDecimals on) as it takes to tell them apart.
    static std::pair<QString, QString> Distinct(double pFirst, double pSecond, int pDecimals = 4);
    // A span of time: below a minute in seconds with their fractions ("59,5 s"), else h:mm:ss.
    static QString Duration(double pSeconds);
    // Two spans a reason compares, told apart where they differ (fractions of a second where it takes them).
    static std::pair<QString, QString> Durations(double pFirst, double pSecond);
    // A long span rounded up: minutes below an hour ("20 min"), whole hours ("41 h"), from three days on with the
    // days ("15 Tage (358 h)").
    static QString Hours(double pSeconds);
    // The error readings named: their times, the first few and how many more.
    static QString ErrorReadingsText(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists);

    // What the sections call the value of the log: its test, its drop and its rise.
    struct tWords
    {
        QString Test;      // "Druckprüfung", "Dichteprüfung"
        QString Drop;      // "Druckabfall", "Dichteabfall"
        QString AllowedDrop;
        QString Rose;      // "Der Druck stieg um %1"
    };
    static tWords Words(tTestEvaluator::tQuantity pQuantity);
};

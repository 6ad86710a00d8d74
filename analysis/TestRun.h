#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

struct tLogHeaderInfo;
class tLogValueLists;
struct tTestSettings;
struct tTestEvaluation;

// What the steps of one evaluation share: the log, the settings, the result they fill in, and what the first
// pass over the period found, on which the later steps build.
struct tTestRun
{
    const tLogHeaderInfo &Header;
    const tLogValueLists &Lists;
    const tTestSettings &Settings;
    tTestEvaluation &Result;

    // The rows of the first and the last valid value of the period.
    qsizetype FirstValid = -1;
    qsizetype LastValid = -1;
    // The sum and the extremes of the valid values, and their mean as the later sums about it take it.
    long double Sum = 0;
    double Minimum = 0;
    double Maximum = 0;
    long double Mean = 0;
    // The sum of the squared deviations from the mean.
    long double SquaredDeviations = 0;
    // The least-squares line through the valid values of the period (time in seconds from the first valid value):
    // its slope per second, its value at the start, the sum of the squared time deviations (0: no line) and the sum
    // of the squared residuals.
    long double Slope = 0;
    long double LineStart = 0;
    long double Sxx = 0;
    long double SquaredResiduals = 0;

    // A test program's steps: the names its expressions read (the inputs' figures, the test pressure, the
    // instrument's figures, all pressures in the program's unit), and how a value of the log reads in that unit.
    QHash<QString, double> Names{};
    double ToProgramUnit = 1;
    QString ProgramUnit{};
    // The step of the logged values, and whether it is the instrument's (told, or seen in the log's changes).
    double Resolution = 0;
    bool ResolutionKnown = false;
    // Whether the instrument is fit for the program (false: a requirement it misses), and why not.
    bool InstrumentSuitable = true;
    QString InstrumentReason{};
};

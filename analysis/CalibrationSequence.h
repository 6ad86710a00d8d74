#pragma once

#include "analysis/TestProgram.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The order of a calibration check as data: how often the range is run through before anything is read (preloads),
// the test points as percent of the range, the series that approach them (up or down), how long each point is held
// before it is read and how long the top of the range is held between an up and a down series, and the points whose
// repeated approach gives the repeatability. Read from a file like the test programs: the shipped sequences, and a
// user's own in ~/.local/share/velk-qvt/calibration-sequences/; a file that does not read as a sequence is refused
// whole, with its line and column.
struct tCalibrationSequence
{
    Q_DECLARE_TR_FUNCTIONS(tCalibrationSequence)

public:
    static constexpr int cFormatVersion = 1;
    static constexpr qsizetype cMaxFileBytes = 64 * 1024;
    // Points a series may have: more is no check but a characterisation.
    static constexpr qsizetype cMaxPoints = 21;

    enum class tDirection { Up, Down };

    QString Id;
    tProgramText Name;
    tProgramText Method;      // the rule book and its sequence ("DKD-R 6-1, Ablauf A")
    int Preloads = 0;
    double PreloadHoldSeconds = 30; // the top of a preload held this long
    QList<double> Points;     // percent of the range, rising, the first 0 and the last 100
    QList<tDirection> Series;
    double HoldSeconds = 30;
    double TopHoldSeconds = 120;
    // Points (percent, among Points) approached again from below after the series, RepeatCount times each.
    QList<double> RepeatPoints;
    int RepeatCount = 0;
    QString Origin;           // "resource" or the file's path

    // Raises eTestProgramError naming pName, the line and the column.
    static tCalibrationSequence Read(const QByteArray &pJson, const QString &pName);

    // One reading the sequence asks for: the point (its index in Points) and how it is approached.
    struct tStep
    {
        int Point = 0;
        tDirection Direction = tDirection::Up;
        int Series = 0;   // the series (0 …), or -1: a repetition after the series
        bool Top = false; // the top of a down series: held TopHoldSeconds before it is read
    };
    // Every reading in the order it is taken.
    QList<tStep> Steps() const;
    // The pressures of the points in an instrument's range: from zero (or the range's low end where that is above
    // zero) to its high end.
    QList<double> Pressures(double pRangeLow, double pRangeHigh) const;
};

// The sequences to choose from: the shipped ones, then the user's own (the same id replaces a shipped one).
class tCalibrationSequences
{
    Q_DECLARE_TR_FUNCTIONS(tCalibrationSequences)

public:
    static tCalibrationSequences Load();
    static tCalibrationSequences LoadFolder(const QString &pFolder);
    static QString UserFolder();

    const QList<std::shared_ptr<const tCalibrationSequence>> &Sequences() const { return mSequences; }
    // By id, or by the short names the command line takes (A, B, C of the DKD-R 6-1, "basic" of the EURAMET cg-17).
    std::shared_ptr<const tCalibrationSequence> Find(const QString &pName) const;
    const QStringList &Errors() const { return mErrors; }

private:
    void Add(const QString &pFolder);

    QList<std::shared_ptr<const tCalibrationSequence>> mSequences;
    QStringList mErrors;
};

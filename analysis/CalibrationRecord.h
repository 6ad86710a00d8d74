#pragma once

#include "analysis/CalibrationCheck.h"
#include "analysis/CalibrationRun.h"
#include "hardware/devices/Customization.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <cmath>
#include <optional>

// An instrument of a check (the one checked, or the reference) as it told itself, its range in its main unit.
struct tCalibrationParty
{
    tDevice Family = tDevice::Tesmo;
    QString Model;
    QString Serial;
    QString Firmware;
    QString CalibrationDate; // its last calibration, as it tells it (yyyy-mm-dd)
    QString Certificate;     // the reference's calibration certificate
    QString Unit;
    double RangeLow = 0;
    double RangeHigh = 0;
    double Accuracy = 0;     // percent of the span
    // The reference's expanded uncertainty (k = 2) in the check's unit; from its accuracy where it was not given.
    double Uncertainty = 0;
    bool UncertaintyFromAccuracy = false;

    // A reference instrument's limit of error (its accuracy of its span) as a rectangle, expanded with k = 2, in
    // pUnit: its uncertainty where none was given.
    double UncertaintyOfAccuracy(const QString &pUnit) const;

    QJsonObject Json() const;
    static tCalibrationParty FromJson(const QJsonObject &pObject);
};

// The instrument's adjustment (it shows raw·span + offset), offset in the check's unit.
struct tCalibrationFacts
{
    QString Unit;
    double Offset = 0;
    double Span = 1;
};

// One run of the sequence: its readings and their evaluation.
struct tCalibrationRunRecord
{
    QString Name; // "as found", "as left"
    QDateTime Started;
    QDateTime Ended;
    bool Cancelled = false;
    QList<tCalibrationReading> Readings;
    tCalibrationResult Result;

    QJsonObject Json() const;
    // The instrument's temperature over the readings (least and most; NaN where none was told).
    std::pair<double, double> TemperatureRange() const;
};

// The adjustment offered after the "as found" run: what the instrument held, what the fit asks for, whether it was
// written and what the instrument holds since.
struct tCalibrationAdjustmentRecord
{
    double OldOffset = std::nan("");
    double OldSpan = std::nan("");
    double NewOffset = std::nan("");
    double NewSpan = std::nan("");
    bool Written = false;
    QDateTime WrittenAt;
    double WrittenOffset = std::nan("");
    double WrittenSpan = std::nan("");
    QString Refused; // why it was not written

    bool Offered() const { return std::isfinite(NewSpan); }
    QJsonObject Json() const;
};

// Everything a check says: who, what against what, how, the runs and the verdict. What the archive keeps (as its
// JSON, with the readings) and what the certificate shows.
struct tCalibrationRecord
{
    tCalibrationParty Instrument;
    tCalibrationParty Reference;
    bool ManualReference = false;
    tCalibrationSequence Sequence;
    tCalibrationFigures Figures;
    tStabilityRule Stability;
    QString Technician;
    QString Customer;
    QString Company;
    tCalibrationRunRecord AsFound;
    tCalibrationAdjustmentRecord Adjustment;
    std::optional<tCalibrationRunRecord> AsLeft;
    QDateTime Finished;
    int IntervalDays = 365;

    // The verdict of the last run (as left where there was one).
    tCalibrationVerdict Verdict() const;
    const tCalibrationRunRecord &Last() const { return AsLeft ? *AsLeft : AsFound; }
    QDate NextDue() const { return Finished.toUTC().date().addDays(IntervalDays); }
    QJsonObject Json() const;
    // The readings alone, in a fixed text form: what the certificate's digest covers (one line a reading: run, point,
    // direction, series, time, reference, instrument, temperature).
    QByteArray ReadingsText() const;
    QByteArray ReadingsSha256() const; // hex
};

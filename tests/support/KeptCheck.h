#pragma once

// A calibration check as the archive keeps it, made up for the tests and previews that list or show kept checks.

#include "analysis/CalibrationRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

// A check of pModel pSerial that found every point of 0 … pHigh pUnit off by pOffset, finished pDaysAgo days ago with
// the interval pInterval (days); the tolerance a quarter per cent of the range.
inline tCalibrationRecord MadeUpCheck(const QString &pModel, const QString &pSerial, const QString &pUnit, double pHigh,
                                      double pOffset, int pDaysAgo, int pInterval)
{
    tCalibrationRecord record;
    record.Instrument.Family = tDevice::Tesmo;
    record.Instrument.Model = pModel;
    record.Instrument.Serial = pSerial;
    record.Figures = {pUnit, 0, pHigh, pHigh / 400, pHigh / 100000, pHigh / 8000, tDecisionRule::SimpleAcceptance};
    const QList<double> nominal{0, pHigh / 2, pHigh};
    for (int i = 0; i < 3; ++i) {
        tCalibrationReading reading;
        reading.Point = i;
        reading.Reference = nominal[i];
        reading.Instrument = nominal[i] + pOffset;
        record.AsFound.Readings << reading;
    }
    record.AsFound.Result = tCalibrationCheck::Evaluate(nominal, record.AsFound.Readings, record.Figures);
    record.Finished = QDateTime::currentDateTimeUtc().addDays(-pDaysAgo);
    record.IntervalDays = pInterval;
    return record;
}

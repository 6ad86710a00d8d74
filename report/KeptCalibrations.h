#pragma once

#include "analysis/CalibrationRecord.h"
#include "report/CalibrationCertificate.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class tLogArchive;

// A calibration check as the archive keeps it.
struct tKeptCalibration
{
    qint64 Id = 0;
    tDevice Family = tDevice::Tesmo;
    QString Model;
    QString Serial;
    QString Number;
    QDateTime MadeAt; // UTC
    QString Verdict;  // tCalibrationCheck::VerdictCode
    QDate NextDue;
    bool Adjusted = false;
    QJsonObject Record; // the check's record (tCalibrationRecord::Json)
    QByteArray Sha256;  // of the certificate's PDF, hex
    QByteArray Pdf;     // only from Load
    bool Damaged = false; // the record or the PDF no longer is what was kept

    // The unit of the check's figures (the instrument's unit then).
    QString Unit() const;
    // The largest error of the "as found" run, as the history's drift shows it (NaN where the record has none).
    double AsFoundLargestError() const;
    // The errors of the "as found" run's points (NaN where a point had no reading).
    QList<double> AsFoundErrors() const;
    // The adjustment the check wrote, for its undoing: the instrument's offset and span before it; none where it
    // wrote none.
    std::optional<std::pair<double, double>> AdjustmentBefore() const;
    // The same with the old offset in pUnit (the unit the instrument shows now); none also where the check kept its
    // offset in no pressure unit.
    std::optional<std::pair<double, double>> AdjustmentBefore(const QString &pUnit) const;
    // Whether the check is of the instrument pFamily pSerial: only its own check's adjustment is written back.
    bool IsOf(tDevice pFamily, const QString &pSerial) const { return Family == pFamily && Serial == pSerial; }
};

// The archive keeps every calibration check with its record (the readings, the evaluation, the adjustment offered and
// written with the values before it) and its certificate; each one is a new row with its journal entry, nothing is
// changed. The history of an instrument lists its checks, oldest first: the drift of its errors and when the next
// check is due.
class tKeptCalibrations
{
    Q_DECLARE_TR_FUNCTIONS(tKeptCalibrations)

public:
    // Keeps the check: its certificate's number is made in the archive's write transaction (the instrument's serial
    // number, the day and the check of that day), pMakePdf paints the certificate with it. The row as kept (with its
    // PDF). Raises eArchiveError.
    static tKeptCalibration Keep(tLogArchive &pArchive, const tCalibrationRecord &pRecord,
                                 const std::function<QByteArray(const QString &pNumber)> &pMakePdf);
    // The checks of one instrument, oldest first, without their PDFs.
    static QList<tKeptCalibration> History(tLogArchive &pArchive, tDevice pFamily, const QString &pSerial);
    // The drift of the largest error as found from each check to the one before it, pHistory oldest first: NaN for
    // the first and where either check has no such error.
    static QList<double> Drift(const QList<tKeptCalibration> &pHistory);
    // The interval (days) of the last check of pHistory (oldest first): the instrument's own; none without a sound one.
    static std::optional<int> LastInterval(const QList<tKeptCalibration> &pHistory);
    // Every instrument's latest check, the next due first.
    static QList<tKeptCalibration> Latest(tLogArchive &pArchive);
    // Journals that the adjustment pKept wrote was written back (pWhat: the values).
    static void JournalUndo(tLogArchive &pArchive, const tKeptCalibration &pKept, const QString &pWhat);
    // The same with the instrument's adjustment before and after the writing.
    static void JournalUndo(tLogArchive &pArchive, const tKeptCalibration &pKept, const tCalibrationFacts &pBefore,
                            const tCalibrationFacts &pAfter);
    // The check with its PDF, or none.
    static std::optional<tKeptCalibration> Load(tLogArchive &pArchive, qint64 pId);
};

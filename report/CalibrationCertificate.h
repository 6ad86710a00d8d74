#pragma once

#include "analysis/CalibrationRecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QPageSize>
#include <QString>

#include <optional>

class QIODevice;
class QPagedPaintDevice;

// What the certificate of a check shows besides the check's record: its number (on every page), the program's
// version and the moment it was made.
struct tCertificateData
{
    tCalibrationRecord Record;
    QString Number;
    QString ProgramVersion;
    QDateTime Created;
    std::optional<QPageSize> PageSize;
};

// The PDF certificate of a calibration check, in the language of the interface: title and number (with "page /
// pages" on every page), the company and the customer, the instrument and its condition as found, the reference and
// its traceability, the method and the sequence with the stability rule, the conditions (the instrument's
// temperature, the dates), the "as found" table, the adjustment, the "as left" table (errors, hysteresis,
// repeatability and the expanded uncertainty per point), what the budget includes, the decision rule and the
// verdict, the next check's date, the person and a signature line, and the SHA-256 of the raw readings in every
// page's footer.
class tCalibrationCertificate
{
    Q_DECLARE_TR_FUNCTIONS(tCalibrationCertificate)

public:
    // A number no other check of the archive has: the instrument's serial number, the day and the check of that day.
    static QString Number(const QString &pSerial, const QDate &pDay, int pOfTheDay);
    // Raises eException with a message that names the file.
    static void WritePdf(const QString &pFile, const tCertificateData &pData);
    static QByteArray PdfBytes(const tCertificateData &pData);
    static int Paint(QPagedPaintDevice &pDevice, const tCertificateData &pData);

private:
    static void Render(QIODevice &pDevice, const tCertificateData &pData);
};

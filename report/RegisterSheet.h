#pragma once

#include "archive/ArchiveJournal.h"
#include "archive/Register.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// What the record sheet for the authority holds: the register, the pieces of equipment (objects) it covers, and the
// journal's last entry at the moment it is made, whose digest a later check of the archive holds against it.
struct tRegisterSheetData
{
    tRegister Register;
    QList<qint64> Objects; // first versions; empty: every object of the register
    qint64 JournalSeq = 0;
    QByteArray JournalSha256;
    bool JournalSound = true;
    QDateTime Created;
    QString ProgramVersion;

    // The objects covered, in the order of their sites and names.
    QList<const tRegisterObject *> Covered() const;
};

// The record of one or all pieces of equipment as the F-gas rules ask it to be kept: per SF6 compartment the gas
// and its nominal charge, every quantity added and recovered (with its cylinder, company and certificate), the leak
// checks with their results and protocols, the totals, the leak rate's trend and the day it would reach the alarm
// density, and who wrote each entry; corrected entries shown with what corrects them. At its end the journal's last
// entry and digest. As a PDF record sheet (in the language of the interface) and as a CSV file.
class tRegisterSheet
{
    Q_DECLARE_TR_FUNCTIONS(tRegisterSheet)

public:
    // Writes the PDF sheet (complete or not at all). Raises eException naming the file.
    static void WritePdf(const QString &pFile, const tRegisterSheetData &pData);
    // The CSV file: ";"-separated, one row per entry, numbers with a point, dates ISO; the journal's line last.
    static QByteArray Csv(const tRegisterSheetData &pData);
};

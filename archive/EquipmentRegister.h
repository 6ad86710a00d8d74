#pragma once

#include "archive/LogArchive.h"
#include "archive/Register.h"

#include <QCoreApplication>

// The equipment register in the archive: sites, objects, measuring points, gas added and recovered, leak checks and
// the logs' assignments to measuring points. Nothing is changed in place: every write is a new row with its journal
// entry (a correction names the row it corrects and why), a deletion hides an entry and records why. Every write
// checks what it is given first and raises eArchiveError with what is wrong, so the window and the command line
// refuse alike.
class tEquipmentRegister
{
    Q_DECLARE_TR_FUNCTIONS(tEquipmentRegister)

public:
    explicit tEquipmentRegister(tLogArchive &pArchive) : mArchive(pArchive) {}

    tRegister Read();

    // Writes the entry as a new row: a new entry (pCorrects 0), or the correction of the current version pCorrects
    // of the same entry, with its reason. The new row's key.
    qint64 Write(const tRegisterSite &pSite, qint64 pCorrects = 0, const QString &pReason = QString());
    qint64 Write(const tRegisterObject &pObject, qint64 pCorrects = 0, const QString &pReason = QString());
    qint64 Write(const tMeasuringPoint &pPoint, qint64 pCorrects = 0, const QString &pReason = QString());
    qint64 Write(const tGasEntry &pEntry, qint64 pCorrects = 0, const QString &pReason = QString());
    qint64 Write(const tLeakCheck &pCheck, qint64 pCorrects = 0, const QString &pReason = QString());
    // Assigns the log pLogId to the measuring point pPointRoot (0: to none); the newest assignment counts.
    qint64 Assign(qint64 pLogId, qint64 pPointRoot, const QString &pNote = QString());
    // Hides the current version pId of an entry of pTable ("sites", "objects", "points", "gas", "leak_checks"). An
    // entry dated less than five years ago needs the deletion's second confirmation.
    void Delete(const QString &pTable, qint64 pId, const tDeletion &pDeletion);

    // The day an entry counts from for the retention: a gas entry's or leak check's date, else the day it was
    // written.
    static QDate RetentionDay(const tRegister &pRegister, const QString &pTable, qint64 pId);

private:
    qint64 Insert(const QString &pTable, const QList<QVariant> &pValues, qint64 pCorrects, const QString &pReason,
                  const QString &pWhat, const std::function<void(const tRegister &)> &pCheck);

    tLogArchive &mArchive;
};

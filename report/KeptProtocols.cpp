#include "report/KeptProtocols.h"

#include "archive/ArchiveSchema.h"
#include "archive/ArchiveTransaction.h"
#include "archive/LogArchive.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

QByteArray tKeptProtocols::Key(const tProtocolData &pData)
{
    QJsonArray shown;
    for (const auto &[name, value] : tTestSection::ShownRows(pData.Evaluation.Sections))
        shown.append(QJsonArray{name, value});
    const QJsonObject said{
        {QStringLiteral("archiveId"), pData.ArchiveId},
        {QStringLiteral("log"), QString::fromLatin1(pData.Sha256)},
        {QStringLiteral("logNumber"), pData.LogNumber},
        {QStringLiteral("instrument"),
         QJsonArray{pData.Instrument.Model, pData.Instrument.Serial, pData.Instrument.Firmware, pData.Instrument.Tag}},
        {QStringLiteral("parties"), QJsonArray{pData.Parties.Company, pData.Parties.Technician, pData.Parties.Customer,
                                               pData.Parties.Site, pData.Parties.Object}},
        {QStringLiteral("testType"), pData.Evaluation.TestType},
        {QStringLiteral("figures"), tTestSection::Json(pData.Evaluation.Sections)},
        {QStringLiteral("shown"), shown},
        {QStringLiteral("period"), QJsonArray{double(pData.Evaluation.Start), double(pData.Evaluation.End),
                                              double(pData.Evaluation.FirstRow), double(pData.Evaluation.EndRow)}},
        {QStringLiteral("evidence"), pData.Evidence ? QJsonArray{pData.Evidence->FileName,
                                                                 QString::fromLatin1(pData.Evidence->Sha256)}
                                                    : QJsonArray{}},
        {QStringLiteral("valueTable"), pData.ValueTable ? pData.TableStepSeconds : -1.0},
        {QStringLiteral("page"), pData.PageSize ? pData.PageSize->key() : QStringLiteral("default")},
        {QStringLiteral("language"), QLocale().name()},
        {QStringLiteral("program"), pData.ProgramVersion},
    };
    return QCryptographicHash::hash(QJsonDocument(said).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256).toHex();
}

tKeptProtocol tKeptProtocols::Keep(tLogArchive &pArchive, const tProtocolData &pData, const QByteArray &pPdf,
                                   const QString &pFileName)
{
    const tArchiveTable &table = tArchiveSchema::Protocols();
    const QByteArray key = Key(pData);
    const QString visible = tArchiveJournal::Visible(table.Name(), QStringLiteral("protocols.id"));
    tKeptProtocol kept;
    pArchive.WriteTransaction(tr("das Protokoll konnte nicht im Archiv abgelegt werden"),
                              [&](tArchiveTransaction &pTransaction) {
        kept = tKeptProtocol();
        // The same protocol kept before, if its file still matches its digest; a damaged one is replaced.
        QSqlQuery same = pTransaction.Run(
            QStringLiteral("SELECT id, substr(sha256, 1, 65), replaces, CASE WHEN length(pdf) <= %1 THEN pdf END, "
                           "substr(made_at, 1, 40) FROM "
                           "protocols WHERE log_id = ? AND key_sha256 = ? AND %2 ORDER BY id DESC")
                .arg(table.Fields()[table.IndexOf(QStringLiteral("pdf"))].MaxLength)
                .arg(visible),
            {pData.ArchiveId, QString::fromLatin1(key)});
        while (same.next()) {
            const QByteArray pdf = same.value(3).toByteArray();
            const QByteArray digest = same.value(1).toString().toLatin1();
            if (!same.value(3).isNull() && QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex() == digest) {
                kept.Id = same.value(0).toLongLong();
                kept.Replaces = same.value(2).toLongLong();
                kept.MadeBefore = true;
                kept.Pdf = pdf;
                kept.Sha256 = digest;
                kept.MadeAt = QDateTime::fromString(same.value(4).toString(), Qt::ISODateWithMs);
                break;
            }
        }
        same.finish();
        const QString name = pFileName.isEmpty() ? QStringLiteral("") : pFileName.left(500);
        const QString handedOut = name.isEmpty() ? QStringLiteral(", printed") : QStringLiteral(", file ") + name;
        if (kept.MadeBefore) {
            // Handed out again: the kept file byte for byte, and the journal says when, to whom and as what.
            tJournalEntry journal;
            journal.Act = QStringLiteral("reissue");
            journal.Subject = table.Name();
            journal.SubjectId = kept.Id;
            journal.What = QStringLiteral("protocol %1 of log %2 (%3 %4) handed out again%5, the kept file SHA-256 %6")
                               .arg(kept.Id)
                               .arg(pData.ArchiveId)
                               .arg(pData.Instrument.Model, pData.Instrument.Serial, handedOut,
                                    QString::fromLatin1(kept.Sha256));
            tArchiveJournal::Append(pTransaction, journal);
            return;
        }
        // A new protocol replaces the newest one of the same log.
        QSqlQuery newest = pTransaction.Run(
            QStringLiteral("SELECT max(id) FROM protocols WHERE log_id = ? AND %1").arg(visible), {pData.ArchiveId});
        if (newest.next())
            kept.Replaces = newest.value(0).toLongLong();
        newest.finish();
        kept.Pdf = pPdf;
        kept.Sha256 = QCryptographicHash::hash(pPdf, QCryptographicHash::Sha256).toHex();
        kept.MadeAt = (pData.Created.isValid() ? pData.Created : QDateTime::currentDateTime()).toUTC();
        tJournalEntry journal;
        journal.Act = QStringLiteral("protocol");
        journal.Corrects = kept.Replaces;
        journal.What = QStringLiteral("protocol of log %1 (%2 %3)%4%5")
                           .arg(pData.ArchiveId)
                           .arg(pData.Instrument.Model, pData.Instrument.Serial)
                           .arg(handedOut)
                           .arg(kept.Replaces > 0 ? QStringLiteral(", replaces protocol %1").arg(kept.Replaces)
                                                  : QString());
        kept.Id = pTransaction.Insert(table,
                                      {pData.ArchiveId, kept.MadeAt.toString(Qt::ISODateWithMs), name,
                                       QString::fromLatin1(key), QString::fromLatin1(kept.Sha256), qint64(pPdf.size()),
                                       kept.Replaces, pPdf},
                                      journal);
    });
    return kept;
}

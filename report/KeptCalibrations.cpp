#include "report/KeptCalibrations.h"

#include "archive/ArchiveSchema.h"
#include "archive/ArchiveTransaction.h"
#include "archive/LogArchive.h"
#include "analysis/ProgramStep.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace
{
// What the list reads of a row: everything but the PDF, each text up to its bound.
QString ListedColumns(const tArchiveTable &pTable)
{
    QStringList columns{QStringLiteral("id")};
    for (const tArchiveTable::tField &field : pTable.Fields()) {
        const QString name = QString::fromLatin1(field.Name);
        if (name == u"pdf")
            continue;
        if (field.Type == tArchiveTable::Text)
            columns << QStringLiteral("substr(%1, 1, %2) AS %1").arg(name).arg(field.MaxLength);
        else if (field.Type == tArchiveTable::Bytes)
            columns << QStringLiteral("CASE WHEN length(%1) <= %2 THEN %1 END AS %1").arg(name).arg(field.MaxLength);
        else
            columns << name;
    }
    return columns.join(QStringLiteral(", "));
}

tKeptCalibration ReadRow(const QSqlQuery &pQuery)
{
    tKeptCalibration kept;
    const QSqlRecord record = pQuery.record();
    auto value = [&](const char *pName) { return pQuery.value(record.indexOf(QLatin1String(pName))); };
    kept.Id = value("id").toLongLong();
    const QString family = value("family").toString();
    for (const tDevice device : AllDevices)
        if (DeviceCodeNames[device] == family)
            kept.Family = device;
    kept.Model = value("model").toString();
    kept.Serial = value("serial").toString();
    kept.Number = value("number").toString();
    kept.MadeAt = QDateTime::fromString(value("made_at").toString(), Qt::ISODateWithMs);
    kept.Verdict = value("verdict").toString();
    kept.NextDue = QDate::fromString(value("next_due").toString(), Qt::ISODate);
    kept.Adjusted = value("adjusted").toLongLong() != 0;
    kept.Sha256 = value("sha256").toString().toLatin1();
    const QVariant json = value("record");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    kept.Damaged = json.isNull() || error.error != QJsonParseError::NoError || !document.isObject();
    kept.Record = document.object();
    return kept;
}

double JsonFigure(const QJsonValue &pValue)
{
    return pValue.isDouble() ? pValue.toDouble() : std::nan("");
}
} // namespace

QString tKeptCalibration::Unit() const
{
    return Record.value(QStringLiteral("unit")).toString();
}

double tKeptCalibration::AsFoundLargestError() const
{
    return JsonFigure(Record.value(QStringLiteral("asFound")).toObject().value(QStringLiteral("largestError")));
}

QList<double> tKeptCalibration::AsFoundErrors() const
{
    QList<double> errors;
    const QJsonArray points = Record.value(QStringLiteral("asFound")).toObject().value(QStringLiteral("points")).toArray();
    for (const QJsonValue &point : points)
        errors << JsonFigure(point.toObject().value(QStringLiteral("error")));
    return errors;
}

std::optional<std::pair<double, double>> tKeptCalibration::AdjustmentBefore() const
{
    const QJsonObject adjustment = Record.value(QStringLiteral("adjustment")).toObject();
    if (!adjustment.value(QStringLiteral("written")).toBool())
        return std::nullopt;
    const double offset = JsonFigure(adjustment.value(QStringLiteral("oldOffset")));
    const double span = JsonFigure(adjustment.value(QStringLiteral("oldSpan")));
    if (!std::isfinite(offset) || !std::isfinite(span))
        return std::nullopt;
    return std::pair<double, double>(offset, span);
}

std::optional<std::pair<double, double>> tKeptCalibration::AdjustmentBefore(const QString &pUnit) const
{
    const std::optional<std::pair<double, double>> before = AdjustmentBefore();
    if (!before)
        return std::nullopt;
    const auto factor = tProgramStep::UnitFactor(Unit(), pUnit);
    if (!factor)
        return std::nullopt;
    return std::pair<double, double>(before->first * *factor, before->second);
}

QList<double> tKeptCalibrations::Drift(const QList<tKeptCalibration> &pHistory)
{
    // Each drift in the later check's unit: an instrument whose unit was changed between two checks drifts by the
    // earlier error converted, and by nothing where the two units cannot be converted.
    QList<double> drift;
    double previous = std::nan("");
    QString previousUnit;
    for (const tKeptCalibration &kept : pHistory) {
        const double error = kept.AsFoundLargestError();
        const std::optional<double> factor =
            previousUnit == kept.Unit() ? std::optional<double>(1.0) : tProgramStep::UnitFactor(previousUnit, kept.Unit());
        drift << (std::isfinite(previous) && std::isfinite(error) && factor ? error - previous * *factor : std::nan(""));
        previous = error;
        previousUnit = kept.Unit();
    }
    return drift;
}

std::optional<int> tKeptCalibrations::LastInterval(const QList<tKeptCalibration> &pHistory)
{
    if (pHistory.isEmpty())
        return std::nullopt;
    const int days = pHistory.last().Record.value(QStringLiteral("intervalDays")).toInt();
    return days >= 1 && days <= 3650 ? std::optional<int>(days) : std::nullopt;
}

tKeptCalibration tKeptCalibrations::Keep(tLogArchive &pArchive, const tCalibrationRecord &pRecord,
                                         const std::function<QByteArray(const QString &)> &pMakePdf)
{
    const tArchiveTable &table = tArchiveSchema::Calibrations();
    tKeptCalibration kept;
    const QDateTime made = (pRecord.Finished.isValid() ? pRecord.Finished : QDateTime::currentDateTimeUtc()).toUTC();
    const QByteArray json = QJsonDocument(pRecord.Json()).toJson(QJsonDocument::Compact);
    pArchive.WriteTransaction(tr("die Kalibrierung konnte nicht im Archiv abgelegt werden"),
                              [&](tArchiveTransaction &pTransaction) {
        kept = tKeptCalibration();
        const QString family = tArchiveSchema::FamilyCode(pRecord.Instrument.Family);
        const QString day = made.toString(QStringLiteral("yyyy-MM-dd"));
        // The checks of the instrument that day before this one (hidden ones too: a number is never given twice).
        QSqlQuery count = pTransaction.Run(
            QStringLiteral("SELECT count(*) FROM calibrations WHERE family = ? AND serial = ? AND substr(made_at, 1, 10) = ?"),
            {family, pRecord.Instrument.Serial, day});
        const int before = count.next() ? count.value(0).toInt() : 0;
        count.finish();
        kept.Family = pRecord.Instrument.Family;
        kept.Model = pRecord.Instrument.Model;
        kept.Serial = pRecord.Instrument.Serial;
        kept.MadeAt = made;
        kept.Number = tCalibrationCertificate::Number(pRecord.Instrument.Serial, made.date(), before + 1);
        kept.Verdict = tCalibrationCheck::VerdictCode(pRecord.Verdict());
        kept.NextDue = pRecord.NextDue();
        kept.Adjusted = pRecord.Adjustment.Written;
        kept.Record = pRecord.Json();
        kept.Pdf = pMakePdf(kept.Number);
        kept.Sha256 = QCryptographicHash::hash(kept.Pdf, QCryptographicHash::Sha256).toHex();
        tJournalEntry journal;
        journal.Act = QStringLiteral("calibration");
        journal.What = QStringLiteral("calibration %1 of %2 %3: %4%5")
                           .arg(kept.Number, kept.Model, kept.Serial, kept.Verdict,
                                kept.Adjusted ? QStringLiteral(", adjusted") : QString());
        kept.Id = pTransaction.Insert(table,
                                      {family, kept.Model, kept.Serial, made.toString(Qt::ISODateWithMs), kept.Number,
                                       kept.Verdict, kept.NextDue.toString(Qt::ISODate), qint64(kept.Adjusted ? 1 : 0),
                                       json, QString::fromLatin1(kept.Sha256), kept.Pdf},
                                      journal);
    });
    return kept;
}

QList<tKeptCalibration> tKeptCalibrations::History(tLogArchive &pArchive, tDevice pFamily, const QString &pSerial)
{
    const tArchiveTable &table = tArchiveSchema::Calibrations();
    QList<tKeptCalibration> history;
    pArchive.ReadTransaction(tr("die Kalibrierungen konnten nicht gelesen werden"), [&](tArchiveTransaction &pTransaction) {
        history.clear();
        QSqlQuery rows = pTransaction.Run(
            QStringLiteral("SELECT %1 FROM calibrations WHERE family = ? AND serial = ? AND %2 ORDER BY made_at, id")
                .arg(ListedColumns(table), tArchiveJournal::Visible(table.Name(), QStringLiteral("calibrations.id"))),
            {tArchiveSchema::FamilyCode(pFamily), pSerial});
        while (rows.next())
            history << ReadRow(rows);
    });
    return history;
}

QList<tKeptCalibration> tKeptCalibrations::Latest(tLogArchive &pArchive)
{
    const tArchiveTable &table = tArchiveSchema::Calibrations();
    QList<tKeptCalibration> latest;
    pArchive.ReadTransaction(tr("die Kalibrierungen konnten nicht gelesen werden"), [&](tArchiveTransaction &pTransaction) {
        latest.clear();
        QSqlQuery rows = pTransaction.Run(
            QStringLiteral("SELECT %1 FROM calibrations c WHERE %2 AND NOT EXISTS (SELECT 1 FROM calibrations n WHERE "
                           "n.family = c.family AND n.serial = c.serial AND n.id > c.id AND %3)")
                .arg(ListedColumns(table).replace(QStringLiteral("id, "), QStringLiteral("c.id AS id, "), Qt::CaseSensitive),
                     tArchiveJournal::Visible(table.Name(), QStringLiteral("c.id")),
                     tArchiveJournal::Visible(table.Name(), QStringLiteral("n.id"))));
        while (rows.next())
            latest << ReadRow(rows);
    });
    std::sort(latest.begin(), latest.end(),
              [](const tKeptCalibration &a, const tKeptCalibration &b) { return a.NextDue < b.NextDue; });
    return latest;
}

std::optional<tKeptCalibration> tKeptCalibrations::Load(tLogArchive &pArchive, qint64 pId)
{
    const tArchiveTable &table = tArchiveSchema::Calibrations();
    std::optional<tKeptCalibration> kept;
    pArchive.ReadTransaction(tr("die Kalibrierung konnte nicht gelesen werden"), [&](tArchiveTransaction &pTransaction) {
        kept.reset();
        QSqlQuery row = pTransaction.Run(
            QStringLiteral("SELECT %1, CASE WHEN length(pdf) <= %2 THEN pdf END AS pdf FROM calibrations WHERE id = ? AND %3")
                .arg(ListedColumns(table))
                .arg(table.Fields()[table.IndexOf(QStringLiteral("pdf"))].MaxLength)
                .arg(tArchiveJournal::Visible(table.Name(), QStringLiteral("calibrations.id"))),
            {pId});
        if (!row.next())
            return;
        kept = ReadRow(row);
        kept->Pdf = row.value(row.record().indexOf(QStringLiteral("pdf"))).toByteArray();
        if (QCryptographicHash::hash(kept->Pdf, QCryptographicHash::Sha256).toHex() != kept->Sha256)
            kept->Damaged = true;
    });
    return kept;
}

void tKeptCalibrations::JournalUndo(tLogArchive &pArchive, const tKeptCalibration &pKept, const QString &pWhat)
{
    pArchive.WriteTransaction(tr("die Rücknahme der Justage konnte nicht im Archiv vermerkt werden"),
                              [&](tArchiveTransaction &pTransaction) {
        tJournalEntry entry;
        entry.Act = QStringLiteral("undo-adjustment");
        entry.Subject = tArchiveSchema::Calibrations().Name();
        entry.SubjectId = pKept.Id;
        entry.What = QStringLiteral("adjustment of calibration %1 (%2 %3) written back: %4")
                         .arg(pKept.Number, pKept.Model, pKept.Serial, pWhat.left(300));
        pTransaction.Journal(entry);
    });
}

void tKeptCalibrations::JournalUndo(tLogArchive &pArchive, const tKeptCalibration &pKept, const tCalibrationFacts &pBefore,
                                    const tCalibrationFacts &pAfter)
{
    auto number = [](double pValue) { return QString::number(pValue, 'g', 12); };
    JournalUndo(pArchive, pKept,
                QStringLiteral("offset %1 -> %2 %3, span %4 -> %5")
                    .arg(number(pBefore.Offset), number(pAfter.Offset), pBefore.Unit, number(pBefore.Span),
                         number(pAfter.Span)));
}

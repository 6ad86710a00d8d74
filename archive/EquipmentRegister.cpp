#include "archive/EquipmentRegister.h"

#include "archive/ArchiveSchema.h"
#include "archive/ArchiveTransaction.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <cmath>

namespace {

const QStringList cTables{QStringLiteral("sites"), QStringLiteral("objects"), QStringLiteral("points"),
                          QStringLiteral("gas"), QStringLiteral("leak_checks"), QStringLiteral("assignments")};

const tArchiveTable &TableOf(const QString &pName)
{
    for (const tArchiveTable *table : tArchiveSchema::JournaledTables())
        if (table->Name() == pName)
            return *table;
    throw eArchiveError(QStringLiteral("no register table %1").arg(pName));
}

// What the journal says of each row: when, by whom, why; and which rows are hidden.
struct tWritten
{
    QDateTime At;
    QString By;
    QString Reason;
};

QString Text(const QString &pText) { return pText.isNull() ? QStringLiteral("") : pText.trimmed(); }
QVariant Optional(const std::optional<double> &pValue) { return pValue ? *pValue : -1.0; }
std::optional<double> Optional(const QVariant &pValue)
{
    const double value = pValue.toDouble();
    return value >= 0 ? std::optional<double>(value) : std::nullopt;
}
QString DateText(const QDate &pDate) { return pDate.toString(Qt::ISODate); }

// Reads every row of pTable in the order of its keys, each with its columns in the table's order.
QList<QPair<qint64, QList<QVariant>>> Rows(tArchiveTransaction &pTransaction, const tArchiveTable &pTable)
{
    QSqlQuery query = pTransaction.Run(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                           .arg(pTable.Columns(pTransaction.Postgres()), pTable.Name(), pTable.Key()));
    const int key = query.record().indexOf(pTable.Key());
    QList<QPair<qint64, QList<QVariant>>> rows;
    while (query.next())
        rows.append({query.value(key).toLongLong(), pTable.Values(query)});
    return rows;
}

template <class T>
void Load(tArchiveTransaction &pTransaction, const QString &pTable, QList<T> &pList,
          const QHash<QPair<QString, qint64>, tWritten> &pWritten, const QSet<QPair<QString, qint64>> &pHidden,
          const std::function<T(const QList<QVariant> &)> &pMake)
{
    const tArchiveTable &table = TableOf(pTable);
    const int corrects = table.IndexOf(QStringLiteral("corrects"));
    QHash<qint64, int> index;
    for (const auto &[id, values] : Rows(pTransaction, table)) {
        T entry = pMake(values);
        entry.Row.Id = id;
        entry.Row.Corrects = values.value(corrects).toLongLong();
        entry.Row.Root = id;
        if (const auto found = index.constFind(entry.Row.Corrects); entry.Row.Corrects > 0 && found != index.cend()) {
            entry.Row.Root = pList[*found].Row.Root;
            pList[*found].Row.CorrectedBy = id;
        }
        const tWritten written = pWritten.value({pTable, id});
        entry.Row.Written = written.At;
        entry.Row.WrittenBy = written.By;
        entry.Row.Reason = written.Reason;
        entry.Row.Hidden = pHidden.contains({pTable, id});
        index.insert(id, int(pList.size()));
        pList << entry;
    }
}

bool Finite(double pValue, double pMost) { return std::isfinite(pValue) && pValue >= 0 && pValue <= pMost; }

// Whether the row pId of pTable is the current version of its entry; none when there is no such row.
std::optional<bool> IsCurrent(const tRegister &pRegister, const QString &pTable, qint64 pId)
{
    std::optional<bool> current;
    const auto look = [&](const auto &pList) {
        for (const auto &entry : pList)
            if (entry.Row.Id == pId)
                current = entry.Row.Current();
    };
    if (pTable == u"sites")
        look(pRegister.Sites);
    else if (pTable == u"objects")
        look(pRegister.Objects);
    else if (pTable == u"points")
        look(pRegister.Points);
    else if (pTable == u"gas")
        look(pRegister.Gas);
    else if (pTable == u"leak_checks")
        look(pRegister.Checks);
    return current;
}

// The register as the transaction sees it.
tRegister ReadIn(tArchiveTransaction &pTransaction)
{
    tRegister reg;
    {
        QHash<QPair<QString, qint64>, tWritten> written;
        QSet<QPair<QString, qint64>> hidden;
        QSqlQuery journal = pTransaction.Run(
            QStringLiteral("SELECT subject, subject_id, act, substr(at, 1, 40), substr(technician, 1, 200), "
                           "substr(login, 1, 200), substr(reason, 1, 1000) FROM journal WHERE subject IN ('%1') ORDER BY seq")
                .arg(cTables.join(QStringLiteral("', '"))));
        while (journal.next()) {
            const QPair<QString, qint64> row{journal.value(0).toString(), journal.value(1).toLongLong()};
            if (journal.value(2).toString() == u"delete") {
                hidden.insert(row);
                continue;
            }
            const QString technician = journal.value(4).toString();
            written.insert(row, {QDateTime::fromString(journal.value(3).toString(), Qt::ISODateWithMs),
                                 technician.isEmpty() ? journal.value(5).toString() : technician,
                                 journal.value(6).toString()});
        }
        journal.finish();
        Load<tRegisterSite>(pTransaction, QStringLiteral("sites"), reg.Sites, written, hidden, [](const QList<QVariant> &v) {
            tRegisterSite site;
            site.Name = v[0].toString();
            site.Address = v[1].toString();
            site.Note = v[2].toString();
            return site;
        });
        Load<tRegisterObject>(pTransaction, QStringLiteral("objects"), reg.Objects, written, hidden,
                              [](const QList<QVariant> &v) {
                                  tRegisterObject object;
                                  object.SiteId = v[0].toLongLong();
                                  object.Kind = v[1].toString();
                                  object.Name = v[2].toString();
                                  object.Note = v[3].toString();
                                  return object;
                              });
        Load<tMeasuringPoint>(pTransaction, QStringLiteral("points"), reg.Points, written, hidden,
                              [](const QList<QVariant> &v) {
                                  tMeasuringPoint point;
                                  point.ObjectId = v[0].toLongLong();
                                  point.Kind = v[1].toString();
                                  point.Name = v[2].toString();
                                  point.Tag = v[3].toString();
                                  point.Gas = v[4].toString();
                                  point.NominalKg = v[5].toDouble();
                                  point.RatedDensity = v[6].toDouble();
                                  point.AlarmDensity = v[7].toDouble();
                                  point.VolumeLitres = v[8].toDouble();
                                  point.Material = v[9].toString();
                                  point.Note = v[10].toString();
                                  return point;
                              });
        Load<tGasEntry>(pTransaction, QStringLiteral("gas"), reg.Gas, written, hidden, [](const QList<QVariant> &v) {
            tGasEntry entry;
            entry.PointId = v[0].toLongLong();
            entry.Kind = v[1].toString() == u"recovered" ? tGasEntry::Recovered : tGasEntry::Added;
            entry.Kg = v[2].toDouble();
            entry.Date = QDate::fromString(v[3].toString(), Qt::ISODate);
            entry.Cylinder = v[4].toString();
            entry.Company = v[5].toString();
            entry.Certificate = v[6].toString();
            entry.Note = v[7].toString();
            return entry;
        });
        Load<tLeakCheck>(pTransaction, QStringLiteral("leak_checks"), reg.Checks, written, hidden,
                         [](const QList<QVariant> &v) {
                             tLeakCheck check;
                             check.PointId = v[0].toLongLong();
                             check.Date = QDate::fromString(v[1].toString(), Qt::ISODate);
                             check.Method = v[2].toString();
                             check.Tight = v[3].toString() != u"leaking";
                             check.RatePercentPerYear = Optional(v[4]);
                             check.Density = Optional(v[5]);
                             check.ProtocolId = v[6].toLongLong();
                             check.LogId = v[7].toLongLong();
                             check.Note = v[8].toString();
                             return check;
                         });
        for (const auto &[id, values] : Rows(pTransaction, tArchiveSchema::Assignments())) {
            if (hidden.contains({QStringLiteral("assignments"), id}))
                continue;
            if (values[1].toLongLong() > 0)
                reg.PointOfLog.insert(values[0].toLongLong(), values[1].toLongLong());
            else
                reg.PointOfLog.remove(values[0].toLongLong());
        }
    }
    return reg;
}

} // namespace

tRegister tEquipmentRegister::Read()
{
    tRegister reg;
    mArchive.ReadTransaction(tr("das Anlagenregister konnte nicht gelesen werden"),
                             [&](tArchiveTransaction &pTransaction) { reg = ReadIn(pTransaction); });
    return reg;
}

qint64 tEquipmentRegister::Insert(const QString &pTable, const QList<QVariant> &pValues, qint64 pCorrects,
                                  const QString &pReason, const QString &pWhat,
                                  const std::function<void(const tRegister &)> &pCheck)
{
    const QString what = tr("der Eintrag konnte nicht ins Anlagenregister geschrieben werden");
    if (pCorrects > 0 && pReason.trimmed().isEmpty())
        throw eArchiveError(tr("%1: eine Korrektur braucht einen Grund").arg(what));
    QList<QVariant> values = pValues;
    if (pTable != u"assignments")
        values << pCorrects;
    qint64 id = 0;
    mArchive.WriteTransaction(what, [&](tArchiveTransaction &pTransaction) {
        // What it refers to and corrects, as the register stands in the same transaction.
        const tRegister current = ReadIn(pTransaction);
        if (pCorrects > 0) {
            const std::optional<bool> valid = IsCurrent(current, pTable, pCorrects);
            if (!valid)
                throw eArchiveError(tr("%1: es gibt keinen Eintrag %2 dieser Art").arg(what).arg(pCorrects));
            if (!*valid)
                throw eArchiveError(
                    tr("%1: Eintrag %2 ist nicht die gültige Fassung (schon korrigiert oder gelöscht)").arg(what).arg(pCorrects));
        }
        pCheck(current);
        tJournalEntry journal;
        journal.Act = pTable == u"assignments" ? QStringLiteral("assign")
                                               : (pCorrects > 0 ? QStringLiteral("correct") : QStringLiteral("register"));
        journal.Corrects = pCorrects;
        journal.Reason = pReason.trimmed();
        journal.What = pWhat;
        id = pTransaction.Insert(TableOf(pTable), values, journal);
    });
    return id;
}

namespace {

// A refusal of an entry: what is wrong with it, in the user's words.
[[noreturn]] void Refuse(const QString &pWhy)
{
    throw eArchiveError(QCoreApplication::translate("tEquipmentRegister", "Der Eintrag wird nicht geschrieben: %1").arg(pWhy));
}

void CheckName(const QString &pName)
{
    if (pName.trimmed().isEmpty())
        Refuse(QCoreApplication::translate("tEquipmentRegister", "er braucht einen Namen"));
    if (pName.trimmed().size() > 200)
        Refuse(QCoreApplication::translate("tEquipmentRegister", "der Name ist länger als 200 Zeichen"));
}

void CheckDate(const QDate &pDate)
{
    // A record of work done: not before such equipment existed, not beyond tomorrow (a clock a day off).
    if (!pDate.isValid() || pDate < QDate(1950, 1, 1) || pDate > QDate::currentDate().addDays(1))
        Refuse(QCoreApplication::translate("tEquipmentRegister", "das Datum fehlt oder liegt in der Zukunft"));
}

void CheckText(const QString &pText, int pLongest)
{
    if (pText.size() > pLongest)
        Refuse(QCoreApplication::translate("tEquipmentRegister", "ein Text ist länger als %1 Zeichen").arg(pLongest));
}

const tMeasuringPoint &Sf6Point(const tRegister &pRegister, qint64 pRoot)
{
    const tMeasuringPoint *point = pRegister.Point(pRoot);
    if (!point)
        Refuse(QCoreApplication::translate("tEquipmentRegister", "es gibt keine Messstelle %1").arg(pRoot));
    if (!point->IsSf6())
        Refuse(QCoreApplication::translate("tEquipmentRegister", "die Messstelle %1 ist kein SF6-Gasraum").arg(pRoot));
    return *point;
}

// The largest charge of one compartment the register takes: far beyond any switchgear's.
constexpr double cMostKg = 100000;
constexpr double cMostDensity = 1000;
constexpr double cMostRate = 100;

} // namespace

qint64 tEquipmentRegister::Write(const tRegisterSite &pSite, qint64 pCorrects, const QString &pReason)
{
    CheckName(pSite.Name);
    CheckText(pSite.Address, 500);
    CheckText(pSite.Note, 2000);
    return Insert(QStringLiteral("sites"), {Text(pSite.Name), Text(pSite.Address), Text(pSite.Note)}, pCorrects, pReason,
                  QStringLiteral("site %1").arg(pSite.Name.trimmed()), [](const tRegister &) {});
}

qint64 tEquipmentRegister::Write(const tRegisterObject &pObject, qint64 pCorrects, const QString &pReason)
{
    CheckName(pObject.Name);
    CheckText(pObject.Kind, 40);
    CheckText(pObject.Note, 2000);
    return Insert(QStringLiteral("objects"), {pObject.SiteId, Text(pObject.Kind), Text(pObject.Name), Text(pObject.Note)},
                  pCorrects, pReason, QStringLiteral("object %1 (%2) of site %3").arg(pObject.Name.trimmed(), pObject.Kind).arg(pObject.SiteId),
                  [&](const tRegister &pRegister) {
                      if (!pRegister.Site(pObject.SiteId))
                          Refuse(tr("es gibt keinen Standort %1").arg(pObject.SiteId));
                  });
}

qint64 tEquipmentRegister::Write(const tMeasuringPoint &pPoint, qint64 pCorrects, const QString &pReason)
{
    CheckName(pPoint.Name);
    CheckText(pPoint.Tag, 200);
    CheckText(pPoint.Material, 200);
    CheckText(pPoint.Note, 2000);
    if (pPoint.Kind != u"sf6" && pPoint.Kind != u"line")
        Refuse(tr("eine Messstelle ist ein SF6-Gasraum (sf6) oder eine Leitung (line)"));
    if (!Finite(pPoint.NominalKg, cMostKg) || !Finite(pPoint.RatedDensity, cMostDensity)
        || !Finite(pPoint.AlarmDensity, cMostDensity) || !Finite(pPoint.VolumeLitres, 1e9))
        Refuse(tr("Füllmenge, Dichte und Volumen sind Zahlen von 0 an"));
    if (pPoint.IsSf6() && (!(pPoint.NominalKg > 0) || !(pPoint.RatedDensity > 0)))
        Refuse(tr("ein SF6-Gasraum braucht seine Nennfüllmenge (kg) und seine Bemessungsfülldichte (kg/m³)"));
    if (pPoint.IsSf6() && pPoint.AlarmDensity >= pPoint.RatedDensity)
        Refuse(tr("die Alarmdichte liegt nicht unter der Bemessungsfülldichte"));
    const QString gas = pPoint.IsSf6() && pPoint.Gas.trimmed().isEmpty() ? QStringLiteral("SF6") : Text(pPoint.Gas);
    CheckText(gas, 40);
    return Insert(QStringLiteral("points"),
                  {pPoint.ObjectId, pPoint.Kind, Text(pPoint.Name), Text(pPoint.Tag), gas, pPoint.NominalKg,
                   pPoint.RatedDensity, pPoint.AlarmDensity, pPoint.VolumeLitres, Text(pPoint.Material), Text(pPoint.Note)},
                  pCorrects, pReason,
                  QStringLiteral("%1 point %2 of object %3").arg(pPoint.Kind, pPoint.Name.trimmed()).arg(pPoint.ObjectId),
                  [&](const tRegister &pRegister) {
                      if (!pRegister.Object(pPoint.ObjectId))
                          Refuse(tr("es gibt kein Objekt %1").arg(pPoint.ObjectId));
                  });
}

qint64 tEquipmentRegister::Write(const tGasEntry &pEntry, qint64 pCorrects, const QString &pReason)
{
    if (!(pEntry.Kg > 0) || !Finite(pEntry.Kg, cMostKg))
        Refuse(tr("die Gasmenge ist eine Zahl über 0 kg"));
    CheckDate(pEntry.Date);
    for (const QString &text : {pEntry.Cylinder, pEntry.Company, pEntry.Certificate})
        CheckText(text, 200);
    CheckText(pEntry.Note, 2000);
    if (pEntry.Company.trimmed().isEmpty())
        Refuse(tr("das ausführende Unternehmen fehlt"));
    return Insert(QStringLiteral("gas"),
                  {pEntry.PointId, tGasEntry::KindCode(pEntry.Kind), pEntry.Kg, DateText(pEntry.Date),
                   Text(pEntry.Cylinder), Text(pEntry.Company), Text(pEntry.Certificate), Text(pEntry.Note)},
                  pCorrects, pReason,
                  QStringLiteral("gas %1 %2 kg on %3, point %4")
                      .arg(tGasEntry::KindCode(pEntry.Kind))
                      .arg(pEntry.Kg)
                      .arg(DateText(pEntry.Date))
                      .arg(pEntry.PointId),
                  [&](const tRegister &pRegister) { Sf6Point(pRegister, pEntry.PointId); });
}

qint64 tEquipmentRegister::Write(const tLeakCheck &pCheck, qint64 pCorrects, const QString &pReason)
{
    CheckDate(pCheck.Date);
    CheckText(pCheck.Method, 200);
    CheckText(pCheck.Note, 2000);
    if (pCheck.Method.trimmed().isEmpty())
        Refuse(tr("das Prüfverfahren fehlt"));
    if ((pCheck.RatePercentPerYear && !Finite(*pCheck.RatePercentPerYear, cMostRate))
        || (pCheck.Density && !Finite(*pCheck.Density, cMostDensity)))
        Refuse(tr("Leckrate und Dichte sind Zahlen von 0 an"));
    return Insert(QStringLiteral("leak_checks"),
                  {pCheck.PointId, DateText(pCheck.Date), Text(pCheck.Method),
                   pCheck.Tight ? QStringLiteral("tight") : QStringLiteral("leaking"), Optional(pCheck.RatePercentPerYear),
                   Optional(pCheck.Density), pCheck.ProtocolId, pCheck.LogId, Text(pCheck.Note)},
                  pCorrects, pReason,
                  QStringLiteral("leak check on %1, point %2: %3").arg(DateText(pCheck.Date)).arg(pCheck.PointId)
                      .arg(pCheck.Tight ? QStringLiteral("tight") : QStringLiteral("leaking")),
                  [&](const tRegister &pRegister) { Sf6Point(pRegister, pCheck.PointId); });
}

qint64 tEquipmentRegister::Assign(qint64 pLogId, qint64 pPointRoot, const QString &pNote)
{
    CheckText(pNote, 2000);
    qint64 id = 0;
    // The log must be one the archive lists.
    bool known = false;
    for (const tArchiveEntry &entry : mArchive.List())
        known = known || entry.Id == pLogId;
    if (!known)
        Refuse(tr("das Archiv hat keinen Log %1").arg(pLogId));
    id = Insert(QStringLiteral("assignments"), {pLogId, pPointRoot, Text(pNote)}, 0, QString(),
                pPointRoot > 0 ? QStringLiteral("log %1 to point %2").arg(pLogId).arg(pPointRoot)
                               : QStringLiteral("log %1 to no point").arg(pLogId),
                [&](const tRegister &pRegister) {
                    if (pPointRoot > 0 && !pRegister.Point(pPointRoot))
                        Refuse(tr("es gibt keine Messstelle %1").arg(pPointRoot));
                });
    return id;
}

QDate tEquipmentRegister::RetentionDay(const tRegister &pRegister, const QString &pTable, qint64 pId)
{
    const auto day = [&](const auto &pList, bool pDated) {
        for (const auto &entry : pList)
            if (entry.Row.Id == pId) {
                if constexpr (requires { entry.Date; })
                    if (pDated && entry.Date.isValid())
                        return entry.Date;
                return entry.Row.Written.toLocalTime().date();
            }
        return QDate();
    };
    if (pTable == u"gas")
        return day(pRegister.Gas, true);
    if (pTable == u"leak_checks")
        return day(pRegister.Checks, true);
    if (pTable == u"sites")
        return day(pRegister.Sites, false);
    if (pTable == u"objects")
        return day(pRegister.Objects, false);
    if (pTable == u"points")
        return day(pRegister.Points, false);
    return QDate();
}

void tEquipmentRegister::Delete(const QString &pTable, qint64 pId, const tDeletion &pDeletion)
{
    const QString what = tr("der Eintrag %1 konnte nicht gelöscht werden").arg(pId);
    if (!cTables.contains(pTable) || pTable == u"assignments")
        throw eArchiveError(QStringLiteral("no register table %1").arg(pTable));
    if (pDeletion.Reason.trimmed().isEmpty())
        throw eArchiveError(tr("%1: eine Löschung braucht einen Grund").arg(what));
    mArchive.WriteTransaction(what, [&](tArchiveTransaction &pTransaction) {
        const tRegister current = ReadIn(pTransaction);
        const QDate day = RetentionDay(current, pTable, pId);
        if (!day.isValid())
            throw eArchiveError(tr("%1: es gibt keinen solchen Eintrag").arg(what));
        if (!IsCurrent(current, pTable, pId).value_or(false))
            throw eArchiveError(tr("%1: der Eintrag ist nicht die gültige Fassung (schon korrigiert oder gelöscht)").arg(what));
        const bool within = tLogArchive::WithinRetention(day.startOfDay());
        if (within && !pDeletion.RetentionConfirmed)
            throw eArchiveError(tr("%1: der Eintrag ist jünger als %2 Jahre; seine Löschung muss zweimal bestätigt werden")
                                    .arg(what)
                                    .arg(tLogArchive::cRetentionYears));
        tJournalEntry journal;
        journal.Act = QStringLiteral("delete");
        journal.Subject = pTable;
        journal.SubjectId = pId;
        journal.Reason = pDeletion.Reason.trimmed();
        journal.What = QStringLiteral("%1 row %2%3").arg(pTable).arg(pId).arg(
            within ? QStringLiteral(", within the retention period, confirmed twice") : QString());
        pTransaction.Journal(journal);
    });
}

#include "archive/Register.h"

namespace {

template <class T> const T *CurrentOf(const QList<T> &pRows, qint64 pRoot)
{
    for (const T &row : pRows)
        if (row.Row.Root == pRoot && row.Row.Current())
            return &row;
    return nullptr;
}

template <class T> QList<const T *> History(const QList<T> &pRows, qint64 pRoot)
{
    QList<const T *> found;
    for (const T &row : pRows)
        if (row.Row.Root == pRoot)
            found << &row;
    return found;
}

} // namespace

const tRegisterSite *tRegister::Site(qint64 pRoot) const { return CurrentOf(Sites, pRoot); }
const tRegisterObject *tRegister::Object(qint64 pRoot) const { return CurrentOf(Objects, pRoot); }
const tMeasuringPoint *tRegister::Point(qint64 pRoot) const { return CurrentOf(Points, pRoot); }

QList<const tRegisterObject *> tRegister::ObjectsOf(qint64 pSiteRoot) const
{
    QList<const tRegisterObject *> found;
    for (const tRegisterObject &object : Objects)
        if (object.Row.Current() && object.SiteId == pSiteRoot)
            found << &object;
    return found;
}

QList<const tMeasuringPoint *> tRegister::PointsOf(qint64 pObjectRoot) const
{
    QList<const tMeasuringPoint *> found;
    for (const tMeasuringPoint &point : Points)
        if (point.Row.Current() && point.ObjectId == pObjectRoot)
            found << &point;
    return found;
}

QList<const tGasEntry *> tRegister::GasOf(qint64 pPointRoot) const
{
    QList<const tGasEntry *> found;
    for (const tGasEntry &entry : Gas)
        if (entry.Row.Current() && entry.PointId == pPointRoot)
            found << &entry;
    std::stable_sort(found.begin(), found.end(), [](const tGasEntry *a, const tGasEntry *b) { return a->Date < b->Date; });
    return found;
}

QList<const tLeakCheck *> tRegister::ChecksOf(qint64 pPointRoot) const
{
    QList<const tLeakCheck *> found;
    for (const tLeakCheck &check : Checks)
        if (check.Row.Current() && check.PointId == pPointRoot)
            found << &check;
    std::stable_sort(found.begin(), found.end(), [](const tLeakCheck *a, const tLeakCheck *b) { return a->Date < b->Date; });
    return found;
}

QList<qint64> tRegister::LogsOf(qint64 pPointRoot) const
{
    QList<qint64> logs;
    for (auto it = PointOfLog.cbegin(); it != PointOfLog.cend(); ++it)
        if (it.value() == pPointRoot)
            logs << it.key();
    return logs;
}

QList<const tGasEntry *> tRegister::GasHistory(qint64 pRoot) const { return History(Gas, pRoot); }
QList<const tLeakCheck *> tRegister::CheckHistory(qint64 pRoot) const { return History(Checks, pRoot); }

tGasTotals tRegister::Totals(qint64 pPointRoot) const
{
    tGasTotals totals;
    if (const tMeasuringPoint *point = Point(pPointRoot))
        totals.ChargeKg = point->NominalKg;
    for (const tGasEntry *entry : GasOf(pPointRoot)) {
        (entry->Kind == tGasEntry::Added ? totals.AddedKg : totals.RecoveredKg) += entry->Kg;
        ++totals.Entries;
    }
    return totals;
}

tGasTotals tRegister::ObjectTotals(qint64 pObjectRoot) const
{
    tGasTotals totals;
    for (const tMeasuringPoint *point : PointsOf(pObjectRoot)) {
        if (!point->IsSf6())
            continue;
        const tGasTotals one = Totals(point->Row.Root);
        totals.ChargeKg += one.ChargeKg;
        totals.AddedKg += one.AddedKg;
        totals.RecoveredKg += one.RecoveredKg;
        totals.Entries += one.Entries;
    }
    return totals;
}

qint64 tRegister::ProposedPoint(const QString &pTag) const
{
    const QString tag = pTag.trimmed();
    if (tag.isEmpty())
        return 0;
    qint64 found = 0;
    for (const tMeasuringPoint &point : Points) {
        if (!point.Row.Current() || point.Tag.trimmed().compare(tag, Qt::CaseInsensitive) != 0)
            continue;
        if (found != 0)
            return 0;
        found = point.Row.Root;
    }
    return found;
}

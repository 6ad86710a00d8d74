#include "ui/archive/ArchiveTableModel.h"

#include "core/DateTime.h"

#include <QColor>
#include <QLocale>

#include <limits>

namespace {

QString StartText(tDateTime pStart)
{
    // A Tesmo log counts its time from its start and carries no date of its own.
    if (pStart <= 0)
        return QString();
    return WallClockText(pStart, LocaleDatePattern() + QStringLiteral(" HH:mm"));
}

} // namespace

QString tArchiveTableModel::LogNameText(const tArchiveEntry &pEntry)
{
    // A recording of the live values has no name on the instrument: what it is stands there instead.
    // A recording of a workplace names its set, which its sibling recordings of the other instruments share.
    if (pEntry.Origin == tLogOrigin::Recording && !pEntry.RecordingSet.isEmpty())
        return tr("Messplatz-Aufzeichnung „%1“").arg(pEntry.RecordingSet);
    return pEntry.Origin == tLogOrigin::Recording ? tr("Aufzeichnung der Live-Werte") : pEntry.LogName;
}

QString tArchiveTableModel::ClockText(const tArchiveEntry &pEntry)
{
    // A recording was stamped by the computer's clock: there is no other clock to tell.
    if (pEntry.Origin == tLogOrigin::Recording)
        return QStringLiteral("–");
    if (!pEntry.ClockOffsetSeconds)
        return tr("unbekannt");
    const double seconds = *pEntry.ClockOffsetSeconds;
    return tr("%1 s").arg((seconds > 0 ? QStringLiteral("+") : QString()) + QLocale().toString(seconds, 'f', 0));
}

QString tArchiveTableModel::RenewedDigestText()
{
    return tr("Prüfsumme bei der Übernahme ins neue Format neu berechnet");
}

QString tArchiveTableModel::Described(const tArchiveEntry &pEntry)
{
    const QString log = pEntry.Origin == tLogOrigin::Recording  ? tr("Aufzeichnung")
                        : pEntry.Origin == tLogOrigin::Imported ? tr("Import „%1“").arg(pEntry.LogName)
                                                                 : tr("Log %1").arg(pEntry.LogNumber);
    const QString what = QStringLiteral("%1 %2, %3").arg(pEntry.Instrument.Model, pEntry.Instrument.Serial, log);
    return pEntry.Start > 0 ? tr("%1 vom %2").arg(what, StartText(pEntry.Start)) : what;
}

QString tArchiveTableModel::DamageText(const tArchiveCheck &pCheck)
{
    QStringList parts;
    if (pCheck.EntryDamaged)
        parts << tr("ein Feld seines Eintrags ist länger, als das Programm es schreibt");
    if (pCheck.HeaderDiffers)
        parts << tr("sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein");
    if (pCheck.RecordsDiffer)
        parts << tr("seine Werte stimmen nicht mehr mit ihrer Prüfsumme überein");
    if (pCheck.DigestDiffers)
        parts << tr("die gespeicherte Prüfsumme des ganzen Logs stimmt nicht mehr");
    return parts.join(QStringLiteral("; "));
}

void tArchiveTableModel::MarkDamaged(qint64 pId, const QString &pWhy)
{
    mDamage.insert(pId, pWhy);
    for (int row = 0; row < mEntries.size(); ++row)
        if (mEntries.at(row).Id == pId)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::ForegroundRole, Qt::ToolTipRole});
}

void tArchiveTableModel::SetEntries(QList<tArchiveEntry> pEntries)
{
    beginResetModel();
    mEntries = std::move(pEntries);
    mSearchTexts.clear();
    mSearchTexts.reserve(mEntries.size());
    for (int row = 0; row < mEntries.size(); ++row) {
        const tArchiveEntry &entry = mEntries.at(row);
        // A row that holds more than the program ever writes is damaged as listed, before it is opened.
        if (entry.Damaged) {
            tArchiveCheck check;
            check.EntryDamaged = true;
            mDamage.insert(entry.Id, DamageText(check));
        }
        mSearchTexts << QStringList{entry.Instrument.Model, entry.Instrument.Serial, entry.Instrument.Tag,
                                    LogNameText(entry), entry.Unit, entry.Instrument.Firmware}
                            .join(QLatin1Char('\n'))
                            .toLower();
    }
    endResetModel();
}

void tArchiveTableModel::Remove(qint64 pId)
{
    for (int row = 0; row < mEntries.size(); ++row)
        if (mEntries.at(row).Id == pId) {
            beginRemoveRows({}, row, row);
            mEntries.removeAt(row);
            mSearchTexts.removeAt(row);
            mDamage.remove(pId);
            endRemoveRows();
            return;
        }
}

int tArchiveTableModel::rowCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : int(mEntries.size());
}

int tArchiveTableModel::columnCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : ColumnCount;
}

QString tArchiveTableModel::SearchText(int pRow) const
{
    return mSearchTexts.value(pRow);
}

QVariant tArchiveTableModel::data(const QModelIndex &pIndex, int pRole) const
{
    if (!pIndex.isValid() || pIndex.row() >= mEntries.size())
        return {};
    const tArchiveEntry &entry = mEntries.at(pIndex.row());
    if (pRole == Qt::TextAlignmentRole) {
        if (pIndex.column() == colValues || pIndex.column() == colDuration || pIndex.column() == colLog
            || pIndex.column() == colClock)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (pRole == SortRole) {
        switch (pIndex.column()) {
        case colStart: return entry.Start;
        case colLog: return entry.LogNumber;
        case colDuration: return entry.DurationDays;
        case colValues: return entry.Rows;
        case colDownloaded: return entry.DownloadedAt;
        case colClock:
            return entry.ClockOffsetSeconds ? *entry.ClockOffsetSeconds : -std::numeric_limits<double>::infinity();
        default: pRole = Qt::DisplayRole;
        }
    }
    const auto damage = mDamage.constFind(entry.Id);
    if (pRole == Qt::ForegroundRole)
        return damage != mDamage.cend() ? QVariant(QColor(180, 0, 0)) : QVariant();
    if (pRole != Qt::DisplayRole && pRole != Qt::ToolTipRole)
        return {};
    // Where the pointer rests on a row: a log found damaged says what differs, and a log stored before the digest
    // covered the whole log says that its digest is younger than the log.
    if (pRole == Qt::ToolTipRole && (damage != mDamage.cend() || entry.DigestRenewed)) {
        QStringList lines{data(pIndex, Qt::DisplayRole).toString()};
        if (damage != mDamage.cend())
            lines << tr("Beschädigt: %1").arg(*damage);
        if (entry.DigestRenewed)
            lines << RenewedDigestText();
        lines.removeAll(QString());
        return lines.join(u'\n');
    }
    switch (pIndex.column()) {
    case colInstrument: return entry.Instrument.Model;
    case colSerial: return entry.Instrument.Serial;
    case colTag: return entry.Instrument.Tag;
    // Logs of one instrument and one measuring point are told apart by their number.
    case colLog: return entry.Origin != tLogOrigin::Download ? QStringLiteral("–") : QString::number(entry.LogNumber);
    case colLogName: return LogNameText(entry);
    case colStart: return StartText(entry.Start);
    case colDuration: return DurationText(entry.DurationDays * cSecondsPerDay);
    case colValues: return QLocale().toString(entry.Rows);
    case colUnit: return entry.Unit;
    case colDownloaded: return entry.DownloadedAt.toLocalTime().toString(LocaleDatePattern() + QStringLiteral(" HH:mm"));
    case colClock: return ClockText(entry);
    default: return {};
    }
}

QVariant tArchiveTableModel::headerData(int pSection, Qt::Orientation pOrientation, int pRole) const
{
    if (pOrientation != Qt::Horizontal || pRole != Qt::DisplayRole)
        return {};
    switch (pSection) {
    case colInstrument: return tr("Gerät");
    case colSerial: return tr("Seriennummer");
    case colTag: return tr("Messstelle");
    case colLog: return tr("Log");
    case colLogName: return tr("Log-Name");
    case colStart: return tr("Start");
    case colDuration: return tr("Dauer");
    case colValues: return tr("Anzahl Werte");
    case colUnit: return tr("Einheit");
    case colDownloaded: return tr("Archiviert am");
    case colClock: return tr("Uhrabweichung");
    default: return {};
    }
}

void tArchiveFilterModel::SetFilters(const QString &pText, const QString &pModel, const QDate &pFrom, const QDate &pTo)
{
    const QStringList words = pText.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words == mWords && pModel == mModel && pFrom == mFrom && pTo == mTo)
        return;
    mWords = words;
    mModel = pModel;
    mFrom = pFrom;
    mTo = pTo;
    invalidateRowsFilter();
}

bool tArchiveFilterModel::filterAcceptsRow(int pSourceRow, const QModelIndex &) const
{
    const auto *table = static_cast<const tArchiveTableModel *>(sourceModel());
    const tArchiveEntry &entry = table->Entry(pSourceRow);
    if (!mModel.isEmpty() && entry.Instrument.Model != mModel)
        return false;
    const QDate downloaded = entry.DownloadedAt.toLocalTime().date();
    if ((mFrom.isValid() && downloaded < mFrom) || (mTo.isValid() && downloaded > mTo))
        return false;
    const QString text = table->SearchText(pSourceRow);
    for (const QString &word : mWords)
        if (!text.contains(word))
            return false;
    return true;
}

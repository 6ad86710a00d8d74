#include "ui/logger/LogValueListModel.h"

#include "export/LogValueLists.h"

#include <limits>

namespace
{
// The list's time pattern: ":" whatever the locale, milliseconds always.
const QString cTimePattern = QStringLiteral("hh:nn:ss.zzz");
} // namespace

tLogValueListModel::tLogValueListModel(QObject *pParent) : QAbstractTableModel(pParent)
{
    LocaleChanged();
}

void tLogValueListModel::SetLists(const tLogValueLists *pLists)
{
    beginResetModel();
    mLists = pLists;
    endResetModel();
}

void tLogValueListModel::SetRowCount(qsizetype pRows)
{
    beginResetModel();
    mRowCount = pRows;
    endResetModel();
}

void tLogValueListModel::SetCaptions(const QString &pPressure, const QString &pTemperature)
{
    mPressureCaption = pPressure;
    mTemperatureCaption = pTemperature;
    emit headerDataChanged(Qt::Horizontal, 0, 3);
}

void tLogValueListModel::LocaleChanged()
{
    mLocale = QLocale();
    mLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    mFormat = tFormatSettings::FromLocale(mLocale);
    mFormat.TimeSeparator = u':';
    mFormat.LongTimeFormat = cTimePattern;
    // Stamps counted from the start of the log read as elapsed time: the hours go on past a day (49:59:40.000),
    // so the days of a long log stay apart.
    mElapsedFormat = mFormat;
    mElapsedFormat.ElapsedHours = true;
    if (mRowCount > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 3));
}

int tLogValueListModel::rowCount(const QModelIndex &pParent) const
{
    if (pParent.isValid())
        return 0;
    // A view counts rows in int; a log cannot come near that, but a hostile header must not wrap it.
    return int(qMin<qsizetype>(mRowCount, std::numeric_limits<int>::max()));
}

int tLogValueListModel::columnCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : 4;
}

QString tLogValueListModel::CellText(qsizetype pRow, int pColumn) const
{
    if (!mLists || pRow < 0 || pRow >= mLists->mMesswertlisteDruck.size())
        return {};
    switch (pColumn) {
    case 1:
        if (pRow >= mLists->mMesswertlisteZeit.size())
            return {};
        // The real date and time wherever the log has them (a Tesmo log counts from its header's start).
        if (!mLists->HasDates())
            return FormatDateTime(cTimePattern, mLists->mMesswertlisteZeit[pRow], mElapsedFormat);
        return FormatDateTime(QStringLiteral("c"), mLists->DateTimeOf(mLists->mMesswertlisteZeit[pRow]), mFormat);
    case 2:
        // An error reading is no measurement: its stored 0 would read like a real value.
        if (mLists->mMesswertlisteDruck.IsError(pRow))
            return tr("Fehler");
        return mLocale.toString(double(mLists->mMesswertlisteDruck[pRow]), 'f', 4);
    case 3:
        if (!mLists->ShowsTemperature() || pRow >= mLists->mMesswertlisteTemperatur.size())
            return {};
        if (mLists->mMesswertlisteTemperatur.IsError(pRow))
            return tr("Fehler");
        return mLocale.toString(double(mLists->mMesswertlisteTemperatur[pRow]), 'f', 2);
    default:
        return {};
    }
}

QVariant tLogValueListModel::data(const QModelIndex &pIndex, int pRole) const
{
    if (!pIndex.isValid())
        return {};
    if (pRole == Qt::DisplayRole)
        return CellText(pIndex.row(), pIndex.column());
    if (pRole == Qt::TextAlignmentRole && pIndex.column() >= 2)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant tLogValueListModel::headerData(int pSection, Qt::Orientation pOrientation, int pRole) const
{
    if (pOrientation != Qt::Horizontal || pRole != Qt::DisplayRole)
        return QAbstractTableModel::headerData(pSection, pOrientation, pRole);
    switch (pSection) {
    case 1: return tr("Zeit");
    case 2: return mPressureCaption;
    case 3: return mTemperatureCaption;
    default: return QString();
    }
}

/*
 * Keeps one row per place in the order the places were first set and formats every cell only when
 * a view asks for it, from the device and the last status copied in. SetRow either refreshes an
 * existing row's status or appends a new row, and RemoveRow deletes one; each wraps its change in
 * the model signals so attached views stay in step. The value columns show numbers only while the
 * instrument is connected and has delivered values. The state column turns red for a silent or
 * reconnecting instrument. All the texts pass through tr, and Retranslate makes views fetch them
 * again.
 */
#include "ui/workplace/WorkplaceModel.h"

#include "core/DateTime.h"
#include "ui/workplace/StackedTrend.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

#include <cmath>

tWorkplaceModel::tWorkplaceModel(QObject *pParent) : QAbstractTableModel(pParent) {}

void tWorkplaceModel::SetRow(int pPlace, const tWorkplaceDevice &pDevice, const tWorkplaceInstrument::tStatus &pStatus)
{
    // Rows are found by a linear search on the place. Because rows keep their order of arrival, a
    // row index is not the place, above all after a removal.
    for (qsizetype i = 0; i < mRows.size(); ++i)
        if (mRows[i].Place == pPlace) {
            // Only the status is replaced: the device stays the one given when the row was first
            // added.
            mRows[i].Status = pStatus;
            // The whole row is signalled because every column is derived from the status.
            emit dataChanged(index(int(i), 0), index(int(i), cColumnCount - 1));
            return;
        }
    // The begin/end pair around the append is what Qt's model contract requires, so views grow by
    // exactly this one row.
    beginInsertRows({}, int(mRows.size()), int(mRows.size()));
    mRows << tRow{pPlace, pDevice, pStatus};
    endInsertRows();
}

// An unknown place is ignored.
void tWorkplaceModel::RemoveRow(int pPlace)
{
    for (qsizetype i = 0; i < mRows.size(); ++i)
        if (mRows[i].Place == pPlace) {
            beginRemoveRows({}, int(i), int(i));
            mRows.removeAt(i);
            endRemoveRows();
            return;
        }
}

const tWorkplaceInstrument::tStatus *tWorkplaceModel::Status(int pPlace) const
{
    // The pointer goes into mRows, so a later insert or removal may move or drop what it points
    // to.
    for (const tRow &row : mRows)
        if (row.Place == pPlace)
            return &row.Status;
    return nullptr;
}

void tWorkplaceModel::Retranslate()
{
    // Headers and cells all go through tr, so after a language change every section and every cell
    // has to be fetched again.
    emit headerDataChanged(Qt::Horizontal, 0, cColumnCount - 1);
    // With no rows, index(-1, …) would be invalid, so the empty case signals nothing.
    if (!mRows.isEmpty())
        emit dataChanged(index(0, 0), index(int(mRows.size()) - 1, cColumnCount - 1));
}

int tWorkplaceModel::rowCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : int(mRows.size());
}

int tWorkplaceModel::columnCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : cColumnCount;
}

QString tWorkplaceModel::StateText(const tWorkplaceInstrument::tStatus &pStatus)
{
    using tState = tWorkplaceInstrument::tState;
    const auto time = [](tDateTime pTime) { return DateTimeToQDateTime(pTime).toString(QStringLiteral("HH:mm:ss")); };
    switch (pStatus.State) {
    case tState::Silent:
        return tr("stumm seit %1").arg(time(pStatus.SilentSince));
    case tState::Reconnecting:
        // A nonzero SilentSince adds the time the instrument has been gone since; zero gives the
        // plain reconnecting text.
        if (pStatus.SilentSince > 0)
            return tr("weg seit %1, verbindet erneut").arg(time(pStatus.SilentSince));
        return tr("verbindet erneut");
    default:
        return tWorkplaceInstrument::StateText(pStatus.State);
    }
}

QVariant tWorkplaceModel::data(const QModelIndex &pIndex, int pRole) const
{
    // The row check guards against an index that is left over from before a removal.
    if (!pIndex.isValid() || pIndex.row() >= mRows.size())
        return {};
    const tRow &row = mRows[pIndex.row()];
    const tWorkplaceInstrument::tStatus &status = row.Status;
    using tState = tWorkplaceInstrument::tState;
    if (pRole == Qt::ForegroundRole && pIndex.column() == cState) {
        if (status.State == tState::Silent || status.State == tState::Reconnecting)
            return QBrush(QColor(190, 30, 30));
        return {};
    }
    // The number in the colour of the instrument's curves: the key to the charts.
    if (pRole == Qt::DecorationRole && pIndex.column() == cNumber)
        return tStackedTrend::Colour(row.Place);
    if (pRole == Qt::ToolTipRole && pIndex.column() == cState)
        return status.Failure.isEmpty() ? QVariant() : QVariant(status.Failure);
    if (pRole == Qt::TextAlignmentRole && (pIndex.column() == cPressure || pIndex.column() == cTemperature))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (pRole != Qt::DisplayRole)
        return {};
    const QLocale locale;
    // The values only while they are current: a silent or lost instrument shows none.
    const bool current = status.State == tState::Connected && status.Values > 0;
    const auto value = [&](double pValue, const QString &pUnit) {
        // Four decimals with the default locale's separator: for example 1.5 with unit bar reads
        // "1,5000 bar" where the separator is a comma.
        return current && std::isfinite(pValue) ? locale.toString(pValue, 'f', 4) + u' ' + pUnit : QStringLiteral("–");
    };
    switch (pIndex.column()) {
    case cNumber:
        // Shown counting from 1: place 0 reads 1.
        return row.Place + 1;
    case cModel:
        // When the instrument has reported no model, the name of the device's family stands in.
        return status.Identity.Model.isEmpty() ? DeviceModelNames[row.Device.Family] : status.Identity.Model;
    case cSerial:
        return status.Identity.Serial;
    case cTag:
        return status.Identity.Tag;
    case cLink:
        return row.Device.Where();
    case cState:
        return StateText(status);
    case cPressure:
        return value(status.Latest.Pressure, status.PressureUnit);
    case cTemperature:
        return value(status.Latest.Temperature, status.TemperatureUnit);
    case cClock:
        // With no known offset, a Vorla device's cell stays empty and any other device reads
        // "keine Uhr".
        if (!status.ClockOffsetSeconds)
            return row.Device.IsVorla() ? QString() : tr("keine Uhr");
        // The offset is rounded to whole seconds.
        return tr("%1 s").arg(locale.toString(*status.ClockOffsetSeconds, 'f', 0));
    }
    return {};
}

QVariant tWorkplaceModel::headerData(int pSection, Qt::Orientation pOrientation, int pRole) const
{
    // Only horizontal display texts are given; the vertical header falls back to the view's
    // default.
    if (pOrientation != Qt::Horizontal || pRole != Qt::DisplayRole)
        return {};
    switch (pSection) {
    case cNumber:
        return tr("Nr.");
    case cModel:
        return tr("Gerät");
    case cSerial:
        return tr("Seriennummer");
    case cTag:
        return tr("Messstelle");
    case cLink:
        return tr("Verbindung");
    case cState:
        return tr("Zustand");
    case cPressure:
        return tr("Druck");
    case cTemperature:
        return tr("Temperatur");
    case cClock:
        return tr("Uhrabweichung");
    }
    return {};
}

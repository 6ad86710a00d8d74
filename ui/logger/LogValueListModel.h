#pragma once

#include "core/DateTimeFormat.h"

#include <QAbstractTableModel>
#include <QLocale>

class tLogValueLists;

// The value list of the logger page: it holds no rows of its own and formats a row from the measured-value lists
// only when the view paints it. Column 0 is empty and hidden; then time, pressure and temperature.
class tLogValueListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit tLogValueListModel(QObject *pParent = nullptr);

    // The lists the rows are read from; not owned.
    void SetLists(const tLogValueLists *pLists);
    // The number of rows the view shows; rows beyond the lists' end stay empty.
    void SetRowCount(qsizetype pRows);
    // Captions of the pressure and temperature columns.
    void SetCaptions(const QString &pPressure, const QString &pTemperature);
    // Takes the user's locale again (decimal separator, date pattern).
    void LocaleChanged();

    int rowCount(const QModelIndex &pParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &pParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &pIndex, int pRole = Qt::DisplayRole) const override;
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole = Qt::DisplayRole) const override;

    // The text of one cell as the list shows it.
    QString CellText(qsizetype pRow, int pColumn) const;

private:
    const tLogValueLists *mLists = nullptr;
    qsizetype mRowCount = 0;
    QString mPressureCaption;
    QString mTemperatureCaption;
    QLocale mLocale;
    tFormatSettings mFormat;
    tFormatSettings mElapsedFormat;
};

#pragma once

#include "workplace/WorkplaceInstrument.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of the workplace window: one per instrument with its number, model, serial number, tag, link, link state
// ("verbunden", "stumm seit 10:02:13", "verbindet erneut, nächster Versuch 10:02:45"), live values with their units
// and its clock's offset. Formatted when a row is painted, from the status the window copied last.
class tWorkplaceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum tColumn
    {
        cNumber,
        cModel,
        cSerial,
        cTag,
        cLink,
        cState,
        cPressure,
        cTemperature,
        cClock,
        cColumnCount
    };

    explicit tWorkplaceModel(QObject *pParent = nullptr);

    // The rows: the places and each one's device and status.
    void SetRow(int pPlace, const tWorkplaceDevice &pDevice, const tWorkplaceInstrument::tStatus &pStatus);
    void RemoveRow(int pPlace);
    int PlaceOfRow(int pRow) const { return pRow >= 0 && pRow < mRows.size() ? mRows[pRow].Place : -1; }
    const tWorkplaceInstrument::tStatus *Status(int pPlace) const;
    void Retranslate();

    int rowCount(const QModelIndex &pParent = {}) const override;
    int columnCount(const QModelIndex &pParent = {}) const override;
    QVariant data(const QModelIndex &pIndex, int pRole) const override;
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole) const override;

    // The link state in words.
    static QString StateText(const tWorkplaceInstrument::tStatus &pStatus);

private:
    struct tRow
    {
        int Place;
        tWorkplaceDevice Device;
        tWorkplaceInstrument::tStatus Status;
    };
    QList<tRow> mRows;
};

#pragma once

#include "workplace/WorkplaceCsv.h"

#include <QList>
#include <QString>

#include <memory>

class tWorkbookValues;
class tWorkbookWriter;

// The recording of all instruments of a workplace as a workbook (.xlsx), as the export writes a log's: the rows of
// the turns in a sheet "Values" (the turn's time as a date-time cell, each instrument's pressure and temperature as
// numbers under "1 Pressure / bar" ..., a gap as empty cells with the instrument named in the note), and the sheet
// "Log" with a column per instrument (model, serial number, tag, start, stop, interval). A change of an instrument's
// units begins new sheets titled with the new units. The workbook takes its name when the recording is finished;
// Finish raises with the reason when it cannot be written (the old file stays).
class tWorkplaceWorkbook
{
public:
    tWorkplaceWorkbook(const QString &pFileName, const QList<tWorkplaceCsv::tInstrument> &pInstruments,
                       int pIntervalMs);
    ~tWorkplaceWorkbook();
    tWorkplaceWorkbook(const tWorkplaceWorkbook &) = delete;
    tWorkplaceWorkbook &operator=(const tWorkplaceWorkbook &) = delete;

    void Add(const tWorkplaceRow &pRow);
    void Finish();

    const QString &FileName() const { return mFileName; }

private:
    void Begin();
    void End();

    QString mFileName;
    QList<tWorkplaceCsv::tInstrument> mInstruments;
    int mIntervalMs;
    std::unique_ptr<tWorkbookWriter> mBook;
    std::unique_ptr<tWorkbookValues> mValues;
    QList<QString> mPressureUnits;
    QList<QString> mTemperatureUnits;
    QStringList mSheets;
    qint64 mRows = 0;
    tDateTime mStart = 0;
    tDateTime mStop = 0;
    int mStretch = 0;
};

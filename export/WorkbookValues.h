#pragma once

#include "core/DateTime.h"
#include "export/Workbook.h"

#include <QString>
#include <QStringList>

#include <vector>

// The values of one log (or one stretch of a recording) in a workbook: a sheet with the title row frozen and filters
// over it, and as many more as the rows need (a sheet holds 1,048,576 rows: the log goes on in "Values (2)" ...,
// each titled as the first). The columns:
//
//   Time (a date-time cell) | Elapsed ([h]:mm:ss) | Pressure / bar | Temperature / °C | ... | Note
//
// the time where the log has dates, the elapsed time where it counts from its start, a number column for each
// title, and a note where a row has a value missing: an error reading is an empty cell, never the number the
// instrument stored in its place. Columns are as wide as what they hold.
class tWorkbookValues
{
public:
    struct tColumns
    {
        bool Dates = true;
        bool Elapsed = false;
        bool Milliseconds = false;  // the time cells show them
        QStringList Numbers;        // the titles of the number columns
    };

    tWorkbookValues(tWorkbook &pBook, const QString &pSheetName, const tColumns &pColumns,
                    qint64 pRowsPerSheet = tWorkbook::cMaxRows);

    // One row: the date and time and the time since the start (each where its column is), a value for each number
    // column (not finite: an empty cell), the note ("" for none).
    void Add(tDateTime pTime, double pElapsed, const double *pValues, const QString &pNote = QString());
    // Widths and filters of the last sheet; call once after the last row.
    void Finish();

    qint64 Rows() const { return mRows; }
    // The sheets written so far, the first first.
    const QStringList &SheetNames() const { return mSheetNames; }

private:
    void BeginSheet();
    void EndSheet();

    tWorkbook &mBook;
    QString mName;
    tColumns mColumns;
    qint64 mRowsPerSheet;
    int mSheet = -1;
    qint64 mRow = 0;      // the next row of the sheet
    qint64 mRows = 0;     // rows of values in all sheets
    QStringList mSheetNames;
    int mNumberColumn = 0;
    int mNoteColumn = 0;
    // What the sheet's columns hold, for their widths: the widest magnitude and a sign of each number column, the
    // longest note.
    std::vector<double> mLargest;
    std::vector<bool> mNegative;
    qsizetype mLongestNote = 0;
};

#pragma once

#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "export/Workbook.h"
#include "export/WorkbookValues.h"
#include "hardware/devices/Customization.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Where a log in a workbook comes from, beside its header: the instrument and the digest of the log's bytes.
struct tWorkbookSource
{
    tDevice Family = tDevice::Tesmo;
    QString Model;
    QString Serial;            // empty: the header's
    QString Firmware;
    QString Tag;
    int LogNumber = 0;         // 0: none (a recording, an imported file)
    QString Origin;            // "download", "recording", "imported" (tRawLog::OriginCode)
    QByteArray Digest;         // SHA-256 (hex) of the whole log, as the archive keeps it; empty: none
};

// The workbook export of logs (.xlsx): each log's values in sheets of their own (tWorkbookValues: the times as
// date-time cells, the values as numbers with their units in the titles, error readings as empty cells with a note),
// and a sheet "Log" that says what each log is: its header, the instrument and the digest, one column per log.
//
//   tWorkbookWriter book(file);
//   book.Add(header, lists, source);
//   book.Commit();
//
// Written as tWorkbook writes: complete or not at all, in constant memory.
class tWorkbookWriter
{
public:
    // Rows written so far of all rows of the log being added.
    using tProgress = std::function<void(qsizetype pRowsDone, qsizetype pRows)>;

    // Opens pFileName (tWorkbook); pRowsPerSheet below a sheet's rows only to see the next sheet begin with few rows.
    explicit tWorkbookWriter(const QString &pFileName, qint64 pRowsPerSheet = tWorkbook::cMaxRows);
    ~tWorkbookWriter();

    // The log's values into sheets named pSheetName ("Values" for the only log) and its column in the "Log" sheet. A
    // list too short for the rows raises eIndexOutOfRange before a row is written.
    void Add(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists, const tWorkbookSource &pSource,
             const QString &pSheetName = QStringLiteral("Values"), const tProgress &pProgress = {});

    // Sheets for values that come row by row (a recording): the caller adds the rows, Finishes them, and then
    // describes them with AddInfo.
    std::unique_ptr<tWorkbookValues> BeginValues(const QString &pSheetName, const tWorkbookValues::tColumns &pColumns);
    // A column of the "Log" sheet for values written into pSheets (pRows rows).
    void AddInfo(const tLogHeaderInfo &pHeader, const tWorkbookSource &pSource, const QStringList &pSheets,
                 qint64 pRows);

    // The "Log" sheet, then the workbook into its place. Raises eException with the reason.
    void Commit();

    // The one log into pFileName.
    static void Export(const QString &pFileName, const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                       const tWorkbookSource &pSource, const tProgress &pProgress = {});

    // The titles of the number columns of pLists, as the CSV titles them ("Pressure / bar", ...).
    static QStringList NumberTitles(const tLogValueLists &pLists);

private:
    struct tInfoCell
    {
        enum class tKind { Empty, Text, Integer, Number, DateTime, Date } Kind = tKind::Empty;
        QString Text;
        double Value = 0;
    };
    tWorkbook mBook;
    qint64 mRowsPerSheet;
    QList<QList<tInfoCell>> mInfo; // one column per log
    QList<QString> mInfoTitles;    // the columns' titles: the logs' first sheets
};

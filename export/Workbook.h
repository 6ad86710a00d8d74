#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class tOutputFile;
class tWorkbookCNumbers;
struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// A spreadsheet workbook (.xlsx) written as every whole file the program writes (core/OutputFile.h): it takes the
// target's name only once it is complete and checked; a failure or a kill leaves an old file as it was and nothing
// beside it. The library writes in its constant-memory mode: each row goes to the disk once the next one begins, so a
// sheet of a million rows costs no more memory than a row; the rows wait in files without a name in the user's cache
// folder until the workbook is put together. Rows are written in order, each sheet's from the top.
//
// The library does not look at every write to its own files: a sheet cut short there (a full disk) would make a
// workbook that opens with rows missing. So the rows' file is looked at before the workbook is put together, and
// the workbook read back before it takes the target's name: every part whole, its checksum right, each document
// ending where it began.
class tWorkbook
{
public:
    // A sheet's rows at most, the title row included.
    static constexpr qint64 cMaxRows = 1048576;

    enum class tStyle
    {
        Text,
        Title,      // bold
        Number,     // five decimals shown, the value kept whole
        Integer,
        DateTime,   // yyyy-mm-dd hh:mm:ss
        DateTimeMs, // ... .000
        Elapsed,    // [h]:mm:ss, hours past a day
        ElapsedMs,
        Date,       // yyyy-mm-dd
    };

    // Checks pFileName as every file the program writes is checked (a link another user placed in a shared folder, a
    // folder, ...) and opens the workbook; a pipe or a device takes the complete workbook once it is written.
    // Raises eException with the reason.
    explicit tWorkbook(const QString &pFileName);
    // Without Commit nothing is left: an old file stays as it was.
    ~tWorkbook();
    tWorkbook(const tWorkbook &) = delete;
    tWorkbook &operator=(const tWorkbook &) = delete;

    // A new sheet after the others, named pName as a spreadsheet takes it (at most 31 characters, none of
    // []:*?/\, another name than the sheets before: " (2)" ...). Returns its number.
    int AddSheet(const QString &pName);
    QString SheetName(int pSheet) const;
    int SheetCount() const { return int(mSheets.size()); }

    // Cells written while a batch lives on this thread share the library's switch of the number locale (each call
    // switches for itself otherwise): a sheet's many rows are one batch each, or a few.
    class tBatch
    {
    public:
        tBatch();
        ~tBatch();
        tBatch(const tBatch &) = delete;
        tBatch &operator=(const tBatch &) = delete;

    private:
        std::unique_ptr<tWorkbookCNumbers> mNumbers;
    };

    // Cells, row by row from the top of each sheet. Raises eException when the library refuses one.
    void Number(int pSheet, qint64 pRow, int pColumn, double pValue, tStyle pStyle = tStyle::Number);
    void Text(int pSheet, qint64 pRow, int pColumn, const QString &pText, tStyle pStyle = tStyle::Text);
    // Column pColumn pWidth characters wide.
    void SetWidth(int pSheet, int pColumn, double pWidth);
    // The first row stays in sight while the rest scrolls, and the first pColumns columns with it.
    void FreezeTitle(int pSheet, int pColumns = 0);
    // Filters in the title row over rows 0 to pLastRow of columns 0 to pLastColumn.
    void Filter(int pSheet, qint64 pLastRow, int pLastColumn);

    // Puts the workbook together, reads it back and puts it in place (a stream: sends it). Raises eException with the
    // reason; nothing is left then.
    void Commit();

    // Checks the workbook written to pPath as Commit checks it; raises eException naming what is wrong.
    static void Check(const QByteArray &pPath, const QString &pFileName);

private:
    lxw_format *Format(tStyle pStyle) const;
    lxw_worksheet *Sheet(int pSheet) const;
    [[noreturn]] void Fail(const QString &pReason, int pErrno = 0);
    void Discard() noexcept;

    QString mFileName;
    std::unique_ptr<tOutputFile> mFile;
    int mScratch = -1;       // a stream's workbook until it is sent
    QByteArray mPath;        // where the library writes
    QByteArray mTemporaryFolder;
    lxw_workbook *mBook = nullptr;
    std::vector<lxw_worksheet *> mSheets;
    QStringList mNames;
    std::vector<lxw_format *> mFormats;
};

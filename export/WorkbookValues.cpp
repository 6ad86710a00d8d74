#include "export/WorkbookValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
// A column's width in characters for a text of pLength, the filter's button in the title beside it.
double Width(qsizetype pLength)
{
    return double(std::min<qsizetype>(pLength, 80)) + 3.0;
}

// A measured value to the precision the instrument stored it with: the shortest decimal that reads back as the
// same single. The cell then holds "1.01325", not the widened single's 1.0132500410079956, which is no truer and
// a third longer to write and to compress.
double AsStoredPrecision(double pValue)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, float(pValue));
    double value = pValue;
    if (written.ec == std::errc())
        std::from_chars(text, written.ptr, value);
    return value;
}

// A time in days to the nine decimals that tell its millisecond (a millisecond is 1.2e-8 days): a shorter number
// in the file that reads back as the same millisecond.
double MillisecondPrecision(double pDays)
{
    return std::abs(pDays) < 1e6 ? double(std::llround(pDays * 1e9)) / 1e9 : pDays;
}

} // namespace

tWorkbookValues::tWorkbookValues(tWorkbook &pBook, const QString &pSheetName, const tColumns &pColumns,
                                 qint64 pRowsPerSheet)
    : mBook(pBook), mName(pSheetName), mColumns(pColumns),
      mRowsPerSheet(std::clamp<qint64>(pRowsPerSheet, 2, tWorkbook::cMaxRows))
{
    mNumberColumn = (mColumns.Dates ? 1 : 0) + (mColumns.Elapsed ? 1 : 0);
    mNoteColumn = mNumberColumn + int(mColumns.Numbers.size());
    BeginSheet();
}

void tWorkbookValues::BeginSheet()
{
    mSheet = mBook.AddSheet(mName);
    mSheetNames << mBook.SheetName(mSheet);
    mRow = 0;
    mLargest.assign(std::size_t(mColumns.Numbers.size()), 0.0);
    mNegative.assign(std::size_t(mColumns.Numbers.size()), false);
    mLongestNote = 0;
    int column = 0;
    if (mColumns.Dates)
        mBook.Text(mSheet, 0, column++, QStringLiteral("Time"), tWorkbook::tStyle::Title);
    if (mColumns.Elapsed)
        mBook.Text(mSheet, 0, column++, QStringLiteral("Elapsed"), tWorkbook::tStyle::Title);
    for (const QString &title : mColumns.Numbers)
        mBook.Text(mSheet, 0, column++, title, tWorkbook::tStyle::Title);
    mBook.Text(mSheet, 0, column, QStringLiteral("Note"), tWorkbook::tStyle::Title);
    mBook.FreezeTitle(mSheet);
    mRow = 1;
}

void tWorkbookValues::EndSheet()
{
    int column = 0;
    // "2026-03-03 08:00:00.000", "123:59:59.000"
    if (mColumns.Dates)
        mBook.SetWidth(mSheet, column++, Width(mColumns.Milliseconds ? 23 : 19));
    if (mColumns.Elapsed)
        mBook.SetWidth(mSheet, column++, Width(mColumns.Milliseconds ? 13 : 9));
    for (qsizetype n = 0; n < mColumns.Numbers.size(); ++n) {
        // The integer digits, the sign, the point and five decimals, or the title where that is wider.
        const double largest = mLargest[std::size_t(n)];
        const int digits = largest >= 1 ? int(std::floor(std::log10(largest))) + 1 : 1;
        const qsizetype number = digits + 6 + (mNegative[std::size_t(n)] ? 1 : 0);
        mBook.SetWidth(mSheet, column++, Width(std::max(number, mColumns.Numbers[n].size())));
    }
    mBook.SetWidth(mSheet, column, Width(std::max<qsizetype>(mLongestNote, 4)));
    mBook.Filter(mSheet, std::max<qint64>(mRow - 1, 1), mNoteColumn);
}

void tWorkbookValues::Add(tDateTime pTime, double pElapsed, const double *pValues, const QString &pNote)
{
    if (mRow >= mRowsPerSheet) {
        EndSheet();
        BeginSheet();
    }
    using tStyle = tWorkbook::tStyle;
    int column = 0;
    if (mColumns.Dates)
        mBook.Number(mSheet, mRow, column++, MillisecondPrecision(pTime),
                     mColumns.Milliseconds ? tStyle::DateTimeMs : tStyle::DateTime);
    if (mColumns.Elapsed)
        mBook.Number(mSheet, mRow, column++, MillisecondPrecision(pElapsed),
                     mColumns.Milliseconds ? tStyle::ElapsedMs : tStyle::Elapsed);
    for (qsizetype n = 0; n < mColumns.Numbers.size(); ++n, ++column) {
        const double value = pValues[n];
        if (!std::isfinite(value))
            continue;
        // Shown as the spreadsheet shows any number: the value's own digits, no format to store with every cell.
        mBook.Number(mSheet, mRow, column, AsStoredPrecision(value), tWorkbook::tStyle::Text);
        mLargest[std::size_t(n)] = std::max(mLargest[std::size_t(n)], std::fabs(value));
        if (value < 0)
            mNegative[std::size_t(n)] = true;
    }
    if (!pNote.isEmpty()) {
        mBook.Text(mSheet, mRow, mNoteColumn, pNote);
        mLongestNote = std::max(mLongestNote, pNote.size());
    }
    ++mRow;
    ++mRows;
}

void tWorkbookValues::Finish()
{
    EndSheet();
}

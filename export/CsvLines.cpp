#include "export/CsvLines.h"

#include "core/Exception.h"
#include "core/OutputFile.h"
#include "export/AnsiCodePage.h"

#include <utility>

void tCsvLines::Append(const QString &pLine)
{
    // The mark once, before the first line.
    if (mUtf8Bom && mWritten == 0 && mPending.isEmpty())
        mPending += "\xEF\xBB\xBF";
    mPending += mUtf8Bom ? pLine.toUtf8() : tAnsiCodePage::Encode(pLine, mCodePage);
    mPending += "\r\n";
}

QByteArray tCsvLines::Take()
{
    QByteArray lines = std::exchange(mPending, QByteArray());
    mWritten += lines.size();
    return lines;
}

void tCsvLines::WriteTo(tOutputFile &pFile)
{
    if (mPending.isEmpty())
        return;
    try {
        pFile.Write(mPending);
    } catch (const eException &) {
        // Half a line must not end the file: it goes back to the last line written in full.
        const qint64 done = pFile.Written() - mWritten;
        const qsizetype whole = done >= 2 ? mPending.lastIndexOf("\r\n", qsizetype(done) - 2) : -1;
        const qint64 keep = mWritten + (whole >= 0 ? whole + 2 : 0);
        mWritten = keep < pFile.Written() && pFile.CutBack(keep) ? keep : pFile.Written();
        mPending.clear();
        throw;
    }
    mWritten = pFile.Written();
    mPending.clear();
}

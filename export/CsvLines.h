#pragma once

#include <QByteArray>
#include <QString>

class tOutputFile;

// The lines of a CSV file that grows while values come (a recording), gathered in the file's encoding and written out
// now and then. A write that fails part-way never leaves half a line at the file's end: the file goes back to the
// last line written in full. The live recorder and the workplace's recording write their files through it.
class tCsvLines
{
public:
    // pUtf8Bom: UTF-8, its byte order mark before the first line; else the ANSI code page pCodePage.
    tCsvLines(bool pUtf8Bom = false, int pCodePage = 1252) : mUtf8Bom(pUtf8Bom), mCodePage(pCodePage) {}

    // One line, without its end.
    void Append(const QString &pLine);
    bool IsEmpty() const { return mPending.isEmpty(); }
    // The lines that wait, taken to be written elsewhere (a sink that is no file); they count as written.
    QByteArray Take();
    // Writes the lines that wait to pFile. When the write fails, pFile is cut back to the last line written in full,
    // the lines that waited are dropped, and the failure is raised again.
    void WriteTo(tOutputFile &pFile);
    // Bytes of whole lines written (or taken).
    qint64 Written() const { return mWritten; }

private:
    bool mUtf8Bom;
    int mCodePage;
    QByteArray mPending; // whole lines not yet written
    qint64 mWritten = 0;
};

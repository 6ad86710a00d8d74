#pragma once

#include "export/CsvExportSettings.h"
#include "export/LogValueLists.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

// The CSV file of a downloaded log. The format is relied on by the users' evaluations and must not change: the
// ANSI code page of the locale without byte-order mark, CR LF after every line, the column separator after every
// field (the last one of a line included), numbers as "%.5f" with the chosen decimal separator. UTF-8 with its mark
// and ISO 8601 time stamps are written only where the settings ask for them.
//
//   Timestamp;Pressure / bar;Temperature / °C;[Pressure Min / bar;Pressure Max / bar;]
//   00:00:00.000;2,00000;21,00000;
//
// The rows are formatted in blocks of cBlockRows rows, on the processor's cores at once, and each block goes to
// the file as soon as the blocks before it have, so a log of millions of rows costs no more memory than a few
// blocks; the file is renamed into place only when it is complete.
class tCsvWriter
{
public:
    static constexpr qsizetype cBlockRows = 8192;

    // Rows written so far of all rows; called after each block.
    using tProgress = std::function<void(qsizetype pRowsDone, qsizetype pRows)>;
    // Takes the next piece of the file (on the calling thread).
    using tSink = std::function<void(const char *pData, qsizetype pSize)>;

    // The lines of the file without their terminators. A minimum or maximum list shorter than the rows raises
    // eIndexOutOfRange.
    static QStringList Lines(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                             const QLocale &pLocale = QLocale());
    // The file's bytes.
    static QByteArray Bytes(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                            const QLocale &pLocale = QLocale());
    // The file's bytes block by block into pSink. A list too short for the rows raises eIndexOutOfRange before
    // the first piece.
    static void Write(const tLogValueLists &pLists, const tCsvExportSettings &pSettings, const QLocale &pLocale,
                      const tSink &pSink, const tProgress &pProgress = {});
    // Raises eIndexOutOfRange, naming the first row that lacks a value, when a list the rows read is shorter
    // than the rows; Write and Export check this before anything is written.
    static void CheckLists(const tLogValueLists &pLists);
    // Writes pBytes to pFileName as every whole file is written (core/OutputFile.h): it appears under its name only
    // when every byte is written (a failure or a kill leaves an existing file as it was and nothing beside it), a
    // pipe or a device as a stream; links and what may not be replaced as it rules. Raises eException with the reason.
    static void WriteFile(const QString &pFileName, const QByteArray &pBytes);
    // The file written to pFileName as WriteFile writes it, the rows streamed into the file that has no name yet.
    // Returns the SHA-256 (hex) of the bytes written: what sha256sum prints for the file.
    static QByteArray Export(const QString &pFileName, const tLogValueLists &pLists,
                             const tCsvExportSettings &pSettings, const QLocale &pLocale = QLocale(),
                             const tProgress &pProgress = {});

    // One number as "%.5f" with pDecimalSeparator.
    static QString FormatNumber(tExtended pValue, QChar pDecimalSeparator);
};

#pragma once

#include "export/CsvExportSettings.h"
#include "export/LogValueLists.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>


// The CSV file of a downloaded log. The format is relied on by the users' evaluations and must not change: the
// ANSI code page of the locale without byte-order mark, CR LF after every line, the column separator after every
// field (the last one of a line included), numbers as "%.5f" with the chosen decimal separator.
//
//   Timestamp;Pressure / bar;Temperature / °C;[Pressure Min / bar;Pressure Max / bar;]
//   00:00:00.000;2,00000;21,00000;
class tCsvWriter
{
public:
    // The lines of the file without their terminators. A minimum or maximum list shorter than the rows raises
    // eIndexOutOfRange.
    static QStringList Lines(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                             const QLocale &pLocale = QLocale());
    // The file's bytes.
    static QByteArray Bytes(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                            const QLocale &pLocale = QLocale());
    // Writes pBytes to pFileName through a temporary file in the same folder that is renamed into place only when
    // every byte is written, so a failure leaves an existing file as it was. Raises eException with the file
    // system's message.
    static void WriteFile(const QString &pFileName, const QByteArray &pBytes);
    // Bytes and WriteFile.
    static void Export(const QString &pFileName, const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                       const QLocale &pLocale = QLocale());

    // Why a file operation failed, for the user: the cause when the system's error names one (disk full, file too
    // large, read-only), else the file layer's text. pErrno is errno right after the failure (0: unknown).
    static QString FileErrorReason(int pErrno, const QString &pFileError);

    // One number as "%.5f" with pDecimalSeparator.
    static QString FormatNumber(tExtended pValue, QChar pDecimalSeparator);
};

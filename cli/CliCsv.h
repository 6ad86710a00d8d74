#pragma once

#include "cli/CliArguments.h"
#include "export/CsvExportSettings.h"

#include <QList>

class tLogValueLists;

// The CSV options of the commands that write a log's values (download, archive export): the export dialog's
// settings, its defaults from the user's locale, each replaced by the option that is given.
tCsvExportSettings CliExportSettings(const tCliArguments &pArguments);
QList<tCliOption> CliCsvOptions();
// The workbook --xlsx names ("" without it); raises eCliUsageError for none or "-".
QString CliWorkbookFile(const tCliArguments &pArguments);
// The export dialog's choice for a log's error readings (download, archive export): empty fields, or the value the
// instrument stored.
QList<tCliOption> CliErrorReadingsOptions();
// A piece of a CSV to standard output. Raises eCliOutputError when standard output does not take it, saying that the
// CSV is incomplete: what arrived is no log and no recording to go on with.
void CliCsvOut(const char *pData, qsizetype pSize);
// The CSV of pLists to standard output, piece by piece as it is formatted.
void CliWriteCsv(const tLogValueLists &pLists, const tCsvExportSettings &pSettings);

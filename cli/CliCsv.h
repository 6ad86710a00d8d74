#pragma once

#include "cli/CliArguments.h"
#include "export/CsvExportSettings.h"

#include <QList>

class tLogValueLists;

// The CSV options of the commands that write a log's values (download, archive export): the export dialog's
// settings, its defaults from the user's locale, each replaced by the option that is given.
tCsvExportSettings CliExportSettings(const tCliArguments &pArguments);
QList<tCliOption> CliCsvOptions();
// The CSV of pLists to standard output, piece by piece as it is formatted.
void CliWriteCsv(const tLogValueLists &pLists, const tCsvExportSettings &pSettings);

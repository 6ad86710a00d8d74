#pragma once

#include "archive/LogArchive.h"

class QWidget;
class iLoggerPageDevice;

// Keeps a complete download in the log archive before the page shows it. The text for the page's outcome line:
// empty when the log was stored (or the archive is switched off), else why it was not. The first failure of a
// program run also comes as a message; after that only the line says it, so a server that is down does not ask
// for a click at every download.
QString ArchiveDownloadedLog(QWidget *pParent, iLoggerPageDevice &pDevice, int pNumber, const tLogHeaderInfo &pHeader,
                             const tLogValueLists &pLists);

// The archive the program stores into and the archive window shows (opened on first use, again when its location
// changed). Raises eArchiveError when it cannot be opened; nullptr when the archive is switched off.
tLogArchive *ProgramArchive();

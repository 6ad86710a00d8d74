#pragma once

#include "archive/LogArchive.h"

class QWidget;
class iLoggerPageDevice;

// What became of a download in the archive: kept, not kept because the archive is switched off, or not kept
// because storing failed (Line then says why, for the page's outcome line).
struct tArchiving
{
    enum tOutcome
    {
        Stored,
        Off,
        Failed
    };
    tOutcome Outcome = Off;
    QString Line;
    qint64 Id = 0; // Stored: the archive's entry of the log (its protocol names it)
};

// Keeps a complete download in the log archive before the page shows it. The first failure of a program run also
// comes as a message; after that only the line says it, so a server that is down does not ask for a click at every
// download.
tArchiving ArchiveDownloadedLog(QWidget *pParent, iLoggerPageDevice &pDevice, int pNumber,
                                const tLogHeaderInfo &pHeader, const tLogValueLists &pLists);


#pragma once

#include "archive/LogArchive.h"

#include <functional>

class QWidget;
class iLoggerPageDevice;

// What became of a download in the archive: kept, not kept because the archive is switched off, not kept because
// storing failed (Line then says why, for the page's outcome line), or still being stored on the archive's thread.
struct tArchiving
{
    enum tOutcome
    {
        Stored,
        Off,
        Failed,
        Storing
    };
    tOutcome Outcome = Off;
    QString Line;
    qint64 Id = 0; // Stored: the archive's entry of the log (its protocol names it)
};

// Keeps a complete download in the log archive. The store runs on the archive's thread (ProgramArchive::Worker), so
// the page shows the log at once and goes on while the archive keeps it waiting; it is done even when the page closes
// meanwhile, and the program's end waits for it. Returns Storing, then answers pAnswered on pPage's thread with
// Stored or Failed (nothing when pPage has gone by then); returns Off or Failed at once when there is nothing to
// wait for. The first failure of a program run also comes as a message; after that only the line says it, so a
// server that is down does not ask for a click at every download.
tArchiving ArchiveDownloadedLog(QWidget *pPage, iLoggerPageDevice &pDevice, int pNumber, const tLogHeaderInfo &pHeader,
                                const tLogValueLists &pLists, std::function<void(const tArchiving &)> pAnswered);

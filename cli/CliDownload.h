#pragma once

#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "export/RawLog.h"

class tCliArchive;
class tCliContext;

// One log, downloaded as the logger page downloads it (the same code): header, values with progress, measured-value
// lists, and the bytes as they came.
struct tCliDownloadedLog
{
    tLogHeaderInfo Header;
    tLogValueLists Lists;
    tRawLog Raw;
    qint64 ArchiveId = 0; // 0: not archived
};

// Downloads log pLogNumber of the DEVICE's instrument and stores it in pArchive (when given) before it is shown.
tCliDownloadedLog CliDownloadLog(tCliContext &pContext, int pLogNumber, tCliArchive *pArchive);

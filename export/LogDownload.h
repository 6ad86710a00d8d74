#pragma once

#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "export/RawLog.h"

#include <cstdint>
#include <functional>

// Progress of a log download: pDone of pTotal (a Tesmo reports percent, so pTotal is 100 there; a Vorla bytes).
using tLogDownloadProgress = std::function<void(std::uint32_t pDone, std::uint32_t pTotal)>;

// The download of one stored log as the logger page and the command line run it: first the header, then the
// values with progress, turned into the measured-value lists. One implementation per family; each raises the
// device layer's exception on failure.
class iLogDownload
{
public:
    virtual ~iLogDownload() = default;

    // The header of log pLogNumber (1-based). The raw header is kept as this read left it (also after a failure)
    // for the value download that follows.
    virtual void GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader) = 0;
    // The values of log pLogNumber with the value count of the header read last, turned into pLists (emptied
    // first); pProgress during the transfer. On failure pLists hold what was built before it.
    virtual void GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress) = 0;
    // The header answer and the records of the log downloaded last, as they came (what an archive keeps).
    virtual tRawLog RawLog() const = 0;
};

#pragma once

#include "export/LogDownload.h"
#include "export/LogRecords.h"
#include "hardware/protocol/TesmoLogDataHeader.h"

class tTesmo;

// A Tesmo log download. Holds the header and the raw records of the log last downloaded.
class tTesmoLogDownload : public iLogDownload
{
public:
    // pTesmo must outlive this object.
    explicit tTesmoLogDownload(tTesmo &pTesmo) : mTesmo(pTesmo) {}

    void GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader) override;
    void GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress) override;
    tRawLog RawLog() const override { return {tDevice::Tesmo, mLogHeader.Raw(), mMesswertliste}; }

    const tTesmoLogDataHeader &LogHeader() const { return mLogHeader; }
    const tLogRecords &Messwertliste() const { return mMesswertliste; }

private:
    tTesmo &mTesmo;
    tTesmoLogDataHeader mLogHeader;
    tLogRecords mMesswertliste;
};

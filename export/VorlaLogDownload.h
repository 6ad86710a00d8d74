#pragma once

#include "export/LogDownload.h"
#include "export/LogRecords.h"
#include "hardware/protocol/VorlaLogDataHeader.h"

class tVorla;

// A Vorla or VorlaSF6 log download (one device class, the rows differ: pressure or SF6 values). Holds the header
// and the raw records of the log last downloaded.
class tVorlaLogDownload : public iLogDownload
{
public:
    // pVorla must outlive this object.
    tVorlaLogDownload(tVorla &pVorla, bool pSF6) : mVorla(pVorla), mSF6(pSF6) {}

    void GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader) override;
    void GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress) override;
    tRawLog RawLog() const override { return {mSF6 ? tDevice::VorlaSF6 : tDevice::Vorla, mLogHeader.Raw(), mMesswertliste}; }

    bool IsSF6() const { return mSF6; }
    const tVorlaLogDataHeader &LogHeader() const { return mLogHeader; }
    const tLogRecords &Messwertliste() const { return mMesswertliste; }

private:
    tVorla &mVorla;
    bool mSF6;
    tVorlaLogDataHeader mLogHeader;
    tLogRecords mMesswertliste;
};

#include "export/TesmoLogDownload.h"

#include "export/TesmoLogListBuilder.h"
#include "hardware/devices/Tesmo.h"

void tTesmoLogDownload::GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader)
{
    mTesmo.GetLogHeader(pLogNumber, &mLogHeader);
    pHeader = tTesmoLogListBuilder::HeaderInfo(mLogHeader);
}

void tTesmoLogDownload::GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress)
{
    pLists.Clear();
    tTesmoLogListBuilder::PrepareLists(mLogHeader, pLists);
    // The progress handler is this download's only while it runs.
    struct tProgressGuard
    {
        tTesmo &Tesmo;
        tOnProgress Previous;
        ~tProgressGuard() { Tesmo.SetOnProgress(Previous); }
    } guard{mTesmo, mTesmo.OnProgress()};
    mTesmo.SetOnProgress([pProgress](int pPercent) {
        if (pProgress)
            pProgress(std::uint32_t(qBound(0, pPercent, 100)), 100);
    });
    const std::uint32_t valueCount = mLogHeader.ValueCount();
    // Progress every twentieth of the byte count, as the logger page has always reported it.
    // The records stay as they came (the transfer's own buffer); the last log's go first.
    mMesswertliste.clear();
    mMesswertliste = tLogRecords(mTesmo.GetLogRecords(pLogNumber, valueCount, valueCount / 20));
    tTesmoLogListBuilder::Build(mLogHeader, mMesswertliste, pLists);
}

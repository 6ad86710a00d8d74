#include "export/TesmoLogDownload.h"

#include "export/TesmoLogListBuilder.h"
#include "hardware/devices/Tesmo.h"

#include <algorithm>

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
    // Progress every hundredth of the transfer, and at least every 4096 bytes (about a third of a second at
    // 115200 baud), so that a long transfer keeps the window painting and can be cancelled at once.
    const std::uint32_t step = std::max<std::uint32_t>(1, std::min<std::uint32_t>(valueCount / 20, 4096));
    // The records stay as they came (the transfer's own buffer); the last log's go first.
    mMesswertliste.clear();
    mMesswertliste = tLogRecords(mTesmo.GetLogRecords(pLogNumber, valueCount, step));
    tTesmoLogListBuilder::Build(mLogHeader, mMesswertliste, pLists);
}

#include "export/VorlaLogDownload.h"

#include "export/VorlaLogListBuilder.h"
#include "hardware/devices/Vorla.h"

void tVorlaLogDownload::GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader)
{
    mVorla.GetLogHeader(pLogNumber, &mLogHeader);
    pHeader = tVorlaLogListBuilder::HeaderInfo(mLogHeader);
}

void tVorlaLogDownload::GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress)
{
    pLists.Clear();
    tVorlaLogListBuilder::PrepareLists(mLogHeader, pLists);
    mVorla.GetLogValues(pLogNumber, &mMesswertliste, mLogHeader.ValueCount(),
                        [&pProgress](std::uint32_t pDone, std::uint32_t pDataLength) {
                            if (pProgress)
                                pProgress(pDone, pDataLength);
                        });
    tVorlaLogListBuilder::Build(mLogHeader, mMesswertliste, mSF6, pLists);
}

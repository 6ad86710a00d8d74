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
    // The records stay as they came (the transfer's own buffer); the last log's go first.
    mMesswertliste.clear();
    mMesswertliste = tLogRecords(mVorla.GetLogRecords(pLogNumber, mLogHeader.ValueCount(),
                                                      [&pProgress](std::uint32_t pDone, std::uint32_t pDataLength) {
                                                          if (pProgress)
                                                              pProgress(pDone, pDataLength);
                                                      }));
    tVorlaLogListBuilder::Build(mLogHeader, mMesswertliste, mSF6, pLists);
}

#include "export/RawLog.h"

#include "export/RecordedLog.h"
#include "export/TesmoLogListBuilder.h"
#include "export/VorlaLogListBuilder.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/VorlaLogDataHeader.h"

#include <QCryptographicHash>

QByteArray tRawLog::Digest() const
{
    return QCryptographicHash::hash(Records.Bytes(), QCryptographicHash::Sha256).toHex();
}

void tRawLog::Rebuild(tLogHeaderInfo &pHeader, tLogValueLists &pLists) const
{
    pLists.Clear();
    if (Origin == tLogOrigin::Recording || Origin == tLogOrigin::Imported) {
        RecordedLog::Rebuild(Header, Records.Bytes(), pHeader, pLists);
        return;
    }
    if (Family == tDevice::Tesmo) {
        tTesmoLogDataHeader header;
        header.Decode(Header);
        pHeader = tTesmoLogListBuilder::HeaderInfo(header);
        tTesmoLogListBuilder::PrepareLists(header, pLists);
        tTesmoLogListBuilder::Build(header, Records, pLists);
        return;
    }
    tVorlaLogDataHeader header;
    header.Decode(Header);
    pHeader = tVorlaLogListBuilder::HeaderInfo(header);
    tVorlaLogListBuilder::PrepareLists(header, pLists);
    tVorlaLogListBuilder::Build(header, Records, Family == tDevice::VorlaSF6, pLists);
}

#include "export/RawLog.h"

#include "export/RecordedLog.h"
#include "export/TesmoLogListBuilder.h"
#include "export/VorlaLogListBuilder.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/VorlaLogDataHeader.h"

#include <QCryptographicHash>
#include <QtEndian>

QString tRawLog::OriginCode(tLogOrigin pOrigin)
{
    switch (pOrigin) {
    case tLogOrigin::Recording: return QStringLiteral("recording");
    case tLogOrigin::Imported: return QStringLiteral("imported");
    case tLogOrigin::Download: break;
    }
    return QStringLiteral("download");
}

QByteArray tRawLog::Digest() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData((DeviceCodeNames[Family] + u'\n' + OriginCode(Origin) + u'\n').toUtf8());
    // The header's length first: no byte can move from the header to the records without changing the digest.
    char length[8];
    qToBigEndian<quint64>(quint64(Header.size()), length);
    hash.addData(QByteArrayView(length, sizeof length));
    hash.addData(Header);
    hash.addData(Records.Bytes());
    return hash.result().toHex();
}

QByteArray tRawLog::HeaderDigest() const
{
    return QCryptographicHash::hash(Header, QCryptographicHash::Sha256).toHex();
}

QByteArray tRawLog::RecordsDigest() const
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

#include "archive/StoredRecords.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtEndian>

QSqlError tStoredRecords::Write(QSqlQuery &pQuery, qint64 pId, const QByteArray &pRecords)
{
    if (!pQuery.prepare(QStringLiteral("INSERT INTO log_records (log_id, part, bytes) VALUES (?, ?, ?)")))
        return pQuery.lastError();
    for (qsizetype offset = 0, part = 0; offset < pRecords.size() || part == 0; offset += cPartBytes, ++part) {
        pQuery.addBindValue(pId);
        pQuery.addBindValue(int(part));
        pQuery.addBindValue(qCompress(
            QByteArray::fromRawData(pRecords.constData() + offset, qMin(cPartBytes, pRecords.size() - offset)), 1));
        if (!pQuery.exec())
            return pQuery.lastError();
    }
    return {};
}

std::optional<QByteArray> tStoredRecords::Read(QSqlQuery &pQuery, qint64 pId, qint64 pSize, QSqlError &pError)
{
    pError = QSqlError();
    if (pSize < 0 || pSize > cMaxRecordBytes)
        return std::nullopt;
    // A part larger than a packed part can be comes as NULL, which is damage too.
    if (!pQuery.prepare(QStringLiteral("SELECT part, CASE WHEN length(bytes) <= %1 THEN bytes END FROM log_records "
                                       "WHERE log_id = ? ORDER BY part")
                            .arg(cMaxPackedPartBytes))) {
        pError = pQuery.lastError();
        return std::nullopt;
    }
    pQuery.addBindValue(pId);
    if (!pQuery.exec()) {
        pError = pQuery.lastError();
        return std::nullopt;
    }
    QByteArray records;
    records.reserve(pSize);
    int expectedPart = 0;
    while (pQuery.next()) {
        const QByteArray packed = pQuery.value(1).toByteArray();
        const quint32 partSize = packed.size() >= 4 ? qFromBigEndian<quint32>(packed.constData()) : 0;
        if (pQuery.value(0).toInt() != expectedPart++ || packed.size() < 4 || partSize > quint32(cPartBytes)
            || records.size() + qint64(partSize) > pSize)
            return std::nullopt;
        const QByteArray part = qUncompress(packed);
        if (part.size() != qsizetype(partSize))
            return std::nullopt;
        records += part;
    }
    pQuery.finish();
    if (records.size() != pSize)
        return std::nullopt;
    return records;
}

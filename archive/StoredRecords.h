#pragma once

#include <QByteArray>
#include <QSqlError>

#include <optional>

class QSqlQuery;

// The records of a stored log in the table log_records: in parts, each compressed on its own, so that storing and
// reading a large log never holds more than a part twice over, whatever the engine's driver copies. Each part
// begins with its unpacked size. What a damaged row claims is looked at before anything is allocated or unpacked.
class tStoredRecords
{
public:
    // A stored log's records unpack to at most this many bytes: ten times the largest logger memory, so a damaged
    // row that claims gigabytes is refused before anything is allocated.
    static constexpr qint64 cMaxRecordBytes = 64 * 1024 * 1024;
    // Raw bytes of one stored part of the records (a multiple of the record size).
    static constexpr qsizetype cPartBytes = 5 * 200000;
    // What the database hands over of a stored log at most before it is looked at: a header (an instrument's is
    // under a hundred bytes, a recording's a short text) and a compressed part (never larger than the part it
    // packs, plus a little). A damaged row that holds more is damage, and its bytes are not fetched.
    static constexpr qsizetype cMaxHeaderBytes = 64 * 1024;
    static constexpr qsizetype cMaxPackedPartBytes = 2 * cPartBytes;

    // Stores pRecords as the parts of log pId; the engine's error (invalid on success).
    static QSqlError Write(QSqlQuery &pQuery, qint64 pId, const QByteArray &pRecords);

    // The records of log pId, whose row says they are pSize bytes. None when they are damaged: parts missing or
    // out of order, a part that claims more than a part holds or does not unpack to what it claims, more or fewer
    // bytes than pSize. pError: the engine's error when the parts could not be read at all (then none too).
    static std::optional<QByteArray> Read(QSqlQuery &pQuery, qint64 pId, qint64 pSize, QSqlError &pError);
};

#pragma once

#include "hardware/protocol/LogValue.h"

#include <QByteArray>

// The raw records of a downloaded log kept as they came over the line: five bytes each (kind byte, single
// precision value), numbered from 1 by their position. A million records cost 5 MB here against 12 MB as a list
// of value objects, and the bytes are the very buffer the transfer filled, so keeping them costs no copy.
class tLogRecords
{
public:
    tLogRecords() = default;
    // The complete records of pBytes; bytes after the last complete one are not read.
    explicit tLogRecords(const QByteArray &pBytes) : mBytes(pBytes) {}

    qsizetype size() const { return mBytes.size() / tLogValue::cRecordSize; }
    bool isEmpty() const { return size() == 0; }
    tLogValue operator[](qsizetype pIndex) const
    {
        return tLogValue::FromRecord(mBytes.constData() + pIndex * tLogValue::cRecordSize, std::uint32_t(pIndex + 1));
    }
    void clear() { mBytes.clear(); }
    const QByteArray &Bytes() const { return mBytes; }
    qsizetype MemoryBytes() const { return mBytes.capacity(); }

private:
    QByteArray mBytes;
};

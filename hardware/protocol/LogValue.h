#pragma once

#include "hardware/protocol/LogValueKind.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstring>

// One value of a stored log: its position in the log (from 1), its kind and the value as the instrument stored
// it. Kept small and by value, so a log of a million values stays a flat array of 12-byte entries.
class tLogValue
{
public:
    static constexpr int cRecordSize = 5; // kind byte, then an IEEE 754 single, least significant byte first
    // Well beyond what any instrument's logger memory holds (40 MiB of records): a header that claims more is
    // damaged or hostile, and its log is not asked for (the transfer is gathered in memory).
    static constexpr std::uint32_t cMaxLogValueCount = 8u * 1024u * 1024u;

    // The error text for a header that claims more values than cMaxLogValueCount; pCommand is the transfer that is
    // therefore not sent.
    static QString TooManyValuesMessage(std::uint32_t pValueCount, const QByteArray &pCommand)
    {
        return QStringLiteral("the log header claims %1 values, more than any logger holds (at most %2); %3 not sent")
            .arg(pValueCount)
            .arg(cMaxLogValueCount)
            .arg(QString::fromLatin1(pCommand.trimmed()));
    }

    tLogValue() = default;
    tLogValue(std::uint32_t pNumber, tLogValueKind pValueKind, float pValue)
        : FNumber(pNumber), FValueKind(pValueKind), FValue(pValue)
    {
    }

    std::uint32_t Number() const { return FNumber; }
    void SetNumber(std::uint32_t pNumber) { FNumber = pNumber; }
    tLogValueKind ValueKind() const { return FValueKind; }
    void SetValueKind(tLogValueKind pValueKind) { FValueKind = pValueKind; }
    float Value() const { return FValue; }
    void SetValue(float pValue) { FValue = pValue; }

    // The record at pOffset of pData (the caller has checked that 5 bytes are there), numbered pNumber.
    static tLogValue FromRecord(const char *pRecord, std::uint32_t pNumber)
    {
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(pRecord);
        const std::uint32_t bits = std::uint32_t(bytes[1]) | std::uint32_t(bytes[2]) << 8 |
                                   std::uint32_t(bytes[3]) << 16 | std::uint32_t(bytes[4]) << 24;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return tLogValue(pNumber, LogValueKindFromByte(bytes[0]), value);
    }

private:
    std::uint32_t FNumber = 0;
    tLogValueKind FValueKind = vkInvalid;
    float FValue = 0.0f;
};

// Appends the complete 5-byte records of pData to pValues, numbered on from the list's current size + 1.
// Bytes after the last complete record (a line terminator) are not read.
template <class tValue>
void AppendLogValues(const QByteArray &pData, QList<tValue> &pValues)
{
    const qsizetype count = pData.size() / tLogValue::cRecordSize;
    const qsizetype first = pValues.size();
    pValues.resize(first + count);
    tValue *value = pValues.data() + first;
    const char *record = pData.constData();
    for (qsizetype i = 0; i < count; ++i, record += tLogValue::cRecordSize)
        value[i] = tValue(tLogValue::FromRecord(record, std::uint32_t(first + i + 1)));
}

/*
 * Decodes the fields of a log header held by reference in mData. Every reader checks bounds
 * through Need before it touches a byte, so a short answer raises eConvertError instead of reading
 * past the end. Multi-byte numbers are assembled least significant byte first, and reals
 * reinterpret those 32 bits. Date and DateTime build on Word and Byte.
 */
#include "hardware/protocol/LogDataHeaderReader.h"

#include "core/ConvertError.h"
#include "hardware/protocol/AsciiText.h"

#include <cstring>

void tLogDataHeaderReader::Need(int pOffset, int pLength) const
{
    // Widening to qsizetype keeps offset plus length from overflowing int, and a negative offset
    // or length is refused outright.
    if (pOffset < 0 || pLength < 0 || qsizetype(pOffset) + pLength > mData.size())
        throw eConvertError(QStringLiteral("log header too short (%1 bytes, field at %2 needs %3)")
                                .arg(mData.size())
                                .arg(pOffset)
                                .arg(pLength));
}

std::uint8_t tLogDataHeaderReader::Byte(int pOffset) const
{
    Need(pOffset, 1);
    return std::uint8_t(mData.at(pOffset));
}

std::uint16_t tLogDataHeaderReader::Word(int pOffset) const
{
    Need(pOffset, 2);
    // Each byte is cast to uint8_t first so that a char above 127 is not sign-extended; the bytes
    // 0x34, 0x12 give 0x1234.
    return std::uint16_t(std::uint8_t(mData.at(pOffset)) | std::uint8_t(mData.at(pOffset + 1)) << 8);
}

std::uint32_t tLogDataHeaderReader::LongWord(int pOffset) const
{
    Need(pOffset, 4);
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(mData.constData() + pOffset);
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

float tLogDataHeaderReader::Single(int pOffset) const
{
    const std::uint32_t bits = LongWord(pOffset);
    float value;
    // memcpy moves the bit pattern unchanged into the float without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString tLogDataHeaderReader::Ascii(int pOffset, int pLength) const
{
    Need(pOffset, pLength);
    return FromAscii(mData.mid(pOffset, pLength));
}

bool tLogDataHeaderReader::Date(int pOffset, tDateTime &pResult) const
{
    const int year = Word(pOffset);
    const int month = Byte(pOffset + 2);
    const int day = Byte(pOffset + 3);
    // The raw year, month and day go to TryEncodeDate unchecked, and its result is the answer.
    return TryEncodeDate(year, month, day, pResult);
}

bool tLogDataHeaderReader::DateTime(int pOffset, tDateTime &pResult) const
{
    tDateTime date = 0;
    tDateTime time = 0;
    // All seven bytes are read and bounds-checked before the date's validity is looked at, so a
    // header cut inside the time part still raises instead of returning false.
    const bool dateOk = Date(pOffset, date);
    const int hour = Byte(pOffset + 4);
    const int minute = Byte(pOffset + 5);
    const int second = Byte(pOffset + 6);
    if (!dateOk || !TryEncodeTime(hour, minute, second, 0, time))
        return false;
    // pResult is written only on success; on false it keeps what the caller had in it.
    pResult = ComposeDateTime(date, time);
    return true;
}

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>

class QIODevice;

using tArrayOf4Byte = std::array<std::uint8_t, 4>;
using tArrayOfByte = QByteArray;

// A 32-bit value seen as a number or as its four bytes in memory order (least significant first).
struct tInt32
{
    std::int32_t AsInt32 = 0;

    tArrayOf4Byte AsBytes() const
    {
        const auto v = static_cast<std::uint32_t>(AsInt32);
        return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    }
    char AsChar(int pIndex) const { return char(AsBytes()[std::size_t(pIndex)]); }
};

// Record types of the Intel HEX format, ordinals as written in the records.
enum tRecordType : std::uint8_t
{
    rtData = 0,
    rtEndOfFile = 1,
    rtExtendedSegmentAddress = 2,
    rtStartSegmentAddress = 3,
    rtExtendedLinearAddress = 4,
    rtStartLinearAddress = 5,
};

// One parsed record of a HEX text.
struct tIntelHexLine
{
    char RecordMark = ':';
    std::uint8_t RecLen = 0;
    tInt32 LoadOffset;          // the record's 16-bit address: AsChar(0) its high byte, AsChar(1) its low byte
    tInt32 AddressLittleEndian; // the record's full 32-bit address (upper word of the last type-4 record)
    tRecordType RecTyp = rtData;
    tArrayOfByte Data;
    std::uint8_t ChkSum = 0;
};

// Firmware image read from an Intel HEX text: one byte per address.
//
// Load reads every line: data records (type 0) go into Data at their full address, extended linear address
// records (type 4) set the upper address word of the following records; the other record types are read and
// checksummed but change nothing (the end-of-file record does not stop the reading). Blank lines are skipped.
// Failures raise, and the bytes read before the failure stay in Data:
//  - a record's checksum is wrong: eException "Error checksum" (after the record's bytes were stored);
//  - digits that are not hexadecimal: eConvertError;
//  - two bytes for the same address: eDuplicateKey;
//  - a line shorter than its record length says, or a record type the format does not know: eException.
class tIntelHexFile
{
public:
    tIntelHexFile() = default;

    void Load(QIODevice &pStream);
    // Convenience for images held in memory (resources, tests).
    void LoadFromBytes(const QByteArray &pText);

    // Largest address of the last complete load, 0 when nothing has been loaded.
    std::int32_t MaxAddress() const { return FMaxAddress.AsInt32; }
    const QMap<std::int32_t, std::uint8_t> &Data() const { return FData; }

private:
    void LoadLine(const QByteArray &pLine, int pLineNumber, std::uint32_t &pUpperAddress);

    tInt32 FMaxAddress;
    QMap<std::int32_t, std::uint8_t> FData;
};

/*
 * Parses Intel HEX text into a map of address to byte. Load clears the image and passes each
 * trimmed, non-blank line, with its 1-based line number, to LoadLine. The upper address word lives
 * in a local of Load that LoadLine updates by reference, so a type-4 record affects every later
 * line of the same load but never a later load. HexDigit and HexByte decode digit pairs and raise
 * eConvertError on a non-hex character.
 */
#include "hardware/devices/IntelHexFile.h"

#include "core/ConvertError.h"
#include "core/DictionaryErrors.h"

#include <QBuffer>
#include <QIODevice>

namespace
{
// Smallest record: mark, length, address, type and checksum (":LLAAAATTCC").
constexpr int cMinRecordChars = 11;

// Returns -1 instead of throwing, so HexByte can report both characters of the bad pair in one
// message.
int HexDigit(char pDigit)
{
    if (pDigit >= '0' && pDigit <= '9')
        return pDigit - '0';
    if (pDigit >= 'A' && pDigit <= 'F')
        return pDigit - 'A' + 10;
    if (pDigit >= 'a' && pDigit <= 'f')
        return pDigit - 'a' + 10;
    return -1;
}

// The byte written as two hexadecimal digits at pPos (0-based); the caller has checked the line is long enough.
std::uint8_t HexByte(const QByteArray &pLine, int pPos)
{
    const int high = HexDigit(pLine.at(pPos));
    const int low = HexDigit(pLine.at(pPos + 1));
    if (high < 0 || low < 0)
        throw eConvertError(QStringLiteral("'$%1' is not a valid integer value")
                                .arg(QString::fromLatin1(pLine.mid(pPos, 2))));
    // Worked example: "3F" gives 3*16 + 15 = 63.
    return std::uint8_t(high * 16 + low);
}
} // namespace

void tIntelHexFile::LoadFromBytes(const QByteArray &pText)
{
    QBuffer buffer;
    buffer.setData(pText);
    buffer.open(QIODevice::ReadOnly);
    Load(buffer);
}

void tIntelHexFile::Load(QIODevice &pStream)
{
    FData.clear();
    // MaxAddress always describes what Data holds now, also after a failed load: a value left over from an
    // earlier, larger image would make an upload send bytes that are not part of this image.
    FMaxAddress.AsInt32 = 0;
    // Starts at 0, so a file without type-4 records addresses only the first 64 KiB.
    std::uint32_t upperAddress = 0;
    int lineNumber = 0;
    while (!pStream.atEnd())
    {
        ++lineNumber;
        // trimmed() strips CR and LF, so files with Windows line endings parse too; blank lines
        // still count toward the line numbers in error messages.
        const QByteArray line = pStream.readLine().trimmed();
        if (line.isEmpty())
            continue;
        LoadLine(line, lineNumber, upperAddress);
    }
}

void tIntelHexFile::LoadLine(const QByteArray &pLine, int pLineNumber, std::uint32_t &pUpperAddress)
{
    const auto tooShort = [&] {
        return eException(QStringLiteral("Line %1 of the HEX file is shorter than its record").arg(pLineNumber));
    };
    // This guarantees that the header fields at offsets 1 to 8 can be read before RecLen is known.
    if (pLine.size() < cMinRecordChars)
        throw tooShort();

    tIntelHexLine record;
    record.RecordMark = pLine.at(0);
    record.RecLen = HexByte(pLine, 1);
    const std::uint8_t addressHigh = HexByte(pLine, 3);
    const std::uint8_t addressLow = HexByte(pLine, 5);
    const std::uint8_t type = HexByte(pLine, 7);
    // Worked example: RecLen 16 needs 11 + 32 = 43 characters, with data from offset 9 and the
    // checksum at offset 41. Characters beyond the record are ignored.
    if (pLine.size() < cMinRecordChars + 2 * record.RecLen)
        throw tooShort();
    // The type is rejected before the cast, so RecTyp only ever holds a declared enumerator.
    if (type > rtStartLinearAddress)
        throw eException(QStringLiteral("Line %1 of the HEX file has the unknown record type %2")
                             .arg(pLineNumber)
                             .arg(type));
    record.RecTyp = tRecordType(type);
    record.LoadOffset.AsInt32 = addressHigh | (addressLow << 8);
    // Worked example: upper word 0x0001 and address bytes 0x20, 0x00 give 0x00012000.
    record.AddressLittleEndian.AsInt32 = std::int32_t(pUpperAddress * 65536u + addressHigh * 256u + addressLow);

    // The checksum rule is that all record bytes plus ChkSum add up to 0 modulo 256. For example,
    // a sum of 0x1F4 needs checksum 0x0C, and 0x1F4 + 0x0C = 0x200.
    std::uint32_t sum = record.RecLen + addressHigh + addressLow + type;
    record.Data.reserve(record.RecLen);
    for (int i = 0; i < record.RecLen; ++i)
    {
        const std::uint8_t value = HexByte(pLine, 9 + 2 * i);
        record.Data.append(char(value));
        sum += value;
    }
    record.ChkSum = HexByte(pLine, 9 + 2 * record.RecLen);

    switch (record.RecTyp)
    {
    case rtData:
        for (int i = 0; i < record.Data.size(); ++i)
        {
            const auto address =
                std::int32_t(static_cast<std::uint32_t>(record.AddressLittleEndian.AsInt32) + std::uint32_t(i));
            // The check covers bytes from earlier lines of the same load too, so overlapping
            // records fail at the first shared address.
            if (FData.contains(address))
                throw eDuplicateKey(QStringLiteral("Duplicates not allowed (address %1)")
                                        .arg(QString::number(static_cast<std::uint32_t>(address), 16).toUpper()));
            FData.insert(address, std::uint8_t(record.Data.at(i)));
            if (address > FMaxAddress.AsInt32)
                FMaxAddress.AsInt32 = address;
        }
        break;
    case rtExtendedLinearAddress:
        // Only the first two data bytes are used. A shorter type-4 record leaves the upper word
        // unchanged.
        if (record.Data.size() >= 2)
            pUpperAddress = std::uint8_t(record.Data.at(0)) * 256u + std::uint8_t(record.Data.at(1));
        break;
    default:
        // End of file, segment and start addresses: read and checked, nothing else.
        break;
    }

    // This runs after a data record's bytes are already in FData and MaxAddress, so a bad record
    // still leaves its bytes stored.
    if (((sum + record.ChkSum) & 0xFFu) != 0)
        throw eException(QStringLiteral("Error checksum"));
}

/*
 * Cuts the RFCOMM byte stream into commands. Append adds bytes and records when the last byte
 * came. Next first drops any line ends at the head, then asks IsBinary whether the head starts
 * with a binary form. If it does, BinarySize reads the size from the cFixed table or from the
 * length byte in the header; otherwise the command ends at the first line end. Deadline reads
 * mBuffer and mLastByteMs, the state both calls share, and is only meaningful after Next has
 * stripped the head.
 */
#include "sim/SimVorlaCommandFramer.h"

namespace {

// One binary form: the command prefix, the size of its binary part (or the minimum size for a
// padded text), and whether the text is padded and closed by a carriage return.
struct tBinaryForm
{
    const char *Prefix;
    int Size;      // fixed size of the binary part, or the minimum size of a padded text
    bool Padded;
};

// Matched with startsWith in table order, and the first prefix that matches decides the size.
const tBinaryForm cFixed[] = {
    {"PROT.WREN;", 2, false}, {"PROT.OPHR;", 4, false}, {"PROT.ZERO;", 4, false}, {"PROT.MAST;", 1, false},
    {"PROT.DOM;", 4, false},  {"PROT.DOC;", 4, false},  {"PROT.ACC;", 4, false},  {"PROT.TFIL;", 8, false},
    {"PROT.OPT;", 1, false},  {"PROT.TDMB", 9, false},  {"PROT.CONT;", 1, false}, {"PROD.HWVA;", 3, false},
    {"PROD.SNAW;", 4, false}, {"SET.TAG;", 16, true},   {"PROT.SN;", 12, true},   {"PROT.MANU;", 16, true},
    {"PROT.DVNA;", 8, true},  {"PROT.MODL;", 48, true},
};
// These prefixes have no ';', so "PROT.COEF?" also starts with one; IsBinary separates the query
// by the byte after the prefix.
const char *const cLists[] = {"PROT.COEF", "PROD.ADCA", "PROT.TMDF"};
const QByteArray cHex = "PROT.HEX;";
const QByteArray cSmu = "PROT.SMU;";

bool IsLineEnd(char pByte)
{
    return pByte == '\r' || pByte == '\n';
}

// "ABCD." — the start of the next command.
bool LooksLikeCommand(const QByteArray &pBytes, qsizetype pAt)
{
    // With fewer than five bytes left at pAt, this is true only when nothing follows at all, so
    // the end of what has arrived also counts as the end of a list.
    if (pBytes.size() < pAt + 5)
        return pBytes.size() == pAt;
    for (qsizetype i = pAt; i < pAt + 4; ++i)
        if (pBytes[i] < 'A' || pBytes[i] > 'Z')
            return false;
    return pBytes[pAt + 4] == '.';
}

} // namespace

void tSimVorlaCommandFramer::Append(const QByteArray &pBytes, qint64 pNowMs)
{
    // An empty delivery leaves mLastByteMs alone, so it does not push back the BinaryWaitMs
    // deadline.
    if (pBytes.isEmpty())
        return;
    mBuffer += pBytes;
    mLastByteMs = pNowMs;
}

bool tSimVorlaCommandFramer::IsBinary() const
{
    if (mBuffer.startsWith(cHex) || mBuffer.startsWith(cSmu))
        return true;
    for (const tBinaryForm &form : cFixed)
        if (mBuffer.startsWith(form.Prefix))
            return true;
    for (const char *list : cLists) {
        const QByteArray prefix(list);
        // A bare prefix, or the prefix followed by '?', stays text; only a following argument byte
        // makes the list binary.
        if (mBuffer.startsWith(prefix) && mBuffer.size() > prefix.size() && mBuffer[prefix.size()] != '?')
            return true;
    }
    return false;
}

qsizetype tSimVorlaCommandFramer::BinarySize() const
{
    // Prefix (9) + 4-byte address + 1 length byte = header of 14, with the length at index 13. For
    // example, a length byte of 0x10 gives 14 + 16 = 30 bytes. The result is -1 until the header
    // is in.
    if (mBuffer.startsWith(cHex)) {
        const qsizetype header = cHex.size() + 5;
        return mBuffer.size() < header ? -1 : header + quint8(mBuffer[header - 1]);
    }
    if (mBuffer.startsWith(cSmu)) {
        // Prefix (9) + identifier + length = 11, with the length at index 10, then the payload and
        // a 2-byte CRC. A length of 5 gives 11 + 5 + 2 = 18.
        const qsizetype header = cSmu.size() + 2;
        return mBuffer.size() < header ? -1 : header + quint8(mBuffer[header - 1]) + 2;
    }
    for (const tBinaryForm &form : cFixed) {
        const QByteArray prefix(form.Prefix);
        if (!mBuffer.startsWith(prefix))
            continue;
        // For example "PROT.WREN;" (10) + 2 gives 12.
        if (!form.Padded)
            return prefix.size() + form.Size;
        // The search for the closing carriage return starts after the minimum size, so a 0x0D
        // inside the padded part is kept. For "SET.TAG;" it starts at 8 + 16 = 24, and the index
        // found is the command length.
        for (qsizetype i = prefix.size() + form.Size; i < mBuffer.size(); ++i)
            if (mBuffer[i] == '\r')
                return i;
        return -1;
    }
    for (const char *list : cLists) {
        const QByteArray prefix(list);
        if (!mBuffer.startsWith(prefix))
            continue;
        // Only every fourth position from prefix + 4 is checked (13, 17, 21 … for a 9-byte
        // prefix). A carriage return there ends the list only when a command start or the end of
        // the buffer follows it.
        for (qsizetype i = prefix.size() + 4; i < mBuffer.size(); i += 4)
            if (mBuffer[i] == '\r' && LooksLikeCommand(mBuffer, i + 1))
                return i;
        return -1;
    }
    return -1;
}

QByteArray tSimVorlaCommandFramer::Take(qsizetype pCount)
{
    const QByteArray command = mBuffer.left(pCount);
    qsizetype skip = pCount;
    // Only a carriage return is swallowed here. A line feed after it stays in the buffer and is
    // dropped as a leading line end by the next Next().
    if (skip < mBuffer.size() && mBuffer[skip] == '\r')
        ++skip;
    mBuffer.remove(0, skip);
    return command;
}

std::optional<QByteArray> tSimVorlaCommandFramer::Next(qint64 pNowMs)
{
    qsizetype lead = 0;
    // Leading line ends come from a "\r\n" pair or from empty lines.
    while (lead < mBuffer.size() && IsLineEnd(mBuffer[lead]))
        ++lead;
    mBuffer.remove(0, lead);
    if (mBuffer.isEmpty())
        return std::nullopt;

    if (IsBinary()) {
        const qsizetype size = BinarySize();
        if (size >= 0 && mBuffer.size() >= size) {
            // A fixed binary part must be followed by its terminator before the command counts as complete.
            if (mBuffer.size() == size)
                return std::nullopt;
            return Take(size);
        }
        // For example, with the last byte at 5000 ms and BinaryWaitMs 1000, from 6000 ms the whole
        // buffer becomes one command, even if its size was never known.
        if (pNowMs - mLastByteMs >= BinaryWaitMs || mBuffer.size() >= cMaxCommandBytes)
            return Take(mBuffer.size());
        return std::nullopt;
    }
    // A text command ends at the first carriage return or line feed; the line end itself is not
    // part of the command.
    for (qsizetype i = 0; i < mBuffer.size(); ++i)
        if (IsLineEnd(mBuffer[i]))
            return Take(i);
    // A text command without a terminator is cut off once it reaches 64 KiB, so the buffer cannot
    // grow without end.
    if (mBuffer.size() >= cMaxCommandBytes)
        return Take(mBuffer.size());
    return std::nullopt;
}

qint64 tSimVorlaCommandFramer::Deadline() const
{
    // Next() has removed any line ends in front; a text command waits for its terminator without a limit.
    if (mBuffer.isEmpty() || !IsBinary())
        return -1;
    return mLastByteMs + BinaryWaitMs;
}

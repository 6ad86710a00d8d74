#pragma once

#include <QByteArray>
#include <optional>

// Cuts the byte stream that reaches a simulated Vorla over RFCOMM into commands. Every command ends with a
// carriage return, but binary arguments may hold that byte too, so the instrument reads them by their size:
//   - fixed binary arguments ("PROT.WREN;" and two bytes, "PROT.OPHR;" and four …) are taken whole, then the
//     carriage return;
//   - a firmware block "PROT.HEX;" ends after its 4-byte address, 1-byte length and that many data bytes;
//   - a tunnel request "PROT.SMU;" after identifier, length, payload and the 2-byte CRC;
//   - zero-padded texts ("SET.TAG;" 16 bytes, "PROT.SN;" 12 …) end at the first carriage return after their
//     minimum size;
//   - lists of reals ("PROT.COEF" …) at a carriage return after a whole number of reals that ends what has
//     arrived or is followed by the next command;
//   - everything else at the first carriage return or line feed (a person typing may send either).
// A binary command that stays unfinished for BinaryWaitMs is taken as it stands (and refused as malformed), so
// a short block cannot swallow the commands after it.
class tSimVorlaCommandFramer
{
public:
    int BinaryWaitMs = 1000;
    static constexpr int cMaxCommandBytes = 64 * 1024;

    void Append(const QByteArray &pBytes, qint64 pNowMs);
    // The next complete command at pNowMs, without terminator.
    std::optional<QByteArray> Next(qint64 pNowMs);
    // When the unfinished binary command held will be taken as it stands (ms of the same clock), or -1; valid
    // after Next().
    qint64 Deadline() const;
    void Clear() { mBuffer.clear(); }

private:
    QByteArray mBuffer;
    qint64 mLastByteMs = 0;

    // Size of the command at the head of the buffer without its terminator, -1 while unknown.
    qsizetype BinarySize() const;
    bool IsBinary() const;
    QByteArray Take(qsizetype pCount);
};

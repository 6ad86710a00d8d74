/*
 * Frames requests for the SMU module and unpacks its answers. A frame is an id byte, a length
 * byte, the payload and a big-endian Crc16CcittFalse checksum over id, length and payload. Answers
 * arrive behind an instrument prefix and before a terminator, which AnswerComplete and
 * DecodeAnswer strip by the sizes they are given. DecodeAnswer checks the length, the CRC, error
 * frames and the reply id in that order. DecodeLinearisationTable then reads pairs of reals from
 * the payload.
 */
#include "hardware/protocol/SMUFrame.h"

#include "hardware/protocol/BinaryEncoding.h"
#include "hardware/protocol/Crc16.h"
#include "hardware/protocol/VorlaException.h"

#include <QtEndian>

namespace SMUFrame
{
QByteArray BuildRequest(quint8 pRequestId, const QByteArray &pPayload)
{
    // The size is refused before framing because it is then written as a single byte.
    if (pPayload.size() > cMaxPayload)
        throw eVorlaException(QStringLiteral("SMU request too long"));
    QByteArray frame;
    frame.reserve(pPayload.size() + cFrameOverhead);
    frame.append(char(pRequestId));
    frame.append(char(quint8(pPayload.size())));
    frame.append(pPayload);
    // The CRC covers the id and the length byte as well as the payload, and it is appended high
    // byte first.
    const quint16 crc = Crc16CcittFalse(frame);
    frame.append(char(quint8(crc >> 8)));
    frame.append(char(quint8(crc)));
    return frame;
}

bool AnswerComplete(const QByteArray &pReceived, qsizetype pTerminatorLength)
{
    // The length byte is the second byte of the module's frame, after the instrument's prefix.
    constexpr qsizetype lengthAt = cAnswerPrefix + 1;
    // The length byte must have arrived before it is read; after that, the answer is complete once
    // the prefix, the frame overhead, the announced payload and the terminator are all present.
    return pReceived.size() > lengthAt
           && pReceived.size() >= cAnswerPrefix + cFrameOverhead + quint8(pReceived.at(lengthAt)) + pTerminatorLength;
}

bool DecodeAnswer(const QByteArray &pAnswer, quint8 pRequestId, qsizetype pTerminatorLength, QByteArray &pPayload,
                  QString &pError)
{
    pPayload.clear();
    // A frameSize below the overhead also catches answers shorter than prefix plus terminator,
    // where it turns negative.
    const qsizetype frameSize = pAnswer.size() - cAnswerPrefix - pTerminatorLength;
    if (frameSize < cFrameOverhead) {
        pError = QStringLiteral("invalid response length");
        return false;
    }
    const QByteArray frame = pAnswer.mid(cAnswerPrefix, frameSize);
    const quint8 id = quint8(frame.at(0));
    const int length = quint8(frame.at(1));
    // The length byte must match the real frame size, and reading the CRC at 2 + length relies on
    // that match.
    if (frame.size() != length + cFrameOverhead) {
        pError = QStringLiteral("invalid response length");
        return false;
    }
    const quint16 received = qFromBigEndian<quint16>(frame.constData() + 2 + length);
    if (Crc16CcittFalse(frame.first(2 + length)) != received) {
        pError = QStringLiteral("crc error");
        return false;
    }
    const QByteArray payload = frame.mid(2, length);
    // Error frames are recognised before the id check, so the module's error code is reported
    // instead of "invalid response id". A one-byte payload at or above cFirstNonErrorCode falls
    // through to the id check.
    if (id == cErrorId && length == 1 && quint8(payload.at(0)) < cFirstNonErrorCode) {
        pError = QStringLiteral("errorcode %1").arg(quint8(payload.at(0)));
        return false;
    }
    // A reply carries the request id plus 0x80; the quint8 cast wraps, so request id 0x80 expects
    // reply id 0x00.
    if (id != quint8(pRequestId + 0x80)) {
        pError = QStringLiteral("invalid response id");
        return false;
    }
    pPayload = payload;
    return true;
}

bool Needs(const QByteArray &pPayload, qsizetype pSize, QString &pError)
{
    // Bytes beyond pSize are accepted.
    if (pPayload.size() >= pSize)
        return true;
    pError = QStringLiteral("invalid response length");
    return false;
}

void CheckPointCount(qsizetype pCount)
{
    if (pCount < cMinLinearisationPoints || pCount > cMaxLinearisationPoints)
        throw eVorlaException(QStringLiteral("ungültige Anzahl Wertepaare"));
}

bool DecodeLinearisationTable(const QByteArray &pPayload, QList<tSMULinearisationPoint> &pTable, QString &pError)
{
    // pTable is emptied first, so every failure path leaves it empty.
    pTable.clear();
    if (!Needs(pPayload, 1, pError))
        return false;
    const int count = quint8(pPayload.at(0));
    // A count out of range throws eVorlaException instead of setting pError and returning false.
    CheckPointCount(count);
    // Each point is two 4-byte reals, so a count of 3 needs 1 + 24 = 25 bytes; the loop reads
    // point i at 1 + i*8 and 4 bytes further on.
    if (!Needs(pPayload, 1 + count * 8, pError))
        return false;
    for (int i = 0; i < count; ++i)
        pTable.append({RealAt(pPayload, 1 + i * 8), RealAt(pPayload, 5 + i * 8)});
    return true;
}
} // namespace SMUFrame

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Frames of the tunnel to a Vorla's sensor module. A request is
//   identifier, payload length, payload, CRC-16/CCITT-FALSE over the three (high byte first),
// sent after the instrument's "PROT.SMU;" command. The instrument answers with five bytes of its own, the module's
// frame (identifier + 80 hex, length, payload, CRC) and its terminator. The module reports a failed request as
// identifier FF with one byte of error code below F0 hex.
//
// Everything here works on bytes only, so broken answers from an instrument are judged the same way wherever they
// come from; failures are reported as the tunnel's error texts ("invalid response length", "crc error", …).

// One point of the sensor module's linearisation table.
struct tSMULinearisationPoint
{
    float Raw = 0;
    float Corrected = 0;
};

namespace SMUFrame
{
constexpr int cAnswerPrefix = 5;
constexpr int cFrameOverhead = 4;
constexpr quint8 cErrorId = 0xFF;
constexpr quint8 cFirstNonErrorCode = 240;
constexpr int cMaxPayload = 255;
constexpr int cMinLinearisationPoints = 2;
constexpr int cMaxLinearisationPoints = 11;

// The request frame; raises eVorlaException for a payload longer than 255 bytes.
QByteArray BuildRequest(quint8 pRequestId, const QByteArray &pPayload);

// Whether the bytes received so far hold the whole answer: the instrument's prefix, the module's frame with the
// length its length byte gives, and a terminator of pTerminatorLength bytes.
bool AnswerComplete(const QByteArray &pReceived, qsizetype pTerminatorLength);

// Reads a whole answer (prefix, frame, terminator of pTerminatorLength bytes) to request pRequestId: true with
// the module's payload, or false with the reason in pError.
bool DecodeAnswer(const QByteArray &pAnswer, quint8 pRequestId, qsizetype pTerminatorLength, QByteArray &pPayload,
                  QString &pError);

// A payload shorter than the request's answer needs: false with "invalid response length".
bool Needs(const QByteArray &pPayload, qsizetype pSize, QString &pError);

// The linearisation table's answer: a count byte and count pairs of reals. A count outside 2…11 raises
// eVorlaException("ungültige Anzahl Wertepaare"); a payload too short for its count gives false.
bool DecodeLinearisationTable(const QByteArray &pPayload, QList<tSMULinearisationPoint> &pTable, QString &pError);
// Raises eVorlaException("ungültige Anzahl Wertepaare") for a count outside 2…11.
void CheckPointCount(qsizetype pCount);
} // namespace SMUFrame

// The sensor-module tunnel's answer as an instrument passes it on: the instrument's five bytes, the module's frame
// (identifier, length, payload, CRC) and the terminator. Judged with the completion rule the exchange waits on,
// then decoded; a decoded payload also goes through the linearisation table's reader. Failures are false with a
// reason (or the table's count error), never a read outside the answer.

#include "fuzz/FuzzInput.h"
#include "hardware/protocol/Crc16.h"
#include "hardware/protocol/SMUFrame.h"
#include "hardware/protocol/VorlaException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QByteArray &bytes = input.Bytes();
    const qsizetype terminatorLength = (input.Selector() & 1) + 1;
    const quint8 requestId = input.Selector() >> 1;

    // The exchange ends at the first length the completion rule accepts; the decoder sees exactly that much.
    qsizetype end = 0;
    while (end < bytes.size()
           && !SMUFrame::AnswerComplete(QByteArray::fromRawData(bytes.constData(), end), terminatorLength))
        ++end;
    const QByteArray answer = bytes.first(end);

    QByteArray payload;
    QString error;
    if (!SMUFrame::DecodeAnswer(answer, requestId, terminatorLength, payload, error)) {
        FUZZ_ASSERT(!error.isEmpty() && payload.isEmpty());
        return 0;
    }
    const qsizetype frameSize = answer.size() - SMUFrame::cAnswerPrefix - terminatorLength;
    FUZZ_ASSERT(SMUFrame::AnswerComplete(answer, terminatorLength));
    FUZZ_ASSERT(payload.size() == quint8(answer.at(SMUFrame::cAnswerPrefix + 1)));
    FUZZ_ASSERT(frameSize == payload.size() + SMUFrame::cFrameOverhead);
    FUZZ_ASSERT(quint8(answer.at(SMUFrame::cAnswerPrefix)) == quint8(requestId + 0x80));
    const QByteArray frame = answer.mid(SMUFrame::cAnswerPrefix, frameSize);
    const quint16 crc = Crc16CcittFalse(frame.first(frame.size() - 2));
    FUZZ_ASSERT(quint8(frame.at(frame.size() - 2)) == quint8(crc >> 8) && quint8(frame.back()) == quint8(crc));

    QList<tSMULinearisationPoint> table;
    try {
        if (SMUFrame::DecodeLinearisationTable(payload, table, error)) {
            FUZZ_ASSERT(table.size() >= SMUFrame::cMinLinearisationPoints);
            FUZZ_ASSERT(table.size() <= SMUFrame::cMaxLinearisationPoints);
            FUZZ_ASSERT(payload.size() >= 1 + table.size() * 8);
        } else {
            FUZZ_ASSERT(table.isEmpty());
        }
    } catch (const eVorlaException &) {
        const int count = payload.isEmpty() ? -1 : quint8(payload.at(0));
        FUZZ_ASSERT(count < SMUFrame::cMinLinearisationPoints || count > SMUFrame::cMaxLinearisationPoints);
    }
    return 0;
}

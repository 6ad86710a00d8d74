// The tunnel of tVorla_KnowHow to the sensor module: requests framed with a CRC and passed through the instrument.
#include "hardware/devices/Vorla_KnowHow.h"

#include "core/LoggingCategories.h"

#include "hardware/protocol/BinaryEncoding.h"
#include "hardware/protocol/SMUFrame.h"
#include "hardware/protocol/VorlaException.h"

#include <QtEndian>

namespace
{

// The instrument command that carries a sensor-module request: the framed request follows it
// directly, so each request is a single exchange.
constexpr const char *cTunnel = "PROT.SMU;";

// Upper-case hex pairs separated by spaces, used only for the debug log.
QString Hex(const QByteArray &pBytes) { return QString::fromLatin1(pBytes.toHex(' ').toUpper()); }
} // namespace

using SMUFrame::CheckPointCount;

// pResponse and FSMUError are cleared first, so what they hold afterwards comes from this request
// alone. The request is framed by SMUFrame, sent behind cTunnel, and judged complete by
// SMUFrame::AnswerComplete. Any exception while building, exchanging or decoding is caught here
// and turned into false with "unknown error", so a tunnel request reports failure by its result
// and FSMUError rather than by a throw.
bool tVorla_KnowHow::SendSMURequest(quint8 pRequestId, const QByteArray &pPayload, QByteArray &pResponse)
{
    pResponse.clear();
    FSMUError.clear();
    try {
        const QByteArray frame = SMUFrame::BuildRequest(pRequestId, pPayload);
        qCDebug(lcDevices, "SendSMURequest( %s)", qUtf8Printable(Hex(frame) + QLatin1Char(' ')));

        // The same terminator length feeds the completion test, the slice written to the log and
        // DecodeAnswer, so all three agree on where the frame ends.
        const qsizetype terminatorLength = Terminator().size();
        const QByteArray answer = Exchange(QByteArray(cTunnel) + frame, cSMUTunnelTimeoutMs,
                                           [terminatorLength](const QByteArray &pReceived, quint32 &) {
                                               return SMUFrame::AnswerComplete(pReceived, terminatorLength);
                                           });
        // An empty answer is reported as "timeout" before any decoding is tried.
        if (answer.isEmpty()) {
            FSMUError = QStringLiteral("timeout");
            return false;
        }
        // Only the frame is logged: cAnswerPrefix bytes are cut from the front and the terminator
        // from the end.
        qCDebug(lcDevices, "SMUResponse( %s)",
                qUtf8Printable(Hex(answer.mid(SMUFrame::cAnswerPrefix,
                                              answer.size() - SMUFrame::cAnswerPrefix - terminatorLength)) +
                               QLatin1Char(' ')));
        // DecodeAnswer matches the answer against pRequestId and fills pResponse and FSMUError;
        // its verdict is returned unchanged.
        return SMUFrame::DecodeAnswer(answer, pRequestId, terminatorLength, pResponse, FSMUError);
    } catch (...) {
        FSMUError = QStringLiteral("unknown error");
        return false;
    }
}

// The payload must hold at least 10 bytes: pressure at offset 0, temperature at 4, status at 8,
// counter at 9. On false the outputs keep their old values.
bool tVorla_KnowHow::SMU_PR_ACOM_MW(float &pPressure, float &pTemperature, quint8 &pStatus, quint8 &pCounter)
{
    QByteArray payload;
    if (!SendSMURequest(srMW, {}, payload) || !SMUFrame::Needs(payload, 10, FSMUError))
        return false;
    pPressure = RealAt(payload, 0);
    pTemperature = RealAt(payload, 4);
    pStatus = quint8(payload.at(8));
    pCounter = quint8(payload.at(9));
    return true;
}

bool tVorla_KnowHow::SMU_PR_ACOM_WE()
{
    QByteArray payload;
    return SendSMURequest(srWE, {}, payload);
}

bool tVorla_KnowHow::SMU_PR_ACOM_INIT_STRING_READ(QByteArray &pData)
{
    return SendSMURequest(srInitStringRead, {}, pData);
}

bool tVorla_KnowHow::SMU_PR_ACOM_PT_MW_READ(QByteArray &pData) { return SendSMURequest(srPTMWRead, {}, pData); }

bool tVorla_KnowHow::SMU_PR_ACOM_LIN_ACTIVE_WRITE(bool pActive)
{
    QByteArray payload;
    // The flag travels as a single byte, 1 or 0.
    return SendSMURequest(srLinActiveWrite, QByteArray(1, char(pActive ? 1 : 0)), payload);
}

bool tVorla_KnowHow::SMU_PR_ACOM_LIN_ACTIVE_READ(bool &pActive)
{
    QByteArray payload;
    if (!SendSMURequest(srLinActiveRead, {}, payload) || !SMUFrame::Needs(payload, 1, FSMUError))
        return false;
    // Any nonzero byte counts as active.
    pActive = payload.at(0) != 0;
    return true;
}

bool tVorla_KnowHow::SMU_PR_ACOM_LINTAB_WRITE(const QList<tSMULinearisationPoint> &pTable)
{
    // The point count travels as a single byte, so it is checked before anything is built or sent.
    CheckPointCount(pTable.size());
    // Layout: the count byte, then Raw and Corrected for each point as 4-byte reals; three points
    // give 1 + 3 × 8 = 25 bytes.
    QByteArray request(1, char(quint8(pTable.size())));
    for (const tSMULinearisationPoint &point : pTable) {
        AppendReal(request, point.Raw);
        AppendReal(request, point.Corrected);
    }
    QByteArray payload;
    return SendSMURequest(srLinTabWrite, request, payload);
}

bool tVorla_KnowHow::SMU_PR_ACOM_LINTAB_READ(QList<tSMULinearisationPoint> &pTable)
{
    // Cleared first, so a failed send leaves the caller an empty table.
    pTable.clear();
    QByteArray payload;
    return SendSMURequest(srLinTabRead, {}, payload) && SMUFrame::DecodeLinearisationTable(payload, pTable, FSMUError);
}

// These range checks throw, unlike the tunnel errors, which come back as false. The negated form
// also refuses NaN, because every comparison with NaN is false. For example, a span of 1.25 or NaN
// throws before anything is sent.
bool tVorla_KnowHow::SMU_PR_ACOM_NPSP_KORR_WRITE(float pZero, float pSpan)
{
    // The module takes only small corrections; anything more means a wrong reference, not a drift.
    if (!(pZero >= -0.2f && pZero <= 0.2f))
        throw eVorlaException(QStringLiteral("Korrekturwert Nullpunkt außerhalb zul. Bereich"));
    if (!(pSpan >= 0.8f && pSpan <= 1.2f))
        throw eVorlaException(QStringLiteral("Korrekturwert Spanne außerhalb zul. Bereich"));
    // Eight bytes: zero, then span, in the same order NPSP_KORR_READ reads them back.
    QByteArray request;
    AppendReal(request, pZero);
    AppendReal(request, pSpan);
    QByteArray payload;
    return SendSMURequest(srNpSpKorrWrite, request, payload);
}

bool tVorla_KnowHow::SMU_PR_ACOM_NPSP_KORR_READ(float &pZero, float &pSpan)
{
    QByteArray payload;
    if (!SendSMURequest(srNpSpKorrRead, {}, payload) || !SMUFrame::Needs(payload, 8, FSMUError))
        return false;
    pZero = RealAt(payload, 0);
    pSpan = RealAt(payload, 4);
    return true;
}

bool tVorla_KnowHow::SMU_PR_ACOM_PRODREL_WRITE(quint16 pFlags)
{
    QByteArray request;
    // Written little-endian, as PRODREL_READ decodes them.
    AppendLittleEndian16(request, pFlags);
    QByteArray payload;
    return SendSMURequest(srProdRelWrite, request, payload);
}

bool tVorla_KnowHow::SMU_PR_ACOM_PRODREL_READ(quint16 &pFlags)
{
    QByteArray payload;
    if (!SendSMURequest(srProdRelRead, {}, payload) || !SMUFrame::Needs(payload, 2, FSMUError))
        return false;
    // Needs has already made sure two bytes are present.
    pFlags = qFromLittleEndian<quint16>(payload.constData());
    return true;
}

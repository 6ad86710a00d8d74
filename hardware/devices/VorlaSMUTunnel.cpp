// The tunnel of tVorla_KnowHow to the sensor module: requests framed with a CRC and passed through the instrument.
#include "hardware/devices/Vorla_KnowHow.h"

#include "hardware/protocol/BinaryEncoding.h"
#include "hardware/protocol/Crc16.h"
#include "hardware/protocol/VorlaException.h"

#include <QLoggingCategory>
#include <QtEndian>
#include <cstring>

namespace
{
Q_LOGGING_CATEGORY(lcVorlaSMU, "velk.debug", QtWarningMsg)

constexpr const char *cTunnel = "PROT.SMU;";
// The instrument puts five bytes of its own in front of the module's frame and its terminator after it.
constexpr int cAnswerPrefix = 5;
// Identifier, length and CRC around the payload.
constexpr int cFrameOverhead = 4;
// The module reports a failed request with this identifier and one byte of error code.
constexpr quint8 cErrorId = 0xFF;
constexpr quint8 cFirstNonErrorCode = 240;

constexpr int cMinLinearisationPoints = 2;
constexpr int cMaxLinearisationPoints = 11;

QString Hex(const QByteArray &pBytes) { return QString::fromLatin1(pBytes.toHex(' ').toUpper()); }

void AppendReal(QByteArray &pBytes, float pValue)
{
    quint32 bits;
    std::memcpy(&bits, &pValue, sizeof bits);
    AppendLittleEndian32(pBytes, bits);
}

float RealAt(const QByteArray &pBytes, qsizetype pOffset)
{
    const quint32 bits = qFromLittleEndian<quint32>(pBytes.constData() + pOffset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
} // namespace

bool tVorla_KnowHow::SendSMURequest(quint8 pRequestId, const QByteArray &pPayload, QByteArray &pResponse)
{
    pResponse.clear();
    FSMUError.clear();
    try {
        if (pPayload.size() > 255)
            throw eVorlaException(QStringLiteral("SMU request too long"));
        QByteArray frame;
        frame.append(char(pRequestId));
        frame.append(char(quint8(pPayload.size())));
        frame.append(pPayload);
        const quint16 crc = Crc16CcittFalse(frame);
        frame.append(char(quint8(crc >> 8)));
        frame.append(char(quint8(crc)));
        qCDebug(lcVorlaSMU, "SendSMURequest( %s)", qUtf8Printable(Hex(frame) + QLatin1Char(' ')));

        const qsizetype terminatorLength = Client()->MessageTerminatorRead().size();
        const QByteArray answer = Exchange(QByteArray(cTunnel) + frame, cSMUTunnelTimeoutMs,
                                           [terminatorLength](const QByteArray &pReceived, quint32 &) {
                                               return pReceived.size() >= 7 &&
                                                      pReceived.size() >= quint8(pReceived.at(6)) +
                                                                              terminatorLength + 9;
                                           });
        if (answer.isEmpty()) {
            FSMUError = QStringLiteral("timeout");
            return false;
        }
        const QByteArray response = answer.mid(cAnswerPrefix, answer.size() - cAnswerPrefix - 1);
        qCDebug(lcVorlaSMU, "SMUResponse( %s)", qUtf8Printable(Hex(response) + QLatin1Char(' ')));

        if (response.size() < cFrameOverhead) {
            FSMUError = QStringLiteral("invalid response length");
            return false;
        }
        const quint8 id = quint8(response.at(0));
        const int length = quint8(response.at(1));
        if (response.size() != length + cFrameOverhead) {
            FSMUError = QStringLiteral("invalid response length");
            return false;
        }
        const quint16 received = qFromBigEndian<quint16>(response.constData() + 2 + length);
        if (Crc16CcittFalse(response.first(2 + length)) != received) {
            FSMUError = QStringLiteral("crc error");
            return false;
        }
        const QByteArray payload = response.mid(2, length);
        if (id == cErrorId && length == 1 && quint8(payload.at(0)) < cFirstNonErrorCode) {
            FSMUError = QStringLiteral("errorcode %1").arg(quint8(payload.at(0)));
            return false;
        }
        if (id != quint8(pRequestId + 0x80)) {
            FSMUError = QStringLiteral("invalid response id");
            return false;
        }
        pResponse = payload;
        return true;
    } catch (...) {
        FSMUError = QStringLiteral("unknown error");
        return false;
    }
}

namespace
{
// A payload shorter than the request's answer needs is a broken answer as well.
bool Needs(QString &pError, const QByteArray &pPayload, qsizetype pSize)
{
    if (pPayload.size() >= pSize)
        return true;
    pError = QStringLiteral("invalid response length");
    return false;
}
} // namespace

bool tVorla_KnowHow::SMU_PR_ACOM_MW(float &pPressure, float &pTemperature, quint8 &pStatus, quint8 &pCounter)
{
    QByteArray payload;
    if (!SendSMURequest(srMW, {}, payload) || !Needs(FSMUError, payload, 10))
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
    return SendSMURequest(srLinActiveWrite, QByteArray(1, char(pActive ? 1 : 0)), payload);
}

bool tVorla_KnowHow::SMU_PR_ACOM_LIN_ACTIVE_READ(bool &pActive)
{
    QByteArray payload;
    if (!SendSMURequest(srLinActiveRead, {}, payload) || !Needs(FSMUError, payload, 1))
        return false;
    pActive = payload.at(0) != 0;
    return true;
}

namespace
{
void CheckPointCount(qsizetype pCount)
{
    if (pCount < cMinLinearisationPoints || pCount > cMaxLinearisationPoints)
        throw eVorlaException(QStringLiteral("ungültige Anzahl Wertepaare"));
}
} // namespace

bool tVorla_KnowHow::SMU_PR_ACOM_LINTAB_WRITE(const QList<tSMULinearisationPoint> &pTable)
{
    CheckPointCount(pTable.size());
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
    pTable.clear();
    QByteArray payload;
    if (!SendSMURequest(srLinTabRead, {}, payload) || !Needs(FSMUError, payload, 1))
        return false;
    const int count = quint8(payload.at(0));
    CheckPointCount(count);
    if (!Needs(FSMUError, payload, 1 + count * 8))
        return false;
    for (int i = 0; i < count; ++i)
        pTable.append({RealAt(payload, 1 + i * 8), RealAt(payload, 5 + i * 8)});
    return true;
}

bool tVorla_KnowHow::SMU_PR_ACOM_NPSP_KORR_WRITE(float pZero, float pSpan)
{
    // The module takes only small corrections; anything more means a wrong reference, not a drift.
    if (!(pZero >= -0.2f && pZero <= 0.2f))
        throw eVorlaException(QStringLiteral("Korrekturwert Nullpunkt außerhalb zul. Bereich"));
    if (!(pSpan >= 0.8f && pSpan <= 1.2f))
        throw eVorlaException(QStringLiteral("Korrekturwert Spanne außerhalb zul. Bereich"));
    QByteArray request;
    AppendReal(request, pZero);
    AppendReal(request, pSpan);
    QByteArray payload;
    return SendSMURequest(srNpSpKorrWrite, request, payload);
}

bool tVorla_KnowHow::SMU_PR_ACOM_NPSP_KORR_READ(float &pZero, float &pSpan)
{
    QByteArray payload;
    if (!SendSMURequest(srNpSpKorrRead, {}, payload) || !Needs(FSMUError, payload, 8))
        return false;
    pZero = RealAt(payload, 0);
    pSpan = RealAt(payload, 4);
    return true;
}

bool tVorla_KnowHow::SMU_PR_ACOM_PRODREL_WRITE(quint16 pFlags)
{
    QByteArray request;
    AppendLittleEndian16(request, pFlags);
    QByteArray payload;
    return SendSMURequest(srProdRelWrite, request, payload);
}

bool tVorla_KnowHow::SMU_PR_ACOM_PRODREL_READ(quint16 &pFlags)
{
    QByteArray payload;
    if (!SendSMURequest(srProdRelRead, {}, payload) || !Needs(FSMUError, payload, 2))
        return false;
    pFlags = qFromLittleEndian<quint16>(payload.constData());
    return true;
}

// The service commands of tVorla_KnowHow: protected access, operation hours of the maker, production and
// adjustment settings. The firmware update is in VorlaFirmware.cpp, the sensor-module tunnel in VorlaSMUTunnel.cpp.
#include "hardware/devices/Vorla_KnowHow.h"

#include "core/ConvertError.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/BinaryEncoding.h"
#include "hardware/protocol/VorlaException.h"

#include <QtEndian>
#include <cstring>

#ifndef VELKQVT_SERVICE_ACCESS_CODE
#error "VELKQVT_SERVICE_ACCESS_CODE must be set by the build (hardware/devices/CMakeLists.txt)"
#endif
// ServiceAccessCode writes the code as exactly two bytes, high byte first. A value outside 0 to
// 0xFFFF therefore stops the build instead of being cut short.
static_assert(VELKQVT_SERVICE_ACCESS_CODE >= 0 && VELKQVT_SERVICE_ACCESS_CODE <= 0xFFFF,
              "the service access code has two bytes");

namespace
{
// The service commands. "PROT." needs protected access on the instrument, "PROD." is for production.
constexpr const char *cWriteEnable = "PROT.WREN;";
// A name ending in "?" is a query. A name ending in ";" takes its arguments straight after it. A
// bare name is either sent alone (DPTC, COPY, AZYR, BTTM, TEST, BLON) or followed directly by its
// values (COEF, ADCA, TMDF, TDMB).
constexpr const char *cOperationHoursGet = "PROT.OPHR?";
constexpr const char *cOperationHoursSet = "PROT.OPHR;";
constexpr const char *cPIN = "PROT.PIN?";
constexpr const char *cZeroGet = "PROT.ZERO?";
constexpr const char *cZeroSet = "PROT.ZERO;";
constexpr const char *cDragClear = "PROT.DPTC";
constexpr const char *cDragPressure = "PROT.DPTP?";
constexpr const char *cDragTemperature = "PROT.DPTT?";
constexpr const char *cManufacturerStatusGet = "PROT.MAST?";
constexpr const char *cManufacturerStatusSet = "PROT.MAST;";
constexpr const char *cFactoryReset = "PROT.COPY";
constexpr const char *cSerialnumber = "PROT.SN;";
constexpr const char *cManufacturer = "PROT.MANU;";
constexpr const char *cDeviceName = "PROT.DVNA;";
constexpr const char *cModel = "PROT.MODL;";
constexpr const char *cDateOfManufacture = "PROT.DOM;";
constexpr const char *cDateOfCalibration = "PROT.DOC;";
constexpr const char *cAccuracy = "PROT.ACC;";
constexpr const char *cCoefficientsGet = "PROT.COEF?";
constexpr const char *cCoefficientsSet = "PROT.COEF";
constexpr const char *cThresholdFilterGet = "PROT.TFIL?";
constexpr const char *cThresholdFilterSet = "PROT.TFIL;";
constexpr const char *cADCCoefficientsGet = "PROT.ADCA?";
// The ADC coefficients are read with a PROT. command but written with a PROD. one.
constexpr const char *cADCCoefficientsSet = "PROD.ADCA";
constexpr const char *cOptionsGet = "PROT.OPT?";
constexpr const char *cOptionsSet = "PROT.OPT;";
constexpr const char *cSMURange = "PROT.SMUM?";
constexpr const char *cTurnDownRange = "PROT.TDMB";
constexpr const char *cContrastGet = "PROT.CONT?";
constexpr const char *cContrastSet = "PROT.CONT;";
constexpr const char *cSMUTunnelMode = "PROT.AZYR";
constexpr const char *cBluetoothTestMode = "PROT.BTTM";
constexpr const char *cDiffCoefficientsGet = "PROT.TMDF?";
constexpr const char *cDiffCoefficientsSet = "PROT.TMDF";
constexpr const char *cHWVersionAWE = "PROD.HWVA;";
constexpr const char *cSerialnumberAWE = "PROD.SNAW;";
constexpr const char *cBatteryVoltage = "PROD.ADC?";
constexpr const char *cSelftest = "PROD.TEST";
constexpr const char *cBacklight = "PROD.BLON";

// Both texts end in "(" because RaiseError quotes the answer after them.
constexpr const char *cInvalidValue = "invalid value (";
constexpr const char *cInvalidData = "invalid data (";
// Every real on the wire takes four bytes; answers are read with RealAt at multiples of this.
constexpr int cRealSize = 4;

// A fresh byte array from the literal, so that arguments can be appended to it.
QByteArray Command(const char *pText) { return QByteArray(pText); }


// Day, month, year (high byte first): the dates of production and calibration.
QByteArray EncodeServiceDate(tDateTime pDate)
{
    // Four bytes: day, month, then the year as its high byte followed by its low byte.
    const tDateParts parts = DecodeDate(pDate);
    QByteArray bytes;
    bytes.append(char(parts.Day));
    bytes.append(char(parts.Month));
    bytes.append(char(quint8(parts.Year >> 8)));
    bytes.append(char(quint8(parts.Year)));
    return bytes;
}

} // namespace

// Latin-1 error text and ASCII answer are handed to RaiseError, which never returns. The
// one-argument calls have no answer to quote.
void tVorla_KnowHow::Raise(const char *pErrorText, const QByteArray &pAnswer)
{
    RaiseError(QString::fromLatin1(pErrorText), FromAscii(pAnswer));
}

// High byte first, matching the two-byte range the static_assert enforces.
QByteArray tVorla_KnowHow::ServiceAccessCode()
{
    constexpr quint16 code = VELKQVT_SERVICE_ACCESS_CODE;
    QByteArray bytes;
    bytes.append(char(quint8(code >> 8)));
    bytes.append(char(quint8(code)));
    return bytes;
}

// UpdateFirmware calls this before its first block and aborts when it gives false.
bool tVorla_KnowHow::EnableProtectedAccess()
{
    // Only a plain "TRUE…" opens the service level; the set exchange takes the same rule.
    return SetExchange(Command(cWriteEnable) + ServiceAccessCode());
}

// --- exchanges -----------------------------------------------------------------------------------------------------

QByteArray tVorla_KnowHow::BinaryQuery(const QByteArray &pCommand, int pMinBytes)
{
    // The terminator is looked for only from pMinBytes onwards, because binary data may contain
    // its byte value. For example, with pMinBytes 4 and the answer 0D 00 00 00 0D, the first 0D is
    // data, the cut falls at index 4 and four bytes remain.
    const char terminator = cMessageTerminator;
    QByteArray answer = Exchange(pCommand, cCommandTimeoutMs, [pMinBytes, terminator](const QByteArray &pReceived, quint32 &) {
        return pReceived.indexOf(terminator, pMinBytes) >= 0;
    });
    // Without a terminator at or after pMinBytes, the answer is returned as it came; each caller
    // checks its length.
    const qsizetype end = answer.indexOf(terminator, pMinBytes);
    if (end >= 0)
        answer.truncate(end);
    return answer;
}

// pValues gets the list without its terminator; false means the answer was not a well-formed list.
bool tVorla_KnowHow::RealListQuery(const QByteArray &pCommand, int pExpectedCount, QByteArray &pValues)
{
    pValues.clear();
    const char terminator = cMessageTerminator;
    // The list ends with the terminator after a whole number of reals. A value may hold the terminator's byte
    // itself (1.0000015 begins with 0D), so a terminator byte on a value boundary only ends the list when the
    // count asked for is in, or, without a count, when nothing has followed it.
    const auto listEnd = [pExpectedCount, terminator](const QByteArray &pReceived) -> qsizetype {
        // With a count, the list is complete once more than count × 4 bytes have arrived. For
        // count 3 the end is 12: the exchange finishes at 13 bytes, and byte 12 must then be the
        // terminator.
        if (pExpectedCount >= 0) {
            const qsizetype end = qsizetype(pExpectedCount) * cRealSize;
            return pReceived.size() > end ? end : -1;
        }
        // Without a count, the list ends only when the last byte sits on a value boundary and is
        // the terminator. Nine bytes with 0D at index 8 give two reals.
        const qsizetype end = pReceived.size() - 1;
        return end >= 0 && end % cRealSize == 0 && pReceived.at(end) == terminator ? end : -1;
    };
    QByteArray answer = Exchange(pCommand, cCommandTimeoutMs, [listEnd](const QByteArray &pReceived, quint32 &) {
        return listEnd(pReceived) >= 0;
    });
    // Exchange does not pass on the callback's verdict, so the end is worked out again on the
    // final answer.
    const qsizetype end = listEnd(answer);
    // A list of another length than asked for, or one that does not end where it should, is no list.
    if (end < 0 || answer.at(end) != terminator)
        return false;
    pValues = answer.left(end);
    return true;
}

// Any set that the instrument does not confirm raises pErrorText with no answer quoted.
void tVorla_KnowHow::ServiceSet(const QByteArray &pCommand, const char *pErrorText, std::uint32_t pTimeoutMs)
{
    if (!SetExchange(pCommand, pTimeoutMs))
        Raise(pErrorText);
}

quint8 tVorla_KnowHow::QueryByte(const char *pCommand, const char *pErrorText)
{
    // At least one byte must come before the terminator, so a data byte equal to the terminator is
    // still taken.
    const QByteArray answer = BinaryQuery(Command(pCommand), 1);
    if (answer.isEmpty())
        Raise(pErrorText, answer);
    return quint8(answer.at(0));
}

QList<float> tVorla_KnowHow::RealList(const char *pCommand, const char *pErrorText, int pExpectedCount)
{
    QByteArray answer;
    // Without a count asked for, an empty list is no answer either.
    if (!RealListQuery(Command(pCommand), pExpectedCount, answer) || (answer.isEmpty() && pExpectedCount < 0))
        Raise(pErrorText);
    QList<float> values;
    // The list already ends on a value boundary, so every four bytes become one float.
    for (qsizetype offset = 0; offset + cRealSize <= answer.size(); offset += cRealSize)
        values.append(RealAt(answer, offset));
    return values;
}

// --- operation hours of the maker ----------------------------------------------------------------------------------

std::uint32_t tVorla_KnowHow::GetOperationHoursVELK()
{
    // The hours are read little-endian, while SetOperationHoursVELK sends them high byte first.
    const QByteArray answer = BinaryQuery(Command(cOperationHoursGet), 4);
    if (answer.size() < 4)
        Raise(cInvalidValue, answer);
    return qFromLittleEndian<quint32>(answer.constData());
}

void tVorla_KnowHow::SetOperationHoursVELK(std::uint32_t pHours)
{
    QByteArray command = Command(cOperationHoursSet);
    AppendBigEndian32(command, pHours);
    ServiceSet(command, "operation time (VELK) error");
}

// --- service commands ----------------------------------------------------------------------------------------------

QString tVorla_KnowHow::GetPINCode()
{
    // An answer containing "error" in any case is taken as a refusal of access. Any other answer,
    // even an empty one, is returned as the PIN text.
    const QString answer = FromAscii(QueryExchange(Command(cPIN)));
    if (answer.contains(QLatin1String("error"), Qt::CaseInsensitive))
        throw eVorlaException(QStringLiteral("no access"));
    return answer;
}

void tVorla_KnowHow::GetPINCode(QString &pUserPIN, QString &pAdminPIN)
{
    const QString answer = GetPINCode();
    // The answer is split into two fields: the first is the user PIN, the second the admin PIN.
    const QStringList fields = ParseAnswer<eVorlaException>(QString::fromLatin1(cInvalidData), answer,
                                                            [](const QString &pText) { return SplitFields(pText, 2); });
    pUserPIN = fields.at(0);
    pAdminPIN = fields.at(1);
}

float tVorla_KnowHow::GetZeroOffset()
{
    const QByteArray answer = BinaryQuery(Command(cZeroGet), cRealSize);
    if (answer.size() < cRealSize)
        Raise(cInvalidValue, answer);
    return RealAt(answer, 0);
}

void tVorla_KnowHow::SetZeroOffset(float pValue)
{
    QByteArray command = Command(cZeroSet);
    AppendReal(command, pValue);
    ServiceSet(command, "zero offset error");
}

void tVorla_KnowHow::ClearDragIndicators() { ServiceSet(Command(cDragClear), "reset drag indicator error"); }

tVorlaDragIndicator tVorla_KnowHow::DragIndicator(const char *pCommand, const char *pErrorText)
{
    // Two 10-byte parts, minimum first and then maximum, each laid out as a real at 0, day at 4,
    // month at 5, year at 6–7 (high byte first), hour at 8 and minute at 9.
    constexpr int cPartSize = 10; // value, day, month, year (high byte first), hour, minute
    const QByteArray answer = BinaryQuery(Command(pCommand), 2 * cPartSize);
    if (answer.size() < 2 * cPartSize)
        Raise(pErrorText);
    const auto when = [&](int pOffset) {
        const auto byte = [&](int pIndex) { return int(quint8(answer.at(pOffset + pIndex))); };
        tDateTime date = 0;
        tDateTime time = 0;
        // A date or time that cannot exist raises pErrorText instead of producing a wrong
        // timestamp; seconds and below are set to zero.
        if (!TryEncodeDate(byte(6) << 8 | byte(7), byte(5), byte(4), date) ||
            !TryEncodeTime(byte(8), byte(9), 0, 0, time))
            Raise(pErrorText);
        return ComposeDateTime(date, time);
    };
    tVorlaDragIndicator result;
    result.Minimum = RealAt(answer, 0);
    result.MinimumTime = when(0);
    result.Maximum = RealAt(answer, cPartSize);
    result.MaximumTime = when(cPartSize);
    return result;
}

tVorlaDragIndicator tVorla_KnowHow::GetDragIndicatorPressure()
{
    return DragIndicator(cDragPressure, "drag indicator pressure error");
}

tVorlaDragIndicator tVorla_KnowHow::GetDragIndicatorTemperature()
{
    return DragIndicator(cDragTemperature, "drag indicator temperature error");
}

tVorlaManufacturerStatus tVorla_KnowHow::GetManufacturerStatus()
{
    // The status is one byte that fromInt turns into the status type.
    return tVorlaManufacturerStatus::fromInt(QueryByte(cManufacturerStatusGet, cInvalidValue));
}

void tVorla_KnowHow::SetManufacturerStatus(tVorlaManufacturerStatus pStatus)
{
    ServiceSet(Command(cManufacturerStatusSet) + char(quint8(pStatus.toInt())), "manufacturer status error");
}

void tVorla_KnowHow::SetFactoryResetState() { ServiceSet(Command(cFactoryReset), "set factory reset state error"); }

void tVorla_KnowHow::SetSerialnumber(const QString &pSerialnumber)
{
    // The text goes as ASCII in a 12-byte field; manufacturer, device name and model use 16, 8 and
    // 48 bytes.
    ServiceSet(Command(cSerialnumber) + ZeroPadded(ToAscii(pSerialnumber), 12), "serial number error");
}

void tVorla_KnowHow::SetManufacturer(const QString &pManufacturer)
{
    ServiceSet(Command(cManufacturer) + ZeroPadded(ToAscii(pManufacturer), 16), "manufacturer error");
}

void tVorla_KnowHow::SetDeviceName(const QString &pDeviceName)
{
    ServiceSet(Command(cDeviceName) + ZeroPadded(ToAscii(pDeviceName), 8), "device name error");
}

void tVorla_KnowHow::SetModel(const QString &pModel)
{
    ServiceSet(Command(cModel) + ZeroPadded(ToAscii(pModel), 48), "model error");
}

void tVorla_KnowHow::SetDateOfManufacture(tDateTime pDate)
{
    // The same four-byte date layout as EncodeServiceDate produces for the calibration date.
    ServiceSet(Command(cDateOfManufacture) + EncodeServiceDate(pDate), "date of manufacture error");
}

void tVorla_KnowHow::SetDateOfCalibration(tDateTime pDate)
{
    ServiceSet(Command(cDateOfCalibration) + EncodeServiceDate(pDate), "date of calibration error");
}

void tVorla_KnowHow::SetAccuracy(float pValue)
{
    QByteArray command = Command(cAccuracy);
    AppendReal(command, pValue);
    ServiceSet(command, "accuracy error");
}

// A negative pExpectedCount accepts a list of any length that ends correctly, but not an empty
// one.
QList<float> tVorla_KnowHow::GetCoefficients(int pExpectedCount)
{
    return RealList(cCoefficientsGet, "coefficients error", pExpectedCount);
}

void tVorla_KnowHow::SetCoefficients(const QList<float> &pCoefficients)
{
    // No count byte is sent; the reals follow the command directly.
    QByteArray command = Command(cCoefficientsSet);
    for (const float value : pCoefficients)
        AppendReal(command, value);
    ServiceSet(command, "coefficients error");
}

void tVorla_KnowHow::GetThresholdFilter(float &pThreshold, float &pFilterLevel)
{
    // Two reals, threshold first, in the order SetThresholdFilter writes them.
    const QByteArray answer = BinaryQuery(Command(cThresholdFilterGet), 2 * cRealSize);
    if (answer.size() < 2 * cRealSize)
        Raise("threshold/filter error");
    pThreshold = RealAt(answer, 0);
    pFilterLevel = RealAt(answer, cRealSize);
}

void tVorla_KnowHow::SetThresholdFilter(float pThreshold, float pFilterLevel)
{
    QByteArray command = Command(cThresholdFilterSet);
    AppendReal(command, pThreshold);
    AppendReal(command, pFilterLevel);
    ServiceSet(command, "threshold/filter error");
}

QList<float> tVorla_KnowHow::GetADCCoefficients(int pExpectedCount)
{
    return RealList(cADCCoefficientsGet, "adc coefficients error", pExpectedCount);
}

void tVorla_KnowHow::SetADCCoefficients(const QList<float> &pCoefficients)
{
    QByteArray command = Command(cADCCoefficientsSet);
    for (const float value : pCoefficients)
        AppendReal(command, value);
    ServiceSet(command, "ADC coefficients error");
}

tVorlaOptions tVorla_KnowHow::GetOptions() { return tVorlaOptions::fromInt(QueryByte(cOptionsGet, cInvalidValue)); }

void tVorla_KnowHow::SetOptions(tVorlaOptions pOptions)
{
    ServiceSet(Command(cOptionsSet) + char(quint8(pOptions.toInt())), "options error");
}

tVorlaSMURange tVorla_KnowHow::GetSMURange()
{
    // Nine bytes: minimum, maximum, then a one-byte unit code.
    const QByteArray answer = BinaryQuery(Command(cSMURange), 2 * cRealSize + 1);
    if (answer.size() < 2 * cRealSize + 1)
        Raise("SMU range error");
    return {RealAt(answer, 0), RealAt(answer, cRealSize), quint8(answer.at(2 * cRealSize))};
}

void tVorla_KnowHow::SetTurnDownRange(float pMinimum, float pMaximum, quint8 pUnitCode)
{
    QByteArray command = Command(cTurnDownRange);
    AppendReal(command, pMinimum);
    AppendReal(command, pMaximum);
    // The unit code follows the two reals as a single byte, the same layout GetSMURange reads.
    command.append(char(pUnitCode));
    ServiceSet(command, "turndown range error");
}

// A missing byte raises with cInvalidData here, where the other single-byte queries use
// cInvalidValue.
tVorlaContrast tVorla_KnowHow::GetDisplayContrast() { return tVorlaContrast(QueryByte(cContrastGet, cInvalidData)); }

void tVorla_KnowHow::SetDisplayContrast(tVorlaContrast pContrast)
{
    ServiceSet(Command(cContrastSet) + char(quint8(pContrast)), "display contrast error");
}

void tVorla_KnowHow::ActivateSMUTunnelMode()
{
    // This set waits cSMUTunnelModeTimeoutMs for its confirmation instead of the usual command
    // time-out.
    ServiceSet(Command(cSMUTunnelMode), "SMU tunnel mode error", cSMUTunnelModeTimeoutMs);
}

void tVorla_KnowHow::ActivateBluetoothTestMode() { ServiceSet(Command(cBluetoothTestMode), "Bluetooth test mode error"); }

QList<float> tVorla_KnowHow::GetSMUModeAdjustmentDiffCoefficients(int pExpectedCount)
{
    return RealList(cDiffCoefficientsGet, "SMU mode adjustment difference coefficients error", pExpectedCount);
}

void tVorla_KnowHow::SetSMUModeAdjustmentDiffCoefficients(const QList<float> &pCoefficients)
{
    QByteArray command = Command(cDiffCoefficientsSet);
    for (const float value : pCoefficients)
        AppendReal(command, value);
    ServiceSet(command, "SMU mode adjustment difference coefficients error");
}

void tVorla_KnowHow::SetHWVersionAWE(quint8 pMajor, quint8 pMinor, quint8 pPatch)
{
    // Three single bytes: major, minor, patch.
    ServiceSet(Command(cHWVersionAWE) + char(pMajor) + char(pMinor) + char(pPatch), "AWE version error");
}

void tVorla_KnowHow::SetSerialnumberAWE(std::uint32_t pSerialnumber)
{
    QByteArray command = Command(cSerialnumberAWE);
    // The serial number is sent high byte first.
    AppendBigEndian32(command, pSerialnumber);
    ServiceSet(command, "AWE serial error");
}

float tVorla_KnowHow::GetBatteryVoltage()
{
    const QByteArray answer = BinaryQuery(Command(cBatteryVoltage), cRealSize);
    if (answer.size() < cRealSize)
        Raise(cInvalidValue, answer);
    return RealAt(answer, 0);
}

QString tVorla_KnowHow::StartSelftest()
{
    // The self test reports line after line with no end mark; it is over when the instrument falls silent. The
    // exchange therefore always runs into its time-out, so the text is kept as it arrives.
    mSelfTestResponseBuffer.clear();
    // The callback never reports completion, so the exchange lasts until cSelftestSilenceMs pass
    // without data. Each chunk replaces the buffer with everything received so far, and Exchange's
    // own result is ignored.
    Exchange(Command(cSelftest), cSelftestSilenceMs, [this](const QByteArray &pReceived, quint32 &pNewTimeoutMs) {
        mSelfTestResponseBuffer = FromAscii(pReceived);
        pNewTimeoutMs = cSelftestSilenceMs;
        return false;
    });
    return mSelfTestResponseBuffer;
}

// The answer is read and discarded; nothing is checked.
void tVorla_KnowHow::SwitchOnBacklight() { QueryExchange(Command(cBacklight)); }

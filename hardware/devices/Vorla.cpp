#include "hardware/devices/Vorla.h"

#include "hardware/link/LinkPairing.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/BinaryEncoding.h"
#include "hardware/protocol/DateTimeParsing.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/UserUnits.h"
#include "hardware/protocol/ValueEncoding.h"
#include "hardware/protocol/VorlaException.h"

using enum tCommand;

const tComparableGattUuid tVorla::GattUuidCommandSend =
    tComparableGattUuid::FromText(QStringLiteral("6E400002-B5A3-F393-E0A9-E50E24DCCA9E"));
const tComparableGattUuid tVorla::GattUuidCommandResponse =
    tComparableGattUuid::FromText(QStringLiteral("6E400003-B5A3-F393-E0A9-E50E24DCCA9E"));
const tComparableGattUuid tVorla::GattUuidPairingNumber =
    tComparableGattUuid::FromText(QStringLiteral("6E400005-B5A3-F393-E0A9-E50E24DCCA9E"));
const tComparableGattUuid tVorla::GattUuidPairingConfirm =
    tComparableGattUuid::FromText(QStringLiteral("6E400004-B5A3-F393-E0A9-E50E24DCCA9E"));

tVorla::tVorla(std::unique_ptr<iCommandLink> pLink) : mLink(std::move(pLink)) {}

tVorla::~tVorla() = default;

// --- link --------------------------------------------------------------------------------------------------------

bool tVorla::Connect(std::uint32_t pTimeoutMilliseconds, const tPairingNumberComparisonNotification &pPairingCallback)
{
    return mLink->Connect(pTimeoutMilliseconds, pPairingCallback);
}

void tVorla::Disconnect() { mLink->Disconnect(); }

bool tVorla::IsConnected() { return mLink->IsConnected(); }

bool tVorla::PairDevice(const tPairingNumberComparisonNotification &pPairingCallback)
{
    iLinkPairing *pairing = mLink->Pairing();
    return pairing ? pairing->PairDevice(pPairingCallback) : true;
}

bool tVorla::UnpairDevice()
{
    iLinkPairing *pairing = mLink->Pairing();
    return pairing ? pairing->UnpairDevice() : true;
}

bool tVorla::IsPaired()
{
    iLinkPairing *pairing = mLink->Pairing();
    return pairing ? pairing->IsPaired() : false;
}

// --- exchanges -----------------------------------------------------------------------------------------------------

void tVorla::GetDataSentReceived(QByteArray &pSent, QByteArray &pReceived) const
{
    pSent = FBytesSent;
    pReceived = FBytesReceived;
}

QByteArray tVorla::QueryExchange(const QByteArray &pCommand)
{
    FBytesSent = pCommand;
    FBytesReceived.clear();
    FBytesReceived = mLink->SendCommand(pCommand, cCommandTimeoutMs);
    return FBytesReceived;
}

bool tVorla::SetExchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs)
{
    return IsTrueAnswer(Exchange(pCommand, pTimeoutMs, [](const QByteArray &pReceived, quint32 &) {
        return VorlaSetAnswerComplete(pReceived);
    }));
}

QByteArray tVorla::Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs,
                            const tResponseCompleteCallback &pResponseComplete, bool pBinaryAnswer)
{
    FBytesSent = pCommand;
    FBytesReceived.clear();
    FBytesReceived = mLink->Exchange(pCommand, pTimeoutMs, tCompletion::Test(pResponseComplete, pBinaryAnswer));
    return FBytesReceived;
}

QString tVorla::Query(tCommand pCommand, tArguments pArguments)
{
    const QByteArray answer = QueryExchange(BuildCommand(pCommand, pArguments));
    // An empty line is an answer; no answer at all is not (not even for the text queries, which have no error
    // text of their own).
    if (answer.isEmpty() && NoAnswer()) {
        const QString text = VorlaErrorText(pCommand);
        RaiseError(text.isEmpty() ? QStringLiteral("invalid data") : text, {});
    }
    return FromAscii(answer);
}

void tVorla::Set(tCommand pCommand, tArguments pArguments)
{
    SetWithBytes(pCommand, BuildCommand(pCommand, pArguments));
}

void tVorla::SetWithBytes(tCommand pCommand, const QByteArray &pCommandBytes)
{
    if (!SetExchange(pCommandBytes))
        Fail(pCommand);
}

void tVorla::Echo(tCommand pCommand, std::uint32_t pSent)
{
    const QString answer = Query(pCommand, {pSent});
    if (!EchoMatches(answer, pSent))
        Fail(pCommand, answer);
}

void tVorla::Equality(tCommand pCommand, tArguments pArguments, const QString &pExpected, Qt::CaseSensitivity pCase)
{
    const QString answer = Query(pCommand, pArguments);
    if (!AnswerEquals(answer, pExpected, pCase))
        Fail(pCommand, answer);
}

bool tVorla::NoAnswer() const { return !mLink->LastAnswered(); }

void tVorla::Fail(tCommand pCommand, const QString &pAnswer) { RaiseError(VorlaErrorText(pCommand), pAnswer); }

void tVorla::RaiseError(const QString &pErrorText, const QString &pAnswer)
{
    if (NoAnswer())
        throw eNoAnswer<eVorlaException>(ErrorMessage(pErrorText, pAnswer));
    RaiseCommandError<eVorlaException>(pErrorText, pAnswer);
}

void tVorla::Refuse(tCommand pCommand) { throw eVorlaException(RefusalText(pCommand)); }

long double tVorla::QueryValueWithUnit(tCommand pCommand, tVorlaUnit pDefaultUnit, tVorlaUnit &pUnit)
{
    const auto value = Parsed(pCommand, [pDefaultUnit](const QString &pAnswer) {
        return ParseValueWithUnit(pAnswer, VorlaUnits, pDefaultUnit);
    });
    pUnit = value.Unit;
    return value.Value;
}

tVorlaUnit tVorla::QueryUnit(tCommand pCommand, tVorlaUnit pDefaultUnit)
{
    return Parsed(pCommand,
                  [pDefaultUnit](const QString &pAnswer) { return ParseUnitCode(pAnswer, VorlaUnits, pDefaultUnit); });
}

// --- INFO ----------------------------------------------------------------------------------------------------------

QString tVorla::GetSerialnumber() { return Query(InfoSerialNumber); }
QString tVorla::GetManufacturer() { return Query(InfoManufacturer); }
QString tVorla::GetDeviceName() { return Query(InfoDeviceName); }
QString tVorla::GetModel() { return Query(InfoModel); }
QString tVorla::GetHWVersionAWE() { return Query(InfoHWVersionAWE); }
QString tVorla::GetFWVersionAWE() { return Query(InfoFWVersionAWE); }
QString tVorla::GetSerialnumberAWE() { return Query(InfoSerialNumberAWE); }
QString tVorla::GetSerialnumberSMU() { return Query(InfoSerialNumberSensor); }
QString tVorla::GetHWVersionSMU() { return Query(InfoHWVersionSMU); }
QString tVorla::GetFWVersionSMU() { return Query(InfoFWVersionSMU); }

tDateTime tVorla::GetDateOfManufacture(tVorlaDateFormat &pFormat)
{
    const tVorlaDate date = Parsed(InfoDateOfManufacture, ParseVorlaDate);
    pFormat = date.Format;
    return date.Date;
}

std::uint32_t tVorla::GetOperationHours() { return Parsed(InfoGetOperationHours, ParseOperationHours); }

void tVorla::SetOperationHours(std::uint32_t pHours)
{
    const tOperationHours parts = SplitOperationHours(pHours);
    Set(InfoSetOperationHours, {parts.Years, parts.Days, parts.Hours});
}

int tVorla::GetBatteryState() { return Parsed(InfoBatteryState, ParseInteger); }

void tVorla::GetErrorCode(QList<std::uint8_t> *pErrorCodes)
{
    if (!pErrorCodes)
        return;
    // A bad item raises the conversion error unchanged, so a caller can tell it from a failed command.
    AppendErrorCodes(Query(InfoErrorCode), *pErrorCodes);
}

// --- SET -----------------------------------------------------------------------------------------------------------

QString tVorla::IDN()
{
    const QString answer = Query(SetIDN);
    if (answer.isEmpty())
        Fail(SetIDN);
    return answer;
}

void tVorla::Reset() { Equality(SetReset, {}, QStringLiteral("TRUE"), Qt::CaseInsensitive); }

void tVorla::SwitchOff() { Set(SetSwitchOff); }

tVorlaLanguage tVorla::GetLanguage() { return Parsed(SetGetLanguage, ParseOrdinal<tVorlaLanguage>); }
void tVorla::SetLanguage(tVorlaLanguage pValue) { Set(SetSetLanguage, {Ordinal(pValue)}); }

tVorlaAutoOff tVorla::GetAutoOffTime() { return Parsed(SetGetAutoOffTime, ParseOrdinal<tVorlaAutoOff>); }
void tVorla::SetAutoOffTime(tVorlaAutoOff pValue) { Set(SetSetAutoOffTime, {Ordinal(pValue)}); }

tVorlaLightOff tVorla::GetLightOffTime() { return Parsed(SetGetLightOffTime, ParseOrdinal<tVorlaLightOff>); }
void tVorla::SetLightOffTime(tVorlaLightOff pValue) { Set(SetSetLightOffTime, {Ordinal(pValue)}); }

tDateTime tVorla::GetDate(tVorlaDateFormat &pFormat)
{
    const tVorlaDate date = Parsed(SetGetDate, ParseVorlaDate);
    pFormat = date.Format;
    return date.Date;
}

void tVorla::SetDate(tVorlaDateFormat pFormat, tDateTime pDate)
{
    Set(SetSetDate, {Ordinal(pFormat), EncodeVorlaDate(pDate, pFormat)});
}

tDateTime tVorla::GetTime() { return Parsed(SetGetTime, ParseTime); }
void tVorla::SetTime(tDateTime pTime) { Set(SetSetTime, {EncodeTime(pTime)}); }

QString tVorla::GetTagName() { return Query(SetGetTagName); }

void tVorla::SetTagName(const QString &pTagName)
{
    SetWithBytes(SetSetTagName, BuildCommand(SetSetTagName) + EncodeTagName(pTagName));
}

void tVorla::SetPINCode(const QString &pOldPIN, const QString &pNewPIN)
{
    Equality(tCommand::SetPINCode, {EncodePIN(pOldPIN), EncodePIN(pNewPIN)}, pNewPIN, Qt::CaseSensitive);
}

void tVorla::SetAdminPINCode(const QString &pOldPIN, const QString &pNewPIN)
{
    Equality(tCommand::SetAdminPINCode, {EncodePIN(pOldPIN), EncodePIN(pNewPIN)}, pNewPIN, Qt::CaseSensitive);
}

void tVorla::SetButtonLockZero(bool pLocked, const QString &pPIN)
{
    Set(tCommand::SetButtonLockZero, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

void tVorla::SetButtonLockMenu(bool pLocked, const QString &pPIN)
{
    Set(tCommand::SetButtonLockMenu, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

void tVorla::SetDeviceLock(bool pLocked, const QString &pPIN)
{
    Set(tCommand::SetDeviceLock, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

void tVorla::SetLoggerLock(bool pLocked, const QString &pPIN)
{
    Set(tCommand::SetLoggerLock, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

void tVorla::SetAdjustmentLock(bool pLocked, const QString &pPIN)
{
    Set(tCommand::SetAdjustmentLock, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

QList<bool> tVorla::QueryLockState(int pCount)
{
    return Parsed(SetGetLockState, [pCount](const QString &pAnswer) { return ParseBooleans(pAnswer, pCount); });
}

void tVorla::GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked, bool &pDeviceLocked)
{
    const QList<bool> states = QueryLockState(3);
    pZeroButtonLocked = states.at(0);
    pMenuButtonLocked = states.at(1);
    pDeviceLocked = states.at(2);
}

void tVorla::GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked, bool &pDeviceLocked,
                          bool &pLoggerLocked, bool &pAdjustmentLocked)
{
    const QList<bool> states = QueryLockState(5);
    pZeroButtonLocked = states.at(0);
    pMenuButtonLocked = states.at(1);
    pDeviceLocked = states.at(2);
    pLoggerLocked = states.at(3);
    pAdjustmentLocked = states.at(4);
}

// --- UNIT ----------------------------------------------------------------------------------------------------------

tVorlaUnit tVorla::GetUnitMain() { return QueryUnit(UnitGetMain, VorlaDefaultPressureUnit); }

void tVorla::SetUnitMain(tVorlaUnit pUnit)
{
    if (!VorlaUnits.AllowedAsMain(pUnit))
        Refuse(UnitSetMain);
    Echo(UnitSetMain, VorlaUnits.Code(pUnit));
}

tVorlaUnit tVorla::GetUnitDens() { return QueryUnit(UnitGetDensity, VorlaDefaultDensityUnit); }

void tVorla::SetUnitDens(tVorlaUnit pUnit)
{
    if (!VorlaUnits.AllowedAsDensity(pUnit))
        Refuse(UnitSetDensity);
    Echo(UnitSetDensity, VorlaUnits.Code(pUnit));
}

tVorlaUnit tVorla::GetUnitTemp() { return QueryUnit(UnitGetTemperature, VorlaDefaultTemperatureUnit); }

void tVorla::SetUnitTemp(tVorlaUnit pUnit)
{
    if (!VorlaUnits.AllowedAsTemperature(pUnit))
        Refuse(UnitSetTemperature);
    Echo(UnitSetTemperature, VorlaUnits.Code(pUnit));
}

QString tVorla::GetUserUnit(int pIndex, long double &pFactor)
{
    if (!IsUserUnitIndex(pIndex, VorlaUserUnitCount))
        Refuse(UnitGetUserUnit);
    const tUserUnit unit = Parsed(UnitGetUserUnit, ParseUserUnit, {pIndex});
    pFactor = unit.Factor;
    return unit.Name;
}

void tVorla::SetUserUnit(int pIndex, long double pFactor, const QString &pName)
{
    if (!IsUserUnitIndex(pIndex, VorlaUserUnitCount))
        Refuse(UnitSetUserUnit);
    Set(UnitSetUserUnit, {pIndex, EncodeReal(pFactor), pName});
}

// --- MEAS ----------------------------------------------------------------------------------------------------------

long double tVorla::GetPressure(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(MeasPressure, VorlaDefaultPressureUnit, pUnit);
}

long double tVorla::GetTemperature(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(MeasTemperature, VorlaDefaultTemperatureUnit, pUnit);
}

long double tVorla::GetDensity(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetDensity, VorlaDefaultDensityUnit, pUnit);
}

void tVorla::SetDensity(long double pValue, tVorlaUnit pUnit)
{
    Set(MeasSetDensity, {EncodeReal(pValue), VorlaUnits.Code(pUnit)});
}

long double tVorla::GetPeakLow(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(MeasPeakLow, VorlaDefaultPressureUnit, pUnit);
}

long double tVorla::GetPeakHigh(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(MeasPeakHigh, VorlaDefaultPressureUnit, pUnit);
}

void tVorla::ClearPeakValues() { Set(MeasClearPeaks); }

long double tVorla::GetAlarmLow(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetAlarmLow, VorlaDefaultPressureUnit, pUnit);
}

void tVorla::SetAlarmLow(long double pValue, tVorlaUnit pUnit)
{
    Set(MeasSetAlarmLow, {EncodeReal(pValue), VorlaUnits.Code(pUnit)});
}

long double tVorla::GetAlarmHigh(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetAlarmHigh, VorlaDefaultPressureUnit, pUnit);
}

void tVorla::SetAlarmHigh(long double pValue, tVorlaUnit pUnit)
{
    Set(MeasSetAlarmHigh, {EncodeReal(pValue), VorlaUnits.Code(pUnit)});
}

bool tVorla::GetTare(long double &pValue)
{
    const tTare tare = Parsed(MeasGetTare, ParseTare);
    pValue = tare.Value;
    return tare.Active;
}

void tVorla::SetTare(bool pActive, long double pValue) { Set(MeasSetTare, {EncodeBoolean(pActive), EncodeReal(pValue)}); }

long double tVorla::GetAverageValue(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(MeasAverageValue, VorlaDefaultPressureUnit, pUnit);
}

int tVorla::GetAverageTime() { return Parsed(MeasGetAverageTime, ParseInteger); }
void tVorla::SetAverageTime(std::uint32_t pValue) { Set(MeasSetAverageTime, {pValue}); }

long double tVorla::GetRateValue(tVorlaUnit &pUnit, tVorlaRateUnit &pRateUnit)
{
    const auto rate = Parsed(MeasRateValue, [](const QString &pAnswer) {
        return ParseRateValue<tVorlaRateUnit>(pAnswer, VorlaUnits, VorlaDefaultPressureUnit);
    });
    pUnit = rate.Unit;
    pRateUnit = rate.RateUnit;
    return rate.Value;
}

tVorlaRateUnit tVorla::GetRateUnit() { return Parsed(MeasGetRateUnit, ParseOrdinal<tVorlaRateUnit>); }
void tVorla::SetRateUnit(tVorlaRateUnit pValue) { Echo(MeasSetRateUnit, std::uint32_t(Ordinal(pValue))); }

// --- SENS ----------------------------------------------------------------------------------------------------------

tVorlaPType tVorla::GetMode() { return Parsed(SensMode, ParsePressureType<tVorlaPType>); }

long double tVorla::GetRangeLow(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(SensRangeLow, VorlaDefaultPressureUnit, pUnit);
}

long double tVorla::GetRangeHigh(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(SensRangeHigh, VorlaDefaultPressureUnit, pUnit);
}

long double tVorla::GetOffset(tVorlaUnit &pUnit)
{
    return QueryValueWithUnit(SensGetOffset, VorlaDefaultPressureUnit, pUnit);
}

void tVorla::SetOffset(long double pValue, tVorlaUnit pUnit)
{
    Set(SensSetOffset, {EncodeReal(pValue), VorlaUnits.Code(pUnit)});
}

void tVorla::Zero(long double pValue, tVorlaUnit pUnit) { Set(SensZero, {EncodeReal(pValue), VorlaUnits.Code(pUnit)}); }

long double tVorla::GetSpan() { return Parsed(SensGetSpan, ParseReal); }
void tVorla::SetSpan(long double pValue) { Set(SensSetSpan, {EncodeReal(pValue)}); }

tVorlaSampleRate tVorla::GetSampleRate() { return Parsed(SensGetSampleRate, ParseOrdinal<tVorlaSampleRate>); }
void tVorla::SetSampleRate(tVorlaSampleRate pValue) { Echo(SensSetSampleRate, std::uint32_t(Ordinal(pValue))); }

long double tVorla::GetAccuracy() { return Parsed(SensAccuracy, ParseReal); }

tDateTime tVorla::GetDateOfCalibration(tVorlaDateFormat &pFormat)
{
    const tVorlaDate date = Parsed(SensDateOfCalibration, ParseVorlaDate);
    pFormat = date.Format;
    return date.Date;
}

// --- DISP ----------------------------------------------------------------------------------------------------------

int tVorla::GetDisplayDigits() { return Parsed(DispGetDigits, ParseInteger); }
void tVorla::SetDisplayDigits(std::uint32_t pValue) { Echo(DispSetDigits, pValue); }

tVorlaFilter tVorla::GetDisplayFilter() { return Parsed(DispGetFilter, ParseOrdinal<tVorlaFilter>); }
void tVorla::SetDisplayFilter(tVorlaFilter pValue) { Echo(DispSetFilter, std::uint32_t(Ordinal(pValue))); }

tVorlaSecondDisplay tVorla::GetSecondDisplay() { return Parsed(DispGetSecondDisplay, ParseOrdinal<tVorlaSecondDisplay>); }
void tVorla::SetSecondDisplay(tVorlaSecondDisplay pValue)
{
    Echo(DispSetSecondDisplay, std::uint32_t(Ordinal(pValue)));
}

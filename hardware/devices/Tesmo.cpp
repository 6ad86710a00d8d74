#include "hardware/devices/Tesmo.h"

#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/DateTimeParsing.h"
#include "hardware/protocol/ValueEncoding.h"

#include "core/LoggingCategories.h"

using enum tCommand;

tTesmo::tTesmo(std::shared_ptr<iCommandLink> pLink) : mLink(std::move(pLink)) {}

tTesmo::~tTesmo() = default;

void tTesmo::GetDataSentReceived(QByteArray &pSent, QByteArray &pReceived) const
{
    pSent = FBytesSent;
    pReceived = FBytesReceived;
}

// --- exchanges -------------------------------------------------------------------------------------------------

QByteArray tTesmo::Exchange(const QByteArray &pCommand)
{
    FBytesSent = pCommand;
    FBytesReceived.clear();
    FBytesReceived = mLink->SendCommand(pCommand, mTimeoutMs);
    NoteOutcome();
    return FBytesReceived;
}

QByteArray tTesmo::CountedExchange(const QByteArray &pCommand, std::uint32_t pExpectedBytes)
{
    FBytesSent = pCommand;
    FBytesReceived.clear();
    FBytesReceived = mLink->Exchange(pCommand, std::uint16_t(mTimeoutMs), tCompletion::Counted(pExpectedBytes));
    NoteOutcome();
    CheckLength(FBytesReceived.size(), pExpectedBytes);
    return FBytesReceived;
}

bool tTesmo::SetExchange(const QByteArray &pCommand)
{
    const QByteArray answer = Exchange(pCommand);
    CheckLength(answer.size(), SetAnswerLength);
    return IsTrueAnswer(answer);
}

void tTesmo::NoteOutcome()
{
    mLinkFailure = FBytesReceived.isEmpty() ? mLink->LastFailure() : QString();
}

void tTesmo::CheckLength(qsizetype pReceived, qsizetype pExpected)
{
    try {
        CheckAnswerLength(pReceived, pExpected);
    } catch (const eException &error) {
        Raise<eException>(error.Message());
    }
}

template <class tException>
void tTesmo::Raise(const QString &pMessage)
{
    // The reason as a support request needs it: silence, a refusal ("FALS", an error marker) or an answer that
    // could not be read.
    const QByteArray command = FBytesSent.left(40).trimmed();
    QString reason = mLinkFailure;
    if (reason.isEmpty())
        reason = IsRefusal(FBytesReceived) || ContainsErrorMarker(FromAscii(FBytesReceived))
                     ? QStringLiteral("refused")
                     : QStringLiteral("malformed answer");
    qCWarning(lcDevices).noquote() << "Tesmo:" << QString::fromLatin1(command) << "failed:" << reason << "-"
                                   << pMessage;
    if (NoAnswer())
        throw eNoAnswer<tException>(pMessage);
    throw tException(pMessage);
}

// The other parts of the class (logger, firmware) raise through these too.
template void tTesmo::Raise<eException>(const QString &);
template void tTesmo::Raise<eTesmoException>(const QString &);

QString tTesmo::Query(tCommand pCommand, tArguments pArguments)
{
    return BoundedAnswer(Exchange(BuildCommand(pCommand, pArguments)), CommandRow(pCommand).TesmoAnswerBound);
}

QString tTesmo::InfoQuery(tCommand pCommand)
{
    const QString answer = Query(pCommand);
    // An empty text is an answer; no answer at all is not.
    if (ContainsErrorMarker(answer) || (answer.isEmpty() && NoAnswer()))
        Fail(pCommand, answer);
    return answer;
}

void tTesmo::Set(tCommand pCommand, tArguments pArguments)
{
    if (!SetExchange(BuildCommand(pCommand, pArguments)))
        Fail(pCommand, FromAscii(FBytesReceived));
}

void tTesmo::Echo(tCommand pCommand, std::uint32_t pSent)
{
    const QString answer = Query(pCommand, {pSent});
    if (!EchoMatches(answer, pSent))
        Fail(pCommand, answer);
}

void tTesmo::Fail(tCommand pCommand, const QString &pAnswer)
{
    Raise<eTesmoException>(ErrorMessage(TesmoErrorText(pCommand), pAnswer));
}

void tTesmo::Refuse(tCommand pCommand)
{
    // Refused here, before anything is sent.
    qCWarning(lcDevices).noquote() << "Tesmo:" << CommandRow(pCommand).TesmoOperation << "not sent:" << RefusalText(pCommand);
    throw eTesmoException(RefusalText(pCommand));
}

long double tTesmo::QueryValueWithUnit(tCommand pCommand, tTesmoUnit pDefaultUnit, tTesmoUnit &pUnit)
{
    const auto value = Parsed(pCommand, [pDefaultUnit](const QString &pAnswer) {
        return ParseValueWithUnit(pAnswer, TesmoUnits, pDefaultUnit);
    });
    pUnit = value.Unit;
    return value.Value;
}

tTesmoUnit tTesmo::QueryUnit(tCommand pCommand, tTesmoUnit pDefaultUnit)
{
    return Parsed(pCommand, [pDefaultUnit](const QString &pAnswer) {
        return ParseUnitCode(pAnswer, TesmoUnits, pDefaultUnit);
    });
}

// --- INFO ------------------------------------------------------------------------------------------------------

QString tTesmo::GetSerialnumber() { return InfoQuery(InfoSerialNumber); }
QString tTesmo::GetManufacturer() { return InfoQuery(InfoManufacturer); }
QString tTesmo::GetDeviceName() { return InfoQuery(InfoDeviceName); }
QString tTesmo::GetModel() { return InfoQuery(InfoModel); }
QString tTesmo::GetHWVersionAWE() { return InfoQuery(InfoHWVersionAWE); }
QString tTesmo::GetFWVersionAWE() { return InfoQuery(InfoFWVersionAWE); }
QString tTesmo::GetSerialnumberAWE() { return InfoQuery(InfoSerialNumberAWE); }
QString tTesmo::GetSerialnumberSensor() { return InfoQuery(InfoSerialNumberSensor); }

tDateTime tTesmo::GetDateOfManufacture() { return Parsed(InfoDateOfManufacture, ParseDotDate); }

std::uint32_t tTesmo::GetOperationHours() { return Parsed(InfoGetOperationHours, ParseOperationHours); }

void tTesmo::SetOperationHours(std::uint32_t pHours)
{
    // Written as years:days:hours.
    const tOperationHours parts = SplitOperationHours(pHours);
    Set(InfoSetOperationHours, {parts.Years, parts.Days, parts.Hours});
}

int tTesmo::GetBatteryState() { return Parsed(InfoBatteryState, ParseInteger); }

void tTesmo::GetErrorCode(QList<std::uint8_t> *pErrorCodes)
{
    if (!pErrorCodes)
        return;
    // A bad item raises the conversion error unchanged, so a caller can tell it from a failed command.
    AppendErrorCodes(Query(InfoErrorCode), *pErrorCodes);
}

// --- SET -------------------------------------------------------------------------------------------------------

QString tTesmo::IDN()
{
    const QString answer = Query(SetIDN);
    if (answer.isEmpty())
        Fail(SetIDN);
    return answer;
}

void tTesmo::Reset()
{
    const QString answer = Query(SetReset);
    if (!AnswerEquals(answer, QStringLiteral("TRUE"), Qt::CaseInsensitive))
        Fail(SetReset, answer);
}

void tTesmo::SwitchOff() { Set(SetSwitchOff); }

tTesmoLanguage tTesmo::GetLanguage() { return Parsed(SetGetLanguage, ParseOrdinal<tTesmoLanguage>); }
void tTesmo::SetLanguage(tTesmoLanguage pValue) { Set(SetSetLanguage, {Ordinal(pValue)}); }

tTesmoAutoOff tTesmo::GetAutoOffTime() { return Parsed(SetGetAutoOffTime, ParseOrdinal<tTesmoAutoOff>); }
void tTesmo::SetAutoOffTime(tTesmoAutoOff pValue) { Set(SetSetAutoOffTime, {Ordinal(pValue)}); }

tTesmoLightOff tTesmo::GetLightOffTime() { return Parsed(SetGetLightOffTime, ParseOrdinal<tTesmoLightOff>); }
void tTesmo::SetLightOffTime(tTesmoLightOff pValue) { Set(SetSetLightOffTime, {Ordinal(pValue)}); }

void tTesmo::SetPINCode(const QString &pOldPIN, const QString &pNewPIN)
{
    const QString answer = Query(tCommand::SetPINCode, {EncodePIN(pOldPIN), EncodePIN(pNewPIN)});
    if (!AnswerEquals(answer, pNewPIN, Qt::CaseSensitive))
        Fail(tCommand::SetPINCode, answer);
}

void tTesmo::SetButtonLockZero(bool pLocked, const QString &pPIN)
{
    Set(tCommand::SetButtonLockZero, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

void tTesmo::SetButtonLockMenu(bool pLocked, const QString &pPIN)
{
    Set(tCommand::SetButtonLockMenu, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

void tTesmo::GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked)
{
    const QList<bool> states =
        Parsed(SetGetLockState, [](const QString &pAnswer) { return ParseBooleans(pAnswer, 2); });
    pZeroButtonLocked = states.at(0);
    pMenuButtonLocked = states.at(1);
}

bool tTesmo::GetBLE() { return SetExchange(BuildCommand(SetGetBLE)); }

void tTesmo::SetBLE(bool pOn) { Set(SetSetBLE, {EncodeBoolean(pOn)}); }

// --- UNIT ------------------------------------------------------------------------------------------------------

tTesmoUnit tTesmo::GetUnitMain() { return QueryUnit(UnitGetMain, TesmoDefaultPressureUnit); }

void tTesmo::SetUnitMain(tTesmoUnit pUnit)
{
    if (!TesmoUnits.AllowedAsMain(pUnit))
        Refuse(UnitSetMain);
    Echo(UnitSetMain, TesmoUnits.Code(pUnit));
}

tTesmoUnit tTesmo::GetUnitDens() { return QueryUnit(UnitGetDensity, TesmoDefaultDensityUnit); }

void tTesmo::SetUnitDens(tTesmoUnit pUnit)
{
    if (!TesmoUnits.AllowedAsDensity(pUnit))
        Refuse(UnitSetDensity);
    Echo(UnitSetDensity, TesmoUnits.Code(pUnit));
}

tTesmoUnit tTesmo::GetUnitTemp() { return QueryUnit(UnitGetTemperature, TesmoDefaultTemperatureUnit); }

void tTesmo::SetUnitTemp(tTesmoUnit pUnit)
{
    if (!TesmoUnits.AllowedAsTemperature(pUnit))
        Refuse(UnitSetTemperature);
    Echo(UnitSetTemperature, TesmoUnits.Code(pUnit));
}

QString tTesmo::GetUserUnit(int pIndex, long double &pFactor)
{
    if (!IsUserUnitIndex(pIndex, TesmoUserUnitCount))
        Refuse(UnitGetUserUnit);
    const tUserUnit unit = Parsed(UnitGetUserUnit, ParseUserUnit, {pIndex});
    pFactor = unit.Factor;
    return unit.Name;
}

void tTesmo::SetUserUnit(int pIndex, long double pFactor, const QString &pName)
{
    if (!IsUserUnitIndex(pIndex, TesmoUserUnitCount))
        Refuse(UnitSetUserUnit);
    Set(UnitSetUserUnit, {pIndex, EncodeReal(pFactor), PadTesmoUserUnitName(pName)});
}

// --- MEAS ------------------------------------------------------------------------------------------------------

long double tTesmo::GetPressure(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(MeasPressure, TesmoDefaultPressureUnit, pUnit);
}

long double tTesmo::GetTemperature(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(MeasTemperature, TesmoDefaultTemperatureUnit, pUnit);
}

long double tTesmo::GetDensity(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetDensity, TesmoDefaultDensityUnit, pUnit);
}

void tTesmo::SetDensity(long double pValue, tTesmoUnit pUnit)
{
    Set(MeasSetDensity, {EncodeReal(pValue), TesmoUnits.Code(pUnit)});
}

long double tTesmo::GetPeakLow(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(MeasPeakLow, TesmoDefaultPressureUnit, pUnit);
}

long double tTesmo::GetPeakHigh(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(MeasPeakHigh, TesmoDefaultPressureUnit, pUnit);
}

void tTesmo::ClearPeakValues() { Set(MeasClearPeaks); }

long double tTesmo::GetAlarmLow(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetAlarmLow, TesmoDefaultPressureUnit, pUnit);
}

void tTesmo::SetAlarmLow(long double pValue, tTesmoUnit pUnit)
{
    Set(MeasSetAlarmLow, {EncodeReal(pValue), TesmoUnits.Code(pUnit)});
}

long double tTesmo::GetAlarmHigh(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetAlarmHigh, TesmoDefaultPressureUnit, pUnit);
}

void tTesmo::SetAlarmHigh(long double pValue, tTesmoUnit pUnit)
{
    Set(MeasSetAlarmHigh, {EncodeReal(pValue), TesmoUnits.Code(pUnit)});
}

bool tTesmo::GetTare(long double &pValue)
{
    const tTare tare = Parsed(MeasGetTare, ParseTare);
    pValue = tare.Value;
    return tare.Active;
}

void tTesmo::SetTare(bool pActive, long double pValue)
{
    Set(MeasSetTare, {EncodeBoolean(pActive), EncodeReal(pValue)});
}

// --- SENS ------------------------------------------------------------------------------------------------------

tTesmoPType tTesmo::GetMode() { return Parsed(SensMode, ParsePressureType<tTesmoPType>); }

long double tTesmo::GetRangeLow(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(SensRangeLow, TesmoDefaultPressureUnit, pUnit);
}

long double tTesmo::GetRangeHigh(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(SensRangeHigh, TesmoDefaultPressureUnit, pUnit);
}

long double tTesmo::GetOffset(tTesmoUnit &pUnit)
{
    return QueryValueWithUnit(SensGetOffset, TesmoDefaultPressureUnit, pUnit);
}

void tTesmo::SetOffset(long double pValue, tTesmoUnit pUnit)
{
    Set(SensSetOffset, {EncodeReal(pValue), TesmoUnits.Code(pUnit)});
}

void tTesmo::Zero(long double pValue, tTesmoUnit pUnit)
{
    Set(SensZero, {EncodeReal(pValue), TesmoUnits.Code(pUnit)});
}

long double tTesmo::GetSpan() { return Parsed(SensGetSpan, ParseReal); }

void tTesmo::SetSpan(long double pValue) { Set(SensSetSpan, {EncodeReal(pValue)}); }

tTesmoSampleRate tTesmo::GetSampleRate() { return Parsed(SensGetSampleRate, ParseOrdinal<tTesmoSampleRate>); }

void tTesmo::SetSampleRate(tTesmoSampleRate pValue) { Echo(SensSetSampleRate, Ordinal(pValue)); }

long double tTesmo::GetAccuracy() { return Parsed(SensAccuracy, ParseReal); }

tDateTime tTesmo::GetDateOfCalibration() { return Parsed(SensDateOfCalibration, ParseDotDate); }

// --- DISP ------------------------------------------------------------------------------------------------------

tTesmoFilter tTesmo::GetDisplayFilter() { return Parsed(DispGetFilter, ParseOrdinal<tTesmoFilter>); }

void tTesmo::SetDisplayFilter(tTesmoFilter pValue) { Echo(DispSetFilter, Ordinal(pValue)); }

tTesmoSecondDisplay tTesmo::GetSecondDisplay()
{
    return Parsed(DispGetSecondDisplay, ParseOrdinal<tTesmoSecondDisplay>);
}

void tTesmo::SetSecondDisplay(tTesmoSecondDisplay pValue) { Echo(DispSetSecondDisplay, Ordinal(pValue)); }

/*
 * Implements the command set of both instrument families as one template over a family traits
 * class, explicitly instantiated for the two families at the end. The commands are built from a
 * few patterns. Set sends built bytes and fails when SetExchange reports false. Echo and Equality
 * query and compare the answer. Parsed queries and converts the answer. QueryValueWithUnit and
 * QueryUnit add the family's unit table and a default unit. LinkExchange records the last command
 * and answer for GetDataSentReceived and NoAnswer. Failed answers go through Fail to Raise with
 * the family's error text, while Refuse throws before anything is sent when an argument lies
 * outside the family's range.
 */
#include "hardware/devices/InstrumentCommands.h"

#include "hardware/devices/Tesmo.h"
#include "hardware/devices/Vorla.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/LoggerSettings.h"
#include "hardware/protocol/UserUnits.h"
#include "hardware/protocol/ValueEncoding.h"

using enum tCommand;

// Copies the command and answer of the last exchange that went through LinkExchange.
template <class tFamily>
void tInstrumentCommands<tFamily>::GetDataSentReceived(QByteArray &pSent, QByteArray &pReceived) const
{
    pSent = FBytesSent;
    pReceived = FBytesReceived;
}

// True only when the last exchange brought no bytes and the link names a failure reason. An empty
// answer with an empty LastFailure gives false.
template <class tFamily>
bool tInstrumentCommands<tFamily>::NoAnswer() const
{
    // A command refused because another one was running never reached the instrument: that says nothing about
    // whether the instrument answers (LastFailure is empty then).
    return FBytesReceived.isEmpty() && !mLink->LastFailure().isEmpty();
}

// The command is stored and the old answer cleared before the exchange. If Exchange throws,
// FBytesSent already holds the new command and FBytesReceived stays empty instead of showing the
// previous answer.
template <class tFamily>
QByteArray tInstrumentCommands<tFamily>::LinkExchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs,
                                                      const tCompletion &pCompletion)
{
    FBytesSent = pCommand;
    FBytesReceived.clear();
    FBytesReceived = mLink->Exchange(pCommand, pTimeoutMs, pCompletion);
    return FBytesReceived;
}

// --- patterns ----------------------------------------------------------------------------------------------------

template <class tFamily>
void tInstrumentCommands<tFamily>::Set(tCommand pCommand, tArguments pArguments)
{
    // BuildCommand turns the command and its arguments into the bytes sent.
    SetWithBytes(pCommand, BuildCommand(pCommand, pArguments));
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetWithBytes(tCommand pCommand, const QByteArray &pCommandBytes)
{
    // The message then carries SetFailureAnswer() in place of an answer text.
    if (!SetExchange(pCommandBytes))
        Fail(pCommand, SetFailureAnswer());
}

template <class tFamily>
void tInstrumentCommands<tFamily>::Echo(tCommand pCommand, std::uint32_t pSent)
{
    // The instrument must answer with the number it was sent; EchoMatches decides. This is used
    // for unit codes and ordinals.
    const QString answer = Query(pCommand, {pSent});
    if (!EchoMatches(answer, pSent))
        Fail(pCommand, answer);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::Equality(tCommand pCommand, tArguments pArguments, const QString &pExpected,
                                            Qt::CaseSensitivity pCase)
{
    // Reset expects TRUE in any case, and SetPINCode expects the new PIN exactly.
    const QString answer = Query(pCommand, pArguments);
    if (!AnswerEquals(answer, pExpected, pCase))
        Fail(pCommand, answer);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::Fail(tCommand pCommand, const QString &pAnswer)
{
    // The family supplies the text for the command; ErrorMessage joins it with the answer that was
    // judged wrong.
    Raise(ErrorMessage(tFamily::ErrorText(pCommand), pAnswer));
}

template <class tFamily>
void tInstrumentCommands<tFamily>::Refuse(tCommand pCommand)
{
    // Refused here, before anything is sent.
    NoteRefusal(pCommand);
    // This throws directly rather than through Raise, after NoteRefusal has recorded which command
    // was refused.
    throw tException(RefusalText(pCommand));
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::QueryValueWithUnit(tCommand pCommand, tUnit pDefaultUnit, tUnit &pUnit)
{
    // pUnit receives whatever unit the parser returned, which may be pDefaultUnit.
    const auto value = Parsed(pCommand, [pDefaultUnit](const QString &pAnswer) {
        return ParseValueWithUnit(pAnswer, tFamily::Units, pDefaultUnit);
    });
    pUnit = value.Unit;
    return value.Value;
}

template <class tFamily>
typename tFamily::tUnit tInstrumentCommands<tFamily>::QueryUnit(tCommand pCommand, tUnit pDefaultUnit)
{
    return Parsed(pCommand, [pDefaultUnit](const QString &pAnswer) {
        return ParseUnitCode(pAnswer, tFamily::Units, pDefaultUnit);
    });
}

// --- INFO --------------------------------------------------------------------------------------------------------

template <class tFamily>
std::uint32_t tInstrumentCommands<tFamily>::GetOperationHours()
{
    return Parsed(InfoGetOperationHours, ParseOperationHours);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetOperationHours(std::uint32_t pHours)
{
    // Written as years:days:hours.
    const tOperationHours parts = SplitOperationHours(pHours);
    // The parts are passed in the order years, days, hours.
    Set(InfoSetOperationHours, {parts.Years, parts.Days, parts.Hours});
}

template <class tFamily>
int tInstrumentCommands<tFamily>::GetBatteryState()
{
    return Parsed(InfoBatteryState, ParseInteger);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::GetErrorCode(QList<std::uint8_t> *pErrorCodes)
{
    // A null list sends nothing at all.
    if (!pErrorCodes)
        return;
    // A bad item raises the conversion error unchanged, so a caller can tell it from a failed command.
    AppendErrorCodes(Query(InfoErrorCode), *pErrorCodes);
}

// --- SET ---------------------------------------------------------------------------------------------------------

template <class tFamily>
QString tInstrumentCommands<tFamily>::IDN()
{
    // Only an empty answer fails here; any non-empty text is returned as the identification
    // without further checks.
    const QString answer = Query(SetIDN);
    if (answer.isEmpty())
        Fail(SetIDN);
    return answer;
}

template <class tFamily>
void tInstrumentCommands<tFamily>::Reset()
{
    Equality(SetReset, {}, QStringLiteral("TRUE"), Qt::CaseInsensitive);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SwitchOff()
{
    Set(SetSwitchOff);
}

template <class tFamily>
typename tFamily::tLanguage tInstrumentCommands<tFamily>::GetLanguage()
{
    return Parsed(SetGetLanguage, ParseOrdinal<typename tFamily::tLanguage>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetLanguage(typename tFamily::tLanguage pValue)
{
    Set(SetSetLanguage, {Ordinal(pValue)});
}

template <class tFamily>
typename tFamily::tAutoOff tInstrumentCommands<tFamily>::GetAutoOffTime()
{
    return Parsed(SetGetAutoOffTime, ParseOrdinal<typename tFamily::tAutoOff>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetAutoOffTime(typename tFamily::tAutoOff pValue)
{
    Set(SetSetAutoOffTime, {Ordinal(pValue)});
}

template <class tFamily>
typename tFamily::tLightOff tInstrumentCommands<tFamily>::GetLightOffTime()
{
    return Parsed(SetGetLightOffTime, ParseOrdinal<typename tFamily::tLightOff>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetLightOffTime(typename tFamily::tLightOff pValue)
{
    Set(SetSetLightOffTime, {Ordinal(pValue)});
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetPINCode(const QString &pOldPIN, const QString &pNewPIN)
{
    // Both PINs go out encoded, but the expected answer is the new PIN as given, compared
    // case-sensitively.
    Equality(tCommand::SetPINCode, {EncodePIN(pOldPIN), EncodePIN(pNewPIN)}, pNewPIN, Qt::CaseSensitive);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetButtonLockZero(bool pLocked, const QString &pPIN)
{
    // The lock state and the PIN are passed as separate arguments.
    Set(tCommand::SetButtonLockZero, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetButtonLockMenu(bool pLocked, const QString &pPIN)
{
    Set(tCommand::SetButtonLockMenu, {EncodeBoolean(pLocked), EncodePIN(pPIN)});
}

// --- UNIT --------------------------------------------------------------------------------------------------------

template <class tFamily>
typename tFamily::tUnit tInstrumentCommands<tFamily>::GetUnitMain()
{
    // QueryUnit falls back to the pressure default. The density and temperature getters use their
    // own defaults.
    return QueryUnit(UnitGetMain, DefaultPressureUnit<tUnit>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetUnitMain(tUnit pUnit)
{
    // The unit must be allowed as main unit for this family; otherwise Refuse throws and no
    // command is sent. The instrument must then echo the unit's family code.
    if (!tFamily::Units.AllowedAsMain(pUnit))
        Refuse(UnitSetMain);
    Echo(UnitSetMain, tFamily::Units.Code(pUnit));
}

template <class tFamily>
typename tFamily::tUnit tInstrumentCommands<tFamily>::GetUnitDens()
{
    return QueryUnit(UnitGetDensity, DefaultDensityUnit<tUnit>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetUnitDens(tUnit pUnit)
{
    // Density units are checked against the family's own density set before the code is echoed.
    if (!tFamily::Units.AllowedAsDensity(pUnit))
        Refuse(UnitSetDensity);
    Echo(UnitSetDensity, tFamily::Units.Code(pUnit));
}

template <class tFamily>
typename tFamily::tUnit tInstrumentCommands<tFamily>::GetUnitTemp()
{
    return QueryUnit(UnitGetTemperature, DefaultTemperatureUnit<tUnit>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetUnitTemp(tUnit pUnit)
{
    // Temperature units are checked in the same way, against the family's temperature set.
    if (!tFamily::Units.AllowedAsTemperature(pUnit))
        Refuse(UnitSetTemperature);
    Echo(UnitSetTemperature, tFamily::Units.Code(pUnit));
}

template <class tFamily>
QString tInstrumentCommands<tFamily>::GetUserUnit(int pIndex, long double &pFactor)
{
    // The index is checked against the family's UserUnitCount before sending. An index out of
    // range throws without an exchange.
    if (!IsUserUnitIndex(pIndex, tFamily::UserUnitCount))
        Refuse(UnitGetUserUnit);
    const tUserUnit unit = Parsed(UnitGetUserUnit, ParseUserUnit, {pIndex});
    // The factor is returned through the out-parameter and the name as the result.
    pFactor = unit.Factor;
    return unit.Name;
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetUserUnit(int pIndex, long double pFactor, const QString &pName)
{
    if (!IsUserUnitIndex(pIndex, tFamily::UserUnitCount))
        Refuse(UnitSetUserUnit);
    // The factor goes out through EncodeReal and the name through UserUnitName, in that order
    // after the index.
    Set(UnitSetUserUnit, {pIndex, EncodeReal(pFactor), UserUnitName(pName)});
}

// --- MEAS --------------------------------------------------------------------------------------------------------

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetPressure(tUnit &pUnit)
{
    // The value comes back as the result and its unit through pUnit. Pressure-like readings
    // default to the pressure unit.
    return QueryValueWithUnit(MeasPressure, DefaultPressureUnit<tUnit>, pUnit);
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetTemperature(tUnit &pUnit)
{
    return QueryValueWithUnit(MeasTemperature, DefaultTemperatureUnit<tUnit>, pUnit);
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetDensity(tUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetDensity, DefaultDensityUnit<tUnit>, pUnit);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetDensity(long double pValue, tUnit pUnit)
{
    // Value setters like this one send the unit's family code unchecked, unlike the SetUnit
    // methods.
    Set(MeasSetDensity, {EncodeReal(pValue), tFamily::Units.Code(pUnit)});
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetPeakLow(tUnit &pUnit)
{
    return QueryValueWithUnit(MeasPeakLow, DefaultPressureUnit<tUnit>, pUnit);
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetPeakHigh(tUnit &pUnit)
{
    return QueryValueWithUnit(MeasPeakHigh, DefaultPressureUnit<tUnit>, pUnit);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::ClearPeakValues()
{
    Set(MeasClearPeaks);
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetAlarmLow(tUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetAlarmLow, DefaultPressureUnit<tUnit>, pUnit);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetAlarmLow(long double pValue, tUnit pUnit)
{
    Set(MeasSetAlarmLow, {EncodeReal(pValue), tFamily::Units.Code(pUnit)});
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetAlarmHigh(tUnit &pUnit)
{
    return QueryValueWithUnit(MeasGetAlarmHigh, DefaultPressureUnit<tUnit>, pUnit);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetAlarmHigh(long double pValue, tUnit pUnit)
{
    Set(MeasSetAlarmHigh, {EncodeReal(pValue), tFamily::Units.Code(pUnit)});
}

template <class tFamily>
bool tInstrumentCommands<tFamily>::GetTare(long double &pValue)
{
    // The result is the tare's active flag; the tare value comes through pValue.
    const tTare tare = Parsed(MeasGetTare, ParseTare);
    pValue = tare.Value;
    return tare.Active;
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetTare(bool pActive, long double pValue)
{
    Set(MeasSetTare, {EncodeBoolean(pActive), EncodeReal(pValue)});
}

// --- SENS --------------------------------------------------------------------------------------------------------

template <class tFamily>
typename tFamily::tPType tInstrumentCommands<tFamily>::GetMode()
{
    // The answer is parsed into the family's own pressure type enumeration.
    return Parsed(SensMode, ParsePressureType<typename tFamily::tPType>);
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetRangeLow(tUnit &pUnit)
{
    return QueryValueWithUnit(SensRangeLow, DefaultPressureUnit<tUnit>, pUnit);
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetRangeHigh(tUnit &pUnit)
{
    return QueryValueWithUnit(SensRangeHigh, DefaultPressureUnit<tUnit>, pUnit);
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetOffset(tUnit &pUnit)
{
    return QueryValueWithUnit(SensGetOffset, DefaultPressureUnit<tUnit>, pUnit);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetOffset(long double pValue, tUnit pUnit)
{
    Set(SensSetOffset, {EncodeReal(pValue), tFamily::Units.Code(pUnit)});
}

template <class tFamily>
void tInstrumentCommands<tFamily>::Zero(long double pValue, tUnit pUnit)
{
    Set(SensZero, {EncodeReal(pValue), tFamily::Units.Code(pUnit)});
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetSpan()
{
    // The span has no unit, so a plain real is parsed.
    return Parsed(SensGetSpan, ParseReal);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetSpan(long double pValue)
{
    Set(SensSetSpan, {EncodeReal(pValue)});
}

template <class tFamily>
typename tFamily::tSampleRate tInstrumentCommands<tFamily>::GetSampleRate()
{
    return Parsed(SensGetSampleRate, ParseOrdinal<typename tFamily::tSampleRate>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetSampleRate(typename tFamily::tSampleRate pValue)
{
    // The ordinal is cast to std::uint32_t because Echo compares against an unsigned number.
    Echo(SensSetSampleRate, std::uint32_t(Ordinal(pValue)));
}

template <class tFamily>
long double tInstrumentCommands<tFamily>::GetAccuracy()
{
    return Parsed(SensAccuracy, ParseReal);
}

// --- DISP --------------------------------------------------------------------------------------------------------

template <class tFamily>
typename tFamily::tFilter tInstrumentCommands<tFamily>::GetDisplayFilter()
{
    return Parsed(DispGetFilter, ParseOrdinal<typename tFamily::tFilter>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetDisplayFilter(typename tFamily::tFilter pValue)
{
    // The filter ordinal is echoed, as in SetSampleRate.
    Echo(DispSetFilter, std::uint32_t(Ordinal(pValue)));
}

template <class tFamily>
typename tFamily::tSecondDisplay tInstrumentCommands<tFamily>::GetSecondDisplay()
{
    return Parsed(DispGetSecondDisplay, ParseOrdinal<typename tFamily::tSecondDisplay>);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetSecondDisplay(typename tFamily::tSecondDisplay pValue)
{
    Echo(DispSetSecondDisplay, std::uint32_t(Ordinal(pValue)));
}

// --- LOG ---------------------------------------------------------------------------------------------------------

template <class tFamily>
int tInstrumentCommands<tFamily>::GetLogCount()
{
    return Parsed(LogCount, ParseInteger);
}

template <class tFamily>
int tInstrumentCommands<tFamily>::GetLogMemoryUsage()
{
    return Parsed(LogMemoryUsage, ParseInteger);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn,
                                                  bool &pAutoStartOn, int &pDurationHours, int &pDurationMinutes,
                                                  int &pDurationSeconds, tDateTime &pAutoStartTime)
{
    // The parsed settings are copied into all eight out-parameters at once. If Parsed fails, none
    // of them is written by this call.
    Parsed(LogSettings, ParseLoggerSettings)
        .CopyTo(pIsRunning, pInterval, pDurationOn, pAutoStartOn, pDurationHours, pDurationMinutes, pDurationSeconds,
                pAutoStartTime);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::StartLog()
{
    Set(LogStart);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::StopLog()
{
    Set(LogStop);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetLogInterval(std::uint32_t pValue)
{
    // The interval is sent as given, with no range check here.
    Set(LogInterval, {pValue});
}

template <class tFamily>
void tInstrumentCommands<tFamily>::SetLogDuration(bool pActive, std::uint32_t pHours, std::uint32_t pMinutes,
                                                  std::uint32_t pSeconds)
{
    // The duration goes out as the on flag followed by hours, minutes and seconds.
    Set(LogDuration, {EncodeBoolean(pActive), pHours, pMinutes, pSeconds});
}

template <class tFamily>
void tInstrumentCommands<tFamily>::ClearLastLog()
{
    Set(LogClearLast);
}

template <class tFamily>
void tInstrumentCommands<tFamily>::ClearAllLogs()
{
    Set(LogClearAll);
}

// Both families, instantiated once here.
template class tInstrumentCommands<tTesmoFamily>;
// The member definitions live only in this file, so only these two families can be used from other
// files.
template class tInstrumentCommands<tVorlaFamily>;

/*
 * Drives a Vorla instrument through the link it alone owns: connecting, disconnecting and pairing
 * go straight to that link, and the shared commands of tInstrumentCommands reach the instrument
 * through the exchanges here. Queries complete at the end of a line within cCommandTimeoutMs. Set
 * commands complete when VorlaSetAnswerComplete accepts what has come, and count as true for a
 * "TRUE" answer. The general Exchange bounds every answer at cMaxAnswerBytes unless the caller
 * gives a limit. Dates travel with their format, which is handed back beside the date, and the
 * lock state is read as three or five flags.
 */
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

#include <cmath>

using enum tCommand;

tVorla::tVorla(std::unique_ptr<iCommandLink> pLink) : tInstrumentCommands(std::move(pLink)) {}

tVorla::~tVorla() = default;

// --- link --------------------------------------------------------------------------------------------------------

bool tVorla::Connect(std::uint32_t pTimeoutMilliseconds, const tPairingNumberComparisonNotification &pPairingCallback)
{
    // pPairingCallback is passed on for the pairing confirmation the link may ask for while
    // connecting.
    return mLink->Connect(pTimeoutMilliseconds, pPairingCallback);
}

void tVorla::Disconnect() { mLink->Disconnect(); }

bool tVorla::IsConnected() { return mLink->IsConnected(); }

bool tVorla::PairDevice(const tPairingNumberComparisonNotification &pPairingCallback)
{
    iLinkPairing *pairing = mLink->Pairing();
    // A link without a pairing object has nothing to pair or unpair, which counts as success;
    // IsPaired then reports false.
    return pairing ? pairing->PairDevice(pPairingCallback) : true;
}

tPairingFailure tVorla::LastPairingFailure() const
{
    const iLinkPairing *pairing = mLink->Pairing();
    // Without a pairing to ask, the result is a default tPairingFailure.
    return pairing ? pairing->LastPairingFailure() : tPairingFailure();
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

QByteArray tVorla::QueryExchange(const QByteArray &pCommand)
{
    return LinkExchange(pCommand, cCommandTimeoutMs, tCompletion::Line());
}

bool tVorla::SetExchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs)
{
    // The completion test looks only at the bytes received so far and leaves its second argument
    // untouched.
    return IsTrueAnswer(Exchange(pCommand, pTimeoutMs, [](const QByteArray &pReceived, quint32 &) {
        return VorlaSetAnswerComplete(pReceived);
    }));
}

// A pMaxBytes of 0 or less means cMaxAnswerBytes; pOverallTimeoutMs goes to the completion test
// unchanged.
QByteArray tVorla::Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs,
                            const tResponseCompleteCallback &pResponseComplete, bool pBinaryAnswer,
                            qsizetype pMaxBytes, std::uint32_t pOverallTimeoutMs)
{
    // The instrument's answers are short but for the log values, which say how long theirs may be.
    return LinkExchange(pCommand, pTimeoutMs,
                        tCompletion::Test(pResponseComplete, pBinaryAnswer, pMaxBytes > 0 ? pMaxBytes : cMaxAnswerBytes,
                                          pOverallTimeoutMs));
}

QString tVorla::Query(tCommand pCommand, tArguments pArguments)
{
    // An empty answer fails only when NoAnswer says nothing came. The error raised uses the
    // command's own error text, or "invalid data" when the command has none.
    const QByteArray answer = QueryExchange(BuildCommand(pCommand, pArguments));
    // An empty line is an answer; no answer at all is not (not even for the text queries, which have no error
    // text of their own).
    if (answer.isEmpty() && NoAnswer()) {
        const QString text = VorlaErrorText(pCommand);
        RaiseError(text.isEmpty() ? QStringLiteral("invalid data") : text, {});
    }
    return FromAscii(answer);
}

void tVorla::RaiseError(const QString &pErrorText, const QString &pAnswer)
{
    Raise(ErrorMessage(pErrorText, pAnswer));
}

// --- INFO ----------------------------------------------------------------------------------------------------------

QString tVorla::GetSerialnumberSMU() { return InfoText(InfoSerialNumberSensor); }
QString tVorla::GetHWVersionSMU() { return InfoText(InfoHWVersionSMU); }
QString tVorla::GetFWVersionSMU() { return InfoText(InfoFWVersionSMU); }

tDateTime tVorla::GetDateOfManufacture(tVorlaDateFormat &pFormat)
{
    const tVorlaDate date = Parsed(InfoDateOfManufacture, ParseVorlaDate);
    pFormat = date.Format;
    return date.Date;
}

// --- SET -----------------------------------------------------------------------------------------------------------

tDateTime tVorla::GetDate(tVorlaDateFormat &pFormat)
{
    const tVorlaDate date = Parsed(SetGetDate, ParseVorlaDate);
    pFormat = date.Format;
    return date.Date;
}

void tVorla::SetDate(tVorlaDateFormat pFormat, tDateTime pDate)
{
    // The format's ordinal goes first, and the date follows encoded in that same format.
    Set(SetSetDate, {Ordinal(pFormat), EncodeVorlaDate(pDate, pFormat)});
}

tDateTime tVorla::GetTime() { return Parsed(SetGetTime, ParseTime); }
void tVorla::SetTime(tDateTime pTime) { Set(SetSetTime, {EncodeTime(pTime)}); }

double tVorla::ClockOffsetSeconds()
{
    tVorlaDateFormat format{};
    // The date is read first and then the time, each in its own exchange, and Now is taken last.
    const tDateTime date = GetDate(format);
    const tDateTime time = GetTime();
    const tDateTime now = Now();
    // tDateTime counts days, as the factor 86400 shows. The result takes the whole day of the date
    // plus the fraction of the time, subtracts now and rounds to seconds. Date day 45000, time 0.5
    // and now 45000.4999 give 0.0001 days, which is 8.64 s and rounds to 9. A positive result
    // means the instrument's clock is ahead.
    return std::round((std::floor(date) + (time - std::floor(time)) - now) * 86400.0);
}

QString tVorla::GetTagName() { return Query(SetGetTagName); }

void tVorla::SetTagName(const QString &pTagName)
{
    // The encoded tag name is appended to the bare command as bytes rather than passed as a text
    // argument.
    SetWithBytes(SetSetTagName, BuildCommand(SetSetTagName) + EncodeTagName(pTagName));
}

void tVorla::SetAdminPINCode(const QString &pOldPIN, const QString &pNewPIN)
{
    Equality(tCommand::SetAdminPINCode, {EncodePIN(pOldPIN), EncodePIN(pNewPIN)}, pNewPIN, Qt::CaseSensitive);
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
    // pCount is the number of flags the answer must hold: 3 for the short form, and 5 when the
    // logger and adjustment locks are included.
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

// --- MEAS ----------------------------------------------------------------------------------------------------------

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
    // The rate, its pressure unit and its rate unit all come from one answer, parsed against
    // VorlaUnits.
    pUnit = rate.Unit;
    pRateUnit = rate.RateUnit;
    return rate.Value;
}

tVorlaRateUnit tVorla::GetRateUnit() { return Parsed(MeasGetRateUnit, ParseOrdinal<tVorlaRateUnit>); }
// The unit is sent as its ordinal through Echo, the same way SetDisplayDigits sends its value.
void tVorla::SetRateUnit(tVorlaRateUnit pValue) { Echo(MeasSetRateUnit, std::uint32_t(Ordinal(pValue))); }

// --- SENS ----------------------------------------------------------------------------------------------------------

tDateTime tVorla::GetDateOfCalibration(tVorlaDateFormat &pFormat)
{
    const tVorlaDate date = Parsed(SensDateOfCalibration, ParseVorlaDate);
    pFormat = date.Format;
    return date.Date;
}

// --- DISP ----------------------------------------------------------------------------------------------------------

int tVorla::GetDisplayDigits() { return Parsed(DispGetDigits, ParseInteger); }
void tVorla::SetDisplayDigits(std::uint32_t pValue) { Echo(DispSetDigits, pValue); }

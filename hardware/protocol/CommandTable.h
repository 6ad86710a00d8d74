#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <span>

// Every user-level command of the instruments, one row each: how it is written, how its answer is checked, which
// operation of tVorla and of tTesmo issues it, the Tesmo's answer bound, and the error texts. A device operation
// looks its row up, builds the command with BuildCommand, runs the exchange its kind names, and raises its family's
// exception with the row's error text on failure (checks in AnswerChecks.h, parsers in AnswerParsing.h).
//
// Rules a row cannot show by itself:
// - The text queries of the INFO group are not checked on a Vorla (an empty answer is an empty text); on a Tesmo
//   an answer holding "ERROR" raises the row's error text (ContainsErrorMarker).
// - "SET.IDN?" raises "no IDN" only for an empty answer; the caller checks the model name in it.
// - "INFO.ERR?" has no error text: an item that is not hexadecimal raises eConvertError to the caller.
// - "SET.WPST?": the Tesmo reads the first two Booleans, the Vorla three or five.
// - "SET.FLSH" (SetState): a refusal is returned, not raised; only a wrong answer length raises.
// - Echo rows compare the number sent (unit code, ordinal, digit count) with the answer read as an integer.
// Service commands (PROT., PROD.) and the firmware transfers of the Vorla are not in this table.

// How a command's answer is judged.
enum class tCommandKind : quint8 {
    Query,    // text exchange, the answer is parsed; an unreadable answer raises the error text
    Set,      // set exchange: the instrument confirms with "TRUE"; anything else raises the error text
    SetState, // set exchange whose "TRUE" or "FALS" is itself the result ("SET.BTLE?"); only the length can fail
    Echo,     // text exchange, the answer must repeat the number sent
    Equality, // text exchange, the answer must equal an expected text (the new PIN, "TRUE")
    Binary,   // counted binary transfer (log header and log values)
};

enum class tCommand : quint8 {
    // INFO
    InfoSerialNumber, InfoManufacturer, InfoDeviceName, InfoModel, InfoHWVersionAWE, InfoFWVersionAWE,
    InfoSerialNumberAWE, InfoSerialNumberSensor, InfoHWVersionSMU, InfoFWVersionSMU, InfoDateOfManufacture,
    InfoGetOperationHours, InfoSetOperationHours, InfoBatteryState, InfoErrorCode,
    // SET
    SetIDN, SetReset, SetSwitchOff, SetGetLanguage, SetSetLanguage, SetGetAutoOffTime, SetSetAutoOffTime,
    SetGetLightOffTime, SetSetLightOffTime, SetGetDate, SetSetDate, SetGetTime, SetSetTime, SetGetTagName,
    SetSetTagName, SetPINCode, SetAdminPINCode, SetButtonLockZero, SetButtonLockMenu, SetDeviceLock,
    SetLoggerLock, SetAdjustmentLock, SetGetLockState, SetGetBLE, SetSetBLE, SetUploadFirmware, SetFlashFirmware,
    // UNIT
    UnitGetMain, UnitSetMain, UnitGetDensity, UnitSetDensity, UnitGetTemperature, UnitSetTemperature,
    UnitGetUserUnit, UnitSetUserUnit,
    // MEAS
    MeasPressure, MeasTemperature, MeasGetDensity, MeasSetDensity, MeasPeakLow, MeasPeakHigh, MeasClearPeaks,
    MeasGetAlarmLow, MeasSetAlarmLow, MeasGetAlarmHigh, MeasSetAlarmHigh, MeasGetTare, MeasSetTare,
    MeasAverageValue, MeasGetAverageTime, MeasSetAverageTime, MeasRateValue, MeasGetRateUnit, MeasSetRateUnit,
    // SENS
    SensMode, SensRangeLow, SensRangeHigh, SensGetOffset, SensSetOffset, SensZero, SensGetSpan, SensSetSpan,
    SensGetSampleRate, SensSetSampleRate, SensAccuracy, SensDateOfCalibration,
    // DISP
    DispGetDigits, DispSetDigits, DispGetFilter, DispSetFilter, DispGetSecondDisplay, DispSetSecondDisplay,
    // LOG
    LogCount, LogMemoryUsage, LogSettings, LogStart, LogStop, LogInterval, LogDuration, LogAutoStartTime,
    LogClearLast, LogClearAll, LogHeader, LogValues,
};

struct tCommandRow
{
    tCommand Command;
    // As written, with the placeholders %u (decimal), %.2u %.3u %.4u (zero-padded) and %s (an encoded text).
    // "SET.TAG;" and "SET.HEX;" are followed by raw bytes the caller appends.
    const char *Format;
    tCommandKind Kind;
    const char *VorlaOperation; // nullptr: the Vorla families lack the command
    const char *TesmoOperation; // nullptr: the Tesmo lacks it
    // The longest text answer a Tesmo may give (set exchanges: exactly SetAnswerLength); 0 where no text answer is
    // bounded (binary transfers, commands the Tesmo lacks).
    int TesmoAnswerBound;
    const char *VorlaErrorText; // nullptr: no check raises (the Vorla's unchecked text queries)
    const char *TesmoErrorText; // Tesmo INFO text queries: raised only for an answer holding "ERROR"
    // Raised before sending when the argument is refused (a unit not allowed there, a user-unit index out of
    // range, no header object or value list); nullptr where nothing is refused.
    const char *RefusalText;
};

// The whole table, in the order of tCommand.
std::span<const tCommandRow> CommandTable();
const tCommandRow &CommandRow(tCommand pCommand);

bool OfferedByVorla(tCommand pCommand);
bool OfferedByTesmo(tCommand pCommand);
// The error texts as QString; empty where the row has none.
QString VorlaErrorText(tCommand pCommand);
QString TesmoErrorText(tCommand pCommand);
QString RefusalText(tCommand pCommand);

// One argument of a command: a number for %u and %.Nu, an encoded text (ValueEncoding.h) for %s.
class tCommandArgument
{
public:
    template <std::integral tNumber>
    tCommandArgument(tNumber pNumber) : mIsNumber(true), mNumber(CheckedNumber(static_cast<qint64>(pNumber)))
    {
    }
    tCommandArgument(const QString &pText) : mText(pText) {}
    tCommandArgument(const char *pText) : mText(QString::fromUtf8(pText)) {}

    bool IsNumber() const { return mIsNumber; }
    quint32 Number() const { return mNumber; }
    const QString &Text() const { return mText; }

private:
    static quint32 CheckedNumber(qint64 pNumber);

    bool mIsNumber = false;
    quint32 mNumber = 0;
    QString mText;
};

// The command text with its placeholders filled in order. A number where a text belongs, a missing or a surplus
// argument is a fault of the calling code and raises eException.
QString FormatCommand(const char *pFormat, std::initializer_list<tCommandArgument> pArguments);
// The command as ASCII bytes, ready to send (texts outside ASCII become "?"). UNIT.MAIN with code 7: "UNIT.MAIN;007".
QByteArray BuildCommand(tCommand pCommand, std::initializer_list<tCommandArgument> pArguments = {});

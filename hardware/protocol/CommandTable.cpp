#include "hardware/protocol/CommandTable.h"

#include "core/ConvertError.h"
#include "core/IndexOutOfRange.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/ValueEncoding.h"

#include <array>
#include <cstring>

namespace {

using enum tCommand;
using enum tCommandKind;

// Error texts used by many rows.
constexpr const char *cInvalidData = "invalid data (";
constexpr const char *cInvalidValue = "invalid value (";
constexpr const char *cInvalidDate = "invalid date (";
constexpr const char *cInvalidUnit = "invalid unit";
constexpr const char *cOutOfRange = "Out of range";
constexpr const char *cLoggerClearError = "logger clear error";

// A set exchange of a Tesmo is answered with exactly "TRUE" or "FALS".
constexpr int cSet = 4;

// clang-format off
constexpr std::array cRows{
    // Command                 Format                           Kind      tVorla                  tTesmo                  bound  Vorla error             Tesmo error               refusal
    // INFO
    tCommandRow{InfoSerialNumber,       "INFO.SN?",                   Query,    "GetSerialnumber",      "GetSerialnumber",      11, nullptr,            cInvalidData,         nullptr},
    tCommandRow{InfoManufacturer,       "INFO.MANU?",                 Query,    "GetManufacturer",      "GetManufacturer",      16, nullptr,            cInvalidData,         nullptr},
    tCommandRow{InfoDeviceName,         "INFO.DVNA?",                 Query,    "GetDeviceName",        "GetDeviceName",         8, nullptr,            cInvalidData,         nullptr},
    tCommandRow{InfoModel,              "INFO.MODL?",                 Query,    "GetModel",             "GetModel",             48, nullptr,            cInvalidData,         nullptr},
    tCommandRow{InfoHWVersionAWE,       "INFO.HWVA?",                 Query,    "GetHWVersionAWE",      "GetHWVersionAWE",       9, nullptr,            cInvalidData,         nullptr},
    tCommandRow{InfoFWVersionAWE,       "INFO.FWVA?",                 Query,    "GetFWVersionAWE",      "GetFWVersionAWE",       9, nullptr,            cInvalidData,         nullptr},
    tCommandRow{InfoSerialNumberAWE,    "INFO.SNAW?",                 Query,    "GetSerialnumberAWE",   "GetSerialnumberAWE",    8, nullptr,            cInvalidData,         nullptr},
    tCommandRow{InfoSerialNumberSensor, "INFO.SNSE?",                 Query,    "GetSerialnumberSMU",   "GetSerialnumberSensor",11, nullptr,            cInvalidData,         nullptr},
    tCommandRow{InfoHWVersionSMU,       "INFO.HWVS?",                 Query,    "GetHWVersionSMU",      nullptr,                 0, nullptr,            nullptr,              nullptr},
    tCommandRow{InfoFWVersionSMU,       "INFO.FWVS?",                 Query,    "GetFWVersionSMU",      nullptr,                 0, nullptr,            nullptr,              nullptr},
    tCommandRow{InfoDateOfManufacture,  "INFO.DOM?",                  Query,    "GetDateOfManufacture", "GetDateOfManufacture", 10, cInvalidData,       cInvalidDate,         nullptr},
    tCommandRow{InfoGetOperationHours,  "INFO.OPHR?",                 Query,    "GetOperationHours",    "GetOperationHours",     9, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{InfoSetOperationHours,  "INFO.OPHR;%.2u:%.3u:%.2u",   Set,      "SetOperationHours",    "SetOperationHours",  cSet, "operation time error", "operation time error", nullptr},
    tCommandRow{InfoBatteryState,       "INFO.BATT?",                 Query,    "GetBatteryState",      "GetBatteryState",       3, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{InfoErrorCode,          "INFO.ERR?",                  Query,    "GetErrorCode",         "GetErrorCode",         23, nullptr,            nullptr,              nullptr},
    // SET
    tCommandRow{SetIDN,                 "SET.IDN?",                   Query,    "IDN",                  "IDN",                  98, "no IDN",           "no IDN",             nullptr},
    tCommandRow{SetReset,               "SET.RST;TRUE",               Equality, "Reset",                "Reset",                 4, "reset error",      "reset error",        nullptr},
    tCommandRow{SetSwitchOff,           "SET.PWOF;TRUE",              Set,      "SwitchOff",            "SwitchOff",          cSet, "switch off error", "switch off error",   nullptr},
    tCommandRow{SetGetLanguage,         "SET.LANG?",                  Query,    "GetLanguage",          "GetLanguage",           1, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{SetSetLanguage,         "SET.LANG;%u",                Set,      "SetLanguage",          "SetLanguage",        cSet, "language error",   "language error",     nullptr},
    tCommandRow{SetGetAutoOffTime,      "SET.AOFT?",                  Query,    "GetAutoOffTime",       "GetAutoOffTime",        1, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{SetSetAutoOffTime,      "SET.AOFT;%u",                Set,      "SetAutoOffTime",       "SetAutoOffTime",     cSet, "auto off time error", "auto off time error", nullptr},
    tCommandRow{SetGetLightOffTime,     "SET.LOFT?",                  Query,    "GetLightOffTime",      "GetLightOffTime",       1, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{SetSetLightOffTime,     "SET.LOFT;%u",                Set,      "SetLightOffTime",      "SetLightOffTime",    cSet, "light off time error", "light off time error", nullptr},
    tCommandRow{SetGetDate,             "SET.DATE?",                  Query,    "GetDate",              nullptr,                 0, cInvalidData,       nullptr,              nullptr},
    tCommandRow{SetSetDate,             "SET.DATE;%u;%s",             Set,      "SetDate",              nullptr,                 0, "date error",       nullptr,              nullptr},
    tCommandRow{SetGetTime,             "SET.TIME?",                  Query,    "GetTime",              nullptr,                 0, cInvalidValue,      nullptr,              nullptr},
    tCommandRow{SetSetTime,             "SET.TIME;%s",                Set,      "SetTime",              nullptr,                 0, "time error",       nullptr,              nullptr},
    tCommandRow{SetGetTagName,          "SET.TAG?",                   Query,    "GetTagName",           nullptr,                 0, nullptr,            nullptr,              nullptr},
    tCommandRow{SetSetTagName,          "SET.TAG;",                   Set,      "SetTagName",           nullptr,                 0, "tag error",        nullptr,              nullptr},
    tCommandRow{SetPINCode,             "SET.PIN;%s;%s",              Equality, "SetPINCode",           "SetPINCode",            4, "PIN error",        "PIN error",          nullptr},
    tCommandRow{SetAdminPINCode,        "SET.PINA;%s;%s",             Equality, "SetAdminPINCode",      nullptr,                 0, "Admin-PIN error",  nullptr,              nullptr},
    tCommandRow{SetButtonLockZero,      "SET.WPZR;%s;%s",             Set,      "SetButtonLockZero",    "SetButtonLockZero",  cSet, "zero button lock state error", "zero button lock state error", nullptr},
    tCommandRow{SetButtonLockMenu,      "SET.WPMU;%s;%s",             Set,      "SetButtonLockMenu",    "SetButtonLockMenu",  cSet, "menu button lock state error", "menu button lock state error", nullptr},
    tCommandRow{SetDeviceLock,          "SET.WPDV;%s;%s",             Set,      "SetDeviceLock",        nullptr,                 0, "device lock state error", nullptr,       nullptr},
    tCommandRow{SetLoggerLock,          "SET.WPLG;%s;%s",             Set,      "SetLoggerLock",        nullptr,                 0, "logger lock state error", nullptr,       nullptr},
    tCommandRow{SetAdjustmentLock,      "SET.WPAJ;%s;%s",             Set,      "SetAdjustmentLock",    nullptr,                 0, "adjustment lock state error", nullptr,   nullptr},
    tCommandRow{SetGetLockState,        "SET.WPST?",                  Query,    "GetLockState",         "GetLockState",          9, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{SetGetBLE,              "SET.BTLE?",                  SetState, nullptr,                "GetBLE",             cSet, nullptr,            nullptr,              nullptr},
    tCommandRow{SetSetBLE,              "SET.BTLE;%s",                Set,      nullptr,                "SetBLE",             cSet, nullptr,            "set bluetooth low energy error", nullptr},
    tCommandRow{SetUploadFirmware,      "SET.HEX;",                   Set,      nullptr,                "UploadFirmwareFile", cSet, nullptr,            "upload hex file data", nullptr},
    tCommandRow{SetFlashFirmware,       "SET.FLSH",                   SetState, nullptr,                "FlashFirmwareFile",  cSet, nullptr,            nullptr,              nullptr},
    // UNIT
    tCommandRow{UnitGetMain,            "UNIT.MAIN?",                 Query,    "GetUnitMain",          "GetUnitMain",           3, cInvalidUnit,       cInvalidUnit,         nullptr},
    tCommandRow{UnitSetMain,            "UNIT.MAIN;%.3u",             Echo,     "SetUnitMain",          "SetUnitMain",           3, cInvalidUnit,       cInvalidUnit,         "invalid main unit"},
    tCommandRow{UnitGetDensity,         "UNIT.DENS?",                 Query,    "GetUnitDens",          "GetUnitDens",           3, cInvalidUnit,       cInvalidUnit,         nullptr},
    tCommandRow{UnitSetDensity,         "UNIT.DENS;%.3u",             Echo,     "SetUnitDens",          "SetUnitDens",           3, cInvalidUnit,       cInvalidUnit,         "no density unit"},
    tCommandRow{UnitGetTemperature,     "UNIT.TEMP?",                 Query,    "GetUnitTemp",          "GetUnitTemp",           3, cInvalidUnit,       cInvalidUnit,         nullptr},
    tCommandRow{UnitSetTemperature,     "UNIT.TEMP;%.3u",             Echo,     "SetUnitTemp",          "SetUnitTemp",           3, cInvalidUnit,       cInvalidUnit,         "no temp unit"},
    tCommandRow{UnitGetUserUnit,        "UNIT.CS%u?",                 Query,    "GetUserUnit",          "GetUserUnit",          20, "invalid data",     "invalid data",       cOutOfRange},
    tCommandRow{UnitSetUserUnit,        "UNIT.CS%u;%s;%s",            Set,      "SetUserUnit",          "SetUserUnit",        cSet, cInvalidUnit,       cInvalidUnit,         cOutOfRange},
    // MEAS
    tCommandRow{MeasPressure,           "MEAS.PRES?",                 Query,    "GetPressure",          "GetPressure",          17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{MeasTemperature,        "MEAS.TEMP?",                 Query,    "GetTemperature",       "GetTemperature",       17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{MeasGetDensity,         "MEAS.DENS?",                 Query,    "GetDensity",           "GetDensity",           17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{MeasSetDensity,         "MEAS.DENS;%s;%.3u",          Set,      "SetDensity",           "SetDensity",         cSet, "density error",    "density error",      nullptr},
    tCommandRow{MeasPeakLow,            "MEAS.PKLO?",                 Query,    "GetPeakLow",           "GetPeakLow",           17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{MeasPeakHigh,           "MEAS.PKHI?",                 Query,    "GetPeakHigh",          "GetPeakHigh",          17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{MeasClearPeaks,         "MEAS.PKCL",                  Set,      "ClearPeakValues",      "ClearPeakValues",    cSet, "peak clear error", "peak clear error",   nullptr},
    tCommandRow{MeasGetAlarmLow,        "MEAS.ALLO?",                 Query,    "GetAlarmLow",          "GetAlarmLow",          17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{MeasSetAlarmLow,        "MEAS.ALLO;%s;%.3u",          Set,      "SetAlarmLow",          "SetAlarmLow",        cSet, "alarm low error",  "alarm low error",    nullptr},
    tCommandRow{MeasGetAlarmHigh,       "MEAS.ALHI?",                 Query,    "GetAlarmHigh",         "GetAlarmHigh",         17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{MeasSetAlarmHigh,       "MEAS.ALHI;%s;%.3u",          Set,      "SetAlarmHigh",         "SetAlarmHigh",       cSet, "alarm high error", "alarm high error",   nullptr},
    tCommandRow{MeasGetTare,            "MEAS.TARE?",                 Query,    "GetTare",              "GetTare",              18, "invalid response (", "invalid response (", nullptr},
    tCommandRow{MeasSetTare,            "MEAS.TARE;%s;%s",            Set,      "SetTare",              "SetTare",            cSet, "tare error",       "tare error",         nullptr},
    tCommandRow{MeasAverageValue,       "MEAS.AVR?",                  Query,    "GetAverageValue",      nullptr,                 0, cInvalidData,       nullptr,              nullptr},
    tCommandRow{MeasGetAverageTime,     "MEAS.AVRT?",                 Query,    "GetAverageTime",       nullptr,                 0, cInvalidValue,      nullptr,              nullptr},
    tCommandRow{MeasSetAverageTime,     "MEAS.AVRT;%.3u",             Set,      "SetAverageTime",       nullptr,                 0, "average time error", nullptr,            nullptr},
    tCommandRow{MeasRateValue,          "MEAS.RATE?",                 Query,    "GetRateValue",         nullptr,                 0, cInvalidData,       nullptr,              nullptr},
    tCommandRow{MeasGetRateUnit,        "MEAS.RATT?",                 Query,    "GetRateUnit",          nullptr,                 0, cInvalidValue,      nullptr,              nullptr},
    tCommandRow{MeasSetRateUnit,        "MEAS.RATT;%u",               Echo,     "SetRateUnit",          nullptr,                 0, "rate time unit error", nullptr,          nullptr},
    // SENS
    tCommandRow{SensMode,               "SENS.MODE?",                 Query,    "GetMode",              "GetMode",               3, "invalid pressure type (", "invalid pressure type (", nullptr},
    tCommandRow{SensRangeLow,           "SENS.LOW?",                  Query,    "GetRangeLow",          "GetRangeLow",          17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{SensRangeHigh,          "SENS.UPP?",                  Query,    "GetRangeHigh",         "GetRangeHigh",         17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{SensGetOffset,          "SENS.OFST?",                 Query,    "GetOffset",            "GetOffset",            17, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{SensSetOffset,          "SENS.OFST;%s;%.3u",          Set,      "SetOffset",            "SetOffset",          cSet, "offset error",     "offset error",       nullptr},
    tCommandRow{SensZero,               "SENS.ZERO;%s;%.3u",          Set,      "Zero",                 "Zero",               cSet, "zero error",       "zero error",         nullptr},
    tCommandRow{SensGetSpan,            "SENS.SPAN?",                 Query,    "GetSpan",              "GetSpan",              13, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{SensSetSpan,            "SENS.SPAN;%s",               Set,      "SetSpan",              "SetSpan",            cSet, "span error",       "span error",         nullptr},
    tCommandRow{SensGetSampleRate,      "SENS.RATE?",                 Query,    "GetSampleRate",        "GetSampleRate",         1, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{SensSetSampleRate,      "SENS.RATE;%u",               Echo,     "SetSampleRate",        "SetSampleRate",         1, "sample rate error", "sample rate error", nullptr},
    tCommandRow{SensAccuracy,           "SENS.ACC?",                  Query,    "GetAccuracy",          "GetAccuracy",           5, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{SensDateOfCalibration,  "SENS.DOC?",                  Query,    "GetDateOfCalibration", "GetDateOfCalibration", 10, cInvalidData,       cInvalidDate,         nullptr},
    // DISP
    tCommandRow{DispGetDigits,          "DISP.DIGI?",                 Query,    "GetDisplayDigits",     nullptr,                 0, cInvalidValue,      nullptr,              nullptr},
    tCommandRow{DispSetDigits,          "DISP.DIGI;%u",               Echo,     "SetDisplayDigits",     nullptr,                 0, "display digits error", nullptr,          nullptr},
    tCommandRow{DispGetFilter,          "DISP.FILT?",                 Query,    "GetDisplayFilter",     "GetDisplayFilter",      1, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{DispSetFilter,          "DISP.FILT;%u",               Echo,     "SetDisplayFilter",     "SetDisplayFilter",      1, "display filter error", "display filter error", nullptr},
    tCommandRow{DispGetSecondDisplay,   "DISP.SEC?",                  Query,    "GetSecondDisplay",     "GetSecondDisplay",      1, cInvalidValue,      cInvalidValue,        nullptr},
    tCommandRow{DispSetSecondDisplay,   "DISP.SEC;%u",                Echo,     "SetSecondDisplay",     "SetSecondDisplay",      1, "second display value error", "second display value error", nullptr},
    // LOG
    tCommandRow{LogCount,               "LOG.NUM?",                   Query,    "GetLogCount",          "GetLogCount",           3, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{LogMemoryUsage,         "LOG.MEM?",                   Query,    "GetLogMemoryUsage",    "GetLogMemoryUsage",     3, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{LogSettings,            "LOG.SETG?",                  Query,    "GetLogSettings",       "GetLogSettings",       36, cInvalidData,       cInvalidData,         nullptr},
    tCommandRow{LogStart,               "LOG.RUN",                    Set,      "StartLog",             "StartLog",           cSet, "logger start error", "logger start error", nullptr},
    tCommandRow{LogStop,                "LOG.STOP",                   Set,      "StopLog",              "StopLog",            cSet, "logger stop error", "logger stop error",  nullptr},
    tCommandRow{LogInterval,            "LOG.RATE;%.4u",              Set,      "SetLogInterval",       "SetLogInterval",     cSet, "log interval error", "log interval error", nullptr},
    tCommandRow{LogDuration,            "LOG.DURA;%s;%.4u:%.2u:%.2u", Set,      "SetLogDuration",       "SetLogDuration",     cSet, "log duration error", "log duration error", nullptr},
    tCommandRow{LogAutoStartTime,       "LOG.STTI;%s;%s",             Set,      "SetLogAutoStartTime",  "SetLogAutoStartTime",cSet, "log auto start time error", "log auto start time error", nullptr},
    tCommandRow{LogClearLast,           "LOG.CLR.LAST;TRUE",          Set,      "ClearLastLog",         "ClearLastLog",       cSet, cLoggerClearError,  cLoggerClearError,    nullptr},
    tCommandRow{LogClearAll,            "LOG.CLR.ALL;TRUE",           Set,      "ClearAllLogs",         "ClearAllLogs",       cSet, cLoggerClearError,  cLoggerClearError,    nullptr},
    tCommandRow{LogHeader,              "LOG.INFO;%.3u",              Binary,   "GetLogHeader",         "GetLogHeader",          0, cInvalidData,       cInvalidData,         "data not assigned"},
    tCommandRow{LogValues,              "LOG.READ;%.3u",              Binary,   "GetLogValues",         "GetLogValues",          0, "invalid data",     "invalid data",       "value list not assigned"},
};
// clang-format on

constexpr bool InCommandOrder()
{
    for (std::size_t i = 0; i < cRows.size(); ++i)
        if (static_cast<std::size_t>(cRows[i].Command) != i)
            return false;
    return true;
}
static_assert(InCommandOrder(), "command rows must follow the order of tCommand");
static_assert(cRows.size() == static_cast<std::size_t>(LogValues) + 1, "every command needs its row");

QString TextOrEmpty(const char *pText)
{
    return pText ? QString::fromUtf8(pText) : QString();
}

[[noreturn]] void FormatFault(const char *pFormat, const QString &pWhat)
{
    throw eException(QStringLiteral("Command %1: %2").arg(QString::fromUtf8(pFormat), pWhat));
}

} // namespace

std::span<const tCommandRow> CommandTable()
{
    return cRows;
}

const tCommandRow &CommandRow(tCommand pCommand)
{
    const auto index = static_cast<std::size_t>(pCommand);
    if (index >= cRows.size())
        throw eIndexOutOfRange(QStringLiteral("Command %1 out of range").arg(index));
    return cRows[index];
}

bool OfferedByVorla(tCommand pCommand)
{
    return CommandRow(pCommand).VorlaOperation != nullptr;
}

bool OfferedByTesmo(tCommand pCommand)
{
    return CommandRow(pCommand).TesmoOperation != nullptr;
}

QString VorlaErrorText(tCommand pCommand)
{
    return TextOrEmpty(CommandRow(pCommand).VorlaErrorText);
}

QString TesmoErrorText(tCommand pCommand)
{
    return TextOrEmpty(CommandRow(pCommand).TesmoErrorText);
}

QString RefusalText(tCommand pCommand)
{
    return TextOrEmpty(CommandRow(pCommand).RefusalText);
}

quint32 tCommandArgument::CheckedNumber(qint64 pNumber)
{
    if (pNumber < 0 || pNumber > 0xFFFFFFFFLL)
        throw eConvertError(QStringLiteral("%1 is no unsigned 32-bit number").arg(pNumber));
    return static_cast<quint32>(pNumber);
}

QString FormatCommand(const char *pFormat, std::initializer_list<tCommandArgument> pArguments)
{
    const QString format = QString::fromUtf8(pFormat);
    QString result;
    auto argument = pArguments.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'%') {
            result.append(c);
            continue;
        }
        ++i;
        if (i < format.size() && format.at(i) == u'%') {
            result.append(u'%');
            continue;
        }
        int digits = 0;
        if (i + 1 < format.size() && format.at(i) == u'.' && format.at(i + 1).isDigit()) {
            digits = format.at(i + 1).digitValue();
            i += 2;
        }
        if (i >= format.size() || (format.at(i) != u'u' && format.at(i) != u's'))
            FormatFault(pFormat, QStringLiteral("unknown placeholder"));
        if (argument == pArguments.end())
            FormatFault(pFormat, QStringLiteral("missing argument"));
        if (format.at(i) == u'u') {
            if (!argument->IsNumber())
                FormatFault(pFormat, QStringLiteral("a number is needed for %u"));
            result.append(EncodePadded(argument->Number(), digits));
        } else {
            if (argument->IsNumber())
                FormatFault(pFormat, QStringLiteral("an encoded text is needed for %s"));
            // A text is one field: a separator or a line end in it would make the instrument read other fields or
            // another command than the one built here.
            const QString &text = argument->Text();
            if (text.contains(u';') || text.contains(u'\r') || text.contains(u'\n'))
                FormatFault(pFormat, QStringLiteral("the text \"%1\" holds the field separator ';' or a line end")
                                         .arg(QString(text).replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"))));
            result.append(text);
        }
        ++argument;
    }
    if (argument != pArguments.end())
        FormatFault(pFormat, QStringLiteral("surplus argument"));
    return result;
}

QByteArray BuildCommand(tCommand pCommand, std::initializer_list<tCommandArgument> pArguments)
{
    const char *format = CommandRow(pCommand).Format;
    // Most commands are fixed texts ("INFO.SN?"): sent as they stand, without building a text first. The table's
    // texts live as long as the program, so the bytes can be used where they are (a change would copy them).
    if (pArguments.size() == 0 && !std::strchr(format, '%'))
        return QByteArray::fromRawData(format, qsizetype(std::strlen(format)));
    return ToAscii(FormatCommand(format, pArguments));
}

/*
 * Carries out the Vorla command set against a tSimVorlaState. The constructor fills mRows, a table
 * of command heads, each with a kind, a logger flag, a minimum firmware and a handler. Execute
 * records the time, lets the logger start or stop a recording, applies any pending refusal, hands
 * service commands to tSimVorlaService, and then runs the row whose head matches the command up to
 * its first ';'. The handlers hold this and references into mState, so they always act on the
 * object that built them. Live values come from SimLiveValues at mNowMs, and the instrument clock
 * is the wall clock shifted by ClockOffsetMs.
 */
#include "sim/SimVorlaInstrument.h"

#include "sim/SimLiveValues.h"
#include "sim/SimText.h"
#include "sim/SimVorlaAnswers.h"
#include "sim/SimVorlaUnits.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Date patterns of the date-format codes 0 to 3.
const char *const cDatePatterns[] = {"dd.MM.yyyy", "dd/MM/yyyy", "MM/dd/yyyy", "yyyy-MM-dd"};

// pFormat indexes cDatePatterns directly, so it must be 0 to 3; SET.DATE stores only formats that
// passed Ordinal(…, 0, 3).
QByteArray FormatDate(const QDate &pDate, int pFormat)
{
    return pDate.toString(QLatin1String(cDatePatterns[pFormat])).toLatin1();
}

std::optional<QDate> ParseDate(const QByteArray &pText, int pFormat)
{
    // A date must have exactly ten characters, so a day or month written with one digit is refused
    // even if Qt would read it.
    if (pText.size() != 10)
        return std::nullopt;
    const QDate date = QDate::fromString(QString::fromLatin1(pText), QLatin1String(cDatePatterns[pFormat]));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// hh:mm:ss, 24 hours.
std::optional<QTime> ParseTime(const QByteArray &pText)
{
    // Exactly eight characters, so "6:15:00" is refused.
    if (pText.size() != 8)
        return std::nullopt;
    const QTime time = QTime::fromString(QString::fromLatin1(pText), QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QByteArray FormatTime(const QTime &pTime)
{
    return pTime.toString(QStringLiteral("HH:mm:ss")).toLatin1();
}

std::optional<int> Ordinal(const QByteArrayList &pArgs, int pMin, int pMax)
{
    // Exactly one argument, parsed as an unsigned number within [pMin, pMax]. For example,
    // "SET.LANG;7" with a maximum of 6 gives nullopt, and the setting answers FALS.
    if (pArgs.size() != 1)
        return std::nullopt;
    const auto n = SimParseUnsigned(pArgs[0]);
    if (!n || *n < unsigned(pMin) || *n > unsigned(pMax))
        return std::nullopt;
    return int(*n);
}

} // namespace

// mFactory keeps the starting state so SET.RST can restore the settings later.
tSimVorlaInstrument::tSimVorlaInstrument(const tSimVorlaState &pFactory, const QByteArray &pAccessCode)
    : mState(pFactory), mFactory(pFactory), mService(pAccessCode)
{
    BuildRows();
}

void tSimVorlaInstrument::Refuse(const QByteArray &pCommandPrefix, int pTimes)
{
    // A count of zero adds nothing. A negative count stays in force until ClearRefusals.
    if (pTimes != 0)
        mRefusals << tRefusal{pCommandPrefix, pTimes};
}

void tSimVorlaInstrument::ClearRefusals()
{
    mRefusals.clear();
}

void tSimVorlaInstrument::SessionEnded()
{
    // Ends the service session when the connection ends, so any protected access gained through
    // the service does not carry over to the next connection.
    mService.EndSession();
}

// ---- units -------------------------------------------------------------------------------------------------------

bool tSimVorlaInstrument::PressureLike(int pCode) const
{
    return tSimVorlaUnits::PressureLike(mState, pCode);
}

bool tSimVorlaInstrument::MainUnitAllowed(int pCode) const
{
    // Any pressure-like unit may become the main unit.
    return tSimVorlaUnits::PressureLike(mState, pCode);
}

bool tSimVorlaInstrument::ToBar(double pValue, int pCode, double &pBar) const
{
    return tSimVorlaUnits::ToBar(mState, pValue, pCode, pBar);
}

double tSimVorlaInstrument::FromBar(double pBar, int pCode) const
{
    return tSimVorlaUnits::FromBar(mState, pBar, pCode);
}

QByteArray tSimVorlaInstrument::PressureAnswer(double pBar) const
{
    // The value is in the main unit, followed by the unit code padded to three digits (code 7
    // gives "007").
    return SimFormatReal(FromBar(pBar, mState.MainUnitCode)) + ';' + SimFormatPadded(unsigned(mState.MainUnitCode), 3);
}

QByteArray tSimVorlaInstrument::DateAnswer(const QDate &pDate) const
{
    // The format code goes first, so the date can be read, for example "3;yyyy-MM-dd".
    return QByteArray::number(mState.DateFormat) + ';' + FormatDate(pDate, mState.DateFormat);
}

// ---- live values -------------------------------------------------------------------------------------------------

double tSimVorlaInstrument::Phase() const
{
    // Time counts from the first Execute, so the live curves start at phase zero with the first
    // command.
    return SimLiveValues::Phase(mState, mNowMs - mClockStartMs);
}

double tSimVorlaInstrument::MeasuredBar() const
{
    return SimLiveValues::MeasuredBar(mState, Phase(), mNowMs);
}

double tSimVorlaInstrument::ShownBar()
{
    // This method is not const. The peak queries call it before they read PeakLowBar and
    // PeakHighBar, so whatever it records in mState is current when they answer.
    return SimLiveValues::ShownBar(mState, MeasuredBar());
}

double tSimVorlaInstrument::TemperatureC() const
{
    return SimLiveValues::TemperatureC(mState, Phase());
}

QDateTime tSimVorlaInstrument::Clock() const
{
    // Setting the date or time moves only ClockOffsetMs; the instrument clock keeps running with
    // the wall clock.
    return QDateTime::currentDateTime().addMSecs(mState.ClockOffsetMs);
}

// ---- logger ------------------------------------------------------------------------------------------------------

void tSimVorlaInstrument::FollowRecording()
{
    // The daily auto-start: a recording begins when the instrument's clock has passed the start time since the
    // last look.
    if (mState.HasLogger && mState.LogAutoStartActive && !mState.LogRunning) {
        // For example, with the start at 06:00 and the clock at 06:00:30, the start is today
        // 06:00. If the last look was at 05:59:50, the start lies after it, so the recording
        // begins and its monotonic start is moved 30 s back. At 05:30 the start would be yesterday
        // 06:00 instead.
        const QDateTime wall = Clock();
        QDateTime at(wall.date(), mState.LogAutoStartTime);
        if (at > wall)
            at = at.addDays(-1);
        // On the first look mLastLookWall is invalid, so a start time that passed before the
        // instrument was first watched does not begin a recording.
        if (mLastLookWall.isValid() && at > mLastLookWall) {
            mState.LogRunning = true;
            mRunStart = at;
            mRunStartMs = mNowMs - at.msecsTo(wall);
        }
        mLastLookWall = wall;
    } else {
        // The last look is forgotten while auto-start is off or a recording runs; switching
        // auto-start on again does not start a recording for a time passed meanwhile.
        mLastLookWall = QDateTime();
    }
    // The recording ends at its exact planned end, not at the moment it is noticed, so the log's
    // length matches the duration set even if the next command came late.
    if (mState.LogRunning && mState.LogDurationActive
        && mNowMs - mRunStartMs >= qint64(mState.LogDurationSeconds) * 1000)
        FinishRecording(mRunStartMs + qint64(mState.LogDurationSeconds) * 1000);
}

void tSimVorlaInstrument::FinishRecording(qint64 pEndMs)
{
    mState.LogRunning = false;
    const bool sf6 = mState.Family == tSimVorlaState::VorlaSF6;
    const std::uint8_t rowKind = sf6 ? tSimVorlaLog::kSF6 : tSimVorlaLog::kPressure;
    tSimVorlaLog log;
    log.Sf6Rows = sf6;
    log.Start = mRunStart;
    log.IntervalSeconds = std::uint16_t(mState.LogInterval);
    log.SampleRate = std::uint8_t(mState.SampleRate);
    const double seconds = double(pEndMs - mRunStartMs) / 1000.0;
    if (mState.LogInterval > 0) {
        // Each cycle is one temperature row followed by nine pressure (or SF6) rows. For example,
        // 100 s at a 10 s interval gives 11 rows, plus (11 + 8) / 9 = 2 temperature rows, for 13
        // values.
        log.Cycle = QByteArray(1, char(tSimVorlaLog::kTemperature)) + QByteArray(9, char(rowKind));
        const auto rows = std::uint32_t(seconds / mState.LogInterval) + 1;
        log.ValueCount = rows + (rows + 8) / 9;
    } else {
        // With no interval the log keeps every sample: the cycle for the sample rate, once for
        // each whole second plus one.
        log.Cycle = tSimVorlaLog::EverySampleCycle(log.SampleRate, rowKind);
        log.ValueCount = std::uint32_t(log.Cycle.size()) * (std::uint32_t(seconds) + 1);
    }
    log.PressureUnitCode = std::uint8_t(mState.MainUnitCode);
    log.TemperatureUnitCode = std::uint8_t(mState.TemperatureUnitCode);
    // User units 240 to 242 map to UserUnits[0] to [2]. Their factor goes into the log with the
    // name cut to ten bytes.
    if (mState.MainUnitCode >= 240 && mState.MainUnitCode <= 242) {
        const tSimVorlaUserUnit &user = mState.UserUnits[mState.MainUnitCode - 240];
        log.Measurand = 7;
        log.CustomUnitFactor = float(user.FactorFromBar);
        log.CustomUnitName = user.Name.left(10);
    } else if (tSimVorlaUnits::Category(mState.MainUnitCode) == tSimVorlaUnits::Sf6Density) {
        log.Measurand = 6;
    } else if (tSimVorlaUnits::Category(mState.MainUnitCode) == tSimVorlaUnits::Sf6Pressure) {
        // SF6 pressure units up to code 108 get 8, and those above get 9.
        log.Measurand = mState.MainUnitCode <= 108 ? 8 : 9;
    }
    // The log gets a tare of zero when tare is off, whatever TareBar holds.
    log.TareValue = float(mState.TareActive ? mState.TareBar : 0.0);
    log.DensityValue = float(mState.DensityKgDm3);
    log.ZeroValue = float(mState.ZeroBar);
    log.TagName = mState.TagName.left(16);
    log.PressureBaseBar = mState.PressureBaseBar;
    log.TemperatureBaseC = mState.TemperatureBaseC;
    log.Sf6Base = mState.Sf6DensityBase;
    mState.Logs << log;
}

tSimAnswer tSimVorlaInstrument::LogHeader(const tArgs &pArgs) const
{
    // The log number must be exactly three digits and counts from 1. "001" is the first log; "1",
    // "000" or a number past the count all answer ERROR.
    const auto number = pArgs.size() == 1 && pArgs[0].size() == 3 ? SimParseUnsigned(pArgs[0]) : std::nullopt;
    if (!number || *number < 1 || *number > unsigned(mState.Logs.size()))
        return SimVorlaError();
    tSimAnswer answer = tSimAnswer::Binary(mState.Logs[*number - 1].Header(mState.SerialNumber, mState.DateOfCalibration));
    // The closing carriage return after the binary header is added only when the state asks for
    // it.
    if (mState.BinaryAnswerTerminator)
        answer.Tail = "\r";
    return answer;
}

tSimAnswer tSimVorlaInstrument::LogData(const tArgs &pArgs) const
{
    const auto number = pArgs.size() == 1 && pArgs[0].size() == 3 ? SimParseUnsigned(pArgs[0]) : std::nullopt;
    if (!number || *number < 1 || *number > unsigned(mState.Logs.size()))
        return SimVorlaError();
    // The answer keeps its own copy: deleting the log meanwhile does not cut the transfer.
    auto log = std::make_shared<const tSimVorlaLog>(mState.Logs[*number - 1]);
    tSimAnswer answer;
    // The data is not built up front. Stream hands out slices by offset, so a long log is read as
    // it goes out.
    answer.StreamLength = log->DataLength();
    answer.Stream = [log](qint64 pOffset, qint64 pMaxBytes) { return log->Data(pOffset, pMaxBytes); };
    if (mState.BinaryAnswerTerminator)
        answer.Tail = "\r";
    return answer;
}

// ---- dispatch ----------------------------------------------------------------------------------------------------

const tSimVorlaInstrument::tRow *tSimVorlaInstrument::FindRow(const QByteArray &pHead) const
{
    // The match must be exact, including the closing ';' or '?'. A head without ';' such as
    // "LOG.RUN" therefore matches only when the command has no arguments.
    for (const tRow &row : mRows)
        if (row.Head == pHead)
            return &row;
    return nullptr;
}

bool tSimVorlaInstrument::Available(const tRow &pRow) const
{
    if (pRow.Logger && !mState.HasLogger)
        return false;
    // Logger rows vanish without a logger, and a row with a minimum firmware vanishes below it;
    // both then answer ERROR like an unknown command.
    return pRow.MinFirmware.isEmpty() || mState.FirmwareAtLeast(pRow.MinFirmware);
}

bool tSimVorlaInstrument::TakeRefusal(const QByteArray &pCommand)
{
    // The first matching entry in the order given is used up. An empty prefix never matches. For
    // example, Refuse("UNIT.MAIN;", 1) refuses the next "UNIT.MAIN;007" and removes itself, while
    // a negative count is never decremented.
    for (qsizetype i = 0; i < mRefusals.size(); ++i) {
        tRefusal &refusal = mRefusals[i];
        if (!refusal.Prefix.isEmpty() && pCommand.startsWith(refusal.Prefix)) {
            if (refusal.Left > 0 && --refusal.Left == 0)
                mRefusals.removeAt(i);
            return true;
        }
    }
    return false;
}

tSimAnswer tSimVorlaInstrument::Refusal(const QByteArray &pCommand)
{
    // A refusal takes the form of the command's kind. The row's availability is not checked here,
    // and a command not in the table answers ERROR.
    if (tSimVorlaService::IsServiceCommand(pCommand))
        return tSimVorlaService::RefusalFor(pCommand);
    const qsizetype semicolon = pCommand.indexOf(';');
    const tRow *row = FindRow(semicolon < 0 ? pCommand : pCommand.left(semicolon + 1));
    if (!row)
        return SimVorlaError();
    switch (row->Kind) {
    case tKind::Query:
    case tKind::Binary:
        return SimVorlaError();
    case tKind::Echo:
        // An echo setting answers by running its query, so a refused echo still reports the value
        // in force.
        return FindRow(row->EchoQuery)->Run({});
    case tKind::Equality:
        return SimVorlaText("FALS");
    case tKind::Set:
        break;
    }
    return SimVorlaRefused("REFUSED");
}

tSimAnswer tSimVorlaInstrument::Execute(const QByteArray &pCommand, qint64 pNowMs)
{
    mNowMs = pNowMs;
    // The first command fixes the start of the live-value clock; later calls only move mNowMs.
    if (mClockStartMs < 0)
        mClockStartMs = pNowMs;
    // Recording follows the time before the refusal check, so a time-driven start or stop happens
    // even when the command is refused.
    FollowRecording();

    // Refusals come before the service and before the availability check, so they also hit service
    // commands and commands the instrument would not know.
    if (TakeRefusal(pCommand))
        return Refusal(pCommand);
    if (tSimVorlaService::IsServiceCommand(pCommand))
        return mService.Execute(mState, pCommand, MeasuredBar(), TemperatureC(), Clock());

    const qsizetype semicolon = pCommand.indexOf(';');
    // The head includes the first ';'. "UNIT.MAIN;007" gives the head "UNIT.MAIN;" and the
    // arguments {"007"}; "INFO.SN?" is its own head with no arguments; "UNIT.MAIN;" alone gives
    // one empty argument.
    const QByteArray head = semicolon < 0 ? pCommand : pCommand.left(semicolon + 1);
    const tRow *row = FindRow(head);
    if (!row || !Available(*row))
        return SimVorlaError();
    // The tag name is binary: 16 bytes, padded with zero bytes.
    const tArgs args = semicolon < 0 ? tArgs()
                       : head == "SET.TAG;" ? tArgs{pCommand.mid(semicolon + 1)}
                                            : pCommand.mid(semicolon + 1).split(';');
    return row->Run(args);
}

// ---- the command table -------------------------------------------------------------------------------------------

void tSimVorlaInstrument::AddQuery(const char *pHead, std::function<QByteArray()> pValue, bool pLogger,
                                   const char *pMinFirmware)
{
    // The text returned becomes the whole answer; a query has no refused form of its own.
    mRows.push_back({pHead, tKind::Query, pLogger, pMinFirmware,
                     [pValue](const tArgs &) { return SimVorlaText(pValue()); }, {}});
}

void tSimVorlaInstrument::AddSet(const char *pHead, std::function<bool(const tArgs &)> pTake, bool pLogger,
                                 const char *pMinFirmware)
{
    // A false result answers FALS with the default reason line "INVALID ARGUMENT".
    mRows.push_back({pHead, tKind::Set, pLogger, pMinFirmware,
                     [pTake](const tArgs &a) { return SimVorlaDone(pTake(a)); }, {}});
}

void tSimVorlaInstrument::BuildRows()
{
    // s refers to mState, so every handler below reads and writes the instrument's live state, not
    // a copy.
    auto &s = mState;
    auto query = [this](const char *pHead, std::function<QByteArray()> pValue, const char *pMinFirmware = "") {
        AddQuery(pHead, std::move(pValue), false, pMinFirmware);
    };
    auto set = [this](const char *pHead, std::function<bool(const tArgs &)> pTake, const char *pMinFirmware = "") {
        AddSet(pHead, std::move(pTake), false, pMinFirmware);
    };
    // An ordinal setting takes values from 0 to pMax and stores into the referenced field only
    // when the value is in range.
    auto ordinal = [set](const char *pHead, int &pField, int pMax) {
        set(pHead, [&pField, pMax](const tArgs &a) {
            const auto n = Ordinal(a, 0, pMax);
            if (n)
                pField = *n;
            return n.has_value();
        });
    };

    // INFO
    query("INFO.SN?", [&s] { return QByteArray::number(s.SerialNumber); });
    query("INFO.MANU?", [&s] { return s.Manufacturer; });
    query("INFO.DVNA?", [&s] { return s.DeviceNameText(); });
    query("INFO.MODL?", [&s] { return s.ModelText(); });
    query("INFO.HWVA?", [&s] { return s.HardwareVersion; });
    query("INFO.FWVA?", [&s] { return s.FirmwareVersion; });
    query("INFO.SNAW?", [&s] { return s.SerialNumberBoard; });
    query("INFO.SNSE?", [&s] { return s.SerialNumberSensor; });
    query("INFO.HWVS?", [&s] { return s.HardwareVersionSensor; });
    query("INFO.FWVS?", [&s] { return s.FirmwareVersionSensor; });
    query("INFO.DOM?", [this] { return DateAnswer(mState.DateOfManufacture); });
    query("INFO.OPHR?", [&s] {
        // The hours are split into years of 8760 h, days of 24 h and hours. For example, 10000 h
        // gives 1 year, 1240 h, which is 51 days and 16 h, so the answer is "01:051:16".
        const unsigned h = s.OperationHours;
        return SimFormatPadded(h / 8760, 2) + ':' + SimFormatPadded(h % 8760 / 24, 3) + ':' + SimFormatPadded(h % 24, 2);
    });
    set("INFO.OPHR;", [&s](const tArgs &a) {
        // This is the reverse of the query. It needs at least 2, 3 and 2 digits and at most 99
        // years, 364 days and 23 hours, so every value it accepts reads back the same.
        const QByteArrayList parts = a.size() == 1 ? a[0].split(':') : QByteArrayList();
        if (parts.size() != 3 || parts[0].size() < 2 || parts[1].size() < 3 || parts[2].size() < 2)
            return false;
        const auto y = SimParseUnsigned(parts[0]), d = SimParseUnsigned(parts[1]), h = SimParseUnsigned(parts[2]);
        if (!y || !d || !h || *d > 364 || *h > 23 || *y > 99)
            return false;
        s.OperationHours = *y * 8760 + *d * 24 + *h;
        return true;
    });
    query("INFO.BATT?", [&s] { return QByteArray::number(s.BatteryPercent); });
    query("INFO.ERR?", [&s] {
        QByteArrayList items;
        // Each code becomes two upper-case hex digits, and the codes are joined with ';'. With no
        // codes the answer is empty.
        for (std::uint8_t code : s.ErrorCodes)
            items << QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
        return items.join(';');
    });

    // SET
    query("SET.IDN?", [&s] { return s.IdentificationText(); });
    // An equality row: only the single argument "TRUE" is taken, and a refusal is a bare "FALS"
    // without a reason line.
    mRows.push_back({"SET.RST;", tKind::Equality, false, {},
                     [this](const tArgs &a) {
                         if (a != tArgs{"TRUE"})
                             return SimVorlaText("FALS");
                         mState.ResetSettings(mFactory);
                         ++mState.ResetCount;
                         return SimVorlaText("TRUE");
                     },
                     {}});
    set("SET.PWOF;", [&s](const tArgs &a) {
        if (a != tArgs{"TRUE"})
            return false;
        ++s.SwitchOffCount;
        return true;
    });
    query("SET.LANG?", [&s] { return QByteArray::number(s.Language); });
    // The ranges are languages 0 to 6, auto-off 0 to 3 and light-off 0 to 4.
    ordinal("SET.LANG;", s.Language, 6);
    query("SET.AOFT?", [&s] { return QByteArray::number(s.AutoOff); });
    ordinal("SET.AOFT;", s.AutoOff, 3);
    query("SET.LOFT?", [&s] { return QByteArray::number(s.LightOff); });
    ordinal("SET.LOFT;", s.LightOff, 4);
    query("SET.DATE?", [this] { return DateAnswer(Clock().date()); });
    set("SET.DATE;", [this](const tArgs &a) {
        // The date format comes first and also picks the pattern used to read the date. A date
        // that does not fit its format is refused, and then the format is not changed either.
        const auto format = a.size() == 2 ? Ordinal({a[0]}, 0, 3) : std::nullopt;
        const auto date = format ? ParseDate(a[1], *format) : std::nullopt;
        if (!date)
            return false;
        const QDateTime now = Clock();
        // Only the date moves: the new moment keeps the current time of day, so the offset changes
        // by whole days.
        mState.ClockOffsetMs += now.msecsTo(QDateTime(*date, now.time()));
        mState.DateFormat = *format;
        return true;
    });
    query("SET.TIME?", [this] { return FormatTime(Clock().time()); });
    set("SET.TIME;", [this](const tArgs &a) {
        const auto time = a.size() == 1 ? ParseTime(a[0]) : std::nullopt;
        if (!time)
            return false;
        const QDateTime now = Clock();
        // Kept to the millisecond: a clock set to 06:15:00 reads 06:15:00 back, not 06:14:59.
        mState.ClockOffsetMs += now.msecsTo(QDateTime(now.date(), *time));
        return true;
    });
    query("SET.TAG?", [&s] { return s.TagName; });
    set("SET.TAG;", [&s](const tArgs &a) {
        // Sixteen bytes: the name, then zero bytes. A longer name does not fit the instrument.
        if (a.size() != 1 || a[0].size() != 16)
            return false;
        // The name runs up to the first zero byte, and every byte after it must be zero too. "ABC"
        // followed by 13 zeros is taken; "AB", a zero, then "C" is refused.
        const qsizetype zero = a[0].indexOf('\0');
        const QByteArray name = zero < 0 ? a[0] : a[0].left(zero);
        if (a[0].mid(name.size()).count('\0') != a[0].size() - name.size())
            return false;
        // Only printable ASCII from space to '~' is allowed, so a name read back as text never
        // holds control bytes.
        for (char c : name)
            if (c < ' ' || c > '~')
                return false;
        s.TagName = name;
        return true;
    });
    // A PIN: one to eight printable characters, no separator.
    auto validPin = [](const QByteArray &pPin) {
        // The PIN must have one to eight characters, no space or control byte, and no ';', which
        // would split it into two arguments.
        if (pPin.isEmpty() || pPin.size() > 8)
            return false;
        for (char c : pPin)
            if (c <= ' ' || c > '~' || c == ';')
                return false;
        return true;
    };
    auto pinRow = [this, validPin](const char *pHead, QByteArray &pPin, const char *pMinFirmware) {
        mRows.push_back({pHead, tKind::Equality, false, pMinFirmware,
                         [&pPin, validPin](const tArgs &a) {
                             // The current PIN must match exactly. A taken change answers the new
                             // PIN itself, not TRUE, and a refused one answers a bare FALS.
                             if (a.size() != 2 || a[0] != pPin || !validPin(a[1]))
                                 return SimVorlaText("FALS");
                             pPin = a[1];
                             return SimVorlaText(pPin);
                         },
                         {}});
    };
    pinRow("SET.PIN;", s.Pin, "");
    pinRow("SET.PINA;", s.AdminPin, "01.01.007");
    // The PIN is held by reference, so each lock compares against the PIN in force when the
    // command arrives, including after a SET.PIN change.
    auto lock = [set](const char *pHead, bool &pField, const QByteArray &pPin, const char *pMinFirmware) {
        set(pHead,
            [&pField, &pPin](const tArgs &a) {
                const auto on = a.size() == 2 ? SimParseBoolean(a[0]) : std::nullopt;
                if (!on || a[1] != pPin)
                    return false;
                pField = *on;
                return true;
            },
            pMinFirmware);
    };
    lock("SET.WPZR;", s.LockZero, s.Pin, "");
    lock("SET.WPMU;", s.LockMenu, s.Pin, "");
    lock("SET.WPDV;", s.LockDevice, s.Pin, "");
    lock("SET.WPLG;", s.LockLogger, s.Pin, "01.01.007");
    lock("SET.WPAJ;", s.LockAdjustment, s.AdminPin, "01.01.007");
    query("SET.WPST?", [&s] {
        QByteArray states = SimFormatBoolean(s.LockZero) + ';' + SimFormatBoolean(s.LockMenu) + ';'
                            + SimFormatBoolean(s.LockDevice);
        // Firmware below 01.01.007 reports three lock states; from that version on there are five,
        // matching the lock rows that exist.
        if (s.FirmwareAtLeast("01.01.007"))
            states += ';' + SimFormatBoolean(s.LockLogger) + ';' + SimFormatBoolean(s.LockAdjustment);
        return states;
    });

    // The row order does not matter for matching, since FindRow looks for an exact head and echo
    // rows look up their query only when they run.
    BuildMeasuringRows();
    BuildLoggerRows();
}

void tSimVorlaInstrument::BuildMeasuringRows()
{
    auto &s = mState;
    auto query = [this](const char *pHead, std::function<QByteArray()> pValue, const char *pMinFirmware = "") {
        AddQuery(pHead, std::move(pValue), false, pMinFirmware);
    };
    auto set = [this](const char *pHead, std::function<bool(const tArgs &)> pTake, const char *pMinFirmware = "") {
        AddSet(pHead, std::move(pTake), false, pMinFirmware);
    };
    // An echo setting answers the value in force, taken or not.
    auto echo = [this](const char *pHead, const char *pQuery, std::function<void(const tArgs &)> pTake) {
        // pTake's effect is all that counts. The answer always comes from the query row at run
        // time, and EchoQuery lets Refusal answer the same way.
        mRows.push_back({pHead, tKind::Echo, false, {},
                         [this, pTake, q = QByteArray(pQuery)](const tArgs &a) {
                             pTake(a);
                             return FindRow(q)->Run({});
                         },
                         pQuery});
    };
    auto echoOrdinal = [echo](const char *pHead, const char *pQuery, int &pField, int pMin, int pMax) {
        echo(pHead, pQuery, [&pField, pMin, pMax](const tArgs &a) {
            if (const auto n = Ordinal(a, pMin, pMax))
                pField = *n;
        });
    };
    // A value with its unit code: taken when the unit is one the setting understands.
    auto pressureSet = [this, set](const char *pHead, std::function<void(double)> pTake,
                                   const char *pMinFirmware = "") {
        set(pHead,
            [this, pTake](const tArgs &a) {
                double bar = 0.0;
                // Two arguments are needed: a real, and a unit code of exactly three digits. ToBar
                // refuses codes it cannot convert, and then nothing is stored.
                const auto value = a.size() == 2 ? SimParseReal(a[0]) : std::nullopt;
                const auto code = a.size() == 2 && a[1].size() == 3 ? SimParseUnsigned(a[1]) : std::nullopt;
                if (!value || !code || !ToBar(*value, int(*code), bar))
                    return false;
                pTake(bar);
                return true;
            },
            pMinFirmware);
    };
    auto code = [](int pCode) { return SimFormatPadded(unsigned(pCode), 3); };

    // UNIT
    query("UNIT.MAIN?", [&s, code] { return code(s.MainUnitCode); });
    echo("UNIT.MAIN;", "UNIT.MAIN?", [this](const tArgs &a) {
        const auto n = a.size() == 1 && a[0].size() == 3 ? SimParseUnsigned(a[0]) : std::nullopt;
        // Changing the main unit clears the peaks; setting the same unit again keeps them.
        if (n && MainUnitAllowed(int(*n)) && int(*n) != mState.MainUnitCode) {
            mState.MainUnitCode = int(*n);
            mState.PeaksValid = false;
        }
    });
    query("UNIT.DENS?", [&s, code] { return code(s.DensityUnitCode); });
    echo("UNIT.DENS;", "UNIT.DENS?", [this](const tArgs &a) {
        const auto n = a.size() == 1 && a[0].size() == 3 ? SimParseUnsigned(a[0]) : std::nullopt;
        if (n && tSimVorlaUnits::Category(int(*n)) == tSimVorlaUnits::Density)
            mState.DensityUnitCode = int(*n);
    });
    query("UNIT.TEMP?", [&s, code] { return code(s.TemperatureUnitCode); });
    echo("UNIT.TEMP;", "UNIT.TEMP?", [this](const tArgs &a) {
        const auto n = a.size() == 1 && a[0].size() == 3 ? SimParseUnsigned(a[0]) : std::nullopt;
        if (n && tSimVorlaUnits::Category(int(*n)) == tSimVorlaUnits::Temperature)
            mState.TemperatureUnitCode = int(*n);
    });
    // These three user units, UNIT.CS1 to UNIT.CS3, are entries 0 to 2 of UserUnits. A setting
    // needs a positive factor and a name of 1 to 10 bytes.
    for (int index = 1; index <= 3; ++index) {
        const QByteArray name = "UNIT.CS" + QByteArray::number(index);
        mRows.push_back({name + '?', tKind::Query, false, {},
                         [this, index](const tArgs &) {
                             const tSimVorlaUserUnit &user = mState.UserUnits[index - 1];
                             return SimVorlaText(SimFormatReal(user.FactorFromBar) + ';' + user.Name);
                         },
                         {}});
        mRows.push_back({name + ';', tKind::Set, false, {},
                         [this, index](const tArgs &a) {
                             const auto factor = a.size() == 2 ? SimParseReal(a[0]) : std::nullopt;
                             if (!factor || *factor <= 0.0 || a[1].isEmpty() || a[1].size() > 10)
                                 return SimVorlaDone(false);
                             mState.UserUnits[index - 1] = {*factor, a[1]};
                             return SimVorlaDone(true);
                         },
                         {}});
    }

    // MEAS
    query("MEAS.PRES?", [this] { return PressureAnswer(ShownBar()); });
    query("MEAS.TEMP?", [this] {
        return SimFormatReal(tSimVorlaUnits::CelsiusTo(TemperatureC(), mState.TemperatureUnitCode)) + ';'
               + SimFormatPadded(unsigned(mState.TemperatureUnitCode), 3);
    });
    query("MEAS.DENS?", [this] {
        return SimFormatReal(mState.DensityKgDm3 / tSimVorlaUnits::Factor(mState.DensityUnitCode)) + ';'
               + SimFormatPadded(unsigned(mState.DensityUnitCode), 3);
    });
    set("MEAS.DENS;", [this](const tArgs &a) {
        const auto value = a.size() == 2 ? SimParseReal(a[0]) : std::nullopt;
        // A code that does not parse becomes 0, which has to pass the density category check like
        // any other code.
        const int code = a.size() == 2 ? int(SimParseUnsigned(a[1]).value_or(0)) : 0;
        if (!value || *value <= 0.0 || tSimVorlaUnits::Category(code) != tSimVorlaUnits::Density)
            return false;
        // The density is stored in kg/dm³ and scaled by the unit factor; the query divides by the
        // same factor.
        mState.DensityKgDm3 = *value * tSimVorlaUnits::Factor(code);
        return true;
    });
    query("MEAS.PKLO?", [this] {
        ShownBar();
        return PressureAnswer(mState.PeakLowBar);
    });
    query("MEAS.PKHI?", [this] {
        ShownBar();
        return PressureAnswer(mState.PeakHighBar);
    });
    set("MEAS.PKCL", [&s](const tArgs &) {
        s.PeaksValid = false;
        return true;
    });
    query("MEAS.ALLO?", [this] { return PressureAnswer(mState.AlarmLowBar); });
    pressureSet("MEAS.ALLO;", [&s](double pBar) { s.AlarmLowBar = pBar; });
    query("MEAS.ALHI?", [this] { return PressureAnswer(mState.AlarmHighBar); });
    pressureSet("MEAS.ALHI;", [&s](double pBar) { s.AlarmHighBar = pBar; });
    query("MEAS.TARE?", [this] {
        return SimFormatBoolean(mState.TareActive) + ';' + SimFormatReal(FromBar(mState.TareBar, mState.MainUnitCode));
    });
    set("MEAS.TARE;", [this](const tArgs &a) {
        // The tare value is given in the main unit.
        const auto on = a.size() == 2 ? SimParseBoolean(a[0]) : std::nullopt;
        const auto value = a.size() == 2 ? SimParseReal(a[1]) : std::nullopt;
        double bar = 0.0;
        if (!on || !value || !ToBar(*value, mState.MainUnitCode, bar))
            return false;
        mState.TareActive = *on;
        mState.TareBar = bar;
        return true;
    });
    // The average over the averaging time: the sine's middle, or the measured pressure of a source.
    query("MEAS.AVR?", [this] {
        // Without a source, the average is the base pressure scaled by the span, plus the offset,
        // minus the zero; with a source it is the live measured value. The tare is taken off in
        // both cases.
        const double measured = mState.PressureSource
                                    ? MeasuredBar()
                                    : mState.PressureBaseBar * mState.Span + mState.OffsetBar - mState.ZeroBar;
        const double bar = measured - (mState.TareActive ? mState.TareBar : 0.0);
        return PressureAnswer(bar);
    });
    query("MEAS.AVRT?", [&s] { return QByteArray::number(s.AverageTime); });
    set("MEAS.AVRT;", [&s](const tArgs &a) {
        // At least three digits are needed, and values from 1 to 999: "010" is taken, "10" is
        // refused.
        const auto n = a.size() == 1 && a[0].size() >= 3 ? Ordinal(a, 1, 999) : std::nullopt;
        if (n)
            s.AverageTime = *n;
        return n.has_value();
    });
    query("MEAS.RATE?", [this] {
        // The slope of the live pressure, per second or per minute.
        const double perSecond = SimLiveValues::MeasuredSlopeBarPerSecond(mState, Phase(), mNowMs);
        // Rate unit 1 means per minute, so for example 0.01 bar/s becomes 0.6 bar/min before the
        // conversion to the main unit.
        const double bar = perSecond * (mState.RateUnit == 1 ? 60.0 : 1.0);
        // A rate has no zero point of its own: only the unit's scale applies.
        const double rate = FromBar(bar, mState.MainUnitCode) - FromBar(0.0, mState.MainUnitCode);
        return SimFormatReal(rate) + ';' + SimFormatPadded(unsigned(mState.MainUnitCode), 3) + ';'
               + QByteArray::number(mState.RateUnit);
    });
    query("MEAS.RATT?", [&s] { return QByteArray::number(s.RateUnit); });
    echoOrdinal("MEAS.RATT;", "MEAS.RATT?", s.RateUnit, 0, 1);

    // SENS
    query("SENS.MODE?", [&s] { return s.Absolute ? QByteArray("abs") : QByteArray("rel"); });
    query("SENS.LOW?", [this] { return PressureAnswer(mState.RangeLowBar); });
    query("SENS.UPP?", [this] { return PressureAnswer(mState.RangeHighBar); });
    query("SENS.OFST?", [this] { return PressureAnswer(mState.OffsetBar); }, "01.01.005");
    pressureSet("SENS.OFST;", [&s](double pBar) { s.OffsetBar = pBar; }, "01.01.005");
    // Zero: the pressure measured now (tare aside) becomes the value given.
    pressureSet("SENS.ZERO;", [this](double pBar) { mState.ZeroBar += MeasuredBar() - pBar; });
    query("SENS.SPAN?", [&s] { return SimFormatReal(s.Span); }, "01.01.005");
    set("SENS.SPAN;",
        [&s](const tArgs &a) {
            const auto span = a.size() == 1 ? SimParseReal(a[0]) : std::nullopt;
            // A span outside 0.5 to 2.0 is refused and the old span stays.
            if (!span || *span < 0.5 || *span > 2.0)
                return false;
            s.Span = *span;
            return true;
        },
        "01.01.005");
    query("SENS.RATE?", [&s] { return QByteArray::number(s.SampleRate); });
    echoOrdinal("SENS.RATE;", "SENS.RATE?", s.SampleRate, 0, 4);
    query("SENS.ACC?", [&s] { return s.AccuracyClass; });
    query("SENS.DOC?", [this] { return DateAnswer(mState.DateOfCalibration); });

    // DISP
    query("DISP.DIGI?", [&s] { return QByteArray::number(s.DisplayDigits); });
    // The echo ranges are 3 to 6 digits, filter 0 to 3 and second display 0 to 5; a value out of
    // range leaves the field as it is, and the echo still answers it.
    echoOrdinal("DISP.DIGI;", "DISP.DIGI?", s.DisplayDigits, 3, 6);
    query("DISP.FILT?", [&s] { return QByteArray::number(s.DisplayFilter); });
    echoOrdinal("DISP.FILT;", "DISP.FILT?", s.DisplayFilter, 0, 3);
    query("DISP.SEC?", [&s] { return QByteArray::number(s.SecondDisplay); });
    echoOrdinal("DISP.SEC;", "DISP.SEC?", s.SecondDisplay, 0, 5);
}

void tSimVorlaInstrument::BuildLoggerRows()
{
    auto &s = mState;
    auto query = [this](const char *pHead, std::function<QByteArray()> pValue) {
        // Every row here carries the logger flag, so without a logger all of them answer ERROR.
        AddQuery(pHead, std::move(pValue), true, "");
    };
    auto set = [this](const char *pHead, std::function<bool(const tArgs &)> pTake) {
        AddSet(pHead, std::move(pTake), true, "");
    };

    query("LOG.NUM?", [&s] { return QByteArray::number(s.Logs.size()); });
    query("LOG.MEM?", [&s] {
        qint64 used = 0;
        for (const tSimVorlaLog &log : s.Logs)
            used += tSimVorlaLog::cHeaderSize + log.DataLength();
        // The capacity is at least 1, which avoids division by zero. The percentage is rounded up
        // and capped at 100: 150 bytes used of 1000 gives (15000 + 999) / 1000 = 15.
        const qint64 capacity = std::max<qint64>(s.LogMemoryBytes, 1);
        return QByteArray::number(std::min<qint64>(100, (used * 100 + capacity - 1) / capacity));
    });
    query("LOG.SETG?", [&s] {
        // The duration is shown as hhhh:mm:ss; for example 3725 s gives "0001:02:05".
        const unsigned d = unsigned(s.LogDurationSeconds);
        return SimFormatBoolean(s.LogRunning) + ';' + QByteArray::number(s.LogInterval) + ';'
               + SimFormatBoolean(s.LogDurationActive) + ';' + SimFormatPadded(d / 3600, 4) + ':'
               + SimFormatPadded(d % 3600 / 60, 2) + ':' + SimFormatPadded(d % 60, 2) + ';'
               + SimFormatBoolean(s.LogAutoStartActive) + ';' + FormatTime(s.LogAutoStartTime);
    });
    set("LOG.RUN", [this](const tArgs &) {
        // A second LOG.RUN while recording changes nothing and still answers TRUE. The start time
        // is cut to whole seconds.
        if (!mState.LogRunning) {
            mState.LogRunning = true;
            mRunStart = Clock();
            mRunStart.setTime(QTime(mRunStart.time().hour(), mRunStart.time().minute(), mRunStart.time().second()));
            mRunStartMs = mNowMs;
        }
        return true;
    });
    set("LOG.STOP", [this](const tArgs &) {
        // Stopping ends the log at the current time; LOG.STOP with nothing running is taken
        // without effect.
        if (mState.LogRunning)
            FinishRecording(mNowMs);
        return true;
    });
    set("LOG.RATE;", [&s](const tArgs &a) {
        // The interval needs at least four digits and may be at most 9999; it cannot be changed
        // while a recording runs.
        const auto n = a.size() == 1 && a[0].size() >= 4 ? SimParseUnsigned(a[0]) : std::nullopt;
        if (!n || *n > 9999 || s.LogRunning)
            return false;
        s.LogInterval = int(*n);
        return true;
    });
    set("LOG.DURA;", [&s](const tArgs &a) {
        const auto on = a.size() == 2 ? SimParseBoolean(a[0]) : std::nullopt;
        const QByteArrayList parts = a.size() == 2 ? a[1].split(':') : QByteArrayList();
        // The hours need at least four digits, and minutes and seconds exactly two each;
        // "0001:30:00" is taken, "1:30:00" is refused.
        if (!on || parts.size() != 3 || parts[0].size() < 4 || parts[1].size() != 2 || parts[2].size() != 2)
            return false;
        const auto h = SimParseUnsigned(parts[0]), m = SimParseUnsigned(parts[1]), sec = SimParseUnsigned(parts[2]);
        if (!h || !m || !sec || *h > 9999 || *m > 59 || *sec > 59)
            return false;
        s.LogDurationActive = *on;
        s.LogDurationSeconds = int(*h * 3600 + *m * 60 + *sec);
        return true;
    });
    set("LOG.STTI;", [&s](const tArgs &a) {
        const auto on = a.size() == 2 ? SimParseBoolean(a[0]) : std::nullopt;
        const auto time = a.size() == 2 ? ParseTime(a[1]) : std::nullopt;
        if (!on || !time)
            return false;
        s.LogAutoStartActive = *on;
        s.LogAutoStartTime = *time;
        return true;
    });
    set("LOG.CLR.LAST;", [&s](const tArgs &a) {
        // Clearing is refused while a recording runs. With no logs it is still taken.
        if (a != tArgs{"TRUE"} || s.LogRunning)
            return false;
        if (!s.Logs.isEmpty())
            s.Logs.removeLast();
        return true;
    });
    set("LOG.CLR.ALL;", [&s](const tArgs &a) {
        if (a != tArgs{"TRUE"} || s.LogRunning)
            return false;
        s.Logs.clear();
        return true;
    });
    // Binary rows have no refused form: Refusal answers them with ERROR.
    mRows.push_back({"LOG.INFO;", tKind::Binary, true, {}, [this](const tArgs &a) { return LogHeader(a); }, {}});
    mRows.push_back({"LOG.READ;", tKind::Binary, true, {}, [this](const tArgs &a) { return LogData(a); }, {}});
}

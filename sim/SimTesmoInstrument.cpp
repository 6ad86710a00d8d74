/*
 * Interprets one command string at a time for a simulated pressure instrument. Execute first
 * advances the clock and the recording logic. It then cuts the command into a head (up to and
 * including the first ';') and ';'-separated arguments, and runs the matching row from mRows,
 * which BuildRows fills once in the constructor with lambdas bound to mState. Pressures are kept
 * in bar and converted through the cUnits table only when set or answered. Recordings begin and
 * end through FollowRecording, LOG.RUN and LOG.STOP, and each finished one becomes a tSimTesmoLog
 * appended to mState.Logs.
 */
#include "sim/SimTesmoInstrument.h"

#include "sim/SimLiveValues.h"
#include "sim/SimText.h"

#include <QtEndian>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// User marks codes 240 and 241, whose factor lives in mState.UserUnits rather than in the table.
enum class tCategory { Pressure, Height, Density, Temperature, User };

// The units the instrument knows, by device code. Factor: size of one unit in bar (pressure), metre (height)
// or kg/dm³ (density). Units marked "all classes" are offered by every accuracy class, the rest only by 0.25.
struct tUnit
{
    int Code;
    double Factor;
    tCategory Category;
    bool AllClasses;
};

// Temperature and user entries carry factor 1 because their conversions are done by CelsiusTo and
// the user-unit factors instead.
const tUnit cUnits[] = {
    {7, 1.0, tCategory::Pressure, true},           // bar
    {8, 0.001, tCategory::Pressure, true},         // mbar
    {6, 0.06894757, tCategory::Pressure, true},    // psi
    {10, 0.980665, tCategory::Pressure, true},     // kg/cm²
    {11, 0.00001, tCategory::Pressure, false},     // Pa
    {12, 0.01, tCategory::Pressure, false},        // kPa
    {237, 10.0, tCategory::Pressure, true},        // MPa
    {239, 0.0000980665, tCategory::Pressure, false}, // mmH2O
    {171, 0.0980665, tCategory::Pressure, false},  // mH2O
    {1, 0.002490889, tCategory::Pressure, false},  // inH2O
    {177, 0.02989067, tCategory::Pressure, false}, // ftH2O
    {5, 0.001333224, tCategory::Pressure, false},  // mmHg
    {244, 0.03386389, tCategory::Pressure, false}, // inHg
    {176, 0.01, tCategory::Pressure, false},       // kN/m²
    {45, 1.0, tCategory::Height, true},            // m
    {48, 0.01, tCategory::Height, true},           // cm
    {49, 0.001, tCategory::Height, true},          // mm
    {44, 0.3048, tCategory::Height, true},         // feet
    {47, 0.0254, tCategory::Height, true},         // inch
    {96, 1.0, tCategory::Density, true},           // kg/dm³
    {94, 0.01601846, tCategory::Density, true},    // lb/ft³
    {92, 0.001, tCategory::Density, true},         // kg/m³
    {32, 1.0, tCategory::Temperature, true},       // °C
    {33, 1.0, tCategory::Temperature, true},       // °F
    {35, 1.0, tCategory::Temperature, true},       // K
    {240, 1.0, tCategory::User, true},             // user unit 1
    {241, 1.0, tCategory::User, false},            // user unit 2
};

// Linear search over cUnits; an unknown code gives nullptr, which every caller treats as a refused
// or unconverted unit.
const tUnit *FindUnit(int pCode)
{
    for (const tUnit &unit : cUnits)
        if (unit.Code == pCode)
            return &unit;
    return nullptr;
}

// Only 33 and 35 convert; any other code, 32 included, returns the Celsius value, e.g. 20 °C gives
// 68 for code 33 and 293.15 for code 35.
double CelsiusTo(double pCelsius, int pCode)
{
    switch (pCode) {
    case 33: return pCelsius * 1.8 + 32.0;
    case 35: return pCelsius + 273.15;
    default: return pCelsius;
    }
}

// The instrument's clock has whole seconds.
QDateTime CurrentSecond()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Drops the milliseconds, e.g. 12:00:05.730 becomes 12:00:05.000.
    return now.addMSecs(-now.time().msec());
}

tSimAnswer Text(const QByteArray &pText) { return tSimAnswer::Text(pText); }
tSimAnswer Done(bool pTaken) { return tSimAnswer::Text(SimFormatBoolean(pTaken)); }
tSimAnswer Error() { return tSimAnswer::Text("ERROR"); }

// Ordinal setting: one number 0..pMax.
std::optional<int> Ordinal(const QByteArrayList &pArgs, int pMax)
{
    // Exactly one argument that parses as an unsigned number no larger than pMax, e.g. "3" with
    // pMax 6 gives 3, "7" or two arguments give nullopt.
    if (pArgs.size() != 1)
        return std::nullopt;
    const auto n = SimParseUnsigned(pArgs[0]);
    if (!n || *n > unsigned(pMax))
        return std::nullopt;
    return int(*n);
}

} // namespace

// mFactory stays as given so that SET.RST can restore it; BuildRows runs after both are built
// because its rows keep pointers into mState.
tSimTesmoInstrument::tSimTesmoInstrument(const tSimTesmoState &pFactory) : mState(pFactory), mFactory(pFactory)
{
    BuildRows();
}

bool tSimTesmoInstrument::FullClass() const
{
    // Parses the accuracy class text and compares it exactly with 0.25; an unparsable class counts
    // as not full.
    const auto accuracy = SimParseReal(mState.AccuracyClass.trimmed());
    return accuracy && *accuracy == 0.25;
}

bool tSimTesmoInstrument::MainUnitAllowed(int pCode) const
{
    // Only pressure and user units can be the main unit, and those not marked AllClasses (Pa,
    // mmHg, user unit 2, …) need the 0.25 class.
    const tUnit *unit = FindUnit(pCode);
    if (!unit || (unit->Category != tCategory::Pressure && unit->Category != tCategory::User))
        return false;
    return unit->AllClasses || FullClass();
}

bool tSimTesmoInstrument::ToBar(double pValue, int pCode, double &pBar) const
{
    // Pressure units multiply by their table factor, e.g. 14.5 psi × 0.06894757 ≈ 1.0 bar; other
    // categories are refused.
    const tUnit *unit = FindUnit(pCode);
    if (!unit)
        return false;
    if (unit->Category == tCategory::Pressure) {
        pBar = pValue * unit->Factor;
        return true;
    }
    if (unit->Category == tCategory::User) {
        // Code minus 240 selects UserUnits[0] or [1]; the stored factor converts bar to the user
        // unit, so the value is divided, e.g. 29 with factor 14.5 gives 2 bar. A zero factor
        // refuses.
        const double factor = mState.UserUnits[pCode - 240].FactorFromBar;
        if (factor == 0.0)
            return false;
        pBar = pValue / factor;
        return true;
    }
    return false;
}

double tSimTesmoInstrument::FromBar(double pBar, int pCode) const
{
    // Inverse of ToBar, e.g. 1 bar in psi is 1 / 0.06894757 ≈ 14.504; an unknown code or a
    // non-pressure unit returns the bar value unchanged.
    const tUnit *unit = FindUnit(pCode);
    if (unit && unit->Category == tCategory::User)
        return pBar * mState.UserUnits[pCode - 240].FactorFromBar;
    if (unit && unit->Category == tCategory::Pressure)
        return pBar / unit->Factor;
    return pBar;
}

QByteArray tSimTesmoInstrument::PressureAnswer(double pBar) const
{
    // Value in the current main unit followed by that unit's code padded to three digits, e.g.
    // ";007" for bar.
    return SimFormatReal(FromBar(pBar, mState.MainUnitCode)) + ';'
           + SimFormatPadded(unsigned(mState.MainUnitCode), 3);
}

double tSimTesmoInstrument::Phase() const
{
    // Elapsed instrument time since the first command, so the live values restart with each new
    // instrument.
    return SimLiveValues::Phase(mState, mNowMs - mClockStartMs);
}

double tSimTesmoInstrument::MeasuredBar() const
{
    return SimLiveValues::MeasuredBar(mState, Phase(), mNowMs);
}

double tSimTesmoInstrument::ShownBar()
{
    // Non-const, unlike the other live values; SimLiveValues derives it from the measured pressure
    // and mState.
    return SimLiveValues::ShownBar(mState, MeasuredBar());
}

double tSimTesmoInstrument::TemperatureC() const
{
    // Always in °C; MEAS.TEMP converts to the chosen unit.
    return SimLiveValues::TemperatureC(mState, Phase());
}

void tSimTesmoInstrument::FollowRecording()
{
    // A recording switched on or off through the state (by a test) starts now or is forgotten.
    if (mState.LogRunning && !mRunStart.isValid())
        StartRecording(CurrentSecond(), mNowMs);
    else if (!mState.LogRunning)
        mRunStart = QDateTime();
    // The daily auto-start: a recording begins when the wall clock has passed the start time since the last look.
    if (mState.HasLogger && mState.LogAutoStartActive && !mState.LogRunning) {
        // Wall clock rather than mNowMs, because the auto-start time is a time of day.
        const QDateTime wall = QDateTime::currentDateTime();
        // Today's occurrence of the start time, moved back a day when it is still ahead, so at is
        // the latest occurrence not after now.
        QDateTime at(wall.date(), mState.LogAutoStartTime);
        if (at > wall)
            at = at.addDays(-1);
        // Starts only when that occurrence falls after the previous look, e.g. start 08:00, last
        // look 07:59:58, now 08:00:03: the run is dated 08:00 and its start is set 3000 ms back on
        // the monotonic clock. The first look after activation only sets mLastLookWall.
        if (mLastLookWall.isValid() && at > mLastLookWall)
            StartRecording(at, mNowMs - at.msecsTo(wall));
        mLastLookWall = wall;
    } else {
        // Forgetting the last look means that reactivating auto-start does not fire for a start
        // time passed while it was off.
        mLastLookWall = QDateTime();
    }
    // The run is ended at its nominal end, not at mNowMs, so a late look still gives a log exactly
    // LogDurationSeconds long.
    if (mState.LogRunning && mState.LogDurationActive
        && mNowMs - mRunStartMs >= qint64(mState.LogDurationSeconds) * 1000)
        FinishRecording(mRunStartMs + qint64(mState.LogDurationSeconds) * 1000);
}

// The wall time dates the log, the monotonic start measures the duration and the row count.
void tSimTesmoInstrument::StartRecording(const QDateTime &pStart, qint64 pStartMs)
{
    mState.LogRunning = true;
    mRunStart = pStart;
    mRunStartMs = pStartMs;
}

void tSimTesmoInstrument::FinishRecording(qint64 pEndMs)
{
    mState.LogRunning = false;
    // Copied before mRunStart is cleared, because the log still needs the start time.
    const QDateTime start = mRunStart;
    mRunStart = QDateTime();
    // An interval of 0 is counted as one second here, while the log itself stores 0.
    const double interval = mState.LogInterval > 0 ? mState.LogInterval : 1.0;
    // Number of pressure rows, e.g. 65 s at interval 10 gives 6 + 1 = 7.
    const auto rows = std::uint32_t(double(pEndMs - mRunStartMs) / 1000.0 / interval) + 1;
    // Two leading values, the rows, and one extra value per nine rows, e.g. 20 rows give 2 + 20 +
    // 2 = 24, which tSimTesmoLog::Stop reads back as 20 pressure rows; names run LOG1, LOG2, …
    // from the current log count.
    tSimTesmoLog log = tSimTesmoLog::Generated(start, 2 + rows + rows / 9, std::uint16_t(mState.LogInterval),
                                               "LOG" + QByteArray::number(mState.Logs.size() + 1));
    log.SampleRate = std::uint8_t(mState.SampleRate);
    log.PressureUnitCode = std::uint8_t(mState.MainUnitCode);
    log.TemperatureUnitCode = std::uint8_t(mState.TemperatureUnitCode);
    // A user main unit stores its factor and a name of at most ten characters with the log, with
    // Measurand set to 7.
    if (mState.MainUnitCode == 240 || mState.MainUnitCode == 241) {
        const tSimTesmoUserUnit &user = mState.UserUnits[mState.MainUnitCode - 240];
        log.Measurand = 7;
        log.CustomUnitFactor = float(user.FactorFromBar);
        log.CustomUnitName = user.Name.left(10);
    }
    // An inactive tare is stored as 0 whatever TareBar holds.
    log.TareValue = float(mState.TareActive ? mState.TareBar : 0.0);
    log.DensityValue = float(mState.DensityKgDm3);
    log.ZeroValue = float(mState.ZeroBar);
    log.PressureBaseBar = mState.PressureBaseBar;
    log.TemperatureBaseC = mState.TemperatureBaseC;
    mState.Logs << log;
}

tSimAnswer tSimTesmoInstrument::LogHeader(const tArgs &pArgs) const
{
    // Log numbers start at 1; a missing, extra or out-of-range argument answers ERROR.
    const auto number = pArgs.size() == 1 ? SimParseUnsigned(pArgs[0]) : std::nullopt;
    if (!number || *number < 1 || *number > unsigned(mState.Logs.size()))
        return Error();
    return tSimAnswer::Binary(mState.Logs[*number - 1].Header(mState.SerialNumber, mState.DateOfCalibration));
}

tSimAnswer tSimTesmoInstrument::LogData(const tArgs &pArgs) const
{
    const auto number = pArgs.size() == 1 ? SimParseUnsigned(pArgs[0]) : std::nullopt;
    if (!number || *number < 1 || *number > unsigned(mState.Logs.size()))
        return Error();
    // The answer keeps its own copy: deleting the log meanwhile does not cut the transfer.
    auto log = std::make_shared<const tSimTesmoLog>(mState.Logs[*number - 1]);
    tSimAnswer answer;
    // The length is known before any byte is sent; the transport then pulls the data in chunks by
    // offset.
    answer.StreamLength = log->DataLength();
    answer.Stream = [log](qint64 pOffset, qint64 pMaxBytes) { return log->Data(pOffset, pMaxBytes); };
    return answer;
}

tSimAnswer tSimTesmoInstrument::FirmwareBlock(const QByteArray &pPayload)
{
    // Offset of the block's first byte (4 bytes), its length (2 bytes), least significant first, then the data.
    if (pPayload.size() < 6)
        return Done(false);
    // Example: bytes 00 01 00 00 80 00 give offset 256 and length 128.
    const quint32 offset = qFromLittleEndian<quint32>(pPayload.constData());
    const quint16 length = qFromLittleEndian<quint16>(pPayload.constData() + 4);
    const QByteArray data = pPayload.mid(6);
    // Between 1 and 128 data bytes, and the given length must match the bytes actually present.
    if (length < 1 || length > 128 || data.size() != length)
        return Done(false);
    if (offset == 0)
        mState.FirmwareReceived.clear(); // a transfer always starts again at the image's first byte
    // Blocks must arrive in order without gaps or overlaps, and the whole image must fit
    // FirmwareMaxBytes; a refused block leaves the received bytes as they were.
    if (offset != quint32(mState.FirmwareReceived.size())
        || mState.FirmwareReceived.size() + length > mState.FirmwareMaxBytes)
        return Done(false);
    mState.FirmwareReceived += data;
    return Done(true);
}

const tSimTesmoInstrument::tRow *tSimTesmoInstrument::FindRow(const QByteArray &pHead) const
{
    // Exact match on the head, including its '?' or ';', so "UNIT.MAIN?" and "UNIT.MAIN;" are
    // different rows.
    for (const tRow &row : mRows)
        if (row.Head == pHead)
            return &row;
    return nullptr;
}

tSimAnswer tSimTesmoInstrument::Refusal(const tRow &pRow)
{
    // Query and binary rows refuse with ERROR, echo rows answer the value in force through their
    // query row, and set and equality rows answer FALS.
    switch (pRow.Kind) {
    case tKind::Query:
    case tKind::Binary:
        return Error();
    case tKind::Echo:
        return FindRow(pRow.EchoQuery)->Run({});
    case tKind::Set:
    case tKind::Equality:
        break;
    }
    return Done(false);
}

tSimAnswer tSimTesmoInstrument::Execute(const QByteArray &pCommand, qint64 pNowMs)
{
    // The first command fixes the start of the live-value clock; Phase counts from there.
    mNowMs = pNowMs;
    if (mClockStartMs < 0)
        mClockStartMs = pNowMs;
    // Runs before the command so that a LOG query or LOG.STOP sees a recording the duration or
    // auto-start has already ended or begun.
    FollowRecording();

    // Empty prefixes are skipped, since every command would start with one.
    for (const QByteArray &prefix : RefusedPrefixes) {
        if (!prefix.isEmpty() && pCommand.startsWith(prefix)) {
            // A refused firmware block answers FALS without touching the received image; other
            // refused commands are answered by the kind of their row, or ERROR when unknown.
            if (pCommand.startsWith("SET.HEX;"))
                return Done(false);
            const qsizetype semicolon = pCommand.indexOf(';');
            const tRow *row = FindRow(semicolon < 0 ? pCommand : pCommand.left(semicolon + 1));
            return row ? Refusal(*row) : Error();
        }
    }
    // Firmware blocks carry binary data after the head, so they bypass the ';' split below, which
    // would cut the data at any ';' byte.
    if (pCommand.startsWith("SET.HEX;"))
        return FirmwareBlock(pCommand.mid(8));

    const qsizetype semicolon = pCommand.indexOf(';');
    // "UNIT.MAIN;007" gives head "UNIT.MAIN;"; a command without ';' such as "LOG.RUN" is its own
    // head.
    const QByteArray head = semicolon < 0 ? pCommand : pCommand.left(semicolon + 1);
    const tRow *row = FindRow(head);
    if (!row)
        return Error();
    // Logger rows are answered with ERROR on an instrument without logger, settings included.
    if (row->Logger && !mState.HasLogger)
        return Error();
    // "MEAS.ALLO;1.5;007" gives ["1.5", "007"]; nothing after the ';' gives one empty argument,
    // and no ';' gives none.
    const tArgs args = semicolon < 0 ? tArgs() : pCommand.mid(semicolon + 1).split(';');
    return row->Run(args);
}

void tSimTesmoInstrument::BuildRows()
{
    tSimTesmoState *const s = &mState; // captured by value: the rows live as long as the state
    // Query rows ignore their arguments and answer the text the given function produces.
    auto query = [this](const char *pHead, std::function<QByteArray()> pValue, bool pLogger = false) {
        mRows.push_back({pHead, tKind::Query, pLogger, [pValue](const tArgs &) { return Text(pValue()); }, {}});
    };
    // Set rows answer TRUE or FALS from the take function's result.
    auto set = [this](const char *pHead, std::function<bool(const tArgs &)> pTake, bool pLogger = false) {
        mRows.push_back({pHead, tKind::Set, pLogger, [pTake](const tArgs &a) { return Done(pTake(a)); }, {}});
    };
    // An echo setting answers the value in force, taken or not.
    auto echo = [this](const char *pHead, const char *pQuery, std::function<void(const tArgs &)> pTake) {
        // The answer is produced by running the query row named by q after the take, so refused
        // and accepted values are answered alike.
        mRows.push_back({pHead, tKind::Echo, false,
                         [this, pTake, q = QByteArray(pQuery)](const tArgs &a) {
                             pTake(a);
                             return FindRow(q)->Run({});
                         },
                         pQuery});
    };
    // Writes the field only when the argument is a valid ordinal.
    auto ordinal = [this](const char *pHead, int *pField, int pMax) {
        mRows.push_back({pHead, tKind::Set, false,
                         [pField, pMax](const tArgs &a) {
                             const auto n = Ordinal(a, pMax);
                             if (n)
                                 *pField = *n;
                             return Done(n.has_value());
                         },
                         {}});
    };
    // Captures echo by reference, which holds only while BuildRows runs, where it is called.
    auto echoOrdinal = [&](const char *pHead, const char *pQuery, int *pField, int pMax) {
        echo(pHead, pQuery, [pField, pMax](const tArgs &a) {
            if (const auto n = Ordinal(a, pMax))
                *pField = *n;
        });
    };
    // A value with its unit code: taken when the unit is one the setting understands.
    auto pressureSet = [this](const char *pHead, std::function<void(double)> pTake) {
        // Takes a value and a unit code; the code must be an allowed main unit, and the value is
        // stored in bar whatever unit it came in.
        mRows.push_back({pHead, tKind::Set, false,
                         [this, pTake](const tArgs &a) {
                             double bar = 0.0;
                             const auto value = a.size() == 2 ? SimParseReal(a[0]) : std::nullopt;
                             const auto code = a.size() == 2 ? SimParseUnsigned(a[1]) : std::nullopt;
                             if (!value || !code || !MainUnitAllowed(int(*code)) || !ToBar(*value, int(*code), bar))
                                 return Done(false);
                             pTake(bar);
                             return Done(true);
                         },
                         {}});
    };

    // INFO
    query("INFO.SN?", [s] { return QByteArray::number(s->SerialNumber); });
    query("INFO.MANU?", [s] { return s->Manufacturer; });
    query("INFO.DVNA?", [s] { return s->DeviceName; });
    query("INFO.MODL?", [s] { return s->Model; });
    query("INFO.HWVA?", [s] { return s->HardwareVersion; });
    query("INFO.FWVA?", [s] { return s->FirmwareVersion; });
    query("INFO.SNAW?", [s] { return s->SerialNumberBoard; });
    query("INFO.SNSE?", [s] { return s->SerialNumberSensor; });
    query("INFO.DOM?", [s] { return SimFormatDate(s->DateOfManufacture); });
    // Hours split into years of 8760 h, days and hours, e.g. 10000 h answers "01:051:16".
    query("INFO.OPHR?", [s] {
        const unsigned h = s->OperationHours;
        return SimFormatPadded(h / 8760, 2) + ':' + SimFormatPadded(h % 8760 / 24, 3) + ':'
               + SimFormatPadded(h % 24, 2);
    });
    set("INFO.OPHR;", [s](const tArgs &a) {
        // Reverse of the query: "01:051:16" gives 8760 + 1224 + 16 = 10000 hours; days above 364,
        // hours above 23 or years above 99 are refused.
        const QByteArrayList parts = a.size() == 1 ? a[0].split(':') : QByteArrayList();
        if (parts.size() != 3)
            return false;
        const auto y = SimParseUnsigned(parts[0]), d = SimParseUnsigned(parts[1]), h = SimParseUnsigned(parts[2]);
        if (!y || !d || !h || *d > 364 || *h > 23 || *y > 99)
            return false;
        s->OperationHours = *y * 8760 + *d * 24 + *h;
        return true;
    });
    query("INFO.BATT?", [s] { return QByteArray::number(s->BatteryPercent); });
    // Each code as two upper-case hex digits, e.g. 10 gives "0A"; no codes answer an empty text.
    query("INFO.ERR?", [s] {
        QByteArrayList items;
        for (std::uint8_t code : s->ErrorCodes)
            items << QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
        return items.join(';');
    });

    // SET
    query("SET.IDN?", [s] { return s->IdentificationText(); });
    // Only the single argument "TRUE" resets; ResetCount is raised after ResetSettings.
    mRows.push_back({"SET.RST;", tKind::Equality, false,
                     [this](const tArgs &a) {
                         if (a != tArgs{"TRUE"})
                             return Done(false);
                         mState.ResetSettings(mFactory);
                         ++mState.ResetCount;
                         return Done(true);
                     },
                     {}});
    set("SET.PWOF;", [s](const tArgs &a) {
        // Only counts the request; the rest of the state stays as it is.
        if (a != tArgs{"TRUE"})
            return false;
        ++s->SwitchOffCount;
        return true;
    });
    query("SET.LANG?", [s] { return QByteArray::number(s->Language); });
    // Languages 0..6; AutoOff and LightOff below take 0 or 1.
    ordinal("SET.LANG;", &s->Language, 6);
    query("SET.AOFT?", [s] { return QByteArray::number(s->AutoOff); });
    ordinal("SET.AOFT;", &s->AutoOff, 1);
    query("SET.LOFT?", [s] { return QByteArray::number(s->LightOff); });
    ordinal("SET.LOFT;", &s->LightOff, 1);
    // Needs the current PIN then the new one, e.g. "SET.PIN;0000;AB12"; the answer is the new PIN
    // instead of TRUE.
    mRows.push_back({"SET.PIN;", tKind::Equality, false,
                     [s](const tArgs &a) {
                         // The new PIN: one to four printable characters.
                         if (a.size() != 2 || a[0] != s->Pin || a[1].isEmpty() || a[1].size() > 4)
                             return Done(false);
                         // Space, control characters and bytes beyond '~' are refused.
                         for (char c : a[1])
                             if (c <= ' ' || c > '~')
                                 return Done(false);
                         s->Pin = a[1];
                         return Text(s->Pin);
                     },
                     {}});
    // Lock rows take a boolean and the current PIN, e.g. "SET.WPZR;TRUE;0000"; a wrong PIN leaves
    // the lock as it was.
    auto lock = [&](const char *pHead, bool *pField) {
        set(pHead, [s, pField](const tArgs &a) {
            const auto on = a.size() == 2 ? SimParseBoolean(a[0]) : std::nullopt;
            if (!on || a[1] != s->Pin)
                return false;
            *pField = *on;
            return true;
        });
    };
    lock("SET.WPZR;", &s->LockZero);
    lock("SET.WPMU;", &s->LockMenu);
    // Zero lock then menu lock, e.g. "TRUE;FALS".
    query("SET.WPST?", [s] { return SimFormatBoolean(s->LockZero) + ';' + SimFormatBoolean(s->LockMenu); });
    query("SET.BTLE?", [s] { return SimFormatBoolean(s->BluetoothLowEnergy); });
    set("SET.BTLE;", [s](const tArgs &a) {
        const auto on = a.size() == 1 ? SimParseBoolean(a[0]) : std::nullopt;
        if (on)
            s->BluetoothLowEnergy = *on;
        return on.has_value();
    });
    set("SET.FLSH", [s](const tArgs &) {
        // No head ';': flashing uses the image collected by SET.HEX blocks and refuses when
        // nothing was received.
        if (s->FirmwareReceived.isEmpty())
            return false;
        // The new firmware takes over; the logger memory does not survive it.
        s->FirmwareFlashed = s->FirmwareReceived;
        s->FirmwareReceived.clear();
        ++s->FlashCount;
        if (!s->FirmwareVersionAfterFlash.isEmpty())
            s->FirmwareVersion = s->FirmwareVersionAfterFlash;
        s->Logs.clear();
        s->LogRunning = false;
        return true;
    });
    // Gives SET.HEX a row, so a refused "SET.HEX" prefix finds a set row.
    mRows.push_back({"SET.HEX;", tKind::Set, false, [](const tArgs &) { return Done(false); }, {}});

    // UNIT
    auto code = [](int pCode) { return SimFormatPadded(unsigned(pCode), 3); };
    query("UNIT.MAIN?", [s, code] { return code(s->MainUnitCode); });
    // Any code MainUnitAllowed accepts; others keep the old unit, which the echo answers.
    echo("UNIT.MAIN;", "UNIT.MAIN?", [this](const tArgs &a) {
        const auto n = a.size() == 1 ? SimParseUnsigned(a[0]) : std::nullopt;
        if (n && MainUnitAllowed(int(*n)))
            mState.MainUnitCode = int(*n);
    });
    query("UNIT.DENS?", [s, code] { return code(s->DensityUnitCode); });
    // Density units change only on the 0.25 class.
    echo("UNIT.DENS;", "UNIT.DENS?", [this](const tArgs &a) {
        const auto n = a.size() == 1 ? SimParseUnsigned(a[0]) : std::nullopt;
        const tUnit *unit = n ? FindUnit(int(*n)) : nullptr;
        if (unit && unit->Category == tCategory::Density && FullClass())
            mState.DensityUnitCode = unit->Code;
    });
    query("UNIT.TEMP?", [s, code] { return code(s->TemperatureUnitCode); });
    echo("UNIT.TEMP;", "UNIT.TEMP?", [this](const tArgs &a) {
        const auto n = a.size() == 1 ? SimParseUnsigned(a[0]) : std::nullopt;
        const tUnit *unit = n ? FindUnit(int(*n)) : nullptr;
        if (unit && unit->Category == tCategory::Temperature)
            mState.TemperatureUnitCode = unit->Code;
    });
    // Builds UNIT.CS1 and UNIT.CS2 rows; index 1 or 2 selects UserUnits[index - 1].
    for (int index = 1; index <= 2; ++index) {
        const QByteArray name = "UNIT.CS" + QByteArray::number(index);
        // The second user unit belongs to the 0.25 class only.
        auto available = [this, index] { return index == 1 || FullClass(); };
        // Answers "factor;name", or ERROR for user unit 2 below the 0.25 class.
        mRows.push_back({name + '?', tKind::Query, false,
                         [this, index, available](const tArgs &) {
                             if (!available())
                                 return Error();
                             const tSimTesmoUserUnit &user = mState.UserUnits[index - 1];
                             return Text(SimFormatReal(user.FactorFromBar) + ';' + user.Name);
                         },
                         {}});
        mRows.push_back({name + ';', tKind::Set, false,
                         [this, index, available](const tArgs &a) {
                             // An unparsable factor becomes 0 and is refused with any other
                             // non-positive factor; the name must have one to six characters.
                             const double factor = a.size() == 2 ? SimParseReal(a[0]).value_or(0.0) : 0.0;
                             if (!available() || factor <= 0.0 || a[1].isEmpty() || a[1].size() > 6)
                                 return Done(false);
                             mState.UserUnits[index - 1] = {factor, a[1]};
                             return Done(true);
                         },
                         {}});
    }

    // MEAS
    query("MEAS.PRES?", [this] { return PressureAnswer(ShownBar()); });
    // The Celsius value converted to the temperature unit, followed by its padded code.
    query("MEAS.TEMP?", [this] {
        return SimFormatReal(CelsiusTo(TemperatureC(), mState.TemperatureUnitCode)) + ';'
               + SimFormatPadded(unsigned(mState.TemperatureUnitCode), 3);
    });
    // Density is stored in kg/dm³ and divided by the unit's factor, e.g. 1.0 kg/dm³ answers 1000
    // in kg/m³; an unknown code uses factor 1.
    query("MEAS.DENS?", [this] {
        const tUnit *unit = FindUnit(mState.DensityUnitCode);
        return SimFormatReal(mState.DensityKgDm3 / (unit ? unit->Factor : 1.0)) + ';'
               + SimFormatPadded(unsigned(mState.DensityUnitCode), 3);
    });
    mRows.push_back({"MEAS.DENS;", tKind::Set, false,
                     [this](const tArgs &a) {
                         const auto value = a.size() == 2 ? SimParseReal(a[0]) : std::nullopt;
                         const auto n = a.size() == 2 ? SimParseUnsigned(a[1]) : std::nullopt;
                         const tUnit *unit = n ? FindUnit(int(*n)) : nullptr;
                         if (!value || *value <= 0.0 || !unit || unit->Category != tCategory::Density)
                             return Done(false);
                         // Example: "MEAS.DENS;1000;092" stores 1000 × 0.001 = 1.0 kg/dm³;
                         // non-positive values and non-density codes are refused.
                         mState.DensityKgDm3 = *value * unit->Factor;
                         return Done(true);
                     },
                     {}});
    // ShownBar's result is dropped; the answer is the stored low peak.
    query("MEAS.PKLO?", [this] {
        ShownBar();
        return PressureAnswer(mState.PeakLowBar);
    });
    query("MEAS.PKHI?", [this] {
        ShownBar();
        return PressureAnswer(mState.PeakHighBar);
    });
    set("MEAS.PKCL", [s](const tArgs &) {
        // Only marks the peaks as invalid; the stored peak values are not changed here.
        s->PeaksValid = false;
        return true;
    });
    // Alarm limits are kept in bar and answered in the main unit.
    query("MEAS.ALLO?", [this] { return PressureAnswer(mState.AlarmLowBar); });
    pressureSet("MEAS.ALLO;", [s](double pBar) { s->AlarmLowBar = pBar; });
    query("MEAS.ALHI?", [this] { return PressureAnswer(mState.AlarmHighBar); });
    pressureSet("MEAS.ALHI;", [s](double pBar) { s->AlarmHighBar = pBar; });
    // Tare flag, then the tare value in the main unit without a unit code.
    query("MEAS.TARE?", [this] {
        return SimFormatBoolean(mState.TareActive) + ';' + SimFormatReal(FromBar(mState.TareBar, mState.MainUnitCode));
    });
    set("MEAS.TARE;", [this](const tArgs &a) {
        // The tare value is given in the main unit.
        const auto on = a.size() == 2 ? SimParseBoolean(a[0]) : std::nullopt;
        // Both arguments are needed; the value is stored even when the tare is switched off.
        const auto value = a.size() == 2 ? SimParseReal(a[1]) : std::nullopt;
        double bar = 0.0;
        if (!on || !value || !ToBar(*value, mState.MainUnitCode, bar))
            return false;
        mState.TareActive = *on;
        mState.TareBar = bar;
        return true;
    });

    // SENS
    query("SENS.MODE?", [s] { return s->Absolute ? QByteArray("abs") : QByteArray("rel"); });
    // Range limits are read-only; no set rows exist for them.
    query("SENS.LOW?", [this] { return PressureAnswer(mState.RangeLowBar); });
    query("SENS.UPP?", [this] { return PressureAnswer(mState.RangeHighBar); });
    query("SENS.OFST?", [this] { return PressureAnswer(mState.OffsetBar); });
    pressureSet("SENS.OFST;", [s](double pBar) { s->OffsetBar = pBar; });
    // Zero: the pressure measured now (tare aside) becomes the value given.
    pressureSet("SENS.ZERO;", [this](double pBar) { mState.ZeroBar += MeasuredBar() - pBar; });
    query("SENS.SPAN?", [s] { return SimFormatReal(s->Span); });
    set("SENS.SPAN;", [s](const tArgs &a) {
        const auto span = a.size() == 1 ? SimParseReal(a[0]) : std::nullopt;
        // Span must lie between 0.5 and 2.0, both included.
        if (!span || *span < 0.5 || *span > 2.0)
            return false;
        s->Span = *span;
        return true;
    });
    query("SENS.RATE?", [s] { return QByteArray::number(s->SampleRate); });
    // Sample rates 0..4; display filter and second display below take 0..3.
    echoOrdinal("SENS.RATE;", "SENS.RATE?", &s->SampleRate, 4);
    query("SENS.ACC?", [s] { return s->AccuracyClass; });
    query("SENS.DOC?", [s] { return SimFormatDate(s->DateOfCalibration); });

    // DISP
    query("DISP.FILT?", [s] { return QByteArray::number(s->DisplayFilter); });
    echoOrdinal("DISP.FILT;", "DISP.FILT?", &s->DisplayFilter, 3);
    query("DISP.SEC?", [s] { return QByteArray::number(s->SecondDisplay); });
    echoOrdinal("DISP.SEC;", "DISP.SEC?", &s->SecondDisplay, 3);

    // LOG
    constexpr bool logger = true;
    query("LOG.NUM?", [s] { return QByteArray::number(s->Logs.size()); }, logger);
    // Percent of logger memory used, counting each log's header and data, rounded up and capped at
    // 100.
    query("LOG.MEM?", [s] {
        qint64 used = 0;
        for (const tSimTesmoLog &log : s->Logs)
            used += tSimTesmoLog::cHeaderSize + log.DataLength();
        // A capacity of at least one byte keeps the division defined, e.g. 151 of 1000 bytes gives
        // (15100 + 999) / 1000 = 16.
        const qint64 capacity = std::max<qint64>(s->LogMemoryBytes, 1);
        return QByteArray::number(std::min<qint64>(100, (used * 100 + capacity - 1) / capacity));
    }, logger);
    query("LOG.SETG?", [s] {
        // Duration as hours:minutes:seconds, e.g. 3725 s answers "0001:02:05".
        const unsigned d = unsigned(s->LogDurationSeconds);
        return SimFormatBoolean(s->LogRunning) + ';' + SimFormatPadded(unsigned(s->LogInterval), 4) + ';'
               + SimFormatBoolean(s->LogDurationActive) + ';' + SimFormatPadded(d / 3600, 4) + ':'
               + SimFormatPadded(d % 3600 / 60, 2) + ':' + SimFormatPadded(d % 60, 2) + ';'
               + SimFormatBoolean(s->LogAutoStartActive) + ';'
               + s->LogAutoStartTime.toString(QStringLiteral("HH:mm")).toLatin1();
    }, logger);
    set("LOG.RUN", [this](const tArgs &) {
        // Already running leaves the recording untouched but still answers TRUE.
        if (!mState.LogRunning)
            StartRecording(CurrentSecond(), mNowMs);
        return true;
    }, logger);
    set("LOG.STOP", [this](const tArgs &) {
        // Answers TRUE with or without a running recording; only a running one becomes a log.
        if (mState.LogRunning)
            FinishRecording(mNowMs);
        return true;
    }, logger);
    set("LOG.RATE;", [s](const tArgs &a) {
        // Intervals 0..9999 s; 0 makes the log use the sample rate's period.
        const auto n = a.size() == 1 ? SimParseUnsigned(a[0]) : std::nullopt;
        if (!n || *n > 9999)
            return false;
        s->LogInterval = int(*n);
        return true;
    }, logger);
    set("LOG.DURA;", [s](const tArgs &a) {
        // Example: "LOG.DURA;TRUE;0001:02:05" gives 3725 s; minutes and seconds above 59 or hours
        // above 9999 are refused.
        const auto on = a.size() == 2 ? SimParseBoolean(a[0]) : std::nullopt;
        const QByteArrayList parts = a.size() == 2 ? a[1].split(':') : QByteArrayList();
        if (!on || parts.size() != 3)
            return false;
        const auto h = SimParseUnsigned(parts[0]), m = SimParseUnsigned(parts[1]), sec = SimParseUnsigned(parts[2]);
        if (!h || !m || !sec || *h > 9999 || *m > 59 || *sec > 59)
            return false;
        s->LogDurationActive = *on;
        s->LogDurationSeconds = int(*h * 3600 + *m * 60 + *sec);
        return true;
    }, logger);
    set("LOG.STTI;", [s](const tArgs &a) {
        const auto on = a.size() == 2 ? SimParseBoolean(a[0]) : std::nullopt;
        const auto time = a.size() == 2 ? SimParseTimeOfDay(a[1]) : std::nullopt;
        if (!on || !time)
            return false;
        s->LogAutoStartActive = *on;
        // Only hour and minute are kept; the seconds are dropped.
        s->LogAutoStartTime = QTime(time->hour(), time->minute());
        return true;
    }, logger);
    set("LOG.CLR.LAST;", [s](const tArgs &a) {
        // Refused while recording; an empty log list still answers TRUE.
        if (a != tArgs{"TRUE"} || s->LogRunning)
            return false;
        if (!s->Logs.isEmpty())
            s->Logs.removeLast();
        return true;
    }, logger);
    set("LOG.CLR.ALL;", [s](const tArgs &a) {
        // Same rules as LOG.CLR.LAST, but removes every log.
        if (a != tArgs{"TRUE"} || s->LogRunning)
            return false;
        s->Logs.clear();
        return true;
    }, logger);
    // Binary answers; their refusal is ERROR, as for queries.
    mRows.push_back({"LOG.INFO;", tKind::Binary, logger, [this](const tArgs &a) { return LogHeader(a); }, {}});
    mRows.push_back({"LOG.READ;", tKind::Binary, logger, [this](const tArgs &a) { return LogData(a); }, {}});
}

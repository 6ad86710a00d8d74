/*
 * Carries out the service commands of a simulated Vorla on a shared tSimVorlaState. Execute first
 * feeds the live readings into the drag indicators, then routes a command to the drag reset, the
 * firmware transfer (FirmwareBlock, Flash), the sensor-module tunnel (Tunnel, TunnelPayload),
 * Query or Set. Protected access is state of the service object: "PROT.WREN;" sets it, and
 * EndSession or a flash clears it. It gates the drag reset, the firmware transfer, "PROT.PIN?" and
 * every "PROT." setting. The helpers in the anonymous namespace encode and decode the binary
 * fields: little-endian single-precision reals, big-endian integers and dates, and zero-padded
 * texts.
 */
#include "sim/SimVorlaService.h"

#include "sim/SimVorlaAnswers.h"

#include <QtEndian>
#include <cstring>

namespace {

// Copies the float's bit pattern into an integer with memcpy, then writes it least significant
// byte first; 1.0f gives the bytes 00 00 80 3F.
QByteArray Real(float pValue)
{
    std::uint32_t bits;
    std::memcpy(&bits, &pValue, sizeof bits);
    QByteArray bytes(4, '\0');
    qToLittleEndian<std::uint32_t>(bits, bytes.data());
    return bytes;
}

// Reverse of Real: reads the four bytes at pFrom, least significant first, as a float. Callers
// check beforehand that four bytes are there.
float ReadReal(const char *pFrom)
{
    const std::uint32_t bits = qFromLittleEndian<std::uint32_t>(pFrom);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Concatenates the four-byte encodings in list order, so n values give 4n bytes and an empty list
// gives no bytes.
QByteArray Reals(const QList<float> &pValues)
{
    QByteArray bytes;
    for (float value : pValues)
        bytes += Real(value);
    return bytes;
}

// A list of reals: at least one, whole ones only.
std::optional<QList<float>> ReadReals(const QByteArray &pBytes)
{
    // An empty argument is rejected, and so is a trailing partial real (10 bytes, say), rather
    // than being read as two reals.
    if (pBytes.isEmpty() || pBytes.size() % 4 != 0)
        return std::nullopt;
    QList<float> values;
    for (qsizetype i = 0; i < pBytes.size(); i += 4)
        values << ReadReal(pBytes.constData() + i);
    return values;
}

// A zero-padded text field: the text before the first zero byte, printable ASCII only.
std::optional<QByteArray> PaddedText(const QByteArray &pBytes, int pMinSize)
{
    // pMinSize is the field width from Set's padded table. Shorter arguments are refused; longer
    // ones pass as long as the rest is zero bytes.
    if (pBytes.size() < pMinSize)
        return std::nullopt;
    const qsizetype zero = pBytes.indexOf('\0');
    const QByteArray text = zero < 0 ? pBytes : pBytes.left(zero);
    // Everything after the first zero byte must be padding, so a stray non-zero byte there, as in
    // "AB\0C", rejects the field.
    for (qsizetype i = zero < 0 ? pBytes.size() : zero; i < pBytes.size(); ++i)
        if (pBytes[i] != '\0')
            return std::nullopt;
    for (char c : text)
        if (c < ' ' || c > '~')
            return std::nullopt;
    // A field that starts with a zero byte has no text and is refused.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// Day, month, year (high byte, low byte).
std::optional<QDate> BinaryDate(const QByteArray &pBytes)
{
    // Day, then month, then the year as a big-endian 16-bit number. An impossible combination such
    // as day 31 of month 2 gives an invalid QDate and is refused.
    if (pBytes.size() != 4)
        return std::nullopt;
    const QDate date(qFromBigEndian<quint16>(pBytes.constData() + 2), quint8(pBytes[1]), quint8(pBytes[0]));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A drag indicator: the value, then day, month, year (high byte first), hour and minute of its moment.
QByteArray DragEntry(double pValue, const QDateTime &pAt)
{
    // Ten bytes per entry: the value as a little-endian real, then day, month, the big-endian
    // year, hour and minute. Seconds are not sent.
    QByteArray bytes = Real(float(pValue));
    bytes += char(pAt.date().day());
    bytes += char(pAt.date().month());
    QByteArray year(2, '\0');
    qToBigEndian<quint16>(quint16(pAt.date().year()), year.data());
    bytes += year;
    bytes += char(pAt.time().hour());
    bytes += char(pAt.time().minute());
    return bytes;
}

// Formats the three bytes as zero-padded decimals of two, two and three digits: {1, 0, 12} gives
// "01.00.012".
QByteArray Version(const std::array<std::uint8_t, 3> &pBytes)
{
    return QByteArray::number(pBytes[0]).rightJustified(2, '0') + '.'
           + QByteArray::number(pBytes[1]).rightJustified(2, '0') + '.'
           + QByteArray::number(pBytes[2]).rightJustified(3, '0');
}

// A binary query answer is the raw bytes followed by a single carriage return.
tSimAnswer BinaryQuery(const QByteArray &pBytes)
{
    return tSimAnswer::Binary(pBytes + '\r');
}

// Firmware transfer answers: one line, no reason.
tSimAnswer TransferAnswer(bool pTaken)
{
    // Used for every firmware block and flash answer, taken or refused, so these answers never
    // carry a reason line.
    return tSimAnswer::Binary(pTaken ? "TRUE\r" : "FALS\r");
}

// Prefixes whose arguments follow directly; their sizes are used to cut the payload off the
// command.
const QByteArray cHex = "PROT.HEX;";
const QByteArray cSmu = "PROT.SMU;";

} // namespace

tSimVorlaService::tSimVorlaService(const QByteArray &pAccessCode) : mAccessCode(pAccessCode) {}

QByteArray tSimVorlaService::BuildAccessCode()
{
    // Two bytes, the high byte of the 16-bit build setting first.
    constexpr quint16 code = VELK_SIM_ACCESS_CODE;
    // Example: a setting of 1234 hex gives the bytes 12 34.
    return QByteArray() + char(quint8(code >> 8)) + char(quint8(code));
}

bool tSimVorlaService::IsServiceCommand(const QByteArray &pCommand)
{
    // Only the prefix is checked here; which command it is gets decided later by Execute's
    // routing.
    return pCommand.startsWith("PROT.") || pCommand.startsWith("PROD.");
}

tSimAnswer tSimVorlaService::RefusalFor(const QByteArray &pCommand)
{
    // Follows Execute's routing so a refused command gets the answer form its handler would use. A
    // transfer command answers "FALS", a query, BLON, TEST or tunnel request the error answer, and
    // any setting "REFUSED".
    if (pCommand.startsWith(cHex) || pCommand == "PROT.FLSH")
        return TransferAnswer(false);
    if (pCommand.endsWith('?') || pCommand == "PROD.BLON" || pCommand == "PROD.TEST" || pCommand.startsWith(cSmu))
        return SimVorlaError();
    return SimVorlaRefused("REFUSED");
}

quint16 tSimVorlaService::Crc16(const QByteArray &pBytes)
{
    // Feeds each byte into the top of the register and shifts high bit first; the common check
    // string "123456789" yields 29B1 hex.
    quint16 crc = 0xFFFF;
    for (char byte : pBytes) {
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

void tSimVorlaService::FollowDragIndicators(double pMeasuredBar, double pTemperatureC, const QDateTime &pClock)
{
    // The last readings are kept for the tunnel's requests 1 and 8, which report them.
    mLastBar = pMeasuredBar;
    mLastC = pTemperatureC;
    // An invalid mDragSince means tracking has not begun or was reset. The first reading then
    // becomes both low and high, stamped with the same moment.
    if (!mDragSince.isValid()) {
        mDragSince = pClock;
        mDragPressureLow = mDragPressureHigh = pMeasuredBar;
        mDragTemperatureLow = mDragTemperatureHigh = pTemperatureC;
        mDragPressureLowAt = mDragPressureHighAt = mDragTemperatureLowAt = mDragTemperatureHighAt = pClock;
        return;
    }
    // The comparisons are strict, so an equal later reading keeps the moment the extreme was first
    // reached.
    if (pMeasuredBar < mDragPressureLow) { mDragPressureLow = pMeasuredBar; mDragPressureLowAt = pClock; }
    if (pMeasuredBar > mDragPressureHigh) { mDragPressureHigh = pMeasuredBar; mDragPressureHighAt = pClock; }
    if (pTemperatureC < mDragTemperatureLow) { mDragTemperatureLow = pTemperatureC; mDragTemperatureLowAt = pClock; }
    if (pTemperatureC > mDragTemperatureHigh) { mDragTemperatureHigh = pTemperatureC; mDragTemperatureHighAt = pClock; }
}

tSimAnswer tSimVorlaService::Execute(tSimVorlaState &pState, const QByteArray &pCommand, double pMeasuredBar,
                                     double pTemperatureC, const QDateTime &pClock)
{
    // Every service command, refused or not, samples the live values before any check.
    FollowDragIndicators(pMeasuredBar, pTemperatureC, pClock);
    if (pCommand == "PROT.DPTC") {
        if (!mProtectedAccess)
            return SimVorlaRefused("ACCESS DENIED");
        // Clearing mDragSince makes the next call start afresh, so all four indicators restart
        // from the current reading and clock.
        mDragSince = QDateTime();
        FollowDragIndicators(pMeasuredBar, pTemperatureC, pClock);
        return SimVorlaDone(true);
    }
    if (pCommand.startsWith(cHex) || pCommand == "PROT.FLSH") {
        // Firmware older than 01.01.005 answers the transfer commands with an error, before access
        // is even checked.
        if (!pState.FirmwareAtLeast("01.01.005"))
            return SimVorlaError();
        if (!mProtectedAccess)
            return TransferAnswer(false);
        return pCommand.startsWith(cHex) ? FirmwareBlock(pState, pCommand.mid(cHex.size())) : Flash(pState);
    }
    if (pCommand.startsWith(cSmu))
        return Tunnel(pState, pCommand.mid(cSmu.size()));
    // A command ending in '?' is a query, and the two PROD commands without '?' go to Query as
    // well. Everything else is handled as a setting.
    if (pCommand.endsWith('?') || pCommand == "PROD.BLON" || pCommand == "PROD.TEST")
        return Query(pState, pCommand);
    return Set(pState, pCommand);
}

tSimAnswer tSimVorlaService::Query(tSimVorlaState &pState, const QByteArray &pCommand)
{
    auto &s = pState;
    // Each answer is built from the current state at the moment of the call; only "PROT.PIN?"
    // depends on protected access.
    if (pCommand == "PROT.OPHR?") {
        QByteArray bytes(4, '\0');
        // Operation hours are answered little-endian, while "PROT.OPHR;" in Set reads them most
        // significant byte first.
        qToLittleEndian<quint32>(s.OperationHoursVelk, bytes.data());
        return BinaryQuery(bytes);
    }
    if (pCommand == "PROT.PIN?")
        return mProtectedAccess ? SimVorlaText(s.Pin + ';' + s.AdminPin) : SimVorlaError();
    if (pCommand == "PROT.ZERO?")
        return BinaryQuery(Real(s.ServiceZeroOffset));
    // Each drag answer holds the low entry, then the high entry: twenty bytes in all.
    if (pCommand == "PROT.DPTP?")
        return BinaryQuery(DragEntry(mDragPressureLow, mDragPressureLowAt)
                           + DragEntry(mDragPressureHigh, mDragPressureHighAt));
    if (pCommand == "PROT.DPTT?")
        return BinaryQuery(DragEntry(mDragTemperatureLow, mDragTemperatureLowAt)
                           + DragEntry(mDragTemperatureHigh, mDragTemperatureHighAt));
    if (pCommand == "PROT.MAST?")
        return BinaryQuery(QByteArray(1, char(s.ManufacturerStatus)));
    if (pCommand == "PROT.COEF?")
        return BinaryQuery(Reals(s.Coefficients));
    if (pCommand == "PROT.TFIL?")
        return BinaryQuery(Real(s.Threshold) + Real(s.FilterLevel));
    if (pCommand == "PROT.ADCA?")
        return BinaryQuery(Reals(s.AdcCoefficients));
    if (pCommand == "PROT.OPT?") {
        // Bit 1 is Bluetooth, bit 2 the logger and bit 4 the SF6 family; a VorlaSF6 with logger
        // but no Bluetooth gives 6. "PROT.OPT;" decodes the same bits.
        const char options = char((s.HasBluetooth ? 1 : 0) | (s.HasLogger ? 2 : 0)
                                  | (s.Family == tSimVorlaState::VorlaSF6 ? 4 : 0));
        return BinaryQuery(QByteArray(1, options));
    }
    // Range low and high as reals, then the unit code 7, the code the log header uses for bar.
    if (pCommand == "PROT.SMUM?")
        return BinaryQuery(Real(float(s.RangeLowBar)) + Real(float(s.RangeHighBar)) + char(7));
    if (pCommand == "PROT.CONT?")
        return BinaryQuery(QByteArray(1, char(s.DisplayContrast)));
    if (pCommand == "PROT.TMDF?")
        return BinaryQuery(Reals(s.SmuModeDiffCoefficients));
    if (pCommand == "PROD.ADC?")
        return BinaryQuery(Real(s.BatteryVoltage));
    if (pCommand == "PROD.TEST")
        return tSimAnswer::Binary("SELFTEST\rRAM OK\rFLASH OK\rSENSOR OK\rDISPLAY OK\rPASSED\r");
    if (pCommand == "PROD.BLON")
        return SimVorlaText("TRUE");
    return SimVorlaError();
}

tSimAnswer tSimVorlaService::Set(tSimVorlaState &pState, const QByteArray &pCommand)
{
    auto &s = pState;
    if (pCommand.startsWith("PROT.WREN;")) {
        // Each attempt replaces the access state, so a wrong code also switches off access granted
        // earlier. The answer reports the new state, with "ACCESS DENIED" as the reason on
        // failure.
        mProtectedAccess = pCommand.mid(10) == mAccessCode;
        return SimVorlaDone(mProtectedAccess, "ACCESS DENIED");
    }

    // Fixed-size arguments.
    struct tFixed
    {
        const char *Prefix;
        int Size;
    };
    // Size is the exact number of bytes after the prefix, and 0 means no argument; prefixes
    // without ';' take their bytes straight after the name. A wrong size is refused before the
    // access check.
    static const tFixed fixed[] = {
        {"PROT.OPHR;", 4}, {"PROT.ZERO;", 4}, {"PROT.MAST;", 1}, {"PROT.DOM;", 4},  {"PROT.DOC;", 4},
        {"PROT.ACC;", 4},  {"PROT.TFIL;", 8}, {"PROT.OPT;", 1},  {"PROT.TDMB", 9},  {"PROT.CONT;", 1},
        {"PROD.HWVA;", 3}, {"PROD.SNAW;", 4}, {"PROT.COPY", 0},  {"PROT.AZYR", 0},  {"PROT.BTTM", 0},
    };
    // Zero-padded texts and lists of reals.
    static const tFixed padded[] = {{"PROT.SN;", 12}, {"PROT.MANU;", 16}, {"PROT.DVNA;", 8}, {"PROT.MODL;", 48}};
    // For these names the argument is everything after the name, read as whole reals.
    static const char *const lists[] = {"PROT.COEF", "PROD.ADCA", "PROT.TMDF"};

    QByteArray head;
    QByteArray args;
    bool known = false;
    // The tables are searched in order and the first matching prefix wins. Once a command is
    // known, the later tables are skipped through the known flag.
    for (const tFixed &f : fixed) {
        if (pCommand.startsWith(f.Prefix)) {
            head = f.Prefix;
            args = pCommand.mid(head.size());
            if (args.size() != f.Size)
                return SimVorlaRefused("INVALID ARGUMENT");
            known = true;
            break;
        }
    }
    for (const tFixed &f : padded) {
        if (!known && pCommand.startsWith(f.Prefix)) {
            head = f.Prefix;
            args = pCommand.mid(head.size());
            known = true;
        }
    }
    for (const char *l : lists) {
        if (!known && pCommand.startsWith(l)) {
            head = l;
            args = pCommand.mid(head.size());
            known = true;
        }
    }
    // A command that matches no table is unknown and gets the error answer, whatever the access
    // state.
    if (!known)
        return SimVorlaError();
    // The production commands ("PROD.") are open; the protected ones need the access code first.
    if (!mProtectedAccess && head.startsWith("PROT."))
        return SimVorlaRefused("ACCESS DENIED");

    const char *a = args.constData();
    // Each branch relies on the sizes checked above, so the fixed-width reads stay within args.
    if (head == "PROT.OPHR;") {
        s.OperationHoursVelk = qFromBigEndian<quint32>(a);
    } else if (head == "PROT.ZERO;") {
        s.ServiceZeroOffset = ReadReal(a);
    } else if (head == "PROT.MAST;") {
        // Manufacturer status is a four-bit value, 0 to 0F hex.
        if (quint8(args[0]) > 0x0F)
            return SimVorlaRefused("INVALID ARGUMENT");
        s.ManufacturerStatus = quint8(args[0]);
    } else if (head == "PROT.DOM;" || head == "PROT.DOC;") {
        const auto date = BinaryDate(args);
        if (!date)
            return SimVorlaRefused("INVALID ARGUMENT");
        (head == "PROT.DOM;" ? s.DateOfManufacture : s.DateOfCalibration) = *date;
    } else if (head == "PROT.ACC;") {
        // The negated test also refuses NaN, because every comparison with NaN is false. The class
        // text keeps up to six significant digits, so 0.1f becomes "0.1".
        const float accuracy = ReadReal(a);
        if (!(accuracy > 0.0f && accuracy < 100.0f))
            return SimVorlaRefused("INVALID ARGUMENT");
        s.ServiceAccuracy = accuracy;
        s.AccuracyClass = QByteArray::number(double(accuracy), 'g', 6);
    } else if (head == "PROT.TFIL;") {
        s.Threshold = ReadReal(a);
        s.FilterLevel = ReadReal(a + 4);
    } else if (head == "PROT.OPT;") {
        const quint8 options = quint8(args[0]);
        // Only the three option bits may be set; a byte of 8 or more is refused.
        if (options > 7)
            return SimVorlaRefused("INVALID ARGUMENT");
        s.HasBluetooth = options & 1;
        s.HasLogger = options & 2;
        s.Family = (options & 4) ? tSimVorlaState::VorlaSF6 : tSimVorlaState::Vorla;
    } else if (head == "PROT.TDMB") {
        // Nine bytes: the low real, the high real, then the unit code. Low must lie strictly below
        // high, so equal values are refused.
        const float low = ReadReal(a), high = ReadReal(a + 4);
        if (!(low < high))
            return SimVorlaRefused("INVALID ARGUMENT");
        s.TurnDownLowBar = low;
        s.TurnDownHighBar = high;
        s.TurnDownUnitCode = quint8(args[8]);
    } else if (head == "PROT.CONT;") {
        // Contrast levels 0 to 6 are accepted.
        if (quint8(args[0]) > 6)
            return SimVorlaRefused("INVALID ARGUMENT");
        s.DisplayContrast = quint8(args[0]);
    } else if (head == "PROD.HWVA;") {
        // Stores the raw bytes and the dotted text derived from them; 1, 2, 5 gives "01.02.005".
        s.HardwareVersionBoardBytes = {quint8(args[0]), quint8(args[1]), quint8(args[2])};
        s.HardwareVersion = Version(s.HardwareVersionBoardBytes);
    } else if (head == "PROD.SNAW;") {
        // The board number arrives most significant byte first and is shown with a leading 'A': 42
        // gives "A42".
        s.SerialNumberBoardNumber = qFromBigEndian<quint32>(a);
        s.SerialNumberBoard = 'A' + QByteArray::number(s.SerialNumberBoardNumber);
    } else if (head == "PROT.COPY") {
        ++s.FactoryResetStateCount;
    } else if (head == "PROT.AZYR") {
        s.SmuTunnelMode = true;
    } else if (head == "PROT.BTTM") {
        s.BluetoothTestMode = true;
    } else if (head == "PROT.SN;" || head == "PROT.MANU;" || head == "PROT.DVNA;" || head == "PROT.MODL;") {
        // Only padded heads reach this branch, so the loop always finds the matching width and
        // replaces the start value.
        int minSize = 12;
        for (const tFixed &f : padded)
            if (head == f.Prefix)
                minSize = f.Size;
        const auto text = PaddedText(args, minSize);
        if (!text)
            return SimVorlaRefused("INVALID ARGUMENT");
        if (head == "PROT.SN;") {
            bool ok = false;
            // The text must be a decimal that fits an unsigned int, so "12A" is refused.
            const uint number = text->toUInt(&ok);
            if (!ok)
                return SimVorlaRefused("INVALID ARGUMENT");
            s.SerialNumber = number;
        } else if (head == "PROT.MANU;") {
            s.Manufacturer = *text;
        } else if (head == "PROT.DVNA;") {
            s.DeviceName = *text;
        } else {
            s.Model = *text;
        }
    } else {
        // The remaining heads are the three list commands. The whole list is replaced, so its
        // length may change.
        const auto values = ReadReals(args);
        if (!values)
            return SimVorlaRefused("INVALID ARGUMENT");
        (head == "PROT.COEF" ? s.Coefficients : head == "PROD.ADCA" ? s.AdcCoefficients : s.SmuModeDiffCoefficients) =
            *values;
    }
    return SimVorlaDone(true);
}

tSimAnswer tSimVorlaService::FirmwareBlock(tSimVorlaState &pState, const QByteArray &pPayload)
{
    // Every refusal, the deliberate ones below included, is counted in FirmwareBlocksRefused.
    auto refuse = [&pState] {
        ++pState.FirmwareBlocksRefused;
        return TransferAnswer(false);
    };
    // Four address bytes and one length byte are the minimum.
    if (pPayload.size() < 5)
        return refuse();
    const quint32 start = qFromBigEndian<quint32>(pPayload.constData());
    const int length = quint8(pPayload[4]);
    const QByteArray data = pPayload.mid(5);
    // FirmwareBlockRefusals maps a start address to how many more times its block is refused on
    // purpose. The entry is removed when its count reaches zero, so a later retry of that block is
    // handled normally.
    if (auto it = pState.FirmwareBlockRefusals.find(start); it != pState.FirmwareBlockRefusals.end() && *it > 0) {
        if (--*it == 0)
            pState.FirmwareBlockRefusals.erase(it);
        return refuse();
    }
    // The length byte must match the data exactly and 0 is refused, so a block holds 1 to 255
    // bytes.
    if (length < 1 || data.size() != length)
        return refuse();
    QByteArray &image = pState.FirmwareReceived;
    // The clear comes before the checks below, so a block at address 0 always continues the empty
    // image.
    if (start == 0)
        image.clear(); // a transfer always starts again at the image's first byte
    const qint64 size = image.size();
    // The block just taken may come again when its answer was lost on the way.
    if (qint64(start) + length == size && start > 0 && image.mid(start, length) == data)
        return TransferAnswer(true);
    // Otherwise the block must begin exactly at the current end, and the grown image may not
    // exceed FirmwareMaxBytes.
    if (qint64(start) != size || size + length > pState.FirmwareMaxBytes)
        return refuse();
    image += data;
    ++pState.FirmwareBlocksAccepted;
    return TransferAnswer(true);
}

tSimAnswer tSimVorlaService::Flash(tSimVorlaState &pState)
{
    if (pState.FirmwareReceived.isEmpty())
        return TransferAnswer(false);
    // The new firmware takes over; the logger memory does not survive it, and the instrument starts without
    // protected access.
    pState.FirmwareFlashed = pState.FirmwareReceived;
    pState.FirmwareReceived.clear();
    ++pState.FlashCount;
    // An empty FirmwareVersionAfterFlash leaves the version as it was.
    if (!pState.FirmwareVersionAfterFlash.isEmpty())
        pState.FirmwareVersion = pState.FirmwareVersionAfterFlash;
    pState.Logs.clear();
    pState.LogRunning = false;
    mProtectedAccess = false;
    return TransferAnswer(true);
}

tSimAnswer tSimVorlaService::Tunnel(tSimVorlaState &pState, const QByteArray &pFrame)
{
    quint8 id = 0xFF;
    quint8 error = 0;
    QByteArray payload;
    // A frame holds identifier, length byte, payload and two CRC bytes, and the length byte must
    // count exactly the bytes in between, else error 3. Identifier 1 with no payload makes a
    // four-byte frame.
    if (pFrame.size() < 4 || pFrame.size() != 2 + quint8(pFrame[1]) + 2) {
        error = 3;
    } else if (qFromBigEndian<quint16>(pFrame.constData() + pFrame.size() - 2) != Crc16(pFrame.left(pFrame.size() - 2))) {
        error = 2;
    } else {
        id = quint8(pFrame[0]);
        payload = TunnelPayload(pState, id, pFrame.mid(2, quint8(pFrame[1])), error);
    }
    // An error frame has identifier FF and the error code as its only payload byte. A good answer
    // sets the high bit of the request's identifier, so request 7 is answered as 87 hex.
    QByteArray frame;
    if (error != 0)
        frame = QByteArray() + char(0xFF) + char(1) + char(error);
    else
        frame = QByteArray() + char(id | 0x80) + char(payload.size()) + payload;
    QByteArray crc(2, '\0');
    // The answer's CRC is computed the same way, over the frame built here.
    qToBigEndian<quint16>(Crc16(frame), crc.data());
    return tSimAnswer::Binary("TRUE;" + frame + crc + '\r');
}

QByteArray tSimVorlaService::TunnelPayload(tSimVorlaState &pState, quint8 pId, const QByteArray &pPayload,
                                           quint8 &pError)
{
    auto &s = pState;
    // expect sets error 3 on a wrong payload size and never clears an error set earlier; it
    // returns whether the request may go on.
    auto expect = [&](int pSize) {
        if (pPayload.size() != pSize)
            pError = 3;
        return pError == 0;
    };
    const char *p = pPayload.constData();
    switch (pId) {
    case 1: {
        if (!expect(0))
            return {};
        // The counter rises with every request 1, but only its low byte is sent, so after 255 it
        // shows 0.
        return Real(float(mLastBar)) + Real(float(mLastC)) + char(0) + char(++mSmuCounter);
    }
    case 3:
        // Request 3 only checks for an empty payload and changes no state.
        expect(0);
        return {};
    case 7: {
        if (!expect(0))
            return {};
        QByteArray serial(4, '\0');
        qToLittleEndian<quint32>(s.SerialNumber, serial.data());
        return QByteArray() + char(2) + char(3) + serial + char(4) + char(1) + char(s.Absolute ? 0 : 1)
               + Real(float(s.RangeLowBar)) + Real(float(s.RangeHighBar)) + char(7) + Real(s.ServiceAccuracy)
               + Reals({1.0f, 0.0f, 0.0f, 0.0f});
    }
    case 8: {
        if (!expect(0))
            return {};
        QByteArray raw(8, '\0');
        // Raw counts are the last readings scaled and truncated toward zero by the conversion: 2.5
        // bar gives 250000 and 21.5 °C gives 21500.
        qToLittleEndian<qint32>(qint32(mLastBar * 100000), raw.data());
        qToLittleEndian<qint32>(qint32(mLastC * 1000), raw.data() + 4);
        return raw + Real(float(mLastBar)) + Real(float(mLastC));
    }
    case 25:
        if (!expect(1))
            return {};
        // Only 0 and 1 are accepted; any other byte gives error 4 and leaves the setting
        // unchanged.
        if (quint8(p[0]) > 1) {
            pError = 4;
            return {};
        }
        s.SmuLinearisation = p[0] == 1;
        return {};
    case 26:
        return expect(0) ? QByteArray(1, char(s.SmuLinearisation ? 1 : 0)) : QByteArray();
    case 27: {
        // The pair count is checked before the size, so a bad count gives error 4 rather than 3,
        // and an empty payload counts as 0 pairs. With 3 pairs the payload must be 25 bytes.
        const int pairs = pPayload.isEmpty() ? 0 : quint8(p[0]);
        if (pairs < 2 || pairs > 11) {
            pError = 4;
            return {};
        }
        if (!expect(1 + pairs * 8))
            return {};
        // The old table is replaced only after both checks have passed.
        s.SmuLinearisationTable.clear();
        for (int i = 0; i < pairs; ++i)
            s.SmuLinearisationTable.append({ReadReal(p + 1 + i * 8), ReadReal(p + 5 + i * 8)});
        return {};
    }
    case 28: {
        if (!expect(0))
            return {};
        // Same layout as request 27 takes: the count byte, then the two reals of each pair.
        QByteArray table(1, char(s.SmuLinearisationTable.size()));
        for (const auto &pair : s.SmuLinearisationTable)
            table += Real(pair[0]) + Real(pair[1]);
        return table;
    }
    case 29: {
        if (!expect(8))
            return {};
        const float zero = ReadReal(p), span = ReadReal(p + 4);
        // The negated range test also turns NaN into error 4. Either both values are stored or
        // neither is.
        if (!(zero >= -0.2f && zero <= 0.2f && span >= 0.8f && span <= 1.2f)) {
            pError = 4;
            return {};
        }
        s.SmuZeroCorrection = zero;
        s.SmuSpanCorrection = span;
        return {};
    }
    case 30:
        return expect(0) ? Real(s.SmuZeroCorrection) + Real(s.SmuSpanCorrection) : QByteArray();
    case 42:
        if (!expect(2))
            return {};
        // The flags are read least significant byte first and answered the same way by request 43.
        s.SmuProductionFlags = qFromLittleEndian<quint16>(p);
        return {};
    case 43: {
        if (!expect(0))
            return {};
        QByteArray flags(2, '\0');
        qToLittleEndian<quint16>(s.SmuProductionFlags, flags.data());
        return flags;
    }
    default:
        // Unknown identifiers give error 1, and Tunnel then answers with the error frame.
        pError = 1;
        return {};
    }
}

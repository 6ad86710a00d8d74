/*
 * Runs one simulated Vorla or VorlaSF6 over plain streams. Run turns the options into a
 * tSimVorlaState (family, firmware, logger, logs, access code and the shared line options) and
 * builds a tSimVorlaInstrument from it. It then reads one line at a time, turns escapes into bytes
 * with Decode, executes the command at the monotonic time, and prints the answer with Encode. The
 * state is fixed when the instrument is built, so every option has to be read before the first
 * command.
 */
#include "sim/SimVorlaConsole.h"

#include "core/TickCounter.h"
#include "sim/SimVorlaInstrument.h"

namespace {

// Prints the message and the usage to standard error and returns exit code 2, which Run passes on
// as its own result.
int Fail(const char *pMessage)
{
    std::fprintf(stderr, "velk-qvt-sim: %s\n", pMessage);
    tSimVorlaConsole::PrintUsage(stderr);
    return 2;
}

} // namespace

void tSimVorlaConsole::PrintUsage(std::FILE *pTo)
{
    std::fprintf(pTo,
                 "       velk-qvt-sim vorla | vorla-le | vorlasf6 [--firmware 01.01.007] [--no-logger]\n"
                 "                          [--logs COUNT,COUNT,...] [--access-code HHHH (default: the build's)]\n"
                 "           a simulated Vorla (HTM4400) or VorlaSF6 (RXD-700-M) on standard input and output: one\n"
                 "           command a line, \\xHH for binary bytes; answers are printed with the same escapes.\n"
                 "           Over Bluetooth the simulated Vorla instruments run inside 'velk-qvt --simulate', since\n"
                 "           the program's virtual Bluetooth backend lives in its own process.\n");
    // The options shared with the other simulators come after this family's own usage.
    std::fprintf(pTo, "%s", tSimLineOptions::Usage());
}

QByteArray tSimVorlaConsole::Decode(const QByteArray &pLine)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < pLine.size(); ++i) {
        const char c = pLine[i];
        // A backslash at the very end of the line, or one not followed by a known escape, goes
        // into the bytes unchanged.
        if (c != '\\' || i + 1 >= pLine.size()) {
            bytes += c;
            continue;
        }
        const char next = pLine[i + 1];
        // "\xHH" needs both hex digits on the line: i+2 and i+3 must exist. If they do not parse,
        // the backslash is kept and the 'x' and the digits follow as plain bytes; for example,
        // "\xZZ" stays four bytes.
        if (next == 'x' && i + 3 < pLine.size()) {
            bool ok = false;
            const int value = pLine.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                // For example, "PROT.WREN;\x5A\xC3" becomes the ten text bytes followed by 0x5A
                // and 0xC3.
                bytes += char(value);
                i += 3;
                continue;
            }
        }
        if (next == 'r' || next == 'n' || next == '\\') {
            bytes += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
            ++i;
            continue;
        }
        bytes += c;
    }
    return bytes;
}

QByteArray tSimVorlaConsole::Encode(const QByteArray &pAnswer, qsizetype pMaxBytes)
{
    QByteArray text;
    for (qsizetype i = 0; i < std::min(pAnswer.size(), pMaxBytes); ++i) {
        const unsigned char c = static_cast<unsigned char>(pAnswer[i]);
        // Only the carriage return and the backslash get letter escapes. A line feed, like every
        // other byte outside 0x20 to 0x7E, shows as \x0A, with two upper-case hex digits.
        if (c == '\r')
            text += "\\r";
        else if (c == '\\')
            text += "\\\\";
        else if (c >= 0x20 && c < 0x7F)
            text += char(c);
        else
            text += "\\x" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    }
    // When the answer is cut at pMaxBytes, the note gives the full length of the bytes passed in.
    if (pAnswer.size() > pMaxBytes)
        text += " ... (" + QByteArray::number(pAnswer.size()) + " bytes)";
    return text;
}

int tSimVorlaConsole::Run(const QString &pFamily, const QStringList &pArgs, std::FILE *pIn, std::FILE *pOut)
{
    // "vorla-le" builds the same Vorla state as "vorla"; the only difference here is the
    // pairing-number hint it prints.
    const bool sf6 = pFamily == QLatin1String("vorlasf6");
    const bool lowEnergy = pFamily == QLatin1String("vorla-le");
    tSimVorlaState state = tSimVorlaState::Factory(sf6 ? tSimVorlaState::VorlaSF6 : tSimVorlaState::Vorla);
    // One log of 100 values unless --logs replaces the list.
    QList<std::uint32_t> logs {100};
    QByteArray accessCode = tSimVorlaService::BuildAccessCode();
    tSimLineOptions line;
    for (qsizetype i = 0; i < pArgs.size(); ++i) {
        const QString &arg = pArgs[i];
        // Reading an option's value moves i past it; when no value follows, the value is empty and
        // the option's own check rejects it.
        auto value = [&]() -> QString { return i + 1 < pArgs.size() ? pArgs[++i] : QString(); };
        QString lineError;
        // The shared line options get the first look at each argument; an argument they reject
        // ends the run before this family's options are tried.
        const auto taken = line.Take(arg, value, lineError);
        if (taken == tSimLineOptions::Bad)
            return Fail(qPrintable(lineError));
        if (taken == tSimLineOptions::Taken)
            continue;
        if (arg == QLatin1String("--firmware")) {
            const QString version = value();
            // Only the shape is checked, nine characters with two dots as in "01.01.007"; the
            // digits themselves are not checked.
            if (version.size() != 9 || version.count(QLatin1Char('.')) != 2)
                return Fail("--firmware needs a version such as 01.01.007");
            state.FirmwareVersion = version.toLatin1();
        } else if (arg == QLatin1String("--no-logger")) {
            state.HasLogger = false;
        } else if (arg == QLatin1String("--logs")) {
            logs.clear();
            // Empty parts are skipped, so "--logs ," leaves no logs.
            for (const QString &item : value().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const uint count = item.toUInt(&ok);
                if (!ok || count > 10000000)
                    return Fail("--logs needs value counts up to 10000000, separated by commas");
                logs << count;
            }
        } else if (arg == QLatin1String("--access-code")) {
            const QByteArray hex = value().toLatin1();
            accessCode = QByteArray::fromHex(hex);
            // Both checks are needed. fromHex skips characters that are not hex digits, so "12zz"
            // decodes to one byte and "1 2 3 4" to two, and only the pair of checks rejects both.
            if (hex.size() != 4 || accessCode.size() != 2)
                return Fail("--access-code needs four hexadecimal digits");
        } else {
            return Fail(qPrintable(QStringLiteral("unknown argument %1").arg(arg)));
        }
    }
    // Logs are made after all options have been read, so --no-logger wins wherever it stands and
    // the samples follow the family chosen.
    state.Logs = state.HasLogger ? tSimVorlaState::SampleLogs(state.Family, logs) : QList<tSimVorlaLog>();

    state.SensorError = line.SensorError;
    state.PressureSource = line.StartSource();
    tSimVorlaInstrument instrument(state, accessCode);
    std::fprintf(stderr, "velk-qvt-sim: simulated %s %s, firmware %s%s; one command a line, Ctrl-D ends\n",
                 state.ModelName().constData(), QByteArray::number(state.SerialNumber).constData(),
                 state.FirmwareVersion.constData(), state.HasLogger ? "" : ", no logger");
    if (lowEnergy)
        std::fprintf(stderr, "velk-qvt-sim: over Bluetooth Low Energy its pairing number is 123456 (40 E2 01 00)\n");

    char buffer[65536];
    // A line longer than the buffer arrives in several reads, and each read is executed as a
    // command of its own.
    while (std::fgets(buffer, sizeof buffer, pIn)) {
        QByteArray line(buffer);
        // Both "\n" and "\r\n" line ends are dropped; a carriage return that the command needs
        // must be written as \r.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const tSimAnswer answer = instrument.Execute(Decode(line), MonotonicMs());
        // The same limit of 512 is used for the read and for Encode, so Encode never adds its own
        // note. The note here gives the full answer length, including streamed log data that was
        // never read.
        const qsizetype shown = std::min<qint64>(answer.Length(), 512);
        QByteArray bytes = answer.Read(0, shown);
        QByteArray text = Encode(bytes, shown);
        if (answer.Length() > shown)
            text += " ... (" + QByteArray::number(answer.Length()) + " bytes)";
        std::fprintf(pOut, "%s\n", text.constData());
        std::fflush(pOut);
    }
    return 0;
}

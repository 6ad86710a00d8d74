#include "cli/CliOutput.h"

#include "cli/CliOutputError.h"
#include "core/OutputFile.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {
QByteArray *gCapturedOut = nullptr;
QByteArray *gCapturedErr = nullptr;
// The system's error of the first write to standard output that failed; 0 while none did.
int gOutputFailure = 0;

[[noreturn]] void FailOutput(int pErrno)
{
    if (pErrno == EPIPE) {
        // The reader has gone ("| head"): the SIGPIPE that came with the error asks the command to end, as a
        // terminate does (CliInterrupt). Blocked by whoever started the program, it is pending and arrives here.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
    }
    gOutputFailure = pErrno;
    throw eCliOutputError(tOutputFile::Reason(pErrno));
}

// Every byte of standard output goes through here, unbuffered: what a write returns is what reached the target.
// After a failure nothing more is written, so the output has no hole in it where the failure was.
void WriteOut(const QByteArray &pBytes)
{
    if (gCapturedOut) {
        gCapturedOut->append(pBytes);
        return;
    }
    if (gOutputFailure != 0)
        FailOutput(gOutputFailure);
    qsizetype done = 0;
    while (done < pBytes.size()) {
        const ssize_t written = ::write(STDOUT_FILENO, pBytes.constData() + done, size_t(pBytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            FailOutput(written < 0 ? errno : ENOSPC);
        done += written;
    }
}

// Messages: a failure to write them has nowhere to be told.
void WriteError(const QByteArray &pBytes)
{
    if (gCapturedErr) {
        gCapturedErr->append(pBytes);
        return;
    }
    std::fwrite(pBytes.constData(), 1, size_t(pBytes.size()), stderr);
    std::fflush(stderr);
}

bool gProgressOpen = false;

bool IsControl(char16_t pCode)
{
    return pCode < 0x20 || (pCode >= 0x7F && pCode <= 0x9F);
}

// Marks that reorder the text around them (a right-to-left override turns "gnp.exe" into what looks like "exe.png"):
// a name from the radio or the instrument must not rearrange the terminal's line.
bool IsBidiControl(char32_t pCode)
{
    return pCode == 0x061C || pCode == 0x200E || pCode == 0x200F || (pCode >= 0x202A && pCode <= 0x202E) ||
           (pCode >= 0x2066 && pCode <= 0x2069);
}

// The bidirectional control whose UTF-8 form starts at pAt, or 0.
char32_t BidiControlAt(const QByteArray &pBytes, qsizetype pAt)
{
    const auto byte = [&](qsizetype pIndex) {
        return pIndex < pBytes.size() ? char32_t(static_cast<unsigned char>(pBytes.at(pIndex))) : char32_t(0);
    };
    char32_t code = 0;
    if (byte(pAt) == 0xD8 && byte(pAt + 1) == 0x9C)
        code = 0x061C;
    else if (byte(pAt) == 0xE2 && (byte(pAt + 1) & 0xC0) == 0x80 && (byte(pAt + 2) & 0xC0) == 0x80)
        code = ((byte(pAt + 1) & 0x3F) << 6 | (byte(pAt + 2) & 0x3F)) | 0x2000;
    return IsBidiControl(code) ? code : 0;
}

// A byte of a file name that is not UTF-8 travels as a lone surrogate U+DC80..U+DCFF (CliFiles.h).
bool IsEscapedByte(char16_t pCode)
{
    return pCode >= 0xDC80 && pCode <= 0xDCFF;
}

QString Escaped(const QString &pText, bool pKeepTabs)
{
    QString line;
    line.reserve(pText.size());
    for (const QChar c : pText) {
        const char16_t code = c.unicode();
        if (pKeepTabs && code == u'\t')
            line += c;
        else if (IsControl(code) || IsEscapedByte(code))
            line += QStringLiteral("\\x%1").arg(code & 0xFF, 2, 16, QChar(u'0'));
        else if (IsBidiControl(code))
            line += QStringLiteral("\\u%1").arg(code, 4, 16, QChar(u'0'));
        else
            line += c;
    }
    return line;
}
}

QString tCliOutput::Printable(const QString &pText)
{
    return Escaped(pText, false);
}

QByteArray tCliOutput::TerminalSafeJson(const QByteArray &pJson)
{
    QByteArray safe;
    safe.reserve(pJson.size());
    for (qsizetype i = 0; i < pJson.size(); ++i) {
        const auto byte = static_cast<unsigned char>(pJson.at(i));
        if (byte == 0x7F) {
            safe += "\\u007f";
        } else if (byte == 0xC2 && i + 1 < pJson.size() && static_cast<unsigned char>(pJson.at(i + 1)) >= 0x80
                   && static_cast<unsigned char>(pJson.at(i + 1)) <= 0x9F) {
            safe += QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(pJson.at(i + 1)), 16);
            ++i;
        } else if (const char32_t bidi = BidiControlAt(pJson, i)) {
            safe += QByteArray("\\u") + QByteArray::number(uint(bidi), 16).rightJustified(4, '0');
            i += bidi < 0x800 ? 1 : 2;
        } else {
            safe += char(byte);
        }
    }
    return safe;
}

void tCliOutput::Line(const QString &pText)
{
    WriteOut((Escaped(pText, true) + u'\n').toUtf8());
}

void tCliOutput::Raw(const QByteArray &pBytes)
{
    static const bool terminal = isatty(STDOUT_FILENO) == 1;
    if (!terminal || gCapturedOut) {
        WriteOut(pBytes);
        return;
    }
    QByteArray safe;
    safe.reserve(pBytes.size());
    for (const char c : pBytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F)
            safe += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        else
            safe += c;
    }
    WriteOut(safe);
}

void tCliOutput::ErrorLine(const QString &pText)
{
    ProgressDone();
    // An error may quote an instrument's answer, which can hold any byte: control characters are written as
    // escapes, so the message stays one line.
    WriteError((Printable(pText) + u'\n').toUtf8());
}

void tCliOutput::Fields(const QList<std::pair<QString, QString>> &pFields)
{
    qsizetype width = 0;
    for (const auto &field : pFields)
        width = std::max(width, Printable(field.first).size());
    for (const auto &field : pFields)
        Line(QStringLiteral("%1 %2").arg(Printable(field.first) + u':', -int(width + 1)).arg(Printable(field.second)));
}

bool tCliOutput::ProgressShown()
{
    static const bool terminal = isatty(STDERR_FILENO) == 1;
    return terminal;
}

void tCliOutput::Progress(const QString &pLabel, int pPercent)
{
    if (!ProgressShown())
        return;
    constexpr int cWidth = 40;
    const int percent = std::clamp(pPercent, 0, 100);
    // A Vorla reports every chunk of a transfer: the bar is drawn again only when it changes.
    static QString lastLabel;
    static int lastPercent = -1;
    if (gProgressOpen && pLabel == lastLabel && percent == lastPercent)
        return;
    lastLabel = pLabel;
    lastPercent = percent;
    const int filled = percent * cWidth / 100;
    const QString bar = QString(filled, u'#') + QString(cWidth - filled, u' ');
    WriteError(QStringLiteral("\r%1 [%2] %3%").arg(pLabel, bar).arg(percent, 3).toUtf8());
    gProgressOpen = true;
}

void tCliOutput::ProgressDone()
{
    if (!gProgressOpen)
        return;
    gProgressOpen = false;
    WriteError("\n");
}

void tCliOutput::Finish()
{
    if (gCapturedOut)
        return;
    if (gOutputFailure != 0)
        FailOutput(gOutputFailure);
    // Nothing should be waiting in the C library's buffer; whatever is goes out now and is checked as well.
    if (std::fflush(stdout) != 0)
        FailOutput(errno);
    if (std::ferror(stdout))
        FailOutput(EIO);
    // A file system may report a write that failed only when the file is closed (a network share, a quota).
    // Not open at all (EBADF), it took nothing, and a command that wrote nothing has not failed.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR && errno != EBADF)
        FailOutput(errno);
}

void tCliOutput::ReserveStandardDescriptors()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number: the one missing. Opened for the other direction, so a write to standard output
        // fails as it would have (and is told), and so does a read of standard input.
        const int opened = ::open("/dev/null", (descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

void tCliOutput::CaptureInto(QByteArray *pOut, QByteArray *pErr)
{
    gCapturedOut = pOut;
    gCapturedErr = pErr;
}

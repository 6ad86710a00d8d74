#include "core/InputFile.h"

#include "core/Exception.h"
#include "core/FileName.h"
#include "core/StreamWait.h"
#include "core/TickCounter.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Refuse(const QString &pReason) { throw eException(pReason); }

QString SystemReason(int pErrno) { return QString::fromLocal8Bit(std::strerror(pErrno)); }

struct tHandle
{
    int Value = -1;
    ~tHandle()
    {
        if (Value >= 0)
            ::close(Value);
    }
};

} // namespace

QByteArray tInputFile::Read(const QString &pFileName, qsizetype pMaxBytes, int pTimeoutMs)
{
    const QByteArray path = FileName::Encode(pFileName);
    tHandle handle;
    handle.Value = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle.Value < 0)
        Refuse(SystemReason(errno));
    struct stat info{};
    if (::fstat(handle.Value, &info) != 0)
        Refuse(SystemReason(errno));
    if (S_ISDIR(info.st_mode))
        Refuse(QCoreApplication::translate("tInputFile", "es ist ein Ordner"));
    const bool stream = S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode);
    if (!stream && !S_ISREG(info.st_mode))
        Refuse(QCoreApplication::translate("tInputFile", "es ist weder eine Datei noch eine Pipe noch ein Gerät"));

    const qsizetype limit = pMaxBytes + 1;
    QByteArray bytes;
    const tTickCount start = GetTickCount32();
    while (bytes.size() < limit) {
        // A pipe is read only once it has something to give: before its writer has come, a read would take the
        // empty pipe for its end.
        const int elapsed = int(TicksSince(start));
        if (stream && (elapsed >= pTimeoutMs || !StreamWait::Wait(handle.Value, POLLIN, pTimeoutMs - elapsed))) {
            const int seconds = (pTimeoutMs + 999) / 1000;
            Refuse(bytes.isEmpty()
                       ? QCoreApplication::translate("tInputFile", "aus der Pipe kam in %1 s nichts (kein Programm "
                                                                   "schreibt hinein)").arg(seconds)
                       : QCoreApplication::translate("tInputFile", "die Pipe brachte ihren Inhalt nicht innerhalb "
                                                                   "von %1 s").arg(seconds));
        }
        char chunk[16 * 1024];
        const ssize_t got = ::read(handle.Value, chunk, size_t(std::min<qsizetype>(sizeof chunk, limit - bytes.size())));
        if (got > 0)
            bytes.append(chunk, got);
        else if (got == 0)
            break; // the end of the file, or every writer of the pipe has closed it
        else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            Refuse(SystemReason(errno));
    }
    return bytes;
}

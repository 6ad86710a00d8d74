#include "hardware/serial/COMPort.h"

#include "core/EndSignals.h"
#include "core/TickCounter.h"
#include "hardware/serial/LineSettings.h"
#include "hardware/serial/SerialPortNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace
{
// The handles of this process's open ports, for the signal handler: plain atomics, no locks, no allocation. A slot
// holds a handle plus one, so the zero it starts with means free.
std::atomic<int> gExclusiveHandles[32];

void RegisterExclusive(int pHandle)
{
    for (auto &slot : gExclusiveHandles) {
        int free = 0;
        if (slot.compare_exchange_strong(free, pHandle + 1))
            return;
    }
}

void UnregisterExclusive(int pHandle)
{
    for (auto &slot : gExclusiveHandles) {
        int held = pHandle + 1;
        if (slot.compare_exchange_strong(held, 0))
            return;
    }
}

void ReleaseAndEnd(int pSignal)
{
    tCOMPort::ReleaseExclusiveModes();
    std::signal(pSignal, SIG_DFL);
    std::raise(pSignal);
}

// Whether some process holds the lock that an open port takes on the device (the kernel's list of locks names
// the locked file by its device and inode). A device in exclusive mode without such a lock was left so by a
// program that is gone.
bool DeviceLocked(const struct stat &pDevice)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return true; // cannot tell: assume the ordinary case
    const QByteArray wanted = QByteArray::number(major(pDevice.st_dev), 16).rightJustified(2, '0') + ':' +
                              QByteArray::number(minor(pDevice.st_dev), 16).rightJustified(2, '0') + ':' +
                              QByteArray::number(qulonglong(pDevice.st_ino));
    // The list is short; read bounded all the same (its size shows as 0, so it is read until the end comes).
    QByteArray text;
    while (text.size() < 4 * 1024 * 1024) {
        const QByteArray piece = locks.read(64 * 1024);
        if (piece.isEmpty())
            break;
        text += piece;
    }
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields.at(1) == "FLOCK" && fields.at(5) == wanted)
            return true;
    }
    return false;
}
} // namespace

namespace
{

constexpr std::uint32_t MaxReadBytes = 65536;
constexpr std::uint32_t SmallReadBytes = 4096;

// The driver's count of received bytes not read yet; 0 when it cannot tell.
std::uint32_t BytesWaiting(int pHandle)
{
    int waiting = 0;
    if (::ioctl(pHandle, FIONREAD, &waiting) != 0 || waiting < 0)
        return 0;
    return std::uint32_t(waiting);
}

QString ErrnoText(int pErrno)
{
    return QString::fromLocal8Bit(std::strerror(pErrno));
}

// Slaves of the pseudo-terminal pairs (/dev/pts/N) have these majors; they have no entry in sysfs.
constexpr unsigned cPtySlaveFirstMajor = 136;
constexpr unsigned cPtySlaveMajors = 8;
// /dev/tty, /dev/console and /dev/ptmx: the caller's own terminal, the system console and the pair factory.
constexpr unsigned cTtyAuxMajor = 5;

// Whether a device number belongs to a terminal line (a UART, a USB serial adapter, a pseudo-terminal's slave)
// rather than to any other character device, which must not even be opened: opening some (a watchdog, say) has
// effects of its own.
bool IsSerialKind(dev_t pDevice)
{
    const unsigned major = ::major(pDevice);
    if (major >= cPtySlaveFirstMajor && major < cPtySlaveFirstMajor + cPtySlaveMajors)
        return true;
    if (major == cTtyAuxMajor)
        return false;
    const QString subsystem =
        QFileInfo(QStringLiteral("/sys/dev/char/%1:%2/subsystem").arg(major).arg(::minor(pDevice))).symLinkTarget();
    return QFileInfo(subsystem).fileName() == QLatin1String("tty");
}

// Whether a running process has this terminal as its controlling terminal: then it is somebody's session (a
// terminal window, a login on a serial console), not an instrument, and writing commands into it or changing its
// settings would disturb that session. A port link left behind by a simulated instrument that was killed may
// point at a pseudo-terminal that a new terminal window got since.
bool IsControllingTerminal(dev_t pDevice)
{
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes)
    {
        if (process.isEmpty() || !process.at(0).isDigit())
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.read(1024);
        // pid (comm) state ppid pgrp session tty_nr ...; the command name may hold blanks and parentheses.
        const qsizetype nameEnd = line.lastIndexOf(')');
        if (nameEnd < 0)
            continue;
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        if (fields.size() < 5)
            continue;
        bool ok = false;
        const unsigned long ttyNumber = fields.at(4).toULong(&ok);
        if (!ok || ttyNumber == 0)
            continue;
        // The kernel's encoding of tty_nr: minor bits 0-7 and 20-31, major bits 8-19.
        const unsigned major = (ttyNumber >> 8) & 0xFFF;
        const unsigned minor = (ttyNumber & 0xFF) | ((ttyNumber >> 12) & 0xFFF00);
        if (major == ::major(pDevice) && minor == ::minor(pDevice))
            return true;
    }
    return false;
}

} // namespace

tCOMPort::tCOMPort(std::uint16_t pComPort, std::uint32_t pBaudRate, std::uint8_t pDataBits, tStopBits pStopBits,
                   tParity pParity, bool pRTS)
    : mBaudRate(pBaudRate), mComPort(pComPort), mDataBits(pDataBits), mStopBits(pStopBits), mParity(pParity), mRTS(pRTS)
{
}

tCOMPort::~tCOMPort()
{
    Disconnect();
}

QString tCOMPort::DevicePath() const
{
    return DevicePathForPortNumber(mComPort);
}

bool tCOMPort::Connect()
{
    std::lock_guard lock(mCSHandle);
    if (IsConnected())
        return true;

    const QString port = QStringLiteral("COM%1").arg(mComPort);
    const QString path = DevicePath();
    if (path.isEmpty())
    {
        SetError(QCoreApplication::translate("tCOMPort", "Der Anschluss %1 ist keinem Gerät zugeordnet.").arg(port));
        return false;
    }

    // Only a terminal line is opened: a port link may point anywhere (a stale one at a device that is gone and whose
    // name was given to something else since).
    struct stat device{};
    if (::stat(QFile::encodeName(path).constData(), &device) == 0
        && (!S_ISCHR(device.st_mode) || !IsSerialKind(device.st_rdev)))
    {
        SetError(QCoreApplication::translate("tCOMPort", "Der Anschluss %1 (%2) ist keine serielle Schnittstelle.")
                     .arg(port, path));
        return false;
    }

    // Non-blocking: the open must not wait for a carrier, and reads must return at once with what has arrived.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
    {
        const int error = errno;
        if (error == EACCES || error == EPERM)
            SetError(QCoreApplication::translate(
                         "tCOMPort",
                         "Keine Berechtigung für den Anschluss %1 (%2). Der Benutzer muss Mitglied der Gruppe "
                         "\"dialout\" sein; nach dem Aufnehmen in die Gruppe neu anmelden.")
                         .arg(port, path));
        else if (error == ENOENT || error == ENODEV || error == ENXIO)
            SetError(
                QCoreApplication::translate("tCOMPort", "Der Anschluss %1 (%2) ist nicht vorhanden.").arg(port, path));
        else if (error == EBUSY && !DeviceLocked(device))
            SetError(QCoreApplication::translate(
                         "tCOMPort", "Der Anschluss %1 (%2) ist noch für ein Programm reserviert, das nicht mehr "
                                     "läuft. Trennen Sie das Gerät kurz vom Rechner (einen simulierten Anschluss: "
                                     "Simulator neu starten).")
                         .arg(port, path));
        else if (error == EBUSY)
            SetError(QCoreApplication::translate(
                         "tCOMPort", "Der Anschluss %1 (%2) wird bereits von einem anderen Programm verwendet.")
                         .arg(port, path));
        else
            SetError(QCoreApplication::translate("tCOMPort", "Der Anschluss %1 (%2) kann nicht geöffnet werden: %3")
                         .arg(port, path, ErrnoText(error)));
        return false;
    }

    // A port belongs to one program at a time: two programs talking to one instrument would mix their answers.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        ::close(handle);
        if (error == EWOULDBLOCK)
            SetError(QCoreApplication::translate(
                         "tCOMPort", "Der Anschluss %1 (%2) wird bereits von einem anderen Programm verwendet.")
                         .arg(port, path));
        else
            SetError(QCoreApplication::translate("tCOMPort", "Der Anschluss %1 (%2) kann nicht reserviert werden: %3")
                         .arg(port, path, ErrnoText(error)));
        return false;
    }

    // Checked on the open handle, which cannot be swapped for another device behind our back.
    struct stat opened{};
    if (::fstat(handle, &opened) != 0 || !S_ISCHR(opened.st_mode) || !IsSerialKind(opened.st_rdev)
        || !::isatty(handle))
    {
        ::close(handle);
        SetError(QCoreApplication::translate("tCOMPort", "Der Anschluss %1 (%2) ist keine serielle Schnittstelle.")
                     .arg(port, path));
        return false;
    }
    if (IsControllingTerminal(opened.st_rdev))
    {
        ::close(handle);
        SetError(QCoreApplication::translate(
                     "tCOMPort", "Der Anschluss %1 (%2) ist das Terminal einer laufenden Sitzung, kein Gerät.")
                     .arg(port, path));
        return false;
    }

    // The lock keeps out programs that ask for it; the terminal's exclusive mode also refuses a plain open by anybody
    // else (the system administrator excepted), so no other program can take the answer bytes while we hold the
    // port.
    if (::ioctl(handle, TIOCEXCL) != 0)
    {
        const int error = errno;
        ::close(handle);
        SetError(QCoreApplication::translate("tCOMPort", "Der Anschluss %1 (%2) kann nicht reserviert werden: %3")
                     .arg(port, path, ErrnoText(error)));
        return false;
    }

    // The line settings found are given back on closing: the device may be somebody else's afterwards.
    if (::tcgetattr(handle, &mOriginalSettings) != 0)
    {
        const int error = errno;
        ::ioctl(handle, TIOCNXCL);
        ::close(handle);
        SetError(QCoreApplication::translate("tCOMPort", "Der Anschluss %1 (%2) kann nicht eingestellt werden: %3")
                     .arg(port, path, ErrnoText(error)));
        return false;
    }

    QString error;
    if (!Configure(handle, error))
    {
        ::tcsetattr(handle, TCSANOW, &mOriginalSettings);
        ::ioctl(handle, TIOCNXCL);
        ::close(handle);
        SetError(QCoreApplication::translate("tCOMPort", "Der Anschluss %1 (%2) kann nicht eingestellt werden: %3")
                     .arg(port, path, error));
        return false;
    }

    mHandle = handle;
    RegisterExclusive(handle);
    mLastError.clear();
    return true;
}

void tCOMPort::ReleaseExclusiveModes() noexcept
{
    for (auto &slot : gExclusiveHandles) {
        const int held = slot.load();
        if (held != 0)
            ::ioctl(held - 1, TIOCNXCL);
    }
}

void tCOMPort::ReleaseExclusiveModesOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        struct sigaction action{};
        action.sa_handler = ReleaseAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

bool tCOMPort::Configure(int pHandle, QString &pError) const
{
    termios settings{};
    if (::tcgetattr(pHandle, &settings) != 0)
    {
        pError = ErrnoText(errno);
        return false;
    }

    if (!ApplyLineSettings(settings, mBaudRate, mDataBits, mStopBits, mParity, pError))
        return false;
    if (::tcsetattr(pHandle, TCSANOW, &settings) != 0)
    {
        pError = ErrnoText(errno);
        return false;
    }

    const int rts = TIOCM_RTS;
    if (::ioctl(pHandle, mRTS ? TIOCMBIS : TIOCMBIC, &rts) != 0)
    {
        // A pseudo-terminal (a simulated instrument, a network serial bridge) has no modem lines, and its driver
        // refuses the request as not applicable; that is no reason to refuse the port. A real UART that fails here
        // is broken, though.
        const int error = errno;
        if (error != ENOTTY && error != EINVAL)
        {
            pError = QCoreApplication::translate("tCOMPort", "RTS kann nicht gesetzt werden: %1").arg(ErrnoText(error));
            return false;
        }
    }
    return true;
}

void tCOMPort::Disconnect()
{
    std::lock_guard lock(mCSHandle);
    if (IsConnected())
        CloseHandle();
}

void tCOMPort::CloseHandle()
{
    // Bytes still on their way out are dropped rather than waited for: a stalled line must not block closing.
    ::tcflush(mHandle, TCOFLUSH);
    ::tcsetattr(mHandle, TCSANOW, &mOriginalSettings);
    ::ioctl(mHandle, TIOCNXCL);
    UnregisterExclusive(mHandle);
    ::close(mHandle); // also releases the lock
    mHandle = InvalidHandle;
}

bool tCOMPort::IsConnected()
{
    int handle;
    {
        std::lock_guard lock(mCSHandle);
        handle = mHandle;
    }
    return handle != InvalidHandle;
}

bool tCOMPort::Write(const QByteArray &pData)
{
    std::lock_guard lock(mCSHandle);
    if (mHandle == InvalidHandle && !Connect())
        return false;

    const char *data = pData.constData();
    qsizetype left = pData.size();
    tTickCount lastProgress = GetTickCount32();
    while (left > 0)
    {
        const ssize_t written = ::write(mHandle, data, static_cast<size_t>(left));
        if (written > 0)
        {
            data += written;
            left -= written;
            lastProgress = GetTickCount32();
            continue;
        }
        const int error = written < 0 ? errno : EAGAIN;
        if (error == EINTR)
            continue;
        if (error != EAGAIN && error != EWOULDBLOCK)
        {
            SetError(QCoreApplication::translate("tCOMPort", "Schreiben auf COM%1 fehlgeschlagen: %2")
                         .arg(mComPort)
                         .arg(ErrnoText(error)));
            return false;
        }
        // The output buffer is full: wait until the port takes bytes again, but not forever.
        const tTickCount waited = TicksSince(lastProgress);
        if (waited >= static_cast<tTickCount>(mWriteStallTimeoutMs))
        {
            SetError(QCoreApplication::translate(
                         "tCOMPort", "Schreiben auf COM%1 fehlgeschlagen: der Anschluss nimmt keine Daten an")
                         .arg(mComPort));
            return false;
        }
        // A program that is to end does not wait for a stalled port.
        if (tEndSignals::Requested())
        {
            SetError(QCoreApplication::translate("tCOMPort", "Schreiben auf COM%1 abgebrochen: das Programm wird beendet")
                         .arg(mComPort));
            return false;
        }
        pollfd wait{mHandle, POLLOUT, 0};
        const int ready =
            ::poll(&wait, 1, std::min(mWriteStallTimeoutMs - static_cast<int>(waited), tEndSignals::cLookMs));
        if (ready > 0 && (wait.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(wait.revents & POLLOUT))
        {
            SetError(QCoreApplication::translate(
                         "tCOMPort", "Schreiben auf COM%1 fehlgeschlagen: die Verbindung zum Gerät ist unterbrochen")
                         .arg(mComPort));
            return false;
        }
    }
    return true;
}

QByteArray tCOMPort::Read(std::uint32_t pNumberBytes)
{
    std::lock_guard lock(mCSHandle);
    QByteArray result;
    if (mHandle == InvalidHandle && !Connect())
        return result;
    if (pNumberBytes == 0)
        return result;

    // A terminal never hands over more than its input buffer in one read, so a huge request needs no huge buffer.
    // Small reads (every exchange's) go through the stack, so the answer's bytes get an allocation of their own
    // size instead of a large one cut down.
    const std::uint32_t wanted = std::min<std::uint32_t>(pNumberBytes, MaxReadBytes);
    char small[SmallReadBytes];
    QByteArray large;
    if (wanted > SmallReadBytes)
        large = QByteArray(static_cast<qsizetype>(wanted), Qt::Uninitialized);
    char *target = large.isNull() ? small : large.data();
    ssize_t got;
    do
        got = ::read(mHandle, target, wanted);
    while (got < 0 && errno == EINTR);
    if (got > 0 && large.isNull())
        result = QByteArray(small, static_cast<qsizetype>(got));
    else if (got > 0)
    {
        large.truncate(got);
        result = std::move(large);
    }
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        SetError(QCoreApplication::translate("tCOMPort", "Lesen von COM%1 fehlgeschlagen: %2")
                     .arg(mComPort)
                     .arg(ErrnoText(errno)));
    return result;
}

void tCOMPort::FlushInBuffer()
{
    std::lock_guard lock(mCSHandle);
    // A peer that sends without end would keep this loop going for ever: at most what a few input buffers hold is
    // discarded, and whatever comes after that is the next answer's problem.
    std::uint32_t discarded = 0;
    while (discarded < cMaxFlushBytes && Read(512).size() >= 512)
        discarded += 512;
}

tCOMPortWait tCOMPort::WaitForInput(int pTimeoutMs)
{
    int handle;
    {
        std::lock_guard lock(mCSHandle);
        handle = mHandle;
    }
    if (handle == InvalidHandle)
        return tCOMPortWait::Gone;

    pollfd wait{handle, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&wait, 1, pTimeoutMs < 0 ? 0 : pTimeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready == 0)
        return tCOMPortWait::Timeout;
    if (ready > 0 && (wait.revents & (POLLHUP | POLLERR | POLLNVAL)))
    {
        // A hung-up terminal (unplugged adapter, pseudo-terminal whose other side closed) also says "readable",
        // and its reads then give nothing for ever. Bytes that arrived before the hang-up are still handed out;
        // after them the port is gone, so a caller closes it and opens the device anew instead of using a dead
        // handle once more.
        if ((wait.revents & POLLIN) && BytesWaiting(handle) > 0)
            return tCOMPortWait::Readable;
        return tCOMPortWait::Gone;
    }
    if (ready > 0 && (wait.revents & POLLIN))
        return tCOMPortWait::Readable;
    return tCOMPortWait::Gone;
}

std::uint32_t tCOMPort::InputWaiting()
{
    std::lock_guard lock(mCSHandle);
    return mHandle == InvalidHandle ? 0 : BytesWaiting(mHandle);
}

QString tCOMPort::LastError() const
{
    std::lock_guard lock(mCSHandle);
    return mLastError;
}

void tCOMPort::SetError(const QString &pText)
{
    std::lock_guard lock(mCSHandle);
    mLastError = pText;
}

void tCOMPort::SetWriteStallTimeout(int pMilliseconds)
{
    std::lock_guard lock(mCSHandle);
    mWriteStallTimeoutMs = pMilliseconds > 0 ? pMilliseconds : 1;
}

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <mutex>

#include <termios.h>

// Stop bits and parity of a serial line; the ordinal values are the line-setting codes the instruments' manuals use.
enum class tStopBits : std::uint8_t
{
    One = 0,
    OnePointFive = 1, // only with 5 data bits, as on any UART
    Two = 2,
};

enum class tParity : std::uint8_t
{
    None = 0,
    Odd = 1,
    Even = 2,
    Mark = 3,
    Space = 4,
};

// Result of waiting for input on an open port.
enum class tCOMPortWait
{
    Readable, // bytes have arrived (or the driver has something to report: read to find out)
    Timeout,  // nothing arrived in the time given
    Gone,     // the port is closed, or the device behind it has hung up (unplugged, peer of a pty closed)
};

// One serial port, chosen by its number (1 = COM1; see SerialPortNames.h for the device it maps to).
//
// - A read never waits: it returns at once with the bytes already received, possibly none.
// - A write hands over every byte or reports false.
// - Reading or writing on a closed port first tries to open it.
// - Failures are told by Boolean results and empty reads only; LastError() keeps a readable text of the last one.
//
// Every operation holds the port's re-entrant lock from start to end, so reads, writes, opening and closing of one
// port never overlap. The lock covers single operations, not a command and its answer.
class tCOMPort
{
public:
    // The value of mHandle while the port is closed.
    static constexpr int InvalidHandle = -1;

    // A write gives up when the port has taken no byte for this long (a stalled port must not block forever).
    static constexpr int DefaultWriteStallTimeoutMs = 10000;

    // Stores the settings; does not touch the port.
    tCOMPort(std::uint16_t pComPort, std::uint32_t pBaudRate, std::uint8_t pDataBits, tStopBits pStopBits,
             tParity pParity, bool pRTS);
    ~tCOMPort();

    tCOMPort(const tCOMPort &) = delete;
    tCOMPort &operator=(const tCOMPort &) = delete;

    // Opens the port for exclusive use and applies the line settings; true if the port is open afterwards (also when
    // it already was: nothing is re-applied then). Only a terminal line (UART, USB serial adapter, pseudo-terminal)
    // is opened, and none that is the controlling terminal of a running session. While open, the port is locked
    // (flock) and in the terminal's exclusive mode, so another program's open fails; closing gives back the line
    // settings found on opening.
    bool Connect();
    // Closes the port if it is open.
    void Disconnect();

    // Takes every open port of this process out of the terminal's exclusive mode. The mode belongs to the device,
    // not to the process: a program that ends without closing its port leaves it set for as long as anything
    // else keeps the device open (a simulator's pseudo-terminal), and nobody but the administrator can open it
    // then. Safe to call from a signal handler; the programs call it from theirs before they end.
    static void ReleaseExclusiveModes() noexcept;
    // Installs handlers for the signals that end a program (interrupt, terminate, hang-up, quit, broken pipe) that
    // release the exclusive modes and then end the program as the signal would have.
    static void ReleaseExclusiveModesOnSignals();
    // True while a handle is held; does not notice that a USB device behind the port has gone away.
    bool IsConnected();

    // Writes all bytes; true only if all were written. Opens a closed port first.
    bool Write(const QByteArray &pData);
    // At most pNumberBytes bytes that have already arrived; empty if none or on failure. Opens a closed port first.
    QByteArray Read(std::uint32_t pNumberBytes);
    // Reads and discards everything that has arrived (in reads of 512 bytes until one comes back short), but no
    // more than cMaxFlushBytes.
    static constexpr std::uint32_t cMaxFlushBytes = 64 * 1024;
    void FlushInBuffer();

    // Blocks in the operating system until input arrives, pTimeoutMs passes or the port goes away. Does not hold the
    // lock while it waits and does not open a closed port (a closed port is Gone).
    tCOMPortWait WaitForInput(int pTimeoutMs);
    // How many received bytes wait to be read (0 for a closed port or on failure). Asks the driver for its count
    // only: unlike a zero-time poll or read it never waits for the kernel to hand over input still in transit, so
    // it is the cheap look before a command.
    std::uint32_t InputWaiting();

    // Text of the last failure (open, settings, read, write); empty after a success of Connect.
    QString LastError() const;
    // The device the port number maps to now ("/dev/ttyACM0"); empty if it maps to nothing.
    QString DevicePath() const;

    std::uint16_t ComPort() const { return mComPort; }
    std::uint32_t BaudRate() const { return mBaudRate; }
    std::uint8_t DataBits() const { return mDataBits; }
    tStopBits StopBits() const { return mStopBits; }
    tParity Parity() const { return mParity; }
    bool RTS() const { return mRTS; }

    // How long a write may go without the port taking a byte before it gives up (milliseconds).
    void SetWriteStallTimeout(int pMilliseconds);

private:
    bool Configure(int pHandle, QString &pError) const;
    void SetError(const QString &pText);
    void CloseHandle();

    int mHandle = InvalidHandle;
    std::uint32_t mBaudRate;
    std::uint16_t mComPort;
    std::uint8_t mDataBits;
    tStopBits mStopBits;
    tParity mParity;
    bool mRTS;
    mutable std::recursive_mutex mCSHandle;

    termios mOriginalSettings{}; // the line settings found on opening, given back on closing
    QString mLastError;
    int mWriteStallTimeoutMs = DefaultWriteStallTimeoutMs;
};

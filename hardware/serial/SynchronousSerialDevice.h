#pragma once

#include "hardware/link/ExchangeResult.h"
#include "hardware/serial/COMPort.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Progress of a counted exchange: bytes received so far and bytes expected. Runs on the caller's thread, inside the
// exchange. An empty function means no progress reports.
using tSynchronousSerialDeviceProgress =
    std::function<void(std::uint32_t pReceivedBytes, std::uint32_t pExpectedReturnBytes)>;

// Blocking command-and-answer exchanges over one serial port: write a command, then gather the answer until it is
// complete (a terminator at its end, an expected number of bytes, or a length byte inside it) or the time-out has
// passed. The empty answer is the only sign of failure: port not available, write failed, time-out, incomplete
// answer. A partial answer is never returned.
//
// The input is not drained before a command: bytes left over from an earlier exchange (a late answer) are read as
// the head of the next answer, and bytes beyond a complete answer stay in it. One exchange at a time per object.
class tSynchronousSerialDevice
{
public:
    // Creates the port with these settings (data bits narrowed to 8 bits); does not open it.
    tSynchronousSerialDevice(std::uint16_t pComPort, std::int32_t pBaudRate, std::uint16_t pDataBits,
                             tStopBits pStopBits, tParity pParity, bool pRTS);
    ~tSynchronousSerialDevice();

    tSynchronousSerialDevice(const tSynchronousSerialDevice &) = delete;
    tSynchronousSerialDevice &operator=(const tSynchronousSerialDevice &) = delete;

    bool Connect();
    void Disconnect();
    void FlushInBuffer();

    // Answer without its terminator. An empty terminator returns empty right after a successful write. An answer
    // that grows beyond MaxTextAnswerBytes without ending in the terminator ends the exchange at once (TooLong):
    // a peer that sends without end must not fill the memory until the time-out.
    QByteArray SendCommand(const QByteArray &pCommand, const QByteArray &pExpectedMessageTerminator,
                           std::uint16_t pTimeoutMs);
    // Answer of at least pExpectedReturnBytes bytes (surplus included).
    QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pExpectedReturnBytes, std::uint16_t pTimeoutMs);
    // As above; with pResetTimeoutAfterBytesReceived the time-out bounds the silence between reads instead of the
    // whole transfer; the callback runs when the answer crosses multiples of pNotifyProgressAfterEachReceivedBytes
    // (at most once per read), and once more with the final length when the answer is complete.
    QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pExpectedReturnBytes, std::uint16_t pTimeoutMs,
                           bool pResetTimeoutAfterBytesReceived,
                           const tSynchronousSerialDeviceProgress &pProgressCallback,
                           std::uint32_t pNotifyProgressAfterEachReceivedBytes);
    // Answer whose length is byte pByteNrOfDataLength of the answer (counted from 0) plus pAdditionalResponseBytes.
    QByteArray SendCommand(const QByteArray &pCommand, std::uint8_t pByteNrOfDataLength,
                           std::uint8_t pAdditionalResponseBytes, std::uint16_t pTimeoutMs);

    // Byte for byte, in order.
    static QByteArray AnsiStringToByteArray(const std::string &pString);
    static std::string ByteArrayToAnsiString(const QByteArray &pByteArray);

    // The most bytes a terminated answer may gather (the terminator included).
    static constexpr qsizetype cDefaultMaxTextAnswerBytes = 64 * 1024;
    void SetMaxTextAnswerBytes(qsizetype pBytes) { mMaxTextAnswerBytes = pBytes; }
    qsizetype MaxTextAnswerBytes() const { return mMaxTextAnswerBytes; }

    // How the last exchange ended, and how long after the write it ended (milliseconds).
    tExchangeResult LastResult() const { return mLastResult; }
    std::uint32_t LastElapsedMs() const { return mLastElapsedMs; }

    // Bytes the last exchange had gathered when it ended, also when it failed or was left by an exception from the
    // progress callback (a transfer cut short, or abandoned by the user).
    std::uint32_t LastGatheredBytes() const { return mLastGathered; }

    // The owned port (its LastError() tells why an exchange came back empty, when the port was the reason).
    tCOMPort &COMPort() { return *mCOMPort; }

private:
    enum class tProgress
    {
        More,     // not complete yet
        Complete, // the answer is complete
        TooLong,  // the answer can never become complete: give up at once
    };
    // Gathers bytes after the command until pComplete (called after every append) says the answer is complete or
    // too long, or the time-out passes. Empty on failure, with LastResult set.
    QByteArray Exchange(const QByteArray &pCommand, std::uint16_t pTimeoutMs, bool pResetTimeoutAfterBytesReceived,
                        const std::function<tProgress(const QByteArray &pAnswer)> &pComplete);

    std::unique_ptr<tCOMPort> mCOMPort;
    qsizetype mMaxTextAnswerBytes = cDefaultMaxTextAnswerBytes;
    tExchangeResult mLastResult = tExchangeResult::Answered;
    std::uint32_t mLastElapsedMs = 0;
    bool mInExchange = false;
    std::uint32_t mLastGathered = 0;
};

#include "hardware/serial/SynchronousSerialDevice.h"

#include "core/EndSignals.h"
#include "core/LoggingCategories.h"
#include "core/TickCounter.h"
#include "core/WaitKeepAlive.h"

#include <algorithm>

namespace
{

// Bytes taken from the port per read.
constexpr std::uint32_t ReadChunk = 1024;

// A command as a log shows it: printable ASCII, other bytes as hex escapes, long binary blocks cut.
QByteArray Printable(const QByteArray &pCommand)
{
    QByteArray text;
    for (const char c : pCommand.left(64))
    {
        if (c >= 0x20 && c < 0x7F)
            text.append(c);
        else
            text.append("\\x").append(QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0'));
    }
    if (pCommand.size() > 64)
        text.append("...");
    return text;
}

} // namespace

tSynchronousSerialDevice::tSynchronousSerialDevice(std::uint16_t pComPort, std::int32_t pBaudRate,
                                                   std::uint16_t pDataBits, tStopBits pStopBits, tParity pParity,
                                                   bool pRTS)
    : mCOMPort(std::make_unique<tCOMPort>(pComPort, static_cast<std::uint32_t>(pBaudRate),
                                          static_cast<std::uint8_t>(pDataBits), pStopBits, pParity, pRTS))
{
}

tSynchronousSerialDevice::~tSynchronousSerialDevice() = default;

bool tSynchronousSerialDevice::Connect()
{
    return mCOMPort->Connect();
}

void tSynchronousSerialDevice::Disconnect()
{
    mCOMPort->Disconnect();
}

void tSynchronousSerialDevice::FlushInBuffer()
{
    mCOMPort->FlushInBuffer();
}

QByteArray tSynchronousSerialDevice::Exchange(const QByteArray &pCommand, std::uint16_t pTimeoutMs,
                                              bool pResetTimeoutAfterBytesReceived,
                                              const std::function<tProgress(const QByteArray &)> &pComplete)
{
    QByteArray answer;
    mLastGathered = 0;
    mLastElapsedMs = 0;
    if (mInExchange)
    {
        // Something the keep-alive ran wants the port while this object waits for an answer: it must not mix its
        // command into the running one.
        qCWarning(lcSerial).noquote() << "COM" << mCOMPort->ComPort() << Printable(pCommand)
                                      << "refused: another exchange is running";
        mLastResult = tExchangeResult::Busy;
        return answer;
    }
    // A program that is to end sends nothing more: a command written now would only be waited for.
    if (tEndSignals::Requested())
    {
        mLastResult = tExchangeResult::Ended;
        qCDebug(lcSerial).noquote() << "COM" << mCOMPort->ComPort() << Printable(pCommand) << "not sent: the program ends";
        return answer;
    }
    mInExchange = true;
    struct tLeave
    {
        bool &Flag;
        ~tLeave() { Flag = false; }
    } leave{mInExchange};

    if (!mCOMPort->Write(pCommand))
    {
        mLastResult = tEndSignals::Requested() ? tExchangeResult::Ended : tExchangeResult::WriteFailed;
        qCDebug(lcSerial).noquote() << "COM" << mCOMPort->ComPort() << Printable(pCommand) << "write failed:"
                                    << mCOMPort->LastError();
        return answer;
    }

    // The time-out runs from the end of the write (or from the last bytes received, with the restart on). Elapsed
    // time is taken on the 32-bit tick counter, so its wrap-around does no harm.
    const tTickCount written = GetTickCount32();
    tTickCount start = written;
    // The first turn of the keep-alive comes a little later than the others.
    tTickCount nextKeepAlive = start + tTickCount(tWaitKeepAlive::cKeepAliveFirstMs);
    tProgress progress = tProgress::More;
    tExchangeResult failure = tExchangeResult::NoAnswer;
    bool emptyAfterReadable = false;
    tTickCount elapsed = 0;
    while (progress == tProgress::More && (elapsed = TicksSince(start)) < pTimeoutMs)
    {
        // The window of the waiting thread gets its turn now and then, whether bytes flow or not.
        if (static_cast<std::int32_t>(GetTickCount32() - nextKeepAlive) >= 0)
        {
            tWaitKeepAlive::Run();
            nextKeepAlive = GetTickCount32() + tTickCount(tWaitKeepAlive::cKeepAliveSliceMs);
            elapsed = TicksSince(start);
            if (elapsed >= pTimeoutMs)
                break;
        }
        // A program that is to end leaves the wait within a slice; a transfer left so is cut short like one that
        // stalled, and its rest is no answer to anything.
        if (tEndSignals::Requested())
        {
            failure = tExchangeResult::Ended;
            break;
        }
        // Sleep in the system until bytes arrive or the time is up (in slices, for the keep-alive); bytes already
        // waiting (a late answer, the rest of a split one) return at once. Asking first saves a read that would
        // only find nothing on every exchange.
        const int slice = std::min<int>(static_cast<int>(pTimeoutMs - elapsed), tWaitKeepAlive::cKeepAliveSliceMs);
        const tCOMPortWait wait = mCOMPort->WaitForInput(slice);
        if (wait == tCOMPortWait::Gone)
        {
            failure = tExchangeResult::HungUp; // nothing more will come: waiting on would only delay the failure
            break;
        }
        if (wait == tCOMPortWait::Timeout)
            continue;
        const QByteArray chunk = mCOMPort->Read(ReadChunk);
        if (chunk.isEmpty())
        {
            // The system said there is input, yet the read brought nothing twice in a row: the port is failing.
            if (emptyAfterReadable)
            {
                failure = tExchangeResult::HungUp;
                break;
            }
            emptyAfterReadable = true;
            continue;
        }
        emptyAfterReadable = false;
        answer.append(chunk);
        failure = tExchangeResult::Incomplete;
        mLastGathered = static_cast<std::uint32_t>(answer.size());
        if (pResetTimeoutAfterBytesReceived)
            start = GetTickCount32();
        progress = pComplete(answer);
    }
    mLastElapsedMs = TicksSince(written);
    mLastResult = progress == tProgress::Complete ? tExchangeResult::Answered
                  : progress == tProgress::TooLong ? tExchangeResult::TooLong
                                                   : failure;
    qCDebug(lcSerial).noquote() << "COM" << mCOMPort->ComPort() << Printable(pCommand) << "->" << answer.size()
                                << "bytes in" << mLastElapsedMs << "ms"
                                << ExchangeResultText(mLastResult);
    if (mLastResult != tExchangeResult::Answered)
        answer.clear();
    return answer;
}

QByteArray tSynchronousSerialDevice::SendCommand(const QByteArray &pCommand,
                                                 const QByteArray &pExpectedMessageTerminator,
                                                 std::uint16_t pTimeoutMs)
{
    const qsizetype terminatorLength = pExpectedMessageTerminator.size();
    if (terminatorLength == 0)
    {
        // Nothing to wait for: the command is sent, and there is no answer to gather.
        mLastElapsedMs = 0;
        mLastResult = mCOMPort->Write(pCommand) ? tExchangeResult::Answered : tExchangeResult::WriteFailed;
        return {};
    }
    QByteArray answer = Exchange(pCommand, pTimeoutMs, false, [&](const QByteArray &pAnswer) {
        // Only the end of the answer counts: a terminator followed by further bytes is not an end.
        if (pAnswer.endsWith(pExpectedMessageTerminator))
            return tProgress::Complete;
        return pAnswer.size() >= mMaxTextAnswerBytes ? tProgress::TooLong : tProgress::More;
    });
    answer.chop(terminatorLength);
    return answer;
}

QByteArray tSynchronousSerialDevice::SendCommand(const QByteArray &pCommand, std::uint32_t pExpectedReturnBytes,
                                                 std::uint16_t pTimeoutMs)
{
    return SendCommand(pCommand, pExpectedReturnBytes, pTimeoutMs, false, {}, 0);
}

QByteArray tSynchronousSerialDevice::SendCommand(const QByteArray &pCommand, std::uint32_t pExpectedReturnBytes,
                                                 std::uint16_t pTimeoutMs, bool pResetTimeoutAfterBytesReceived,
                                                 const tSynchronousSerialDeviceProgress &pProgressCallback,
                                                 std::uint32_t pNotifyProgressAfterEachReceivedBytes)
{
    std::uint32_t lastStep = 0;
    const QByteArray answer =
        Exchange(pCommand, pTimeoutMs, pResetTimeoutAfterBytesReceived, [&](const QByteArray &pAnswer) {
            const auto held = static_cast<std::uint32_t>(pAnswer.size());
            if (pProgressCallback && pNotifyProgressAfterEachReceivedBytes > 0)
            {
                // At most one report per read, when the answer has crossed one or more steps.
                const std::uint32_t step = held / pNotifyProgressAfterEachReceivedBytes;
                if (step > lastStep)
                {
                    pProgressCallback(held, pExpectedReturnBytes);
                    lastStep = step;
                }
            }
            return held >= pExpectedReturnBytes ? tProgress::Complete : tProgress::More;
        });
    if (!answer.isEmpty() && pProgressCallback)
        pProgressCallback(static_cast<std::uint32_t>(answer.size()), pExpectedReturnBytes);
    return answer;
}

QByteArray tSynchronousSerialDevice::SendCommand(const QByteArray &pCommand, std::uint8_t pByteNrOfDataLength,
                                                 std::uint8_t pAdditionalResponseBytes, std::uint16_t pTimeoutMs)
{
    qsizetype expected = -1;
    return Exchange(pCommand, pTimeoutMs, false, [&](const QByteArray &pAnswer) {
        if (expected < 0 && pAnswer.size() > pByteNrOfDataLength)
            expected = static_cast<std::uint8_t>(pAnswer.at(pByteNrOfDataLength)) + pAdditionalResponseBytes;
        return expected >= 0 && pAnswer.size() >= expected ? tProgress::Complete : tProgress::More;
    });
}

QByteArray tSynchronousSerialDevice::AnsiStringToByteArray(const std::string &pString)
{
    return QByteArray(pString.data(), static_cast<qsizetype>(pString.size()));
}

std::string tSynchronousSerialDevice::ByteArrayToAnsiString(const QByteArray &pByteArray)
{
    return std::string(pByteArray.constData(), static_cast<std::size_t>(pByteArray.size()));
}

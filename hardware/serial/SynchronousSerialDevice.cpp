#include "hardware/serial/SynchronousSerialDevice.h"

#include "core/TickCounter.h"

namespace
{

// Bytes taken from the port per read.
constexpr std::uint32_t ReadChunk = 1024;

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
                                              const std::function<bool(const QByteArray &)> &pComplete)
{
    QByteArray answer;
    mLastGathered = 0;
    if (!mCOMPort->Write(pCommand))
        return answer;

    // The time-out runs from the end of the write (or from the last bytes received, with the restart on). Elapsed
    // time is taken on the 32-bit tick counter, so its wrap-around does no harm.
    tTickCount start = GetTickCount32();
    bool complete = false;
    bool emptyAfterReadable = false;
    tTickCount elapsed = 0;
    while (!complete && (elapsed = TicksSince(start)) < pTimeoutMs)
    {
        // Sleep in the system until bytes arrive or the time is up; bytes already waiting (a late answer, the rest
        // of a split one) return at once. Asking first saves a read that would only find nothing on every exchange.
        const tCOMPortWait wait = mCOMPort->WaitForInput(static_cast<int>(pTimeoutMs - elapsed));
        if (wait == tCOMPortWait::Gone)
            break; // unplugged or closed: nothing more will come, and waiting on would only delay the failure
        if (wait == tCOMPortWait::Timeout)
            continue;
        const QByteArray chunk = mCOMPort->Read(ReadChunk);
        if (chunk.isEmpty())
        {
            // The system said there is input, yet the read brought nothing twice in a row: the port is failing.
            if (emptyAfterReadable)
                break;
            emptyAfterReadable = true;
            continue;
        }
        emptyAfterReadable = false;
        answer.append(chunk);
        mLastGathered = static_cast<std::uint32_t>(answer.size());
        if (pResetTimeoutAfterBytesReceived)
            start = GetTickCount32();
        complete = pComplete(answer);
    }
    if (!complete)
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
        mCOMPort->Write(pCommand);
        return {};
    }
    QByteArray answer = Exchange(pCommand, pTimeoutMs, false, [&](const QByteArray &pAnswer) {
        // Only the end of the answer counts: a terminator followed by further bytes is not an end.
        return pAnswer.endsWith(pExpectedMessageTerminator);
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
            return held >= pExpectedReturnBytes;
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
        return expected >= 0 && pAnswer.size() >= expected;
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

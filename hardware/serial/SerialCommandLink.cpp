#include "hardware/serial/SerialCommandLink.h"

#include "core/EndSignals.h"
#include "core/LoggingCategories.h"
#include "core/TickCounter.h"
#include "core/WaitKeepAlive.h"
#include "hardware/serial/SynchronousSerialDevice.h"

#include <algorithm>

namespace
{
constexpr char cTerminator = '\r';
constexpr std::uint16_t cDataBits = 8;

// Time-outs travel as 16-bit millisecond counts; a wider value keeps its low 16 bits.
std::uint16_t Low16(std::uint32_t pValue) { return std::uint16_t(pValue & 0xFFFFu); }
} // namespace

tSerialCommandLink::tSerialCommandLink(std::uint16_t pCOMNumber, std::int32_t pBaudrate, bool pRTS)
    : mSerialDevice(std::make_unique<tSynchronousSerialDevice>(pCOMNumber, pBaudrate, cDataBits, tStopBits::One,
                                                                tParity::None, pRTS))
{
    mSerialDevice->SetMaxTextAnswerBytes(cMaxTextAnswerBytes);
}

tSerialCommandLink::~tSerialCommandLink() = default;

bool tSerialCommandLink::Connect(std::uint32_t, const tPairingNumberComparisonNotification &)
{
    try
    {
        const bool opened = !mSerialDevice->COMPort().IsConnected();
        FConnected = mSerialDevice->Connect();
        mFreshPort = mFreshPort || (opened && FConnected);
    }
    catch (...)
    {
        FConnected = false;
    }
    return FConnected;
}

void tSerialCommandLink::Disconnect()
{
    mSerialDevice->Disconnect();
    FConnected = false;
}

QByteArray tSerialCommandLink::Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs,
                                        const tCompletion &pCompletion)
{
    mRuleRefused = false;
    mEnded = false;
    switch (pCompletion.Rule)
    {
    case tCompletion::tRule::Line:
        return TextExchange(pCommand, pTimeoutMs);
    case tCompletion::tRule::Counted:
        return CountedExchange(pCommand, pTimeoutMs, pCompletion);
    case tCompletion::tRule::Test:
        break;
    }
    qCWarning(lcSerial).noquote() << "a completion test is not offered on a serial link:" << pCommand.left(40)
                                  << "not sent";
    mRuleRefused = true;
    mLinkLost = false;
    mLastReceived = 0;
    return {};
}

QByteArray tSerialCommandLink::TextExchange(const QByteArray &pCommand, std::uint32_t pTimeout_ms)
{
    if (!DropStaleInput(pTimeout_ms))
        return {};
    static const QByteArray terminator(1, cTerminator);
    QByteArray answer = Checked(mSerialDevice->SendCommand(pCommand, terminator, Low16(pTimeout_ms)));
    // A text answer is one line. Lines before it in the same read are late answers of commands that timed out,
    // sent on together with this one; taken as part of it, they would hand this command the answer of another.
    const qsizetype earlierLine = answer.lastIndexOf(cTerminator);
    if (earlierLine >= 0)
        answer.remove(0, earlierLine + 1);
    return answer;
}

QByteArray tSerialCommandLink::CountedExchange(const QByteArray &pCommand, std::uint32_t pTimeout_ms,
                                               const tCompletion &pCompletion)
{
    const std::uint32_t expected = pCompletion.ExpectedBytes;
    if (!pCompletion.Progress && !pCompletion.ResetTimeoutAfterBytesReceived)
    {
        // A plain counted answer (a log header, a firmware block's acknowledgement).
        if (!DropStaleInput(pTimeout_ms))
            return {};
        return Checked(mSerialDevice->SendCommand(pCommand, expected, Low16(pTimeout_ms)));
    }
    // The callback belongs to this one exchange: cleared afterwards, also when the exchange raises.
    struct tClearCallback
    {
        tOnProgress &Callback;
        ~tClearCallback() { Callback = nullptr; }
    } clear{mProgressCallback};
    mProgressCallback = pCompletion.Progress;
    if (!DropStaleInput(pTimeout_ms))
        return {};
    try
    {
        const QByteArray answer = Checked(mSerialDevice->SendCommand(
            pCommand, expected, Low16(pTimeout_ms), pCompletion.ResetTimeoutAfterBytesReceived,
            [this](std::uint32_t pReceived, std::uint32_t pExpected) { HandleProgress(pReceived, pExpected); },
            pCompletion.NotifyProgressAfterEachReceivedBytes));
        // A transfer that stalled in the middle may go on later: its rest is no answer to the next command.
        const std::uint32_t gathered = mLastReceived = mSerialDevice->LastGatheredBytes();
        if (answer.isEmpty() && !mLinkLost && gathered > 0 && gathered < expected)
            mAbandonedBytes = expected - gathered;
        return answer;
    }
    catch (...)
    {
        // The caller left the transfer (a cancel raised from its progress callback). The instrument knows nothing
        // of that and goes on sending the rest: those bytes must not become the head of the next answer.
        const std::uint32_t gathered = mLastReceived = mSerialDevice->LastGatheredBytes();
        mAbandonedBytes = gathered < expected ? expected - gathered : 0;
        throw;
    }
}

tExchangeResult tSerialCommandLink::LastResult() const
{
    if (mEnded)
        return tExchangeResult::Ended;
    if (mStillSending)
        return tExchangeResult::StillSending;
    return mRuleRefused ? tExchangeResult::WriteFailed : mSerialDevice->LastResult();
}

std::uint32_t tSerialCommandLink::LastElapsedMs() const
{
    return mSerialDevice->LastElapsedMs();
}

QString tSerialCommandLink::LastLinkError() const
{
    return mSerialDevice->COMPort().LastError();
}

bool tSerialCommandLink::DropStaleInput(std::uint32_t pTimeout_ms)
{
    // Whatever is waiting before a command is written cannot be its answer: the late answer of a command that
    // timed out, or a byte after a counted transfer. Left in the input it would become the head of this answer,
    // and every answer after it would belong to the command before. The port is opened here, as the write would
    // do, since bytes may wait in the device from before. The look asks the driver for its byte count: a zero-time
    // poll would make the kernel finish handing over input still in transit first, which costs more than the
    // exchange itself on a fast line. Only what is there is read.
    mLinkLost = false;
    mLastReceived = 0;
    mStillSending = false;
    mEnded = false;
    if (!OpenQuiet(pTimeout_ms))
    {
        mStillSending = !mEnded;
        return false;
    }
    tCOMPort &port = mSerialDevice->COMPort();
    if (!port.IsConnected())
        return true; // the device is not there: the write will fail the same way and give the empty answer
    if (mAbandonedBytes > 0)
    {
        // The rest of an abandoned transfer: read and dropped until it has all come, or until the line has been
        // quiet for this command's whole time-out (the instrument stopped on its own; a stalled transfer may go
        // on after a pause shorter than that). Bytes still coming at the end of the time-out keep the command
        // back. A program that is to end leaves within a slice and sends nothing.
        const tTickCount start = GetTickCount32();
        tTickCount elapsed = 0;
        while (mAbandonedBytes > 0 && (elapsed = TicksSince(start)) < pTimeout_ms)
        {
            if (tEndSignals::Requested())
            {
                mEnded = true;
                return false;
            }
            const int left = int(pTimeout_ms - elapsed);
            const tCOMPortWait ready = port.WaitForInput(std::min(left, tEndSignals::cLookMs));
            if (ready == tCOMPortWait::Gone)
            {
                mAbandonedBytes = 0;
                return true;
            }
            if (ready == tCOMPortWait::Timeout && left > tEndSignals::cLookMs)
                continue;
            if (ready == tCOMPortWait::Timeout)
            {
                mAbandonedBytes = 0; // quiet for the whole time-out: nothing more is coming
                break;
            }
            const QByteArray dropped = port.Read(64 * 1024);
            if (dropped.isEmpty())
            {
                mAbandonedBytes = 0; // a failing port: the command's own exchange will tell
                break;
            }
            mAbandonedBytes -= std::min<std::uint32_t>(mAbandonedBytes, std::uint32_t(dropped.size()));
        }
        if (mAbandonedBytes > 0)
            return false; // still sending: an answer now would be buried in the old transfer
    }
    if (port.InputWaiting() > 0)
        mSerialDevice->FlushInBuffer();
    return true;
}

bool tSerialCommandLink::OpenQuiet(std::uint32_t pQuietMs)
{
    tCOMPort &port = mSerialDevice->COMPort();
    if (!port.IsConnected())
    {
        if (!port.Connect())
        {
            mAbandonedBytes = 0; // a port opened anew carries nothing of the old transfer
            mLinkLost = true;    // the device is not there
            return true;
        }
        mFreshPort = true;
    }
    if (!mFreshPort)
        return true;
    mFreshPort = false;
    mAbandonedBytes = 0; // whatever comes now is waited out as an earlier transfer
    return DrainEarlierTransfer(pQuietMs);
}

std::uint32_t tSerialCommandLink::EarlierTransferBoundMs(std::uint32_t pQuietMs) const
{
    // Ten bit times a byte (start, eight data bits, stop).
    const std::uint64_t baud = std::max<std::uint32_t>(1, mSerialDevice->COMPort().BaudRate());
    const std::uint64_t transferMs = mLongestAnswerBytes * 10 * 1000 / baud;
    return std::uint32_t(std::min<std::uint64_t>(transferMs + pQuietMs, 0x7FFFFFFF));
}

bool tSerialCommandLink::DrainEarlierTransfer(std::uint32_t pQuietMs)
{
    tCOMPort &port = mSerialDevice->COMPort();
    // A quiet line: nothing waits and nothing comes during the look; the connect costs that look and nothing else.
    if (port.InputWaiting() == 0 && port.WaitForInput(cProbeMs) != tCOMPortWait::Readable)
        return true;
    tEarlierTransfer transfer;
    transfer.BoundMs = EarlierTransferBoundMs(pQuietMs);
    qCWarning(lcSerial).noquote() << "COM" << port.ComPort()
                                  << "the instrument is still sending an earlier transfer: waiting for its end, at most"
                                  << transfer.BoundMs / 1000 << "s";
    if (mOnEarlierTransfer)
        mOnEarlierTransfer(transfer);
    const tTickCount start = GetTickCount32();
    tTickCount lastBytes = start;
    tTickCount nextKeepAlive = start + tTickCount(tWaitKeepAlive::cKeepAliveFirstMs);
    for (;;)
    {
        transfer.ElapsedMs = TicksSince(start);
        const std::uint32_t silence = TicksSince(lastBytes);
        if (silence >= pQuietMs)
        {
            transfer.Quiet = true;
            break;
        }
        if (transfer.ElapsedMs >= transfer.BoundMs)
            break;
        if (static_cast<std::int32_t>(GetTickCount32() - nextKeepAlive) >= 0)
        {
            // The window keeps painting, and a command line asked to end leaves here.
            tWaitKeepAlive::Run();
            nextKeepAlive = GetTickCount32() + tTickCount(tWaitKeepAlive::cKeepAliveSliceMs);
        }
        // A program that is to end does not wait for the instrument's end: nothing is sent after it anyway.
        if (tEndSignals::Requested())
        {
            mEnded = true;
            break;
        }
        const int slice = int(std::min<std::uint32_t>({pQuietMs - silence, transfer.BoundMs - transfer.ElapsedMs,
                                                       std::uint32_t(tWaitKeepAlive::cKeepAliveSliceMs)}));
        const tCOMPortWait ready = port.WaitForInput(std::max(1, slice));
        if (ready == tCOMPortWait::Gone)
        {
            transfer.Quiet = true; // the exchange finds the port gone and tells
            break;
        }
        if (ready == tCOMPortWait::Timeout)
            continue;
        const QByteArray dropped = port.Read(64 * 1024);
        if (dropped.isEmpty())
        {
            transfer.Quiet = true; // a failing port: the command's own exchange will tell
            break;
        }
        transfer.DroppedBytes += std::uint64_t(dropped.size());
        lastBytes = GetTickCount32();
    }
    transfer.Ended = true;
    qCWarning(lcSerial).noquote() << "COM" << port.ComPort() << "earlier transfer" << (transfer.Quiet ? "ended" : "still going")
                                  << "after" << transfer.ElapsedMs << "ms," << transfer.DroppedBytes << "bytes dropped";
    if (mOnEarlierTransfer)
        mOnEarlierTransfer(transfer);
    return transfer.Quiet;
}

QByteArray tSerialCommandLink::Checked(const QByteArray &pAnswer)
{
    // A USB instrument that was unplugged, or a simulated one whose line closed, leaves the port's handle dead:
    // every later command would fail on it. Closing the port lets the next command open the device anew, so the
    // technician can plug the instrument in again and go on without reconnecting.
    if (pAnswer.isEmpty())
    {
        tCOMPort &port = mSerialDevice->COMPort();
        // A dead handle either reports the hang-up or fails its reads and writes (a pseudo-terminal whose other
        // side closed keeps saying "readable" and then fails the read).
        if (port.IsConnected() && (port.WaitForInput(0) == tCOMPortWait::Gone || !port.LastError().isEmpty()))
        {
            port.Disconnect();
            FConnected = false;
            mLinkLost = true;
        }
    }
    return pAnswer;
}

void tSerialCommandLink::HandleProgress(std::uint32_t pReceivedBytes, std::uint32_t pExpectedReturnBytes)
{
    if (!mProgressCallback)
        return;
    // Surplus bytes can take the count past the expected one; a count of 0 is complete at once.
    const std::uint64_t percent =
        pExpectedReturnBytes == 0 ? 100 : std::uint64_t(pReceivedBytes) * 100 / pExpectedReturnBytes;
    mProgressCallback(int(percent));
}

#include "hardware/devices/TesmoSerialCommunicationLayer.h"

#include "hardware/serial/SynchronousSerialDevice.h"

namespace
{
constexpr char cTerminator = '\r';
constexpr std::uint16_t cDataBits = 8;

// Time-outs travel as 16-bit millisecond counts; a wider value keeps its low 16 bits.
std::uint16_t Low16(std::uint32_t pValue) { return std::uint16_t(pValue & 0xFFFFu); }
} // namespace

tTesmoSerialCommunicationLayer::tTesmoSerialCommunicationLayer(std::uint16_t pCOMNumber, std::int32_t pBaudrate,
                                                               bool pRTS)
    : mSerialDevice(std::make_unique<tSynchronousSerialDevice>(pCOMNumber, pBaudrate, cDataBits, tStopBits::One,
                                                                tParity::None, pRTS))
{
    mSerialDevice->SetMaxTextAnswerBytes(cMaxTextAnswerBytes);
}

tTesmoSerialCommunicationLayer::~tTesmoSerialCommunicationLayer() = default;

bool tTesmoSerialCommunicationLayer::Connect()
{
    try
    {
        FConnected = mSerialDevice->Connect();
    }
    catch (...)
    {
        FConnected = false;
    }
    return FConnected;
}

QByteArray tTesmoSerialCommunicationLayer::SendCommand(const QByteArray &pCommand, std::uint32_t pTimeout_ms)
{
    DiscardStaleInput();
    static const QByteArray terminator(1, cTerminator);
    QByteArray answer = Checked(mSerialDevice->SendCommand(pCommand, terminator, Low16(pTimeout_ms)));
    // A text answer is one line. Lines before it in the same read are late answers of commands that timed out,
    // sent on together with this one; taken as part of it, they would hand this command the answer of another.
    const qsizetype earlierLine = answer.lastIndexOf(cTerminator);
    if (earlierLine >= 0)
        answer.remove(0, earlierLine + 1);
    return answer;
}

QByteArray tTesmoSerialCommunicationLayer::SendCommand(const QByteArray &pCommand,
                                                       std::uint32_t pExpectedReturnBytes, std::uint16_t pTimeout_ms)
{
    DiscardStaleInput();
    return Checked(mSerialDevice->SendCommand(pCommand, pExpectedReturnBytes, pTimeout_ms));
}

QByteArray tTesmoSerialCommunicationLayer::SendCommand(const QByteArray &pCommand,
                                                       std::uint32_t pExpectedReturnBytes, std::uint32_t pTimeout_ms,
                                                       bool pResetTimeoutAfterBytesReceived,
                                                       const tOnProgress &pProgressEvent,
                                                       std::uint32_t pNotifyProgressAfterEachReceivedBytes)
{
    // The callback belongs to this one exchange: cleared afterwards, also when the exchange raises.
    struct tClearCallback
    {
        tOnProgress &Callback;
        ~tClearCallback() { Callback = nullptr; }
    } clear{mProgressCallback};
    mProgressCallback = pProgressEvent;
    DiscardStaleInput();
    return Checked(mSerialDevice->SendCommand(
        pCommand, pExpectedReturnBytes, Low16(pTimeout_ms), pResetTimeoutAfterBytesReceived,
        [this](std::uint32_t pReceived, std::uint32_t pExpected) { HandleProgress(pReceived, pExpected); },
        pNotifyProgressAfterEachReceivedBytes));
}

QString tTesmoSerialCommunicationLayer::LastExchangeFailure() const
{
    // A command refused because another one was running never reached the instrument: that says nothing about
    // whether the instrument answers.
    if (mSerialDevice->LastResult() == tExchangeResult::Busy)
        return {};
    return QString::fromLatin1(ExchangeResultText(mSerialDevice->LastResult()));
}

void tTesmoSerialCommunicationLayer::DiscardStaleInput()
{
    // Whatever is waiting before a command is written cannot be its answer: the late answer of a command that
    // timed out, or a byte after a counted transfer. Left in the input it would become the head of this answer,
    // and every answer after it would belong to the command before. The port is opened here, as the write would
    // do, since bytes may wait in the device from before. The look asks the driver for its byte count: a zero-time
    // poll would make the kernel finish handing over input still in transit first, which costs more than the
    // exchange itself on a fast line. Only what is there is read.
    tCOMPort &port = mSerialDevice->COMPort();
    if (!port.IsConnected() && !port.Connect())
        return; // the write will fail the same way and give the empty answer
    if (port.InputWaiting() > 0)
        mSerialDevice->FlushInBuffer();
}

QByteArray tTesmoSerialCommunicationLayer::Checked(const QByteArray &pAnswer)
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
        }
    }
    return pAnswer;
}

void tTesmoSerialCommunicationLayer::HandleProgress(std::uint32_t pReceivedBytes, std::uint32_t pExpectedReturnBytes)
{
    if (!mProgressCallback)
        return;
    // Surplus bytes can take the count past the expected one; a count of 0 is complete at once.
    const std::uint64_t percent =
        pExpectedReturnBytes == 0 ? 100 : std::uint64_t(pReceivedBytes) * 100 / pExpectedReturnBytes;
    mProgressCallback(int(percent));
}

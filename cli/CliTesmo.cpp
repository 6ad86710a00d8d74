#include "cli/CliTesmo.h"

#include "cli/CliOutput.h"

#include "hardware/devices/Customization.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/serial/SerialCommandLink.h"
#include "hardware/serial/SerialPortNames.h"
#include "cli/CliText.h"

tCliTesmo::tCliTesmo(int pPortNumber) : mPortNumber(pPortNumber) {}

tCliTesmo::~tCliTesmo() = default;

QString tCliTesmo::PortName() const
{
    return QStringLiteral("COM%1").arg(mPortNumber);
}

tTesmo &tCliTesmo::Device()
{
    if (!mDevice)
        Open();
    return *mDevice;
}

void tCliTesmo::Open()
{
    if (DevicePathForPortNumber(mPortNumber).isEmpty())
        throw eException(CliText::tr("%1 does not exist on this computer").arg(PortName()));
    mLayer = tLinkFactory::SerialLink(std::uint16_t(mPortNumber), cBaudrate);
    mLayer->SetOnEarlierTransfer([this, port = PortName()](const tEarlierTransfer &pTransfer) {
        mEarlierTransferBoundMs = pTransfer.BoundMs;
        if (!pTransfer.Ended)
            tCliOutput::ErrorLine(CliText::tr("%1: the instrument is still sending an earlier transfer (a download "
                                                 "that was cut off); waiting until it ends, at most %2 min")
                                      .arg(port)
                                      .arg((pTransfer.BoundMs + 59999) / 60000));
        else if (pTransfer.Quiet)
            tCliOutput::ErrorLine(CliText::tr("%1: the earlier transfer ended after %2 s (%3 bytes dropped); going on")
                                      .arg(port, QString::number(pTransfer.ElapsedMs / 1000.0, 'f', 1))
                                      .arg(pTransfer.DroppedBytes));
    });
    auto device = std::make_unique<tTesmo>(mLayer);
    try {
        mIdentification = device->IDN();
    } catch (const eException &error) {
        mDevice = std::move(device);
        const QString message = Explain(error.Message());
        mDevice.reset();
        throw eException(message);
    }
    const QString model = DeviceModelNames[tDevice::Tesmo];
    if (!mIdentification.contains(model))
        throw eException(CliText::tr("the instrument on %1 is no %2 (it answers \"%3\")")
                             .arg(PortName(), model, mIdentification));
    mDevice = std::move(device);
}

QString tCliTesmo::Explain(const QString &pMessage) const
{
    QByteArray sent, received;
    if (mDevice)
        mDevice->GetDataSentReceived(sent, received);
    if (sent.isEmpty())
        return QStringLiteral("%1: %2").arg(PortName(), pMessage);
    const QString command = CliPrintableCommand(sent);
    if (received.isEmpty() && mLayer) {
        // What the link saw tells what happened; the device layer only knows that the answer was empty.
        const QString seconds = QString::number(mLayer->LastElapsedMs() / 1000.0, 'f', 1);
        switch (mLayer->LastResult()) {
        case tExchangeResult::WriteFailed: {
            // The port's own text names the port.
            const QString portError = mLayer->LastLinkError();
            if (portError.isEmpty())
                return CliText::tr("%1: the command cannot be written (command %2)").arg(PortName(), command);
            return CliText::tr("%1 (command %2)").arg(portError, command);
        }
        case tExchangeResult::NoAnswer:
            return CliText::tr("no answer from %1 within %2 ms (command %3)")
                .arg(PortName())
                .arg(tTesmo::cTimeoutMs)
                .arg(command);
        case tExchangeResult::HungUp:
            return CliText::tr("%1 closed the link after %2 s, before the answer was complete (command %3)")
                .arg(PortName(), seconds, command);
        case tExchangeResult::TooLong:
            return CliText::tr("answer from %1 too long: more than %2 bytes without an end (command %3)")
                .arg(PortName())
                .arg(tSerialCommandLink::cMaxTextAnswerBytes)
                .arg(command);
        case tExchangeResult::Incomplete:
            return CliText::tr("malformed answer from %1: it stopped before its end and nothing followed for %2 ms "
                                  "(command %3)")
                .arg(PortName())
                .arg(tTesmo::cTimeoutMs)
                .arg(command);
        case tExchangeResult::StillSending:
            return CliText::tr("%1: the instrument kept sending an earlier transfer for %2 s, longer than its largest "
                                  "log takes; nothing was sent (command %3)")
                .arg(PortName())
                .arg(mEarlierTransferBoundMs / 1000)
                .arg(command);
        case tExchangeResult::Busy:
        case tExchangeResult::Abandoned:
        case tExchangeResult::Ended: // a signal asked the program to end: told as such (CliProgram)
        case tExchangeResult::Answered:
            break;
        }
    }
    const QByteArray answer = received.trimmed().toUpper();
    if (answer.startsWith("FALS") || answer.contains("ERROR"))
        return CliText::tr("instrument refused %1").arg(command);
    return CliText::tr("%1: %2 (answer to %3)").arg(PortName(), pMessage, command);
}

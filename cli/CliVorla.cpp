#include "cli/CliVorla.h"

#include "hardware/bluetooth/BluetoothAbstractAPCClient.h"

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/devices/LinkFactory.h"
#include "cli/CliText.h"

#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {
QString PairingCode(quint32 pNumber)
{
    return QStringLiteral("%1").arg(pNumber, 6, 10, QChar(u'0'));
}
}

tCliVorla::tCliVorla(tBluetoothAddress pAddress, tDevice pFamily, std::optional<quint32> pAcceptPairing)
    : mAddress(pAddress), mFamily(pFamily), mAcceptPairing(pAcceptPairing)
{
}

tCliVorla::~tCliVorla()
{
    if (mDevice && mConnected)
        mDevice->Disconnect();
}

QString tCliVorla::LinkName() const
{
    return BluetoothAddressToText(mAddress);
}

tVorla &tCliVorla::Device()
{
    if (!mDevice || !mConnected)
        Open();
    return *mDevice;
}

void tCliVorla::Open()
{
    tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
    if (radio == nullptr)
        throw eException(CliText::tr("no Bluetooth adapter is available"));
    const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(radio, mAddress, false);
    if (info.DeviceName.isEmpty() && info.DeviceType == dtUnknown)
        throw eException(CliText::tr("%1 is not known to the Bluetooth adapter: switch the instrument's wireless "
                                        "on, bring it in range and run scan").arg(LinkName()));
    // The name filter of the wireless monitor: a device of another family is not paired by mistake.
    const QString filter = DeviceBluetoothNames[mFamily];
    if (!info.DeviceName.isEmpty() && !info.DeviceName.contains(filter, Qt::CaseInsensitive))
        throw eException(
            CliText::tr("%1 is \"%2\", no %3").arg(LinkName(), info.DeviceName, DeviceModelNames[mFamily]));

    mDevice = std::make_unique<tVorla>(tLinkFactory::VorlaLink(info));
    const tPairingNumberComparisonNotification confirm = [this](quint32 pNumber, bool &pAccepted) {
        ConfirmPairingNumber(pNumber, pAccepted);
    };
    // As the configuration frames: pairing (a classic instrument asks to compare a number; a Low Energy one is
    // confirmed on connecting), then the connection.
    if (!mDevice->PairDevice(confirm))
        throw eException(PairingFailure(PairingEnd(mDevice->LastPairingFailure())));
    // A Low Energy instrument's number is written back unasked as the frames do, unless the user named the number
    // to expect: then a different one refuses the connection. A classic link that asks again while connecting gets
    // the same prompt as the pairing.
    const bool confirmOnConnect = !mDevice->IsLowEnergy() || mAcceptPairing.has_value();
    if (!mDevice->Connect(cConnectTimeoutMs, confirmOnConnect ? confirm : tPairingNumberComparisonNotification()))
        throw eException(PairingFailure(CliText::tr("no connection to %1 (is the instrument's wireless on and the "
                                                       "instrument in range?)").arg(LinkName())));
    mConnected = true;
    try {
        mIdentification = mDevice->IDN();
    } catch (const eException &error) {
        throw eException(Explain(error.Message()));
    }
    const QString model = DeviceModelNames[mFamily];
    if (!mIdentification.contains(model))
        throw eException(CliText::tr("the instrument at %1 is no %2 (it answers \"%3\")")
                             .arg(LinkName(), model, mIdentification));
}

void tCliVorla::ConfirmPairingNumber(quint32 pNumber, bool &pAccepted)
{
    if (mAcceptPairing) {
        pAccepted = *mAcceptPairing == pNumber;
    } else if (isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1) {
        std::fprintf(stderr, "Pairing code \"%s\" correct? [y/N] ", qPrintable(PairingCode(pNumber)));
        std::fflush(stderr);
        QTextStream input(stdin);
        const QString answer = input.readLine().trimmed().toLower();
        pAccepted = answer == u"y" || answer == u"yes" || answer == u"j" || answer == u"ja";
    } else {
        mPairingUnanswered = true;
        pAccepted = false;
    }
    if (!pAccepted)
        mRefusedNumber = pNumber;
}

QString tCliVorla::PairingFailure(const QString &pWhat) const
{
    if (mPairingUnanswered)
        return CliText::tr("pairing with %1 needs the code the instrument shows confirmed: run on a terminal or "
                              "give --accept-pairing NNNNNN").arg(LinkName());
    if (mRefusedNumber && mAcceptPairing)
        return CliText::tr("pairing with %1 refused: it shows the code %2, not %3 (--accept-pairing)")
            .arg(LinkName(), PairingCode(*mRefusedNumber), PairingCode(*mAcceptPairing));
    if (mRefusedNumber)
        return CliText::tr("pairing with %1 refused: code %2 not confirmed")
            .arg(LinkName(), PairingCode(*mRefusedNumber));
    return pWhat;
}

QString tCliVorla::PairingEnd(const tPairingFailure &pFailure) const
{
    const QString seconds = QString::number((pFailure.ElapsedMs + 500) / 1000);
    switch (pFailure.Kind) {
    case tPairingFailure::Declined:
        return CliText::tr("pairing with %1 declined (by the instrument or the adapter's agent)").arg(LinkName());
    case tPairingFailure::TimedOut:
        return CliText::tr("pairing with %1 timed out after %2 s: the instrument did not answer (is its wireless "
                              "on and the instrument in range?)")
            .arg(LinkName(), seconds);
    default:
        return CliText::tr("pairing with %1 failed").arg(LinkName());
    }
}

QString tCliVorla::Explain(const QString &pMessage) const
{
    QByteArray sent, received;
    if (mDevice)
        mDevice->GetDataSentReceived(sent, received);
    if (sent.isEmpty())
        return QStringLiteral("%1: %2").arg(LinkName(), pMessage);
    while (sent.endsWith('\0'))
        sent.chop(1);
    const QString command = CliPrintableCommand(sent);
    if (mDevice && !mDevice->IsConnected())
        return CliText::tr("the link to %1 dropped (command %2)").arg(LinkName(), command);
    if (received.isEmpty()) {
        // What the link saw tells what happened; the device layer only knows that the answer was empty.
        const iCommandLink &link = mDevice->LastExchangeLink();
        if (link.LastResult() == tExchangeResult::TooLong)
            return CliText::tr("answer from %1 too long: %2 bytes and no end, more than the answer can have "
                                  "(command %3)")
                .arg(LinkName())
                .arg(link.LastReceivedBytes())
                .arg(command);
        // The log transfers wait longer than the other commands.
        const bool log = sent.startsWith("LOG.INFO;") || sent.startsWith("LOG.READ;");
        if (link.LastResult() == tExchangeResult::Incomplete)
            return CliText::tr("malformed answer from %1: %2 bytes came, then nothing for %3 ms (command %4)")
                .arg(LinkName())
                .arg(link.LastReceivedBytes())
                .arg(log ? tVorla::cLogTimeoutMs : tVorla::cCommandTimeoutMs)
                .arg(command);
        return CliText::tr("no answer from %1 within %2 ms (command %3)")
            .arg(LinkName())
            .arg(log ? tVorla::cLogTimeoutMs : tVorla::cCommandTimeoutMs)
            .arg(command);
    }
    const QByteArray answer = received.trimmed().toUpper();
    if (answer.startsWith("FALS") || answer.startsWith("ERROR"))
        return CliText::tr("instrument refused %1").arg(command);
    return CliText::tr("%1: %2 (answer to %3)").arg(LinkName(), pMessage, command);
}

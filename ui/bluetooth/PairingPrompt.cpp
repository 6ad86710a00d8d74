#include "ui/bluetooth/PairingPrompt.h"

#include "core/LoggingCategories.h"
#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/devices/LinkFactory.h"
#include "ui/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

QString PairingCodeText(quint32 pNumber)
{
    return QStringLiteral("%1").arg(pNumber, 6, 10, QLatin1Char('0'));
}

bool ConfirmPairingNumber(QWidget *pParent, quint32 pNumber)
{
    // The log tells when a pairing waited for the user, and what the user answered.
    qCInfo(lcUi).noquote() << "pairing code" << PairingCodeText(pNumber) << "put to the user";
    const bool accepted = AskYesNo(pParent,
                    QCoreApplication::translate("tPairingPrompt", "Pairing Code \"%1\" korrekt?")
                        .arg(PairingCodeText(pNumber)),
                    true);
    qCInfo(lcUi) << "pairing code" << (accepted ? "confirmed" : "refused");
    return accepted;
}

tPairingNumberComparisonNotification PairingPrompt(QWidget *pParent)
{
    // The window may be gone by the time a late request arrives; then the box has no owner.
    const QPointer<QWidget> parent(pParent);
    // A frame that connects while it is built is not on screen yet: the box finds a window that is (MessageBoxes).
    return [parent](quint32 pNumber, bool &pAccepted) { pAccepted = ConfirmPairingNumber(parent.data(), pNumber); };
}

QString PairingFailureText(const tPairingFailure &pFailure, const QString &pDevice)
{
    switch (pFailure.Kind) {
    case tPairingFailure::Declined:
        return QCoreApplication::translate("tPairingPrompt", "Das Pairing mit %1 wurde abgelehnt.").arg(pDevice);
    case tPairingFailure::TimedOut: {
        const qint64 seconds = (pFailure.ElapsedMs + 500) / 1000;
        const QString check = QCoreApplication::translate(
            "tPairingPrompt", "Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das Gerät in Reichweite ist.");
        if (seconds < 1)
            return QCoreApplication::translate("tPairingPrompt", "%1 hat auf das Pairing nicht geantwortet.")
                       .arg(pDevice)
                + QLatin1Char(' ') + check;
        return QCoreApplication::translate("tPairingPrompt",
                                           "Das Pairing mit %1 wurde nach %2 s abgebrochen: das Gerät hat nicht "
                                           "geantwortet.")
                   .arg(pDevice)
                   .arg(seconds)
            + QLatin1Char(' ') + check;
    }
    default:
        return QCoreApplication::translate("tPairingPrompt", "Das Pairing mit %1 ist fehlgeschlagen.").arg(pDevice);
    }
}

namespace {
// A pairing waits for the user in a loop of its own, in which another window could start a second one.
bool gPairing = false;
} // namespace

bool PairWithPrompt(QWidget *pParent, iLinkPairing &pPairing, const QString &pDevice)
{
    if (gPairing) {
        ShowMessage(pParent, QCoreApplication::translate("tPairingPrompt",
                                                         "Es läuft schon ein Pairing. Bitte es erst abschließen und "
                                                         "dann %1 koppeln.")
                                 .arg(pDevice));
        return false;
    }
    gPairing = true;
    const auto done = qScopeGuard([] { gPairing = false; });
    const bool paired = pPairing.PairDevice(PairingPrompt(pParent));
    if (!paired)
        ShowMessage(pParent, PairingFailureText(pPairing.LastPairingFailure(), pDevice));
    return paired;
}

bool PairClassicDevice(QWidget *pParent, const tDiscoveredDeviceInfo &pDevice, quint32 pTimeoutMs)
{
    if (pDevice.DeviceType != dtClassic)
        return true;
    const std::unique_ptr<iLinkPairing> pairing = tLinkFactory::ClassicPairing(pDevice, pTimeoutMs);
    if (pairing->IsPaired())
        return true;
    return PairWithPrompt(pParent, *pairing,
                          QStringLiteral("%1 (%2)").arg(pDevice.DeviceName, BluetoothAddressToText(pDevice.DeviceAddress)));
}

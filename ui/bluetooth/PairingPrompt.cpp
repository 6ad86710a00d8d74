#include "ui/bluetooth/PairingPrompt.h"

#include "core/LoggingCategories.h"
#include "ui/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QPointer>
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

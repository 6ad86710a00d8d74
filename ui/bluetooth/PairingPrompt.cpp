#include "ui/bluetooth/PairingPrompt.h"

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
    return AskYesNo(pParent,
                    QCoreApplication::translate("tPairingPrompt", "Pairing Code \"%1\" korrekt?")
                        .arg(PairingCodeText(pNumber)),
                    true);
}

tPairingNumberComparisonNotification PairingPrompt(QWidget *pParent)
{
    // The window may be gone by the time a late request arrives; then the box has no owner.
    const QPointer<QWidget> parent(pParent);
    // A frame that connects while it is built is not on screen yet: the box finds a window that is (MessageBoxes).
    return [parent](quint32 pNumber, bool &pAccepted) { pAccepted = ConfirmPairingNumber(parent.data(), pNumber); };
}

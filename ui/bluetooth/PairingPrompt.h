#pragma once

#include "hardware/link/LinkPairing.h"
#include "hardware/link/PairingNotification.h"

#include <QString>

class QWidget;
struct tDiscoveredDeviceInfo;

// The numeric comparison of a Bluetooth pairing, put to the user: "Pairing Code "012345" korrekt?" with Yes and
// No. The wireless monitor and the Vorla frames ask it the same way. It runs on the main thread, called from the
// pairing's wait.

// The number as the instrument shows it: at least six digits, leading zeros kept.
QString PairingCodeText(quint32 pNumber);

// Asks the question; true for Yes.
bool ConfirmPairingNumber(QWidget *pParent, quint32 pNumber);

// The callback a pairing or a Low Energy connection is given, asking in front of pParent (or of a window on screen
// while pParent is not).
tPairingNumberComparisonNotification PairingPrompt(QWidget *pParent);

// Why a pairing with pDevice did not succeed, as a sentence for a message box.
QString PairingFailureText(const tPairingFailure &pFailure, const QString &pDevice);

// Makes the pairing pPairing asks for, putting the code to the user in front of pParent; a pairing that did not
// succeed is said in a message naming pDevice. One pairing at a time: while one waits for the user, another is
// refused with a message. True when the device is paired now.
bool PairWithPrompt(QWidget *pParent, iLinkPairing &pPairing, const QString &pDevice);

// Pairs the classic instrument pDevice when it is not paired yet (PairWithPrompt); a Low Energy, dual-mode or unknown
// device is paired as it connects and passes as it is. pTimeoutMs bounds each of the pairing client's commands.
bool PairClassicDevice(QWidget *pParent, const tDiscoveredDeviceInfo &pDevice, quint32 pTimeoutMs);

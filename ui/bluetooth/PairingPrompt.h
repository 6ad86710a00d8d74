#pragma once

#include "hardware/link/LinkPairing.h"
#include "hardware/link/PairingNotification.h"

#include <QString>

class QWidget;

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

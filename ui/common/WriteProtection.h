#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QWidget;

// The write protection of an instrument as every frame handles it.

// A key-lock check box was clicked: pSet(new state) sends it with the PIN the frame holds. The box's click handler
// is detached meanwhile; a failure clears the box without a message (and without sending again).
void LockCheckBoxClicked(QCheckBox *pBox, const std::function<void(bool pLocked)> &pSet);

// The PIN change behind the PIN button: nothing without an old PIN; otherwise the new PIN is asked for (typed
// masked) and pSet(old, new) sends it. The outcome is told in a message: "PIN-Code wurde geändert.",
// "Änderung des PIN-Codes fehlgeschlagen." or "Kein PIN-Code eingegeben." (empty input or Cancel).
void ChangePin(QWidget *pParent, const QString &pOldPin,
               const std::function<void(const QString &pOldPin, const QString &pNewPin)> &pSet);

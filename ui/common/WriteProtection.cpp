#include "ui/common/WriteProtection.h"

#include "ui/common/ClickHandlerGuard.h"
#include "ui/common/MessageBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace {

QString ProtectionTr(const char *pText)
{
    return QCoreApplication::translate("WriteProtection", pText);
}

} // namespace

void LockCheckBoxClicked(QCheckBox *pBox, const std::function<void(bool)> &pSet)
{
    const tClickHandlerGuard guard(pBox);
    try {
        pSet(pBox->isChecked());
    } catch (const std::exception &) {
        pBox->setChecked(false);
    }
}

void ChangePin(QWidget *pParent, const QString &pOldPin, const std::function<void(const QString &, const QString &)> &pSet)
{
    if (pOldPin.isEmpty())
        return;
    const QString newPin = InputText(pParent, ProtectionTr(QT_TRANSLATE_NOOP("WriteProtection", "PIN-Änderung")),
                                     ProtectionTr(QT_TRANSLATE_NOOP("WriteProtection", "Bitte einen neuen PIN-Code eingeben:")),
                                     true);
    if (newPin.isEmpty()) {
        ShowMessage(pParent, ProtectionTr(QT_TRANSLATE_NOOP("WriteProtection", "Kein PIN-Code eingegeben.")));
        return;
    }
    try {
        pSet(pOldPin, newPin);
    } catch (const std::exception &) {
        ShowMessage(pParent, ProtectionTr(QT_TRANSLATE_NOOP("WriteProtection", "Änderung des PIN-Codes fehlgeschlagen.")));
        return;
    }
    ShowMessage(pParent, ProtectionTr(QT_TRANSLATE_NOOP("WriteProtection", "PIN-Code wurde geändert.")));
}

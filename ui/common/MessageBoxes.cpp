#include "ui/common/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString Caption()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("VELK-QVT") : name;
}

QString Tr(const char *pText)
{
    return QCoreApplication::translate("MessageBoxes", pText);
}

tMessageBoxHook &Hook()
{
    static tMessageBoxHook hook;
    return hook;
}

void Show(QWidget *pParent, QMessageBox::Icon pIcon, const QString &pText)
{
    if (Hook()) {
        QString input;
        Hook()(pIcon == QMessageBox::Critical ? tMessageBoxKind::Error : tMessageBoxKind::Message, pText, input);
        return;
    }
    QMessageBox box(pIcon, Caption(), pText, QMessageBox::NoButton, pParent);
    box.addButton(Tr(QT_TRANSLATE_NOOP("MessageBoxes", "OK")), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

void ShowMessage(QWidget *pParent, const QString &pText)
{
    Show(pParent, QMessageBox::Information, pText);
}

void ShowErrorBox(QWidget *pParent, const QString &pText)
{
    Show(pParent, QMessageBox::Critical, pText);
}

bool AskYesNo(QWidget *pParent, const QString &pText, bool pDefaultYes)
{
    if (Hook()) {
        QString input;
        return Hook()(tMessageBoxKind::Question, pText, input);
    }
    QMessageBox box(QMessageBox::Question, Caption(), pText, QMessageBox::NoButton, pParent);
    QPushButton *yes = box.addButton(Tr(QT_TRANSLATE_NOOP("MessageBoxes", "Ja")), QMessageBox::YesRole);
    QPushButton *no = box.addButton(Tr(QT_TRANSLATE_NOOP("MessageBoxes", "Nein")), QMessageBox::NoRole);
    box.setDefaultButton(pDefaultYes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString InputText(QWidget *pParent, const QString &pCaption, const QString &pPrompt, bool pMasked)
{
    if (Hook()) {
        QString input;
        return Hook()(tMessageBoxKind::Input, pPrompt, input) ? input : QString();
    }
    QInputDialog dialog(pParent);
    dialog.setWindowTitle(pCaption);
    dialog.setLabelText(pPrompt);
    dialog.setTextValue(QString());
    dialog.setTextEchoMode(pMasked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(Tr(QT_TRANSLATE_NOOP("MessageBoxes", "OK")));
    dialog.setCancelButtonText(Tr(QT_TRANSLATE_NOOP("MessageBoxes", "Abbrechen")));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

void SetMessageBoxHook(tMessageBoxHook pHook)
{
    Hook() = std::move(pHook);
}

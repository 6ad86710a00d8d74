/*
 * Builds the program's modal message boxes. Each uses the application display name as its caption
 * and takes its button texts from the "MessageBoxes" translation context. Information and error
 * boxes share one helper with a single OK button, and the question box adds Yes and No.
 */
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString Caption()
{
    const QString name = QApplication::applicationDisplayName();
    // Falls back to a fixed title when no display name is set.
    return name.isEmpty() ? QStringLiteral("VELK-QVT") : name;
}

QString Tr(const char *pText)
{
    return QCoreApplication::translate("MessageBoxes", pText);
}

void Show(QWidget *pParent, QMessageBox::Icon pIcon, const QString &pText)
{
    QMessageBox box(pIcon, Caption(), pText, QMessageBox::NoButton, pParent);
    // The only button; exec returns when it is pressed or the box is closed.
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
    QMessageBox box(QMessageBox::Question, Caption(), pText, QMessageBox::NoButton, pParent);
    QPushButton *yes = box.addButton(Tr(QT_TRANSLATE_NOOP("MessageBoxes", "Ja")), QMessageBox::YesRole);
    QPushButton *no = box.addButton(Tr(QT_TRANSLATE_NOOP("MessageBoxes", "Nein")), QMessageBox::NoRole);
    box.setDefaultButton(pDefaultYes ? yes : no);
    // Escape and closing the window count as No, so only a click on Yes returns true.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

#include "ui/common/MessageBoxes.h"

#include "core/EndSignals.h"
#include "core/WaitKeepAlive.h"
#include "ui/common/WindowKeepAlive.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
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

QString BoxTr(const char *pText)
{
    return QCoreApplication::translate("MessageBoxes", pText);
}

tMessageBoxHook &Hook()
{
    static tMessageBoxHook hook;
    return hook;
}

bool OnScreen(const QWidget *pWindow)
{
    return pWindow && pWindow->isVisible() && !pWindow->isMinimized();
}

// The window a box stands in front of. A box whose owner is not on screen (a frame that connects while it is built,
// a dialog that has just been closed, QApplication::activeWindow() still naming it) is placed by the window manager
// for a window nobody sees and may never come to the front: the owner is a window the user sees, the caller's when
// it is on screen, else the modal one, the active one or any other of the program's windows.
QWidget *OnScreenOwner(QWidget *pParent)
{
    if (pParent && OnScreen(pParent->window()))
        return pParent->window();
    if (QWidget *modal = QApplication::activeModalWidget(); OnScreen(modal))
        return modal;
    if (QWidget *active = QApplication::activeWindow(); OnScreen(active))
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && OnScreen(window))
            return window;
    }
    return nullptr;
}

// Brings the box to the front and asks for the keyboard once it is shown (the window system activates it when it
// is mapped): a box opened while another window is being built or hidden would otherwise stay behind it, grey,
// and deaf to Return and Escape.
class tActivateOnShow : public QObject
{
protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Show) {
            auto *box = static_cast<QWidget *>(pWatched);
            box->raise();
            box->activateWindow();
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};

// Every box of the program is run here, whatever it was opened from: a click, a page's reading, a call handed to
// the main thread inside an instrument wait, or the keep-alive's event processing.
int RunBox(QDialog &pBox)
{
    // A program that is to end asks and tells nothing any more (the box's loop would end at once as every other
    // does): the answer is none, as of a box closed with Escape, and the flow that asked unwinds.
    if (tEndSignals::Requested())
        return QDialog::Rejected;
    // The box's own event loop gets input and timers even when it was opened inside a wait's keep-alive.
    const tKeepAliveHoldLift lift;
    tActivateOnShow activate;
    pBox.installEventFilter(&activate);
    pBox.setWindowModality(Qt::ApplicationModal);
    const int result = pBox.exec();
    pBox.hide();
    // The caller may go straight back into a wait (a pairing goes on after its prompt): the box leaves the screen
    // now and the windows behind it are painted, rather than after the wait.
    tWaitKeepAlive::Run();
    return result;
}

void Show(QWidget *pParent, QMessageBox::Icon pIcon, const QString &pText)
{
    if (Hook()) {
        QString input;
        Hook()(pIcon == QMessageBox::Critical ? tMessageBoxKind::Error : tMessageBoxKind::Message, pText, input);
        return;
    }
    QMessageBox box(pIcon, Caption(), pText, QMessageBox::NoButton, OnScreenOwner(pParent));
    QPushButton *ok = box.addButton(BoxTr(QT_TRANSLATE_NOOP("MessageBoxes", "OK")), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    RunBox(box);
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

std::unique_ptr<QWidget> ShowWaitNotice(QWidget *pParent, const QString &pText)
{
    if (Hook()) {
        QString input;
        Hook()(tMessageBoxKind::Notice, pText, input);
        return nullptr;
    }
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, Caption(), pText, QMessageBox::NoButton,
                                             OnScreenOwner(pParent));
    box->setWindowModality(Qt::NonModal);
    box->show();
    box->raise();
    // On screen now, before the wait it stands for.
    tWaitKeepAlive::Run();
    return box;
}

bool AskYesNo(QWidget *pParent, const QString &pText, bool pDefaultYes)
{
    if (Hook()) {
        QString input;
        return Hook()(tMessageBoxKind::Question, pText, input);
    }
    QMessageBox box(QMessageBox::Question, Caption(), pText, QMessageBox::NoButton, OnScreenOwner(pParent));
    QPushButton *yes = box.addButton(BoxTr(QT_TRANSLATE_NOOP("MessageBoxes", "Ja")), QMessageBox::YesRole);
    QPushButton *no = box.addButton(BoxTr(QT_TRANSLATE_NOOP("MessageBoxes", "Nein")), QMessageBox::NoRole);
    box.setDefaultButton(pDefaultYes ? yes : no);
    box.setEscapeButton(no);
    RunBox(box);
    return box.clickedButton() == yes;
}

QString InputText(QWidget *pParent, const QString &pCaption, const QString &pPrompt, bool pMasked)
{
    if (Hook()) {
        QString input;
        return Hook()(tMessageBoxKind::Input, pPrompt, input) ? input : QString();
    }
    QInputDialog dialog(OnScreenOwner(pParent));
    dialog.setWindowTitle(pCaption);
    dialog.setLabelText(pPrompt);
    dialog.setTextValue(QString());
    dialog.setTextEchoMode(pMasked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(BoxTr(QT_TRANSLATE_NOOP("MessageBoxes", "OK")));
    dialog.setCancelButtonText(BoxTr(QT_TRANSLATE_NOOP("MessageBoxes", "Abbrechen")));
    if (RunBox(dialog) != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

void SetMessageBoxHook(tMessageBoxHook pHook)
{
    Hook() = std::move(pHook);
}

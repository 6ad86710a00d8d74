#include "ui/common/PendingEdit.h"

#include "core/Exception.h"
#include "profiles/SettingValues.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

#include <exception>

namespace {

const char *const cPendingProperty = "velkPending";

bool IsEnter(int pKey)
{
    return pKey == Qt::Key_Return || pKey == Qt::Key_Enter;
}

// Keys that move the focus or only modify others change nothing in the box.
bool ChangesNothing(int pKey)
{
    switch (pKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

}  // namespace

tPendingEdit::tPendingEdit(QLineEdit *pEdit, tExitHandler pOnExit)
    : QObject(pEdit), mEdit(pEdit), mOnExit(std::move(pOnExit))
{
    setObjectName(QStringLiteral("tPendingEdit"));
    mEdit->installEventFilter(this);
}

tPendingEdit *tPendingEdit::Of(QLineEdit *pEdit)
{
    return pEdit ? pEdit->findChild<tPendingEdit *>(QStringLiteral("tPendingEdit"), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

void tPendingEdit::SetPending(bool pPending)
{
    if (!pPending)
        ClearRefusal();
    if (mPending == pPending)
        return;
    mPending = pPending;
    mEdit->setProperty(cPendingProperty, pPending);
    ShowState();
}

void tPendingEdit::ShowState()
{
    // Red like a warning, with the text still readable: a change not sent yet. A refused one has a dark frame and a
    // warning mark besides, so the two are told apart at a glance.
    if (!mPending)
        mEdit->setStyleSheet(QString());
    else if (mRefusal.isEmpty())
        mEdit->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 0, 0); color: white; }"));
    else
        mEdit->setStyleSheet(QStringLiteral(
            "QLineEdit { background-color: rgb(255, 0, 0); color: white; border: 2px solid rgb(110, 0, 0); }"));
    if (mRefusalMark)
        mRefusalMark->setVisible(mPending && !mRefusal.isEmpty());
}

void tPendingEdit::Commit(const std::function<void()> &pWriteAndReadBack)
{
    if (!mPending)
        return;
    try {
        pWriteAndReadBack();
        SetPending(false);
    } catch (const eSettingValueError &error) {
        // Refused before anything was sent: the reason as the check gives it.
        Refuse(error.Message());
    } catch (const std::exception &error) {
        // Stays red: the change has not reached the instrument, and the box says why.
        Refuse(tr("Nicht ins Gerät geschrieben: %1").arg(ExceptionMessage(error)));
    }
}

void tPendingEdit::Refuse(const QString &pWhy)
{
    mRefusal = pWhy;
    mEdit->setToolTip(pWhy);
    if (!mRefusalMark) {
        mRefusalMark = mEdit->addAction(mEdit->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                        QLineEdit::TrailingPosition);
        mRefusalMark->setObjectName(QStringLiteral("actRefusal"));
    }
    mRefusalMark->setToolTip(pWhy);
    ShowState();
    // Beside the box at once, where the eyes are; the tool tip keeps it.
    if (mEdit->isVisible())
        QToolTip::showText(mEdit->mapToGlobal(QPoint(0, mEdit->height())), pWhy, mEdit);
    emit RefusalChanged(pWhy);
}

void tPendingEdit::ClearRefusal()
{
    if (mRefusal.isEmpty())
        return;
    mRefusal.clear();
    mEdit->setToolTip(QString());
    ShowState();
    emit RefusalChanged(QString());
}

void tPendingEdit::Exit()
{
    if (mInExit || !mOnExit)
        return;
    mInExit = true;
    struct tReset
    {
        bool &Flag;
        ~tReset() { Flag = false; }
    } reset{mInExit};
    mOnExit();
}

bool tPendingEdit::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == mEdit) {
        if (pEvent->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(pEvent)->key();
            if (IsEnter(key)) {
                Exit();
                return true;
            }
            if (!ChangesNothing(key) && !mEdit->isReadOnly()) {
                // Typed anew: no longer the refused value, but not sent yet either.
                ClearRefusal();
                SetPending(true);
            }
        } else if (pEvent->type() == QEvent::FocusOut) {
            // A box whose popup opens (context menu), or whose window gives way to another one (a message box),
            // has not been left.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(pEvent)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                Exit();
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}

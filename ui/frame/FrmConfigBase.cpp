/*
 * Sets up the base frame and passes its messages on: progress goes to the OnStatus callback when
 * one is set. A private message is posted to the frame as an event of its own type, and
 * customEvent hands it to PrivateMessage on a later turn of the event loop. RequestClose queues
 * the window's close in the same way.
 */
#include "ui/frame/FrmConfigBase.h"

#include "ui_FrmConfigBase.h"

#include "ui/common/WindowKeepAlive.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Private messages travel as events of their own type, the message number inside.
const QEvent::Type cPrivateMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class tPrivateMessageEvent : public QEvent
{
public:
    explicit tPrivateMessageEvent(int pMessage) : QEvent(cPrivateMessageEvent), Message(pMessage) {}
    const int Message;
};

}  // namespace

TfrmConfigBase::TfrmConfigBase(QWidget *pParent) : QWidget(pParent), ui(std::make_unique<Ui::TfrmConfigBase>())
{
    ui->setupUi(this);
    // A frame waits for its instrument on this thread: the windows keep painting meanwhile.
    InstallWindowKeepAlive();
    // Only the Window role is set to white, so the frame's background is white while the other
    // colours stay as they were.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

TfrmConfigBase::~TfrmConfigBase() = default;

void TfrmConfigBase::ReportStatus(bool pShowStatus, int pStatus)
{
    if (FOnStatus)
        FOnStatus(this, pShowStatus, pStatus);
}

void TfrmConfigBase::PostPrivateMessage(int pMessage)
{
    QCoreApplication::postEvent(this, new tPrivateMessageEvent(pMessage));
}

void TfrmConfigBase::PrivateMessage(int)
{
}

void TfrmConfigBase::RequestClose(QWidget *pWindow)
{
    if (!pWindow)
        return;
    // Queued, the close runs after the current call returns, so a frame that fails in
    // DoParentFormShow does not close its window while that window is still being shown.
    QMetaObject::invokeMethod(pWindow, &QWidget::close, Qt::QueuedConnection);
}

void TfrmConfigBase::customEvent(QEvent *pEvent)
{
    // Events of any other type go on to QWidget unchanged.
    if (pEvent->type() == cPrivateMessageEvent) {
        PrivateMessage(static_cast<tPrivateMessageEvent *>(pEvent)->Message);
        return;
    }
    QWidget::customEvent(pEvent);
}

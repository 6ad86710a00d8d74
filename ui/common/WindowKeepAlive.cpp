#include "ui/common/WindowKeepAlive.h"

#include "core/WaitKeepAlive.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

namespace {

// Timer events are held back while the keep-alive runs (not every event dispatcher honours the flag that should
// exclude them): a tick of the live values or any other timer must not start a command in the middle of one. A
// held-back timer fires one interval later.
class tHoldTimers : public QObject
{
protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Timer)
            return true;
        return QObject::eventFilter(pWatched, pEvent);
    }
};

} // namespace

void InstallWindowKeepAlive()
{
    static bool installed = false;
    QCoreApplication *application = QCoreApplication::instance();
    if (installed || !application || QThread::currentThread() != application->thread())
        return;
    installed = true;
    static tHoldTimers holdTimers;
    tWaitKeepAlive::Install([application] {
        application->installEventFilter(&holdTimers);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
        application->removeEventFilter(&holdTimers);
    });
}

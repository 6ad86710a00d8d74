#include "ui/common/WindowKeepAlive.h"

#include "core/WaitKeepAlive.h"

#include <QAbstractEventDispatcher>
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

tHoldTimers &HoldTimers()
{
    static tHoldTimers holdTimers;
    return holdTimers;
}

// Whether the hold is in force: only inside the keep-alive's event processing, on the user-interface thread.
bool gHolding = false;

void Hold(bool pHold)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || gHolding == pHold)
        return;
    gHolding = pHold;
    if (pHold)
        application->installEventFilter(&HoldTimers());
    else
        application->removeEventFilter(&HoldTimers());
}

} // namespace

void InstallWindowKeepAlive()
{
    static bool installed = false;
    QCoreApplication *application = QCoreApplication::instance();
    if (installed || !application || QThread::currentThread() != application->thread())
        return;
    installed = true;
    tWaitKeepAlive::Install([] {
        Hold(true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
        Hold(false);
        // The processing above takes keys and clicks off the window system's connection and sets them aside, and the
        // event loop that is to deliver them (an open box's, a window's) looks at them again only when it is woken.
        // Without a wake, a key typed while a wait ran behind an open box (Return on the pairing prompt while the
        // window behind it reads live values) waited there for the next event of the window system, a mouse
        // movement. Woken now, the next full event processing delivers it.
        if (QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher())
            dispatcher->wakeUp();
    });
}

tKeepAliveHoldLift::tKeepAliveHoldLift() : mLifted(gHolding)
{
    if (mLifted)
        Hold(false);
}

tKeepAliveHoldLift::~tKeepAliveHoldLift()
{
    if (mLifted)
        Hold(true);
}

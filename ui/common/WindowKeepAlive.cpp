#include "ui/common/WindowKeepAlive.h"

#include "core/WaitKeepAlive.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

void InstallWindowKeepAlive()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    installed = true;
    tWaitKeepAlive::Install([] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    });
}

#include "core/WaitKeepAlive.h"

namespace {

thread_local tWaitKeepAlive::tHandler gHandlerOfThread;
thread_local bool gInside = false;

} // namespace

tWaitKeepAlive::tHandler tWaitKeepAlive::Install(tHandler pHandler)
{
    tHandler previous = std::move(gHandlerOfThread);
    gHandlerOfThread = std::move(pHandler);
    return previous;
}

void tWaitKeepAlive::Run()
{
    if (gInside || !gHandlerOfThread)
        return;
    gInside = true;
    struct tLeave
    {
        ~tLeave() { gInside = false; }
    } leave;
    gHandlerOfThread();
}

bool tWaitKeepAlive::Running()
{
    return gInside;
}

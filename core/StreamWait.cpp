#include "core/StreamWait.h"

#include "core/EndRequested.h"
#include "core/EndSignals.h"
#include "core/TickCounter.h"
#include "core/WaitKeepAlive.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>

namespace {
void CheckEnd()
{
    if (const int signal = tEndSignals::Received())
        throw eEndRequested(signal);
}
} // namespace

bool StreamWait::Wait(int pHandle, short pEvents, int pTimeoutMs)
{
    CheckEnd();
    const tTickCount start = GetTickCount32();
    bool keptAlive = false;
    for (;;) {
        const int elapsed = int(TicksSince(start));
        if (pTimeoutMs >= 0 && elapsed >= pTimeoutMs)
            return false;
        // The keep-alive only once the wait has lasted a while: a stream that is ready at once never gets there.
        const int nextTurn = keptAlive ? tWaitKeepAlive::cKeepAliveSliceMs
                                       : std::max(1, tWaitKeepAlive::cKeepAliveFirstMs - elapsed);
        const int slice = pTimeoutMs < 0 ? nextTurn : std::min(nextTurn, pTimeoutMs - elapsed);
        pollfd waits[2] = {{pHandle, pEvents, 0}, {tEndSignals::WakeDescriptor(), POLLIN, 0}};
        const int ready = ::poll(waits, waits[1].fd >= 0 ? 2 : 1, slice);
        if (ready < 0 && errno != EINTR)
            return true; // the read or write that follows tells what is wrong
        CheckEnd();
        if (ready > 0 && waits[0].revents != 0)
            return true;
        if (ready == 0 && (keptAlive || int(TicksSince(start)) >= tWaitKeepAlive::cKeepAliveFirstMs)) {
            keptAlive = true;
            tWaitKeepAlive::Run();
            CheckEnd();
        }
    }
}

#include "core/EndSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int cSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Whether SIGPIPE is handled as well.
bool gBrokenPipe = false;

int gWake[2] = {-1, -1};
std::atomic<int> gReceived{0};
std::atomic<bool> gRequested{false};
tEndSignals::tAtOnce gHooks[tEndSignals::cMaxHooks] = {};
thread_local const tEndSignals::tThreadEnd::tOn *gThreadEnd = nullptr;

void Handle(int pSignal)
{
    int none = 0;
    if (!gReceived.compare_exchange_strong(none, pSignal)) {
        if (pSignal == SIGPIPE)
            return;
        // Asked twice: the first request has not got through, so the program ends now.
        for (const tEndSignals::tAtOnce hook : gHooks)
            if (hook != nullptr)
                hook();
        std::signal(pSignal, SIG_DFL);
        std::raise(pSignal);
        return;
    }
    const char byte = char(pSignal);
    const int saved = errno;
    (void)::write(gWake[1], &byte, 1);
    errno = saved;
}

} // namespace

bool tEndSignals::Install(std::initializer_list<tAtOnce> pAtOnce, bool pBrokenPipe)
{
    if (gWake[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gWake) != 0) {
        gWake[0] = gWake[1] = -1;
        return false;
    }
    int index = 0;
    for (const tAtOnce hook : pAtOnce)
        if (index < cMaxHooks)
            gHooks[index++] = hook;
    for (; index < cMaxHooks; ++index)
        gHooks[index] = nullptr;
    const auto handle = [](int pSignal) {
        struct sigaction action{};
        action.sa_handler = Handle;
        sigemptyset(&action.sa_mask);
        // Waits in the system go on after the handler: the program looks at Received() at its own turns.
        action.sa_flags = SA_RESTART;
        ::sigaction(pSignal, &action, nullptr);
    };
    for (const int signal : cSignals)
        handle(signal);
    gBrokenPipe = pBrokenPipe;
    if (pBrokenPipe)
        handle(SIGPIPE);
    return true;
}

void tEndSignals::Uninstall()
{
    for (const int signal : cSignals)
        std::signal(signal, SIG_DFL);
    if (gBrokenPipe)
        std::signal(SIGPIPE, SIG_DFL);
    gBrokenPipe = false;
    for (tAtOnce &hook : gHooks)
        hook = nullptr;
    if (gWake[0] >= 0) {
        ::close(gWake[0]);
        ::close(gWake[1]);
    }
    gWake[0] = gWake[1] = -1;
}

int tEndSignals::Received() { return gReceived.load(); }

int tEndSignals::WakeDescriptor() { return gWake[0]; }

int tEndSignals::ExitStatus(int pStatus)
{
    const int signal = Received();
    return signal == 0 ? pStatus : 128 + signal;
}

void tEndSignals::Request() { gRequested.store(true); }

bool tEndSignals::Requested()
{
    if (gRequested.load() || gReceived.load() != 0)
        return true;
    for (const tThreadEnd::tOn *on = gThreadEnd; on != nullptr; on = on->Before())
        if (on->End()->Ended())
            return true;
    return false;
}

tEndSignals::tThreadEnd::tOn::tOn(const tThreadEnd &pEnd) : mEnd(&pEnd), mBefore(gThreadEnd) { gThreadEnd = this; }

tEndSignals::tThreadEnd::tOn::~tOn() { gThreadEnd = mBefore; }

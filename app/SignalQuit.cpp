#include "app/SignalQuit.h"

#include "core/LoggingCategories.h"
#include "hardware/serial/COMPort.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
int gPipe[2] = {-1, -1};
std::atomic<int> gReceived{0};

void Handle(int pSignal)
{
    int none = 0;
    if (!gReceived.compare_exchange_strong(none, pSignal)) {
        // Asked twice: the first request has not got through, so the program ends now.
        tCOMPort::ReleaseExclusiveModes();
        std::signal(pSignal, SIG_DFL);
        std::raise(pSignal);
        return;
    }
    const char byte = char(pSignal);
    const int saved = errno;
    (void)::write(gPipe[1], &byte, 1);
    errno = saved;
}
} // namespace

tSignalQuit::tSignalQuit(QObject *pParent) : QObject(pParent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPipe) != 0) {
        qCWarning(lcUi) << "no socket pair for the end signals: they end the program at once";
        return;
    }
    mNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        (void)::read(gPipe[0], &byte, 1);
        mNotifier->setEnabled(false);
        qCInfo(lcUi) << "ending on signal" << int(byte);
        QCoreApplication::quit();
    });
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action{};
        action.sa_handler = Handle;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

tSignalQuit::~tSignalQuit()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
    delete mNotifier;
    mNotifier = nullptr;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

int tSignalQuit::Received() { return gReceived.load(); }

#include "cli/CliInterrupt.h"

#include "core/EndSignals.h"
#include "core/OutputFile.h"
#include "core/WaitKeepAlive.h"
#include "hardware/serial/COMPort.h"
#include "cli/CliText.h"

#include <csignal>
#include <exception>

namespace {
bool gLeavable = false;
bool gTakenAsCommandEnd = false;
tWaitKeepAlive::tHandler gPrevious;
} // namespace

void CliInterrupt::Install()
{
    // Without the wake descriptor the signals keep ending the program at once, the ports given back first. A reader
    // of standard output that has gone ("watch --archive | head") ends the command as a terminate does: a recording
    // is still stored, a partly written export removed.
    (void)tEndSignals::Install({&tCOMPort::ReleaseExclusiveModes, &tOutputFile::RemoveTemporaries}, true);
}

void CliInterrupt::TakeAsCommandEnd()
{
    gTakenAsCommandEnd = true;
}

bool CliInterrupt::TakenAsCommandEnd()
{
    return gTakenAsCommandEnd;
}

void CliInterrupt::Check()
{
    if (const int signal = tEndSignals::Received())
        throw eCliInterrupted(signal);
}

QString CliInterrupt::SignalName(int pSignal)
{
    switch (pSignal) {
    case SIGINT: return QStringLiteral("SIGINT");
    case SIGTERM: return QStringLiteral("SIGTERM");
    case SIGHUP: return QStringLiteral("SIGHUP");
    case SIGPIPE: return QStringLiteral("SIGPIPE");
    }
    return CliText::tr("signal %1").arg(pSignal);
}

CliInterrupt::tLeavableWaits::tLeavableWaits(bool pLeavable)
{
    // An inner one (a call inside a call) leaves the outer one in place.
    if (!pLeavable || gLeavable)
        return;
    gPrevious = tWaitKeepAlive::Install([] {
        // Not from a wait that runs while an exception unwinds (a destructor that still talks to the instrument).
        if (std::uncaught_exceptions() == 0)
            Check();
    });
    gLeavable = mInstalled = true;
}

CliInterrupt::tLeavableWaits::~tLeavableWaits()
{
    if (!mInstalled)
        return;
    tWaitKeepAlive::Install(std::move(gPrevious));
    gPrevious = nullptr;
    gLeavable = false;
}

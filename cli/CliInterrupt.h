#pragma once

#include <QString>

#include <exception>

// A signal asked the command line to end (core/EndSignals.h): raised at the next step of the command, so that the
// port closes, its exclusive mode goes back and an export under way is removed on the way out. Not an eException:
// nothing that handles the instrument's failures may take it for one.
class eCliInterrupted : public std::exception
{
public:
    explicit eCliInterrupted(int pSignal) : mSignal(pSignal) {}
    int Signal() const noexcept { return mSignal; }
    const char *what() const noexcept override { return "ended by a signal"; }

private:
    int mSignal;
};

namespace CliInterrupt {

// Installs the handling of interrupt, terminate, hang-up and broken pipe for the command line: the first ends the
// command at its next step, a second ends the program at once (exclusive modes of the ports given back, temporary
// export files removed).
void Install();
// Raises eCliInterrupted once a signal asked the program to end.
void Check();
// The command took the signal as the end the user asked of it and ended as that asks (a test run cancelled and
// stored as cancelled): the program ends with the command's status, not the signal's.
void TakeAsCommandEnd();
bool TakenAsCommandEnd();
// "SIGTERM"
QString SignalName(int pSignal);

// While one lives, the waits of this thread for an instrument are left (with eCliInterrupted) as soon as a signal
// asks the program to end. Only for links whose waits may be left by an exception, as a cancel leaves them (the
// serial link); pLeavable false does nothing.
class tLeavableWaits
{
public:
    explicit tLeavableWaits(bool pLeavable);
    ~tLeavableWaits();
    tLeavableWaits(const tLeavableWaits &) = delete;
    tLeavableWaits &operator=(const tLeavableWaits &) = delete;

private:
    bool mInstalled = false;
};

} // namespace CliInterrupt

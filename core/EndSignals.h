#pragma once

// The signals that ask a program to end: interrupt, terminate and hang-up, and for a program whose output goes into
// a pipe also the broken pipe (its reader has gone, as "| head" goes after ten lines). The first one is only noted:
// Received() tells it, and a byte on WakeDescriptor() wakes whoever watches it, so the program can end at its next
// turn as it would on its own (ports closed, files completed or removed). A second one ends the program at once, as
// the signal does by default, after the given hooks ran; a broken pipe again is none: every write to that pipe
// raises it anew.
//
//   tEndSignals::Install({&tCOMPort::ReleaseExclusiveModes});
//   ... if (tEndSignals::Received() != 0) ... end ...
//   return tEndSignals::ExitStatus(status);

#include <atomic>
#include <initializer_list>

namespace tEndSignals {

// Runs inside a signal handler: only what is safe there (no allocation, no locks).
using tAtOnce = void (*)() noexcept;
inline constexpr int cMaxHooks = 4;

// Installs the handlers with up to cMaxHooks hooks for the end at once, with pBrokenPipe for SIGPIPE too (a write
// into the pipe then fails with EPIPE instead of ending the program). False (and nothing installed) when the wake
// descriptor cannot be made; the signals then keep the handling they had.
bool Install(std::initializer_list<tAtOnce> pAtOnce, bool pBrokenPipe = false);
// Gives the signals their default handling back and closes the wake descriptor.
void Uninstall();

// The signal that asked the program to end, 0 while none did.
int Received();
// Readable once a signal was received (one byte for the first); -1 while not installed.
int WakeDescriptor();
// The exit status of a program asked to end by a signal, as shells give it (128 + the signal's number); pStatus
// while no signal came.
int ExitStatus(int pStatus);

// The program asks itself to end, as its Quit does: nothing is raised and the wake descriptor stays as it is,
// Received() stays 0. Safe from any thread and from a signal handler.
void Request();
// Whether the program is to end: a signal came or Request was called (or, on a thread with a tThreadEnd, that
// thread's End). The waits for an instrument look at it in
// their slices (every cLookMs at the latest) and end at once when it is set: no command is sent any more, a
// pairing is given up, the port or link goes back with the object that holds it.
bool Requested();
// The end of one thread's waits alone, as a window that goes asks its instrument threads to end while the rest of
// the program goes on: on a thread inside a tThreadEnd::tOn scope, Requested() is true once End() was called (from
// any thread), so its waits end as they end for the program's end.
//
//   tEndSignals::tThreadEnd mEnd;                      // held by whoever owns the thread
//   on the thread: tEndSignals::tThreadEnd::tOn on(mEnd); ... its waits ...
//   from the owner's thread: mEnd.End(); then join the thread
class tThreadEnd
{
public:
    // Makes pEnd the end of the calling thread for the scope's life (the one before it still counts).
    class tOn
    {
    public:
        explicit tOn(const tThreadEnd &pEnd);
        ~tOn();
        tOn(const tOn &) = delete;
        tOn &operator=(const tOn &) = delete;

        const tThreadEnd *End() const { return mEnd; }
        const tOn *Before() const { return mBefore; }

    private:
        const tThreadEnd *mEnd;
        const tOn *mBefore;
    };

    // Asks the thread to end its waits; safe from any thread.
    void End() { mEnded.store(true); }
    // Lets the thread wait again (a new connect after a stop).
    void Reset() { mEnded.store(false); }
    bool Ended() const { return mEnded.load(); }

private:
    std::atomic<bool> mEnded{false};
};

// How often at least a wait that nothing else wakes (a condition variable, a call on the bus) looks at Requested.
inline constexpr int cLookMs = 100;

} // namespace tEndSignals

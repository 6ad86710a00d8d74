#pragma once

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

// A program a test starts (an X server, a window manager, a message bus, the program under test) ends with the test
// however the test ends: by its own end, a failure, a crash, or the kill of a runner's time-out. The kernel sends it
// SIGTERM when the thread that started it ends; one whose parent was already gone before it could ask for that ends
// at once. Call before start().
inline void EndWithTestProgram(QProcess &pProcess)
{
    const pid_t parent = getpid();
    pProcess.setChildProcessModifier([parent] {
        // Between fork and exec: only calls that are safe there.
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
            _exit(127);
    });
}

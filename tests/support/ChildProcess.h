#pragma once

// Helper processes a test starts (an X server, a window manager, a message bus, an HTTPS server, a simulated
// instrument, the program under test) end with the test however it ends: passed, failed, a check that returns
// early, a crash, or ctest's time-out killing it. The kernel tells them: a parent-death signal set in the child
// before it runs the program.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>

#include <fcntl.h>

#include <sys/prctl.h>
#include <unistd.h>

namespace TestChildren
{
// pProcess, once started, is killed the moment the test's process ends. The program it runs must not change its
// user (that clears the signal): a server that does is watched by tServerWatch instead.
inline void EndWithTest(QProcess &pProcess)
{
    const pid_t test = getpid();
    pProcess.setChildProcessModifier([test] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test ended between the fork and the line above: nothing would tell the child any more.
        if (getppid() != test)
            _exit(1);
    });
}

// Runs pProgram with pArguments when the test's process ends without having stopped the watch (a server that
// runs on as a daemon, under another user, is stopped so). The watch is not the test's child and runs in a session
// of its own, so that ctest's time-out, which kills the test and every process below it, leaves it to do its work.
// It learns of the test's end from a pipe whose only writer is the test: the kernel closes it however the test ends.
class tServerWatch
{
public:
    tServerWatch() = default;
    tServerWatch(const tServerWatch &) = delete;
    tServerWatch &operator=(const tServerWatch &) = delete;
    ~tServerWatch() { Cancel(); }

    void Start(const QString &pProgram, const QStringList &pArguments)
    {
        Cancel();
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        const int readEnd = ends[0];
        QProcess starter;
        starter.setChildProcessModifier([readEnd] { dup2(readEnd, STDIN_FILENO); });
        // The starter leaves the watch behind in a session of its own and names its process. (A command run in the
        // background reads from /dev/null unless told otherwise: the pipe goes to it through descriptor 3.)
        starter.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"),
                                  QStringLiteral("exec 3<&0; setsid /bin/sh -c 'cat >/dev/null; exec \"$@\"' "
                                                 "velk-test-watch \"$@\" <&3 3<&- >/dev/null 2>&1 & echo $!"),
                                  QStringLiteral("velk-test-watch"), pProgram} +
                          pArguments);
        starter.waitForFinished(10000);
        close(readEnd);
        bool number = false;
        const qint64 pid = starter.readAllStandardOutput().trimmed().toLongLong(&number);
        if (!number || pid <= 1) {
            close(ends[1]);
            return;
        }
        mPid = pid_t(pid);
        mWriteEnd = ends[1];
    }

    // The test stopped the server itself: the watch ends without running anything.
    void Cancel()
    {
        if (mPid > 1)
            kill(-mPid, SIGKILL);
        mPid = 0;
        if (mWriteEnd >= 0)
            close(mWriteEnd);
        mWriteEnd = -1;
    }

private:
    pid_t mPid = 0;
    int mWriteEnd = -1;
};
} // namespace TestChildren

#include "sim/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <termios.h>
#include <unistd.h>

tPseudoTerminal::~tPseudoTerminal()
{
    Close();
}

bool tPseudoTerminal::Open()
{
    Close();
    auto fail = [this](const char *pStep) {
        mErrorText = QStringLiteral("%1: %2").arg(QLatin1String(pStep), QString::fromLocal8Bit(std::strerror(errno)));
        Close();
        return false;
    };
    mMaster = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mMaster < 0)
        return fail("posix_openpt");
    if (grantpt(mMaster) != 0)
        return fail("grantpt");
    if (unlockpt(mMaster) != 0)
        return fail("unlockpt");
    char name[128];
    if (ptsname_r(mMaster, name, sizeof name) != 0)
        return fail("ptsname");
    mSlavePath = QString::fromLocal8Bit(name);
    mSlave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mSlave < 0)
        return fail("open slave");
    termios settings {};
    if (tcgetattr(mSlave, &settings) != 0)
        return fail("tcgetattr");
    cfmakeraw(&settings);
    cfsetispeed(&settings, B115200);
    cfsetospeed(&settings, B115200);
    if (tcsetattr(mSlave, TCSANOW, &settings) != 0)
        return fail("tcsetattr");
    const int flags = fcntl(mMaster, F_GETFL);
    if (flags < 0 || fcntl(mMaster, F_SETFL, flags | O_NONBLOCK) != 0)
        return fail("fcntl");
    mErrorText.clear();
    return true;
}

void tPseudoTerminal::Close()
{
    if (mSlave >= 0)
        ::close(mSlave);
    if (mMaster >= 0)
        ::close(mMaster);
    mSlave = mMaster = -1;
}

void tPseudoTerminal::DiscardUnread()
{
    if (mSlave >= 0)
        tcflush(mSlave, TCIFLUSH);
}

void tPseudoTerminal::WaitUntilRead(int pTimeoutMs)
{
    // There is no event for "the other side has read it", so look every 2 ms. Bytes may still be on their way
    // from the master into the slave's queue: the kernel moves them in a worker of its own, which on a busy
    // machine can lag for several milliseconds. So the queue must be seen empty for 20 ms in a row.
    constexpr int cEmptyLooks = 10;
    int emptySeen = 0;
    for (int waited = 0; mSlave >= 0 && waited < pTimeoutMs && emptySeen < cEmptyLooks; waited += 2) {
        int unread = 0;
        if (ioctl(mSlave, FIONREAD, &unread) != 0)
            return;
        emptySeen = unread == 0 ? emptySeen + 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

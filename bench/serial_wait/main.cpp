// What a wait for a silent instrument costs: a command with a 2-second time-out on a pseudo-terminal whose other end
// never answers, measured in CPU time of the whole process against wall time. A wait that blocks in the system
// costs next to nothing; one that asks the port again and again costs a whole core.

#include "core/PortFolder.h"
#include "hardware/serial/SynchronousSerialDevice.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace
{

double Seconds(clockid_t pClock)
{
    timespec now{};
    clock_gettime(pClock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct tSample
{
    double Wall;
    double Cpu;
};

template <typename tExchange> tSample Measure(tExchange pExchange)
{
    const double wall = Seconds(CLOCK_MONOTONIC);
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    pExchange();
    return {Seconds(CLOCK_MONOTONIC) - wall, Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu};
}

} // namespace

int main()
{
    // A port folder of this run only, so nothing published here is seen by a running program.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
    {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    constexpr int port = 250;
    if (!PublishPort(port, QString::fromLocal8Bit(ptsname(master))))
    {
        std::fprintf(stderr, "cannot publish the port\n");
        return 1;
    }

    tSynchronousSerialDevice device(port, 115200, 8, tStopBits::One, tParity::None, false);
    if (!device.Connect())
    {
        std::fprintf(stderr, "%s\n", qPrintable(device.COMPort().LastError()));
        return 1;
    }

    const tSample terminator = Measure([&] {
        if (!device.SendCommand("INFO.SN?\r", QByteArray("\r"), 2000).isEmpty())
            std::fprintf(stderr, "unexpected answer\n");
    });
    const tSample counted = Measure([&] {
        if (!device.SendCommand("LOG.DATA?\r", 5000, 2000, true, {}, 0).isEmpty())
            std::fprintf(stderr, "unexpected answer\n");
    });

    for (const auto &[name, sample] : {std::pair{"terminator wait", terminator}, std::pair{"counted wait", counted}})
        std::printf("%-16s wall %.3f s  cpu %.4f s  = %.3f %% of a core (target <= 2 %%)\n", name, sample.Wall,
                    sample.Cpu, 100.0 * sample.Cpu / sample.Wall);

    close(master);
    return (terminator.Cpu / terminator.Wall <= 0.02 && counted.Cpu / counted.Wall <= 0.02) ? 0 : 2;
}

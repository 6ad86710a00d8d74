// Exchange rate: "INFO.SN?" round trips per second through the whole Tesmo path (tTesmo → serial command link →
// synchronous serial device → tCOMPort) against the simulated Tesmo on a pseudo-terminal, and the same exchanges
// by a minimal reference client (plain write, poll and read on the same device) against the same simulator.
// Both run in alternating rounds in one process, so a busy machine slows both alike; each side goes first in every
// other round.
//
// The rounds are short, so a burst of load from elsewhere hits both sides of a round alike; the median of the
// per-round ratios is the figure to go by on a busy machine.
//
//   bench_tesmo_exchange [exchanges per round, default 100] [rounds, default 100]

#include "core/PortFolder.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "sim/SimTesmo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{
constexpr int cPort = 251;

// CPU time of the calling thread in nanoseconds: the client's own work per exchange, whatever the load.
qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The reference: the least a client can do for one exchange.
class tReferenceClient
{
public:
    explicit tReferenceClient(const QString &pPath)
        : mFd(::open(QFile::encodeName(pPath).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
    }
    ~tReferenceClient()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    bool IsOpen() const { return mFd >= 0; }

    // One command and its answer up to the carriage return; false on time-out or error.
    bool Exchange(const char *pCommand, size_t pLength, QByteArray &pAnswer)
    {
        if (::write(mFd, pCommand, pLength) != ssize_t(pLength))
            return false;
        pAnswer.clear();
        char buffer[1024];
        while (!pAnswer.endsWith('\r'))
        {
            pollfd wait{mFd, POLLIN, 0};
            if (::poll(&wait, 1, 5000) <= 0)
                return false;
            const ssize_t got = ::read(mFd, buffer, sizeof buffer);
            if (got > 0)
                pAnswer.append(buffer, got);
            else if (got == 0 || errno != EAGAIN)
                return false;
        }
        pAnswer.chop(1);
        return true;
    }

private:
    int mFd;
};
} // namespace

int main(int argc, char **argv)
{
    const int perRound = argc > 1 ? std::atoi(argv[1]) : 100;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 100;

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    tSimTesmo sim;
    if (!sim.Start() || !sim.Publish(cPort))
    {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.ErrorText()));
        return 1;
    }
    tTesmo tesmo(tLinkFactory::SerialLink(cPort, 115200));
    tReferenceClient reference(sim.SlavePath());
    if (!reference.IsOpen())
    {
        std::fprintf(stderr, "reference client cannot open %s\n", qPrintable(sim.SlavePath()));
        return 1;
    }

    const QString expected = tesmo.GetSerialnumber(); // also opens the port
    QByteArray answer;
    qint64 tesmoNs = 0;
    qint64 referenceNs = 0;
    qint64 tesmoCpuNs = 0;
    qint64 referenceCpuNs = 0;
    QElapsedTimer timer;
    QList<double> ratios;
    // One side's exchanges of a round, timed in wall and thread CPU time; false if an exchange failed.
    const auto runReference = [&] {
        const qint64 cpu = ThreadCpuNs();
        timer.start();
        for (int i = 0; i < perRound; ++i)
            if (!reference.Exchange("INFO.SN?", 8, answer) || answer != expected.toLatin1())
                return false;
        referenceNs += timer.nsecsElapsed();
        referenceCpuNs += ThreadCpuNs() - cpu;
        return true;
    };
    const auto runTesmo = [&] {
        const qint64 cpu = ThreadCpuNs();
        timer.start();
        for (int i = 0; i < perRound; ++i)
            if (tesmo.GetSerialnumber() != expected)
                return false;
        tesmoNs += timer.nsecsElapsed();
        tesmoCpuNs += ThreadCpuNs() - cpu;
        return true;
    };
    for (int round = 0; round < rounds; ++round)
    {
        const qint64 referenceBefore = referenceNs, tesmoBefore = tesmoNs;
        // The side that goes second in a round finds the simulator and the scheduler warmed up by the first; taking
        // turns at going first keeps that from favouring either side.
        const bool referenceFirst = round % 2 == 0;
        if (!(referenceFirst ? runReference() && runTesmo() : runTesmo() && runReference()))
        {
            std::fprintf(stderr, "exchange failed\n");
            return 1;
        }
        // Rate of tTesmo over rate of the reference in this round.
        ratios << double(referenceNs - referenceBefore) / double(tesmoNs - tesmoBefore);
    }
    std::sort(ratios.begin(), ratios.end());

    const double total = double(perRound) * rounds;
    const double tesmoRate = total / (double(tesmoNs) / 1e9);
    const double referenceRate = total / (double(referenceNs) / 1e9);
    std::printf("exchanges per side:      %.0f (\"INFO.SN?\" -> \"%s\")\n", total, qPrintable(expected));
    std::printf("tTesmo:                  %.0f round trips/s (%.1f us each)\n", tesmoRate, 1e6 / tesmoRate);
    std::printf("reference client:        %.0f round trips/s (%.1f us each)\n", referenceRate, 1e6 / referenceRate);
    std::printf("client CPU per exchange: tTesmo %.1f us, reference %.1f us\n", double(tesmoCpuNs) / total / 1e3,
                double(referenceCpuNs) / total / 1e3);
    std::printf("ratio tTesmo/reference:  %.3f overall, %.3f median of %d rounds (target >= 0.9)\n",
                tesmoRate / referenceRate, ratios[ratios.size() / 2], rounds);
    return 0;
}

// Log download: a log of 1,000,000 values (5,000,000 bytes) read with tTesmo::GetLogValues (transfer, progress and
// decoding into the value list) from the simulated Tesmo on a pseudo-terminal, against a plain reader that sends the
// same command and only moves the bytes through the pseudo-terminal. Also the peak memory of the download above the
// process's level before it (VmHWM against VmRSS from /proc/self/status).
//
//   bench_tesmo_log_download [values, default 1000000] [rounds, default 9]

#include "bench/common/PeakMemory.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "sim/SimTesmo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{
constexpr int cPort = 252;

// CPU time of the calling thread (the reader), seconds: tells the reader's own work from waiting for the line.
double ThreadCpu()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Sends the command and moves pBytes bytes out of the pseudo-terminal; the seconds it took, or -1.
double PlainRead(const QString &pPath, const QByteArray &pCommand, qint64 pBytes, double &pCpuSeconds)
{
    const int fd = ::open(QFile::encodeName(pPath).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    static char buffer[65536];
    QElapsedTimer timer;
    timer.start();
    const double cpu = ThreadCpu();
    qint64 got = 0;
    if (::write(fd, pCommand.constData(), size_t(pCommand.size())) == pCommand.size())
        while (got < pBytes)
        {
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 5000) <= 0)
                break;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                got += n;
            else if (n == 0 || errno != EAGAIN)
                break;
        }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    pCpuSeconds = ThreadCpu() - cpu;
    ::close(fd);
    return got == pBytes ? seconds : -1;
}
} // namespace

int main(int argc, char **argv)
{
    const auto valueCount = std::uint32_t(argc > 1 ? std::atol(argv[1]) : 1000000);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    tSimTesmoState state;
    state.Logs = tSimTesmoState::SampleLogs({valueCount});
    tSimTesmo sim(state);
    if (!sim.Start() || !sim.Publish(cPort))
    {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.ErrorText()));
        return 1;
    }

    auto layer = tLinkFactory::SerialLink(cPort, 115200);
    tTesmo tesmo(layer);
    tTesmoLogDataHeader header;
    try
    {
        tesmo.GetLogHeader(1, &header);
    }
    catch (const eException &e)
    {
        std::fprintf(stderr, "header: %s\n", qPrintable(e.Message()));
        return 1;
    }
    const qint64 bytes = qint64(header.ValueCount()) * 5;
    int progressCalls = 0;
    tesmo.SetOnProgress([&progressCalls](int) { ++progressCalls; });

    double bestTesmo = 1e9, bestPlain = 1e9, sumTesmo = 0, sumPlain = 0;
    QList<double> tesmoTimes, plainTimes;
    double tesmoCpu = 0, plainCpu = 0;
    long baselineKb = 0, peakAboveKb = 0;
    for (int round = 0; round < rounds; ++round)
    {
        {
            tTesmoLogValueList values;
            if (round == 0)
                baselineKb = StatusKb("VmRSS");
            QElapsedTimer timer;
            timer.start();
            const double cpu = ThreadCpu();
            try
            {
                tesmo.GetLogValues(1, header.ValueCount(), 50000, &values);
            }
            catch (const eException &e)
            {
                std::fprintf(stderr, "download: %s\n", qPrintable(e.Message()));
                return 1;
            }
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            tesmoCpu += ThreadCpu() - cpu;
            if (round == 0)
                peakAboveKb = StatusKb("VmHWM") - baselineKb;
            if (values.size() != qsizetype(header.ValueCount()) || values.last().Number() != header.ValueCount())
            {
                std::fprintf(stderr, "download decoded %lld values\n", static_cast<long long>(values.size()));
                return 1;
            }
            bestTesmo = std::min(bestTesmo, seconds);
            tesmoTimes << seconds;
            sumTesmo += seconds;
        }
        // The port is handed back so the plain reader is the only one on the line.
        layer->Disconnect();
        double cpu = 0;
        const double plain = PlainRead(sim.SlavePath(), "LOG.READ;001", bytes, cpu);
        plainCpu += cpu;
        if (plain < 0)
        {
            std::fprintf(stderr, "plain reader failed\n");
            return 1;
        }
        bestPlain = std::min(bestPlain, plain);
        plainTimes << plain;
        sumPlain += plain;
    }

    // Decoding alone, on bytes already received.
    QByteArray raw;
    {
        QByteArray sent;
        tesmo.GetDataSentReceived(sent, raw);
    }
    QElapsedTimer decodeTimer;
    decodeTimer.start();
    tTesmoLogValueList decoded;
    AppendLogValues(raw, decoded);
    const double decodeSeconds = double(decodeTimer.nsecsElapsed()) / 1e9;

    std::printf("log:                      %u values, %lld bytes\n", header.ValueCount(), static_cast<long long>(bytes));
    std::printf("tTesmo download+decode:   best %.3f s, mean %.3f s (%.1f MB/s)\n", bestTesmo, sumTesmo / rounds,
                double(bytes) / bestTesmo / 1e6);
    std::printf("plain reader:             best %.3f s, mean %.3f s (%.1f MB/s)\n", bestPlain, sumPlain / rounds,
                double(bytes) / bestPlain / 1e6);
    std::sort(tesmoTimes.begin(), tesmoTimes.end());
    std::sort(plainTimes.begin(), plainTimes.end());
    const double medianTesmo = tesmoTimes[tesmoTimes.size() / 2];
    const double medianPlain = plainTimes[plainTimes.size() / 2];
    std::printf("median:                   tTesmo %.3f s, plain %.3f s\n", medianTesmo, medianPlain);
    std::printf("ratio tTesmo/plain:       %.2f median, %.2f best, %.2f mean (target <= 1.5)\n",
                medianTesmo / medianPlain, bestTesmo / bestPlain, sumTesmo / sumPlain);
    std::printf("reader thread CPU:        tTesmo %.3f s, plain %.3f s per download\n", tesmoCpu / rounds,
                plainCpu / rounds);
    std::printf("of which decoding:        %.3f s (%lld values)\n", decodeSeconds,
                static_cast<long long>(decoded.size()));
    std::printf("progress calls per run:   %d\n", progressCalls / rounds);
    std::printf("peak memory above start:  %.1f MB (VmHWM - VmRSS before the first download; target <= 64 MB)\n",
                double(peakAboveKb) / 1024.0);
    return 0;
}

// velk-qvt-sim: a simulated instrument as a process of its own, for trying the program without hardware.
//
//   velk-qvt-sim tesmo [--port N] [--logs 10,500,20000] [--min-max] [--no-logger] [--class 0.25]
//                      [--firmware 02.04.001] [--silent-after SECONDS [--silent-for SECONDS]] [--log-speed BYTES]
//                      [--range BAR]
//                      [--curve FILE] [--pressure BAR] [--sensor-offset BAR] [--sensor-gain G] [--sensor-hysteresis BAR]
//   velk-qvt-sim vorla | vorla-le | vorlasf6 [...]   a Vorla on standard input and output (sim/SimVorlaConsole.h)
//
// --logs gives the number of records of each stored log, --min-max adds minimum and maximum records to them.
// --silent-after makes the instrument stop answering that many seconds after it is served (an instrument switched
// off or out of reach while its port stays), for trying how the program copes; with --silent-for it answers again
// after that many seconds (a link lost for a while). --range sets the sensor's upper limit (16 bar by default). The line options (--curve ...) are sim/SimPressureSource.h's. --log-speed sends stored logs at
// most that many bytes a second, as the instrument's line does (115200 baud carry 11520 bytes a second); a
// pseudo-terminal otherwise takes them as fast as they are written.
//
// Prints "COM<N> <slave device>" once the instrument is served and published, then runs until SIGINT, SIGTERM or
// SIGHUP and unpublishes its port. Without --port it takes the first free number from 200 upwards.

#include "core/PortFolder.h"

#include "core/DateTime.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorlaConsole.h"

#include <QStringList>
#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

constexpr int cFirstSimulatedPort = 200;
// A paced log transfer goes out in this many pieces a second.
constexpr int cLogSpeedSlicesPerSecond = 50;
constexpr int cLastPort = 255;

int Usage(const char *pMessage = nullptr)
{
    if (pMessage)
        std::fprintf(stderr, "velk-qvt-sim: %s\n", pMessage);
    std::fprintf(stderr,
                 "usage: velk-qvt-sim tesmo [--port N] [--logs COUNT,COUNT,...] [--min-max] [--no-logger]\n"
                 "                          [--class 0.25|0.1|0.5|1] [--firmware VERSION] [--silent-after SECONDS]\n"
                 "                          [--silent-for SECONDS] [--log-speed BYTES_PER_SECOND] [--range BAR]\n");
    std::fprintf(stderr, "%s", tSimLineOptions::Usage());
    tSimVorlaConsole::PrintUsage(stderr);
    return 2;
}

int RunTesmo(const QStringList &pArgs)
{
    tSimTesmoState state;
    QList<std::uint32_t> logs {10, 500, 20000};
    int port = 0;
    int silentAfter = -1;
    int silentFor = -1;
    tSimLineOptions line;
    int logSpeed = 0;
    bool minMax = false;
    for (qsizetype i = 0; i < pArgs.size(); ++i) {
        const QString &arg = pArgs[i];
        auto value = [&]() -> QString { return i + 1 < pArgs.size() ? pArgs[++i] : QString(); };
        QString lineError;
        const auto taken = line.Take(arg, value, lineError);
        if (taken == tSimLineOptions::Bad)
            return Usage(qPrintable(lineError));
        if (taken == tSimLineOptions::Taken)
            continue;
        if (arg == QLatin1String("--port")) {
            bool ok = false;
            port = value().toInt(&ok);
            if (!ok || port < 1 || port > cLastPort)
                return Usage("--port needs a number from 1 to 255");
        } else if (arg == QLatin1String("--logs")) {
            logs.clear();
            const QString list = value();
            for (const QString &item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const uint count = item.toUInt(&ok);
                if (!ok || count < 2 || count > 10000000)
                    return Usage("--logs needs value counts from 2 to 10000000, separated by commas");
                logs << count;
            }
        } else if (arg == QLatin1String("--min-max")) {
            minMax = true;
        } else if (arg == QLatin1String("--no-logger")) {
            state.HasLogger = false;
        } else if (arg == QLatin1String("--class")) {
            bool ok = false;
            const QString accuracy = value();
            accuracy.toDouble(&ok);
            if (!ok || accuracy.size() > 5)
                return Usage("--class needs a number such as 0.25");
            state.AccuracyClass = accuracy.toLatin1();
        } else if (arg == QLatin1String("--silent-after")) {
            bool ok = false;
            silentAfter = value().toInt(&ok);
            if (!ok || silentAfter < 0 || silentAfter > cSecondsPerDay)
                return Usage("--silent-after needs a number of seconds from 0 to 86400");
        } else if (arg == QLatin1String("--range")) {
            bool ok = false;
            state.RangeHighBar = value().toDouble(&ok);
            if (!ok || !(state.RangeHighBar > 0) || state.RangeHighBar > 10000)
                return Usage("--range needs the sensor's upper limit in bar, above 0 and at most 10000");
        } else if (arg == QLatin1String("--silent-for")) {
            bool ok = false;
            silentFor = value().toInt(&ok);
            if (!ok || silentFor < 1 || silentFor > cSecondsPerDay)
                return Usage("--silent-for needs a number of seconds from 1 to 86400");
        } else if (arg == QLatin1String("--log-speed")) {
            bool ok = false;
            logSpeed = value().toInt(&ok);
            if (!ok || logSpeed < cLogSpeedSlicesPerSecond || logSpeed > 100000000)
                return Usage("--log-speed needs a number of bytes a second from 50 to 100000000");
        } else if (arg == QLatin1String("--firmware")) {
            const QString version = value();
            if (version.size() != 9)
                return Usage("--firmware needs a version such as 02.04.001");
            state.FirmwareVersion = version.toLatin1();
        } else {
            return Usage(qPrintable(QStringLiteral("unknown argument %1").arg(arg)));
        }
    }
    if (silentFor > 0 && silentAfter < 0)
        return Usage("--silent-for needs --silent-after");
    if (state.HasLogger)
        state.Logs = tSimTesmoState::SampleLogs(logs);
    state.SensorError = line.SensorError;
    for (tSimTesmoLog &log : state.Logs)
        log.MinMax = minMax;

    // SIGINT, SIGTERM and SIGHUP (the terminal closed) are taken by sigwait below, never by a handler, in every
    // thread, so the port is always unpublished.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    tSimTesmo sim(state);
    if (!sim.Start()) {
        std::fprintf(stderr, "velk-qvt-sim: no pseudo-terminal: %s\n", qPrintable(sim.ErrorText()));
        return 1;
    }
    if (port == 0)
        port = sim.PublishOnFreePort(cFirstSimulatedPort, cLastPort);
    else if (!sim.Publish(port))
        port = 0;
    if (port == 0) {
        std::fprintf(stderr, "velk-qvt-sim: cannot publish a port in %s\n", qPrintable(UserPortFolders().constFirst()));
        return 1;
    }
    if (logSpeed > 0)
        sim.InjectFault(tSimTesmoFaults::Split(logSpeed / cLogSpeedSlicesPerSecond, 1000 / cLogSpeedSlicesPerSecond)
                            .For("LOG.READ;")
                            .Always());
    // The curve starts when the instrument is served.
    if (const auto source = line.StartSource())
        sim.UpdateState([&](tSimTesmoState &pState) { pState.PressureSource = source; });
    std::printf("COM%d %s\n", port, qPrintable(sim.SlavePath()));
    std::fflush(stdout);

    int signal = 0;
    if (silentAfter >= 0) {
        // Waits for a stop signal at most that long, then the instrument goes silent.
        const timespec wait{silentAfter, 0};
        if (sigtimedwait(&stopSignals, nullptr, &wait) < 0) {
            // Silent to every command, the log transfers too.
            sim.ClearFaults();
            sim.InjectFault(tSimTesmoFaults::Silence().Always());
            std::printf("silent now\n");
            std::fflush(stdout);
            // With --silent-for it answers again after that long, unless a stop signal comes first.
            const timespec silence{silentFor, 0};
            bool stopped = false;
            if (silentFor > 0) {
                stopped = sigtimedwait(&stopSignals, nullptr, &silence) >= 0;
                if (!stopped) {
                    sim.ClearFaults();
                    std::printf("answering again\n");
                    std::fflush(stdout);
                }
            }
            if (!stopped)
                sigwait(&stopSignals, &signal);
        }
    } else {
        sigwait(&stopSignals, &signal);
    }
    sim.Stop();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return Usage();
    const QString family = args.takeFirst();
    if (family == QLatin1String("tesmo"))
        return RunTesmo(args);
    if (family == QLatin1String("vorla") || family == QLatin1String("vorla-le") || family == QLatin1String("vorlasf6"))
        return tSimVorlaConsole::Run(family, args, stdin, stdout);
    if (family == QLatin1String("--help") || family == QLatin1String("-h"))
        return Usage();
    return Usage(qPrintable(QStringLiteral("unknown instrument %1").arg(family)));
}

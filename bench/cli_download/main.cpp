// "velk-qvt-cli download" of large logs from the simulated Tesmo (velk-qvt-sim on a pseudo-terminal) into CSV
// files: the command line's peak memory (the child's maximum resident set from wait4) and its time, for a log of
// 1,000,000 and one of 5,000,000 values.
//
//   bench_cli_download [--cli PATH] [--sim PATH] [--values 1000000,5000000]
//
// --cli names another build of the command line (an older one, for the figures of before).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{
constexpr int cPort = 251;

pid_t Spawn(const QStringList &pArguments, int pStdout = -1)
{
    std::vector<QByteArray> storage;
    std::vector<char *> argv;
    for (const QString &argument : pArguments)
        storage.push_back(argument.toLocal8Bit());
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pStdout >= 0)
        posix_spawn_file_actions_adddup2(&actions, pStdout, STDOUT_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const char *pName, const QString &pDefault) {
        const qsizetype at = args.indexOf(QString::fromLatin1(pName));
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : pDefault;
    };
    const QString cli = option("--cli", QStringLiteral(VELK_CLI));
    const QString sim = option("--sim", QStringLiteral(VELK_SIM));
    const QString values = option("--values", QStringLiteral("1000000,5000000"));

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return 1;
    const pid_t simulator =
        Spawn({sim, "tesmo", "--port", QString::number(cPort), "--logs", values}, pipeFds[1]);
    ::close(pipeFds[1]);
    if (simulator < 0) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(sim));
        return 1;
    }
    // The simulator says "COM<N> ..." once it serves the port.
    char line[256] = {};
    FILE *out = ::fdopen(pipeFds[0], "r");
    if (!out || !std::fgets(line, sizeof line, out)) {
        std::fprintf(stderr, "the simulator did not start\n");
        ::kill(simulator, SIGTERM);
        return 1;
    }

    int result = 0;
    const QStringList counts = values.split(',');
    std::printf("command line: %s\n", qPrintable(QFileInfo(cli).absoluteFilePath()));
    for (int log = 1; log <= counts.size(); ++log) {
        const QString file = QDir(runtime.path()).filePath(QStringLiteral("Log %1.csv").arg(log));
        QElapsedTimer timer;
        timer.start();
        const int devNull = ::open("/dev/null", O_WRONLY);
        const pid_t child = Spawn({cli, "download", QString::number(log), "--port", QString::number(cPort), "--csv", file},
                                  devNull);
        ::close(devNull);
        int status = 0;
        rusage usage{};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("  log %d (%s values): the download failed\n", log, qPrintable(counts[log - 1]));
            result = 1;
            continue;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("  log %d: %s values, CSV %.1f MB, %.2f s, peak %.1f MB (%ld KiB maximum resident set)\n", log,
                    qPrintable(counts[log - 1]), QFileInfo(file).size() / 1e6, seconds, usage.ru_maxrss * 1024 / 1e6,
                    usage.ru_maxrss);
        QFile::remove(file);
    }
    ::kill(simulator, SIGTERM);
    ::waitpid(simulator, nullptr, 0);
    std::fclose(out);
    return result;
}

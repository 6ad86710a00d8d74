// The trend of the live values:
//  - repaint of the chart holding a day of readings at two a second (172,800), the whole day shown and the last
//    five minutes, and a reading added with its repaint;
//  - the processor time of the window's thread while the Sensor page polls the simulated Tesmo at 2 Hz, the trend
//    holding a day of readings already;
//  - velk-qvt-cli watch at the fastest rate (0.1 s) against the simulated Tesmo: lines written against the
//    pressures the instrument was asked for, and the rows of the recording it stores in the log archive.
//
//   bench_live_trend [--poll SECONDS (default 30)] [--watch SECONDS (default 60)]

#include "archive/LogArchive.h"
#include "core/DateTime.h"
#include "sim/SimTesmo.h"
#include "tests/support/FrameFixture.h"
#include "ui/common/Resources.h"
#include "ui/trend/LiveTrend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

tLiveSample Reading(qint64 pIndex)
{
    const double seconds = pIndex * 0.5;
    return {EncodeDate(2026, 12, 13) + seconds / cSecondsPerDay, 1.0 + 0.2 * std::sin(seconds / 600.0) + 0.001 * (pIndex % 7),
            21.0 + std::sin(seconds / 3600.0)};
}

void FillDay(tLiveTrend &pTrend)
{
    const QString bar = QStringLiteral("bar"), celsius = QStringLiteral("°C");
    for (qint64 i = 0; i < tLiveValueRing::cDayAtTwoHertz; ++i) {
        tLiveSample sample = Reading(i);
        if (i % 20000 == 19999)
            pTrend.AddGap(sample.Time);
        else
            pTrend.AddSample(sample, bar, celsius);
    }
}

// Runs the event loop for pMs, blocking in it (QTest::qWait wakes every few milliseconds, which would count).
void Run(int pMs)
{
    QEventLoop loop;
    QTimer::singleShot(pMs, &loop, &QEventLoop::quit);
    loop.exec();
}

double RepaintMs(QWidget *pWidget, int pRounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < pRounds; ++i)
        pWidget->repaint();
    return timer.nsecsElapsed() / 1e6 / pRounds;
}

void Repaint()
{
    tLiveTrend trend;
    trend.resize(900, 420);
    trend.show();
    QElapsedTimer fill;
    fill.start();
    FillDay(trend);
    std::printf("filling a day of readings at 2 Hz: %lld ms, %lld kept, ring %.1f MiB\n", fill.elapsed(),
                qlonglong(trend.Values().Size()), trend.Values().MemoryBytes() / 1048576.0);
    if (!QTest::qWaitForWindowExposed(&trend))
        std::printf("the trend was not shown on the screen; the repaint figures below are off-screen\n");
    for (const int window : {0, 300}) {
        trend.SetWindow(window);
        trend.Chart()->repaint(); // the columns of the range
        const double repaint = RepaintMs(trend.Chart(), 50);
        QElapsedTimer timer;
        timer.start();
        constexpr int cRounds = 50;
        for (int i = 0; i < cRounds; ++i) {
            trend.AddSample(Reading(tLiveValueRing::cDayAtTwoHertz + i), QStringLiteral("bar"), QStringLiteral("°C"));
            trend.Chart()->repaint();
        }
        std::printf("window %-5s: repaint %.2f ms, a new reading with its repaint %.2f ms\n",
                    window == 0 ? "all" : window < 0 ? "hidden" : "5 min", repaint, timer.nsecsElapsed() / 1e6 / cRounds);
    }
}

void PollCpu(int pSeconds)
{
    tTesmoFrameFixture fixture;
    if (!fixture.Open()) {
        std::printf("the frame did not open\n");
        return;
    }
    fixture.Window->show();
    fixture.ShowPage("tbshtSensor");
    tLiveTrend *trend = fixture.Instrument()->Trend();
    FillDay(*trend);
    for (const int window : {300, 0, -1}) {
        // -1: the trend paused and hidden, the rest of the window as it polls.
        if (window < 0) {
            trend->SetPaused(true);
            trend->hide();
        } else {
            trend->SetWindow(window);
        }
        Run(1000);
        const qsizetype before = trend->Values().Appended();
        const double cpu = ThreadCpuMs();
        QElapsedTimer wall;
        wall.start();
        Run(pSeconds * 1000);
        const double used = ThreadCpuMs() - cpu;
        std::printf("window thread at 2 Hz (window %s, a day held): %.2f %% of a core over %lld s, %lld readings\n",
                    window == 0 ? "all" : window < 0 ? "hidden" : "5 min", 100.0 * used / double(wall.elapsed()), wall.elapsed() / 1000,
                    qlonglong(trend->Values().Appended() - before));
    }
}

void Watch(int pSeconds)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("XDG_CACHE_HOME", runtime.filePath(QStringLiteral("cache")).toUtf8());
    const QString archivePath = runtime.filePath(QStringLiteral("archive.sqlite"));
    qputenv("VELKQVT_ARCHIVE", archivePath.toUtf8());
    tSimTesmo sim;
    if (!sim.Start() || !sim.Publish(252)) {
        std::printf("the simulated Tesmo did not start\n");
        return;
    }
    QProcess cli;
    cli.start(QStringLiteral(VELKQVT_CLI_PATH),
              {QStringLiteral("watch"), QStringLiteral("--port"), QStringLiteral("252"), QStringLiteral("--interval"),
               QStringLiteral("0.1"), QStringLiteral("--duration"), QString::number(pSeconds),
               QStringLiteral("--csv"), runtime.filePath(QStringLiteral("w.csv")), QStringLiteral("--archive")});
    QByteArray out;
    while (!cli.waitForFinished(1000))
        out += cli.readAllStandardOutput();
    out += cli.readAllStandardOutput();
    const qsizetype lines = out.count('\n');
    const qsizetype asked = sim.ReceivedCommands().count("MEAS.PRES?");
    QFile csv(runtime.filePath(QStringLiteral("w.csv")));
    csv.open(QIODevice::ReadOnly);
    qint64 archived = -1;
    try {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::SQLite;
        location.Path = archivePath;
        const QList<tArchiveEntry> entries = tLogArchive(location).List();
        archived = entries.isEmpty() ? 0 : entries.first().Rows;
    } catch (const std::exception &error) {
        std::printf("archive: %s\n", error.what());
    }
    std::printf("watch --interval 0.1 for %d s: %lld lines, %lld pressures asked, %lld CSV rows, %lld rows in the "
                "archive, lost %lld (exit %d)\n",
                pSeconds, qlonglong(lines), qlonglong(asked), qlonglong(csv.readAll().count("\r\n") - 1),
                qlonglong(archived), qlonglong(asked - lines), cli.exitCode());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InitResources();
    int poll = 30, watch = 60;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u"--poll")
            poll = arguments[i + 1].toInt();
        else if (arguments[i] == u"--watch")
            watch = arguments[i + 1].toInt();
    }
    Repaint();
    if (poll > 0)
        PollCpu(poll);
    if (watch > 0)
        Watch(watch);
    return 0;
}

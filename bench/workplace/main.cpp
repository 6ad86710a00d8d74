// bench_workplace [--minutes M] [--pictures DIR]: the stacked trend's repaint with a day of five instruments at 2 Hz, and five
// simulated instruments (two Tesmos on pseudo-terminals, three Vorla instruments on the virtual radio) read at 2 Hz
// for M minutes (default 10): every value the instruments answered arrived, none lost, and the processor time the
// process took for it.

#include "core/TickCounter.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"
#include "ui/workplace/StackedTrend.h"
#include "workplace/Workplace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

// The processor time of the calling thread: on a loaded machine a repaint's wall time counts the other programs'
// turns too, this only its own.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

// The machine's load (1, 5 and 15 minutes), printed beside the figures.
void PrintLoad(const char *pWhen)
{
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f\n", pWhen, load[0], load[1], load[2]);
}

void Repaint(const QString &pPictures)
{
    PrintLoad("before the repaints");
    tStackedTrend trend;
    trend.resize(1200, 700);
    constexpr int cInstruments = 5;
    constexpr int cReadings = 24 * 3600 * 2;
    for (int place = 0; place < cInstruments; ++place) {
        trend.SetName(place, QStringLiteral("%1 HTM4400 4400000%1").arg(place + 1));
        for (int i = 0; i < cReadings; ++i) {
            const double t = i * 500.0 + place * 7;
            // A gap of a minute now and then, as a lost instrument leaves.
            const bool gap = (i % 20000) < 120 && place == 2;
            trend.Add(place, t, gap ? NAN : float(1.0 + 0.1 * std::sin(i / 3000.0 + place) + 0.001 * (i % 7)),
                      gap ? NAN : float(20 + place + std::cos(i / 5000.0)), QStringLiteral("bar"), QStringLiteral("°C"));
        }
    }
    QImage image(trend.size(), QImage::Format_ARGB32_Premultiplied);
    for (const bool difference : {false, true}) {
        for (const auto stacking : {tStackedTrend::tStacking::PerMeasurand, tStackedTrend::tStacking::PerInstrument}) {
            trend.SetStacking(stacking);
            trend.SetDifference(difference ? 4 : -1, difference ? 0 : -1);
            trend.SetSpan(0, cReadings * 500.0);
            QList<double> times, processor;
            for (int run = 0; run < 15; ++run) {
                QElapsedTimer timer;
                timer.start();
                const double cpuStart = ThreadSeconds();
                QPainter painter(&image);
                trend.PaintCharts(painter, image.size());
                painter.end();
                processor << (ThreadSeconds() - cpuStart) * 1e3;
                times << timer.nsecsElapsed() / 1e6;
            }
            if (!pPictures.isEmpty())
                image.save(QStringLiteral("%1/trend-%2%3.png")
                               .arg(pPictures,
                                    stacking == tStackedTrend::tStacking::PerMeasurand ? QStringLiteral("measurand")
                                                                                       : QStringLiteral("instrument"),
                                    difference ? QStringLiteral("-difference") : QString()));
            std::sort(times.begin(), times.end());
            std::sort(processor.begin(), processor.end());
            std::printf("repaint, a day of 5 instruments at 2 Hz, %s%s: median %.1f ms, worst %.1f ms (processor time "
                        "median %.1f ms, worst %.1f ms)\n",
                        stacking == tStackedTrend::tStacking::PerMeasurand ? "per measurand" : "per instrument",
                        difference ? ", with the difference curve" : "", times[times.size() / 2], times.last(),
                        processor[processor.size() / 2], processor.last());
        }
    }
}

void Instruments(int pMinutes)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    tSimTesmo tesmos[2];
    QList<tWorkplaceDevice> devices;
    for (tSimTesmo &tesmo : tesmos) {
        if (!tesmo.Start()) {
            std::printf("the simulated Tesmo does not start: %s\n", qPrintable(tesmo.ErrorText()));
            return;
        }
        tWorkplaceDevice device;
        device.Port = tesmo.PublishOnFreePort();
        devices << device;
    }
    QList<std::shared_ptr<tSimVorla>> vorlas;
    for (int i = 0; i < 3; ++i) {
        tSimVorlaState state = tSimVorlaState::Factory(tSimVorlaState::Vorla);
        state.SerialNumber = 44007700 + i;
        vorlas << tSimVorla::Create(0x0012A0447700 + i, QStringLiteral("HTM4400 %1").arg(44007700 + i),
                                    i == 0 ? dtClassic : dtBle, state, tSimVorlaService::BuildAccessCode());
        vorlas.last()->Attach();
        tWorkplaceDevice device;
        device.Family = tDevice::Vorla;
        device.Address = QStringLiteral("00:12:A0:44:77:%1").arg(i, 2, 10, QChar(u'0'));
        device.AcceptPairing = 123456;
        devices << device;
    }
    tWorkplace workplace;
    for (const tWorkplaceDevice &device : devices)
        workplace.Add(device);
    workplace.Start(500);
    const double cpuStart = ProcessSeconds();
    const std::int64_t start = MonotonicMs();
    const std::int64_t end = start + pMinutes * 60000LL;
    QList<qint64> values(devices.size(), 0), gaps(devices.size(), 0);
    while (MonotonicMs() < end) {
        workplace.Wait(end);
        for (const tWorkplaceReading &reading : workplace.Take())
            (reading.Sample.IsGap() ? gaps : values)[reading.Place]++;
        workplace.TakeChanged();
    }
    workplace.Stop();
    for (const tWorkplaceReading &reading : workplace.Take())
        (reading.Sample.IsGap() ? gaps : values)[reading.Place]++;
    const double cpu = ProcessSeconds() - cpuStart;
    PrintLoad("at the end of the instruments' run");
    const double seconds = (MonotonicMs() - start) / 1000.0;
    qint64 all = 0;
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const tWorkplaceInstrument::tStatus status = workplace.Instrument(int(i))->Status();
        // Every reading asks for the pressure first: the instrument's count of those is the readings it answered
        // or missed.
        const QList<QByteArray> commands = i < 2 ? tesmos[i].ReceivedCommands() : vorlas[i - 2]->ReceivedCommands();
        const qsizetype answered = std::count_if(commands.begin(), commands.end(), [](const QByteArray &pCommand) {
            return pCommand.startsWith("MEAS.PRES?");
        });
        std::printf("%s: %lld values, %lld gaps, %d connects%s\n", qPrintable(devices[i].Where()),
                    static_cast<long long>(values[i]), static_cast<long long>(gaps[i]), status.Connects,
                    qPrintable(QStringLiteral(" (the instrument was asked %1 times)").arg(answered)));
        all += values[i];
    }
    std::printf("%lld values of 5 instruments in %.0f s (%.1f per second); processor time %.2f s = %.2f %% of a core "
                "(simulated instruments included)\n",
                static_cast<long long>(all), seconds, all / seconds, cpu, 100.0 * cpu / seconds);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int minutes = 10;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--minutes")); at >= 0 && at + 1 < arguments.size())
        minutes = std::max(arguments[at + 1].toInt(), 0);
    // --pictures DIR: the repaints' pictures as PNG files, to hold a change of the painting against the one before.
    QString pictures;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--pictures")); at >= 0 && at + 1 < arguments.size())
        pictures = arguments[at + 1];
    Repaint(pictures);
    if (minutes > 0)
        Instruments(minutes);
    return 0;
}

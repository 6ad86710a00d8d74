// bench_workplace [--minutes M] [--without-window] [--pictures DIR]: the stacked trend's repaint with a day of five
// instruments at 2 Hz; then five simulated instruments (two Tesmos on pseudo-terminals, three Vorla instruments on
// the virtual radio) read at 2 Hz for M minutes (default 10) in the "Messplatz" window: every reading the instruments
// were asked for reached the window's trend, none lost, and the processor time of the window's thread. Without the
// window: the workplace alone, with how soon after its turn each value came.

#include "core/TickCounter.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"
#include "ui/workplace/FrmWorkplace.h"
#include "ui/workplace/StackedTrend.h"
#include "workplace/Workplace.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QTimer>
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

// Five simulated instruments at once: two Tesmos on pseudo-terminals, a classic and two Low Energy Vorla instruments
// on the virtual radio, and the workplace's device of each.
struct tSimulated
{
    QTemporaryDir Runtime;
    tSimTesmo Tesmos[2];
    QList<std::shared_ptr<tSimVorla>> Vorlas;
    QList<tWorkplaceDevice> Devices;

    bool Start()
    {
        qputenv("XDG_RUNTIME_DIR", Runtime.path().toUtf8());
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        for (tSimTesmo &tesmo : Tesmos) {
            if (!tesmo.Start()) {
                std::printf("the simulated Tesmo does not start: %s\n", qPrintable(tesmo.ErrorText()));
                return false;
            }
            tWorkplaceDevice device;
            device.Port = tesmo.PublishOnFreePort();
            Devices << device;
        }
        for (int i = 0; i < 3; ++i) {
            tSimVorlaState state = tSimVorlaState::Factory(tSimVorlaState::Vorla);
            state.SerialNumber = 44007700 + i;
            Vorlas << tSimVorla::Create(0x0012A0447700 + i, QStringLiteral("HTM4400 %1").arg(44007700 + i),
                                        i == 0 ? dtClassic : dtBle, state, tSimVorlaService::BuildAccessCode());
            Vorlas.last()->Attach();
            tWorkplaceDevice device;
            device.Family = tDevice::Vorla;
            device.Address = QStringLiteral("00:12:A0:44:77:%1").arg(i, 2, 10, QChar(u'0'));
            device.AcceptPairing = 123456;
            Devices << device;
        }
        return true;
    }
    // Every reading asks for the pressure first: the instrument's count of those is the readings it answered or
    // missed.
    qsizetype Asked(qsizetype pIndex) const
    {
        const QList<QByteArray> commands =
            pIndex < 2 ? Tesmos[pIndex].ReceivedCommands() : Vorlas[pIndex - 2]->ReceivedCommands();
        return std::count_if(commands.begin(), commands.end(),
                             [](const QByteArray &pCommand) { return pCommand.startsWith("MEAS.PRES?"); });
    }
};

void Instruments(int pMinutes)
{
    tSimulated simulated;
    if (!simulated.Start())
        return;
    const QList<tWorkplaceDevice> &devices = simulated.Devices;
    tWorkplace workplace;
    for (const tWorkplaceDevice &device : devices)
        workplace.Add(device);
    workplace.Start(500);
    const double cpuStart = ProcessSeconds();
    const std::int64_t start = MonotonicMs();
    const std::int64_t end = start + pMinutes * 60000LL;
    QList<qint64> values(devices.size(), 0), gaps(devices.size(), 0);
    // How long after its turn each value came (the program's clock stamps it on arrival).
    QList<double> latest(devices.size(), 0);
    QList<qint64> lateOver(devices.size(), 0);
    const auto count = [&](const QList<tWorkplaceReading> &pReadings) {
        for (const tWorkplaceReading &reading : pReadings) {
            (reading.Sample.IsGap() ? gaps : values)[reading.Place]++;
            const double late = (reading.Sample.Time - workplace.SlotTime(reading.Slot)) * cMSecsPerDay;
            latest[reading.Place] = std::max(latest[reading.Place], late);
            if (late > 500 + 100)
                ++lateOver[reading.Place];
        }
    };
    while (MonotonicMs() < end) {
        workplace.Wait(end);
        count(workplace.Take());
        workplace.TakeChanged();
    }
    workplace.Stop();
    count(workplace.Take());
    const double cpu = ProcessSeconds() - cpuStart;
    PrintLoad("at the end of the instruments' run");
    const double seconds = (MonotonicMs() - start) / 1000.0;
    qint64 all = 0;
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const tWorkplaceInstrument::tStatus status = workplace.Instrument(int(i))->Status();
        std::printf("%s: %lld values, %lld gaps, %d connects (the instrument was asked %lld times); latest value %.0f "
                    "ms after its turn, %lld later than the interval + 100 ms\n",
                    qPrintable(devices[i].Where()), static_cast<long long>(values[i]),
                    static_cast<long long>(gaps[i]), status.Connects, static_cast<long long>(simulated.Asked(i)),
                    latest[i], static_cast<long long>(lateOver[i]));
        all += values[i];
    }
    std::printf("%lld values of 5 instruments in %.0f s (%.1f per second); processor time %.2f s = %.2f %% of a core "
                "(simulated instruments included)\n",
                static_cast<long long>(all), seconds, all / seconds, cpu, 100.0 * cpu / seconds);
}

// The "Messplatz" window with the five instruments at 2 Hz, its trend following the last 10 minutes, for pMinutes:
// what reached the window's trend against what the instruments were asked, and the processor time of the window's
// thread (taking the readings, the rows, the trend's repaints) from the moment all were connected.
void Window(int pMinutes)
{
    tSimulated simulated;
    if (!simulated.Start())
        return;
    TfrmWorkplace window;
    window.resize(1024, 768);
    window.show();
    // 2 Hz: the interval's choice of 0.5 s.
    if (auto *interval = window.findChild<QComboBox *>(QStringLiteral("cmbInterval")))
        interval->setCurrentIndex(interval->findData(500));
    for (const tWorkplaceDevice &device : simulated.Devices)
        window.AddInstrument(device);
    const QList<int> places = window.Workplace().Places();
    const std::int64_t connectEnd = MonotonicMs() + 120000;
    const auto connected = [&] {
        for (const int place : places)
            if (window.Workplace().Instrument(place)->Status().State != tWorkplaceInstrument::tState::Connected)
                return false;
        return true;
    };
    while (!connected() && MonotonicMs() < connectEnd) {
        QEventLoop wait;
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (!connected()) {
        std::printf("not every instrument connected within 2 minutes\n");
        return;
    }
    auto *trend = window.findChild<tStackedTrend *>();
    QList<qsizetype> before, askedBefore;
    for (qsizetype i = 0; i < places.size(); ++i) {
        before << trend->ReadingCount(places[i]);
        askedBefore << simulated.Asked(i);
    }
    const double threadStart = ThreadSeconds();
    const double processStart = ProcessSeconds();
    const std::int64_t start = MonotonicMs();
    QEventLoop run;
    QTimer::singleShot(pMinutes * 60000, &run, &QEventLoop::quit);
    run.exec();
    const double thread = ThreadSeconds() - threadStart;
    const double process = ProcessSeconds() - processStart;
    const double seconds = (MonotonicMs() - start) / 1000.0;
    PrintLoad("at the end of the window's run");
    // What is under way ends; the window takes the rest.
    window.Workplace().Stop();
    window.Pump();
    qint64 lost = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const tWorkplaceInstrument::tStatus status = window.Workplace().Instrument(places[i])->Status();
        const qsizetype arrived = trend->ReadingCount(places[i]) - before[i];
        const qsizetype asked = simulated.Asked(i) - askedBefore[i];
        lost += std::max<qsizetype>(asked - arrived, 0);
        std::printf("window, %s: asked %lld times, %lld readings in the trend (%lld values, %lld gaps in all), %d "
                    "connects\n",
                    qPrintable(simulated.Devices[i].Where()), static_cast<long long>(asked),
                    static_cast<long long>(arrived), static_cast<long long>(status.Values),
                    static_cast<long long>(status.Gaps), status.Connects);
    }
    std::printf("window: %lld readings lost in %.0f s; the window's thread %.2f s = %.2f %% of a core; the process "
                "(instruments' threads and simulated instruments included) %.2f %% of a core\n",
                static_cast<long long>(lost), seconds, thread, 100.0 * thread / seconds, 100.0 * process / seconds);
    window.close();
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
    // --without-window: the workplace alone (how soon the values come after their turns).
    if (minutes > 0 && arguments.contains(QStringLiteral("--without-window")))
        Instruments(minutes);
    else if (minutes > 0)
        Window(minutes);
    return 0;
}

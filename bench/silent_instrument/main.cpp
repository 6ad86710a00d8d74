// The Tesmo frame against the simulated Tesmo on a pseudo-terminal that stops answering, page by page. For every
// page the instrument goes silent, the page is entered and then read again with "Aktualisieren" (the Sensor page
// also polls its live values meanwhile), and two figures are taken:
//  - the longest repaint gap: a helper thread asks a small widget of the window to repaint every 5 ms (a queued
//    call, as the window system's expose and paint requests are); the longest time between two of its paints;
//  - the longest click wait: a 5 ms timer of the user-interface thread, which waits out a running command exactly
//    as a click does (both are held back until the command is over); the longest time between two of its ticks.
// Targets: no repaint gap above 100 ms, no click waiting longer than one command time-out (5000 ms).
//
//   bench_silent_instrument [--timeout ms]     (default: the Tesmo's 5000 ms)

#include "hardware/devices/Tesmo.h"
#include "sim/SimTesmo.h"
#include "ui/frame/FrmDeviceConfig.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/tesmo/FrmConfigTesmo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// Longest gap between two events of one kind, counted from Reset on (the moment the action is asked for).
class tGapMeter
{
public:
    void Reset()
    {
        mClock.start();
        mLongestMs = 0;
    }
    void Event()
    {
        if (mClock.isValid())
            mLongestMs = std::max(mLongestMs, mClock.nsecsElapsed() / 1e6);
        mClock.start();
    }
    double LongestMs() const { return mLongestMs; }

private:
    QElapsedTimer mClock;
    double mLongestMs = 0;
};

class tPaintProbe : public QWidget
{
public:
    using QWidget::QWidget;
    tGapMeter Gaps;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        Gaps.Event();
    }
};

void Observe(int pMs)
{
    QTest::qWait(pMs);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int timeoutArg = args.contains("--timeout") ? args.value(args.indexOf("--timeout") + 1).toInt() : 0;

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    InitResources();
    // Message boxes (the Firmware page tells that the firmware is up to date) are answered at once.
    SetMessageBoxHook([](tMessageBoxKind, const QString &, QString &) { return true; });
    tSimTesmo sim;
    int port = 0;
    if (!sim.Start() || (port = sim.PublishOnFreePort()) == 0) {
        std::fprintf(stderr, "simulated Tesmo: %s\n", qPrintable(sim.ErrorText()));
        return 1;
    }

    TfrmDeviceConfig window(QStringLiteral("HTM4100"));
    auto *frame = new TfrmConfigTesmo(port, 115200, QStringLiteral("HTM4100"));
    window.SetConfigFrame(frame);
    window.show();
    auto *tabs = frame->findChild<QTabWidget *>(QStringLiteral("pcTabs"));
    if (!QTest::qWaitFor([&] { return !frame->findChild<QLineEdit *>("edtSN")->text().isEmpty(); }, 10000)) {
        std::fprintf(stderr, "the frame did not start\n");
        return 1;
    }
    if (timeoutArg > 0)
        frame->Device()->SetCommandTimeout(std::uint32_t(timeoutArg));
    const int timeout = int(frame->Device()->CommandTimeout());

    auto *probe = new tPaintProbe(&window);
    probe->setGeometry(0, 0, 4, 4);
    probe->show();
    probe->raise();
    std::atomic<bool> running{true};
    std::thread painter([&] {
        while (running) {
            QMetaObject::invokeMethod(probe, [probe] { probe->update(); }, Qt::QueuedConnection);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    tGapMeter clicks;
    QTimer clickProbe;
    clickProbe.setTimerType(Qt::PreciseTimer);
    clickProbe.setInterval(5);
    QObject::connect(&clickProbe, &QTimer::timeout, [&] { clicks.Event(); });
    clickProbe.start();

    std::printf("Tesmo frame, silent instrument, command time-out %d ms\n", timeout);
    std::printf("%-10s %-28s %18s %18s %10s\n", "page", "action", "longest repaint gap", "longest click wait",
                "commands");
    const char *pages[] = {"tbshtGeneral", "tbshtUnits", "tbshtSensor", "tbshtLogger", "tbshtFirmware"};
    double worstPaint = 0;
    double worstClick = 0;
    for (const char *name : pages) {
        QWidget *page = frame->findChild<QWidget *>(QString::fromLatin1(name));
        if (!page)
            continue;
        // From the page before, with the instrument answering.
        sim.ClearFaults();
        tabs->setCurrentIndex(tabs->indexOf(page) > 0 ? tabs->indexOf(page) - 1 : 1);
        Observe(300);
        sim.InjectFault(tSimTesmoFaults::Silence().Always());
        for (const bool refresh : {false, true}) {
            sim.ClearReceivedCommands();
            probe->Gaps.Reset();
            clicks.Reset();
            // The action arrives through the event loop, as a click on the tab or the menu does.
            if (refresh)
                QTimer::singleShot(0, frame, [frame] { frame->Refresh(); });
            else
                QTimer::singleShot(0, frame, [tabs, page] { tabs->setCurrentWidget(page); });
            // Long enough for the action, and on the Sensor page for the live values' pause and one more try.
            Observe(page->objectName() == QLatin1String("tbshtSensor") ? 3 * timeout + 1500 : timeout + 1500);
            const double paint = probe->Gaps.LongestMs();
            const double click = clicks.LongestMs();
            worstPaint = std::max(worstPaint, paint);
            worstClick = std::max(worstClick, click);
            std::printf("%-10s %-28s %15.1f ms %15.1f ms %10lld\n", name + 5,
                        refresh ? "Aktualisieren" : "entered (+ live values)", paint, click,
                        static_cast<long long>(sim.ReceivedCommands().size()));
            std::fflush(stdout);
        }
    }
    std::printf("worst: repaint gap %.1f ms (target <= 100), click wait %.1f ms (target <= %d)\n", worstPaint,
                worstClick, timeout);
    running = false;
    painter.join();
    sim.ClearFaults();
    return 0;
}

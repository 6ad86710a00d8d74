// The logger page with a large log from the simulated Tesmo on a pseudo-terminal:
//  - download: from choosing the log to the first painted rows of the list (transfer, decoding, list building);
//  - memory of the measured-value lists and of the raw records, and the process's growth (VmRSS);
//  - CSV export: time and bytes per second, file written through the temporary file;
//  - painting one screen of the value list (at the top, in the middle, at the end) and the chart (first paint with
//    the per-column reduction, and a repaint).
//
//   bench_logger_page [values, default 1000000]
//   bench_logger_page --show [--lang en] [--values N]    opens the page on the simulated Tesmo for a look
//   bench_logger_page --export-shot FILE --values N        the page during the CSV export, grabbed into FILE

#include "bench/common/PeakMemory.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/TesmoLogListBuilder.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "sim/SimTesmo.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/common/Language.h"
#include "ui/common/Resources.h"
#include "ui/logger/LogChart.h"
#include "ui/tesmo/TesmoLoggerPageDevice.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int cPort = 253;

double PaintMs(QWidget *pWidget, int pRounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < pRounds; ++i)
        pWidget->repaint();
    return timer.nsecsElapsed() / 1e6 / pRounds;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool show = args.contains("--show");
    // --export-shot FILE: the page during the CSV export of the log, grabbed into FILE (PNG) half a second in.
    const QString exportShot = args.contains("--export-shot") ? args.value(args.indexOf("--export-shot") + 1) : QString();
    std::uint32_t values = 1000000;
    if (show || !exportShot.isEmpty())
        values = args.contains("--values") ? args.value(args.indexOf("--values") + 1).toUInt() : 20000;
    else if (args.size() > 1)
        values = args[1].toUInt();

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    tSimTesmoState state;
    const QDateTime start(QDate(2025, 6, 2), QTime(8, 0));
    tSimTesmoLog big = tSimTesmoLog::Generated(start, values, 1, "KESSELHAUS");
    big.MinMax = show;
    state.Logs = {tSimTesmoLog::Generated(start.addDays(-1), 1200, 10, "PUMPE 2"), big};
    state.LogInterval = 10;
    state.LogDurationActive = true;
    tSimTesmo sim(state);
    if (!sim.Start() || !sim.Publish(cPort)) {
        std::fprintf(stderr, "simulated Tesmo: %s\n", qPrintable(sim.ErrorText()));
        return 1;
    }
    auto layer = tLinkFactory::SerialLink(cPort, 115200);
    tTesmo tesmo(layer);
    tTesmoLoggerPageDevice device(tesmo);

    if (show) {
        InitResources();
        app.setStyleSheet(StyleSheet());
        tLanguage::SetLanguage(args.contains("--lang") ? args.value(args.indexOf("--lang") + 1) : "de", false);
        TfrmLoggerPage page;
        page.setWindowTitle("HTM4100 - Logger");
        page.SetDevice(&device);
        page.resize(1180, 760);
        page.show();
        QTimer::singleShot(100, &page, [&] {
            page.ReadLoggerPage();
            auto *combo = page.findChild<QComboBox *>("cmbLogSelection");
            combo->setCurrentIndex(1);
            emit combo->activated(1);
        });
        return app.exec();
    }

    TfrmLoggerPage page;
    page.SetDevice(&device);
    page.resize(1180, 760);
    page.show();
    app.processEvents();
    page.ReadLoggerPage();
    auto *combo = page.findChild<QComboBox *>("cmbLogSelection");
    if (!exportShot.isEmpty()) {
        InitResources();
        app.setStyleSheet(StyleSheet());
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QTemporaryDir folder;
        QTimer::singleShot(500, &page, [&] { page.grab().save(exportShot); });
        QString error;
        const bool done = page.ExportCsv(folder.filePath("Log 2.csv"), tCsvExportSettings::Defaults(), error);
        std::printf("export %s%s\n", done ? "done" : "failed: ", qPrintable(error));
        return done ? 0 : 1;
    }
    auto *list = page.findChild<QTableView *>("lvwLogValues");
    auto *chart = page.findChild<tLogChart *>("chtLogValues");

    // The first download from the empty page gives the memory; the same log chosen again (the lists and records
    // of the last one replaced) gives further times, since on a busy machine one transfer alone says little.
    const long rssBefore = StatusKb("VmRSS");
    QElapsedTimer timer;
    QList<double> downloadTimes;
    long rssAfter = 0;
    for (int round = 0; round < 5; ++round) {
        timer.start();
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        list->viewport()->repaint();
        downloadTimes.append(timer.nsecsElapsed() / 1e6);
        if (round == 0)
            rssAfter = StatusKb("VmRSS");
    }
    const double downloadMs = downloadTimes.first();
    std::sort(downloadTimes.begin(), downloadTimes.end());

    const tLogValueLists &lists = page.LogValueLists();
    const double listsMiB = lists.MemoryBytes() / (1024.0 * 1024.0);
    const double rawMiB = device.Messwertliste().MemoryBytes() / (1024.0 * 1024.0);

    std::printf("log: %u values, %lld rows\n", values, (long long)lists.RowCount());
    std::printf("download to first painted rows: %.0f ms the first time; of 5: best %.0f ms, median %.0f ms\n",
                downloadMs, downloadTimes.first(), downloadTimes[2]);
    {
        // What of the download is this program's own work rather than the transfer: the lists built anew from the
        // records kept, and a first paint of the list.
        tLogValueLists again;
        QElapsedTimer own;
        own.start();
        tTesmoLogListBuilder::Build(device.LogHeader(), device.Messwertliste(), again);
        const double buildMs = own.nsecsElapsed() / 1e6;
        own.restart();
        list->viewport()->repaint();
        std::printf("of which building the lists from the records %.1f ms, painting the list %.1f ms\n", buildMs,
                    own.nsecsElapsed() / 1e6);
    }
    std::printf("memory: lists %.1f MiB, raw records %.1f MiB, together %.1f MB; process grew by %.1f MiB (VmRSS)\n",
                listsMiB, rawMiB, (lists.MemoryBytes() + device.Messwertliste().MemoryBytes()) / 1e6,
                (rssAfter - rssBefore) / 1024.0);

    QTemporaryDir folder;
    const QString fileName = folder.filePath("Log 2.csv");
    const tCsvExportSettings settings = tCsvExportSettings::Defaults(QLocale(QLocale::German, QLocale::Germany));
    timer.restart();
    tCsvWriter::Export(fileName, lists, settings, QLocale(QLocale::German, QLocale::Germany));
    const double exportS = timer.nsecsElapsed() / 1e9;
    const qint64 bytes = QFileInfo(fileName).size();
    std::printf("CSV export: %.2f s, %lld bytes, %.1f MB/s\n", exportS, (long long)bytes, bytes / exportS / 1e6);

    list->scrollToTop();
    const double top = PaintMs(list->viewport(), 50);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    const double middle = PaintMs(list->viewport(), 50);
    list->scrollToBottom();
    const double end = PaintMs(list->viewport(), 50);
    std::printf("list, one screen (%d x %d px): top %.2f ms, middle %.2f ms, end %.2f ms\n", list->viewport()->width(),
                list->viewport()->height(), top, middle, end);

    page.findChild<QTabWidget *>("tabLogValues")->setCurrentIndex(1);
    app.processEvents();
    timer.restart();
    chart->SetLists(&lists, "Druck / bar", QString::fromUtf8("Temperatur / °C")); // ranges and reduction anew
    chart->repaint();
    const double chartFirst = timer.nsecsElapsed() / 1e6;
    const double chartAgain = PaintMs(chart, 20);
    std::printf("chart (%d x %d px): new lists (ranges, reduction, paint) %.1f ms, repaint %.2f ms\n", chart->width(),
                chart->height(), chartFirst, chartAgain);

    // Zooming in step by step (as the wheel does, a fifth less each time) and back out: each step reduces the rows
    // of the new range to the columns again.
    const double rows = double(lists.RowCount());
    double first = 0, last = rows, slowest = 0;
    timer.restart();
    for (int step = 0; step < 40; ++step) {
        const double span = (last - first) * (step < 20 ? 0.8 : 1.25);
        const double middle = rows * 0.37;
        first = middle - span / 2;
        last = middle + span / 2;
        QElapsedTimer one;
        one.start();
        chart->ZoomTo(first, last);
        chart->repaint();
        slowest = std::max(slowest, one.nsecsElapsed() / 1e6);
    }
    std::printf("chart zoom: 40 steps in and out, %.2f ms per step, slowest %.2f ms\n",
                timer.nsecsElapsed() / 1e6 / 40, slowest);

    // The pointer moving over the whole log: line, dots and readout each time.
    chart->ResetZoom();
    chart->repaint();
    timer.restart();
    const QRect plot = chart->PlotRect();
    for (int i = 0; i < 50; ++i) {
        const QPointF at(plot.left() + plot.width() * i / 50.0, plot.center().y());
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        chart->repaint();
    }
    std::printf("chart cursor readout: %.2f ms per move\n", timer.nsecsElapsed() / 1e6 / 50);
    return 0;
}

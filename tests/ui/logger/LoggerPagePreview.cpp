// Opens the Tesmo configuration window against a simulated Tesmo, goes to the Logger page and saves pictures of
// it for looking at by eye (not run by ctest):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/ui/logger/logger_page_preview de /tmp/logger
// writes /tmp/logger_de_<state>.png: the list and the chart at the window's least size, a zoomed range with the
// readout under the pointer, the window enlarged to the screen, its test tab with a pressure test, a running
// download with its cancel button, and the page after a cancelled download. With "hold" as third argument the window stays open at the end (for a picture
// of the whole screen).

#include "tests/support/PreviewApp.h"
#include "tests/ui/tesmo/TesmoPreviewWindow.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/logger/LogChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    tPreviewApp preview(argc, argv, QStringLiteral("/tmp/logger"));
    const bool hold = preview.Option("hold");

    // Log 1 short; log 2 with minimum and maximum, 50 hours at 10 s; log 3 long enough to cancel.
    tSimTesmoState state;
    state.Logs = tSimTesmoState::SampleLogs({120, 20000, 200000});
    state.Logs[1].MinMax = true;
    tSimTesmo sim(state);
    TfrmDeviceConfig window(QStringLiteral("HTM4100"));
    TfrmConfigTesmo *frame = ShowTesmoFrame(sim, window);
    if (!frame)
        return 1;
    auto save = [&](const char *pState) {
        QTest::qWait(300);
        const QString file = preview.Save(window, QLatin1String(pState));
        std::printf("%s %dx%d\n", qPrintable(file), window.width(), window.height());
    };

    auto *tabs = frame->findChild<QTabWidget *>(QStringLiteral("pcTabs"));
    tabs->setCurrentWidget(frame->findChild<QWidget *>(QStringLiteral("tbshtLogger")));
    QTest::qWait(1200);
    auto *page = frame->findChild<TfrmLoggerPage *>();
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("cmbLogSelection"));
    auto *values = page->findChild<QTabWidget *>(QStringLiteral("tabLogValues"));
    auto *chart = page->findChild<tLogChart *>(QStringLiteral("chtLogValues"));
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    save("list_least");
    values->setCurrentIndex(1);
    save("chart_least");

    // A range dragged, then the pointer over it.
    const QRect plot = chart->PlotRect();
    const int y = plot.center().y();
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, QPoint(plot.left() + plot.width() * 45 / 100, y));
    QTest::mouseMove(chart, QPoint(plot.left() + plot.width() * 52 / 100, y));
    save("chart_dragging");
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, QPoint(plot.left() + plot.width() * 52 / 100, y));
    QTest::mouseMove(chart, QPoint(plot.left() + plot.width() * 40 / 100, y - 20));
    save("chart_zoomed_readout");

    // The whole screen.
    window.setGeometry(window.screen()->availableGeometry());
    QTest::qWait(300);
    QTest::mouseMove(chart, QPoint(chart->PlotRect().left() + chart->PlotRect().width() * 60 / 100, y));
    save("chart_large");
    QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, chart->PlotRect().center());
    QTest::mouseMove(chart, QPoint(chart->PlotRect().left() + chart->PlotRect().width() * 98 / 100, y));
    save("chart_large_whole");
    values->setCurrentIndex(0);
    save("list_large");
    // The test tab with a pressure test against an allowed drop.
    values->setCurrentWidget(page->findChild<QWidget *>(QStringLiteral("chtTestPeriod"))->parentWidget()->parentWidget());
    if (auto *test = page->findChild<QCheckBox *>(QStringLiteral("chkPressureTest")))
        test->setChecked(true);
    save("test_large");

    // A running download, cancelled at 30 %.
    window.resize(window.minimumSize());
    QTest::qWait(300);
    sim.InjectFault(tSimTesmoFaults::Split(2000, 20).For("LOG.READ;"));
    auto *bar = page->findChild<QProgressBar *>(QStringLiteral("pgbLogDownloadStatus"));
    QObject::connect(bar, &QProgressBar::valueChanged, &window, [&](int pValue) {
        static bool saved = false;
        if (pValue >= 30 && !saved) {
            saved = true;
            save("downloading");
            auto *cancel = page->findChild<QPushButton *>(QStringLiteral("btnCancelLogDownload"));
            std::printf("cancel at %d%%: %s\n", pValue, cancel->isEnabled() && cancel->isVisible() ? "clicked" : "not there");
            cancel->click();
        }
    });
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    std::printf("shown after the cancel: log %d\n", page->ShownLogNumber());
    save("cancelled");
    if (hold) {
        window.setGeometry(window.screen()->availableGeometry());
        values->setCurrentIndex(1);
        return QApplication::exec();
    }
    return 0;
}

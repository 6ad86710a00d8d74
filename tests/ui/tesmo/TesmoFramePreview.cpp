// Opens the Tesmo configuration window against a simulated Tesmo and saves a picture of every page, for looking at
// the frame by eye (not run by ctest):
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tests/ui/tesmo/tesmo_frame_preview de /tmp/tesmo
// writes /tmp/tesmo_de_<page>.png.

#include "tests/support/PreviewApp.h"
#include "tests/ui/tesmo/TesmoPreviewWindow.h"

#include <QTabWidget>

int main(int argc, char *argv[])
{
    tPreviewApp preview(argc, argv, QStringLiteral("/tmp/tesmo"));
    const bool withoutLogger = preview.Option("nologger");

    tSimTesmoState state;
    state.HasLogger = !withoutLogger;
    state.Logs = tSimTesmoState::SampleLogs({120, 3600});
    tSimTesmo sim(state);
    TfrmDeviceConfig window(QStringLiteral("HTM4100"));
    TfrmConfigTesmo *frame = ShowTesmoFrame(sim, window);
    if (!frame)
        return 1;
    preview.SaveEveryPage(window, frame->findChild<QTabWidget *>(QStringLiteral("pcTabs")), 1200);
    return 0;
}

// Opens the Vorla or VorlaSF6 configuration window against the simulated instruments of simulate mode and saves a
// picture of every page, for looking at the frame by eye (not run by ctest):
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tests/ui/vorla/vorla_frame_preview de /tmp/vorla [sf6]
// writes /tmp/vorla_de_<page>.png.

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimBluetoothInstruments.h"
#include "tests/support/PreviewApp.h"
#include "ui/frame/FrmDeviceConfig.h"
#include "ui/vorla/FrmConfigVorla.h"

#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    tPreviewApp preview(argc, argv, QStringLiteral("/tmp/vorla"));
    const bool sf6 = preview.Option("sf6");

    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    tSimBluetoothInstruments instruments = StartSimulatedBluetoothInstruments();
    const tSimVorla &sim = sf6 ? *instruments.VorlaSF6 : *instruments.VorlaClassic;
    const tDevice family = sf6 ? tDevice::VorlaSF6 : tDevice::Vorla;
    TfrmDeviceConfig window(DeviceModelNames[family]);
    QElapsedTimer clock;
    clock.start();
    auto *frame = new TfrmConfigVorla(
        tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), sim.Address()),
        family);
    std::printf("connected in %lld ms\n", static_cast<long long>(clock.elapsed()));
    window.SetConfigFrame(frame);
    window.show();
    QTest::qWait(2500);
    auto *tabs = frame->findChild<QTabWidget *>(QStringLiteral("pcTabs"));
    preview.SaveEveryPage(window, tabs, 2000, [&](int pIndex) {
        clock.restart();
        tabs->setCurrentIndex(pIndex);
        // The page is read when it becomes active.
        std::printf("%s read in %lld ms\n", qPrintable(tabs->widget(pIndex)->objectName()),
                    static_cast<long long>(clock.elapsed()));
    });
    StopSimulatedBluetoothInstruments(instruments);
    return 0;
}

// Opens the Vorla or VorlaSF6 configuration window against the simulated instruments of simulate mode and saves a
// picture of every page, for looking at the frame by eye (not run by ctest):
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tests/ui/vorla/vorla_frame_preview de /tmp/vorla [sf6]
// writes /tmp/vorla_de_<page>.png.

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimBluetoothInstruments.h"
#include "ui/common/FrmDeviceConfig.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/vorla/FrmConfigVorla.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", runtime.path().toUtf8());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    InitResources();
    app.setStyleSheet(StyleSheet());
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("de");
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp/vorla");
    const bool sf6 = argc > 3 && QByteArray(argv[3]) == "sf6";
    tLanguage::SetLanguage(language, false);
    // Message boxes are written to the console instead of waiting for a click.
    SetMessageBoxHook([](tMessageBoxKind, const QString &pText, QString &) {
        std::printf("box: %s\n", qPrintable(pText));
        return true;
    });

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
    for (int i = 0; i < tabs->count(); ++i) {
        clock.restart();
        tabs->setCurrentIndex(i);
        // The page is read when it becomes active.
        std::printf("%s read in %lld ms\n", qPrintable(tabs->widget(i)->objectName()),
                    static_cast<long long>(clock.elapsed()));
        QTest::qWait(2000);
        const QString file = QStringLiteral("%1_%2_%3.png").arg(prefix, language, tabs->widget(i)->objectName());
        window.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
    StopSimulatedBluetoothInstruments(instruments);
    return 0;
}

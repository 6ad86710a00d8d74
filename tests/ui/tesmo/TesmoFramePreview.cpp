// Opens the Tesmo configuration window against a simulated Tesmo and saves a picture of every page, for looking at
// the frame by eye (not run by ctest):
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tests/ui/tesmo/tesmo_frame_preview de /tmp/tesmo
// writes /tmp/tesmo_de_<page>.png.

#include "sim/SimTesmo.h"
#include "ui/tesmo/FrmConfigTesmo.h"
#include "ui/common/FrmDeviceConfig.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"

#include <QApplication>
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
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp/tesmo");
    const bool withoutLogger = argc > 3 && QByteArray(argv[3]) == "nologger";
    tLanguage::SetLanguage(language, false);
    // Message boxes are written to the console instead of waiting for a click.
    SetMessageBoxHook([](tMessageBoxKind, const QString &pText, QString &) {
        std::printf("box: %s\n", qPrintable(pText));
        return true;
    });

    tSimTesmoState state;
    state.HasLogger = !withoutLogger;
    state.Logs = tSimTesmoState::SampleLogs({120, 3600});
    tSimTesmo sim(state);
    if (!sim.Start())
        return 1;
    const int port = sim.PublishOnFreePort();
    TfrmDeviceConfig window(QStringLiteral("HTM4100"));
    auto *frame = new TfrmConfigTesmo(port, 115200, QStringLiteral("HTM4100"));
    window.SetConfigFrame(frame);
    window.show();
    QTest::qWait(1500);
    auto *tabs = frame->findChild<QTabWidget *>(QStringLiteral("pcTabs"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QTest::qWait(1200);
        const QString file = QStringLiteral("%1_%2_%3.png").arg(prefix, language, tabs->widget(i)->objectName());
        window.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}

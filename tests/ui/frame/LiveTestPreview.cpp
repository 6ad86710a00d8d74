// A guided tightness test from start to verdict on a simulated Tesmo whose pressure follows a scripted curve (built
// up in 10 s to 150.6 mbar, then held), the rule book's durations scaled down, with a picture of each stage and of
// the protocol's first page, for looking at the window by eye (not run by ctest):
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tests/ui/frame/live_test_preview de /tmp/livetest
// writes /tmp/livetest_de_<stage>.png and /tmp/livetest_de_protocol.pdf. "small" as third argument: the window at
// its least size.

#include "report/TestProtocol.h"
#include "sim/SimPressureSource.h"
#include "tests/support/PreviewApp.h"
#include "tests/ui/tesmo/TesmoPreviewWindow.h"
#include "ui/logger/LogProgramFields.h"
#include "ui/trend/LiveTestWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("VELKQVT_TEST_TIME_SCALE", "0.02");
    tPreviewApp preview(argc, argv, QStringLiteral("/tmp/livetest"));
    tSimTesmoState state;
    state.PressureSource = tSimPressureSource::Create();
    tSimTesmo sim(state);
    TfrmDeviceConfig window(QStringLiteral("HTM4100"));
    TfrmConfigTesmo *frame = ShowTesmoFrame(sim, window);
    if (!frame)
        return 1;
    auto *tabs = frame->findChild<QTabWidget *>(QStringLiteral("pcTabs"));
    tabs->setCurrentWidget(frame->findChild<QWidget *>(QStringLiteral("tbshtSensor")));
    QTest::qWait(1500);
    std::printf("%s\n", qPrintable(preview.Save(window, QStringLiteral("sensor"))));
    frame->findChild<QPushButton *>(QStringLiteral("btnLiveTest"))->click();
    TfrmLiveTest *test = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<TfrmLiveTest *>(widget))
            test = found;
    if (!test)
        return 2;
    if (preview.Option("small"))
        test->resize(test->minimumSize());
    tLogProgramFields *fields = test->ProgramFields();
    fields->ChooseProgram(QStringLiteral("trgi-tightness"));
    qobject_cast<QLineEdit *>(fields->InputField(QStringLiteral("volume")))->setText(QStringLiteral("50"));
    qobject_cast<QLineEdit *>(fields->InputField(QStringLiteral("section")))->setText(QStringLiteral("Keller, Steigleitung"));
    QTest::qWait(500);
    std::printf("%s\n", qPrintable(preview.Save(*test, QStringLiteral("inputs"))));
    sim.UpdateState([](tSimTesmoState &pState) { pState.PressureSource->SetCurve({{0, 0.0}, {10, 0.1506}, {3600, 0.1506}}); });
    if (!test->StartTest())
        return 3;
    QTest::qWait(4000);
    std::printf("%s\n", qPrintable(preview.Save(*test, QStringLiteral("pressurising"))));
    QTest::qWaitFor([&] { return test->Run()->Progress().Phase == 0 && !test->Run()->Progress().WaitingForStart; }, 30000);
    QTest::qWait(4000);
    std::printf("%s\n", qPrintable(preview.Save(*test, QStringLiteral("settling"))));
    // The link lost for a while in the test time.
    QTest::qWaitFor([&] { return test->Run()->Progress().Phase == 1; }, 30000);
    sim.InjectFault(tSimTesmoFaults::Silence().Always());
    QTest::qWait(6000);
    std::printf("%s\n", qPrintable(preview.Save(*test, QStringLiteral("link_lost"))));
    sim.ClearFaults();
    QTest::qWaitFor([&] { return test->Run()->Ended(); }, 60000);
    QTest::qWait(1500);
    std::printf("%s\n", qPrintable(preview.Save(*test, QStringLiteral("verdict"))));
    tProtocolParties parties;
    parties.Technician = QStringLiteral("M. Muster");
    parties.Site = QStringLiteral("Hof 3");
    parties.Object = QStringLiteral("Gasleitung EG");
    const QString pdf = QStringLiteral("/tmp/livetest_%1_protocol.pdf").arg(preview.Language());
    tTestProtocol::WritePdf(pdf, tTestProtocol::Data(parties, tProtocolOrigin{{tDevice::Tesmo, QStringLiteral("HTM4100"),
                                                                              QStringLiteral("41001234"), {}, {}}, 0, {}, 0},
                                                     test->Run()->Header(), test->Run()->Lists(), test->Run()->Evaluation()));
    std::printf("%s\n", qPrintable(pdf));
    test->close();
    return 0;
}

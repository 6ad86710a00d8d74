// The program's message boxes on a real X server with a window manager, answered from the keyboard as a person
// answers them: each box must come up in front and active, and take Return or Escape, whatever the instrument
// wait it was opened from. The test starts its own Xvfb and openbox and types with xdotool; without them it is
// skipped.

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "core/WaitKeepAlive.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"
#include "sim/SimVorla.h"
#include "ui/bluetooth/PairingPrompt.h"
#include "tests/support/BoxKeyboard.h"
#include "tests/support/BoxWatch.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/TestDisplay.h"
#include "ui/common/FirmwareImage.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/common/WindowKeepAlive.h"
#include "ui/vorla/FrmConfigVorla.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The X server and window manager of this test, and why they are missing when they are.
tTestDisplay *gDisplay = nullptr;
QString gMissing;

// The moment a frame connects in the program: the start window is on screen and the wireless monitor, chosen from
// with OK, has just gone (the window system may still name it the active one); the configuration window is built,
// its frame connects, and only then is it shown.
class tVorlaFlow : public tVorlaFrameFixture
{
public:
    using tVorlaFrameFixture::tVorlaFrameFixture;

    bool Open(bool pWaitForStartUp = true) override
    {
        QDialog monitor;
        monitor.setWindowTitle(QStringLiteral("Wireless Monitor"));
        monitor.resize(300, 270);
        monitor.show();
        if (!QTest::qWaitForWindowActive(&monitor))
            return false;
        monitor.hide();
        return tVorlaFrameFixture::Open(pWaitForStartUp);
    }
};

constexpr int cRounds = 10;

}  // namespace

class TestBoxesOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!gMissing.isEmpty())
            QSKIP(qPrintable(gMissing));
        InitResources();
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
        SetMessageBoxHook(nullptr);
        // A small image of the instrument's own version: the Firmware page has nothing to offer.
        QVERIFY(mImages.isValid());
        QVERIFY(tVorlaFrameFixture::WriteSmallImage(mImages.path(), QStringLiteral("FW_VORLA_01_01_007")));
        tFirmwareImage::SetSearchFolder(mImages.path());
        mStart.setWindowTitle(QStringLiteral("Start"));
        mStart.resize(640, 480);
        mStart.show();
        QVERIFY(QTest::qWaitForWindowActive(&mStart));
    }

    void cleanupTestCase() { tFirmwareImage::SetSearchFolder(QString()); }

    void pairingPromptTakesReturn_data()
    {
        QTest::addColumn<bool>("lowEnergy");
        // Classic: the code is asked inside the pairing's wait; Low Energy: inside the connection's wait.
        QTest::newRow("classic") << false;
        QTest::newRow("Low Energy") << true;
    }

    // Return on the pairing prompt is "Ja": the instrument is paired and connected.
    void pairingPromptTakesReturn()
    {
        QFETCH(bool, lowEnergy);
        for (int round = 1; round <= cRounds; ++round) {
            tBoxWatch watch;
            tVorlaFlow flow(tVorlaFrameFixture::State(tSimVorlaState::Vorla), lowEnergy);
            flow.Sim->SetPaired(false);
            tBoxKeyboard keyboard(*gDisplay, watch, {QStringLiteral("Return")});
            QVERIFY(flow.Open(false));
            const QString problem = keyboard.Finish();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QCOMPARE(watch.Shown().value(0).Text, QStringLiteral("Pairing Code \"123456\" korrekt?"));
            QVERIFY2(!flow.Frame->ConnectError(), qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    // The prompt of a pairing that the Bluetooth layer hands to the main thread while it waits for an instrument
    // (a connection that pairs on its way): the call is run from the wait's keep-alive, inside its event
    // processing. Return is "Ja", Escape "Nein".
    void promptHandedOverDuringWait_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Return") << "Return" << true;
        QTest::newRow("Escape") << "Escape" << false;
    }

    void promptHandedOverDuringWait()
    {
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        InstallWindowKeepAlive();
        for (int round = 1; round <= cRounds; ++round) {
            tBoxWatch watch;
            tBoxKeyboard keyboard(*gDisplay, watch, {key});
            std::atomic<bool> answered = false;
            bool answer = !accepted;
            std::thread pairing([&] {
                tMainThreadCallQueue::Instance().Call([&] { PairingPrompt(&mStart)(123456, answer); });
                answered = true;
            });
            // An instrument wait as the links run it: the keep-alive now and then, the thread asleep between.
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!answered && std::chrono::steady_clock::now() < deadline) {
                tWaitKeepAlive::Run();
                std::this_thread::sleep_for(std::chrono::milliseconds(tWaitKeepAlive::cKeepAliveSliceMs));
            }
            const QString problem = keyboard.Finish();
            if (!answered)
                tMainThreadCallQueue::Instance().RunPending();
            pairing.join();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QCOMPARE(answer, accepted);
        }
    }

    void failedConnectionShowsItsMessage_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("message");
        const QString unreachable = QStringLiteral("Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb");
        // Escape on the prompt is "Nein"; then the message, answered with Return.
        QTest::newRow("refused pairing") << "refused" << QStringList{"Escape", "Return"}
                                         << QStringLiteral("Keine Verbindung: der Pairing Code wurde abgelehnt.");
        QTest::newRow("silent instrument") << "silent" << QStringList{"Return", "Escape"} << unreachable;
        QTest::newRow("late instrument") << "late" << QStringList{"Return", "Return"} << unreachable;
    }

    // Every failed connection ends with its message in front, and the window that was to show the instrument
    // closes again.
    void failedConnectionShowsItsMessage()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, keys);
        QFETCH(QString, message);
        for (int round = 1; round <= cRounds; ++round) {
            tBoxWatch watch;
            tVorlaFlow flow;
            flow.Sim->SetPaired(false);
            if (fault == QLatin1String("silent"))
                flow.FallSilent();
            else if (fault == QLatin1String("late"))
                flow.Sim->InjectFault(tSimVorlaFaults::Late(3000).For("SET.IDN?"));
            tBoxKeyboard keyboard(*gDisplay, watch, keys);
            QVERIFY(flow.Open(false));
            const QString problem = keyboard.Finish();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QVERIFY(flow.Frame->ConnectError());
            QCOMPARE(watch.Shown().size(), 2);
            QVERIFY2(watch.Shown().at(1).Text.startsWith(message), qPrintable(watch.Shown().at(1).Text));
            QTRY_VERIFY(!flow.Window->isVisible());
        }
    }

    // Visiting the Firmware page of an instrument that has the carried version: the note that it is up to date
    // stands on the page, so no box comes up (which a wait could have hidden) and the page stays usable.
    void firmwareNoteAfterPageReading()
    {
        for (int round = 1; round <= cRounds; ++round) {
            tBoxWatch watch;
            tVorlaFlow flow;
            flow.Sim->SetPaired(true);
            QVERIFY(flow.Open(true));
            QVERIFY(!flow.Frame->ConnectError());
            QVERIFY(QTest::qWaitForWindowActive(flow.Window.get()));
            flow.ShowPage("tbshtFirmware");
            QTest::qWait(200);
            QVERIFY2(watch.Shown().isEmpty(), qPrintable(watch.Shown().value(0).Text));
            QVERIFY(flow.Get<QWidget>("tbshtFirmware")->isEnabled());
            QVERIFY(QApplication::activeWindow() == flow.Window.get());
        }
    }

private:
    QTemporaryDir mImages;
    QMainWindow mStart;
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    tTestDisplay display;
    gDisplay = &display;
    gMissing = display.Start();
    if (gMissing.isEmpty())
        display.MakeCurrent();
    QApplication app(argc, argv);
    TestBoxesOnScreen test;
    const int status = QTest::qExec(&test, argc, argv);
    tBluetoothManagerThread::DestroyInstance();
    return status;
}

#include "TestBoxesOnScreen.moc"

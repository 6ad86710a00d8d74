// The pairing prompt on the BlueZ path on a real X server with a window manager: BlueZ (mocked, on a private bus)
// asks the program's pairing agent for the numeric comparison, the agent's call waits on the Bluetooth manager
// thread while the main thread shows the prompt, and the prompt is answered from the keyboard through the X server.

#include "core/WaitKeepAlive.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/BluetoothRfCommClient.h"
#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "tests/hardware/bluetooth/bluez/BluezMock.h"
#include "tests/support/BoxKeyboard.h"
#include "tests/support/BoxWatch.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/TestPaths.h"
#include "ui/bluetooth/PairingPrompt.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/common/WindowKeepAlive.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

tTestDisplay *gDisplay = nullptr;
QString gMissing;

constexpr int cRounds = 10;

} // namespace

class TestPairingPromptBluez : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!gMissing.isEmpty())
            QSKIP(qPrintable(gMissing));
        const QString error = mMock.Start(VelkTestPath(VELK_BLUEZ_TEMPLATE));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        InitResources();
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        tBluetoothStack::SetBackend(tBluetoothBackend::Bluez);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
        SetMessageBoxHook(nullptr);
        InstallWindowKeepAlive();
        mWindow.setWindowTitle(QStringLiteral("Wireless Monitor"));
        mWindow.resize(640, 480);
        mWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&mWindow));
    }

    void cleanupTestCase()
    {
        tBluetoothManagerThread::DestroyInstance();
        mMock.Stop();
    }

    void promptTakesItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("paired");
        // In the pairing's own wait on the main thread (the wireless monitor, a frame connecting); or from a pairing
        // on another thread while the main thread only keeps its windows alive in a wait: the prompt then comes up
        // from inside the keep-alive's event processing.
        QTest::addColumn<bool>("fromOtherThread");
        // The window behind the prompt goes on reading its instrument's live values: each tick a wait of a command,
        // with the windows kept alive, so the key may come in the middle of one.
        QTest::addColumn<bool>("readingsBehind");
        QTest::newRow("Return") << QStringLiteral("Return") << true << false << false;
        QTest::newRow("Escape") << QStringLiteral("Escape") << false << false << false;
        QTest::newRow("Return, during a wait") << QStringLiteral("Return") << true << true << false;
        QTest::newRow("Return, live values behind") << QStringLiteral("Return") << true << false << true;
        QTest::newRow("Escape, live values behind") << QStringLiteral("Escape") << false << false << true;
    }

    // Return on the prompt is "Ja" and the instrument is paired; Escape is "Nein" and BlueZ is told the refusal.
    void promptTakesItsKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, paired);
        QFETCH(bool, fromOtherThread);
        QFETCH(bool, readingsBehind);
        QTimer liveValues;
        liveValues.setInterval(60);
        connect(&liveValues, &QTimer::timeout, this, [] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
            while (std::chrono::steady_clock::now() < end) {
                tWaitKeepAlive::Run();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        if (readingsBehind)
            liveValues.start();
        for (int round = 1; round <= cRounds; ++round) {
            const int instrument = ++mInstruments;
            const QString address = QStringLiteral("00:11:22:33:%1:%2")
                                        .arg(instrument / 100 + 66)
                                        .arg(instrument % 100, 2, 10, QLatin1Char('0'));
            tBluezMock::AddInstrument(address, QStringLiteral("HTM4400 4400%1").arg(round), true, true, 472913);
            tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
            const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(radio, BluetoothAddressFromText(address));
            tBluetoothRfCommClient client(info, "\r", "\r", 5000);

            tBoxWatch watch;
            tBoxKeyboard keyboard(*gDisplay, watch, {key});
            const tPairingNumberComparisonNotification prompt = PairingPrompt(&mWindow);
            bool result = false;
            if (fromOtherThread) {
                std::atomic<bool> done = false;
                std::thread pairing([&] {
                    result = client.PairDevice(prompt);
                    done = true;
                });
                // An instrument wait as the links run it: the keep-alive now and then, the thread asleep between.
                while (!done) {
                    tWaitKeepAlive::Run();
                    std::this_thread::sleep_for(std::chrono::milliseconds(tWaitKeepAlive::cKeepAliveSliceMs));
                }
                pairing.join();
            } else {
                result = client.PairDevice(prompt);
            }
            const QString problem = keyboard.Finish();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QCOMPARE(watch.Shown().value(0).Text, QStringLiteral("Pairing Code \"472913\" korrekt?"));
            QCOMPARE(result, paired);
            QCOMPARE(client.IsPaired(), paired);
            if (!paired)
                QCOMPARE(client.LastPairingFailure().Kind, tPairingFailure::Declined);
        }
    }

private:
    tBluezMock mMock;
    QMainWindow mWindow;
    int mInstruments = 0;
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    tTestDisplay display;
    gDisplay = &display;
    gMissing = display.Start();
    if (gMissing.isEmpty())
        display.MakeCurrent();
    QApplication app(argc, argv);
    TestPairingPromptBluez test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestPairingPromptBluez.moc"

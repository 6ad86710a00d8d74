// The pairing prompt on the BlueZ path on a real X server with a window manager: BlueZ (mocked, on a private bus)
// asks the program's pairing agent for the numeric comparison, the agent's call waits on the Bluetooth manager
// thread while the main thread shows the prompt, and the prompt is answered from the keyboard through the X server.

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
#include <QTemporaryDir>
#include <QTest>

#include "core/WaitKeepAlive.h"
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
        QTest::newRow("Return") << QStringLiteral("Return") << true;
        QTest::newRow("Escape") << QStringLiteral("Escape") << false;
    }

    // Return on the prompt is "Ja" and the instrument is paired; Escape is "Nein" and BlueZ is told the refusal.
    void promptTakesItsKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, paired);
        for (int round = 1; round <= cRounds; ++round) {
            const QString address = QStringLiteral("00:11:22:33:%1:%2").arg(paired ? 66 : 67).arg(round, 2, 10, QLatin1Char('0'));
            tBluezMock::AddInstrument(address, QStringLiteral("HTM4400 4400%1").arg(round), true, true, 472913);
            tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
            const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(radio, BluetoothAddressFromText(address));
            tBluetoothRfCommClient client(info, "\r", "\r", 5000);

            tBoxWatch watch;
            tBoxKeyboard keyboard(*gDisplay, watch, {key});
            const bool result = client.PairDevice(PairingPrompt(&mWindow));
            const QString problem = keyboard.Finish();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QCOMPARE(watch.Shown().value(0).Text, QStringLiteral("Pairing Code \"472913\" korrekt?"));
            QCOMPARE(result, paired);
            QCOMPARE(client.IsPaired(), paired);
            if (!paired)
                QCOMPARE(client.LastPairingFailure().Kind, tPairingFailure::Declined);
        }
    }

    void promptFromKeepAlive()
    {
        for (int round = 1; round <= cRounds; ++round) {
            const QString address = QStringLiteral("00:11:22:33:68:%1").arg(round, 2, 10, QLatin1Char('0'));
            tBluezMock::AddInstrument(address, QStringLiteral("HTM4400 4400%1").arg(round), true, true, 472913);
            tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
            const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(radio, BluetoothAddressFromText(address));
            tBoxWatch watch;
            tBoxKeyboard keyboard(*gDisplay, watch, {QStringLiteral("Return")});
            std::atomic<bool> done = false;
            bool result = false;
            const auto prompt = PairingPrompt(&mWindow);
            std::thread pairing([&] {
                tBluetoothRfCommClient client(info, "\r", "\r", 5000);
                result = client.PairDevice(prompt);
                done = true;
            });
            while (!done) {
                tWaitKeepAlive::Run();
                std::this_thread::sleep_for(std::chrono::milliseconds(tWaitKeepAlive::cKeepAliveSliceMs));
            }
            pairing.join();
            const QString problem = keyboard.Finish();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QVERIFY(result);
        }
    }

private:
    tBluezMock mMock;
    QMainWindow mWindow;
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

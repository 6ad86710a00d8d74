// The wireless monitor through the BlueZ backend, against the mocked BlueZ: a classic and a Low Energy-only
// instrument are listed, and the classic one is paired through the dialog's prompt and the program's agent.

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "tests/hardware/bluetooth/bluez/BluezMock.h"
#include "ui/bluetooth/BluetoothMonitor.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "tests/support/TestPaths.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class TestBluetoothMonitorBluez : public QObject
{
    Q_OBJECT

private slots:
    // The mock must start without an error before the BlueZ backend is chosen, so the radio lookup
    // that follows already runs against it.
    void initTestCase()
    {
        const QString error = mMock.Start(VelkTestPath(VELK_BLUEZ_TEMPLATE));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        tBluetoothStack::SetBackend(tBluetoothBackend::Bluez);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
        // Set once for the whole run, since the texts expected below are German.
        tLanguage::SetLanguage(QStringLiteral("de"), false);
    }

    // The manager thread is destroyed before the mock stops, so the backend is gone before the
    // mocked BlueZ it talks to.
    void cleanupTestCase()
    {
        SetMessageBoxHook(nullptr);
        tBluetoothManagerThread::DestroyInstance();
        mMock.Stop();
    }

    void listsClassicAndLowEnergyAndPairsClassic()
    {
        // Going by the results below, the first flag chooses classic: with it false the device is
        // listed as Low Energy. 4711 is the pairing code, shown later as "004711".
        tBluezMock::AddInstrument(QStringLiteral("00:11:22:33:55:01"), QStringLiteral("HTM4400 44001234"), true, true,
                                  4711);
        tBluezMock::AddInstrument(QStringLiteral("00:11:22:33:55:02"), QStringLiteral("HTM4400 44005678"), false, true);
        // Another family, so the "HTM4400" filter keeps it out of the list.
        tBluezMock::AddInstrument(QStringLiteral("00:11:22:33:55:03"), QStringLiteral("RXD700M 70001234"), true, true);
        // One whose pairing BlueZ gives up because the instrument does not answer.
        const QString mute = tBluezMock::AddInstrument(QStringLiteral("00:11:22:33:55:04"),
                                                       QStringLiteral("HTM4400 44009999"), true, true);
        // The value returned by AddInstrument names the device in the mock's calls.
        tBluezMock::Call(QStringLiteral("SetPairingAnswer"), {mute, QStringLiteral("timeout")});

        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        // Set before show(), because showing starts the first inquiry.
        monitor.SetInquiryLength(1);
        // The spy exists before show(), so a completion that comes quickly is not missed.
        QSignalSpy completed(&monitor, &TBluetoothMonitor::DiscoveryCompleted);
        monitor.show();
        QVERIFY(completed.wait(20000));
        // QMap sorts by name, so keys() gives the same order whatever order the mock reports the
        // devices in.
        QMap<QString, tBluetoothDeviceType> listed;
        for (const tDiscoveredDeviceInfo &device : monitor.DiscoveredDevices())
            listed.insert(device.DeviceName, device.DeviceType);
        QCOMPARE(listed.keys(), QStringList({"HTM4400 44001234", "HTM4400 44005678", "HTM4400 44009999"}));
        QCOMPARE(listed.value(QStringLiteral("HTM4400 44001234")), dtClassic);
        QCOMPARE(listed.value(QStringLiteral("HTM4400 44005678")), dtBle);

        QTreeWidget *list = monitor.DeviceList();
        // Column 0 holds the address text, so an exact match finds one row.
        const QList<QTreeWidgetItem *> classic = list->findItems(QStringLiteral("00:11:22:33:55:01"), Qt::MatchExactly, 0);
        QCOMPARE(classic.size(), 1);
        list->setCurrentItem(classic.first());
        monitor.pmDevicesPopup();
        QVERIFY(monitor.PairAction()->isEnabled());
        QVERIFY(!monitor.UnpairAction()->isEnabled());

        QStringList questions;
        QStringList messages;
        // Every question is answered yes; notes and questions are recorded apart.
        SetMessageBoxHook([&](tMessageBoxKind pKind, const QString &pText, QString &) {
            (pKind == tMessageBoxKind::Question ? questions : messages) << pText;
            return true;
        });
        monitor.miPairClick();
        // Unhooked at once, so boxes from later steps are not captured here.
        SetMessageBoxHook(nullptr);
        QCOMPARE(questions, QStringList({"Pairing Code \"004711\" korrekt?"}));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        // Reopening the menu makes it read the new pairing state before the actions are checked.
        monitor.pmDevicesPopup();
        QVERIFY(!monitor.PairAction()->isEnabled());
        QVERIFY(monitor.UnpairAction()->isEnabled());

        // A pairing that ends without an answer is told as such, not as a refusal.
        const QList<QTreeWidgetItem *> silent = list->findItems(QStringLiteral("00:11:22:33:55:04"), Qt::MatchExactly, 0);
        QCOMPARE(silent.size(), 1);
        list->setCurrentItem(silent.first());
        monitor.pmDevicesPopup();
        // Messages is not cleared; it was checked empty above, so a size of 1 counts only the new
        // note.
        questions.clear();
        SetMessageBoxHook([&](tMessageBoxKind pKind, const QString &pText, QString &) {
            (pKind == tMessageBoxKind::Question ? questions : messages) << pText;
            return true;
        });
        monitor.miPairClick();
        SetMessageBoxHook(nullptr);
        // The mock answers this pairing with "timeout", so no code is put to the user and only the
        // note remains.
        QVERIFY(questions.isEmpty());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("nicht geantwortet")), qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(QStringLiteral("Reichweite")), qPrintable(messages.first()));
    }

private:
    tBluezMock mMock;
};

// Settings and runtime files go to a temporary folder; owner-only rights are set because Qt
// expects a private XDG_RUNTIME_DIR.
int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", config.path().toUtf8());
    QFile::setPermissions(config.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    InitResources();
    TestBluetoothMonitorBluez test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestBluetoothMonitorBluez.moc"

// The BlueZ backend against a mocked BlueZ (python-dbusmock's bluez5 template extended by velk_bluez.py) on a
// private D-Bus that stands in for the system bus.

#include "hardware/bluetooth/BluetoothDiscovery.h"
#include "hardware/bluetooth/BluetoothGattClient.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/BluetoothRfCommClient.h"
#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/DeliveryQueue.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"
#include "hardware/bluetooth/stack/bluez/BluezBluetoothRadio.h"

#include "BluezMock.h"
#include "tests/support/TestPaths.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

QDBusMessage MockCall(const QString &pMethod, const QVariantList &pArguments)
{
    return tBluezMock::Call(pMethod, pArguments);
}

QString AddInstrument(const QString &pAddress, const QString &pName, bool pClassic, bool pInRange, quint32 pNumber = 123456)
{
    return tBluezMock::AddInstrument(pAddress, pName, pClassic, pInRange, pNumber);
}

tBluetoothRadio *Radio()
{
    return tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
}

} // namespace

class TestBluetoothBluez : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void adapterIsFound();
    void inquiryReportsOnlyDevicesSeenNow();
    void lowEnergyDiscovery();
    void pairing_data();
    void pairing();
    void pairingWithoutAnswer_data();
    void pairingWithoutAnswer();
    void rfcommCommandEndToEnd();
    void gattCommandEndToEnd();
    void reportWhileALinkIsBuilt();

private:
    tBluezMock mMock;
};

void TestBluetoothBluez::initTestCase()
{
    const QString error = mMock.Start(VelkTestPath(VELK_BLUEZ_TEMPLATE));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    tBluetoothStack::SetBackend(tBluetoothBackend::Bluez);
    QVERIFY(Radio() != nullptr);
}

void TestBluetoothBluez::cleanupTestCase()
{
    tBluetoothManagerThread::DestroyInstance();
    mMock.Stop();
}

void TestBluetoothBluez::adapterIsFound()
{
    tBluetoothRadio *radio = Radio();
    QCOMPARE(radio->Name(), QStringLiteral("velk test adapter"));
    QVERIFY(radio->Available());
}

void TestBluetoothBluez::inquiryReportsOnlyDevicesSeenNow()
{
    AddInstrument(QStringLiteral("00:11:22:33:44:01"), QStringLiteral("HTM4400 near"), true, true);
    // Known to BlueZ from earlier, but silent now.
    AddInstrument(QStringLiteral("00:11:22:33:44:02"), QStringLiteral("HTM4400 cached"), true, false);
    AddInstrument(QStringLiteral("00:11:22:33:44:03"), QStringLiteral("HTM4400 BLE"), false, true);

    const tDiscoveredDeviceInfos found = tBluetoothDiscovery::DiscoverLegacyClassicDevices(Radio(), 1);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().DeviceAddress, tBluetoothAddress(0x001122334401));
    QCOMPARE(found.first().DeviceName, QStringLiteral("HTM4400 near"));
    QCOMPARE(found.first().DeviceType, dtClassic);
    QCOMPARE(int(found.first().ClassOfDevice.MajorClass), 31);

    // With the Low Energy scan alongside, the instrument that speaks only Low Energy answers too.
    const tDiscoveredDeviceInfos both = tBluetoothDiscovery::DiscoverClassicAndLowEnergyDevices(Radio(), 1);
    QMap<tBluetoothAddress, tBluetoothDeviceType> types;
    for (const tDiscoveredDeviceInfo &device : both)
        types.insert(device.DeviceAddress, device.DeviceType);
    QCOMPARE(both.size(), 2);
    QCOMPARE(types.value(0x001122334401, dtUnknown), dtClassic);
    QCOMPARE(types.value(0x001122334403, dtUnknown), dtBle);
}

void TestBluetoothBluez::lowEnergyDiscovery()
{
    AddInstrument(QStringLiteral("00:11:22:33:44:13"), QStringLiteral("HTM4400 LE"), false, true);
    int reports = 0;
    const tDiscoveredDeviceInfos found = tBluetoothDiscovery::DiscoverDevices(
        dkBle, Radio(), 1, [&](const tDiscoveredDeviceInfo &) { ++reports; });
    QVERIFY(reports >= 1);
    bool seen = false;
    for (const tDiscoveredDeviceInfo &device : found) {
        QCOMPARE(device.DeviceType, dtBle);
        seen = seen || device.DeviceAddress == 0x001122334413;
    }
    QVERIFY(seen);
}

void TestBluetoothBluez::pairing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << QStringLiteral("00:11:22:33:44:21") << true;
    QTest::newRow("refused") << QStringLiteral("00:11:22:33:44:22") << false;
}

void TestBluetoothBluez::pairing()
{
    QFETCH(QString, address);
    QFETCH(bool, accept);
    AddInstrument(address, QStringLiteral("HTM4400 pair"), true, true, 4711);
    const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(Radio(), BluetoothAddressFromText(address));
    tBluetoothRfCommClient client(info, "\r", "\r", 5000);
    QVERIFY(!client.IsPaired());

    int prompts = 0;
    const auto prompt = [&](quint32 pNumber, bool &pAccepted) {
        ++prompts;
        QCOMPARE(pNumber, quint32(4711));
        QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
        pAccepted = accept;
    };
    QCOMPARE(client.PairDevice(prompt), accept);
    QCOMPARE(prompts, 1);
    QCOMPARE(client.IsPaired(), accept);
    QCOMPARE(client.LastPairingFailure().Kind, accept ? tPairingFailure::None : tPairingFailure::Declined);
    if (!accept) {
        QVERIFY(!client.UnpairDevice());
        return;
    }
    // Already paired: true at once, without a prompt.
    QVERIFY(client.PairDevice(prompt));
    QCOMPARE(prompts, 1);
    // Unpairing makes BlueZ forget the device.
    QVERIFY(client.UnpairDevice());
    QVERIFY(!client.IsPaired());
    QVERIFY(!client.PairDevice(prompt));
}

void TestBluetoothBluez::pairingWithoutAnswer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("callTimeoutMs");
    // BlueZ gives up on the device itself; or BlueZ does not answer within the call's time (shortened from 70 s).
    QTest::newRow("BlueZ gives up") << QStringLiteral("00:11:22:33:44:23") << QStringLiteral("timeout")
                                    << tBluezBluetoothRadio::PairingCallTimeoutMs;
    QTest::newRow("no answer") << QStringLiteral("00:11:22:33:44:24") << QStringLiteral("silent:4") << 1000;
}

void TestBluetoothBluez::pairingWithoutAnswer()
{
    QFETCH(QString, address);
    QFETCH(QString, answer);
    QFETCH(int, callTimeoutMs);
    const QString path = AddInstrument(address, QStringLiteral("HTM4400 mute"), true, true);
    MockCall(QStringLiteral("SetPairingAnswer"), {path, answer});
    auto *radio = dynamic_cast<tBluezBluetoothRadio *>(Radio());
    QVERIFY(radio != nullptr);
    radio->SetPairingCallTimeoutMs(callTimeoutMs);
    const auto restore = qScopeGuard([radio] { radio->SetPairingCallTimeoutMs(tBluezBluetoothRadio::PairingCallTimeoutMs); });

    const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(Radio(), BluetoothAddressFromText(address));
    tBluetoothRfCommClient client(info, "\r", "\r", 5000);
    bool prompted = false;
    QVERIFY(!client.PairDevice([&](quint32, bool &pAccepted) { prompted = pAccepted = true; }));
    QVERIFY(!prompted);
    // Told as a time-out, with how long the pairing ran: never as a refusal or a plain failure.
    QCOMPARE(client.LastPairingFailure().Kind, tPairingFailure::TimedOut);
    if (callTimeoutMs < tBluezBluetoothRadio::PairingCallTimeoutMs)
        QVERIFY(client.LastPairingFailure().ElapsedMs >= callTimeoutMs);
    QVERIFY(!client.IsPaired());
}

void TestBluetoothBluez::rfcommCommandEndToEnd()
{
    const QString address = QStringLiteral("00:11:22:33:44:31");
    AddInstrument(address, QStringLiteral("HTM4400 SPP"), true, true);
    const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(Radio(), BluetoothAddressFromText(address));
    QCOMPARE(info.DeviceType, dtClassic);
    tBluetoothRfCommClient client(info, "\r", "\r", 5000);
    QVERIFY(client.PairDevice([](quint32, bool &pAccepted) { pAccepted = true; }));

    QVERIFY(client.Connect(10000));
    QVERIFY(client.IsConnected());
    QCOMPARE(client.SendCommand("INFO.SN?"), QByteArray("ECHO INFO.SN?"));
    QCOMPARE(client.SendCommand("P.MAIN?"), QByteArray("ECHO P.MAIN?"));
    // The instrument drops the link in the middle of its answer: a part of an answer is no answer.
    QCOMPARE(client.SendCommand("DROP"), QByteArray());
    QVERIFY(!client.IsConnected());
    client.Disconnect();
}

void TestBluetoothBluez::gattCommandEndToEnd()
{
    const QString address = QStringLiteral("00:11:22:33:44:41");
    const QString path = AddInstrument(address, QStringLiteral("HTM4400 LE"), false, true);
    const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(Radio(), BluetoothAddressFromText(address));
    QCOMPARE(info.DeviceType, dtBle);
    tBluetoothGattClient client(info, "\r", QByteArray(), 5000,
                                tComparableGattUuid::FromText(QStringLiteral("6E400002-B5A3-F393-E0A9-E50E24DCCA9E")),
                                tComparableGattUuid::FromText(QStringLiteral("6E400003-B5A3-F393-E0A9-E50E24DCCA9E")));
    QVERIFY(client.Connect(20000));
    QVERIFY(client.IsConnected());

    tGattCharacteristicValue number;
    QVERIFY(client.ReadCharacteristicValue(tComparableGattUuid::FromText(QStringLiteral("6E400005-B5A3-F393-E0A9-E50E24DCCA9E")), number));
    QCOMPARE(number, QByteArray::fromHex("40E20100"));
    QVERIFY(client.WriteCharacteristicValue(tComparableGattUuid::FromText(QStringLiteral("6E400004-B5A3-F393-E0A9-E50E24DCCA9E")), number));
    QCOMPARE(MockCall(QStringLiteral("ConfirmedPairingNumber"), {path}).arguments().value(0).toByteArray(), number);

    QCOMPARE(client.SendCommand("INFO.SN?"), QByteArray("ECHO INFO.SN?"));
    QCOMPARE(client.SendCommand("P.MAIN?"), QByteArray("ECHO P.MAIN?"));
    client.Disconnect();
    QVERIFY(!client.IsConnected());
}

void TestBluetoothBluez::reportWhileALinkIsBuilt()
{
    // The manager thread hands a found device to the main thread and waits for it; meanwhile the main thread
    // builds a link, whose objects live on the manager thread, and waits for that. Neither may wait for ever.
    AddInstrument(QStringLiteral("00:11:22:33:44:51"), QStringLiteral("HTM4400 crossing"), false, true);
    const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(Radio(), 0x001122334451);
    const std::shared_ptr<tDeliveryQueue> mainQueue = tDeliveryQueue::ForCurrentThread();
    tBluetoothManagerThread *manager = tBluetoothManagerThread::GetInstance();
    int reports = 0;
    manager->BeforeDiscover();
    manager->SetDeviceFoundCallback([&](const tDiscoveredDeviceInfo &) { ++reports; });
    QCOMPARE(Radio()->Discover(1, dkBle), tBluetoothResult::Ok);
    // Waits without running the event loop, which would take the report itself.
    const QDeadlineTimer deadline(10000);
    while (!tMainThreadCallQueue::Instance().HasPending() && !deadline.hasExpired())
        mainQueue->WaitForWake(int(deadline.remainingTime()));
    QVERIFY(tMainThreadCallQueue::Instance().HasPending());
    QCOMPARE(reports, 0);
    {
        const tBluetoothGattClient client(info, "\r", QByteArray(), 5000, tComparableGattUuid(), tComparableGattUuid());
        QVERIFY(reports >= 1);
    }
    manager->SetDeviceFoundCallback({});
    QTRY_VERIFY_WITH_TIMEOUT(!Radio()->IsDiscovering(), 10000);
}

QTEST_GUILESS_MAIN(TestBluetoothBluez)
#include "TestBluetoothBluez.moc"

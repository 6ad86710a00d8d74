// The Bluetooth layer on the virtual backend: command exchanges over RFCOMM and GATT, pairing, discovery.

#include "ScriptedDevice.h"

#include "core/DictionaryErrors.h"
#include "hardware/bluetooth/BluetoothDiscovery.h"
#include "hardware/bluetooth/BluetoothDiscoveryLegacyClassicAsync.h"
#include "hardware/bluetooth/BluetoothGattClient.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/BluetoothRfCommClient.h"
#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/DeliveryQueue.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <thread>

Q_DECLARE_METATYPE(tBluetoothDeviceType)

namespace {

const QByteArray CR("\r");
constexpr tBluetoothAddress ClassicAddress = 0x0012A0000001;
constexpr tBluetoothAddress LowEnergyAddress = 0x0012A0000002;

tComparableGattUuid Uuid(const tGattUuid &pUuid)
{
    return tComparableGattUuid(pUuid);
}

// One connected client of either kind with its device, as the Vorla device sets them up.
struct tLinkFixture
{
    std::shared_ptr<tScriptedDevice> Device;
    std::unique_ptr<tBluetoothAbstractAPCClient> Client;

    explicit tLinkFixture(bool pLowEnergy, quint32 pCommandTimeoutMs = 2000)
    {
        const tBluetoothAddress address = pLowEnergy ? LowEnergyAddress : ClassicAddress;
        Device = std::make_shared<tScriptedDevice>(address, QStringLiteral("HTM4400 0815"), pLowEnergy ? dtBle : dtClassic);
        Device->SetPaired(true);
        tVirtualAir::Instance().AddDevice(Device);
        const tDiscoveredDeviceInfo info =
            tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), address);
        if (pLowEnergy)
            Client = std::make_unique<tBluetoothGattClient>(info, CR, QByteArray(), pCommandTimeoutMs,
                                                            Uuid(tScriptedDevice::UuidCommandSend),
                                                            Uuid(tScriptedDevice::UuidCommandResponse));
        else
            Client = std::make_unique<tBluetoothRfCommClient>(info, CR, CR, pCommandTimeoutMs);
    }
    ~tLinkFixture()
    {
        Client.reset();
        tVirtualAir::Instance().RemoveDevice(Device);
    }
};

} // namespace

class TestBluetoothVirtual : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void findByteArray_data();
    void findByteArray();
    void answers_data();
    void answers();
    void linesBetweenCommandsAreDropped_data();
    void linesBetweenCommandsAreDropped();
    void timeoutEmptiesAnswerAndLateBytesAreDropped_data();
    void timeoutEmptiesAnswerAndLateBytesAreDropped();
    void lateAnswerNeverPassesForTheNextOne_data();
    void lateAnswerNeverPassesForTheNextOne();
    void binaryAnswerTakesItsTerminator_data();
    void binaryAnswerTakesItsTerminator();
    void completionTestMovesTheDeadline_data();
    void completionTestMovesTheDeadline();
    void timeoutZeroWaitsWithoutDeadline();
    void sendFromAnotherThreadIsRefused();
    void disconnectFromAnotherThreadDoesNotHang();
    void disconnectDuringCommandEndsTheWait_data();
    void disconnectDuringCommandEndsTheWait();
    void partialWriteFails();
    void connectFailures_data();
    void connectFailures();
    void disconnectAndReconnect();

    void pairing_data();
    void pairing();
    void connectAsksForPairing();
    void clientWithoutRadio();

    void gattTables_data();
    void gattTables();
    void gattDuplicateCharacteristicRaises();
    void gattOtherNotificationsIgnored();
    void gattCharacteristicValues();
    void gattUuidComparison_data();
    void gattUuidComparison();

    void classOfDevice_data();
    void classOfDevice();
    void refreshFallbacks();
    void addressText();
    void discoveryKeepsEachDeviceOnce();
    void legacyInquiry();
    void inquiryThatFindsNothingStillReports();
    void noAvailableRadio();
    void noAdapterMeansNoRadio();
};

void TestBluetoothVirtual::initTestCase()
{
    // Without a choice by the program, the environment decides; BlueZ otherwise.
    qunsetenv("VELKQVT_BLUETOOTH");
    QCOMPARE(tBluetoothStack::Backend(), tBluetoothBackend::Bluez);
    qputenv("VELKQVT_BLUETOOTH", "virtual");
    QCOMPARE(tBluetoothStack::Backend(), tBluetoothBackend::Virtual);
    qunsetenv("VELKQVT_BLUETOOTH");
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    QCOMPARE(tBluetoothStack::Backend(), tBluetoothBackend::Virtual);
    // Inquiries and discoveries run at a hundredth of their real length.
    tVirtualAir::Instance().SetTimeScale(0.01);
    QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
}

void TestBluetoothVirtual::cleanup()
{
    tVirtualAir::Instance().RemoveAllDevices();
    tVirtualAir::Instance().SetAdapterAvailable(true);
}

void TestBluetoothVirtual::findByteArray_data()
{
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<int>("expected");
    QTest::newRow("start") << QByteArray("\r") << QByteArray("\rAB") << 0;
    QTest::newRow("end") << QByteArray("\r") << QByteArray("AB\r") << 2;
    QTest::newRow("first of two") << QByteArray("\r\n") << QByteArray("A\r\nB\r\n") << 1;
    QTest::newRow("absent") << QByteArray("\r") << QByteArray("AB") << -1;
    QTest::newRow("longer than text") << QByteArray("ABC") << QByteArray("AB") << -1;
    QTest::newRow("empty pattern") << QByteArray() << QByteArray("AB") << 0;
}

void TestBluetoothVirtual::findByteArray()
{
    QFETCH(QByteArray, find);
    QFETCH(QByteArray, in);
    QFETCH(int, expected);
    QCOMPARE(tBluetoothAbstractAPCClient::FindByteArray(find, in), expected);
}

void TestBluetoothVirtual::answers_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<QByteArray>("expected");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        QTest::addRow("%s one delivery", link) << lowEnergy << QList<QByteArray>{"1.02\r"} << QByteArray("1.02");
        QTest::addRow("%s joined from three", link) << lowEnergy << QList<QByteArray>{"1", ".0", "2\r"} << QByteArray("1.02");
        QTest::addRow("%s terminator comes later", link) << lowEnergy << QList<QByteArray>{"1.02", "\r"} << QByteArray("1.02");
        QTest::addRow("%s bytes after terminator dropped", link) << lowEnergy << QList<QByteArray>{"1.02\rXY"} << QByteArray("1.02");
        QTest::addRow("%s terminator alone", link) << lowEnergy << QList<QByteArray>{"\r"} << QByteArray();
        QTest::addRow("%s empty delivery adds nothing", link) << lowEnergy << QList<QByteArray>{"1.", "", "02\r"} << QByteArray("1.02");
    }
}

void TestBluetoothVirtual::answers()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(QByteArray, expected);
    tLinkFixture link(lowEnergy);
    link.Device->OnCommand = [deliveries](tScriptedDevice &pDevice, const QByteArray &) {
        for (const QByteArray &part : deliveries)
            pDevice.Answer(part);
    };
    QVERIFY(link.Client->Connect(2000));

    QCOMPARE(link.Client->SendCommand("P.MAIN?"), expected);
    // The classic link appends the write terminator; the GATT link sends the command as given.
    QCOMPARE(link.Device->Commands(), QList<QByteArray>{lowEnergy ? QByteArray("P.MAIN?") : QByteArray("P.MAIN?\r")});
    QVERIFY(link.Client->LastAnswered());
    link.Client->Disconnect();
}

void TestBluetoothVirtual::linesBetweenCommandsAreDropped_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::newRow("RFCOMM") << false;
    QTest::newRow("GATT") << true;
}

void TestBluetoothVirtual::linesBetweenCommandsAreDropped()
{
    // A line that follows the answer (in a delivery of its own, a moment later) is no answer to the next command:
    // whatever waits when a command is written is dropped.
    QFETCH(bool, lowEnergy);
    tLinkFixture link(lowEnergy);
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &pCommand) {
        if (pCommand.startsWith("FIRST")) {
            pDevice.Answer("A\r");
            pDevice.AnswerLater({"B\r"}, 20);
        } else {
            pDevice.Answer("S\r");
        }
    };
    QVERIFY(link.Client->Connect(2000));
    QCOMPARE(link.Client->SendCommand("FIRST"), QByteArray("A"));
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    QTRY_VERIFY(queue->PendingCount() > 0);
    QCOMPARE(link.Client->SendCommand("SECOND", 500), QByteArray("S"));
}

void TestBluetoothVirtual::timeoutEmptiesAnswerAndLateBytesAreDropped_data()
{
    linesBetweenCommandsAreDropped_data();
}

void TestBluetoothVirtual::timeoutEmptiesAnswerAndLateBytesAreDropped()
{
    QFETCH(bool, lowEnergy);
    tLinkFixture link(lowEnergy, 60);
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &pCommand) {
        if (pCommand.startsWith("NEXT"))
            pDevice.Answer("TE\r");
    };
    QVERIFY(link.Client->Connect(2000));
    // No terminator before the deadline: empty, even though bytes came.
    link.Device->AnswerLater({"PARTIAL"}, 1);
    QCOMPARE(link.Client->SendCommand("SILENT"), QByteArray());
    // Bytes that come after the time-out, before the next command, are no part of its answer.
    QVERIFY(link.Device->Answer("LA\r"));
    QCOMPARE(link.Client->SendCommand("NEXT", 2000), QByteArray("TE"));
}

void TestBluetoothVirtual::lateAnswerNeverPassesForTheNextOne_data()
{
    QTest::addColumn<bool>("lowEnergy");
    // How the answer to the command that timed out comes: some time after its time-out in a delivery of its own,
    // in a delivery of its own right in front of the next command's answer, or never.
    QTest::addColumn<QString>("late");
    for (const bool lowEnergy : {false, true})
        for (const char *late : {"after the time-out", "in front of the next answer", "never"})
            QTest::addRow("%s, %s", lowEnergy ? "GATT" : "RFCOMM", late) << lowEnergy << QString::fromLatin1(late);
}

void TestBluetoothVirtual::lateAnswerNeverPassesForTheNextOne()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QString, late);
    constexpr quint32 timeoutMs = 100;
    tLinkFixture link(lowEnergy, timeoutMs);
    link.Device->OnCommand = [late](tScriptedDevice &pDevice, const QByteArray &pCommand) {
        if (pCommand.startsWith("SLOW")) {
            if (late == u"after the time-out")
                pDevice.AnswerLater({"OLD\r"}, int(timeoutMs) + 200);
        } else if (pCommand.startsWith("NEXT")) {
            if (late == u"in front of the next answer")
                pDevice.Answer("OLD\r");
            pDevice.Answer("NEW\r");
        } else {
            pDevice.Answer("MORE\r");
        }
    };
    QVERIFY(link.Client->Connect(2000));
    QCOMPARE(link.Client->SendCommand("SLOW"), QByteArray());
    QCOMPARE(link.Client->SendCommand("NEXT"), QByteArray("NEW"));
    QCOMPARE(link.Client->SendCommand("MORE"), QByteArray("MORE"));
}

void TestBluetoothVirtual::binaryAnswerTakesItsTerminator_data()
{
    QTest::addColumn<bool>("lowEnergy");
    // The parts of a binary answer of five bytes, and the gap between them.
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QByteArray>("expected");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        QTest::addRow("%s terminator with the data", link)
            << lowEnergy << QList<QByteArray>{"12\r45\r"} << 1 << QByteArray("12\r45\r");
        // Longer than the gap between two commands: only taking it along keeps it from heading the next answer.
        QTest::addRow("%s terminator on its own, later", link)
            << lowEnergy << QList<QByteArray>{"12\r45", "\r"} << 120 << QByteArray("12\r45\r");
        QTest::addRow("%s no terminator", link) << lowEnergy << QList<QByteArray>{"12\r45"} << 1 << QByteArray("12\r45");
    }
}

void TestBluetoothVirtual::binaryAnswerTakesItsTerminator()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QList<QByteArray>, parts);
    QFETCH(int, gapMs);
    QFETCH(QByteArray, expected);
    tLinkFixture link(lowEnergy);
    link.Device->OnCommand = [parts, gapMs](tScriptedDevice &pDevice, const QByteArray &pCommand) {
        if (pCommand.startsWith("LOG.READ"))
            pDevice.AnswerLater(parts, gapMs);
        else
            pDevice.Answer("4\r");
    };
    QVERIFY(link.Client->Connect(2000));
    // Five bytes, counted: a carriage return among the data does not end the answer.
    const tResponseCompleteCallback fiveBytes = [](const QByteArray &pInputBuffer, quint32 &) {
        return pInputBuffer.size() >= 5;
    };
    QCOMPARE(link.Client->Exchange("LOG.READ", 2000, tCompletion::Test(fiveBytes, true)), expected);
    QCOMPARE(link.Client->SendCommand("SET.LANG?"), QByteArray("4"));
}

void TestBluetoothVirtual::completionTestMovesTheDeadline_data()
{
    QTest::addColumn<quint32>("extension");
    QTest::addColumn<bool>("answered");
    // Sixty parts 10 ms apart take 600 ms against a first deadline of 200 ms: each delivery moves the deadline
    // twenty steps ahead, and without the move the deadline passes long before the end, however slow the machine.
    QTest::newRow("kept alive by each delivery") << quint32(200) << true;
    QTest::newRow("deadline not moved") << quint32(0) << false;
}

void TestBluetoothVirtual::completionTestMovesTheDeadline()
{
    QFETCH(quint32, extension);
    QFETCH(bool, answered);
    QList<QByteArray> parts;
    for (int i = 0; i < 59; ++i)
        parts << QByteArray::number(i % 10) + "\r";
    parts << "AB;END";
    tLinkFixture link(false);
    link.Device->OnCommand = [parts](tScriptedDevice &pDevice, const QByteArray &) { pDevice.AnswerLater(parts, 10); };
    QVERIFY(link.Client->Connect(2000));
    int calls = 0;
    const tResponseCompleteCallback complete = [&](const QByteArray &pInputBuffer, quint32 &pNewTimeout) {
        ++calls;
        pNewTimeout = extension;
        // Terminators inside a binary answer do not end it: the completion test decides.
        return pInputBuffer.endsWith(";END");
    };
    const QByteArray answer = link.Client->Exchange("LOG.DATA?", 200, tCompletion::Test(complete));
    QCOMPARE(answer, answered ? parts.join() : QByteArray());
    QVERIFY(calls >= 1);
}

void TestBluetoothVirtual::timeoutZeroWaitsWithoutDeadline()
{
    tLinkFixture link(false, 10);
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &) { pDevice.AnswerLater({"SLOW\r"}, 150); };
    QVERIFY(link.Client->Connect(2000));
    QCOMPARE(link.Client->SendCommand("WAIT", 0), QByteArray("SLOW"));
}

void TestBluetoothVirtual::sendFromAnotherThreadIsRefused()
{
    tLinkFixture link(false);
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &) { pDevice.Answer("OK\r"); };
    QVERIFY(link.Client->Connect(2000));
    QByteArray answer("unset");
    std::thread worker([&] { answer = link.Client->SendCommand("INFO.SN?"); });
    worker.join();
    QCOMPARE(answer, QByteArray());
    QCOMPARE(link.Client->LastResult(), tExchangeResult::WriteFailed);
    QVERIFY(link.Device->Commands().isEmpty());
    // The connecting thread still exchanges normally.
    QCOMPARE(link.Client->SendCommand("INFO.SN?"), QByteArray("OK"));
}

void TestBluetoothVirtual::disconnectFromAnotherThreadDoesNotHang()
{
    // The disconnect event goes to the connecting thread; another thread must not wait for it for ever.
    tLinkFixture link(false);
    QVERIFY(link.Client->Connect(2000));
    std::thread worker([&] { link.Client->Disconnect(); });
    worker.join();
    QVERIFY(!link.Client->IsConnected());
    QTRY_COMPARE(link.Device->LinkClosedCount(), 1);
}

void TestBluetoothVirtual::disconnectDuringCommandEndsTheWait_data()
{
    linesBetweenCommandsAreDropped_data();
}

void TestBluetoothVirtual::disconnectDuringCommandEndsTheWait()
{
    QFETCH(bool, lowEnergy);
    tLinkFixture link(lowEnergy, 30000);
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &) {
        pDevice.Answer("PAR");
        pDevice.DropLink();
    };
    QVERIFY(link.Client->Connect(2000));
    QElapsedTimer timer;
    timer.start();
    // What came before the drop is only a part of the answer: the answer is empty, at once, without waiting out
    // the time-out.
    QCOMPARE(link.Client->SendCommand("LOG.DATA?"), QByteArray());
    QVERIFY(timer.elapsed() < 30000);
    QVERIFY(!link.Client->IsConnected());
    QCOMPARE(link.Client->SendCommand("INFO.SN?"), QByteArray());
    // Disconnecting a link that has dropped returns at once.
    link.Client->Disconnect();
}

void TestBluetoothVirtual::partialWriteFails()
{
    tLinkFixture link(false, 30000);
    link.Device->SetWriteLimit(3);
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &) { pDevice.Answer("OK\r"); };
    QVERIFY(link.Client->Connect(2000));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link.Client->SendCommand("INFO.SN?"), QByteArray());
    QVERIFY(timer.elapsed() < 30000);
}

void TestBluetoothVirtual::connectFailures_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("expected");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        QTest::addRow("%s after a delay", link) << lowEnergy << true << false << 80 << true;
        QTest::addRow("%s device fails", link) << lowEnergy << true << true << 20 << false;
        QTest::addRow("%s out of range", link) << lowEnergy << false << false << 0 << false;
    }
    QTest::newRow("RFCOMM slower than the time-out") << false << true << false << 5000 << false;
}

void TestBluetoothVirtual::connectFailures()
{
    QFETCH(bool, lowEnergy);
    QFETCH(bool, inRange);
    QFETCH(bool, fails);
    QFETCH(int, delayMs);
    QFETCH(bool, expected);
    tLinkFixture link(lowEnergy);
    link.Device->SetConnectFails(fails);
    link.Device->SetConnectDelayMs(delayMs);
    if (!inRange)
        tVirtualAir::Instance().RemoveDevice(link.Device);
    QCOMPARE(link.Client->Connect(100), expected);
    QCOMPARE(link.Client->IsConnected(), expected);
}

void TestBluetoothVirtual::disconnectAndReconnect()
{
    tLinkFixture link(true);
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &) { pDevice.Answer("OK\r"); };
    QVERIFY(link.Client->Connect(2000));
    link.Client->Disconnect();
    QVERIFY(!link.Client->IsConnected());
    QTRY_COMPARE(link.Device->LinkClosedCount(), 1);
    // A second connect of the same GATT client reads the device again instead of tripping over the first reading.
    QVERIFY(link.Client->Connect(2000));
    QCOMPARE(link.Client->SendCommand("X"), QByteArray("OK"));
}

void TestBluetoothVirtual::pairing_data()
{
    QTest::addColumn<bool>("alreadyPaired");
    QTest::addColumn<bool>("userAccepts");
    QTest::addColumn<bool>("deviceAccepts");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("prompts");
    QTest::newRow("accepted") << false << true << true << true << 1;
    QTest::newRow("refused by the user") << false << false << true << false << 1;
    QTest::newRow("refused by the device") << false << true << false << false << 1;
    QTest::newRow("already paired") << true << true << true << true << 0;
}

void TestBluetoothVirtual::pairing()
{
    QFETCH(bool, alreadyPaired);
    QFETCH(bool, userAccepts);
    QFETCH(bool, deviceAccepts);
    QFETCH(bool, expected);
    QFETCH(int, prompts);
    tLinkFixture link(false);
    link.Device->SetPaired(alreadyPaired);
    link.Device->SetAcceptsPairing(deviceAccepts);
    link.Device->SetPairingNumber(4711);
    auto &client = static_cast<tBluetoothRfCommClient &>(*link.Client);
    QCOMPARE(client.IsPaired(), alreadyPaired);

    int shown = 0;
    const auto prompt = [&](quint32 pNumber, bool &pAccepted) {
        ++shown;
        // The prompt runs on the main thread, while PairDevice waits there.
        QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
        QCOMPARE(pNumber, quint32(4711));
        pAccepted = userAccepts;
    };
    QCOMPARE(client.PairDevice(prompt), expected);
    QCOMPARE(shown, prompts);
    QCOMPARE(client.IsPaired(), expected);
    if (expected) {
        QVERIFY(client.UnpairDevice());
        QVERIFY(!client.IsPaired());
        QVERIFY(!client.UnpairDevice());
    }
}

void TestBluetoothVirtual::connectAsksForPairing()
{
    // An authenticated connect to a device that is not paired brings up the prompt while the main thread waits
    // for the connection.
    tLinkFixture link(false);
    link.Device->SetPaired(false);
    link.Device->SetPairingNumber(999);
    quint32 number = 0;
    QVERIFY(link.Client->Connect(2000, [&](quint32 pNumber, bool &pAccepted) {
        number = pNumber;
        pAccepted = true;
    }));
    QCOMPARE(number, quint32(999));
    QVERIFY(link.Device->IsPaired());
}

void TestBluetoothVirtual::clientWithoutRadio()
{
    tDiscoveredDeviceInfo info;
    info.DeviceAddress = ClassicAddress;
    tBluetoothRfCommClient client(info, CR, CR, 2000);
    bool prompted = false;
    QVERIFY(!client.IsPaired());
    QVERIFY(!client.PairDevice([&](quint32, bool &) { prompted = true; }));
    QVERIFY(!client.UnpairDevice());
    QVERIFY(!client.Connect(2000));
    QVERIFY(!client.IsConnected());
    QCOMPARE(client.SendCommand("INFO.SN?"), QByteArray());
    QVERIFY(!prompted);
}

void TestBluetoothVirtual::gattTables_data()
{
    using tCharacteristic = tVirtualDevice::tCharacteristic;
    using tService = tVirtualDevice::tService;
    const tCharacteristic send{tScriptedDevice::UuidCommandSend, false, true, false, {}, 0};
    const tCharacteristic response{tScriptedDevice::UuidCommandResponse, false, false, true, {}, 0};
    const tCharacteristic battery{tGattUuid::Short(0x2A19), true, false, true, QByteArray(1, 80), 0};
    const tGattUuid other = tGattUuid::Long(QUuid(QStringLiteral("{0000180F-0000-1000-8000-00805F9B34FB}")));

    QTest::addColumn<QList<tVirtualDevice::tService>>("table");
    QTest::addColumn<bool>("refusesSubscription");
    QTest::addColumn<bool>("expected");
    QTest::newRow("usual order") << QList<tService>{{tScriptedDevice::UuidService, {send, response}, 0}} << false << true;
    QTest::newRow("response first") << QList<tService>{{tScriptedDevice::UuidService, {response, send}, 0}} << false << true;
    QTest::newRow("response in a later service")
        << QList<tService>{{other, {battery}, 0}, {tScriptedDevice::UuidService, {send}, 0}, {other, {response}, 0}}
        << false << true;
    QTest::newRow("send characteristic missing") << QList<tService>{{tScriptedDevice::UuidService, {response}, 0}} << false << false;
    QTest::newRow("response characteristic missing") << QList<tService>{{tScriptedDevice::UuidService, {send}, 0}} << false << false;
    QTest::newRow("no services") << QList<tService>{} << false << false;
    QTest::newRow("subscription refused") << QList<tService>{{tScriptedDevice::UuidService, {send, response}, 0}} << true << false;
}

void TestBluetoothVirtual::gattTables()
{
    QFETCH(QList<tVirtualDevice::tService>, table);
    QFETCH(bool, refusesSubscription);
    QFETCH(bool, expected);
    tLinkFixture link(true);
    link.Device->SetGattServices(table);
    link.Device->SetRefusesSubscription(refusesSubscription);
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &) { pDevice.Answer("OK\r"); };
    // The link itself connects in every case; only the client's preparation decides.
    QCOMPARE(link.Client->Connect(2000), expected);
    QVERIFY(link.Client->IsConnected());
    if (expected)
        QCOMPARE(link.Client->SendCommand("INFO.SN?"), QByteArray("OK"));
}

void TestBluetoothVirtual::gattDuplicateCharacteristicRaises()
{
    using tCharacteristic = tVirtualDevice::tCharacteristic;
    const tCharacteristic send{tScriptedDevice::UuidCommandSend, false, true, false, {}, 0};
    const tCharacteristic response{tScriptedDevice::UuidCommandResponse, false, false, true, {}, 0};
    tLinkFixture link(true);
    link.Device->SetGattServices({{tScriptedDevice::UuidService, {send, response}, 0},
                                  {tGattUuid::Short(0x1800), {send}, 0}});
    QVERIFY_THROWS_EXCEPTION(eDuplicateKey, link.Client->Connect(2000));
    // The lock and the pairing registration were released: the client is usable again.
    QVERIFY(link.Client->IsConnected());
    link.Client->Disconnect();
    QVERIFY(!link.Client->IsConnected());
}

void TestBluetoothVirtual::gattOtherNotificationsIgnored()
{
    tLinkFixture link(true);
    const quint16 pairingHandle = link.Device->CharacteristicHandle(tScriptedDevice::UuidPairingNumber);
    link.Device->OnCommand = [pairingHandle](tScriptedDevice &pDevice, const QByteArray &) {
        // A device that notifies its pairing characteristic unasked, in the middle of an answer.
        pDevice.Answer("12");
        pDevice.Notify(pairingHandle, "99\r", true);
        pDevice.Answer("34\r");
    };
    QVERIFY(link.Client->Connect(2000));
    QCOMPARE(link.Client->SendCommand("P.MAIN?"), QByteArray("1234"));
}

void TestBluetoothVirtual::gattCharacteristicValues()
{
    tLinkFixture link(true);
    auto &client = static_cast<tBluetoothGattClient &>(*link.Client);
    tGattCharacteristicValue value("unset");
    QVERIFY(!client.ReadCharacteristicValue(Uuid(tScriptedDevice::UuidPairingNumber), value));
    QVERIFY(link.Client->Connect(2000));
    QVERIFY(client.ReadCharacteristicValue(Uuid(tScriptedDevice::UuidPairingNumber), value));
    QCOMPARE(value, QByteArray::fromHex("40E20100"));
    QVERIFY(client.WriteCharacteristicValue(Uuid(tScriptedDevice::UuidPairingConfirm), value));
    const quint16 confirmHandle = link.Device->CharacteristicHandle(tScriptedDevice::UuidPairingConfirm);
    QTRY_COMPARE(link.Device->CharacteristicValue(confirmHandle), QByteArray::fromHex("40E20100"));
    // A characteristic the device does not have.
    const tComparableGattUuid unknown(tGattUuid::Short(0x2A19));
    value = "unset";
    QVERIFY(!client.ReadCharacteristicValue(unknown, value));
    QVERIFY(value.isEmpty());
    QVERIFY(!client.WriteCharacteristicValue(unknown, "1"));
    // A long command is one write, not split by the client.
    const QByteArray longCommand = QByteArray("FW.DATA;") + QByteArray(300, 'A');
    link.Device->OnCommand = [](tScriptedDevice &pDevice, const QByteArray &) { pDevice.Answer("OK\r"); };
    QCOMPARE(link.Client->SendCommand(longCommand), QByteArray("OK"));
    QCOMPARE(link.Device->Commands(), QList<QByteArray>{longCommand});
}

void TestBluetoothVirtual::gattUuidComparison_data()
{
    QTest::addColumn<tComparableGattUuid>("left");
    QTest::addColumn<tComparableGattUuid>("right");
    QTest::addColumn<bool>("equal");
    const QUuid sppBase(QStringLiteral("{00001101-0000-1000-8000-00805F9B34FB}"));
    tGattUuid longWithShort = tGattUuid::Long(sppBase);
    longWithShort.ShortUuid = 0x1101;
    tGattUuid shortWithLong = tGattUuid::Short(0x1101);
    shortWithLong.LongUuid = sppBase;
    QTest::newRow("same long") << tComparableGattUuid::FromText("6E400002-B5A3-F393-E0A9-E50E24DCCA9E")
                               << tComparableGattUuid::FromText("6e400002-b5a3-f393-e0a9-e50e24dcca9e") << true;
    QTest::newRow("different long") << tComparableGattUuid::FromText("6E400002-B5A3-F393-E0A9-E50E24DCCA9E")
                                    << tComparableGattUuid::FromText("6E400003-B5A3-F393-E0A9-E50E24DCCA9E") << false;
    QTest::newRow("same short") << tComparableGattUuid(tGattUuid::Short(0x2A19)) << tComparableGattUuid(tGattUuid::Short(0x2A19)) << true;
    QTest::newRow("different short") << tComparableGattUuid(tGattUuid::Short(0x2A19)) << tComparableGattUuid(tGattUuid::Short(0x2A1A)) << false;
    QTest::newRow("short never equals long") << tComparableGattUuid(shortWithLong) << tComparableGattUuid(longWithShort) << false;
    QTest::newRow("long ignores its short value") << tComparableGattUuid(longWithShort) << tComparableGattUuid(tGattUuid::Long(sppBase)) << true;
}

void TestBluetoothVirtual::gattUuidComparison()
{
    QFETCH(tComparableGattUuid, left);
    QFETCH(tComparableGattUuid, right);
    QFETCH(bool, equal);
    QCOMPARE(left == right, equal);
    QCOMPARE(right == left, equal);
}

void TestBluetoothVirtual::classOfDevice_data()
{
    QTest::addColumn<quint32>("field");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("major 2 minor 3") << quint32((2 << 8) | (3 << 2)) << 2 << 3;
    QTest::newRow("other bits set") << quint32(0xFFE000 | (2 << 8) | (3 << 2) | 0x3) << 2 << 3;
    QTest::newRow("uncategorized") << quint32(0x1F00) << 31 << 0;
    QTest::newRow("all ones") << quint32(0xFFFFFF) << 31 << 63;
}

void TestBluetoothVirtual::classOfDevice()
{
    QFETCH(quint32, field);
    QFETCH(int, major);
    QFETCH(int, minor);
    auto device = std::make_shared<tVirtualDevice>(ClassicAddress, QStringLiteral("HTM4400"), dtClassic);
    device->SetClassOfDevice(field);
    tVirtualAir::Instance().AddDevice(device);
    const tDiscoveredDeviceInfo info =
        tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), ClassicAddress);
    QCOMPARE(int(info.ClassOfDevice.MajorClass), major);
    QCOMPARE(int(info.ClassOfDevice.MinorClass), minor);
}

void TestBluetoothVirtual::refreshFallbacks()
{
    tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
    auto device = std::make_shared<tVirtualDevice>(ClassicAddress, QStringLiteral("HTM4400 0815"), dtClassic);
    tVirtualAir::Instance().AddDevice(device);

    tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(radio, ClassicAddress);
    QCOMPARE(info.DeviceName, QStringLiteral("HTM4400 0815"));
    QCOMPARE(info.DeviceType, dtClassic);
    QCOMPARE(info.Services.size(), 1);
    QCOMPARE(info.Services.first().Uuid, tBluetoothRfCommClient::SerialPortServiceUuid);
    QCOMPARE(info.Radio, radio);
    QVERIFY(tDiscoveredDeviceInfo::Create(radio, ClassicAddress, false).Services.isEmpty());

    // Every query fails: each field keeps its fallback, and an earlier reading does not linger.
    device->SetName(QString());
    device->SetDeviceType(dtUnknown);
    device->SetServices(std::nullopt);
    device->SetClassOfDevice(std::nullopt);
    info.Refresh(true);
    QCOMPARE(info.DeviceName, QString());
    QCOMPARE(info.DeviceType, dtUnknown);
    QVERIFY(info.Services.isEmpty());
    QCOMPARE(int(info.ClassOfDevice.MajorClass), 31);
    QCOMPARE(int(info.ClassOfDevice.MinorClass), 0);
    QCOMPARE(info.DeviceAddress, ClassicAddress);
}

void TestBluetoothVirtual::addressText()
{
    QCOMPARE(BluetoothAddressToText(0x00001A7DDA7113), QStringLiteral("00:1A:7D:DA:71:13"));
    QCOMPARE(BluetoothAddressFromText(QStringLiteral("(00:1A:7D:DA:71:13)")), tBluetoothAddress(0x00001A7DDA7113));
    QCOMPARE(BluetoothAddressFromText(QStringLiteral("AB:CD:EF:01:02:03")), tBluetoothAddress(0xABCDEF010203));
    QCOMPARE(BluetoothAddressFromText(QStringLiteral("no address")), tBluetoothAddress(-1));
}

void TestBluetoothVirtual::discoveryKeepsEachDeviceOnce()
{
    auto twice = std::make_shared<tVirtualDevice>(LowEnergyAddress, QStringLiteral("HTM4400 BLE"), dtBle);
    twice->SetInquiryReports(2);
    auto unknown = std::make_shared<tVirtualDevice>(0x0012A0000003, QStringLiteral("mystery"), dtUnknown);
    auto classic = std::make_shared<tVirtualDevice>(ClassicAddress, QStringLiteral("HTM4400 SPP"), dtClassic);
    for (const auto &device : {twice, unknown, classic})
        tVirtualAir::Instance().AddDevice(device);

    QList<tBluetoothAddress> reported;
    const tDiscoveredDeviceInfos found = tBluetoothDiscovery::DiscoverDevices(
        dkBle, tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), 5,
        [&](const tDiscoveredDeviceInfo &pDevice) {
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
            reported.append(pDevice.DeviceAddress);
        });
    // Reported once each (the device of unknown type too), kept only when its type is known.
    QCOMPARE(reported, (QList<tBluetoothAddress>{LowEnergyAddress, 0x0012A0000003}));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().DeviceAddress, LowEnergyAddress);
    QCOMPARE(found.first().DeviceName, QStringLiteral("HTM4400 BLE"));
}

void TestBluetoothVirtual::legacyInquiry()
{
    auto first = std::make_shared<tVirtualDevice>(0x0012A0000011, QStringLiteral("HTM4400 A"), dtClassic);
    first->SetInquiryReports(2);
    auto lowEnergy = std::make_shared<tVirtualDevice>(0x0012A0000012, QStringLiteral("HTM4400 BLE"), dtBle);
    auto mixed = std::make_shared<tVirtualDevice>(0x0012A0000013, QString(), dtMixed);
    auto away = std::make_shared<tVirtualDevice>(0x0012A0000014, QStringLiteral("HTM4400 away"), dtClassic);
    away->SetInquiryReports(0);
    for (const auto &device : {first, lowEnergy, mixed, away})
        tVirtualAir::Instance().AddDevice(device);

    const tDiscoveredDeviceInfos found = tBluetoothDiscovery::DiscoverLegacyClassicDevices(
        tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), 5);
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].DeviceAddress, tBluetoothAddress(0x0012A0000011));
    QCOMPARE(found[0].DeviceName, QStringLiteral("HTM4400 A"));
    QVERIFY(found[0].Services.isEmpty());
    // A device whose name cannot be read is listed with an empty name.
    QCOMPARE(found[1].DeviceAddress, tBluetoothAddress(0x0012A0000013));
    QCOMPARE(found[1].DeviceName, QString());
    QVERIFY(tBluetoothDiscovery::DiscoverLegacyClassicDevices(nullptr, 5).isEmpty());
}

void TestBluetoothVirtual::inquiryThatFindsNothingStillReports()
{
    int reports = 0;
    tDiscoveredDeviceInfos result{tDiscoveredDeviceInfo()};
    {
        tBluetoothDiscoveryLegacyClassicAsync inquiry(
            tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(),
            [&](const tDiscoveredDeviceInfos &pDevices) {
                QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
                ++reports;
                result = pDevices;
            },
            5);
        // The creator waits on the main thread while the result is handed to it.
        inquiry.WaitFor();
    }
    QCOMPARE(reports, 1);
    QVERIFY(result.isEmpty());
}

void TestBluetoothVirtual::noAvailableRadio()
{
    tVirtualAir::Instance().SetAdapterAvailable(false);
    QCOMPARE(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), nullptr);
    int reports = 0;
    tBluetoothDiscoveryLegacyClassicAsync inquiry(nullptr, [&](const tDiscoveredDeviceInfos &pDevices) {
        reports += pDevices.isEmpty() ? 1 : 100;
    }, 5);
    inquiry.WaitFor();
    QCOMPARE(reports, 1);
}

void TestBluetoothVirtual::noAdapterMeansNoRadio()
{
    // A computer without an adapter: the manager has no radio, and every list stays empty.
    tVirtualAir::Instance().SetAdapterPresent(false);
    tBluetoothManagerThread::DestroyInstance();
    QCOMPARE(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), nullptr);
    tVirtualAir::Instance().AddDevice(std::make_shared<tVirtualDevice>(ClassicAddress, QStringLiteral("HTM4400"), dtClassic));
    QVERIFY(tBluetoothDiscovery::DiscoverDevices(dkClassic, nullptr, 1, {}).isEmpty());
    QVERIFY(tBluetoothDiscovery::DiscoverLegacyClassicDevices(nullptr, 1).isEmpty());
    tVirtualAir::Instance().SetAdapterPresent(true);
    tBluetoothManagerThread::DestroyInstance();
    QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
}

QTEST_GUILESS_MAIN(TestBluetoothVirtual)
#include "TestBluetoothVirtual.moc"

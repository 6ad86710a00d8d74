// The command links when the program is to end (core/EndSignals.h): an exchange that waits for a silent instrument
// ends within a slice of the request instead of at its time-out, and nothing is sent after it. The request is for
// good, so every case runs in a child process of its own, forked before the test has started any thread; the child
// tells what it saw through a pipe.

#include "core/EndSignals.h"
#include "hardware/bluetooth/BluetoothGattClient.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/BluetoothRfCommClient.h"
#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/serial/SerialCommandLink.h"
#include "sim/SimTesmo.h"
#include "tests/hardware/bluetooth/virtual/ScriptedDevice.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t cTimeoutMs = 5000;
// The request comes this long after the command went out, in the middle of its wait.
constexpr int cRequestAfterMs = 300;
constexpr int cTesmoPort = 77;
constexpr tBluetoothAddress cAddress = 0x0012A0000077;

// What a child saw: how long the wait went on after the request, how the exchange ended, and how many commands
// reached the instrument in all (the one before the request, and one more that was not to be sent).
struct tSeen
{
    qint64 AfterRequestMs = -1;
    int Result = -1;
    int CommandsReceived = -1;
};

// One exchange on pLink with the request in the middle of its wait, then one more exchange after it.
tSeen ExchangeAcrossTheRequest(iCommandLink &pLink, const std::function<int()> &pCommandsReceived)
{
    QElapsedTimer sinceRequest;
    std::thread requester([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(cRequestAfterMs));
        sinceRequest.start();
        tEndSignals::Request();
    });
    pLink.SendCommand("SET.IDN?", cTimeoutMs);
    tSeen seen;
    requester.join();
    seen.AfterRequestMs = sinceRequest.elapsed();
    seen.Result = int(pLink.LastResult());
    pLink.SendCommand("INFO.SN?", cTimeoutMs);
    // The instrument's side takes what comes in on a thread of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    seen.CommandsReceived = pCommandsReceived();
    return seen;
}

tSeen SilentTesmo()
{
    tSimTesmo sim;
    if (!sim.Start() || !sim.Publish(cTesmoPort))
        return {};
    sim.InjectFault(tSimTesmoFaults::Silence().Always());
    tSerialCommandLink link(cTesmoPort, 115200, false);
    if (!link.Connect())
        return {};
    return ExchangeAcrossTheRequest(link, [&] { return int(sim.ReceivedCommands().size()); });
}

tSeen SilentVorla(bool pLowEnergy)
{
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    auto device = std::make_shared<tScriptedDevice>(cAddress, QStringLiteral("HTM4400 0815"), pLowEnergy ? dtBle : dtClassic);
    device->SetPaired(true);
    tVirtualAir::Instance().AddDevice(device);
    const tDiscoveredDeviceInfo info =
        tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), cAddress);
    std::unique_ptr<tBluetoothAbstractAPCClient> client;
    if (pLowEnergy)
        client = std::make_unique<tBluetoothGattClient>(info, "\r", QByteArray(), cTimeoutMs,
                                                        tComparableGattUuid(tScriptedDevice::UuidCommandSend),
                                                        tComparableGattUuid(tScriptedDevice::UuidCommandResponse));
    else
        client = std::make_unique<tBluetoothRfCommClient>(info, "\r", "\r", cTimeoutMs);
    if (!client->Connect(cTimeoutMs))
        return {};
    return ExchangeAcrossTheRequest(*client, [&] { return int(device->Commands().size()); });
}

} // namespace

class TestEndRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mRuntime.isValid());
        qputenv("XDG_RUNTIME_DIR", mRuntime.path().toUtf8());
    }

    void exchangeEndsAtTheRequest_data()
    {
        QTest::addColumn<int>("link");
        QTest::newRow("serial, silent Tesmo") << 0;
        QTest::newRow("RFCOMM, silent Vorla") << 1;
        QTest::newRow("GATT, silent Vorla") << 2;
    }

    void exchangeEndsAtTheRequest()
    {
        QFETCH(int, link);
        int report[2];
        QCOMPARE(::pipe(report), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(report[0]);
            const tSeen seen = link == 0 ? SilentTesmo() : SilentVorla(link == 2);
            (void)::write(report[1], &seen, sizeof seen);
            ::_exit(0);
        }
        ::close(report[1]);
        tSeen seen;
        const ssize_t count = ::read(report[0], &seen, sizeof seen);
        ::close(report[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(count, ssize_t(sizeof seen));
        QVERIFY2(seen.Result >= 0, "the instrument could not be reached");
        qInfo().noquote() << QTest::currentDataTag() << ": the wait ended" << seen.AfterRequestMs
                          << "ms after the request";
        QCOMPARE(tExchangeResult(seen.Result), tExchangeResult::Ended);
        // Within a slice; the bound, half of what the time-out would still have taken, leaves room for a loaded
        // machine.
        QVERIFY2(seen.AfterRequestMs < (cTimeoutMs - cRequestAfterMs) / 2, qPrintable(QString::number(seen.AfterRequestMs)));
        QCOMPARE(seen.CommandsReceived, 1);
    }

private:
    QTemporaryDir mRuntime;
};

QTEST_GUILESS_MAIN(TestEndRequest)
#include "TestEndRequest.moc"

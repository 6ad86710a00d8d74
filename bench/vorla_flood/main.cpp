// A Vorla whose answer never ends: after "INFO.SN?" it sends bytes without a terminator, 64 KiB at a time, as fast
// as the virtual link takes them (1.5 GB unless told otherwise), on RFCOMM or GATT. Prints how long the query took
// to fail, how it failed, and the peak memory of the process (VmHWM of /proc/self/status) before and after; then
// how long the next query took once the flood had passed.
// Run by hand: build/bench/vorla_flood/bench_vorla_flood [megabytes] [rfcomm|gatt]

#include "bench/common/BenchVorlaDevice.h"
#include "bench/common/PeakMemory.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Vorla.h"
#include "hardware/link/ExchangeResult.h"

#include <QCoreApplication>
#include <QFile>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace
{
using tClock = std::chrono::steady_clock;

class tFloodDevice : public tBenchVorlaDevice
{
public:
    tFloodDevice(tBluetoothAddress pAddress, tBluetoothDeviceType pType, qint64 pBytes)
        : tBenchVorlaDevice(pAddress, pType), mBytes(pBytes)
    {
    }
    ~tFloodDevice() override
    {
        if (mSender.joinable())
            mSender.join();
    }

    std::atomic<bool> mDone{false};

private:
    void Command(const QByteArray &pCommand) override
    {
        if (!pCommand.startsWith("INFO.SN?"))
            return;
        if (mFlooded.exchange(true)) {
            Answer("44009901\r");
            return;
        }
        // From a thread of its own, as fast as it can: the air thread stays free to carry the bytes.
        mSender = std::thread([this] {
            const QByteArray piece(64 * 1024, 'x');
            for (qint64 sent = 0; sent < mBytes; sent += piece.size())
                Answer(piece);
            mDone = true;
        });
    }

    qint64 mBytes;
    std::atomic<bool> mFlooded{false};
    std::thread mSender;
};


double SecondsSince(tClock::time_point pStart) { return std::chrono::duration<double>(tClock::now() - pStart).count(); }
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 1500;
    const bool lowEnergy = argc > 2 && std::strcmp(argv[2], "gatt") == 0;

    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    auto device = std::make_shared<tFloodDevice>(0x0012A0000303, lowEnergy ? dtBle : dtClassic, megabytes * 1000000);
    const std::unique_ptr<tVorla> connected = ConnectedBenchVorla(device);
    if (!connected)
        return 1;
    tVorla &vorla = *connected;

    const long before = PeakKiB();
    auto start = tClock::now();
    QString failure;
    try {
        vorla.GetSerialnumber();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    const double toError = SecondsSince(start);
    const tExchangeResult result = vorla.LastExchangeLink().LastResult();
    const long afterError = PeakKiB();
    std::printf("%lld MB flood over %s: the query failed after %.3f s (time-out %u ms) as \"%s\" (%s, %u bytes "
                "gathered); peak memory %ld KiB before, %ld KiB at the error (+%ld KiB)\n",
                static_cast<long long>(megabytes), lowEnergy ? "GATT" : "RFCOMM", toError, tVorla::cCommandTimeoutMs,
                ExchangeResultText(result), failure.isEmpty() ? "no failure" : "failed",
                vorla.LastExchangeLink().LastReceivedBytes(), before, afterError, afterError - before);

    // The next query: the rest of the flood is dropped (bounded by its own waits), then the instrument answers.
    start = tClock::now();
    QString serial;
    try {
        serial = vorla.GetSerialnumber();
    } catch (const std::exception &) {
    }
    const double next = SecondsSince(start);
    while (!device->mDone)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::printf("next query: \"%s\" after %.3f s; flood sent in full; peak memory %ld KiB at the end (+%ld KiB)\n",
                qPrintable(serial), next, PeakKiB(), PeakKiB() - before);
    vorla.Disconnect();
    return 0;
}

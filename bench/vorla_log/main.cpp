// Download of a 100,000-value Vorla log over the virtual links: the instrument sends the 500,000 bytes in chunks
// as its Bluetooth module would (RFCOMM 1000 bytes, GATT 244 bytes per notification). Prints the time, the rate
// and the peak memory of the process (VmHWM of /proc/self/status) before and after.
// Run by hand: build/bench/vorla_log/bench_vorla_log [values] [rfcomm|gatt]

#include "bench/common/BenchVorlaDevice.h"
#include "bench/common/PeakMemory.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Vorla.h"

#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace
{
using tClock = std::chrono::steady_clock;

// Answers "LOG.READ;nnn" with the stored log, chunk by chunk.
class tLogDevice : public tBenchVorlaDevice
{
public:
    tLogDevice(tBluetoothAddress pAddress, tBluetoothDeviceType pType, QByteArray pLog, int pChunk)
        : tBenchVorlaDevice(pAddress, pType), mLog(std::move(pLog)), mChunk(pChunk)
    {
    }

private:
    void Command(const QByteArray &pCommand) override
    {
        if (!pCommand.startsWith("LOG.READ;"))
            return;
        for (qsizetype offset = 0; offset < mLog.size(); offset += mChunk)
            Answer(mLog.mid(offset, mChunk));
        Answer("\r");
    }

    QByteArray mLog;
    int mChunk;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const quint32 count = argc > 1 ? quint32(std::max(1, atoi(argv[1]))) : 100000;
    const bool lowEnergy = argc > 2 && std::strcmp(argv[2], "gatt") == 0;

    QByteArray log;
    log.reserve(qsizetype(count) * 5);
    for (quint32 i = 0; i < count; ++i) {
        const float value = float(i % 1000) / 100.0f;
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        log.append(char(i % 50 == 0 ? 0x20 : 0x40));
        for (int b = 0; b < 4; ++b)
            log.append(char(bits >> (8 * b)));
    }

    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    auto device = std::make_shared<tLogDevice>(0x0012A0000302, lowEnergy ? dtBle : dtClassic, log, lowEnergy ? 244 : 1000);
    const std::unique_ptr<tVorla> connected = ConnectedBenchVorla(device);
    if (!connected)
        return 1;
    tVorla &vorla = *connected;

    const long before = PeakKiB();
    tVorlaLogValueList values;
    std::uint32_t events = 0;
    const auto start = tClock::now();
    vorla.GetLogValues(1, &values, count, [&](std::uint32_t, std::uint32_t) { ++events; });
    const double seconds = std::chrono::duration<double>(tClock::now() - start).count();
    const long after = PeakKiB();

    std::printf("%u values (%u bytes) over %s: %.3f s, %.1f MB/s, %u status events\n", count, count * 5,
                lowEnergy ? "GATT" : "RFCOMM", seconds, count * 5 / seconds / 1e6, events);
    std::printf("values received %lld, last number %u; peak memory (VmHWM) %ld KiB before, %ld KiB after (+%ld KiB)\n",
                static_cast<long long>(values.size()), values.isEmpty() ? 0u : values.last().Number(), before, after,
                after - before);
    vorla.Disconnect();
    return values.size() == qsizetype(count) ? 0 : 1;
}

// Measures the command wait of the Bluetooth clients on the virtual backend:
//  1. the time from a delivery (the instrument's answer handed to the link) to the end of the waiting command;
//  2. the CPU taken while a command waits 2 s for an answer that does not come.
// Run by hand: build/bench/bluetooth_wait/bench_bluetooth_wait [rounds]

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/BluetoothRfCommClient.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using tClock = std::chrono::steady_clock;

// Answers every command at once and notes when it handed the answer to the link.
class tEchoDevice : public tVirtualDevice
{
public:
    using tVirtualDevice::tVirtualDevice;
    std::atomic<tClock::rep> LastDelivery{0};
    bool Silent = false;
    // Answering a few milliseconds late makes sure the command is already asleep in its wait.
    int AnswerDelayMs = 0;

protected:
    void RfCommDataReceived(const QByteArray &) override
    {
        if (Silent)
            return;
        if (AnswerDelayMs == 0) {
            Answer();
            return;
        }
        tVirtualAir::Instance().Post([this] { Answer(); }, AnswerDelayMs);
    }

private:
    void Answer()
    {
        LastDelivery = tClock::now().time_since_epoch().count();
        Send("1.0234\r");
    }
};

double CpuSeconds()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return cpu.tv_sec + cpu.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(10, atoi(argv[1])) : 2000;

    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    auto device = std::make_shared<tEchoDevice>(0x0012A0000001, QStringLiteral("HTM4400 bench"), dtClassic);
    device->SetPaired(true);
    tVirtualAir::Instance().AddDevice(device);
    const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(
        tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), device->Address());
    tBluetoothRfCommClient client(info, "\r", "\r", 2000);
    if (!client.Connect(5000)) {
        std::fprintf(stderr, "connect failed\n");
        return 1;
    }

    for (const int delayMs : {0, 3}) {
        device->AnswerDelayMs = delayMs;
        const int count = delayMs == 0 ? rounds : rounds / 4;
        std::vector<double> latencies;
        latencies.reserve(static_cast<std::size_t>(count));
        int failures = 0;
        for (int round = 0; round < count; ++round) {
            const QByteArray answer = client.SendCommand("P.MAIN?");
            const auto end = tClock::now().time_since_epoch().count();
            if (answer != "1.0234") {
                ++failures;
                continue;
            }
            latencies.push_back(
                std::chrono::duration<double, std::micro>(tClock::duration(end - device->LastDelivery)).count());
        }
        std::sort(latencies.begin(), latencies.end());
        const auto at = [&](double pShare) {
            return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(pShare * (latencies.size() - 1))];
        };
        std::printf("delivery to end of wait, answer %s, %d commands (%d failed):\n",
                    delayMs == 0 ? "at once" : "3 ms late (waiter asleep)", count, failures);
        std::printf("  median %.1f us, 99th percentile %.1f us, max %.1f us (target < 1000 us)\n", at(0.5),
                    at(0.99), at(1.0));
    }

    device->Silent = true;
    const double cpuBefore = CpuSeconds();
    const auto wallBefore = tClock::now();
    const QByteArray silent = client.SendCommand("INFO.SN?", 2000);
    const double wall = std::chrono::duration<double>(tClock::now() - wallBefore).count();
    const double cpu = CpuSeconds() - cpuBefore;
    std::printf("command waiting for a silent instrument: %.3f s wall, %.3f ms CPU = %.3f %% of a core (target <= 2 %%)%s\n",
                wall, cpu * 1000.0, 100.0 * cpu / wall, silent.isEmpty() ? "" : " [unexpected answer]");

    client.Disconnect();
    return 0;
}

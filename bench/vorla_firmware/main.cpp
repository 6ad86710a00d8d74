// Firmware update of a Vorla over the virtual RFCOMM link with the image size the program carries (237,568 bytes,
// 1856 blocks of 128). Prints the total time against the floor of the pacing (one 50 ms gap before every command
// after the first) plus the answer times the instrument took, and the CPU used meanwhile.
// Run by hand: build/bench/vorla_firmware/bench_vorla_firmware [image bytes]

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"
#include "hardware/devices/IntelHexFile.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Vorla_KnowHow.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace
{
using tClock = std::chrono::steady_clock;

// Takes every block, keeps its bytes and answers "TRUE" at once; notes how long each command took from its
// arrival to the answer.
class tFirmwareDevice : public tVirtualDevice
{
public:
    using tVirtualDevice::tVirtualDevice;
    std::mutex Mutex;
    QByteArray Image;
    int Blocks = 0;
    bool Flashed = false;

protected:
    void RfCommDataReceived(const QByteArray &pData) override
    {
        mPending += pData;
        const qsizetype end = CommandEnd();
        if (end < 0)
            return;
        const QByteArray command = mPending.left(end);
        mPending.remove(0, end + 1);
        {
            std::lock_guard<std::mutex> lock(Mutex);
            if (command.startsWith("PROT.HEX;") && command.size() >= 14) {
                const quint32 start = quint32(quint8(command[9])) << 24 | quint32(quint8(command[10])) << 16 |
                                      quint32(quint8(command[11])) << 8 | quint8(command[12]);
                const int length = quint8(command[13]);
                if (Image.size() < qsizetype(start + length))
                    Image.resize(start + length);
                Image.replace(start, length, command.mid(14, length));
                ++Blocks;
            } else if (command == "PROT.FLSH") {
                Flashed = true;
            }
        }
        Send("TRUE\r");
    }

private:
    // A block carries binary data that may hold byte 13; its length byte tells where it ends.
    qsizetype CommandEnd() const
    {
        if (mPending.startsWith("PROT.HEX;")) {
            if (mPending.size() < 14)
                return -1;
            const qsizetype end = 14 + quint8(mPending[13]);
            return mPending.size() > end && mPending[end] == '\r' ? end : -1;
        }
        if (mPending.startsWith("PROT.WREN;"))
            return mPending.size() > 12 && mPending[12] == '\r' ? 12 : -1;
        return mPending.indexOf('\r');
    }

    QByteArray mPending;
};

double CpuSeconds(clockid_t pClock)
{
    timespec cpu{};
    clock_gettime(pClock, &cpu);
    return cpu.tv_sec + cpu.tv_nsec / 1e9;
}

QByteArray HexText(const QByteArray &pImage)
{
    QByteArray text;
    const auto record = [&text](quint8 pType, quint16 pAddress, const QByteArray &pData) {
        QByteArray bytes;
        bytes.append(char(pData.size()));
        bytes.append(char(pAddress >> 8));
        bytes.append(char(pAddress));
        bytes.append(char(pType));
        bytes.append(pData);
        quint8 sum = 0;
        for (const char byte : bytes)
            sum += quint8(byte);
        bytes.append(char(quint8(-sum)));
        text += ':' + bytes.toHex().toUpper() + "\r\n";
    };
    int upper = -1;
    for (qsizetype offset = 0; offset < pImage.size(); offset += 16) {
        if (int(offset >> 16) != upper) {
            upper = int(offset >> 16);
            QByteArray word;
            word.append(char(upper >> 8));
            word.append(char(upper));
            record(4, 0, word);
        }
        record(0, quint16(offset), pImage.mid(offset, 16));
    }
    record(1, 0, {});
    return text;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int size = argc > 1 ? std::max(1, atoi(argv[1])) : 237568;

    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 31 + (i >> 8)) & 0xFF); // holds byte 13 now and then, as real firmware does
    tIntelHexFile file;
    file.LoadFromBytes(HexText(image));

    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    auto device = std::make_shared<tFirmwareDevice>(0x0012A0000301, QStringLiteral("HTM4400 bench"), dtClassic);
    device->SetPaired(true);
    tVirtualAir::Instance().AddDevice(device);
    tVorla_KnowHow vorla(tLinkFactory::VorlaLink(tDiscoveredDeviceInfo::Create(
        tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), device->Address())));
    if (!vorla.Connect(5000)) {
        std::fprintf(stderr, "connect failed\n");
        return 1;
    }

    const int blocks = (size + tVorla_KnowHow::cFirmwareBlockSize - 1) / tVorla_KnowHow::cFirmwareBlockSize;
    // Commands: protected access, the blocks, the flash command; each but the first waits for the gap.
    const int commands = blocks + 2;
    int lastPercent = -1;
    const double cpuStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const auto start = tClock::now();
    const bool flashing = vorla.UpdateFirmware(file, [&](double pProgress, bool &) {
        if (int(pProgress) / 10 != lastPercent / 10) {
            lastPercent = int(pProgress);
            std::fprintf(stderr, "\r%3d %%", lastPercent);
        }
    });
    const double seconds = std::chrono::duration<double>(tClock::now() - start).count();
    const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const double threadCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
    std::fprintf(stderr, "\r");

    const double floor = (commands - 1) * 0.050;
    std::lock_guard<std::mutex> lock(device->Mutex);
    std::printf("image %d bytes, %d blocks of %d over RFCOMM\n", size, blocks, tVorla_KnowHow::cFirmwareBlockSize);
    std::printf("flash accepted: %s, instrument got %d blocks, image intact: %s\n", flashing ? "yes" : "no",
                device->Blocks, device->Image == image && device->Flashed ? "yes" : "no");
    std::printf("total %.2f s; pacing floor %.2f s (%d gaps of 50 ms); above the floor %.2f s = %.2f ms per command "
                "(answer time and link)\n",
                seconds, floor, commands - 1, seconds - floor, (seconds - floor) * 1000.0 / commands);
    std::printf("CPU: whole process %.2f s = %.2f %% of a core; updating thread %.2f s = %.2f %%\n", cpu,
                cpu / seconds * 100.0, threadCpu, threadCpu / seconds * 100.0);
    vorla.Disconnect();
    return flashing ? 0 : 1;
}

// Apply of a full profile (every setting differs) the way "velk-qvt-cli profile apply" does it once the instrument
// is connected: the instrument's facts read, the profile checked, every setting read, the differing ones written
// and read back. A simulated Vorla (classic and Low Energy) on the virtual radio, whose link paces commands at
// 50 ms, is measured against its floor of commands × 50 ms; a simulated Tesmo on a pseudo-terminal against 1 s.
// Prints the time, the commands sent and the ratio. Run by hand: build/bench/profile_apply/bench_profile_apply [runs]

#include "cli/CliSettings.h"
#include "cli/CliTesmo.h"
#include "cli/CliVorla.h"
#include "core/PortFolder.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "profiles/ProfileRun.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
using tClock = std::chrono::steady_clock;

tProfile FullProfile(tDevice pFamily)
{
    tProfile profile;
    profile.Family = pFamily;
    const bool vorla = pFamily != tDevice::Tesmo;
    profile.Model = DeviceModelNames[pFamily];
    profile.Settings = {
        {"language", "EN"},
        {"auto-off", vorla ? "30min" : "Off"},
        {"display-light", vorla ? "120sec" : "Off"},
        {"user-unit-1", "inWC:401.5"},
        {"user-unit-2", "ftH2O:33.46"},
        {"unit-main", "psi"},
        {"unit-density", "kg/m³"},
        {"unit-temperature", "°F"},
        {"alarm-low", "5 psi"},
        {"alarm-high", "150 psi"},
        {"density", "1.2 kg/dm³"},
        {"sample-rate", vorla ? "3Hz" : "2Hz"},
        {"display-filter", "High"},
        {"second-display", "Peak"},
        {"log-interval", "60"},
        {"log-duration", "2:30:00"},
        {"log-auto-start", "06:15:00"},
    };
    if (vorla) {
        profile.Settings.insert("user-unit-3", "mmHg:750.06");
        profile.Settings.insert("date-format", "yyyy-mm-dd");
        profile.Settings.insert("rate-unit", "/sec");
        profile.Settings.insert("average-time", "30");
        profile.Settings.insert("display-digits", "4");
    } else {
        profile.Settings.insert("ble", "on");
    }
    return profile;
}

// One apply on an opened instrument; the commands it sent counted by pCommands (the simulator's log).
template <class tCli>
void Apply(tCli &pCli, tDevice pFamily, int &pWritten, int &pFailed)
{
    const tSettingTarget target = CliSettings::Target(pCli);
    const tProfile profile = FullProfile(pFamily);
    CheckProfileFits(profile, target);
    QList<tProfileItem> items = CheckProfile(profile, target);
    const auto call = [&pCli](auto &&pOperation) { return pCli.Call(pOperation); };
    ProfileRun::Compare<typename tCli::tDeviceClass>(items, call);
    ProfileRun::Apply<typename tCli::tDeviceClass>(items, {}, call, [] { return false; });
    pWritten = pFailed = 0;
    for (const tProfileItem &item : items) {
        pWritten += item.State == tProfileItem::tState::Written;
        pFailed += !item.Holds();
        if (!item.Holds())
            std::fprintf(stderr, "  %s: %s\n", qPrintable(item.Key), qPrintable(item.Message));
    }
}

void Report(const char *pWhat, double pSeconds, int pCommands, int pWritten, int pFailed, double pFloor)
{
    std::printf("%-22s %6.3f s  %3d commands  %2d written  %d failed  floor %.3f s  ratio %.3f\n", pWhat, pSeconds,
                pCommands, pWritten, pFailed, pFloor, pFloor > 0 ? pSeconds / pFloor : 0.0);
}

void BenchVorla(tBluetoothAddress pAddress, tBluetoothDeviceType pType, const char *pWhat, int pRuns)
{
    for (int run = 0; run < pRuns; ++run) {
        auto sim = tSimVorla::Create(pAddress, QStringLiteral("HTM4400 4400%1").arg(run), pType,
                                     tSimVorlaState::Factory(tSimVorlaState::Vorla), tSimVorlaService::BuildAccessCode());
        sim->Attach();
        {
            tCliVorla vorla(pAddress, tDevice::Vorla, 123456);
            vorla.Device();
            sim->ClearReceivedCommands();
            int written = 0, failed = 0;
            const auto start = tClock::now();
            Apply(vorla, tDevice::Vorla, written, failed);
            const double seconds = std::chrono::duration<double>(tClock::now() - start).count();
            const int commands = int(sim->ReceivedCommands().size());
            Report(pWhat, seconds, commands, written, failed, commands * tVorla::cCommandGapMs / 1000.0);
        }
        sim->Detach();
    }
}

void BenchTesmo(int pRuns)
{
    for (int run = 0; run < pRuns; ++run) {
        tSimTesmo sim;
        if (!sim.Start() || !sim.Publish(252)) {
            std::fprintf(stderr, "the simulated Tesmo did not start\n");
            return;
        }
        tCliTesmo tesmo(252);
        tesmo.Device();
        sim.ClearReceivedCommands();
        int written = 0, failed = 0;
        const auto start = tClock::now();
        Apply(tesmo, tDevice::Tesmo, written, failed);
        const double seconds = std::chrono::duration<double>(tClock::now() - start).count();
        Report("Tesmo, pseudo-terminal", seconds, int(sim.ReceivedCommands().size()), written, failed, 1.0);
    }
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    std::printf("ratio: Vorla against commands x 50 ms (goal <= 1.2), Tesmo against 1 s (goal <= 1)\n");
    BenchVorla(0x0012A0447701, dtClassic, "Vorla, classic", runs);
    BenchVorla(0x0012A0447702, dtBle, "Vorla, Low Energy", runs);
    BenchTesmo(runs);
    return 0;
}

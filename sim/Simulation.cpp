#include "sim/Simulation.h"

#include "core/LoggingCategories.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimBluetoothInstruments.h"
#include "sim/SimTesmo.h"
#include "sim/SimTesmoState.h"

#include <QCoreApplication>

namespace {
// Simulated instruments take port numbers no USB adapter gets, so they never hide a real instrument.
constexpr int cFirstSimulatedPort = 200;
constexpr int cLastSimulatedPort = 255;
}

struct tSimulation::tPrivate
{
    std::unique_ptr<tSimTesmo> Tesmo;
    tSimBluetoothInstruments Bluetooth;
    int TesmoPort = 0;
};

tSimulation::tSimulation() : d(std::make_unique<tPrivate>()) {}

tSimulation::~tSimulation()
{
    if (d->Bluetooth.VorlaClassic || d->Bluetooth.VorlaLowEnergy || d->Bluetooth.VorlaSF6)
        StopSimulatedBluetoothInstruments(d->Bluetooth);
}

bool tSimulation::Start(QString &pError, const QString &pCurveFile)
{
    std::shared_ptr<tSimPressureSource> line;
    if (!pCurveFile.isEmpty()) {
        QString error;
        const auto curve = tSimPressureSource::LoadCurve(pCurveFile, error);
        if (!curve) {
            pError = QCoreApplication::translate("tSimulation", "Die Druckkurve kann nicht gelesen werden: %1").arg(error);
            return false;
        }
        line = tSimPressureSource::Create();
        line->SetCurve(*curve);
    }
    tSimTesmoState state;
    state.PressureSource = line;
    // A few stored logs, so the logger pages have something to show.
    state.Logs = tSimTesmoState::SampleLogs({10, 500, 5000});
    d->Tesmo = std::make_unique<tSimTesmo>(state);
    if (!d->Tesmo->Start()) {
        pError = QCoreApplication::translate("tSimulation", "Das simulierte Gerät %1 kann nicht gestartet werden: %2")
                     .arg(QStringLiteral("HTM4100"), d->Tesmo->ErrorText());
        d->Tesmo.reset();
        return false;
    }
    d->TesmoPort = d->Tesmo->PublishOnFreePort(cFirstSimulatedPort, cLastSimulatedPort);
    if (d->TesmoPort == 0) {
        pError = QCoreApplication::translate("tSimulation", "Für das simulierte Gerät %1 ist keine COM-Port-Nummer "
                                                            "zwischen %2 und %3 frei.")
                     .arg(QStringLiteral("HTM4100"))
                     .arg(cFirstSimulatedPort)
                     .arg(cLastSimulatedPort);
        d->Tesmo.reset();
        return false;
    }
    qCInfo(lcUi) << "simulated HTM4100 on COM" << d->TesmoPort << d->Tesmo->SlavePath();
    // The Vorla families: the virtual radio instead of BlueZ, with a Vorla (classic), a Vorla (Low Energy) and a
    // VorlaSF6 in range. This must happen before anything starts the Bluetooth manager thread.
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    d->Bluetooth = StartSimulatedBluetoothInstruments();
    if (line) {
        for (const auto &instrument : {d->Bluetooth.VorlaClassic, d->Bluetooth.VorlaLowEnergy, d->Bluetooth.VorlaSF6})
            instrument->UpdateState([&](tSimVorlaState &pState) { pState.PressureSource = line; });
    }
    return true;
}

int tSimulation::TesmoPort() const
{
    return d->TesmoPort;
}

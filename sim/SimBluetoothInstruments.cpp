/*
 * Builds the three simulated Vorla instruments of the Bluetooth simulation from factory states,
 * changes the firmware, logs or serial number of some of them, gives each a transfer rate and then
 * attaches it. Stop undoes this for every member of the struct that is still set. Each instrument
 * receives the same pAccessCode.
 */
#include "sim/SimBluetoothInstruments.h"

tSimBluetoothInstruments StartSimulatedBluetoothInstruments(const QByteArray &pAccessCode)
{
    tSimBluetoothInstruments instruments;

    tSimVorlaState classic = tSimVorlaState::Factory(tSimVorlaState::Vorla);
    classic.FirmwareVersion = "01.01.006";
    classic.FirmwareVersionAfterFlash = "01.01.007";
    // Only the classic Vorla gets these extra sample logs; the other two keep whatever their
    // factory state holds.
    classic.Logs = tSimVorlaState::SampleLogs(tSimVorlaState::Vorla, {120, 100000});
    instruments.VorlaClassic = tSimVorla::Create(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic,
                                                 classic, pAccessCode);

    tSimVorlaState lowEnergy = tSimVorlaState::Factory(tSimVorlaState::Vorla);
    lowEnergy.SerialNumber = 44005678;
    instruments.VorlaLowEnergy = tSimVorla::Create(0x0012A0440002, QStringLiteral("HTM4400 44005678"), dtBle,
                                                   lowEnergy, pAccessCode);

    instruments.VorlaSF6 = tSimVorla::Create(0x0012A0700001, QStringLiteral("RXD700M 70001234"), dtClassic,
                                             tSimVorlaState::Factory(tSimVorlaState::VorlaSF6), pAccessCode);

    // Long transfers at a pace a person can watch: the 100,000-value log takes about five seconds.
    instruments.VorlaClassic->SetTransferRate(100000);
    // The Low Energy one is paced at less than half the rate of the classic ones, so the same log
    // takes longer over it.
    instruments.VorlaLowEnergy->SetTransferRate(40000);
    instruments.VorlaSF6->SetTransferRate(100000);
    // The rates are set before any instrument is attached; the list holds copies of the shared
    // pointers, which share ownership with the struct's members.
    for (const auto &instrument : {instruments.VorlaClassic, instruments.VorlaLowEnergy, instruments.VorlaSF6})
        instrument->Attach();
    return instruments;
}

void StopSimulatedBluetoothInstruments(tSimBluetoothInstruments &pInstruments)
{
    // The loop runs over the members' addresses so that reset clears the struct's own pointers.
    // The null check lets a struct that was already stopped, or never filled, be stopped again
    // without a call through a null pointer.
    for (auto *instrument : {&pInstruments.VorlaClassic, &pInstruments.VorlaLowEnergy, &pInstruments.VorlaSF6}) {
        if (*instrument)
            (*instrument)->Detach();
        instrument->reset();
    }
}

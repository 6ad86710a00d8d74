#pragma once

#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"

#include <QByteArray>
#include <memory>

// The Bluetooth instruments of "velk-qvt --simulate": a Vorla over classic Bluetooth, a Vorla over Bluetooth Low
// Energy and a VorlaSF6, put in range of the virtual adapter.
//
//   Vorla (classic)     "HTM4400 44001234"  00:12:A0:44:00:01  firmware 01.01.006 (an update to 01.01.007 can be
//                       tried), logs of 120 and 100,000 values besides the Interval-0 and mixed logs
//   Vorla (Low Energy)  "HTM4400 44005678"  00:12:A0:44:00:02  firmware 01.01.007, pairing number 123456
//   VorlaSF6 (classic)  "RXD700M 70001234"  00:12:A0:70:00:01  firmware 01.01.007, SF6 logs
// Long answers go out at about 100 kB/s (40 kB/s over Low Energy), so a log download shows its progress. The
// classic instruments are not paired yet; pairing asks for the number 123456.
//
// pAccessCode is the two-byte service access code that "PROT.WREN;" must carry; by default the one of this build
// (tSimVorlaService::BuildAccessCode()).
struct tSimBluetoothInstruments
{
    std::shared_ptr<tSimVorla> VorlaClassic;
    std::shared_ptr<tSimVorla> VorlaLowEnergy;
    std::shared_ptr<tSimVorla> VorlaSF6;
};

tSimBluetoothInstruments StartSimulatedBluetoothInstruments(const QByteArray &pAccessCode = tSimVorlaService::BuildAccessCode());
// Takes them out of range again; a connected program sees its link drop.
void StopSimulatedBluetoothInstruments(tSimBluetoothInstruments &pInstruments);

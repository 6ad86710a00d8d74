#pragma once

#include "hardware/devices/Customization.h"

#include <QString>

#include <functional>
#include <optional>

// Which instrument a place of the workplace holds: a Tesmo on its COM port, or a Vorla or VorlaSF6 at its Bluetooth
// address.
struct tWorkplaceDevice
{
    tDevice Family = tDevice::Tesmo;
    int Port = 0;          // a Tesmo's COM port number
    QString Address;       // a Vorla's Bluetooth address "00:12:A0:44:00:01"
    // The pairing number a classic instrument shows, confirmed ahead (the command line's --accept-pairing); without
    // it Confirm is asked (on the instrument's thread), and without that the pairing is refused.
    std::optional<quint32> AcceptPairing;
    std::function<bool(quint32 pNumber)> Confirm;

    bool IsVorla() const { return Family != tDevice::Tesmo; }
    // "COM63" or "00:12:A0:44:00:01".
    QString Where() const
    {
        return IsVorla() ? Address.toUpper() : QStringLiteral("COM%1").arg(Port);
    }
};

// Who answered at a place once it was connected.
struct tWorkplaceIdentity
{
    QString Model;
    QString Serial;
    QString Firmware;
    QString Tag;
    // "HTM4100 12345678": the model and serial number, as the rows, the lines and the file name the instrument.
    QString Name() const { return Serial.isEmpty() ? Model : Model + u' ' + Serial; }
};

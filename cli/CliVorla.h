#pragma once

#include "hardware/devices/Customization.h"
#include "cli/CliInstrument.h"
#include "hardware/bluetooth/stack/BluetoothTypes.h"
#include "hardware/devices/Vorla.h"

#include <QString>

#include <memory>
#include <optional>

// A Vorla or VorlaSF6 over Bluetooth for one run of the command line, reached as the configuration frames reach
// it: paired first (a classic instrument puts a number to compare to the user: on the terminal, or answered ahead
// with --accept-pairing), connected within 20000 ms, identified. Every operation runs through Call
// (tCliInstrument), which turns the device layer's exceptions into one line that names what failed:
//   "no answer from 00:12:A0:44:00:01 within 2000 ms (command INFO.SN?)", "instrument refused SET.LANG;2".
class tCliVorla : public tCliInstrument<tCliVorla, tVorla>
{
public:
    using tDeviceClass = tVorla;
    using tUnit = tVorlaUnit;
    static const auto &Units() { return VorlaUnits; }

    static constexpr std::uint32_t cConnectTimeoutMs = 20000;
    // The Bluetooth link's waits hand a progress step's exception back only after the wait; they end by themselves
    // within a slice when a signal asks the program to end, and the command ends there.
    static constexpr bool cWaitsLeavable = false;

    // pAcceptPairing: the pairing number the user confirms ahead; none asks on the terminal.
    tCliVorla(tBluetoothAddress pAddress, tDevice pFamily, std::optional<quint32> pAcceptPairing);
    ~tCliVorla();

    // "00:12:A0:44:00:01"
    QString LinkName() const;
    tDevice Family() const { return mFamily; }
    bool IsSF6() const { return mFamily == tDevice::VorlaSF6; }
    // The identified instrument; the first call pairs, connects and checks the identification.
    tVorla &Device();
    const QString &Identification() const { return mIdentification; }

private:
    friend class tCliInstrument<tCliVorla, tVorla>;

    void Open();
    void ConfirmPairingNumber(quint32 pNumber, bool &pAccepted);
    QString PairingFailure(const QString &pWhat) const;
    QString Explain(const QString &pMessage) const;
    // What ended a pairing that did not succeed, in words.
    QString PairingEnd(const tPairingFailure &pFailure) const;
    QString TransferCut(const iLogTransferCut &pCut) const { return CliTransferCutText(LinkName(), pCut, tVorla::cLogTimeoutMs); }

    tBluetoothAddress mAddress;
    tDevice mFamily;
    std::optional<quint32> mAcceptPairing;
    std::optional<quint32> mRefusedNumber;  // a number the user (or --accept-pairing) did not confirm
    bool mPairingUnanswered = false;        // a number was asked for where nobody can answer
    std::unique_ptr<tVorla> mDevice;
    bool mConnected = false;
    QString mIdentification;
};

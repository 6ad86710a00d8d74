#pragma once

// A simulated Vorla ("HTM4400") or VorlaSF6 ("RXD-700-M") on the virtual Bluetooth backend, for tests, benchmarks
// and "velk-qvt --simulate". It speaks the instrument side of the command protocol with its own code (never the
// program's encoders or parsers), so a fault in one cannot hide a fault in the other.
//
//   auto vorla = tSimVorla::Create(0x0012A0440001, "HTM4400 44001234", dtClassic,
//                                  tSimVorlaState::Factory(tSimVorlaState::Vorla),
//                                  tSimVorlaService::BuildAccessCode());
//   vorla->Attach();                             // in range of the virtual adapter
//   … the program discovers, pairs and connects …
//   vorla->ReceivedCommands();                   // what reached the instrument, in order
//   vorla->Refuse("UNIT.MAIN;", 1);              // the next one is refused as the instrument refuses its kind
//   vorla->InjectFault(tSimVorlaFaults::VanishAfter(1000).For("LOG.READ;"));   // sim/SimVorlaFaults.h
//   vorla->UpdateState([](tSimVorlaState &s) { s.FirmwareBlockRefusals[128] = 1; });
//   vorla->State().FirmwareReceived;             // the image assembled from the firmware blocks
//   vorla->Detach();                             // out of range; the program sees the link drop
//
// Links, by the device type given:
//   dtClassic       RFCOMM (serial port service): commands end with a carriage return and are cut apart by
//                   sim/SimVorlaCommandFramer.h; answers go out as data.
//   dtBle, dtMixed  GATT with the UART service 6E400001-…: one write of 6E400002 is one command (no terminator);
//                   answers are notified on 6E400003; 6E400005 holds the pairing number (4 bytes, least
//                   significant first) and 6E400004 takes it back as the confirmation. Until the number is
//                   confirmed on a connection the instrument ignores commands (RequirePairingConfirm).
//                   A dtMixed instrument also offers RFCOMM.
// How each command is answered: sim/SimVorlaInstrument.h and sim/SimVorlaService.h. All members may be called from
// any thread; the link side runs on the thread of the virtual air.
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"
#include "sim/SimVorlaFaults.h"
#include "sim/SimVorlaState.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>

class tSimVorla : public tVirtualDevice
{
public:
    static const tGattUuid UuidService;
    static const tGattUuid UuidCommandSend;
    static const tGattUuid UuidCommandResponse;
    static const tGattUuid UuidPairingConfirm;
    static const tGattUuid UuidPairingNumber;

    // pAccessCode: the two bytes that "PROT.WREN;" must carry for protected access.
    static std::shared_ptr<tSimVorla> Create(tBluetoothAddress pAddress, const QString &pName,
                                             tBluetoothDeviceType pType, const tSimVorlaState &pState,
                                             const QByteArray &pAccessCode);
    tSimVorla(tBluetoothAddress pAddress, const QString &pName, tBluetoothDeviceType pType,
              const tSimVorlaState &pState, const QByteArray &pAccessCode);
    ~tSimVorla() override;

    // Puts the instrument in range of the virtual adapter, and takes it out again (a connected program sees the
    // link drop).
    void Attach();
    void Detach();

    // A copy of the instrument's state, and a change to it made under the instrument's lock.
    tSimVorlaState State() const;
    void UpdateState(const std::function<void(tSimVorlaState &)> &pChange);
    bool ProtectedAccess() const;

    // Commands that begin with pCommandPrefix are refused: pTimes of them, or all until ClearRefusals() when
    // negative. Settings answer "FALS" with a reason line, queries "ERROR", echo settings the value in force,
    // PIN changes "FALS", firmware blocks and the flash command "FALS".
    void Refuse(const QByteArray &pCommandPrefix, int pTimes = -1);
    void ClearRefusals();

    // The next pTimes commands that begin with pCommandPrefix (all when negative) are not carried out but answered
    // with exactly pBytes, for answers no well-behaved instrument gives: "FALS" without its reason line, "true" in
    // lower case, a header of 80 bytes, an error list with an item that is not hexadecimal …
    void ReplaceAnswer(const QByteArray &pCommandPrefix, const QByteArray &pBytes, int pTimes = 1);

    // Faults in the answers (sim/SimVorlaFaults.h); one-shot faults are used up in the order they were given.
    void InjectFault(const tSimVorlaFaults &pFault);
    void ClearFaults();

    // The GATT pairing number (default 123456); also the number of a classic numeric comparison.
    void SetGattPairingNumber(quint32 pNumber);
    // Whether the pairing number was confirmed on the current GATT connection, and every confirmation value
    // written so far.
    bool PairingConfirmed() const;
    QList<QByteArray> PairingConfirmations() const;
    void SetRequirePairingConfirm(bool pRequire);
    // Whether "SET.PWOF;TRUE" ends the link once its answer is out, as the instrument switches itself off
    // (default true; it stays in range and can be connected again at once).
    void SetSwitchOffDropsLink(bool pDrops);

    // Size of one delivery of an answer: RFCOMM data and GATT notifications (defaults 1008 and 244 bytes), and a
    // transfer rate in bytes per second for long answers (0: as fast as the air takes them).
    void SetDeliverySizes(int pRfCommBytes, int pGattBytes);
    void SetTransferRate(int pBytesPerSecond);

    // Every command that reached the instrument, without terminator, in order of arrival.
    QList<QByteArray> ReceivedCommands() const;
    void ClearReceivedCommands();
    // Blocks until at least pCount commands have arrived and been carried out; false after pTimeoutMs.
    bool WaitForCommands(int pCount, int pTimeoutMs) const;
    // Number of answers sent out completely, and a wait for a number of them.
    int AnswersSent() const;
    bool WaitForAnswers(int pCount, int pTimeoutMs) const;

protected:
    void RfCommConnected() override;
    void RfCommDataReceived(const QByteArray &pData) override;
    void GattConnected() override;
    void CharacteristicWritten(quint16 pHandle, const tGattUuid &pUuid, const QByteArray &pValue) override;
    void LinkClosed() override;

private:
    struct tPrivate;
    std::unique_ptr<tPrivate> d;

    void Handle(const QByteArray &pCommand, bool pFromGatt);
    void SchedulePump(qint64 pDelayMs);
    void Pump(quint64 pGeneration);
    void ScheduleFramerCheck(qint64 pDelayMs);
    void TakeCommands();
    std::shared_ptr<tSimVorla> Self();
};

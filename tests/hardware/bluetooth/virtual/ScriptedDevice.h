#pragma once

#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <mutex>

// A simulated instrument for the link tests: it records what the program writes and answers through a script
// that runs on the air thread. It speaks RFCOMM, or GATT with the UART characteristics.
class tScriptedDevice : public tVirtualDevice
{
public:
    static const tGattUuid UuidService;
    static const tGattUuid UuidCommandSend;
    static const tGattUuid UuidCommandResponse;
    static const tGattUuid UuidPairingConfirm;
    static const tGattUuid UuidPairingNumber;

    tScriptedDevice(tBluetoothAddress pAddress, const QString &pName, tBluetoothDeviceType pType);

    // The usual table: one service with send, response (notifying), confirm and pairing number.
    void UseUartTable();

    // Answers the program: RFCOMM data or a notification of the response characteristic.
    bool Answer(const QByteArray &pBytes);
    // Answers pParts one after the other, pGapMs apart (measured on the air thread).
    void AnswerLater(const QList<QByteArray> &pParts, int pGapMs);

    // What the program wrote as commands, one entry per write.
    QList<QByteArray> Commands() const;
    int LinkClosedCount() const;

    // Called on the air thread with each command.
    std::function<void(tScriptedDevice &pDevice, const QByteArray &pCommand)> OnCommand;

protected:
    void RfCommDataReceived(const QByteArray &pData) override;
    void CharacteristicWritten(quint16 pHandle, const tGattUuid &pUuid, const QByteArray &pValue) override;
    void LinkClosed() override;

private:
    void Received(const QByteArray &pCommand);

    mutable std::mutex mLogMutex;
    QList<QByteArray> mCommands;
    int mLinkClosed = 0;
};

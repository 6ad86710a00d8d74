#pragma once

#include "hardware/devices/CommunicationLayer.h"

#include <cstdint>
#include <memory>

class tSynchronousSerialDevice;

// The Tesmo's link: a USB virtual COM port, 8 data bits, one stop bit, no parity. Answers to text commands end in
// a carriage return; log data and firmware transfers are counted. The port is opened by the first command.
class tTesmoSerialCommunicationLayer : public iCommunicationLayer
{
public:
    // The longest text answer taken from a Tesmo: ten times the longest one its commands give (98 characters of the
    // identification), so no honest answer comes near it; a longer one is malformed and ends the exchange at once.
    static constexpr qsizetype cMaxTextAnswerBytes = 1024;

    // Opens nothing.
    tTesmoSerialCommunicationLayer(std::uint16_t pCOMNumber, std::int32_t pBaudrate, bool pRTS);
    ~tTesmoSerialCommunicationLayer() override;

    // Opens the port now; any failure on the way counts as false. The result is kept in Connected.
    bool Connect() override;
    QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pTimeout_ms) override;
    QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pExpectedReturnBytes,
                           std::uint16_t pTimeout_ms) override;
    QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pExpectedReturnBytes, std::uint32_t pTimeout_ms,
                           bool pResetTimeoutAfterBytesReceived, const tOnProgress &pProgressEvent,
                           std::uint32_t pNotifyProgressAfterEachReceivedBytes) override;
    bool GetConnected() override { return FConnected; }
    QString LastExchangeFailure() const override;
    std::uint32_t LastReceivedBytes() override;
    bool LastExchangeLostLink() override { return mLinkLost; }
    // Bytes of a counted transfer that was left before its end (the caller's progress callback raised) and that the
    // instrument may still be sending; the next command first lets them pass.
    std::uint32_t AbandonedBytes() const { return mAbandonedBytes; }

    tSynchronousSerialDevice &SerialDevice() { return *mSerialDevice; }

private:
    // False when the rest of an abandoned transfer is still coming after pTimeout_ms: the command is then not sent.
    bool DiscardStaleInput(std::uint32_t pTimeout_ms);
    // Closes a port whose device has gone away after an exchange that failed.
    QByteArray Checked(const QByteArray &pAnswer);
    void HandleProgress(std::uint32_t pReceivedBytes, std::uint32_t pExpectedReturnBytes);

    std::unique_ptr<tSynchronousSerialDevice> mSerialDevice;
    tOnProgress mProgressCallback;
    std::uint32_t mAbandonedBytes = 0;
    bool mLinkLost = false;
    std::uint32_t mLastReceived = 0;
    bool FConnected = false;
};

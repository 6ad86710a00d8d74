#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Progress of a transfer in whole percent (received × 100 / expected, cut).
using tOnProgress = std::function<void(int pProgress)>;

// The link a tTesmo talks through. Shared by reference: the device object holds one reference, and the link
// (with its port) goes away with the last one.
//
// Failures are told by empty answers only; the device object decides what an answer means.
class iCommunicationLayer
{
public:
    virtual ~iCommunicationLayer() = default;

    virtual bool Connect() = 0;
    // Text exchange: the answer up to the carriage return that ends it (removed), or empty on time-out.
    virtual QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pTimeout_ms) = 0;
    // Counted exchange: at least pExpectedReturnBytes bytes, or empty on time-out.
    virtual QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pExpectedReturnBytes,
                                   std::uint16_t pTimeout_ms) = 0;
    // Counted exchange with progress; with pResetTimeoutAfterBytesReceived the time-out bounds the silence between
    // chunks instead of the whole transfer.
    virtual QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pExpectedReturnBytes,
                                   std::uint32_t pTimeout_ms, bool pResetTimeoutAfterBytesReceived,
                                   const tOnProgress &pProgressEvent,
                                   std::uint32_t pNotifyProgressAfterEachReceivedBytes) = 0;
    virtual bool GetConnected() = 0;
    // Why the last exchange brought no answer at all ("time-out", "hang-up" ...); empty when the instrument
    // answered, whatever it answered.
    virtual QString LastExchangeFailure() const { return {}; }
    // Bytes the last counted exchange had received when it ended, also when it failed; 0 when the link cannot tell.
    virtual std::uint32_t LastReceivedBytes() { return 0; }
    // Whether the last exchange failed because the link went away (unplugged, closed) rather than by silence.
    virtual bool LastExchangeLostLink() { return false; }

    bool Connected() { return GetConnected(); }
};

#pragma once

#include "hardware/link/CommandLink.h"

#include <cstdint>
#include <memory>
#include <utility>

class tSynchronousSerialDevice;

// The command link over a serial port (the Tesmo's USB virtual COM port): 8 data bits, one stop bit, no parity.
// Answers to text commands end in a carriage return; log data and firmware transfers are counted. The port is
// opened by the first command. A caller's completion test is not offered on this link: such an exchange sends
// nothing and fails as not written.
class tSerialCommandLink : public iCommandLink
{
public:
    // The longest text answer taken: ten times the longest one the Tesmo's commands give (98 characters of the
    // identification), so no honest answer comes near it; a longer one is malformed and ends the exchange at once.
    static constexpr qsizetype cMaxTextAnswerBytes = 1024;

    // Opens nothing.
    tSerialCommandLink(std::uint16_t pCOMNumber, std::int32_t pBaudrate, bool pRTS);
    ~tSerialCommandLink() override;

    // Opens the port now (the time-out and the pairing callback do not apply); any failure on the way counts as
    // false. The result is kept in IsConnected.
    bool Connect(std::uint32_t pTimeoutMs = 0, const tPairingNumberComparisonNotification &pPairingCallback = {}) override;
    void Disconnect() override;
    bool IsConnected() override { return FConnected; }
    // Time-outs travel as 16-bit millisecond counts; a wider value keeps its low 16 bits.
    QByteArray Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs, const tCompletion &pCompletion) override;
    void AbandonTransfer(std::uint32_t pRestBytes) override { mAbandonedBytes = pRestBytes; }
    std::uint32_t AbandonedBytes() const override { return mAbandonedBytes; }
    bool DropStaleInput(std::uint32_t pTimeoutMs) override;
    tExchangeResult LastResult() const override;
    std::uint32_t LastReceivedBytes() const override { return mLastReceived; }
    bool LastLostLink() const override { return mLinkLost; }
    std::uint32_t LastElapsedMs() const override;
    // The port's last error text (tCOMPort::LastError).
    QString LastLinkError() const override;

    tSynchronousSerialDevice &SerialDevice() { return *mSerialDevice; }

    // A port opened anew may find the instrument still sending the rest of a transfer that an earlier connection left
    // (a download whose program was killed): it sends on for as long as its log takes at the line's speed, and
    // every answer would be buried in it. Before the first command the line is looked at for cProbeMs (a quiet line
    // costs that and nothing else: no byte is sent); bytes arriving are dropped until the line has been quiet for
    // the command's time-out, at most as long as the longest answer takes at the line's speed. Meanwhile the
    // keep-alive runs (core/WaitKeepAlive.h).
    static constexpr int cProbeMs = 20;
    // The longest answer the instrument gives (its largest log), for that bound.
    void SetLongestAnswerBytes(std::uint64_t pBytes) { mLongestAnswerBytes = pBytes; }
    void SetOnEarlierTransfer(tOnEarlierTransfer pNotice) override { mOnEarlierTransfer = std::move(pNotice); }
    // The bound of that wait with a quiet time of pQuietMs.
    std::uint32_t EarlierTransferBoundMs(std::uint32_t pQuietMs) const;

private:
    QByteArray TextExchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs);
    QByteArray CountedExchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs, const tCompletion &pCompletion);
    // Closes a port whose device has gone away after an exchange that failed.
    QByteArray Checked(const QByteArray &pAnswer);
    void HandleProgress(std::uint32_t pReceivedBytes, std::uint32_t pExpectedReturnBytes);
    // Opens the port when it is closed, and waits out an earlier transfer on a port opened anew; false while the
    // instrument still sends at the bound.
    bool OpenQuiet(std::uint32_t pQuietMs);
    bool DrainEarlierTransfer(std::uint32_t pQuietMs);

    std::unique_ptr<tSynchronousSerialDevice> mSerialDevice;
    tOnProgress mProgressCallback;
    std::uint32_t mAbandonedBytes = 0;
    bool mLinkLost = false;
    std::uint32_t mLastReceived = 0;
    // The last exchange sent nothing because its rule is not offered here.
    bool mRuleRefused = false;
    // The last exchange sent nothing because the instrument still sent an earlier transfer.
    bool mStillSending = false;
    // The last exchange sent nothing because the program is to end (core/EndSignals.h).
    bool mEnded = false;
    // The port was opened by Connect and not yet looked at for an earlier transfer.
    bool mFreshPort = false;
    std::uint64_t mLongestAnswerBytes = 64ull * 1024 * 1024;
    tOnEarlierTransfer mOnEarlierTransfer;
    bool FConnected = false;
};

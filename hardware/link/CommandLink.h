#pragma once

#include "hardware/link/ExchangeResult.h"
#include "hardware/link/PairingNotification.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <functional>

class iLinkPairing;

// Progress of a counted transfer in whole percent (received × 100 / expected, cut).
using tOnProgress = std::function<void(int pProgress)>;

// An instrument found still sending the rest of a transfer that an earlier connection left (a download whose program
// was killed: the instrument knows nothing of that and sends on), as the link tells it on connecting. First with
// Ended false when it is found (the link waits for its end, at most BoundMs), then with Ended true and what was
// dropped; Quiet false then when the instrument was still sending at the bound.
struct tEarlierTransfer
{
    bool Ended = false;
    bool Quiet = false;
    std::uint64_t DroppedBytes = 0;
    std::uint32_t ElapsedMs = 0;
    std::uint32_t BoundMs = 0;
};
using tOnEarlierTransfer = std::function<void(const tEarlierTransfer &pTransfer)>;

// A caller's completion test for one answer: pInputBuffer holds every byte received for the command so far;
// true when the answer is complete. A value above 0 put into pNewWaitOperationTimeoutMilliseconds (preset to 0)
// moves the deadline of the running wait to now plus that many milliseconds.
using tResponseCompleteCallback =
    std::function<bool(const QByteArray &pInputBuffer, quint32 &pNewWaitOperationTimeoutMilliseconds)>;

// When the answer to a command is complete.
struct tCompletion
{
    enum class tRule
    {
        Line,    // up to the link's read terminator (removed); of several lines the last complete one
        Counted, // at least ExpectedBytes bytes
        Test,    // the caller's test says so
    };
    tRule Rule = tRule::Line;
    // Counted: the bytes expected; with ResetTimeoutAfterBytesReceived the time-out bounds the silence between
    // chunks instead of the whole transfer; Progress runs after every NotifyProgressAfterEachReceivedBytes bytes.
    std::uint32_t ExpectedBytes = 0;
    bool ResetTimeoutAfterBytesReceived = false;
    tOnProgress Progress;
    std::uint32_t NotifyProgressAfterEachReceivedBytes = 0;
    // Test: the caller's test. With TakeTrailingTerminator (binary answers, whose test counts bytes) the read
    // terminator that ends every answer is taken along, so it cannot head the next answer.
    tResponseCompleteCallback Complete;
    bool TakeTrailingTerminator = false;
    // Bounds of what a peer may make an exchange take, whatever the rule: the bytes gathered (0: the link's bound for
    // text answers) and the whole exchange's duration however the time-out restarts (0: none beyond the time-out).
    // An answer beyond the bytes ends the exchange at once as too long.
    qsizetype MaxBytes = 0;
    std::uint32_t OverallTimeoutMs = 0;

    static tCompletion Line() { return {}; }
    static tCompletion Counted(std::uint32_t pExpectedBytes, bool pResetTimeoutAfterBytesReceived = false,
                               tOnProgress pProgress = {}, std::uint32_t pNotifyProgressAfterEachReceivedBytes = 0)
    {
        tCompletion completion;
        completion.Rule = tRule::Counted;
        completion.ExpectedBytes = pExpectedBytes;
        completion.ResetTimeoutAfterBytesReceived = pResetTimeoutAfterBytesReceived;
        completion.Progress = std::move(pProgress);
        completion.NotifyProgressAfterEachReceivedBytes = pNotifyProgressAfterEachReceivedBytes;
        return completion;
    }
    static tCompletion Test(tResponseCompleteCallback pComplete, bool pTakeTrailingTerminator = false,
                            qsizetype pMaxBytes = 0, std::uint32_t pOverallTimeoutMs = 0)
    {
        tCompletion completion;
        completion.Rule = tRule::Test;
        completion.Complete = std::move(pComplete);
        completion.TakeTrailingTerminator = pTakeTrailingTerminator;
        completion.MaxBytes = pMaxBytes;
        completion.OverallTimeoutMs = pOverallTimeoutMs;
        return completion;
    }
};

// The command link an instrument is talked to through: a serial port (Tesmo) or a Bluetooth link (Vorla). A
// command is written with the link's write terminator; the answer is gathered until it is complete by the
// exchange's rule or the time-out has passed. Nothing is raised for a failure: the answer is empty and the facts of
// the last exchange tell why; the device object decides what an answer means.
//
// Every exchange starts clean: whatever waits before the command is written (the late answer of a command that
// timed out, the rest of a transfer its caller left) is dropped first, so it cannot become the head of this answer.
class iCommandLink
{
public:
    virtual ~iCommandLink() = default;

    // Opens the link; a pairing number shown while connecting goes to pPairingCallback (links without one ignore
    // it). False on any failure.
    virtual bool Connect(std::uint32_t pTimeoutMs, const tPairingNumberComparisonNotification &pPairingCallback = {}) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() = 0;

    // One exchange. A time-out of 0 waits without a deadline where the link allows it.
    virtual QByteArray Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs,
                                const tCompletion &pCompletion) = 0;
    // A text exchange: the answer up to the read terminator (removed), empty on failure.
    QByteArray SendCommand(const QByteArray &pCommand, std::uint32_t pTimeoutMs)
    {
        return Exchange(pCommand, pTimeoutMs, tCompletion::Line());
    }

    // Leaves the running transfer: called from its completion test or progress callback when the caller cancels.
    // pRestBytes more bytes of the answer are still expected; the instrument knows nothing of the cancel and goes
    // on sending, so the next exchange drops them before it writes its command, until they have all come or the
    // link has been quiet for that command's time-out. While they still come then, the command is not written.
    virtual void AbandonTransfer(std::uint32_t pRestBytes) = 0;
    // Bytes of a left transfer still to be dropped before the next command.
    virtual std::uint32_t AbandonedBytes() const = 0;
    // Drops whatever waits before a command (see AbandonTransfer); false while the rest of a left transfer still
    // comes after pTimeoutMs. Every exchange runs it first.
    virtual bool DropStaleInput(std::uint32_t pTimeoutMs) = 0;

    // Facts of the last exchange, kept until the next one starts. Result: how it ended. ReceivedBytes: the bytes
    // it had received when it ended, also when it failed. LostLink: the link went away during it.
    virtual tExchangeResult LastResult() const = 0;
    virtual std::uint32_t LastReceivedBytes() const = 0;
    virtual bool LastLostLink() const = 0;
    // How long after its write the last exchange ended, in milliseconds; 0 on a link that does not time it.
    virtual std::uint32_t LastElapsedMs() const { return 0; }
    // The link's own words for a failure of the port or radio under it ("... is used by another program"), as it last
    // gave one; empty on a link that has none.
    virtual QString LastLinkError() const { return {}; }
    // Its answer was complete by its rule.
    bool LastAnswered() const { return LastResult() == tExchangeResult::Answered; }
    // Why the last exchange brought no answer ("time-out", "hang-up" ...); empty when the instrument answered,
    // whatever it answered, and when the command never reached it because another exchange was running.
    QString LastFailure() const
    {
        const tExchangeResult result = LastResult();
        return result == tExchangeResult::Busy ? QString() : QString::fromLatin1(ExchangeResultText(result));
    }

    // Who is told of an earlier transfer found on connecting (tEarlierTransfer); a link that cannot meet one (its
    // end ends the instrument's sending) ignores it.
    virtual void SetOnEarlierTransfer(tOnEarlierTransfer) {}

    // Pairing, for a link kind that pairs (a classic Bluetooth link); none otherwise.
    virtual iLinkPairing *Pairing() { return nullptr; }
    // A Low Energy link: its commands are characteristic writes of limited size.
    virtual bool IsLowEnergy() const { return false; }
};

#pragma once

#include "core/TickCounter.h"
#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/link/CommandLink.h"

#include <QByteArray>
#include <functional>
#include <mutex>
#include <thread>

class tBluetoothRadio;

// Turns a Bluetooth byte link into the command/answer channel of the Vorla instruments: a command gets the write
// terminator appended and is written; the bytes the link delivers are gathered until the answer is complete (the
// read terminator has arrived, the expected bytes are there, or the caller's completion test says so) or the
// time-out has passed.
//
// The link's events are delivered to the thread that connected, and only while that thread is inside one of this
// client's waits; a delivery ends the wait at once. Hence a command can only be exchanged on the connecting
// thread. Nothing is raised for a failure: the results are false or empty.
class tBluetoothAbstractAPCClient : public iCommandLink
{
public:
    tBluetoothAbstractAPCClient(const tDiscoveredDeviceInfo &pDiscoveredDevice,
                                const QByteArray &pMessageTerminatorRead, const QByteArray &pMessageTerminatorWrite,
                                quint32 pCommandTimeoutMilliseconds);
    // Does not disconnect: the owner disconnects first. Freeing the link closes a connection still open.
    ~tBluetoothAbstractAPCClient() override;

    tBluetoothAbstractAPCClient(const tBluetoothAbstractAPCClient &) = delete;
    tBluetoothAbstractAPCClient &operator=(const tBluetoothAbstractAPCClient &) = delete;

    // Index of the first occurrence of pBytesToFind in pSearchInBytes, or -1. An empty pattern matches at 0.
    static int FindByteArray(const QByteArray &pBytesToFind, const QByteArray &pSearchInBytes);

    // Connects the link and waits for the outcome without a deadline of its own (the link's time-out ends a
    // connect that gets no answer). A numeric comparison raised meanwhile reaches pPairingCallback, and when
    // called on the main thread the wait runs the calls handed to it, so the prompt can appear.
    bool Connect(std::uint32_t pTimeoutMilliseconds,
                 const tPairingNumberComparisonNotification &pPairingCallback = {}) override;
    void Disconnect() override;
    bool IsConnected() override;

    // One exchange with the command time-out and the read terminator: the answer without the terminator, empty
    // after a time-out or when the link drops before the answer is complete.
    //
    // Every exchange starts clean: whatever the link delivered before the command is written (the rest of an
    // earlier answer, a stray terminator) is dropped, and a completed answer takes the rest of the deliveries
    // that came with it along. After a command that timed out, its answer may still come: the next exchange first
    // waits up to cLateAnswerWaitMs for it and drops it. A late answer that comes later still, together with the
    // next command's answer, gives way to it: the last complete line of such a burst is the answer.
    QByteArray SendCommand(const QByteArray &pCommand);
    using iCommandLink::SendCommand;
    // One exchange; by a completion test or a count the answer is every byte received until it is complete. A
    // time-out of 0 waits without a deadline. With the test's TakeTrailingTerminator (binary answers, whose test
    // counts bytes) the read terminator that ends every answer is taken along: when the test says complete and the
    // bytes do not end with it yet, the exchange waits up to cTrailingTerminatorWaitMs more for it, so it cannot
    // head the next answer; the answer then ends with it.
    QByteArray Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMilliseconds,
                        const tCompletion &pCompletion) override;

    // The caller leaves the running exchange from inside its completion test (see iCommandLink): the wait ends
    // without an answer.
    void AbandonTransfer(std::uint32_t pRestBytes) override;
    std::uint32_t AbandonedBytes() const override { return std::uint32_t(mAbandonedBytes); }
    // Drops the rest of a left transfer, then whatever else the link delivered; after a time-out it first waits
    // for the late answer. Runs only on the connecting thread (true elsewhere, with nothing done).
    bool DropStaleInput(std::uint32_t pTimeoutMilliseconds) override;

    // Facts of the last exchange. Answered: its answer was complete by its rule (not after a time-out, a dropped
    // link, a failed write, an abandoned answer). ReceivedBytes: every byte that had arrived when it ended, also
    // when it failed (until the next exchange starts). LostLink: the link went away during it.
    tExchangeResult LastResult() const override { return mLastResult; }
    std::uint32_t LastReceivedBytes() const override { return std::uint32_t(mInputBuffer.size()); }
    bool LastLostLink() const override { return mLastLostLink; }

    // The longest text answer taken from a Vorla, as from a Tesmo: ten times the longest its commands give, so no
    // honest answer comes near it. A longer one (an answer that never ends) ends the exchange at once as too long.
    static constexpr qsizetype cMaxTextAnswerBytes = 1024;
    // A caller's completion test that gives no bound of its own: the largest log a logger can hold and some.
    static constexpr qsizetype cMaxTestAnswerBytes = 48 * 1024 * 1024;

    // How long the exchange after a time-out waits for the late answer before it writes its command.
    static constexpr quint32 cLateAnswerWaitMs = 1000;
    // Silence that ends a burst of deliveries being dropped.
    static constexpr quint32 cBurstQuietMs = 50;
    // Silence that ends a burst in which a late answer and the command's own answer may come together.
    static constexpr quint32 cOverdueBurstQuietMs = 20;
    // How long a completed binary answer waits for its trailing terminator.
    static constexpr quint32 cTrailingTerminatorWaitMs = 250;

    const QByteArray &MessageTerminatorRead() const { return FMessageTerminatorRead; }
    const QByteArray &MessageTerminatorWrite() const { return FMessageTerminatorWrite; }

protected:
    // The link reports the connected state.
    virtual bool DoIsConnected() = 0;
    // Hands the bytes to the link; true when it took all of them.
    virtual bool DoWrite(const QByteArray &pData) = 0;
    // Starts the link's connect; true when started.
    virtual bool DoConnect(quint32 pTimeoutMilliseconds) = 0;
    // Starts the link's disconnect; true when started.
    virtual bool DoDisconnect() = 0;
    // Step after a completed connect.
    virtual bool DoAfterConnect(quint32 pTimeoutMilliseconds);
    // Further condition of IsConnected.
    virtual bool DoCheckConnection();
    // Preparation of the link after the connect.
    virtual bool DoInitializeConnection();

    // Handlers for the link's events; the error or reason is not looked at: the state is asked afterwards.
    void HandleConnect();
    void HandleDisconnect();
    // Gathers the delivered bytes of the running command; run by the subclass's data handler.
    void AppendReceivedData(const QByteArray &pData);

    std::recursive_mutex mCriticalSection;
    tBluetoothRadio *mRadio;
    tBluetoothAddress mDeviceAddress;

private:
    // True when the deadline passed before the operation completed. Left at once (false, mEnded set) when the
    // program is to end.
    bool WaitForOperation(bool pProcessSynchronize, quint32 pTimeoutMilliseconds);
    // Whether the program is to end (core/EndSignals.h), noted in mEnded: every wait of the client then ends and no
    // command is written.
    bool LeaveForEnd();
    static tTickCount DeadlineIn(quint32 pMilliseconds);
    // Runs the deliveries waiting for this thread with the link's data dropped. With pWaitForDataMs > 0 it first
    // waits that long for data (a late answer) and then goes on dropping until the link has been quiet for
    // pQuietMs. True when data was dropped.
    bool DropIncoming(quint32 pWaitForDataMs, quint32 pQuietMs);
    // Drops the rest of a left transfer (see AbandonTransfer); false while it still comes after pTimeoutMs.
    bool DropTransferRest(quint32 pTimeoutMs);
    // Runs the deliveries of the same burst into the answer until the link has been quiet for pQuietMs.
    void TakeBurst(quint32 pQuietMs);
    // The last complete line of mInputBuffer, without its terminator.
    QByteArray LastCompleteLine() const;

    QByteArray mInputBuffer;
    // Bound of the running exchange's answer, and its deadline for the whole exchange (0: none).
    qsizetype mMaxAnswerBytes = cMaxTextAnswerBytes;
    tTickCount mOverallDeadline = 0;
    // The running exchange's answer went beyond its bound, or the link dropped bytes of it (queue full).
    bool mTooLong = false;
    tResponseCompleteCallback mResponseCompleteCallback;
    quint32 mCommandTimeoutMilliseconds;
    // Deadline of the running wait as an absolute tick count; 0 = none.
    tTickCount mWaitOperationTimeoutMilliseconds = 0;
    QByteArray FMessageTerminatorRead;
    QByteArray FMessageTerminatorWrite;
    bool mOpCompleted = false;
    // The running command's answer is complete by its rule (a link that drops ends the wait without it).
    bool mAnswerComplete = false;
    // The last command timed out: its answer may still come.
    bool mAnswerOverdue = false;
    // The running exchange was left by its caller; bytes of an abandoned answer still to be dropped.
    bool mAbandoned = false;
    qsizetype mAbandonedBytes = 0;
    tExchangeResult mLastResult = tExchangeResult::Answered;
    bool mLastLostLink = false;
    // The running command's answer is complete but for the trailing terminator it waits for.
    bool mAwaitingTerminator = false;
    bool mTakeTrailingTerminator = false;
    // Deliveries are being dropped (before a command, or the rest of a completed answer's burst).
    bool mDropping = false;
    qsizetype mDroppedBytes = 0;
    // The link reported a disconnect since the last connect.
    bool mDisconnectSeen = false;
    // The running exchange, connect or wait was left because the program is to end.
    bool mEnded = false;
    std::thread::id FThreadIdConnect;
};

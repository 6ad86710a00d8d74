#include "hardware/bluetooth/BluetoothAbstractAPCClient.h"

#include "core/EndSignals.h"
#include "core/LoggingCategories.h"
#include "core/WaitKeepAlive.h"

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/DeliveryQueue.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

#include <exception>
#include <memory>

namespace {

// Keeps a pairing callback registered with the manager thread for one scope, also when an error leaves it.
class tPairingCallbackRegistration
{
public:
    explicit tPairingCallbackRegistration(const tPairingNumberComparisonNotification &pCallback)
    {
        tBluetoothManagerThread::GetInstance()->SetNumericComparisonCallback(pCallback);
    }
    ~tPairingCallbackRegistration() { Release(); }
    void Release()
    {
        if (mRegistered)
            tBluetoothManagerThread::GetInstance()->SetNumericComparisonCallback({});
        mRegistered = false;
    }

private:
    bool mRegistered = true;
};

} // namespace

tBluetoothAbstractAPCClient::tBluetoothAbstractAPCClient(const tDiscoveredDeviceInfo &pDiscoveredDevice,
                                                         const QByteArray &pMessageTerminatorRead,
                                                         const QByteArray &pMessageTerminatorWrite,
                                                         quint32 pCommandTimeoutMilliseconds)
    : mRadio(pDiscoveredDevice.Radio),
      mDeviceAddress(pDiscoveredDevice.DeviceAddress),
      mCommandTimeoutMilliseconds(pCommandTimeoutMilliseconds),
      FMessageTerminatorRead(pMessageTerminatorRead),
      FMessageTerminatorWrite(pMessageTerminatorWrite)
{
}

tBluetoothAbstractAPCClient::~tBluetoothAbstractAPCClient() = default;

int tBluetoothAbstractAPCClient::FindByteArray(const QByteArray &pBytesToFind, const QByteArray &pSearchInBytes)
{
    const qsizetype a = pSearchInBytes.size();
    const qsizetype b = pBytesToFind.size();
    if (a - b < 0)
        return -1;
    for (qsizetype position = 0; position <= a - b; ++position)
        if (std::equal(pBytesToFind.cbegin(), pBytesToFind.cend(), pSearchInBytes.cbegin() + position))
            return static_cast<int>(position);
    return -1;
}

bool tBluetoothAbstractAPCClient::DoAfterConnect(quint32)
{
    return true;
}

bool tBluetoothAbstractAPCClient::DoCheckConnection()
{
    return true;
}

bool tBluetoothAbstractAPCClient::DoInitializeConnection()
{
    return true;
}

void tBluetoothAbstractAPCClient::HandleConnect()
{
    mOpCompleted = true;
}

void tBluetoothAbstractAPCClient::HandleDisconnect()
{
    mDisconnectSeen = true;
    mOpCompleted = true;
}

tTickCount tBluetoothAbstractAPCClient::DeadlineIn(quint32 pMilliseconds)
{
    const tTickCount deadline = GetTickCount32() + pMilliseconds;
    // 0 means "no deadline"; a deadline that lands on 0 after a wrap of the counter is moved by one tick.
    return deadline == 0 ? 1 : deadline;
}

namespace {
// Milliseconds left until pDeadline; negative once it has passed. Signed difference, so the comparison survives a
// wrap of the tick counter.
std::int32_t Remaining(tTickCount pDeadline)
{
    return static_cast<std::int32_t>(pDeadline - GetTickCount32());
}
} // namespace

bool tBluetoothAbstractAPCClient::LeaveForEnd()
{
    if (!mEnded && tEndSignals::Requested())
        mEnded = true;
    return mEnded;
}

bool tBluetoothAbstractAPCClient::WaitForOperation(bool pProcessSynchronize, quint32 pTimeoutMilliseconds)
{
    mWaitOperationTimeoutMilliseconds = pTimeoutMilliseconds > 0 ? DeadlineIn(pTimeoutMilliseconds) : 0;
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    const bool serveMainThreadCalls = pProcessSynchronize && tMainThreadCallQueue::IsMainThread();
    const auto completed = [this] { return mOpCompleted; };

    // The waiting thread's keep-alive (its windows repaint) gets a turn now and then; the first a little later, so
    // that an instrument that answers at once never gets there.
    tTickCount nextKeepAlive = DeadlineIn(tWaitKeepAlive::cKeepAliveFirstMs);
    while (!mOpCompleted) {
        // A program that is to end leaves the wait within a slice (every turn is one of the keep-alive's at most).
        if (LeaveForEnd())
            return false;
        if (serveMainThreadCalls) {
            tMainThreadCallQueue::Instance().RunPending();
            if (mOpCompleted)
                break;
        }
        if (Remaining(nextKeepAlive) < 0) {
            tWaitKeepAlive::Run();
            nextKeepAlive = DeadlineIn(tWaitKeepAlive::cKeepAliveSliceMs);
            if (mOpCompleted)
                break;
        }
        int waitMs = Remaining(nextKeepAlive) + 1;
        // Read anew on every turn: a delivery may have moved the deadline; the whole exchange's deadline stays.
        for (const tTickCount deadline : {tTickCount(mWaitOperationTimeoutMilliseconds), mOverallDeadline}) {
            if (deadline == 0)
                continue;
            const std::int32_t remaining = Remaining(deadline);
            if (remaining < 0)
                return true;
            waitMs = std::min<int>(waitMs, remaining + 1);
        }
        // Blocks in the OS; a delivery (or a call handed to the main thread) ends the wait at once.
        queue->Wait(std::max(waitMs, 1), completed);
    }
    return false;
}

bool tBluetoothAbstractAPCClient::DropIncoming(quint32 pWaitForDataMs, quint32 pQuietMs)
{
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    mDropping = true;
    mDroppedBytes = 0;
    queue->RunPending();
    if (pWaitForDataMs > 0) {
        // Both phases together never take longer than twice the wait: a link that keeps sending does not hold the
        // command back for ever.
        const tTickCount deadline = DeadlineIn(pWaitForDataMs);
        const tTickCount limit = DeadlineIn(2 * pWaitForDataMs);
        while (mDroppedBytes == 0 && !mDisconnectSeen && !LeaveForEnd()) {
            const std::int32_t remaining = Remaining(deadline);
            if (remaining < 0)
                break;
            queue->Wait(std::min<int>(remaining + 1, tEndSignals::cLookMs));
        }
        while (mDroppedBytes > 0 && !mDisconnectSeen && Remaining(limit) >= 0 && !LeaveForEnd()) {
            const qsizetype before = mDroppedBytes;
            queue->Wait(int(pQuietMs));
            if (mDroppedBytes == before && queue->PendingCount() == 0)
                break;
        }
    }
    mDropping = false;
    return mDroppedBytes > 0;
}

bool tBluetoothAbstractAPCClient::DropTransferRest(quint32 pTimeoutMs)
{
    if (mAbandonedBytes <= 0)
        return true;
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    mDropping = true;
    mDroppedBytes = 0;
    queue->RunPending();
    // Until the rest has come, or the link has been quiet for a while (the instrument stopped on its own). Bytes
    // still coming when the command's time-out has passed keep the command back.
    const quint32 quietMs = std::min(pTimeoutMs, cLateAnswerWaitMs);
    const tTickCount limit = DeadlineIn(pTimeoutMs);
    tTickCount quietUntil = DeadlineIn(quietMs);
    tTickCount keepAlive = DeadlineIn(tWaitKeepAlive::cKeepAliveSliceMs);
    bool quiet = false;
    while (mDroppedBytes < mAbandonedBytes && !mDisconnectSeen && Remaining(limit) >= 0 && !LeaveForEnd()) {
        const std::int32_t remaining = Remaining(quietUntil);
        if (remaining < 0) {
            quiet = true;
            break;
        }
        if (Remaining(keepAlive) < 0) {
            tWaitKeepAlive::Run();
            keepAlive = DeadlineIn(tWaitKeepAlive::cKeepAliveSliceMs);
        }
        const qsizetype before = mDroppedBytes;
        queue->Wait(std::min<int>(remaining + 1, tWaitKeepAlive::cKeepAliveSliceMs));
        if (mDroppedBytes != before)
            quietUntil = DeadlineIn(quietMs);
    }
    mDropping = false;
    if (!mEnded && (quiet || mDisconnectSeen || mDroppedBytes >= mAbandonedBytes)) {
        mAbandonedBytes = 0;
        return true;
    }
    mAbandonedBytes -= mDroppedBytes;
    return false;
}

void tBluetoothAbstractAPCClient::AbandonTransfer(std::uint32_t pRestBytes)
{
    mAbandoned = true;
    mAbandonedBytes = qsizetype(pRestBytes);
    mOpCompleted = true;
}

bool tBluetoothAbstractAPCClient::DropStaleInput(std::uint32_t pTimeoutMilliseconds)
{
    // Only the connecting thread receives the link's deliveries.
    if (FThreadIdConnect == std::thread::id() || FThreadIdConnect != std::this_thread::get_id())
        return true;
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    // A program that is to end sends nothing more: there is nothing to make room for.
    if (LeaveForEnd())
        return false;
    // The rest of an answer its caller left comes first; then nothing delivered before the command can belong to
    // its answer. After a time-out the late answer is given a little time to come and go first.
    const bool restGone =
        DropTransferRest(pTimeoutMilliseconds == 0 ? mCommandTimeoutMilliseconds : pTimeoutMilliseconds);
    if (DropIncoming(mAnswerOverdue ? cLateAnswerWaitMs : 0, cBurstQuietMs))
        mAnswerOverdue = false;
    return restGone;
}

void tBluetoothAbstractAPCClient::TakeBurst(quint32 pQuietMs)
{
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    const tTickCount limit = DeadlineIn(10 * pQuietMs);
    queue->RunPending();
    while (!mDisconnectSeen && Remaining(limit) >= 0) {
        const qsizetype before = mInputBuffer.size();
        queue->Wait(int(pQuietMs));
        if (mInputBuffer.size() == before && queue->PendingCount() == 0)
            break;
    }
}

QByteArray tBluetoothAbstractAPCClient::LastCompleteLine() const
{
    const qsizetype end = mInputBuffer.lastIndexOf(FMessageTerminatorRead);
    if (end < 0)
        return {};
    const qsizetype before = end > 0 ? mInputBuffer.lastIndexOf(FMessageTerminatorRead, end - 1) : -1;
    const qsizetype start = before >= 0 ? before + FMessageTerminatorRead.size() : 0;
    return mInputBuffer.mid(start, end - start);
}

void tBluetoothAbstractAPCClient::AppendReceivedData(const QByteArray &pData)
{
    if (mDropping) {
        mDroppedBytes += pData.size();
        return;
    }
    if (mAwaitingTerminator) {
        // The answer is complete; a delivery that starts with the terminator brings the one it waits for, and
        // whatever else it holds goes with it.
        if (!pData.isEmpty()) {
            if (pData.startsWith(FMessageTerminatorRead))
                mInputBuffer.append(FMessageTerminatorRead);
            mAwaitingTerminator = false;
            mOpCompleted = true;
        }
        return;
    }
    if (mAnswerComplete) {
        // Further deliveries of a burst that may hold a late answer and this command's own: gathered, and the
        // last complete line is taken (of a flood, the last bytes are kept).
        mInputBuffer.append(pData);
        if (mInputBuffer.size() > 2 * mMaxAnswerBytes)
            mInputBuffer.remove(0, mInputBuffer.size() - mMaxAnswerBytes);
        return;
    }
    // Only the new bytes are searched for the terminator (and the few before them it may start in).
    const qsizetype searchFrom = std::max<qsizetype>(0, mInputBuffer.size() - FMessageTerminatorRead.size() + 1);
    mInputBuffer.append(pData);
    if (mInputBuffer.size() > mMaxAnswerBytes) {
        // More than any answer of this command can be: a peer that does not end its answer. Told at once.
        mTooLong = true;
        mOpCompleted = true;
        return;
    }
    if (mResponseCompleteCallback) {
        quint32 newTimeout = 0;
        const bool complete = mResponseCompleteCallback(mInputBuffer, newTimeout);
        if (mAbandoned)
            return; // the caller left the exchange from inside the test

        if (newTimeout > 0)
            mWaitOperationTimeoutMilliseconds = DeadlineIn(newTimeout);
        if (complete && mTakeTrailingTerminator && !FMessageTerminatorRead.isEmpty()
            && !mInputBuffer.endsWith(FMessageTerminatorRead)) {
            mAnswerComplete = mAwaitingTerminator = true;
            mWaitOperationTimeoutMilliseconds = DeadlineIn(cTrailingTerminatorWaitMs);
            return;
        }
        mOpCompleted = mAnswerComplete = complete;
        return;
    }
    const qsizetype position =
        FMessageTerminatorRead.isEmpty() ? 0 : mInputBuffer.indexOf(FMessageTerminatorRead, searchFrom);
    if (position < 0)
        return;
    // Unless a late answer may be among the lines, the terminator and everything after it in this delivery are
    // dropped; otherwise every line is kept until the burst is over and the last one is taken.
    if (!mAnswerOverdue)
        mInputBuffer.truncate(position);
    mOpCompleted = mAnswerComplete = true;
}

QByteArray tBluetoothAbstractAPCClient::SendCommand(const QByteArray &pCommand)
{
    return SendCommand(pCommand, mCommandTimeoutMilliseconds);
}

namespace {
// A counted answer as a completion test: complete with the expected bytes; progress as the count crosses a step
// (and once more at the end); a progress callback that raises leaves the transfer, and the exception is kept for
// the caller.
struct tCountedTest
{
    iCommandLink *Link;
    tCompletion Completion;
    std::uint32_t TimeoutMs;
    std::shared_ptr<std::exception_ptr> Left;
    std::uint32_t LastStep = 0;

    bool operator()(const QByteArray &pReceived, quint32 &pNewTimeoutMs)
    {
        if (Completion.ResetTimeoutAfterBytesReceived)
            pNewTimeoutMs = TimeoutMs;
        const std::uint32_t received = std::uint32_t(pReceived.size());
        const std::uint32_t expected = Completion.ExpectedBytes;
        const bool complete = received >= expected;
        const std::uint32_t every = Completion.NotifyProgressAfterEachReceivedBytes;
        const std::uint32_t step = every == 0 ? received : received / every;
        if (Completion.Progress && (complete || step != LastStep)) {
            LastStep = step;
            try {
                Completion.Progress(expected == 0 ? 100 : int(std::uint64_t(received) * 100 / expected));
            } catch (...) {
                *Left = std::current_exception();
                Link->AbandonTransfer(complete ? 0 : expected - received);
                return false;
            }
        }
        return complete;
    }
};
} // namespace

QByteArray tBluetoothAbstractAPCClient::Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMilliseconds,
                                                 const tCompletion &pCompletion)
{
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    std::shared_ptr<std::exception_ptr> left;
    switch (pCompletion.Rule) {
    case tCompletion::tRule::Line:
        mResponseCompleteCallback = nullptr;
        break;
    case tCompletion::tRule::Counted:
        left = std::make_shared<std::exception_ptr>();
        mResponseCompleteCallback = tCountedTest{this, pCompletion, pTimeoutMilliseconds, left};
        break;
    case tCompletion::tRule::Test:
        mResponseCompleteCallback = pCompletion.Complete;
        break;
    }
    mTakeTrailingTerminator = pCompletion.Rule == tCompletion::tRule::Test && pCompletion.TakeTrailingTerminator;
    // A counted answer may be its count and the terminator; any other its caller's bound or the text bound.
    if (pCompletion.MaxBytes > 0)
        mMaxAnswerBytes = pCompletion.MaxBytes;
    else if (pCompletion.Rule == tCompletion::tRule::Counted)
        mMaxAnswerBytes = qsizetype(pCompletion.ExpectedBytes) + FMessageTerminatorRead.size() + cMaxTextAnswerBytes;
    else if (pCompletion.Rule == tCompletion::tRule::Test)
        mMaxAnswerBytes = cMaxTestAnswerBytes;
    else
        mMaxAnswerBytes = cMaxTextAnswerBytes;
    mOverallDeadline = pCompletion.OverallTimeoutMs > 0 ? DeadlineIn(pCompletion.OverallTimeoutMs) : 0;
    mTooLong = false;
    mEnded = false;
    mInputBuffer.clear();
    QByteArray result;
    const tTickCount begin = GetTickCount32();
    const bool disconnectSeenBefore = mDisconnectSeen;
    bool written = false;
    bool timedOut = false;
    // Only the connecting thread receives the link's deliveries; any other thread would wait for nothing.
    if (FThreadIdConnect != std::thread::id() && FThreadIdConnect == std::this_thread::get_id()) {
        const bool restGone = DropStaleInput(pTimeoutMilliseconds);
        const QByteArray bytes = pCommand + FMessageTerminatorWrite;
        mOpCompleted = mAnswerComplete = mAwaitingTerminator = mAbandoned = false;
        if (!restGone || mEnded) {
            // The rest of a left transfer is still coming: an answer now would be buried in it. Or the program is
            // to end: nothing is sent any more.
            mOpCompleted = true;
        } else if (DoWrite(bytes)) {
            written = true;
            // Bytes the queue had to drop before the command was written belonged to no answer of it.
            tDeliveryQueue::ForCurrentThread()->TakeOverflow();
            timedOut = WaitForOperation(false, pTimeoutMilliseconds);
            // Bytes of this answer that the queue could not hold are lost: the answer cannot be whole.
            if (tDeliveryQueue::ForCurrentThread()->TakeOverflow() && !mAbandoned) {
                mTooLong = true;
                mAnswerComplete = false;
            }
            if (mTooLong) {
                // The peer goes on sending: what comes is dropped before the next command (bounded there).
                mAnswerComplete = false;
                mAnswerOverdue = true;
            }
            // A link that drops ends the wait with at most a part of the answer: that is no answer.
            if (mAbandoned) {
                mAnswerOverdue = false; // the rest is counted in mAbandonedBytes
            } else if (mAnswerComplete) {
                const bool lineRule = !mResponseCompleteCallback;
                if (lineRule && mAnswerOverdue) {
                    TakeBurst(cOverdueBurstQuietMs);
                    result = LastCompleteLine();
                } else {
                    result = mInputBuffer;
                    DropIncoming(0, 0);
                }
                mAnswerOverdue = false;
            } else if (timedOut || mEnded) {
                // Only a wait that ran out (or was left) leaves an answer that may still come; an answer that ended
                // with its terminator (one the completion test did not take) is over.
                mAnswerOverdue = FMessageTerminatorRead.isEmpty() || !mInputBuffer.endsWith(FMessageTerminatorRead);
            }
            mAwaitingTerminator = false;
        } else {
            mOpCompleted = true;
        }
    }
    mResponseCompleteCallback = nullptr;
    mLastLostLink = mDisconnectSeen && !disconnectSeenBefore;
    if (mAnswerComplete && !mAbandoned)
        mLastResult = tExchangeResult::Answered;
    else if (mEnded)
        mLastResult = tExchangeResult::Ended;
    else if (mTooLong)
        mLastResult = tExchangeResult::TooLong;
    else if (mAbandoned)
        mLastResult = tExchangeResult::Abandoned;
    else if (mLastLostLink)
        mLastResult = tExchangeResult::HungUp;
    else if (!written)
        mLastResult = tExchangeResult::WriteFailed;
    else
        mLastResult = mInputBuffer.isEmpty() ? tExchangeResult::NoAnswer : tExchangeResult::Incomplete;
    mAbandoned = false;
    qCDebug(lcBluetooth).noquote() << pCommand.left(40) << "->" << result.size() << "bytes in" << TicksSince(begin)
                                   << "ms" << ExchangeResultText(mLastResult);
    mTakeTrailingTerminator = false;
    mAnswerComplete = false;
    mOverallDeadline = 0;
    mMaxAnswerBytes = cMaxTextAnswerBytes;
    if (left && *left)
        std::rethrow_exception(*left);
    return result;
}

bool tBluetoothAbstractAPCClient::Connect(std::uint32_t pTimeoutMilliseconds,
                                          const tPairingNumberComparisonNotification &pPairingCallback)
{
    if (mRadio == nullptr)
        return false;
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    // A program that is to end connects nothing any more.
    mEnded = false;
    if (LeaveForEnd())
        return false;
    tPairingCallbackRegistration registration(pPairingCallback);
    mOpCompleted = false;
    if (!DoConnect(pTimeoutMilliseconds)) {
        mOpCompleted = true;
        return false;
    }
    FThreadIdConnect = std::this_thread::get_id();
    mAnswerOverdue = false; // a new connection carries no answer of the one before
    mAbandonedBytes = 0;
    mDisconnectSeen = false;
    WaitForOperation(true, 0);
    registration.Release();
    // A connect left for the end counts as failed; the link stops connecting when its owner frees it.
    if (mEnded)
        return false;
    return DoIsConnected() && DoAfterConnect(pTimeoutMilliseconds) && DoInitializeConnection();
}

void tBluetoothAbstractAPCClient::Disconnect()
{
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    const bool otherThread = FThreadIdConnect != std::thread::id() && FThreadIdConnect != std::this_thread::get_id();
    mOpCompleted = false;
    if (!DoDisconnect()) {
        mOpCompleted = true;
        return;
    }
    // The disconnect event goes to the connecting thread; another thread cannot wait for it. A program that is to
    // end does not wait for it either (WaitForOperation leaves at once): freeing the link closes it.
    if (otherThread)
        mOpCompleted = true;
    else
        WaitForOperation(false, 0);
    FThreadIdConnect = std::thread::id();
}

bool tBluetoothAbstractAPCClient::IsConnected()
{
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    return DoIsConnected() && DoCheckConnection();
}

#include "hardware/bluetooth/BluetoothAbstractAPCClient.h"

#include "core/LoggingCategories.h"

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/DeliveryQueue.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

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
    mOpCompleted = true;
}

tTickCount tBluetoothAbstractAPCClient::DeadlineIn(quint32 pMilliseconds)
{
    const tTickCount deadline = GetTickCount32() + pMilliseconds;
    // 0 means "no deadline"; a deadline that lands on 0 after a wrap of the counter is moved by one tick.
    return deadline == 0 ? 1 : deadline;
}

void tBluetoothAbstractAPCClient::WaitForOperation(bool pProcessSynchronize, quint32 pTimeoutMilliseconds)
{
    mWaitOperationTimeoutMilliseconds = pTimeoutMilliseconds > 0 ? DeadlineIn(pTimeoutMilliseconds) : 0;
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    const bool serveMainThreadCalls = pProcessSynchronize && tMainThreadCallQueue::IsMainThread();
    const auto completed = [this] { return mOpCompleted; };

    bool timedOut = false;
    while (!mOpCompleted) {
        if (serveMainThreadCalls) {
            tMainThreadCallQueue::Instance().RunPending();
            if (mOpCompleted)
                break;
        }
        int waitMs = -1;
        // Read anew on every turn: a delivery may have moved the deadline.
        const tTickCount deadline = mWaitOperationTimeoutMilliseconds;
        if (deadline != 0) {
            // Signed difference, so the comparison survives a wrap of the tick counter.
            const auto remaining = static_cast<std::int32_t>(deadline - GetTickCount32());
            if (remaining < 0) {
                timedOut = true;
                break;
            }
            waitMs = remaining + 1;
        }
        // Blocks in the OS; a delivery (or a call handed to the main thread) ends the wait at once.
        queue->Wait(waitMs, completed);
    }
    if (timedOut)
        mInputBuffer.clear();
}

void tBluetoothAbstractAPCClient::AppendReceivedData(const QByteArray &pData)
{
    mInputBuffer.append(pData);
    if (mResponseCompleteCallback) {
        quint32 newTimeout = 0;
        mOpCompleted = mAnswerComplete = mResponseCompleteCallback(mInputBuffer, newTimeout);
        if (newTimeout > 0)
            mWaitOperationTimeoutMilliseconds = DeadlineIn(newTimeout);
        return;
    }
    const int position = FindByteArray(FMessageTerminatorRead, mInputBuffer);
    if (position < 0)
        return;
    if (mAnswerOverdue) {
        // The command before got no answer in time; the instrument may send it now, together with this one's.
        // The last complete line is this command's answer, and whatever precedes it is the late one.
        const qsizetype end = mInputBuffer.lastIndexOf(FMessageTerminatorRead);
        const qsizetype before = end > 0 ? mInputBuffer.lastIndexOf(FMessageTerminatorRead, end - 1) : -1;
        const qsizetype start = before >= 0 ? before + FMessageTerminatorRead.size() : 0;
        mInputBuffer = mInputBuffer.mid(start, end - start);
    } else {
        // The terminator and everything after it in this delivery are dropped.
        mInputBuffer.truncate(position);
    }
    mOpCompleted = mAnswerComplete = true;
}

QByteArray tBluetoothAbstractAPCClient::SendCommand(const QByteArray &pCommand)
{
    return SendCommand(pCommand, mCommandTimeoutMilliseconds, {});
}

QByteArray tBluetoothAbstractAPCClient::SendCommand(const QByteArray &pCommand, quint32 pTimeoutMilliseconds,
                                                    const tResponseCompleteCallback &pResponseCompleteCallback)
{
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    if (FOnBeforeSendCommand)
        FOnBeforeSendCommand(this);

    mResponseCompleteCallback = pResponseCompleteCallback;
    mInputBuffer.clear();
    QByteArray result;
    const tTickCount begin = GetTickCount32();
    // Only the connecting thread receives the link's deliveries; any other thread would wait for nothing.
    if (FThreadIdConnect != std::thread::id() && FThreadIdConnect == std::this_thread::get_id()) {
        const QByteArray bytes = pCommand + FMessageTerminatorWrite;
        mOpCompleted = mAnswerComplete = false;
        if (DoWrite(bytes)) {
            WaitForOperation(false, pTimeoutMilliseconds);
            // A link that drops ends the wait with at most a part of the answer: that is no answer. Only a wait
            // that ran out leaves an answer that may still come.
            if (mAnswerComplete)
                result = mInputBuffer;
            mAnswerOverdue = !mOpCompleted;
        } else {
            mOpCompleted = true;
        }
    }
    mResponseCompleteCallback = nullptr;
    qCDebug(lcBluetooth).noquote() << pCommand.left(40) << "->" << result.size() << "bytes in" << TicksSince(begin)
                                   << "ms" << (mAnswerComplete ? "" : mOpCompleted ? "link lost or write failed" : "time-out");

    if (FOnAfterSendCommand)
        FOnAfterSendCommand(this);
    return result;
}

bool tBluetoothAbstractAPCClient::Connect(quint32 pTimeoutMilliseconds,
                                          const tPairingNumberComparisonNotification &pPairingCallback)
{
    if (mRadio == nullptr)
        return false;
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    tPairingCallbackRegistration registration(pPairingCallback);
    mOpCompleted = false;
    if (!DoConnect(pTimeoutMilliseconds)) {
        mOpCompleted = true;
        return false;
    }
    FThreadIdConnect = std::this_thread::get_id();
    mAnswerOverdue = false; // a new connection carries no answer of the one before
    WaitForOperation(true, 0);
    registration.Release();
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
    // The disconnect event goes to the connecting thread; another thread cannot wait for it.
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

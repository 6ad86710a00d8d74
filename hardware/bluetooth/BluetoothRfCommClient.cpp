#include "hardware/bluetooth/BluetoothRfCommClient.h"

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "hardware/bluetooth/stack/DeliveryQueue.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"
#include "hardware/bluetooth/stack/RfCommLink.h"
#include "core/EndSignals.h"
#include "core/WaitKeepAlive.h"

#include <QElapsedTimer>

const QUuid tBluetoothRfCommClient::SerialPortServiceUuid(QStringLiteral("{00001101-0000-1000-8000-00805F9B34FB}"));

tBluetoothRfCommClient::tBluetoothRfCommClient(const tDiscoveredDeviceInfo &pDiscoveredDevice,
                                               const QByteArray &pMessageTerminatorRead,
                                               const QByteArray &pMessageTerminatorWrite,
                                               quint32 pCommandTimeoutMilliseconds)
    : tBluetoothRfCommClient(pDiscoveredDevice, SerialPortServiceUuid, pMessageTerminatorRead,
                             pMessageTerminatorWrite, pCommandTimeoutMilliseconds)
{
}

tBluetoothRfCommClient::tBluetoothRfCommClient(const tDiscoveredDeviceInfo &pDiscoveredDevice,
                                               const QUuid &pServiceUuid, const QByteArray &pMessageTerminatorRead,
                                               const QByteArray &pMessageTerminatorWrite,
                                               quint32 pCommandTimeoutMilliseconds)
    : tBluetoothAbstractAPCClient(pDiscoveredDevice, pMessageTerminatorRead, pMessageTerminatorWrite,
                                  pCommandTimeoutMilliseconds)
{
    if (mRadio == nullptr)
        return;
    mClient = mRadio->CreateRfCommLink();
    mClient->SetAddress(pDiscoveredDevice.DeviceAddress);
    mClient->SetServiceUuid(pServiceUuid);
    mClient->SetAuthentication(true);
    mClient->OnConnect = [this](tBluetoothResult) { HandleConnect(); };
    mClient->OnDisconnect = [this](tBluetoothResult) { HandleDisconnect(); };
    mClient->OnData = [this](const QByteArray &pData) { HandleData(pData); };
}

tBluetoothRfCommClient::~tBluetoothRfCommClient() = default;

void tBluetoothRfCommClient::HandleData(const QByteArray &pData)
{
    AppendReceivedData(pData);
}

bool tBluetoothRfCommClient::DoIsConnected()
{
    return mClient && mClient->IsConnected();
}

bool tBluetoothRfCommClient::DoWrite(const QByteArray &pData)
{
    if (!mClient)
        return false;
    qint64 written = 0;
    return mClient->Write(pData, written) == tBluetoothResult::Ok && written == pData.size();
}

bool tBluetoothRfCommClient::DoConnect(quint32 pTimeoutMilliseconds)
{
    if (!mClient)
        return false;
    mClient->SetTimeout(pTimeoutMilliseconds);
    return mClient->Connect(mRadio) == tBluetoothResult::Ok;
}

bool tBluetoothRfCommClient::DoDisconnect()
{
    return mClient && mClient->Disconnect() == tBluetoothResult::Ok;
}

bool tBluetoothRfCommClient::IsPaired()
{
    if (mRadio == nullptr)
        return false;
    bool paired = false;
    return mRadio->GetPaired(mDeviceAddress, paired) == tBluetoothResult::Ok && paired;
}

bool tBluetoothRfCommClient::PairDevice(const tPairingNumberComparisonNotification &pPairingCallback)
{
    if (mRadio == nullptr)
        return false;
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    tBluetoothManagerThread *manager = tBluetoothManagerThread::GetInstance();
    manager->SetNumericComparisonCallback(pPairingCallback);
    struct tUnregister
    {
        tBluetoothManagerThread *Manager;
        ~tUnregister() { Manager->SetNumericComparisonCallback({}); }
    } unregister{manager};

    mPairingFailure = tPairingFailure();
    QElapsedTimer elapsed;
    elapsed.start();
    const auto fail = [this, &elapsed](tPairingFailure::tKind pKind) {
        mPairingFailure = {pKind, elapsed.elapsed()};
        return false;
    };
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    tRadioWaiterGuard waiter(mRadio, queue);
    if (tEndSignals::Requested())
        return fail(tPairingFailure::Ended);
    const tBluetoothResult started = mRadio->Pair(mDeviceAddress);
    if (started == tBluetoothResult::AlreadyPaired)
        return true;
    if (started != tBluetoothResult::Ok)
        return fail(tPairingFailure::Failed);

    // Blocks in the OS until the pairing ends; on the main thread the prompt handed over by the manager thread
    // is run from here.
    // The windows keep painting meanwhile, so an answered prompt leaves the screen at once and not when the
    // pairing has ended. A program that is to end gives the pairing up (BlueZ would wait for the instrument up to
    // its own time-out, some 70 s, before it asks for the number).
    const bool mainThread = tMainThreadCallQueue::IsMainThread();
    while (mRadio->IsPairingInProgress()) {
        if (mainThread) {
            tMainThreadCallQueue::Instance().RunPending();
            tWaitKeepAlive::Run();
        }
        if (!mRadio->IsPairingInProgress())
            break;
        if (tEndSignals::Requested()) {
            mRadio->CancelPairing(mDeviceAddress);
            return fail(tPairingFailure::Ended);
        }
        queue->WaitForWake(mainThread ? tWaitKeepAlive::cKeepAliveSliceMs : tEndSignals::cLookMs);
    }
    bool paired = false;
    if (mRadio->GetPaired(mDeviceAddress, paired) == tBluetoothResult::Ok && paired)
        return true;
    switch (mRadio->LastPairingResult()) {
    case tBluetoothResult::Refused:
        return fail(tPairingFailure::Declined);
    case tBluetoothResult::Timeout:
        return fail(tPairingFailure::TimedOut);
    default:
        return fail(tPairingFailure::Failed);
    }
}

bool tBluetoothRfCommClient::UnpairDevice()
{
    if (mRadio == nullptr)
        return false;
    return mRadio->Unpair(mDeviceAddress) == tBluetoothResult::Ok;
}

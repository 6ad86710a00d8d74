#include "hardware/bluetooth/BluetoothManagerThread.h"

#include "hardware/bluetooth/stack/BluetoothManager.h"
#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {
std::mutex InstanceLock;
// One numeric comparison at a time.
std::mutex PairingLock;
tBluetoothManagerThread *ManagerInstance = nullptr;
bool PostRoutineAdded = false;
} // namespace

std::mutex &tBluetoothManagerThread::DiscoveryLock()
{
    static std::mutex lock;
    return lock;
}

tBluetoothManagerThread *tBluetoothManagerThread::GetInstance()
{
    std::lock_guard<std::mutex> lock(InstanceLock);
    if (ManagerInstance == nullptr) {
        tMainThreadCallQueue::Instance().Reopen();
        ManagerInstance = new tBluetoothManagerThread();
        if (!PostRoutineAdded && QCoreApplication::instance() != nullptr) {
            qAddPostRoutine(&tBluetoothManagerThread::DestroyInstance);
            PostRoutineAdded = true;
        }
        ManagerInstance->start();
        std::unique_lock<std::mutex> readyLock(ManagerInstance->mReadyMutex);
        ManagerInstance->mReadyCondition.wait(readyLock, [] { return ManagerInstance->mReady; });
    }
    return ManagerInstance;
}

void tBluetoothManagerThread::DestroyInstance()
{
    tBluetoothManagerThread *instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(InstanceLock);
        instance = ManagerInstance;
        ManagerInstance = nullptr;
    }
    if (instance == nullptr)
        return;
    instance->quit();
    // The thread may be waiting for a call handed to the main thread (a prompt): it is released unanswered, and
    // nothing is handed over any more.
    tMainThreadCallQueue::Instance().Shutdown();
    while (!instance->wait(QDeadlineTimer(50)))
        tMainThreadCallQueue::Instance().RunPending();
    delete instance;
}

tBluetoothManagerThread::tBluetoothManagerThread()
{
    setObjectName(QStringLiteral("Bluetooth manager"));
}

tBluetoothManagerThread::~tBluetoothManagerThread()
{
    if (isRunning()) {
        quit();
        wait();
    }
}

void tBluetoothManagerThread::run()
{
    mBluetoothManager = tBluetoothStack::CreateManager();
    mBluetoothManager->OnDeviceFound = [this](tBluetoothRadio *pRadio, tBluetoothAddress pAddress) {
        HandleDeviceFound(pRadio, pAddress);
    };
    mBluetoothManager->OnNumericComparison =
        [this](tBluetoothRadio *pRadio, tBluetoothAddress pAddress, quint32 pNumber, bool &pConfirm) {
            HandleNumericComparison(pRadio, pAddress, pNumber, pConfirm);
        };
    // Without an adapter the manager simply has no radios.
    mBluetoothManager->Open();
    {
        std::lock_guard<std::mutex> lock(mReadyMutex);
        mReady = true;
    }
    mReadyCondition.notify_all();

    exec();

    mBluetoothManager->Close();
    mBluetoothManager.reset();
}

tBluetoothRadio *tBluetoothManagerThread::GetFirstAvailableRadio() const
{
    if (!mBluetoothManager)
        return nullptr;
    for (int index = 0; index < mBluetoothManager->RadioCount(); ++index) {
        tBluetoothRadio *radio = mBluetoothManager->Radio(index);
        if (radio != nullptr && radio->Available())
            return radio;
    }
    return nullptr;
}

void tBluetoothManagerThread::BeforeDiscover()
{
    std::lock_guard<std::mutex> lock(mMutex);
    FDiscoveredDevices.clear();
}

tDiscoveredDeviceInfos tBluetoothManagerThread::DiscoveredDevices() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return FDiscoveredDevices;
}

void tBluetoothManagerThread::SetNumericComparisonCallback(tPairingNumberComparisonNotification pCallback)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mNumericComparisonCallback = std::move(pCallback);
}

void tBluetoothManagerThread::SetDeviceFoundCallback(tDeviceFoundNotification pCallback)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mDeviceFoundCallback = std::move(pCallback);
}

void tBluetoothManagerThread::HandleDeviceFound(tBluetoothRadio *pRadio, tBluetoothAddress pAddress)
{
    tDeviceFoundNotification callback;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (const tDiscoveredDeviceInfo &known : FDiscoveredDevices)
            if (known.DeviceAddress == pAddress)
                return;
        callback = mDeviceFoundCallback;
    }
    const tDiscoveredDeviceInfo device = tDiscoveredDeviceInfo::Create(pRadio, pAddress);
    if (callback)
        tMainThreadCallQueue::Instance().Call([&] { callback(device); });
    // A device whose type is unknown is reported but not kept.
    if (device.DeviceType != dtUnknown) {
        std::lock_guard<std::mutex> lock(mMutex);
        for (const tDiscoveredDeviceInfo &known : FDiscoveredDevices)
            if (known.DeviceAddress == pAddress)
                return;
        FDiscoveredDevices.append(device);
    }
}

void tBluetoothManagerThread::HandleNumericComparison(tBluetoothRadio *, tBluetoothAddress, quint32 pNumber,
                                                      bool &pConfirm)
{
    std::lock_guard<std::mutex> pairingLock(PairingLock);
    tPairingNumberComparisonNotification callback;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        callback = mNumericComparisonCallback;
    }
    if (!callback)
        return;
    mPairingNumber = pNumber;
    mPairingNumberCorrect = false;
    // The prompt runs on the main thread; the pairing waits for the answer.
    tMainThreadCallQueue::Instance().Call([&] { callback(mPairingNumber, mPairingNumberCorrect); });
    pConfirm = mPairingNumberCorrect;
}

#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"

#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>

tVirtualAir &tVirtualAir::Instance()
{
    static tVirtualAir instance;
    return instance;
}

tVirtualAir::tVirtualAir()
{
    mThread = new QThread();
    mThread->setObjectName(QStringLiteral("virtual Bluetooth air"));
    mContext = new QObject();
    mContext->moveToThread(mThread);
    QObject::connect(mThread, &QThread::finished, mContext, &QObject::deleteLater);
    mThread->start();
    // The air thread ends with the application, before static objects go away.
    qAddPostRoutine([] { tVirtualAir::Instance().Stop(); });
}

tVirtualAir::~tVirtualAir()
{
    Stop();
}

void tVirtualAir::Stop()
{
    if (mThread == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mDevices.clear();
    }
    mThread->quit();
    mThread->wait();
    delete mThread;
    mThread = nullptr;
    mContext = nullptr;
}

void tVirtualAir::AddDevice(const std::shared_ptr<tVirtualDevice> &pDevice)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mDevices.contains(pDevice))
        mDevices.append(pDevice);
}

void tVirtualAir::RemoveDevice(const std::shared_ptr<tVirtualDevice> &pDevice)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mDevices.removeAll(pDevice);
    }
    if (pDevice)
        pDevice->DropLink();
}

void tVirtualAir::RemoveAllDevices()
{
    QList<std::shared_ptr<tVirtualDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        devices.swap(mDevices);
    }
    for (const auto &device : devices)
        device->DropLink();
}

QList<std::shared_ptr<tVirtualDevice>> tVirtualAir::Devices() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDevices;
}

std::shared_ptr<tVirtualDevice> tVirtualAir::FindDevice(tBluetoothAddress pAddress) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    for (const auto &device : mDevices)
        if (device->Address() == pAddress)
            return device;
    return nullptr;
}

bool tVirtualAir::AdapterPresent() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mAdapterPresent;
}

void tVirtualAir::SetAdapterPresent(bool pPresent)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mAdapterPresent = pPresent;
}

bool tVirtualAir::AdapterAvailable() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mAdapterAvailable;
}

void tVirtualAir::SetAdapterAvailable(bool pAvailable)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mAdapterAvailable = pAvailable;
}

double tVirtualAir::TimeScale() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mTimeScale;
}

void tVirtualAir::SetTimeScale(double pScale)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mTimeScale = pScale;
}

void tVirtualAir::Post(std::function<void()> pCall, int pDelayMs)
{
    QObject *context = mContext;
    if (context == nullptr)
        return;
    QMetaObject::invokeMethod(
        context,
        [context, pDelayMs, call = std::move(pCall)]() mutable {
            if (pDelayMs <= 0)
                call();
            else
                QTimer::singleShot(pDelayMs, context, std::move(call));
        },
        Qt::QueuedConnection);
}

void tVirtualAir::Run(const std::function<void()> &pCall)
{
    if (IsAirThread() || mContext == nullptr) {
        pCall();
        return;
    }
    QMetaObject::invokeMethod(mContext, pCall, Qt::BlockingQueuedConnection);
}

bool tVirtualAir::IsAirThread() const
{
    return QThread::currentThread() == mThread;
}

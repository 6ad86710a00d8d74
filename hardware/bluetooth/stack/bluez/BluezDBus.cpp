#include "hardware/bluetooth/stack/bluez/BluezDBus.h"

#include "core/EndSignals.h"
#include "core/WaitKeepAlive.h"
#include "hardware/bluetooth/stack/DeliveryQueue.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>

namespace BluezDBus {

QDBusConnection Bus()
{
    return QDBusConnection::systemBus();
}

void RegisterTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<tInterfaceMap>();
        qDBusRegisterMetaType<tManagedObjects>();
        return true;
    }();
    (void)registered;
}

QDBusMessage Await(const QDBusMessage &pCall, int pTimeoutMs)
{
    if (tEndSignals::Requested())
        return pCall.createErrorReply(EndedError, QStringLiteral("not sent: the program ends"));
    const QDBusPendingCall pending = Bus().asyncCall(pCall, pTimeoutMs);
    // The bus's own thread takes the answer in; this one looks for it after slices that start short (BlueZ answers
    // its queries within a millisecond or two) and grow to a keep-alive's slice. The call's time-out ends the wait
    // on the bus's side too: then the answer is an error.
    int sliceMs = 1;
    while (!pending.isFinished()) {
        if (tEndSignals::Requested())
            return pCall.createErrorReply(EndedError, QStringLiteral("left: the program ends"));
        std::this_thread::sleep_for(std::chrono::milliseconds(sliceMs));
        sliceMs = std::min(2 * sliceMs, tWaitKeepAlive::cKeepAliveSliceMs);
    }
    return pending.reply();
}

bool ManagedObjects(tManagedObjects &pObjects)
{
    RegisterTypes();
    pObjects.clear();
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), ObjectManagerInterface,
                                                       QStringLiteral("GetManagedObjects"));
    const QDBusReply<tManagedObjects> reply = Await(call, 5000);
    if (!reply.isValid())
        return false;
    pObjects = reply.value();
    return true;
}

QString DevicePath(const QString &pAdapterPath, tBluetoothAddress pAddress)
{
    return pAdapterPath + QStringLiteral("/dev_") + BluetoothAddressToText(pAddress).replace(QLatin1Char(':'), QLatin1Char('_'));
}

tBluetoothAddress AddressFromDevicePath(const QString &pPath)
{
    const int at = pPath.lastIndexOf(QStringLiteral("/dev_"));
    if (at < 0)
        return -1;
    QString text = pPath.mid(at + 5);
    return BluetoothAddressFromText(text.replace(QLatin1Char('_'), QLatin1Char(':')));
}

tBluetoothResult ResultFromError(const QString &pErrorName)
{
    if (pErrorName == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")
        || pErrorName == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")
        || pErrorName == QLatin1String("org.bluez.Error.DoesNotExist"))
        return tBluetoothResult::NotFound;
    if (pErrorName == QLatin1String("org.bluez.Error.AlreadyExists"))
        return tBluetoothResult::AlreadyPaired;
    if (pErrorName == QLatin1String("org.bluez.Error.AuthenticationRejected")
        || pErrorName == QLatin1String("org.bluez.Error.AuthenticationCanceled")
        || pErrorName == QLatin1String("org.bluez.Error.Rejected"))
        return tBluetoothResult::Refused;
    if (pErrorName == QLatin1String("org.freedesktop.DBus.Error.NoReply")
        || pErrorName == QLatin1String("org.bluez.Error.AuthenticationTimeout"))
        return tBluetoothResult::Timeout;
    if (pErrorName == QLatin1String("org.bluez.Error.InProgress"))
        return tBluetoothResult::Busy;
    return tBluetoothResult::Failed;
}

tBluetoothResult GetAll(const QString &pPath, const QString &pInterface, QVariantMap &pProperties)
{
    pProperties.clear();
    QDBusMessage call = QDBusMessage::createMethodCall(Service, pPath, PropertiesInterface, QStringLiteral("GetAll"));
    call << pInterface;
    const QDBusReply<QVariantMap> reply = Await(call, 5000);
    if (!reply.isValid())
        return ResultFromError(reply.error().name());
    pProperties = reply.value();
    return tBluetoothResult::Ok;
}

tBluetoothResult Call(const QString &pPath, const QString &pInterface, const QString &pMethod,
                      const QVariantList &pArguments, int pTimeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, pPath, pInterface, pMethod);
    call.setArguments(pArguments);
    const QDBusMessage reply = Await(call, pTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return ResultFromError(reply.errorName());
    return tBluetoothResult::Ok;
}

void RunOn(QObject *pContext, const std::function<void()> &pCall)
{
    if (pContext == nullptr || QThread::currentThread() == pContext->thread()) {
        pCall();
        return;
    }
    // The main thread must not simply block: the thread it waits for may itself be waiting for the main thread
    // (a device report or a pairing prompt handed over meanwhile). So it runs such calls while it waits. No
    // thread waits for a thread that has ended (a blocking queued call would wait for ever there); the call
    // itself is bounded by the bus calls' own time-outs.
    const bool mainThread = tMainThreadCallQueue::IsMainThread();
    const std::shared_ptr<tDeliveryQueue> queue = tDeliveryQueue::ForCurrentThread();
    auto done = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(
        pContext,
        [&pCall, done, queue] {
            pCall();
            done->store(true);
            queue->Wake();
        },
        Qt::QueuedConnection);
    QThread *thread = pContext->thread();
    while (!done->load()) {
        if (mainThread)
            tMainThreadCallQueue::Instance().RunPending();
        if (done->load())
            break;
        // A thread that has ended runs nothing any more.
        if (thread == nullptr || thread->isFinished())
            break;
        queue->WaitForWake(100);
    }
}

} // namespace BluezDBus

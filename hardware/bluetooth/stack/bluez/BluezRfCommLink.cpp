/*
 * Runs a QBluetoothSocket on the manager thread. The constructor makes a worker object and a
 * single-shot timer there, and DoConnect queues the socket's creation and its connect. The
 * socket's signals move the atomic state from Idle to Connecting to Connected and back to Idle,
 * and the calling threads read the same state. Finish and Closed change the state atomically, so
 * each connect or close is reported once. The destructor clears the sink before freeing the
 * worker, so signals that arrive late reach nobody.
 */
#include "hardware/bluetooth/stack/bluez/BluezRfCommLink.h"

#include "hardware/bluetooth/stack/bluez/BluezBluetoothRadio.h"
#include "hardware/bluetooth/stack/bluez/BluezDBus.h"
#include "hardware/bluetooth/stack/bluez/BluezLinkSink.h"

#include <QBluetoothAddress>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QTimer>

tBluezRfCommLink::tBluezRfCommLink(tBluezBluetoothRadio *pRadio)
    : mRadio(pRadio), mSink(std::make_shared<tBluezLinkSink>())
{
    // The event runs at once on the manager thread; the sink only lets the destructor cut off
    // events still on their way.
    mSink->Set([this](std::function<void()> pEvent) { pEvent(); });
    // Write relies on RunOn waiting, so mWorker exists when the constructor returns and DoConnect
    // can queue onto it.
    BluezDBus::RunOn(mRadio->Context(), [this] {
        mWorker = new QObject();
        mTimer = new QTimer(mWorker);
        mTimer->setSingleShot(true);
        QObject::connect(mTimer, &QTimer::timeout, mWorker, [this] {
            // A time-out that fires after the connect is settled is ignored.
            if (mState.load() != Connecting)
                return;
            if (mSocket)
                mSocket->abort();
            Finish(tBluetoothResult::Timeout);
        });
    });
}

tBluezRfCommLink::~tBluezRfCommLink()
{
    // Cleared first, so events already queued on the manager thread no longer reach this link.
    mSink->Clear();
    BluezDBus::RunOn(mRadio->Context(), [this] {
        // Freeing the socket closes a connection that is still open.
        delete mWorker;
        mWorker = nullptr;
        mSocket = nullptr;
    });
}

void tBluezRfCommLink::Finish(tBluetoothResult pResult)
{
    int expected = Connecting;
    // Only a Connecting link changes state. Ok leads to Connected and any other result to Idle. A
    // second report for the same attempt finds the state changed and is dropped.
    if (!mState.compare_exchange_strong(expected, pResult == tBluetoothResult::Ok ? Connected : Idle))
        return;
    mTimer->stop();
    mSink->Raise([this, pResult] { RaiseConnect(pResult); });
}

void tBluezRfCommLink::Closed()
{
    // What the state was decides the report: a close while connecting is a failed connect, a close
    // while connected is a disconnect, and a close while Idle reports nothing, so errorOccurred
    // followed by disconnected reports once.
    const int was = mState.exchange(Idle);
    if (was == Connecting) {
        mTimer->stop();
        mSink->Raise([this] { RaiseConnect(tBluetoothResult::Failed); });
    } else if (was == Connected) {
        mSink->Raise([this] { RaiseDisconnect(tBluetoothResult::NotConnected); });
    }
}

tBluetoothResult tBluezRfCommLink::DoConnect(tBluetoothRadio *pRadio)
{
    // Only this link's own radio is accepted.
    if (pRadio != mRadio || !mRadio->Available())
        return tBluetoothResult::NoRadio;
    int expected = Idle;
    // A connect while already connecting or connected gets Busy.
    if (!mState.compare_exchange_strong(expected, Connecting))
        return tBluetoothResult::Busy;
    // The settings are copied on the calling thread, so the queued call does not read members
    // later.
    const QBluetoothAddress address(static_cast<quint64>(mAddress));
    const QBluetoothUuid service(mServiceUuid);
    const bool authenticate = mAuthentication;
    const int timeoutMs = static_cast<int>(mTimeoutMs);
    QMetaObject::invokeMethod(
        mWorker,
        [this, address, service, authenticate, timeoutMs] {
            // Frees any socket left from an earlier connect, together with its connections.
            delete mSocket;
            mSocket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, mWorker);
            mSocket->setPreferredSecurityFlags(authenticate
                                                   ? QBluetooth::SecurityFlags(QBluetooth::Security::Authentication)
                                                         | QBluetooth::Security::Encryption
                                                   : QBluetooth::SecurityFlags(QBluetooth::Security::NoSecurity));
            // The handlers capture this socket rather than the member.
            QBluetoothSocket *socket = mSocket;
            QObject::connect(socket, &QBluetoothSocket::connected, mWorker, [this] { Finish(tBluetoothResult::Ok); });
            QObject::connect(socket, &QBluetoothSocket::errorOccurred, mWorker, [this, socket] {
                // Errors count only during the connect; once connected, the disconnected signal
                // reports the close.
                if (mState.load() == Connecting) {
                    socket->abort();
                    Closed();
                }
            });
            QObject::connect(socket, &QBluetoothSocket::disconnected, mWorker, [this] { Closed(); });
            QObject::connect(socket, &QBluetoothSocket::readyRead, mWorker, [this, socket] {
                const QByteArray data = socket->readAll();
                if (!data.isEmpty())
                    mSink->Raise([this, data] { RaiseData(data); });
            });
            // With a zero or negative time-out no timer runs, and the connect waits as long as
            // BlueZ does.
            if (timeoutMs > 0)
                mTimer->start(timeoutMs);
            socket->connectToService(address, service);
        },
        Qt::QueuedConnection);
    // Ok only means the connect was queued; the outcome arrives through RaiseConnect.
    return tBluetoothResult::Ok;
}

tBluetoothResult tBluezRfCommLink::Disconnect()
{
    if (mState.load() == Idle)
        return tBluetoothResult::NotConnected;
    QMetaObject::invokeMethod(
        mWorker,
        [this] {
            // Nothing open: Closed still runs, so a link that was connecting reports a failed
            // connect.
            if (mSocket == nullptr || mSocket->state() == QBluetoothSocket::SocketState::UnconnectedState) {
                Closed();
                return;
            }
            mSocket->disconnectFromService();
            // A socket that closes at once may not report it.
            if (mSocket->state() == QBluetoothSocket::SocketState::UnconnectedState)
                Closed();
        },
        Qt::QueuedConnection);
    return tBluetoothResult::Ok;
}

tBluetoothResult tBluezRfCommLink::Write(const QByteArray &pData, qint64 &pWritten)
{
    pWritten = 0;
    if (mState.load() != Connected)
        return tBluetoothResult::NotConnected;
    // Stays -1 when there is no socket, which gives Failed.
    qint64 written = -1;
    BluezDBus::RunOn(mWorker, [&] {
        if (mSocket != nullptr)
            written = mSocket->write(pData);
    });
    if (written < 0)
        return tBluetoothResult::Failed;
    pWritten = written;
    return tBluetoothResult::Ok;
}

bool tBluezRfCommLink::IsConnected() const
{
    return mState.load() == Connected;
}

#pragma once

// A mocked BlueZ (python-dbusmock's bluez5 template extended by velk_bluez.py) on a private D-Bus that stands in
// for the system bus. Used by the tests of the BlueZ backend and of the windows that run on it.

#include "tests/support/ChildProcess.h"
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QSignalSpy>

class tBluezMock
{
public:
    static inline const QString MockInterface = QStringLiteral("org.velkqvt.BluezMock");

    // Starts the bus and the mock with pTemplate (the path of velk_bluez.py) and makes the private bus the
    // program's system bus. An empty text on success, else what failed.
    QString Start(const QString &pTemplate)
    {
        TestChildren::EndWithTest(mBus);
        TestChildren::EndWithTest(mBluez);
        mBus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
        if (!mBus.waitForStarted(5000) || !mBus.waitForReadyRead(5000))
            return QStringLiteral("dbus-daemon does not start");
        const QByteArray address = mBus.readLine().trimmed();
        if (address.isEmpty())
            return QStringLiteral("dbus-daemon tells no address");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");

        QDBusServiceWatcher watcher(QStringLiteral("org.bluez"), QDBusConnection::systemBus(),
                                    QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QString::fromUtf8(address));
        mBluez.setProcessEnvironment(environment);
        mBluez.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mBluez.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"), pTemplate});
        if (!mBluez.waitForStarted(5000))
            return QStringLiteral("python3-dbusmock does not start");
        if (!QDBusConnection::systemBus().interface()->isServiceRegistered(QStringLiteral("org.bluez"))
            && !registered.wait(15000))
            return QStringLiteral("the mocked BlueZ does not come up");
        if (Call(QStringLiteral("Prepare"), {QDBusConnection::systemBus().baseService()}).type()
            == QDBusMessage::ErrorMessage)
            return QStringLiteral("the mocked BlueZ refuses Prepare");
        return QString();
    }

    void Stop()
    {
        mBluez.kill();
        mBluez.waitForFinished(5000);
        mBus.kill();
        mBus.waitForFinished(5000);
    }

    static QDBusMessage Call(const QString &pMethod, const QVariantList &pArguments)
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"), MockInterface, pMethod);
        call.setArguments(pArguments);
        return QDBusConnection::systemBus().call(call, QDBus::Block, 10000);
    }

    // Puts an instrument into the mocked BlueZ; returns its object path.
    static QString AddInstrument(const QString &pAddress, const QString &pName, bool pClassic, bool pInRange,
                                 quint32 pNumber = 123456)
    {
        const QDBusMessage reply =
            Call(QStringLiteral("AddInstrument"), {pAddress, pName, pClassic, pInRange, pNumber});
        return reply.arguments().value(0).toString();
    }

private:
    QProcess mBus;
    QProcess mBluez;
};

/*
 * Registers this object on the system bus and with BlueZ's agent manager, then answers BlueZ's
 * pairing calls. A numeric comparison goes to the handler given at construction. PIN code, passkey
 * and bare authorization requests get a Rejected error, and the display, service and cancel calls
 * do nothing. Register must succeed before BlueZ calls in. Unregister undoes it, and a Release
 * from BlueZ marks the agent unregistered so that Unregister skips its calls.
 */
#include "hardware/bluetooth/stack/bluez/BluezPairingAgent.h"

#include "hardware/bluetooth/stack/bluez/BluezDBus.h"

#include <QDBusConnection>
#include <QDBusMessage>

tBluezPairingAgent::tBluezPairingAgent(std::function<bool(const QString &, quint32)> pConfirm)
    : mConfirm(std::move(pConfirm))
{
}

bool tBluezPairingAgent::Register()
{
    QDBusConnection bus = BluezDBus::Bus();
    if (!bus.isConnected())
        return false;
    // The object is exported first so that the path handed to RegisterAgent already answers.
    if (!bus.registerObject(ObjectPath, this, QDBusConnection::ExportAllSlots))
        return false;
    const QDBusObjectPath path(ObjectPath);
    const QString manager = QStringLiteral("org.bluez.AgentManager1");
    if (BluezDBus::Call(QStringLiteral("/org/bluez"), manager, QStringLiteral("RegisterAgent"),
                        {QVariant::fromValue(path), QStringLiteral("DisplayYesNo")}, 5000)
        != tBluetoothResult::Ok) {
        // A refused RegisterAgent undoes the export, so a later Register can export the path
        // again.
        bus.unregisterObject(ObjectPath);
        return false;
    }
    // The result is not checked: the agent counts as registered even if BlueZ does not make it the
    // default.
    BluezDBus::Call(QStringLiteral("/org/bluez"), manager, QStringLiteral("RequestDefaultAgent"),
                    {QVariant::fromValue(path)}, 5000);
    mRegistered = true;
    return true;
}

void tBluezPairingAgent::Unregister()
{
    if (!mRegistered)
        return;
    BluezDBus::Call(QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.AgentManager1"),
                    QStringLiteral("UnregisterAgent"), {QVariant::fromValue(QDBusObjectPath(ObjectPath))}, 2000);
    BluezDBus::Bus().unregisterObject(ObjectPath);
    mRegistered = false;
}

void tBluezPairingAgent::Reject()
{
    // Replies only to a call that came in over D-Bus; a local call does nothing.
    if (calledFromDBus())
        sendErrorReply(QStringLiteral("org.bluez.Error.Rejected"), QStringLiteral("Refused by the user"));
}

void tBluezPairingAgent::Release()
{
    // BlueZ has dropped the agent itself, so Unregister returns without calling UnregisterAgent.
    mRegistered = false;
}

QString tBluezPairingAgent::RequestPinCode(const QDBusObjectPath &)
{
    // Reject has already answered the call, so the returned value only fills the signature.
    Reject();
    return QString();
}

void tBluezPairingAgent::DisplayPinCode(const QDBusObjectPath &, const QString &) {}

quint32 tBluezPairingAgent::RequestPasskey(const QDBusObjectPath &)
{
    Reject();
    return 0;
}

void tBluezPairingAgent::DisplayPasskey(const QDBusObjectPath &, quint32, quint16) {}

void tBluezPairingAgent::RequestConfirmation(const QDBusObjectPath &pDevice, quint32 pPasskey)
{
    // With no handler, or a handler that returns false, the error is sent; otherwise the slot
    // returns normally and QtDBus sends an empty success reply.
    if (!mConfirm || !mConfirm(pDevice.path(), pPasskey))
        Reject();
}

void tBluezPairingAgent::RequestAuthorization(const QDBusObjectPath &)
{
    // A pairing without a number to compare is not what the instruments do: refused.
    Reject();
}

void tBluezPairingAgent::AuthorizeService(const QDBusObjectPath &, const QString &) {}

void tBluezPairingAgent::Cancel() {}

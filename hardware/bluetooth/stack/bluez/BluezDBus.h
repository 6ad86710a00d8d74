#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <functional>

class QObject;

// The BlueZ D-Bus names and the few calls the BlueZ backend makes directly. Every call goes over the one system
// bus connection of the process, the connection that the pairing agent is registered on: BlueZ asks the agent of
// the connection that called Pair.
namespace BluezDBus {

inline const QString Service = QStringLiteral("org.bluez");
inline const QString AdapterInterface = QStringLiteral("org.bluez.Adapter1");
inline const QString DeviceInterface = QStringLiteral("org.bluez.Device1");
inline const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString ObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");

using tInterfaceMap = QMap<QString, QVariantMap>;
using tManagedObjects = QMap<QDBusObjectPath, tInterfaceMap>;

QDBusConnection Bus();

// Registers the D-Bus types the backend reads; safe to call more than once.
void RegisterTypes();

// Every object BlueZ knows, with its interfaces and properties. False when BlueZ does not answer.
bool ManagedObjects(tManagedObjects &pObjects);

// Object path of a device below an adapter ("/org/bluez/hci0/dev_00_1A_7D_DA_71_13").
QString DevicePath(const QString &pAdapterPath, tBluetoothAddress pAddress);
// The address in a device path, -1 when the path is no device path.
tBluetoothAddress AddressFromDevicePath(const QString &pPath);

// All properties of one interface of an object; NotFound when BlueZ does not know the object.
tBluetoothResult GetAll(const QString &pPath, const QString &pInterface, QVariantMap &pProperties);

// Sends pCall and waits for BlueZ's answer, at most pTimeoutMs, as a blocking call does (nothing else runs on the
// waiting thread meanwhile), but in short slices (the bus tells no thread without an event loop of the answer): a
// program that is to end (core/EndSignals.h) stops waiting within one, with the error EndedError, and sends nothing
// once it is to end. Every call of the backend that waits for its answer goes through here.
QDBusMessage Await(const QDBusMessage &pCall, int pTimeoutMs);
inline const QString EndedError = QStringLiteral("org.velkqvt.Error.Ended");

// A plain method call that waits for the answer (Await). Ok, NotFound (unknown object), AlreadyPaired
// (org.bluez.Error.AlreadyExists) or Failed.
tBluetoothResult Call(const QString &pPath, const QString &pInterface, const QString &pMethod,
                      const QVariantList &pArguments = {}, int pTimeoutMs = 25000);

// Maps a BlueZ error name to a result.
tBluetoothResult ResultFromError(const QString &pErrorName);

// Runs pCall on the thread of pContext and waits for it (at once when already there).
void RunOn(QObject *pContext, const std::function<void()> &pCall);

} // namespace BluezDBus

Q_DECLARE_METATYPE(BluezDBus::tInterfaceMap)
Q_DECLARE_METATYPE(BluezDBus::tManagedObjects)

#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <functional>

// The BlueZ pairing agent of the program (org.bluez.Agent1, capability DisplayYesNo, registered as the default
// agent). A numeric comparison (RequestConfirmation) is put to the manager's handler; a refused number is answered
// with org.bluez.Error.Rejected. Pairing methods without a number to compare are refused. Lives on the manager
// thread; BlueZ calls it there.
class tBluezPairingAgent : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Agent1")

public:
    static inline const QString ObjectPath = QStringLiteral("/org/velkqvt/pairing_agent");

    // pConfirm(device path, number) answers whether the user accepted the number.
    explicit tBluezPairingAgent(std::function<bool(const QString &pDevicePath, quint32 pNumber)> pConfirm);

    // Registers the agent on the system bus and with BlueZ; false when BlueZ refused it.
    bool Register();
    void Unregister();

public slots:
    void Release();
    QString RequestPinCode(const QDBusObjectPath &pDevice);
    void DisplayPinCode(const QDBusObjectPath &pDevice, const QString &pPinCode);
    quint32 RequestPasskey(const QDBusObjectPath &pDevice);
    void DisplayPasskey(const QDBusObjectPath &pDevice, quint32 pPasskey, quint16 pEntered);
    void RequestConfirmation(const QDBusObjectPath &pDevice, quint32 pPasskey);
    void RequestAuthorization(const QDBusObjectPath &pDevice);
    void AuthorizeService(const QDBusObjectPath &pDevice, const QString &pUuid);
    void Cancel();

private:
    void Reject();

    std::function<bool(const QString &, quint32)> mConfirm;
    bool mRegistered = false;
};

#pragma once

// Device side of the virtual Bluetooth backend: what a simulated instrument (or a test) is made of. It needs
// nothing of the program's protocol or device code.

#include "hardware/bluetooth/stack/BluetoothTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class tVirtualLinkEndpoint;

// A remote device in the virtual air. Settings and the sending operations may be used from any thread; the
// protected hooks are called on the air thread (tVirtualAir), where a subclass may also start timers to answer
// late. Put it in range with tVirtualAir::AddDevice.
class tVirtualDevice : public std::enable_shared_from_this<tVirtualDevice>
{
public:
    // One characteristic of the device's GATT table. The handle is given out by SetGattServices.
    struct tCharacteristic
    {
        tGattUuid Uuid;
        bool Readable = true;
        bool Writable = true;
        bool Notifiable = false;
        QByteArray Value;
        quint16 Handle = 0;
    };

    struct tService
    {
        tGattUuid Uuid;
        QList<tCharacteristic> Characteristics;
        quint16 Handle = 0;
    };

    tVirtualDevice(tBluetoothAddress pAddress, const QString &pName, tBluetoothDeviceType pType);
    virtual ~tVirtualDevice();

    tVirtualDevice(const tVirtualDevice &) = delete;
    tVirtualDevice &operator=(const tVirtualDevice &) = delete;

    // Identity as an inquiry and the radio queries see it. An empty name cannot be read.
    tBluetoothAddress Address() const { return mAddress; }
    QString Name() const;
    void SetName(const QString &pName);
    tBluetoothDeviceType DeviceType() const;
    // The type the radio reports; dtUnknown makes the type query fail.
    void SetDeviceType(tBluetoothDeviceType pType);
    // The 24-bit class of device field; none makes the query fail.
    std::optional<quint32> ClassOfDevice() const;
    void SetClassOfDevice(std::optional<quint32> pClassOfDevice);
    // Classic service records (a classic device offers the serial port service by default); none makes the
    // service query fail.
    std::optional<tBluetoothServices> Services() const;
    void SetServices(std::optional<tBluetoothServices> pServices);
    // How often one inquiry or discovery reports the device: 0 = out of range, 2 = reported twice.
    int InquiryReports() const;
    void SetInquiryReports(int pReports);

    // Pairing. The number is shown for the numeric comparison; the pairing succeeds when the user confirms it and
    // the device accepts.
    bool IsPaired() const;
    void SetPaired(bool pPaired);
    quint32 PairingNumber() const;
    void SetPairingNumber(quint32 pNumber);
    bool AcceptsPairing() const;
    void SetAcceptsPairing(bool pAccepts);

    // Connection behaviour: a delay before the connect completes, a connect that fails, and a limit to the bytes
    // one classic write takes (-1: no limit).
    int ConnectDelayMs() const;
    void SetConnectDelayMs(int pDelayMs);
    bool ConnectFails() const;
    void SetConnectFails(bool pFails);
    int WriteLimit() const;
    void SetWriteLimit(int pLimit);
    // A device that refuses notifications on its characteristics.
    bool RefusesSubscription() const;
    void SetRefusesSubscription(bool pRefuses);

    // The GATT table, in the order the device reports it. Duplicates and missing characteristics are allowed.
    // Handles are given out in order, starting at 1.
    void SetGattServices(const QList<tService> &pServices);
    QList<tService> GattServices() const;
    // Handle of the first characteristic with this UUID, 0 when there is none.
    quint16 CharacteristicHandle(const tGattUuid &pUuid) const;
    QByteArray CharacteristicValue(quint16 pHandle) const;
    void SetCharacteristicValue(quint16 pHandle, const QByteArray &pValue);

    // Device to program. Each call is one delivery, so answers can be split or merged at will. False when no
    // link is connected (a notification also needs the program's subscription unless pUnasked is set, which
    // models a device that notifies without being asked).
    bool Send(const QByteArray &pData);
    bool Notify(quint16 pHandle, const QByteArray &pValue, bool pUnasked = false);
    // The radio link vanishes: the program sees a disconnect.
    void DropLink();

    bool IsRfCommConnected() const;
    bool IsGattConnected() const;

protected:
    // Hooks, called on the air thread.
    virtual void RfCommConnected() {}
    virtual void RfCommDataReceived(const QByteArray &pData) { (void)pData; }
    virtual void GattConnected() {}
    // The default stores the value in the table.
    virtual void CharacteristicWritten(quint16 pHandle, const tGattUuid &pUuid, const QByteArray &pValue);
    // The default answers the value stored in the table.
    virtual QByteArray CharacteristicRead(quint16 pHandle, const tGattUuid &pUuid);
    // The program closed the link or the link was dropped.
    virtual void LinkClosed() {}

private:
    friend class tVirtualBluetoothRadio;
    friend class tVirtualLinkBase;
    friend class tVirtualRfCommLink;
    friend class tVirtualGattLink;

    const tCharacteristic *FindCharacteristicLocked(quint16 pHandle) const;
    // Runs a hook on the air thread while the device still exists.
    void PostHook(std::function<void(tVirtualDevice &)> pHook, int pDelayMs = 0);
    bool AttachRfComm(const std::shared_ptr<tVirtualLinkEndpoint> &pEndpoint);
    bool AttachGatt(const std::shared_ptr<tVirtualLinkEndpoint> &pEndpoint);
    void Detach(const std::shared_ptr<tVirtualLinkEndpoint> &pEndpoint);

    const tBluetoothAddress mAddress;
    mutable std::mutex mMutex;
    QString mName;
    tBluetoothDeviceType mType;
    std::optional<quint32> mClassOfDevice;
    std::optional<tBluetoothServices> mServices;
    int mInquiryReports = 1;
    bool mPaired = false;
    quint32 mPairingNumber = 123456;
    bool mAcceptsPairing = true;
    int mConnectDelayMs = 0;
    bool mConnectFails = false;
    int mWriteLimit = -1;
    bool mRefusesSubscription = false;
    QList<tService> mGattServices;
    std::shared_ptr<tVirtualLinkEndpoint> mRfCommPeer;
    std::shared_ptr<tVirtualLinkEndpoint> mGattPeer;
};

#pragma once

#include "hardware/bluetooth/stack/GattLink.h"

#include <QList>
#include <QLowEnergyCharacteristic>
#include <QSet>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class QLowEnergyController;
class QLowEnergyService;
class QObject;
class QTimer;
class tBluezBluetoothRadio;
class tBluezLinkSink;

// A Low Energy link of the BlueZ backend: a QLowEnergyController on the manager thread. The connect counts as
// done once every service and its characteristics have been read from the device, so the reads that follow are
// answered from that reading. Characteristics get handles of their own, numbered in the order the device reports
// them (service first, then its characteristics), since Qt does not show the attribute handles.
class tBluezGattLink : public tGattLink
{
public:
    explicit tBluezGattLink(tBluezBluetoothRadio *pRadio);
    ~tBluezGattLink() override;

    tBluetoothResult Disconnect() override;
    bool IsConnected() const override;
    tBluetoothResult ReadServices(tGattServices &pServices) override;
    tBluetoothResult ReadCharacteristics(const tGattService &pService,
                                         tGattCharacteristics &pCharacteristics) override;
    tBluetoothResult WriteClientConfiguration(const tGattCharacteristic &pCharacteristic, bool pSubscribe) override;
    tBluetoothResult Subscribe(const tGattCharacteristic &pCharacteristic) override;
    tBluetoothResult ReadValue(const tGattCharacteristic &pCharacteristic, tGattCharacteristicValue &pValue) override;
    tBluetoothResult WriteValue(const tGattCharacteristic &pCharacteristic,
                                const tGattCharacteristicValue &pValue) override;

    // Longest wait for the answer to one read or write.
    static constexpr int OperationTimeoutMs = 10000;

protected:
    tBluetoothResult DoConnect(tBluetoothRadio *pRadio) override;

private:
    enum tState { Idle, Connecting, Connected };

    struct tEntry
    {
        QLowEnergyService *Service = nullptr;
        quint16 ServiceHandle = 0;
        QLowEnergyCharacteristic Characteristic;  // invalid for the entry of the service itself
        quint16 Handle = 0;
    };

    // One read or write waited for by the calling thread and answered on the manager thread.
    struct tPending
    {
        std::mutex Mutex;
        std::condition_variable Done;
        bool Finished = false;
        tBluetoothResult Result = tBluetoothResult::Timeout;
        QByteArray Value;
    };

    void Finish(tBluetoothResult pResult);
    void Closed();
    void ServiceStateChanged();
    void Complete(tBluetoothResult pResult, const QByteArray &pValue = {});
    const tEntry *FindEntry(quint16 pHandle) const;
    quint16 HandleOf(const QLowEnergyCharacteristic &pCharacteristic) const;
    static tGattUuid ToGattUuid(const QBluetoothUuid &pUuid);
    // Starts pStart on the manager thread and waits for Complete.
    tBluetoothResult Await(const std::function<void()> &pStart, QByteArray *pValue = nullptr);

    tBluezBluetoothRadio *mRadio;
    QObject *mWorker = nullptr;  // on the manager thread; owns controller, services and timer
    QLowEnergyController *mController = nullptr;
    QTimer *mTimer = nullptr;
    QList<QLowEnergyService *> mServices;
    QList<tEntry> mEntries;  // manager thread only, read by the calling thread through RunOn
    QSet<quint16> mSubscribed;
    std::shared_ptr<tBluezLinkSink> mSink;
    std::shared_ptr<tPending> mPending;
    std::mutex mPendingMutex;
    std::atomic<int> mState{Idle};
};

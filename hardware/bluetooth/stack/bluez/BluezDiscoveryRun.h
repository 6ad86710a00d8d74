#pragma once

#include "hardware/bluetooth/stack/BluetoothTypes.h"

#include <QDBusMessage>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

// One discovery through a BlueZ adapter for a fixed time. BlueZ keeps devices from earlier discoveries in its
// object tree, so only what happens during this run counts: a device object that appears, or a device whose
// signal strength (RSSI) is updated. Each device is reported once. Lives on the manager thread and deletes itself
// when it has finished.
class tBluezDiscoveryRun : public QObject
{
    Q_OBJECT

public:
    tBluezDiscoveryRun(const QString &pAdapterPath, tBluetoothDiscoverKind pKind, int pDurationMs,
                       std::function<void(tBluetoothAddress)> pFound, std::function<void()> pFinished);

    // A classic run that also reports Low Energy devices: BlueZ interleaves both kinds of scan for the run's time.
    // Set before Start.
    void SetLowEnergyToo(bool pLowEnergyToo) { mLowEnergyToo = pLowEnergyToo; }

    void Start();

    // The kind of a device from its BlueZ properties (a classic device carries a class of device; BlueZ's own
    // guess from the class is not used): dtUnknown without an address.
    static tBluetoothDeviceType TypeFromProperties(const QVariantMap &pProperties);

private slots:
    void OnInterfacesAdded(const QDBusMessage &pMessage);
    void OnPropertiesChanged(const QDBusMessage &pMessage);
    void Finish();

private:
    void Seen(const QString &pPath, const QVariantMap &pProperties);

    QString mAdapterPath;
    tBluetoothDiscoverKind mKind;
    int mDurationMs;
    std::function<void(tBluetoothAddress)> mFound;
    std::function<void()> mFinished;
    QSet<tBluetoothAddress> mReported;
    QTimer mTimer;
    bool mFinishedOnce = false;
    bool mLowEnergyToo = false;
};

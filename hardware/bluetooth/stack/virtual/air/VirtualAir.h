#pragma once

// Device side of the virtual Bluetooth backend: the air that simulated instruments are put into. Together with
// VirtualDevice.h it is all a simulator needs (library velk_bluetooth_air).
//
// A simulated instrument derives from tVirtualDevice, answers in its hooks and is put into the air:
//
//     class tMyVorla : public tVirtualDevice
//     {
//     public:
//         tMyVorla() : tVirtualDevice(0x0012A0000001, QStringLiteral("HTM4400 0815"), dtClassic) {}
//     protected:
//         void RfCommDataReceived(const QByteArray &pCommand) override { Send("1.0234\r"); }
//     };
//     tVirtualAir::Instance().AddDevice(std::make_shared<tMyVorla>());
//
// The program uses the virtual backend when tBluetoothStack::SetBackend(tBluetoothBackend::Virtual) was called
// (or VELKQVT_BLUETOOTH=virtual is set) before the Bluetooth manager thread starts.

#include "hardware/bluetooth/stack/BluetoothTypes.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class QObject;
class QThread;
class tVirtualDevice;

// The virtual air: the devices in range of the virtual adapter and the thread on which the devices run their
// hooks and timers. One per process; safe to use from any thread.
class tVirtualAir
{
public:
    static tVirtualAir &Instance();

    void AddDevice(const std::shared_ptr<tVirtualDevice> &pDevice);
    void RemoveDevice(const std::shared_ptr<tVirtualDevice> &pDevice);
    void RemoveAllDevices();
    QList<std::shared_ptr<tVirtualDevice>> Devices() const;
    std::shared_ptr<tVirtualDevice> FindDevice(tBluetoothAddress pAddress) const;

    // Whether the computer has a (virtual) adapter at all; read when the manager opens.
    bool AdapterPresent() const;
    void SetAdapterPresent(bool pPresent);
    // Whether the adapter can be used (switched on).
    bool AdapterAvailable() const;
    void SetAdapterAvailable(bool pAvailable);
    static constexpr tBluetoothAddress AdapterAddress = 0x00005E0001A1;

    // Factor applied to inquiry and discovery times (1 = real time; tests use less).
    double TimeScale() const;
    void SetTimeScale(double pScale);

    // Runs pCall on the air thread after pDelayMs.
    void Post(std::function<void()> pCall, int pDelayMs = 0);
    // Runs pCall on the air thread and returns its end (at once when called on the air thread).
    void Run(const std::function<void()> &pCall);
    bool IsAirThread() const;

    ~tVirtualAir();

private:
    tVirtualAir();
    void Stop();

    mutable std::mutex mMutex;
    QList<std::shared_ptr<tVirtualDevice>> mDevices;
    bool mAdapterPresent = true;
    bool mAdapterAvailable = true;
    double mTimeScale = 1.0;
    QThread *mThread = nullptr;
    QObject *mContext = nullptr;
};

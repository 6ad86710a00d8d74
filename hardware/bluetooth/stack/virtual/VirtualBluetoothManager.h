#pragma once

#include "hardware/bluetooth/stack/BluetoothManager.h"

#include <functional>
#include <memory>
#include <vector>

class QObject;
class tVirtualBluetoothRadio;

// Manager of the virtual backend: one virtual adapter when tVirtualAir says one is present. Its events are
// raised on the thread that created it (the manager thread).
class tVirtualBluetoothManager : public tBluetoothManager
{
public:
    tVirtualBluetoothManager();
    ~tVirtualBluetoothManager() override;

    tBluetoothResult Open() override;
    void Close() override;
    int RadioCount() const override;
    tBluetoothRadio *Radio(int pIndex) const override;

    // For the virtual radio: raise the manager's events on the manager thread.
    void RaiseDeviceFound(tBluetoothRadio *pRadio, tBluetoothAddress pAddress);
    void RaiseNumericComparison(tBluetoothRadio *pRadio, tBluetoothAddress pAddress, quint32 pNumber,
                                std::function<void(bool pConfirmed)> pDone);
    // Runs pCall on the manager thread after the events raised so far.
    void PostToManagerThread(std::function<void()> pCall);

private:
    QObject *mContext;
    std::vector<std::unique_ptr<tVirtualBluetoothRadio>> mRadios;
};

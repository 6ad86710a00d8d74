#include "hardware/bluetooth/stack/virtual/VirtualBluetoothRadio.h"

#include "core/EndSignals.h"

#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/VirtualBluetoothManager.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"
#include "hardware/bluetooth/stack/virtual/VirtualGattLink.h"
#include "hardware/bluetooth/stack/virtual/VirtualRfCommLink.h"

#include <condition_variable>
#include <mutex>

namespace {

bool Speaks(tBluetoothDeviceType pType, tBluetoothDiscoverKind pKind)
{
    if (pType == dtMixed)
        return true;
    return pKind == dkClassic ? pType == dtClassic : pType == dtBle;
}

int ScaledMs(double pMilliseconds)
{
    return static_cast<int>(pMilliseconds * tVirtualAir::Instance().TimeScale());
}

} // namespace

tVirtualBluetoothRadio::tVirtualBluetoothRadio(tVirtualBluetoothManager *pManager) : mManager(pManager) {}

QString tVirtualBluetoothRadio::Name() const
{
    return QStringLiteral("virtual adapter");
}

tBluetoothAddress tVirtualBluetoothRadio::Address() const
{
    return tVirtualAir::AdapterAddress;
}

bool tVirtualBluetoothRadio::Available() const
{
    return tVirtualAir::Instance().AdapterAvailable();
}

tBluetoothResult tVirtualBluetoothRadio::Discover(quint8 pTimeoutSeconds, tBluetoothDiscoverKind pKind)
{
    if (!Available())
        return tBluetoothResult::NoRadio;
    if (mDiscovering.exchange(true))
        return tBluetoothResult::Busy;
    for (const auto &device : tVirtualAir::Instance().Devices()) {
        if (!Speaks(device->DeviceType(), pKind) && device->DeviceType() != dtUnknown)
            continue;
        for (int report = 0; report < device->InquiryReports(); ++report)
            mManager->RaiseDeviceFound(this, device->Address());
    }
    // The end is reported through the manager thread too, after every found device.
    tVirtualAir::Instance().Post(
        [this] {
            mManager->PostToManagerThread([this] {
                mDiscovering = false;
                NotifyWaiters();
            });
        },
        ScaledMs(pTimeoutSeconds * 1000.0));
    return tBluetoothResult::Ok;
}

bool tVirtualBluetoothRadio::IsDiscovering() const
{
    return mDiscovering;
}

tBluetoothResult tVirtualBluetoothRadio::InquireClassic(quint8 pLength, QList<tBluetoothAddress> &pAddresses)
{
    return Inquire(pLength, false, pAddresses);
}

tBluetoothResult tVirtualBluetoothRadio::InquireClassicAndLowEnergy(quint8 pLength, QList<tBluetoothAddress> &pAddresses)
{
    return Inquire(pLength, true, pAddresses);
}

tBluetoothResult tVirtualBluetoothRadio::Inquire(quint8 pLength, bool pLowEnergyToo, QList<tBluetoothAddress> &pAddresses)
{
    pAddresses.clear();
    if (!Available())
        return tBluetoothResult::NoRadio;
    // An inquiry always takes its full length; it blocks the inquiring thread in the OS meanwhile, in slices: a
    // program that is to end does not wait for it.
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock<std::mutex> lock(mutex);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ScaledMs(pLength * 1280.0));
    while (!tEndSignals::Requested() && std::chrono::steady_clock::now() < end)
        never.wait_until(lock, std::min(end, std::chrono::steady_clock::now()
                                                 + std::chrono::milliseconds(tEndSignals::cLookMs)));
    for (const auto &device : tVirtualAir::Instance().Devices()) {
        const tBluetoothDeviceType type = device->DeviceType();
        if (device->InquiryReports() > 0 && (pLowEnergyToo || type == dtClassic || type == dtMixed || type == dtUnknown)
            && !pAddresses.contains(device->Address()))
            pAddresses.append(device->Address());
    }
    return tBluetoothResult::Ok;
}

tBluetoothResult tVirtualBluetoothRadio::GetRemoteName(tBluetoothAddress pAddress, QString &pName)
{
    pName.clear();
    const auto device = tVirtualAir::Instance().FindDevice(pAddress);
    if (!device)
        return tBluetoothResult::NotFound;
    pName = device->Name();
    return pName.isEmpty() ? tBluetoothResult::Failed : tBluetoothResult::Ok;
}

tBluetoothResult tVirtualBluetoothRadio::GetRemoteDeviceType(tBluetoothAddress pAddress, tBluetoothDeviceType &pType)
{
    pType = dtUnknown;
    const auto device = tVirtualAir::Instance().FindDevice(pAddress);
    if (!device)
        return tBluetoothResult::NotFound;
    pType = device->DeviceType();
    return pType == dtUnknown ? tBluetoothResult::Failed : tBluetoothResult::Ok;
}

tBluetoothResult tVirtualBluetoothRadio::GetRemoteServices(tBluetoothAddress pAddress, tBluetoothServices &pServices)
{
    pServices.clear();
    const auto device = tVirtualAir::Instance().FindDevice(pAddress);
    if (!device)
        return tBluetoothResult::NotFound;
    const auto services = device->Services();
    if (!services)
        return tBluetoothResult::Failed;
    pServices = *services;
    return tBluetoothResult::Ok;
}

tBluetoothResult tVirtualBluetoothRadio::GetRemoteClassOfDevice(tBluetoothAddress pAddress, quint32 &pClassOfDevice)
{
    pClassOfDevice = 0;
    const auto device = tVirtualAir::Instance().FindDevice(pAddress);
    if (!device)
        return tBluetoothResult::NotFound;
    const auto classOfDevice = device->ClassOfDevice();
    if (!classOfDevice)
        return tBluetoothResult::Failed;
    pClassOfDevice = *classOfDevice;
    return tBluetoothResult::Ok;
}

tBluetoothResult tVirtualBluetoothRadio::GetPaired(tBluetoothAddress pAddress, bool &pPaired)
{
    pPaired = false;
    const auto device = tVirtualAir::Instance().FindDevice(pAddress);
    if (!device)
        return tBluetoothResult::NotFound;
    pPaired = device->IsPaired();
    return tBluetoothResult::Ok;
}

tBluetoothResult tVirtualBluetoothRadio::Pair(tBluetoothAddress pAddress)
{
    if (!Available())
        return tBluetoothResult::NoRadio;
    const auto device = tVirtualAir::Instance().FindDevice(pAddress);
    if (!device)
        return tBluetoothResult::NotFound;
    if (device->IsPaired())
        return tBluetoothResult::AlreadyPaired;
    if (mPairing.exchange(true))
        return tBluetoothResult::Busy;
    SetLastPairingResult(tBluetoothResult::Failed);
    RunPairing(device, [this](bool pPaired) {
        SetLastPairingResult(pPaired ? tBluetoothResult::Ok : tBluetoothResult::Refused);
        mPairing = false;
        NotifyWaiters();
    });
    return tBluetoothResult::Ok;
}

void tVirtualBluetoothRadio::RunPairing(const std::shared_ptr<tVirtualDevice> &pDevice,
                                        std::function<void(bool)> pDone)
{
    tVirtualAir::Instance().Post([this, pDevice, done = std::move(pDone)]() mutable {
        mManager->RaiseNumericComparison(this, pDevice->Address(), pDevice->PairingNumber(),
                                         [pDevice, done = std::move(done)](bool pConfirmed) mutable {
                                             tVirtualAir::Instance().Post([pDevice, pConfirmed, done] {
                                                 const bool paired = pConfirmed && pDevice->AcceptsPairing();
                                                 if (paired)
                                                     pDevice->SetPaired(true);
                                                 done(paired);
                                             });
                                         });
    });
}

bool tVirtualBluetoothRadio::IsPairingInProgress() const
{
    return mPairing;
}

tBluetoothResult tVirtualBluetoothRadio::Unpair(tBluetoothAddress pAddress)
{
    const auto device = tVirtualAir::Instance().FindDevice(pAddress);
    if (!device || !device->IsPaired())
        return tBluetoothResult::NotFound;
    device->SetPaired(false);
    return tBluetoothResult::Ok;
}

std::unique_ptr<tRfCommLink> tVirtualBluetoothRadio::CreateRfCommLink()
{
    return std::make_unique<tVirtualRfCommLink>();
}

std::unique_ptr<tGattLink> tVirtualBluetoothRadio::CreateGattLink()
{
    return std::make_unique<tVirtualGattLink>();
}

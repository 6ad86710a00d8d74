/*
 * Builds command links. A serial link gets a longest-answer limit; a Vorla link uses RFCOMM or
 * GATT depending on the discovered device type and is always wrapped in a paced link; a Vorla can
 * also be looked up by address text, checking adapter, presence and name; and classic pairing gets
 * a plain RFCOMM client. Every Bluetooth path uses tVorla's terminator.
 */
#include "hardware/devices/LinkFactory.h"

#include "hardware/bluetooth/BluetoothGattClient.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/bluetooth/BluetoothRfCommClient.h"
#include "hardware/bluetooth/ComparableGattUuid.h"
#include "hardware/devices/Vorla.h"
#include "hardware/link/PacedCommandLink.h"
#include "hardware/protocol/LogDataHeaderReader.h"
#include "hardware/protocol/LogValue.h"
#include "hardware/serial/SerialCommandLink.h"
#include "hardware/serial/SerialPortNames.h"

namespace {
// The Vorla's UART-over-GATT characteristics: commands are written to the first, answers notified on the second; the
// pairing number is read from the third and confirmed on the fourth.
const tComparableGattUuid cVorlaGattCommandSend =
    tComparableGattUuid::FromText(QStringLiteral("6E400002-B5A3-F393-E0A9-E50E24DCCA9E"));
const tComparableGattUuid cVorlaGattCommandResponse =
    tComparableGattUuid::FromText(QStringLiteral("6E400003-B5A3-F393-E0A9-E50E24DCCA9E"));
const tComparableGattUuid cVorlaGattPairingNumber =
    tComparableGattUuid::FromText(QStringLiteral("6E400005-B5A3-F393-E0A9-E50E24DCCA9E"));
const tComparableGattUuid cVorlaGattPairingConfirm =
    tComparableGattUuid::FromText(QStringLiteral("6E400004-B5A3-F393-E0A9-E50E24DCCA9E"));
} // namespace

std::shared_ptr<iCommandLink> tLinkFactory::SerialLink(std::uint16_t pCOMNumber, std::int32_t pBaudrate, bool pRTS)
{
    // The limit below is computed in 64 bits, so multiplying the maximum record count by the
    // record size cannot overflow.
    auto link = std::make_shared<tSerialCommandLink>(pCOMNumber, pBaudrate, pRTS);
    // A transfer left by an earlier connection goes on for at most the largest log and its header.
    link->SetLongestAnswerBytes(std::uint64_t(tLogValue::cMaxLogValueCount) * tLogValue::cRecordSize +
                                tLogDataHeaderReader::cHeaderSize);
    return link;
}

QString tLinkFactory::SerialDevicePath(std::uint16_t pCOMNumber)
{
    return DevicePathForPortNumber(pCOMNumber);
}

std::unique_ptr<iCommandLink> tLinkFactory::VorlaLink(const tDiscoveredDeviceInfo &pDiscoveredDevice)
{
    // The answer terminator is the same on both transports; only the command side differs between
    // RFCOMM and GATT.
    const QByteArray terminator = tVorla::Terminator();
    std::unique_ptr<iCommandLink> link;
    // Only a plain classic device speaks RFCOMM; a dual-mode or unknown device is reached over Low Energy.
    if (pDiscoveredDevice.DeviceType == dtClassic) {
        link = std::make_unique<tBluetoothRfCommClient>(pDiscoveredDevice, terminator, terminator,
                                                        tVorla::cCommandTimeoutMs);
    } else {
        // A GATT command is one characteristic write: it needs no terminator.
        auto client = std::make_unique<tBluetoothGattClient>(pDiscoveredDevice, terminator, QByteArray(),
                                                             tVorla::cCommandTimeoutMs, cVorlaGattCommandSend,
                                                             cVorlaGattCommandResponse);
        // Pairing characteristics exist only on the GATT path and must be set before ownership
        // moves into the generic link.
        client->SetPairingConfirmation(cVorlaGattPairingNumber, cVorlaGattPairingConfirm);
        link = std::move(client);
    }
    // The paced link takes ownership of the transport and keeps cCommandGapMs between commands on
    // either path.
    return std::make_unique<tPacedCommandLink>(std::move(link), std::chrono::milliseconds(tVorla::cCommandGapMs));
}

std::unique_ptr<iCommandLink> tLinkFactory::VorlaLinkAt(const QString &pAddress, const QString &pNameFilter,
                                                       QString &pDeviceName)
{
    // An address equal to tBluetoothAddress(-1) means the text could not be parsed.
    const tBluetoothAddress address = BluetoothAddressFromText(pAddress);
    if (address == tBluetoothAddress(-1))
        throw eException(QStringLiteral("\"%1\" is no Bluetooth address").arg(pAddress));
    // The normalized text form of the address is used in every message below.
    const QString where = BluetoothAddressToText(address);
    tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
    if (radio == nullptr)
        throw eException(QStringLiteral("no Bluetooth adapter is available"));
    const tDiscoveredDeviceInfo info = tDiscoveredDeviceInfo::Create(radio, address, false);
    // A device is rejected here only when it has neither a name nor a known type, so an unnamed
    // device of known type passes.
    if (info.DeviceName.isEmpty() && info.DeviceType == dtUnknown)
        throw eException(QStringLiteral("%1 is not known to the Bluetooth adapter").arg(where));
    // The filter is a case-insensitive substring test and is skipped for an empty name, so an
    // unnamed device is accepted and pDeviceName becomes empty.
    if (!info.DeviceName.isEmpty() && !info.DeviceName.contains(pNameFilter, Qt::CaseInsensitive))
        throw eException(QStringLiteral("%1 is \"%2\", no %3").arg(where, info.DeviceName, pNameFilter));
    // pDeviceName is written only after every check passes; on any exception it is left untouched.
    pDeviceName = info.DeviceName;
    return VorlaLink(info);
}

std::unique_ptr<iLinkPairing> tLinkFactory::ClassicPairing(const tDiscoveredDeviceInfo &pDiscoveredDevice,
                                                           std::uint32_t pTimeoutMs)
{
    const QByteArray terminator = tVorla::Terminator();
    // Unlike VorlaLink, this always uses RFCOMM, uses the caller's time-out instead of
    // cCommandTimeoutMs, and adds no pacing.
    return std::make_unique<tBluetoothRfCommClient>(pDiscoveredDevice, terminator, terminator, pTimeoutMs);
}

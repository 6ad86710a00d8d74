#include "hardware/bluetooth/BluetoothGattClient.h"

#include "core/DictionaryErrors.h"
#include "hardware/bluetooth/stack/BluetoothRadio.h"
#include "hardware/bluetooth/stack/GattLink.h"

tBluetoothGattClient::tBluetoothGattClient(const tDiscoveredDeviceInfo &pDiscoveredDevice,
                                           const QByteArray &pMessageTerminatorRead,
                                           const QByteArray &pMessageTerminatorWrite,
                                           quint32 pCommandTimeoutMilliseconds,
                                           const tComparableGattUuid &pUuidCharacteristicCommandSend,
                                           const tComparableGattUuid &pUuidCharacteristicCommandResponse)
    : tBluetoothAbstractAPCClient(pDiscoveredDevice, pMessageTerminatorRead, pMessageTerminatorWrite,
                                  pCommandTimeoutMilliseconds),
      mUuidCharacteristicCommandSend(pUuidCharacteristicCommandSend),
      mUuidCharacteristicCommandResponse(pUuidCharacteristicCommandResponse)
{
    if (mRadio == nullptr)
        return;
    mClient = mRadio->CreateGattLink();
    mClient->SetAddress(pDiscoveredDevice.DeviceAddress);
    mClient->OnConnect = [this](tBluetoothResult) { HandleConnect(); };
    mClient->OnDisconnect = [this](tBluetoothResult) { HandleDisconnect(); };
    mClient->OnCharacteristicChanged = [this](quint16 pHandle, const tGattCharacteristicValue &pValue) {
        HandleCharacteristicChanged(pHandle, pValue);
    };
}

tBluetoothGattClient::~tBluetoothGattClient() = default;

void tBluetoothGattClient::SetPairingConfirmation(const tComparableGattUuid &pNumber,
                                                  const tComparableGattUuid &pConfirm)
{
    mConfirmPairing = true;
    mUuidPairingNumber = pNumber;
    mUuidPairingConfirm = pConfirm;
}

bool tBluetoothGattClient::Connect(std::uint32_t pTimeoutMilliseconds,
                                   const tPairingNumberComparisonNotification &pPairingCallback)
{
    if (!tBluetoothAbstractAPCClient::Connect(pTimeoutMilliseconds, pPairingCallback))
        return false;
    if (!mConfirmPairing)
        return true;
    // The instrument shows a number and takes the connection only once the same bytes come back.
    tGattCharacteristicValue value;
    if (!ReadCharacteristicValue(mUuidPairingNumber, value))
        return false;
    quint64 number = 0;
    for (qsizetype i = value.size() - 1; i >= 0; --i)
        number = (number << 8) | quint8(value.at(i));
    bool accepted = true;
    if (pPairingCallback)
        pPairingCallback(quint32(number), accepted);
    if (!accepted)
        return false;
    return WriteCharacteristicValue(mUuidPairingConfirm, value);
}

void tBluetoothGattClient::HandleCharacteristicChanged(quint16 pHandle, const tGattCharacteristicValue &pValue)
{
    // Only the response characteristic carries answers; the pairing characteristics and any other stay out.
    if (pHandle != 0 && pHandle == mCharacteristicResponse.Handle)
        AppendReceivedData(pValue);
}

bool tBluetoothGattClient::DoIsConnected()
{
    return mClient && mClient->IsConnected();
}

bool tBluetoothGattClient::DoWrite(const QByteArray &pData)
{
    // A command is never split: the whole command is one write, however long.
    return mClient && mCharacteristicSend.Handle != 0
        && mClient->WriteValue(mCharacteristicSend, pData) == tBluetoothResult::Ok;
}

bool tBluetoothGattClient::DoConnect(quint32)
{
    // The link's own connect time-out applies.
    return mClient && mClient->Connect(mRadio) == tBluetoothResult::Ok;
}

bool tBluetoothGattClient::DoDisconnect()
{
    return mClient && mClient->Disconnect() == tBluetoothResult::Ok;
}

bool tBluetoothGattClient::DoInitializeConnection()
{
    mCharacteristicSend.Handle = 0;
    mCharacteristicResponse.Handle = 0;
    // A second connect of the same client reads the device afresh instead of colliding with the first reading.
    mCharacteristics.clear();
    bool ok = true;

    tGattServices services;
    if (mClient->ReadServices(services) == tBluetoothResult::Ok) {
        for (const tGattService &service : services) {
            tGattCharacteristics characteristics;
            if (mClient->ReadCharacteristics(service, characteristics) != tBluetoothResult::Ok)
                continue;
            for (const tGattCharacteristic &characteristic : characteristics) {
                const tComparableGattUuid uuid(characteristic.Uuid);
                if (!mCharacteristics.emplace(uuid, characteristic).second)
                    throw eDuplicateKey(QStringLiteral("Duplicates not allowed"));
                if (uuid == mUuidCharacteristicCommandResponse) {
                    mCharacteristicResponse = characteristic;
                    ok = mClient->WriteClientConfiguration(characteristic, true) == tBluetoothResult::Ok
                      && mClient->Subscribe(characteristic) == tBluetoothResult::Ok;
                } else if (uuid == mUuidCharacteristicCommandSend) {
                    mCharacteristicSend = characteristic;
                }
            }
        }
    }
    return ok && mCharacteristicSend.Handle != 0 && mCharacteristicResponse.Handle != 0;
}

bool tBluetoothGattClient::ReadCharacteristicValue(const tComparableGattUuid &pUuid, tGattCharacteristicValue &pValue)
{
    pValue.clear();
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    const auto found = mCharacteristics.find(pUuid);
    if (found == mCharacteristics.end() || !mClient)
        return false;
    return mClient->ReadValue(found->second, pValue) == tBluetoothResult::Ok;
}

bool tBluetoothGattClient::WriteCharacteristicValue(const tComparableGattUuid &pUuid,
                                                    const tGattCharacteristicValue &pValue)
{
    std::lock_guard<std::recursive_mutex> lock(mCriticalSection);
    const auto found = mCharacteristics.find(pUuid);
    if (found == mCharacteristics.end() || !mClient)
        return false;
    return mClient->WriteValue(found->second, pValue) == tBluetoothResult::Ok;
}

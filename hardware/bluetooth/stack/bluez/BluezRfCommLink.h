#pragma once

#include "hardware/bluetooth/stack/RfCommLink.h"

#include <atomic>
#include <memory>

class QBluetoothSocket;
class QObject;
class QTimer;
class tBluezBluetoothRadio;
class tBluezLinkSink;

// A classic RFCOMM link of the BlueZ backend: a QBluetoothSocket to the service UUID, living on the manager
// thread. The connect is ended by the link's time-out if BlueZ does not answer by then.
class tBluezRfCommLink : public tRfCommLink
{
public:
    explicit tBluezRfCommLink(tBluezBluetoothRadio *pRadio);
    ~tBluezRfCommLink() override;

    tBluetoothResult Disconnect() override;
    tBluetoothResult Write(const QByteArray &pData, qint64 &pWritten) override;
    bool IsConnected() const override;

protected:
    tBluetoothResult DoConnect(tBluetoothRadio *pRadio) override;

private:
    enum tState { Idle, Connecting, Connected };

    void Finish(tBluetoothResult pResult);
    void Closed();

    tBluezBluetoothRadio *mRadio;
    QObject *mWorker = nullptr;         // on the manager thread; owns the socket and the timer
    QBluetoothSocket *mSocket = nullptr;
    QTimer *mTimer = nullptr;
    std::shared_ptr<tBluezLinkSink> mSink;
    std::atomic<int> mState{Idle};
};

#pragma once

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/devices/Customization.h"
#include "ui/common/FrmConfigBase.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TfrmVorlaIdentification;
}
class tVorla_KnowHow;

// The frame of a Vorla or VorlaSF6 instrument until its configuration pages exist: it connects while it is built,
// as every Vorla frame does (pairing with the code put to the user, connection within 20000 ms, identification,
// firmware version), and shows what the instrument said about itself. A failed connection is reported in a
// message box, and the window closes as soon as it is shown.
class TfrmVorlaIdentification : public TfrmConfigBase
{
    Q_OBJECT

public:
    static constexpr std::uint32_t cConnectTimeoutMs = 20000;

    TfrmVorlaIdentification(const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily,
                            QWidget *pParent = nullptr);
    // Disconnects and frees the instrument.
    ~TfrmVorlaIdentification() override;

    void DoParentFormShow(QWidget *Sender) override;

    bool ConnectError() const { return mConnectError; }
    // The identification answer, empty after a failed connection.
    const QString &Identification() const { return mIdentification; }

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    void Connect();
    void ShowIdentification();

    std::unique_ptr<Ui::TfrmVorlaIdentification> ui;
    tDiscoveredDeviceInfo mDiscoveredDevice;
    tDevice mFamily;
    std::unique_ptr<tVorla_KnowHow> mDevice;
    bool mConnectError = false;
    QString mIdentification;
    QString mSerialNumber;
    QString mFirmwareVersion;
};

#include "ui/vorla/FrmVorlaIdentification.h"

#include "core/Exception.h"
#include "hardware/devices/Vorla_KnowHow.h"
#include "ui/bluetooth/BluetoothMonitor.h"
#include "ui/bluetooth/PairingPrompt.h"
#include "ui/common/MessageBoxes.h"
#include "ui_FrmVorlaIdentification.h"

#include <QApplication>
#include <QScopeGuard>

TfrmVorlaIdentification::TfrmVorlaIdentification(const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily,
                                                 QWidget *pParent)
    : TfrmConfigBase(pParent),
      ui(std::make_unique<Ui::TfrmVorlaIdentification>()),
      mDiscoveredDevice(pDiscoveredDevice),
      mFamily(pFamily)
{
    ui->setupUi(this);
    QFont heading = ui->lblHeading->font();
    heading.setBold(true);
    heading.setPixelSize(19);
    ui->lblHeading->setFont(heading);
    Connect();
    ShowIdentification();
}

TfrmVorlaIdentification::~TfrmVorlaIdentification()
{
    if (mDevice)
        mDevice->Disconnect();
}

void TfrmVorlaIdentification::Connect()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QString error;
    try {
        mDevice = std::make_unique<tVorla_KnowHow>(mDiscoveredDevice);
        // A classic instrument is paired now, with the code put to the user; a Low Energy one confirms its code
        // on connecting.
        if (!mDevice->PairDevice(PairingPrompt(this)))
            throw eException(QStringLiteral("Pairing error"));
        if (!mDevice->Connect(cConnectTimeoutMs))
            throw eException(QStringLiteral("Connecting error"));
        mIdentification = mDevice->IDN();
        mFirmwareVersion = mDevice->GetFWVersionAWE();
        mSerialNumber = mDevice->GetSerialnumber();
    } catch (const eException &e) {
        error = e.Message();
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
    }
    if (error.isNull())
        return;
    mConnectError = true;
    mIdentification.clear();
    // The frame is not on screen yet; the message goes in front of the window the user works in.
    ShowMessage(QApplication::activeWindow(), tr("Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert und das "
                         "Gerät in Reichweite ist.")
                          + QLatin1Char('\n') + QLatin1Char('(') + error + QLatin1Char(')'));
}

void TfrmVorlaIdentification::ShowIdentification()
{
    ui->lblHeading->setText(mConnectError ? tr("Nicht verbunden") : DeviceModelNames[mFamily]);
    ui->lblIdentification->setText(mIdentification);
    ui->lblSerialNumber->setText(mSerialNumber);
    ui->lblFirmware->setText(mFirmwareVersion);
    ui->lblDevice->setText(QStringLiteral("%1 (%2)").arg(mDiscoveredDevice.DeviceName,
                                                         TBluetoothMonitor::AddressText(mDiscoveredDevice.DeviceAddress)));
    ui->lblLink->setText(mDevice && mDevice->IsLowEnergy() ? tr("Bluetooth Low Energy") : tr("Bluetooth"));
}

void TfrmVorlaIdentification::DoParentFormShow(QWidget *Sender)
{
    if (mConnectError)
        RequestClose(Sender);
}

void TfrmVorlaIdentification::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ShowIdentification();
    }
    TfrmConfigBase::changeEvent(pEvent);
}

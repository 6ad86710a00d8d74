/*
 * Runs the modal dialog that asks for an instrument's serial port. The constructor fills the
 * link-type list from the device's family and fixes the baud rate field. accept stores the chosen
 * port and rate in the fields the caller reads after Execute returns true. A language change
 * rebuilds the texts and keeps the port that was chosen.
 */
#include "ui/tesmo/Verbindungsaufbau.h"

#include "ui/common/MessageBoxes.h"
#include "ui/common/WindowPlacement.h"
#include "ui_Verbindungsaufbau.h"

tVerbindungsaufbau::tVerbindungsaufbau(tDevice pDevice, QWidget *pParent)
    : QDialog(pParent), ui(std::make_unique<Ui::tVerbindungsaufbau>()), mDevice(pDevice)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The entry shows the instrument and the Linux device, so a person recognises the port.
    ui->cmbComPort->SetShowFriendlyName(true);
    // The rate is set to 115200 and the field is disabled, so the user cannot change the value
    // that accept reads back.
    ui->edtBaudrate->SetValueType(tValueType::vtUInt);
    ui->edtBaudrate->SetValueInc(1);
    ui->edtBaudrate->SetValue(115200);
    ui->edtBaudrate->setEnabled(false);
    FillVerbindungsart();
    connect(ui->btnOk, &QPushButton::clicked, this, &tVerbindungsaufbau::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &tVerbindungsaufbau::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

tVerbindungsaufbau::~tVerbindungsaufbau() = default;

void tVerbindungsaufbau::FillVerbindungsart()
{
    ui->cmbVerbindungsart->clear();
    // Only one entry is added, and wireless is checked first. A device in neither set leaves the
    // list empty.
    if (WirelessDevices.Contains(mDevice))
        ui->cmbVerbindungsart->addItem(tr("Wireless"), int(tVerbindungsart::Wireless));
    else if (USBDevices.Contains(mDevice))
        ui->cmbVerbindungsart->addItem(tr("USB"), int(tVerbindungsart::USB));
    ui->cmbVerbindungsart->setCurrentIndex(0);
}

void tVerbindungsaufbau::SetComPort(int pPortNumber)
{
    ui->cmbComPort->SetPortNumber(pPortNumber);
}

bool tVerbindungsaufbau::Execute()
{
    return exec() == QDialog::Accepted;
}

void tVerbindungsaufbau::accept()
{
    const int port = ui->cmbComPort->PortNumber();
    // -1 means no port is selected. Returning before QDialog::accept keeps the dialog open and
    // leaves FComport and FBaudrate unchanged.
    if (port == -1) {
        ShowMessage(this, tr("Kein Gerät ausgewählt!"));
        return;
    }
    FComport = port;
    FBaudrate = static_cast<quint32>(ui->edtBaudrate->Value().toLongLong());
    QDialog::accept();
}

void tVerbindungsaufbau::showEvent(QShowEvent *pEvent)
{
    QDialog::showEvent(pEvent);
    CenterOnMainWindow(this);
}

void tVerbindungsaufbau::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The port is read before retranslating and refilling and is set again afterwards, so a
        // language change keeps the user's choice. Only a positive number is put back.
        const int port = ui->cmbComPort->PortNumber();
        FillVerbindungsart();
        if (port > 0)
            ui->cmbComPort->SetPortNumber(port);
    }
    QDialog::changeEvent(pEvent);
}

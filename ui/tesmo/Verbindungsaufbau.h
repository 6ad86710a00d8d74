#pragma once

#include "hardware/devices/Customization.h"

#include <QDialog>

#include <memory>

namespace Ui {
class tVerbindungsaufbau;
}

// Link type of a family.
enum class tVerbindungsart
{
    Wireless = 0,
    USB = 1,
};

// Which family is reached over which link.
inline constexpr tDeviceSet WirelessDevices{tDevice::Vorla};
inline constexpr tDeviceSet USBDevices{tDevice::Tesmo};

// The connection dialog: asks on which COM port the instrument hangs. Returns the port number and the baud rate,
// which is fixed at 115200 for the Tesmo. OK without a port keeps the dialog open with "Kein Gerät ausgewählt!".
class tVerbindungsaufbau : public QDialog
{
    Q_OBJECT

public:
    explicit tVerbindungsaufbau(tDevice pDevice, QWidget *pParent = nullptr);
    ~tVerbindungsaufbau() override;

    // Chooses a port in advance (the simulated instrument of --simulate); a port that is not listed changes nothing.
    void SetComPort(int pPortNumber);

    // Shows the dialog modally; true when it closed with OK.
    bool Execute();

    tVerbindungsart Verbindungsart() const { return FVerbindungsart; }
    // Port number (1 = COM1) and baud rate chosen; valid after Execute returned true.
    int ComPort() const { return FComport; }
    quint32 Baudrate() const { return FBaudrate; }

    void accept() override;

protected:
    void changeEvent(QEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;

private:
    void FillVerbindungsart();

    std::unique_ptr<Ui::tVerbindungsaufbau> ui;
    tDevice mDevice;
    tVerbindungsart FVerbindungsart = tVerbindungsart::Wireless;
    int FComport = 0;
    quint32 FBaudrate = 0;
};

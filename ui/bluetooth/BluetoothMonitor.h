#pragma once

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TBluetoothMonitor;
}
class QAction;
class QMenu;
class QPushButton;
class QTreeWidget;
class tBluetoothDiscoveryLegacyClassicAsync;
class tBluetoothRadio;
class iLinkPairing;

// "Wireless Monitor": the user picks the Bluetooth instrument to configure. An inquiry runs in the background on a
// thread of its own (a classic inquiry while the radio also listens for Low Energy devices, so instruments that
// speak only Low Energy are found too); the list shows the devices whose name contains the family's name filter.
// The context menu pairs or unpairs the selected device; a pairing puts the code to compare to the user.
class TBluetoothMonitor : public QDialog
{
    Q_OBJECT

public:
    // Inquiry length in units of 1.28 s: about 6.4 s.
    static constexpr quint8 cInquiryLength = 5;
    // Command time-out of the client that only asks, makes or removes a pairing.
    static constexpr quint32 cPairingClientTimeoutMs = 5000;

    // pBluetoothDeviceName is the name filter ("HTM4400", "RXD700M"). The dialog has no owner.
    explicit TBluetoothMonitor(const QString &pBluetoothDeviceName, QWidget *pParent = nullptr);
    // Waits for a running inquiry.
    ~TBluetoothMonitor() override;

    // Shows the dialog modally; true when it closed with OK.
    bool Execute();
    // The device chosen when Execute returned true.
    const tDiscoveredDeviceInfo &SelectedDiscoveredDevice() const { return FSelectedDiscoveredDevice; }

    // Another inquiry length from the next inquiry on (tests on a real or mocked radio keep it short).
    void SetInquiryLength(quint8 pLength) { mInquiryLength = pLength; }

    // Whether a device name passes the filter: the filter anywhere in the name, letter case ignored. An empty name
    // or an empty filter matches nothing.
    static bool NameMatches(const QString &pDeviceName, const QString &pFilter);
    // "00:12:A0:44:00:01"
    static QString AddressText(tBluetoothAddress pAddress);
    // The link column: "Klassisch" for a plain classic device, "Low Energy" for every other.
    static QString LinkText(tBluetoothDeviceType pType);

    // True from the start of an inquiry until its result has arrived (the rescan button is disabled meanwhile).
    bool DiscoveryRunning() const { return mDiscoveryRunning; }
    // The listed devices, one per row, in row order.
    const tDiscoveredDeviceInfos &DiscoveredDevices() const { return mDiscoveredDevices; }
    QTreeWidget *DeviceList() const;
    QPushButton *RescanButton() const;
    QMenu *DeviceMenu() const { return pmDevices; }
    QAction *PairAction() const;
    QAction *UnpairAction() const;

    // OK: closes only with a selected device ("Kein Gerät ausgewählt!" otherwise).
    void accept() override;
    // Every way of closing waits for a running inquiry first.
    void done(int pResult) override;

    // Handlers of the rescan button and of the context menu.
    void btnRescanClick();
    void pmDevicesPopup();
    void miPairClick();
    void miUnpairClick();

signals:
    // An inquiry's result has been shown (or dropped because the dialog was closing).
    void DiscoveryCompleted();

protected:
    void showEvent(QShowEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    void FormCreate();
    void FormResize();
    void StartDiscovery();
    void StopDiscovery();
    void DiscoveryFinished(const tDiscoveredDeviceInfos &pDevices);
    void lsvDevicesClick();
    void ShowDeviceMenu(const QPoint &pPosition);
    // Index of the selected row within mDiscoveredDevices, -1 without one.
    int SelectedIndex() const;
    std::unique_ptr<iLinkPairing> CreateSelectedClient() const;
    QString SelectedDeviceText() const;

    std::unique_ptr<Ui::TBluetoothMonitor> ui;
    QMenu *pmDevices = nullptr;
    QString mBluetoothDeviceName;
    tDiscoveredDeviceInfo FSelectedDiscoveredDevice;
    tBluetoothRadio *mRadio = nullptr;
    std::unique_ptr<tBluetoothDiscoveryLegacyClassicAsync> mDiscovery;
    tDiscoveredDeviceInfos mDiscoveredDevices;
    std::unique_ptr<iLinkPairing> mSelectedDevice;
    quint8 mInquiryLength = cInquiryLength;
    bool mDiscoveryRunning = false;
    bool mClosing = false;
};

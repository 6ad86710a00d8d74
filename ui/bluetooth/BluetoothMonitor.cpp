#include "ui/bluetooth/BluetoothMonitor.h"

#include "hardware/bluetooth/BluetoothDiscoveryLegacyClassicAsync.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/devices/LinkFactory.h"
#include "ui/bluetooth/PairingPrompt.h"
#include "ui/common/DmImages.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WindowPlacement.h"
#include "ui_BluetoothMonitor.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>

Q_LOGGING_CATEGORY(lcMonitor, "velk.debug.monitor", QtWarningMsg)

namespace {
constexpr int cAddressColumn = 0;
constexpr int cNameColumn = 1;
constexpr int cLinkColumn = 2;
constexpr int cAddressColumnWidth = 120;
constexpr int cNameColumnMinWidth = 100;
constexpr int cClientWidth = 294;
constexpr int cClientHeight = 273;
// Room a list cell leaves on each side of its text.
constexpr int cCellMargin = 6;
// Room above and below the text of a row, so the rows are easy to hit.
constexpr int cRowPadding = 8;

// The address column is 120 pixels wide where the widest address fits in that; with a wider font it grows, and the
// dialog with it, so the name column keeps its room.
int AddressColumnWidth(const QFontMetrics &pMetrics)
{
    return qMax(cAddressColumnWidth,
                pMetrics.horizontalAdvance(QStringLiteral("DD:DD:DD:DD:DD:DD")) + 2 * cCellMargin);
}

// The link column is as wide as its widest entry or caption.
int LinkColumnWidth(const QFontMetrics &pMetrics)
{
    int width = 0;
    for (const QString &text : {TBluetoothMonitor::LinkText(dtClassic), TBluetoothMonitor::LinkText(dtBle),
                                TBluetoothMonitor::tr("Verbindung")})
        width = qMax(width, pMetrics.horizontalAdvance(text));
    return width + 2 * cCellMargin;
}
}  // namespace

TBluetoothMonitor::TBluetoothMonitor(const QString &pBluetoothDeviceName, QWidget *pParent)
    : QDialog(pParent), ui(std::make_unique<Ui::TBluetoothMonitor>()), mBluetoothDeviceName(pBluetoothDeviceName)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const int addressWidth = AddressColumnWidth(ui->lsvDevices->fontMetrics());
    // The link column widens the dialog, so the name column keeps its room.
    const int linkWidth = LinkColumnWidth(ui->lsvDevices->fontMetrics());
    setFixedSize(cClientWidth + addressWidth - cAddressColumnWidth + linkWidth, cClientHeight);

    ui->btnRescan->setIcon(TdmImages::Icon(QStringLiteral("Refresh_VELKblue_outline")));
    ui->lsvDevices->setColumnWidth(cAddressColumn, addressWidth);
    ui->lsvDevices->setColumnWidth(cNameColumn, cAddressColumnWidth);
    ui->lsvDevices->setColumnWidth(cLinkColumn, linkWidth);
    // A running search shows a bar that keeps moving: its end is the inquiry's result, not a known time.
    ui->pnlSearch->hide();
    // The chosen row stays marked while the focus is on a button.
    QPalette palette = ui->lsvDevices->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    ui->lsvDevices->setPalette(palette);

    pmDevices = new QMenu(this);
    pmDevices->setObjectName(QStringLiteral("pmDevices"));
    pmDevices->addAction(ui->miPair);
    pmDevices->addAction(ui->miUnpair);

    connect(ui->btnOk, &QPushButton::clicked, this, &TBluetoothMonitor::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TBluetoothMonitor::reject);
    connect(ui->btnRescan, &QPushButton::clicked, this, &TBluetoothMonitor::btnRescanClick);
    connect(ui->lsvDevices, &QTreeWidget::itemSelectionChanged, this, &TBluetoothMonitor::lsvDevicesClick);
    connect(ui->lsvDevices, &QWidget::customContextMenuRequested, this, &TBluetoothMonitor::ShowDeviceMenu);
    // A double-click on a row chooses it as OK does (where the dialog has its buttons).
    connect(ui->lsvDevices, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (isModal())
            accept();
    });
    // Queued: a pairing waits and may put a question to the user; the menu has closed by then.
    connect(ui->miPair, &QAction::triggered, this, &TBluetoothMonitor::miPairClick, Qt::QueuedConnection);
    connect(ui->miUnpair, &QAction::triggered, this, &TBluetoothMonitor::miUnpairClick, Qt::QueuedConnection);

    FormCreate();
}

TBluetoothMonitor::~TBluetoothMonitor()
{
    mClosing = true;
    StopDiscovery();
}

QTreeWidget *TBluetoothMonitor::DeviceList() const
{
    return ui->lsvDevices;
}

QPushButton *TBluetoothMonitor::RescanButton() const
{
    return ui->btnRescan;
}

QAction *TBluetoothMonitor::PairAction() const
{
    return ui->miPair;
}

QAction *TBluetoothMonitor::UnpairAction() const
{
    return ui->miUnpair;
}

bool TBluetoothMonitor::NameMatches(const QString &pDeviceName, const QString &pFilter)
{
    return !pDeviceName.isEmpty() && !pFilter.isEmpty() && pDeviceName.contains(pFilter, Qt::CaseInsensitive);
}

QString TBluetoothMonitor::AddressText(tBluetoothAddress pAddress)
{
    return BluetoothAddressToText(pAddress);
}

void TBluetoothMonitor::FormCreate()
{
    mRadio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
    mDiscoveredDevices.clear();
    ui->lsvDevices->clear();
}

bool TBluetoothMonitor::Execute()
{
    return exec() == QDialog::Accepted;
}

void TBluetoothMonitor::showEvent(QShowEvent *pEvent)
{
    QDialog::showEvent(pEvent);
    // Restoring the minimised window is no new showing.
    if (pEvent->spontaneous())
        return;
    ui->pnlButtons->setVisible(isModal());
    CenterOnMainWindow(this);
    FormResize();
    StartDiscovery();
}

void TBluetoothMonitor::resizeEvent(QResizeEvent *pEvent)
{
    QDialog::resizeEvent(pEvent);
    FormResize();
}

void TBluetoothMonitor::FormResize()
{
    const int width = ui->lsvDevices->viewport()->width() - ui->lsvDevices->columnWidth(cAddressColumn)
                      - ui->lsvDevices->columnWidth(cLinkColumn) - 2;
    ui->lsvDevices->setColumnWidth(cNameColumn, qMax(cNameColumnMinWidth, width));
}

void TBluetoothMonitor::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        for (int row = 0; row < ui->lsvDevices->topLevelItemCount() && row < mDiscoveredDevices.size(); ++row)
            ui->lsvDevices->topLevelItem(row)->setText(cLinkColumn, LinkText(mDiscoveredDevices.at(row).DeviceType));
    }
    QDialog::changeEvent(pEvent);
}

int TBluetoothMonitor::SelectedIndex() const
{
    const QList<QTreeWidgetItem *> selected = ui->lsvDevices->selectedItems();
    if (selected.isEmpty())
        return -1;
    const int index = ui->lsvDevices->indexOfTopLevelItem(selected.first());
    return index >= 0 && index < mDiscoveredDevices.size() ? index : -1;
}

void TBluetoothMonitor::accept()
{
    const int index = SelectedIndex();
    if (index < 0) {
        ShowMessage(this, tr("Kein Gerät ausgewählt!"));
        return;
    }
    FSelectedDiscoveredDevice = mDiscoveredDevices.at(index);
    QDialog::accept();
}

void TBluetoothMonitor::done(int pResult)
{
    // A result that arrives while the dialog closes (inside the wait below) is dropped.
    mClosing = true;
    StopDiscovery();
    {
        const QSignalBlocker blocker(ui->lsvDevices);
        ui->lsvDevices->clear();
    }
    mDiscoveredDevices.clear();
    mSelectedDevice.reset();
    QDialog::done(pResult);
    mClosing = false;
}

void TBluetoothMonitor::btnRescanClick()
{
    // The button is disabled while an inquiry runs; a click queued before that starts none.
    if (!mDiscoveryRunning)
        StartDiscovery();
}

void TBluetoothMonitor::StartDiscovery()
{
    ui->btnRescan->setEnabled(false);
    StopDiscovery();
    mDiscoveryRunning = true;
    // The inquiry cannot be cut short and lasts its length: the user sees that it runs.
    ui->pnlSearch->show();
    mDiscovery = std::make_unique<tBluetoothDiscoveryLegacyClassicAsync>(
        mRadio, [this](const tDiscoveredDeviceInfos &pDevices) { DiscoveryFinished(pDevices); }, mInquiryLength,
        true);
}

void TBluetoothMonitor::StopDiscovery()
{
    if (!mDiscovery)
        return;
    // The inquiry cannot be cut short; the user sees that the program waits for it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    mDiscovery->WaitFor();
    mDiscovery.reset();
}

void TBluetoothMonitor::DiscoveryFinished(const tDiscoveredDeviceInfos &pDevices)
{
    mDiscoveryRunning = false;
    ui->pnlSearch->hide();
    const auto completed = qScopeGuard([this] { emit DiscoveryCompleted(); });
    if (mClosing || !isVisible())
        return;
    qCDebug(lcMonitor) << "Discovery complete";

    const int selected = SelectedIndex();
    if (selected >= 0) {
        FSelectedDiscoveredDevice = mDiscoveredDevices.at(selected);
    } else {
        FSelectedDiscoveredDevice.DeviceName.clear();
        FSelectedDiscoveredDevice.DeviceAddress = 0;
        FSelectedDiscoveredDevice.DeviceType = dtClassic;
        FSelectedDiscoveredDevice.Radio = nullptr;
    }

    const QSignalBlocker blocker(ui->lsvDevices);
    ui->lsvDevices->clear();
    mDiscoveredDevices.clear();
    for (const tDiscoveredDeviceInfo &device : pDevices) {
        if (!NameMatches(device.DeviceName, mBluetoothDeviceName))
            continue;
        auto *item = new QTreeWidgetItem(ui->lsvDevices, {AddressText(device.DeviceAddress), device.DeviceName,
                                                          LinkText(device.DeviceType)});
        item->setSizeHint(cAddressColumn, QSize(0, ui->lsvDevices->fontMetrics().height() + cRowPadding));
        mDiscoveredDevices.append(device);
        if (selected >= 0 && device.DeviceAddress == FSelectedDiscoveredDevice.DeviceAddress) {
            item->setSelected(true);
            ui->lsvDevices->setCurrentItem(item);
        }
    }
    FormResize();
    ui->btnRescan->setEnabled(true);
}

QString TBluetoothMonitor::LinkText(tBluetoothDeviceType pType)
{
    // The Vorla speaks RFCOMM only when it is a plain classic device; anything else is reached over Low Energy.
    return pType == dtClassic ? tr("Klassisch") : tr("Low Energy");
}

void TBluetoothMonitor::lsvDevicesClick()
{
    const int index = SelectedIndex();
    if (index >= 0)
        FSelectedDiscoveredDevice = mDiscoveredDevices.at(index);
}

void TBluetoothMonitor::ShowDeviceMenu(const QPoint &pPosition)
{
    pmDevicesPopup();
    pmDevices->popup(ui->lsvDevices->viewport()->mapToGlobal(pPosition));
}

std::unique_ptr<iLinkPairing> TBluetoothMonitor::CreateSelectedClient() const
{
    const int index = SelectedIndex();
    if (index < 0)
        return nullptr;
    // Never connected: it only asks, makes or removes the pairing.
    return tLinkFactory::ClassicPairing(mDiscoveredDevices.at(index), cPairingClientTimeoutMs);
}

QString TBluetoothMonitor::SelectedDeviceText() const
{
    const int index = SelectedIndex();
    if (index < 0)
        return QString();
    const tDiscoveredDeviceInfo &device = mDiscoveredDevices.at(index);
    return QStringLiteral("%1 (%2)").arg(device.DeviceName, AddressText(device.DeviceAddress));
}

void TBluetoothMonitor::pmDevicesPopup()
{
    mSelectedDevice.reset();
    mSelectedDevice = CreateSelectedClient();
    const bool paired = mSelectedDevice && mSelectedDevice->IsPaired();
    // A pairing waits on this thread and would take the inquiry's result in the middle of it.
    ui->miPair->setEnabled(mSelectedDevice && !paired && !mDiscoveryRunning);
    ui->miUnpair->setEnabled(mSelectedDevice && paired);
}

void TBluetoothMonitor::miPairClick()
{
    if (!mSelectedDevice || mDiscoveryRunning)
        return;
    const QString device = SelectedDeviceText();
    // No second menu while the pairing waits for the user's answer.
    ui->lsvDevices->setContextMenuPolicy(Qt::NoContextMenu);
    const auto attach = qScopeGuard([this] { ui->lsvDevices->setContextMenuPolicy(Qt::CustomContextMenu); });
    // The pairing holds its client while it runs: the dialog may be closed from inside it (the prompt's loop runs
    // whatever comes), and the client must not go from under its own wait. It is the selected one again afterwards
    // unless the dialog has closed meanwhile.
    std::unique_ptr<iLinkPairing> pairing = std::move(mSelectedDevice);
    PairWithPrompt(this, *pairing, device);
    if (isVisible() && !mSelectedDevice)
        mSelectedDevice = std::move(pairing);
}

void TBluetoothMonitor::miUnpairClick()
{
    if (!mSelectedDevice)
        return;
    if (!mSelectedDevice->UnpairDevice())
        ShowMessage(this, tr("Das Pairing mit %1 konnte nicht aufgehoben werden.").arg(SelectedDeviceText()));
}

#include "app/FrmStart.h"

#include "app/AppUtils.h"
#include "app/ConfigFrames.h"
#include "app/FrmInfo.h"
#include "core/Exception.h"
#include "services/DataDownload.h"
#include "services/ProgramSettings.h"
#include "services/VersionNumber.h"
#include "ui/archive/FrmArchive.h"
#include "ui/archive/FrmArchiveSettings.h"
#include "ui/bluetooth/BluetoothMonitor.h"
#include "ui/frame/FrmConfigBase.h"
#include "ui/frame/CalibrationDialog.h"
#include "ui/frame/FrmDeviceConfig.h"
#include "ui/update/FrmFileDownload.h"
#include "ui/common/FrmSprache.h"
#include "ui/common/MessageBoxes.h"
#include "ui/tesmo/Verbindungsaufbau.h"
#include "ui/vorla/FrmConfigVorla.h"
#include "ui/workplace/FrmWorkplace.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "ui_FrmStart.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include <exception>

namespace {

const QString cProductImage = QStringLiteral(":/images/OEM_ProductImage_");
constexpr int cClientWidth = 794;
constexpr int cClientHeight = 515;
// The Tesmo speaks at this rate on its USB port (the connection dialog's default).
constexpr quint32 cWorkplaceTesmoBaudrate = 115200;

// The short form of a version the server announces (2.3.1.16 gives 2.3.1); the text as it came when it is no
// version number.
QString NoticeVersion(const QString &pVersion)
{
    try {
        return tVersionNumber(pVersion).VersionShort();
    } catch (...) {
        return pVersion;
    }
}

// The notice begins with room for the download icon, which lies over the start of the panel.
const QString cIconRoom = QStringLiteral("      ");

}  // namespace

TfrmStart::TfrmStart(QWidget *pParent) : QMainWindow(pParent), ui(std::make_unique<Ui::TfrmStart>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmStart"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // The update notice: the download icon and the text beside it, in the first panel of the status bar.
    imgDownload = new QLabel(ui->StatusBar);
    imgDownload->setObjectName(QStringLiteral("imgDownload"));
    imgDownload->setFixedSize(20, 17);
    imgDownload->setScaledContents(false);
    imgDownload->setPixmap(QPixmap(QStringLiteral(":/images/Download_VELKblue_outline"))
                               .scaled(20, 17, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgDownload->setCursor(Qt::PointingHandCursor);
    imgDownload->installEventFilter(this);
    imgDownload->hide();
    mUpdateText = new QLabel(ui->StatusBar);
    mUpdateText->setObjectName(QStringLiteral("lblUpdateInfo"));
    ui->StatusBar->addWidget(mUpdateText, 1);
    imgDownload->setParent(mUpdateText);
    auto *iconPlace = new QHBoxLayout(mUpdateText);
    iconPlace->setContentsMargins(0, 0, 0, 0);
    iconPlace->addWidget(imgDownload, 0, Qt::AlignLeft | Qt::AlignVCenter);
    iconPlace->addStretch(1);
    imgDownload->hide();
    // Queued: the download dialog does not run inside the icon's mouse event.
    connect(this, &TfrmStart::DownloadRequested, this, &TfrmStart::imgDownloadClick, Qt::QueuedConnection);

    connect(ui->btnVorla, &QToolButton::clicked, this, &TfrmStart::btnVorlaClick);
    connect(ui->btnTesmo, &QToolButton::clicked, this, &TfrmStart::btnTesmoClick);
    connect(ui->btnVorlaSF6, &QToolButton::clicked, this, &TfrmStart::btnVorlaSF6Click);
    connect(ui->miBeenden, &QAction::triggered, this, &TfrmStart::miBeendenClick);
    connect(ui->miSprache, &QAction::triggered, this, &TfrmStart::miSpracheClick);
    connect(ui->miInfo, &QAction::triggered, this, &TfrmStart::miInfoClick);
    connect(ui->miArchiv, &QAction::triggered, this, [this] { ShowArchiveWindow(this); });
    // A calibration check's reference may be a wireless instrument, chosen in the wireless monitor.
    TdlgCalibration::SetChooseWirelessReference(&TfrmConfigVorla::ChooseCalibrationReference);
    // The workplace opens an instrument's own configuration window as the family buttons do, for the instrument it
    // holds (whose link it gives to that window meanwhile).
    TfrmWorkplace::SetOpenConfiguration([](QWidget *pParent, const tWorkplaceDevice &pDevice) {
        const QString model = DeviceModelNames[pDevice.Family];
        TfrmDeviceConfig window(model, pParent);
        if (pDevice.IsVorla()) {
            tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
            if (radio == nullptr) {
                ShowErrorBox(pParent, tr("Kein Bluetooth-Adapter verfügbar."));
                return;
            }
            window.SetConfigFrame(CreateConfigFrameVorla(
                tDiscoveredDeviceInfo::Create(radio, BluetoothAddressFromText(pDevice.Address), false), pDevice.Family));
        } else {
            window.SetConfigFrame(CreateConfigFrameTesmo(pDevice.Port, cWorkplaceTesmoBaudrate, model));
        }
        window.exec();
    });
    connect(ui->miMessplatz, &QAction::triggered, this, [this] { ShowWorkplaceWindow(this); });
    connect(ui->btnMessplatz, &QPushButton::clicked, this, [this] { ShowWorkplaceWindow(this); });
    connect(ui->miArchivSpeicherort, &QAction::triggered, this, [this] {
        TfrmArchiveSettings dialog(this);
        dialog.exec();
    });
    connect(ui->miPruefprogrammOrdner, &QAction::triggered, this, &TfrmStart::miPruefprogrammOrdnerClick);
    for (tDevice device : AllDevices)
        FamilyButton(device)->installEventFilter(this);

    // Client area 794 by 515 below the menu, not resizable.
    ui->StatusBar->setFixedHeight(22);
    setFixedSize(cClientWidth, cClientHeight + ui->AdvMainMenu1->sizeHint().height());
}

TfrmStart::~TfrmStart() = default;

QToolButton *TfrmStart::FamilyButton(tDevice pDevice) const
{
    switch (pDevice) {
    case tDevice::Vorla:
        return ui->btnVorla;
    case tDevice::Tesmo:
        return ui->btnTesmo;
    case tDevice::VorlaSF6:
        return ui->btnVorlaSF6;
    }
    return nullptr;
}

void TfrmStart::SetSubtitle()
{
    ui->lblSubtitle->setText(QStringLiteral("VELK-QVT – ") + tr("Quvatra"));
}

void TfrmStart::SetupFamilyButtons()
{
    for (tDevice device : AllDevices) {
        QToolButton *button = FamilyButton(device);
        if (!EnabledDevices.Contains(device)) {
            button->hide();
            continue;
        }
        button->setVisible(true);
        button->setText(DeviceModelNames[device]);
        const QString enabled = cProductImage + DeviceCodeNames[device] + QStringLiteral("_Enabled");
        const QString hot = cProductImage + DeviceCodeNames[device] + QStringLiteral("_Hot");
        if (!mImageCollectionEnabled.contains(enabled))
            mImageCollectionEnabled.insert(enabled, QPixmap(enabled));
        // The hot picture is drawn when the mouse first comes over the button; the window shows sooner.
        button->setIcon(QIcon(mImageCollectionEnabled.value(enabled)));
        button->setProperty("imageEnabled", enabled);
        button->setProperty("imageHot", hot);
    }
}

void TfrmStart::FormShow()
{
    setWindowTitle(QStringLiteral("VELK-QVT"));
    SetSubtitle();
    ui->imgLogo->setPixmap(QPixmap(QStringLiteral(":/images/OEM_Logo")));
    SetupFamilyButtons();
    CheckVersion();
    imgDownload->hide();
    imgDownload->setToolTip(tr("Hier klicken, um das Update herunterzuladen"));
    ShowUpdateInfo(true);
}

void TfrmStart::CheckVersion()
{
    // In the background: a technician without network must not wait for the server's time-outs at every start.
    // The window shows at once; the notice follows when the answer is in.
    if (!mDataDownload) {
        mDataDownload = new tDataDownload(mUpdateConnection, this);
        connect(mDataDownload, &tDataDownload::VersionChecked, this, &TfrmStart::VersionChecked);
    }
    mDataDownload->CheckVersion();
}

void TfrmStart::VersionChecked(bool pVersionUpToDate, const QString &pServerVersion)
{
    SetUpdateState(pVersionUpToDate, pServerVersion);
    if (isVisible())
        ShowUpdateInfo(true);
}

void TfrmStart::imgDownloadClick()
{
    // A second click that was queued while the first download ran starts no second one.
    if (!mDataDownload || mVersionUpToDate || mDownloading)
        return;
    const QScopedValueRollback<bool> downloading(mDownloading, true);
    RunFlow([this] { TfrmFileDownload::DownloadNewVersion(*mDataDownload, this); });
}

void TfrmStart::SetUpdateState(bool pVersionUpToDate, const QString &pServerVersion)
{
    mVersionUpToDate = pVersionUpToDate;
    mServerVersion = pServerVersion;
}

void TfrmStart::ShowUpdateInfo(bool pShow)
{
    if (!pShow) {
        mUpdateText->clear();
        imgDownload->hide();
        return;
    }
    if (mVersionUpToDate) {
        imgDownload->hide();
        return;
    }
    mUpdateText->setText(cIconRoom + tr("Neue Version %1 verfügbar").arg(NoticeVersion(mServerVersion)));
    imgDownload->show();
}

QString TfrmStart::UpdateNoticeText() const
{
    return mUpdateText->text();
}

bool TfrmStart::UpdateIconVisible() const
{
    return !imgDownload->isHidden();
}

void TfrmStart::RestoreFromSecondStart()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // A configuration window in front of the start window comes along.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->raise();
        modal->activateWindow();
    }
}

template <typename F>
void TfrmStart::RunFlow(F pFlow)
{
    try {
        pFlow();
    } catch (const eException &e) {
        ShowErrorBox(this, e.Message());
    } catch (const std::exception &e) {
        ShowErrorBox(this, ExceptionMessage(e));
    } catch (...) {
        ShowErrorBox(this, tr("Unbekannter Fehler"));
    }
}

void TfrmStart::RunTesmoFlow()
{
    tVerbindungsaufbau dialog(tDevice::Tesmo);
    if (mPreferredTesmoPort > 0)
        dialog.SetComPort(mPreferredTesmoPort);
    if (!dialog.Execute())
        return;
    const QString model = DeviceModelNames[tDevice::Tesmo];
    TfrmDeviceConfig window(model);
    window.SetConfigFrame(CreateConfigFrameTesmo(dialog.ComPort(), dialog.Baudrate(), model));
    window.exec();
}

void TfrmStart::RunVorlaFlow(tDevice pDevice)
{
    TBluetoothMonitor monitor(DeviceBluetoothNames[pDevice]);
    if (!monitor.Execute())
        return;
    const QString model = DeviceModelNames[pDevice];
    TfrmDeviceConfig window(model);
    window.SetConfigFrame(CreateConfigFrameVorla(monitor.SelectedDiscoveredDevice(), pDevice));
    window.exec();
}

void TfrmStart::btnTesmoClick()
{
    RunFlow([this] { RunTesmoFlow(); });
}

void TfrmStart::btnVorlaClick()
{
    RunFlow([this] { RunVorlaFlow(tDevice::Vorla); });
}

void TfrmStart::btnVorlaSF6Click()
{
    RunFlow([this] { RunVorlaFlow(tDevice::VorlaSF6); });
}

void TfrmStart::miBeendenClick()
{
    close();
}

void TfrmStart::miPruefprogrammOrdnerClick()
{
    const QString current = ProgramSettings::SharedTestProgramFolder();
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Gemeinsamer Ordner der Prüfprogramme (Abbrechen: keiner)"), current,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // Cancelled with a folder set: the question whether the team's folder goes.
    if (folder.isEmpty()) {
        if (!current.isEmpty() && AskYesNo(this, tr("Keinen gemeinsamen Ordner der Prüfprogramme mehr verwenden (bisher %1)?")
                                                     .arg(current), false))
            ProgramSettings::RememberSharedTestProgramFolder(QString());
        return;
    }
    ProgramSettings::RememberSharedTestProgramFolder(folder);
}

void TfrmStart::miSpracheClick()
{
    {
        TfrmSprache dialog(this);
        dialog.Execute();
    }
    ShowUpdateInfo(true);
    SetSubtitle();
}

void TfrmStart::miInfoClick()
{
    if (!mInfo) {
        static tAppUtils appUtils;
        mOwnInfo = std::make_unique<TfrmInfo>(appUtils);
        mInfo = mOwnInfo.get();
    }
    // Each interface language names its own code here; German is DE, every other gets the English legal texts.
    mInfo->ShowSprache(tr("DE"));
}

void TfrmStart::showEvent(QShowEvent *pEvent)
{
    if (!mShown) {
        mShown = true;
        FormShow();
        if (QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(pEvent);
}

void TfrmStart::closeEvent(QCloseEvent *pEvent)
{
    ShowUpdateInfo(false);
    QMainWindow::closeEvent(pEvent);
}

void TfrmStart::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(QStringLiteral("VELK-QVT"));
        // The captions are model names and stay; the texts built in code follow the language.
        if (mShown) {
            SetupFamilyButtons();
            SetSubtitle();
            imgDownload->setToolTip(tr("Hier klicken, um das Update herunterzuladen"));
            if (!mUpdateText->text().isEmpty())
                ShowUpdateInfo(true);
        }
    }
    QMainWindow::changeEvent(pEvent);
}

bool TfrmStart::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == imgDownload && pEvent->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(pEvent)->button() == Qt::LeftButton) {
        emit DownloadRequested();
        return true;
    }
    // The hot picture shows while the mouse is over a family button.
    if (auto *button = qobject_cast<QToolButton *>(pWatched)) {
        const QString enabled = button->property("imageEnabled").toString();
        const QString hot = button->property("imageHot").toString();
        if (pEvent->type() == QEvent::Enter && !hot.isEmpty()) {
            if (!mImageCollectionHot.contains(hot))
                mImageCollectionHot.insert(hot, QPixmap(hot));
            button->setIcon(QIcon(mImageCollectionHot.value(hot)));
        }
        else if (pEvent->type() == QEvent::Leave && mImageCollectionEnabled.contains(enabled))
            button->setIcon(QIcon(mImageCollectionEnabled.value(enabled)));
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

#include "ui/tesmo/FrmConfigTesmo.h"

#include "ui/frame/ProfileDialogs.h"
#include "ui/tesmo/TesmoForm.h"

#include "core/LoggingCategories.h"
#include "hardware/devices/Customization.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/protocol/EnumNames.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/DeviceSettings.h"
#include "ui/common/ClickHandlerGuard.h"
#include "core/DateTime.h"
#include "ui/common/FirmwareImage.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/SettingTexts.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WriteProtection.h"
#include "ui/common/WritePause.h"
#include "ui/tesmo/TesmoLoggerPageDevice.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QToolButton>

const QString TfrmConfigTesmo::MinimumUpdateVersion = QStringLiteral("02.04.002");

TfrmConfigTesmo::TfrmConfigTesmo(int pComPort, quint32 pBaudrate, const QString &pDeviceName, QWidget *pParent)
    : TfrmConfigInstrument(pParent), ui(std::make_unique<tTesmoForm>())
{
    // No decimals until the sensor's range is known.
    mDigits = 0;
    ui->setupUi(this);
    SetUpSkeleton(*ui);
    ShowSettingLabels();
    ShowDateFormats();
    SetUpPatterns();

    FindFirmwareImage(DeviceCodeNames[tDevice::Tesmo]);
    Connect(pComPort, pBaudrate, pDeviceName);
    ui->btnCancelUpdateFirmware->setEnabled(true);
    ui->btnUpdateFirmware->setEnabled(false);
}

TfrmConfigTesmo::~TfrmConfigTesmo()
{
    TearDown();
    if (mDevice)
        qCInfo(lcUi).noquote() << "Tesmo on" << mPortName << "disconnected";
}

void TfrmConfigTesmo::SetFirmwareSearchFolder(const QString &pFolder)
{
    tFirmwareImage::SetSearchFolder(pFolder);
}

void TfrmConfigTesmo::Connect(int pComPort, quint32 pBaudrate, const QString &pDeviceName)
{
    const tWaitCursor wait;
    mPortName = QStringLiteral("COM%1").arg(pComPort);
    try {
        auto link = tLinkFactory::SerialLink(static_cast<std::uint16_t>(pComPort), static_cast<std::int32_t>(pBaudrate));
        // A download cut off by a program that was killed leaves the instrument sending on: the user learns why the
        // connect waits, the log what was dropped.
        link->SetOnEarlierTransfer([this](const tEarlierTransfer &pTransfer) {
            if (pTransfer.Ended) {
                mEarlierTransferNotice.reset();
                qCInfo(lcUi).noquote() << "Tesmo on" << mPortName << "earlier transfer" << (pTransfer.Quiet ? "ended" : "still going")
                                       << "after" << pTransfer.ElapsedMs << "ms," << pTransfer.DroppedBytes << "bytes dropped";
                return;
            }
            mEarlierTransferNotice = ShowWaitNotice(
                this, tr("Das Gerät an %1 sendet noch eine frühere Übertragung (ein abgebrochener Download). Es wird "
                         "gewartet, bis sie endet (höchstens %2 min).")
                          .arg(mPortName)
                          .arg((pTransfer.BoundMs + 59999) / 60000));
        });
        const QString device = tLinkFactory::SerialDevicePath(static_cast<std::uint16_t>(pComPort));
        if (!device.isEmpty())
            mPortName += QStringLiteral(" (%1)").arg(device);
        mDevice = std::make_unique<tTesmo>(link);
        const QString identification = mDevice->IDN();
        if (!identification.contains(pDeviceName, Qt::CaseSensitive))
            throw eException(QStringLiteral("incompatible device name"));
        mCurrentFirmwareVersion = std::make_unique<tVersionNumber>(mDevice->GetFWVersionAWE());
        qCInfo(lcUi).noquote() << "Tesmo on" << mPortName << "connected:" << identification.trimmed() << "firmware"
                               << mCurrentFirmwareVersion->Version();
    } catch (const std::exception &error) {
        qCWarning(lcUi).noquote() << "Tesmo on" << mPortName << "not connected:" << ExceptionMessage(error);
        mConnectError = true;
        // Nothing more goes to this instrument: the port is closed at once.
        mDevice.reset();
        ShowMessage(this, tr("Fehler beim Verbinden."));
    }
}

void TfrmConfigTesmo::StartUp()
{
    if (!mDevice)
        return;
    try {
        SetUpPages();
    } catch (const std::exception &error) {
        // Nobody handles this one: it reaches the application's error box, and the start-up stops here.
        ShowErrorBox(this, ExceptionMessage(error));
        return;
    }
    {
        const QSignalBlocker block(ui->pcTabs);
        ui->pcTabs->setCurrentWidget(ui->tbshtGeneral);
    }
    // An instrument that went silent during the probe is not asked again at once.
    if (mProbeNoAnswer)
        NoteAnswered(false);
    else
        ReadGeneralPage();
}

void TfrmConfigTesmo::SetUpPages()
{
    mAccuracyClass025 = mDevice->GetAccuracy() == 0.25L;
    mProbeNoAnswer = false;
    try {
        mDevice->GetLogCount();
        mHasLogger = true;
    } catch (const std::exception &error) {
        mHasLogger = false;
        mProbeNoAnswer = IsNoAnswer(error);
    }

    mLanguage->Fill(SettingEntries<tTesmo>("language"));
    mAutoOff->Fill(SettingEntries<tTesmo>("auto-off"));
    mDisplayLightOff->Fill(SettingEntries<tTesmo>("display-light"));

    FillUnitLists();
    ui->lblUnitDens->setVisible(mAccuracyClass025);
    ui->cmbUnitDens->setVisible(mAccuracyClass025);
    ui->lblUnit2->setVisible(mAccuracyClass025);
    ui->edtUserUnit2Name->setVisible(mAccuracyClass025);
    ui->edtUserUnit2Factor->setVisible(mAccuracyClass025);

    mSampleRate->Fill(SettingEntries<tTesmo>("sample-rate"));
    ui->lblSampleRate->setVisible(mHasLogger);
    ui->cmbSampleRate->setVisible(mHasLogger);

    if (mHasLogger) {
        AttachLogger(std::make_unique<tTesmoLoggerPageDevice>(*mDevice));
    } else if (ui->tbshtLogger) {
        // Without a logger the frame has no Logger page until it is closed.
        RemoveLoggerPage();
        ui->tbshtLogger = nullptr;
    }
}

void TfrmConfigTesmo::FillUnitLists()
{
    // The units the instrument's accuracy class offers, as the settings catalogue has them.
    const tSettingTarget target = SettingTarget();
    mUnitMain->Fill(UnitEntries(UnitChoices<tTesmoUnit>(target, tUnitCategory::Pressure)));
    mUnitTemp->Fill(UnitEntries(UnitChoices<tTesmoUnit>(target, tUnitCategory::Temperature)));
    if (mAccuracyClass025)
        mUnitDens->Fill(UnitEntries(UnitChoices<tTesmoUnit>(target, tUnitCategory::Density)));
    else
        mUnitDens->Clear();
}

void TfrmConfigTesmo::SetUpPatterns()
{
    const auto device = DeviceOf(mDevice);
    const auto target = [this] { return SettingTarget(); };
    mLanguage = SettingChoice(ui->cmbLanguage, device, "language", target);
    mAutoOff = SettingChoice(ui->cmbAutoOff, device, "auto-off", target);
    mDisplayLightOff = SettingChoice(ui->cmbDisplayLightOff, device, "display-light", target);
    mUnitMain = SettingChoice(ui->cmbUnitMain, device, "unit-main", target);
    mUnitDens = SettingChoice(ui->cmbUnitDens, device, "unit-density", target);
    mUnitTemp = SettingChoice(ui->cmbUnitTemp, device, "unit-temperature", target);
    mSampleRate = SettingChoice(ui->cmbSampleRate, device, "sample-rate", target);
    mSampleRate->SetAround([this] { StopMeasuring(); }, [this] { StartMeasuring(); });

    connect(ui->chkWPZero, &QCheckBox::clicked, this, &TfrmConfigTesmo::chkWPZeroClick);
    connect(ui->chkWPMenu, &QCheckBox::clicked, this, &TfrmConfigTesmo::chkWPMenuClick);
    connect(ui->btnEditUserPIN, &QToolButton::clicked, this, &TfrmConfigTesmo::btnEditUserPINClick);

    new tPendingEdit(ui->edtUserUnit1Name, [this] { UserUnitExit(1, ui->edtUserUnit1Name); });
    new tPendingEdit(ui->edtUserUnit1Factor, [this] { UserUnitExit(1, ui->edtUserUnit1Factor); });
    new tPendingEdit(ui->edtUserUnit2Name, [this] { UserUnitExit(2, ui->edtUserUnit2Name); });
    new tPendingEdit(ui->edtUserUnit2Factor, [this] { UserUnitExit(2, ui->edtUserUnit2Factor); });

    SetUpSensorPatterns();
}

void TfrmConfigTesmo::ShowSettingLabels()
{
    tSettingTexts::ShowLabels({{ui->cmbLanguage, "language"},
                               {ui->cmbAutoOff, "auto-off"},
                               {ui->cmbDisplayLightOff, "display-light"},
                               {ui->cmbUnitMain, "unit-main"},
                               {ui->cmbUnitTemp, "unit-temperature"},
                               {ui->cmbUnitDens, "unit-density"},
                               {ui->edtUserUnit1Name, "user-unit-1"},
                               {ui->edtUserUnit2Name, "user-unit-2"},
                               {ui->chkTare, "tare"},
                               {ui->edtAlarmLowValue, "alarm-low"},
                               {ui->edtAlarmUpValue, "alarm-high"},
                               {ui->edtDensity, "density"},
                               {ui->cmbSampleRate, "sample-rate"},
                               {ui->edtOffset, "offset"},
                               {ui->edtSpan, "span"}});
}

tSettingTarget TfrmConfigTesmo::SettingTarget() const
{
    tSettingTarget target;
    target.Family = tDevice::Tesmo;
    target.FullClass = mAccuracyClass025;
    return target;
}

void TfrmConfigTesmo::SendSetting(const char *pKey, const QString &pValue)
{
    WriteSetting(*mDevice, pKey, pValue, SettingTarget());
}

void TfrmConfigTesmo::ReportProgress(bool pShowStatus, int pStatus)
{
    ReportStatus(pShowStatus, pStatus);
}

bool TfrmConfigTesmo::ReadGeneralPage()
{
    if (!mDevice)
        return false;
    tTesmo &device = *mDevice;
    const auto reading = BeginReading(14);
    reading->Run([&] {
        ShowIdentification(*reading, *ui, device, [&] { return device.GetDateOfManufacture(); });
        ui->edtFWVersion->setText(device.GetFWVersionAWE());
        reading->Step();
        ui->edtHWVersion->setText(device.GetHWVersionAWE());
        reading->Step();
        ui->edtSNIntern->setText(device.GetSerialnumberAWE());
        reading->Step();
        ReadChoices(*reading, {mLanguage, mAutoOff, mDisplayLightOff});
        ShowLockState();
        reading->Step();
    });
    return NoteAnswered(!reading->NoAnswer());
}

void TfrmConfigTesmo::ShowLockState()
{
    tPageReading::Guarded(
        [&] {
            bool zero = false;
            bool menu = false;
            mDevice->GetLockState(zero, menu);
            tClickHandlerGuard::SetChecked(ui->chkWPZero, zero);
            tClickHandlerGuard::SetChecked(ui->chkWPMenu, menu);
        },
        [&] {
            tClickHandlerGuard::SetChecked(ui->chkWPZero, false);
            tClickHandlerGuard::SetChecked(ui->chkWPMenu, false);
        });
}

bool TfrmConfigTesmo::ReadUnitsPage()
{
    if (!mDevice)
        return false;
    const auto reading = BeginReading(5);
    reading->Run([&] {
        ReadChoices(*reading, {mUnitMain, mUnitDens, mUnitTemp});
        ShowUserUnit(1);
        reading->Step();
        ShowUserUnit(2);
        reading->Step();
    });
    return NoteAnswered(!reading->NoAnswer());
}

void TfrmConfigTesmo::ShowUserUnit(int pRow)
{
    tPageReading::Guarded([&] { ShowUserUnitStrict(pRow); }, [&] { ClearUserUnitRow(UserUnitRow(pRow)); });
}

std::array<QLineEdit *, 2> TfrmConfigTesmo::UserUnitRow(int pRow) const
{
    if (pRow == 1)
        return {ui->edtUserUnit1Name, ui->edtUserUnit1Factor};
    return {ui->edtUserUnit2Name, ui->edtUserUnit2Factor};
}

void TfrmConfigTesmo::UserUnitExit(int pRow, QLineEdit *pEdit)
{
    if (!mDevice)
        return;
    const auto [name, factor] = UserUnitRow(pRow);
    // Both edits of the row go out together, as the catalogue writes the user unit: a name or a factor it cannot
    // take leaves the edit red with the reason, and nothing is sent.
    tPendingEdit::Of(pEdit)->Commit([&] {
        SendSetting(pRow == 1 ? "user-unit-1" : "user-unit-2", name->text() + u':' + factor->text());
        WaitAfterWrite();
        ShowUserUnitStrict(pRow);
    });
}

void TfrmConfigTesmo::ShowUserUnitStrict(int pRow)
{
    long double factor = 0;
    const QString name = mDevice->GetUserUnit(pRow, factor);
    ShowUserUnitRow(UserUnitRow(pRow), name, factor);
    // The main unit's list names the unit as the instrument does.
    mUnitMain->SetOwnName(Ordinal(pRow == 1 ? tTesmoUnit::UserUnit1 : tTesmoUnit::UserUnit2), name.trimmed());
}

void TfrmConfigTesmo::chkWPZeroClick()
{
    if (!mDevice)
        return;
    LockCheckBoxClicked(ui->chkWPZero,
                        [this](bool pLocked) { mDevice->SetButtonLockZero(pLocked, ui->edtUserPIN->text()); });
}

void TfrmConfigTesmo::chkWPMenuClick()
{
    if (!mDevice)
        return;
    LockCheckBoxClicked(ui->chkWPMenu,
                        [this](bool pLocked) { mDevice->SetButtonLockMenu(pLocked, ui->edtUserPIN->text()); });
}

void TfrmConfigTesmo::btnEditUserPINClick()
{
    if (!mDevice)
        return;
    ChangePin(this, ui->edtUserPIN->text(),
              [this](const QString &pOld, const QString &pNew) { mDevice->SetPINCode(pOld, pNew); });
}

void TfrmConfigTesmo::SwitchInstrumentOff()
{
    mDevice->SwitchOff();
}

void TfrmConfigTesmo::ShowDateFormats()
{
    // Dates as the language writes them, always with the full year.
    const QString format = LocaleDatePattern();
    ui->dtpProdDate->setDisplayFormat(format);
    ui->dtpSensCalDate->setDisplayFormat(format);
}

void TfrmConfigTesmo::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ShowSettingLabels();
        ShowDateFormats();
    }
    TfrmConfigInstrument::changeEvent(pEvent);
}

std::unique_ptr<iProfileDevice> TfrmConfigTesmo::ProfileDevice()
{
    return std::make_unique<tProfileDevice<tTesmo>>(*mDevice, tDevice::Tesmo);
}

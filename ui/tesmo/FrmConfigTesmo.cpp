#include "ui/tesmo/FrmConfigTesmo.h"

#include "ui/frame/ProfileDialogs.h"
#include "ui/tesmo/TesmoForm.h"

#include "core/LoggingCategories.h"
#include "hardware/devices/Customization.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/protocol/EnumNames.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/ClickHandlerGuard.h"
#include "core/DateTime.h"
#include "ui/common/FirmwareImage.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WriteProtection.h"
#include "ui/common/WritePause.h"
#include "ui/tesmo/TesmoLoggerPageDevice.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QToolButton>

const QString TfrmConfigTesmo::MinimumUpdateVersion = QStringLiteral("02.04.002");

namespace {

tChoiceList::tEntries UnitEntries(const QList<tTesmoUnit> &pUnits)
{
    tChoiceList::tEntries entries;
    for (tTesmoUnit unit : pUnits)
        entries.append({EnumName(TesmoUnitNames, unit), Ordinal(unit)});
    return entries;
}

}  // namespace

TfrmConfigTesmo::TfrmConfigTesmo(int pComPort, quint32 pBaudrate, const QString &pDeviceName, QWidget *pParent)
    : TfrmConfigInstrument(pParent), ui(std::make_unique<tTesmoForm>())
{
    // No decimals until the sensor's range is known.
    mDigits = 0;
    ui->setupUi(this);
    SetUpSkeleton(*ui);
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

    mLanguage->Fill(tChoiceList::NameEntries(TesmoLanguageNames));
    mAutoOff->Fill(tChoiceList::NameEntries(TesmoAutoOffNames));
    mDisplayLightOff->Fill(tChoiceList::NameEntries(TesmoLightOffNames));

    FillUnitLists();
    ui->lblUnitDens->setVisible(mAccuracyClass025);
    ui->cmbUnitDens->setVisible(mAccuracyClass025);
    ui->lblUnit2->setVisible(mAccuracyClass025);
    ui->edtUserUnit2Name->setVisible(mAccuracyClass025);
    ui->edtUserUnit2Factor->setVisible(mAccuracyClass025);

    mSampleRate->Fill(tChoiceList::NameEntries(TesmoSampleRateNames));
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
    tSettingTarget target;
    target.FullClass = mAccuracyClass025;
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
    mLanguage = SettingChoice(ui->cmbLanguage, device, &tTesmo::SetLanguage, &tTesmo::GetLanguage);
    mAutoOff = SettingChoice(ui->cmbAutoOff, device, &tTesmo::SetAutoOffTime, &tTesmo::GetAutoOffTime);
    mDisplayLightOff =
        SettingChoice(ui->cmbDisplayLightOff, device, &tTesmo::SetLightOffTime, &tTesmo::GetLightOffTime);
    mUnitMain = SettingChoice(ui->cmbUnitMain, device, &tTesmo::SetUnitMain, &tTesmo::GetUnitMain);
    mUnitDens = SettingChoice(ui->cmbUnitDens, device, &tTesmo::SetUnitDens, &tTesmo::GetUnitDens);
    mUnitTemp = SettingChoice(ui->cmbUnitTemp, device, &tTesmo::SetUnitTemp, &tTesmo::GetUnitTemp);
    mSampleRate = SettingChoice(ui->cmbSampleRate, device, &tTesmo::SetSampleRate, &tTesmo::GetSampleRate);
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
    const auto [name, factorEdit] = UserUnitRow(pRow);
    // The factor is converted before anything else; a box that holds no number stops the write with the error.
    const std::optional<long double> factor = tLocaleNumber::Parse(factorEdit->text());
    if (!factor) {
        ShowErrorBox(this, tr("„%1“ ist keine gültige Zahl.").arg(factorEdit->text()));
        return;
    }
    tPendingEdit::Of(pEdit)->Commit([&] {
        mDevice->SetUserUnit(pRow, *factor, name->text());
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
        ShowDateFormats();
    }
    TfrmConfigBase::changeEvent(pEvent);
}

std::unique_ptr<iProfileDevice> TfrmConfigTesmo::ProfileDevice()
{
    return std::make_unique<tProfileDevice<tTesmo>>(*mDevice, tDevice::Tesmo);
}

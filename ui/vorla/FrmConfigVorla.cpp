#include "ui/vorla/FrmConfigVorla.h"

#include "ui/frame/CalibrationDialog.h"
#include "ui/frame/ProfileDialogs.h"
#include "ui/vorla/VorlaForm.h"

#include "core/Exception.h"
#include "core/LoggingCategories.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Vorla_KnowHow.h"
#include "hardware/protocol/EnumNames.h"
#include "ui/bluetooth/BluetoothMonitor.h"
#include "ui/bluetooth/PairingPrompt.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/ClickHandlerGuard.h"
#include "core/DateTime.h"
#include "ui/common/DeviceSettings.h"
#include "ui/common/FrameActions.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/SettingTexts.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WindowKeepAlive.h"
#include "ui/common/WritePause.h"
#include "ui/common/WriteProtection.h"
#include "ui/vorla/VorlaLoggerPageDevice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

const QString TfrmConfigVorla::MinimumUpdateVersion = QStringLiteral("01.01.005");
const QString TfrmConfigVorla::AdjustmentVersion = QStringLiteral("01.01.005");
const QString TfrmConfigVorla::ExtendedLockVersion = QString::fromLatin1(tVorla::cExtendedLockFirmware);

namespace {

// Enter in a date or time picker ends the input like leaving it.
class tPickerEnter : public QObject
{
public:
    tPickerEnter(QWidget *pPicker, std::function<void()> pExit) : QObject(pPicker), mExit(std::move(pExit))
    {
        pPicker->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(pEvent)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                mExit();
                return true;
            }
        } else if (pEvent->type() == QEvent::FocusOut) {
            mExit();
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    std::function<void()> mExit;
};

}  // namespace

TfrmConfigVorla::TfrmConfigVorla(const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily, QWidget *pParent)
    : TfrmConfigInstrument(pParent), ui(std::make_unique<tVorlaForm>()), mFamily(pFamily)
{
    InstallWindowKeepAlive();
    ui->setupUi(this);
    SetUpSkeleton(*ui);
    ShowSettingLabels();
    SetIcons({{ui->btnEditAdminPIN, "Upload_VELKblue_outline"}, {ui->btnApplyActualTime, "Time_VELKblue"}});
    ShowDateFormats();
    SetUpPatterns();

    // Both families take the image of the Vorla.
    FindFirmwareImage(DeviceCodeNames[tDevice::Vorla]);
    Connect(pDiscoveredDevice);
    ui->btnCancelUpdateFirmware->setEnabled(false);
    ui->btnUpdateFirmware->setEnabled(false);
}

TfrmConfigVorla::~TfrmConfigVorla()
{
    // The pickers' exit handlers must not run while the frame goes away either.
    qDeleteAll(mPickerFilters);
    mPickerFilters.clear();
    mCancelUpdateFirmware = true;
    TearDown();
    if (mDevice) {
        mDevice->Disconnect();
        qCInfo(lcUi).noquote() << DeviceModelNames[mFamily] << "disconnected";
    }
}

void TfrmConfigVorla::Connect(const tDiscoveredDeviceInfo &pDiscoveredDevice)
{
    mConnectError = !ConnectDevice(this, pDiscoveredDevice, mFamily, mDevice, [this, &pDiscoveredDevice] {
        const QString identification = mDevice->IDN();
        mCurrentFirmwareVersion = std::make_unique<tVersionNumber>(mDevice->GetFWVersionAWE());
        qCInfo(lcUi).noquote() << DeviceModelNames[mFamily] << pDiscoveredDevice.DeviceName << "connected:"
                               << identification.trimmed() << "firmware" << mCurrentFirmwareVersion->Version();
        SetUpPages();
    });
}

bool TfrmConfigVorla::ConnectDevice(QWidget *pParent, const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily,
                                    std::unique_ptr<tVorla_KnowHow> &pDevice, const std::function<void()> &pConnected)
{
    const tWaitCursor wait;
    // The numeric comparison of a pairing, for a classic pairing and a Low Energy connection alike.
    // A Low Energy instrument's number comes during the connect: a refused number makes that a pairing error too.
    const tPairingNumberComparisonNotification prompt = PairingPrompt(pParent);
    bool refused = false;
    // Set when the radio told why a pairing failed (the instrument declined, or it did not answer in time).
    QString pairingEnd;
    const tPairingNumberComparisonNotification confirm = [&prompt, &refused](quint32 pNumber, bool &pAccepted) {
        prompt(pNumber, pAccepted);
        refused = refused || !pAccepted;
    };
    try {
        pDevice = std::make_unique<tVorla_KnowHow>(tLinkFactory::VorlaLink(pDiscoveredDevice));
        if (!pDevice->PairDevice(confirm)) {
            const tPairingFailure failure = pDevice->LastPairingFailure();
            if (!refused && failure.Kind != tPairingFailure::Failed)
                pairingEnd = PairingFailureText(failure, pDiscoveredDevice.DeviceName);
            throw eException(tr("Pairing-Fehler"));
        }
        if (!pDevice->Connect(cConnectTimeoutMs, confirm))
            throw eException(refused ? tr("Pairing-Fehler") : tr("Verbindungsfehler"));
        pConnected();
        return true;
    } catch (const std::exception &error) {
        qCWarning(lcUi).noquote() << DeviceModelNames[pFamily] << pDiscoveredDevice.DeviceName
                                  << "not connected:" << ExceptionMessage(error);
        if (pDevice)
            pDevice->Disconnect();
        pDevice.reset();
        // The frame is not on screen yet: the box finds a window that is. A code the user declined is no fault
        // of the radio link and is named as what it was.
        if (refused)
            ShowMessage(pParent, tr("Keine Verbindung: der Pairing Code wurde abgelehnt."));
        else if (!pairingEnd.isEmpty())
            ShowMessage(pParent, tr("Keine Verbindung.") + QLatin1Char('\n') + pairingEnd);
        else
            ShowMessage(pParent, tr("Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am Gerät aktiviert "
                                    "und das Gerät in Reichweite ist.")
                                     + QStringLiteral("\n(") + ExceptionMessage(error) + QLatin1Char(')'));
        return false;
    }
}

std::unique_ptr<iCalibrationDevice> TfrmConfigVorla::ChooseCalibrationReference(QWidget *pParent)
{
    TBluetoothMonitor monitor(DeviceBluetoothNames[tDevice::Vorla]);
    if (!monitor.Execute())
        return nullptr;
    const tDiscoveredDeviceInfo chosen = monitor.SelectedDiscoveredDevice();
    const tDevice family = chosen.DeviceName.contains(DeviceBluetoothNames[tDevice::VorlaSF6], Qt::CaseInsensitive)
                               ? tDevice::VorlaSF6
                               : tDevice::Vorla;
    std::unique_ptr<tVorla_KnowHow> device;
    if (!ConnectDevice(pParent, chosen, family, device, [] {}))
        return nullptr;
    return std::make_unique<tOwnedCalibrationDevice<tVorla>>(std::move(device), family);
}

bool TfrmConfigVorla::VersionsComparable() const
{
    if (!mCurrentFirmwareVersion)
        return false;
    try {
        mCurrentFirmwareVersion->CompareTo(tVersionNumber(MinimumUpdateVersion));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TfrmConfigVorla::FirmwareAtLeast(const QString &pVersion) const
{
    if (!VersionsComparable())
        return true;
    return mCurrentFirmwareVersion->CompareTo(tVersionNumber(pVersion)) >= 0;
}

void TfrmConfigVorla::SetUpPages()
{
    {
        const QSignalBlocker block(ui->pcTabs);
        ui->pcTabs->setCurrentWidget(ui->tbshtGeneral);
    }
    mLanguage->Fill(SettingEntries<tVorla>("language"));
    mDateFormat->Fill(SettingEntries<tVorla>("date-format"));
    mAutoOff->Fill(SettingEntries<tVorla>("auto-off"));
    mDisplayLightOff->Fill(SettingEntries<tVorla>("display-light"));
    FillUnitLists();
    mRateUnit->Fill(SettingEntries<tVorla>("rate-unit"));
    mSampleRate->Fill(SettingEntries<tVorla>("sample-rate"));

    // What the instrument's firmware does not know is not offered. A version that cannot be compared with ours
    // hides nothing.
    ui->grpAdjustment->setVisible(FirmwareAtLeast(AdjustmentVersion));
    const bool extended = FirmwareAtLeast(ExtendedLockVersion);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->chkWPLogger, ui->chkWPAdjustment, ui->lblAdminPIN,
                                                            ui->edtAdminPIN, ui->btnEditAdminPIN})
        widget->setVisible(extended);
}

void TfrmConfigVorla::FillUnitLists()
{
    // The units the family offers (the SF6 instruments also gas densities and SF6 pressures), as the settings
    // catalogue has them.
    const tSettingTarget target = SettingTarget();
    mUnitMain->Fill(UnitEntries(UnitChoices<tVorlaUnit>(target, tUnitCategory::Pressure)));
    mUnitDens->Fill(UnitEntries(UnitChoices<tVorlaUnit>(target, tUnitCategory::Density)));
    mUnitTemp->Fill(UnitEntries(UnitChoices<tVorlaUnit>(target, tUnitCategory::Temperature)));
}

void TfrmConfigVorla::SetUpPatterns()
{
    const auto device = DeviceOf(mDevice);
    const auto target = [this] { return SettingTarget(); };
    mLanguage = SettingChoice(ui->cmbLanguage, device, "language", target);
    mAutoOff = SettingChoice(ui->cmbAutoOff, device, "auto-off", target);
    mDisplayLightOff = SettingChoice(ui->cmbDisplayLightOff, device, "display-light", target);
    mUnitMain = SettingChoice(ui->cmbUnitMain, device, "unit-main", target);
    mUnitDens = SettingChoice(ui->cmbUnitDens, device, "unit-density", target);
    mUnitTemp = SettingChoice(ui->cmbUnitTemp, device, "unit-temperature", target);
    mRateUnit = SettingChoice(ui->cmbRateUnit, device, "rate-unit", target);
    mSampleRate = SettingChoice(ui->cmbSampleRate, device, "sample-rate", target);
    for (tChoiceList *list : {mRateUnit, mSampleRate})
        list->SetAround([this] { StopMeasuring(); }, [this] { StartMeasuring(); });

    // The date format goes out as the catalogue writes it, with the date the instrument holds then; the list reads
    // format and date in one (the picker shows the date read), also after a refusal.
    mDateFormat = new tChoiceList(
        ui->cmbDateFormat,
        [this](const QString &pFormat) {
            SendSetting("date-format", pFormat);
            mDateChanged = false;
            WaitAfterWrite();
            ShowDate();
        },
        [this, device] {
            tVorlaDateFormat format{};
            const tDateTime date = device().GetDate(format);
            const QSignalBlocker block(ui->dtpDate);
            ui->dtpDate->setDate(DateOf(date));
            mDateChanged = false;
            return EnumName(VorlaDateFormatPatterns, format);
        },
        [](const QString &pFormat) {
            return tSettingTexts::Value(*tSetting::Find(QStringLiteral("date-format")), pFormat);
        });

    connect(ui->dtpDate, &QDateEdit::dateChanged, this, [this] { mDateChanged = true; });
    connect(ui->dtpTime, &QTimeEdit::timeChanged, this, [this] { mTimeChanged = true; });
    mPickerFilters = {new tPickerEnter(ui->dtpDate, [this] { dtpDateExit(); }),
                      new tPickerEnter(ui->dtpTime, [this] { dtpTimeExit(); })};
    connect(ui->btnApplyActualTime, &QToolButton::clicked, this, &TfrmConfigVorla::btnApplyActualTimeClick);

    new tPendingEdit(ui->edtTagNo, [this] { TagNoExit(); });

    const auto lock = [this](QCheckBox *pBox, void (tVorla::*pSet)(bool, const QString &), QLineEdit *pPin) {
        connect(pBox, &QCheckBox::clicked, this, [this, pBox, pSet, pPin] {
            LockClicked(pBox, [this, pSet](bool pLocked, const QString &pPinText) {
                ((*mDevice).*pSet)(pLocked, pPinText);
            }, pPin);
        });
    };
    lock(ui->chkWPZero, &tVorla::SetButtonLockZero, ui->edtUserPIN);
    lock(ui->chkWPMenu, &tVorla::SetButtonLockMenu, ui->edtUserPIN);
    lock(ui->chkWPDevice, &tVorla::SetDeviceLock, ui->edtUserPIN);
    lock(ui->chkWPLogger, &tVorla::SetLoggerLock, ui->edtUserPIN);
    lock(ui->chkWPAdjustment, &tVorla::SetAdjustmentLock, ui->edtAdminPIN);
    connect(ui->btnEditUserPIN, &QToolButton::clicked, this, [this] { ChangePinClicked(ui->edtUserPIN, false); });
    connect(ui->btnEditAdminPIN, &QToolButton::clicked, this, [this] { ChangePinClicked(ui->edtAdminPIN, true); });

    for (int row = 1; row <= 3; ++row)
        for (QLineEdit *edit : UserUnitRow(row))
            new tPendingEdit(edit, [this, row, edit] { UserUnitExit(row, edit); });

    SetUpSensorPatterns();
}

void TfrmConfigVorla::StartUp()
{
    if (!mDevice || mStartedUp)
        return;
    mStartedUp = true;
    EnablePages(false);
    bool hasLogger = false;
    bool silent = false;
    try {
        mDevice->GetLogCount();
        hasLogger = true;
    } catch (const std::exception &error) {
        silent = IsNoAnswer(error);
    }
    if (hasLogger) {
        AttachLogger(std::make_unique<tVorlaLoggerPageDevice>(*mDevice, mFamily == tDevice::VorlaSF6));
    } else {
        // Without a logger the frame has no Logger page until it is closed.
        RemoveLoggerPage();
        ui->tbshtLogger = nullptr;
    }
    EnablePages(true);
    // An instrument that went silent during the probe is not asked again at once.
    if (silent)
        NoteAnswered(false);
    else
        ReadGeneralPage();
}

bool TfrmConfigVorla::ReadGeneralPage()
{
    if (!mDevice)
        return false;
    tVorla_KnowHow &device = *mDevice;
    // Two answers in one line; the main board is asked first, the sensor module second.
    using tRead = QString (tVorla::*)();
    const auto boards = [&device](tRead pMain, tRead pSensor) {
        const QString main = (device.*pMain)();
        const QString sensor = (device.*pSensor)();
        return QStringLiteral("AWE: %1 | SMU: %2").arg(main, sensor);
    };
    const auto reading = BeginReading(17);
    reading->Run([&] {
        ShowIdentification(*reading, *ui, device, [&] {
            tVorlaDateFormat format{};
            return device.GetDateOfManufacture(format);
        });
        ui->edtFWVersion->setText(boards(&tVorla::GetFWVersionAWE, &tVorla::GetFWVersionSMU));
        reading->Step();
        ui->edtHWVersion->setText(boards(&tVorla::GetHWVersionAWE, &tVorla::GetHWVersionSMU));
        reading->Step();
        ui->edtSNIntern->setText(boards(&tVorla::GetSerialnumberAWE, &tVorla::GetSerialnumberSMU));
        // Each field is at least as wide as its two boards' line, so the window's least size shows it whole in
        // every language (the labels beside them run long in Spanish and Russian). The instrument writes the line:
        // an overlong answer widens the field only so far and shows its beginning.
        constexpr int cWidestVersionField = 360;
        for (QLineEdit *edit : {ui->edtFWVersion, ui->edtHWVersion, ui->edtSNIntern}) {
            const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            edit->setMinimumWidth(std::min(edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * frame + 8,
                                           cWidestVersionField));
            edit->setCursorPosition(0);
        }
        reading->Step();
        ui->edtTagNo->setText(device.GetTagName());
        tPendingEdit::Of(ui->edtTagNo)->SetPending(false);
        reading->Step();
        mLanguage->ReadBack();
        reading->Step();
        ShowDate();
        reading->Step();
        ShowTime();
        reading->Step();
        ReadChoices(*reading, {mAutoOff, mDisplayLightOff});
        ShowLockState();
        reading->Step();
    });
    return NoteAnswered(!reading->NoAnswer());
}

void TfrmConfigVorla::ShowDate()
{
    // A failed read shows no format and day 0, which goes out only when the user changes the picker (a date format
    // chosen goes out with the date the instrument holds).
    if (!mDateFormat->ReadBack()) {
        const QSignalBlocker block(ui->dtpDate);
        ui->dtpDate->setDate(DateOf(0));
        mDateChanged = false;
    }
}

void TfrmConfigVorla::ShowTime()
{
    const QSignalBlocker block(ui->dtpTime);
    tPageReading::Guarded([&] { ui->dtpTime->setTime(TimeOf(mDevice->GetTime())); },
                          [&] { ui->dtpTime->setTime(TimeOf(0)); });
    mTimeChanged = false;
}

void TfrmConfigVorla::ShowLockState()
{
    QCheckBox *const boxes[] = {ui->chkWPZero, ui->chkWPMenu, ui->chkWPDevice, ui->chkWPLogger,
                                ui->chkWPAdjustment};
    tPageReading::Guarded(
        [&] {
            bool states[5] = {};
            // The logger and adjustment locks only where the firmware has them.
            if (!ui->chkWPLogger->isHidden())
                mDevice->GetLockState(states[0], states[1], states[2], states[3], states[4]);
            else
                mDevice->GetLockState(states[0], states[1], states[2]);
            for (int i = 0; i < 5; ++i)
                tClickHandlerGuard::SetChecked(boxes[i], states[i]);
        },
        [&] {
            for (QCheckBox *box : boxes)
                tClickHandlerGuard::SetChecked(box, false);
        });
}

void TfrmConfigVorla::dtpDateExit()
{
    if (!mDevice || !mDateChanged)
        return;
    mDateChanged = false;
    try {
        // Written as the catalogue writes the date: in the date format the instrument uses.
        SendSetting("date", ui->dtpDate->date().toString(Qt::ISODate));
    } catch (const std::exception &error) {
        ShowCommandError(this, error);
    }
}

void TfrmConfigVorla::dtpTimeExit()
{
    if (!mDevice || !mTimeChanged)
        return;
    mTimeChanged = false;
    // The picker shows hours and minutes: the minute as it shows it.
    WriteTime(ui->dtpTime->time().toString(QStringLiteral("HH:mm:00")));
}

void TfrmConfigVorla::WriteTime(const QString &pTime)
{
    try {
        SendSetting("time", pTime);
    } catch (const std::exception &error) {
        ShowCommandError(this, error);
    }
}

void TfrmConfigVorla::btnApplyActualTimeClick()
{
    {
        const QSignalBlocker block(ui->dtpTime);
        ui->dtpTime->setTime(QTime::currentTime());
    }
    mTimeChanged = false;
    // The computer's time to the second, taken when it goes out.
    WriteTime(QStringLiteral("now"));
}

QString TfrmConfigVorla::MeasuringPointTag() const
{
    return ui->edtTagNo->text().trimmed();
}

void TfrmConfigVorla::TagNoExit()
{
    if (!mDevice)
        return;
    tPendingEdit::Of(ui->edtTagNo)->Commit([this] {
        SendSetting("tag", ui->edtTagNo->text());
        WaitAfterWrite();
        ui->edtTagNo->setText(mDevice->GetTagName());
    });
}

void TfrmConfigVorla::LockClicked(QCheckBox *pBox, const std::function<void(bool, const QString &)> &pSet,
                                  QLineEdit *pPin)
{
    if (!mDevice)
        return;
    LockCheckBoxClicked(pBox, [&](bool pLocked) { pSet(pLocked, pPin->text()); });
}

void TfrmConfigVorla::ChangePinClicked(QLineEdit *pPin, bool pAdmin)
{
    if (!mDevice)
        return;
    ChangePin(this, pPin->text(), [this, pPin, pAdmin](const QString &pOld, const QString &pNew) {
        if (pAdmin)
            mDevice->SetAdminPINCode(pOld, pNew);
        else
            mDevice->SetPINCode(pOld, pNew);
        // The edit holds the PIN in force: later write-protection clicks send it.
        pPin->setText(pNew);
    });
}

void TfrmConfigVorla::SwitchInstrumentOff()
{
    mDevice->SwitchOff();
}

bool TfrmConfigVorla::ReadUnitsPage()
{
    if (!mDevice)
        return false;
    const auto reading = BeginReading(6);
    reading->Run([&] {
        ReadChoices(*reading, {mUnitMain, mUnitDens, mUnitTemp});
        for (int row = 1; row <= 3; ++row) {
            tPageReading::Guarded([&] { ShowUserUnit(row); }, [&] { ClearUserUnitRow(UserUnitRow(row)); });
            reading->Step();
        }
    });
    return NoteAnswered(!reading->NoAnswer());
}

std::array<QLineEdit *, 2> TfrmConfigVorla::UserUnitRow(int pRow) const
{
    if (pRow == 1)
        return {ui->edtUserUnit1Name, ui->edtUserUnit1Factor};
    if (pRow == 2)
        return {ui->edtUserUnit2Name, ui->edtUserUnit2Factor};
    return {ui->edtUserUnit3Name, ui->edtUserUnit3Factor};
}

void TfrmConfigVorla::ShowUserUnit(int pRow)
{
    long double factor = 0;
    const QString name = mDevice->GetUserUnit(pRow, factor);
    ShowUserUnitRow(UserUnitRow(pRow), name.trimmed(), factor);
    // The main unit's list names the unit as the instrument does.
    mUnitMain->SetOwnName(Ordinal(tVorlaUnit::UserUnit1) + pRow - 1, name.trimmed());
}

void TfrmConfigVorla::UserUnitExit(int pRow, QLineEdit *pEdit)
{
    if (!mDevice)
        return;
    const auto [name, factor] = UserUnitRow(pRow);
    // Both edits of the row go out together, as the catalogue writes the user unit: a name or a factor it cannot
    // take leaves the edit red with the reason, and nothing is sent.
    static const char *const keys[] = {"user-unit-1", "user-unit-2", "user-unit-3"};
    tPendingEdit::Of(pEdit)->Commit([&] {
        SendSetting(keys[pRow - 1], name->text() + u':' + factor->text());
        WaitAfterWrite();
        ShowUserUnit(pRow);
    });
}

void TfrmConfigVorla::ShowDateFormats()
{
    const QString format = LocaleDatePattern();
    ui->dtpProdDate->setDisplayFormat(format);
    ui->dtpSensCalDate->setDisplayFormat(format);
    ui->dtpDate->setDisplayFormat(format);
}

void TfrmConfigVorla::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ShowSettingLabels();
        ShowDateFormats();
    }
    TfrmConfigInstrument::changeEvent(pEvent);
}

void TfrmConfigVorla::ShowSettingLabels()
{
    tSettingTexts::ShowLabels({{ui->edtTagNo, "tag"},
                               {ui->dtpDate, "date"},
                               {ui->cmbDateFormat, "date-format"},
                               {ui->dtpTime, "time"},
                               {ui->cmbLanguage, "language"},
                               {ui->cmbAutoOff, "auto-off"},
                               {ui->cmbDisplayLightOff, "display-light"},
                               {ui->cmbUnitMain, "unit-main"},
                               {ui->cmbUnitTemp, "unit-temperature"},
                               {ui->cmbUnitDens, "unit-density"},
                               {ui->edtUserUnit1Name, "user-unit-1"},
                               {ui->edtUserUnit2Name, "user-unit-2"},
                               {ui->edtUserUnit3Name, "user-unit-3"},
                               {ui->chkTare, "tare"},
                               {ui->edtAlarmLowValue, "alarm-low"},
                               {ui->edtAlarmUpValue, "alarm-high"},
                               {ui->cmbRateUnit, "rate-unit"},
                               {ui->edtAverageTime, "average-time"},
                               {ui->edtDensity, "density"},
                               {ui->cmbSampleRate, "sample-rate"},
                               {ui->edtOffset, "offset"},
                               {ui->edtSpan, "span"}});
}

tSettingTarget TfrmConfigVorla::SettingTarget() const
{
    tSettingTarget target;
    target.Family = mFamily;
    return target;
}

void TfrmConfigVorla::SendSetting(const char *pKey, const QString &pValue)
{
    WriteSetting(*mDevice, pKey, pValue, SettingTarget());
}

std::unique_ptr<iProfileDevice> TfrmConfigVorla::ProfileDevice()
{
    return std::make_unique<tProfileDevice<tVorla>>(*mDevice, mFamily);
}

std::unique_ptr<iCalibrationDevice> TfrmConfigVorla::CalibrationDevice()
{
    return std::make_unique<tCalibrationDevice<tVorla>>(*mDevice, mFamily);
}

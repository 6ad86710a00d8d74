#pragma once

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/devices/Customization.h"
#include "services/VersionNumber.h"
#include "ui/common/CommandLock.h"
#include "ui/common/FrmConfigBase.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TfrmConfigVorla;
}
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class tChoiceList;
class tLoggerHost;
class tPageReading;
class tVorla_KnowHow;

// The configuration frame of the Vorla family (HTM4400) and of its SF6 variant (RXD-700-M), over Bluetooth. It
// connects while it is built (pairing with the code put to the user, connection, identification, firmware
// version); once its window is on screen it looks for a logger and reads the General page. Every page is read when
// it becomes active and on "Aktualisieren"; every change the user makes is sent at once and read back. Pages:
// General and Units (FrmConfigVorla.cpp), Sensor (FrmConfigVorlaSensor.cpp), Logger (hosted), Firmware
// (FrmConfigVorlaFirmware.cpp). The SF6 variant differs in its main units and in the rows of its logs.
class TfrmConfigVorla : public TfrmConfigBase
{
    Q_OBJECT

public:
    static constexpr std::uint32_t cConnectTimeoutMs = 20000;
    // Oldest instrument firmware that can take an update.
    static const QString MinimumUpdateVersion;
    // Firmware from which on the instrument has an offset and span adjustment, and from which on it has logger and
    // adjustment protection and an administrator PIN.
    static const QString AdjustmentVersion;
    static const QString ExtendedLockVersion;

    // Connects to the instrument chosen in the wireless monitor; pFamily is tDevice::Vorla or tDevice::VorlaSF6.
    // A failure is shown (the connection message with the reason in parentheses) and never escapes: the frame then
    // closes its window as soon as it is shown.
    TfrmConfigVorla(const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily, QWidget *pParent = nullptr);
    // Disconnects and frees the instrument.
    ~TfrmConfigVorla() override;

    void DoParentFormShow(QWidget *Sender) override;

    tDevice Family() const { return mFamily; }
    bool ConnectError() const { return mConnectError; }
    tVorla_KnowHow *Device() const { return mDevice.get(); }
    const QString &FirmwareResource() const { return mFirmwareResource; }
    bool HasLoggerPage() const;
    bool IsMeasuring() const;
    bool CommandsLocked() const { return mCommandLock.IsLocked(); }
    int Digits() const { return mDigits; }

    void EnablePages(bool pEnabled);
    void StartMeasuring();
    void StopMeasuring();

    // Page readings (also used by the page switch and "Aktualisieren").
    void ReadGeneralPage();
    void ReadUnitsPage();
    void ReadSensorPage();
    void ReadMeasuredValues();
    void ReadLoggerPage();
    void ReadFirmwarePage();
    void UploadFirmware();
    // "Aktualisieren" on the active page.
    void Refresh();

protected:
    void PrivateMessage(int pMessage) override;
    void changeEvent(QEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void Connect(const tDiscoveredDeviceInfo &pDiscoveredDevice);
    void FindFirmwareImage();
    void SetUpPages();
    void SetUpPatterns();
    void StartUp();
    void PlaceSwitchOffButton();
    void ShowDateFormats();
    void PageChanged(int pIndex);
    void ReadCurrentPage(bool pWithMeasuredValues);
    std::unique_ptr<tPageReading> BeginReading(int pSteps);
    // Whether the instrument's firmware is at least pVersion; true when the versions cannot be compared (the
    // controls stay, the instrument refuses what it does not know).
    bool FirmwareAtLeast(const QString &pVersion) const;
    bool VersionsComparable() const;

    // General and Units pages
    void FillUnitLists();
    void ShowLockState();
    void ShowDate();
    void ShowTime();
    void dtpDateExit();
    void dtpTimeExit();
    void btnApplyActualTimeClick();
    void cmbDateFormatChange();
    void TagNoExit();
    void LockClicked(QCheckBox *pBox, const std::function<void(bool pLocked, const QString &pPin)> &pSet,
                     QLineEdit *pPin);
    void ChangePinClicked(QLineEdit *pPin, bool pAdmin);
    void btnSwitchOffClick();
    void UserUnitExit(int pRow, QLineEdit *pEdit);
    void ShowUserUnit(int pRow);
    std::array<QLineEdit *, 2> UserUnitRow(int pRow) const;

    // Sensor page
    void SetUpSensorPatterns();
    void SensorValueExit(QLineEdit *pEdit, const std::function<void(long double)> &pSend,
                         const std::function<void()> &pReadBack);
    void SensorCommand(QWidget *pButton, const std::function<void()> &pCommand);
    void ShowTare();
    void chkTareClick();
    void tmrMessungTimer();

    // Firmware page
    void ShowFirmwareStatus(const QString &pText);

    std::unique_ptr<Ui::TfrmConfigVorla> ui;
    tDevice mFamily;
    std::unique_ptr<tVorla_KnowHow> mDevice;
    bool mConnectError = false;
    std::unique_ptr<tVersionNumber> mCurrentFirmwareVersion;
    std::unique_ptr<tVersionNumber> mLatestFirmwareVersion;
    QString mFirmwareResource;
    int mDigits = 2;
    // A picker was changed and not written yet; each picker has its own, so leaving one never writes the other's
    // value.
    bool mDateChanged = false;
    bool mTimeChanged = false;
    // The date shown came from the instrument (a failed read leaves none that could be written back).
    bool mDateValid = false;
    bool mCancelUpdateFirmware = false;
    bool mUploading = false;
    // A flashed instrument restarts: no second update until it is connected again.
    bool mFlashed = false;
    bool mStartedUp = false;
    tCommandLock mCommandLock;
    QTimer *tmrMessung = nullptr;
    QMenu *pmActions = nullptr;
    QLabel *lblBatterylevel = nullptr;
    tChoiceList *mLanguage = nullptr;
    tChoiceList *mDateFormat = nullptr;
    tChoiceList *mAutoOff = nullptr;
    tChoiceList *mDisplayLightOff = nullptr;
    tChoiceList *mUnitMain = nullptr;
    tChoiceList *mUnitDens = nullptr;
    tChoiceList *mUnitTemp = nullptr;
    tChoiceList *mRateUnit = nullptr;
    tChoiceList *mSampleRate = nullptr;
    std::unique_ptr<tLoggerHost> mLogger;
    QList<QObject *> mPickerFilters;
};

#pragma once

#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/devices/Customization.h"
#include "ui/frame/FrmConfigInstrument.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class tChoiceList;
class tVorlaForm;
class tVorla_KnowHow;

// The configuration frame of the Vorla family (HTM4400) and of its SF6 variant (RXD-700-M), over Bluetooth. It
// connects while it is built (pairing with the code put to the user, connection, identification, firmware
// version); once its window is on screen it looks for a logger and reads the General page. Every page is read when
// it becomes active and on "Aktualisieren"; every change the user makes is sent at once and read back. Pages:
// General and Units (FrmConfigVorla.cpp), Sensor (FrmConfigVorlaSensor.cpp), Logger (hosted), Firmware
// (FrmConfigVorlaFirmware.cpp), each with a form of its own (FrmConfigVorla<Page>.ui, the Firmware page's is the
// families' FirmwarePage.ui) that tVorlaForm sets up into its tab; the skeleton of pages, live values and transfers is TfrmConfigInstrument's. The SF6
// variant differs in its main units and in the rows of its logs.
class TfrmConfigVorla : public TfrmConfigInstrument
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

    tDevice Family() const { return mFamily; }
    bool ConnectError() const { return mConnectError; }
    tVorla_KnowHow *Device() const { return mDevice.get(); }
    int Digits() const { return mDigits; }

    bool ReadGeneralPage() override;
    bool ReadUnitsPage() override;
    bool ReadSensorPage() override;
    bool ReadMeasuredValues() override;
    bool UploadFirmware() override;

protected:
    bool Connected() const override { return mDevice != nullptr; }
    std::uint32_t CommandTimeoutMs() const override;
    void StartUp() override;
    void SwitchInstrumentOff() override;
    bool GetTare(long double &pValue) override;
    void SendSetting(const char *pKey, const QString &pValue) override;
    void OfferFirmwareUpdate() override;
    QString FirmwareVersion() override;
    QString MeasuringPointTag() const override;
    std::unique_ptr<iProfileDevice> ProfileDevice() override;
    std::unique_ptr<iCalibrationDevice> CalibrationDevice() override;
    void changeEvent(QEvent *pEvent) override;

private:
    void Connect(const tDiscoveredDeviceInfo &pDiscoveredDevice);

public:
    // Pairs and connects pDevice to the instrument the discovery found and runs pConnected; a failure (of either) is
    // told in a message, and pDevice is null afterwards. Whether it connected.
    static bool ConnectDevice(QWidget *pParent, const tDiscoveredDeviceInfo &pDiscoveredDevice, tDevice pFamily,
                              std::unique_ptr<tVorla_KnowHow> &pDevice, const std::function<void()> &pConnected);
    // The reference of a calibration check chosen in the wireless monitor and connected; none when nothing was
    // chosen or it did not connect (told).
    static std::unique_ptr<iCalibrationDevice> ChooseCalibrationReference(QWidget *pParent);

private:
    void SetUpPages();
    void SetUpPatterns();
    // The pages' labels of the catalogue's settings, in the language in force.
    void ShowSettingLabels();
    // What the settings' checks need to know of the instrument: its family.
    tSettingTarget SettingTarget() const;
    void ShowDateFormats();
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
    // The instrument's time of day, written as the catalogue writes it ("hh:mm:ss" or "now"); a failure is told.
    void WriteTime(const QString &pTime);
    void btnApplyActualTimeClick();
    void TagNoExit();
    void LockClicked(QCheckBox *pBox, const std::function<void(bool pLocked, const QString &pPin)> &pSet,
                     QLineEdit *pPin);
    void ChangePinClicked(QLineEdit *pPin, bool pAdmin);
    void UserUnitExit(int pRow, QLineEdit *pEdit);
    void ShowUserUnit(int pRow);
    std::array<QLineEdit *, 2> UserUnitRow(int pRow) const;

    // Sensor page
    void SetUpSensorPatterns();
    // A live value's unit (the ordinal of tVorlaUnit) as the page shows it.
    QString LiveUnitName(int pUnit);

    std::unique_ptr<tVorlaForm> ui;
    tDevice mFamily;
    std::unique_ptr<tVorla_KnowHow> mDevice;
    bool mConnectError = false;
    // A picker was changed and not written yet; each picker has its own, so leaving one never writes the other's
    // value.
    bool mDateChanged = false;
    bool mTimeChanged = false;
    // A flashed instrument restarts: no second update until it is connected again.
    bool mFlashed = false;
    bool mStartedUp = false;
    tChoiceList *mLanguage = nullptr;
    tChoiceList *mDateFormat = nullptr;
    tChoiceList *mAutoOff = nullptr;
    tChoiceList *mDisplayLightOff = nullptr;
    tChoiceList *mUnitMain = nullptr;
    tChoiceList *mUnitDens = nullptr;
    tChoiceList *mUnitTemp = nullptr;
    tChoiceList *mRateUnit = nullptr;
    tChoiceList *mSampleRate = nullptr;
    QList<QObject *> mPickerFilters;
};

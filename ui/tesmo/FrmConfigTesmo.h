#pragma once

#include "ui/frame/FrmConfigInstrument.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QLineEdit;
class tTesmo;
class tChoiceList;
class tTesmoForm;

// The configuration frame of the Tesmo family (HTM4100 on a USB virtual COM port). It connects while it is built,
// and once its window is on screen it sets up its pages for the instrument (accuracy class, logger) and reads the
// General page. Every page is read from the instrument when it becomes active and on "Aktualisieren"; every change
// the user makes is sent at once and read back (the skeleton of pages, live values and transfers is
// TfrmConfigInstrument's). Pages: General and Units (FrmConfigTesmo.cpp), Sensor (FrmConfigTesmoSensor.cpp), Logger
// (hosted), Firmware (FrmConfigTesmoFirmware.cpp). Each page has a form of its own (FrmConfigTesmo<Page>.ui, the
// Firmware page's is the families' FirmwarePage.ui), set up into its tab by tTesmoForm.
class TfrmConfigTesmo : public TfrmConfigInstrument
{
    Q_OBJECT

public:
    // Oldest instrument firmware that can take an update.
    static const QString MinimumUpdateVersion;

    // Connects to the instrument on COM port pComPort; a failure is shown ("Fehler beim Verbinden.") and never
    // escapes: the frame then closes its window as soon as it is shown. pDeviceName is the family's model name,
    // which the identification must contain.
    TfrmConfigTesmo(int pComPort, quint32 pBaudrate, const QString &pDeviceName, QWidget *pParent = nullptr);
    ~TfrmConfigTesmo() override;

    bool ConnectError() const { return mConnectError; }
    tTesmo *Device() const { return mDevice.get(); }
    // The resource folder in which the carried firmware images are looked for (":/" and below by default); tests
    // put a folder of their own images there. An empty text restores the default.
    static void SetFirmwareSearchFolder(const QString &pFolder);

    // Progress to the window's status bar.
    void ReportProgress(bool pShowStatus, int pStatus);

    bool ReadGeneralPage() override;
    bool ReadUnitsPage() override;
    bool ReadMeasuredValues() override;
    bool ReadSensorPage() override;
    bool UploadFirmware() override;

protected:
    bool Connected() const override { return mDevice != nullptr; }
    std::uint32_t CommandTimeoutMs() const override;
    bool MeasuredValuesFirst() const override { return true; }
    void StartUp() override;
    void SwitchInstrumentOff() override;
    bool GetTare(long double &pValue) override;
    void SendSetting(const char *pKey, const QString &pValue) override;
    void OfferFirmwareUpdate() override;
    QString FirmwareVersion() override;
    std::unique_ptr<iProfileDevice> ProfileDevice() override;
    std::unique_ptr<iCalibrationDevice> CalibrationDevice() override;
    void changeEvent(QEvent *pEvent) override;

private:
    void Connect(int pComPort, quint32 pBaudrate, const QString &pDeviceName);
    void SetUpPages();
    void SetUpPatterns();
    // The pages' labels of the catalogue's settings, in the language in force.
    void ShowSettingLabels();
    // What the settings' checks need to know of the instrument: its family and accuracy class.
    tSettingTarget SettingTarget() const;
    void ShowDateFormats();

    // General and Units pages
    void FillUnitLists();
    void ShowLockState();
    void chkWPZeroClick();
    void chkWPMenuClick();
    void btnEditUserPINClick();
    void UserUnitExit(int pRow, QLineEdit *pEdit);
    void ShowUserUnit(int pRow);
    void ShowUserUnitStrict(int pRow);
    std::array<QLineEdit *, 2> UserUnitRow(int pRow) const;

    // Sensor page
    void SetUpSensorPatterns();
    // A live value's unit (the ordinal of tTesmoUnit) as the page shows it.
    QString LiveUnitName(int pUnit);

    std::unique_ptr<tTesmoForm> ui;
    std::unique_ptr<tTesmo> mDevice;
    // Shown while the instrument first finishes an earlier transfer (tEarlierTransfer).
    std::unique_ptr<QWidget> mEarlierTransferNotice;
    bool mConnectError = false;
    bool mAccuracyClass025 = false;
    bool mHasLogger = false;
    QString mPortName;
    bool mProbeNoAnswer = false;
    tChoiceList *mLanguage = nullptr;
    tChoiceList *mAutoOff = nullptr;
    tChoiceList *mDisplayLightOff = nullptr;
    tChoiceList *mUnitMain = nullptr;
    tChoiceList *mUnitDens = nullptr;
    tChoiceList *mUnitTemp = nullptr;
    tChoiceList *mSampleRate = nullptr;
};

#pragma once

#include "services/VersionNumber.h"
#include "ui/common/CommandLock.h"
#include "ui/common/FrmConfigBase.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class TfrmConfigTesmo;
}
class QLineEdit;
class QTimer;
class QMenu;
class tTesmo;
class tChoiceList;
class tPageReading;
class tLoggerHost;

// The configuration frame of the Tesmo family (HTM4100 on a USB virtual COM port). It connects while it is built,
// and once its window is on screen it sets up its pages for the instrument (accuracy class, logger) and reads the
// General page. Every page is read from the instrument when it becomes active and on "Aktualisieren"; every change
// the user makes is sent at once and read back. Pages: General and Units (FrmConfigTesmo.cpp), Sensor
// (FrmConfigTesmoSensor.cpp), Logger (hosted), Firmware (FrmConfigTesmoFirmware.cpp).
class TfrmConfigTesmo : public TfrmConfigBase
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

    void DoParentFormShow(QWidget *Sender) override;

    bool ConnectError() const { return mConnectError; }
    tTesmo *Device() const { return mDevice.get(); }
    // The resource folder in which the carried firmware images are looked for (":/" and below by default); tests
    // put a folder of their own images there. An empty text restores the default.
    static void SetFirmwareSearchFolder(const QString &pFolder);

    // The carried firmware image's resource (":/firmware/FW_TESMO_02_04_002"); empty when the program has none.
    const QString &FirmwareResource() const { return mFirmwareResource; }
    bool HasLoggerPage() const;
    bool IsMeasuring() const;
    // The live values wait after the instrument did not answer: they are tried again twice the command time-out
    // later, on "Aktualisieren" or when the Sensor page is entered again.
    bool LiveValuesPaused() const { return mLiveValuesPaused; }
    // The controls that send commands on their own; locked while a download or an upload runs.
    bool CommandsLocked() const { return mCommandLock.IsLocked(); }

    // The operations the pages share: page control enabled or not, progress to the window's status bar.
    void EnablePages(bool pEnabled);
    void ReportProgress(bool pShowStatus, int pStatus);
    void StartMeasuring();
    void StopMeasuring();

    // Page readings (also used by the page switch and "Aktualisieren"). False when the instrument did not answer.
    bool ReadGeneralPage();
    bool ReadUnitsPage();
    bool ReadMeasuredValues();
    bool ReadSensorPage();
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
    void Connect(int pComPort, quint32 pBaudrate, const QString &pDeviceName);
    void FindFirmwareImage();
    void StartUp();
    void SetUpPages();
    void SetUpPatterns();
    void PlaceSwitchOffButton();
    void ShowDateFormats();
    void PageChanged(int pIndex);
    // Reads the active page; the page switch also reads the measured values at once.
    void ReadCurrentPage(bool pWithMeasuredValues);
    std::unique_ptr<tPageReading> BeginReading(int pSteps);
    // Tells the status bar whether the instrument answered the last reading; false ends a reading.
    bool NoteAnswered(bool pAnswered);
    void PauseLiveValues();
    void ResumeLiveValues();

    // General and Units pages
    void FillUnitLists();
    void ShowLockState();
    void chkWPZeroClick();
    void chkWPMenuClick();
    void btnEditUserPINClick();
    void btnSwitchOffClick();
    void UserUnitExit(int pRow, QLineEdit *pEdit);
    void ShowUserUnit(int pRow);
    void ShowUserUnitStrict(int pRow);
    std::array<QLineEdit *, 2> UserUnitRow(int pRow) const;

    // Sensor page
    void SetUpSensorPatterns();
    void SensorValueExit(QLineEdit *pEdit, const std::function<void(long double)> &pSend,
                         const std::function<void()> &pReadBack);
    void SensorCommand(QWidget *pButton, const std::function<void()> &pCommand);
    void ShowTare();
    void chkTareClick();
    void btnZeroClick();
    void btnClearPeakClick();
    void tmrMessungTimer();

    // Firmware page
    void ShowFirmwareStatus(const QString &pText);

    std::unique_ptr<Ui::TfrmConfigTesmo> ui;
    std::unique_ptr<tTesmo> mDevice;
    bool mConnectError = false;
    bool mAccuracyClass025 = false;
    bool mHasLogger = false;
    std::unique_ptr<tVersionNumber> mCurrentFirmwareVersion;
    std::unique_ptr<tVersionNumber> mLatestFirmwareVersion;
    QString mFirmwareResource;
    QString mPortName;
    int mDigits = 0;
    bool mLiveValuesPaused = false;
    bool mNoAnswerShown = false;
    bool mProbeNoAnswer = false;
    QTimer *mResumeLiveValues = nullptr;
    tCommandLock mCommandLock;
    bool mCancelUpdateFirmware = false;
    bool mUploading = false;
    QTimer *tmrMessung = nullptr;
    QMenu *pmActions = nullptr;
    class QLabel *lblBatterylevel = nullptr;
    tChoiceList *mLanguage = nullptr;
    tChoiceList *mAutoOff = nullptr;
    tChoiceList *mDisplayLightOff = nullptr;
    tChoiceList *mUnitMain = nullptr;
    tChoiceList *mUnitDens = nullptr;
    tChoiceList *mUnitTemp = nullptr;
    tChoiceList *mSampleRate = nullptr;
    std::unique_ptr<tLoggerHost> mLogger;
};

#pragma once

#include "core/DateTime.h"
#include "export/LiveValueRing.h"
#include "services/VersionNumber.h"
#include "ui/common/CommandLock.h"
#include "ui/common/DeviceSettings.h"
#include "ui/frame/FrmConfigBase.h"
#include "ui/trend/LiveTestWindow.h"
#include "ui/trend/LiveTrend.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolButton;
class iLoggerPageDevice;
class iProfileDevice;
class tLoggerHost;

// The skeleton that the configuration frames of the instrument families share: the page control with its General,
// Units, Sensor, Logger and Firmware pages, each read when it becomes active and on "Aktualisieren"; the switch-off
// button over the tab row; the battery bar with its percentage; the live values of the Sensor page, polled twice a
// second and paused while the instrument does not answer; the tare box; the command lock of transfers; the versions
// of the Firmware page. A family's frame builds its form, hands these controls over with SetUpSkeleton and
// implements the page readings and the commands that differ from family to family.
class TfrmConfigInstrument : public TfrmConfigBase
{
    Q_OBJECT

public:
    ~TfrmConfigInstrument() override;

    void DoParentFormShow(QWidget *Sender) override;
    QStringList UnsavedWork() const override;

    // The carried firmware image's resource; empty when the program has none.
    const QString &FirmwareResource() const { return mFirmwareResource; }
    bool HasLoggerPage() const;
    bool IsMeasuring() const;
    // The live values wait after the instrument did not answer: they are tried again twice the command time-out
    // later, on "Aktualisieren" or when the Sensor page is entered again.
    bool LiveValuesPaused() const { return mLiveValuesPaused; }
    // The trend of the live values below the Sensor page's groups.
    tLiveTrend *Trend() const { return mTrend; }
    // The controls that send commands on their own; locked while a download or an upload runs.
    bool CommandsLocked() const { return mCommandLock.IsLocked(); }

    // The operations the pages share: page control enabled or not, live values polled or not.
    void EnablePages(bool pEnabled);
    void StartMeasuring();
    void StopMeasuring();

    // Page readings (also used by the page switch and "Aktualisieren"). False when the instrument did not answer.
    virtual bool ReadGeneralPage() = 0;
    virtual bool ReadUnitsPage() = 0;
    virtual bool ReadSensorPage() = 0;
    virtual bool ReadMeasuredValues() = 0;
    void ReadLoggerPage();
    void ReadFirmwarePage();
    // Uploads the carried image; true when the instrument took it into its flash.
    virtual bool UploadFirmware() = 0;
    // "Aktualisieren" on the active page.
    void Refresh();
    // "Profil speichern…": reads every setting, shows them and saves them to a file the user chooses.
    void SaveProfile();
    // "Profil anwenden…": a profile file beside the instrument, the ticked differences written; the active page
    // shows the instrument's state afterwards.
    void ApplyProfile();
    // "Kalibrierung prüfen…": the calibration check of the instrument, the live values paused meanwhile.
    void CheckCalibration();

protected:
    // Another language: the texts the skeleton made itself (the profile button and its menu).
    void changeEvent(QEvent *pEvent) override;

    // The controls of a family's form that the skeleton drives.
    struct tSkeleton
    {
        QTabWidget *Tabs = nullptr;
        QWidget *General = nullptr;
        QWidget *Units = nullptr;
        QWidget *Sensor = nullptr;
        QWidget *Logger = nullptr;
        QWidget *Firmware = nullptr;
        QAction *Refresh = nullptr;
        QToolButton *SwitchOff = nullptr;
        QProgressBar *Battery = nullptr;
        QCheckBox *Tare = nullptr;
        QLineEdit *TareValue = nullptr;
        QStatusBar *FirmwareStatus = nullptr;
        QLineEdit *CurrentFirmware = nullptr;
        QLineEdit *LatestFirmware = nullptr;
        QToolButton *UpdateFirmware = nullptr;
        QToolButton *CancelUpdateFirmware = nullptr;
    };

    explicit TfrmConfigInstrument(QWidget *pParent = nullptr);
    // Called once, right after the form is built: styles, button pictures, timers, menu, battery label, logger host,
    // tare box, switch-off and firmware buttons, command lock. The families' forms name these controls alike.
    template <class tUi>
    void SetUpSkeleton(tUi &pUi)
    {
        SetUpSkeleton({.Tabs = pUi.pcTabs,
                       .General = pUi.tbshtGeneral,
                       .Units = pUi.tbshtUnits,
                       .Sensor = pUi.tbshtSensor,
                       .Logger = pUi.tbshtLogger,
                       .Firmware = pUi.tbshtFirmware,
                       .Refresh = pUi.miRefresh,
                       .SwitchOff = pUi.btnSwitchOff,
                       .Battery = pUi.pgbBattery,
                       .Tare = pUi.chkTare,
                       .TareValue = pUi.edtTareValue,
                       .FirmwareStatus = pUi.StatusBar1,
                       .CurrentFirmware = pUi.edtCurrentFirmwareVersion,
                       .LatestFirmware = pUi.edtLatestFirmwareVersion,
                       .UpdateFirmware = pUi.btnUpdateFirmware,
                       .CancelUpdateFirmware = pUi.btnCancelUpdateFirmware});
        SetIcons({{pUi.btnEditUserPIN, "Upload_VELKblue_outline"},
                  {pUi.btnZero, "ResetZero_LittlePicture"},
                  {pUi.btnClearPeak, "Reset_Spitzenwerte_VELKblue"}});
    }
    void SetUpSkeleton(const tSkeleton &pSkeleton);
    // Button pictures from the image collection of the configuration pages.
    static void SetIcons(std::initializer_list<std::pair<QToolButton *, const char *>> pIcons);
    // The first part of a family's destructor: no timer and no edit box's exit handler may run while the frame goes
    // away (a focused box is left on the way), and the logger page goes before the instrument.
    void TearDown();

    // What differs from family to family.
    virtual bool Connected() const = 0;
    virtual std::uint32_t CommandTimeoutMs() const = 0;
    // Whether entering the Sensor page reads the live values before the page's settings (the Tesmo) or after them.
    virtual bool MeasuredValuesFirst() const { return false; }
    // The first reading once the window is on screen.
    virtual void StartUp() = 0;
    virtual void SwitchInstrumentOff() = 0;
    virtual bool GetTare(long double &pValue) = 0;
    // pValue written to the instrument as the settings catalogue writes the setting pKey, checked first against what
    // the instrument offers (eSettingValueError in the window's words before anything is sent).
    virtual void SendSetting(const char *pKey, const QString &pValue) = 0;
    // With both versions known: raises with the message to show when no update is offered, otherwise enables the
    // update button.
    virtual void OfferFirmwareUpdate() = 0;
    // The firmware version the instrument reports now (raises when it does not answer).
    virtual QString FirmwareVersion() = 0;
    // The instrument for the profile dialogs.
    virtual std::unique_ptr<iProfileDevice> ProfileDevice() = 0;
    // The instrument for the calibration window.
    virtual std::unique_ptr<class iCalibrationDevice> CalibrationDevice() = 0;
    // The measuring point's tag as the General page shows it (a Vorla's; none for a Tesmo).
    virtual QString MeasuringPointTag() const { return QString(); }
    // Takes the instrument's version anew (after an update); false when it could not be read.
    bool ReadFirmwareVersion();

    void PrivateMessage(int pMessage) override;
    void resizeEvent(QResizeEvent *pEvent) override;

    std::unique_ptr<tPageReading> BeginReading(int pSteps);
    // Tells the status bar whether the instrument answered the last reading; false ends a reading.
    bool NoteAnswered(bool pAnswered);
    void ShowBattery(int pPercent);

    // The first fields of the General page, one step each: serial number, manufacturer, device name and model (each
    // trimmed), the production date that pProductionDate reads, the battery level and the operating hours. When
    // their read fails, the date shows day 0, the battery 0 and the hours nothing.
    template <class tUi, class tDevice>
    void ShowIdentification(tPageReading &pReading, tUi &pUi, tDevice &pDevice,
                            const std::function<tDateTime()> &pProductionDate)
    {
        pUi.edtSN->setText(pDevice.GetSerialnumber().trimmed());
        pReading.Step();
        pUi.edtManufacturer->setText(pDevice.GetManufacturer().trimmed());
        pReading.Step();
        pUi.edtDeviceName->setText(pDevice.GetDeviceName().trimmed());
        pReading.Step();
        pUi.edtModel->setText(pDevice.GetModel().trimmed());
        pReading.Step();
        tPageReading::Guarded([&] { pUi.dtpProdDate->setDate(DateOf(pProductionDate())); },
                              [&] { pUi.dtpProdDate->setDate(DateOf(0)); });
        pReading.Step();
        tPageReading::Guarded([&] { ShowBattery(pDevice.GetBatteryState()); }, [&] { ShowBattery(0); });
        pReading.Step();
        tPageReading::Guarded([&] { pUi.edtOpTime->setText(QString::number(pDevice.GetOperationHours())); },
                              [&] { pUi.edtOpTime->clear(); });
        pReading.Step();
    }
    // Each list shows the instrument's value, one step each.
    static void ReadChoices(tPageReading &pReading, std::initializer_list<tChoiceList *> pLists);
    // A row of the user units (the name's and the factor's edit) as the instrument has it, or empty when it could
    // not be read; the edits are no longer pending either way.
    static void ShowUserUnitRow(const std::array<QLineEdit *, 2> &pRow, const QString &pName, long double pFactor);
    static void ClearUserUnitRow(const std::array<QLineEdit *, 2> &pRow);

    // One reading of the live values: each field shows what its read gives, "---" when the read fails. Once the
    // instrument has not answered at all, the fields left are not asked (one time-out, not one per field).
    class tLiveValueReading
    {
    public:
        // Which value of the trend a field gives.
        enum class tTrendValue { None, Pressure, Temperature };

        tLiveValueReading() { mSample.Time = Now(); }
        void Show(QLineEdit *pEdit, const std::function<QString()> &pRead);
        // A value with its unit, read by pRead of the family's device, with pDigits decimals; pTrend: the trend's
        // value it is.
        template <class tDevice, class tClass, class tUnit>
        void Show(QLineEdit *pEdit, tDevice &pDevice, long double (tClass::*pRead)(tUnit &), int pDigits,
                  const std::type_identity_t<std::function<QString(tUnit)>> &pUnitName,
                  tTrendValue pTrend = tTrendValue::None)
        {
            Show(pEdit, [&] {
                tUnit unit{};
                const long double value = (pDevice.*pRead)(unit);
                Note(pTrend, value, pUnitName(unit));
                return ValueWithUnit(value, pDigits, pUnitName(unit));
            });
        }
        // A value for the trend; pCaption names what the pressure is when it is not a pressure, pMeasurand is its
        // code in a log header.
        void Note(tTrendValue pTrend, long double pValue, const QString &pUnit, const QString &pCaption = QString(),
                  int pMeasurand = 1);
        bool Silent() const { return mSilent; }
        const tLiveSample &Sample() const { return mSample; }
        const QString &PressureUnit() const { return mPressureUnit; }
        const QString &TemperatureUnit() const { return mTemperatureUnit; }
        const QString &Caption() const { return mCaption; }
        int Measurand() const { return mMeasurand; }

    private:
        bool mSilent = false;
        tLiveSample mSample;
        QString mPressureUnit;
        QString mTemperatureUnit;
        QString mCaption;
        int mMeasurand = 1;
    };
    // "12,3456 bar": the value with pDigits decimals as the language writes them, and its unit.
    static QString ValueWithUnit(long double pValue, int pDigits, const QString &pUnit);
    // Ends a reading of the live values: a silent instrument pauses them. False when it did not answer.
    bool EndLiveValueReading(const tLiveValueReading &pReading);

    // Sensor page: an edit box whose value goes out (pSend) when it is left, then pReadBack shows the instrument's
    // value; the live values wait meanwhile. What was not taken stays red in the box, with the reason.
    void SensorEditExit(QLineEdit *pEdit, const std::function<void()> &pSend, const std::function<void()> &pReadBack);
    void SensorCommand(QWidget *pButton, const std::function<void()> &pCommand);
    // A number edit of the Sensor page for the catalogue's setting pKey: the typed number goes out as the catalogue
    // writes the setting, in the unit pUnit names (read when the value goes out; none: a plain number), and pRead
    // gives the value shown afterwards.
    void SensorSettingEdit(QLineEdit *pEdit, const char *pKey, std::function<QString()> pUnit,
                           std::function<long double()> pRead);
    // The zero button (zero set in the unit the pressure is measured in now) and the button that clears the peak
    // values. Zeroing under a pressure beyond the zero band asks first, naming the pressure that becomes zero
    // (pUnitName names its unit).
    template <class tAccess, class tClass, class tUnit>
    void SetUpZeroAndClearPeak(QToolButton *pZero, QToolButton *pClearPeak, tAccess pDevice,
                               long double (tClass::*pGetPressure)(tUnit &),
                               void (tClass::*pZeroIn)(long double, tUnit), void (tClass::*pClearPeakValues)(),
                               std::type_identity_t<std::function<QString(tUnit)>> pUnitName)
    {
        ConnectSensorCommand(pZero, [this, pDevice, pGetPressure, pZeroIn, pUnitName = std::move(pUnitName)] {
            tUnit unit{};
            const long double pressure = (pDevice().*pGetPressure)(unit);
            if (!ConfirmZero(pressure, pUnitName(unit)))
                return;
            (pDevice().*pZeroIn)(0, unit);
            MarkTrend(tLiveTrend::tMarkKind::Zero);
        });
        ConnectSensorCommand(pClearPeak, [this, pDevice, pClearPeakValues] {
            (pDevice().*pClearPeakValues)();
            MarkTrend(tLiveTrend::tMarkKind::ClearPeaks);
        });
    }
    static constexpr long double cZeroBandShare = 0.01L;
    // Whether a pressure lies beyond the zero band: more than cZeroBandShare of the sensor's span off zero, or off
    // zero at all while the span in pUnit is not known. Within the band a reading is the drift that zeroing and a
    // small tare are for; beyond it the instrument is under pressure.
    bool BeyondZeroBand(long double pValue, const QString &pUnit) const;
    // Asks before the pressure the instrument measures now becomes its zero, when that pressure lies beyond the
    // zero band; true: go on.
    bool ConfirmZero(long double pPressure, const QString &pUnit);
    // Asks before a tare value beyond the zero band is switched on or changed while on; true: go on.
    bool ConfirmTare(long double pValue);
    // The tare box's state with the tare edit's value, asked for first (ConfirmTare) and written as the catalogue
    // writes the tare; false when the question was declined and nothing was sent.
    bool SendTare();
    // The reason a box did not take its value, in the status bar (nothing: the last one is gone).
    void ShowRefusal(const QString &pRefusal);
    void ConnectSensorCommand(QToolButton *pButton, std::function<void()> pCommand);
    // A mark on the trend where the user acted on the instrument.
    void MarkTrend(tLiveTrend::tMarkKind pKind);
    // The sensor's range as "0...10 bar rel": its ends, their unit and the pressure type.
    static QString SensorRangeText(long double pLow, long double pHigh, const QString &pUnit, const QString &pType);
    // A number field of a page reading: the value pRead gives, nothing when the read fails.
    static void ShowNumberOrEmpty(QLineEdit *pEdit, const std::function<long double()> &pRead);
    // The tare box and its value as the instrument has them.
    void ShowTare();
    // The sensor's properties on the Sensor page, one step each: the calibration date that pCalibrationDate reads
    // (day 0 when that fails), the accuracy class (nothing when that fails) and the tare (when that fails, an
    // unticked box and pNoTare).
    template <class tUi, class tDevice>
    void ShowSensorProperties(tPageReading &pReading, tUi &pUi, tDevice &pDevice,
                              const std::function<tDateTime()> &pCalibrationDate, const QString &pNoTare)
    {
        mCalibrationDate = QDate();
        tPageReading::Guarded(
            [&] {
                const tDateTime calibrated = pCalibrationDate();
                pUi.dtpSensCalDate->setDate(DateOf(calibrated));
                // Day 0: the instrument tells no calibration date.
                if (calibrated >= 1)
                    mCalibrationDate = DateOf(calibrated);
            },
            [&] { pUi.dtpSensCalDate->setDate(DateOf(0)); });
        pReading.Step();
        mAccuracyClass.reset();
        ShowNumberOrEmpty(pUi.edtSensAccuracy, [&] {
            const long double accuracyClass = pDevice.GetAccuracy();
            mAccuracyClass = accuracyClass;
            return accuracyClass;
        });
        ShowLiveTestFigures();
        pReading.Step();
        tPageReading::Guarded([&] { ShowTare(); }, [&] { ShowNoTare(pNoTare); });
        pReading.Step();
    }
    void ShowNoTare(const QString &pValue);

    // The Logger page on an instrument with a logger; RemoveLoggerPage for one without (until the frame closes).
    void AttachLogger(std::unique_ptr<iLoggerPageDevice> pDevice);
    void RemoveLoggerPage();

    // The switch-off button and the profile button over the tab row, at its right end.
    void PlaceSwitchOffButton();
    // The trend below the Sensor page's groups.
    void PlaceTrend();
    // "Prüfung durchführen…" above the trend: a test program run live on the Sensor page's readings.
    void PlaceLiveTestButton();
    void ShowLiveTestTexts();
    void OpenLiveTest();
    // The instrument's range, accuracy and resolution as the Sensor page read them, to the test's window.
    void ShowLiveTestFigures();
    // Looks for the carried firmware image of the family pDeviceCode and its version.
    void FindFirmwareImage(const QString &pDeviceCode);
    void ShowFirmwareStatus(const QString &pText);
    // The progress of an upload in percent, to the page and the window; true when the upload is to be cancelled.
    bool ReportUploadProgress(int pPercent);

    tCommandLock mCommandLock;
    std::unique_ptr<tLoggerHost> mLogger;
    std::unique_ptr<tVersionNumber> mCurrentFirmwareVersion;
    std::unique_ptr<tVersionNumber> mLatestFirmwareVersion;
    QString mFirmwareResource;
    bool mCancelUpdateFirmware = false;
    bool mUploading = false;
    // The sensor's range in the unit the instrument shows pressures in, as the Sensor page read it last.
    struct tSensorRange
    {
        long double Low = 0;
        long double High = 0;
        QString Unit;
    };
    std::optional<tSensorRange> mSensorRange;
    // Decimals of the live pressures, from the sensor's range.
    int mDigits = 2;
    // The accuracy class as the Sensor page read it last (percent of the span).
    std::optional<long double> mAccuracyClass;
    // The last calibration as the instrument told it on the Sensor page (invalid: it told none).
    QDate mCalibrationDate;

    // What a live value's unit is called: a user-defined unit (pRow 1 to 3, 0 for any other unit) by the
    // instrument's own name for it, which pUnits holds once the Units page was read and pAsk reads otherwise (once
    // per unit); pTableText when there is none.
    QString OwnUnitName(class tChoiceList *pUnits, int pOrdinal, int pRow, const std::function<QString()> &pAsk,
                        const QString &pTableText);

private:
    void PageChanged(int pIndex);
    // Reads the active page; the page switch also reads the measured values at once.
    void ReadCurrentPage(bool pWithMeasuredValues);
    void PauseLiveValues();
    void ResumeLiveValues();
    void EndLiveValuePause();
    void tmrMessungTimer();
    void chkTareClick();
    void btnSwitchOffClick();
    // Asks before the update: the versions, and the logs that may be lost with an offer to download them first.
    // The profile button's and menu's texts in the language shown.
    void ShowProfileTexts();
    void btnUpdateFirmwareClick();

    tSkeleton mSkeleton;
    // The Logger page goes away on an instrument without a logger.
    QPointer<QWidget> mLoggerPage;
    QTimer *tmrMessung = nullptr;
    QTimer *mResumeLiveValues = nullptr;
    QMenu *pmActions = nullptr;
    QToolButton *mProfileButton = nullptr;
    QToolButton *mCalibrationButton = nullptr;
    QAction *mCheckCalibration = nullptr;
    QAction *mSaveProfile = nullptr;
    QAction *mApplyProfile = nullptr;
    QLabel *lblBatterylevel = nullptr;
    tLiveTrend *mTrend = nullptr;
    QPushButton *btnLiveTest = nullptr;
    QPointer<TfrmLiveTest> mLiveTest;
    bool mLiveValuesPaused = false;
    bool mNoAnswerShown = false;
    bool mRefusalShown = false;
    // The first reading has waited for the window to be painted once.
    bool mFirstReadingWaited = false;
    // The user-defined units whose names were asked for (OwnUnitName).
    QList<int> mAskedUnitNames;
};

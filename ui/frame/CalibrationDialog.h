#pragma once

#include "analysis/CalibrationInstrument.h"
#include "analysis/CalibrationRun.h"
#include "profiles/SensorAdjustment.h"
#include "profiles/SettingCatalogue.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class tQnNumberEdit;
struct tKeptCalibration;

// The instrument as the calibration window reaches it: the family's device object behind one interface. Every call
// is one or more command exchanges; failures raise the device's exceptions.
class iCalibrationDevice
{
public:
    virtual ~iCalibrationDevice() = default;
    virtual tCalibrationParty Identify(tCalibrationFacts &pFacts) = 0;
    virtual std::pair<double, double> Live(const QString &pUnit) = 0;
    virtual tSettingTarget Target() = 0;
    // Why it cannot be checked or adjusted as it is now (its tare on), or none.
    virtual std::optional<QString> NotCheckable() = 0;
    // Writes span and offset (in pUnit) through the settings catalogue, a write protection lifted with pPin for it.
    virtual void WriteAdjustment(const QString &pUnit, double pOffset, double pSpan, const QString &pPin) = 0;
};

template <class tDev>
class tCalibrationDevice final : public iCalibrationDevice
{
public:
    tCalibrationDevice(tDev &pDevice, tDevice pFamily) : mDevice(pDevice), mFamily(pFamily) {}

    tCalibrationParty Identify(tCalibrationFacts &pFacts) override
    {
        return CalibrationInstrument::Identify(mDevice, mFamily, &pFacts);
    }
    std::pair<double, double> Live(const QString &pUnit) override { return CalibrationInstrument::Live(mDevice, pUnit); }
    tSettingTarget Target() override
    {
        if constexpr (std::is_same_v<tDev, tTesmo>)
            return ReadSettingTarget(mDevice);
        else
            return ReadSettingTarget(mDevice, mFamily);
    }
    std::optional<QString> NotCheckable() override { return CalibrationInstrument::NotCheckable(mDevice); }
    void WriteAdjustment(const QString &pUnit, double pOffset, double pSpan, const QString &pPin) override
    {
        SensorAdjustment::Write(mDevice, Target(), pUnit, pOffset, pSpan, pPin);
    }

private:
    tDev &mDevice;
    tDevice mFamily;
};

// An instrument the calibration window opened itself (the reference): the device object on a link of its own, let go
// (a Vorla disconnected) with the window.
template <class tDev>
class tOwnedCalibrationDevice final : public iCalibrationDevice
{
public:
    template <class tOwned>
    tOwnedCalibrationDevice(std::unique_ptr<tOwned> pDevice, tDevice pFamily)
        : mOwned(std::move(pDevice)), mDevice(*mOwned, pFamily)
    {
    }
    ~tOwnedCalibrationDevice() override
    {
        if constexpr (requires { mOwned->Disconnect(); }) {
            try {
                mOwned->Disconnect();
            } catch (const std::exception &) {
                // Gone already.
            }
        }
    }

    tCalibrationParty Identify(tCalibrationFacts &pFacts) override { return mDevice.Identify(pFacts); }
    std::pair<double, double> Live(const QString &pUnit) override { return mDevice.Live(pUnit); }
    tSettingTarget Target() override { return mDevice.Target(); }
    std::optional<QString> NotCheckable() override { return mDevice.NotCheckable(); }
    void WriteAdjustment(const QString &pUnit, double pOffset, double pSpan, const QString &pPin) override
    {
        mDevice.WriteAdjustment(pUnit, pOffset, pSpan, pPin);
    }

private:
    std::unique_ptr<tDev> mOwned;
    tCalibrationDevice<tDev> mDevice;
};

// "Kalibrierung prüfen…": the calibration check of the instrument against a reference: a second instrument (a Tesmo
// on a serial port, or a wireless one), read at the same moments as the instrument, its identity and calibration date
// read from it; or one whose values are typed in at each point (its type, serial number, certificate and uncertainty
// remembered). Neither instrument may have its tare on. The window says which pressure to
// set, waits until the instrument's value is stable by the stated rule, holds, asks for the reference's value and
// goes on; then shows the "as found" table with the verdict and offers the adjustment that minimises the errors,
// written only after a question naming the old and new offset and span, and the "as left" run. The check is kept
// in the log archive with its certificate (PDF, saved where the user chooses). A run with readings not kept is
// not closed unasked (nor by Esc).
class TdlgCalibration : public QDialog
{
    Q_OBJECT

public:
    TdlgCalibration(std::unique_ptr<iCalibrationDevice> pDevice, QWidget *pParent = nullptr);
    ~TdlgCalibration() override;

    void reject() override;

    // How a wireless reference is chosen and connected (the program sets it; without it only a Tesmo on a serial
    // port can be the reference): the device, or none when nothing was chosen or it did not connect (told).
    using tChooseReference = std::function<std::unique_ptr<iCalibrationDevice>(QWidget *pParent)>;
    static void SetChooseWirelessReference(tChooseReference pChoose);
    // The reference instrument (tests give it, as the choice would).
    void SetReferenceDevice(std::unique_ptr<iCalibrationDevice> pReference);

private:
    void ChooseReference();
    void ReferenceKindChanged();
    void ShowHistory();
    // The PIN of a write-protected adjustment, asked for; none when it is not protected, empty when not given.
    std::optional<QString> AskPin(iCalibrationDevice &pDevice);
    void Start();
    void Cancel();
    void Tick();
    void TakeReference();
    void Finished();
    void ShowResult(const tCalibrationRunRecord &pRun);
    void Adjust();
    void Keep();
    bool Unkept() const;

    std::unique_ptr<iCalibrationDevice> mDevice;
    std::unique_ptr<iCalibrationDevice> mReferenceDevice;
    tCalibrationParty mReferenceParty;
    tCalibrationSequences mSequences;
    tCalibrationRecord mRecord;
    tCalibrationFacts mFacts;
    std::optional<tCalibrationRun> mRun;
    QList<double> mNominal;
    bool mAsLeft = false;
    bool mKept = true;
    int mRevision = -1;

    QComboBox *mSequence = nullptr;
    QComboBox *mReferenceKind = nullptr;
    QPushButton *mChooseReference = nullptr;
    QLabel *mReferenceInfo = nullptr;
    QSpinBox *mIntervalDays = nullptr;
    QPushButton *mHistory = nullptr;
    QLineEdit *mReferenceType = nullptr;
    QLineEdit *mReferenceSerial = nullptr;
    QLineEdit *mReferenceCertificate = nullptr;
    tQnNumberEdit *mReferenceUncertainty = nullptr;
    tQnNumberEdit *mTolerance = nullptr;
    QCheckBox *mGuardBand = nullptr;
    QLineEdit *mCustomer = nullptr;
    QLabel *mInstrument = nullptr;
    QLabel *mInstruction = nullptr;
    QLabel *mValues = nullptr;
    tQnNumberEdit *mReferenceValue = nullptr;
    QPushButton *mTake = nullptr;
    QPushButton *mStart = nullptr;
    QPushButton *mCancel = nullptr;
    QPushButton *mAdjust = nullptr;
    QPushButton *mKeep = nullptr;
    QTableWidget *mTable = nullptr;
    QLabel *mVerdict = nullptr;
    QTimer *mTimer = nullptr;
};

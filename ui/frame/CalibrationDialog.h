#pragma once

#include "analysis/CalibrationInstrument.h"
#include "analysis/CalibrationRun.h"
#include "profiles/SettingCatalogue.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class tQnNumberEdit;

// The instrument as the calibration window reaches it: the family's device object behind one interface. Every call
// is one or more command exchanges; failures raise the device's exceptions.
class iCalibrationDevice
{
public:
    virtual ~iCalibrationDevice() = default;
    virtual tCalibrationParty Identify(tCalibrationFacts &pFacts) = 0;
    virtual std::pair<double, double> Live(const QString &pUnit) = 0;
    virtual tSettingTarget Target() = 0;
    // Writes span and offset (in pUnit) through the settings catalogue; the write protection must be off.
    virtual void WriteAdjustment(const QString &pUnit, double pOffset, double pSpan) = 0;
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
    void WriteAdjustment(const QString &pUnit, double pOffset, double pSpan) override
    {
        const tSettingTarget target = Target();
        for (const auto &[key, value] : {std::pair<QString, QString>(QStringLiteral("span"), tSettingValues::Number(pSpan)),
                                         std::pair<QString, QString>(QStringLiteral("offset"),
                                                                     tSettingValues::Number(pOffset) + u' ' + pUnit)}) {
            const tFamilySetting<tDev> &setting = tSetting::Find(key)->template Of<tDev>();
            setting.Write(mDevice, setting.Checked(value, [&] { return target; }));
        }
    }

private:
    tDev &mDevice;
    tDevice mFamily;
};

// "Kalibrierung prüfen…": the calibration check of the instrument against a reference whose values are typed in at
// each point (its type, serial number, certificate and uncertainty remembered). The window says which pressure to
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

private:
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
    tCalibrationSequences mSequences;
    tCalibrationRecord mRecord;
    tCalibrationFacts mFacts;
    std::optional<tCalibrationRun> mRun;
    QList<double> mNominal;
    bool mAsLeft = false;
    bool mKept = true;
    int mRevision = -1;

    QComboBox *mSequence = nullptr;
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

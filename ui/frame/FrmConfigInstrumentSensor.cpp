// The Sensor page of the configuration frames' skeleton: the live values with their pause while the instrument is
// silent, the number edits and buttons that act on the sensor, zero and tare with their questions, the tare box.
#include "ui/frame/FrmConfigInstrument.h"

#include "core/Exception.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/ClickHandlerGuard.h"
#include "ui/common/FrameActions.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/SettingTexts.h"
#include "ui/common/WritePause.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <optional>

bool TfrmConfigInstrument::IsMeasuring() const
{
    return tmrMessung->isActive();
}

void TfrmConfigInstrument::StartMeasuring()
{
    // Only the Sensor page shows live values; not while they wait for a silent instrument, nor during a transfer.
    if (Connected() && mSkeleton.Tabs->currentWidget() == mSkeleton.Sensor && !mLiveValuesPaused &&
        !mCommandLock.IsLocked())
        tmrMessung->start();
}

void TfrmConfigInstrument::StopMeasuring()
{
    tmrMessung->stop();
}

void TfrmConfigInstrument::PauseLiveValues()
{
    tmrMessung->stop();
    mLiveValuesPaused = true;
    NoteAnswered(false);
    mResumeLiveValues->start(static_cast<int>(2 * CommandTimeoutMs()));
}

void TfrmConfigInstrument::EndLiveValuePause()
{
    mResumeLiveValues->stop();
    mLiveValuesPaused = false;
}

void TfrmConfigInstrument::ResumeLiveValues()
{
    if (!mLiveValuesPaused)
        return;
    mLiveValuesPaused = false;
    if (mSkeleton.Tabs->currentWidget() != mSkeleton.Sensor || mCommandLock.IsLocked())
        return;
    // One try at once; when the instrument answers again, the values follow every tick as before.
    if (ReadMeasuredValues())
        StartMeasuring();
}

void TfrmConfigInstrument::tmrMessungTimer()
{
    try {
        ReadMeasuredValues();
    } catch (const std::exception &) {
    }
}

void TfrmConfigInstrument::tLiveValueReading::Show(QLineEdit *pEdit, const std::function<QString()> &pRead)
{
    const QString missing = QStringLiteral("---");
    if (mSilent) {
        pEdit->setText(missing);
        return;
    }
    try {
        pEdit->setText(pRead());
    } catch (const std::exception &error) {
        pEdit->setText(missing);
        mSilent = IsNoAnswer(error);
    }
}

QString TfrmConfigInstrument::ValueWithUnit(long double pValue, int pDigits, const QString &pUnit)
{
    return tLocaleNumber::Fixed(pValue, pDigits) + QLatin1Char(' ') + pUnit;
}

void TfrmConfigInstrument::tLiveValueReading::Note(tTrendValue pTrend, long double pValue, const QString &pUnit,
                                                   const QString &pCaption, int pMeasurand)
{
    if (pTrend == tTrendValue::Pressure) {
        mSample.Pressure = double(pValue);
        mPressureUnit = pUnit;
        mCaption = pCaption;
        mMeasurand = pMeasurand;
    } else if (pTrend == tTrendValue::Temperature) {
        mSample.Temperature = double(pValue);
        mTemperatureUnit = pUnit;
    }
}

bool TfrmConfigInstrument::EndLiveValueReading(const tLiveValueReading &pReading)
{
    if (mTrend) {
        if (pReading.Silent() || pReading.Sample().IsGap())
            mTrend->AddGap(pReading.Sample().Time);
        else
            mTrend->AddSample(pReading.Sample(), pReading.PressureUnit(), pReading.TemperatureUnit(), pReading.Caption(),
                              pReading.Measurand());
    }
    // A test run live takes the same readings; a silent instrument is a gap in it.
    if (mLiveTest)
        mLiveTest->AddReading(pReading.Silent() ? tLiveSample::Gap(pReading.Sample().Time) : pReading.Sample(),
                              pReading.PressureUnit(), pReading.TemperatureUnit(), pReading.Measurand());
    // A silent instrument is not asked every tick, each time waiting out one time-out: the values wait.
    if (pReading.Silent())
        PauseLiveValues();
    return NoteAnswered(!pReading.Silent());
}

void TfrmConfigInstrument::SensorEditExit(QLineEdit *pEdit, const std::function<void()> &pSend,
                                          const std::function<void()> &pReadBack)
{
    if (!Connected())
        return;
    tPendingEdit *pending = tPendingEdit::Of(pEdit);
    if (!pending->IsPending())
        return;
    StopMeasuring();
    // What was not taken is told (in the status bar through its refusal) and stays in the red box.
    pending->Commit([&] {
        pSend();
        WaitAfterWrite();
        pReadBack();
    });
    StartMeasuring();
}

void TfrmConfigInstrument::SensorCommand(QWidget *pButton, const std::function<void()> &pCommand)
{
    if (!Connected())
        return;
    RunButtonCommand(pButton, [this] { StopMeasuring(); }, [this] { StartMeasuring(); }, pCommand);
}

void TfrmConfigInstrument::SensorSettingEdit(QLineEdit *pEdit, const char *pKey, std::function<QString()> pUnit,
                                             std::function<long double()> pRead)
{
    new tPendingEdit(pEdit, [this, pEdit, pKey, pUnit = std::move(pUnit), pRead = std::move(pRead)] {
        SensorEditExit(
            pEdit,
            [&] {
                // What is no number is refused before the unit is asked for; the number goes out as it was typed.
                const QString typed = pEdit->text().trimmed();
                tSettingTexts::Number(pKey, typed);
                SendSetting(pKey, pUnit ? typed + u' ' + pUnit() : typed);
            },
            [&] { pEdit->setText(tLocaleNumber::Shortest(pRead())); });
    });
}

void TfrmConfigInstrument::ConnectSensorCommand(QToolButton *pButton, std::function<void()> pCommand)
{
    connect(pButton, &QToolButton::clicked, this,
            [this, pButton, pCommand = std::move(pCommand)] { SensorCommand(pButton, pCommand); });
}

QString TfrmConfigInstrument::SensorRangeText(long double pLow, long double pHigh, const QString &pUnit,
                                              const QString &pType)
{
    return (tLocaleNumber::Shortest(pLow) + QStringLiteral("...") + tLocaleNumber::Shortest(pHigh) + QLatin1Char(' ') +
            pUnit + QLatin1Char(' ') + pType)
        .trimmed();
}

void TfrmConfigInstrument::ShowNumberOrEmpty(QLineEdit *pEdit, const std::function<long double()> &pRead)
{
    tPageReading::Guarded([&] { pEdit->setText(tLocaleNumber::Shortest(pRead())); }, [&] { pEdit->clear(); });
}

void TfrmConfigInstrument::ShowTare()
{
    long double value = 0;
    const bool active = GetTare(value);
    tClickHandlerGuard::SetChecked(mSkeleton.Tare, active);
    mSkeleton.TareValue->setText(tLocaleNumber::Shortest(value));
    tPendingEdit::Of(mSkeleton.TareValue)->SetPending(false);
}

void TfrmConfigInstrument::ShowNoTare(const QString &pValue)
{
    tClickHandlerGuard::SetChecked(mSkeleton.Tare, false);
    mSkeleton.TareValue->setText(pValue);
    tPendingEdit::Of(mSkeleton.TareValue)->SetPending(false);
}

bool TfrmConfigInstrument::BeyondZeroBand(long double pValue, const QString &pUnit) const
{
    long double band = 0;
    if (mSensorRange && mSensorRange->Unit == pUnit)
        band = std::fabs(mSensorRange->High - mSensorRange->Low) * cZeroBandShare;
    return std::fabs(pValue) > band;
}

bool TfrmConfigInstrument::ConfirmZero(long double pPressure, const QString &pUnit)
{
    if (!BeyondZeroBand(pPressure, pUnit))
        return true;
    const QString pressure = ValueWithUnit(pPressure, mDigits, pUnit).trimmed();
    return AskYesNo(this,
                    tr("Das Gerät misst gerade %1.\nDieser Wert wird als Null übernommen: alle folgenden Messwerte "
                       "und Logs zeigen %1 weniger an.\n\nAuf Null zurücksetzen?")
                        .arg(pressure),
                    false);
}

bool TfrmConfigInstrument::ConfirmTare(long double pValue)
{
    // The tare is given in the pressure's unit, the unit the sensor's range is read in.
    const QString unit = mSensorRange ? mSensorRange->Unit : QString();
    if (!BeyondZeroBand(pValue, unit))
        return true;
    return AskYesNo(this,
                    tr("Mit der Tara gilt %1 als Null: alle folgenden Messwerte und Logs zeigen %1 weniger an.\n\n"
                       "Tara einschalten?")
                        .arg(ValueWithUnit(pValue, mDigits, unit).trimmed()),
                    false);
}

bool TfrmConfigInstrument::SendTare()
{
    const bool on = mSkeleton.Tare->isChecked();
    const QString typed = mSkeleton.TareValue->text().trimmed();
    if (on && !ConfirmTare(tSettingTexts::Number("tare", typed)))
        return false;
    SendSetting("tare", (on ? QStringLiteral("on ") : QStringLiteral("off ")) + typed);
    MarkTrend(tLiveTrend::tMarkKind::Tare);
    return true;
}

void TfrmConfigInstrument::chkTareClick()
{
    if (!Connected())
        return;
    QCheckBox *box = mSkeleton.Tare;
    QLineEdit *edit = mSkeleton.TareValue;
    StopMeasuring();
    try {
        // A box without a number sends nothing; the instrument's state is shown again.
        if (tSettingTexts::IsNumber(edit->text())) {
            if (!SendTare()) {
                tClickHandlerGuard::SetChecked(box, false);
                StartMeasuring();
                return;
            }
            WaitAfterWrite();
        }
        ShowTare();
    } catch (const std::exception &error) {
        edit->clear();
        tPendingEdit::Of(edit)->SetPending(false);
        // Clearing a ticked box is a click again: with the tare box empty it sends nothing and reads the state back
        // (not from an instrument that has just not answered at all).
        if (IsNoAnswer(error)) {
            tClickHandlerGuard::SetChecked(box, false);
        } else if (box->isChecked()) {
            tClickHandlerGuard::SetChecked(box, false);
            chkTareClick();
        }
    }
    StartMeasuring();
}

QString TfrmConfigInstrument::OwnUnitName(tChoiceList *pUnits, int pOrdinal, int pRow,
                                           const std::function<QString()> &pAsk, const QString &pTableText)
{
    if (pRow <= 0 || !pUnits)
        return pTableText;
    QString name = pUnits->OwnName(pOrdinal);
    if (name.isEmpty() && !mAskedUnitNames.contains(pOrdinal)) {
        mAskedUnitNames.append(pOrdinal);
        try {
            name = pAsk().trimmed();
            pUnits->SetOwnName(pOrdinal, name);
        } catch (const std::exception &) {
            // The value itself came; its unit keeps the tables' text.
        }
    }
    return name.isEmpty() ? pTableText : name;
}

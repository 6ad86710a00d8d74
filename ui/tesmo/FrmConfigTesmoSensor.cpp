// The Sensor page of the Tesmo frame: live values polled twice a second while the page is shown, the measuring
// settings, the sensor's properties and its adjustment.

#include "ui/tesmo/FrmConfigTesmo.h"

#include "ui_FrmConfigTesmo.h"

#include "hardware/devices/Tesmo.h"
#include "hardware/protocol/EnumNames.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/ClickHandlerGuard.h"
#include "ui/common/FrameActions.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/WritePause.h"

#include <QTimer>

namespace {

QString UnitName(tTesmoUnit pUnit)
{
    return EnumName(TesmoUnitNames, pUnit);
}

QString ValueWithUnit(long double pValue, int pDigits, tTesmoUnit pUnit)
{
    return tLocaleNumber::Fixed(pValue, pDigits) + QLatin1Char(' ') + UnitName(pUnit);
}

}  // namespace

void TfrmConfigTesmo::SetUpSensorPatterns()
{
    new tPendingEdit(ui->edtAlarmLowValue, [this] {
        SensorValueExit(
            ui->edtAlarmLowValue,
            [this](long double pValue) {
                tTesmoUnit unit{};
                mDevice->GetAlarmLow(unit);
                mDevice->SetAlarmLow(pValue, unit);
            },
            [this] {
                tTesmoUnit unit{};
                ui->edtAlarmLowValue->setText(tLocaleNumber::Shortest(mDevice->GetAlarmLow(unit)));
            });
    });
    new tPendingEdit(ui->edtAlarmUpValue, [this] {
        SensorValueExit(
            ui->edtAlarmUpValue,
            [this](long double pValue) {
                tTesmoUnit unit{};
                mDevice->GetAlarmHigh(unit);
                mDevice->SetAlarmHigh(pValue, unit);
            },
            [this] {
                tTesmoUnit unit{};
                ui->edtAlarmUpValue->setText(tLocaleNumber::Shortest(mDevice->GetAlarmHigh(unit)));
            });
    });
    new tPendingEdit(ui->edtDensity, [this] {
        SensorValueExit(
            ui->edtDensity,
            // The medium's density is always given in kg/dm³, whatever the density unit of the display.
            [this](long double pValue) { mDevice->SetDensity(pValue, tTesmoUnit::kg_dm3); },
            [this] {
                tTesmoUnit unit{};
                ui->edtDensity->setText(tLocaleNumber::Shortest(mDevice->GetDensity(unit)));
            });
    });
    new tPendingEdit(ui->edtOffset, [this] {
        SensorValueExit(
            ui->edtOffset,
            [this](long double pValue) {
                tTesmoUnit unit{};
                mDevice->GetOffset(unit);
                mDevice->SetOffset(pValue, unit);
            },
            [this] {
                tTesmoUnit unit{};
                ui->edtOffset->setText(tLocaleNumber::Shortest(mDevice->GetOffset(unit)));
            });
    });
    new tPendingEdit(ui->edtSpan, [this] {
        SensorValueExit(
            ui->edtSpan, [this](long double pValue) { mDevice->SetSpan(pValue); },
            [this] { ui->edtSpan->setText(tLocaleNumber::Shortest(mDevice->GetSpan())); });
    });
    new tPendingEdit(ui->edtTareValue, [this] {
        SensorValueExit(
            ui->edtTareValue, [this](long double pValue) { mDevice->SetTare(ui->chkTare->isChecked(), pValue); },
            [this] { ShowTare(); });
    });

    connect(ui->chkTare, &QCheckBox::clicked, this, &TfrmConfigTesmo::chkTareClick);
    connect(ui->btnZero, &QToolButton::clicked, this, &TfrmConfigTesmo::btnZeroClick);
    connect(ui->btnClearPeak, &QToolButton::clicked, this, &TfrmConfigTesmo::btnClearPeakClick);
}

bool TfrmConfigTesmo::IsMeasuring() const
{
    return tmrMessung->isActive();
}

void TfrmConfigTesmo::StartMeasuring()
{
    // Only the Sensor page shows live values; not while they wait for a silent instrument, nor during a transfer.
    if (mDevice && ui->pcTabs->currentWidget() == ui->tbshtSensor && !mLiveValuesPaused && !mCommandLock.IsLocked())
        tmrMessung->start();
}

void TfrmConfigTesmo::PauseLiveValues()
{
    tmrMessung->stop();
    mLiveValuesPaused = true;
    NoteAnswered(false);
    mResumeLiveValues->start(static_cast<int>(2 * (mDevice ? mDevice->CommandTimeout() : tTesmo::cTimeoutMs)));
}

void TfrmConfigTesmo::ResumeLiveValues()
{
    if (!mLiveValuesPaused)
        return;
    mLiveValuesPaused = false;
    if (ui->pcTabs->currentWidget() != ui->tbshtSensor || mCommandLock.IsLocked())
        return;
    // One try at once; when the instrument answers again, the values follow every tick as before.
    if (ReadMeasuredValues())
        StartMeasuring();
}

void TfrmConfigTesmo::StopMeasuring()
{
    tmrMessung->stop();
}

void TfrmConfigTesmo::tmrMessungTimer()
{
    try {
        ReadMeasuredValues();
    } catch (const std::exception &) {
    }
}

bool TfrmConfigTesmo::ReadMeasuredValues()
{
    if (!mDevice)
        return false;
    const QString missing = QStringLiteral("---");
    // Once the instrument has not answered, the other values are not asked: "---" everywhere, and the live values
    // wait (PauseLiveValues) instead of waiting out one time-out per value.
    bool silent = false;
    using tRead = long double (tTesmo::*)(tTesmoUnit &);
    auto show = [&](QLineEdit *pEdit, tRead pRead, int pDigits) {
        if (silent) {
            pEdit->setText(missing);
            return;
        }
        try {
            tTesmoUnit unit{};
            const long double value = ((*mDevice).*pRead)(unit);
            pEdit->setText(ValueWithUnit(value, pDigits, unit));
        } catch (const std::exception &error) {
            pEdit->setText(missing);
            silent = IsNoAnswer(error);
        }
    };
    show(ui->edtPressure, &tTesmo::GetPressure, mDigits);
    show(ui->edtPeakMin, &tTesmo::GetPeakLow, mDigits);
    show(ui->edtPeakMax, &tTesmo::GetPeakHigh, mDigits);
    show(ui->edtTemp, &tTesmo::GetTemperature, 2);
    if (silent)
        PauseLiveValues();
    return NoteAnswered(!silent);
}

bool TfrmConfigTesmo::ReadSensorPage()
{
    if (!mDevice)
        return false;
    tTesmo &device = *mDevice;
    const auto reading = BeginReading(10);
    auto shortestOrEmpty = [&](QLineEdit *pEdit, const std::function<long double()> &pRead) {
        tPageReading::Guarded([&] { pEdit->setText(tLocaleNumber::Shortest(pRead())); }, [&] { pEdit->clear(); });
    };
    reading->Run([&] {
        tTesmoUnit lowUnit{};
        tTesmoUnit unit{};
        const long double low = device.GetRangeLow(lowUnit);
        const long double high = device.GetRangeHigh(unit);
        const tTesmoPType type = device.GetMode();
        mDigits = tLocaleNumber::DecimalsForRange(low, high);
        ui->edtSensorRange->setText(tLocaleNumber::Shortest(low) + QStringLiteral("...") +
                                    tLocaleNumber::Shortest(high) + QLatin1Char(' ') + UnitName(unit) +
                                    QLatin1Char(' ') + EnumName(TesmoPressureTypeNames, type));
        reading->Step();
        tPageReading::Guarded([&] { ui->dtpSensCalDate->setDate(DateOf(device.GetDateOfCalibration())); },
                              [&] { ui->dtpSensCalDate->setDate(DateOf(0)); });
        reading->Step();
        shortestOrEmpty(ui->edtSensAccuracy, [&] { return device.GetAccuracy(); });
        reading->Step();
        tPageReading::Guarded([&] { ShowTare(); },
                              [&] {
                                  tClickHandlerGuard::SetChecked(ui->chkTare, false);
                                  ui->edtTareValue->setText(tLocaleNumber::Shortest(0));
                                  tPendingEdit::Of(ui->edtTareValue)->SetPending(false);
                              });
        reading->Step();
        shortestOrEmpty(ui->edtAlarmUpValue, [&] { return device.GetAlarmHigh(unit); });
        reading->Step();
        shortestOrEmpty(ui->edtAlarmLowValue, [&] { return device.GetAlarmLow(unit); });
        reading->Step();
        shortestOrEmpty(ui->edtDensity, [&] { return device.GetDensity(unit); });
        reading->Step();
        mSampleRate->ReadBack();
        reading->Step();
        shortestOrEmpty(ui->edtOffset, [&] { return device.GetOffset(unit); });
        reading->Step();
        shortestOrEmpty(ui->edtSpan, [&] { return device.GetSpan(); });
        reading->Step();
        for (QLineEdit *edit : {ui->edtAlarmUpValue, ui->edtAlarmLowValue, ui->edtDensity, ui->edtOffset, ui->edtSpan})
            tPendingEdit::Of(edit)->SetPending(false);
    });
    return NoteAnswered(!reading->NoAnswer());
}

void TfrmConfigTesmo::SensorValueExit(QLineEdit *pEdit, const std::function<void(long double)> &pSend,
                                      const std::function<void()> &pReadBack)
{
    if (!mDevice)
        return;
    tPendingEdit *pending = tPendingEdit::Of(pEdit);
    if (!pending->IsPending())
        return;
    StopMeasuring();
    // Text that is no number is not sent; the box shows the instrument's value again.
    pending->CommitNumber(pSend, pReadBack);
    StartMeasuring();
}

void TfrmConfigTesmo::ShowTare()
{
    long double value = 0;
    const bool active = mDevice->GetTare(value);
    tClickHandlerGuard::SetChecked(ui->chkTare, active);
    ui->edtTareValue->setText(tLocaleNumber::Shortest(value));
    tPendingEdit::Of(ui->edtTareValue)->SetPending(false);
}

void TfrmConfigTesmo::chkTareClick()
{
    if (!mDevice)
        return;
    StopMeasuring();
    try {
        if (const std::optional<long double> value = tLocaleNumber::Parse(ui->edtTareValue->text())) {
            mDevice->SetTare(ui->chkTare->isChecked(), *value);
            WaitAfterWrite();
        }
        ShowTare();
    } catch (const std::exception &error) {
        ui->edtTareValue->clear();
        tPendingEdit::Of(ui->edtTareValue)->SetPending(false);
        // Clearing a ticked box is a click again: with the tare box empty it sends nothing and reads the state back
        // (not from an instrument that has just not answered at all).
        if (IsNoAnswer(error)) {
            tClickHandlerGuard::SetChecked(ui->chkTare, false);
        } else if (ui->chkTare->isChecked()) {
            tClickHandlerGuard::SetChecked(ui->chkTare, false);
            chkTareClick();
        }
    }
    StartMeasuring();
}

void TfrmConfigTesmo::SensorCommand(QWidget *pButton, const std::function<void()> &pCommand)
{
    if (!mDevice)
        return;
    RunButtonCommand(pButton, [this] { StopMeasuring(); }, [this] { StartMeasuring(); }, pCommand);
}

void TfrmConfigTesmo::btnZeroClick()
{
    SensorCommand(ui->btnZero, [this] {
        tTesmoUnit unit{};
        mDevice->GetPressure(unit);
        mDevice->Zero(0, unit);
    });
}

void TfrmConfigTesmo::btnClearPeakClick()
{
    SensorCommand(ui->btnClearPeak, [this] { mDevice->ClearPeakValues(); });
}

// The Sensor page of the Vorla frames: live values polled twice a second while the page is shown, the measuring
// settings, the sensor's properties and its adjustment.

#include "ui/vorla/FrmConfigVorla.h"

#include "ui_FrmConfigVorla.h"

#include "hardware/devices/Vorla_KnowHow.h"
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

QString UnitName(tVorlaUnit pUnit)
{
    return EnumName(VorlaUnitNames, pUnit);
}

QString ValueWithUnit(long double pValue, int pDigits, tVorlaUnit pUnit)
{
    return tLocaleNumber::Fixed(pValue, pDigits) + QLatin1Char(' ') + UnitName(pUnit);
}

}  // namespace

void TfrmConfigVorla::SetUpSensorPatterns()
{
    // A value with a unit is written in the unit the instrument uses for it now.
    using tGet = long double (tVorla::*)(tVorlaUnit &);
    using tSet = void (tVorla::*)(long double, tVorlaUnit);
    const auto inItsUnit = [this](QLineEdit *pEdit, tGet pGet, tSet pSet) {
        new tPendingEdit(pEdit, [this, pEdit, pGet, pSet] {
            SensorValueExit(
                pEdit,
                [this, pGet, pSet](long double pValue) {
                    tVorlaUnit unit{};
                    ((*mDevice).*pGet)(unit);
                    ((*mDevice).*pSet)(pValue, unit);
                },
                [this, pEdit, pGet] {
                    tVorlaUnit unit{};
                    pEdit->setText(tLocaleNumber::Shortest(((*mDevice).*pGet)(unit)));
                });
        });
    };
    inItsUnit(ui->edtAlarmLowValue, &tVorla::GetAlarmLow, &tVorla::SetAlarmLow);
    inItsUnit(ui->edtAlarmUpValue, &tVorla::GetAlarmHigh, &tVorla::SetAlarmHigh);
    inItsUnit(ui->edtOffset, &tVorla::GetOffset, &tVorla::SetOffset);

    new tPendingEdit(ui->edtSpan, [this] {
        SensorValueExit(
            ui->edtSpan, [this](long double pValue) { mDevice->SetSpan(pValue); },
            [this] { ui->edtSpan->setText(tLocaleNumber::Shortest(mDevice->GetSpan())); });
    });
    new tPendingEdit(ui->edtDensity, [this] {
        SensorValueExit(
            ui->edtDensity,
            // The medium's density is always given in kg/dm³, whatever the density unit of the display.
            [this](long double pValue) { mDevice->SetDensity(pValue, tVorlaUnit::kg_dm3); },
            [this] {
                tVorlaUnit unit{};
                ui->edtDensity->setText(tLocaleNumber::Shortest(mDevice->GetDensity(unit)));
            });
    });
    new tPendingEdit(ui->edtAverageTime, [this] {
        SensorValueExit(
            ui->edtAverageTime,
            [this](long double pValue) {
                // Whole seconds; a negative or fractional time is not one the instrument can take.
                if (pValue < 0 || pValue != static_cast<long double>(static_cast<std::uint32_t>(pValue)))
                    throw eException(QStringLiteral("no whole number"));
                mDevice->SetAverageTime(static_cast<std::uint32_t>(pValue));
            },
            [this] { ui->edtAverageTime->setText(QString::number(mDevice->GetAverageTime())); });
    });
    new tPendingEdit(ui->edtTareValue, [this] {
        SensorValueExit(
            ui->edtTareValue, [this](long double pValue) { mDevice->SetTare(ui->chkTare->isChecked(), pValue); },
            [this] { ShowTare(); });
    });

    connect(ui->chkTare, &QCheckBox::clicked, this, &TfrmConfigVorla::chkTareClick);
    connect(ui->btnZero, &QToolButton::clicked, this, [this] {
        SensorCommand(ui->btnZero, [this] {
            tVorlaUnit unit{};
            mDevice->GetPressure(unit);
            mDevice->Zero(0, unit);
        });
    });
    connect(ui->btnClearPeak, &QToolButton::clicked, this,
            [this] { SensorCommand(ui->btnClearPeak, [this] { mDevice->ClearPeakValues(); }); });
}

bool TfrmConfigVorla::IsMeasuring() const
{
    return tmrMessung->isActive();
}

void TfrmConfigVorla::StartMeasuring()
{
    // Only the Sensor page shows live values, and not during a transfer.
    if (mDevice && ui->pcTabs->currentWidget() == ui->tbshtSensor && !mCommandLock.IsLocked())
        tmrMessung->start();
}

void TfrmConfigVorla::StopMeasuring()
{
    tmrMessung->stop();
}

void TfrmConfigVorla::tmrMessungTimer()
{
    try {
        ReadMeasuredValues();
    } catch (const std::exception &) {
    }
}

void TfrmConfigVorla::ReadMeasuredValues()
{
    if (!mDevice)
        return;
    const QString missing = QStringLiteral("---");
    using tRead = long double (tVorla::*)(tVorlaUnit &);
    auto show = [&](QLineEdit *pEdit, tRead pRead, int pDigits) {
        try {
            tVorlaUnit unit{};
            const long double value = ((*mDevice).*pRead)(unit);
            pEdit->setText(ValueWithUnit(value, pDigits, unit));
        } catch (const std::exception &) {
            pEdit->setText(missing);
        }
    };
    show(ui->edtPressure, &tVorla::GetPressure, mDigits);
    show(ui->edtPeakMin, &tVorla::GetPeakLow, mDigits);
    show(ui->edtPeakMax, &tVorla::GetPeakHigh, mDigits);
    try {
        tVorlaUnit unit{};
        tVorlaRateUnit rateUnit{};
        const long double value = mDevice->GetRateValue(unit, rateUnit);
        // The rate reads like "bar/min".
        ui->edtRate->setText(ValueWithUnit(value, mDigits, unit) + EnumName(VorlaRateUnitNames, rateUnit));
    } catch (const std::exception &) {
        ui->edtRate->setText(missing);
    }
    show(ui->edtAverageValue, &tVorla::GetAverageValue, mDigits);
    show(ui->edtTemp, &tVorla::GetTemperature, 2);
}

void TfrmConfigVorla::ReadSensorPage()
{
    if (!mDevice)
        return;
    tVorla_KnowHow &device = *mDevice;
    const auto reading = BeginReading(12);
    auto shortestOrEmpty = [&](QLineEdit *pEdit, const std::function<long double()> &pRead) {
        tPageReading::Guarded([&] { pEdit->setText(tLocaleNumber::Shortest(pRead())); }, [&] { pEdit->clear(); });
        tPendingEdit::Of(pEdit)->SetPending(false);
    };
    tVorlaUnit unit{};
    reading->Run([&] {
        tPageReading::Guarded(
            [&] {
                tVorlaUnit lowUnit{};
                const long double low = device.GetRangeLow(lowUnit);
                const long double high = device.GetRangeHigh(unit);
                const tVorlaPType type = device.GetMode();
                ui->edtSensorRange->setText(tLocaleNumber::Shortest(low) + QStringLiteral("...") +
                                            tLocaleNumber::Shortest(high) + QLatin1Char(' ') + UnitName(unit) +
                                            QLatin1Char(' ') + EnumName(VorlaPressureTypeNames, type));
                mDigits = tLocaleNumber::DecimalsForRange(low, high);
            },
            [&] {
                ui->edtSensorRange->clear();
                mDigits = 2;
            });
        reading->Step();
        tPageReading::Guarded(
            [&] {
                tVorlaDateFormat format{};
                ui->dtpSensCalDate->setDate(DateOf(device.GetDateOfCalibration(format)));
            },
            [&] { ui->dtpSensCalDate->setDate(DateOf(0)); });
        reading->Step();
        tPageReading::Guarded([&] { ui->edtSensAccuracy->setText(tLocaleNumber::Shortest(device.GetAccuracy())); },
                              [&] { ui->edtSensAccuracy->clear(); });
        reading->Step();
        tPageReading::Guarded([&] { ShowTare(); },
                              [&] {
                                  tClickHandlerGuard::SetChecked(ui->chkTare, false);
                                  ui->edtTareValue->clear();
                                  tPendingEdit::Of(ui->edtTareValue)->SetPending(false);
                              });
        reading->Step();
        shortestOrEmpty(ui->edtAlarmUpValue, [&] { return device.GetAlarmHigh(unit); });
        reading->Step();
        shortestOrEmpty(ui->edtAlarmLowValue, [&] { return device.GetAlarmLow(unit); });
        reading->Step();
        tPageReading::Guarded([&] { ui->edtAverageTime->setText(QString::number(device.GetAverageTime())); },
                              [&] { ui->edtAverageTime->clear(); });
        tPendingEdit::Of(ui->edtAverageTime)->SetPending(false);
        reading->Step();
        mRateUnit->ReadBack();
        reading->Step();
        shortestOrEmpty(ui->edtDensity, [&] { return device.GetDensity(unit); });
        reading->Step();
        mSampleRate->ReadBack();
        reading->Step();
        shortestOrEmpty(ui->edtOffset, [&] { return device.GetOffset(unit); });
        reading->Step();
        shortestOrEmpty(ui->edtSpan, [&] { return device.GetSpan(); });
        reading->Step();
    });
}

void TfrmConfigVorla::SensorValueExit(QLineEdit *pEdit, const std::function<void(long double)> &pSend,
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

void TfrmConfigVorla::ShowTare()
{
    long double value = 0;
    const bool active = mDevice->GetTare(value);
    tClickHandlerGuard::SetChecked(ui->chkTare, active);
    ui->edtTareValue->setText(tLocaleNumber::Shortest(value));
    tPendingEdit::Of(ui->edtTareValue)->SetPending(false);
}

void TfrmConfigVorla::chkTareClick()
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
    } catch (const std::exception &) {
        ui->edtTareValue->clear();
        tPendingEdit::Of(ui->edtTareValue)->SetPending(false);
        tClickHandlerGuard::SetChecked(ui->chkTare, false);
    }
    StartMeasuring();
}

void TfrmConfigVorla::SensorCommand(QWidget *pButton, const std::function<void()> &pCommand)
{
    if (!mDevice)
        return;
    RunButtonCommand(pButton, [this] { StopMeasuring(); }, [this] { StartMeasuring(); }, pCommand);
}

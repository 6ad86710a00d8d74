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


namespace {

QString UnitName(tTesmoUnit pUnit)
{
    return EnumName(TesmoUnitNames, pUnit);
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

    connect(ui->btnZero, &QToolButton::clicked, this, &TfrmConfigTesmo::btnZeroClick);
    connect(ui->btnClearPeak, &QToolButton::clicked, this, &TfrmConfigTesmo::btnClearPeakClick);
}

std::uint32_t TfrmConfigTesmo::CommandTimeoutMs() const
{
    return mDevice ? mDevice->CommandTimeout() : tTesmo::cTimeoutMs;
}

bool TfrmConfigTesmo::ReadMeasuredValues()
{
    if (!mDevice)
        return false;
    tTesmo &device = *mDevice;
    tLiveValueReading reading;
    reading.Show(ui->edtPressure, device, &tTesmo::GetPressure, mDigits, UnitName);
    reading.Show(ui->edtPeakMin, device, &tTesmo::GetPeakLow, mDigits, UnitName);
    reading.Show(ui->edtPeakMax, device, &tTesmo::GetPeakHigh, mDigits, UnitName);
    reading.Show(ui->edtTemp, device, &tTesmo::GetTemperature, 2, UnitName);
    return EndLiveValueReading(reading);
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

bool TfrmConfigTesmo::GetTare(long double &pValue)
{
    return mDevice->GetTare(pValue);
}

void TfrmConfigTesmo::SetTare(bool pActive, long double pValue)
{
    mDevice->SetTare(pActive, pValue);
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

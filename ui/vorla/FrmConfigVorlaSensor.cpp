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


namespace {

QString UnitName(tVorlaUnit pUnit)
{
    return EnumName(VorlaUnitNames, pUnit);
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

std::uint32_t TfrmConfigVorla::CommandTimeoutMs() const
{
    return tVorla::cCommandTimeoutMs;
}

bool TfrmConfigVorla::ReadMeasuredValues()
{
    if (!mDevice)
        return false;
    tVorla_KnowHow &device = *mDevice;
    tLiveValueReading reading;
    reading.Show(ui->edtPressure, device, &tVorla::GetPressure, mDigits, UnitName);
    reading.Show(ui->edtPeakMin, device, &tVorla::GetPeakLow, mDigits, UnitName);
    reading.Show(ui->edtPeakMax, device, &tVorla::GetPeakHigh, mDigits, UnitName);
    reading.Show(ui->edtRate, [&] {
        tVorlaUnit unit{};
        tVorlaRateUnit rateUnit{};
        const long double value = device.GetRateValue(unit, rateUnit);
        // The rate reads like "bar/min".
        return ValueWithUnit(value, mDigits, UnitName(unit)) + EnumName(VorlaRateUnitNames, rateUnit);
    });
    reading.Show(ui->edtAverageValue, device, &tVorla::GetAverageValue, mDigits, UnitName);
    reading.Show(ui->edtTemp, device, &tVorla::GetTemperature, 2, UnitName);
    return EndLiveValueReading(reading);
}

bool TfrmConfigVorla::ReadSensorPage()
{
    if (!mDevice)
        return false;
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
    return NoteAnswered(!reading->NoAnswer());
}

bool TfrmConfigVorla::GetTare(long double &pValue)
{
    return mDevice->GetTare(pValue);
}

void TfrmConfigVorla::SetTare(bool pActive, long double pValue)
{
    mDevice->SetTare(pActive, pValue);
}

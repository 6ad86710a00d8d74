// The Sensor page of the Tesmo frame: live values polled twice a second while the page is shown, the measuring
// settings, the sensor's properties and its adjustment.

#include "ui/tesmo/FrmConfigTesmo.h"

#include "ui/tesmo/TesmoForm.h"

#include "hardware/devices/Tesmo.h"
#include "hardware/protocol/EnumNames.h"
#include "ui/common/ChoiceList.h"
#include "hardware/devices/InstrumentTexts.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"


namespace {

QString UnitName(tTesmoUnit pUnit)
{
    return tInstrumentTexts::Shown(EnumName(TesmoUnitNames, pUnit));
}

}  // namespace

void TfrmConfigTesmo::SetUpSensorPatterns()
{
    const auto device = DeviceOf(mDevice);
    SensorValueInItsUnit(ui->edtAlarmLowValue, device, &tTesmo::GetAlarmLow, &tTesmo::SetAlarmLow);
    SensorValueInItsUnit(ui->edtAlarmUpValue, device, &tTesmo::GetAlarmHigh, &tTesmo::SetAlarmHigh);
    LimitToSensorRange({ui->edtAlarmLowValue, ui->edtAlarmUpValue});
    // The medium's density is always given in kg/dm³, whatever the density unit of the display.
    SensorNumberEdit(
        ui->edtDensity, [device](long double pValue) { device().SetDensity(pValue, tTesmoUnit::kg_dm3); },
        ReadInItsUnit(device, &tTesmo::GetDensity));
    SensorValueInItsUnit(ui->edtOffset, device, &tTesmo::GetOffset, &tTesmo::SetOffset);
    SensorNumberEdit(
        ui->edtSpan, [device](long double pValue) { device().SetSpan(pValue); },
        [device] { return device().GetSpan(); });

    SetUpZeroAndClearPeak(ui->btnZero, ui->btnClearPeak, device, &tTesmo::GetPressure, &tTesmo::Zero,
                          &tTesmo::ClearPeakValues,
                          [this](tTesmoUnit pUnit) { return LiveUnitName(static_cast<int>(pUnit)); });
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
    const auto unitName = [this](tTesmoUnit pUnit) { return LiveUnitName(static_cast<int>(pUnit)); };
    reading.Show(ui->edtPressure, device, &tTesmo::GetPressure, mDigits, unitName,
                 tLiveValueReading::tTrendValue::Pressure);
    reading.Show(ui->edtPeakMin, device, &tTesmo::GetPeakLow, mDigits, unitName);
    reading.Show(ui->edtPeakMax, device, &tTesmo::GetPeakHigh, mDigits, unitName);
    reading.Show(ui->edtTemp, device, &tTesmo::GetTemperature, 2, UnitName, tLiveValueReading::tTrendValue::Temperature);
    return EndLiveValueReading(reading);
}

bool TfrmConfigTesmo::ReadSensorPage()
{
    if (!mDevice)
        return false;
    tTesmo &device = *mDevice;
    const auto reading = BeginReading(10);
    reading->Run([&] {
        tTesmoUnit lowUnit{};
        tTesmoUnit unit{};
        const long double low = device.GetRangeLow(lowUnit);
        const long double high = device.GetRangeHigh(unit);
        const tTesmoPType type = device.GetMode();
        mDigits = tLocaleNumber::DecimalsForRange(low, high);
        mSensorRange = tPendingEdit::tRange{low, high, UnitName(unit)};
        ui->edtSensorRange->setText(SensorRangeText(low, high, UnitName(unit), EnumName(TesmoPressureTypeNames, type)));
        reading->Step();
        ShowSensorProperties(
            *reading, *ui, device, [&] { return device.GetDateOfCalibration(); }, tLocaleNumber::Shortest(0));
        ShowNumberOrEmpty(ui->edtAlarmUpValue, [&] { return device.GetAlarmHigh(unit); });
        reading->Step();
        ShowNumberOrEmpty(ui->edtAlarmLowValue, [&] { return device.GetAlarmLow(unit); });
        reading->Step();
        ShowNumberOrEmpty(ui->edtDensity, [&] { return device.GetDensity(unit); });
        reading->Step();
        mSampleRate->ReadBack();
        reading->Step();
        ShowNumberOrEmpty(ui->edtOffset, [&] { return device.GetOffset(unit); });
        reading->Step();
        ShowNumberOrEmpty(ui->edtSpan, [&] { return device.GetSpan(); });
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

QString TfrmConfigTesmo::LiveUnitName(int pUnit)
{
    const auto unit = static_cast<tTesmoUnit>(pUnit);
    const int row = unit == tTesmoUnit::UserUnit1 ? 1 : (unit == tTesmoUnit::UserUnit2 ? 2 : 0);
    return OwnUnitName(
        mUnitMain, pUnit, row,
        [this, row] {
            long double factor = 0;
            return mDevice->GetUserUnit(row, factor);
        },
        UnitName(unit));
}

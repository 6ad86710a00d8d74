// The Sensor page of the Tesmo frame: live values polled twice a second while the page is shown, the measuring
// settings, the sensor's properties and its adjustment.

#include "ui/tesmo/FrmConfigTesmo.h"

#include "ui/tesmo/TesmoForm.h"

#include "hardware/devices/Tesmo.h"
#include "hardware/protocol/EnumNames.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/DeviceSettings.h"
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
    // The alarms and the offset are written in the unit the instrument gives them in now, which the page shows.
    SensorSettingEdit(ui->edtAlarmLowValue, "alarm-low", UnitOf(device, &tTesmo::GetAlarmLow),
                      ReadInItsUnit(device, &tTesmo::GetAlarmLow));
    SensorSettingEdit(ui->edtAlarmUpValue, "alarm-high", UnitOf(device, &tTesmo::GetAlarmHigh),
                      ReadInItsUnit(device, &tTesmo::GetAlarmHigh));
    // The medium's density is always given in kg/dm³, whatever the density unit of the display.
    SensorSettingEdit(
        ui->edtDensity, "density", [] { return TesmoUnits.Name(tTesmoUnit::kg_dm3); },
        ReadInItsUnit(device, &tTesmo::GetDensity));
    SensorSettingEdit(ui->edtOffset, "offset", UnitOf(device, &tTesmo::GetOffset),
                      ReadInItsUnit(device, &tTesmo::GetOffset));
    SensorSettingEdit(ui->edtSpan, "span", {}, [device] { return device().GetSpan(); });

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
        mSensorRange = tSensorRange{low, high, UnitName(unit)};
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

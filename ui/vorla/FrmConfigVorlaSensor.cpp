// The Sensor page of the Vorla frames: live values polled twice a second while the page is shown, the measuring
// settings, the sensor's properties and its adjustment.

#include "ui/vorla/FrmConfigVorla.h"

#include "export/RecordedLog.h"
#include "ui/vorla/VorlaForm.h"

#include "hardware/devices/Vorla_KnowHow.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/VorlaUnits.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/DeviceSettings.h"
#include "hardware/devices/InstrumentTexts.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"


namespace {

QString UnitName(tVorlaUnit pUnit)
{
    return tInstrumentTexts::Shown(EnumName(VorlaUnitNames, pUnit));
}

// The caption of the main live value by what its unit measures: an SF6 instrument may show a gas density.
QString MainValueCaption(tVorlaUnit pUnit)
{
    if (VorlaUnits.Contains(pUnit)) {
        switch (VorlaUnits.Category(pUnit)) {
        case tUnitCategory::SF6Density: return TfrmConfigVorla::tr("SF6-Dichte");
        case tUnitCategory::SF6Pressure: return TfrmConfigVorla::tr("SF6-Druck");
        default: break;
        }
    }
    return TfrmConfigVorla::tr("Druck");
}

}  // namespace

void TfrmConfigVorla::SetUpSensorPatterns()
{
    const auto device = DeviceOf(mDevice);
    // The alarms and the offset are written in the unit the instrument gives them in now, which the page shows.
    SensorSettingEdit(ui->edtAlarmLowValue, "alarm-low", UnitOf(device, &tVorla::GetAlarmLow),
                      ReadInItsUnit(device, &tVorla::GetAlarmLow));
    SensorSettingEdit(ui->edtAlarmUpValue, "alarm-high", UnitOf(device, &tVorla::GetAlarmHigh),
                      ReadInItsUnit(device, &tVorla::GetAlarmHigh));
    SensorSettingEdit(ui->edtOffset, "offset", UnitOf(device, &tVorla::GetOffset),
                      ReadInItsUnit(device, &tVorla::GetOffset));
    SensorSettingEdit(ui->edtSpan, "span", {}, [device] { return device().GetSpan(); });
    // The medium's density is always given in kg/dm³, whatever the density unit of the display.
    SensorSettingEdit(
        ui->edtDensity, "density", [] { return VorlaUnits.Name(tVorlaUnit::kg_dm3); },
        ReadInItsUnit(device, &tVorla::GetDensity));
    SensorSettingEdit(ui->edtAverageTime, "average-time", {},
                      [device] { return static_cast<long double>(device().GetAverageTime()); });

    SetUpZeroAndClearPeak(ui->btnZero, ui->btnClearPeak, device, &tVorla::GetPressure, &tVorla::Zero,
                          &tVorla::ClearPeakValues,
                          [this](tVorlaUnit pUnit) { return LiveUnitName(static_cast<int>(pUnit)); });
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
    const auto unitName = [this](tVorlaUnit pUnit) { return LiveUnitName(static_cast<int>(pUnit)); };
    reading.Show(ui->edtPressure, [&] {
        tVorlaUnit unit{};
        const long double value = device.GetPressure(unit);
        ui->label_26->setText(MainValueCaption(unit));
        reading.Note(tLiveValueReading::tTrendValue::Pressure, value, unitName(unit), MainValueCaption(unit),
                     VorlaUnits.Contains(unit) ? RecordedLog::MeasurandOf(VorlaUnits.Category(unit), unitName(unit)) : 1);
        return ValueWithUnit(value, mDigits, unitName(unit));
    });
    reading.Show(ui->edtPeakMin, device, &tVorla::GetPeakLow, mDigits, unitName);
    reading.Show(ui->edtPeakMax, device, &tVorla::GetPeakHigh, mDigits, unitName);
    reading.Show(ui->edtRate, [&] {
        tVorlaUnit unit{};
        tVorlaRateUnit rateUnit{};
        const long double value = device.GetRateValue(unit, rateUnit);
        // The rate reads like "bar/min".
        return ValueWithUnit(value, mDigits, unitName(unit)) + tInstrumentTexts::Shown(EnumName(VorlaRateUnitNames, rateUnit));
    });
    reading.Show(ui->edtAverageValue, device, &tVorla::GetAverageValue, mDigits, unitName);
    reading.Show(ui->edtTemp, device, &tVorla::GetTemperature, 2, unitName, tLiveValueReading::tTrendValue::Temperature);
    return EndLiveValueReading(reading);
}

bool TfrmConfigVorla::ReadSensorPage()
{
    if (!mDevice)
        return false;
    tVorla_KnowHow &device = *mDevice;
    const auto reading = BeginReading(12);
    auto shortestOrEmpty = [](QLineEdit *pEdit, const std::function<long double()> &pRead) {
        ShowNumberOrEmpty(pEdit, pRead);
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
                // Relative or absolute says something of a pressure only: a density has no such type, and an SF6
                // pressure unit names it itself ("SF6bar abs").
                const bool pressure = VorlaUnits.Contains(unit) && VorlaUnits.Category(unit) == tUnitCategory::Pressure;
                ui->edtSensorRange->setText(SensorRangeText(low, high, UnitName(unit),
                                                            pressure ? EnumName(VorlaPressureTypeNames, type) : QString()));
                mDigits = tLocaleNumber::DecimalsForRange(low, high);
                mSensorRange = tSensorRange{low, high, UnitName(unit)};
            },
            [&] {
                ui->edtSensorRange->clear();
                mSensorRange.reset();
                mDigits = 2;
            });
        reading->Step();
        ShowSensorProperties(
            *reading, *ui, device,
            [&] {
                tVorlaDateFormat format{};
                return device.GetDateOfCalibration(format);
            },
            QString());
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

QString TfrmConfigVorla::LiveUnitName(int pUnit)
{
    const auto unit = static_cast<tVorlaUnit>(pUnit);
    const int row = unit == tVorlaUnit::UserUnit1   ? 1
                    : unit == tVorlaUnit::UserUnit2 ? 2
                    : unit == tVorlaUnit::UserUnit3 ? 3
                                                    : 0;
    return OwnUnitName(
        mUnitMain, pUnit, row,
        [this, row] {
            long double factor = 0;
            return mDevice->GetUserUnit(row, factor);
        },
        UnitName(unit));
}

#include "profiles/SettingCatalogue.h"

#include "profiles/SettingBuilders.h"

using namespace SettingBuilders;

template <>
std::optional<QList<tTesmoUnit>> OfferedUnits<tTesmoUnit>(const tSettingTarget &pTarget, tUnitCategory pCategory)
{
    if (pCategory == tUnitCategory::Temperature)
        return std::nullopt;
    using enum tTesmoUnit;
    if (pCategory == tUnitCategory::Pressure) {
        // In the order the Units page lists them.
        QList<tTesmoUnit> units{bar, mbar, psi, kg_cm2, MPa};
        if (pTarget.FullClass)
            units += {Pa, kPa, mmH2O, mH2O, inH2O, ftH2O, mmHg, inHg, kN_m2};
        units += UserUnit1;
        if (pTarget.FullClass)
            units += UserUnit2;
        return units;
    }
    return pTarget.FullClass ? TesmoUnits.UnitsOf(pCategory) : QList<tTesmoUnit>();
}

template <>
std::optional<QList<tVorlaUnit>> OfferedUnits<tVorlaUnit>(const tSettingTarget &pTarget, tUnitCategory pCategory)
{
    if (pCategory != tUnitCategory::Pressure)
        return std::nullopt;
    QList<tVorlaUnit> units = VorlaUnits.UnitsOf(tUnitCategory::Pressure);
    if (pTarget.IsSF6())
        units += VorlaUnits.UnitsOf(tUnitCategory::SF6Density) + VorlaUnits.UnitsOf(tUnitCategory::SF6Pressure);
    return units + VorlaUnits.UnitsOf(tUnitCategory::User);
}

const QList<tSetting> &tSetting::All()
{
    using tT = tTesmo;
    using tV = tVorla;
    constexpr auto Profile = tSettingScope::Profile;
    constexpr auto Tag = tSettingScope::Tag;
    constexpr auto Never = tSettingScope::Never;
    constexpr auto Device = tSettingLock::Device;
    constexpr auto Logger = tSettingLock::Logger;
    const QString pressureUnits = QStringLiteral("a pressure unit (bar, mbar, psi …), \"User unit 1\" …; on a "
                                                 "VorlaSF6 also the SF6 units (\"g/l SF6\", \"SF6bar rel\" …)");
    // Written in this order: the user units before the units that may name them, the units before the values
    // given in them, the main unit before the tare (given in it), the display's second line after what it shows.
    // The labels are the window's: a page's group names what its fields have in common, a label here stands alone.
    static const QList<tSetting> settings{
        {QStringLiteral("language"), QT_TRANSLATE_NOOP("tSetting", "Sprache"), ChoiceValues(TesmoLanguageNames),
         Profile, Device,
         Choice<tT>(QStringLiteral("language"), TesmoLanguageNames, &tTesmo::GetLanguage, &tTesmo::SetLanguage),
         Choice<tV>(QStringLiteral("language"), VorlaLanguageNames, &tVorla::GetLanguage, &tVorla::SetLanguage)},
        {QStringLiteral("auto-off"), QT_TRANSLATE_NOOP("tSetting", "Auto-Aus"),
         ChoiceValues(TesmoAutoOffNames) + QStringLiteral("; Vorla: ") + ChoiceValues(VorlaAutoOffNames), Profile,
         Device,
         Choice<tT>(QStringLiteral("auto-off"), TesmoAutoOffNames, &tTesmo::GetAutoOffTime, &tTesmo::SetAutoOffTime),
         Choice<tV>(QStringLiteral("auto-off"), VorlaAutoOffNames, &tVorla::GetAutoOffTime, &tVorla::SetAutoOffTime)},
        {QStringLiteral("display-light"), QT_TRANSLATE_NOOP("tSetting", "Displaybeleuchtung"),
         ChoiceValues(TesmoLightOffNames) + QStringLiteral("; Vorla: ") + ChoiceValues(VorlaLightOffNames), Profile,
         Device,
         Choice<tT>(QStringLiteral("display-light"), TesmoLightOffNames, &tTesmo::GetLightOffTime,
                    &tTesmo::SetLightOffTime),
         Choice<tV>(QStringLiteral("display-light"), VorlaLightOffNames, &tVorla::GetLightOffTime,
                    &tVorla::SetLightOffTime)},
        // A Tesmo's USB link does not depend on its radio.
        {QStringLiteral("ble"), QT_TRANSLATE_NOOP("tSetting", "Bluetooth Low Energy"),
         QStringLiteral("on or off, Bluetooth Low Energy (Tesmo only)"), Profile, Device,
         OnOff<tT>(QStringLiteral("ble"), &tTesmo::GetBLE, &tTesmo::SetBLE), {}},
        {QStringLiteral("user-unit-1"), QT_TRANSLATE_NOOP("tSetting", "Benutzereinheit 1"),
         QStringLiteral("NAME:FACTOR, the name (Tesmo up to 6, Vorla up to 10 characters) and the size of 1 bar in it"),
         Profile, Device, UserUnit<tT>(1, 6), UserUnit<tV>(1, 10)},
        // A Tesmo has its second user unit, and its density unit, only in the accuracy class 0.25.
        {QStringLiteral("user-unit-2"), QT_TRANSLATE_NOOP("tSetting", "Benutzereinheit 2"),
         QStringLiteral("as user-unit-1 (Tesmo of class 0.25)"), Profile, Device, ForFullClass(UserUnit<tT>(2, 6)),
         UserUnit<tV>(2, 10)},
        {QStringLiteral("user-unit-3"), QT_TRANSLATE_NOOP("tSetting", "Benutzereinheit 3"),
         QStringLiteral("as user-unit-1 (Vorla families only)"), Profile, Device, {}, UserUnit<tV>(3, 10)},
        {QStringLiteral("unit-main"), QT_TRANSLATE_NOOP("tSetting", "Haupteinheit"), pressureUnits, Profile, Device,
         Unit<tT>(QStringLiteral("unit-main"), &tTesmo::GetUnitMain, &tTesmo::SetUnitMain, tUnitCategory::Pressure),
         Unit<tV>(QStringLiteral("unit-main"), &tVorla::GetUnitMain, &tVorla::SetUnitMain, tUnitCategory::Pressure)},
        {QStringLiteral("unit-density"), QT_TRANSLATE_NOOP("tSetting", "Dichteeinheit"),
         QStringLiteral("kg/dm³, lb/ft³, kg/m³ (Tesmo of class 0.25)"), Profile, Device,
         ForFullClass(Unit<tT>(QStringLiteral("unit-density"), &tTesmo::GetUnitDens, &tTesmo::SetUnitDens,
                               tUnitCategory::Density)),
         Unit<tV>(QStringLiteral("unit-density"), &tVorla::GetUnitDens, &tVorla::SetUnitDens, tUnitCategory::Density)},
        {QStringLiteral("unit-temperature"), QT_TRANSLATE_NOOP("tSetting", "Temperatureinheit"),
         QStringLiteral("°C, °F, K"), Profile, Device,
         Unit<tT>(QStringLiteral("unit-temperature"), &tTesmo::GetUnitTemp, &tTesmo::SetUnitTemp,
                  tUnitCategory::Temperature),
         Unit<tV>(QStringLiteral("unit-temperature"), &tVorla::GetUnitTemp, &tVorla::SetUnitTemp,
                  tUnitCategory::Temperature)},
        {QStringLiteral("alarm-low"), QT_TRANSLATE_NOOP("tSetting", "Alarm Min."),
         QStringLiteral("VALUE [UNIT], the unit by default the main unit"), Profile, Device,
         Alarm<tT>(QStringLiteral("alarm-low"), &tTesmo::GetAlarmLow, &tTesmo::SetAlarmLow),
         Alarm<tV>(QStringLiteral("alarm-low"), &tVorla::GetAlarmLow, &tVorla::SetAlarmLow)},
        {QStringLiteral("alarm-high"), QT_TRANSLATE_NOOP("tSetting", "Alarm Max."),
         QStringLiteral("VALUE [UNIT], the unit by default the main unit"), Profile, Device,
         Alarm<tT>(QStringLiteral("alarm-high"), &tTesmo::GetAlarmHigh, &tTesmo::SetAlarmHigh),
         Alarm<tV>(QStringLiteral("alarm-high"), &tVorla::GetAlarmHigh, &tVorla::SetAlarmHigh)},
        // The tare of the moment belongs to what the instrument measures there, not to its configuration.
        {QStringLiteral("tare"), QT_TRANSLATE_NOOP("tSetting", "Tara"),
         QStringLiteral("off, on, VALUE, or off or on with a VALUE (in the main unit)"), Never, Device, Tare<tT>(), Tare<tV>()},
        {QStringLiteral("density"), QT_TRANSLATE_NOOP("tSetting", "Dichte Medium"),
         QStringLiteral("VALUE [UNIT], the unit by default the density unit"), Profile, Device, Density<tT>(),
         Density<tV>()},
        {QStringLiteral("sample-rate"), QT_TRANSLATE_NOOP("tSetting", "Abtastrate"),
         ChoiceValues(TesmoSampleRateNames) + QStringLiteral("; Vorla: ") + ChoiceValues(VorlaSampleRateNames),
         Profile, Device,
         Choice<tT>(QStringLiteral("sample-rate"), TesmoSampleRateNames, &tTesmo::GetSampleRate,
                    &tTesmo::SetSampleRate),
         Choice<tV>(QStringLiteral("sample-rate"), VorlaSampleRateNames, &tVorla::GetSampleRate,
                    &tVorla::SetSampleRate)},
        {QStringLiteral("rate-unit"), QT_TRANSLATE_NOOP("tSetting", "Einheit Rate"),
         ChoiceValues(VorlaRateUnitNames) + QStringLiteral(", the time base of the rate (Vorla families only)"),
         Profile, Device, {},
         Choice<tV>(QStringLiteral("rate-unit"), VorlaRateUnitNames, &tVorla::GetRateUnit, &tVorla::SetRateUnit)},
        {QStringLiteral("average-time"), QT_TRANSLATE_NOOP("tSetting", "Zeit für Mittelwert (s)"),
         QStringLiteral("seconds the mean value is taken over, 1 to 999 (Vorla families only)"), Profile, Device, {},
         Whole<tV>(QStringLiteral("average-time"), 1, 999, &tVorla::GetAverageTime, &tVorla::SetAverageTime)},
        // The display after what it may show: the units, the alarm limits, the rate's time base, the mean value's
        // time.
        {QStringLiteral("display-filter"), QT_TRANSLATE_NOOP("tSetting", "Displayfilter"),
         ChoiceValues(TesmoFilterNames), Profile, Device,
         Choice<tT>(QStringLiteral("display-filter"), TesmoFilterNames, &tTesmo::GetDisplayFilter,
                    &tTesmo::SetDisplayFilter),
         Choice<tV>(QStringLiteral("display-filter"), VorlaFilterNames, &tVorla::GetDisplayFilter,
                    &tVorla::SetDisplayFilter)},
        {QStringLiteral("second-display"), QT_TRANSLATE_NOOP("tSetting", "Zweite Anzeige"),
         ChoiceValues(TesmoSecondDisplayNames) + QStringLiteral("; Vorla: ") + ChoiceValues(VorlaSecondDisplayNames),
         Profile, Device,
         Choice<tT>(QStringLiteral("second-display"), TesmoSecondDisplayNames, &tTesmo::GetSecondDisplay,
                    &tTesmo::SetSecondDisplay),
         Choice<tV>(QStringLiteral("second-display"), VorlaSecondDisplayNames, &tVorla::GetSecondDisplay,
                    &tVorla::SetSecondDisplay)},
        {QStringLiteral("display-digits"), QT_TRANSLATE_NOOP("tSetting", "Stellen der Anzeige"),
         QStringLiteral("the digits the display shows, 1 to 9 (Vorla families only)"), Profile, Device, {},
         Whole<tV>(QStringLiteral("display-digits"), 1, 9, &tVorla::GetDisplayDigits, &tVorla::SetDisplayDigits)},
        {QStringLiteral("offset"), QT_TRANSLATE_NOOP("tSetting", "Offset"),
         QStringLiteral("the sensor's offset, VALUE [UNIT] (Vorla from firmware 01.01.005)"),
         tSettingScope::Adjustment, tSettingLock::Adjustment, Offset<tT>(), FromFirmware(Offset<tV>(), "01.01.005")},
        {QStringLiteral("span"), QT_TRANSLATE_NOOP("tSetting", "Spannefaktor"),
         QStringLiteral("the sensor's span, a factor above 0 (Vorla from firmware 01.01.005)"),
         tSettingScope::Adjustment, tSettingLock::Adjustment, Span<tT>(), FromFirmware(Span<tV>(), "01.01.005")},
        // The date format before the date (a date is written in the format the instrument uses).
        {QStringLiteral("date-format"), QT_TRANSLATE_NOOP("tSetting", "Datumsformat"),
         ChoiceValues(VorlaDateFormatPatterns) + QStringLiteral(" (Vorla families only)"), Profile, Device, {},
         VorlaDateFormat()},
        {QStringLiteral("date"), QT_TRANSLATE_NOOP("tSetting", "Datum"),
         QStringLiteral("the instrument's date yyyy-mm-dd, or today (Vorla families only)"), Never, Device, {},
         VorlaDate()},
        {QStringLiteral("time"), QT_TRANSLATE_NOOP("tSetting", "Zeit"),
         QStringLiteral("the instrument's time of day hh:mm:ss, or now (Vorla families only)"), Never, Device, {},
         VorlaTime()},
        {QStringLiteral("tag"), QT_TRANSLATE_NOOP("tSetting", "Messstellen-Nr."),
         QStringLiteral("the measuring point's tag, up to 16 characters (Vorla families only)"), Tag, Device, {},
         VorlaTag()},
        {QStringLiteral("log-interval"), QT_TRANSLATE_NOOP("tSetting", "Log-Intervall (s)"),
         QStringLiteral("seconds between two log values, 0 to 9999"), Profile, Logger, LogInterval<tT>(),
         LogInterval<tV>()},
        {QStringLiteral("log-duration"), QT_TRANSLATE_NOOP("tSetting", "Log-Dauer"),
         QStringLiteral("off, or the duration H:MM:SS (up to 9999 hours)"), Profile, Logger, LogDuration<tT>(),
         LogDuration<tV>()},
        {QStringLiteral("log-auto-start"), QT_TRANSLATE_NOOP("tSetting", "Log-Startzeit"),
         QStringLiteral("off, or the time of day hh:mm:ss the logger starts at"), Profile, Logger, LogAutoStart<tT>(),
         LogAutoStart<tV>()},
    };
    return settings;
}

const tSetting *tSetting::Find(const QString &pKey)
{
    for (const tSetting &setting : All())
        if (setting.Key == pKey)
            return &setting;
    return nullptr;
}

const char *tSetting::Word(const QString &pChoice) const
{
    struct tWord
    {
        const char *Key;
        const char *Choice;
        const char *Shown;
    };
    static constexpr tWord words[]{
        {"display-filter", "Low", QT_TRANSLATE_NOOP("tSetting", "Niedrig")},
        {"display-filter", "Medium", QT_TRANSLATE_NOOP("tSetting", "Mittel")},
        {"display-filter", "High", QT_TRANSLATE_NOOP("tSetting", "Hoch")},
        {"second-display", "Temperature", QT_TRANSLATE_NOOP("tSetting", "Temperatur")},
        {"second-display", "Peak", QT_TRANSLATE_NOOP("tSetting", "Spitzenwerte")},
        {"second-display", "Average", QT_TRANSLATE_NOOP("tSetting", "Mittelwert")},
        {"second-display", "Rate", QT_TRANSLATE_NOOP("tSetting", "Rate")},
        {"second-display", "Alarm", QT_TRANSLATE_NOOP("tSetting", "Alarm")},
    };
    for (const tWord &word : words)
        if (Key == QLatin1String(word.Key) && pChoice == QLatin1String(word.Choice))
            return word.Shown;
    return nullptr;
}

QStringList tSetting::Keys()
{
    QStringList keys;
    for (const tSetting &setting : All())
        keys << setting.Key;
    return keys;
}

bool tSetting::OfferedOn(const tSettingTarget &pTarget) const
{
    if (!pTarget.IsVorla())
        return bool(Tesmo) && FirmwareAtLeast(pTarget.Firmware, Tesmo.MinFirmware) &&
               (pTarget.FullClass || !Tesmo.FullClassOnly);
    return bool(Vorla) && FirmwareAtLeast(pTarget.Firmware, Vorla.MinFirmware);
}

bool tSetting::LockedOn(const tSettingTarget &pTarget) const
{
    switch (Lock) {
    case tSettingLock::None:
        return false;
    case tSettingLock::Device:
        return pTarget.DeviceLocked;
    case tSettingLock::Logger:
        return pTarget.DeviceLocked || pTarget.LoggerLocked;
    case tSettingLock::Adjustment:
        return pTarget.DeviceLocked || pTarget.AdjustmentLocked;
    }
    return false;
}

tSettingTarget ReadSettingTarget(tTesmo &pTesmo)
{
    tSettingTarget target;
    target.Family = tDevice::Tesmo;
    target.Model = pTesmo.GetDeviceName().trimmed();
    target.Firmware = pTesmo.GetFWVersionAWE().trimmed();
    target.FullClass = pTesmo.GetAccuracy() == 0.25L;
    // A Tesmo's write protection is that of its keys: the interface may change every setting.
    return target;
}

tSettingTarget ReadSettingTarget(tVorla &pVorla, tDevice pFamily)
{
    tSettingTarget target;
    target.Family = pFamily;
    target.Model = pVorla.GetDeviceName().trimmed();
    target.Firmware = pVorla.GetFWVersionAWE().trimmed();
    bool zero = false, menu = false;
    if (FirmwareAtLeast(target.Firmware, QString::fromLatin1(tVorla::cExtendedLockFirmware)))
        pVorla.GetLockState(zero, menu, target.DeviceLocked, target.LoggerLocked, target.AdjustmentLocked);
    else
        pVorla.GetLockState(zero, menu, target.DeviceLocked);
    return target;
}

template <>
QList<tTesmoUnit> UnitChoices<tTesmoUnit>(const tSettingTarget &pTarget, tUnitCategory pCategory)
{
    return OfferedUnits<tTesmoUnit>(pTarget, pCategory).value_or(AllUnits<tTesmo>(pCategory));
}

template <>
QList<tVorlaUnit> UnitChoices<tVorlaUnit>(const tSettingTarget &pTarget, tUnitCategory pCategory)
{
    return OfferedUnits<tVorlaUnit>(pTarget, pCategory).value_or(AllUnits<tVorla>(pCategory));
}

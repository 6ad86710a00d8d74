#include "cli/CliSettings.h"

#include "cli/CliArguments.h"
#include "cli/CliTesmo.h"
#include "cli/CliValues.h"
#include "cli/CliVorla.h"

#include <QRegularExpression>

// Each setting is written once for both families where their device classes agree (tCli is tCliTesmo or
// tCliVorla, tDev its device class), and per family where they differ (units on offer, name tables).
namespace {
template <class tCli>
using tDev = typename tCli::tDeviceClass;
template <class tCli>
using tUnitOf = typename tCli::tUnit;

template <class tCli>
QString UnitName(tUnitOf<tCli> pUnit)
{
    return tCli::Units().Name(pUnit);
}

template <class tCli>
QString ValueWithUnit(long double pValue, tUnitOf<tCli> pUnit)
{
    return tCliValues::Number(pValue) + u' ' + UnitName<tCli>(pUnit);
}

// pText as one of pUnits by display name (exactly, else ignoring case); eCliUsageError listing them.
template <class tCli>
tUnitOf<tCli> ParseUnit(const QString &pText, const QList<tUnitOf<tCli>> &pUnits, const QString &pWhat)
{
    QStringList names;
    for (tUnitOf<tCli> unit : pUnits) {
        names << UnitName<tCli>(unit);
        if (names.last() == pText.trimmed())
            return unit;
    }
    for (tUnitOf<tCli> unit : pUnits)
        if (UnitName<tCli>(unit).compare(pText.trimmed(), Qt::CaseInsensitive) == 0)
            return unit;
    throw tCliValues::ChoiceError(pWhat, pText, names);
}

// The units the instrument offers where the configuration window offers them; nothing where every unit of the
// kind is offered. A Tesmo's accuracy class decides: every pressure unit, the density units and the second user
// unit only for the 0.25 class. A Vorla's family decides: the SF6 units only on a VorlaSF6.
std::optional<QList<tTesmoUnit>> OfferedUnits(tCliTesmo &pTesmo, tUnitCategory pCategory)
{
    if (pCategory == tUnitCategory::Temperature)
        return std::nullopt;
    const bool fullClass = pTesmo.Call([](tTesmo &pDevice) { return pDevice.GetAccuracy(); }) == 0.25L;
    using enum tTesmoUnit;
    if (pCategory == tUnitCategory::Pressure)
        return fullClass ? TesmoUnits.MainUnits() : QList<tTesmoUnit>{bar, mbar, psi, kg_cm2, MPa, UserUnit1};
    return fullClass ? TesmoUnits.UnitsOf(pCategory) : QList<tTesmoUnit>();
}

std::optional<QList<tVorlaUnit>> OfferedUnits(tCliVorla &pVorla, tUnitCategory pCategory)
{
    if (pCategory != tUnitCategory::Pressure)
        return std::nullopt;
    QList<tVorlaUnit> units = VorlaUnits.UnitsOf(tUnitCategory::Pressure);
    if (pVorla.IsSF6())
        units += VorlaUnits.UnitsOf(tUnitCategory::SF6Density) + VorlaUnits.UnitsOf(tUnitCategory::SF6Pressure);
    return units + VorlaUnits.UnitsOf(tUnitCategory::User);
}

// "VALUE" or "VALUE UNIT"; the unit only when given.
std::pair<long double, QString> SplitValueAndUnit(const QString &pText, const QString &pWhat)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([-+0-9.,eE]+)\\s*(.*?)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(pText);
    if (!match.hasMatch())
        throw eCliUsageError(QStringLiteral("%1: \"%2\" is not a number with an optional unit").arg(pWhat, pText));
    return {tCliValues::ParseNumber(match.captured(1), pWhat), match.captured(2)};
}

// pGet and pSet may be members of the device class's shared base (tInstrumentCommands).
template <class tCli, class tEnum, std::size_t N, class tOwner>
tCliFamilySetting<tCli> Choice(const QString &pName, const std::array<const char *, N> &pNames,
                               tEnum (tOwner::*pGet)(), void (tOwner::*pSet)(tEnum))
{
    return {[=](tCli &pCli) { return EnumName(pNames, pCli.Call([&](tDev<tCli> &d) { return (d.*pGet)(); })); },
            [=](tCli &pCli, const QString &pValue) {
                const tEnum value = tCliValues::ParseChoice<tEnum>(pNames, pValue, pName);
                pCli.Call([&](tDev<tCli> &d) { (d.*pSet)(value); });
            }};
}

template <std::size_t N>
QString ChoiceValues(const std::array<const char *, N> &pNames)
{
    QStringList values;
    for (const char *name : pNames)
        values << QString::fromUtf8(name);
    return values.join(u", ");
}

template <class tCli>
tCliFamilySetting<tCli> Unit(const QString &pName, tUnitOf<tCli> (tDev<tCli>::*pGet)(),
                             void (tDev<tCli>::*pSet)(tUnitOf<tCli>), tUnitCategory pCategory)
{
    return {[=](tCli &pCli) { return UnitName<tCli>(pCli.Call([&](tDev<tCli> &d) { return (d.*pGet)(); })); },
            [=](tCli &pCli, const QString &pValue) {
                // Checked against every unit of the kind first, so a typing error needs no instrument.
                const bool main = pCategory == tUnitCategory::Pressure;
                const QList<tUnitOf<tCli>> all = main ? tCli::Units().MainUnits() : tCli::Units().UnitsOf(pCategory);
                const tUnitOf<tCli> unit = ParseUnit<tCli>(pValue, all, pName);
                if (const auto offered = OfferedUnits(pCli, pCategory))
                    ParseUnit<tCli>(UnitName<tCli>(unit), *offered, pName + QStringLiteral(" (on this instrument)"));
                pCli.Call([&](tDev<tCli> &d) { (d.*pSet)(unit); });
            }};
}

template <class tCli>
tCliFamilySetting<tCli> UserUnit(int pIndex, int pMaxNameLength)
{
    const QString name = QStringLiteral("user-unit-%1").arg(pIndex);
    return {[=](tCli &pCli) {
                long double factor = 0;
                const QString unitName = pCli.Call([&](tDev<tCli> &d) { return d.GetUserUnit(pIndex, factor); });
                return unitName.trimmed() + u':' + tCliValues::Number(factor);
            },
            [=](tCli &pCli, const QString &pValue) {
                const qsizetype colon = pValue.lastIndexOf(u':');
                if (colon < 0)
                    throw eCliUsageError(QStringLiteral("%1: \"%2\" is not NAME:FACTOR").arg(name, pValue));
                const QString unitName = pValue.left(colon).trimmed();
                const long double factor = tCliValues::ParseNumber(pValue.mid(colon + 1), name);
                const QRegularExpression printable(QStringLiteral("^[\\x21-\\x7E]{1,%1}$").arg(pMaxNameLength));
                if (!printable.match(unitName).hasMatch())
                    throw eCliUsageError(QStringLiteral("%1: the name \"%2\" must have 1 to %3 characters (ASCII, "
                                                        "no blanks)").arg(name, unitName).arg(pMaxNameLength));
                if (factor <= 0)
                    throw eCliUsageError(QStringLiteral("%1: the factor must be above 0").arg(name));
                pCli.Call([&](tDev<tCli> &d) { d.SetUserUnit(pIndex, factor, unitName); });
            }};
}

template <class tCli>
tCliFamilySetting<tCli> Alarm(const QString &pName, long double (tDev<tCli>::*pGet)(tUnitOf<tCli> &),
                              void (tDev<tCli>::*pSet)(long double, tUnitOf<tCli>))
{
    return {[=](tCli &pCli) {
                tUnitOf<tCli> unit{};
                const long double value = pCli.Call([&](tDev<tCli> &d) { return (d.*pGet)(unit); });
                return ValueWithUnit<tCli>(value, unit);
            },
            [=](tCli &pCli, const QString &pValue) {
                const auto [value, unitText] = SplitValueAndUnit(pValue, pName);
                std::optional<tUnitOf<tCli>> unit;
                if (!unitText.isEmpty())
                    unit = ParseUnit<tCli>(unitText, tCli::Units().MainUnits(), pName);
                pCli.Call([&](tDev<tCli> &d) { (d.*pSet)(value, unit ? *unit : d.GetUnitMain()); });
            }};
}

template <class tCli>
tCliFamilySetting<tCli> Density()
{
    const QString name = QStringLiteral("density");
    return {[](tCli &pCli) {
                tUnitOf<tCli> unit{};
                const long double value = pCli.Call([&](tDev<tCli> &d) { return d.GetDensity(unit); });
                return ValueWithUnit<tCli>(value, unit);
            },
            [=](tCli &pCli, const QString &pValue) {
                const auto [value, unitText] = SplitValueAndUnit(pValue, name);
                std::optional<tUnitOf<tCli>> unit;
                if (!unitText.isEmpty())
                    unit = ParseUnit<tCli>(unitText, tCli::Units().UnitsOf(tUnitCategory::Density), name);
                pCli.Call([&](tDev<tCli> &d) { d.SetDensity(value, unit ? *unit : d.GetUnitDens()); });
            }};
}

template <class tCli>
tCliFamilySetting<tCli> Tare()
{
    const QString name = QStringLiteral("tare");
    return {[](tCli &pCli) {
                long double value = 0;
                const bool active = pCli.Call([&](tDev<tCli> &d) { return d.GetTare(value); });
                return QStringLiteral("%1 %2").arg(active ? u"on" : u"off", tCliValues::Number(value));
            },
            [=](tCli &pCli, const QString &pValue) {
                QStringList words = pValue.simplified().split(u' ', Qt::SkipEmptyParts);
                std::optional<bool> active = words.isEmpty() ? std::nullopt : tCliValues::ParseSwitch(words.first());
                if (active)
                    words.removeFirst();
                if (words.size() > 1 || (active == false && !words.isEmpty()) || (!active && words.isEmpty()))
                    throw eCliUsageError(QStringLiteral("tare: \"%1\" is not off, on, VALUE or on VALUE").arg(pValue));
                std::optional<long double> value;
                if (!words.isEmpty())
                    value = tCliValues::ParseNumber(words.first(), name);
                pCli.Call([&](tDev<tCli> &d) {
                    long double current = 0;
                    if (!value)
                        d.GetTare(current);
                    d.SetTare(active.value_or(true), value.value_or(current));
                });
            }};
}

struct tLogSettings
{
    bool IsRunning = false, DurationOn = false, AutoStartOn = false;
    int Interval = 0, Hours = 0, Minutes = 0, Seconds = 0;
    tDateTime AutoStartTime = 0;
};

template <class tCli>
tLogSettings ReadLogSettings(tCli &pCli)
{
    tLogSettings s;
    pCli.Call([&](tDev<tCli> &d) {
        d.GetLogSettings(s.IsRunning, s.Interval, s.DurationOn, s.AutoStartOn, s.Hours, s.Minutes, s.Seconds,
                         s.AutoStartTime);
    });
    return s;
}

template <class tCli>
tCliFamilySetting<tCli> LogInterval()
{
    return {[](tCli &pCli) { return QString::number(ReadLogSettings(pCli).Interval); },
            [](tCli &pCli, const QString &pValue) {
                const int seconds = tCliArguments::ToInt(pValue, 0, 9999, QStringLiteral("log-interval"));
                pCli.Call([&](tDev<tCli> &d) { d.SetLogInterval(std::uint32_t(seconds)); });
            }};
}

template <class tCli>
tCliFamilySetting<tCli> LogDuration()
{
    const QString name = QStringLiteral("log-duration");
    return {[](tCli &pCli) {
                const tLogSettings s = ReadLogSettings(pCli);
                return tCliValues::LogDuration(s.DurationOn, s.Hours, s.Minutes, s.Seconds);
            },
            [=](tCli &pCli, const QString &pValue) {
                if (tCliValues::ParseSwitch(pValue) == false) {
                    const tLogSettings s = ReadLogSettings(pCli);
                    pCli.Call([&](tDev<tCli> &d) {
                        d.SetLogDuration(false, std::uint32_t(s.Hours), std::uint32_t(s.Minutes),
                                         std::uint32_t(s.Seconds));
                    });
                    return;
                }
                static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4}):([0-5]\\d):([0-5]\\d)$"));
                const QRegularExpressionMatch match = pattern.match(pValue.trimmed());
                if (!match.hasMatch())
                    throw eCliUsageError(QStringLiteral("%1: \"%2\" is not off or H:MM:SS").arg(name, pValue));
                pCli.Call([&](tDev<tCli> &d) {
                    d.SetLogDuration(true, match.captured(1).toUInt(), match.captured(2).toUInt(),
                                     match.captured(3).toUInt());
                });
            }};
}

template <class tCli>
tCliFamilySetting<tCli> LogAutoStart()
{
    const QString name = QStringLiteral("log-auto-start");
    return {[](tCli &pCli) {
                const tLogSettings s = ReadLogSettings(pCli);
                return tCliValues::LogAutoStart(s.AutoStartOn, s.AutoStartTime);
            },
            [=](tCli &pCli, const QString &pValue) {
                if (tCliValues::ParseSwitch(pValue) == false) {
                    const tLogSettings s = ReadLogSettings(pCli);
                    pCli.Call([&](tDev<tCli> &d) { d.SetLogAutoStartTime(false, s.AutoStartTime); });
                    return;
                }
                const tDateTime time = tCliValues::ParseTimeOfDay(pValue, name);
                pCli.Call([&](tDev<tCli> &d) { d.SetLogAutoStartTime(true, time); });
            }};
}

// The instrument's date, written in the date format the instrument uses (so its display keeps that format).
tCliFamilySetting<tCliVorla> VorlaDate()
{
    return {[](tCliVorla &pVorla) {
                tVorlaDateFormat format{};
                return tCliValues::Date(pVorla.Call([&](tVorla &d) { return d.GetDate(format); }));
            },
            [](tCliVorla &pVorla, const QString &pValue) {
                const QDate today = QDate::currentDate();
                const tDateTime date = pValue.trimmed().compare(u"today", Qt::CaseInsensitive) == 0
                                           ? EncodeDate(today.year(), today.month(), today.day())
                                           : tCliValues::ParseDate(pValue, QStringLiteral("date"));
                pVorla.Call([&](tVorla &d) {
                    tVorlaDateFormat format{};
                    d.GetDate(format);
                    d.SetDate(format, date);
                });
            }};
}

tCliFamilySetting<tCliVorla> VorlaTime()
{
    return {[](tCliVorla &pVorla) { return tCliValues::TimeOfDay(pVorla.Call([](tVorla &d) { return d.GetTime(); })); },
            [](tCliVorla &pVorla, const QString &pValue) {
                const QTime current = QTime::currentTime();
                const bool now = pValue.trimmed().compare(u"now", Qt::CaseInsensitive) == 0;
                const tDateTime time = now ? EncodeTime(current.hour(), current.minute(), current.second(), 0)
                                           : tCliValues::ParseTimeOfDay(pValue, QStringLiteral("time"));
                pVorla.Call([&](tVorla &d) { d.SetTime(time); });
            }};
}

tCliFamilySetting<tCliVorla> VorlaTag()
{
    return {[](tCliVorla &pVorla) {
                QString tag = pVorla.Call([](tVorla &d) { return d.GetTagName(); });
                // Padded with zero bytes to 16 characters.
                tag.replace(QChar(u'\0'), QChar(u' '));
                return tag.trimmed();
            },
            [](tCliVorla &pVorla, const QString &pValue) {
                static const QRegularExpression printable(QStringLiteral("^[\\x20-\\x7E]{0,16}$"));
                if (!printable.match(pValue).hasMatch())
                    throw eCliUsageError(
                        QStringLiteral("tag: \"%1\" must have at most 16 characters (ASCII)").arg(pValue));
                pVorla.Call([&](tVorla &d) { d.SetTagName(pValue); });
            }};
}

}

const QList<tCliSetting> &tCliSetting::All()
{
    using tT = tCliTesmo;
    using tV = tCliVorla;
    const QString pressureUnits = QStringLiteral("a pressure unit (bar, mbar, psi …), \"User unit 1\" …; on a "
                                                 "VorlaSF6 also the SF6 units (\"g/l SF6\", \"SF6bar rel\" …)");
    static const QList<tCliSetting> settings{
        {QStringLiteral("language"), ChoiceValues(TesmoLanguageNames),
         Choice<tT>(QStringLiteral("language"), TesmoLanguageNames, &tTesmo::GetLanguage, &tTesmo::SetLanguage),
         Choice<tV>(QStringLiteral("language"), VorlaLanguageNames, &tVorla::GetLanguage, &tVorla::SetLanguage)},
        {QStringLiteral("auto-off"), ChoiceValues(TesmoAutoOffNames) + QStringLiteral("; Vorla: ") +
                                         ChoiceValues(VorlaAutoOffNames),
         Choice<tT>(QStringLiteral("auto-off"), TesmoAutoOffNames, &tTesmo::GetAutoOffTime, &tTesmo::SetAutoOffTime),
         Choice<tV>(QStringLiteral("auto-off"), VorlaAutoOffNames, &tVorla::GetAutoOffTime, &tVorla::SetAutoOffTime)},
        {QStringLiteral("display-light"), ChoiceValues(TesmoLightOffNames) + QStringLiteral("; Vorla: ") +
                                              ChoiceValues(VorlaLightOffNames),
         Choice<tT>(QStringLiteral("display-light"), TesmoLightOffNames, &tTesmo::GetLightOffTime,
                    &tTesmo::SetLightOffTime),
         Choice<tV>(QStringLiteral("display-light"), VorlaLightOffNames, &tVorla::GetLightOffTime,
                    &tVorla::SetLightOffTime)},
        {QStringLiteral("unit-main"), pressureUnits,
         Unit<tT>(QStringLiteral("unit-main"), &tTesmo::GetUnitMain, &tTesmo::SetUnitMain, tUnitCategory::Pressure),
         Unit<tV>(QStringLiteral("unit-main"), &tVorla::GetUnitMain, &tVorla::SetUnitMain, tUnitCategory::Pressure)},
        {QStringLiteral("unit-density"), QStringLiteral("kg/dm³, lb/ft³, kg/m³"),
         Unit<tT>(QStringLiteral("unit-density"), &tTesmo::GetUnitDens, &tTesmo::SetUnitDens, tUnitCategory::Density),
         Unit<tV>(QStringLiteral("unit-density"), &tVorla::GetUnitDens, &tVorla::SetUnitDens, tUnitCategory::Density)},
        {QStringLiteral("unit-temperature"), QStringLiteral("°C, °F, K"),
         Unit<tT>(QStringLiteral("unit-temperature"), &tTesmo::GetUnitTemp, &tTesmo::SetUnitTemp,
                  tUnitCategory::Temperature),
         Unit<tV>(QStringLiteral("unit-temperature"), &tVorla::GetUnitTemp, &tVorla::SetUnitTemp,
                  tUnitCategory::Temperature)},
        {QStringLiteral("user-unit-1"), QStringLiteral("NAME:FACTOR, the name (Tesmo up to 6, Vorla up to 10 "
                                                       "characters) and the size of 1 bar in it"),
         UserUnit<tT>(1, 6), UserUnit<tV>(1, 10)},
        {QStringLiteral("user-unit-2"), QStringLiteral("as user-unit-1"), UserUnit<tT>(2, 6), UserUnit<tV>(2, 10)},
        {QStringLiteral("user-unit-3"), QStringLiteral("as user-unit-1 (Vorla families only)"), {},
         UserUnit<tV>(3, 10)},
        {QStringLiteral("alarm-low"), QStringLiteral("VALUE [UNIT], the unit by default the main unit"),
         Alarm<tT>(QStringLiteral("alarm-low"), &tTesmo::GetAlarmLow, &tTesmo::SetAlarmLow),
         Alarm<tV>(QStringLiteral("alarm-low"), &tVorla::GetAlarmLow, &tVorla::SetAlarmLow)},
        {QStringLiteral("alarm-high"), QStringLiteral("VALUE [UNIT], the unit by default the main unit"),
         Alarm<tT>(QStringLiteral("alarm-high"), &tTesmo::GetAlarmHigh, &tTesmo::SetAlarmHigh),
         Alarm<tV>(QStringLiteral("alarm-high"), &tVorla::GetAlarmHigh, &tVorla::SetAlarmHigh)},
        {QStringLiteral("tare"), QStringLiteral("off, on, VALUE or on VALUE (in the main unit)"), Tare<tT>(),
         Tare<tV>()},
        {QStringLiteral("density"), QStringLiteral("VALUE [UNIT], the unit by default the density unit"),
         Density<tT>(), Density<tV>()},
        {QStringLiteral("sample-rate"), ChoiceValues(TesmoSampleRateNames) + QStringLiteral("; Vorla: ") +
                                            ChoiceValues(VorlaSampleRateNames),
         Choice<tT>(QStringLiteral("sample-rate"), TesmoSampleRateNames, &tTesmo::GetSampleRate,
                    &tTesmo::SetSampleRate),
         Choice<tV>(QStringLiteral("sample-rate"), VorlaSampleRateNames, &tVorla::GetSampleRate,
                    &tVorla::SetSampleRate)},
        {QStringLiteral("date"), QStringLiteral("the instrument's date yyyy-mm-dd, or today (Vorla families only)"),
         {}, VorlaDate()},
        {QStringLiteral("time"), QStringLiteral("the instrument's time of day hh:mm:ss, or now (Vorla families only)"),
         {}, VorlaTime()},
        {QStringLiteral("tag"), QStringLiteral("the measuring point's tag, up to 16 characters (Vorla families only)"),
         {}, VorlaTag()},
        {QStringLiteral("log-interval"), QStringLiteral("seconds between two log values, 0 to 9999"),
         LogInterval<tT>(), LogInterval<tV>()},
        {QStringLiteral("log-duration"), QStringLiteral("off, or the duration H:MM:SS (up to 9999 hours)"),
         LogDuration<tT>(), LogDuration<tV>()},
        {QStringLiteral("log-auto-start"), QStringLiteral("off, or the time of day hh:mm:ss the logger starts at"),
         LogAutoStart<tT>(), LogAutoStart<tV>()},
    };
    return settings;
}

const tCliSetting &tCliSetting::Find(const QString &pName)
{
    QStringList names;
    for (const tCliSetting &setting : All()) {
        if (setting.Name == pName)
            return setting;
        names << setting.Name;
    }
    throw tCliValues::ChoiceError(QStringLiteral("setting"), pName, names);
}

const tCliFamilySetting<tCliTesmo> &tCliSetting::Of(tCliTesmo &) const
{
    if (!Tesmo.Get)
        throw eCliUsageError(QStringLiteral("%1 is a setting of the Vorla families; a Tesmo has none").arg(Name));
    return Tesmo;
}

const tCliFamilySetting<tCliVorla> &tCliSetting::Of(tCliVorla &) const
{
    if (!Vorla.Get)
        throw eCliUsageError(QStringLiteral("%1 is a setting of the Tesmo; a Vorla instrument has none").arg(Name));
    return Vorla;
}

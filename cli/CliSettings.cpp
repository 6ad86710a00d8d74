#include "cli/CliSettings.h"

#include "cli/CliArguments.h"
#include "cli/CliTesmo.h"
#include "cli/CliValues.h"

#include <QRegularExpression>

namespace {
QString UnitName(tTesmoUnit pUnit)
{
    return TesmoUnits.Name(pUnit);
}

QString ValueWithUnit(long double pValue, tTesmoUnit pUnit)
{
    return tCliValues::Number(pValue) + u' ' + UnitName(pUnit);
}

// The instrument's class decides which units it offers, as on the Units page: every pressure unit, the density
// units and the second user unit only for the 0.25 accuracy class.
bool FullClass(tCliTesmo &pTesmo)
{
    return pTesmo.Call([](tTesmo &pDevice) { return pDevice.GetAccuracy(); }) == 0.25L;
}

QList<tTesmoUnit> MainUnits(bool pFullClass)
{
    using enum tTesmoUnit;
    if (pFullClass)
        return TesmoUnits.MainUnits();
    return {bar, mbar, psi, kg_cm2, MPa, UserUnit1};
}

// pText as one of pUnits by display name; eCliUsageError listing them.
tTesmoUnit ParseUnit(const QString &pText, const QList<tTesmoUnit> &pUnits, const QString &pWhat)
{
    QStringList names;
    for (tTesmoUnit unit : pUnits) {
        names << UnitName(unit);
        if (names.last() == pText.trimmed())
            return unit;
    }
    for (tTesmoUnit unit : pUnits)
        if (UnitName(unit).compare(pText.trimmed(), Qt::CaseInsensitive) == 0)
            return unit;
    throw tCliValues::ChoiceError(pWhat, pText, names);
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

template <class tEnum, std::size_t N>
tCliSetting Choice(const QString &pName, const std::array<const char *, N> &pNames, tEnum (tTesmo::*pGet)(),
                   void (tTesmo::*pSet)(tEnum))
{
    QStringList values;
    for (const char *name : pNames)
        values << QString::fromUtf8(name);
    return {pName, values.join(u", "),
            [=](tCliTesmo &pTesmo) { return EnumName(pNames, pTesmo.Call([&](tTesmo &d) { return (d.*pGet)(); })); },
            [=](tCliTesmo &pTesmo, const QString &pValue) {
                const tEnum value = tCliValues::ParseChoice<tEnum>(pNames, pValue, pName);
                pTesmo.Call([&](tTesmo &d) { (d.*pSet)(value); });
            }};
}

tCliSetting Unit(const QString &pName, tTesmoUnit (tTesmo::*pGet)(), void (tTesmo::*pSet)(tTesmoUnit),
                 tUnitCategory pCategory)
{
    const bool main = pCategory == tUnitCategory::Pressure;
    const QString values = main ? QStringLiteral("a pressure unit (bar, mbar, psi …) or \"User unit 1\", \"User unit 2\"")
                                : pCategory == tUnitCategory::Density ? QStringLiteral("kg/dm³, lb/ft³, kg/m³")
                                                                      : QStringLiteral("°C, °F, K");
    return {pName, values,
            [=](tCliTesmo &pTesmo) { return UnitName(pTesmo.Call([&](tTesmo &d) { return (d.*pGet)(); })); },
            [=](tCliTesmo &pTesmo, const QString &pValue) {
                // Checked against every unit of the kind first, so a typing error needs no instrument.
                QList<tTesmoUnit> all = main ? TesmoUnits.MainUnits() : TesmoUnits.UnitsOf(pCategory);
                const tTesmoUnit unit = ParseUnit(pValue, all, pName);
                if (pCategory != tUnitCategory::Temperature) {
                    const bool fullClass = FullClass(pTesmo);
                    const QList<tTesmoUnit> offered = main ? MainUnits(fullClass)
                                                           : fullClass ? all : QList<tTesmoUnit>();
                    ParseUnit(UnitName(unit), offered, pName + QStringLiteral(" (on this instrument)"));
                }
                pTesmo.Call([&](tTesmo &d) { (d.*pSet)(unit); });
            }};
}

tCliSetting UserUnit(int pIndex)
{
    const QString name = QStringLiteral("user-unit-%1").arg(pIndex);
    return {name, QStringLiteral("NAME:FACTOR, the name (up to 6 characters) and the size of 1 bar in it"),
            [=](tCliTesmo &pTesmo) {
                long double factor = 0;
                const QString unitName = pTesmo.Call([&](tTesmo &d) { return d.GetUserUnit(pIndex, factor); });
                return unitName.trimmed() + u':' + tCliValues::Number(factor);
            },
            [=](tCliTesmo &pTesmo, const QString &pValue) {
                const qsizetype colon = pValue.lastIndexOf(u':');
                if (colon < 0)
                    throw eCliUsageError(QStringLiteral("%1: \"%2\" is not NAME:FACTOR").arg(name, pValue));
                const QString unitName = pValue.left(colon).trimmed();
                const long double factor = tCliValues::ParseNumber(pValue.mid(colon + 1), name);
                static const QRegularExpression printable(QStringLiteral("^[\\x21-\\x7E]{1,6}$"));
                if (!printable.match(unitName).hasMatch())
                    throw eCliUsageError(QStringLiteral("%1: the name \"%2\" must have 1 to 6 characters (ASCII, "
                                                        "no blanks)").arg(name, unitName));
                if (factor <= 0)
                    throw eCliUsageError(QStringLiteral("%1: the factor must be above 0").arg(name));
                pTesmo.Call([&](tTesmo &d) { d.SetUserUnit(pIndex, factor, unitName); });
            }};
}

tCliSetting Alarm(const QString &pName, long double (tTesmo::*pGet)(tTesmoUnit &),
                  void (tTesmo::*pSet)(long double, tTesmoUnit))
{
    return {pName, QStringLiteral("VALUE [UNIT], the unit by default the main unit"),
            [=](tCliTesmo &pTesmo) {
                tTesmoUnit unit{};
                const long double value = pTesmo.Call([&](tTesmo &d) { return (d.*pGet)(unit); });
                return ValueWithUnit(value, unit);
            },
            [=](tCliTesmo &pTesmo, const QString &pValue) {
                const auto [value, unitText] = SplitValueAndUnit(pValue, pName);
                std::optional<tTesmoUnit> unit;
                if (!unitText.isEmpty())
                    unit = ParseUnit(unitText, TesmoUnits.MainUnits(), pName);
                pTesmo.Call([&](tTesmo &d) { (d.*pSet)(value, unit ? *unit : d.GetUnitMain()); });
            }};
}

tCliSetting Density()
{
    const QString name = QStringLiteral("density");
    return {name, QStringLiteral("VALUE [UNIT], the unit by default the density unit"),
            [](tCliTesmo &pTesmo) {
                tTesmoUnit unit{};
                const long double value = pTesmo.Call([&](tTesmo &d) { return d.GetDensity(unit); });
                return ValueWithUnit(value, unit);
            },
            [=](tCliTesmo &pTesmo, const QString &pValue) {
                const auto [value, unitText] = SplitValueAndUnit(pValue, name);
                std::optional<tTesmoUnit> unit;
                if (!unitText.isEmpty())
                    unit = ParseUnit(unitText, TesmoUnits.UnitsOf(tUnitCategory::Density), name);
                pTesmo.Call([&](tTesmo &d) { d.SetDensity(value, unit ? *unit : d.GetUnitDens()); });
            }};
}

tCliSetting Tare()
{
    const QString name = QStringLiteral("tare");
    return {name, QStringLiteral("off, on, VALUE or on VALUE (in the main unit)"),
            [](tCliTesmo &pTesmo) {
                long double value = 0;
                const bool active = pTesmo.Call([&](tTesmo &d) { return d.GetTare(value); });
                return QStringLiteral("%1 %2").arg(active ? u"on" : u"off", tCliValues::Number(value));
            },
            [=](tCliTesmo &pTesmo, const QString &pValue) {
                QStringList words = pValue.simplified().split(u' ', Qt::SkipEmptyParts);
                std::optional<bool> active = words.isEmpty() ? std::nullopt : tCliValues::ParseSwitch(words.first());
                if (active)
                    words.removeFirst();
                if (words.size() > 1 || (active == false && !words.isEmpty()) || (!active && words.isEmpty()))
                    throw eCliUsageError(QStringLiteral("tare: \"%1\" is not off, on, VALUE or on VALUE").arg(pValue));
                std::optional<long double> value;
                if (!words.isEmpty())
                    value = tCliValues::ParseNumber(words.first(), name);
                pTesmo.Call([&](tTesmo &d) {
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

tLogSettings ReadLogSettings(tCliTesmo &pTesmo)
{
    tLogSettings s;
    pTesmo.Call([&](tTesmo &d) {
        d.GetLogSettings(s.IsRunning, s.Interval, s.DurationOn, s.AutoStartOn, s.Hours, s.Minutes, s.Seconds,
                         s.AutoStartTime);
    });
    return s;
}

tCliSetting LogInterval()
{
    return {QStringLiteral("log-interval"), QStringLiteral("seconds between two log values, 0 to 9999"),
            [](tCliTesmo &pTesmo) { return QString::number(ReadLogSettings(pTesmo).Interval); },
            [](tCliTesmo &pTesmo, const QString &pValue) {
                const int seconds = tCliArguments::ToInt(pValue, 0, 9999, QStringLiteral("log-interval"));
                pTesmo.Call([&](tTesmo &d) { d.SetLogInterval(std::uint32_t(seconds)); });
            }};
}

tCliSetting LogDuration()
{
    const QString name = QStringLiteral("log-duration");
    return {name, QStringLiteral("off, or the duration H:MM:SS (up to 9999 hours)"),
            [](tCliTesmo &pTesmo) {
                const tLogSettings s = ReadLogSettings(pTesmo);
                if (!s.DurationOn)
                    return QStringLiteral("off");
                return QStringLiteral("%1:%2:%3").arg(s.Hours).arg(s.Minutes, 2, 10, QChar(u'0')).arg(s.Seconds, 2, 10, QChar(u'0'));
            },
            [=](tCliTesmo &pTesmo, const QString &pValue) {
                if (tCliValues::ParseSwitch(pValue) == false) {
                    const tLogSettings s = ReadLogSettings(pTesmo);
                    pTesmo.Call([&](tTesmo &d) {
                        d.SetLogDuration(false, std::uint32_t(s.Hours), std::uint32_t(s.Minutes),
                                         std::uint32_t(s.Seconds));
                    });
                    return;
                }
                static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4}):([0-5]\\d):([0-5]\\d)$"));
                const QRegularExpressionMatch match = pattern.match(pValue.trimmed());
                if (!match.hasMatch())
                    throw eCliUsageError(QStringLiteral("%1: \"%2\" is not off or H:MM:SS").arg(name, pValue));
                pTesmo.Call([&](tTesmo &d) {
                    d.SetLogDuration(true, match.captured(1).toUInt(), match.captured(2).toUInt(),
                                     match.captured(3).toUInt());
                });
            }};
}

tCliSetting LogAutoStart()
{
    const QString name = QStringLiteral("log-auto-start");
    return {name, QStringLiteral("off, or the time of day hh:mm:ss the logger starts at"),
            [](tCliTesmo &pTesmo) {
                const tLogSettings s = ReadLogSettings(pTesmo);
                return s.AutoStartOn ? tCliValues::TimeOfDay(s.AutoStartTime) : QStringLiteral("off");
            },
            [=](tCliTesmo &pTesmo, const QString &pValue) {
                if (tCliValues::ParseSwitch(pValue) == false) {
                    const tLogSettings s = ReadLogSettings(pTesmo);
                    pTesmo.Call([&](tTesmo &d) { d.SetLogAutoStartTime(false, s.AutoStartTime); });
                    return;
                }
                const tDateTime time = tCliValues::ParseTimeOfDay(pValue, name);
                pTesmo.Call([&](tTesmo &d) { d.SetLogAutoStartTime(true, time); });
            }};
}

tCliSetting VorlaOnly(const QString &pName, const QString &pValues)
{
    return {pName, pValues + QStringLiteral(" (Vorla families only)"), {}, {}};
}
}

const QList<tCliSetting> &tCliSetting::All()
{
    static const QList<tCliSetting> settings{
        Choice(QStringLiteral("language"), TesmoLanguageNames, &tTesmo::GetLanguage, &tTesmo::SetLanguage),
        Choice(QStringLiteral("auto-off"), TesmoAutoOffNames, &tTesmo::GetAutoOffTime, &tTesmo::SetAutoOffTime),
        Choice(QStringLiteral("display-light"), TesmoLightOffNames, &tTesmo::GetLightOffTime,
               &tTesmo::SetLightOffTime),
        Unit(QStringLiteral("unit-main"), &tTesmo::GetUnitMain, &tTesmo::SetUnitMain, tUnitCategory::Pressure),
        Unit(QStringLiteral("unit-density"), &tTesmo::GetUnitDens, &tTesmo::SetUnitDens, tUnitCategory::Density),
        Unit(QStringLiteral("unit-temperature"), &tTesmo::GetUnitTemp, &tTesmo::SetUnitTemp,
             tUnitCategory::Temperature),
        UserUnit(1),
        UserUnit(2),
        Alarm(QStringLiteral("alarm-low"), &tTesmo::GetAlarmLow, &tTesmo::SetAlarmLow),
        Alarm(QStringLiteral("alarm-high"), &tTesmo::GetAlarmHigh, &tTesmo::SetAlarmHigh),
        Tare(),
        Density(),
        Choice(QStringLiteral("sample-rate"), TesmoSampleRateNames, &tTesmo::GetSampleRate, &tTesmo::SetSampleRate),
        VorlaOnly(QStringLiteral("date"), QStringLiteral("the instrument's date yyyy-mm-dd")),
        VorlaOnly(QStringLiteral("time"), QStringLiteral("the instrument's time of day hh:mm:ss")),
        VorlaOnly(QStringLiteral("tag"), QStringLiteral("the measuring point's tag")),
        LogInterval(),
        LogDuration(),
        LogAutoStart(),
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

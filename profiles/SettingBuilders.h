#pragma once

#include "profiles/SettingCatalogue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// The ways a setting is read, checked and written, from which the catalogue's rows are built: each written once for
// both families where their device classes agree (tDev is tTesmo or tVorla), and per family where they differ (units
// on offer, name tables). Only the catalogue (SettingCatalogue.cpp) builds its rows from them.
namespace SettingBuilders {

template <class tDev>
using tUnitOf = typename tDev::tUnit;

template <class tDev>
const auto &UnitsOf()
{
    if constexpr (std::is_same_v<tDev, tTesmo>)
        return TesmoUnits;
    else
        return VorlaUnits;
}

template <class tDev>
QString UnitName(tUnitOf<tDev> pUnit)
{
    return UnitsOf<tDev>().Name(pUnit);
}

template <class tDev>
QString ValueWithUnit(long double pValue, tUnitOf<tDev> pUnit)
{
    return tSettingValues::Number(pValue) + u' ' + UnitName<tDev>(pUnit);
}

template <class tDev>
QStringList UnitNames(const QList<tUnitOf<tDev>> &pUnits)
{
    QStringList names;
    for (tUnitOf<tDev> unit : pUnits)
        names << UnitName<tDev>(unit);
    return names;
}

// pText as one of pUnits by display name (exactly, else ignoring case); eSettingValueError listing them.
template <class tDev>
tUnitOf<tDev> ParseUnit(const QString &pText, const QList<tUnitOf<tDev>> &pUnits, const QString &pWhat)
{
    for (tUnitOf<tDev> unit : pUnits)
        if (UnitName<tDev>(unit) == pText.trimmed())
            return unit;
    for (tUnitOf<tDev> unit : pUnits)
        if (UnitName<tDev>(unit).compare(pText.trimmed(), Qt::CaseInsensitive) == 0)
            return unit;
    throw tSettingValues::ChoiceError(pWhat, pText, UnitNames<tDev>(pUnits));
}

// Every unit of a kind: the main units for pressure.
template <class tDev>
QList<tUnitOf<tDev>> AllUnits(tUnitCategory pCategory)
{
    return pCategory == tUnitCategory::Pressure ? UnitsOf<tDev>().MainUnits() : UnitsOf<tDev>().UnitsOf(pCategory);
}

// pUnit among the units the instrument offers of its kind.
template <class tDev>
void CheckOffered(tUnitOf<tDev> pUnit, tUnitCategory pCategory, const tSettingTarget &pTarget, const QString &pWhat)
{
    if (const auto offered = OfferedUnits<tUnitOf<tDev>>(pTarget, pCategory))
        ParseUnit<tDev>(UnitName<tDev>(pUnit), *offered, QCoreApplication::translate("tSettingValues", "%1 (auf diesem Gerät)").arg(pWhat));
}

// "VALUE" or "VALUE UNIT"; the unit only when given.
std::pair<long double, QString> SplitValueAndUnit(const QString &pText, const QString &pWhat);

template <std::size_t N>
QStringList ChoiceList(const std::array<const char *, N> &pNames)
{
    QStringList values;
    for (const char *name : pNames)
        values << QString::fromUtf8(name);
    return values;
}

template <std::size_t N>
QString ChoiceValues(const std::array<const char *, N> &pNames)
{
    return ChoiceList(pNames).join(u", ");
}

// Two amounts agree when they differ by no more than one in the seventh significant digit: the instruments give
// their values to seven significant digits, so 0.5 bar read back after a change to psi is 7.251887 psi.
bool SameAmount(long double pA, long double pB);

// pGet and pSet may be members of the device class's shared base (tInstrumentCommands).
template <class tDev, class tEnum, std::size_t N, class tOwner>
tFamilySetting<tDev> Choice(const QString &pName, const std::array<const char *, N> &pNames,
                            tEnum (tOwner::*pGet)(), void (tOwner::*pSet)(tEnum))
{
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Choice;
    s.Choices = ChoiceList(pNames);
    s.Read = [=](tDev &d) { return EnumName(pNames, (d.*pGet)()); };
    s.Check = [=](const QString &pValue) {
        return EnumName(pNames, tSettingValues::ParseChoice<tEnum>(pNames, pValue, pName));
    };
    s.Write = [=](tDev &d, const QString &pValue) {
        (d.*pSet)(tSettingValues::ParseChoice<tEnum>(pNames, pValue, pName));
    };
    return s;
}

template <class tDev>
tFamilySetting<tDev> Unit(const QString &pName, tUnitOf<tDev> (tDev::*pGet)(), void (tDev::*pSet)(tUnitOf<tDev>),
                          tUnitCategory pCategory)
{
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Unit;
    s.Choices = UnitNames<tDev>(AllUnits<tDev>(pCategory));
    s.Read = [=](tDev &d) { return UnitName<tDev>((d.*pGet)()); };
    // Checked against every unit of the kind first, so a typing error needs no instrument.
    s.Check = [=](const QString &pValue) {
        return UnitName<tDev>(ParseUnit<tDev>(pValue, AllUnits<tDev>(pCategory), pName));
    };
    s.CheckOn = [=](const QString &pValue, const tSettingTarget &pTarget) {
        CheckOffered<tDev>(ParseUnit<tDev>(pValue, AllUnits<tDev>(pCategory), pName), pCategory, pTarget, pName);
    };
    s.Write = [=](tDev &d, const QString &pValue) {
        (d.*pSet)(ParseUnit<tDev>(pValue, AllUnits<tDev>(pCategory), pName));
    };
    return s;
}

template <class tDev>
tFamilySetting<tDev> UserUnit(int pIndex, int pMaxNameLength)
{
    const QString name = QStringLiteral("user-unit-%1").arg(pIndex);
    const auto parse = [=](const QString &pValue) {
        return tSettingValues::ParseUserUnit(pValue, pMaxNameLength, name);
    };
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::UserUnit;
    s.MaxLength = pMaxNameLength;
    s.Read = [=](tDev &d) {
        long double factor = 0;
        const QString unitName = d.GetUserUnit(pIndex, factor);
        return unitName.trimmed() + u':' + tSettingValues::Number(factor);
    };
    s.Check = [=](const QString &pValue) {
        const auto [unitName, factor] = parse(pValue);
        return unitName + u':' + tSettingValues::Number(factor);
    };
    s.Same = [=](const QString &pInstrument, const QString &pWanted) {
        try {
            const auto [nameA, factorA] = parse(pInstrument);
            const auto [nameB, factorB] = parse(pWanted);
            return nameA == nameB && SameAmount(factorA, factorB);
        } catch (const eSettingValueError &) {
            return pInstrument == pWanted;
        }
    };
    s.Write = [=](tDev &d, const QString &pValue) {
        const auto [unitName, factor] = parse(pValue);
        d.SetUserUnit(pIndex, factor, unitName);
    };
    return s;
}

// A value given in a unit of pCategory (the instrument's current unit of that kind when none is given).
template <class tDev>
tFamilySetting<tDev> UnitValue(const QString &pName, tUnitCategory pCategory,
                               std::function<long double(tDev &, tUnitOf<tDev> &)> pGet,
                               std::function<void(tDev &, long double, tUnitOf<tDev>)> pSet,
                               std::function<tUnitOf<tDev>(tDev &)> pDefaultUnit)
{
    const auto parse = [=](const QString &pValue) {
        const auto [value, unitText] = SplitValueAndUnit(pValue, pName);
        std::optional<tUnitOf<tDev>> unit;
        if (!unitText.isEmpty())
            unit = ParseUnit<tDev>(unitText, AllUnits<tDev>(pCategory), pName);
        return std::pair{value, unit};
    };
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::UnitValue;
    s.Read = [=](tDev &d) {
        tUnitOf<tDev> unit{};
        const long double value = pGet(d, unit);
        return ValueWithUnit<tDev>(value, unit);
    };
    s.Check = [=](const QString &pValue) {
        const auto [value, unit] = parse(pValue);
        return unit ? ValueWithUnit<tDev>(value, *unit) : tSettingValues::Number(value);
    };
    s.CheckOn = [=](const QString &pValue, const tSettingTarget &pTarget) {
        if (const auto unit = parse(pValue).second)
            CheckOffered<tDev>(*unit, pCategory, pTarget, pName);
    };
    // The same amount in another unit of the kind is the same value.
    s.Same = [=](const QString &pInstrument, const QString &pWanted) {
        try {
            const auto [a, unitA] = parse(pInstrument);
            const auto [b, unitB] = parse(pWanted);
            if (!unitA || !unitB || UnitsOf<tDev>().Category(*unitA) != UnitsOf<tDev>().Category(*unitB))
                return pInstrument == pWanted;
            return SameAmount(UnitsOf<tDev>().ToBase(a, *unitA), UnitsOf<tDev>().ToBase(b, *unitB));
        } catch (const eSettingValueError &) {
            return pInstrument == pWanted;
        }
    };
    s.Write = [=](tDev &d, const QString &pValue) {
        const auto [value, unit] = parse(pValue);
        pSet(d, value, unit ? *unit : pDefaultUnit(d));
    };
    return s;
}

// An alarm beyond the sensor's range (the instrument tells it) is refused before it is sent: the instrument would
// take a limit it can never reach. A value in a unit the range cannot be turned into (a user unit) is left to it.
template <class tDev>
void CheckInSensorRange(tDev &pDevice, long double pValue, tUnitOf<tDev> pUnit, const QString &pName)
{
    tUnitOf<tDev> lowUnit{}, highUnit{};
    const long double low = pDevice.GetRangeLow(lowUnit), high = pDevice.GetRangeHigh(highUnit);
    const auto &units = UnitsOf<tDev>();
    const auto inUnit = [&](long double pAmount, tUnitOf<tDev> pIn) { return units.FromBase(units.ToBase(pAmount, pIn), pUnit); };
    const auto comparable = [&](tUnitOf<tDev> pIn) {
        return pIn == pUnit || (units.Category(pIn) == tUnitCategory::Pressure && units.Category(pUnit) == tUnitCategory::Pressure);
    };
    if (comparable(lowUnit) && comparable(highUnit))
        tSettingValues::CheckInRange(pValue, inUnit(low, lowUnit), inUnit(high, highUnit), UnitName<tDev>(pUnit), pName);
}

template <class tDev>
tFamilySetting<tDev> Alarm(const QString &pName, long double (tDev::*pGet)(tUnitOf<tDev> &),
                           void (tDev::*pSet)(long double, tUnitOf<tDev>))
{
    return UnitValue<tDev>(
        pName, tUnitCategory::Pressure, [=](tDev &d, tUnitOf<tDev> &u) { return (d.*pGet)(u); },
        [=](tDev &d, long double v, tUnitOf<tDev> u) {
            CheckInSensorRange(d, v, u, pName);
            (d.*pSet)(v, u);
        },
        [](tDev &d) { return d.GetUnitMain(); });
}

template <class tDev>
tFamilySetting<tDev> Density()
{
    const QString name = QStringLiteral("density");
    tFamilySetting<tDev> s = UnitValue<tDev>(
        name, tUnitCategory::Density, [](tDev &d, tUnitOf<tDev> &u) { return d.GetDensity(u); },
        [](tDev &d, long double v, tUnitOf<tDev> u) { d.SetDensity(v, u); }, [](tDev &d) { return d.GetUnitDens(); });
    // The medium's density is taken in kg/dm³ by every instrument, also by a Tesmo whose class offers no density
    // unit for its display (the Sensor page gives it so); other density units only where the display offers them.
    s.CheckOn = [name, offered = s.CheckOn](const QString &pValue, const tSettingTarget &pTarget) {
        if (SplitValueAndUnit(pValue, name).second.compare(UnitName<tDev>(tUnitOf<tDev>::kg_dm3), Qt::CaseInsensitive) != 0)
            offered(pValue, pTarget);
    };
    return s;
}

// The sensor's offset, in a pressure unit.
template <class tDev>
tFamilySetting<tDev> Offset()
{
    return UnitValue<tDev>(
        QStringLiteral("offset"), tUnitCategory::Pressure, [](tDev &d, tUnitOf<tDev> &u) { return d.GetOffset(u); },
        [](tDev &d, long double v, tUnitOf<tDev> u) { d.SetOffset(v, u); }, [](tDev &d) { return d.GetUnitMain(); });
}

template <class tDev>
tFamilySetting<tDev> Span()
{
    const QString name = QStringLiteral("span");
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Number;
    s.Read = [](tDev &d) { return tSettingValues::Number(d.GetSpan()); };
    s.Check = [=](const QString &pValue) {
        const long double span = tSettingValues::ParseNumber(pValue, name);
        if (span <= 0)
            throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: die Spanne muss größer als 0 sein").arg(name));
        return tSettingValues::Number(span);
    };
    s.Same = [](const QString &pInstrument, const QString &pWanted) {
        return pInstrument == pWanted || SameAmount(pInstrument.toDouble(), pWanted.toDouble());
    };
    s.Write = [=](tDev &d, const QString &pValue) { d.SetSpan(tSettingValues::ParseNumber(pValue, name)); };
    return s;
}

template <class tDev>
tFamilySetting<tDev> Tare()
{
    const QString name = QStringLiteral("tare");
    const auto parse = [=](const QString &pValue) {
        QStringList words = pValue.simplified().split(u' ', Qt::SkipEmptyParts);
        std::optional<bool> active = words.isEmpty() ? std::nullopt : tSettingValues::ParseSwitch(words.first());
        if (active)
            words.removeFirst();
        // "off VALUE" keeps the value while off, as the Sensor page's box and field give it (and as Read spells it).
        if (words.size() > 1 || (!active && words.isEmpty()))
            throw eSettingValueError(QCoreApplication::translate("tSettingValues", "tare: \"%1\" ist weder off, on, WERT noch off oder on mit WERT").arg(pValue));
        std::optional<long double> value;
        if (!words.isEmpty())
            value = tSettingValues::ParseNumber(words.first(), name);
        return std::pair{active.value_or(true), value};
    };
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Switch;
    s.Read = [](tDev &d) {
        long double value = 0;
        const bool active = d.GetTare(value);
        return QStringLiteral("%1 %2").arg(active ? u"on" : u"off", tSettingValues::Number(value));
    };
    s.Check = [=](const QString &pValue) {
        const auto [active, value] = parse(pValue);
        return (active ? QStringLiteral("on") : QStringLiteral("off")) +
               (value ? u' ' + tSettingValues::Number(*value) : QString());
    };
    s.Write = [=](tDev &d, const QString &pValue) {
        const auto [active, value] = parse(pValue);
        long double current = 0;
        if (!value)
            d.GetTare(current);
        d.SetTare(active, value.value_or(current));
    };
    return s;
}

struct tLogSettings
{
    bool IsRunning = false, DurationOn = false, AutoStartOn = false;
    int Interval = 0, Hours = 0, Minutes = 0, Seconds = 0;
    tDateTime AutoStartTime = 0;
};

template <class tDev>
tLogSettings ReadLogSettings(tDev &d)
{
    tLogSettings s;
    d.GetLogSettings(s.IsRunning, s.Interval, s.DurationOn, s.AutoStartOn, s.Hours, s.Minutes, s.Seconds,
                     s.AutoStartTime);
    return s;
}

// A switch with a value: "off", "off VALUE" (the value kept while off, as the Logger page's box and field give it) or
// "VALUE"; pParse takes the value's text and raises eSettingValueError.
template <class tValue>
struct tSwitched
{
    bool On = false;
    std::optional<tValue> Value;
};

template <class tValue, class tParse>
tSwitched<tValue> ParseSwitched(const QString &pText, tParse pParse)
{
    const QString text = pText.simplified();
    const qsizetype blank = text.indexOf(u' ');
    if (tSettingValues::ParseSwitch(blank < 0 ? text : text.left(blank)) != false)
        return {true, pParse(text)};
    if (blank < 0)
        return {false, std::nullopt};
    return {false, pParse(text.mid(blank + 1))};
}

// "off", "off " and pSpelling of the value, or the value's spelling alone.
template <class tValue, class tSpell>
QString SwitchedSpelling(const tSwitched<tValue> &pSwitched, tSpell pSpelling)
{
    if (pSwitched.On)
        return pSpelling(*pSwitched.Value);
    return pSwitched.Value ? QStringLiteral("off ") + pSpelling(*pSwitched.Value) : QStringLiteral("off");
}

template <class tDev>
tFamilySetting<tDev> LogDuration()
{
    const QString name = QStringLiteral("log-duration");
    const auto parse = [=](const QString &pValue) {
        return ParseSwitched<std::array<std::uint32_t, 3>>(pValue, [&](const QString &pDuration) {
            static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4}):([0-5]\\d):([0-5]\\d)$"));
            const QRegularExpressionMatch match = pattern.match(pDuration.trimmed());
            if (!match.hasMatch())
                throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist weder off noch H:MM:SS").arg(name, pValue));
            return std::array{match.captured(1).toUInt(), match.captured(2).toUInt(), match.captured(3).toUInt()};
        });
    };
    const auto spelling = [](const std::array<std::uint32_t, 3> &pDuration) {
        return tSettingValues::LogDuration(true, int(pDuration[0]), int(pDuration[1]), int(pDuration[2]));
    };
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Switch;
    s.Read = [](tDev &d) {
        const tLogSettings l = ReadLogSettings(d);
        return tSettingValues::LogDuration(l.DurationOn, l.Hours, l.Minutes, l.Seconds);
    };
    s.Check = [=](const QString &pValue) { return SwitchedSpelling(parse(pValue), spelling); };
    s.Write = [=](tDev &d, const QString &pValue) {
        const auto duration = parse(pValue);
        if (duration.Value) {
            d.SetLogDuration(duration.On, (*duration.Value)[0], (*duration.Value)[1], (*duration.Value)[2]);
            return;
        }
        // Off alone keeps the duration the instrument holds.
        const tLogSettings l = ReadLogSettings(d);
        d.SetLogDuration(false, std::uint32_t(l.Hours), std::uint32_t(l.Minutes), std::uint32_t(l.Seconds));
    };
    return s;
}

template <class tDev>
tFamilySetting<tDev> LogAutoStart()
{
    const QString name = QStringLiteral("log-auto-start");
    const auto parse = [=](const QString &pValue) {
        return ParseSwitched<tDateTime>(pValue, [&](const QString &pTime) { return tSettingValues::ParseTimeOfDay(pTime, name); });
    };
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Switch;
    s.Read = [](tDev &d) {
        const tLogSettings l = ReadLogSettings(d);
        return tSettingValues::LogAutoStart(l.AutoStartOn, l.AutoStartTime);
    };
    s.Check = [=](const QString &pValue) { return SwitchedSpelling(parse(pValue), &tSettingValues::TimeOfDay); };
    s.Write = [=](tDev &d, const QString &pValue) {
        const auto start = parse(pValue);
        // Off alone keeps the time the instrument holds.
        d.SetLogAutoStartTime(start.On, start.Value ? *start.Value : ReadLogSettings(d).AutoStartTime);
    };
    return s;
}

// How the instrument writes dates: written together with the date the instrument holds (it has no command of its
// own).
tFamilySetting<tVorla> VorlaDateFormat();

// The instrument's date, written in the date format the instrument uses (so its display keeps that format).
tFamilySetting<tVorla> VorlaDate();

tFamilySetting<tVorla> VorlaTime();

tFamilySetting<tVorla> VorlaTag();

// A whole number within pMin..pMax, read and written as the instrument has it. pGet and pSet: members of the
// device class or functions taking it.
template <class tDev, class tGet, class tSet>
tFamilySetting<tDev> Whole(const QString &pName, int pMin, int pMax, tGet pGet, tSet pSet)
{
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Number;
    s.Minimum = pMin;
    s.Maximum = pMax;
    s.Read = [=](tDev &d) { return QString::number(std::invoke(pGet, d)); };
    s.Check = [=](const QString &pValue) {
        return QString::number(tSettingValues::ParseWhole(pValue, pMin, pMax, pName));
    };
    s.Write = [=](tDev &d, const QString &pValue) {
        std::invoke(pSet, d, std::uint32_t(tSettingValues::ParseWhole(pValue, pMin, pMax, pName)));
    };
    return s;
}

template <class tDev>
tFamilySetting<tDev> LogInterval()
{
    return Whole<tDev>(
        QStringLiteral("log-interval"), 0, 9999, [](tDev &d) { return ReadLogSettings(d).Interval; },
        [](tDev &d, std::uint32_t pValue) { d.SetLogInterval(pValue); });
}

// "on" or "off" (and their usual spellings).
template <class tDev>
tFamilySetting<tDev> OnOff(const QString &pName, bool (tDev::*pGet)(), void (tDev::*pSet)(bool))
{
    const auto parse = [=](const QString &pValue) {
        const std::optional<bool> on = tSettingValues::ParseSwitch(pValue);
        if (!on)
            throw tSettingValues::ChoiceError(pName, pValue, {QStringLiteral("on"), QStringLiteral("off")});
        return *on;
    };
    const auto spelling = [](bool pOn) { return pOn ? QStringLiteral("on") : QStringLiteral("off"); };
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Choice;
    s.Choices = {QStringLiteral("off"), QStringLiteral("on")};
    s.Read = [=](tDev &d) { return spelling((d.*pGet)()); };
    s.Check = [=](const QString &pValue) { return spelling(parse(pValue)); };
    s.Write = [=](tDev &d, const QString &pValue) { (d.*pSet)(parse(pValue)); };
    return s;
}

inline tFamilySetting<tTesmo> ForFullClass(tFamilySetting<tTesmo> pSetting)
{
    pSetting.FullClassOnly = true;
    return pSetting;
}

template <class tDev>
tFamilySetting<tDev> FromFirmware(tFamilySetting<tDev> pSetting, const char *pFirmware)
{
    pSetting.MinFirmware = QString::fromLatin1(pFirmware);
    return pSetting;
}

// Whether pFirmware is pMinimum or newer; an unreadable version counts as new enough (the instrument decides).
bool FirmwareAtLeast(const QString &pFirmware, const QString &pMinimum);

} // namespace SettingBuilders

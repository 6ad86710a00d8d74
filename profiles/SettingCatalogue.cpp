#include "profiles/SettingCatalogue.h"

#include "services/VersionNumber.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <functional>

// Each setting is written once for both families where their device classes agree (tDev is tTesmo or tVorla), and
// per family where they differ (units on offer, name tables).
namespace {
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
std::pair<long double, QString> SplitValueAndUnit(const QString &pText, const QString &pWhat)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([-+0-9.,eE]+)\\s*(.*?)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(pText);
    if (!match.hasMatch())
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist keine Zahl mit oder ohne Einheit").arg(pWhat, pText));
    return {tSettingValues::ParseNumber(match.captured(1), pWhat), match.captured(2)};
}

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
bool SameAmount(long double pA, long double pB)
{
    return std::fabs(double(pA - pB)) <= 1e-6 * std::max(std::fabs(double(pA)), std::fabs(double(pB)));
}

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
    return UnitValue<tDev>(
        QStringLiteral("density"), tUnitCategory::Density, [](tDev &d, tUnitOf<tDev> &u) { return d.GetDensity(u); },
        [](tDev &d, long double v, tUnitOf<tDev> u) { d.SetDensity(v, u); }, [](tDev &d) { return d.GetUnitDens(); });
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
        if (words.size() > 1 || (active == false && !words.isEmpty()) || (!active && words.isEmpty()))
            throw eSettingValueError(QCoreApplication::translate("tSettingValues", "tare: \"%1\" ist weder off, on, WERT noch on WERT").arg(pValue));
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

template <class tDev>
tFamilySetting<tDev> LogDuration()
{
    const QString name = QStringLiteral("log-duration");
    // Nothing for off; hours, minutes and seconds otherwise.
    const auto parse = [=](const QString &pValue) -> std::optional<std::array<std::uint32_t, 3>> {
        if (tSettingValues::ParseSwitch(pValue) == false)
            return std::nullopt;
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4}):([0-5]\\d):([0-5]\\d)$"));
        const QRegularExpressionMatch match = pattern.match(pValue.trimmed());
        if (!match.hasMatch())
            throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist weder off noch H:MM:SS").arg(name, pValue));
        return std::array{match.captured(1).toUInt(), match.captured(2).toUInt(), match.captured(3).toUInt()};
    };
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Switch;
    s.Read = [](tDev &d) {
        const tLogSettings l = ReadLogSettings(d);
        return tSettingValues::LogDuration(l.DurationOn, l.Hours, l.Minutes, l.Seconds);
    };
    s.Check = [=](const QString &pValue) {
        const auto duration = parse(pValue);
        return duration ? tSettingValues::LogDuration(true, int((*duration)[0]), int((*duration)[1]),
                                                      int((*duration)[2]))
                        : QStringLiteral("off");
    };
    s.Write = [=](tDev &d, const QString &pValue) {
        if (const auto duration = parse(pValue)) {
            d.SetLogDuration(true, (*duration)[0], (*duration)[1], (*duration)[2]);
            return;
        }
        // Off keeps the duration the instrument holds.
        const tLogSettings l = ReadLogSettings(d);
        d.SetLogDuration(false, std::uint32_t(l.Hours), std::uint32_t(l.Minutes), std::uint32_t(l.Seconds));
    };
    return s;
}

template <class tDev>
tFamilySetting<tDev> LogAutoStart()
{
    const QString name = QStringLiteral("log-auto-start");
    const auto parse = [=](const QString &pValue) -> std::optional<tDateTime> {
        if (tSettingValues::ParseSwitch(pValue) == false)
            return std::nullopt;
        return tSettingValues::ParseTimeOfDay(pValue, name);
    };
    tFamilySetting<tDev> s;
    s.Kind = tSettingKind::Switch;
    s.Read = [](tDev &d) {
        const tLogSettings l = ReadLogSettings(d);
        return tSettingValues::LogAutoStart(l.AutoStartOn, l.AutoStartTime);
    };
    s.Check = [=](const QString &pValue) {
        const auto time = parse(pValue);
        return tSettingValues::LogAutoStart(time.has_value(), time.value_or(0));
    };
    s.Write = [=](tDev &d, const QString &pValue) {
        if (const auto time = parse(pValue)) {
            d.SetLogAutoStartTime(true, *time);
            return;
        }
        d.SetLogAutoStartTime(false, ReadLogSettings(d).AutoStartTime);
    };
    return s;
}

// How the instrument writes dates: written together with the date the instrument holds (it has no command of its
// own).
tFamilySetting<tVorla> VorlaDateFormat()
{
    const QString name = QStringLiteral("date-format");
    tFamilySetting<tVorla> s;
    s.Kind = tSettingKind::Choice;
    s.Choices = ChoiceList(VorlaDateFormatPatterns);
    s.Read = [](tVorla &d) {
        tVorlaDateFormat format{};
        d.GetDate(format);
        return EnumName(VorlaDateFormatPatterns, format);
    };
    s.Check = [=](const QString &pValue) {
        return EnumName(VorlaDateFormatPatterns,
                        tSettingValues::ParseChoice<tVorlaDateFormat>(VorlaDateFormatPatterns, pValue, name));
    };
    s.Write = [=](tVorla &d, const QString &pValue) {
        const auto format = tSettingValues::ParseChoice<tVorlaDateFormat>(VorlaDateFormatPatterns, pValue, name);
        tVorlaDateFormat current{};
        const tDateTime date = d.GetDate(current);
        d.SetDate(format, date);
    };
    return s;
}

// The instrument's date, written in the date format the instrument uses (so its display keeps that format).
tFamilySetting<tVorla> VorlaDate()
{
    tFamilySetting<tVorla> s;
    s.Kind = tSettingKind::Date;
    s.Read = [](tVorla &d) {
        tVorlaDateFormat format{};
        return tSettingValues::Date(d.GetDate(format));
    };
    s.Check = [](const QString &pValue) {
        if (pValue.trimmed().compare(u"today", Qt::CaseInsensitive) == 0)
            return QStringLiteral("today");
        return tSettingValues::Date(tSettingValues::ParseDate(pValue, QStringLiteral("date")));
    };
    s.Write = [](tVorla &d, const QString &pValue) {
        const QDate today = QDate::currentDate();
        const tDateTime date = pValue.trimmed().compare(u"today", Qt::CaseInsensitive) == 0
                                   ? EncodeDate(today.year(), today.month(), today.day())
                                   : tSettingValues::ParseDate(pValue, QStringLiteral("date"));
        tVorlaDateFormat format{};
        d.GetDate(format);
        d.SetDate(format, date);
    };
    return s;
}

tFamilySetting<tVorla> VorlaTime()
{
    tFamilySetting<tVorla> s;
    s.Kind = tSettingKind::Time;
    s.Read = [](tVorla &d) { return tSettingValues::TimeOfDay(d.GetTime()); };
    s.Check = [](const QString &pValue) {
        if (pValue.trimmed().compare(u"now", Qt::CaseInsensitive) == 0)
            return QStringLiteral("now");
        return tSettingValues::TimeOfDay(tSettingValues::ParseTimeOfDay(pValue, QStringLiteral("time")));
    };
    s.Write = [](tVorla &d, const QString &pValue) {
        const QTime current = QTime::currentTime();
        const bool now = pValue.trimmed().compare(u"now", Qt::CaseInsensitive) == 0;
        const tDateTime time = now ? EncodeTime(current.hour(), current.minute(), current.second(), 0)
                                   : tSettingValues::ParseTimeOfDay(pValue, QStringLiteral("time"));
        d.SetTime(time);
    };
    return s;
}

tFamilySetting<tVorla> VorlaTag()
{
    tFamilySetting<tVorla> s;
    s.Kind = tSettingKind::Text;
    s.MaxLength = 16;
    s.Read = [](tVorla &d) {
        QString tag = d.GetTagName();
        // Padded with zero bytes to 16 characters.
        tag.replace(QChar(u'\0'), QChar(u' '));
        return tag.trimmed();
    };
    s.Check = [](const QString &pValue) {
        static const QRegularExpression printable(QStringLiteral("^[\\x20-\\x7E]{0,16}$"));
        if (!printable.match(pValue).hasMatch())
            throw eSettingValueError(QCoreApplication::translate("tSettingValues", "tag: \"%1\" darf höchstens 16 Zeichen haben (ASCII)").arg(pValue));
        return pValue;
    };
    s.Write = [](tVorla &d, const QString &pValue) { d.SetTagName(pValue); };
    return s;
}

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

template <class tDev>
tFamilySetting<tDev> FromFirmware(tFamilySetting<tDev> pSetting, const char *pFirmware)
{
    pSetting.MinFirmware = QString::fromLatin1(pFirmware);
    return pSetting;
}

// Whether pFirmware is pMinimum or newer; an unreadable version counts as new enough (the instrument decides).
bool FirmwareAtLeast(const QString &pFirmware, const QString &pMinimum)
{
    if (pMinimum.isEmpty() || pFirmware.trimmed().isEmpty())
        return true;
    try {
        return tVersionNumber(pFirmware).CompareTo(tVersionNumber(pMinimum)) >= 0;
    } catch (const eException &) {
        return true;
    }
}
}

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
    static const QList<tSetting> settings{
        {QStringLiteral("language"), ChoiceValues(TesmoLanguageNames), Profile, Device,
         Choice<tT>(QStringLiteral("language"), TesmoLanguageNames, &tTesmo::GetLanguage, &tTesmo::SetLanguage),
         Choice<tV>(QStringLiteral("language"), VorlaLanguageNames, &tVorla::GetLanguage, &tVorla::SetLanguage)},
        {QStringLiteral("auto-off"), ChoiceValues(TesmoAutoOffNames) + QStringLiteral("; Vorla: ") +
                                         ChoiceValues(VorlaAutoOffNames),
         Profile, Device,
         Choice<tT>(QStringLiteral("auto-off"), TesmoAutoOffNames, &tTesmo::GetAutoOffTime, &tTesmo::SetAutoOffTime),
         Choice<tV>(QStringLiteral("auto-off"), VorlaAutoOffNames, &tVorla::GetAutoOffTime, &tVorla::SetAutoOffTime)},
        {QStringLiteral("display-light"), ChoiceValues(TesmoLightOffNames) + QStringLiteral("; Vorla: ") +
                                              ChoiceValues(VorlaLightOffNames),
         Profile, Device,
         Choice<tT>(QStringLiteral("display-light"), TesmoLightOffNames, &tTesmo::GetLightOffTime,
                    &tTesmo::SetLightOffTime),
         Choice<tV>(QStringLiteral("display-light"), VorlaLightOffNames, &tVorla::GetLightOffTime,
                    &tVorla::SetLightOffTime)},
        // A Tesmo's USB link does not depend on its radio.
        {QStringLiteral("ble"), QStringLiteral("on or off, Bluetooth Low Energy (Tesmo only)"), Profile, Device,
         OnOff<tT>(QStringLiteral("ble"), &tTesmo::GetBLE, &tTesmo::SetBLE), {}},
        {QStringLiteral("user-unit-1"), QStringLiteral("NAME:FACTOR, the name (Tesmo up to 6, Vorla up to 10 "
                                                       "characters) and the size of 1 bar in it"),
         Profile, Device, UserUnit<tT>(1, 6), UserUnit<tV>(1, 10)},
        {QStringLiteral("user-unit-2"), QStringLiteral("as user-unit-1"), Profile, Device, UserUnit<tT>(2, 6),
         UserUnit<tV>(2, 10)},
        {QStringLiteral("user-unit-3"), QStringLiteral("as user-unit-1 (Vorla families only)"), Profile, Device, {},
         UserUnit<tV>(3, 10)},
        {QStringLiteral("unit-main"), pressureUnits, Profile, Device,
         Unit<tT>(QStringLiteral("unit-main"), &tTesmo::GetUnitMain, &tTesmo::SetUnitMain, tUnitCategory::Pressure),
         Unit<tV>(QStringLiteral("unit-main"), &tVorla::GetUnitMain, &tVorla::SetUnitMain, tUnitCategory::Pressure)},
        {QStringLiteral("unit-density"), QStringLiteral("kg/dm³, lb/ft³, kg/m³"), Profile, Device,
         Unit<tT>(QStringLiteral("unit-density"), &tTesmo::GetUnitDens, &tTesmo::SetUnitDens, tUnitCategory::Density),
         Unit<tV>(QStringLiteral("unit-density"), &tVorla::GetUnitDens, &tVorla::SetUnitDens, tUnitCategory::Density)},
        {QStringLiteral("unit-temperature"), QStringLiteral("°C, °F, K"), Profile, Device,
         Unit<tT>(QStringLiteral("unit-temperature"), &tTesmo::GetUnitTemp, &tTesmo::SetUnitTemp,
                  tUnitCategory::Temperature),
         Unit<tV>(QStringLiteral("unit-temperature"), &tVorla::GetUnitTemp, &tVorla::SetUnitTemp,
                  tUnitCategory::Temperature)},
        {QStringLiteral("alarm-low"), QStringLiteral("VALUE [UNIT], the unit by default the main unit"), Profile,
         Device, Alarm<tT>(QStringLiteral("alarm-low"), &tTesmo::GetAlarmLow, &tTesmo::SetAlarmLow),
         Alarm<tV>(QStringLiteral("alarm-low"), &tVorla::GetAlarmLow, &tVorla::SetAlarmLow)},
        {QStringLiteral("alarm-high"), QStringLiteral("VALUE [UNIT], the unit by default the main unit"), Profile,
         Device, Alarm<tT>(QStringLiteral("alarm-high"), &tTesmo::GetAlarmHigh, &tTesmo::SetAlarmHigh),
         Alarm<tV>(QStringLiteral("alarm-high"), &tVorla::GetAlarmHigh, &tVorla::SetAlarmHigh)},
        // The tare of the moment belongs to what the instrument measures there, not to its configuration.
        {QStringLiteral("tare"), QStringLiteral("off, on, VALUE or on VALUE (in the main unit)"), Never, Device,
         Tare<tT>(), Tare<tV>()},
        {QStringLiteral("density"), QStringLiteral("VALUE [UNIT], the unit by default the density unit"), Profile,
         Device, Density<tT>(), Density<tV>()},
        {QStringLiteral("sample-rate"), ChoiceValues(TesmoSampleRateNames) + QStringLiteral("; Vorla: ") +
                                            ChoiceValues(VorlaSampleRateNames),
         Profile, Device,
         Choice<tT>(QStringLiteral("sample-rate"), TesmoSampleRateNames, &tTesmo::GetSampleRate,
                    &tTesmo::SetSampleRate),
         Choice<tV>(QStringLiteral("sample-rate"), VorlaSampleRateNames, &tVorla::GetSampleRate,
                    &tVorla::SetSampleRate)},
        {QStringLiteral("rate-unit"), ChoiceValues(VorlaRateUnitNames) + QStringLiteral(", the time base of the "
                                                                                      "rate (Vorla families only)"),
         Profile, Device, {},
         Choice<tV>(QStringLiteral("rate-unit"), VorlaRateUnitNames, &tVorla::GetRateUnit, &tVorla::SetRateUnit)},
        {QStringLiteral("average-time"), QStringLiteral("seconds the mean value is taken over, 1 to 999 (Vorla "
                                                        "families only)"),
         Profile, Device, {},
         Whole<tV>(QStringLiteral("average-time"), 1, 999, &tVorla::GetAverageTime, &tVorla::SetAverageTime)},
        // The display after what it may show: the units, the alarm limits, the rate's time base, the mean value's
        // time.
        {QStringLiteral("display-filter"), ChoiceValues(TesmoFilterNames), Profile, Device,
         Choice<tT>(QStringLiteral("display-filter"), TesmoFilterNames, &tTesmo::GetDisplayFilter,
                    &tTesmo::SetDisplayFilter),
         Choice<tV>(QStringLiteral("display-filter"), VorlaFilterNames, &tVorla::GetDisplayFilter,
                    &tVorla::SetDisplayFilter)},
        {QStringLiteral("second-display"), ChoiceValues(TesmoSecondDisplayNames) + QStringLiteral("; Vorla: ") +
                                               ChoiceValues(VorlaSecondDisplayNames),
         Profile, Device,
         Choice<tT>(QStringLiteral("second-display"), TesmoSecondDisplayNames, &tTesmo::GetSecondDisplay,
                    &tTesmo::SetSecondDisplay),
         Choice<tV>(QStringLiteral("second-display"), VorlaSecondDisplayNames, &tVorla::GetSecondDisplay,
                    &tVorla::SetSecondDisplay)},
        {QStringLiteral("display-digits"), QStringLiteral("the digits the display shows, 1 to 9 (Vorla families "
                                                          "only)"),
         Profile, Device, {},
         Whole<tV>(QStringLiteral("display-digits"), 1, 9, &tVorla::GetDisplayDigits, &tVorla::SetDisplayDigits)},
        {QStringLiteral("offset"), QStringLiteral("the sensor's offset, VALUE [UNIT] (Vorla from firmware 01.01.005)"),
         tSettingScope::Adjustment, tSettingLock::Adjustment, Offset<tT>(), FromFirmware(Offset<tV>(), "01.01.005")},
        {QStringLiteral("span"), QStringLiteral("the sensor's span, a factor above 0 (Vorla from firmware "
                                                "01.01.005)"),
         tSettingScope::Adjustment, tSettingLock::Adjustment, Span<tT>(), FromFirmware(Span<tV>(), "01.01.005")},
        // The date format before the date (a date is written in the format the instrument uses).
        {QStringLiteral("date-format"), ChoiceValues(VorlaDateFormatPatterns) + QStringLiteral(" (Vorla families only)"),
         Profile, Device, {}, VorlaDateFormat()},
        {QStringLiteral("date"), QStringLiteral("the instrument's date yyyy-mm-dd, or today (Vorla families only)"),
         Never, Device, {}, VorlaDate()},
        {QStringLiteral("time"), QStringLiteral("the instrument's time of day hh:mm:ss, or now (Vorla families only)"),
         Never, Device, {}, VorlaTime()},
        {QStringLiteral("tag"), QStringLiteral("the measuring point's tag, up to 16 characters (Vorla families only)"),
         Tag, Device, {}, VorlaTag()},
        {QStringLiteral("log-interval"), QStringLiteral("seconds between two log values, 0 to 9999"), Profile, Logger,
         LogInterval<tT>(), LogInterval<tV>()},
        {QStringLiteral("log-duration"), QStringLiteral("off, or the duration H:MM:SS (up to 9999 hours)"), Profile,
         Logger, LogDuration<tT>(), LogDuration<tV>()},
        {QStringLiteral("log-auto-start"), QStringLiteral("off, or the time of day hh:mm:ss the logger starts at"),
         Profile, Logger, LogAutoStart<tT>(), LogAutoStart<tV>()},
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
        return bool(Tesmo) && FirmwareAtLeast(pTarget.Firmware, Tesmo.MinFirmware);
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

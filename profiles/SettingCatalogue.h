#pragma once

#include "hardware/devices/Customization.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/Vorla.h"
#include "profiles/SettingValues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The settings of the instruments, one table for both families: what the configuration window's pages and the command
// line's get and set check and write, what a profile holds and the order in which a profile is written (units before
// the values given in them, the main unit before the tare given in it), and each setting's name as the window shows
// it. Every value travels as text, as a technician types it on the command line ("psi", "1.5 bar", "2:30:00"); a value
// bound to a unit carries its unit. The window shows the same values in the user's language (ui/common/SettingTexts).

enum class tSettingKind
{
    Choice,    // one of Choices
    Number,    // Minimum..Maximum (Maximum <= Minimum: the instrument decides)
    Text,      // up to MaxLength characters (ASCII)
    Date,      // yyyy-mm-dd
    Time,      // hh:mm:ss
    Unit,      // a unit's display name
    UnitValue, // "VALUE UNIT"
    UserUnit,  // "NAME:FACTOR", the name up to MaxLength characters
    Switch,    // "off" or a value ("on 0.25", "2:30:00"); "off VALUE" keeps a value while off
};

// The write protection that keeps the instrument from taking the setting while it is on.
enum class tSettingLock
{
    None,
    Device,
    Logger,
    Adjustment,
};

// Whether the setting goes into a profile: always, only when asked (it belongs to one instrument), never (the
// clock, the tare of the moment).
enum class tSettingScope
{
    Profile,
    Adjustment,
    Tag,
    Never,
};

// What the checks need to know of the instrument a value is meant for, read before anything is written.
struct tSettingTarget
{
    tDevice Family = tDevice::Tesmo;
    QString Model;            // "HTM4100"
    QString Firmware;         // "02.04.001"; empty: not known, every setting of the family counts as offered
    bool FullClass = true;    // a Tesmo of accuracy class 0.25: every pressure unit, the density units
    bool DeviceLocked = false;
    bool LoggerLocked = false;
    bool AdjustmentLocked = false;

    bool IsVorla() const { return Family != tDevice::Tesmo; }
    bool IsSF6() const { return Family == tDevice::VorlaSF6; }
};

// How one family has a setting. Empty (no Read): the family has none.
template <class tDev>
struct tFamilySetting
{
    tSettingKind Kind = tSettingKind::Text;
    QStringList Choices;      // Choice, Unit: every value the family knows
    long double Minimum = 0;  // Number
    long double Maximum = 0;
    int MaxLength = 0;        // Text, UserUnit
    QString MinFirmware;      // the first firmware that has it; empty: every one
    bool FullClassOnly = false; // only a Tesmo of accuracy class 0.25 has it (tSettingTarget::FullClass)
    std::function<QString(tDev &)> Read;
    // The value alone: its usual spelling, or eSettingValueError. Sends nothing.
    std::function<QString(const QString &)> Check;
    // What this instrument offers (units): eSettingValueError. Empty: nothing beyond Check.
    std::function<void(const QString &, const tSettingTarget &)> CheckOn;
    // Whether the instrument's value (as Read gives it) is the value wanted (as Check gives it): the same text, or
    // for a value with a unit the same amount. Empty: the same text.
    std::function<bool(const QString &, const QString &)> Same;
    // Sends a value Check took (and may read what it needs for that: the main unit of a value given without one).
    std::function<void(tDev &, const QString &)> Write;

    explicit operator bool() const { return bool(Read); }

    // pValue as Check spells it, checked against what the instrument offers as well where the setting depends on
    // that (pTarget is asked only then); eSettingValueError naming the setting. Sends nothing.
    QString Checked(const QString &pValue, const std::function<tSettingTarget()> &pTarget) const
    {
        const QString value = Check(pValue);
        if (CheckOn)
            CheckOn(value, pTarget());
        return value;
    }
};

struct tSetting
{
    QString Key;          // "unit-main"
    // The name the window gives the setting, German: the source text of its translation in the context "tSetting"
    // (ui/common/SettingTexts translates it).
    const char *Label = nullptr;
    QString Values;       // the accepted values, for the help
    tSettingScope Scope = tSettingScope::Profile;
    tSettingLock Lock = tSettingLock::Device;
    tFamilySetting<tTesmo> Tesmo;
    tFamilySetting<tVorla> Vorla;

    // Every setting in the order they are written.
    static const QList<tSetting> &All();
    // The setting of that key; nullptr for none.
    static const tSetting *Find(const QString &pKey);
    // The keys, for a message that lists them.
    static QStringList Keys();

    // The word the window shows for pChoice, one of the instrument's names of this setting's choices that is no name
    // of a unit or a time ("Low" is "Niedrig"): German like Label; nullptr where the window shows the tables' name as
    // tInstrumentTexts does.
    const char *Word(const QString &pChoice) const;

    template <class tDev>
    const tFamilySetting<tDev> &Of() const;

    // Whether the instrument has the setting (its family, firmware and, for a Tesmo, accuracy class), and whether a
    // write protection it has on keeps it from taking one.
    bool OfferedOn(const tSettingTarget &pTarget) const;
    bool LockedOn(const tSettingTarget &pTarget) const;
};

template <>
inline const tFamilySetting<tTesmo> &tSetting::Of<tTesmo>() const
{
    return Tesmo;
}

template <>
inline const tFamilySetting<tVorla> &tSetting::Of<tVorla>() const
{
    return Vorla;
}

// The facts of tSettingTarget as the instrument tells them (a handful of queries; the device's exceptions pass).
tSettingTarget ReadSettingTarget(tTesmo &pTesmo);
tSettingTarget ReadSettingTarget(tVorla &pVorla, tDevice pFamily);

// The units of a kind (main units for Pressure) the instrument offers where it does not offer every one of them;
// nothing where it does. A Tesmo's accuracy class decides (every pressure unit, the density units and the second
// user unit only for the 0.25 class), a Vorla's family (the SF6 units only on a VorlaSF6).
template <class tUnit>
std::optional<QList<tUnit>> OfferedUnits(const tSettingTarget &pTarget, tUnitCategory pCategory);
template <>
std::optional<QList<tTesmoUnit>> OfferedUnits<tTesmoUnit>(const tSettingTarget &pTarget, tUnitCategory pCategory);
template <>
std::optional<QList<tVorlaUnit>> OfferedUnits<tVorlaUnit>(const tSettingTarget &pTarget, tUnitCategory pCategory);

// The units of a kind the instrument offers, whether or not it offers every one of them: the choice lists of the
// Units page.
template <class tUnit>
QList<tUnit> UnitChoices(const tSettingTarget &pTarget, tUnitCategory pCategory);
template <>
QList<tTesmoUnit> UnitChoices<tTesmoUnit>(const tSettingTarget &pTarget, tUnitCategory pCategory);
template <>
QList<tVorlaUnit> UnitChoices<tVorlaUnit>(const tSettingTarget &pTarget, tUnitCategory pCategory);

#pragma once

#include "core/Exception.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/TesmoUnits.h"
#include "hardware/protocol/VorlaUnits.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/SettingTexts.h"

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

class QComboBox;

// Small pieces with which the configuration frames of all families tie their controls to the settings of their
// device. A frame holds its device in a std::unique_ptr that is empty after a failed connect; the controls reach it
// through DeviceOf, which raises instead of using an absent device.

// What gives the frame's device, or raises when there is none.
template <class tDevice>
auto DeviceOf(const std::unique_ptr<tDevice> &pDevice)
{
    return [&pDevice]() -> tDevice & {
        if (!pDevice)
            throw eException(QStringLiteral("not connected"));
        return *pDevice;
    };
}

// The entries of a choice setting of the catalogue (pKey): each of the family's choices with its ordinal.
template <class tDev>
tChoiceList::tEntries SettingEntries(const char *pKey)
{
    const QStringList choices = tSetting::Find(QLatin1String(pKey))->template Of<tDev>().Choices;
    tChoiceList::tEntries entries;
    for (qsizetype i = 0; i < choices.size(); ++i)
        entries.append({choices.at(i), int(i)});
    return entries;
}

// One list per setting of the catalogue (pKey): the user's choice goes out as the catalogue writes the setting,
// checked against what the instrument offers (pTarget), and the instrument's value comes back as the catalogue reads
// it; the entries show the setting's values as the catalogue's texts do. pDevice gives the frame's device. The list
// lives as long as pBox.
template <class tAccess>
tChoiceList *SettingChoice(QComboBox *pBox, tAccess pDevice, const char *pKey, std::function<tSettingTarget()> pTarget)
{
    using tDev = tCatalogueDevice<std::remove_reference_t<decltype(pDevice())>>;
    const tSetting *setting = tSetting::Find(QLatin1String(pKey));
    return new tChoiceList(
        pBox, [=](const QString &pName) { WriteSetting(pDevice(), pKey, pName, pTarget()); },
        [=] { return setting->template Of<tDev>().Read(pDevice()); },
        [=](const QString &pName) { return tSettingTexts::Value(*setting, pName); });
}

// A unit by its name in the family's unit table: what the settings catalogue reads and writes.
inline QString CatalogueUnitName(tTesmoUnit pUnit)
{
    return TesmoUnits.Name(pUnit);
}

inline QString CatalogueUnitName(tVorlaUnit pUnit)
{
    return VorlaUnits.Name(pUnit);
}

// The entries of a unit list: each unit by its name in the family's unit table, with its ordinal.
template <class tUnit>
tChoiceList::tEntries UnitEntries(const QList<tUnit> &pUnits)
{
    tChoiceList::tEntries entries;
    for (tUnit unit : pUnits)
        entries.append({CatalogueUnitName(unit), Ordinal(unit)});
    return entries;
}

// The unit pGet gives its value in now (the value is not needed): what a value typed in a page's box is written in.
template <class tAccess, class tClass, class tUnit>
std::function<QString()> UnitOf(tAccess pDevice, long double (tClass::*pGet)(tUnit &))
{
    return [pDevice, pGet] {
        tUnit unit{};
        (pDevice().*pGet)(unit);
        return CatalogueUnitName(unit);
    };
}

// The value that pGet reads, in the unit the instrument gives it.
template <class tAccess, class tClass, class tUnit>
std::function<long double()> ReadInItsUnit(tAccess pDevice, long double (tClass::*pGet)(tUnit &))
{
    return [pDevice, pGet] {
        tUnit unit{};
        return (pDevice().*pGet)(unit);
    };
}

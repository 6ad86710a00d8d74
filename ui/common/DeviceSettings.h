#pragma once

#include "core/Exception.h"
#include "hardware/protocol/EnumNames.h"
#include "ui/common/ChoiceList.h"

#include <QString>

#include <functional>
#include <memory>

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

// One list per setting: the user's choice goes out through pSet, the instrument's value comes back through pGet
// (both members of the device that pDevice gives). The list lives as long as pBox.
template <class tAccess, class tSet, class tGet>
tChoiceList *SettingChoice(QComboBox *pBox, tAccess pDevice, tSet pSet, tGet pGet)
{
    using tValue = decltype((pDevice().*pGet)());
    return new tChoiceList(
        pBox, [pDevice, pSet](int v) { (pDevice().*pSet)(static_cast<tValue>(v)); },
        [pDevice, pGet] { return Ordinal((pDevice().*pGet)()); });
}

// A value with a unit written in the unit the instrument uses for it now: pGet asks for the unit (its value is not
// needed), then pSet writes the value in it.
template <class tAccess, class tClass, class tUnit>
std::function<void(long double)> WriteInItsUnit(tAccess pDevice, long double (tClass::*pGet)(tUnit &),
                                                 void (tClass::*pSet)(long double, tUnit))
{
    return [pDevice, pGet, pSet](long double pValue) {
        tUnit unit{};
        (pDevice().*pGet)(unit);
        (pDevice().*pSet)(pValue, unit);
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

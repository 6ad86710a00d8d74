#pragma once

#include "profiles/SettingCatalogue.h"

#include <exception>

// Writing an instrument's sensor adjustment (span, then offset in pUnit) as a calibration check or its undoing does,
// the command line's and the window's alike, through the settings catalogue's checks. A Vorla whose write protection
// covers the adjustment has it lifted with the PIN for the writes and set again afterwards, a failed write too. The
// device's exceptions pass.
namespace SensorAdjustment
{
// Whether the write protection keeps the adjustment unless its PIN is given.
inline bool NeedsPin(const tSettingTarget &pTarget)
{
    return tSetting::Find(QStringLiteral("offset"))->LockedOn(pTarget);
}

template <class tDev>
void Write(tDev &pDevice, const tSettingTarget &pTarget, const QString &pUnit, double pOffset, double pSpan,
           const QString &pPin)
{
    const bool unlock = NeedsPin(pTarget);
    auto protect = [&](bool pLocked) {
        if constexpr (requires { pDevice.SetAdjustmentLock(pLocked, pPin); }) {
            // Lifted outside in, set again inside out.
            if (!pLocked && pTarget.DeviceLocked)
                pDevice.SetDeviceLock(false, pPin);
            if (pTarget.AdjustmentLocked)
                pDevice.SetAdjustmentLock(pLocked, pPin);
            if (pLocked && pTarget.DeviceLocked)
                pDevice.SetDeviceLock(true, pPin);
        }
    };
    if (unlock)
        protect(false);
    try {
        for (const auto &[key, value] :
             {std::pair<QString, QString>(QStringLiteral("span"), tSettingValues::Number(pSpan)),
              std::pair<QString, QString>(QStringLiteral("offset"), tSettingValues::Number(pOffset) + u' ' + pUnit)}) {
            const tFamilySetting<tDev> &setting = tSetting::Find(key)->template Of<tDev>();
            setting.Write(pDevice, setting.Checked(value, [&] { return pTarget; }));
        }
    } catch (...) {
        if (unlock) {
            try {
                protect(true);
            } catch (const std::exception &) {
                // The write's failure is the one told.
            }
        }
        throw;
    }
    if (unlock)
        protect(true);
}
} // namespace SensorAdjustment

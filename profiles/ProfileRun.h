#pragma once

#include "profiles/Profile.h"
#include "services/ProgramVersion.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>

// A profile read from an instrument, compared with one and written to one. tDev is the family's device class
// (tTesmo, tVorla). pCall(operation) runs operation(tDev &) on the instrument and raises eException with a message
// that names what failed (the command line says which command, the window takes the device's own text); pNoAnswer()
// tells whether the last failure was the instrument's silence, which ends the writing there instead of waiting out
// one time-out per remaining setting.
namespace ProfileRun {

// The profile of the instrument: every setting pTarget offers that a profile holds with pInclude. A setting that
// cannot be read fails the whole reading (a profile with gaps would not say what it leaves out).
template <class tDev, class tCall>
tProfile Read(tCall &&pCall, const tSettingTarget &pTarget, int pInclude,
              const std::function<void(int pDone, int pCount)> &pProgress = {})
{
    tProfile profile;
    profile.Family = pTarget.Family;
    profile.Model = pTarget.Model;
    profile.Origin.SerialNumber = pCall([](tDev &pDevice) { return pDevice.GetSerialnumber().trimmed(); });
    profile.Origin.Firmware = pTarget.Firmware;
    profile.Origin.Time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    profile.Origin.ProgramVersion = ProgramVersion::Text();
    QList<const tSetting *> settings;
    for (const tSetting &setting : tSetting::All())
        if (ProfileHolds(setting, pInclude) && setting.OfferedOn(pTarget))
            settings << &setting;
    for (qsizetype i = 0; i < settings.size(); ++i) {
        const auto &family = settings[i]->template Of<tDev>();
        try {
            profile.Settings.insert(settings[i]->Key, pCall([&](tDev &pDevice) { return family.Read(pDevice); }));
        } catch (const eException &error) {
            throw eException(QStringLiteral("%1: %2").arg(settings[i]->Key, error.Message()));
        }
        if (pProgress)
            pProgress(int(i + 1), int(settings.size()));
    }
    return profile;
}

template <class tDev>
bool Same(const tFamilySetting<tDev> &pFamily, const QString &pInstrument, const QString &pWanted)
{
    return pFamily.Same ? pFamily.Same(pInstrument, pWanted) : pInstrument == pWanted;
}

// Reads the instrument's value of every item that may be written (CheckProfile's Differs): Unchanged where it holds
// the profile's value already, Unreadable where it could not be read; of an invalid or locked one only to show it.
// Sends no setting.
template <class tDev, class tCall>
void Compare(QList<tProfileItem> &pItems, tCall &&pCall, const std::function<void(int pDone, int pCount)> &pProgress = {})
{
    using tState = tProfileItem::tState;
    for (qsizetype i = 0; i < pItems.size(); ++i) {
        tProfileItem &item = pItems[i];
        // What the instrument holds is shown beside a value it cannot take, or a locked one, as well.
        if ((item.State == tState::Invalid || item.State == tState::Locked) && item.Setting != nullptr) {
            const auto &family = item.Setting->template Of<tDev>();
            if (family) {
                try {
                    item.Instrument = pCall([&](tDev &pDevice) { return family.Read(pDevice); });
                } catch (const eException &) {
                }
            }
        }
        if (item.State != tState::Differs)
            continue;
        const auto &family = item.Setting->template Of<tDev>();
        try {
            item.Instrument = pCall([&](tDev &pDevice) { return family.Read(pDevice); });
            if (Same(family, item.Instrument, item.Profile))
                item.State = tState::Unchanged;
        } catch (const eException &error) {
            item.State = tState::Unreadable;
            item.Message = error.Message();
        }
        if (pProgress)
            pProgress(int(i + 1), int(pItems.size()));
    }
}

// Writes every item that differs and pTicked keeps, in the items' order (the catalogue's), and reads each back:
// Written when the instrument then holds the profile's value, Refused when it refused it or holds something else,
// Unreadable when it could not be read back; LeftOut what pTicked leaves out. A refusal goes on with the next
// setting; the instrument's silence leaves the rest NotSent.
template <class tDev, class tCall, class tNoAnswer>
void Apply(QList<tProfileItem> &pItems, const std::function<bool(const tProfileItem &)> &pTicked, tCall &&pCall,
           tNoAnswer &&pNoAnswer, const std::function<void(int pDone, int pCount)> &pProgress = {})
{
    using tState = tProfileItem::tState;
    bool silent = false;
    for (qsizetype i = 0; i < pItems.size(); ++i) {
        tProfileItem &item = pItems[i];
        if (item.State != tState::Differs)
            continue;
        if (pTicked && !pTicked(item)) {
            item.State = tState::LeftOut;
            item.Message.clear();
            continue;
        }
        if (silent) {
            item.State = tState::NotSent;
            item.Message =
                QCoreApplication::translate("tProfile", "%1: nicht gesendet, das Gerät antwortet nicht mehr").arg(item.Key);
            continue;
        }
        const auto &family = item.Setting->template Of<tDev>();
        try {
            pCall([&](tDev &pDevice) { family.Write(pDevice, item.Profile); });
        } catch (const eException &error) {
            item.State = tState::Refused;
            item.Message = error.Message();
            silent = pNoAnswer();
            continue;
        }
        try {
            item.Instrument = pCall([&](tDev &pDevice) { return family.Read(pDevice); });
        } catch (const eException &error) {
            item.State = tState::Unreadable;
            item.Message = error.Message();
            silent = pNoAnswer();
            continue;
        }
        if (Same(family, item.Instrument, item.Profile)) {
            item.State = tState::Written;
        } else {
            item.State = tState::Refused;
            item.Message = QCoreApplication::translate("tProfile", "%1: das Gerät hat danach den Wert %2")
                               .arg(item.Key, item.Instrument);
        }
        if (pProgress)
            pProgress(int(i + 1), int(pItems.size()));
    }
}

} // namespace ProfileRun

#include "cli/CliSettings.h"

#include "cli/CliTesmo.h"
#include "cli/CliUsageError.h"
#include "cli/CliVorla.h"
#include "cli/CliText.h"

namespace {
// The family's way of the setting, or eCliUsageError when that family has none.
const tFamilySetting<tTesmo> &Of(const tSetting &pSetting, tCliTesmo &)
{
    if (!pSetting.Tesmo)
        throw eCliUsageError(CliText::tr("%1 is a setting of the Vorla families; a Tesmo has none").arg(pSetting.Key));
    return pSetting.Tesmo;
}

const tFamilySetting<tVorla> &Of(const tSetting &pSetting, tCliVorla &)
{
    if (!pSetting.Vorla)
        throw eCliUsageError(
            CliText::tr("%1 is a setting of the Tesmo; a Vorla instrument has none").arg(pSetting.Key));
    return pSetting.Vorla;
}

// What set needs to know of the instrument: a Tesmo's accuracy class decides which units it offers, a Vorla's family.
tSettingTarget UnitTarget(tCliTesmo &pTesmo)
{
    tSettingTarget target;
    target.FullClass = pTesmo.Call([](tTesmo &pDevice) { return pDevice.GetAccuracy(); }) == 0.25L;
    return target;
}

tSettingTarget UnitTarget(tCliVorla &pVorla)
{
    tSettingTarget target;
    target.Family = pVorla.Family();
    return target;
}

template <class tCli>
QString GetOf(const tSetting &pSetting, tCli &pCli)
{
    const auto &family = Of(pSetting, pCli);
    return pCli.Call([&](typename tCli::tDeviceClass &pDevice) { return family.Read(pDevice); });
}

template <class tCli>
void SetOf(const tSetting &pSetting, tCli &pCli, const QString &pValue)
{
    const auto &family = Of(pSetting, pCli);
    const QString value = family.Checked(pValue, [&] { return UnitTarget(pCli); });
    pCli.Call([&](typename tCli::tDeviceClass &pDevice) { family.Write(pDevice, value); });
}
}

namespace CliSettings {

const tSetting &Find(const QString &pKey)
{
    if (const tSetting *setting = tSetting::Find(pKey))
        return *setting;
    throw eCliUsageError(tSettingValues::ChoiceError(QStringLiteral("setting"), pKey, tSetting::Keys()).Message());
}

QString Get(const tSetting &pSetting, tCliTesmo &pTesmo)
{
    return GetOf(pSetting, pTesmo);
}

QString Get(const tSetting &pSetting, tCliVorla &pVorla)
{
    return GetOf(pSetting, pVorla);
}

void Set(const tSetting &pSetting, tCliTesmo &pTesmo, const QString &pValue)
{
    SetOf(pSetting, pTesmo, pValue);
}

void Set(const tSetting &pSetting, tCliVorla &pVorla, const QString &pValue)
{
    SetOf(pSetting, pVorla, pValue);
}

tSettingTarget Target(tCliTesmo &pTesmo)
{
    return pTesmo.Call([](tTesmo &pDevice) { return ReadSettingTarget(pDevice); });
}

tSettingTarget Target(tCliVorla &pVorla)
{
    return pVorla.Call([&](tVorla &pDevice) { return ReadSettingTarget(pDevice, pVorla.Family()); });
}

} // namespace CliSettings

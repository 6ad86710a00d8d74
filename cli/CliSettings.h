#pragma once

#include "profiles/SettingCatalogue.h"

#include <QString>

class tCliTesmo;
class tCliVorla;

// The settings catalogue as get and set use it: a setting by key, read and written on the command line's instrument.
namespace CliSettings {

// The setting of that key, or eCliUsageError listing the keys.
const tSetting &Find(const QString &pKey);

// What the instrument holds.
QString Get(const tSetting &pSetting, tCliTesmo &pTesmo);
QString Get(const tSetting &pSetting, tCliVorla &pVorla);
// Checks the value (eSettingValueError before anything is sent where the value alone decides, or what the instrument
// offers), then sends it.
void Set(const tSetting &pSetting, tCliTesmo &pTesmo, const QString &pValue);
void Set(const tSetting &pSetting, tCliVorla &pVorla, const QString &pValue);

// The facts a profile is checked against (tSettingTarget), read from the instrument.
tSettingTarget Target(tCliTesmo &pTesmo);
tSettingTarget Target(tCliVorla &pVorla);

} // namespace CliSettings

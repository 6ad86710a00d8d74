#pragma once

#include "profiles/SettingCatalogue.h"

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <type_traits>
#include <utility>

class QWidget;

// What the windows show of the settings catalogue (profiles/SettingCatalogue.h): a setting's name as the row's label
// gives it and its values in the user's language, and why the catalogue refused a value, in the window's words. The
// configuration pages, the Logger page and the profile dialogs name and show every setting through these, so a
// setting is called the same everywhere.
class tSettingTexts
{
    Q_DECLARE_TR_FUNCTIONS(tSettingTexts)

public:
    // The setting's label, translated ("Auto-Aus", "Auto power-off").
    static QString Label(const tSetting &pSetting);
    // The label of the setting pKey; pKey itself when the catalogue has none of that key.
    static QString Label(const QString &pKey);
    // Each control's label (the form's label whose buddy it is, or the box itself) shows the label of its setting:
    // the forms' texts of these labels are the designer's stand-ins. Again after a change of language.
    static void ShowLabels(std::initializer_list<std::pair<QWidget *, const char *>> pControls);

    // pValue, in the catalogue's spelling ("15min", "0.5 bar", "on", "inWC:401.5"), as the window writes it:
    // numbers in the user's language, the names of the instruments' tables as the pages' lists show them, on and off
    // as words. A text that is not such a value (a profile's value the instrument cannot take) is shown as it is.
    static QString Value(const tSetting &pSetting, const QString &pValue);
    // A message that names the setting by its key ("average-time: …", the catalogue's refusals, the profiles'
    // reasons) names it by its label instead; any other message as it is.
    static QString Refusal(const QString &pKey, const QString &pMessage);

    // pText as a number of the setting pKey as the catalogue reads numbers (a point or a comma before the decimals):
    // eSettingValueError in the window's words when it is none. IsNumber: whether it is one.
    static long double Number(const char *pKey, const QString &pText);
    static bool IsNumber(const QString &pText);

    // Numbers inside the catalogue's refusals as the user's language writes them; the windows call it once.
    static void UseLocaleNumbers();
};

// The device class whose way of a setting the catalogue has for a frame's device (tVorla for the Vorla's know-how
// class).
template <class tDevice>
using tCatalogueDevice = std::conditional_t<std::is_base_of_v<tVorla, tDevice>, tVorla, tTesmo>;

// pValue written to pDevice as the catalogue writes the setting pKey: checked first (what pTarget offers included),
// so a value the instrument cannot take is refused before anything is sent, as eSettingValueError in the window's
// words; the device's exceptions pass as they come.
template <class tDevice>
void WriteSetting(tDevice &pDevice, const char *pKey, const QString &pValue, const tSettingTarget &pTarget)
{
    using tDev = tCatalogueDevice<tDevice>;
    const tSetting *setting = tSetting::Find(QLatin1String(pKey));
    const auto &family = setting->template Of<tDev>();
    try {
        family.Write(pDevice, family.Checked(pValue, [&] { return pTarget; }));
    } catch (const eSettingValueError &error) {
        throw eSettingValueError(tSettingTexts::Refusal(setting->Key, error.Message()));
    }
}

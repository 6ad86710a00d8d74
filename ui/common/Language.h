#pragma once

#include <QString>
#include <QStringList>

// The program's interface language. German is the source language of every text; other languages come from the
// translations built into the program (":/i18n/velk-qvt_<code>.qm"). The choice is the one value the program
// remembers for the user. Switching installs the translators and the locale at once, so every open window
// re-translates itself (LanguageChange) and numbers and dates follow the language.
class tLanguage
{
public:
    // The source language.
    static QString SourceLanguage() { return QStringLiteral("de"); }

    // Codes of the languages the program can show: the source language first, then every built-in translation.
    static QStringList AvailableLanguages();

    // The language's own name ("Deutsch", "English", "Español", "Русский" …) for the language dialog.
    static QString NativeName(const QString &pCode);

    // The language shown now.
    static QString CurrentLanguage();

    // Shows the program in pCode; false for a language that is not available (nothing changes then).
    // pRemember stores the choice for the next start.
    static bool SetLanguage(const QString &pCode, bool pRemember = true);

    // At start: the remembered choice; without one the system's language if the program has it, else German.
    static void ApplyStartLanguage();

    // The remembered choice, empty when there is none.
    static QString RememberedLanguage();

private:
    // Installs pCode, which must be available.
    static void Apply(const QString &pCode, bool pRemember);
};

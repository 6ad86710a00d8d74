#include "ui/common/Language.h"

#include "core/LoggingCategories.h"
#include "services/ProgramSettings.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const QString cTranslationFolder = QStringLiteral(":/i18n");
const QString cTranslationPrefix = QStringLiteral("velk-qvt_");

QString gCurrent = QStringLiteral("de");

// The installed translators: the program's own and Qt's (standard dialog and context menu texts).
QTranslator *&ProgramTranslator()
{
    static QTranslator *translator = nullptr;
    return translator;
}

QTranslator *&QtTranslator()
{
    static QTranslator *translator = nullptr;
    return translator;
}

void Uninstall(QTranslator *&pTranslator)
{
    if (!pTranslator)
        return;
    QCoreApplication::removeTranslator(pTranslator);
    delete pTranslator;
    pTranslator = nullptr;
}

}  // namespace

QStringList tLanguage::AvailableLanguages()
{
    QStringList codes{SourceLanguage()};
    const QStringList files = QDir(cTranslationFolder).entryList({cTranslationPrefix + QStringLiteral("*.qm")},
                                                                 QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.mid(cTranslationPrefix.size()).chopped(3);
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

QString tLanguage::NativeName(const QString &pCode)
{
    // The language, not a country's variant of it ("English", not "American English"; "Español", not "Español de
    // España"), for the languages the instruments speak.
    static const QHash<QString, QString> names{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},  {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},  {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")}, {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("pl"), QStringLiteral("Polski")}};
    if (const auto known = names.constFind(pCode); known != names.cend())
        return *known;
    QString name = QLocale(pCode).nativeLanguageName();
    if (name.isEmpty())
        return pCode;
    name[0] = name[0].toUpper();
    return name;
}

QString tLanguage::CurrentLanguage()
{
    return gCurrent;
}

bool tLanguage::SetLanguage(const QString &pCode, bool pRemember)
{
    if (!AvailableLanguages().contains(pCode))
        return false;
    Apply(pCode, pRemember);
    return true;
}

void tLanguage::Apply(const QString &pCode, bool pRemember)
{
    QLocale::setDefault(ProgramSettings::LanguageLocale(pCode));
    const bool hadTranslators = ProgramTranslator() || QtTranslator();
    Uninstall(ProgramTranslator());
    Uninstall(QtTranslator());
    if (pCode != SourceLanguage()) {
        auto *translator = new QTranslator;
        if (translator->load(cTranslationFolder + QLatin1Char('/') + cTranslationPrefix + pCode + QStringLiteral(".qm"))) {
            ProgramTranslator() = translator;
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
    auto *qt = new QTranslator;
    if (qt->load(QLocale(pCode), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QtTranslator() = qt;
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    gCurrent = pCode;
    if (pRemember)
        ProgramSettings::RememberLanguage(pCode);
    // Installing a translator tells every open window; without one (German, no Qt translations on the system)
    // the windows are told here, so numbers and dates follow the new locale too.
    if (!hadTranslators && !ProgramTranslator() && !QtTranslator()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(qApp, &change);
    }
}

QString tLanguage::RememberedLanguage()
{
    return ProgramSettings::RememberedLanguage();
}

void tLanguage::ApplyStartLanguage()
{
    const QStringList available = AvailableLanguages();
    QString code = RememberedLanguage();
    if (!available.contains(code)) {
        code = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
        if (!available.contains(code))
            code = SourceLanguage();
    }
    // The code is one of the available ones: the translation folder is listed once per start.
    Apply(code, false);
}

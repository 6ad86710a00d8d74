#include "cli/CliLanguage.h"

#include "cli/CliText.h"
#include "cli/CliUsageError.h"
#include "services/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

const QString cFolder = QStringLiteral(":/cli-i18n");
const QString cPrefix = QStringLiteral("velk-qvt_");
const QString cCliPrefix = QStringLiteral("velk-qvt-cli_");

// The translators installed for the language spoken, the last one asked first.
std::vector<std::unique_ptr<QTranslator>> &Installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString &SpokenCode()
{
    static QString code;
    return code;
}

bool Known(const QString &pCode)
{
    return CliLanguage::Languages().contains(pCode);
}

void Add(const QString &pFile)
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(cFolder + QLatin1Char('/') + pFile) && QCoreApplication::installTranslator(translator.get()))
        Installed().push_back(std::move(translator));
}

QString Checked(const QString &pCode)
{
    const QString code = pCode.trimmed().toLower();
    if (!code.isEmpty() && !Known(code))
        throw eCliUsageError(CliText::tr("--language: \"%1\" is none of %2").arg(pCode, CliLanguage::Languages().join(QStringLiteral(", "))));
    return code;
}

} // namespace

QStringList CliLanguage::Languages()
{
    static const QStringList languages = [] {
        QStringList codes{QStringLiteral("de")};
        const QStringList files = QDir(cFolder).entryList({cPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QString code = file.mid(cPrefix.size()).chopped(3);
            if (!code.isEmpty() && !codes.contains(code))
                codes << code;
        }
        return codes;
    }();
    return languages;
}

void CliLanguage::Install()
{
    if (SpokenCode().isEmpty())
        Speak(QStringLiteral("en"));
}

void CliLanguage::Speak(const QString &pCode)
{
    if (pCode == SpokenCode())
        return;
    for (const std::unique_ptr<QTranslator> &translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    SpokenCode() = pCode;
    // German is the language the layers' texts are written in: without a translation they read German. Another
    // language lies over the English one: a text it lacks reads English.
    if (pCode != u"de")
        Add(cPrefix + QStringLiteral("en.qm"));
    if (pCode != u"de" && pCode != u"en")
        Add(cPrefix + pCode + QStringLiteral(".qm"));
    // The command line's own texts are English in the source.
    if (pCode != u"en")
        Add(cCliPrefix + pCode + QStringLiteral(".qm"));
}

QString CliLanguage::Spoken()
{
    return SpokenCode().isEmpty() ? QStringLiteral("en") : SpokenCode();
}

QString CliLanguage::CommandLanguage(const QString &pCode)
{
    QString code = Checked(pCode);
    if (code.isEmpty())
        code = ProgramSettings::RememberedLanguage();
    return Known(code) ? code : QStringLiteral("en");
}

QString CliLanguage::ReportLanguage(const QString &pCode)
{
    QString code = Checked(pCode);
    if (code.isEmpty())
        code = ProgramSettings::RememberedLanguage();
    if (!Known(code))
        code = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    return Known(code) ? code : QStringLiteral("en");
}

CliLanguage::tReportLanguage::tReportLanguage(const QString &pCode) : mCode(pCode), mSpoken(Spoken())
{
    Speak(mCode);
    QLocale::setDefault(ProgramSettings::LanguageLocale(mCode));
}

CliLanguage::tReportLanguage::~tReportLanguage()
{
    Speak(mSpoken);
    QLocale::setDefault(mLocale);
}

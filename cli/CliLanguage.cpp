#include "cli/CliLanguage.h"

#include "cli/CliUsageError.h"
#include "services/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace {

const QString cFolder = QStringLiteral(":/cli-i18n");
const QString cPrefix = QStringLiteral("velk-qvt_");

QTranslator &English()
{
    static QTranslator translator;
    return translator;
}

// The report's language over the English texts, while a tReportLanguage of a third language lives.
std::unique_ptr<QTranslator> &Chosen()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

bool gInstalled = false;

bool Known(const QString &pCode)
{
    return CliLanguage::Languages().contains(pCode);
}

void Uninstall()
{
    if (gInstalled)
        QCoreApplication::removeTranslator(&English());
    gInstalled = false;
}

void UninstallChosen()
{
    if (Chosen()) {
        QCoreApplication::removeTranslator(Chosen().get());
        Chosen().reset();
    }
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
    if (!gInstalled && (!English().isEmpty() || English().load(cFolder + QLatin1Char('/') + cPrefix + QStringLiteral("en.qm"))))
        gInstalled = QCoreApplication::installTranslator(&English());
}

QString CliLanguage::ReportLanguage(const QString &pCode)
{
    QString code = pCode.trimmed().toLower();
    if (!code.isEmpty() && !Known(code))
        throw eCliUsageError(QStringLiteral("--language: \"%1\" is none of %2").arg(pCode, Languages().join(QStringLiteral(", "))));
    if (code.isEmpty())
        code = ProgramSettings::RememberedLanguage();
    if (!Known(code))
        code = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    return Known(code) ? code : QStringLiteral("en");
}

CliLanguage::tReportLanguage::tReportLanguage(const QString &pCode) : mCode(pCode)
{
    UninstallChosen();
    // German is the language the texts are written in: without the English translation they read German.
    if (mCode == u"de") {
        Uninstall();
    } else {
        Install();
        // Another language over the English one: a text it lacks reads English, as the command line does.
        if (mCode != u"en") {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(cFolder + QLatin1Char('/') + cPrefix + mCode + QStringLiteral(".qm"))
                && QCoreApplication::installTranslator(translator.get()))
                Chosen() = std::move(translator);
        }
    }
    QLocale::setDefault(ProgramSettings::LanguageLocale(mCode));
}

CliLanguage::tReportLanguage::~tReportLanguage()
{
    UninstallChosen();
    Install();
    QLocale::setDefault(mLocale);
}

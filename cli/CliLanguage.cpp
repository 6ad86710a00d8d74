#include "cli/CliLanguage.h"

#include "cli/CliUsageError.h"
#include "services/ProgramSettings.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

QTranslator &English()
{
    static QTranslator translator;
    return translator;
}

bool gInstalled = false;

bool Known(const QString &pCode)
{
    return pCode == u"de" || pCode == u"en";
}

void Uninstall()
{
    if (gInstalled)
        QCoreApplication::removeTranslator(&English());
    gInstalled = false;
}

} // namespace

void CliLanguage::Install()
{
    if (!gInstalled && (!English().isEmpty() || English().load(QStringLiteral(":/cli-i18n/velk-qvt_en.qm"))))
        gInstalled = QCoreApplication::installTranslator(&English());
}

QString CliLanguage::ReportLanguage(const QString &pCode)
{
    QString code = pCode.trimmed().toLower();
    if (!code.isEmpty() && !Known(code))
        throw eCliUsageError(QStringLiteral("--language: \"%1\" is neither de nor en").arg(pCode));
    if (code.isEmpty())
        code = ProgramSettings::RememberedLanguage();
    if (!Known(code))
        code = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    return Known(code) ? code : QStringLiteral("en");
}

CliLanguage::tReportLanguage::tReportLanguage(const QString &pCode) : mCode(pCode)
{
    // German is the language the texts are written in: without the English translation they read German.
    if (mCode == u"de")
        Uninstall();
    else
        Install();
    QLocale::setDefault(ProgramSettings::LanguageLocale(mCode));
}

CliLanguage::tReportLanguage::~tReportLanguage()
{
    Install();
    QLocale::setDefault(mLocale);
}

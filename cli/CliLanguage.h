#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language of the command line: English for its own texts and those of the device layers; the figures and the
// PDF of a report in the language the program is set to, or the one asked for, with that language's numbers.
namespace CliLanguage {

// At start: the English texts.
void Install();

// The codes the command line knows: German, the source, then every translation built in ("de", "en", "es", …).
QStringList Languages();

// The report's language: pCode (one of Languages()), or where it is empty the program's (the remembered choice, else the
// system's language where the program has it, else English). An unknown code raises eCliUsageError.
QString ReportLanguage(const QString &pCode);

// While it lives, texts and numbers are those of pCode (a code ReportLanguage gave); afterwards the command line
// speaks English again.
class tReportLanguage
{
public:
    explicit tReportLanguage(const QString &pCode);
    ~tReportLanguage();
    tReportLanguage(const tReportLanguage &) = delete;
    tReportLanguage &operator=(const tReportLanguage &) = delete;

    QString Code() const { return mCode; }

private:
    QString mCode;
    QLocale mLocale;
};

} // namespace CliLanguage

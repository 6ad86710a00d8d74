#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language of the command line: its own texts (English in the source, velk-qvt-cli_<code>.ts), those of the
// device layers and the figures and the PDF of a report (German in the source, the program's translation), all in the
// one language asked for (--language), else the one the program is set to. Without either, the messages are English
// (whatever locale a script sets for its CSV) and a report is in the system's language where the program has it.
namespace CliLanguage {

// At start: the English texts, until a command's language is known.
void Install();

// The codes the command line knows: German, the source, then every translation built in ("de", "en", "es", …).
QStringList Languages();

// The command line's language: pCode (one of Languages()), or where it is empty the program's (the remembered
// choice), else English. An unknown code raises eCliUsageError.
QString CommandLanguage(const QString &pCode);

// From now on the command line speaks pCode (a code CommandLanguage or ReportLanguage gave).
void Speak(const QString &pCode);
// The language spoken now.
QString Spoken();

// The report's language: pCode (one of Languages()), or where it is empty the program's (the remembered choice, else
// the system's language where the program has it, else English). An unknown code raises eCliUsageError.
QString ReportLanguage(const QString &pCode);

// While it lives, texts and numbers are those of pCode (a code ReportLanguage gave); afterwards the command line
// speaks its own language again.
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
    QString mSpoken;
    QLocale mLocale;
};

} // namespace CliLanguage

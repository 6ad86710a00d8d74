// The translations against the sources as they are: for every language of the program, every translatable text has
// a finished translation, with the plural forms the language needs and the same placeholders as the source (German
// for the program, English for the command line's own texts, whose files velk-qvt-cli_<code>.ts are held alike),
// no translation left equal to its source unless it is a name, a unit or a number (or a word the language's glossary
// keeps as it is), and the file holds nothing that no source has any more. The texts are extracted anew from the
// sources the build translates (lupdate into a scratch file, once for all languages), so a text added anywhere is
// caught.

#include "tests/support/TestPaths.h"
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct tEntry
{
    QStringList Translations; // one, or the plural forms
    bool Plural = false;
    QString Type; // "", "unfinished", "obsolete", "vanished"
};

// (context, source, comment) of every message, with its translation.
using tCatalogue = QHash<QString, tEntry>;

struct tFile
{
    QString Language, SourceLanguage;
    tCatalogue Messages;
};

QString Key(const QString &pContext, const QString &pSource, const QString &pComment)
{
    return pContext + QChar(1) + pSource + QChar(1) + pComment;
}

QString Source(const QString &pKey)
{
    return pKey.section(QChar(1), 1, 1);
}

QString Readable(const QString &pKey)
{
    const QStringList parts = pKey.split(QChar(1));
    return parts.value(0) + QStringLiteral(": \"") + parts.value(1) + QLatin1Char('"');
}

bool Read(const QString &pFile, tFile &pResult, QString &pError)
{
    QFile file(pFile);
    if (!file.open(QIODevice::ReadOnly)) {
        pError = pFile + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            pResult.Language = xml.attributes().value(QLatin1String("language")).toString();
            pResult.SourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            QString source, comment;
            tEntry entry;
            entry.Plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    entry.Type = xml.attributes().value(QLatin1String("type")).toString();
                    if (!entry.Plural)
                        entry.Translations << xml.readElementText();
                } else if (xml.name() == QLatin1String("numerusform")) {
                    entry.Translations << xml.readElementText();
                }
            }
            pResult.Messages.insert(Key(context, source, comment), entry);
        }
    }
    if (xml.hasError()) {
        pError = pFile + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

// The placeholders of a text, sorted, each once: %1 … %99, %L1, %n, %Ln.
QStringList Placeholders(const QString &pText)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(pText); it.hasNext();) {
        const QString one = it.next().captured();
        if (!found.contains(one))
            found << one;
    }
    found.sort();
    return found;
}

// A text that may read the same as its source: nothing left once the words the language keeps (its glossary), the placeholders, numbers, units, names of the instruments, formats and programs and the marks between
// them are taken out (the longer names first in the list: "VELK-QVT" before "VELK").
bool MayStayAsSource(const QString &pSource, const QStringList &pKept)
{
    static const QRegularExpression neutral(QStringLiteral(
        "%L?(?:[1-9][0-9]?|n)|&(?=\\w)|[0-9]+|\\b(?:m?bar|[kMh]?Pa|psi|inHg|mmHg|mH2O|inH2O|kg|g|dm|m|l|k|°[CF]|K|ms|s|min|C|F|"
        "h|Hz|V|mA|dB|ppm|SF6|USB|PDF|CSV|JSON|XML|SQLite|PostgreSQL|TLS|SHA-256|RFCOMM|GATT|BLE|COM|PIN|PUK|OK|ID|MAC|"
        "VELK Produktion|VELK-QVT|VELK|Quvatra|Tesmo|VorlaSF6|Vorla|HTM[0-9]+|RXD-700-M|Bluetooth|Low Energy|xlsx|"
        "http|https|www|yyyy|MM|dd|HH|hh|mm|nn|ss|zzz|ISO|UTC|A4|Letter)\\b|[\\s\\p{P}\\p{S}\\p{No}]"));
    QString rest = pSource;
    for (const QString &term : pKept)
        rest.remove(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(term) + QStringLiteral("\\b")));
    rest.remove(neutral);
    return rest.isEmpty();
}

// The terms of resources/translations/glossary/<code>.tsv ("German term<TAB>English term<TAB>term") the language
// keeps as the source language (de or en) writes them ("Firmware", "Sensor" where the field says so).
QStringList KeptTerms(const QString &pCode, const QString &pSourceLanguage, QString &pError)
{
    QStringList kept;
    QFile file(VelkTestPath(VELK_GLOSSARY_FOLDER) + QLatin1Char('/') + pCode + QStringLiteral(".tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        pError = file.fileName() + QStringLiteral(": ") + file.errorString();
        return kept;
    }
    int number = 0;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3 || fields.contains(QString())) {
            pError += QStringLiteral("%1:%2: not three fields\n").arg(file.fileName()).arg(number);
            continue;
        }
        const QString &source = fields[pSourceLanguage == u"en" ? 1 : 0];
        if (source == fields[2] && !kept.contains(source))
            kept << source;
    }
    // The longer first: "Firmware-Version" before "Firmware".
    std::sort(kept.begin(), kept.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return kept;
}

// The plural forms a language has in Qt's rules.
int PluralForms(const QString &pCode)
{
    return pCode == u"ru" || pCode == u"pl" ? 3 : 2;
}

// The texts lupdate finds in the sources listed in pList (one path a line), extracted into a scratch file.
bool Extract(const QString &pList, const QString &pScratch, const QString &pSourceLanguage, tCatalogue &pResult,
             QString &pError)
{
    QFile list(pList);
    if (!list.open(QIODevice::ReadOnly)) {
        pError = list.fileName() + QStringLiteral(": ") + list.errorString();
        return false;
    }
    QStringList sources;
    for (const QByteArray &line : list.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            sources << QString::fromUtf8(line.trimmed());
    const QString fresh = pScratch + QStringLiteral(".ts");
    QFile arguments(pScratch + QStringLiteral(".lst"));
    if (sources.isEmpty() || !arguments.open(QIODevice::WriteOnly)) {
        pError = pList + QStringLiteral(": no sources, or no scratch file");
        return false;
    }
    arguments.write(sources.join(QLatin1Char('\n')).toUtf8());
    arguments.close();
    QProcess lupdate;
    lupdate.start(QStringLiteral(VELK_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), pSourceLanguage, QLatin1Char('@') + arguments.fileName(),
                   QStringLiteral("-ts"), fresh});
    if (!lupdate.waitForFinished(300000) || lupdate.exitCode() != 0) {
        pError = QString::fromUtf8(lupdate.readAllStandardError());
        return false;
    }
    tFile extracted;
    if (!Read(fresh, extracted, pError))
        return false;
    pResult = extracted.Messages;
    return !pResult.isEmpty();
}

// Every extracted text against the committed translation pFile of language pCode, written from pSourceLanguage: the
// faults found, one paragraph per kind; empty when there are none.
QString Faults(const tCatalogue &pExtracted, const QString &pFile, const QString &pCode, const QString &pSourceLanguage)
{
    tFile committed;
    QString error;
    if (!Read(pFile, committed, error))
        return error;
    if (committed.Language != pCode || committed.SourceLanguage != pSourceLanguage)
        return QStringLiteral("%1: language \"%2\" from \"%3\", not %4 from %5")
            .arg(pFile, committed.Language, committed.SourceLanguage, pCode, pSourceLanguage);
    // English has no glossary of its own: it is the reference column of the others. German, as a translation of the
    // command line's English, keeps no English words but names.
    const QStringList kept = pCode == u"en" || pCode == u"de" ? QStringList() : KeptTerms(pCode, pSourceLanguage, error);
    if (!error.isEmpty())
        return error;

    QStringList missing, plurals, placeholders, untranslated;
    for (auto it = pExtracted.cbegin(); it != pExtracted.cend(); ++it) {
        const auto found = committed.Messages.constFind(it.key());
        const QString source = Source(it.key());
        if (found == committed.Messages.cend() || !found->Type.isEmpty() || found->Translations.isEmpty()
            || found->Translations.contains(QString())) {
            missing << Readable(it.key());
            continue;
        }
        if (found->Plural && found->Translations.size() != PluralForms(pCode))
            plurals << Readable(it.key()) + QStringLiteral(": %1 forms").arg(found->Translations.size());
        for (const QString &translation : found->Translations) {
            if (Placeholders(translation) != Placeholders(source))
                placeholders << Readable(it.key()) + QStringLiteral(" -> \"") + translation + QLatin1Char('"');
            // Not German into English: "Name", "Status", "Start" and the like are English words too.
            if (translation == source && pCode != u"en" && !MayStayAsSource(source, kept))
                untranslated << Readable(it.key());
        }
    }
    QStringList stale;
    for (auto it = committed.Messages.cbegin(); it != committed.Messages.cend(); ++it)
        if (!pExtracted.contains(it.key()))
            stale << Readable(it.key());
    QString faults;
    const auto report = [&faults](QStringList &pList, const QString &pHeading) {
        pList.sort();
        if (!pList.isEmpty())
            faults += pHeading + QLatin1Char('\n') + pList.join(QLatin1Char('\n')) + QLatin1Char('\n');
    };
    report(missing, QStringLiteral("without finished translation (build the lupdate target and translate):"));
    report(plurals, QStringLiteral("plural forms not as the language has them:"));
    report(placeholders, QStringLiteral("placeholders other than the source's:"));
    report(untranslated, QStringLiteral("the source text unchanged (a word the language keeps belongs in its glossary, "
                                        "source and term alike):"));
    report(stale, QStringLiteral("in the translation but in no source:"));
    return faults;
}

bool Pending(const QString &pCode)
{
    // Languages whose translation is still being written are named by the build (VELK_PENDING_LANGUAGES).
    return QStringLiteral(VELK_PENDING_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts).contains(pCode);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    tCatalogue mExtracted;    // the program's texts, German in the source
    tCatalogue mCommandLine; // the command line's own, English in the source
    QTemporaryDir mScratch;

private slots:
    void initTestCase()
    {
        QVERIFY(mScratch.isValid());
        QString error;
        QVERIFY2(Extract(VelkTestPath(VELK_TRANSLATED_SOURCES), mScratch.filePath(QStringLiteral("program")),
                         QStringLiteral("de"), mExtracted, error), qPrintable(error));
        QVERIFY2(Extract(VelkTestPath(VELK_TRANSLATED_CLI_SOURCES), mScratch.filePath(QStringLiteral("cli")),
                         QStringLiteral("en"), mCommandLine, error), qPrintable(error));
    }

    // The languages the instruments speak besides German, the source.
    void everyTextHasAFinishedTranslation_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en", "es", "fr", "it", "ru", "pl"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyTextHasAFinishedTranslation()
    {
        QFETCH(QString, code);
        if (Pending(code))
            QSKIP("translation not finished yet: listed in VELK_PENDING_LANGUAGES (tests/CMakeLists.txt)");
        const QString faults = Faults(mExtracted, VelkTestPath(VELK_TS_FOLDER) + QStringLiteral("/velk-qvt_") + code
                                                      + QStringLiteral(".ts"), code, QStringLiteral("de"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The command line's help and messages (velk-qvt-cli_<code>.ts, target velk-qvt-cli_lupdate) in the languages
    // besides English, its source: German among them.
    void everyCommandLineTextHasAFinishedTranslation_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"de", "es", "fr", "it", "ru", "pl"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyCommandLineTextHasAFinishedTranslation()
    {
        QFETCH(QString, code);
        if (Pending(code))
            QSKIP("translation not finished yet: listed in VELK_PENDING_LANGUAGES (tests/CMakeLists.txt)");
        const QString faults = Faults(mCommandLine, VelkTestPath(VELK_TS_FOLDER) + QStringLiteral("/velk-qvt-cli_")
                                                        + code + QStringLiteral(".ts"), code, QStringLiteral("en"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)

#include "TestTranslations.moc"

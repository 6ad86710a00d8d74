// The English translation against the sources as they are: every translatable text of the program has a finished
// English translation, and the file holds nothing that no source has any more. The texts are extracted anew from
// the sources the build translates (lupdate into a scratch file), so a text added anywhere is caught.

#include "tests/support/TestPaths.h"
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct tEntry
{
    QString Translation;
    QString Type; // "", "unfinished", "obsolete", "vanished"
};

// (context, source, comment) of every message, with its translation.
using tCatalogue = QHash<QString, tEntry>;

QString Key(const QString &pContext, const QString &pSource, const QString &pComment)
{
    return pContext + QChar(1) + pSource + QChar(1) + pComment;
}

QString Readable(const QString &pKey)
{
    QStringList parts = pKey.split(QChar(1));
    return parts.value(0) + QStringLiteral(": \"") + parts.value(1) + QLatin1Char('"');
}

bool Read(const QString &pFile, tCatalogue &pCatalogue, QString &pError)
{
    QFile file(pFile);
    if (!file.open(QIODevice::ReadOnly)) {
        pError = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            QString source, comment;
            tEntry entry;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source"))
                    source = xml.readElementText();
                else if (xml.name() == QLatin1String("comment"))
                    comment = xml.readElementText();
                else if (xml.name() == QLatin1String("translation")) {
                    entry.Type = xml.attributes().value(QLatin1String("type")).toString();
                    entry.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                }
            }
            pCatalogue.insert(Key(context, source, comment), entry);
        }
    }
    if (xml.hasError()) {
        pError = xml.errorString();
        return false;
    }
    return true;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextHasAFinishedEnglishTranslation()
    {
        QFile list(VelkTestPath(VELK_TRANSLATED_SOURCES));
        QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(list.fileName()));
        QStringList sources;
        for (const QByteArray &line : list.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                sources << QString::fromUtf8(line.trimmed());
        QVERIFY(!sources.isEmpty());

        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
        QFile arguments(scratch.filePath(QStringLiteral("sources.lst")));
        QVERIFY(arguments.open(QIODevice::WriteOnly));
        arguments.write(sources.join(QLatin1Char('\n')).toUtf8());
        arguments.close();
        QProcess lupdate;
        lupdate.start(QStringLiteral(VELK_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QLatin1Char('@') + arguments.fileName(), QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

        tCatalogue extracted, committed;
        QString error;
        QVERIFY2(Read(fresh, extracted, error), qPrintable(error));
        QVERIFY2(Read(VelkTestPath(VELK_TS_FILE), committed, error), qPrintable(error));
        QVERIFY(!extracted.isEmpty());

        QStringList missing;
        for (auto it = extracted.cbegin(); it != extracted.cend(); ++it) {
            const auto found = committed.constFind(it.key());
            if (found == committed.cend() || !found->Type.isEmpty() || found->Translation.isEmpty())
                missing << Readable(it.key());
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("without finished English translation (run the target "
                                                              "velk_ui_common_lupdate and translate):\n")
                                               + missing.join(QLatin1Char('\n'))));

        QStringList stale;
        for (auto it = committed.cbegin(); it != committed.cend(); ++it)
            if (!extracted.contains(it.key()))
                stale << Readable(it.key());
        stale.sort();
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("in the translation but in no source:\n")
                                             + stale.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)

#include "TestTranslations.moc"

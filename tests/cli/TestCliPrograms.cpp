// The test programs from the command line: listed and shown, a program file that is no program told and left out,
// other loggers' files imported into the archive, and every shipped program's synthetic curves judged through an
// import and "report --program" with the verdict as the exit status; the protocol names what it lacks before it is
// written and shows the imported file it was made from.

#include "CliRunner.h"
#include "tests/support/ProgramCurves.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How a case's file is written: the ways other loggers write theirs.
enum class tStyle { IsoWithHeader, SecondsWithUnitOption, GermanDatesTabs };

QByteArray FileOf(const tProgramCurve &pCurve, tStyle pStyle)
{
    const QDateTime start(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
    QByteArray file;
    if (pStyle == tStyle::IsoWithHeader)
        file += "Zeit;Druck [" + pCurve.Unit.toUtf8() + "];Temperatur [°C]\r\n";
    for (const auto &[seconds, value] : pCurve.Values()) {
        const QDateTime at = start.addMSecs(qRound64(seconds * 1000));
        const QByteArray number = QByteArray::number(value, 'f', 6);
        switch (pStyle) {
        case tStyle::IsoWithHeader:
            file += at.toString(Qt::ISODate).chopped(1).toUtf8() + ';' + QByteArray(number).replace('.', ',') + ";20,5\r\n";
            break;
        case tStyle::SecondsWithUnitOption: file += QByteArray::number(seconds) + ',' + number + '\n'; break;
        case tStyle::GermanDatesTabs:
            file += at.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).toUtf8() + '\t' + number + '\n';
            break;
        }
    }
    return file;
}

QString Text(const QByteArray &pBytes)
{
    return QString::fromUtf8(pBytes);
}

} // namespace

Q_DECLARE_METATYPE(tProgramCase)

class TestCliPrograms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mRuntime.isValid());
        mRunner = std::make_unique<tCliRunner>(mRuntime.path());
    }

    void listAndShow()
    {
        const tCliRun list = Run({"test", "list", "--json"});
        QVERIFY2(list.ExitCode == 0, list.Err.constData());
        QStringList ids;
        for (const QJsonValue &program : QJsonDocument::fromJson(list.Out).array())
            ids << program.toObject().value("id").toString();
        QCOMPARE(ids.size(), 9);
        QVERIFY(ids.contains("w400-contraction"));
        // "show --json" gives the file, for a company to copy and correct.
        const tCliRun show = Run({"test", "show", "en1610-air", "--json"});
        QCOMPARE(show.ExitCode, 0);
        const QJsonObject program = QJsonDocument::fromJson(show.Out).object();
        QCOMPARE(program.value("format").toString(), QStringLiteral("velk-qvt-test-program"));
        QCOMPARE(program.value("phases").toArray().size(), 2);
        const tCliRun text = Run({"test", "show", "trgi-tightness", "--language", "en"});
        QVERIFY2(Text(text.Out).contains("Phase 2:") && Text(text.Out).contains("if(volume < 100, 10"), text.Out.constData());
        const tCliRun missing = Run({"test", "show", "trgi"});
        QCOMPARE(missing.ExitCode, 2);
        QVERIFY2(missing.ErrorLine().contains("no test program \"trgi\""), missing.Err.constData());
    }

    // A team's folder replaces a shipped program by its id; a file in it that is no program is left out and told
    // with its line and column, and the others stay usable.
    void sharedFolderReplacesAndTells()
    {
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        const tCliRun show = Run({"test", "show", "free-hold", "--json"});
        QByteArray corrected = show.Out;
        corrected.replace("\"maxGapSeconds\": 600", "\"maxGapSeconds\": 900");
        QVERIFY(corrected != show.Out);
        Write(shared.filePath("free-hold.json"), corrected);
        Write(shared.filePath("broken.json"), "{\n  \"format\": \"velk-qvt-test-program\",\n  \"formatVersion\": 7\n}\n");
        const QStringList environment{QStringLiteral("VELKQVT_TEST_PROGRAMS=") + shared.path()};
        const tCliRun list = mRunner->Run({"test", "list"}, environment);
        QCOMPARE(list.ExitCode, 0);
        QVERIFY2(Text(list.Out).contains(shared.filePath("free-hold.json")), list.Out.constData());
        QVERIFY2(list.ErrorLine().contains("broken.json, line 3, column 20") &&
                     list.ErrorLine().contains("format version 7"),
                 list.Err.constData());
    }

    void verdictsThroughImport_data()
    {
        QTest::addColumn<tProgramCase>("programCase");
        QTest::addColumn<int>("style");
        int index = 0;
        for (const tProgramCase &programCase : ProgramCases())
            QTest::newRow(qPrintable(programCase.Name)) << programCase << index++ % 3;
    }

    void verdictsThroughImport()
    {
        QFETCH(tProgramCase, programCase);
        QFETCH(int, style);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("logger.csv"));
        Write(file, FileOf(programCase.Curve, tStyle(style)));
        const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=") + folder.filePath("a.sqlite")};
        QStringList import{"archive", "import", file, "--json"};
        if (tStyle(style) != tStyle::IsoWithHeader)
            import << "--unit" << programCase.Curve.Unit;
        const tCliRun imported = mRunner->Run(import, archive);
        QVERIFY2(imported.ExitCode == 0, imported.Err.constData());
        const QJsonObject stored = QJsonDocument::fromJson(imported.Out).object();
        QCOMPARE(stored.value("values").toInt(), programCase.Curve.Values().size());
        QCOMPARE(stored.value("timesFromStart").toBool(), tStyle(style) == tStyle::SecondsWithUnitOption);

        QStringList report{"report", QString::number(stored.value("id").toInt()), "--program", programCase.Program,
                           "--json", "--language", "en"};
        for (auto it = programCase.Inputs.begin(); it != programCase.Inputs.end(); ++it)
            report << "--set" << QStringLiteral("%1=%2").arg(it.key()).arg(it.value(), 0, 'g', 12);
        for (auto it = programCase.Texts.begin(); it != programCase.Texts.end(); ++it)
            report << "--set" << QStringLiteral("%1=%2").arg(it.key(), it.value());
        if (programCase.Range)
            report << "--range" << QString::number(*programCase.Range);
        if (programCase.Accuracy)
            report << "--accuracy" << QString::number(*programCase.Accuracy);
        const tCliRun judged = mRunner->Run(report, archive);
        const QJsonObject json = QJsonDocument::fromJson(judged.Out).object();
        const int exitCode = programCase.Verdict == u"pass" ? 0 : programCase.Verdict == u"fail" ? 3 : 4;
        QVERIFY2(judged.ExitCode == exitCode && json.value("verdict").toString() == programCase.Verdict,
                 qPrintable(QStringLiteral("exit %1: %2 %3").arg(judged.ExitCode).arg(Text(judged.Err), Text(judged.Out))));
        int extensions = 0;
        for (const QJsonValue &phase : json.value("phases").toArray())
            extensions += phase.toObject().value("extensions").toInt();
        QCOMPARE(extensions, programCase.Extensions);
        QCOMPARE(json.value("program").toObject().value("id").toString(), programCase.Program);
    }

    void importRefusals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no unit") << QByteArray("0;1.5\n1;1.5\n") << QStringList{} << 1
                                 << "f.csv: the file names no pressure unit; give one";
        QTest::newRow("an unknown unit") << QByteArray("time;pressure [bars]\n0;1.5\n") << QStringList{} << 1
                                         << "f.csv: \"bars\" is no known unit";
        QTest::newRow("an unknown unit given") << QByteArray("0;1.5\n") << QStringList{"--unit", "bars"} << 2
                                               << "--unit: \"bars\" is no unit";
        QTest::newRow("time going back")
            << QByteArray("time;p [bar]\n2025-03-01T08:00:10;1\n2025-03-01T08:00:05;1\n") << QStringList{} << 1
            << "f.csv, line 3: the time goes back";
        QTest::newRow("an offset no zone has")
            << QByteArray("time;p [bar]\n2025-03-01T08:00:00+25:00;1\n") << QStringList{} << 1
            << "f.csv, line 2: \"2025-03-01T08:00:00+25:00\" is no time";
        QTest::newRow("an offset after seconds") << QByteArray("time;p [bar]\n10+01:00;1\n") << QStringList{} << 1
                                                << "f.csv, line 2: \"10+01:00\" is no time";
        QTest::newRow("times of two kinds") << QByteArray("time;p [bar]\n2025-03-01T08:00:00;1\n5;1\n") << QStringList{}
                                            << 1 << "f.csv, line 3: the time is written differently";
        QTest::newRow("no number") << QByteArray("time;p [bar]\n0;1\n5;one\n") << QStringList{} << 1
                                   << "f.csv, line 3: \"one\" is no pressure";
    }

    void importRefusals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("f.csv"));
        Write(path, file);
        const tCliRun run = mRunner->Run(QStringList{"archive", "import", path} + options,
                                         {QStringLiteral("VELKQVT_ARCHIVE=") + folder.filePath("a.sqlite")});
        QCOMPARE(run.ExitCode, exitCode);
        QVERIFY2(run.ErrorLine().contains(message), run.Err.constData());
        // Nothing half imported.
        QVERIFY(!QFile::exists(folder.filePath("a.sqlite")) ||
                Text(mRunner->Run({"archive", "list"}, {QStringLiteral("VELKQVT_ARCHIVE=") + folder.filePath("a.sqlite")}).Out)
                        .count(u'\n') <= 1);
    }

    // The program's own CSV goes back in as it came out, in each of its encodings and time styles: the same log,
    // which the archive keeps once. Its ISO times carry the offset of Berlin's winter and summer time, and a log
    // across the change in spring and in autumn keeps its wall clock.
    void ownCsvComesBackIn_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("as always") << QStringList{};
        QTest::newRow("ISO times") << QStringList{"--iso-times"};
        QTest::newRow("UTF-8 with byte-order mark") << QStringList{"--encoding", "utf-8-bom"};
        QTest::newRow("both") << QStringList{"--iso-times", "--encoding", "utf-8-bom"};
    }

    void ownCsvComesBackIn()
    {
        QFETCH(QStringList, options);
        QTemporaryDir folder;
        const QStringList environment{QStringLiteral("VELKQVT_ARCHIVE=") + folder.filePath("a.sqlite"),
                                      QStringLiteral("TZ=Europe/Berlin")};
        QByteArray changes = "Zeit;Druck [mbar];Temperatur [°C]\r\n";
        for (const char *day : {"2025-03-30", "2025-10-26"})
            for (const char *time : {"01:30:00", "02:00:00", "02:30:00", "03:00:00", "03:30:00"})
                changes += QByteArray(day) + 'T' + time + ";1013,25;-2,5\r\n";
        const QList<QByteArray> files{FileOf(ProgramCases().first().Curve, tStyle::IsoWithHeader), changes};
        for (int n = 1; n <= files.size(); ++n) {
            const QString plain = folder.filePath(QStringLiteral("plain%1.csv").arg(n));
            Write(plain, files[n - 1]);
            const tCliRun imported = mRunner->Run({"archive", "import", plain, "--json"}, environment);
            QVERIFY2(imported.ExitCode == 0, imported.Err.constData());
            const int id = QJsonDocument::fromJson(imported.Out).object().value("id").toInt();
            const QString exported = folder.filePath(QStringLiteral("exported%1.csv").arg(n));
            const tCliRun written =
                mRunner->Run(QStringList{"archive", "export", QString::number(id), "--csv", exported} + options, environment);
            QVERIFY2(written.ExitCode == 0, written.Err.constData());
            QFile file(exported);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), options.contains(QStringLiteral("utf-8-bom")));
            if (n == 2 && options.contains(QStringLiteral("--iso-times")))
                QVERIFY2(bytes.contains("2025-03-30T01:30:00.000+01:00") && bytes.contains("2025-03-30T03:00:00.000+02:00") &&
                             bytes.contains("2025-10-26T03:30:00.000+01:00"),
                         bytes.constData());
            // Its times, values and units read back as they were.
            const tCliRun again = mRunner->Run({"archive", "import", exported, "--json"}, environment);
            QVERIFY2(again.ExitCode == 0, again.Err.constData());
            const QJsonObject stored = QJsonDocument::fromJson(again.Out).object();
            QCOMPARE(stored.value("unit").toString(), QStringLiteral("mbar"));
            QCOMPARE(stored.value("id").toInt(), id);
            QCOMPARE(stored.value("alreadyStored").toBool(), true);
        }
    }

    // A rule book's protocol is written complete or not at all, and shows the file its values came from.
    void protocolOfAnImportedLog()
    {
        QTemporaryDir folder;
        const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=") + folder.filePath("a.sqlite")};
        const QString file = folder.filePath(QStringLiteral("Kellerleitung.csv"));
        const QByteArray bytes = FileOf(ProgramCases().first().Curve, tStyle::IsoWithHeader);
        Write(file, bytes);
        QCOMPARE(mRunner->Run({"archive", "import", file, "--serial", "SN 4711"}, archive).ExitCode, 0);
        const QString pdf = folder.filePath(QStringLiteral("protocol.pdf"));
        const QStringList report{"report", "1", "--program", "trgi-tightness", "--set", "volume=50",
                                 "--set", "section=Keller", "--range", "500", "--pdf", pdf, "--language", "en"};
        const tCliRun incomplete = mRunner->Run(report, archive);
        QCOMPARE(incomplete.ExitCode, 2);
        QVERIFY2(incomplete.ErrorLine().contains("the protocol lacks what the test program requires: Technician, "
                                                 "Site, Test object"),
                 incomplete.Err.constData());
        QVERIFY(!QFile::exists(pdf));

        const tCliRun complete = mRunner->Run(report + QStringList{"--technician", "A. Prüfer", "--site", "Haus 3",
                                                                    "--object", "Gasleitung"},
                                              archive);
        QVERIFY2(complete.ExitCode == 0, complete.Err.constData());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString protocol = Text(text.readAllStandardOutput());
        const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        for (const QString &part : {QStringLiteral("Gas installation: tightness test"), QStringLiteral("TRGI (2018)"),
                                    QStringLiteral("imported from the file \"Kellerleitung.csv\""),
                                    QString::fromLatin1(sha.left(32)), QStringLiteral("Phase 2: Test time"),
                                    QStringLiteral("Result of the test: PASSED"), QStringLiteral("SN 4711"),
                                    QStringLiteral("Signature of the customer")})
            QVERIFY2(protocol.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + protocol));
    }

private:
    tCliRun Run(const QStringList &pArguments) const { return mRunner->Run(pArguments); }
    static void Write(const QString &pPath, const QByteArray &pBytes)
    {
        QFile file(pPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(pBytes), pBytes.size());
    }

    QTemporaryDir mRuntime;
    std::unique_ptr<tCliRunner> mRunner;
};

QTEST_GUILESS_MAIN(TestCliPrograms)

#include "TestCliPrograms.moc"

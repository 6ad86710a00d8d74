// velk-qvt-cli register on both engines (PostgreSQL as the program's restricted role): a bay with three
// compartments built, gas added, recovered and corrected, a leak check, every kind of entry corrected, a log assigned by its tag, the same checks as
// the window's, and the record sheet for the authority (PDF read back with pdftotext, CSV) closed by the journal's
// digest.

#include "archive/LogArchive.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/LogBytes.h"
#include "tests/support/PostgresServer.h"
#include "tests/support/RestrictedRole.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCliRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bayWithThreeCompartments_data();
    void bayWithThreeCompartments();

private:
    QTemporaryDir mFolder;
    QTemporaryDir mRuntime;
    tPostgresServer mServer;
    std::unique_ptr<tCliRunner> mRunner;
};

void TestCliRegister::initTestCase()
{
    QVERIFY(mFolder.isValid() && mRuntime.isValid());
    const QString error = mServer.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    mRunner = std::make_unique<tCliRunner>(mRuntime.path());
}

void TestCliRegister::bayWithThreeCompartments_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("SQLite") << QStringLiteral("SQLite");
    QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL");
}

void TestCliRegister::bayWithThreeCompartments()
{
    QFETCH(QString, engine);
    tArchiveLocation location;
    QString address;
    if (engine == u"SQLite") {
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mFolder.filePath(QStringLiteral("register.sqlite"));
        address = location.Path;
    } else {
        QString error;
        location = RestrictedArchive(mServer, QStringLiteral("velk_program"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        address = QStringLiteral("postgresql://velk_program@localhost:%1/%2?host=%3")
                      .arg(location.Port)
                      .arg(location.Database, location.Host);
    }
    const auto run = [&](const QStringList &pArguments) {
        return mRunner->Run(pArguments, {QStringLiteral("VELKQVT_ARCHIVE=") + address});
    };
    const auto id = [&](const QStringList &pArguments) {
        const tCliRun done = run(pArguments + QStringList{"--json"});
        if (done.ExitCode != 0)
            qWarning() << pArguments << done.Err;
        return QJsonDocument::fromJson(done.Out).object().value("id").toInteger();
    };
    QCOMPARE(id({"register", "add-site", "Umspannwerk Nord", "--address", "Am Netz 1, 12345 Musterstadt"}), 1);
    QCOMPARE(id({"register", "add-object", "1", "Feld 3", "--kind", "bay"}), 1);
    // Numbers with a comma or a point alike.
    QCOMPARE(id({"register", "add-point", "1", "Q0 Sammelschiene", "--nominal-kg", "12,5", "--rated-density", "38",
                 "--alarm-density", "34,2", "--tag", "Q0-F3"}),
             1);
    QCOMPARE(id({"register", "add-point", "1", "Q1 Leistungsschalter", "--nominal-kg", "4.2", "--rated-density", "38",
                 "--alarm-density", "34.2"}),
             2);
    QCOMPARE(id({"register", "add-point", "1", "Q8 Kabelanschluss", "--nominal-kg", "2.8", "--rated-density", "38",
                 "--alarm-density", "34.2"}),
             3);
    const QStringList company{"--company", "Gasservice Nord GmbH", "--certificate", "DE-F-GAS-0815", "--cylinder", "Fl. 4711"};
    const qint64 first = id(QStringList{"register", "add-gas", "1", "--kg", "1,20", "--date", "2021-03-04"} + company);
    QVERIFY(first > 0);
    QVERIFY(id(QStringList{"register", "recover-gas", "1", "--kg", "0.5", "--date", "2023-09-01"} + company) > 0);
    const qint64 young = id(QStringList{"register", "add-gas", "2", "--kg", "0.3", "--date", QDate::currentDate().addYears(-1).toString(Qt::ISODate)} + company);
    QVERIFY(young > 0);
    const qint64 corrected = id({"register", "correct-gas", QString::number(first), "--kg", "1.25", "--reason",
                                 "Waage falsch abgelesen"});
    QVERIFY(corrected > first);
    const qint64 check = id({"register", "leak-check", "1", "--date", "2024-01-01", "--method", "Dichteverlauf", "--rate", "0,5"});
    QVERIFY(check > 0);
    // Every kind of entry is corrected the same way: a new version that names the one it corrects, the options not
    // given as they were; sites, objects and points by the number the register lists them by.
    QCOMPARE(id({"register", "correct-site", "1", "--address", "Am Netz 2, 12345 Musterstadt", "--reason", "Hausnummer"}), 2);
    QCOMPARE(id({"register", "correct-object", "1", "--note", "Baujahr 1998", "--reason", "nachgetragen"}), 2);
    QCOMPARE(id({"register", "correct-point", "2", "--nominal-kg", "4,3", "--reason", "laut Typenschild"}), 4);
    const qint64 checkCorrected =
        id({"register", "correct-check", QString::number(check), "--method", "Dichtemessung", "--reason", "Verfahren verwechselt"});
    QVERIFY(checkCorrected > check);

    // The same checks as the window's: refused with their reason, nothing written.
    for (const auto &[arguments, code, told] :
         QList<std::tuple<QStringList, int, QString>>{
             {QStringList{"register", "add-gas", "1", "--kg", "0", "--date", "2024-01-01"} + company, 1, "above 0 kg"},
             {QStringList{"register", "add-gas", "1", "--kg", "viel"} + company, 2, "viel"},
             {QStringList{"register", "add-gas", "1", "--kg", "1", "--date", "2024-13-01"} + company, 2, "no date"},
             {{"register", "add-gas", "1", "--kg", "1"}, 1, "company"},
             {{"register", "correct-gas", QString::number(first), "--kg", "1.3", "--reason", "noch einmal"}, 1, "valid version"},
             {{"register", "correct-gas", QString::number(corrected), "--kg", "1.3"}, 1, "needs a reason"},
             {{"register", "delete", "gas", QString::number(young), "--yes", "--reason", "Irrtum"}, 1, "confirmed twice"},
             {{"register", "correct-site", "1", "--name", "Umspannwerk Süd"}, 1, "needs a reason"},
             {{"register", "correct-object", "7", "--name", "Feld 4", "--reason", "x"}, 1, "no current object 7"},
             {{"register", "correct-point", "2", "--kind", "line", "--reason", "x"}, 2, "kind of a measuring point"},
             {{"register", "correct-point", "2", "--alarm-density", "40", "--reason", "x"}, 1, "alarm density"},
             {{"register", "correct-check", QString::number(check), "--rate", "1", "--reason", "x"}, 1, "valid version"},
             {{"register", "correct-check", QString::number(checkCorrected), "--tight", "--leaking", "--reason", "x"}, 2,
              "one or the other"}}) {
        const tCliRun refused = run(arguments);
        QCOMPARE(refused.ExitCode, code);
        QVERIFY2(refused.ErrorLine().contains(told, Qt::CaseInsensitive), refused.Err.constData());
    }

    // A log stored with the tag of Q0 is assigned to it by its tag alone.
    {
        tLogArchive archive(location);
        QByteArray records;
        for (int row = 0; row < 10; ++row)
            records += LogRecordBytes(0x40, 5.0f) + LogRecordBytes(0x20, 20.0f);
        const QDate day(2026, 3, 2);
        const tRawLog log{tDevice::VorlaSF6,
                          LogHeaderBytes(QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(10, 0)), 20, 70001234, 10, "Q0-F3"),
                          tLogRecords(records)};
        tLogHeaderInfo header;
        tLogValueLists lists;
        log.Rebuild(header, lists);
        const tArchivedInstrument instrument =
            tArchivedInstrument{tDevice::VorlaSF6, QStringLiteral("RXD-700-M"), QStringLiteral("70001234"), {}, {}}
                .WithRecordedTag(header);
        QCOMPARE(archive.Store(tArchiveEntry::FromDownload(instrument, 1, header, lists, log), log).Id, 1);
    }
    const tCliRun assigned = run({"register", "assign", "1", "--json"});
    QVERIFY2(assigned.ExitCode == 0, assigned.Err.constData());
    QCOMPARE(QJsonDocument::fromJson(assigned.Out).object().value("point").toInteger(), 1);

    // Q0: 1.25 kg added (the correction of 1.20), 0.5 kg recovered; the corrected entry still shown. From the
    // check on 1.1.2024 at 0.5 %/year 10 % of the rated density go in 20 years: 1.1.2044.
    const tCliRun shown = run({"register", "show", "1", "--json"});
    QVERIFY2(shown.ExitCode == 0, shown.Err.constData());
    const QJsonObject q0 = QJsonDocument::fromJson(shown.Out).object();
    QCOMPARE(q0.value("totals").toObject().value("addedKg").toDouble(), 1.25);
    QCOMPARE(q0.value("totals").toObject().value("recoveredKg").toDouble(), 0.5);
    QCOMPARE(q0.value("totals").toObject().value("chargeKg").toDouble(), 12.5);
    QCOMPARE(q0.value("gasEntries").toArray().size(), 3);
    QCOMPARE(q0.value("gasEntries").toArray().first().toObject().value("correctedBy").toInteger(), corrected);
    QCOMPARE(q0.value("trend").toObject().value("alarmDate").toString(), QStringLiteral("2044-01-01"));
    QCOMPARE(q0.value("logs").toArray(), QJsonArray{1});
    // Both versions of the corrected check, the older pointing at the newer, which says why.
    const QJsonArray checks = q0.value("leakChecks").toArray();
    QCOMPARE(checks.size(), 2);
    QCOMPARE(checks[0].toObject().value("correctedBy").toInteger(), checkCorrected);
    QCOMPARE(checks[1].toObject().value("corrects").toInteger(), check);
    QCOMPARE(checks[1].toObject().value("method").toString(), QStringLiteral("Dichtemessung"));
    QCOMPARE(checks[1].toObject().value("ratePercentPerYear").toDouble(), 0.5);
    QCOMPARE(checks[1].toObject().value("reason").toString(), QStringLiteral("Verfahren verwechselt"));
    const QJsonArray sites = QJsonDocument::fromJson(run({"register", "list", "--json"}).Out).array();
    const QJsonObject site = sites.first().toObject();
    QCOMPARE(site.value("address").toString(), QStringLiteral("Am Netz 2, 12345 Musterstadt"));
    QCOMPARE(site.value("versions").toArray().size(), 2);
    QCOMPARE(site.value("versions").toArray().first().toObject().value("address").toString(),
             QStringLiteral("Am Netz 1, 12345 Musterstadt"));
    const QJsonObject bay = site.value("objects").toArray().first().toObject();
    QCOMPARE(bay.value("versions").toArray().last().toObject().value("reason").toString(), QStringLiteral("nachgetragen"));
    QCOMPARE(bay.value("points").toArray().size(), 3);
    // The corrected charge of Q1 counts: 12.5 + 4.3 + 2.8 kg.
    QCOMPARE(bay.value("totals").toObject().value("chargeKg").toDouble(), 19.6);
    QCOMPARE(bay.value("totals").toObject().value("addedKg").toDouble(), 1.55);
    const QJsonObject q1 = QJsonDocument::fromJson(run({"register", "show", "2", "--json"}).Out).object();
    QCOMPARE(q1.value("nominalKg").toDouble(), 4.3);
    QCOMPARE(q1.value("version").toInteger(), 4);
    QCOMPARE(q1.value("versions").toArray().size(), 2);
    QCOMPARE(q1.value("versions").toArray().first().toObject().value("nominalKg").toDouble(), 4.2);
    QCOMPARE(q1.value("versions").toArray().first().toObject().value("correctedBy").toInteger(), 4);

    // The record sheet, closed by the journal's last entry, which archive verify names too.
    const QString pdf = mFolder.filePath(QStringLiteral("sheet-%1.pdf").arg(engine));
    const QString csv = mFolder.filePath(QStringLiteral("sheet-%1.csv").arg(engine));
    const tCliRun exported = run({"register", "export", "--pdf", pdf, "--csv", csv, "--language", "de"});
    QVERIFY2(exported.ExitCode == 0, exported.Err.constData());
    const QJsonArray verified = QJsonDocument::fromJson(run({"archive", "verify", "--json"}).Out).array();
    const QJsonObject journal = verified.last().toObject();
    QVERIFY(journal.value("sound").toBool());
    const QString head = journal.value("headSha256").toString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const QString &part : {QStringLiteral("Schaltfeld Feld 3 – Standort Umspannwerk Nord"),
                                QStringLiteral("Gasraum Q0 Sammelschiene (Nr. 1)"), QStringLiteral("Nennfüllmenge 12,500 kg"),
                                QStringLiteral("korrigiert durch Nr. %1").arg(corrected),
                                QStringLiteral("Summen (gültige Einträge): Füllung 12,500 kg, nachgefüllt 1,250 kg, "
                                               "zurückgewonnen 0,500 kg"),
                                QStringLiteral("01.01.2044"),
                                QStringLiteral("Eintrag %1, SHA-256 %2").arg(journal.value("headEntry").toInteger()).arg(head)})
        QVERIFY2(sheet.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + sheet));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QVERIFY2(lines.last().startsWith("journal;" + QByteArray::number(journal.value("headEntry").toInteger()) + ';' +
                                     head.toLatin1() + ';'),
             lines.last().constData());
    QVERIFY(lines.size() > 6);
}

QTEST_GUILESS_MAIN(TestCliRegister)
#include "TestCliRegister.moc"

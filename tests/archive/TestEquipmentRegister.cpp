// The equipment register on both engines (PostgreSQL as the program's restricted role): totals against a hand
// computation, corrections that keep both versions, deletions that hide, refusals, the leak-rate trend and the
// alarm date, and a log's assignment to its measuring point.

#include "archive/EquipmentRegister.h"
#include "archive/LeakRateTrend.h"
#include "tests/support/LogBytes.h"
#include "tests/support/PostgresServer.h"
#include "tests/support/RestrictedRole.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

tRawLog VorlaLog(const char *pTag)
{
    QByteArray records;
    for (int row = 0; row < 10; ++row)
        records += LogRecordBytes(0x40, 5.0f - 0.001f * float(row)) + LogRecordBytes(0x20, 20.0f);
    const QDate day(2026, 3, 2);
    return {tDevice::VorlaSF6, LogHeaderBytes(QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(10, 0)), 20, 70001234, 10, pTag),
            tLogRecords(records)};
}

tMeasuringPoint Compartment(qint64 pObject, const char *pName, double pKg, const char *pTag = "")
{
    tMeasuringPoint point;
    point.ObjectId = pObject;
    point.Kind = QStringLiteral("sf6");
    point.Name = QString::fromUtf8(pName);
    point.Tag = QString::fromUtf8(pTag);
    point.NominalKg = pKg;
    point.RatedDensity = 38.0;
    point.AlarmDensity = 34.0;
    return point;
}

tGasEntry Gas(qint64 pPoint, tGasEntry::tKind pKind, double pKg, const QDate &pDate)
{
    tGasEntry entry;
    entry.PointId = pPoint;
    entry.Kind = pKind;
    entry.Kg = pKg;
    entry.Date = pDate;
    entry.Cylinder = QStringLiteral("Fl. 4711");
    entry.Company = QStringLiteral("Gasservice Nord GmbH");
    entry.Certificate = QStringLiteral("DE-F-GAS-0815");
    return entry;
}

tLeakCheck Check(const QDate &pDate, std::optional<double> pRate, std::optional<double> pDensity = std::nullopt)
{
    tLeakCheck check;
    check.Date = pDate;
    check.Method = QStringLiteral("Dichteverlauf");
    check.RatePercentPerYear = pRate;
    check.Density = pDensity;
    return check;
}

} // namespace

class TestEquipmentRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void totalsMatchAHandComputation_data();
    void totalsMatchAHandComputation();
    void refusals_data();
    void refusals();
    void leakRateTrend_data();
    void leakRateTrend();
    void logsAreAssignedToTheirPoint();

private:
    tArchiveLocation Location(const QString &pEngine, const QString &pName);

    QTemporaryDir mFolder;
    tPostgresServer mServer;
};

void TestEquipmentRegister::initTestCase()
{
    QVERIFY(mFolder.isValid());
    const QString error = mServer.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

tArchiveLocation TestEquipmentRegister::Location(const QString &pEngine, const QString &pName)
{
    if (pEngine == u"SQLite") {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mFolder.filePath(pName + QStringLiteral(".sqlite"));
        return location;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("empty"));
    db.setHostName(mServer.SocketFolder());
    db.setPort(mServer.ServerPort());
    db.setDatabaseName(tPostgresServer::Database);
    db.setUserName(tPostgresServer::User);
    if (db.open() && QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING")))
        for (const QString &table : tArchiveSchema::TableNames())
            QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("empty"));
    QString error;
    const tArchiveLocation location = RestrictedArchive(mServer, QStringLiteral("velk_program"), error);
    if (!error.isEmpty())
        qWarning() << error;
    return location;
}

void TestEquipmentRegister::totalsMatchAHandComputation_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("SQLite") << QStringLiteral("SQLite");
    QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL");
}

// A bay with three compartments and its entries, one of them corrected and one deleted.
void TestEquipmentRegister::totalsMatchAHandComputation()
{
    QFETCH(QString, engine);
    tLogArchive archive(Location(engine, QStringLiteral("totals")));
    tEquipmentRegister reg(archive);
    const qint64 site = reg.Write(tRegisterSite{{}, QStringLiteral("Umspannwerk Nord"), QStringLiteral("Am Netz 1"), {}});
    const qint64 bay = reg.Write(tRegisterObject{{}, site, QStringLiteral("bay"), QStringLiteral("Feld 3"), {}});
    const qint64 q0 = reg.Write(Compartment(bay, "Q0 Sammelschiene", 12.5));
    const qint64 q1 = reg.Write(Compartment(bay, "Q1 Leistungsschalter", 4.2));
    const qint64 q8 = reg.Write(Compartment(bay, "Q8 Kabelanschluss", 2.8));

    struct tRow
    {
        qint64 Point;
        tGasEntry::tKind Kind;
        double Kg;
        QDate Date;
        double CorrectedKg; // 0: not corrected
        bool Deleted;
    };
    const auto added = tGasEntry::Added;
    const auto recovered = tGasEntry::Recovered;
    const QList<tRow> rows{
        {q0, added, 1.20, QDate(2021, 3, 4), 0, false},
        {q0, added, 0.85, QDate(2022, 6, 10), 0, false},
        {q0, recovered, 12.40, QDate(2023, 9, 1), 0, false},
        {q0, added, 12.50, QDate(2023, 9, 2), 0, false},
        {q1, added, 0.30, QDate(2022, 2, 2), 0.35, false},
        {q1, recovered, 0.10, QDate(2023, 1, 1), 0, true},
        {q8, added, 0.05, QDate(2024, 5, 5), 0, false},
    };
    qint64 corrected = 0;
    for (const tRow &row : rows) {
        const qint64 id = reg.Write(Gas(row.Point, row.Kind, row.Kg, row.Date));
        if (row.CorrectedKg > 0) {
            corrected = reg.Write(Gas(row.Point, row.Kind, row.CorrectedKg, row.Date), id,
                                  QStringLiteral("Waage falsch abgelesen"));
        }
        if (row.Deleted)
            reg.Delete(QStringLiteral("gas"), id, {QStringLiteral("doppelt erfasst"), true});
    }
    // By hand: Q0 added 1.20 + 0.85 + 12.50 = 14.55 kg, recovered 12.40 kg; Q1 added 0.35 kg (the correction of
    // 0.30), nothing recovered (the 0.10 deleted); Q8 added 0.05 kg. The bay: charge 12.5 + 4.2 + 2.8 = 19.5 kg,
    // added 14.95 kg, recovered 12.40 kg.
    const tRegister books = reg.Read();
    const QList<std::tuple<qint64, double, double, double>> expected{
        {q0, 12.5, 14.55, 12.40}, {q1, 4.2, 0.35, 0.0}, {q8, 2.8, 0.05, 0.0}};
    for (const auto &[point, charge, add, recover] : expected) {
        const tGasTotals totals = books.Totals(point);
        QVERIFY(qFuzzyCompare(1 + totals.ChargeKg, 1 + charge));
        QVERIFY2(qFuzzyCompare(1 + totals.AddedKg, 1 + add), qPrintable(QString::number(totals.AddedKg)));
        QVERIFY(qFuzzyCompare(1 + totals.RecoveredKg, 1 + recover));
    }
    const tGasTotals bayTotals = books.ObjectTotals(bay);
    QVERIFY(qFuzzyCompare(bayTotals.ChargeKg, 19.5));
    QVERIFY(qFuzzyCompare(bayTotals.AddedKg, 14.95));
    QVERIFY(qFuzzyCompare(bayTotals.RecoveredKg, 12.40));
    QCOMPARE(books.PointsOf(bay).size(), 3);

    // The correction keeps both versions visible, the corrected one naming its successor and the reason.
    const QList<const tGasEntry *> history = books.GasHistory(corrected - 1);
    QCOMPARE(history.size(), 2);
    QCOMPARE(history[0]->Row.CorrectedBy, corrected);
    QCOMPARE(history[1]->Row.Corrects, history[0]->Row.Id);
    QCOMPARE(history[1]->Row.Reason, QStringLiteral("Waage falsch abgelesen"));
    QVERIFY(history[1]->Row.Current());
    // A corrected version is not corrected again.
    QVERIFY_THROWS_EXCEPTION(eArchiveError, reg.Write(Gas(q1, added, 0.4, QDate(2022, 2, 2)), history[0]->Row.Id,
                                                      QStringLiteral("noch einmal")));

    QStringList acts;
    for (const tJournalEntry &entry : archive.Journal())
        acts << entry.Act;
    QCOMPARE(acts.count(QStringLiteral("register")), 12);
    QCOMPARE(acts.count(QStringLiteral("correct")), 1);
    QCOMPARE(acts.count(QStringLiteral("delete")), 1);
    const tJournalCheck check = archive.CheckJournal();
    QVERIFY2(check.Sound(), qPrintable(check.Texts().join(QLatin1Char('\n'))));
}

void TestEquipmentRegister::refusals_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("told");
    QTest::newRow("no kg") << "kg 0" << "über 0 kg";
    QTest::newRow("negative kg") << "kg -1" << "über 0 kg";
    QTest::newRow("endless kg") << "kg inf" << "über 0 kg";
    QTest::newRow("future") << "future" << "Zukunft";
    QTest::newRow("no company") << "no company" << "Unternehmen";
    QTest::newRow("gas into a line") << "line" << "kein SF6-Gasraum";
    QTest::newRow("no such point") << "point 99" << "keine Messstelle 99";
    QTest::newRow("correction without reason") << "no reason" << "Grund";
    QTest::newRow("alarm above rated") << "alarm" << "Alarmdichte";
    QTest::newRow("young deletion once") << "delete" << "zweimal";
}

void TestEquipmentRegister::refusals()
{
    QFETCH(QString, entry);
    QFETCH(QString, told);
    tLogArchive archive(Location(QStringLiteral("SQLite"), QStringLiteral("refusals-%1").arg(QTest::currentDataTag())));
    tEquipmentRegister reg(archive);
    const qint64 site = reg.Write(tRegisterSite{{}, QStringLiteral("Werk"), {}, {}});
    const qint64 object = reg.Write(tRegisterObject{{}, site, QStringLiteral("bay"), QStringLiteral("Feld 1"), {}});
    const qint64 point = reg.Write(Compartment(object, "Q0", 10));
    tMeasuringPoint line;
    line.ObjectId = object;
    line.Kind = QStringLiteral("line");
    line.Name = QStringLiteral("Gasleitung");
    line.VolumeLitres = 120;
    const qint64 lineId = reg.Write(line);
    const qint64 kept = reg.Write(Gas(point, tGasEntry::Added, 1, QDate(2024, 1, 1)));
    const qsizetype entries = archive.Journal().size();
    QString message;
    try {
        tGasEntry gas = Gas(point, tGasEntry::Added, 1, QDate(2024, 1, 1));
        if (entry.startsWith(u"kg "))
            gas.Kg = entry.mid(3).toDouble();
        if (entry == u"future")
            gas.Date = QDate::currentDate().addDays(3);
        if (entry == u"no company")
            gas.Company = QStringLiteral("  ");
        if (entry == u"line")
            gas.PointId = lineId;
        if (entry == u"point 99")
            gas.PointId = 99;
        if (entry == u"alarm") {
            tMeasuringPoint wrong = Compartment(object, "Q9", 5);
            wrong.AlarmDensity = 40;
            reg.Write(wrong);
        } else if (entry == u"delete") {
            reg.Delete(QStringLiteral("gas"), kept, {QStringLiteral("Irrtum"), false});
        } else {
            reg.Write(gas, entry == u"no reason" ? kept : 0);
        }
    } catch (const eArchiveError &error) {
        message = error.Message();
    }
    QVERIFY2(message.contains(told), qPrintable(message));
    // Nothing was written.
    QCOMPARE(archive.Journal().size(), entries);
}

// The leak rate over the years and the day the density would reach the alarm level, by hand: rated 38 kg/m³,
// alarm 34.2 kg/m³, so 10 % of the rated density may go.
void TestEquipmentRegister::leakRateTrend_data()
{
    QTest::addColumn<QList<tLeakCheck>>("checks");
    QTest::addColumn<QDate>("filled");
    QTest::addColumn<QDate>("alarm");
    QTest::addColumn<double>("slope");
    // 0.5 %/year from 1.1.2024 at the rated density: 10 % take 20 years = 7305 days (5 leap days): 1.1.2044.
    QTest::newRow("one check") << QList<tLeakCheck>{Check(QDate(2024, 1, 1), 0.5)} << QDate() << QDate(2044, 1, 1)
                               << qQNaN();
    // 1 %/year, counted from the filling on 1.1.2022: 10 years = 3652.5 days, the first whole day 3653: 2.1.2032.
    QTest::newRow("after a filling") << QList<tLeakCheck>{Check(QDate(2020, 1, 1), 1.0)} << QDate(2022, 1, 1)
                                     << QDate(2032, 1, 2) << qQNaN();
    // Measured 35.15 kg/m³ on 1.1.2024 at 1 %/year: 1 - 34.2/35.15 = 2.7027 % go in 2.7027 years = 987.2 days,
    // the first whole day 988: 15.9.2026.
    QTest::newRow("measured density") << QList<tLeakCheck>{Check(QDate(2024, 1, 1), 1.0, 35.15)} << QDate()
                                      << QDate(2026, 9, 15) << qQNaN();
    // Rising by 1 %/year on 2.1.2023, 2.1.2024 and 1.1.2025, 365 days apart each (0.99932 years of 365.25 days):
    // the line through them rises b = 1.000684 %/year a year and gives 3 %/year on 1.1.2025, when 37.24 kg/m³ were
    // measured. 1 - 34.2/37.24 = 8.16327 % go when 3 T + b T²/2 = 8.16327: T = (-3 + √(9 + 2 b · 8.16327)) / b
    // = 2.03227 years = 742.3 days, the first whole day 743: 14.1.2027.
    QTest::newRow("rising") << QList<tLeakCheck>{Check(QDate(2023, 1, 2), 1.0), Check(QDate(2024, 1, 2), 2.0),
                                                 Check(QDate(2025, 1, 1), 3.0, 37.24)}
                            << QDate() << QDate(2027, 1, 14) << 1.0;
    // Falling to nothing before the alarm: never.
    QTest::newRow("falling") << QList<tLeakCheck>{Check(QDate(2022, 1, 1), 0.6), Check(QDate(2023, 1, 1), 0.4),
                                                  Check(QDate(2024, 1, 1), 0.2)}
                             << QDate() << QDate() << -0.2;
    // At the alarm level already: the day it was measured.
    QTest::newRow("below the alarm") << QList<tLeakCheck>{Check(QDate(2024, 6, 1), 2.0, 34.0)} << QDate()
                                     << QDate(2024, 6, 1) << qQNaN();
}

void TestEquipmentRegister::leakRateTrend()
{
    QFETCH(QList<tLeakCheck>, checks);
    QFETCH(QDate, filled);
    QFETCH(QDate, alarm);
    QFETCH(double, slope);
    tMeasuringPoint point = Compartment(1, "Q0", 10);
    point.AlarmDensity = 34.2;
    QList<const tLeakCheck *> checkList;
    for (const tLeakCheck &check : checks)
        checkList << &check;
    const tGasEntry filling = Gas(1, tGasEntry::Added, 0.5, filled);
    QList<const tGasEntry *> gas;
    if (filled.isValid())
        gas << &filling;
    const tLeakRateTrend trend = tLeakRateTrend::Of(point, checkList, gas);
    QCOMPARE(trend.AlarmDate, alarm.isValid() ? std::optional<QDate>(alarm) : std::nullopt);
    QCOMPARE(trend.SlopePerYear.has_value(), !qIsNaN(slope));
    if (trend.SlopePerYear)
        QVERIFY2(qAbs(*trend.SlopePerYear - slope) < 0.01, qPrintable(QString::number(*trend.SlopePerYear)));
    QCOMPARE(trend.Years.size(), checks.size());
}

// A log proposes its measuring point by the instrument's tag; the newest assignment counts.
void TestEquipmentRegister::logsAreAssignedToTheirPoint()
{
    tLogArchive archive(Location(QStringLiteral("PostgreSQL"), QString()));
    tEquipmentRegister reg(archive);
    const qint64 site = reg.Write(tRegisterSite{{}, QStringLiteral("Werk"), {}, {}});
    const qint64 object = reg.Write(tRegisterObject{{}, site, QStringLiteral("bay"), QStringLiteral("Feld 1"), {}});
    const qint64 q1 = reg.Write(Compartment(object, "Q1", 4.2, "Q1-Feld1 "));
    const tRawLog log = VorlaLog("q1-feld1");
    tLogHeaderInfo header;
    tLogValueLists lists;
    log.Rebuild(header, lists);
    const tArchivedInstrument instrument =
        tArchivedInstrument{tDevice::VorlaSF6, QStringLiteral("RXD-700-M"), QStringLiteral("70001234"), {}, {}}
            .WithRecordedTag(header);
    const qint64 id = archive.Store(tArchiveEntry::FromDownload(instrument, 1, header, lists, log), log).Id;
    QCOMPARE(reg.Read().ProposedPoint(instrument.Tag), q1);
    reg.Assign(id, q1);
    QCOMPARE(reg.Read().LogsOf(q1), QList<qint64>{id});
    reg.Assign(id, 0);
    QVERIFY(reg.Read().LogsOf(q1).isEmpty());
    QVERIFY_THROWS_EXCEPTION(eArchiveError, reg.Assign(id + 1, q1));
    QVERIFY(archive.CheckJournal().Sound());
}

QTEST_GUILESS_MAIN(TestEquipmentRegister)
#include "TestEquipmentRegister.moc"

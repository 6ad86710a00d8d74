// Calibration checks in the archive on both engines (PostgreSQL as the program's restricted role): each kept as a
// new row with its journal entry and a number no other check has, the history oldest first with the drift of the
// error as found, every instrument's latest check, the undoing journalled, a certificate changed behind the
// program's back told, and an archive of the schema before the checks taken on.

#include "archive/ArchiveSchema.h"
#include "report/KeptCalibrations.h"
#include "tests/support/RestrictedRole.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

namespace
{
tCalibrationRecord Check(const QString &pSerial, double pOffset, const QDateTime &pFinished)
{
    tCalibrationRecord record;
    record.Instrument.Family = tDevice::Tesmo;
    record.Instrument.Model = QStringLiteral("HTM4100");
    record.Instrument.Serial = pSerial;
    record.Figures = {QStringLiteral("bar"), 0, 16, 0.04, 0.0001, 0.002, tDecisionRule::SimpleAcceptance};
    const QList<double> nominal{0, 8, 16};
    for (int i = 0; i < 3; ++i) {
        tCalibrationReading reading;
        reading.Point = i;
        reading.Reference = nominal[i];
        reading.Instrument = nominal[i] + pOffset;
        record.AsFound.Readings << reading;
    }
    record.AsFound.Result = tCalibrationCheck::Evaluate(nominal, record.AsFound.Readings, record.Figures);
    record.Adjustment.OldOffset = 0.01;
    record.Adjustment.OldSpan = 1.001;
    record.Adjustment.NewOffset = -pOffset;
    record.Adjustment.NewSpan = 1;
    record.Adjustment.Written = true;
    record.Finished = pFinished;
    record.IntervalDays = 180;
    return record;
}
} // namespace

class TestKeptCalibrations : public QObject
{
    Q_OBJECT

private slots:
    void keptAndListed_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("SQLite") << "SQLite";
        QTest::newRow("PostgreSQL") << "PostgreSQL";
    }

    void keptAndListed()
    {
        QFETCH(QString, engine);
        tArchiveLocation location;
        if (engine == u"SQLite") {
            location.Kind = tArchiveLocation::SQLite;
            location.Path = mDir.filePath(QStringLiteral("kept.sqlite"));
        } else {
            const QString started = mServer.Start();
            QVERIFY2(started.isEmpty(), qPrintable(started));
            QString error;
            location = RestrictedArchive(mServer, QStringLiteral("velk_program"), error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        tLogArchive archive(location);
        const QDateTime day(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        auto pdf = [](const QString &pNumber) { return QByteArray("%PDF certificate ") + pNumber.toUtf8(); };
        const tKeptCalibration first = tKeptCalibrations::Keep(archive, Check(QStringLiteral("41001234"), 0.03, day), pdf);
        const tKeptCalibration second =
            tKeptCalibrations::Keep(archive, Check(QStringLiteral("41001234"), 0.05, day.addSecs(3600)), pdf);
        const tKeptCalibration other = tKeptCalibrations::Keep(archive, Check(QStringLiteral("41009999"), 0.01, day), pdf);
        // Two checks of one instrument on one day: two numbers.
        QCOMPARE(first.Number, QStringLiteral("41001234-20260302-1"));
        QCOMPARE(second.Number, QStringLiteral("41001234-20260302-2"));
        QCOMPARE(other.Number, QStringLiteral("41009999-20260302-1"));
        QCOMPARE(first.Pdf, pdf(first.Number));

        const QList<tKeptCalibration> history = tKeptCalibrations::History(archive, tDevice::Tesmo, QStringLiteral("41001234"));
        QCOMPARE(history.size(), 2);
        QCOMPARE(history[0].Id, first.Id);
        QVERIFY(std::abs(history[0].AsFoundLargestError() - 0.03) < 1e-12);
        QVERIFY(std::abs(history[1].AsFoundLargestError() - 0.05) < 1e-12);
        QCOMPARE(history[1].NextDue, day.date().addDays(180));
        QCOMPARE(history[1].Verdict, QStringLiteral("fail"));
        QVERIFY(history[1].Adjusted);
        const auto before = history[1].AdjustmentBefore();
        QVERIFY(before && before->first == 0.01 && before->second == 1.001);
        QCOMPARE(tKeptCalibrations::Latest(archive).size(), 2);

        tKeptCalibrations::JournalUndo(archive, second, QStringLiteral("offset -0.05 -> 0.01 bar"));
        const QList<tJournalEntry> journal = archive.Journal(4);
        QCOMPARE(journal.last().Act, QStringLiteral("undo-adjustment"));
        QCOMPARE(journal.last().SubjectId, second.Id);
        QCOMPARE(journal[journal.size() - 2].Act, QStringLiteral("calibration"));
        QVERIFY(archive.CheckJournal().Sound());
        QVERIFY(!tKeptCalibrations::Load(archive, second.Id)->Damaged);
        QVERIFY(!tKeptCalibrations::Load(archive, 999999));
    }

    // The drift from check to check in the later check's unit: an instrument whose unit was changed in between
    // drifts by its earlier error converted, by nothing where the units do not convert.
    void driftInTheLaterUnit_data()
    {
        QTest::addColumn<QString>("unitBefore");
        QTest::addColumn<double>("errorBefore");
        QTest::addColumn<QString>("unitAfter");
        QTest::addColumn<double>("errorAfter");
        QTest::addColumn<double>("drift"); // NaN: none
        QTest::newRow("same unit") << "bar" << 0.03 << "bar" << 0.05 << 0.02;
        QTest::newRow("bar, then mbar") << "bar" << 0.03 << "mbar" << 50.0 << 20.0;
        QTest::newRow("kPa, then bar") << "kPa" << 2.0 << "bar" << 0.01 << -0.01;
        QTest::newRow("same non-pressure unit") << "kg/m³" << 0.2 << "kg/m³" << 0.1 << -0.1;
        QTest::newRow("no conversion") << "bar" << 0.03 << "kg/m³" << 0.1 << std::nan("");
    }

    void driftInTheLaterUnit()
    {
        QFETCH(QString, unitBefore);
        QFETCH(double, errorBefore);
        QFETCH(QString, unitAfter);
        QFETCH(double, errorAfter);
        QFETCH(double, drift);
        auto kept = [](const QString &pUnit, double pError) {
            tKeptCalibration check;
            check.Record = QJsonObject{{QStringLiteral("unit"), pUnit},
                                       {QStringLiteral("asFound"), QJsonObject{{QStringLiteral("largestError"), pError}}}};
            return check;
        };
        const QList<double> drifts = tKeptCalibrations::Drift({kept(unitBefore, errorBefore), kept(unitAfter, errorAfter)});
        QCOMPARE(drifts.size(), 2);
        QVERIFY(std::isnan(drifts[0]));
        if (std::isnan(drift))
            QVERIFY2(std::isnan(drifts[1]), qPrintable(QString::number(drifts[1])));
        else
            QVERIFY2(std::abs(drifts[1] - drift) < 1e-9, qPrintable(QString::number(drifts[1])));
    }

    // A certificate changed behind the program's back is no longer what was kept, and the journal says so.
    void changedCertificateIsTold()
    {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mDir.filePath(QStringLiteral("changed.sqlite"));
        qint64 id = 0;
        {
            tLogArchive archive(location);
            id = tKeptCalibrations::Keep(archive, Check(QStringLiteral("41001234"), 0.03, QDateTime::currentDateTimeUtc()),
                                         [](const QString &) { return QByteArray("%PDF one"); })
                     .Id;
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("behind"));
            db.setDatabaseName(location.Path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("UPDATE calibrations SET pdf = x'2550444620747770' WHERE id = %1").arg(id)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("behind"));
        tLogArchive archive(location);
        QVERIFY(tKeptCalibrations::Load(archive, id)->Damaged);
        QVERIFY(!archive.CheckJournal().Sound());
    }

    // An archive of the schema before the checks (4) gets their table when it is opened, and keeps them.
    void archiveOfTheSchemaBefore()
    {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mDir.filePath(QStringLiteral("older.sqlite"));
        { tLogArchive made(location); }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(location.Path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // What later steps added: the calibrations, the recording sets' column and the clocks' offsets.
            QVERIFY(query.exec(QStringLiteral("DROP TABLE calibrations")));
            QVERIFY(query.exec(QStringLiteral("DROP INDEX logs_recording_set")));
            QVERIFY(query.exec(QStringLiteral("ALTER TABLE logs DROP COLUMN recording_set")));
            QVERIFY(query.exec(QStringLiteral("ALTER TABLE logs DROP COLUMN clock_offset")));
            QVERIFY(query.exec(QStringLiteral("UPDATE archive_schema SET version = 4")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        tLogArchive archive(location);
        const tKeptCalibration kept = tKeptCalibrations::Keep(
            archive, Check(QStringLiteral("41001234"), 0.03, QDateTime::currentDateTimeUtc()),
            [](const QString &) { return QByteArray("%PDF"); });
        QVERIFY(kept.Id > 0);
        QVERIFY(archive.CheckJournal().Sound());
    }

private:
    QTemporaryDir mDir;
    tPostgresServer mServer;
};

QTEST_GUILESS_MAIN(TestKeptCalibrations)
#include "TestKeptCalibrations.moc"

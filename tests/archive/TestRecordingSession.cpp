// A recording of the live values with its failures, against the real engines: a CSV file and the archive's copy
// in an SQLite file limited by the file size limit, and a PostgreSQL server of the test's own that restarts or goes
// down while the recording runs.

#include "archive/RecordingSession.h"
#include "export/CsvExportSettings.h"
#include "export/LiveRecorder.h"
#include "export/RecordedLog.h"
#include "tests/support/PostgresServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

using tPart = tRecordingSession::tPart;

const QString cBar = QStringLiteral("bar");
const QString cPsi = QStringLiteral("psi");
const QString cCelsius = QStringLiteral("°C");

tArchivedInstrument Instrument()
{
    return {tDevice::Tesmo, QStringLiteral("HTM4100"), QStringLiteral("41001234"), {}, {}};
}

// Reading pIndex at two a second from 13.12.2026 10:00.
tLiveSample Reading(qint64 pIndex)
{
    return {EncodeDate(2026, 12, 13) + (36000.0 + 0.5 * double(pIndex)) / 86400.0, 1.0 + 0.001 * double(pIndex % 10),
            21.0};
}

// The rows of each stored log, in the order of pIds.
QList<qint64> RowsOf(const tArchiveLocation &pLocation, const QList<qint64> &pIds)
{
    tLogArchive archive(pLocation);
    QList<qint64> rows;
    for (const qint64 id : pIds) {
        const std::optional<tArchivedLog> log = archive.Load(id);
        rows << (log && !log->Damaged ? log->Entry.Rows : -1);
    }
    return rows;
}
} // namespace

class TestRecordingSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void eitherPartFailsAlone();
    void storedAcrossServerRestarts();
    void serverThatStaysDown();

private:
    std::unique_ptr<tRecordingSession> Session(QList<tPart> &pTold, const QString &pCsv,
                                               const tArchiveLocation &pArchive) const;

    QTemporaryDir mFolder;
    tPostgresServer mServer;
};

void TestRecordingSession::initTestCase()
{
    QVERIFY(mFolder.isValid());
    const QString error = mServer.Start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A recording into the file pCsv and the archive at pArchive; the parts that fail are noted in pTold.
std::unique_ptr<tRecordingSession> TestRecordingSession::Session(QList<tPart> &pTold, const QString &pCsv,
                                                                 const tArchiveLocation &pArchive) const
{
    auto session = std::make_unique<tRecordingSession>(
        [&pTold](tPart pPart, const eException &) { pTold << pPart; });
    const bool csv = session->RecordCsv([&] {
        return std::make_unique<tLiveRecorder>(pCsv, tCsvExportSettings::Defaults(), QLocale(QLocale::German), cBar,
                                               cCelsius);
    });
    const bool archived = session->KeepInArchive([&] { return std::make_unique<tLogArchive>(pArchive); }, Instrument,
                                                 500, mFolder.filePath(QStringLiteral("spool")));
    return csv && archived ? std::move(session) : nullptr;
}

// Under the file size limit the file fails first (its lines are longer than the spool's rows): the archive's copy
// goes on. Then the spool fails too: what it holds up to there is stored at once. Each failure told once; the file
// ends on a complete line.
void TestRecordingSession::eitherPartFailsAlone()
{
    std::signal(SIGXFSZ, SIG_IGN);
    constexpr qint64 cSpoolRows = 8192;
    constexpr rlim_t cLimit = rlim_t(cSpoolRows * RecordedLog::cRowBytes);
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = mFolder.filePath(QStringLiteral("limited.sqlite"));
    const QString file = mFolder.filePath(QStringLiteral("limited.csv"));
    QList<tPart> told;
    const std::unique_ptr<tRecordingSession> session = Session(told, file, location);
    QVERIFY(session);

    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit = before;
    limit.rlim_cur = cLimit;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    qint64 index = 0;
    qint64 csvFailedAt = -1;
    // A silence now and then writes the file out at once.
    for (; session->IsRunning() && index < 2 * cSpoolRows; ++index) {
        if (index % 500 == 499)
            session->AddGap(Reading(index).Time);
        else
            session->Add(Reading(index), cBar, cCelsius, 1);
        if (csvFailedAt < 0 && !session->Csv()) {
            csvFailedAt = index;
            QVERIFY(session->IsArchiving());
        }
    }
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
    session->Finish();

    QCOMPARE(told, (QList<tPart>{tPart::Csv, tPart::Archive}));
    QVERIFY2(csvFailedAt > 0 && csvFailedAt < index, qPrintable(QString::number(csvFailedAt)));
    QVERIFY(!session->CsvFailure().isEmpty());
    QVERIFY(!session->ArchiveFailure().isEmpty());
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.size() <= qsizetype(cLimit));
    QVERIFY2(bytes.endsWith(";\r\n"), bytes.right(60).constData());
    // Every row the spool took is in the archive.
    QCOMPARE(RowsOf(location, session->Stored()), QList<qint64>{cSpoolRows});
}

// The server restarts twice while the recording runs, once before a change of unit ends a stretch and once before
// the end: each store goes through on a connection opened afresh, nothing is told and nothing lost.
void TestRecordingSession::storedAcrossServerRestarts()
{
    QList<tPart> told;
    const std::unique_ptr<tRecordingSession> session =
        Session(told, mFolder.filePath(QStringLiteral("restarts.csv")), mServer.Location());
    QVERIFY(session);
    for (qint64 i = 0; i < 10; ++i)
        session->Add(Reading(i), cBar, cCelsius, 1);
    QCOMPARE(mServer.Restart(), QString());
    for (qint64 i = 10; i < 30; ++i)
        session->Add(Reading(i), cPsi, cCelsius, 1);
    QCOMPARE(mServer.Restart(), QString());
    session->Finish();
    QCOMPARE(told, QList<tPart>());
    QCOMPARE(RowsOf(mServer.Location(), session->Stored()), (QList<qint64>{10, 20}));
}

// A server that does not come back: the copy gives up after one more try, told once; the file is complete.
void TestRecordingSession::serverThatStaysDown()
{
    QList<tPart> told;
    const QString file = mFolder.filePath(QStringLiteral("down.csv"));
    const std::unique_ptr<tRecordingSession> session = Session(told, file, mServer.Location());
    QVERIFY(session);
    for (qint64 i = 0; i < 10; ++i)
        session->Add(Reading(i), cBar, cCelsius, 1);
    QCOMPARE(mServer.StopFast(), QString());
    session->Finish();
    QCOMPARE(mServer.StartAgain(), QString());
    QCOMPARE(told, QList<tPart>{tPart::Archive});
    QVERIFY(session->Stored().isEmpty());
    QVERIFY(session->CsvFailure().isEmpty());
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count("\r\n"), 11);
}

QTEST_GUILESS_MAIN(TestRecordingSession)
#include "TestRecordingSession.moc"

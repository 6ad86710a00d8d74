// The trend of the live values fed by hand: what it shows of them, and its recording.

#include "archive/LogArchive.h"
#include "core/DateTime.h"
#include "export/CsvExportSettings.h"
#include "tests/support/ArchiveLock.h"
#include "tests/support/MainThreadGaps.h"
#include "export/Workbook.h"
#include "ui/trend/LiveTrend.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {
const QString cBar = QStringLiteral("bar");
const QString cCelsius = QStringLiteral("°C");

// Reading pIndex, half a second apart.
tLiveSample Reading(int pIndex, double pPressure)
{
    return {EncodeDate(2026, 12, 13) + EncodeTime(10, 0, 0, 0) + pIndex * 0.5 / cSecondsPerDay, pPressure, 21.0};
}
} // namespace

class TestLiveTrend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void windowFollowsTheNewestValues();
    void pauseAndNavigationHoldTheView();
    void gapsMarksAndStatistics();
    void ringBoundsTheCurveNotTheRecording();
    void recordingThatFailsIsToldAndValuesGoOn();
    void recordingAsAWorkbook();
    void recordingIsStoredInTheArchive();
    void fileThatFailsLeavesTheArchiveCopyRunning();
    void recordingEndsWhileTheArchiveIsLocked();
};

void TestLiveTrend::windowFollowsTheNewestValues()
{
    tLiveTrend trend;
    trend.resize(700, 300);
    trend.show();
    for (int i = 0; i < 1000; ++i) // 500 s
        trend.AddSample(Reading(i, i), cBar, cCelsius);
    tTrendChart *chart = trend.Chart();
    // Five minutes are the last 600 readings (the one taken right at the window's start may fall either side).
    QCOMPARE(trend.Window(), 300);
    QCOMPARE(chart->ViewLast(), 1000.0);
    QVERIFY2(std::abs(chart->ViewFirst() - 399.5) <= 0.5, qPrintable(QString::number(chart->ViewFirst())));
    trend.SetWindow(60);
    QVERIFY2(std::abs(chart->ViewFirst() - 879.5) <= 0.5, qPrintable(QString::number(chart->ViewFirst())));
    trend.findChild<QComboBox *>("cmbTrendWindow")->setCurrentIndex(4); // everything
    QCOMPARE(trend.Window(), 0);
    QCOMPARE(chart->ViewFirst(), 0.0);
    QVERIFY(QTest::qWaitForWindowExposed(&trend));
    chart->repaint();
    // Everything on a plot narrower than the readings: one reading moves nothing yet, the second fills a column.
    QVERIFY(chart->PlotRect().width() > 501 && chart->PlotRect().width() < 1000);
    trend.AddSample(Reading(1000, 1000), cBar, cCelsius);
    QCOMPARE(chart->ViewLast(), 1000.0);
    trend.AddSample(Reading(1001, 1001), cBar, cCelsius);
    QCOMPARE(chart->ViewLast(), 1002.0);
    chart->repaint();
    QVERIFY(chart->DrawnColumns() > 0);
    QCOMPARE(chart->PressureCaption(), QStringLiteral("Druck / bar"));
}

void TestLiveTrend::pauseAndNavigationHoldTheView()
{
    tLiveTrend trend;
    trend.resize(600, 300);
    trend.show();
    for (int i = 0; i < 200; ++i)
        trend.AddSample(Reading(i, i), cBar, cCelsius);
    trend.SetWindow(60);
    tTrendChart *chart = trend.Chart();
    QVERIFY(std::abs(chart->ViewFirst() - 79.5) <= 0.5);
    // The user zooms with the wheel: the view stays where the user put it while values come.
    QVERIFY(QTest::qWaitForWindowExposed(&trend));
    chart->repaint();
    QWheelEvent wheel(chart->PlotRect().center(), chart->mapToGlobal(chart->PlotRect().center()), {}, {0, 120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &wheel);
    QVERIFY(trend.IsPaused());
    const double first = chart->ViewFirst(), last = chart->ViewLast();
    QVERIFY(last - first < 121);
    for (int i = 200; i < 220; ++i)
        trend.AddSample(Reading(i, i), cBar, cCelsius);
    QCOMPARE(chart->ViewFirst(), first);
    QCOMPARE(chart->ViewLast(), last);
    QCOMPARE(trend.Values().Size(), 220);
    // "Weiter": the newest values again.
    auto *pause = trend.findChild<QToolButton *>("btnTrendPause");
    QCOMPARE(pause->text(), QStringLiteral("Weiter"));
    pause->click();
    QVERIFY(!trend.IsPaused());
    QCOMPARE(chart->ViewLast(), 220.0);
    QCOMPARE(pause->text(), QStringLiteral("Anhalten"));
}

void TestLiveTrend::gapsMarksAndStatistics()
{
    tLiveTrend trend;
    trend.resize(600, 300);
    trend.show();
    trend.SetWindow(0);
    trend.AddSample(Reading(0, 1.0), cBar, cCelsius);
    trend.AddSample(Reading(1, 3.0), cBar, cCelsius);
    // A silence is one gap however long it lasts; the curve breaks there.
    trend.AddGap(Reading(2, 0).Time);
    trend.AddGap(Reading(3, 0).Time);
    trend.AddSample(Reading(4, 2.0), cBar, cCelsius);
    trend.AddMark(tLiveTrend::tMarkKind::Zero, Reading(4, 0).Time);
    trend.AddMark(tLiveTrend::tMarkKind::ClearPeaks, Reading(4, 0).Time);
    QCOMPARE(trend.Values().Size(), 4);
    QVERIFY(trend.Values().At(2).IsGap());
    QVERIFY(QTest::qWaitForWindowExposed(&trend));
    trend.Chart()->repaint();
    QCOMPARE(trend.Chart()->DrawnMarks(), 2);
    QCOMPARE(trend.Chart()->Marks().first().Text, QStringLiteral("Null"));
    // The gap row reads as no value under the pointer; the statistics leave it out.
    QCOMPARE(trend.StatisticsText(),
             QStringLiteral("Seit Beginn (3 Werte): Druck: Min. 1,0000 · Max. 3,0000 · Mittel 2,0000 bar\n"
                            "Temperatur: Min. 21,00 · Max. 21,00 · Mittel 21,00 °C"));
    // Another unit: the curve starts anew, its axis named after the new unit.
    trend.AddSample(Reading(5, 14.5), QStringLiteral("psi"), cCelsius);
    QCOMPARE(trend.Values().Size(), 1);
    QCOMPARE(trend.Chart()->PressureCaption(), QStringLiteral("Druck / psi"));
    // An SF6 instrument names its main value.
    trend.AddSample(Reading(6, 6.0), QStringLiteral("kg/m³"), cCelsius, QStringLiteral("SF6-Dichte"));
    QCOMPARE(trend.Chart()->PressureCaption(), QStringLiteral("SF6-Dichte / kg/m³"));
}

void TestLiveTrend::ringBoundsTheCurveNotTheRecording()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("trend.csv"));
    tLiveTrend trend(nullptr, 100);
    trend.AddSample(Reading(0, 0), cBar, cCelsius);
    QVERIFY(trend.StartRecording(file, tCsvExportSettings::Defaults()));
    QVERIFY(trend.findChild<QLabel *>("lblRecording")->text().contains(QStringLiteral("trend.csv")));
    for (int i = 1; i <= 1000; ++i)
        trend.AddSample(Reading(i, i), cBar, cCelsius);
    QCOMPARE(trend.Values().Size(), 100);
    QCOMPARE(trend.Values().At(0).Pressure, 901.0);
    // The chart's rows follow the ring within its slack.
    QVERIFY(trend.Chart()->ViewLast() <= 110);
    trend.StopRecording();
    QVERIFY(!trend.IsRecording());
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QCOMPARE(bytes.count("\r\n"), 1001);
    QVERIFY(bytes.endsWith("13.12.2026 10:08:20.000;1000,00000;21,00000;\r\n"));
}

// "Aufzeichnen" into a workbook: it is put in place, complete, when the recording ends, and not before.
void TestLiveTrend::recordingAsAWorkbook()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("trend.xlsx"));
    tLiveTrend trend;
    trend.AddSample(Reading(0, 0), cBar, cCelsius);
    QVERIFY(trend.StartRecording(file, tCsvExportSettings::Defaults(), true));
    for (int i = 1; i <= 300; ++i)
        trend.AddSample(Reading(i, i), cBar, cCelsius);
    QVERIFY(trend.findChild<QLabel *>("lblRecording")->text().contains(QStringLiteral("trend.xlsx (300 Zeilen)")));
    QVERIFY(!QFileInfo::exists(file));
    trend.StopRecording();
    QCOMPARE(trend.RecordingFailure(), QString());
    tWorkbook::Check(QFile::encodeName(file), file);
}

void TestLiveTrend::recordingThatFailsIsToldAndValuesGoOn()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    tLiveTrend trend;
    trend.AddSample(Reading(0, 1.0), cBar, cCelsius);
    QSignalSpy changed(&trend, &tLiveTrend::RecordingChanged);
    QVERIFY(!trend.StartRecording(QStringLiteral("/dev/full"), tCsvExportSettings::Defaults()));
    const QString diskFull =
        QStringLiteral("Die Datei \"/dev/full\" kann nicht geschrieben werden. Der Datenträger ist voll.");
    QCOMPARE(trend.RecordingFailure(), diskFull);
    QCOMPARE(trend.findChild<QLabel *>("lblRecording")->text(),
             QStringLiteral("Aufzeichnung abgebrochen: Die Datei \"/dev/full\" kann nicht geschrieben werden. "
                            "Der Datenträger ist voll."));
    QVERIFY(!trend.findChild<QToolButton *>("btnRecord")->isChecked());
    trend.AddSample(Reading(1, 2.0), cBar, cCelsius);
    QCOMPARE(trend.Values().Size(), 2);
    QVERIFY(changed.isEmpty() || !changed.last().first().toBool());
}

void TestLiveTrend::recordingIsStoredInTheArchive()
{
    QTemporaryDir folder;
    qputenv("XDG_CACHE_HOME", folder.filePath(QStringLiteral("cache")).toUtf8());
    struct tRun
    {
        QList<qint64> Ids;
        QString Label;
        QString LabelWhileRecording;
        qint64 Lines = 0;
    };
    const auto run = [&](const QString &pArchive) {
        qputenv("VELKQVT_ARCHIVE", pArchive.toUtf8());
        tLiveTrend trend;
        trend.SetArchiving(
            [] {
                tArchivedInstrument instrument;
                instrument.Family = tDevice::Tesmo;
                instrument.Model = QStringLiteral("HTM4100");
                instrument.Serial = QStringLiteral("41001234");
                return instrument;
            },
            500);
        trend.AddSample(Reading(0, 1.0), cBar, cCelsius);
        const QString file = folder.filePath(QStringLiteral("live.csv"));
        trend.StartRecording(file, tCsvExportSettings::Defaults());
        // The archive's copy is opened on the archive's thread.
        WaitForArchiveThread();
        const QString whileRecording = trend.findChild<QLabel *>("lblRecording")->text();
        for (int i = 1; i <= 20; ++i)
            trend.AddSample(Reading(i, 1.0 + i), cBar, cCelsius);
        trend.AddGap(Reading(21, 0).Time);
        trend.AddSample(Reading(22, 5.0), cBar, cCelsius);
        trend.StopRecording();
        WaitForArchiveThread();
        QFile csv(file);
        const qint64 lines = csv.open(QIODevice::ReadOnly) ? csv.readAll().count("\r\n") : -1;
        return tRun{trend.ArchivedRecording(), trend.findChild<QLabel *>("lblRecording")->text(), whileRecording, lines};
    };

    const QString archivePath = folder.filePath(QStringLiteral("archive.sqlite"));
    const tRun stored = run(archivePath);
    // The title, 21 values and the silence.
    QCOMPARE(stored.Lines, 23);
    const QList<qint64> &ids = stored.Ids;
    const QString &text = stored.Label;
    QCOMPARE(ids.size(), 1);
    QCOMPARE(text, QStringLiteral("Aufzeichnung im Log-Archiv abgelegt (ID %1)").arg(ids.first()));
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = archivePath;
    const std::optional<tArchivedLog> log = tLogArchive(location).Load(ids.first());
    QVERIFY(log && !log->Damaged);
    QCOMPARE(log->Entry.Origin, tLogOrigin::Recording);
    QCOMPARE(log->Entry.Instrument.Serial, QStringLiteral("41001234"));
    QCOMPARE(log->Entry.Rows, 22);

    // An archive that cannot be opened is told; the file is complete all the same.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const tRun refused = run(folder.filePath(QStringLiteral("file/archive.sqlite")));
    QCOMPARE(refused.Lines, 23);
    QVERIFY(refused.Ids.isEmpty());
    const QString &told = refused.Label;
    QVERIFY2(told.startsWith(QStringLiteral("nicht im Log-Archiv abgelegt: Log-Archiv ")), qPrintable(told));
    // Told when the recording starts, not only when it ends.
    QVERIFY2(refused.LabelWhileRecording.contains(QStringLiteral("nicht im Log-Archiv abgelegt: Log-Archiv ")),
             qPrintable(refused.LabelWhileRecording));
    QVERIFY2(!stored.LabelWhileRecording.contains(QStringLiteral("Log-Archiv")), qPrintable(stored.LabelWhileRecording));
    qputenv("VELKQVT_ARCHIVE", "off");
}

// The file fails in the middle (the file size limit): told at once, and the archive's copy goes on until the
// recording is stopped, so the archive holds every reading, as watch keeps them.
void TestLiveTrend::fileThatFailsLeavesTheArchiveCopyRunning()
{
    QTemporaryDir folder;
    qputenv("XDG_CACHE_HOME", folder.filePath(QStringLiteral("cache")).toUtf8());
    const QString archivePath = folder.filePath(QStringLiteral("archive.sqlite"));
    qputenv("VELKQVT_ARCHIVE", archivePath.toUtf8());
    std::signal(SIGXFSZ, SIG_IGN);
    tLiveTrend trend;
    trend.SetArchiving([] { return tArchivedInstrument{tDevice::Tesmo, QStringLiteral("HTM4100"), QStringLiteral("41001234"), {}, {}}; },
                       500);
    trend.AddSample(Reading(0, 1.0), cBar, cCelsius);
    QVERIFY(trend.StartRecording(folder.filePath(QStringLiteral("live.csv")), tCsvExportSettings::Defaults()));
    // The archive made on the archive's thread before the limit, which holds for every thread.
    WaitForArchiveThread();
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Room for fewer lines of the file than rows of the archive's copy (24 bytes each).
    rlimit limit = before;
    limit.rlim_cur = 2048;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    for (int i = 1; i <= 60; ++i)
        trend.AddSample(Reading(i, 1.0 + i), cBar, cCelsius);
    // The silence writes the file out at once: past the limit.
    trend.AddGap(Reading(61, 0).Time);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
    const auto *label = trend.findChild<QLabel *>("lblRecording");
    QVERIFY2(trend.RecordingFailure().contains(QStringLiteral("live.csv")), qPrintable(trend.RecordingFailure()));
    QVERIFY(trend.IsRecording());
    QVERIFY(trend.findChild<QToolButton *>("btnRecord")->isChecked());
    QVERIFY2(label->text().startsWith(QStringLiteral("● Aufzeichnung läuft nur noch für das Log-Archiv; die Datei ist "
                                                     "abgebrochen: ")),
             qPrintable(label->text()));
    for (int i = 62; i < 70; ++i)
        trend.AddSample(Reading(i, 1.0 + i), cBar, cCelsius);
    trend.StopRecording();
    WaitForArchiveThread();

    QVERIFY(!trend.IsRecording());
    const QList<qint64> ids = trend.ArchivedRecording();
    QCOMPARE(ids.size(), 1);
    QVERIFY2(label->text().startsWith(QStringLiteral("Aufzeichnung abgebrochen: ")), qPrintable(label->text()));
    QVERIFY2(label->text().endsWith(QStringLiteral("Aufzeichnung im Log-Archiv abgelegt (ID %1)").arg(ids.first())),
             qPrintable(label->text()));
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = archivePath;
    const std::optional<tArchivedLog> log = tLogArchive(location).Load(ids.first());
    QVERIFY(log && !log->Damaged);
    // 68 values and the silence.
    QCOMPARE(log->Entry.Rows, 69);
    qputenv("VELKQVT_ARCHIVE", "off");
}

// The recording ends while another program holds the archive: the file is complete at once, the page goes on and
// says that the recording is being stored, a new one waits; once the archive is let go the recording is kept there.
void TestLiveTrend::recordingEndsWhileTheArchiveIsLocked()
{
    // Long enough that a page waiting on the archive would show, well below the archive's time-out (10 s).
    constexpr int cHeldMs = 4000;
    QTemporaryDir folder;
    qputenv("XDG_CACHE_HOME", folder.filePath(QStringLiteral("cache")).toUtf8());
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = folder.filePath(QStringLiteral("archive.sqlite"));
    qputenv("VELKQVT_ARCHIVE", location.Path.toUtf8());
    tLiveTrend trend;
    trend.SetArchiving([] { return tArchivedInstrument{tDevice::Tesmo, QStringLiteral("HTM4100"), QStringLiteral("41001234"), {}, {}}; },
                       500);
    trend.AddSample(Reading(0, 1.0), cBar, cCelsius);
    const QString file = folder.filePath(QStringLiteral("live.csv"));
    QVERIFY(trend.StartRecording(file, tCsvExportSettings::Defaults()));
    for (int i = 1; i <= 20; ++i)
        trend.AddSample(Reading(i, 1.0 + i), cBar, cCelsius);
    WaitForArchiveThread();

    tArchiveLock lock(location);
    QVERIFY2(lock.Error().isEmpty(), qPrintable(lock.Error()));
    const tMainThreadGaps gaps;
    trend.StopRecording();
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The title and 20 values.
    QCOMPARE(csv.readAll().count("\r\n"), 21);
    const auto *label = trend.findChild<QLabel *>("lblRecording");
    const auto *button = trend.findChild<QToolButton *>("btnRecord");
    QVERIFY(trend.IsStoring());
    QCOMPARE(label->text(), QStringLiteral("Aufzeichnung wird im Log-Archiv abgelegt …"));
    QVERIFY(!button->isEnabled());
    QVERIFY(!trend.StartRecording(folder.filePath(QStringLiteral("next.csv")), tCsvExportSettings::Defaults()));
    // The values go on coming meanwhile.
    trend.AddSample(Reading(21, 5.0), cBar, cCelsius);
    QCOMPARE(trend.Values().Size(), 22);
    lock.ReleaseAfter(cHeldMs);
    WaitForArchiveThread();
    qInfo("recording ended while the archive is held: the longest the page's thread went without its timer %lld ms",
          gaps.Longest());
    QVERIFY2(gaps.Longest() < cHeldMs / 2, qPrintable(QString::number(gaps.Longest())));
    QVERIFY(!trend.IsStoring());
    const QList<qint64> ids = trend.ArchivedRecording();
    QCOMPARE(ids.size(), 1);
    QCOMPARE(label->text(), QStringLiteral("Aufzeichnung im Log-Archiv abgelegt (ID %1)").arg(ids.first()));
    QVERIFY(button->isEnabled());
    QCOMPARE(tLogArchive(location).Load(ids.first())->Entry.Rows, 20);
    qputenv("VELKQVT_ARCHIVE", "off");
}

QTEST_MAIN(TestLiveTrend)
#include "TestLiveTrend.moc"

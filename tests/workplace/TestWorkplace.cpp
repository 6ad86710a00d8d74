// Several instruments at once, each on its thread: a Tesmo on a pseudo-terminal, a classic and a Low Energy Vorla on
// the virtual radio. A silent one holds up no other, a lost one is connected again with its gap in the recording,
// and velk-qvt-cli's watch of all three writes one CSV file and a set of recordings in the archive.

#include "../cli/CliInProcess.h"
#include "archive/LogArchive.h"
#include "core/TickCounter.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"
#include "../support/ChildProcess.h"
#include "workplace/Workplace.h"
#include "workplace/WorkplaceWorkbook.h"

#include <QProcess>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
constexpr tBluetoothAddress cClassic = 0x0012A0445501;
constexpr tBluetoothAddress cLowEnergy = 0x0012A0445502;
const QString cClassicText = QStringLiteral("00:12:A0:44:55:01");
const QString cLowEnergyText = QStringLiteral("00:12:A0:44:55:02");
constexpr int cIntervalMs = 500;
} // namespace

class TestWorkplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void silentInstrumentHoldsUpNoOther();
    void lostInstrumentsComeBackWithTheirGap();
    void watchRecordsAllIntoOneFileAndOneSet();
    void rowsKeepEveryReadingOnce();
    void workbookHoldsTheRowsOfAll();
    void stopEndsEveryWaitAtOnce();

private:
    QList<tWorkplaceDevice> Devices() const;
    // Takes the workplace's readings for pMs (the test's thread waits in the workplace).
    static QList<tWorkplaceReading> Gather(tWorkplace &pWorkplace, std::int64_t pMs);
    static bool WaitForState(tWorkplace &pWorkplace, int pPlace, tWorkplaceInstrument::tState pState, int pMs,
                             QList<tWorkplaceReading> *pReadings = nullptr);

    QTemporaryDir mData;
    std::unique_ptr<tSimTesmo> mTesmo;
    int mPort = 0;
    std::shared_ptr<tSimVorla> mClassic;
    std::shared_ptr<tSimVorla> mLowEnergy;
};

void TestWorkplace::initTestCase()
{
    QVERIFY(mData.isValid());
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    qputenv("XDG_RUNTIME_DIR", mData.filePath(QStringLiteral("runtime")).toUtf8());
    QDir().mkpath(mData.filePath(QStringLiteral("runtime")));
    qputenv("VELKQVT_ARCHIVE", mData.filePath(QStringLiteral("archive.sqlite")).toUtf8());
    qputenv("XDG_CACHE_HOME", mData.filePath(QStringLiteral("cache")).toUtf8());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestWorkplace::init()
{
    mTesmo = std::make_unique<tSimTesmo>();
    QVERIFY2(mTesmo->Start(), qPrintable(mTesmo->ErrorText()));
    mPort = mTesmo->PublishOnFreePort();
    QVERIFY(mPort > 0);
    tSimVorlaState classic = tSimVorlaState::Factory(tSimVorlaState::Vorla);
    classic.SerialNumber = 44005501;
    mClassic = tSimVorla::Create(cClassic, QStringLiteral("HTM4400 44005501"), dtClassic, classic,
                                 tSimVorlaService::BuildAccessCode());
    tSimVorlaState lowEnergy = tSimVorlaState::Factory(tSimVorlaState::Vorla);
    lowEnergy.SerialNumber = 44005502;
    mLowEnergy = tSimVorla::Create(cLowEnergy, QStringLiteral("HTM4400 44005502"), dtBle, lowEnergy,
                                   tSimVorlaService::BuildAccessCode());
    mClassic->Attach();
    mLowEnergy->Attach();
}

void TestWorkplace::cleanup()
{
    mClassic->Detach();
    mLowEnergy->Detach();
    mClassic.reset();
    mLowEnergy.reset();
    mTesmo.reset();
}

QList<tWorkplaceDevice> TestWorkplace::Devices() const
{
    tWorkplaceDevice tesmo;
    tesmo.Port = mPort;
    tWorkplaceDevice classic;
    classic.Family = tDevice::Vorla;
    classic.Address = cClassicText;
    classic.AcceptPairing = 123456;
    tWorkplaceDevice lowEnergy;
    lowEnergy.Family = tDevice::Vorla;
    lowEnergy.Address = cLowEnergyText;
    return {tesmo, classic, lowEnergy};
}

QList<tWorkplaceReading> TestWorkplace::Gather(tWorkplace &pWorkplace, std::int64_t pMs)
{
    QList<tWorkplaceReading> readings;
    const std::int64_t end = MonotonicMs() + pMs;
    while (MonotonicMs() < end) {
        pWorkplace.Wait(end);
        readings += pWorkplace.Take();
    }
    return readings;
}

bool TestWorkplace::WaitForState(tWorkplace &pWorkplace, int pPlace, tWorkplaceInstrument::tState pState, int pMs,
                                 QList<tWorkplaceReading> *pReadings)
{
    const std::int64_t end = MonotonicMs() + pMs;
    while (pWorkplace.Instrument(pPlace)->Status().State != pState) {
        if (MonotonicMs() >= end)
            return false;
        pWorkplace.Wait(std::min(end, MonotonicMs() + 100));
        const QList<tWorkplaceReading> taken = pWorkplace.Take();
        if (pReadings)
            *pReadings += taken;
    }
    return true;
}

// The Tesmo is silent for 10 s: it waits out its time-outs (5 s each) on its own thread while both Vorla instruments
// go on answering at their turns, none of them waiting behind the Tesmo; afterwards the Tesmo answers again.
//
// On a loaded machine a turn may be answered late or left out (a turn missed while an answer was waited for is not
// asked for any more): the marks are where waiting behind the Tesmo would put them, a time-out of 5 s, not the
// interval. How soon the answers come is the benchmark's figure.
void TestWorkplace::silentInstrumentHoldsUpNoOther()
{
    tWorkplace workplace;
    for (const tWorkplaceDevice &device : Devices())
        workplace.Add(device);
    workplace.Start(cIntervalMs);
    for (const int place : {0, 1, 2})
        QVERIFY2(WaitForState(workplace, place, tWorkplaceInstrument::tState::Connected, 60000),
                 qPrintable(workplace.Instrument(place)->Status().Failure));
    QCOMPARE(workplace.Instrument(0)->Status().Identity.Model, QStringLiteral("HTM4100"));
    QCOMPARE(workplace.Instrument(2)->Status().Identity.Serial, QStringLiteral("44005502"));
    QVERIFY(workplace.Instrument(1)->Status().ClockOffsetSeconds.has_value());
    workplace.Take();

    mTesmo->InjectFault(tSimTesmoFaults::Silence().Always());
    const std::int64_t silenceStart = workplace.CurrentSlot() + 1;
    QList<tWorkplaceReading> during = Gather(workplace, 10000);
    const std::int64_t silenceEnd = workplace.CurrentSlot();
    // Looked at while the Tesmo is still silent: once the fault is gone its next turn may be answered at once.
    QCOMPARE(workplace.Instrument(0)->Status().State, tWorkplaceInstrument::tState::Silent);
    mTesmo->ClearFaults();
    // The answers to the silence's last turns, which may still be on their way.
    during += Gather(workplace, 2 * cIntervalMs);

    const std::int64_t tesmoTimeoutMs = tTesmo::cTimeoutMs;
    const std::int64_t turnsOfSilence = silenceEnd - silenceStart;
    double latest = 0;
    for (const int place : {1, 2}) {
        QList<std::int64_t> turns;
        for (const tWorkplaceReading &reading : during) {
            if (reading.Place != place || reading.Slot < silenceStart || reading.Slot >= silenceEnd)
                continue;
            QVERIFY2(!reading.Sample.IsGap(), qPrintable(reading.Failure));
            turns << reading.Slot;
            const double late = (reading.Sample.Time - workplace.SlotTime(reading.Slot)) * cMSecsPerDay;
            latest = std::max(latest, late);
            QVERIFY2(late < tesmoTimeoutMs / 2, qPrintable(QStringLiteral("%1 ms after its turn").arg(late)));
        }
        // Behind the Tesmo an instrument would answer one turn of ten (one per time-out): here most turns, each
        // once.
        qInfo("place %d answered %lld of %lld turns of the silence", place, static_cast<long long>(turns.size()),
              static_cast<long long>(turnsOfSilence));
        QVERIFY2(turns.size() >= turnsOfSilence / 2, qPrintable(QString::number(turns.size())));
        QCOMPARE(QSet<std::int64_t>(turns.begin(), turns.end()).size(), turns.size());
    }
    qInfo("latest answer of the Vorla instruments during the silence: %.0f ms after its turn", latest);
    // The Tesmo's turns in the silence are gaps naming it and why; no value after the first gap until the fault went.
    bool tesmoGap = false;
    for (const tWorkplaceReading &reading : during)
        if (reading.Place == 0 && reading.Slot < silenceEnd) {
            QVERIFY(!tesmoGap || reading.Sample.IsGap());
            tesmoGap = tesmoGap || reading.Failure.startsWith(QStringLiteral("COM%1: ").arg(mPort));
        }
    QVERIFY(tesmoGap);
    QVERIFY(WaitForState(workplace, 0, tWorkplaceInstrument::tState::Connected, 20000));
}

// The Tesmo's line goes away (the pseudo-terminal closes) and the Low Energy Vorla goes out of range: both are
// connected again after they came back, their time away a gap, and the other instrument never stopped.
void TestWorkplace::lostInstrumentsComeBackWithTheirGap()
{
    tWorkplace workplace;
    for (const tWorkplaceDevice &device : Devices())
        workplace.Add(device);
    workplace.Start(cIntervalMs);
    QList<tWorkplaceReading> readings;
    for (const int place : {0, 1, 2})
        QVERIFY2(WaitForState(workplace, place, tWorkplaceInstrument::tState::Connected, 60000, &readings),
                 qPrintable(workplace.Instrument(place)->Status().Failure));
    readings += Gather(workplace, 2 * cIntervalMs);

    mTesmo->Stop();
    mLowEnergy->Detach();
    QVERIFY(WaitForState(workplace, 0, tWorkplaceInstrument::tState::Reconnecting, 20000, &readings));
    QVERIFY(WaitForState(workplace, 2, tWorkplaceInstrument::tState::Reconnecting, 20000, &readings));
    QVERIFY(workplace.Instrument(0)->Status().SilentSince > 0);
    readings += Gather(workplace, 3000);

    QVERIFY(mTesmo->Start());
    QVERIFY(mTesmo->Publish(mPort));
    mLowEnergy->Attach();
    // The rest between attempts doubles up to 30 s: back within that and a connect.
    for (const int place : {0, 2})
        QVERIFY2(WaitForState(workplace, place, tWorkplaceInstrument::tState::Connected, 60000, &readings),
                 qPrintable(workplace.Instrument(place)->Status().Failure));
    readings += Gather(workplace, 2 * cIntervalMs);
    workplace.Stop();
    readings += workplace.Take();

    for (const int place : {0, 2}) {
        QCOMPARE(workplace.Instrument(place)->Status().Connects, 2);
        // Values, then the gap (one reading without values for the loss, none invented while away), then values.
        QList<bool> kinds;
        for (const tWorkplaceReading &reading : readings)
            if (reading.Place == place && (kinds.isEmpty() || kinds.last() != reading.Sample.IsGap()))
                kinds << reading.Sample.IsGap();
        QVERIFY2(kinds == QList<bool>({false, true, false}), qPrintable(QStringLiteral("place %1: %2 changes")
                                                                         .arg(place)
                                                                         .arg(kinds.size())));
    }
    QCOMPARE(workplace.Instrument(1)->Status().Connects, 1);
    QCOMPARE(workplace.Instrument(1)->Status().Gaps, 0);
}

// watch with three instruments (its 4 s count from when all three are connected, however long that takes on a loaded
// machine): one line per turn naming all three, the CSV file's head with every instrument's
// model, serial number and link and a column group each, and three recordings in the archive as one set.
void TestWorkplace::watchRecordsAllIntoOneFileAndOneSet()
{
    const QString csv = mData.filePath(QStringLiteral("workplace.csv"));
    const tCliRun run = RunCliInProcess({QStringLiteral("watch"), QStringLiteral("--port"), QString::number(mPort),
                                         QStringLiteral("--address"), cClassicText, QStringLiteral("--address"),
                                         cLowEnergyText, QStringLiteral("--family"), QStringLiteral("vorla"),
                                         QStringLiteral("--accept-pairing"), QStringLiteral("123456"),
                                         QStringLiteral("--interval"), QStringLiteral("0.5"),
                                         QStringLiteral("--duration"), QStringLiteral("4"), QStringLiteral("--csv"), csv,
                                         QStringLiteral("--archive")});
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
    const QList<QByteArray> lines = run.Out.trimmed().split('\n');
    QVERIFY2(lines.size() >= 3, run.Out.constData());
    QVERIFY2(lines.last().contains("\t1: ") && lines.last().contains("\t2: ") && lines.last().contains("\t3: "),
             lines.last().constData());

    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    QVERIFY2(rows.size() > 5, QByteArray::number(rows.size()));
    QCOMPARE(rows[0], QByteArray("Instrument;Model;Serial number;Tag;Link;\r"));
    QVERIFY2(rows[1].startsWith("1;HTM4100;") && rows[1].contains(QStringLiteral(";COM%1;").arg(mPort).toUtf8()),
             rows[1].constData());
    QVERIFY2(rows[2].startsWith("2;HTM4400;44005501;") && rows[2].contains(";00:12:A0:44:55:01;"), rows[2].constData());
    QVERIFY2(rows[3].startsWith("3;HTM4400;44005502;"), rows[3].constData());
    QVERIFY2(rows[4].startsWith("Timestamp;1 Timestamp;1 Pressure / ") && rows[4].contains(";2 Timestamp;") &&
                 rows[4].contains(";3 Temperature / ") && rows[4].endsWith(";Gap;\r"),
             rows[4].constData());
    // A row per turn: 1 + 3 x 3 + 1 fields, each with its separator.
    QCOMPARE(rows[5].count(';'), 11);
    QVERIFY2(rows[5].contains(",0"), rows[5].constData());

    const int at = run.Err.indexOf("stored in the log archive as the set \"");
    QVERIFY2(at >= 0, run.Err.constData());
    const QByteArray rest = run.Err.mid(at + 38);
    const QString set = QString::fromUtf8(rest.left(rest.indexOf('"')));
    tLogArchive archive(tArchiveLocation::FromText(mData.filePath(QStringLiteral("archive.sqlite"))),
                        tArchiveAccess::Read);
    tArchiveFilter filter;
    filter.RecordingSet = set;
    const QList<tArchiveEntry> entries = archive.List(filter);
    QCOMPARE(entries.size(), 3);
    QStringList serials;
    for (const tArchiveEntry &entry : entries) {
        QCOMPARE(entry.Origin, tLogOrigin::Recording);
        serials << entry.Instrument.Serial;
    }
    serials.sort();
    QCOMPARE(serials.mid(1), QStringList({QStringLiteral("44005501"), QStringLiteral("44005502")}));
    QVERIFY(archive.CheckJournal().Sound());
}

// The rows of the turns: a turn waits for the instruments that answer and no longer; a reading that comes after its
// row went out is a row of its own, so no reading is lost or written twice.
void TestWorkplace::rowsKeepEveryReadingOnce()
{
    tWorkplace workplace;
    workplace.Add(Devices()[1]);
    workplace.Add(Devices()[2]);
    // Not connected: neither instrument answers yet, so no row waits for one.
    workplace.Start(60000);
    workplace.Stop();
    tWorkplaceRounds rounds(workplace, workplace.Places());
    const auto reading = [](int pPlace, std::int64_t pSlot) {
        tWorkplaceReading r;
        r.Place = pPlace;
        r.Slot = pSlot;
        r.Sample = {46000.0 + pSlot, 1.0 + pPlace, 20.0};
        return r;
    };
    rounds.Add(reading(0, 0));
    rounds.Add(reading(1, 0));
    rounds.Add(reading(0, 1));
    QList<tWorkplaceRow> rows = rounds.Take();
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[0].Readings[0] && rows[0].Readings[1]);
    QVERIFY(rows[1].Readings[0] && !rows[1].Readings[1]);
    // The second instrument's turn 1 after its row: a row of its own.
    rounds.Add(reading(1, 1));
    rows = rounds.Take(true);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Slot, 1);
    QVERIFY(!rows[0].Readings[0] && rows[0].Readings[1]);
    QVERIFY(rounds.Take(true).isEmpty());
}

// The workbook of a workplace recording, read back by openpyxl: a column pair per instrument titled with its units,
// the turns' times as date-time cells, a gap as empty cells with the instrument named in the note, a change of unit
// in sheets of their own, and a column per instrument in the sheet "Log".
void TestWorkplace::workbookHoldsTheRowsOfAll()
{
    tWorkplaceCsv::tInstrument low;
    low.Device.Port = 63;
    low.Identity = {QStringLiteral("HTM4100"), QStringLiteral("41000063"), QStringLiteral("02.04.002"), QString()};
    tWorkplaceCsv::tInstrument high;
    high.Device.Family = tDevice::Vorla;
    high.Device.Address = cClassicText;
    high.Identity = {QStringLiteral("HTM4400"), QStringLiteral("44005501"), QStringLiteral("01.01.007"),
                     QStringLiteral("Hochpunkt")};
    const auto reading = [](int pPlace, double pTime, double pPressure, const QString &pUnit) {
        tWorkplaceReading r;
        r.Place = pPlace;
        r.Sample = std::isnan(pPressure) ? tLiveSample::Gap(pTime) : tLiveSample{pTime, pPressure, 21.5};
        r.PressureUnit = pUnit;
        r.TemperatureUnit = QStringLiteral("°C");
        r.Failure = std::isnan(pPressure) ? QStringLiteral("00:12:A0:44:55:01: no answer") : QString();
        return r;
    };
    const QString file = mData.filePath(QStringLiteral("workplace.xlsx"));
    {
        tWorkplaceWorkbook book(file, {low, high}, 500);
        const double t = 46005.5;
        book.Add({0, t, {reading(0, t, 1.25, QStringLiteral("bar")), reading(1, t, 2.5, QStringLiteral("bar"))}});
        book.Add({1, t + 1.0 / 172800, {reading(0, t, 1.5, QStringLiteral("bar")), reading(1, t, NAN, QString())}});
        book.Add({2, t + 2.0 / 172800, {reading(0, t, 1.75, QStringLiteral("bar")), reading(1, t, 2500, QStringLiteral("mbar"))}});
        book.Finish();
    }
    QProcess python;
    TestChildren::EndWithTest(python);
    // The system's Python, with the reader scripts/install-deps.sh installs.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import openpyxl, sys\n"
                                                       "book = openpyxl.load_workbook(sys.argv[1])\n"
                                                       "for sheet in book.worksheets:\n"
                                                       "    for row in sheet.iter_rows(values_only=True):\n"
                                                       "        print(sheet.title, '|', '|'.join('' if v is None else str(v) for v in row))\n"),
                  file});
    QVERIFY(python.waitForFinished(60000));
    const QString text = QString::fromUtf8(python.readAllStandardOutput());
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QVERIFY2(text.contains(QStringLiteral("Values | Time|1 Pressure / bar|1 Temperature / °C|2 Pressure / bar|"
                                          "2 Temperature / °C|Note")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("|1.5|21.5|||2 HTM4400 44005501: 00:12:A0:44:55:01: no answer")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Values 2 | Time|1 Pressure / bar|1 Temperature / °C|2 Pressure / mbar|")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("41000063")) && text.contains(QStringLiteral("Hochpunkt")), qPrintable(text));
}

// Every instrument waits for an answer that does not come (5 s for the Tesmo, 2 s for a Vorla): stopping the
// workplace, as closing its window does, ends all those waits within a slice instead of their time-outs, and records
// no gap for them.
void TestWorkplace::stopEndsEveryWaitAtOnce()
{
    tWorkplace workplace;
    for (const tWorkplaceDevice &device : Devices())
        workplace.Add(device);
    workplace.Start(cIntervalMs);
    for (const int place : {0, 1, 2})
        QVERIFY2(WaitForState(workplace, place, tWorkplaceInstrument::tState::Connected, 60000),
                 qPrintable(workplace.Instrument(place)->Status().Failure));
    mTesmo->ClearReceivedCommands();
    mClassic->ClearReceivedCommands();
    mLowEnergy->ClearReceivedCommands();
    mTesmo->InjectFault(tSimTesmoFaults::Silence().Always());
    mClassic->InjectFault(tSimVorlaFaults::Silence().Always());
    mLowEnergy->InjectFault(tSimVorlaFaults::Silence().Always());
    // Each has sent its command and waits.
    QVERIFY(mTesmo->WaitForCommands(1, 10000));
    QVERIFY(mClassic->WaitForCommands(1, 10000));
    QVERIFY(mLowEnergy->WaitForCommands(1, 10000));
    const std::int64_t before = MonotonicMs();
    workplace.Stop();
    const std::int64_t took = MonotonicMs() - before;
    qInfo("every instrument's wait ended within %lld ms", static_cast<long long>(took));
    QVERIFY2(took < 1000, qPrintable(QString::number(took)));
    for (const int place : {0, 1, 2})
        QCOMPARE(workplace.Instrument(place)->Status().State, tWorkplaceInstrument::tState::Stopped);
    // The exchange the stop cut short is no gap: the Tesmo (whose time-out is far off) failed in nothing.
    QCOMPARE(workplace.Instrument(0)->Status().Gaps, 0);
    for (const tWorkplaceReading &reading : workplace.Take())
        QVERIFY2(reading.Place != 0 || !reading.Sample.IsGap(), qPrintable(reading.Failure));
}

QTEST_GUILESS_MAIN(TestWorkplace)
#include "TestWorkplace.moc"

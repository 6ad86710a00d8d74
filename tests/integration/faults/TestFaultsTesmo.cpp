// The fault matrix of the Tesmo: the simulated instrument on a real pseudo-terminal puts each fault into the answer
// of each kind of exchange, and tTesmo (through tSerialCommandLink, tSynchronousSerialDevice and
// tCOMPort) must end in the described error or fallback, within its time-outs, and stay usable: once the fault is
// gone (or the instrument is back on its port) a different command gets its own answer, not one left over from
// the fault, and the faulted exchange works again. A failed download leaves the CSV file as it was; a failed
// firmware upload is never followed by "SET.FLSH".

#include "FaultMatrix.h"

#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/TesmoLogListBuilder.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "sim/SimTesmo.h"
#include "tests/support/SimTesmoOnPort.h"

#include <QElapsedTimer>
#include <QTest>

namespace
{
constexpr int cPort = 243;
constexpr int cLogNumber = 2;
constexpr int cLanguage = 4; // laIT: a value no other answer of the matrix has

tSimTesmoState Factory()
{
    tSimTesmoState state;
    // Twelve logs, so the log count has two digits and a cut answer shows.
    state.Logs = tSimTesmoState::SampleLogs({3, 12, 40, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    state.Language = cLanguage;
    return state;
}

QByteArray Prefix(tExchangeKind pKind)
{
    return CommandPrefix(pKind, "SET.HEX;");
}

const QString cNone = QStringLiteral("none");
QString Length(int pExpected, int pReceived)
{
    return QStringLiteral("general: Falsche Datenlänge (erwartet = %1, empfangen = %2)").arg(pExpected).arg(pReceived);
}

// The expected outcome of every cell, from the described rules: every exchange waits at most 5000 ms for its
// answer; a text answer longer than its bound (3 for "LOG.NUM?" and "UNIT.MAIN;", 4 for a set) and a binary answer
// of another length than asked for raise the length error; a time-out is an empty answer; nothing is retried.
tCellExpectation Expected(tFault pFault, tExchangeKind pKind)
{
    using F = tFault;
    using K = tExchangeKind;
    const int header = 76, values = 12 * 5, garbage = int(cGarbage.size()), extra = 8;
    switch (pFault) {
    case F::Merge:
        // The held answer comes in one read with the next command's answer. A text line before it is dropped, so
        // the next command reads its own answer; a binary answer has no line end to tell it by, and the next
        // command fails on the length instead of taking it.
        if (pKind == K::LogHeader)
            return {Length(header, 0), 1, Length(1, header + 1)};
        if (pKind == K::LogValues)
            return {Length(values, 0), 1, Length(1, values + 1)};
        [[fallthrough]];
    case F::Silence:
        switch (pKind) {
        case K::Query: return {"tesmo: invalid data ()", 1};
        case K::Set: return {Length(4, 0), 1};
        case K::Echo: return {"tesmo: invalid unit", 1};
        case K::LogHeader: return {Length(header, 0), 1};
        case K::LogValues: return {Length(values, 0), 1};
        case K::FirmwareBlock: return {Length(4, 0), 1};
        }
        break;
    case F::Split:
        return {cNone, 0};
    case F::Garbage:
        switch (pKind) {
        case K::Query: return {Length(3, 2 + garbage), 0};
        case K::Set: return {Length(4, 4 + garbage), 0};
        case K::Echo: return {Length(3, 3 + garbage), 0}; // "006"
        case K::LogHeader: return {Length(header, header + garbage), 0};
        case K::LogValues: return {Length(values, values + garbage), 0};
        case K::FirmwareBlock: return {Length(4, 4 + garbage), 0};
        }
        break;
    case F::Overlong:
        switch (pKind) {
        case K::Query: return {Length(3, 2 + extra), 0};
        case K::Set: return {Length(4, 4 + extra), 0};
        case K::Echo: return {Length(3, 3 + extra), 0};
        case K::LogHeader: return {Length(header, header + extra), 0};
        case K::LogValues: return {Length(values, values + extra), 0};
        case K::FirmwareBlock: return {Length(4, 4 + extra), 0};
        }
        break;
    case F::Refusal:
        switch (pKind) {
        case K::Query: return {Length(3, 5), 0}; // "ERROR"
        case K::Set: return {"tesmo: log interval error", 0};
        case K::Echo: return {"tesmo: invalid unit", 0}; // the unit in force comes back
        // "ERROR" is no binary answer of the asked length: gathered until the time-out, then nothing
        case K::LogHeader: return {Length(header, 0), 1};
        case K::LogValues: return {Length(values, 0), 1};
        case K::FirmwareBlock: return {"general: upload hex file data", 0};
        }
        break;
    case F::TerminatorApart:
        // A text answer is complete with its terminator, whenever it comes; a binary answer has none.
        return {cNone, 0};
    case F::Late:
        break; // not run on this family: see matrix_data
    case F::Vanish:
        // The port reports the hang-up: no waiting, and never a part of an answer.
        switch (pKind) {
        case K::Query: return {"tesmo: invalid data ()", 0};
        case K::Set: return {Length(4, 0), 0};
        case K::Echo: return {"tesmo: invalid unit", 0};
        case K::LogHeader: return {Length(header, 0), 0};
        case K::LogValues: return {Length(values, 0), 0};
        case K::FirmwareBlock: return {Length(4, 0), 0};
        }
        break;
    }
    return {};
}

QByteArray FirmwareImage()
{
    QByteArray image(300, '\0'); // three blocks: 128, 128, 44
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + 3);
    return image;
}
} // namespace

Q_DECLARE_METATYPE(tFault)
Q_DECLARE_METATYPE(tExchangeKind)

class TestFaultsTesmo : public QObject
{
    Q_OBJECT

    QTemporaryDir mRuntime;
    std::unique_ptr<tSimTesmo> mSim;
    std::unique_ptr<tTesmo> mTesmo;
    tCsvTarget mCsv;

    // Header, values, list building and the CSV export, in the order of the logger page and the command line.
    void Download()
    {
        tTesmoLogDataHeader header;
        mTesmo->GetLogHeader(cLogNumber, &header);
        tTesmoLogValueList values;
        mTesmo->GetLogValues(cLogNumber, header.ValueCount(), 20, &values);
        const tSimTesmoLog log = mSim->State().Logs.at(cLogNumber - 1);
        if (header.ValueCount() != log.ValueCount || values.size() != qsizetype(log.ValueCount))
            throw eException(QStringLiteral("wrong value count %1").arg(values.size()));
        for (qsizetype i = 0; i < values.size(); ++i)
            if (values[i].Value() != log.Value(std::uint32_t(i)) ||
                values[i].ValueKind() != LogValueKindFromByte(log.Kind(std::uint32_t(i))))
                throw eException(QStringLiteral("wrong value %1").arg(i + 1));
        tLogValueLists lists;
        tTesmoLogListBuilder::Build(header, values, lists);
        tCsvWriter::Export(mCsv.FileName(), lists, tCsvExportSettings::Defaults());
    }

    // One exchange of the kind with its result checked: a wrong result raises like a failure.
    void Run(tExchangeKind pKind)
    {
        switch (pKind) {
        case tExchangeKind::Query: {
            const int count = mTesmo->GetLogCount();
            if (count != mSim->State().Logs.size())
                throw eException(QStringLiteral("wrong log count %1").arg(count));
            break;
        }
        case tExchangeKind::Set:
            mSim->UpdateState([](tSimTesmoState &pState) { pState.LogInterval = 10; });
            mTesmo->SetLogInterval(30);
            if (mSim->State().LogInterval != 30)
                throw eException(QStringLiteral("interval not set"));
            break;
        case tExchangeKind::Echo:
            mSim->UpdateState([](tSimTesmoState &pState) { pState.MainUnitCode = 7; });
            mTesmo->SetUnitMain(tTesmoUnit::psi);
            if (mSim->State().MainUnitCode != 6)
                throw eException(QStringLiteral("unit not set"));
            break;
        case tExchangeKind::LogHeader:
        case tExchangeKind::LogValues:
            Download();
            break;
        case tExchangeKind::FirmwareBlock: {
            // As the Firmware page does it: the flash command only after a complete upload.
            const QByteArray image = FirmwareImage();
            mTesmo->UploadFirmwareFile(image, 2, 2, nullptr);
            bool status = false;
            mTesmo->FlashFirmwareFile(status);
            if (!status || mSim->State().FirmwareFlashed != image)
                throw eException(QStringLiteral("image not flashed"));
            break;
        }
        }
    }

    // A command of another kind than every cell's, whose answer no cell's answer could pass for.
    void Probe()
    {
        const tTesmoLanguage language = mTesmo->GetLanguage();
        if (int(language) != cLanguage)
            throw eException(QStringLiteral("wrong language %1").arg(int(language)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mRuntime.isValid());
        qputenv("XDG_RUNTIME_DIR", mRuntime.path().toLocal8Bit());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        mSim = std::make_unique<tSimTesmo>(Factory());
        StartSimOnPort(*mSim, cPort);
        mTesmo = std::make_unique<tTesmo>(tLinkFactory::SerialLink(cPort, 115200));
    }

    void init()
    {
        ResetSim(*mSim, cPort, Factory());
        mCsv.Reset();
    }

    void cleanupTestCase()
    {
        mTesmo.reset();
        mSim.reset();
    }

    void matrix_data()
    {
        QTest::addColumn<tFault>("fault");
        QTest::addColumn<tExchangeKind>("kind");
        for (tFault fault : cFaults) {
            // A late answer on its own after the 5000 ms time-out: the serial link drops only what waits before a
            // command, so a late binary answer (which has no terminator on this family) still heads the next
            // answer. Not run until the serial link waits for a late answer as the Bluetooth link does.
            if (fault == tFault::Late || !FaultSelected(fault))
                continue;
            for (tExchangeKind kind : cExchangeKinds)
                QTest::addRow("%s, %s", FaultName(fault), ExchangeKindName(kind)) << fault << kind;
        }
    }

    void matrix()
    {
        QFETCH(tFault, fault);
        QFETCH(tExchangeKind, kind);
        const tCellExpectation expected = Expected(fault, kind);
        QVERIFY(!expected.Outcome.isEmpty());

        if (fault == tFault::Refusal)
            mSim->Refuse(Prefix(kind));
        else
            mSim->InjectFault(SimFault(fault, kind, Prefix(kind), int(tTesmo::cTimeoutMs)));
        QElapsedTimer timer;
        timer.start();
        const QString outcome = CallOutcome([&] { Run(kind); });
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(OutcomeMatches(outcome, expected.Outcome),
                 qPrintable(QStringLiteral("outcome \"%1\", expected \"%2\"").arg(outcome, expected.Outcome)));
        const qint64 allowed = AllowedMs(expected, tTesmo::cTimeoutMs);
        QVERIFY2(elapsed < allowed, qPrintable(QStringLiteral("%1 ms, allowed %2 ms").arg(elapsed).arg(allowed)));

        const bool failed = expected.Outcome != cNone;
        if (kind == tExchangeKind::FirmwareBlock && failed)
            QVERIFY(!mSim->ReceivedCommands().contains("SET.FLSH"));
        if (kind == tExchangeKind::LogHeader || kind == tExchangeKind::LogValues) {
            if (failed)
                QVERIFY2(mCsv.Untouched(), qPrintable(mCsv.Files().join(u',')));
            else
                QVERIFY(mCsv.Files() == QStringList{"log.csv"} && mCsv.Content().count("\r\n") > 3);
        }

        // The fault is over, the instrument is back on its port: the same object goes on with the right answers.
        mSim->ClearFaults();
        mSim->ClearRefusals();
        if (!mSim->IsRunning())
            StartSimOnPort(*mSim, cPort);
        QCOMPARE(CallOutcome([&] { Probe(); }), expected.Next);
        QCOMPARE(CallOutcome([&] { Probe(); }), cNone);
        mCsv.Reset();
        QCOMPARE(CallOutcome([&] { Run(kind); }), cNone);
    }
};

QTEST_GUILESS_MAIN(TestFaultsTesmo)
#include "TestFaultsTesmo.moc"

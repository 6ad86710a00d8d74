// The fault matrix of the Vorla family: a simulated Vorla over RFCOMM and a simulated VorlaSF6 over GATT, both on
// the virtual Bluetooth air, put each fault into the answer of each kind of exchange, and tVorla_KnowHow must end in
// the described error or fallback, within its time-outs, and stay usable: once the fault is gone (or the link is
// connected again) three different commands each get their own answer, not one left over from the fault, and the
// faulted exchange works again. A failed download leaves the CSV file as it was; a failed firmware update is never
// followed by "PROT.FLSH". The faults that concern how answers are told apart (a late answer on its own, a
// terminator on its own) also run against a Vorla over GATT, so both families meet them on both links.

#include "FaultMatrix.h"

#include "core/DateTime.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/devices/IntelHexFile.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Vorla_KnowHow.h"
#include "hardware/protocol/VorlaLogDataHeader.h"
#include "hardware/protocol/VorlaUnits.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"

#include <QElapsedTimer>
#include <QTest>

namespace
{
constexpr int cLogNumber = 2;
constexpr int cLanguage = 4; // laIT: a value no other answer of the matrix has
constexpr int cAutoOff = 2;  // 15 min

tSimVorlaState Factory(tSimVorlaState::tFamily pFamily)
{
    tSimVorlaState state = tSimVorlaState::Factory(pFamily);
    // Twelve logs (ten and the two sample logs of every kind), so the log count has two digits.
    state.Logs = tSimVorlaState::SampleLogs(pFamily, {3, 12, 40, 2, 2, 2, 2, 2, 2, 2});
    state.Language = cLanguage;
    state.AutoOff = cAutoOff;
    return state;
}

QByteArray Prefix(tExchangeKind pKind)
{
    return CommandPrefix(pKind, "PROT.HEX;");
}

// The time-out of the kind's exchange: 2000 ms for commands and firmware blocks, 5000 ms of silence for the logger
// transfers.
int TimeoutMs(tExchangeKind pKind)
{
    return pKind == tExchangeKind::LogHeader || pKind == tExchangeKind::LogValues ? int(tVorla::cLogTimeoutMs)
                                                                                   : int(tVorla::cCommandTimeoutMs);
}

const QString cNone = QStringLiteral("none");
const QString cUploadFailed = QStringLiteral("general: Fehler beim Hochladen der Firmwaredatei");

// The expected outcome of every cell, from the described rules: a query answer is the text before the first line
// end, a set succeeds when its answer begins with "true", a log header is complete at 76 bytes and read from its
// first byte, the log values at their byte count with 5000 ms of silence as the limit, a firmware block answered
// "TRUE" and its line end is accepted and is tried three times; a time-out gives the empty answer. Both links
// behave alike.
tCellExpectation Expected(tFault pFault, tExchangeKind pKind)
{
    using F = tFault;
    using K = tExchangeKind;
    switch (pFault) {
    case F::Merge:
        // The held answer comes in one delivery with the next command's answer; the line before the last one is
        // the late answer and is dropped (a binary answer ends with its terminator too). A firmware block is tried
        // again, and the second try gets both answers.
        [[fallthrough]];
    case F::Silence:
        switch (pKind) {
        case K::Query: return {"vorla: invalid data ()", 1};
        case K::Set: return {"vorla: log interval error", 1};
        case K::Echo: return {"vorla: invalid unit", 1};
        case K::LogHeader: return {"vorla: invalid data ()", 1};
        case K::LogValues: return {"vorla: invalid data", 1};
        case K::FirmwareBlock: return {cNone, 1}; // the second try is answered
        }
        break;
    case F::Split:
        return {cNone, 0};
    case F::Garbage:
        switch (pKind) {
        case K::Query: return {"vorla: invalid data (*", 0};
        case K::Set: return {"vorla: log interval error", 0};
        case K::Echo: return {"vorla: invalid unit", 0};
        case K::LogHeader: return {"vorla: invalid data (*", 0}; // read from byte 0: month 254
        case K::LogValues: return {"vorla: invalid data", 0};  // not the byte count asked for
        case K::FirmwareBlock: return {cNone, 0};              // the word is looked for behind stray bytes
        }
        break;
    case F::Overlong:
        switch (pKind) {
        // No answer bound in this family: a longer number is just another number.
        case K::Query: return {"general: wrong log count 1200000000", 0};
        case K::Set: return {cNone, 0};
        case K::Echo: return {"vorla: invalid unit", 0};
        case K::LogHeader: return {cNone, 0}; // only the first 75 bytes are read
        case K::LogValues: return {"vorla: invalid data", 0};
        case K::FirmwareBlock: return {cNone, 1}; // "TRUE" not followed by the line end: tried again
        }
        break;
    case F::Refusal:
        switch (pKind) {
        case K::Query: return {"vorla: invalid data (ERROR)", 0};
        case K::Set: return {"vorla: log interval error", 0};
        case K::Echo: return {"vorla: invalid unit", 0}; // the unit in force comes back
        // "ERROR" is no binary answer: gathered until the silence limit, then nothing
        case K::LogHeader: return {"vorla: invalid data ()", 1};
        case K::LogValues: return {"vorla: invalid data", 1};
        case K::FirmwareBlock: return {cUploadFailed, 0}; // refused three times
        }
        break;
    case F::Late:
        // The answer comes after the time-out, on its own: the exchange has failed, and the next one lets the
        // late answer come and go before it writes. A firmware block is tried again and accepted by the second
        // try's own answer.
        switch (pKind) {
        case K::Query: return {"vorla: invalid data ()", 1};
        case K::Set: return {"vorla: log interval error", 1};
        case K::Echo: return {"vorla: invalid unit", 1};
        case K::LogHeader: return {"vorla: invalid data ()", 1};
        case K::LogValues: return {"vorla: invalid data", 1};
        case K::FirmwareBlock: return {cNone, 1};
        }
        break;
    case F::TerminatorApart:
        // The terminator ends its answer, whenever it comes; a binary answer takes it along.
        return {cNone, 0};
    case F::Vanish:
        // The link drops: no waiting, and never a part of an answer.
        switch (pKind) {
        case K::Query: return {"vorla: invalid data ()", 0};
        case K::Set: return {"vorla: log interval error", 0};
        case K::Echo: return {"vorla: invalid unit", 0};
        case K::LogHeader: return {"vorla: invalid data ()", 0};
        case K::LogValues: return {"vorla: invalid data", 0};
        case K::FirmwareBlock: return {cUploadFailed, 0};
        }
        break;
    }
    return {};
}

QByteArray FirmwareImage()
{
    QByteArray image(256, '\0'); // two blocks over RFCOMM, eight over GATT
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + 3);
    return image;
}

// Intel HEX text of pImage at address 0, 16 bytes per record.
QByteArray HexText(const QByteArray &pImage)
{
    QByteArray text;
    for (qsizetype offset = 0; offset <= pImage.size(); offset += 16) {
        const QByteArray data = pImage.mid(offset, 16);
        QByteArray record;
        record.append(char(data.size()));
        record.append(char(offset >> 8));
        record.append(char(offset));
        record.append(char(data.isEmpty() ? 1 : 0)); // the end-of-file record last
        record.append(data);
        quint8 sum = 0;
        for (const char byte : record)
            sum += quint8(byte);
        record.append(char(quint8(-sum)));
        text += ':' + record.toHex().toUpper() + "\r\n";
    }
    return text;
}

// One link with its simulated instrument and the program's device object on it, kept for all cells.
struct tLink
{
    std::shared_ptr<tSimVorla> Sim;
    std::unique_ptr<tVorla_KnowHow> Vorla;
};
} // namespace

Q_DECLARE_METATYPE(tFault)
Q_DECLARE_METATYPE(tExchangeKind)

class TestFaultsVorla : public QObject
{
    Q_OBJECT

    tLink mClassic;        // a Vorla over RFCOMM
    tLink mLowEnergy;      // a VorlaSF6 over GATT
    tLink mLowEnergyVorla; // a Vorla over GATT, for the faults of telling answers apart
    tCsvTarget mCsv;

    enum tLinkKind { lkClassic, lkLowEnergy, lkLowEnergyVorla };
    static const char *LinkKey(tLinkKind pKind)
    {
        return pKind == lkClassic ? "rfcomm" : pKind == lkLowEnergy ? "gatt" : "gatt-vorla";
    }
    tLink &LinkOf(tLinkKind pKind)
    {
        return pKind == lkClassic ? mClassic : pKind == lkLowEnergy ? mLowEnergy : mLowEnergyVorla;
    }
    static tSimVorlaState::tFamily FamilyOf(tLinkKind pKind)
    {
        return pKind == lkLowEnergy ? tSimVorlaState::VorlaSF6 : tSimVorlaState::Vorla;
    }
    // ctest runs each link as a test of its own (VELKQVT_FAULT_LINK), so they run side by side.
    static bool Selected(tLinkKind pKind)
    {
        const QByteArray only = qgetenv("VELKQVT_FAULT_LINK");
        return only.isEmpty() || only == LinkKey(pKind);
    }

    static void Open(tLink &pLink, tBluetoothAddress pAddress, tBluetoothDeviceType pType,
                     tSimVorlaState::tFamily pFamily)
    {
        pLink.Sim = tSimVorla::Create(pAddress, QStringLiteral("HTM4400 44001234"), pType, Factory(pFamily),
                                      tSimVorlaService::BuildAccessCode());
        pLink.Sim->SetPaired(true);
        pLink.Sim->Attach();
        pLink.Vorla = std::make_unique<tVorla_KnowHow>(tLinkFactory::VorlaLink(
            tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), pAddress)));
        QVERIFY(pLink.Vorla->Connect(5000, {}));
    }

    static void Close(tLink &pLink)
    {
        if (pLink.Vorla)
            pLink.Vorla->Disconnect();
        pLink.Vorla.reset();
        if (pLink.Sim)
            pLink.Sim->Detach();
    }

    // Header, values and the CSV export, in the order of the logger page.
    void Download(tLink &pLink)
    {
        tVorlaLogDataHeader header;
        pLink.Vorla->GetLogHeader(cLogNumber, &header);
        tVorlaLogValueList values;
        pLink.Vorla->GetLogValues(cLogNumber, &values, header.ValueCount(), {});
        const tSimVorlaLog log = pLink.Sim->State().Logs.at(cLogNumber - 1);
        if (header.ValueCount() != log.ValueCount || values.size() != qsizetype(log.ValueCount))
            throw eException(QStringLiteral("wrong value count %1").arg(values.size()));
        tLogValueLists lists;
        lists.PressureUnitName = QStringLiteral("bar");
        lists.TemperatureUnitName = QStringLiteral("°C");
        for (qsizetype i = 0; i < values.size(); ++i) {
            const tVorlaLogValue &value = values[i];
            if (value.Value() != log.Value(std::uint32_t(i)) ||
                value.ValueKind() != LogValueKindFromByte(log.Kind(std::uint32_t(i))))
                throw eException(QStringLiteral("wrong value %1").arg(i + 1));
            if (value.ValueKind() == vkInvalid)
                continue;
            lists.AddCategory(value.ValueKind());
            lists.mMesswertlisteZeit << header.TimestampStart() + double(i) * header.Interval() / cSecondsPerDay;
            lists.mMesswertlisteDruck << value.Value();
            lists.mMesswertlisteTemperatur << 0;
        }
        tCsvWriter::Export(mCsv.FileName(), lists, tCsvExportSettings::Defaults());
    }

    // One exchange of the kind with its result checked: a wrong result raises like a failure.
    void Run(tLink &pLink, tExchangeKind pKind)
    {
        tVorla_KnowHow &vorla = *pLink.Vorla;
        tSimVorla &sim = *pLink.Sim;
        switch (pKind) {
        case tExchangeKind::Query: {
            const int count = vorla.GetLogCount();
            if (count != sim.State().Logs.size())
                throw eException(QStringLiteral("wrong log count %1").arg(count));
            break;
        }
        case tExchangeKind::Set:
            sim.UpdateState([](tSimVorlaState &pState) { pState.LogInterval = 10; });
            vorla.SetLogInterval(30);
            if (sim.State().LogInterval != 30)
                throw eException(QStringLiteral("interval not set"));
            break;
        case tExchangeKind::Echo:
            sim.UpdateState([](tSimVorlaState &pState) { pState.MainUnitCode = 7; });
            vorla.SetUnitMain(tVorlaUnit::psi);
            if (sim.State().MainUnitCode != 6)
                throw eException(QStringLiteral("unit not set"));
            break;
        case tExchangeKind::LogHeader:
        case tExchangeKind::LogValues:
            Download(pLink);
            break;
        case tExchangeKind::FirmwareBlock: {
            const QByteArray image = FirmwareImage();
            tIntelHexFile file;
            file.LoadFromBytes(HexText(image));
            if (!vorla.UpdateFirmware(file) || sim.State().FirmwareFlashed != image)
                throw eException(QStringLiteral("image not flashed"));
            break;
        }
        }
    }

    // Three commands of other kinds than every cell's, whose answers no cell's answer (nor each other's) could
    // pass for; each must get its own.
    static void Probe(tLink &pLink)
    {
        const tVorlaLanguage language = pLink.Vorla->GetLanguage();
        if (int(language) != cLanguage)
            throw eException(QStringLiteral("wrong language %1").arg(int(language)));
        const tVorlaUnit unit = pLink.Vorla->GetUnitMain();
        if (VorlaUnits.Codes()[std::size_t(unit)] != pLink.Sim->State().MainUnitCode)
            throw eException(QStringLiteral("wrong main unit %1").arg(int(unit)));
        const tVorlaAutoOff autoOff = pLink.Vorla->GetAutoOffTime();
        if (int(autoOff) != cAutoOff)
            throw eException(QStringLiteral("wrong auto-off time %1").arg(int(autoOff)));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
        if (Selected(lkClassic))
            Open(mClassic, 0x0012A0440101, dtClassic, tSimVorlaState::Vorla);
        if (Selected(lkLowEnergy))
            Open(mLowEnergy, 0x0012A0440102, dtBle, tSimVorlaState::VorlaSF6);
        if (Selected(lkLowEnergyVorla))
            Open(mLowEnergyVorla, 0x0012A0440103, dtBle, tSimVorlaState::Vorla);
    }

    void init()
    {
        // Also after a cell that failed half-way: no fault left, both links up.
        for (tLink *link : {&mClassic, &mLowEnergy, &mLowEnergyVorla}) {
            if (!link->Sim)
                continue;
            link->Sim->ClearFaults();
            link->Sim->ClearRefusals();
            if (!link->Vorla->IsConnected())
                QVERIFY(link->Vorla->Connect(5000, {}));
        }
    }

    void cleanupTestCase()
    {
        Close(mClassic);
        Close(mLowEnergy);
        Close(mLowEnergyVorla);
    }

    void matrix_data()
    {
        QTest::addColumn<int>("linkKind");
        QTest::addColumn<tFault>("fault");
        QTest::addColumn<tExchangeKind>("kind");
        for (tLinkKind linkKind : {lkClassic, lkLowEnergy, lkLowEnergyVorla}) {
            if (!Selected(linkKind))
                continue;
            for (tFault fault : cFaults) {
                if ((linkKind == lkLowEnergyVorla && fault != tFault::Late && fault != tFault::TerminatorApart) ||
                    !FaultSelected(fault))
                    continue;
                for (tExchangeKind kind : cExchangeKinds)
                    QTest::addRow("%s, %s, %s",
                                  linkKind == lkClassic     ? "RFCOMM Vorla"
                                  : linkKind == lkLowEnergy ? "GATT VorlaSF6"
                                                            : "GATT Vorla",
                                  FaultName(fault), ExchangeKindName(kind))
                        << int(linkKind) << fault << kind;
            }
        }
    }

    // Faults that once shifted every later answer by one, each as a user met it, on every link of this run.
    void shiftedAnswers_data()
    {
        QTest::addColumn<int>("linkKind");
        QTest::addColumn<QString>("scenario");
        for (tLinkKind linkKind : {lkClassic, lkLowEnergy, lkLowEnergyVorla})
            if (Selected(linkKind))
                for (const char *scenario : {"late set, then refused", "late block, last block refused",
                                             "terminator alone after 20-byte deliveries"})
                    QTest::addRow("%s, %s", LinkKey(linkKind), scenario) << int(linkKind) << QString::fromLatin1(scenario);
    }

    void shiftedAnswers()
    {
        QFETCH(int, linkKind);
        QFETCH(QString, scenario);
        tLink &link = LinkOf(tLinkKind(linkKind));
        tSimVorla &sim = *link.Sim;
        tVorla_KnowHow &vorla = *link.Vorla;
        const tSimVorlaState::tFamily family = FamilyOf(tLinkKind(linkKind));
        sim.UpdateState([family](tSimVorlaState &pState) { pState = Factory(family); });
        sim.ClearReceivedCommands();
        if (scenario == u"late set, then refused") {
            // The late "TRUE" of the first set must not pass for the answer to the refused second one.
            sim.InjectFault(SimFault(tFault::Late, tExchangeKind::Set, "LOG.RATE;", tVorla::cCommandTimeoutMs));
            QCOMPARE(CallOutcome([&] { vorla.SetLogInterval(30); }), QStringLiteral("vorla: log interval error"));
            sim.Refuse("LOG.RATE;", 1);
            QCOMPARE(CallOutcome([&] { vorla.SetLogInterval(40); }), QStringLiteral("vorla: log interval error"));
            QCOMPARE(sim.State().LogInterval, 30);
        } else if (scenario == u"late block, last block refused") {
            // Each block is accepted by its own answer only, so the refused last block stops the update before
            // anything is flashed.
            const QByteArray image = FirmwareImage() + FirmwareImage();
            const int blockSize = linkKind == lkClassic ? tVorla_KnowHow::cFirmwareBlockSize
                                                        : tVorla_KnowHow::cFirmwareBlockSizeLowEnergy;
            sim.UpdateState([&](tSimVorlaState &pState) {
                pState.FirmwareBlockRefusals[quint32(image.size() - blockSize)] = 3;
            });
            sim.InjectFault(SimFault(tFault::Late, tExchangeKind::FirmwareBlock, "PROT.HEX;", tVorla::cCommandTimeoutMs));
            tIntelHexFile file;
            file.LoadFromBytes(HexText(image));
            QCOMPARE(CallOutcome([&] { vorla.UpdateFirmware(file); }), cUploadFailed);
            QVERIFY(!sim.ReceivedCommands().contains("PROT.FLSH"));
            QVERIFY(sim.State().FirmwareFlashed.isEmpty());
        } else {
            // Log 2 holds twelve values, 60 bytes: the terminator comes in a delivery of its own.
            sim.SetDeliverySizes(20, 20);
            QCOMPARE(CallOutcome([&] { Download(link); }), cNone);
            sim.SetDeliverySizes(1008, 244);
        }
        QCOMPARE(CallOutcome([&] { Probe(link); }), cNone);
    }

    void matrix()
    {
        QFETCH(int, linkKind);
        QFETCH(tFault, fault);
        QFETCH(tExchangeKind, kind);
        tLink &link = LinkOf(tLinkKind(linkKind));
        const tSimVorlaState::tFamily family = FamilyOf(tLinkKind(linkKind));
        const tCellExpectation expected = Expected(fault, kind);
        QVERIFY(!expected.Outcome.isEmpty());
        link.Sim->UpdateState([family](tSimVorlaState &pState) { pState = Factory(family); });
        link.Sim->ClearReceivedCommands();
        mCsv.Reset();

        if (fault == tFault::Refusal)
            link.Sim->Refuse(Prefix(kind));
        else
            link.Sim->InjectFault(SimFault(fault, kind, Prefix(kind), TimeoutMs(kind)));
        QElapsedTimer timer;
        timer.start();
        const QString outcome = CallOutcome([&] { Run(link, kind); });
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(OutcomeMatches(outcome, expected.Outcome),
                 qPrintable(QStringLiteral("outcome \"%1\", expected \"%2\"").arg(outcome, expected.Outcome)));
        const qint64 allowed = AllowedMs(expected, TimeoutMs(kind));
        QVERIFY2(elapsed < allowed, qPrintable(QStringLiteral("%1 ms, allowed %2 ms").arg(elapsed).arg(allowed)));

        const bool failed = expected.Outcome != cNone;
        if (kind == tExchangeKind::FirmwareBlock && failed)
            QVERIFY(!link.Sim->ReceivedCommands().contains("PROT.FLSH"));
        if (kind == tExchangeKind::LogHeader || kind == tExchangeKind::LogValues) {
            if (failed)
                QVERIFY2(mCsv.Untouched(), qPrintable(mCsv.Files().join(u',')));
            else
                QVERIFY(mCsv.Files() == QStringList{"log.csv"} && mCsv.Content().count("\r\n") > 3);
        }

        // The fault is over, the link is back: the same object goes on with the right answers.
        link.Sim->ClearFaults();
        link.Sim->ClearRefusals();
        if (!link.Vorla->IsConnected())
            QVERIFY(link.Vorla->Connect(5000, {}));
        const QString next = CallOutcome([&] { Probe(link); });
        QVERIFY2(OutcomeMatches(next, expected.Next), qPrintable(next));
        QCOMPARE(CallOutcome([&] { Probe(link); }), cNone);
        mCsv.Reset();
        QCOMPARE(CallOutcome([&] { Run(link, kind); }), cNone);
    }
};

QTEST_GUILESS_MAIN(TestFaultsVorla)
#include "TestFaultsVorla.moc"

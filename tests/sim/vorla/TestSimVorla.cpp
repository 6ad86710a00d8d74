// The simulated Vorla instruments, spoken to through the Bluetooth layer's command clients on the virtual backend,
// never through the program's Vorla device class: this checks the test fixture, not the program.

#include "hardware/bluetooth/BluetoothGattClient.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/BluetoothRfCommClient.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "sim/SimBluetoothInstruments.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaCommandFramer.h"
#include "sim/SimVorlaService.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ChildProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(tSimVorlaFaults)

namespace {

const QByteArray CR("\r");
const QByteArray AccessCode("\x5A\xC3", 2);
constexpr tBluetoothAddress Address = 0x0012A0449999;

tComparableGattUuid Uuid(const tGattUuid &pUuid)
{
    return tComparableGattUuid(pUuid);
}

// A set exchange as the instrument's answers call for it: a refusal is complete only with its second line.
bool SetComplete(const QByteArray &pBytes, quint32 &)
{
    const qsizetype first = pBytes.indexOf('\r');
    if (first < 0)
        return false;
    return !pBytes.toLower().startsWith("fals") || pBytes.indexOf('\r', first + 1) >= 0;
}

// One simulated instrument in range and a connected command client of the kind its type calls for.
struct tFixture
{
    std::shared_ptr<tSimVorla> Sim;
    std::unique_ptr<tBluetoothAbstractAPCClient> Client;

    tFixture(bool pLowEnergy, const tSimVorlaState &pState, quint32 pCommandTimeoutMs = 2000, bool pConfirm = true)
    {
        Sim = tSimVorla::Create(Address, QStringLiteral("HTM4400 44009999"), pLowEnergy ? dtBle : dtClassic, pState,
                                AccessCode);
        Sim->SetPaired(true);
        Sim->Attach();
        const tDiscoveredDeviceInfo info =
            tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), Address);
        if (pLowEnergy)
            Client = std::make_unique<tBluetoothGattClient>(info, CR, QByteArray(), pCommandTimeoutMs,
                                                            Uuid(tSimVorla::UuidCommandSend),
                                                            Uuid(tSimVorla::UuidCommandResponse));
        else
            Client = std::make_unique<tBluetoothRfCommClient>(info, CR, CR, pCommandTimeoutMs);
        Connected = Client->Connect(5000);
        if (Connected && pLowEnergy && pConfirm) {
            tGattCharacteristicValue number;
            Connected = Gatt().ReadCharacteristicValue(Uuid(tSimVorla::UuidPairingNumber), number)
                        && Gatt().WriteCharacteristicValue(Uuid(tSimVorla::UuidPairingConfirm), number);
        }
    }
    ~tFixture()
    {
        Client->Disconnect();
        Client.reset();
        Sim->Detach();
    }

    tBluetoothGattClient &Gatt() { return static_cast<tBluetoothGattClient &>(*Client); }
    QByteArray Query(const QByteArray &pCommand) { return Client->SendCommand(pCommand); }
    QByteArray Set(const QByteArray &pCommand) { return Client->Exchange(pCommand, 2000, tCompletion::Test(SetComplete)); }
    // Exactly pCount bytes (or what came before the time-out).
    QByteArray Binary(const QByteArray &pCommand, qsizetype pCount, quint32 pTimeoutMs = 2000)
    {
        return Client->Exchange(pCommand, pTimeoutMs, tCompletion::Test([pCount](const QByteArray &pBytes, quint32 &) {
            return pBytes.size() >= pCount;
        }));
    }

    bool Connected = false;
};

tSimVorlaState Fresh(tSimVorlaState::tFamily pFamily = tSimVorlaState::Vorla)
{
    return tSimVorlaState::Factory(pFamily);
}

float Real(const char *pFrom)
{
    const quint32 bits = qFromLittleEndian<quint32>(pFrom);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray HexBlock(quint32 pStart, const QByteArray &pData)
{
    QByteArray command = "PROT.HEX;";
    QByteArray start(4, '\0');
    qToBigEndian<quint32>(pStart, start.data());
    return command + start + char(pData.size()) + pData;
}

QByteArray SmuRequest(quint8 pId, const QByteArray &pPayload)
{
    QByteArray frame = QByteArray() + char(pId) + char(pPayload.size()) + pPayload;
    QByteArray crc(2, '\0');
    qToBigEndian<quint16>(tSimVorlaService::Crc16(frame), crc.data());
    return "PROT.SMU;" + frame + crc;
}

} // namespace

class TestSimVorla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void framer_data();
    void framer();
    void identification_data();
    void identification();
    void setThenQuery_data();
    void setThenQuery();
    void refusals_data();
    void refusals();
    void firmwareGenerations();
    void logHeaderAndValues_data();
    void logHeaderAndValues();
    void firmwareUpload_data();
    void firmwareUpload();
    void serviceAccessAndTunnel();
    void gattPairingNumber();
    void faults_data();
    void faults();
    void linkDropsMidLog();
    void replacedAnswersAndSwitchOff();
    void simulateModeInstruments();
    void console();
};

void TestSimVorla::initTestCase()
{
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
}

void TestSimVorla::framer_data()
{
    // Pieces as they arrive over RFCOMM (the program's terminator included), and the commands cut from them.
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QList<QByteArray>>("commands");
    const QByteArray block = HexBlock(0, QByteArray("\r\r\0\r", 4));
    QTest::newRow("two commands in one piece") << QList<QByteArray>{"INFO.SN?\rSET.LANG;2\r"}
                                               << QList<QByteArray>{"INFO.SN?", "SET.LANG;2"};
    QTest::newRow("a command in single bytes") << QList<QByteArray>{"L", "O", "G.NUM?", "\r"}
                                               << QList<QByteArray>{"LOG.NUM?"};
    QTest::newRow("firmware block full of carriage returns, split")
        << QList<QByteArray>{block.left(11), block.mid(11, 6), block.mid(17) + "\rINFO.SN?\r"}
        << QList<QByteArray>{block, "INFO.SN?"};
    QTest::newRow("access code holding a carriage return")
        << QList<QByteArray>{QByteArray("PROT.WREN;\r\r\r", 13)} << QList<QByteArray>{QByteArray("PROT.WREN;\r\r", 12)};
    QTest::newRow("tag padded with zero bytes") << QList<QByteArray>{QByteArray("SET.TAG;AB").append(QByteArray(14, '\0')) + "\r"}
                                                << QList<QByteArray>{QByteArray("SET.TAG;AB").append(QByteArray(14, '\0'))};
    QTest::newRow("list of reals with a carriage return inside")
        << QList<QByteArray>{QByteArray("PROT.COEF\0\0\r\0\0\0\x80\x3F\r", 18), "PROT.COEF?\r"}
        << QList<QByteArray>{QByteArray("PROT.COEF\0\0\r\0\0\0\x80\x3F", 17), "PROT.COEF?"};
    QTest::newRow("unfinished block taken after the wait")
        << QList<QByteArray>{HexBlock(0, QByteArray(16, 'A')).left(16)} << QList<QByteArray>{HexBlock(0, QByteArray(16, 'A')).left(16)};
}

void TestSimVorla::framer()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QList<QByteArray>, commands);
    tSimVorlaCommandFramer framer;
    QList<QByteArray> cut;
    qint64 now = 0;
    for (const QByteArray &piece : pieces) {
        framer.Append(piece, ++now);
        while (const auto command = framer.Next(now))
            cut << *command;
    }
    // What is still held goes out once the binary wait has passed.
    if (framer.Deadline() >= 0)
        while (const auto command = framer.Next(framer.Deadline()))
            cut << *command;
    QCOMPARE(cut, commands);
}

void TestSimVorla::identification_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("model");
    QTest::newRow("Vorla, RFCOMM") << false << int(tSimVorlaState::Vorla) << QByteArray("HTM4400");
    QTest::newRow("Vorla, GATT") << true << int(tSimVorlaState::Vorla) << QByteArray("HTM4400");
    QTest::newRow("VorlaSF6, RFCOMM") << false << int(tSimVorlaState::VorlaSF6) << QByteArray("RXD-700-M");
    QTest::newRow("VorlaSF6, GATT") << true << int(tSimVorlaState::VorlaSF6) << QByteArray("RXD-700-M");
}

void TestSimVorla::identification()
{
    QFETCH(bool, lowEnergy);
    QFETCH(int, family);
    QFETCH(QByteArray, model);
    tFixture f(lowEnergy, Fresh(tSimVorlaState::tFamily(family)));
    QVERIFY(f.Connected);
    const QByteArray idn = f.Query("SET.IDN?");
    QVERIFY2(idn.contains(model), idn.constData());
    QCOMPARE(f.Query("INFO.FWVA?"), QByteArray("01.01.007"));
    QCOMPARE(f.Query("INFO.DVNA?"), model);
    // What the program wrote arrived as it was written: over GATT without terminator, over RFCOMM without it too
    // once the instrument has cut the stream into commands.
    QCOMPARE(f.Sim->ReceivedCommands(), (QList<QByteArray>{"SET.IDN?", "INFO.FWVA?", "INFO.DVNA?"}));
}

void TestSimVorla::setThenQuery_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("setAnswer");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("queryAnswer");
    for (bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        auto row = [&](const char *pName) -> QTestData & { return QTest::addRow("%s, %s", pName, link) << lowEnergy; };
        row("echo of the main unit") << QByteArray("UNIT.MAIN;008") << QByteArray("008") << QByteArray("UNIT.MAIN?")
                                     << QByteArray("008");
        row("language") << QByteArray("SET.LANG;3") << QByteArray("TRUE") << QByteArray("SET.LANG?") << QByteArray("3");
        row("alarm in mbar, answered in bar") << QByteArray("MEAS.ALHI;1.500000E+03;008") << QByteArray("TRUE")
                                              << QByteArray("MEAS.ALHI?") << QByteArray("1.500000E+00;007");
        row("date in the year-first format") << QByteArray("SET.DATE;3;2027-02-28") << QByteArray("TRUE")
                                             << QByteArray("SET.DATE?") << QByteArray("3;2027-02-28");
        row("tag name padded with zero bytes") << QByteArray("SET.TAG;ABC").append(QByteArray(13, '\0'))
                                               << QByteArray("TRUE") << QByteArray("SET.TAG?") << QByteArray("ABC");
        row("log duration") << QByteArray("LOG.DURA;TRUE;0001:30:00") << QByteArray("TRUE") << QByteArray("LOG.SETG?")
                            << QByteArray("FALS;10;TRUE;0001:30:00;FALS;14:05:00");
        row("user PIN, answered with the new PIN") << QByteArray("SET.PIN;1234;4711") << QByteArray("4711")
                                                   << QByteArray("SET.WPDV;TRUE;4711") << QByteArray("TRUE");
    }
}

void TestSimVorla::setThenQuery()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, setAnswer);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, queryAnswer);
    tFixture f(lowEnergy, Fresh());
    QVERIFY(f.Connected);
    QCOMPARE(f.Query(set), setAnswer);
    QCOMPARE(f.Query(query), queryAnswer);
}

void TestSimVorla::refusals_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QByteArray>("taken");
    QTest::newRow("setting: FALS and a reason line")
        << QByteArray("SET.LANG;2") << QByteArray("FALS\rREFUSED\r") << QByteArray("TRUE\r");
    QTest::newRow("echo: the value in force") << QByteArray("SENS.RATE;0") << QByteArray("1\r") << QByteArray("0\r");
    QTest::newRow("query: ERROR") << QByteArray("INFO.SN?") << QByteArray("ERROR\r") << QByteArray("44001234\r");
    QTest::newRow("PIN change: FALS") << QByteArray("SET.PIN;1234;99") << QByteArray("FALS\r") << QByteArray("99\r");
    QTest::newRow("bad argument, refused either way")
        << QByteArray("SET.LANG;9") << QByteArray("FALS\rREFUSED\r") << QByteArray("FALS\rINVALID ARGUMENT\r");
}

void TestSimVorla::refusals()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, refused);
    QFETCH(QByteArray, taken);
    tFixture f(false, Fresh());
    QVERIFY(f.Connected);
    f.Sim->Refuse(command.left(command.indexOf(';') < 0 ? command.size() : command.indexOf(';') + 1), 1);
    // Exactly the bytes expected, so a missing or extra line shows.
    QCOMPARE(f.Binary(command, refused.size()), refused);
    QCOMPARE(f.Binary(command, taken.size()), taken);
}

void TestSimVorla::firmwareGenerations()
{
    tSimVorlaState old = Fresh();
    old.FirmwareVersion = "01.01.004";
    tFixture f(false, old);
    QVERIFY(f.Connected);
    // No logger and adjustment locks before 01.01.007, no adjustment and no firmware update before 01.01.005.
    QCOMPARE(f.Query("SET.WPST?"), QByteArray("FALS;FALS;FALS"));
    QCOMPARE(f.Query("SET.PINA;5678;1111"), QByteArray("ERROR"));
    QCOMPARE(f.Query("SENS.SPAN?"), QByteArray("ERROR"));
    QCOMPARE(f.Set("PROT.WREN;" + AccessCode), QByteArray("TRUE\r"));
    QCOMPARE(f.Query(HexBlock(0, "AB")), QByteArray("ERROR"));

    f.Sim->UpdateState([](tSimVorlaState &s) {
        s.FirmwareVersion = "01.01.005";
        s.HasLogger = false;
    });
    QCOMPARE(f.Query("SENS.SPAN?"), QByteArray("1.000000E+00"));
    QCOMPARE(f.Query("SET.WPST?"), QByteArray("FALS;FALS;FALS"));
    QCOMPARE(f.Query("LOG.NUM?"), QByteArray("ERROR"));
}

void TestSimVorla::logHeaderAndValues_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::newRow("RFCOMM") << false;
    QTest::newRow("GATT") << true;
}

void TestSimVorla::logHeaderAndValues()
{
    QFETCH(bool, lowEnergy);
    tFixture f(lowEnergy, Fresh());
    QVERIFY(f.Connected);
    QCOMPARE(f.Query("LOG.NUM?"), QByteArray("3"));

    // Log 2: Interval 0 at 50 Hz, a temperature record at the start of each of its 100 seconds.
    // Binary answers end with the terminator, as every answer does.
    QByteArray header = f.Binary("LOG.INFO;002", 77);
    QCOMPARE(header.size(), 77);
    QVERIFY(header.endsWith('\r'));
    header.chop(1);
    const char *h = header.constData();
    QCOMPARE(qFromLittleEndian<quint16>(h), quint16(2026));
    QCOMPARE(QByteArray(h + 2, 5), QByteArray::fromHex("0303080000")); // 3 March, 08:00:00
    QCOMPARE(QByteArray(h + 9, 5), QByteArray::fromHex("0303080127")); // last row 99.98 s later: 08:01:39
    const quint32 count = qFromLittleEndian<quint32>(h + 14);
    QCOMPARE(count, quint32(5100));
    QCOMPARE(qFromLittleEndian<quint32>(h + 19), quint32(44001234));
    QCOMPARE(qFromLittleEndian<quint16>(h + 39), quint16(0));
    QCOMPARE(quint8(h[41]), quint8(0));  // 50 Hz
    QCOMPARE(quint8(h[42]), quint8(7));  // bar
    QCOMPARE(quint8(h[43]), quint8(32)); // °C
    QCOMPARE(QByteArray(h + 59, 16), QByteArray("TAG-0815").append(QByteArray(8, '\0')));

    QByteArray values = f.Binary("LOG.READ;002", qsizetype(count) * 5 + 1, 5000);
    QCOMPARE(values.size(), qsizetype(count) * 5 + 1);
    QVERIFY(values.endsWith('\r'));
    values.chop(1);
    for (quint32 i : {0u, 51u, 102u, 5049u}) {
        QCOMPARE(quint8(values[i * 5]), quint8(0x20));
        QVERIFY(qAbs(Real(values.constData() + i * 5 + 1) - 21.0f) <= 0.5f);
    }
    for (quint32 i : {1u, 50u, 52u, 5099u}) {
        QCOMPARE(quint8(values[i * 5]), quint8(0x40));
        QVERIFY(qAbs(Real(values.constData() + i * 5 + 1) - 2.0f) <= 0.5f);
    }

    // Log 3 holds every kind of record.
    const QByteArray mixedHeader = f.Binary("LOG.INFO;003", 76);
    const quint32 mixedCount = qFromLittleEndian<quint32>(mixedHeader.constData() + 14);
    const QByteArray mixed = f.Binary("LOG.READ;003", qsizetype(mixedCount) * 5 + 1, 5000);
    QSet<quint8> kinds;
    for (qsizetype i = 0; i + 5 <= mixed.size(); i += 5)
        kinds.insert(quint8(mixed[i]));
    QCOMPARE(kinds, (QSet<quint8>{0x20, 0x40, 0x08, 0x04, 0x02, 0xC0, 0x88, 0x84, 0xA0}));
    QCOMPARE(f.Query("LOG.INFO;009"), QByteArray("ERROR"));

    // Switched off for a test of the other case: the data alone, and nothing after it.
    f.Sim->UpdateState([](tSimVorlaState &s) { s.BinaryAnswerTerminator = false; });
    QCOMPARE(f.Binary("LOG.INFO;002", 76).size(), 76);
    QCOMPARE(f.Binary("LOG.READ;001", 500).size(), 500);
    QCOMPARE(f.Query("LOG.NUM?"), QByteArray("3"));
}

void TestSimVorla::firmwareUpload_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<int>("blockSize");
    QTest::newRow("RFCOMM, 128-byte blocks") << false << 128;
    QTest::newRow("GATT, 32-byte blocks") << true << 32;
}

void TestSimVorla::firmwareUpload()
{
    QFETCH(bool, lowEnergy);
    QFETCH(int, blockSize);
    tFixture f(lowEnergy, Fresh());
    QVERIFY(f.Connected);
    // Data full of carriage returns and zero bytes, as a real image is.
    QByteArray image(256, '\r');
    for (int i = 0; i < image.size(); i += 3)
        image[i] = char(i);

    QCOMPARE(f.Query(HexBlock(0, image.left(blockSize))), QByteArray("FALS"));       // no protected access yet
    QCOMPARE(f.Set("PROT.WREN;" + QByteArray("\x00\x00", 2)), QByteArray("FALS\rACCESS DENIED\r"));
    QCOMPARE(f.Set("PROT.WREN;" + AccessCode), QByteArray("TRUE\r"));
    f.Sim->UpdateState([blockSize](tSimVorlaState &s) { s.FirmwareBlockRefusals[quint32(blockSize)] = 1; });
    for (int start = 0; start < image.size(); start += blockSize) {
        const QByteArray block = HexBlock(quint32(start), image.mid(start, blockSize));
        if (start == blockSize)
            QCOMPARE(f.Query(block), QByteArray("FALS")); // refused once on demand, then taken
        QCOMPARE(f.Query(block), QByteArray("TRUE"));
    }
    QCOMPARE(f.Query(HexBlock(quint32(image.size() + 64), "XY")), QByteArray("FALS")); // a gap
    QCOMPARE(f.Sim->State().FirmwareReceived, image);
    QCOMPARE(f.Query("PROT.FLSH"), QByteArray("TRUE"));
    const tSimVorlaState state = f.Sim->State();
    QCOMPARE(state.FirmwareFlashed, image);
    QCOMPARE(state.FlashCount, 1);
    QVERIFY(state.Logs.isEmpty());
    QCOMPARE(state.FirmwareBlocksRefused, 2);
    QVERIFY(!f.Sim->ProtectedAccess()); // the new firmware starts without it
}

void TestSimVorla::serviceAccessAndTunnel()
{
    tFixture f(false, Fresh());
    QVERIFY(f.Connected);
    QCOMPARE(f.Set("PROT.OPHR;" + QByteArray::fromHex("000003E8")), QByteArray("FALS\rACCESS DENIED\r"));
    QCOMPARE(f.Query("PROT.PIN?"), QByteArray("ERROR"));
    // Production commands are open.
    QCOMPARE(f.Set("PROD.HWVA;" + QByteArray::fromHex("010D03")), QByteArray("TRUE\r"));
    QCOMPARE(f.Query("INFO.HWVA?"), QByteArray("01.13.003"));
    QCOMPARE(f.Set("PROT.WREN;" + AccessCode), QByteArray("TRUE\r"));
    QCOMPARE(f.Set("PROT.OPHR;" + QByteArray::fromHex("0000270F")), QByteArray("TRUE\r"));
    QCOMPARE(f.Query("PROT.OPHR?"), QByteArray::fromHex("0F270000"));
    QCOMPARE(f.Query("PROT.PIN?"), QByteArray("1234;5678"));

    // Tunnel: answer "TRUE;", identifier + 80 hex, length, payload, CRC, terminator.
    const QByteArray answer = f.Binary(SmuRequest(43, {}), 5 + 2 + 2 + 2 + 1);
    QCOMPARE(answer.left(5), QByteArray("TRUE;"));
    const QByteArray frame = answer.mid(5, answer.size() - 6);
    QCOMPARE(frame.left(4), QByteArray::fromHex("AB020300"));
    QCOMPARE(qFromBigEndian<quint16>(frame.constData() + 4), tSimVorlaService::Crc16(frame.left(4)));
    // A damaged request: error frame FF 01 02.
    QByteArray damaged = SmuRequest(1, {});
    damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 0x55);
    QCOMPARE(f.Binary(damaged, 11).mid(5, 3), QByteArray::fromHex("FF0102"));
    // Zero correction out of range: error 4.
    QByteArray corrections(8, '\0');
    const float zero = 0.5f, span = 1.0f;
    std::memcpy(corrections.data(), &zero, 4);
    std::memcpy(corrections.data() + 4, &span, 4);
    QCOMPARE(f.Binary(SmuRequest(29, corrections), 11).mid(5, 3), QByteArray::fromHex("FF0104"));

    // The access ends with the link.
    f.Client->Disconnect();
    QTRY_VERIFY(!f.Sim->ProtectedAccess());
}

void TestSimVorla::gattPairingNumber()
{
    tFixture f(true, Fresh(), 300, false);
    QVERIFY(f.Connected);
    tGattCharacteristicValue number;
    QVERIFY(f.Gatt().ReadCharacteristicValue(Uuid(tSimVorla::UuidPairingNumber), number));
    QCOMPARE(number, QByteArray::fromHex("40E20100")); // 123456, least significant byte first
    // Unconfirmed, the instrument does not answer.
    QCOMPARE(f.Query("INFO.SN?"), QByteArray());
    QVERIFY(f.Gatt().WriteCharacteristicValue(Uuid(tSimVorla::UuidPairingConfirm), QByteArray::fromHex("41E20100")));
    QCOMPARE(f.Query("INFO.SN?"), QByteArray());
    QVERIFY(f.Gatt().WriteCharacteristicValue(Uuid(tSimVorla::UuidPairingConfirm), number));
    QCOMPARE(f.Query("INFO.SN?"), QByteArray("44001234"));
    QVERIFY(f.Sim->PairingConfirmed());
    QCOMPARE(f.Sim->PairingConfirmations(), (QList<QByteArray>{QByteArray::fromHex("41E20100"), number}));

    // A new connection must confirm again.
    f.Client->Disconnect();
    QTRY_VERIFY(!f.Sim->PairingConfirmed());
    QVERIFY(f.Client->Connect(5000));
    QCOMPARE(f.Query("INFO.SN?"), QByteArray());
}

void TestSimVorla::faults_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<tSimVorlaFaults>("fault");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("minMs");
    // The rows that must be answered take their time-out from ten times what the fault makes them wait; the rows
    // that wait out the time-out keep a short one.
    QTest::addColumn<int>("timeoutMs");
    for (bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        auto row = [&](const char *pName) -> QTestData & { return QTest::addRow("%s, %s", pName, link) << lowEnergy; };
        row("split into single bytes") << tSimVorlaFaults::Split(1, 2) << QByteArray("44001234")
                                       << QByteArray("01.01.007") << 14 << 300;
        row("delay") << tSimVorlaFaults::Delay(150) << QByteArray("44001234") << QByteArray("01.01.007") << 150
                     << 1500;
        row("silence") << tSimVorlaFaults::Silence() << QByteArray() << QByteArray("01.01.007") << 300 << 300;
        row("garbage first") << tSimVorlaFaults::GarbageFirst("\x01\x02") << QByteArray("\x01\x02" "44001234")
                             << QByteArray("01.01.007") << 0 << 300;
        row("over-long") << tSimVorlaFaults::Overlong(3) << QByteArray("44001234000") << QByteArray("01.01.007")
                         << 0 << 300;
        // The held answer goes out with the next one: the first command times out, and the client, knowing an
        // answer overdue, takes the second command's own answer from behind the first's.
        row("merged with the next") << tSimVorlaFaults::Merge() << QByteArray() << QByteArray("01.01.007") << 300
                                    << 300;
    }
}

void TestSimVorla::faults()
{
    QFETCH(bool, lowEnergy);
    QFETCH(tSimVorlaFaults, fault);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, minMs);
    QFETCH(int, timeoutMs);
    tFixture f(lowEnergy, Fresh(), timeoutMs);
    QVERIFY(f.Connected);
    f.Sim->InjectFault(fault.For("INFO.SN?"));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(f.Query("INFO.SN?"), first);
    QVERIFY2(timer.elapsed() >= minMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(f.Query("INFO.FWVA?"), second);
}

void TestSimVorla::linkDropsMidLog()
{
    tSimVorlaState state = Fresh();
    state.Logs = tSimVorlaState::SampleLogs(tSimVorlaState::Vorla, {100000});
    tFixture f(false, state);
    QVERIFY(f.Connected);
    f.Sim->InjectFault(tSimVorlaFaults::VanishAfter(20000).For("LOG.READ;"));
    const QByteArray values = f.Binary("LOG.READ;001", 500000, 2000);
    QVERIFY2(values.size() <= 20000, qPrintable(QString::number(values.size())));
    QTRY_VERIFY(!f.Client->IsConnected());
    // Still in range: the program can connect again and carry on.
    QVERIFY(f.Client->Connect(5000));
    QCOMPARE(f.Query("LOG.NUM?"), QByteArray("3"));
}

void TestSimVorla::replacedAnswersAndSwitchOff()
{
    tFixture f(true, Fresh());
    QVERIFY(f.Connected);
    f.Sim->ReplaceAnswer("SET.WPST?", "TRUE;true;FALS\r");
    QCOMPARE(f.Query("SET.WPST?"), QByteArray("TRUE;true;FALS"));
    QCOMPARE(f.Query("SET.WPST?"), QByteArray("FALS;FALS;FALS;FALS;FALS"));

    QCOMPARE(f.Query("SET.PWOF;TRUE"), QByteArray("TRUE"));
    QTRY_VERIFY(!f.Client->IsConnected());
    QCOMPARE(f.Sim->State().SwitchOffCount, 1);
}

void TestSimVorla::simulateModeInstruments()
{
    tSimBluetoothInstruments instruments = StartSimulatedBluetoothInstruments();
    const QList<std::shared_ptr<tVirtualDevice>> inRange = tVirtualAir::Instance().Devices();
    QVERIFY(inRange.contains(instruments.VorlaClassic));
    QVERIFY(inRange.contains(instruments.VorlaLowEnergy));
    QVERIFY(inRange.contains(instruments.VorlaSF6));
    QCOMPARE(instruments.VorlaClassic->DeviceType(), dtClassic);
    QCOMPARE(instruments.VorlaLowEnergy->DeviceType(), dtBle);
    QVERIFY(instruments.VorlaSF6->Name().contains(QLatin1String("RXD700M")));
    QCOMPARE(instruments.VorlaSF6->State().IdentificationText().contains("RXD-700-M"), true);
    StopSimulatedBluetoothInstruments(instruments);
    QVERIFY(tVirtualAir::Instance().Devices().isEmpty());
}

void TestSimVorla::console()
{
    QProcess sim;
    TestChildren::EndWithTest(sim);
    sim.start(VelkTestPath(VELK_SIM_PROGRAM), {QStringLiteral("vorlasf6"), QStringLiteral("--firmware"),
                                                   QStringLiteral("01.01.004")});
    QVERIFY(sim.waitForStarted());
    sim.write("SET.IDN?\nSET.LANG;9\nLOG.INFO;001\n");
    sim.closeWriteChannel();
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitCode(), 0);
    const QByteArray out = sim.readAllStandardOutput();
    QVERIFY2(out.contains("VELK,RXD-700-M,70001234,01.01.004"), out.constData());
    QVERIFY2(out.contains("FALS\\rINVALID ARGUMENT\\r"), out.constData());
    QVERIFY2(out.contains("\\xEA\\x07\\x03\\x02\\x08"), out.constData()); // the header of log 1, as escapes
}

QTEST_GUILESS_MAIN(TestSimVorla)
#include "TestSimVorla.moc"

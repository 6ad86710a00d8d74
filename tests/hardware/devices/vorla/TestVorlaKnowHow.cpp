// tVorla_KnowHow over both links of the virtual Bluetooth backend: firmware update, the maker's hours, binary
// service answers and the sensor-module tunnel.

#include "VorlaFixture.h"

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/devices/IntelHexFile.h"
#include "hardware/protocol/Crc16.h"

#include <QTest>

using tSegments = QList<std::pair<quint32, QByteArray>>;
// Registers tScriptedAnswer with Qt's meta-type system so that data-driven rows can carry
// QList<tScriptedAnswer> columns through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(tScriptedAnswer)

namespace
{
using namespace std::chrono_literals;

// CR is appended to hand-built answers as their terminator byte.
const QByteArray CR("\r");
// Yes comes as one piece with no gap; No comes as two pieces, a refusal word and a second line,
// both sent at once because GapMs is 0.
const tScriptedAnswer Yes{{"TRUE\r"}, 0};
const tScriptedAnswer No{{"FALS\r", "checksum\r"}, 0};

// Intel HEX text of pSegments (start address, bytes), 16 bytes per data record, with extended linear address
// records where the upper address word changes.
QByteArray HexText(const tSegments &pSegments)
{
    QByteArray text;
    // A record is byte count, 16-bit address high byte first, type, data, then a checksum byte
    // chosen so all the record's bytes add up to zero mod 256. For the end record of type 1 with
    // no data, the bytes 00 00 00 01 sum to 1, so the checksum is FF and the line reads
    // ":00000001FF".
    const auto record = [&text](quint8 pType, quint16 pAddress, const QByteArray &pData) {
        QByteArray bytes;
        bytes.append(char(pData.size()));
        bytes.append(char(pAddress >> 8));
        bytes.append(char(pAddress));
        bytes.append(char(pType));
        bytes.append(pData);
        quint8 sum = 0;
        for (const char byte : bytes)
            sum += quint8(byte);
        bytes.append(char(quint8(-sum)));
        text += ':' + bytes.toHex().toUpper() + "\r\n";
    };
    // Starting at -1 means the first data record always gets an extended linear address record
    // before it, even at address 0.
    int upper = -1;
    for (const auto &[start, data] : pSegments)
        for (qsizetype offset = 0; offset < data.size(); offset += 16) {
            const quint32 address = start + quint32(offset);
            // A segment at 0x10000 has upper word 1, so a type 4 record with data 00 01 comes
            // first, and its data records then carry 16-bit addresses from 0x0000.
            if (int(address >> 16) != upper) {
                upper = int(address >> 16);
                record(4, 0, QByteArray(1, char(upper >> 8)) + char(upper));
            }
            // The cast keeps only the low 16 bits of the address, and mid() gives a last record
            // shorter than 16 bytes when the segment size is not a multiple of 16.
            record(0, quint16(address), data.mid(offset, 16));
        }
    record(1, 0, {});
    return text;
}

// Byte i is (7*i + 3) truncated to a char, for example 03, 0A, 11. Blocks taken at different
// offsets therefore differ, and a block sent from the wrong address would not compare equal.
QByteArray Image(int pSize)
{
    QByteArray image(pSize, '\0');
    for (int i = 0; i < pSize; ++i)
        image[i] = char(i * 7 + 3);
    return image;
}

// Going through HexText and LoadFromBytes gives UpdateFirmware a file parsed the way a real Intel
// HEX file would be.
tIntelHexFile HexFile(const tSegments &pSegments)
{
    tIntelHexFile file;
    file.LoadFromBytes(HexText(pSegments));
    return file;
}

// This is the expected upload command: prefix, four-byte start address high byte first, one length
// byte, then the data. The RFCOMM block at 128 gives address 00 00 00 80 and length 80.
QByteArray Block(quint32 pStart, const QByteArray &pData)
{
    return QByteArray("PROT.HEX;") + char(pStart >> 24) + char(pStart >> 16) + char(pStart >> 8) + char(pStart) +
           char(pData.size()) + pData;
}

// An answer of the sensor module as the instrument passes it on: five bytes of its own, the frame, the terminator.
QByteArray TunnelAnswer(quint8 pId, const QByteArray &pPayload, int pCrcDelta = 0)
{
    // The frame is identifier, payload length and payload. The CRC-16 over those bytes follows,
    // high byte first, and a nonzero pCrcDelta makes it wrong on purpose.
    QByteArray frame;
    frame.append(char(pId));
    frame.append(char(pPayload.size()));
    frame.append(pPayload);
    const quint16 crc = quint16(Crc16CcittFalse(frame) + pCrcDelta);
    frame.append(char(crc >> 8));
    frame.append(char(crc));
    return QByteArray("SMU;\x01", 5) + frame + CR;
}
} // namespace

// Each slot builds its own tVorlaFixture, so scripted answers and recorded commands never carry
// over between slots or data rows.
class TestVorlaKnowHow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void firmwareBlocks_data();
    void firmwareBlocks();
    void firmwareBlockRetries_data();
    void firmwareBlockRetries();
    void firmwareCancelAfterFirstBlock();
    void firmwareImageWithGapsIsRefused_data();
    void firmwareImageWithGapsIsRefused();

    void operationHoursOfTheMaker_data();
    void operationHoursOfTheMaker();
    void binaryServiceAnswers();
    void realLists_data();
    void realLists();
    void selftestCollectsUntilSilence();

    void crc16();
    void tunnel_data();
    void tunnel();
    void tunnelArgumentsCheckedBeforeSending();
};

void TestVorlaKnowHow::initTestCase()
{
    // The backend must be set before any fixture looks up the first available radio.
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
    // The firmware tests expect these two bytes appended to the protected-access command.
    QCOMPARE(tVorla_KnowHow::ServiceAccessCode().size(), 2);
}

void TestVorlaKnowHow::firmwareBlocks_data()
{
    AddLinkColumn();
    QTest::newRow("RFCOMM") << false;
    QTest::newRow("GATT") << true;
}

void TestVorlaKnowHow::firmwareBlocks()
{
    // Addresses 0 to 255: two blocks of 128 over RFCOMM, eight of 32 over GATT.
    QFETCH(bool, lowEnergy);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    const QByteArray image = Image(256);
    const tIntelHexFile file = HexFile({{0, image}});
    const int blockSize = lowEnergy ? 32 : 128;
    const int blocks = 256 / blockSize;
    // Answers are consumed in command order: one for the protected-access request, one per block,
    // and one for the flash command.
    fixture.Script({Yes});
    for (int i = 0; i < blocks; ++i)
        // The answer word may come in pieces, and the module may put a stray byte before it.
        fixture.Script({i % 2 ? tScriptedAnswer{{"TR", "UE", "\r"}, 0} : tScriptedAnswer{{"\nTRUE\r"}, 0}});
    fixture.Script({Yes});

    QList<double> progress;
    int flashCalls = 0;
    qsizetype commandsAtFlash = -1;
    // The progress callback ignores the cancel flag. The flash callback records how many commands
    // had arrived when it ran.
    const bool flashing = fixture.Vorla->UpdateFirmware(
        file, [&](double pProgress, bool &) { progress << pProgress; },
        [&] {
            ++flashCalls;
            commandsAtFlash = fixture.Commands().size();
        });
    QVERIFY(flashing);
    const QList<QByteArray> commands = fixture.Commands();
    // The protected-access request, one command per block, and the flash command.
    QCOMPARE(commands.size(), blocks + 2);
    QCOMPARE(commands.first(), QByteArray("PROT.WREN;") + tVorla_KnowHow::ServiceAccessCode());
    for (int i = 0; i < blocks; ++i)
        QCOMPARE(commands.at(1 + i), Block(quint32(i * blockSize), image.mid(i * blockSize, blockSize)));
    QCOMPARE(commands.last(), QByteArray("PROT.FLSH"));
    QCOMPARE(flashCalls, 1);
    // Only the access request and the blocks were recorded when the flash callback ran, so it runs
    // before PROT.FLSH is sent.
    QCOMPARE(commandsAtFlash, blocks + 1);
    QCOMPARE(progress.size(), blocks);
    for (int i = 0; i < blocks; ++i)
        QCOMPARE(progress.at(i), double((i + 1) * blockSize - 1) / 255.0 * 100.0);
    if (!lowEnergy)
        QCOMPARE(commands.at(2).left(14), QByteArray("PROT.HEX;\x00\x00\x00\x80\x80", 14));
}

void TestVorlaKnowHow::firmwareBlockRetries_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<QList<tScriptedAnswer>>("answers");
    QTest::addColumn<int>("blocksSent");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("flashing");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        // The image fits one block on either link.
        QTest::addRow("%s refused once, then accepted", link)
            << lowEnergy << QList<tScriptedAnswer>{Yes, No, Yes, Yes} << 2 << "none" << true;
        QTest::addRow("%s silent once, then accepted", link)
            << lowEnergy << QList<tScriptedAnswer>{Yes, {}, Yes, Yes} << 2 << "none" << true;
        QTest::addRow("%s three refusals", link)
            << lowEnergy << QList<tScriptedAnswer>{Yes, No, No, No}
            << 3 << "general: Fehler beim Hochladen der Firmwaredatei" << false;
        QTest::addRow("%s flash refused", link)
            << lowEnergy << QList<tScriptedAnswer>{Yes, Yes, No} << 1 << "none" << false;
        QTest::addRow("%s access refused", link)
            << lowEnergy << QList<tScriptedAnswer>{No} << 0 << "general: Fehler beim Initialisieren des Updates"
            << false;
    }
}

void TestVorlaKnowHow::firmwareBlockRetries()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QList<tScriptedAnswer>, answers);
    QFETCH(int, blocksSent);
    QFETCH(QString, failure);
    QFETCH(bool, flashing);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    for (const tScriptedAnswer &answer : answers)
        fixture.Script({answer});
    const tIntelHexFile file = HexFile({{0, Image(20)}});
    bool result = false;
    // CallOutcome yields "none" for a call that returns normally and the failure text otherwise,
    // which is how these rows are compared.
    QCOMPARE(CallOutcome([&] { result = fixture.Vorla->UpdateFirmware(file); }), failure);
    QCOMPARE(result, flashing);
    const QList<QByteArray> commands = fixture.Commands();
    QCOMPARE(commands.count(Block(0, Image(20))), blocksSent);
    // "PROT.FLSH" follows only a complete upload.
    QCOMPARE(commands.contains("PROT.FLSH"), failure == QLatin1String("none"));
}

void TestVorlaKnowHow::firmwareCancelAfterFirstBlock()
{
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    fixture.Script({Yes, Yes, Yes, Yes});
    // Over RFCOMM, 300 bytes make blocks of 128, 128 and 44. Cancelling in the first progress
    // callback stops the upload before the second block is sent.
    const tIntelHexFile file = HexFile({{0, Image(300)}});
    int calls = 0;
    bool flashStarted = false;
    QCOMPARE(CallOutcome([&] {
                 fixture.Vorla->UpdateFirmware(
                     file,
                     [&](double, bool &pCancel) {
                         ++calls;
                         pCancel = true;
                     },
                     [&] { flashStarted = true; });
             }),
             QStringLiteral("general: Firmwareupdate abgebrochen"));
    QCOMPARE(calls, 1);
    QVERIFY(!flashStarted);
    const QList<QByteArray> commands = fixture.Commands();
    // Only the access request and the first block were sent.
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands.at(1), Block(0, Image(300).left(128)));
}

void TestVorlaKnowHow::firmwareImageWithGapsIsRefused_data()
{
    QTest::addColumn<tSegments>("segments");
    QTest::addColumn<QString>("failure");
    // The data covers 0 to 127 and then 160 to 255, so address 128, written 00000080, is the first
    // one missing.
    QTest::newRow("hole") << tSegments{{0, Image(128)}, {160, Image(96)}}
                          << "general: Die Firmwaredatei ist unvollständig: Adresse 00000080 fehlt";
    // A single segment at 0x10000 leaves address 0 uncovered.
    QTest::newRow("not from 0") << tSegments{{0x10000, Image(64)}}
                                << "general: Die Firmwaredatei ist unvollständig: Adresse 00000000 fehlt";
    // No segments produce a file that holds only the end record.
    QTest::newRow("empty") << tSegments{}
                           << "general: Die Firmwaredatei enthält keine Daten";
}

void TestVorlaKnowHow::firmwareImageWithGapsIsRefused()
{
    QFETCH(tSegments, segments);
    QFETCH(QString, failure);
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    fixture.Script({Yes, Yes, Yes, Yes});
    const tIntelHexFile file = HexFile(segments);
    QCOMPARE(CallOutcome([&] { fixture.Vorla->UpdateFirmware(file); }), failure);
    // Refused before the instrument was touched: not even protected access was asked for.
    QVERIFY(fixture.Commands().isEmpty());
}

void TestVorlaKnowHow::operationHoursOfTheMaker_data()
{
    AddLinkColumn();
    QTest::newRow("RFCOMM") << false;
    QTest::newRow("GATT") << true;
}

void TestVorlaKnowHow::operationHoursOfTheMaker()
{
    QFETCH(bool, lowEnergy);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    // The answers go to the write, then to two reads. E8 03 00 00 read least significant byte
    // first is 0x3E8 = 1000, and 0D 0D 00 00 is 0x0D0D = 3341.
    fixture.Script({Yes, {{QByteArray::fromHex("E8030000") + CR}, 0}, {{QByteArray::fromHex("0D0D0000") + CR}, 0}});
    // Written most significant byte first, read least significant byte first.
    fixture.Vorla->SetOperationHoursVELK(1000);
    QCOMPARE(fixture.Vorla->GetOperationHoursVELK(), 1000u);
    // A byte 13 inside the value is data, not the end of the answer.
    QCOMPARE(fixture.Vorla->GetOperationHoursVELK(), 0x0D0Du);
    // The write sends 1000 as the four bytes 00 00 03 E8.
    QCOMPARE(fixture.Commands(), (QList<QByteArray>{QByteArray("PROT.OPHR;") + QByteArray::fromHex("000003E8"),
                                                    "PROT.OPHR?", "PROT.OPHR?"}));
    // A refusal of the write is turned into the "operation time (VELK) error" failure.
    fixture.Script({No});
    QCOMPARE(CallOutcome([&] { fixture.Vorla->SetOperationHoursVELK(5); }),
             QStringLiteral("vorla: operation time (VELK) error"));
}

void TestVorlaKnowHow::binaryServiceAnswers()
{
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    // Minimum 1.0 on 24.12.2024 14:05, maximum 2.5 on 01.01.2025 00:00.
    const QByteArray drag = QByteArray::fromHex("0000803F" "180C07E8" "0E05" "00002040" "010107E9" "0000");
    // The answers go, in order, to the drag indicator, the PIN read, a second PIN read and the
    // manufacturer status.
    fixture.Script({{{drag + CR}, 0}, {{"1234;9876\r"}, 0}, {{"Error\r"}, 0}, {{QByteArray("\x05\r", 2)}, 0}});
    const tVorlaDragIndicator pressure = fixture.Vorla->GetDragIndicatorPressure();
    QCOMPARE(pressure.Minimum, 1.0f);
    QCOMPARE(DateTimeToQDateTime(pressure.MinimumTime), QDateTime(QDate(2024, 12, 24), QTime(14, 5)));
    QCOMPARE(pressure.Maximum, 2.5f);
    QCOMPARE(DateTimeToQDateTime(pressure.MaximumTime), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    QString user, admin;
    fixture.Vorla->GetPINCode(user, admin);
    QCOMPARE(user + QLatin1Char('/') + admin, QStringLiteral("1234/9876"));
    // The "Error" answer to the second PIN request becomes the "no access" failure.
    QCOMPARE(CallOutcome([&] { fixture.Vorla->GetPINCode(); }), QStringLiteral("vorla: no access"));
    // The single status byte 0x05 is expected to decode to exactly these two flags.
    QCOMPARE(fixture.Vorla->GetManufacturerStatus(),
             tVorlaManufacturerStatusFlag::msAdjusted | tVorlaManufacturerStatusFlag::msConfig);

    // Commands 0 to 3 are the four reads above, so the two setters' commands are at 4 and 5.
    fixture.Script({Yes, Yes});
    fixture.Vorla->SetSerialnumber(QStringLiteral("SN42"));
    fixture.Vorla->SetDateOfCalibration(EncodeDate(2024, 12, 24));
    const QList<QByteArray> commands = fixture.Commands();
    // The serial number goes out padded with zero bytes: 4 characters plus 8 zeros.
    QCOMPARE(commands.at(4), QByteArray("PROT.SN;SN42") + QByteArray(8, '\0'));
    // EncodeDate sends the same day, month and year bytes as the dates in the drag indicator
    // answer.
    QCOMPARE(commands.at(5), QByteArray("PROT.DOC;") + QByteArray::fromHex("180C07E8"));
}

void TestVorlaKnowHow::realLists_data()
{
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QString>("values"); // the reals read, or the failure
    // 1.0000015 is 0D 00 80 3F: its first byte is the terminator's, on a value boundary.
    const QByteArray withCR = QByteArray::fromHex("0D00803F");
    const QByteArray two = QByteArray::fromHex("00000040");
    // Each row gives the pieces the device sends, the count passed to GetCoefficients, where -1
    // means unknown, and either the values read or the failure.
    QTest::newRow("count known, value with a terminator byte") << QList<QByteArray>{withCR + two + CR} << 2 << "1.0000015 2";
    QTest::newRow("count known, split at that byte") << QList<QByteArray>{withCR.left(1), withCR.mid(1) + two + CR} << 2
                                                      << "1.0000015 2";
    QTest::newRow("count unknown, value with a terminator byte") << QList<QByteArray>{withCR + two + CR} << -1
                                                                << "1.0000015 2";
    // Only one value arrives where two are expected, and the read fails.
    QTest::newRow("count known, list shorter") << QList<QByteArray>{two + CR} << 2 << "vorla: coefficients error";
    // A known count of zero accepts a bare terminator and yields an empty list, while an unknown
    // count rejects the same bytes.
    QTest::newRow("count known, empty list") << QList<QByteArray>{CR} << 0 << "";
    QTest::newRow("count unknown, empty list") << QList<QByteArray>{CR} << -1 << "vorla: coefficients error";
}

void TestVorlaKnowHow::realLists()
{
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(int, expectedCount);
    QFETCH(QString, values);
    tVorlaFixture fixture(true);
    QVERIFY(fixture.Connect());
    // The list's pieces go out 20 ms apart. The "7" answer is kept for the battery read that
    // follows.
    fixture.Script({{deliveries, 20}, {{"7\r"}, 0}});
    QStringList read;
    const QString outcome = CallOutcome([&] {
        for (const float value : fixture.Vorla->GetCoefficients(expectedCount))
            read << QString::number(value, 'g', 8);
    });
    // One column holds both outcomes: the joined values when the call returned, the failure text
    // otherwise.
    QCOMPARE(outcome == u"none" ? read.join(u' ') : outcome, values);
    // Nothing of the list is left over for the next command.
    QCOMPARE(fixture.Vorla->GetBatteryState(), 7);
}

void TestVorlaKnowHow::selftestCollectsUntilSilence()
{
    tVorlaFixture fixture(true);
    QVERIFY(fixture.Connect());
    // The three lines arrive 150 ms apart, and all of them, terminators included, make up the
    // selftest result.
    fixture.Script({{{"RAM ok\r", "Flash ok\r", "Sensor ok\r"}, 150}, {{"7\r"}, 0}});
    QCOMPARE(fixture.Vorla->StartSelftest(), QStringLiteral("RAM ok\rFlash ok\rSensor ok\r"));
    QCOMPARE(fixture.Vorla->GetBatteryState(), 7);
}

void TestVorlaKnowHow::crc16()
{
    // 0x29B1 is the standard check value of CRC-16/CCITT-FALSE for "123456789", and empty input
    // leaves the initial value 0xFFFF.
    QCOMPARE(Crc16CcittFalse("123456789"), quint16(0x29B1));
    QCOMPARE(Crc16CcittFalse({}), quint16(0xFFFF));
}

void TestVorlaKnowHow::tunnel_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("error");
    const QByteArray payload = QByteArray::fromHex("0100");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        // The read sends request 0x2B = 43, and 0xAB = 43 + 0x80 is the identifier its answer must
        // carry. The payload 01 00 is expected to give flags 1.
        QTest::addRow("%s answer", link) << lowEnergy << QList<QByteArray>{TunnelAnswer(0xAB, payload)} << true << "";
        QTest::addRow("%s answer in pieces", link)
            << lowEnergy << QList<QByteArray>{TunnelAnswer(0xAB, payload).left(6), TunnelAnswer(0xAB, payload).mid(6)}
            << true << "";
        QTest::addRow("%s crc", link) << lowEnergy << QList<QByteArray>{TunnelAnswer(0xAB, payload, 1)} << false
                                      << "crc error";
        // 0xAA is not the identifier matching request 43.
        QTest::addRow("%s id", link) << lowEnergy << QList<QByteArray>{TunnelAnswer(0xAA, payload)} << false
                                     << "invalid response id";
        // Identifier 0xFF with the one-byte payload 05 is reported as error code 5. The next row
        // shows that 0xF0 after 0xFF is not taken as one.
        QTest::addRow("%s error code", link) << lowEnergy << QList<QByteArray>{TunnelAnswer(0xFF, "\x05")} << false
                                             << "errorcode 5";
        QTest::addRow("%s code 240 is no error code", link)
            << lowEnergy << QList<QByteArray>{TunnelAnswer(0xFF, "\xF0")} << false << "invalid response id";
        // Two bytes arriving after the terminator make the answer's length invalid.
        QTest::addRow("%s surplus bytes", link) << lowEnergy << QList<QByteArray>{TunnelAnswer(0xAB, payload) + "XY"}
                                                << false << "invalid response length";
    }
    // With no deliveries the command is recorded but never answered, and the read ends in a
    // timeout.
    QTest::newRow("silent module") << false << QList<QByteArray>{} << false << "timeout";
}

void TestVorlaKnowHow::tunnel()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(bool, success);
    QFETCH(QString, error);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    // A gap is only needed when the answer comes in more than one piece.
    fixture.Script({{deliveries, deliveries.size() > 1 ? 20 : 0}});
    quint16 flags = 0;
    QCOMPARE(fixture.Vorla->SMU_PR_ACOM_PRODREL_READ(flags), success);
    QCOMPARE(fixture.Vorla->SMUError(), error);
    if (success)
        QCOMPARE(flags, quint16(1));
    // Request 43 without payload: identifier, length 0, CRC high byte first.
    QByteArray frame = QByteArray::fromHex("2B00");
    const quint16 crc = Crc16CcittFalse(frame);
    frame += char(crc >> 8);
    frame += char(crc);
    // The one command sent is the prefix followed by the frame built above.
    QCOMPARE(fixture.Commands(), QList<QByteArray>{QByteArray("PROT.SMU;") + frame});
}

void TestVorlaKnowHow::tunnelArgumentsCheckedBeforeSending()
{
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    // Each of these calls must fail on its arguments. The recorded commands checked below stay
    // empty.
    QCOMPARE(CallOutcome([&] { fixture.Vorla->SMU_PR_ACOM_NPSP_KORR_WRITE(0.3f, 1.0f); }),
             QStringLiteral("vorla: Korrekturwert Nullpunkt außerhalb zul. Bereich"));
    QCOMPARE(CallOutcome([&] { fixture.Vorla->SMU_PR_ACOM_NPSP_KORR_WRITE(0.1f, 1.25f); }),
             QStringLiteral("vorla: Korrekturwert Spanne außerhalb zul. Bereich"));
    QCOMPARE(CallOutcome([&] { fixture.Vorla->SMU_PR_ACOM_LINTAB_WRITE({{0, 0}}); }),
             QStringLiteral("vorla: ungültige Anzahl Wertepaare"));
    QCOMPARE(CallOutcome([&] { fixture.Vorla->SMU_PR_ACOM_LINTAB_WRITE(QList<tSMULinearisationPoint>(12)); }),
             QStringLiteral("vorla: ungültige Anzahl Wertepaare"));
    QVERIFY(fixture.Commands().isEmpty());
    // Two points pass: count, then raw and corrected value of each.
    fixture.Script(TunnelAnswer(27 + 0x80, {}));
    QVERIFY(fixture.Vorla->SMU_PR_ACOM_LINTAB_WRITE({{0, 0}, {1, 2}}));
    // Offset 9 skips "PROT.SMU;". Then come identifier 0x1B, payload length 0x11 = 17, which is
    // one count byte plus 8 bytes for each of the two points, and the count 02.
    QCOMPARE(fixture.Commands().value(0).mid(9, 3), QByteArray::fromHex("1B1102"));
}

QTEST_GUILESS_MAIN(TestVorlaKnowHow)
#include "TestVorlaKnowHow.moc"

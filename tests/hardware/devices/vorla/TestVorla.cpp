// tVorla over both links of the virtual Bluetooth backend: link choice, pairing number, pacing, the answer
// checks of its commands and the logger download; and over a scripted link, without a radio.

#include "VorlaFixture.h"

#include "core/DateTime.h"
#include "core/Exception.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/LogTransferCut.h"
#include "hardware/protocol/VorlaLogDataHeader.h"
#include "tests/support/ScriptedLink.h"

#include <QTest>

// Lets tBluetoothDeviceType serve as a QTest data column, so that linkChoice can fetch it with
// QFETCH.
Q_DECLARE_METATYPE(tBluetoothDeviceType)

namespace
{
using namespace std::chrono_literals;

// The line terminator of the instrument's text answers; it is appended to expected RFCOMM writes
// and to a log answer with a trailing terminator.
const QByteArray CR("\r");

// A log header as a Vorla sends it: start 31.12.2024 23:59:59, stop 01.01.2025 00:10:00, 3 values, serial
// 123456789, calibrated 15.06.2024, interval 10 s, pressure unit kN/m² (B0), temperature °F (21), tag "TANK 7".
QByteArray LogHeader(int pStartMonth = 12)
{
    // The header is 76 bytes and zero-filled, so every field that put does not set stays zero; the
    // failure rows cut it to 75 bytes, and the "80 bytes" row appends four.
    QByteArray header(76, '\0');
    // Replaces exactly as many bytes as it writes, so the header keeps its 76 bytes whatever
    // offset is used.
    const auto put = [&header](int pOffset, const QByteArray &pBytes) { header.replace(pOffset, pBytes.size(), pBytes); };
    // The month byte sits at offset 2 and comes from the parameter, so LogHeader(13) gives the
    // header with an impossible month and changes nothing else.
    put(0, QByteArray::fromHex("E807") + char(pStartMonth) + QByteArray::fromHex("1F173B3B"));
    put(7, QByteArray::fromHex("E9070101000A00"));
    put(14, QByteArray::fromHex("03000000"));
    put(19, QByteArray::fromHex("15CD5B07"));
    put(23, QByteArray::fromHex("E807060F"));
    put(39, QByteArray::fromHex("0A00"));
    put(42, QByteArray::fromHex("B021"));
    put(44, QByteArray::fromHex("01"));
    // The tag is written without padding; the zeros already in the buffer after it come back from
    // TagName as NUL characters.
    put(59, QByteArray("TANK 7"));
    return header;
}

// Three records: pressure 1.0, pressure error 0, an unknown kind.
const QByteArray ThreeValues = QByteArray::fromHex("400000803F" "C000000000" "0300002040");
} // namespace

// QTest runs the private slots in the order they are declared, with initTestCase first, and feeds
// each slot the rows of its "_data" slot. The tests build their own fixture, connect it and script
// the answers, so no state passes from one test to the next.
class TestVorla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void linkChoice_data();
    void linkChoice();
    void overScriptedLink();
    void pairingNumber_data();
    void pairingNumber();
    void pacing_data();
    void pacing();
    void setAnswers_data();
    void setAnswers();
    void setRefusalWithoutSecondLineTimesOut();
    void echoAndEquality_data();
    void echoAndEquality();
    void queries_data();
    void queries();
    void commandsAsWritten_data();
    void commandsAsWritten();
    void textQueryOfSilentInstrument();

    void logHeader_data();
    void logHeader();
    void logHeaderFailures_data();
    void logHeaderFailures();
    void logValues_data();
    void logValues();
    void logValuesSilenceLimitRestartsWithEveryChunk();
    void logValuesTimeout();
    void answerWithoutEnd_data();
    void answerWithoutEnd();
    void tricklingLogEndsWithinItsDeadline();
};

// The backend must be chosen before any fixture connects. The check makes the whole run fail here
// if no radio is found, rather than in every test.
void TestVorla::initTestCase()
{
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
}

// Only a classic device type keeps the RFCOMM link. Dual mode and an unknown type are both taken
// as Low Energy.
void TestVorla::linkChoice_data()
{
    QTest::addColumn<tBluetoothDeviceType>("type");
    QTest::addColumn<bool>("lowEnergy");
    QTest::newRow("classic") << dtClassic << false;
    QTest::newRow("low energy") << dtBle << true;
    QTest::newRow("dual mode") << dtMixed << true;
    QTest::newRow("unknown") << dtUnknown << true;
}

void TestVorla::linkChoice()
{
    QFETCH(tBluetoothDeviceType, type);
    QFETCH(bool, lowEnergy);
    tDiscoveredDeviceInfo info;
    // Nothing connects here, so the address only has to be filled in.
    info.DeviceAddress = 0x0012A0000199;
    info.DeviceType = type;
    // The factory picks the link from DeviceType alone; tVorla only owns it.
    tVorla vorla(tLinkFactory::VorlaLink(info));
    QCOMPARE(vorla.IsLowEnergy(), lowEnergy);
    // Pairing with an empty argument succeeds and leaves the device unpaired, and unpairing
    // succeeds too.
    if (lowEnergy) {
        // A Low Energy instrument confirms its pairing number on every connection instead.
        QVERIFY(vorla.PairDevice({}));
        QVERIFY(vorla.UnpairDevice());
        QVERIFY(!vorla.IsPaired());
    }
    QVERIFY(!vorla.IsConnected());
}

void TestVorla::overScriptedLink()
{
    // The device takes any command link: its commands, checks and failures do not depend on the radio.
    auto owned = std::make_unique<tScriptedLink>();
    // The reference is taken before ownership moves into tVorla; after the move, owned is empty
    // and only this reference can still reach Answers and Sent.
    tScriptedLink &link = *owned;
    tVorla vorla(std::move(owned));
    QVERIFY(!vorla.IsLowEnergy());
    QVERIFY(vorla.PairDevice({})); // a link without pairing has nothing to pair
    QVERIFY(!vorla.IsPaired());

    // One entry is taken per command. The battery answer has no terminator and is still read as
    // 87. The third entry is a refusal whose second line arrives in the same delivery.
    link.Answers = {"87", "TRUE\r", "FALS\rE01\r"};
    QCOMPARE(vorla.GetBatteryState(), 87);
    vorla.SetAverageTime(5);
    // Only the prefix is checked here; the wording of the refusal is covered by setAnswers.
    QVERIFY(CallOutcome([&] { vorla.ClearPeakValues(); }).startsWith(QStringLiteral("vorla: ")));
    // The refused command is recorded like the others, so Sent shows all three commands in call
    // order.
    QCOMPARE(link.Sent, (QList<QByteArray>{BuildCommand(tCommand::InfoBatteryState),
                                           BuildCommand(tCommand::MeasSetAverageTime, {5}),
                                           BuildCommand(tCommand::MeasClearPeaks)}));

    // Silence is no answer: marked as such, not taken for an empty text.
    link.SilentWhenExhausted = true;
    // If GetModel returned instead of throwing, noAnswer would stay false and the check below
    // would fail.
    bool noAnswer = false;
    try {
        vorla.GetModel();
    } catch (const eVorlaException &error) {
        noAnswer = IsNoAnswer(error);
    }
    QVERIFY(noAnswer);
    // The silence stays visible on the device after the exception has been handled.
    QVERIFY(vorla.NoAnswer());
}

void TestVorla::pairingNumber_data()
{
    QTest::addColumn<bool>("withCallback");
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true << true;
    QTest::newRow("refused") << true << false;
    QTest::newRow("no callback") << false << false;
}

void TestVorla::pairingNumber()
{
    QFETCH(bool, withCallback);
    QFETCH(bool, accept);
    // Pairing numbers are only compared on a Low Energy connection, so the fixture is built with a
    // GATT link.
    tVorlaFixture fixture(true);
    // This stays 0 when no callback is given, and is only checked when one is.
    quint32 shown = 0;
    tPairingNumberComparisonNotification callback;
    if (withCallback)
        callback = [&](quint32 pNumber, bool &pAccepted) {
            shown = pNumber;
            pAccepted = accept;
        };
    const bool connected = fixture.Connect(callback);
    if (withCallback)
        QCOMPARE(shown, 123456u); // 40 E2 01 00, least significant byte first
    // Traced per row: accepted gives true, refused gives false, and without a callback the
    // connection goes ahead without asking, which gives true.
    const bool expectConnected = accept || !withCallback;
    QCOMPARE(connected, expectConnected);
    // The instrument stores a written value on its own thread, a moment after the write returned.
    const quint16 confirm = fixture.Device->CharacteristicHandle(tScriptedDevice::UuidPairingConfirm);
    // On a connection, the four bytes shown to the callback are written back to the confirm
    // characteristic. After a refusal nothing is written, so the value stays empty.
    if (expectConnected)
        QTRY_COMPARE(fixture.Device->CharacteristicValue(confirm), QByteArray::fromHex("40E20100"));
    else
        QCOMPARE(fixture.Device->CharacteristicValue(confirm), QByteArray());
}

void TestVorla::pacing_data()
{
    // Adds the bool column that pacing fetches as lowEnergy, so that both rows run the same check
    // once per link.
    AddLinkColumn();
    QTest::newRow("RFCOMM") << false;
    QTest::newRow("GATT") << true;
}

void TestVorla::pacing()
{
    QFETCH(bool, lowEnergy);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    // Each entry answers one command: the deliveries and the delay between them, in milliseconds.
    // A delay of 0 means each answer is ready at once, so only the device's own pacing can hold
    // off the next command.
    fixture.Script({{{"HTM4400\r"}, 0}, {{"1\r"}, 0}, {{"2\r"}, 0}});
    QCOMPARE(fixture.Vorla->IDN(), QStringLiteral("HTM4400"));
    QCOMPARE(fixture.Vorla->GetBatteryState(), 1);
    QCOMPARE(fixture.Vorla->GetBatteryState(), 2);
    // Received gives each command with its arrival time At, and AnswerTimes gives the times the
    // answers were sent.
    const auto received = fixture.Received();
    const auto answered = fixture.AnswerTimes();
    QCOMPARE(received.size(), 3);
    // Only the first two answers bound a later command, so the third answer time is not needed.
    QVERIFY(answered.size() >= 2);
    // The instrument sent each answer before the program could take it: the next command may not be written
    // until 50 ms after that.
    for (int i = 1; i < 3; ++i)
        QVERIFY2(received.at(i).At - answered.at(i - 1) >= 50ms,
                 qPrintable(QString::number(std::chrono::duration<double, std::milli>(received.at(i).At -
                                                                                       answered.at(i - 1)).count())));
}

// A failure of "none" means the call must return; any other text is the message it must throw. Any
// case of TRUE is accepted, also followed by more text or split across deliveries. FALS in any
// case is a refusal that carries a second line, whether that line comes separately or in the same
// delivery.
void TestVorla::setAnswers_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<QString>("failure");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        QTest::addRow("%s TRUE", link) << lowEnergy << QList<QByteArray>{"TRUE\r"} << "none";
        QTest::addRow("%s lower-case true", link) << lowEnergy << QList<QByteArray>{"true\r"} << "none";
        QTest::addRow("%s TRUE and more", link) << lowEnergy << QList<QByteArray>{"TRUE OK\r"} << "none";
        QTest::addRow("%s split", link) << lowEnergy << QList<QByteArray>{"TR", "UE", "\r"} << "none";
        QTest::addRow("%s refusal with reason", link)
            << lowEnergy << QList<QByteArray>{"FALS\r", "PIN wrong\r"} << "vorla: language error";
        QTest::addRow("%s refusal in one delivery", link)
            << lowEnergy << QList<QByteArray>{"fals\rlocked\r"} << "vorla: language error";
        QTest::addRow("%s other word", link) << lowEnergy << QList<QByteArray>{"ERROR\r"} << "vorla: language error";
    }
}

void TestVorla::setAnswers()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(QString, failure);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    // The "2\r" entry answers the GetLanguage query that follows. In the "refusal with reason"
    // row, a leftover "PIN wrong" line would be read in its place and GetLanguage would fail.
    fixture.Script({{deliveries, 0}, {{"2\r"}, 0}});
    QCOMPARE(CallOutcome([&] { fixture.Vorla->SetLanguage(tVorlaLanguage::laES); }), failure);
    // The second line of a refusal belongs to the refusal, never to the next answer.
    QCOMPARE(fixture.Vorla->GetLanguage(), tVorlaLanguage::laES);
    // The language is written as its number, 2 for laES. Commands lists the commands without their
    // terminator.
    QCOMPARE(fixture.Commands(), (QList<QByteArray>{"SET.LANG;2", "SET.LANG?"}));
}

void TestVorla::setRefusalWithoutSecondLineTimesOut()
{
    // The refusal is scripted without its second line, so StartLog can only wait until the answer
    // times out.
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    fixture.Script("FALS\r");
    const auto start = tClock::now();
    QCOMPARE(CallOutcome([&] { fixture.Vorla->StartLog(); }), QStringLiteral("vorla: logger start error"));
    // Only the lower bound is checked: the call must not return before 2 s, whatever the wait
    // exactly is.
    QVERIFY(tClock::now() - start >= 2000ms);
}

// operation indexes the array in echoAndEquality: 0 SetUnitMain, 1 SetRateUnit, 2 SetPINCode, 3
// SetAdminPINCode, 4 Reset. The unit is written padded to three digits and its echo is compared as
// a number, so "7" and "007" both match while "8" or a word fails. A PIN echo is compared with
// case, and the reset echo without case.
void TestVorla::echoAndEquality_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("failure");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        QTest::addRow("%s unit echoed as number", link) << lowEnergy << 0 << QByteArray("7\r") << QByteArray("UNIT.MAIN;007") << "none";
        QTest::addRow("%s unit echoed padded", link) << lowEnergy << 0 << QByteArray("007\r") << QByteArray("UNIT.MAIN;007") << "none";
        QTest::addRow("%s other unit echoed", link) << lowEnergy << 0 << QByteArray("8\r") << QByteArray("UNIT.MAIN;007") << "vorla: invalid unit";
        QTest::addRow("%s echo not a number", link) << lowEnergy << 0 << QByteArray("FALS\r") << QByteArray("UNIT.MAIN;007") << "vorla: invalid unit";
        QTest::addRow("%s rate unit", link) << lowEnergy << 1 << QByteArray("1\r") << QByteArray("MEAS.RATT;1") << "none";
        QTest::addRow("%s PIN echoed", link) << lowEnergy << 2 << QByteArray("abc9\r") << QByteArray("SET.PIN;0000;abc9") << "none";
        QTest::addRow("%s PIN in other case", link) << lowEnergy << 2 << QByteArray("ABC9\r") << QByteArray("SET.PIN;0000;abc9") << "vorla: PIN error";
        QTest::addRow("%s admin PIN", link) << lowEnergy << 3 << QByteArray("4321\r") << QByteArray("SET.PINA;1234;4321") << "none";
        QTest::addRow("%s reset lower case", link) << lowEnergy << 4 << QByteArray("true\r") << QByteArray("SET.RST;TRUE") << "none";
        QTest::addRow("%s reset refused", link) << lowEnergy << 4 << QByteArray("TRUE1\r") << QByteArray("SET.RST;TRUE") << "vorla: reset error";
    }
}

void TestVorla::echoAndEquality()
{
    QFETCH(bool, lowEnergy);
    QFETCH(int, operation);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, command);
    QFETCH(QString, failure);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    fixture.Script(answer);
    tVorla &vorla = *fixture.Vorla;
    // The order of these lambdas must match the numbers in the operation column.
    const std::function<void()> operations[] = {
        [&] { vorla.SetUnitMain(tVorlaUnit::bar); },
        [&] { vorla.SetRateUnit(tVorlaRateUnit::ruMin); },
        [&] { vorla.SetPINCode(QStringLiteral("0000"), QStringLiteral("abc9")); },
        [&] { vorla.SetAdminPINCode(QStringLiteral("1234"), QStringLiteral("4321")); },
        [&] { vorla.Reset(); },
    };
    QCOMPARE(CallOutcome(operations[operation]), failure);
    // A failed echo check sends nothing further, so even the failing rows write exactly one
    // command.
    QCOMPARE(fixture.Commands(), QList<QByteArray>{command});
}

// operation indexes the array in queries. A result that ends in ": " is only a prefix, because the
// rest of that message comes from the number conversion. Traced examples: a lock field other than
// TRUE (in any case), such as "x", reads as 0; the unit code 999 falls back to bar; error codes
// are read as hex, so "0A" gives 10 and "ff" gives 255.
void TestVorla::queries_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("result");
    QTest::newRow("lock state, three") << 0 << QByteArray("TRUE;true;FALS\r") << "1 1 0";
    QTest::newRow("lock state, five on three fields") << 1 << QByteArray("TRUE;true;FALS\r")
                                                       << "vorla: invalid data (TRUE;true;FALS)";
    QTest::newRow("lock state, five") << 1 << QByteArray("FALS;TRUE;FALS;true;x\r") << "0 1 0 1 0";
    QTest::newRow("battery") << 2 << QByteArray("87\r") << "87";
    QTest::newRow("battery unreadable") << 2 << QByteArray("xy\r") << "vorla: invalid value (xy)";
    QTest::newRow("pressure, unknown unit") << 3 << QByteArray("1.5E+00;999\r") << "1.5 bar";
    QTest::newRow("pressure, psi") << 3 << QByteArray("-2.5;006\r") << "-2.5 psi";
    QTest::newRow("pressure, one field") << 3 << QByteArray("1.5\r") << "vorla: invalid data (1.5)";
    QTest::newRow("date, slashes") << 4 << QByteArray("2;12/24/2024\r") << "24.12.2024 2";
    QTest::newRow("date, unknown format") << 4 << QByteArray("7;24.12.2024\r") << "vorla: invalid data (7;24.12.2024)";
    QTest::newRow("mode") << 5 << QByteArray("REL\r") << "1";
    QTest::newRow("mode unknown") << 5 << QByteArray("diff\r") << "vorla: invalid pressure type (diff)";
    QTest::newRow("operation hours") << 6 << QByteArray("01:051:16\r") << "10000";
    QTest::newRow("error codes") << 7 << QByteArray("01;0A;ff\r") << "1 10 255";
    QTest::newRow("error codes, bad item") << 7 << QByteArray("01;zz\r") << "convert: ";
    QTest::newRow("user unit") << 8 << QByteArray("2.5E-01;quarter\r") << "quarter 0.25";
    QTest::newRow("identification missing") << 9 << QByteArray("\r") << "vorla: no IDN";
}

void TestVorla::queries()
{
    QFETCH(int, operation);
    QFETCH(QByteArray, answer);
    QFETCH(QString, result);
    // Queries only check how answers are parsed, so they run over RFCOMM only.
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    fixture.Script(answer);
    tVorla &vorla = *fixture.Vorla;
    QString text;
    // Renders flags as space-separated 0 and 1, so {true, true, false} becomes "1 1 0".
    const auto flags = [](std::initializer_list<bool> pFlags) {
        QStringList words;
        for (const bool flag : pFlags)
            words << QString::number(int(flag));
        return words.join(QLatin1Char(' '));
    };
    const std::function<void()> operations[] = {
        [&] {
            bool a, b, c;
            vorla.GetLockState(a, b, c);
            text = flags({a, b, c});
        },
        [&] {
            bool a, b, c, d, e;
            vorla.GetLockState(a, b, c, d, e);
            text = flags({a, b, c, d, e});
        },
        [&] { text = QString::number(vorla.GetBatteryState()); },
        [&] {
            tVorlaUnit unit;
            const long double value = vorla.GetPressure(unit);
            text = QString::number(double(value)) + QLatin1Char(' ') + VorlaUnits.Name(unit);
        },
        [&] {
            tVorlaDateFormat format;
            const tDateTime date = vorla.GetDate(format);
            text = DateOf(date).toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                   QString::number(Ordinal(format));
        },
        [&] { text = QString::number(Ordinal(vorla.GetMode())); },
        [&] { text = QString::number(vorla.GetOperationHours()); },
        [&] {
            QList<std::uint8_t> codes;
            vorla.GetErrorCode(&codes);
            QStringList numbers;
            for (const auto code : codes)
                numbers << QString::number(code);
            text = numbers.join(QLatin1Char(' '));
        },
        [&] {
            long double factor = 0;
            const QString name = vorla.GetUserUnit(2, factor);
            text = name + QLatin1Char(' ') + QString::number(double(factor));
        },
        [&] { text = vorla.IDN(); },
    };
    const QString failure = CallOutcome(operations[operation]);
    // CallOutcome gives "none" when the call returned. In that case the text the lambda built is
    // compared; otherwise the failure message is.
    const QString outcome = failure == QLatin1String("none") ? text : failure;
    if (result.endsWith(QLatin1String(": ")))
        QVERIFY2(outcome.startsWith(result), qPrintable(outcome));
    else
        QCOMPARE(outcome, result);
}

// The tag is padded with 13 NULs to 16 bytes. Log duration hours take four digits. The tare is
// written in exponent form with six decimals, and the date format dfYearMonthDayMinus goes out as
// 3.
void TestVorla::commandsAsWritten_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("written");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        QTest::addRow("%s tag name padded", link) << lowEnergy << 0 << QByteArray("SET.TAG;ABC") + QByteArray(13, '\0');
        QTest::addRow("%s operation hours", link) << lowEnergy << 1 << QByteArray("INFO.OPHR;01:051:16");
        QTest::addRow("%s date", link) << lowEnergy << 2 << QByteArray("SET.DATE;3;2024-12-24");
        QTest::addRow("%s log duration", link) << lowEnergy << 3 << QByteArray("LOG.DURA;TRUE;0001:30:00");
        QTest::addRow("%s auto start", link) << lowEnergy << 4 << QByteArray("LOG.STTI;FALS;14:05:00");
        QTest::addRow("%s tare", link) << lowEnergy << 5 << QByteArray("MEAS.TARE;TRUE;-1.230000E-02");
    }
}

void TestVorla::commandsAsWritten()
{
    QFETCH(bool, lowEnergy);
    QFETCH(int, operation);
    QFETCH(QByteArray, written);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    // Each operation sends a single command, and one "TRUE\r" is enough to accept it.
    fixture.Script("TRUE\r");
    tVorla &vorla = *fixture.Vorla;
    const std::function<void()> operations[] = {
        [&] { vorla.SetTagName(QStringLiteral("ABC")); },
        [&] { vorla.SetOperationHours(10000); },
        [&] { vorla.SetDate(tVorlaDateFormat::dfYearMonthDayMinus, EncodeDate(2024, 12, 24)); },
        [&] { vorla.SetLogDuration(true, 1, 30, 0); },
        [&] { vorla.SetLogAutoStartTime(false, EncodeTime(14, 5, 0, 0)); },
        [&] { vorla.SetTare(true, -0.0123L); },
    };
    QCOMPARE(CallOutcome(operations[operation]), QStringLiteral("none"));
    QCOMPARE(fixture.Commands(), QList<QByteArray>{written});
    // Over RFCOMM the link appends the terminator, over GATT the command is the whole write.
    const QByteArray raw = fixture.Device->Commands().value(0);
    QCOMPARE(raw, lowEnergy ? written : written + CR);
}

void TestVorla::textQueryOfSilentInstrument()
{
    // The Low Energy fixture is connected but never scripted, so the instrument answers nothing.
    tVorlaFixture fixture(true);
    QVERIFY(fixture.Connect());
    // No answer at all fails also for a text query that takes any text (an empty line would be one), marked as
    // silence, so that a reading stops there.
    try {
        // INFO.FWVS? is sent and gets silence. The exception is caught as std::exception, so the
        // silence marking must hold on the base type too.
        fixture.Vorla->GetFWVersionSMU();
        QFAIL("no failure");
    } catch (const std::exception &error) {
        QVERIFY(IsNoAnswer(error));
        QCOMPARE(ExceptionMessage(error), QStringLiteral("invalid data"));
    }
    // A refused unit is never sent.
    QCOMPARE(CallOutcome([&] { fixture.Vorla->SetUnitMain(tVorlaUnit::DegC); }),
             QStringLiteral("vorla: invalid main unit"));
    // The user unit index 4 is rejected before anything is written, like the DegC main unit; the
    // final check proves that neither was sent.
    QCOMPARE(CallOutcome([&] { fixture.Vorla->SetUserUnit(4, 1, QStringLiteral("x")); }),
             QStringLiteral("vorla: Out of range"));
    QCOMPARE(fixture.Commands(), QList<QByteArray>{"INFO.FWVS?"});
}

// The header arrives whole, in chunks of 20, 40 and 16 bytes, or followed by "\rXYZ" up to 80
// bytes; every shape must give the same fields.
void TestVorla::logHeader_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<QList<QByteArray>>("deliveries");
    const QByteArray header = LogHeader();
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        QTest::addRow("%s exact", link) << lowEnergy << QList<QByteArray>{header};
        QTest::addRow("%s in chunks", link) << lowEnergy
                                            << QList<QByteArray>{header.left(20), header.mid(20, 40), header.mid(60)};
        QTest::addRow("%s 80 bytes", link) << lowEnergy << QList<QByteArray>{header + "\rXYZ"};
    }
}

void TestVorla::logHeader()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QList<QByteArray>, deliveries);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    // 5 ms pass between the chunks, so in the chunked row the header is built up over several
    // reads.
    fixture.Script({{deliveries, 5}});
    tVorlaLogDataHeader header;
    // The log index goes out padded to three digits, so 7 is written as "LOG.INFO;007".
    fixture.Vorla->GetLogHeader(7, &header);
    QCOMPARE(fixture.Commands(), QList<QByteArray>{"LOG.INFO;007"});
    QCOMPARE(DateTimeToQDateTime(header.TimestampStart()), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(DateTimeToQDateTime(header.TimestampStop()), QDateTime(QDate(2025, 1, 1), QTime(0, 10, 0)));
    QCOMPARE(header.ValueCount(), 3u);
    QCOMPARE(header.Serial(), QStringLiteral("123456789"));
    QCOMPARE(DateOf(header.CalDate()), QDate(2024, 6, 15));
    QCOMPARE(header.Interval(), 10);
    QCOMPARE(header.PressureUnit(), tVorlaUnit::kN_m2);
    QCOMPARE(header.TemperatureUnit(), tVorlaUnit::DegF);
    // The tag keeps its NUL padding: six characters and ten NULs.
    QCOMPARE(header.TagName(), QStringLiteral("TANK 7") + QString(10, QChar(0)));
}

void TestVorla::logHeaderFailures_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("failure");
    const QByteArray month13 = LogHeader(13);
    // The message carries the whole refused answer, converted by FromAscii.
    QTest::newRow("impossible month") << month13 << QStringLiteral("vorla: invalid data (") + FromAscii(month13) + QLatin1Char(')');
    // 75 bytes never complete the header: the time-out empties the answer.
    QTest::newRow("75 bytes") << LogHeader().left(75) << QStringLiteral("vorla: invalid data ()");
}

void TestVorla::logHeaderFailures()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, failure);
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    fixture.Script(answer);
    tVorlaLogDataHeader header;
    QCOMPARE(CallOutcome([&] { fixture.Vorla->GetLogHeader(1, &header); }), failure);
    // A null header fails before anything is written; that the count of commands is still 1 proves
    // it.
    QCOMPARE(CallOutcome([&] { fixture.Vorla->GetLogHeader(1, nullptr); }), QStringLiteral("vorla: data not assigned"));
    QCOMPARE(fixture.Commands().size(), 1);
}

// count is 0 for the rows that must be refused. Each record is 5 bytes, so three records are 15.
// The torn row delivers 7 bytes and then 11, for 18; the extra record row delivers 20; the
// one-byte row delivers 15 chunks.
void TestVorla::logValues_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<int>("count");
    for (const bool lowEnergy : {false, true}) {
        const char *link = lowEnergy ? "GATT" : "RFCOMM";
        QTest::addRow("%s exact", link) << lowEnergy << QList<QByteArray>{ThreeValues} << 3;
        QTest::addRow("%s trailing terminator", link) << lowEnergy << QList<QByteArray>{ThreeValues + CR} << 3;
        // Bytes beyond the records and their line end: nothing tells whether they came after the records or in
        // front of them, shifting every record, so the answer is refused.
        QTest::addRow("%s torn record after the last", link)
            << lowEnergy << QList<QByteArray>{ThreeValues.left(7), ThreeValues.mid(7) + "\x40\x00\x00"} << 0;
        QTest::addRow("%s stray bytes in front", link)
            << lowEnergy << QList<QByteArray>{"\x01\x02" + ThreeValues} << 0;
        QTest::addRow("%s a record more than asked for", link)
            << lowEnergy << QList<QByteArray>{ThreeValues + ThreeValues.left(5)} << 0;
        QTest::addRow("%s one byte per chunk", link) << lowEnergy << [] {
            QList<QByteArray> bytes;
            for (const char byte : ThreeValues)
                bytes << QByteArray(1, byte);
            return bytes;
        }() << 3;
    }
}

void TestVorla::logValues()
{
    QFETCH(bool, lowEnergy);
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(int, count);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    // 2 ms pass between the chunks; the one-byte row thus takes about 15 reads.
    fixture.Script({{deliveries, 2}});
    // The list starts with one marker entry. A size of 3 afterwards shows it was replaced and not
    // appended to, and a size of 0 shows a refusal empties it.
    tVorlaLogValueList values{tVorlaLogValue(99, vkMarker, 9)};
    QList<std::pair<std::uint32_t, std::uint32_t>> status;
    const QString failure = CallOutcome([&] {
        // Each report passes the bytes received so far and the 15 bytes expected for three
        // records.
        fixture.Vorla->GetLogValues(12, &values, 3, [&](std::uint32_t pDone, std::uint32_t pLength) {
            status.append({pDone, pLength});
        });
    });
    QCOMPARE(fixture.Commands(), QList<QByteArray>{"LOG.READ;012"});
    QCOMPARE(values.size(), count);
    if (count == 0) {
        QCOMPARE(failure, QStringLiteral("vorla: invalid data"));
        return;
    }
    QCOMPARE(failure, QStringLiteral("none"));
    QCOMPARE(values.at(0).Number(), 1u);
    QCOMPARE(values.at(0).ValueKind(), vkPressure);
    QCOMPARE(values.at(0).Value(), 1.0f);
    QCOMPARE(values.at(1).Number(), 2u);
    QCOMPARE(values.at(1).ValueKind(), vkPressureError);
    QCOMPARE(values.at(1).Value(), 0.0f);
    QCOMPARE(values.at(2).Number(), 3u);
    // The third record's kind is not known, so it is kept as vkInvalid; its value is not checked.
    QCOMPARE(values.at(2).ValueKind(), vkInvalid);
    // Every chunk is reported against the 15 bytes expected, and the last report covers them.
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last().second, 15u);
    QVERIFY(status.last().first >= 15u);
    // Done must grow with every report: no chunk is reported twice.
    for (qsizetype i = 1; i < status.size(); ++i)
        QVERIFY(status.at(i).first > status.at(i - 1).first);
}

void TestVorla::logValuesSilenceLimitRestartsWithEveryChunk()
{
    // Three chunks 2.6 s apart: 7.8 s in all, but never 5 s of silence.
    tVorlaFixture fixture(true);
    QVERIFY(fixture.Connect());
    // Three 5-byte chunks, each one record. If the silence limit ran from the command instead of
    // from the last chunk, 7.8 s would exceed it.
    fixture.Script({{{ThreeValues.left(5), ThreeValues.mid(5, 5), ThreeValues.mid(10)}, 2600}});
    tVorlaLogValueList values;
    fixture.Vorla->GetLogValues(1, &values, 3);
    QCOMPARE(values.size(), 3);
}

// A peer that never ends its answer (a text answer without terminator, a log transfer that goes on past its
// records, both at full speed) is cut off as soon as the answer is longer than it can be: told as too long, never
// gathered without bound; the instrument's next answer is then taken as usual.
void TestVorla::answerWithoutEnd_data()
{
    AddLinkColumn();
    QTest::newRow("RFCOMM") << false;
    QTest::newRow("GATT") << true;
}
void TestVorla::answerWithoutEnd()
{
    QFETCH(bool, lowEnergy);
    tVorlaFixture fixture(lowEnergy);
    QVERIFY(fixture.Connect());
    // 64 chunks of 64 KiB each, all 'x', with no terminator anywhere.
    const QList<QByteArray> flood(64, QByteArray(64 * 1024, 'x')); // 4 MB without a terminator
    // In order: a flood for the first firmware query, a proper answer for the next, a flood for
    // the log read, and a proper answer for the query after it.
    fixture.Script({{flood, 0}, {{QByteArray("01.02.003\r")}, 0}, {flood, 0}, {{QByteArray("01.02.004\r")}, 0}});
    QCOMPARE(CallOutcome([&] { fixture.Vorla->GetFWVersionSMU(); }), QStringLiteral("vorla: invalid data"));
    QCOMPARE(fixture.Vorla->LastExchangeLink().LastResult(), tExchangeResult::TooLong);
    // The cut comes within two chunks, at most 128 KiB, long before the 4 MB are in.
    QVERIFY(fixture.Vorla->LastExchangeLink().LastReceivedBytes() <= 2 * 64 * 1024);
    // That the proper answer comes back unchanged shows that nothing of the flood was put in front
    // of it.
    QCOMPARE(fixture.Vorla->GetFWVersionSMU(), QStringLiteral("01.02.003"));

    tVorlaLogValueList values;
    QVERIFY(CallOutcome([&] { fixture.Vorla->GetLogValues(1, &values, 3); }).startsWith(QStringLiteral("vorla: ")));
    QCOMPARE(fixture.Vorla->LastExchangeLink().LastResult(), tExchangeResult::TooLong);
    // A transfer cut for length keeps no values.
    QVERIFY(values.isEmpty());
    QCOMPARE(fixture.Vorla->GetFWVersionSMU(), QStringLiteral("01.02.004"));
}

// A peer that sends a record now and then, each within the silence limit, holds a download no longer than the
// limit allowed for its size: ten records every 4.5 s would take 45 s, the transfer ends after about 15.
void TestVorla::tricklingLogEndsWithinItsDeadline()
{
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    QList<QByteArray> records;
    // Ten 5-byte chunks, the first record each time, 4.5 s apart; every gap stays under the 5 s
    // silence limit of the earlier test.
    for (int i = 0; i < 10; ++i)
        records << ThreeValues.left(5);
    fixture.Script({{records, 4500}});
    tVorlaLogValueList values;
    const tClock::time_point start = tClock::now();
    try {
        // Ten values are asked for, 50 bytes, which the trickle alone would take 45 s to deliver.
        fixture.Vorla->GetLogValues(1, &values, 10);
        QFAIL("no failure");
    } catch (const eVorlaException &error) {
        const iLogTransferCut *cut = AsLogTransferCut(error);
        QVERIFY(cut);
        // The cut reports how many values arrived, and that count must be short of the ten asked
        // for.
        QVERIFY(cut->ReceivedValues() < 10u);
    }
    // The bound: three silence limits and the size at the slowest rate allowed (no margin raced: the trickle
    // alone would take three times as long).
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(tClock::now() - start).count();
    // 40 s is below the 45 s the trickle would need, so the deadline must have ended the transfer.
    QVERIFY2(took < 40000, qPrintable(QString::number(took)));
    QVERIFY(values.isEmpty());
}

void TestVorla::logValuesTimeout()
{
    // Two of three values, then silence: nothing is kept from a download that did not end.
    tVorlaFixture fixture(false);
    QVERIFY(fixture.Connect());
    // Ten bytes are the first two records; the third never comes.
    fixture.Script(ThreeValues.left(10));
    tVorlaLogValueList values;
    // The failure tells how far the transfer got, and that the link stayed.
    try {
        fixture.Vorla->GetLogValues(1, &values, 3);
        QFAIL("no failure");
    } catch (const eVorlaException &error) {
        QCOMPARE(error.Message(), QStringLiteral("invalid data"));
        const iLogTransferCut *cut = AsLogTransferCut(error);
        QVERIFY(cut);
        // The cut counts records: 10 bytes make two records of 5 bytes out of three.
        QCOMPARE(cut->ReceivedValues(), 2u);
        QCOMPARE(cut->ExpectedValues(), 3u);
        // A time-out is not a lost link.
        QVERIFY(!cut->LinkLost());
    }
    QVERIFY(values.isEmpty());
    // A refusal is no transfer that was cut after one record.
    fixture.Script(QByteArray("FALS\r"));
    try {
        fixture.Vorla->GetLogValues(1, &values, 3);
        QFAIL("no failure");
    } catch (const eVorlaException &error) {
        QCOMPARE(error.Message(), QStringLiteral("invalid data"));
        QVERIFY(!AsLogTransferCut(error));
    }
    // A null list fails before LOG.READ is sent.
    QCOMPARE(CallOutcome([&] { fixture.Vorla->GetLogValues(1, nullptr, 3); }),
             QStringLiteral("vorla: value list not assigned"));
    // An empty log has nothing to download; a count beyond any logger memory is not asked for.
    fixture.Vorla->GetLogValues(2, &values, 0);
    QVERIFY(values.isEmpty());
    // One past cMaxLogValueCount is refused before sending. The message names both counts and the
    // command it left unsent.
    QCOMPARE(CallOutcome([&] { fixture.Vorla->GetLogValues(3, &values, tLogValue::cMaxLogValueCount + 1); }),
             QStringLiteral("vorla: the log header claims 8388609 values, more than any logger holds (at most "
                            "8388608); LOG.READ;003 not sent"));
    // Only the time-out and the refusal each sent LOG.READ;001; the null list, the empty log and
    // the oversized count sent nothing.
    QCOMPARE(fixture.Commands(), (QList<QByteArray>{"LOG.READ;001", "LOG.READ;001"}));
}

// Runs the tests without a GUI application. The moc file is included because the Q_OBJECT class is
// defined in this file.
QTEST_GUILESS_MAIN(TestVorla)
#include "TestVorla.moc"

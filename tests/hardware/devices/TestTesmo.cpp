/*
 * Drives tTesmo against a tScriptedLink that records each command sent and replies with queued
 * answers, so every test checks both the exact command text and how the reply is judged. init
 * gives each test function a fresh link and device, and answers must be queued before the call
 * that consumes them. CallOutcome turns a call into "none" or the thrown error's category and
 * message, which lets the data-driven rows compare outcomes as strings. The tests cover reply
 * checking, arguments refused before sending, the no-answer marker, log header and value
 * transfers, and firmware upload in blocks.
 */
#include "core/ConvertError.h"
#include "hardware/devices/IntelHexFile.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "tests/support/CallOutcome.h"
#include "tests/support/ScriptedLink.h"

#include <QTest>
#include <QtEndian>


namespace
{
// Builds a 76-byte log header with a chosen start date and fixed values elsewhere: stop date
// 31.12.2024 23:59:59, three values, serial FFFFFFFF, calibration date 15.02.2024, unit codes at
// 42 and 43, measurand 1 at 44 and the name "TANK" at 59.
QByteArray Header(const QByteArray &pStartHex)
{
    QByteArray h(76, '\0');
    h.replace(0, 7, QByteArray::fromHex(pStartHex));
    h.replace(7, 7, QByteArray::fromHex("E8070C1F173B3B"));
    h.replace(14, 4, QByteArray::fromHex("03000000"));
    // All bits set, so the test expects the serial to be printed as the unsigned 4294967295 rather
    // than as a negative number.
    h.replace(19, 4, QByteArray::fromHex("FFFFFFFF"));
    h.replace(23, 4, QByteArray::fromHex("E807020F"));
    h[42] = char(0xB0); // kN/m²
    h[43] = char(0x21); // °F
    h[44] = 1;
    h.replace(59, 4, "TANK");
    return h;
}
} // namespace

class TestTesmo : public QObject
{
    Q_OBJECT

    std::shared_ptr<tScriptedLink> mLayer;
    // Shares mLayer with the test, so the test can inspect what the device sent and queue its
    // replies.
    std::unique_ptr<tTesmo> mTesmo;

    // Appends to the end of the queue, so answers are consumed in the order given across calls.
    void Answer(std::initializer_list<QByteArray> pAnswers) { mLayer->Answers.insert(mLayer->Answers.end(), pAnswers); }

private slots:
    void init()
    {
        // Qt calls init before every test function, so queued answers and recorded commands never
        // carry over between tests.
        mLayer = std::make_shared<tScriptedLink>();
        mTesmo = std::make_unique<tTesmo>(mLayer);
    }

    // The answer checks, one row per rule; each row runs one operation against one scripted answer.
    void checks_data()
    {
        // Each row holds the operation name, the single scripted reply, the one command that must
        // have been sent, and the expected outcome, where "none" means no exception.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("failure");

        // The next two rows show that a set reply is accepted as TRUE in either case.
        QTest::newRow("set TRUE") << "SwitchOff" << QByteArray("TRUE") << QByteArray("SET.PWOF;TRUE") << "none";
        QTest::newRow("set true") << "SwitchOff" << QByteArray("true") << QByteArray("SET.PWOF;TRUE") << "none";
        QTest::newRow("set refused") << "SwitchOff" << QByteArray("FALS") << QByteArray("SET.PWOF;TRUE")
                                     << "tesmo: switch off error";
        // A set reply must be exactly four characters, so "TRUEx" is a length error even though it
        // starts with TRUE.
        QTest::newRow("set answer one byte too long")
            << "SwitchOff" << QByteArray("TRUEx") << QByteArray("SET.PWOF;TRUE")
            << "general: Falsche Datenlänge (erwartet = 4, empfangen = 5)";
        QTest::newRow("set time-out") << "StartLog" << QByteArray() << QByteArray("LOG.RUN")
                                      << "general: Falsche Datenlänge (erwartet = 4, empfangen = 0)";
        // The pressure reply must be exactly 17 characters. The same reading with a four-digit
        // unit field is one too long.
        QTest::newRow("pressure of 17 characters")
            << "GetPressure" << QByteArray("-1.234567E+00;007") << QByteArray("MEAS.PRES?") << "none";
        QTest::newRow("pressure of 18 characters")
            << "GetPressure" << QByteArray("-1.234567E+00;0007") << QByteArray("MEAS.PRES?")
            << "general: Falsche Datenlänge (erwartet = 17, empfangen = 18)";
        QTest::newRow("pressure unreadable") << "GetPressure" << QByteArray("1.5") << QByteArray("MEAS.PRES?")
                                             << "tesmo: invalid data (1.5)";
        // The unit echo is compared as a number, so "6" matches the sent 006, while 007 is a
        // different unit.
        QTest::newRow("echo as number") << "SetUnitMainPsi" << QByteArray("6") << QByteArray("UNIT.MAIN;006")
                                        << "none";
        QTest::newRow("echo of another unit") << "SetUnitMainPsi" << QByteArray("007")
                                              << QByteArray("UNIT.MAIN;006") << "tesmo: invalid unit";
        QTest::newRow("battery unreadable quotes the answer")
            << "GetBatteryState" << QByteArray("xy") << QByteArray("INFO.BATT?") << "tesmo: invalid value (xy)";
        QTest::newRow("INFO answer with ERROR") << "GetSerialnumber" << QByteArray("ERROR 4")
                                                << QByteArray("INFO.SN?") << "tesmo: invalid data (ERROR 4)";
        // Only the "convert: " prefix is fixed, because the conversion message itself is not
        // pinned by this test.
        QTest::newRow("error items not hexadecimal")
            << "GetErrorCode" << QByteArray("01;0G") << QByteArray("INFO.ERR?") << "convert: ";
        QTest::newRow("PIN echo longer than 4")
            << "SetPINCode" << QByteArray("12345") << QByteArray("SET.PIN;0000;12345")
            << "general: Falsche Datenlänge (erwartet = 4, empfangen = 5)";
        QTest::newRow("no IDN") << "IDN" << QByteArray() << QByteArray("SET.IDN?") << "tesmo: no IDN";
        QTest::newRow("reset") << "Reset" << QByteArray("true") << QByteArray("SET.RST;TRUE") << "none";
        QTest::newRow("BLE off is no error") << "GetBLE" << QByteArray("FALS") << QByteArray("SET.BTLE?") << "none";
        QTest::newRow("lock state lower-case true")
            << "GetLockState" << QByteArray("TRUE;true") << QByteArray("SET.WPST?") << "none";
        QTest::newRow("log settings") << "GetLogSettings" << QByteArray("true;0010;TRUE;0001:30:00;FALS;14:05")
                                      << QByteArray("LOG.SETG?") << "none";
        QTest::newRow("date of manufacture") << "GetDateOfManufacture" << QByteArray("31.02.2024")
                                             << QByteArray("INFO.DOM?") << "tesmo: invalid date (31.02.2024)";
        // 10000 hours are sent as 1 year (8760 h), 51 days (1224 h) and 16 hours, which add up to
        // 10000.
        QTest::newRow("operation hours") << "SetOperationHours" << QByteArray("TRUE")
                                         << QByteArray("INFO.OPHR;01:051:16") << "none";
    }
    void checks()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, sent);
        QFETCH(QString, failure);
        Answer({answer});
        tTesmo &t = *mTesmo;
        // Each lambda runs one call and checks any outputs inside itself. A failing QCOMPARE
        // inside returns only from the lambda, so the row still goes on to the outcome and command
        // checks.
        const QMap<QString, std::function<void()>> operations{
            {"SwitchOff", [&] { t.SwitchOff(); }},
            {"StartLog", [&] { t.StartLog(); }},
            {"GetPressure", [&] { tTesmoUnit u; QCOMPARE(t.GetPressure(u), -1.234567L); QCOMPARE(u, tTesmoUnit::bar); }},
            {"SetUnitMainPsi", [&] { t.SetUnitMain(tTesmoUnit::psi); }},
            {"GetBatteryState", [&] { t.GetBatteryState(); }},
            {"GetSerialnumber", [&] { t.GetSerialnumber(); }},
            {"GetErrorCode", [&] { QList<std::uint8_t> codes; t.GetErrorCode(&codes); }},
            {"SetPINCode", [&] { t.SetPINCode("0000", "12345"); }},
            {"IDN", [&] { t.IDN(); }},
            {"Reset", [&] { t.Reset(); }},
            {"GetBLE", [&] { QCOMPARE(t.GetBLE(), false); }},
            {"GetLockState", [&] { bool zero, menu; t.GetLockState(zero, menu); QVERIFY(zero); QVERIFY(menu); }},
            {"GetLogSettings",
             [&] {
                 bool running, durationOn, autoStart;
                 int interval, h, m, s;
                 tDateTime time;
                 t.GetLogSettings(running, interval, durationOn, autoStart, h, m, s, time);
                 QVERIFY(!running); // the running flag must be exactly "TRUE"
                 QVERIFY(durationOn);
                 QCOMPARE(interval, 10);
                 // The duration field 0001:30:00 must come back as 1 h 30 min, that is 5400 s.
                 QCOMPARE(h * 3600 + m * 60 + s, 5400);
             }},
            {"GetDateOfManufacture", [&] { t.GetDateOfManufacture(); }},
            {"SetOperationHours", [&] { t.SetOperationHours(10000); }},
        };
        QVERIFY(operations.contains(operation));
        const QString result = CallOutcome(operations[operation]);
        // A failure string ending in ": " is matched as a prefix, and any other string must match
        // in full.
        if (failure.endsWith(": "))
            QVERIFY2(result.startsWith(failure), qPrintable(result));
        else
            QCOMPARE(result, failure);
        // The sent list must hold exactly one command. Argument or reply checks therefore never
        // trigger a retry or a second command.
        QCOMPARE(mLayer->Sent, QList<QByteArray>{sent});
    }

    // A failure that comes from no answer at all is marked as such (a frame stops its reading there) and keeps
    // its usual message; an empty text is no longer taken for an information query's answer. A refusal or an
    // unreadable answer is not marked.
    void silenceIsMarked_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("noAnswer");
        QTest::newRow("information query") << "GetSerialnumber" << QByteArray() << "tesmo: invalid data ()" << true;
        QTest::newRow("set") << "StartLog" << QByteArray()
                             << "general: Falsche Datenlänge (erwartet = 4, empfangen = 0)" << true;
        QTest::newRow("value") << "GetPressure" << QByteArray() << "tesmo: invalid data ()" << true;
        QTest::newRow("log header") << "GetLogHeader" << QByteArray()
                                    << "general: Falsche Datenlänge (erwartet = 76, empfangen = 0)" << true;
        QTest::newRow("refused") << "StartLog" << QByteArray("FALS") << "tesmo: logger start error" << false;
        QTest::newRow("unreadable") << "GetPressure" << QByteArray("1.5") << "tesmo: invalid data (1.5)" << false;
    }
    void silenceIsMarked()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, answer);
        QFETCH(QString, failure);
        QFETCH(bool, noAnswer);
        // With the queue empty, the link then stays silent instead of answering. Rows without an
        // answer simulate a device that does not reply at all.
        mLayer->SilentWhenExhausted = true;
        if (!answer.isEmpty())
            Answer({answer});
        tTesmo &t = *mTesmo;
        const QMap<QString, std::function<void()>> operations{
            {"GetSerialnumber", [&] { t.GetSerialnumber(); }},
            {"StartLog", [&] { t.StartLog(); }},
            {"GetPressure", [&] { tTesmoUnit u; t.GetPressure(u); }},
            {"GetLogHeader", [&] { tTesmoLogDataHeader header; t.GetLogHeader(1, &header); }},
        };
        bool marked = false;
        // The exception is inspected for the no-answer mark and then rethrown unchanged, so
        // CallOutcome still sees the original message.
        const QString result = CallOutcome([&] {
            try {
                operations[operation]();
            } catch (const std::exception &error) {
                marked = IsNoAnswer(error);
                throw;
            }
        });
        QCOMPARE(result, failure);
        QCOMPARE(marked, noAnswer);
        // The device keeps its own flag as well, and it must agree with the mark on the exception.
        QCOMPARE(t.NoAnswer(), noAnswer);
    }

    void refusedArgumentsSendNothing()
    {
        // Each of these is refused from its arguments alone. Sent stays empty, because any check
        // done after sending would show up there.
        QCOMPARE(CallOutcome([&] { mTesmo->SetUnitMain(tTesmoUnit::m); }), "tesmo: invalid main unit");
        QCOMPARE(CallOutcome([&] { mTesmo->SetUnitDens(tTesmoUnit::bar); }), "tesmo: no density unit");
        QCOMPARE(CallOutcome([&] { mTesmo->SetUnitTemp(tTesmoUnit::kg_m3); }), "tesmo: no temp unit");
        long double factor = 0;
        QCOMPARE(CallOutcome([&] { mTesmo->GetUserUnit(3, factor); }), "tesmo: Out of range");
        QCOMPARE(CallOutcome([&] { mTesmo->SetUserUnit(0, 1, "x"); }), "tesmo: Out of range");
        QCOMPARE(CallOutcome([&] { mTesmo->GetLogHeader(1, nullptr); }), "tesmo: data not assigned");
        QCOMPARE(CallOutcome([&] { mTesmo->GetLogValues(1, 3, 5, nullptr); }), "tesmo: value list not assigned");
        // A null list is accepted without an exception and without a query.
        mTesmo->GetErrorCode(nullptr);
        QVERIFY(mLayer->Sent.isEmpty());
    }

    void lastExchangeIsKept()
    {
        // The answer to the MEAS.PKCL command sent by ClearPeakValues.
        Answer({"TRUE"});
        mTesmo->ClearPeakValues();
        QByteArray sent, received;
        mTesmo->GetDataSentReceived(sent, received);
        QCOMPARE(sent, QByteArray("MEAS.PKCL"));
        QCOMPARE(received, QByteArray("TRUE"));
        // After a time-out: that command, and an empty answer.
        QVERIFY(CallOutcome([&] { mTesmo->ClearAllLogs(); }).startsWith("general: Falsche Datenlänge"));
        mTesmo->GetDataSentReceived(sent, received);
        QCOMPARE(sent, QByteArray("LOG.CLR.ALL;TRUE"));
        QCOMPARE(received, QByteArray());
    }

    void logHeader()
    {
        Answer({Header("E8070D01000000")}); // month 13
        tTesmoLogDataHeader header;
        // The log number is sent as three digits, and the link is told to expect exactly 76 bytes.
        mTesmo->GetLogHeader(7, &header);
        QCOMPARE(mLayer->Sent, QList<QByteArray>{"LOG.INFO;007"});
        QCOMPARE(mLayer->ExpectedCounts, QList<std::uint32_t>{76});
        QCOMPARE(header.TimestampStart(), 0.0); // impossible date: zero, the rest still decoded
        QCOMPARE(DateTimeToQDateTime(header.TimestampStop()), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
        QCOMPARE(header.ValueCount(), 3u);
        QCOMPARE(header.Serial(), QStringLiteral("4294967295"));
        QCOMPARE(header.CalDate(), EncodeDate(2024, 2, 15));
        QCOMPARE(header.PressureUnit(), tTesmoUnit::kN_m2);
        QCOMPARE(header.TemperatureUnit(), tTesmoUnit::DegF);
        QCOMPARE(header.Measurand(), std::uint8_t(1));
        QVERIFY(header.LogName().startsWith("TANK"));
        // The name field is returned at its full 16 characters, padding included, not cut at the
        // end of "TANK".
        QCOMPARE(header.LogName().size(), 16);

        Answer({Header("E8070C1F173B3B").left(75)});
        QCOMPARE(CallOutcome([&] { mTesmo->GetLogHeader(1, &header); }),
                 "general: Falsche Datenlänge (erwartet = 76, empfangen = 75)");
    }

    void unknownUnitCodesInHeader()
    {
        QByteArray h = Header("E8070C1F173B3B");
        // Codes the device does not know are expected to fall back to bar and °C rather than raise
        // an error.
        h[42] = char(97); // a Vorla SF6 code the Tesmo lacks
        h[43] = char(0xFF); // no unit at all
        Answer({h});
        tTesmoLogDataHeader header;
        mTesmo->GetLogHeader(1, &header);
        QCOMPARE(header.PressureUnit(), tTesmoUnit::bar);
        QCOMPARE(header.TemperatureUnit(), tTesmoUnit::DegC);
    }

    void logValues()
    {
        const QByteArray records = QByteArray::fromHex("400000803F" "C000000000" "0300000000");
        QList<int> progress;
        mTesmo->SetOnProgress([&progress](int pProgress) { progress << pProgress; });
        // The list is seeded with an entry that must disappear, because GetLogValues is expected
        // to clear it before filling.
        tTesmoLogValueList values{tTesmoLogValue(9, vkMarker, 1)};
        Answer({records});
        mTesmo->GetLogValues(12, 3, 5, &values);
        QCOMPARE(mLayer->Sent, QList<QByteArray>{"LOG.READ;012"});
        // Three records of five bytes each give the expected byte count of 15.
        QCOMPARE(mLayer->ExpectedCounts, QList<std::uint32_t>{15});
        QCOMPARE(values.size(), 3);
        QCOMPARE(values[0].Number(), 1u);
        QCOMPARE(values[0].ValueKind(), vkPressure);
        QCOMPARE(values[0].Value(), 1.0f);
        QCOMPARE(values[1].ValueKind(), vkPressureError);
        QCOMPARE(values[2].Number(), 3u);
        QCOMPARE(values[2].ValueKind(), vkInvalid);
        // A transfer done in one read reports progress only once, at 100.
        QCOMPARE(progress, QList<int>{100});

        // A trailing byte is a wrong length here; the list was cleared and stays empty.
        Answer({records + '\r'});
        QCOMPARE(CallOutcome([&] { mTesmo->GetLogValues(12, 3, 5, &values); }),
                 "general: Falsche Datenlänge (erwartet = 15, empfangen = 16)");
        QVERIFY(values.isEmpty());
    }

    void emptyAndOversizedLogs()
    {
        tTesmoLogValueList values{tTesmoLogValue(1, vkPressure, 1)};
        // A count of zero clears the list and sends nothing.
        mTesmo->GetLogValues(1, 0, 100, &values);
        QVERIFY(values.isEmpty());
        // A count beyond any logger memory (one whose byte count does not even fit 32 bits among them) is refused
        // before the transfer is asked for, naming the transfer.
        for (const std::uint32_t count : {tLogValue::cMaxLogValueCount + 1, 9000000u, 0x40000000u})
            QCOMPARE(CallOutcome([&] { mTesmo->GetLogValues(1, count, 100, &values); }),
                     QStringLiteral("general: the log header claims %1 values, more than any logger holds (at most "
                                    "8388608); LOG.READ;001 not sent")
                         .arg(count));
        QVERIFY(mLayer->Sent.isEmpty());
    }

    void firmwareBlocks_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("blockLengths");
        QTest::addColumn<QList<int>>("progress");
        // Blocks hold at most 128 bytes. Progress is the truncated percentage sent so far: for 300
        // bytes, 128/300 gives 42 and 256/300 gives 85.
        QTest::newRow("256 bytes") << 256 << QList<int>{128, 128} << QList<int>{50, 100};
        QTest::newRow("300 bytes") << 300 << QList<int>{128, 128, 44} << QList<int>{42, 85, 100};
        QTest::newRow("1 byte") << 1 << QList<int>{1} << QList<int>{100};
    }
    void firmwareBlocks()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, blockLengths);
        QFETCH(QList<int>, progress);
        QByteArray image(size, '\0');
        // Each byte depends on its position, so a block taken from the wrong offset would not
        // match.
        for (int i = 0; i < size; ++i)
            image[i] = char(i * 7);
        // One TRUE is queued per block, because each block waits for its own acknowledgement.
        for (int i = 0; i < blockLengths.size(); ++i)
            Answer({"TRUE"});
        QList<int> reported;
        mTesmo->UploadFirmwareFile(image, 2, 2, [&reported](int pProgress, bool &) { reported << pProgress; });
        QCOMPARE(reported, progress);
        QCOMPARE(mLayer->Sent.size(), blockLengths.size());
        int offset = 0;
        for (int i = 0; i < blockLengths.size(); ++i)
        {
            const QByteArray &block = mLayer->Sent[i];
            // Each block is "SET.HEX;" (8 characters), then a 4-byte little-endian offset and a
            // 2-byte little-endian length, then the data.
            QVERIFY(block.startsWith("SET.HEX;"));
            QByteArray head(6, '\0');
            qToLittleEndian<quint32>(quint32(offset), head.data());
            qToLittleEndian<quint16>(quint16(blockLengths[i]), head.data() + 4);
            QCOMPARE(block.mid(8, 6).toHex(), head.toHex());
            QCOMPARE(block.mid(14), image.mid(offset, blockLengths[i]));
            offset += blockLengths[i];
        }
    }

    void firmwareFailures()
    {
        const QByteArray image(300, 'x');
        // These three calls fail before anything is sent: an invalid release pair, an empty byte
        // image, and an empty hex file.
        QCOMPARE(CallOutcome([&] { mTesmo->UploadFirmwareFile(image, 2, 3, nullptr); }),
                 "general: major release is invalid");
        QCOMPARE(CallOutcome([&] { mTesmo->UploadFirmwareFile(QByteArray(), 2, 2, nullptr); }),
                 "general: firmware image is empty");
        QCOMPARE(CallOutcome([&] { mTesmo->UploadFirmwareFile(tIntelHexFile(), 2, 2, nullptr); }),
                 "general: firmware image is empty");
        QVERIFY(mLayer->Sent.isEmpty());

        Answer({"TRUE", "TRUE"});
        QCOMPARE(CallOutcome([&] {
                     // Cancelling in the callback after the first block stops the upload, so only
                     // one block is sent.
                     mTesmo->UploadFirmwareFile(image, 3, 2, [](int, bool &pCancel) { pCancel = true; });
                 }),
                 "general: Firmware-Upload abgebrochen");
        QCOMPARE(mLayer->Sent.size(), 1);

        mLayer->Sent.clear();
        // The cancelled upload left one TRUE unused. Clearing the queue keeps that TRUE from being
        // taken as the first answer of the next case.
        mLayer->Answers.clear();
        // The second block is refused, and the upload stops with an error after two sends.
        Answer({"TRUE", "FALS"});
        QCOMPARE(CallOutcome([&] { mTesmo->UploadFirmwareFile(image, 2, 2, nullptr); }),
                 "general: upload hex file data");
        QCOMPARE(mLayer->Sent.size(), 2);

        // The next upload starts again at offset 0.
        mLayer->Sent.clear();
        Answer({"TRUE", "TRUE", "TRUE"});
        mTesmo->UploadFirmwareFile(image, 2, 2, nullptr);
        // The first block's offset bytes are all zero, so a failed upload leaves no offset behind
        // for the next one.
        QCOMPARE(mLayer->Sent.first().mid(8, 4), QByteArray(4, '\0'));
    }

    void firmwareFromHexFileFillsGaps()
    {
        tIntelHexFile file;
        file.LoadFromBytes(":0100020011EC\n:0100030022DA\n");
        Answer({"TRUE"});
        mTesmo->UploadFirmwareFile(file, 2, 2, nullptr);
        QCOMPARE(mLayer->Sent.size(), 1);
        // The bytes at 2 and 3 are sent as one 4-byte block from offset 0, with the gap at 0 and 1
        // filled with zero bytes.
        QCOMPARE(mLayer->Sent[0].mid(8).toHex(), QByteArray("00000000" "0400" "00001122"));
    }

    void flash()
    {
        Answer({"FALS", "TRUE"});
        bool status = true;
        // FALS is reported through status, not as an exception, while a reply of the wrong length
        // still throws.
        mTesmo->FlashFirmwareFile(status);
        QVERIFY(!status);
        mTesmo->FlashFirmwareFile(status);
        QVERIFY(status);
        QCOMPARE(mLayer->Sent, (QList<QByteArray>{"SET.FLSH", "SET.FLSH"}));
        Answer({"TRUEE"});
        QCOMPARE(CallOutcome([&] { mTesmo->FlashFirmwareFile(status); }),
                 "general: Falsche Datenlänge (erwartet = 4, empfangen = 5)");
    }
};

QTEST_GUILESS_MAIN(TestTesmo)
#include "TestTesmo.moc"

/*
 * Checks how tIntelHexFile turns Intel HEX text into a map from address to byte and tracks the
 * highest address. The load test is data-driven. Each row gives the input text, the kind of
 * failure expected, the map contents that must remain afterwards and the expected MaxAddress. Rows
 * therefore pin down both what is rejected and what was already stored when reading stopped. Dump
 * flattens the map into strings so whole images compare in one QCOMPARE, and two further tests
 * cover reloading and the byte view of tInt32.
 */
#include "core/ConvertError.h"
#include "core/DictionaryErrors.h"
#include "hardware/devices/IntelHexFile.h"

#include <QTest>

namespace
{
// Expected content as "address:byte" pairs, in address order.
QStringList Dump(const tIntelHexFile &pFile)
{
    // Keys are printed in hex without padding and values as two lower-case hex digits, so 0x10002
    // holding 0x22 becomes "10002:22". An empty map gives an empty list, which is what the failing
    // rows with no stored bytes compare against.
    QStringList result;
    for (auto it = pFile.Data().cbegin(); it != pFile.Data().cend(); ++it)
        result << QStringLiteral("%1:%2").arg(it.key(), 0, 16).arg(it.value(), 2, 16, QLatin1Char('0'));
    return result;
}

// Selects which exception path load expects. fNone means the load must not throw at all.
enum tFailure
{
    fNone,
    fChecksum,
    fConvert,
    fDuplicate,
    fShortLine,
    fRecordType,
};
} // namespace

// QTest::addColumn and QFETCH need tFailure registered as a Qt metatype.
Q_DECLARE_METATYPE(tFailure)

class TestIntelHexFile : public QObject
{
    Q_OBJECT

private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<tFailure>("failure");
        QTest::addColumn<QStringList>("data"); // what Data holds afterwards, failure or not
        QTest::addColumn<int>("maxAddress");

        // By the Intel HEX layout this is length 04, address 0000, type 00, data 01 02 03 04. The
        // checksum F2 is the two's complement of 04+01+02+03+04 = 0x0E.
        QTest::newRow("one data record") << QByteArray(":0400000001020304F2\n") << fNone
                                         << QStringList{"0:01", "1:02", "2:03", "3:04"} << 3;
        QTest::newRow("lower-case digits, CR LF, blank lines")
            << QByteArray("\r\n:04001000aabbccddde\r\n\r\n   \n") << fNone
            << QStringList{"10:aa", "11:bb", "12:cc", "13:dd"} << 0x13;
        // The type-4 record carries upper word 0001, so the later record at 0002 lands at 0x10002,
        // while the record before it stays at 0.
        QTest::newRow("extended linear address moves the following records")
            << QByteArray(":0100000011EE\n:020000040001F9\n:0100020022DB\n") << fNone
            << QStringList{"0:11", "10002:22"} << 0x10002;
        QTest::newRow("end of file does not stop the reading")
            << QByteArray(":0100000011EE\n:00000001FF\n:0100010022DC\n") << fNone << QStringList{"0:11", "1:22"}
            << 1;
        QTest::newRow("segment and start records change nothing")
            << QByteArray(":020000021000EC\n:0400000300001000E9\n:0400000500001000E7\n:0100000011EE\n") << fNone
            << QStringList{"0:11"} << 0;
        // The first record's checksum is off by one. The test expects its four bytes to be kept
        // while the second record at 0x10 is never read.
        QTest::newRow("bad checksum after the record's bytes were stored")
            << QByteArray(":0400000001020304F3\n:0100100011DE\n") << fChecksum
            << QStringList{"0:01", "1:02", "2:03", "3:04"} << 3;
        // F8 instead of the correct F9 (0x100 minus 0x07), so even a record that only moves the
        // address is checksum-checked.
        QTest::newRow("checksum of a type-4 record")
            << QByteArray(":020000040001F8\n") << fChecksum << QStringList{} << 0;
        QTest::newRow("non-hex data digit keeps earlier records")
            << QByteArray(":0100000011EE\n:02000100G122DA\n") << fConvert << QStringList{"0:11"} << 0;
        QTest::newRow("non-hex length digit") << QByteArray(":X400000001020304F2\n") << fConvert << QStringList{}
                                              << 0;
        QTest::newRow("non-hex checksum digit") << QByteArray(":0100000011EZ\n") << fConvert << QStringList{}
                                                << 0;
        // The first record stores 11 at 0 and EE at 1, and the second record writes address 1
        // again. The test expects eDuplicateKey with the earlier byte EE kept.
        QTest::newRow("same address twice")
            << QByteArray(":0200000011EEFF\n:0100010022DC\n") << fDuplicate << QStringList{"0:11", "1:ee"} << 1;
        // The length field 0x10 announces 16 data bytes, but only three follow.
        QTest::newRow("line shorter than its record length")
            << QByteArray(":0100000011EE\n:10000100112233\n") << fShortLine << QStringList{"0:11"} << 0;
        QTest::newRow("line without checksum") << QByteArray(":01000000\n") << fShortLine << QStringList{} << 0;
        // The length claims four data bytes, but the line holds only one data byte plus the
        // checksum digits. The test expects this to be reported as short, not as a checksum error.
        QTest::newRow("length says more than the line holds, checksum digits present")
            << QByteArray(":0400000001F2\n") << fShortLine << QStringList{} << 0;
        // Type 06 is not one of the record types 00 to 05. Its checksum FA is correct, so only the
        // type can trigger the failure.
        QTest::newRow("unknown record type") << QByteArray(":00000006FA\n") << fRecordType << QStringList{} << 0;
    }
    void load()
    {
        QFETCH(QByteArray, text);
        QFETCH(tFailure, failure);
        QFETCH(QStringList, data);
        QFETCH(int, maxAddress);

        tIntelHexFile file;
        // Every branch falls through to the same two comparisons. Data and MaxAddress are
        // therefore checked after a failure as well, not only after a clean load.
        switch (failure)
        {
        case fNone:
            file.LoadFromBytes(text);
            break;
        case fChecksum:
            // The eConvertError handler comes first, so a conversion error fails the row instead
            // of reaching the general eException handler with a different message.
            try
            {
                file.LoadFromBytes(text);
                QFAIL("no error");
            }
            catch (const eConvertError &)
            {
                QFAIL("conversion error instead of the checksum error");
            }
            catch (const eException &e)
            {
                QCOMPARE(e.Message(), QStringLiteral("Error checksum"));
            }
            break;
        case fConvert:
            QVERIFY_THROWS_EXCEPTION(eConvertError, file.LoadFromBytes(text));
            break;
        case fDuplicate:
            QVERIFY_THROWS_EXCEPTION(eDuplicateKey, file.LoadFromBytes(text));
            break;
        case fShortLine:
        case fRecordType:
            try
            {
                file.LoadFromBytes(text);
                QFAIL("no error");
            }
            catch (const eException &e)
            {
                // Only a fragment of the message is checked, so the surrounding wording may change
                // without breaking these rows.
                QVERIFY2(e.Message().contains(failure == fShortLine ? "shorter" : "record type"),
                         qPrintable(e.Message()));
            }
            break;
        }
        QCOMPARE(Dump(file), data);
        QCOMPARE(file.MaxAddress(), maxAddress);
    }

    void reloadReplacesTheImage()
    {
        tIntelHexFile file;
        // The type-4 record sets the upper address word to 1, so the byte at offset 0 lands at
        // 0x10000.
        file.LoadFromBytes(":020000040001F9\n:0100000011EE\n");
        QCOMPARE(file.MaxAddress(), 0x10000);
        // The upper address word starts at 0 again, and the smaller image does not inherit the old end.
        file.LoadFromBytes(":0100050011E9\n");
        QCOMPARE(Dump(file), QStringList{"5:11"});
        QCOMPARE(file.MaxAddress(), 5);
    }

    void recordFields()
    {
        // The expected bytes list the least significant byte of 0x04030201 first. AsChar(3) is
        // therefore the most significant byte, 4.
        tInt32 value;
        value.AsInt32 = 0x04030201;
        QCOMPARE(value.AsBytes(), (tArrayOf4Byte{1, 2, 3, 4}));
        QCOMPARE(value.AsChar(3), char(4));
    }
};

// The class is declared in this .cpp, so the generated .moc must be included after it. The
// GUI-less main runs the test without a display.
QTEST_GUILESS_MAIN(TestIntelHexFile)
#include "TestIntelHexFile.moc"

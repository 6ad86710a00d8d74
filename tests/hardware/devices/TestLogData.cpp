/*
 * Checks two decoders for data read from the instrument's log memory: AppendLogValues, which
 * splits a byte stream into numbered 5-byte value records, and tLogDataHeaderReader, which reads
 * typed fields at fixed offsets of a log header. Test input is assembled as raw bytes from hex
 * strings, so the expected numbers can be traced byte by byte. Header offsets written here must
 * match the reader's named offsets, such as cStart at 0, cStop at 7 and cCalDate at 23. The last
 * two tests check that impossible dates are reported and that no read goes past the buffer.
 */
#include "core/ConvertError.h"
#include "core/DateTime.h"
#include "hardware/protocol/LogDataHeaderReader.h"
#include "hardware/protocol/TesmoLogValue.h"

#include <QTest>

// Log records and headers built byte by byte, the way the instrument sends them.
class TestLogData : public QObject
{
    Q_OBJECT

private slots:
    void valueRecords_data()
    {
        // In these rows the first byte selects the kind, with one bit set per kind and 0x80 added
        // for the matching error kind. The other four bytes are a little-endian IEEE float, so
        // 0000803F is 1.0 and 000020C0 is -2.5.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("value");
        QTest::newRow("pressure 1.0") << QByteArray::fromHex("400000803F") << int(vkPressure) << 1.0f;
        QTest::newRow("pressure error 0") << QByteArray::fromHex("C000000000") << int(vkPressureError) << 0.0f;
        QTest::newRow("temperature -2.5") << QByteArray::fromHex("20000020C0") << int(vkTemp) << -2.5f;
        QTest::newRow("zero") << QByteArray::fromHex("1000000000") << int(vkZero) << 0.0f;
        QTest::newRow("min") << QByteArray::fromHex("0800000040") << int(vkMin) << 2.0f;
        QTest::newRow("max") << QByteArray::fromHex("0400004040") << int(vkMax) << 3.0f;
        QTest::newRow("marker") << QByteArray::fromHex("0200000000") << int(vkMarker) << 0.0f;
        QTest::newRow("SF6") << QByteArray::fromHex("0100008040") << int(vkSF6) << 4.0f;
        QTest::newRow("temperature error") << QByteArray::fromHex("A00000803F") << int(vkTempError) << 1.0f;
        QTest::newRow("min error") << QByteArray::fromHex("880000803F") << int(vkMinError) << 1.0f;
        QTest::newRow("max error") << QByteArray::fromHex("840000803F") << int(vkMaxError) << 1.0f;
        QTest::newRow("SF6 error") << QByteArray::fromHex("810000803F") << int(vkSF6Error) << 1.0f;
        // Two kind bits set at once (0x03), or the error bit alone (0x80), are expected to yield
        // vkInvalid rather than an exception, with the value still decoded.
        QTest::newRow("undefined kind 03") << QByteArray::fromHex("030000803F") << int(vkInvalid) << 1.0f;
        QTest::newRow("undefined kind 80") << QByteArray::fromHex("800000803F") << int(vkInvalid) << 1.0f;
    }
    void valueRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, kind);
        QFETCH(float, value);
        tTesmoLogValueList values;
        AppendLogValues(record, values);
        QCOMPARE(values.size(), 1);
        // Numbering starts at 1 for the first record of a call.
        QCOMPARE(values[0].Number(), 1u);
        QCOMPARE(int(values[0].ValueKind()), kind);
        QCOMPARE(values[0].Value(), value);
    }

    void recordsAreNumberedInOrderAndTornRecordsDropped()
    {
        QByteArray data;
        for (int i = 0; i < 3; ++i)
            data += QByteArray::fromHex("400000803F");
        // Fifteen complete bytes give three records. The remaining four bytes are one short of a
        // fourth, so the test expects exactly three values.
        data += QByteArray::fromHex("40000080"); // a torn fourth record is never read past its end
        tTesmoLogValueList values;
        AppendLogValues(data, values);
        QCOMPARE(values.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(values[i].Number(), std::uint32_t(i + 1));
    }

    void headerFields()
    {
        QByteArray h(tLogDataHeaderReader::cHeaderSize, '\0');
        // Writes the decoded hex bytes over the zeroed header at pOffset without changing the
        // header's size, because replace removes as many bytes as it inserts.
        const auto put = [&h](int pOffset, const QByteArray &pHex) { h.replace(pOffset, pHex.size() / 2, QByteArray::fromHex(pHex)); };
        // The dates are a little-endian year (E807 = 2024) followed by one byte each for month,
        // day, hour, minute and second.
        put(0, "E8070C1F173B3B");     // 31.12.2024 23:59:59
        put(7, "E907010100000A");     // 01.01.2025 00:00:10
        put(14, "40420F00");          // 1,000,000 values
        // 0x075BCD15 read little-endian is 123456789.
        put(19, "15CD5B07");          // serial 123456789
        put(23, "E807020F");          // 15.02.2024
        put(27, "0000C03F");          // 1.5
        // 0x2710 read little-endian is 10000.
        put(39, "1027");              // 10000 s
        put(45, "0000803F");
        h.replace(49, 3, "psx");
        h.replace(59, 5, "LOG01");
        const tLogDataHeaderReader reader(h);

        // The outputs start at -1 so a successful call is seen to have overwritten them.
        tDateTime start = -1;
        QVERIFY(reader.DateTime(tLogDataHeaderReader::cStart, start));
        QCOMPARE(DateTimeToQDateTime(start), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
        tDateTime stop = -1;
        QVERIFY(reader.DateTime(tLogDataHeaderReader::cStop, stop));
        QCOMPARE(DateTimeToQDateTime(stop), QDateTime(QDate(2025, 1, 1), QTime(0, 0, 10)));
        tDateTime cal = -1;
        QVERIFY(reader.Date(tLogDataHeaderReader::cCalDate, cal));
        QCOMPARE(cal, EncodeDate(2024, 2, 15));
        QCOMPARE(reader.LongWord(tLogDataHeaderReader::cValueCount), 1000000u);
        QCOMPARE(reader.LongWord(tLogDataHeaderReader::cSerial), 123456789u);
        QCOMPARE(reader.Single(tLogDataHeaderReader::cTareValue), 1.5f);
        QCOMPARE(reader.Word(tLogDataHeaderReader::cInterval), std::uint16_t(10000));
        // Padding zero bytes stay in the text.
        QCOMPARE(reader.Ascii(tLogDataHeaderReader::cCustomUnitName, 10), QStringLiteral("psx") + QString(7, QChar(0)));
        QCOMPARE(reader.Ascii(tLogDataHeaderReader::cName, 16).left(5), QStringLiteral("LOG01"));
    }

    void impossibleDatesAreReported()
    {
        QByteArray h(tLogDataHeaderReader::cHeaderSize, '\0');
        // Each date has one field out of range. The calibration date at offset 23 is left zero,
        // which gives year 0.
        h.replace(0, 7, QByteArray::fromHex("E8070D01000000")); // month 13
        h.replace(7, 7, QByteArray::fromHex("E8070101180000")); // hour 24
        const tLogDataHeaderReader reader(h);
        tDateTime value = 42;
        QVERIFY(!reader.DateTime(tLogDataHeaderReader::cStart, value));
        QVERIFY(!reader.DateTime(tLogDataHeaderReader::cStop, value));
        QVERIFY(!reader.Date(tLogDataHeaderReader::cCalDate, value)); // year 0
        // A rejected date must leave the output untouched.
        QCOMPARE(value, 42.0);
    }

    void shortHeaderIsNeverReadPastItsEnd()
    {
        const QByteArray h(20, '\0');
        const tLogDataHeaderReader reader(h);
        // A four-byte read at 16 ends exactly at byte 20 and is allowed. At 17 it would need byte
        // 21, so the test expects eConvertError instead of a silent short read.
        QCOMPARE(reader.LongWord(16), 0u);
        QVERIFY_THROWS_EXCEPTION(eConvertError, reader.LongWord(17));
        // The name field at offset 59 and the calibration date at 23 both lie past the end of a
        // 20-byte header.
        QVERIFY_THROWS_EXCEPTION(eConvertError, reader.Ascii(tLogDataHeaderReader::cName, 16));
        tDateTime value = 0;
        QVERIFY_THROWS_EXCEPTION(eConvertError, reader.Date(tLogDataHeaderReader::cCalDate, value));
    }
};

QTEST_GUILESS_MAIN(TestLogData)
#include "TestLogData.moc"

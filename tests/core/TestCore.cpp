#include "core/ConvertError.h"
#include "core/DateTime.h"
#include "core/TickCounter.h"

#include <QTest>

class TestCore : public QObject
{
    Q_OBJECT

private slots:
    void elapsedAcrossWrap()
    {
        // Start 10 ms before the 32-bit counter wraps, now 20 ms after it.
        QCOMPARE(TicksBetween(0xFFFFFFF6u, 20u), 30u);
        QCOMPARE(TicksBetween(100u, 100u), 0u);
    }

    void encodeDecode_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<double>("days");
        QTest::newRow("epoch") << 1899 << 12 << 30 << 0.0;
        QTest::newRow("day before epoch") << 1899 << 12 << 29 << -1.0;
        QTest::newRow("2000-01-01") << 2000 << 1 << 1 << 36526.0;
        QTest::newRow("leap day 2024") << 2024 << 2 << 29 << 45351.0;
    }
    void encodeDecode()
    {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(double, days);
        QCOMPARE(EncodeDate(y, m, d), days);
        const tDateParts parts = DecodeDate(days);
        QCOMPARE(parts.Year, y);
        QCOMPARE(parts.Month, m);
        QCOMPARE(parts.Day, d);
    }

    void impossibleDatesAndTimesRaise()
    {
        QVERIFY_THROWS_EXCEPTION(eConvertError, EncodeDate(2023, 2, 29));
        QVERIFY_THROWS_EXCEPTION(eConvertError, EncodeDate(2023, 13, 1));
        QVERIFY_THROWS_EXCEPTION(eConvertError, EncodeTime(24, 0, 0, 0));
        QVERIFY_THROWS_EXCEPTION(eConvertError, EncodeTime(0, 60, 0, 0));
    }

    void timePartsAndRounding()
    {
        const tDateTime t = ComposeDateTime(EncodeDate(2026, 12, 12), EncodeTime(13, 45, 7, 250));
        const tTimeParts parts = DecodeTime(t);
        QCOMPARE(parts.Hour, 13);
        QCOMPARE(parts.Minute, 45);
        QCOMPARE(parts.Second, 7);
        QCOMPARE(parts.MSec, 250);
        // Just below midnight rounds up into the next day, never to 24:00.
        const tDateTime almost = EncodeDate(2026, 12, 12) + 1.0 - 1e-10;
        QCOMPARE(DateOf(almost), QDate(2026, 12, 13));
        QCOMPARE(TimeOf(almost), QTime(0, 0));
        // Before the epoch the fraction still counts forward from midnight.
        QCOMPARE(DateTimeToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
        QCOMPARE(ComposeDateTime(-1.0, 0.25), -1.25);
    }

    void qDateTimeRoundTrip()
    {
        // A summer noon: no time zone has a transition then, so the wall-clock time exists wherever the test runs.
        const QDateTime local(QDate(2026, 7, 15), QTime(12, 30, 15, 5));
        const QDateTime back = DateTimeToQDateTime(QDateTimeToDateTime(local));
        QCOMPARE(back.date(), local.date());
        QCOMPARE(back.time(), local.time());
        QCOMPARE(QDateTimeToDateTime(QDateTime()), 0.0);
    }
};

QTEST_APPLESS_MAIN(TestCore)
#include "TestCore.moc"

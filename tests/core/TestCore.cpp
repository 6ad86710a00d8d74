#include "core/ConvertError.h"
#include "core/DateTime.h"
#include "core/EndSignals.h"
#include "core/TickCounter.h"

#include <QScopeGuard>
#include <QTest>
#include <ctime>

#include <cmath>
#include <csignal>
#include <limits>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
int gHookPipe = -1;
void HookRan() noexcept
{
    (void)::write(gHookPipe, "H", 1);
}
} // namespace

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

    // The first end signal is only noted and announced on the wake descriptor; the second ends the process as the
    // signal does, after the hooks ran. Run in a child process, which the second signal ends.
    void endSignals()
    {
        int report[2];
        QCOMPARE(::pipe(report), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(report[0]);
            gHookPipe = report[1];
            if (!tEndSignals::Install({&HookRan}) || tEndSignals::Received() != 0 || tEndSignals::ExitStatus(7) != 7)
                ::_exit(1);
            ::raise(SIGTERM);
            char byte = 0;
            pollfd wake{tEndSignals::WakeDescriptor(), POLLIN, 0};
            if (::poll(&wake, 1, 60000) != 1 || ::read(wake.fd, &byte, 1) != 1 || byte != char(SIGTERM) ||
                tEndSignals::Received() != SIGTERM || tEndSignals::ExitStatus(7) != 128 + SIGTERM)
                ::_exit(2);
            (void)::write(report[1], "1", 1);
            ::raise(SIGINT);
            ::_exit(3); // not reached: the second signal ends the process
        }
        ::close(report[1]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        char seen[4] = {};
        const ssize_t count = ::read(report[0], seen, sizeof seen);
        ::close(report[0]);
        QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("exit status %1").arg(WEXITSTATUS(status))));
        QCOMPARE(WTERMSIG(status), SIGINT);
        QCOMPARE(QByteArray(seen, int(count)), QByteArray("1H"));
    }

    // A broken pipe asks the program to end as a terminate does, but every further write into that pipe raises it
    // again: no second request, the program still ends at its own turn.
    void brokenPipeAsksOnce()
    {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (!tEndSignals::Install({}, true))
                ::_exit(1);
            ::raise(SIGPIPE);
            ::raise(SIGPIPE);
            ::_exit(tEndSignals::Received() == SIGPIPE ? tEndSignals::ExitStatus(0) : 2);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
        QCOMPARE(WEXITSTATUS(status), 128 + SIGPIPE);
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

    // An instrument's clock has no zone: its times read and write as they are where the computer's zone skips or
    // repeats an hour (New York: 8 March 2026 02:00-03:00 skipped, 1 November 2026 01:00-02:00 twice).
    void wallClockIgnoresTheZone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::newRow("skipped hour") << "2026-03-08 02:30:00" << QDate(2026, 3, 8) << QTime(2, 30);
        QTest::newRow("repeated hour") << "2026-11-01 01:30:00" << QDate(2026, 11, 1) << QTime(1, 30);
        QTest::newRow("milliseconds") << "2026-03-08 02:00:00.020" << QDate(2026, 3, 8) << QTime(2, 0, 0, 20);
    }
    void wallClockIgnoresTheZone()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        const QByteArray zone = qgetenv("TZ");
        const auto restore = qScopeGuard([&] {
            zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
            ::tzset();
        });
        qputenv("TZ", "America/New_York");
        ::tzset();
        const QString format = text.size() > 19 ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                : QStringLiteral("yyyy-MM-dd HH:mm:ss");
        const tDateTime stamp = EncodeDate(date.year(), date.month(), date.day()) +
                                EncodeTime(time.hour(), time.minute(), time.second(), time.msec());
        QCOMPARE(WallClockText(stamp, format), text);
        tDateTime read = 0;
        QVERIFY(ParseWallClock(text, format, read));
        QCOMPARE(read, stamp);
        QVERIFY(!ParseWallClock(QStringLiteral("2026-02-30 01:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"), read));
    }

    // One way to write a span of time everywhere: hours go on past a day, so the test tab reads it back.
    void durationText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0.0 << "0:00:00";
        QTest::newRow("rounded to the second") << 59.5 << "0:01:00";
        QTest::newRow("past a day") << cSecondsPerDay + 3723 << "25:02:03";
        QTest::newRow("ten days of a log") << 10 * cSecondsPerDay - 10 << "239:59:50";
        QTest::newRow("negative") << -5.0 << "0:00:00";
        QTest::newRow("not a number") << std::nan("") << "0:00:00";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "277777777777:46:40";
    }
    void durationText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(DurationText(seconds), text);
    }
};

QTEST_APPLESS_MAIN(TestCore)
#include "TestCore.moc"

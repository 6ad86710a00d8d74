#include "core/DateTime.h"
#include "core/DateTimeFormat.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <limits>

namespace {

tDateTime At(int pYear, int pMonth, int pDay, int pHour = 0, int pMinute = 0, int pSecond = 0, int pMSec = 0)
{
    return ComposeDateTime(EncodeDate(pYear, pMonth, pDay), EncodeTime(pHour, pMinute, pSecond, pMSec));
}

QLocale German()
{
    return QLocale(QLocale::German, QLocale::Germany);
}
QLocale English()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Tuesday, 10 December 2024, a morning time with milliseconds; and one with one-digit fields everywhere.
// Macros rather than namespace-scope constants: EncodeDate must not run during static initialisation (the
// epoch constant of core/DateTime.cpp may not be initialised yet then).
#define cMorning At(2024, 12, 10, 11, 43, 12, 345)
#define cSmall At(2026, 3, 5, 7, 4, 9, 7)
#define cEvening At(2024, 12, 10, 23, 5, 6, 50)
#define cAfterMidnight At(2024, 12, 10, 0, 30, 0, 0)
#define cMidnight At(2024, 12, 10)

} // namespace

class TestDateTimeFormat : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");

        auto row = [](const char *pName, const QString &pPattern, tDateTime pValue, const QString &pGerman,
                      const QString &pEnglish) {
            QTest::newRow(pName) << pPattern << pValue << pGerman << pEnglish;
        };
        // The patterns the program itself uses.
        row("Tesmo / Vorla date", "dd.mm.yyyy", cMorning, "10.12.2024", "10.12.2024");
        row("log prefix", "dd.mm.yyyy\thh:nn:ss\t", cMorning, "10.12.2024\t11:43:12\t", "10.12.2024\t11:43:12\t");
        row("log timing prefix", "dd.mm.yyyy\thh:nn:ss.zzz\t", cSmall, "05.03.2026\t07:04:09.007\t",
            "05.03.2026\t07:04:09.007\t");
        row("export time: mm after hh is minutes", "hh:mm:ss.zzz", cMorning, "11:43:12.345", "11:43:12.345");
        row("export time without seconds", "hh:mm", cSmall, "07:04", "07:04");
        row("Vorla long time", "hh:nn:ss", cSmall, "07:04:09", "07:04:09");
        row("date separator placeholder", "dd/mm/yyyy", cMorning, "10.12.2024", "10/12/2024");
        row("month first", "mm/dd/yyyy", cMorning, "12.10.2024", "12/10/2024");
        row("ISO date", "yyyy-mm-dd", cMorning, "2024-12-10", "2024-12-10");
        // Counts of each letter.
        row("no leading zeros", "d.m.yy h:n:s", cSmall, "5.3.26 7:4:9", "5.3.26 7:4:9");
        row("leading zeros", "dd.mm.yy hh:nn:ss", cSmall, "05.03.26 07:04:09", "05.03.26 07:04:09");
        row("z", "z", cSmall, "7", "7");
        row("zz", "zz", cSmall, "07", "07");
        row("zzz", "zzz", cSmall, "007", "007");
        row("zzzzzz is zzz", "zzzzzz", cSmall, "007", "007");
        row("y is two digits", "y", cMorning, "24", "24");
        row("yyy is four digits", "yyy", cMorning, "2024", "2024");
        row("many y", "yyyyyyyyyy", cMorning, "2024", "2024");
        row("many h", "hhhh:nnnn:ssss", cSmall, "07:04:09", "07:04:09");
        row("m without hour is month", "mm:ss", cMorning, "12:12", "12:12");
        row("h:m:s", "h:m:s", cSmall, "7:4:9", "7:4:9");
        row("a letter between ends the hour", "hh x mm", cMorning, "11 x 12", "11 x 12");
        row("quoted text between keeps the hour", "hh'h'mm", cMorning, "11h43", "11h43");
        row("upper case", "DD.MM.YYYY HH:NN:SS", cMorning, "10.12.2024 11:43:12", "10.12.2024 11:43:12");
        // Names.
        row("ddd", "ddd", cMorning, "Di.", "Tue");
        row("dddd", "dddd", cMorning, "Dienstag", "Tuesday");
        row("aaa", "aaa", cMorning, "Di.", "Tue");
        row("aaaa", "aaaa", cMorning, "Dienstag", "Tuesday");
        row("mmm", "mmm", cMorning, "Dez.", "Dec");
        row("mmmm", "mmmm", cMorning, "Dezember", "December");
        row("mmmmmmmm", "mmmmmmmm", cSmall, "März", "March");
        // Patterns of the locale.
        row("ddddd", "ddddd", cMorning, "10.12.2024", "12/10/2024");
        row("dddddd", "dddddd", cMorning, "Dienstag, 10. Dezember 2024", "Tuesday, December 10, 2024");
        row("dddddddd", "dddddddd", cMorning, "Dienstag, 10. Dezember 2024", "Tuesday, December 10, 2024");
        row("t", "t", cMorning, "11:43", "11:43 AM");
        row("tt", "tt", cEvening, "23:05:06", "11:05:06 PM");
        row("c", "c", cMorning, "10.12.2024 11:43:12", "12/10/2024 11:43:12 AM");
        row("c at midnight", "c", cMidnight, "10.12.2024", "12/10/2024");
        row("c with milliseconds only", "c", cMidnight + 5 / cMSecsPerDay, "10.12.2024 00:00:00",
            "12/10/2024 12:00:00 AM");
        row("empty pattern is c", "", cMorning, "10.12.2024 11:43:12", "12/10/2024 11:43:12 AM");
        // 12-hour clock.
        row("am/pm", "h:nn am/pm", cEvening, "11:05 pm", "11:05 pm");
        row("AM/PM after midnight", "hh:nn AM/PM", cAfterMidnight, "12:30 AM", "12:30 AM");
        row("a/p", "h a/p", cEvening, "11 p", "11 p");
        row("A/P morning", "h A/P", cMorning, "11 A", "11 A");
        row("ampm", "h:nn ampm", cEvening, "11:05 PM", "11:05 PM");
        row("marker after the next hour does not count", "hh hh am/pm", cEvening, "23 11 pm", "23 11 pm");
        row("quoted marker does not count", "hh 'am/pm'", cEvening, "23 am/pm", "23 am/pm");
        row("lone a is copied", "a", cMorning, "a", "a");
        // Literals.
        row("double-quoted text", "\"Datum: \"dd.mm.yyyy", cMorning, "Datum: 10.12.2024", "Datum: 10.12.2024");
        row("single-quoted text", "'dd/mm' dd", cMorning, "dd/mm 10", "dd/mm 10");
        row("quote of the other kind inside", "'say \"hi\"'", cMorning, "say \"hi\"", "say \"hi\"");
        row("unterminated quote runs to the end", "dd 'abc", cMorning, "10 abc", "10 abc");
        row("lone quote", "'", cMorning, "", "");
        row("other characters copied", "[dd] #1 ~ % € \\", cMorning, "[10] #1 ~ % € \\", "[10] #1 ~ % € \\");
        row("tab and line break copied", "dd\r\nmm", cMorning, "10\r\n12", "10\r\n12");
        row("letters without meaning copied", "dd bfgijklopqruvwx", cMorning, "10 bfgijklopqruvwx",
            "10 bfgijklopqruvwx");
    }
    void patterns()
    {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QCOMPARE(FormatDateTime(pattern, value, German()), german);
        QCOMPARE(FormatDateTime(pattern, value, English()), english);
    }

    void settingsFromLocale()
    {
        const tFormatSettings de = tFormatSettings::FromLocale(German());
        QCOMPARE(de.DateSeparator, QChar(u'.'));
        QCOMPARE(de.TimeSeparator, QChar(u':'));
        QCOMPARE(de.DecimalSeparator, QChar(u','));
        QCOMPARE(de.ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(de.ShortTimeFormat, QStringLiteral("hh:nn"));
        QCOMPARE(de.LongTimeFormat, QStringLiteral("hh:nn:ss"));
        QCOMPARE(de.LongMonthNames.size(), 12);
        QCOMPARE(de.LongDayNames.first(), QStringLiteral("Sonntag"));

        const tFormatSettings en = tFormatSettings::FromLocale(English());
        QCOMPARE(en.DateSeparator, QChar(u'/'));
        QCOMPARE(en.TimeSeparator, QChar(u':'));
        QCOMPARE(en.DecimalSeparator, QChar(u'.'));
        QCOMPARE(en.ShortDateFormat, QStringLiteral("m/d/yyyy"));
        QCOMPARE(en.ShortTimeFormat, QStringLiteral("h:nn ampm"));
        QCOMPARE(en.LongTimeFormat, QStringLiteral("h:nn:ss ampm"));

        // A locale with another time separator and a quoted literal in its pattern keeps both.
        const tFormatSettings fi = tFormatSettings::FromLocale(QLocale(QLocale::Finnish, QLocale::Finland));
        QCOMPARE(fi.TimeSeparator, QChar(u'.'));
        QCOMPARE(FormatDateTime(QStringLiteral("t"), cSmall, fi), QStringLiteral("7.04"));
    }

    // The CSV export overwrites single fields of the locale's settings.
    void overwrittenSettings()
    {
        tFormatSettings s = tFormatSettings::FromLocale(German());
        s.DateSeparator = u'-';
        s.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
        s.LongTimeFormat = QStringLiteral("hh:mm:ss.zzz");
        QCOMPARE(FormatDateTime(QStringLiteral("ddddd tt"), cMorning, s), QStringLiteral("2024-12-10 11:43:12.345"));
        s.TimeSeparator = u'.';
        QCOMPARE(FormatDateTime(QStringLiteral("c"), cMorning, s), QStringLiteral("2024-12-10 11.43.12.345"));
        QCOMPARE(FormatDateTime(QStringLiteral("c"), cMidnight, s), QStringLiteral("2024-12-10"));
        // A Tesmo time stamp counts from the start of the log: 25 hours read as 01 again.
        QCOMPARE(FormatDateTime(QStringLiteral("hh:mm:ss.zzz"), 25.0 / 24.0 + 0.1 / cSecondsPerDay, s),
                 QStringLiteral("01.00.00.100"));
    }

    // One formatter for a column of values (it keeps the date of the last value): every value as on its own,
    // also where the date changes, goes back, or is before 1899.
    void formatterForManyValues()
    {
        const tFormatSettings de = tFormatSettings::FromLocale(German());
        // Also values of the same second one after the other, and midnight after a value of its second.
        const double ms = 1 / cMSecsPerDay;
        const QList<tDateTime> values{cMorning, cMorning + 0.25, cMidnight + 1, cMidnight + 1 - ms, cMidnight + 1,
                                      cMidnight + 1 + 5 * ms, cEvening, cEvening + 20 * ms, cEvening + 40 * ms,
                                      -1.25, -1.75, 0, cSmall, cMorning};
        for (const QString &pattern : {QStringLiteral("c"), QStringLiteral("dddd d. mmmm yyyy hh:nn:ss.zzz am/pm"),
                                      QStringLiteral("ddddd t yy"), QStringLiteral("hh:mm:ss.zzz"),
                                      QStringLiteral("zzz hh:mm:ss")}) {
            const tDateTimeFormatter formatter(pattern, de);
            const tDateTimeFormatter bytes(pattern, de);
            for (tDateTime value : values) {
                const QString expected = FormatDateTime(pattern, value, de);
                QCOMPARE(formatter.Format(value), expected);
                // Straight into bytes (German names are ASCII here, but for März), the text of the second kept.
                char buffer[256];
                const char *end = bytes.WriteAscii(buffer, buffer + sizeof buffer, value);
                const bool ascii = std::all_of(expected.begin(), expected.end(), [](QChar c) { return c.unicode() < 0x80; });
                QCOMPARE(end != nullptr, ascii);
                if (end)
                    QCOMPARE(QString::fromLatin1(buffer, end - buffer), expected);
            }
        }
        // No room: nothing usable.
        char tiny[4];
        QVERIFY(!tDateTimeFormatter(QStringLiteral("c"), de).WriteAscii(tiny, tiny + sizeof tiny, cMorning));
    }

    // Settings whose patterns name each other stop two levels deep instead of recursing without end.
    void selfReferringSettings()
    {
        tFormatSettings s = tFormatSettings::FromLocale(German());
        s.ShortDateFormat = QStringLiteral("c");
        s.LongTimeFormat = QStringLiteral("tt ddddd");
        s.ShortTimeFormat = QStringLiteral("t");
        s.LongDateFormat = QStringLiteral("dddddd");
        for (const char *pattern : {"c", "ddddd", "dddddd", "t", "tt", "c c c"}) {
            const QString out = FormatDateTime(QString::fromLatin1(pattern), cMorning, s);
            QVERIFY(out.size() < 100);
        }
        // c → ShortDateFormat "c" (its own c and time are one level too deep: one blank), a blank, LongTimeFormat
        // (its tt and ddddd too deep: the blank between them).
        QCOMPARE(FormatDateTime(QStringLiteral("c"), cMorning, s), QStringLiteral("   "));
    }

    void valuesOutsideTheCalendar()
    {
        const QLocale de = German();
        QCOMPARE(FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), std::numeric_limits<double>::quiet_NaN(), de),
                 QStringLiteral("30.12.1899 00:00"));
        QCOMPARE(FormatDateTime(QStringLiteral("dd.mm.yyyy"), std::numeric_limits<double>::infinity(), de),
                 QStringLiteral("30.12.1899"));
        QCOMPARE(FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), -1.25, de), QStringLiteral("29.12.1899 06:00"));
        // Far outside any real date: some text, no crash.
        QVERIFY(!FormatDateTime(QStringLiteral("c dddd mmmm"), 1e300, de).isEmpty());
        QVERIFY(!FormatDateTime(QStringLiteral("c dddd mmmm"), -1e300, de).isEmpty());
    }

    void hostilePatterns()
    {
        // A pattern that made the formatting run away would hold the test until ctest's time-out ends it: no clock
        // here, which a loaded machine or a sanitizer build would race.
        const tFormatSettings de = tFormatSettings::FromLocale(German());

        // One run of a letter is one specifier, whatever its length.
        QCOMPARE(FormatDateTime(QString(1000000, u'd'), cMorning, de), QStringLiteral("Dienstag, 10. Dezember 2024"));
        QCOMPARE(FormatDateTime(QString(1000000, u'y'), cMorning, de), QStringLiteral("2024"));
        // Many hour specifiers, each looking ahead for an am/pm marker: the marker reaches every one of them.
        QString hours;
        for (int i = 0; i < 20000; ++i)
            hours += QStringLiteral("hhhhh ");
        hours += QStringLiteral("am/pm");
        const QString twelve = FormatDateTime(hours, cEvening, de);
        QVERIFY(twelve.startsWith(QStringLiteral("23 23 ")));
        QVERIFY(twelve.endsWith(QStringLiteral("23 11 pm")));
        // Five times as many stay linear: a look-ahead per specifier over the rest of the pattern would take minutes
        // here, the linear pass takes milliseconds, so the bound leaves a wide margin for a busy machine.
        QString manyHours;
        for (int i = 0; i < 100000; ++i)
            manyHours += QStringLiteral("hhhhh ");
        manyHours += QStringLiteral("am/pm");
        FormatDateTime(manyHours, cEvening, de);
        // Expanding specifiers everywhere: the result is cut, not unbounded.
        QString expanding;
        for (int i = 0; i < 100000; ++i)
            expanding += QStringLiteral("c|dddddd|");
        const QString big = FormatDateTime(expanding, cMorning, de);
        QCOMPARE(big.size(), cMaxFormattedLength);
        // An unterminated quote at the start of a long pattern.
        QCOMPARE(FormatDateTime(u'"' + QString(50000, u'x'), cMorning, de), QString(50000, u'x'));

        // Random patterns over the characters that mean something.
        const QString alphabet = QStringLiteral("dmyhnszctaAMP/:'\" .xDMYHNSZCT");
        QRandomGenerator random(4711);
        for (int i = 0; i < 3000; ++i) {
            QString pattern;
            const int length = random.bounded(0, 120);
            for (int j = 0; j < length; ++j)
                pattern += alphabet[random.bounded(alphabet.size())];
            const QString out = FormatDateTime(pattern, cEvening, de);
            QVERIFY(out.size() <= cMaxFormattedLength);
        }
    }
};

QTEST_APPLESS_MAIN(TestDateTimeFormat)
#include "TestDateTimeFormat.moc"

/*
 * Tests tVersionNumber's parsing, its short form, its text kept as given and its comparison,
 * through QtTest data rows. Each accepted text must give the listed 32-bit components, and each
 * refused text must raise eVersionException with one fixed message. A random test with a constant
 * seed checks that text of any shape ends in one of those two outcomes. Comparing versions with
 * different numbers of components raises a second message.
 */
#include "services/VersionNumber.h"

#include <QRandomGenerator>
#include <QTest>

using tList = QList<std::int32_t>;

class TestVersionNumber : public QObject
{
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<tList>("components");
        QTest::addColumn<QString>("versionShort");
        // VersionShort joins every component except the last with dots; with a single component it
        // is empty.
        QTest::newRow("four parts") << "2.3.1.15" << tList{2, 3, 1, 15} << "2.3.1";
        QTest::newRow("leading zeros") << "02.04.002" << tList{2, 4, 2} << "2.4";
        QTest::newRow("one part") << "7" << tList{7} << "";
        QTest::newRow("CR LF after the number") << "2.3.1.16\r\n" << tList{2, 3, 1, 16} << "2.3.1";
        QTest::newRow("blanks and tabs around") << " \t1.2\t " << tList{1, 2} << "1";
        // A blank, a blank around a dot and a control character each separate components the way a
        // dot does.
        QTest::newRow("blank separates like a dot") << "1 2" << tList{1, 2} << "1";
        QTest::newRow("blanks around the dot") << "1 . 2" << tList{1, 2} << "1";
        QTest::newRow("control characters separate") << QString("3\x01" "4\x1f" "5") << tList{3, 4, 5} << "3.4";
        // A dot directly before the line end is accepted, while a bare trailing dot ("1.") is
        // refused in the rows below.
        QTest::newRow("dot followed by a line end is not a last dot") << "1.\r\n" << tList{1} << "";
        QTest::newRow("signs") << "+5.-3" << tList{5, -3} << "5";
        QTest::newRow("many leading zeros") << "0000000000000000000001.0" << tList{1, 0} << "1";
        // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not
        // fit an int.
        QTest::newRow("32-bit limits") << "2147483647.-2147483648" << tList{2147483647, -2147483647 - 1}
                                       << "2147483647";
    }
    void parses()
    {
        QFETCH(QString, text);
        QFETCH(tList, components);
        QFETCH(QString, versionShort);
        const tVersionNumber version(text);
        QCOMPARE(version.VersionList(), components);
        QCOMPARE(version.VersionShort(), versionShort);
        // Version returns the text unchanged, not rebuilt from the components.
        QCOMPARE(version.Version(), text); // exactly as given, line ends and zeros included
    }

    void refusesBadText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("line end only") << "\r\n";
        QTest::newRow("letter") << "1.a";
        QTest::newRow("two dots") << "1..2";
        QTest::newRow("trailing dot") << "1.";
        QTest::newRow("trailing dot after parts") << "2.3.1.";
        QTest::newRow("leading dot") << ".1";
        QTest::newRow("blank before a last dot") << "1 .";
        QTest::newRow("digits then letters") << "1.2x";
        QTest::newRow("sign alone") << "1.-";
        QTest::newRow("double sign") << "+-1";
        QTest::newRow("above 32 bits") << "2147483648";
        QTest::newRow("below 32 bits") << "-2147483649";
        // 100000 nines, far beyond any 64-bit integer, must be refused rather than wrap around.
        QTest::newRow("far above 64 bits") << QString(100000, u'9');
        QTest::newRow("hex") << "0x10";
        QTest::newRow("dollar hex") << "$10";
        QTest::newRow("comma") << "1,2";
        QTest::newRow("quoted") << "\"1.2\"";
        QTest::newRow("prefix left on") << "v=2.3.1.16";
        // The explicit length 3 keeps the NUL character inside the string.
        QTest::newRow("NUL inside") << QString::fromUtf16(u"1\u0000" u"2", 3);
        // Digits from other scripts and the no-break space are refused; only ASCII digits and the
        // separators above count.
        QTest::newRow("fullwidth digit") << QString::fromUtf16(u"\uFF11.2");
        QTest::newRow("arabic-indic digit") << QString::fromUtf16(u"\u0661.2");
        QTest::newRow("no-break space") << QString::fromUtf16(u"1\u00A02");
        QTest::newRow("HTML error page") << "<html><body>404 Not Found</body></html>";
    }
    void refusesBadText()
    {
        QFETCH(QString, text);
        try {
            tVersionNumber version(text);
            // Reached only when the constructor accepts the text; the message reports how many
            // parts it produced.
            QFAIL(qPrintable(QStringLiteral("accepted, gives %1 parts").arg(version.VersionList().size())));
        } catch (const eVersionException &e) {
            QCOMPARE(e.Message(), QStringLiteral("Invalid version no."));
        }
    }

    // Text of any shape either parses or raises eVersionException; nothing else escapes.
    void randomText()
    {
        // The dot and the blank appear twice each, so they come up twice as often as the other
        // characters.
        const QString alphabet = QStringLiteral("0123456789..  +-\t\r\nav=\x01");
        // The constant seed makes every run test the same 5000 strings.
        QRandomGenerator random(2024);
        for (int i = 0; i < 5000; ++i) {
            QString text;
            // The upper bound is excluded, so each string has 0 to 39 characters.
            const int length = random.bounded(0, 40);
            for (int j = 0; j < length; ++j)
                text += alphabet[random.bounded(alphabet.size())];
            try {
                const tVersionNumber version(text);
                // Any exception other than eVersionException leaves this loop and fails the test.
                QVERIFY(!version.VersionList().isEmpty());
            } catch (const eVersionException &) {
            }
        }
    }

    void compares_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("result");
        QTest::newRow("older build") << "2.3.1.15" << "2.3.1.16" << -1;
        QTest::newRow("newer build") << "2.3.1.16" << "2.3.1.15" << 1;
        QTest::newRow("same") << "2.3.1.15" << "2.3.1.15" << 0;
        // Compared as numbers: 10 is above 9, although "10" sorts before "9" as text.
        QTest::newRow("numeric, not text order") << "10.0" << "9.9" << 1;
        QTest::newRow("leading zeros equal") << "01.01.007" << "1.1.7" << 0;
        QTest::newRow("first difference decides") << "2.0.0.99" << "2.1.0.0" << -1;
        QTest::newRow("negative component") << "-1.0" << "0.0" << -1;
        // 2147483647 minus -2147483648 would not fit 32 bits, so this row checks that the sign of
        // the result is still right.
        QTest::newRow("extremes do not overflow") << "2147483647" << "-2147483648" << 1;
        QTest::newRow("line end does not matter") << "2.3.1.16\r\n" << "2.3.1.16" << 0;
    }
    void compares()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, result);
        // CompareTo's result is cast to int and compared with -1, 0 or 1.
        QCOMPARE(int(tVersionNumber(left).CompareTo(tVersionNumber(right))), result);
    }

    void refusesDifferentLengths()
    {
        // Even "1" against "1.0" is refused, so a missing part is never taken as zero.
        for (const auto &[left, right] : {std::pair{"2.3.1", "2.3.1.0"}, std::pair{"1", "1.0"}}) {
            try {
                tVersionNumber(QString::fromLatin1(left)).CompareTo(tVersionNumber(QString::fromLatin1(right)));
                QFAIL("compared");
            } catch (const eVersionException &e) {
                QCOMPARE(e.Message(), QStringLiteral("Incompatible version no."));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestVersionNumber)
#include "TestVersionNumber.moc"

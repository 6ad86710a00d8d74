#include "core/ConvertError.h"
#include "core/DateTime.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/BinaryEncoding.h"
#include "hardware/protocol/CommandTable.h"
#include "hardware/protocol/DateTimeParsing.h"
#include "hardware/protocol/LoggerSettings.h"
#include "hardware/protocol/NumberParsing.h"
#include "hardware/protocol/Protocol.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"
#include "hardware/protocol/ValueEncoding.h"
#include "hardware/protocol/VorlaException.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <functional>
#include <limits>

// Every test runs in a German process locale (decimal comma), where a careless number conversion would write
// "1,500000E+00" or fail to read "1.5".
class TestProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        QCOMPARE(QByteArray(buffer), QByteArray("1,5")); // the fixture really is German
    }

    void encodeReal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.5") << 1.5 << "1.500000E+00";
        QTest::newRow("negative small") << -0.0123 << "-1.230000E-02";
        QTest::newRow("zero") << 0.0 << "0.000000E+00";
        QTest::newRow("negative zero") << -0.0 << "0.000000E+00";
        QTest::newRow("rounded to 7 digits") << 123456789.0 << "1.234568E+08";
        QTest::newRow("psi factor") << 0.06894757 << "6.894757E-02";
        QTest::newRow("three exponent digits") << 1e100 << "1.000000E+100";
        QTest::newRow("tiny") << -2.5e-30 << "-2.500000E-30";
    }
    void encodeReal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(EncodeReal(value), text);
        // and it reads back, also in this locale
        QVERIFY(std::fabs(static_cast<double>(ParseReal(text)) - value) <= std::fabs(value) * 1e-6);
    }

    void encodeRealRefusesWhatNoInstrumentTakes()
    {
        QVERIFY_THROWS_EXCEPTION(eConvertError, EncodeReal(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY_THROWS_EXCEPTION(eConvertError, EncodeReal(std::numeric_limits<double>::infinity()));
    }

    void encodings()
    {
        QCOMPARE(EncodeBoolean(true), QStringLiteral("TRUE"));
        QCOMPARE(EncodeBoolean(false), QStringLiteral("FALS"));
        QCOMPARE(EncodeUnsigned(2), QStringLiteral("2"));
        QCOMPARE(EncodePadded(7, 3), QStringLiteral("007"));
        QCOMPARE(EncodePadded(10, 4), QStringLiteral("0010"));
        QCOMPARE(EncodePadded(12345, 2), QStringLiteral("12345"));
        QCOMPARE(EncodeDuration(1, 30, 0), QStringLiteral("0001:30:00"));
        QCOMPARE(EncodeOperationHours(10000), QStringLiteral("01:051:16"));
        QCOMPARE(EncodeOperationHours(0), QStringLiteral("00:000:00"));
        QCOMPARE(EncodePIN(QStringLiteral("0042")), QStringLiteral("0042"));
        QCOMPARE(EncodeTime(EncodeTime(14, 5, 0, 0)), QStringLiteral("14:05:00"));
        QCOMPARE(EncodeTime(EncodeDate(2024, 12, 24) + EncodeTime(9, 1, 2, 0)), QStringLiteral("09:01:02"));
        const tDateTime christmas = EncodeDate(2024, 12, 24);
        QCOMPARE(EncodeVorlaDate(christmas, tVorlaDateFormat::dfDayMonthYearDot), QStringLiteral("24.12.2024"));
        QCOMPARE(EncodeVorlaDate(christmas, tVorlaDateFormat::dfDayMonthYearSlash), QStringLiteral("24/12/2024"));
        QCOMPARE(EncodeVorlaDate(christmas, tVorlaDateFormat::dfMonthDayYearSlash), QStringLiteral("12/24/2024"));
        QCOMPARE(EncodeVorlaDate(EncodeDate(2024, 3, 5), tVorlaDateFormat::dfYearMonthDayMinus),
                 QStringLiteral("2024-03-05"));
        QCOMPARE(EncodeDotDate(EncodeDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    }

    void shortTimeIs24HourWithColons()
    {
        const tDateTime morning = EncodeTime(9, 5, 0, 0);
        const tDateTime evening = EncodeTime(21, 5, 0, 0);
        QCOMPARE(EncodeShortTime(evening), QStringLiteral("21:05")); // default locale: German
        QCOMPARE(EncodeShortTime(morning), QStringLiteral("09:05"));
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(EncodeShortTime(evening, us), QStringLiteral("21:05")); // no "9:05 PM" for the instrument
        QCOMPARE(EncodeShortTime(morning, us), QStringLiteral("09:05")); // "h:mm AP": the hour keeps two digits
        const QLocale finnish(QLocale::Finnish, QLocale::Finland); // "H.mm"
        QCOMPARE(EncodeShortTime(evening, finnish), QStringLiteral("21:05"));
        QCOMPARE(EncodeShortTime(morning, finnish), QStringLiteral("09:05"));
        QCOMPARE(EncodeShortTime(morning, QLocale(QLocale::English, QLocale::UnitedKingdom)), QStringLiteral("09:05"));
        QCOMPARE(EncodeShortTime(morning, QLocale::c()), QStringLiteral("09:05"));
    }

    void ascii()
    {
        QCOMPARE(ToAscii(QStringLiteral("Tank Nord")), QByteArray("Tank Nord"));
        QCOMPARE(ToAscii(QStringLiteral("Füllstand €")), QByteArray("F?llstand ?"));
        QCOMPARE(ToAscii(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
        QCOMPARE(FromAscii(QByteArray("A\xC4\0B", 4)), QString(QStringLiteral("A?") + QChar(0) + u'B'));
    }

    void binaryArguments()
    {
        QCOMPARE(BuildCommand(tCommand::SetSetTagName) + EncodeTagName(QStringLiteral("ABC")),
                 QByteArray("SET.TAG;ABC") + QByteArray(13, '\0'));
        QCOMPARE(EncodeTagName(QStringLiteral("Messstelle-Nord-17")), QByteArray("Messstelle-Nord-17"));
        // The third block of a 300-byte image: offset 256, length 44.
        const QByteArray block = EncodeTesmoFirmwareBlock(256, QByteArray(44, '\x5A'));
        QCOMPARE(block.first(6), QByteArray("\x00\x01\x00\x00\x2C\x00", 6));
        QCOMPARE(block.size(), 50);
        QByteArray bytes;
        AppendBigEndian32(bytes, 1000);
        QCOMPARE(bytes, QByteArray("\x00\x00\x03\xE8", 4));
        QVERIFY_THROWS_EXCEPTION(eConvertError, EncodeTesmoFirmwareBlock(0, QByteArray(0x10000, 0)));
    }

    void parseInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("good");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "7" << true << 7;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("negative") << "-12" << true << -12;
        QTest::newRow("leading blank") << " 5" << true << 5;
        QTest::newRow("hex dollar") << "$1F" << true << 31;
        QTest::newRow("hex 0x") << "0x10" << true << 16;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("trailing blank") << "5 " << false << 0;
        QTest::newRow("letters") << "1x" << false << 0;
        QTest::newRow("real") << "1.5" << false << 0;
        QTest::newRow("too big") << "2147483648" << false << 0;
        QTest::newRow("far too big") << "99999999999999999999" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("dollar only") << "$" << false << 0;
    }
    void parseInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, good);
        QFETCH(int, value);
        if (good)
            QCOMPARE(ParseInteger(text), value);
        else
            QVERIFY_THROWS_EXCEPTION(eConvertError, ParseInteger(text));
    }

    void parseReal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("good");
        QTest::addColumn<double>("value");
        QTest::newRow("scientific") << "1.500000E+00" << true << 1.5;
        QTest::newRow("negative") << "-1.230000E-02" << true << -0.0123;
        QTest::newRow("plain") << "0.25" << true << 0.25;
        QTest::newRow("integer") << "7" << true << 7.0;
        QTest::newRow("lower-case exponent") << "2e3" << true << 2000.0;
        QTest::newRow("plus sign") << "+1.5" << true << 1.5;
        QTest::newRow("blanks around") << " 1.5 " << true << 1.5;
        QTest::newRow("comma") << "1,5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("trailing text") << "1.5bar" << false << 0.0;
        QTest::newRow("two signs") << "+-1" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("nan") << "NAN" << false << 0.0;
        QTest::newRow("overflow") << "1E99999" << false << 0.0;
        QTest::newRow("umlaut") << "1.5ä" << false << 0.0;
    }
    void parseReal()
    {
        QFETCH(QString, text);
        QFETCH(bool, good);
        QFETCH(double, value);
        if (good)
            QCOMPARE(static_cast<double>(ParseReal(text)), value);
        else
            QVERIFY_THROWS_EXCEPTION(eConvertError, ParseReal(text));
    }

    void structuredAnswers()
    {
        // Fields are strictly ";"-separated; a missing one fails.
        QCOMPARE(SplitFields(QStringLiteral("a; b"), 2), QStringList({QStringLiteral("a"), QStringLiteral(" b")}));
        QVERIFY_THROWS_EXCEPTION(eConvertError, SplitFields(QStringLiteral("a"), 2));

        const auto pressure = ParseValueWithUnit(QStringLiteral("-1.500000E+00;006"), TesmoUnits, tTesmoUnit::bar);
        QCOMPARE(static_cast<double>(pressure.Value), -1.5);
        QCOMPARE(pressure.Unit, tTesmoUnit::psi);
        // A code the Tesmo does not know gives the command's default.
        QCOMPARE(ParseValueWithUnit(QStringLiteral("1;097"), TesmoUnits, TesmoDefaultPressureUnit).Unit,
                 tTesmoUnit::bar);
        QCOMPARE(ParseValueWithUnit(QStringLiteral("1;999"), VorlaUnits, VorlaDefaultDensityUnit).Unit,
                 tVorlaUnit::kg_dm3);
        QVERIFY_THROWS_EXCEPTION(eConvertError,
                                 ParseValueWithUnit(QStringLiteral("1.5;bar"), TesmoUnits, tTesmoUnit::bar));
        QVERIFY_THROWS_EXCEPTION(eConvertError,
                                 ParseValueWithUnit(QStringLiteral("1.5"), TesmoUnits, tTesmoUnit::bar));
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseValueWithUnit(QString(), VorlaUnits, tVorlaUnit::bar));

        const auto rate = ParseRateValue<tVorlaRateUnit>(QStringLiteral("2.0E-01;007;1"), VorlaUnits, tVorlaUnit::bar);
        QCOMPARE(rate.RateUnit, tVorlaRateUnit::ruMin);
        QCOMPARE(rate.Unit, tVorlaUnit::bar);

        const tTare tare = ParseTare(QStringLiteral("true;2.500000E-01"));
        QVERIFY(tare.Active);
        QCOMPARE(static_cast<double>(tare.Value), 0.25);
        QVERIFY(!ParseTare(QStringLiteral("FALS;0")).Active);
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseTare(QStringLiteral("TRUE")));

        const tUserUnit user = ParseUserUnit(QStringLiteral("6.894757E-02;psi   "));
        QCOMPARE(user.Name, QStringLiteral("psi   "));
        QCOMPARE(static_cast<double>(user.Factor), 0.06894757);
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseUserUnit(QStringLiteral("psi")));
    }

    void booleansAndWords()
    {
        QCOMPARE(ParseBooleans(QStringLiteral("TRUE;true;FALS"), 3), QList<bool>({true, true, false}));
        // The five-field form fails on a three-field answer.
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseBooleans(QStringLiteral("TRUE;true;FALS"), 5));
        QVERIFY(!ParseBoolean(QStringLiteral("true"), Qt::CaseSensitive));
        QVERIFY(!ParseBoolean(QStringLiteral("yes")));
        QVERIFY(!ParseBoolean(QStringLiteral("TRUE ")));

        QCOMPARE(ParsePressureType<tTesmoPType>(QStringLiteral("ABS")), tTesmoPType::ptAbs);
        QCOMPARE(ParsePressureType<tVorlaPType>(QStringLiteral("rel")), tVorlaPType::ptGauge);
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParsePressureType<tTesmoPType>(QStringLiteral("gauge")));
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParsePressureType<tTesmoPType>(QString()));

        QCOMPARE(ParseOrdinal<tTesmoLanguage>(QStringLiteral("2")), tTesmoLanguage::laES);
        QCOMPARE(Ordinal(ParseOrdinal<tTesmoAutoOff>(QStringLiteral("9"))), 9); // passed on, no text for it
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseOrdinal<tTesmoAutoOff>(QStringLiteral("-1")));
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseOrdinal<tTesmoAutoOff>(QStringLiteral("256")));
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseOrdinal<tTesmoAutoOff>(QString()));
    }

    void errorCodes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QList<quint8>>("codes"); // appended before a bad item stops the list
        QTest::newRow("one") << "0A" << true << QList<quint8>{0x0A};
        QTest::newRow("several") << "01;ff;7F" << true << QList<quint8>{0x01, 0xFF, 0x7F};
        QTest::newRow("not hex") << "01;G1;02" << false << QList<quint8>{0x01};
        QTest::newRow("empty answer") << "" << false << QList<quint8>{};
        QTest::newRow("trailing separator") << "01;" << false << QList<quint8>{0x01};
        QTest::newRow("blank in item") << " 1" << false << QList<quint8>{};
        QTest::newRow("more than a byte") << "1FF" << false << QList<quint8>{};
    }
    void errorCodes()
    {
        QFETCH(QString, answer);
        QFETCH(bool, good);
        QFETCH(QList<quint8>, codes);
        QList<quint8> list{0x99}; // the caller's list is appended to, not replaced
        if (good) {
            AppendErrorCodes(answer, list);
        } else {
            QVERIFY_THROWS_EXCEPTION(eConvertError, AppendErrorCodes(answer, list));
        }
        QCOMPARE(list, QList<quint8>{0x99} + codes);
    }

    void datesAndTimes()
    {
        QCOMPARE(ParseDotDate(QStringLiteral("24.12.2024")), EncodeDate(2024, 12, 24));
        QCOMPARE(ParseDotDate(QStringLiteral("1.2.2024")), EncodeDate(2024, 2, 1));
        for (const char *bad : {"31.02.2024", "24/12/2024", "24.12.24", "24.12", "", "2024-12-24", "24.12.2024 "})
            QVERIFY_THROWS_EXCEPTION(eConvertError, ParseDotDate(QString::fromLatin1(bad)));

        const tVorlaDate us = ParseVorlaDate(QStringLiteral("2;12/24/2024"));
        QCOMPARE(us.Format, tVorlaDateFormat::dfMonthDayYearSlash);
        QCOMPARE(us.Date, EncodeDate(2024, 12, 24));
        const tVorlaDate iso = ParseVorlaDate(QStringLiteral("3;2024-12-24"));
        QCOMPARE(iso.Format, tVorlaDateFormat::dfYearMonthDayMinus);
        QCOMPARE(iso.Date, EncodeDate(2024, 12, 24));
        QCOMPARE(ParseVorlaDate(QStringLiteral("1;24/12/2024")).Date, EncodeDate(2024, 12, 24));
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseVorlaDate(QStringLiteral("4;24.12.2024")));
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseVorlaDate(QStringLiteral("0;12/24/2024")));
        QVERIFY_THROWS_EXCEPTION(eConvertError, ParseVorlaDate(QStringLiteral("24.12.2024")));

        QCOMPARE(ParseTime(QStringLiteral("14:05:30")), EncodeTime(14, 5, 30, 0));
        QCOMPARE(ParseTime(QStringLiteral("14:05")), EncodeTime(14, 5, 0, 0));
        for (const char *bad : {"24:00:00", "14:60", "14", "14.05", "14:05:00:00", "", "1a:05"})
            QVERIFY_THROWS_EXCEPTION(eConvertError, ParseTime(QString::fromLatin1(bad)));
    }

    void operationHours()
    {
        QCOMPARE(ParseOperationHours(QStringLiteral("01:051:16")), 10000u);
        QCOMPARE(ParseOperationHours(EncodeOperationHours(4294967295u)), 4294967295u);
        for (const char *bad : {"01:051", "01:051:16:00", "a:1:1", "-1:0:0", "490294:0:0", ""})
            QVERIFY_THROWS_EXCEPTION(eConvertError, ParseOperationHours(QString::fromLatin1(bad)));
    }

    void loggerSettings()
    {
        const tLoggerSettings s = ParseLoggerSettings(QStringLiteral("TRUE;10;TRUE;0001:30:05;FALS;14:05"));
        QVERIFY(s.IsRunning);
        QCOMPARE(s.Interval, 10);
        QVERIFY(s.DurationOn);
        QCOMPARE(s.DurationHours, 1);
        QCOMPARE(s.DurationMinutes, 30);
        QCOMPARE(s.DurationSeconds, 5);
        QVERIFY(!s.AutoStartOn);
        QCOMPARE(s.AutoStartTime, EncodeTime(14, 5, 0, 0));
        // Case matters here: a lower-case "true" is a logger that is not running.
        QVERIFY(!ParseLoggerSettings(QStringLiteral("true;10;TRUE;0001:30:05;TRUE;14:05:00")).IsRunning);
        for (const char *bad : {"TRUE;10;TRUE;0001:30:05;FALS", "TRUE;x;TRUE;0001:30:05;FALS;14:05",
                                "TRUE;10;TRUE;0001:30;FALS;14:05", "TRUE;10;TRUE;0001:30:05;FALS;25:00", ""})
            QVERIFY_THROWS_EXCEPTION(eConvertError, ParseLoggerSettings(QString::fromLatin1(bad)));
    }

    // Whatever a confused instrument or a noisy line delivers, every parser either reads it or raises
    // eConvertError: no crash, no other exception.
    void garbageAnswersRaiseOnlyConversionErrors()
    {
        const QString alphabet = QStringLiteral("0123456789;:.,-+$xXeEaAbsrelTRUEFALStrue /\u00C4");
        QRandomGenerator random(4711);
        const std::function<void(const QString &)> parsers[] = {
            [](const QString &a) { ParseInteger(a); },
            [](const QString &a) { ParseReal(a); },
            [](const QString &a) { ParseValueWithUnit(a, TesmoUnits, TesmoDefaultPressureUnit); },
            [](const QString &a) { ParseRateValue<tVorlaRateUnit>(a, VorlaUnits, VorlaDefaultPressureUnit); },
            [](const QString &a) { ParseTare(a); },
            [](const QString &a) { ParseUserUnit(a); },
            [](const QString &a) { ParseBooleans(a, 5); },
            [](const QString &a) { ParsePressureType<tTesmoPType>(a); },
            [](const QString &a) { ParseOrdinal<tVorlaLanguage>(a); },
            [](const QString &a) { QList<quint8> codes; AppendErrorCodes(a, codes); },
            [](const QString &a) { ParseOperationHours(a); },
            [](const QString &a) { ParseTime(a); },
            [](const QString &a) { ParseDotDate(a); },
            [](const QString &a) { ParseVorlaDate(a); },
            [](const QString &a) { ParseLoggerSettings(a); },
        };
        for (int round = 0; round < 3000; ++round) {
            QString answer;
            const int length = random.bounded(40);
            for (int i = 0; i < length; ++i)
                answer.append(alphabet.at(random.bounded(alphabet.size())));
            for (const auto &parse : parsers) {
                try {
                    parse(answer);
                } catch (const eConvertError &) {
                }
            }
        }
    }

    void setAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("lower case") << "true" << true;
        QTest::newRow("with more") << "TRUE;5" << true;
        QTest::newRow("FALS") << "FALS" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("TRU") << "TRU" << false;
        QTest::newRow("blank first") << " TRUE" << false;
    }
    void setAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, confirmed);
        QCOMPARE(IsTrueAnswer(answer), confirmed);
        QCOMPARE(IsTrueAnswer(answer.toLatin1()), confirmed);
    }

    void vorlaSetCompletion_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<bool>("complete");
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("no terminator") << QByteArray("TRUE") << false;
        QTest::newRow("TRUE") << QByteArray("TRUE\r") << true;
        QTest::newRow("true and more") << QByteArray("true;x\r") << true;
        QTest::newRow("FALS first line only") << QByteArray("FALS\r") << false;
        QTest::newRow("fals first line only") << QByteArray("fals\rE1") << false;
        QTest::newRow("FALS two lines") << QByteArray("FALS\rE12\r") << true;
        QTest::newRow("empty line") << QByteArray("\r") << true;
    }
    void vorlaSetCompletion()
    {
        QFETCH(QByteArray, received);
        QFETCH(bool, complete);
        QCOMPARE(VorlaSetAnswerComplete(received), complete);
    }

    void answerBounds()
    {
        CheckAnswerBound(17, 17);
        CheckAnswerBound(0, 17);
        QCOMPARE(BoundedAnswer(QByteArray("1.500000E+00;007"), 17), QStringLiteral("1.500000E+00;007"));
        try {
            CheckAnswerBound(18, 17);
            QFAIL("an answer beyond its bound passed");
        } catch (const eException &e) {
            QCOMPARE(e.Message(), QStringLiteral("Falsche Datenlänge (erwartet = 17, empfangen = 18)"));
        }
        try {
            CheckAnswerLength(5, SetAnswerLength);
            QFAIL("a five-byte set answer passed");
        } catch (const eException &e) {
            QCOMPARE(e.Message(), QStringLiteral("Falsche Datenlänge (erwartet = 4, empfangen = 5)"));
        }
        QVERIFY_THROWS_EXCEPTION(eException, CheckAnswerLength(0, SetAnswerLength));
        CheckAnswerLength(4, SetAnswerLength);
    }

    void echoAndEquality()
    {
        QVERIFY(EchoMatches(QStringLiteral("7"), 7)); // the answer to UNIT.MAIN;007
        QVERIFY(EchoMatches(QStringLiteral("007"), 7));
        QVERIFY(!EchoMatches(QStringLiteral("8"), 7));
        QVERIFY(!EchoMatches(QStringLiteral("FALS"), 7));
        QVERIFY(!EchoMatches(QString(), 0));
        QVERIFY(!EchoMatches(QStringLiteral("-1"), 4294967295u));
        QVERIFY(AnswerEquals(QStringLiteral("AbC1"), QStringLiteral("AbC1"), Qt::CaseSensitive));
        QVERIFY(!AnswerEquals(QStringLiteral("abc1"), QStringLiteral("AbC1"), Qt::CaseSensitive));
        QVERIFY(AnswerEquals(QStringLiteral("true"), QStringLiteral("TRUE"), Qt::CaseInsensitive));
        QVERIFY(ContainsErrorMarker(QStringLiteral("ERROR 3")));
        QVERIFY(!ContainsErrorMarker(QStringLiteral("12345678")));
    }

    void errorMessages()
    {
        QCOMPARE(ErrorMessage(QStringLiteral("invalid value ("), QStringLiteral("xy")), QStringLiteral("invalid value (xy)"));
        QCOMPARE(ErrorMessage(QStringLiteral("invalid data ("), QString()), QStringLiteral("invalid data ()"));
        QCOMPARE(ErrorMessage(QStringLiteral("reset error"), QStringLiteral("FALS")), QStringLiteral("reset error"));
        // Garbage is quoted in part: 80 characters at most, the cut marked.
        const QString eighty(80, u'g');
        QCOMPARE(ErrorMessage(QStringLiteral("invalid value ("), eighty), QStringLiteral("invalid value (") + eighty + u')');
        QCOMPARE(ErrorMessage(QStringLiteral("invalid value ("), QString(1024, u'g')),
                 QStringLiteral("invalid value (") + QString(79, u'g') + QStringLiteral("…)"));
        try {
            ParseAnswer<eTesmoException>(QStringLiteral("invalid value ("), QStringLiteral("xy"), ParseInteger);
            QFAIL("unreadable battery state passed");
        } catch (const eTesmoException &e) {
            QCOMPARE(e.Message(), QStringLiteral("invalid value (xy)"));
        }
        QCOMPARE(ParseAnswer<eVorlaException>(QStringLiteral("invalid value ("), QStringLiteral("42"), ParseInteger), 42);
        QVERIFY_THROWS_EXCEPTION(eVorlaException, RaiseCommandError<eVorlaException>(QStringLiteral("tag error")));
        // The family exceptions are the program's common exception.
        static_assert(std::is_base_of_v<eException, eTesmoException>);
        static_assert(std::is_base_of_v<eException, eVorlaException>);
        static_assert(!std::is_base_of_v<eConvertError, eTesmoException>);
    }

    void buildCommands_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("query") << BuildCommand(tCommand::InfoSerialNumber) << QByteArray("INFO.SN?");
        QTest::newRow("main unit bar") << BuildCommand(tCommand::UnitSetMain, {TesmoUnits.Code(tTesmoUnit::bar)})
                                       << QByteArray("UNIT.MAIN;007");
        QTest::newRow("density unit") << BuildCommand(tCommand::UnitSetDensity, {TesmoUnits.Code(tTesmoUnit::kg_m3)})
                                      << QByteArray("UNIT.DENS;092");
        QTest::newRow("language") << BuildCommand(tCommand::SetSetLanguage, {Ordinal(tTesmoLanguage::laES)})
                                  << QByteArray("SET.LANG;2");
        QTest::newRow("log interval") << BuildCommand(tCommand::LogInterval, {10}) << QByteArray("LOG.RATE;0010");
        QTest::newRow("log duration") << BuildCommand(tCommand::LogDuration, {EncodeBoolean(true), 1, 30, 0})
                                      << QByteArray("LOG.DURA;TRUE;0001:30:00");
        const tOperationHours hours = SplitOperationHours(10000);
        QTest::newRow("operation hours")
            << BuildCommand(tCommand::InfoSetOperationHours, {hours.Years, hours.Days, hours.Hours})
            << QByteArray("INFO.OPHR;01:051:16");
        QTest::newRow("tare") << BuildCommand(tCommand::MeasSetTare, {EncodeBoolean(true), EncodeReal(1.5)})
                              << QByteArray("MEAS.TARE;TRUE;1.500000E+00");
        QTest::newRow("user unit query") << BuildCommand(tCommand::UnitGetUserUnit, {2}) << QByteArray("UNIT.CS2?");
        QTest::newRow("user unit set")
            << BuildCommand(tCommand::UnitSetUserUnit, {1, EncodeReal(0.5), PadTesmoUserUnitName(QStringLiteral("Ä"))})
            << QByteArray("UNIT.CS1;5.000000E-01;?     ");
        QTest::newRow("PIN") << BuildCommand(tCommand::SetPINCode, {QStringLiteral("1234"), QStringLiteral("99")})
                             << QByteArray("SET.PIN;1234;99");
        QTest::newRow("vorla date")
            << BuildCommand(tCommand::SetSetDate,
                            {Ordinal(tVorlaDateFormat::dfDayMonthYearDot),
                             EncodeVorlaDate(EncodeDate(2024, 12, 24), tVorlaDateFormat::dfDayMonthYearDot)})
            << QByteArray("SET.DATE;0;24.12.2024");
        QTest::newRow("log header") << BuildCommand(tCommand::LogHeader, {3}) << QByteArray("LOG.INFO;003");
        QTest::newRow("tag prefix") << BuildCommand(tCommand::SetSetTagName) << QByteArray("SET.TAG;");
    }
    void buildCommands()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, expected);
        QCOMPARE(built, expected);
    }

    void commandArgumentsMustFit()
    {
        QVERIFY_THROWS_EXCEPTION(eException, BuildCommand(tCommand::UnitSetMain));
        QVERIFY_THROWS_EXCEPTION(eException, BuildCommand(tCommand::UnitSetMain, {7, 8}));
        QVERIFY_THROWS_EXCEPTION(eException, BuildCommand(tCommand::UnitSetMain, {QStringLiteral("007")}));
        QVERIFY_THROWS_EXCEPTION(eException, BuildCommand(tCommand::SensSetSpan, {5}));
        QVERIFY_THROWS_EXCEPTION(eConvertError, BuildCommand(tCommand::LogInterval, {-1}));
        QVERIFY_THROWS_EXCEPTION(eException, FormatCommand("X.Y;%d", {1}));
        // A text holds one field: a separator or a line end would make the instrument read another command.
        for (const QString &name : {QStringLiteral("a;b"), QStringLiteral("ab\r"), QStringLiteral("a\nUNIT.MAIN;1")})
            QVERIFY_THROWS_EXCEPTION(eException, BuildCommand(tCommand::UnitSetUserUnit, {1, QStringLiteral("1.0"), name}));
    }

    void commandTableIsSound()
    {
        const auto table = CommandTable();
        QSet<QString> formats, vorlaOperations, tesmoOperations;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const tCommandRow &row = table[i];
            const QString format = QString::fromLatin1(row.Format);
            QVERIFY2(&CommandRow(row.Command) == &row, row.Format);
            QVERIFY2(!formats.contains(format), row.Format);
            formats.insert(format);
            QVERIFY2(row.VorlaOperation || row.TesmoOperation, row.Format);
            if (row.VorlaOperation) {
                QVERIFY2(!vorlaOperations.contains(QString::fromLatin1(row.VorlaOperation)), row.VorlaOperation);
                vorlaOperations.insert(QString::fromLatin1(row.VorlaOperation));
            }
            if (row.TesmoOperation) {
                QVERIFY2(!tesmoOperations.contains(QString::fromLatin1(row.TesmoOperation)), row.TesmoOperation);
                tesmoOperations.insert(QString::fromLatin1(row.TesmoOperation));
                // A Tesmo text answer always has a bound; a set answer is exactly "TRUE" or "FALS".
                if (row.Kind == tCommandKind::Set || row.Kind == tCommandKind::SetState)
                    QCOMPARE(row.TesmoAnswerBound, SetAnswerLength);
                else if (row.Kind != tCommandKind::Binary)
                    QVERIFY2(row.TesmoAnswerBound > 0, row.Format);
            } else {
                QCOMPARE(row.TesmoAnswerBound, 0);
                QVERIFY2(!row.TesmoErrorText, row.Format);
            }
            // Queries end in "?", settings carry arguments or stand alone.
            const bool isQuery = row.Kind == tCommandKind::Query || row.Format == QByteArray("SET.BTLE?");
            QCOMPARE(format.endsWith(u'?'), isQuery);
            QVERIFY2(QRegularExpression(QStringLiteral("^(INFO|SET|UNIT|MEAS|SENS|DISP|LOG)\\.")).match(format).hasMatch(),
                     row.Format);
        }
        const QSet<QString> tesmo{
            "GetSerialnumber", "GetManufacturer", "GetDeviceName", "GetModel", "GetHWVersionAWE", "GetFWVersionAWE",
            "GetSerialnumberAWE", "GetSerialnumberSensor", "GetDateOfManufacture", "GetOperationHours",
            "SetOperationHours", "GetBatteryState", "GetErrorCode", "IDN", "Reset", "SwitchOff", "GetLanguage",
            "SetLanguage", "GetAutoOffTime", "SetAutoOffTime", "GetLightOffTime", "SetLightOffTime", "SetPINCode",
            "SetButtonLockZero", "SetButtonLockMenu", "GetLockState", "GetBLE", "SetBLE", "UploadFirmwareFile",
            "FlashFirmwareFile", "GetUnitMain", "SetUnitMain", "GetUnitDens", "SetUnitDens", "GetUnitTemp",
            "SetUnitTemp", "GetUserUnit", "SetUserUnit", "GetPressure", "GetTemperature", "GetDensity", "SetDensity",
            "GetPeakLow", "GetPeakHigh", "ClearPeakValues", "GetAlarmLow", "SetAlarmLow", "GetAlarmHigh",
            "SetAlarmHigh", "GetTare", "SetTare", "GetMode", "GetRangeLow", "GetRangeHigh", "GetOffset", "SetOffset",
            "Zero", "GetSpan", "SetSpan", "GetSampleRate", "SetSampleRate", "GetAccuracy", "GetDateOfCalibration",
            "GetDisplayFilter", "SetDisplayFilter", "GetSecondDisplay", "SetSecondDisplay", "GetLogCount",
            "GetLogMemoryUsage", "GetLogSettings", "StartLog", "StopLog", "SetLogInterval", "SetLogDuration",
            "SetLogAutoStartTime", "ClearLastLog", "ClearAllLogs", "GetLogHeader", "GetLogValues"};
        QCOMPARE(tesmoOperations, tesmo);
        QCOMPARE(vorlaOperations.size(), 95);
        QCOMPARE(table.size(), std::size_t(99));
    }

    void commandRowsCarryTheirTexts()
    {
        QCOMPARE(CommandRow(tCommand::MeasPressure).TesmoAnswerBound, 17);
        QCOMPARE(CommandRow(tCommand::SetIDN).TesmoAnswerBound, 98);
        QCOMPARE(CommandRow(tCommand::LogSettings).TesmoAnswerBound, 36);
        QCOMPARE(CommandRow(tCommand::UnitSetMain).Kind, tCommandKind::Echo);
        QCOMPARE(CommandRow(tCommand::SetReset).Kind, tCommandKind::Equality);
        QCOMPARE(RefusalText(tCommand::UnitSetMain), QStringLiteral("invalid main unit"));
        QCOMPARE(TesmoErrorText(tCommand::UnitSetMain), QStringLiteral("invalid unit"));
        QCOMPARE(TesmoErrorText(tCommand::InfoDateOfManufacture), QStringLiteral("invalid date ("));
        QCOMPARE(VorlaErrorText(tCommand::InfoDateOfManufacture), QStringLiteral("invalid data ("));
        QCOMPARE(VorlaErrorText(tCommand::InfoSerialNumber), QString());
        QCOMPARE(TesmoErrorText(tCommand::InfoErrorCode), QString());
        QVERIFY(!OfferedByTesmo(tCommand::SetSetTime));
        QVERIFY(!OfferedByVorla(tCommand::SetGetBLE));
        QVERIFY(OfferedByTesmo(tCommand::LogValues) && OfferedByVorla(tCommand::LogValues));
    }
};

QTEST_APPLESS_MAIN(TestProtocol)
#include "TestProtocol.moc"

// The simulated Tesmo, spoken to by a minimal client of its own (plain write, poll and read on the slave device),
// never by the program's serial or protocol classes: this checks the test fixture, not the program.

#include "core/PortFolder.h"
#include "sim/SimTesmo.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ChildProcess.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <numbers>
#include <poll.h>
#include <unistd.h>

Q_DECLARE_METATYPE(tSimTesmoFaults)

namespace {

// The program's side of the line, as bare as it gets.
class tRawClient
{
public:
    explicit tRawClient(const QString &pPath) { mFd = ::open(pPath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK); }
    ~tRawClient()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    bool IsOpen() const { return mFd >= 0; }

    bool Write(const QByteArray &pBytes) { return ::write(mFd, pBytes.constData(), size_t(pBytes.size())) == pBytes.size(); }

    // Reads until pDone says the bytes are complete, the line closes or pTimeoutMs pass. Reads counts the reads
    // that brought bytes; Closed tells whether the line went away.
    QByteArray Read(const std::function<bool(const QByteArray &)> &pDone, int pTimeoutMs)
    {
        QByteArray bytes;
        Reads = 0;
        Closed = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(pTimeoutMs);
        while (!pDone(bytes)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                break;
            pollfd fd {mFd, POLLIN, 0};
            if (::poll(&fd, 1, int(left)) <= 0)
                continue;
            char buffer[65536];
            const ssize_t n = ::read(mFd, buffer, sizeof buffer);
            if (n > 0) {
                bytes.append(buffer, n);
                ++Reads;
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                Closed = true;
                break;
            }
        }
        return bytes;
    }
    QByteArray ReadLine(int pTimeoutMs = 2000)
    {
        return Read([](const QByteArray &b) { return b.endsWith('\r'); }, pTimeoutMs);
    }
    QByteArray ReadCount(qint64 pCount, int pTimeoutMs = 5000)
    {
        return Read([pCount](const QByteArray &b) { return b.size() >= pCount; }, pTimeoutMs);
    }
    QByteArray Ask(const QByteArray &pCommand)
    {
        return Write(pCommand) ? ReadLine() : QByteArray();
    }

    int Reads = 0;
    bool Closed = false;

private:
    int mFd = -1;
};

float FloatAt(const QByteArray &pBytes, qsizetype pOffset)
{
    const quint32 bits = qFromLittleEndian<quint32>(pBytes.constData() + pOffset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray FirmwareBlock(quint32 pOffset, const QByteArray &pData)
{
    QByteArray block = "SET.HEX;";
    char numbers[6];
    qToLittleEndian<quint32>(pOffset, numbers);
    qToLittleEndian<quint16>(quint16(pData.size()), numbers + 4);
    block.append(numbers, 6);
    return block + pData;
}

} // namespace

class TestSimTesmo : public QObject
{
    Q_OBJECT

    QTemporaryDir mRuntime;
    std::unique_ptr<tSimTesmo> mSim;
    std::unique_ptr<tRawClient> mClient;

    void StartSim(const tSimTesmoState &pState = tSimTesmoState())
    {
        mClient.reset();
        mSim = std::make_unique<tSimTesmo>(pState);
        QVERIFY2(mSim->Start(), qPrintable(mSim->ErrorText()));
        mClient = std::make_unique<tRawClient>(mSim->SlavePath());
        QVERIFY(mClient->IsOpen());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mRuntime.isValid());
        qputenv("XDG_RUNTIME_DIR", mRuntime.path().toLocal8Bit());
    }

    void cleanup()
    {
        mClient.reset();
        mSim.reset();
    }

    void queries_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("identification") << QByteArray("SET.IDN?") << QByteArray("VELK,HTM4100,41001234,02.04.001\r");
        QTest::newRow("serial number") << QByteArray("INFO.SN?") << QByteArray("41001234\r");
        QTest::newRow("firmware") << QByteArray("INFO.FWVA?") << QByteArray("02.04.001\r");
        QTest::newRow("operation hours") << QByteArray("INFO.OPHR?") << QByteArray("01:051:16\r");
        QTest::newRow("date of manufacture") << QByteArray("INFO.DOM?") << QByteArray("15.03.2024\r");
        QTest::newRow("main unit") << QByteArray("UNIT.MAIN?") << QByteArray("007\r");
        QTest::newRow("range") << QByteArray("SENS.UPP?") << QByteArray("1.600000E+01;007\r");
        QTest::newRow("accuracy") << QByteArray("SENS.ACC?") << QByteArray("0.25\r");
        QTest::newRow("locks") << QByteArray("SET.WPST?") << QByteArray("FALS;FALS\r");
        QTest::newRow("logger settings") << QByteArray("LOG.SETG?") << QByteArray("FALS;0010;FALS;0001:30:00;FALS;14:05\r");
        QTest::newRow("unknown") << QByteArray("INFO.XYZ?") << QByteArray("ERROR\r");
    }
    void queries()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, answer);
        StartSim();
        QCOMPARE(mClient->Ask(command), answer);
        QCOMPARE(mSim->ReceivedCommands(), QList<QByteArray>{command});
    }

    void liveValuesMove()
    {
        tSimTesmoState state;
        state.LivePeriodSeconds = 0.2; // a fast sine, so two readings a few milliseconds apart differ
        StartSim(state);
        const QByteArray first = mClient->Ask("MEAS.PRES?");
        QByteArray later = first;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (later == first && std::chrono::steady_clock::now() < end)
            later = mClient->Ask("MEAS.PRES?");
        QVERIFY(first.endsWith(";007\r"));
        QVERIFY(later != first);
    }

    void setThenQuery_data()
    {
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QByteArray>("setAnswer");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("queryAnswer");
        QTest::newRow("language") << QByteArray("SET.LANG;3") << QByteArray("TRUE\r") << QByteArray("SET.LANG?") << QByteArray("3\r");
        QTest::newRow("main unit psi") << QByteArray("UNIT.MAIN;006") << QByteArray("006\r") << QByteArray("SENS.UPP?") << QByteArray("2.320604E+02;006\r");
        QTest::newRow("alarm in mbar, read in bar") << QByteArray("MEAS.ALHI;1.000000E+03;008") << QByteArray("TRUE\r") << QByteArray("MEAS.ALHI?") << QByteArray("1.000000E+00;007\r");
        QTest::newRow("user unit") << QByteArray("UNIT.CS1;2.000000E+00;kPa   ") << QByteArray("TRUE\r") << QByteArray("UNIT.CS1?") << QByteArray("2.000000E+00;kPa   \r");
        QTest::newRow("zero lock with PIN") << QByteArray("SET.WPZR;TRUE;0000") << QByteArray("TRUE\r") << QByteArray("SET.WPST?") << QByteArray("TRUE;FALS\r");
        QTest::newRow("menu lock, wrong PIN") << QByteArray("SET.WPMU;TRUE;9999") << QByteArray("FALS\r") << QByteArray("SET.WPST?") << QByteArray("FALS;FALS\r");
        QTest::newRow("PIN") << QByteArray("SET.PIN;0000;4711") << QByteArray("4711\r") << QByteArray("SET.WPZR;TRUE;4711") << QByteArray("TRUE\r");
        QTest::newRow("tare") << QByteArray("MEAS.TARE;TRUE;1.500000E+00") << QByteArray("TRUE\r") << QByteArray("MEAS.TARE?") << QByteArray("TRUE;1.500000E+00\r");
        QTest::newRow("log duration") << QByteArray("LOG.DURA;TRUE;0002:15:00") << QByteArray("TRUE\r") << QByteArray("LOG.SETG?") << QByteArray("FALS;0010;TRUE;0002:15:00;FALS;14:05\r");
        QTest::newRow("auto start, short time") << QByteArray("LOG.STTI;TRUE;7:30") << QByteArray("TRUE\r") << QByteArray("LOG.SETG?") << QByteArray("FALS;0010;FALS;0001:30:00;TRUE;07:30\r");
        QTest::newRow("sample rate echoed") << QByteArray("SENS.RATE;2") << QByteArray("2\r") << QByteArray("SENS.RATE?") << QByteArray("2\r");
        QTest::newRow("span out of range") << QByteArray("SENS.SPAN;5.000000E+00") << QByteArray("FALS\r") << QByteArray("SENS.SPAN?") << QByteArray("1.000000E+00\r");
        QTest::newRow("density unit needs a density") << QByteArray("UNIT.DENS;007") << QByteArray("096\r") << QByteArray("UNIT.DENS?") << QByteArray("096\r");
    }
    void setThenQuery()
    {
        QFETCH(QByteArray, set);
        QFETCH(QByteArray, setAnswer);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, queryAnswer);
        StartSim();
        QCOMPARE(mClient->Ask(set), setAnswer);
        QCOMPARE(mClient->Ask(query), queryAnswer);
    }

    void commandsMayEndWithCarriageReturn()
    {
        // As typed in a terminal program; the program itself writes its commands bare.
        StartSim();
        QCOMPARE(mClient->Ask("SET.LANG;2\r"), QByteArray("TRUE\r"));
        QCOMPARE(mClient->Ask("SET.LANG?\r\n"), QByteArray("2\r"));
        QCOMPARE(mSim->ReceivedCommands(), (QList<QByteArray>{"SET.LANG;2", "SET.LANG?"}));
    }

    void numbersIgnoreTheLocale()
    {
        // A German process: a decimal comma anywhere would break every real number on the line.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        const auto restore = qScopeGuard([&] {
            std::setlocale(LC_ALL, "C");
            QLocale::setDefault(saved);
        });
        StartSim();
        QCOMPARE(mClient->Ask("MEAS.TARE;TRUE;1.250000E+00"), QByteArray("TRUE\r"));
        QCOMPARE(mClient->Ask("MEAS.TARE?"), QByteArray("TRUE;1.250000E+00\r"));
        QCOMPARE(mClient->Ask("MEAS.TARE;TRUE;1,5"), QByteArray("FALS\r"));
    }

    void accuracyClassLimitsUnits()
    {
        tSimTesmoState state;
        state.AccuracyClass = "0.5";
        StartSim(state);
        QCOMPARE(mClient->Ask("SENS.ACC?"), QByteArray("0.5\r"));
        QCOMPARE(mClient->Ask("UNIT.MAIN;011"), QByteArray("007\r")); // Pa: 0.25 class only
        QCOMPARE(mClient->Ask("UNIT.MAIN;237"), QByteArray("237\r")); // MPa: every class
        QCOMPARE(mClient->Ask("UNIT.CS2?"), QByteArray("ERROR\r"));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("setting") << QByteArray("SET.LANG;") << QByteArray("SET.LANG;2") << QByteArray("FALS\r");
        QTest::newRow("query") << QByteArray("INFO.SN?") << QByteArray("INFO.SN?") << QByteArray("ERROR\r");
        QTest::newRow("echo keeps the old value") << QByteArray("UNIT.MAIN;") << QByteArray("UNIT.MAIN;006") << QByteArray("007\r");
        QTest::newRow("PIN") << QByteArray("SET.PIN") << QByteArray("SET.PIN;0000;1111") << QByteArray("FALS\r");
        QTest::newRow("firmware block") << QByteArray("SET.HEX") << FirmwareBlock(0, "abc") << QByteArray("FALS\r");
    }
    void refusals()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, answer);
        StartSim();
        const tSimTesmoState before = mSim->State();
        mSim->Refuse(prefix);
        QCOMPARE(mClient->Ask(command), answer);
        const tSimTesmoState after = mSim->State();
        QCOMPARE(after.Language, before.Language);
        QCOMPARE(after.MainUnitCode, before.MainUnitCode);
        QCOMPARE(after.Pin, before.Pin);
        QVERIFY(after.FirmwareReceived.isEmpty());
        mSim->ClearRefusals();
        QVERIFY(mClient->Ask(command) != answer);
    }

    void withoutLoggerTheLogCommandsFail()
    {
        tSimTesmoState state;
        state.HasLogger = false;
        StartSim(state);
        QCOMPARE(mClient->Ask("LOG.NUM?"), QByteArray("ERROR\r"));
        QCOMPARE(mClient->Ask("SENS.RATE?"), QByteArray("3\r"));
    }

    void logHeaderAndRecords()
    {
        tSimTesmoState state;
        tSimTesmoLog known;
        known.Start = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59));
        known.IntervalSeconds = 5;
        known.PressureUnitCode = 176;
        known.TemperatureUnitCode = 33;
        known.LogName = "TANK 7";
        known.Records = tSimTesmoLog::RecordBytes(0x10, 0.0f) + tSimTesmoLog::RecordBytes(0x20, 21.5f)
                        + tSimTesmoLog::RecordBytes(0x40, 1.0f) + tSimTesmoLog::RecordBytes(0xC0, 0.0f);
        tSimTesmoLog withPeaks = tSimTesmoLog::Generated(QDateTime(QDate(2026, 3, 2), QTime(8, 0)), 25, 10, "LOG2");
        withPeaks.MinMax = true;
        state.Logs = {known, withPeaks};
        StartSim(state);

        QCOMPARE(mClient->Ask("LOG.NUM?"), QByteArray("2\r"));
        QVERIFY(mClient->Write("LOG.INFO;001"));
        const QByteArray header = mClient->ReadCount(76);
        QCOMPARE(header.size(), 76);
        QCOMPARE(header.left(7), QByteArray::fromHex("e8070c1f173b3b"));           // 31.12.2024 23:59:59
        QCOMPARE(header.mid(7, 7), QByteArray::fromHex("e9070101000004"));         // second pressure row, 5 s later
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 14), 4u);          // records
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 19), 41001234u);   // serial number
        QCOMPARE(header.mid(23, 4), QByteArray::fromHex("e9070114"));              // calibrated 20.01.2025
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 39), quint16(5));
        QCOMPARE(quint8(header[42]), quint8(176));
        QCOMPARE(quint8(header[43]), quint8(33));
        QCOMPARE(quint8(header[44]), quint8(1));
        QCOMPARE(header.mid(59, 16), QByteArray("TANK 7", 6) + QByteArray(10, '\0'));

        QVERIFY(mClient->Write("LOG.READ;001"));
        QCOMPARE(mClient->ReadCount(20), QByteArray::fromHex("1000000000" "200000ac41" "400000803f" "c000000000"));
        QVERIFY(mClient->Write("LOG.READ;002"));
        const QByteArray values = mClient->ReadCount(25 * 5);
        QCOMPARE(values.size(), 125);
        for (int i = 0; i < 25; ++i) {
            const quint8 kind = quint8(values[i * 5]);
            static const quint8 block[10] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x08, 0x04, 0x20};
            const quint8 expected = i == 0 ? 0x10 : i == 1 ? 0x20 : block[(i - 2) % 10];
            QCOMPARE(kind, expected);
        }
        QCOMPARE(FloatAt(values, 2 * 5 + 1), 2.0f); // first pressure: the base of the sine
        QVERIFY(FloatAt(values, 9 * 5 + 1) < FloatAt(values, 10 * 5 + 1)); // minimum below maximum
        QCOMPARE(mClient->Ask("LOG.INFO;003"), QByteArray("ERROR\r"));
    }

    void millionValueLog()
    {
        tSimTesmoState state;
        state.Logs = tSimTesmoState::SampleLogs({1000000});
        StartSim(state);
        QVERIFY(mClient->Write("LOG.READ;001"));
        const QByteArray values = mClient->ReadCount(5000000, 20000);
        QCOMPARE(values.size(), 5000000);
        // Last record, j = 999997: a pressure record on the sine of period 600.
        QCOMPARE(quint8(values[4999995]), quint8(0x40));
        const float expected = float(2.0 + 0.5 * std::sin(2.0 * std::numbers::pi * 999997.0 / 600.0));
        QCOMPARE(FloatAt(values, 4999996), expected);
        // Nothing follows the last record: no terminator after binary data.
        QVERIFY(mClient->ReadCount(1, 50).isEmpty());
    }

    void recordingAndDeleting()
    {
        tSimTesmoState state;
        state.Logs = tSimTesmoState::SampleLogs({10});
        StartSim(state);
        QCOMPARE(mClient->Ask("LOG.RUN"), QByteArray("TRUE\r"));
        QCOMPARE(mClient->Ask("LOG.SETG?").left(5), QByteArray("TRUE;"));
        QCOMPARE(mClient->Ask("LOG.CLR.ALL;TRUE"), QByteArray("FALS\r")); // not while recording
        QCOMPARE(mClient->Ask("LOG.STOP"), QByteArray("TRUE\r"));
        QCOMPARE(mClient->Ask("LOG.NUM?"), QByteArray("2\r"));
        QCOMPARE(mClient->Ask("LOG.CLR.LAST;TRUE"), QByteArray("TRUE\r"));
        QCOMPARE(mClient->Ask("LOG.NUM?"), QByteArray("1\r"));
        QCOMPARE(mClient->Ask("LOG.CLR.ALL;TRUE"), QByteArray("TRUE\r"));
        QCOMPARE(mClient->Ask("LOG.NUM?"), QByteArray("0\r"));

        // A recording switched on through the state starts with the next command and ends like any other.
        mSim->UpdateState([](tSimTesmoState &pState) { pState.LogRunning = true; });
        const int yearBefore = QDate::currentDate().year(); // the run may span New Year's midnight
        QCOMPARE(mClient->Ask("LOG.STOP"), QByteArray("TRUE\r"));
        QVERIFY(mClient->Write("LOG.INFO;001"));
        const QByteArray header = mClient->ReadCount(76);
        QCOMPARE(header.size(), 76);
        const int year = qFromLittleEndian<quint16>(header.constData());
        QVERIFY2(year == yearBefore || year == QDate::currentDate().year(), qPrintable(QString::number(year)));
        QVERIFY(qFromLittleEndian<quint32>(header.constData() + 14) < 10u);
    }

    void firmwareImageAssembled()
    {
        StartSim();
        QByteArray image(300, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7); // holds carriage returns and question marks, which must not end a block
        for (int offset = 0; offset < image.size(); offset += 128)
            QCOMPARE(mClient->Ask(FirmwareBlock(quint32(offset), image.mid(offset, 128))), QByteArray("TRUE\r"));
        QCOMPARE(mSim->State().FirmwareReceived, image);
        QCOMPARE(mClient->Ask(FirmwareBlock(1000, "gap")), QByteArray("FALS\r"));
        QCOMPARE(mClient->Ask(FirmwareBlock(300, QByteArray(129, 'x'))), QByteArray("FALS\r"));
        QCOMPARE(mClient->Ask("SET.FLSH"), QByteArray("TRUE\r"));
        const tSimTesmoState state = mSim->State();
        QCOMPARE(state.FirmwareFlashed, image);
        QCOMPARE(state.FlashCount, 1);
        QCOMPARE(mClient->Ask("SET.FLSH"), QByteArray("FALS\r")); // nothing new uploaded
        QCOMPARE(mSim->ReceivedCommands().size(), 7);
    }

    void faultsInAnswers_data()
    {
        QTest::addColumn<tSimTesmoFaults>("fault");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("garbage") << tSimTesmoFaults::GarbageFirst(QByteArray("\x00\xff", 2)) << QByteArray("\x00\xff" "41001234\rHTM4100\r", 19);
        QTest::newRow("over-long") << tSimTesmoFaults::Overlong(2) << QByteArray("4100123400\rHTM4100\r");
        QTest::newRow("merged") << tSimTesmoFaults::Merge() << QByteArray("41001234\rHTM4100\r");
        QTest::newRow("silent") << tSimTesmoFaults::Silence() << QByteArray("HTM4100\r");
        QTest::newRow("other command") << tSimTesmoFaults::Silence().For("SET.") << QByteArray("41001234\rHTM4100\r");
    }
    void faultsInAnswers()
    {
        QFETCH(tSimTesmoFaults, fault);
        QFETCH(QByteArray, expected);
        StartSim();
        mSim->InjectFault(fault);
        // Two queries; the one-shot fault hits the first that matches, then is used up.
        QVERIFY(mClient->Write("INFO.SN?"));
        QVERIFY(mSim->WaitForCommands(1, 2000));
        QVERIFY(mClient->Write("INFO.DVNA?"));
        QCOMPARE(mClient->Read([&](const QByteArray &b) { return b.size() >= expected.size(); }, 2000), expected);
    }

    void splitAnswerArrivesInPieces()
    {
        StartSim();
        mSim->InjectFault(tSimTesmoFaults::Split(1, 20));
        QVERIFY(mClient->Write("SET.IDN?"));
        // 32 bytes 20 ms apart: well within the wait even on a loaded machine.
        QCOMPARE(mClient->ReadLine(10000), QByteArray("VELK,HTM4100,41001234,02.04.001\r"));
        // In pieces: more than one read, however late a loaded machine wakes the reader (it took ten before).
        QVERIFY2(mClient->Reads > 1, qPrintable(QString::number(mClient->Reads)));
    }

    void delayedAnswer()
    {
        StartSim();
        mSim->InjectFault(tSimTesmoFaults::Delay(300));
        const auto start = std::chrono::steady_clock::now();
        QCOMPARE(mClient->Ask("INFO.SN?"), QByteArray("41001234\r"));
        QVERIFY(std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(300));
    }

    void linkVanishesInTheMiddleOfALog()
    {
        tSimTesmoState state;
        state.Logs = tSimTesmoState::SampleLogs({100000});
        StartSim(state);
        QVERIFY(mSim->Publish(201));
        const QString link = UserPortFolders().constFirst() + QStringLiteral("/com201");
        QCOMPARE(QFileInfo(link).symLinkTarget(), mSim->SlavePath());
        mSim->InjectFault(tSimTesmoFaults::VanishAfter(20000).For("LOG.READ;"));
        QVERIFY(mClient->Write("LOG.READ;001"));
        const QByteArray received = mClient->ReadCount(500000, 5000);
        QCOMPARE(received.size(), 20000);
        QVERIFY(mClient->Closed);
        QVERIFY(mSim->Vanished());
        QVERIFY(!mSim->IsRunning());
        QVERIFY(!QFileInfo(link).isSymLink()); // the port is gone like an unplugged instrument's
        // Plugged in again: a new line, served from the start, under the number that is free again.
        QVERIFY(mSim->Start());
        QCOMPARE(mSim->PublishOnFreePort(201), 201);
        tRawClient again(mSim->SlavePath());
        QCOMPARE(again.Ask("INFO.SN?"), QByteArray("41001234\r"));
    }

    void vanishOnRequest()
    {
        StartSim();
        mSim->Vanish();
        QVERIFY(mSim->Vanished());
        mClient->Write("INFO.SN?");
        mClient->ReadLine(2000);
        QVERIFY(mClient->Closed);
    }

    void programPublishesItsPort()
    {
        QProcess sim;
        TestChildren::EndWithTest(sim);
        sim.start(VelkTestPath(VELK_SIM_PROGRAM), {QStringLiteral("tesmo"), QStringLiteral("--port"), QStringLiteral("230"),
                                                      QStringLiteral("--class"), QStringLiteral("0.1")});
        QVERIFY(sim.waitForReadyRead(5000));
        const QList<QByteArray> line = sim.readLine().trimmed().split(' ');
        QCOMPARE(line.size(), 2);
        QCOMPARE(line[0], QByteArray("COM230"));
        const QString link = UserPortFolders().constFirst() + QStringLiteral("/com230");
        QCOMPARE(QFileInfo(link).symLinkTarget(), QString::fromLocal8Bit(line[1]));
        {
            tRawClient client(link);
            QCOMPARE(client.Ask("SENS.ACC?"), QByteArray("0.1\r"));
        }
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitCode(), 0);
        QVERIFY(!QFileInfo(link).isSymLink());

        QProcess later;
        TestChildren::EndWithTest(later);
        later.start(VelkTestPath(VELK_SIM_PROGRAM), {QStringLiteral("tesla")});
        QVERIFY(later.waitForFinished(5000));
        QVERIFY(later.exitCode() != 0);
        QVERIFY(later.readAllStandardError().contains("unknown instrument"));
    }
};

QTEST_GUILESS_MAIN(TestSimTesmo)
#include "TestSimTesmo.moc"

// calibrate end to end on a Vorla: the simulated Vorla on the virtual radio with a sensor error of its own and its
// adjustment write-protected, a simulated Tesmo on the same pressure line as the reference. The command line runs in
// this process on a thread of its own, its standard input and error on pipes: the test is the person at the pressure
// source, setting each pressure it asks for, and answers its question. The errors as found are the simulated ones,
// the adjustment is written through the write protection with --pin (which is on again afterwards) and leaves them
// within a tenth of the tolerance, as left confirms it.

#include "CliRunner.h"
#include "cli/CliOutput.h"
#include "cli/CliProgram.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimPressureSource.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"
#include "tests/support/QuickCalibrationSequence.h"
#include "tests/support/SimTesmoOnPort.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{
constexpr tBluetoothAddress cVorla = 0x0012A0449911;
constexpr int cReferencePort = 164;

// Puts a pipe in place of the descriptor pFd while it lives; Other() is the test's end.
class tPipeOnDescriptor
{
public:
    tPipeOnDescriptor(int pFd, bool pTestWrites) : mFd(pFd)
    {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        mSaved = ::dup(pFd);
        ::dup2(pTestWrites ? ends[0] : ends[1], pFd);
        ::close(pTestWrites ? ends[0] : ends[1]);
        mOther = pTestWrites ? ends[1] : ends[0];
    }
    ~tPipeOnDescriptor() { Restore(); }
    void Restore()
    {
        if (mSaved >= 0) {
            ::dup2(mSaved, mFd);
            ::close(mSaved);
            mSaved = -1;
        }
        if (mOther >= 0) {
            ::close(mOther);
            mOther = -1;
        }
    }
    int Other() const { return mOther; }

private:
    int mFd;
    int mSaved = -1;
    int mOther = -1;
};
} // namespace

class TestCliCalibrateVorla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        QVERIFY(mFiles.isValid());
        qputenv("VELKQVT_ARCHIVE", mFiles.filePath(QStringLiteral("archive.sqlite")).toUtf8());
        qputenv("XDG_CACHE_HOME", mFiles.filePath(QStringLiteral("cache")).toUtf8());
        QVERIFY(WriteQuickCalibrationSequence(mFiles.filePath(QStringLiteral("quick.json"))));
    }

    void adjustedThroughItsWriteProtection()
    {
        const auto line = tSimPressureSource::Create(0.0);
        tSimVorlaState state = tSimVorlaState::Factory(tSimVorlaState::Vorla);
        state.PressureSource = line;
        state.SensorError.OffsetBar = 0.02;
        state.SensorError.Gain = 0.999;
        state.LockAdjustment = true;
        const auto vorla = tSimVorla::Create(cVorla, QStringLiteral("HTM4400 44009911"), dtClassic, state,
                                             tSimVorlaService::BuildAccessCode());
        vorla->Attach();
        tSimTesmoState referenceState;
        referenceState.PressureSource = line;
        referenceState.SerialNumber = 44009999;
        tSimTesmo reference(referenceState);
        StartSimOnPort(reference, cReferencePort);

        const QStringList arguments{
            "velk-qvt-cli", "calibrate", "--address", "00:12:A0:44:99:11", "--family", "vorla", "--accept-pairing",
            "123456", "--reference", QString::number(cReferencePort), "--sequence", mFiles.filePath("quick.json"),
            "--stable-seconds", "0.3", "--interval", "0.1", "--reference-uncertainty", "0.002", "--adjust", "--pin", "5678",
            "--json"};
        QByteArray out, err;
        std::atomic<int> exitCode{-1};
        {
            tPipeOnDescriptor input(STDIN_FILENO, true);
            tPipeOnDescriptor error(STDERR_FILENO, false);
            QVERIFY(input.Other() >= 0 && error.Other() >= 0);
            QVERIFY(::write(input.Other(), "y\n", 2) == 2);
            tCliOutput::CaptureInto(&out, nullptr);
            std::thread run([&] { exitCode = tCliProgram::Run(arguments); });
            // The person at the pressure source: sets what is asked for, until the run ends.
            // (In this process the command line speaks the program's language, German in a test.)
            static const QRegularExpression set(
                QStringLiteral("\\b(?:[Ss]et (-?[0-9][0-9.,]*) bar|(-?[0-9][0-9.,]*) bar einstellen)"));
            QByteArray pending;
            const QDeadlineTimer deadline(300000);
            while (exitCode < 0 && !deadline.hasExpired()) {
                // The radio's answers come through this thread's event loop.
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                pollfd wait{error.Other(), POLLIN, 0};
                if (::poll(&wait, 1, 20) <= 0)
                    continue;
                char buffer[4096];
                const ssize_t got = ::read(error.Other(), buffer, sizeof buffer);
                if (got <= 0)
                    break;
                err.append(buffer, got);
                pending.append(buffer, got);
                for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                    const QRegularExpressionMatch match = set.match(QString::fromUtf8(pending.left(end)));
                    pending.remove(0, end + 1);
                    if (match.hasMatch())
                        line->SetPressure(
                            QString(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1))
                                .replace(u',', u'.')
                                .toDouble());
                }
            }
            // A run that never ends fails the test here rather than at the test's time-out.
            if (exitCode < 0 && deadline.hasExpired())
                qFatal("calibrate did not end within 300 s:\n%s", err.right(2000).constData());
            run.join();
            tCliOutput::CaptureInto(nullptr, nullptr);
        }
        vorla->Detach();
        QVERIFY2(exitCode == 0, err.right(2000).constData());
        const QJsonObject result = QJsonDocument::fromJson(out).object();
        const QJsonObject asFound = result.value("asFound").toObject();
        QCOMPARE(asFound.value("verdict").toString(), QStringLiteral("fail"));
        // The simulated error at the top: (gain - 1) · 16 bar + offset.
        const QJsonArray points = asFound.value("points").toArray();
        QCOMPARE(points.size(), 3);
        QVERIFY(std::abs(points.at(2).toObject().value("errorUp").toDouble() - ((0.999 - 1) * 16 + 0.02)) < 2e-4);
        // Written through the write protection after its question, and the protection is on again.
        QVERIFY2(err.contains("Write the adjustment to "), err.right(1500).constData());
        const QJsonObject adjustment = result.value("adjustment").toObject();
        QVERIFY(adjustment.value("written").toBool());
        const tSimVorlaState after = vorla->State();
        QVERIFY(after.LockAdjustment);
        QVERIFY(std::abs(after.Span - adjustment.value("newSpan").toDouble()) < 1e-6);
        QVERIFY(std::abs(after.OffsetBar - adjustment.value("newOffset").toDouble()) < 1e-5);
        const QList<QByteArray> commands = vorla->ReceivedCommands();
        const auto at = [&](const QByteArray &pHead) {
            for (qsizetype i = 0; i < commands.size(); ++i)
                if (commands.at(i).startsWith(pHead))
                    return i;
            return qsizetype(-1);
        };
        QVERIFY(at("SET.WPAJ;FALS;5678") >= 0 && at("SET.WPAJ;FALS;5678") < at("SENS.SPAN;"));
        // As left within a tenth of the tolerance (0.1 % of 16 bar).
        const QJsonObject asLeft = result.value("asLeft").toObject();
        QCOMPARE(asLeft.value("verdict").toString(), QStringLiteral("pass"));
        QVERIFY2(std::abs(asLeft.value("largestError").toDouble()) <= 0.016 / 10,
                 qPrintable(QString::number(asLeft.value("largestError").toDouble())));
    }

private:
    QTemporaryDir mFiles;
};

QTEST_MAIN(TestCliCalibrateVorla)
#include "TestCliCalibrateVorla.moc"

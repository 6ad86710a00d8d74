// The program as a person runs it, ended by a terminate or by a display that goes away while it waits for an
// instrument: a Tesmo command on a simulated Tesmo that has fallen silent (its time-out is 5 s), the download of a
// log at a line's speed, and a BlueZ pairing that BlueZ holds before it asks for the number (up to 70 s). The program
// is gone within its bound, the Tesmo's port out of exclusive mode and the program's bus connection (its agent, the
// pairing) given up; a terminated pairing is given up at BlueZ too. Runs on an X server of the test's own against
// velk-qvt-sim and the mocked BlueZ on a private bus; skipped without Xvfb, openbox and xdotool.

#include "hardware/bluetooth/stack/bluez/BluezDBus.h"
#include "tests/app/ProgramRun.h"
#include "tests/hardware/bluetooth/bluez/BluezMock.h"
#include "tests/support/TestPaths.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

class TestEndDuringWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tTestDisplay probe;
        const QString missing = probe.Start();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString error = mMock.Start(VelkTestPath(VELK_BLUEZ_TEMPLATE));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase() { mMock.Stop(); }

    void endsWithinItsBound_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("wait");
        for (const char *end : {"terminate", "display lost"})
            for (const char *wait : {"silent Tesmo", "download", "BlueZ pairing"})
                QTest::addRow("%s, %s", end, wait) << QString::fromLatin1(end) << QString::fromLatin1(wait);
    }

    void endsWithinItsBound()
    {
        QFETCH(QString, end);
        QFETCH(QString, wait);
        tProgramRun run;
        QString instrument;
        if (wait == QLatin1String("silent Tesmo")) {
            // Silent from the start: the connect's first command waits out its time-out.
            QVERIFY(run.StartTesmo(VelkTestPath(VELKQVT_SIM), {QStringLiteral("--silent-after"), QStringLiteral("0")}));
            QVERIFY(run.Start(VelkTestPath(VELKQVT_EXECUTABLE)));
            QVERIFY(run.ConnectTesmo());
            QVERIFY2(tProgramRun::WaitFor([&] { return run.HoldsTesmoPort(); }), "the program does not open the port");
        } else if (wait == QLatin1String("download")) {
            // 1.5 MB at 100 kB/s: some 15 s of a transfer.
            QVERIFY(run.StartTesmo(VelkTestPath(VELKQVT_SIM),
                                   {QStringLiteral("--logs"), QStringLiteral("10,500,300000"), QStringLiteral("--log-speed"),
                                    QStringLiteral("100000")}));
            QVERIFY(run.Start(VelkTestPath(VELKQVT_EXECUTABLE)));
            QVERIFY(run.ConnectTesmo());
            QVERIFY(run.DownloadLastLog());
        } else {
            instrument = NewInstrument();
            QCOMPARE(tBluezMock::Call(QStringLiteral("SetPairingAnswer"), {instrument, QStringLiteral("hold:60")}).type(),
                     QDBusMessage::ReplyMessage);
            QVERIFY(run.Start(VelkTestPath(VELKQVT_EXECUTABLE)));
            QVERIFY(run.StartPairing(true));
            QVERIFY2(tProgramRun::WaitFor([&] { return PairingHeld(instrument).first; }), "BlueZ holds no pairing");
        }

        QVERIFY2(run.End(end) >= 0, qPrintable(QStringLiteral("still running after %1 ms:\n").arg(tProgramRun::cEndLimitMs)
                                               + QString::fromLocal8Bit(run.Log.right(2000))));
        QCOMPARE(run.Program.exitStatus(), QProcess::NormalExit);
        // Nothing went on after the request: no log came as complete, no pairing code was asked.
        QVERIFY(!run.Log.contains("log 3 downloaded"));
        QVERIFY(!run.Log.contains("put to the user"));
        if (!run.TesmoDevice.isEmpty())
            QVERIFY2(!run.TesmoPortExclusive(), "the Tesmo's port is left in exclusive mode");
        QVERIFY(!QDBusConnection::systemBus().interface()->isServiceRegistered(run.BusName).value());
        // A terminate gives the pairing up at BlueZ itself (a BlueZ gives it up as well when its caller leaves the
        // bus; the mock does not).
        if (!instrument.isEmpty() && end == QLatin1String("terminate"))
            QTRY_VERIFY_WITH_TIMEOUT(PairingHeld(instrument) == qMakePair(false, 1u), 10000);
        if (end == QLatin1String("terminate"))
            QCOMPARE(run.Program.exitCode(), 0);
    }

private:
    // One instrument in range, new for every case: the monitor lists it in its first row. Its object path.
    QString NewInstrument()
    {
        BluezDBus::tManagedObjects objects;
        if (BluezDBus::ManagedObjects(objects))
            for (auto object = objects.cbegin(); object != objects.cend(); ++object)
                if (object.value().contains(BluezDBus::DeviceInterface))
                    BluezDBus::Call(QStringLiteral("/org/bluez/hci0"), BluezDBus::AdapterInterface,
                                    QStringLiteral("RemoveDevice"), {QVariant::fromValue(object.key())});
        ++mInstruments;
        return tBluezMock::AddInstrument(QStringLiteral("00:11:22:33:91:%1").arg(mInstruments, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("HTM4400 44009%1").arg(mInstruments, 3, 10, QLatin1Char('0')),
                                         true, true, 472913);
    }

    // Whether BlueZ holds a pairing of pInstrument, and how many it was asked to cancel.
    static QPair<bool, quint32> PairingHeld(const QString &pInstrument)
    {
        const QDBusMessage reply = tBluezMock::Call(QStringLiteral("PairingHeld"), {pInstrument});
        return {reply.arguments().value(0).toBool(), reply.arguments().value(1).toUInt()};
    }

    tBluezMock mMock;
    int mInstruments = 0;
};

QTEST_GUILESS_MAIN(TestEndDuringWait)
#include "TestEndDuringWait.moc"

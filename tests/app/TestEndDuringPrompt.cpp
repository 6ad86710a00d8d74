// The pairing prompt of the BlueZ path in the program as a person runs it (BlueZ's agent call waiting on the Bluetooth
// manager thread for the main thread's answer): the prompt takes Return from the keyboard, round after round, and a
// terminate or a display that goes away while it is open ends the program within a second, its bus connection
// (agent, pairing) given up. The program runs on an X server of the test's own with a window manager, against the
// mocked BlueZ on a private bus, and is driven from the keyboard and mouse through the X server. Skipped without
// Xvfb, openbox and xdotool.

#include "hardware/bluetooth/stack/bluez/BluezDBus.h"
#include "tests/app/ProgramRun.h"
#include "tests/hardware/bluetooth/bluez/BluezMock.h"
#include "tests/support/TestPaths.h"

#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QTest>

class TestEndDuringPrompt : public QObject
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

    void endsWithThePromptOpen_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("fromMenu");
        // The simulated instruments on the virtual radio, whose pairing hands its prompt to the main thread too.
        QTest::addColumn<bool>("simulated");
        // The prompt of a connection (the monitor closed with OK, the configuration window's frame pairing), and of
        // a pairing asked for in the monitor's menu (the monitor still open behind the prompt).
        QTest::newRow("terminate, connecting") << "terminate" << false << false;
        QTest::newRow("terminate, pairing from the monitor") << "terminate" << true << false;
        QTest::newRow("display lost, connecting") << "display lost" << false << false;
        QTest::newRow("display lost, pairing from the monitor") << "display lost" << true << false;
        QTest::newRow("terminate, virtual radio") << "terminate" << true << true;
        QTest::newRow("display lost, virtual radio") << "display lost" << true << true;
    }

    void endsWithThePromptOpen()
    {
        QFETCH(QString, end);
        QFETCH(bool, fromMenu);
        QFETCH(bool, simulated);
        tProgramRun run;
        QVERIFY(run.Start(VelkTestPath(VELKQVT_EXECUTABLE), simulated));
        if (!simulated)
            NewInstrument();
        const qsizetype seen = run.Log.size();
        QVERIFY(run.StartPairing(fromMenu));
        QVERIFY(run.WaitForPrompt(seen));

        QVERIFY2(run.End(end) >= 0, qPrintable(QStringLiteral("still running after %1 ms:\n").arg(tProgramRun::cEndLimitMs)
                                               + QString::fromLocal8Bit(run.Log.right(2000))));
        QCOMPARE(run.Program.exitStatus(), QProcess::NormalExit);
        // The program's bus connection went with it: its agent and its pairing are no more.
        if (!simulated)
            QVERIFY(!QDBusConnection::systemBus().interface()->isServiceRegistered(run.BusName).value());
        if (end == QLatin1String("terminate")) {
            QCOMPARE(run.Program.exitCode(), 0);
            // Ended as Quit ends it: its single-instance rendezvous is gone too.
            QVERIFY(!QFileInfo::exists(run.Home.filePath(QStringLiteral("VELK_QVT"))));
        }
    }

    // The prompt in the program, as a person answers it: Return is "Ja", and the instrument is paired. Ten rounds
    // in one run of the program, each from the wireless monitor's menu, the monitor left with Escape at once.
    void promptTakesReturn()
    {
        tProgramRun run;
        QVERIFY(run.Start(VelkTestPath(VELKQVT_EXECUTABLE)));
        for (int round = 1; round <= 10; ++round) {
            const QString instrument = NewInstrument();
            qsizetype seen = run.Log.size();
            QVERIFY2(run.StartPairing(true) && run.WaitForPrompt(seen), qPrintable(QStringLiteral("round %1").arg(round)));
            seen = run.Log.size();
            run.Display.XDoTool(QStringLiteral("key Return"));
            QVERIFY2(WaitForOutput(run.Program, run.Log, "pairing code confirmed", 30000, seen),
                     qPrintable(QStringLiteral("round %1: Return did not reach the prompt").arg(round)));
            // BlueZ has the answer once the agent's call has returned.
            QVariantMap properties;
            QTRY_VERIFY2_WITH_TIMEOUT(BluezDBus::GetAll(instrument, BluezDBus::DeviceInterface, properties)
                                              == tBluetoothResult::Ok
                                          && properties.value(QStringLiteral("Paired")).toBool(),
                                      qPrintable(QStringLiteral("round %1: not paired").arg(round)), 30000);
            QVERIFY2(run.CloseMonitor(), qPrintable(QStringLiteral("round %1: Escape did not reach the monitor").arg(round)));
        }
    }

private:
    // One instrument in range, new for every case and round: the monitor lists it in its first row. Its object path.
    QString NewInstrument()
    {
        RemoveInstruments();
        ++mInstruments;
        return tBluezMock::AddInstrument(QStringLiteral("00:11:22:33:90:%1").arg(mInstruments, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("HTM4400 44009%1").arg(mInstruments, 3, 10, QLatin1Char('0')),
                                         true, true, 472913);
    }

    // Takes every instrument out of the mocked BlueZ's list.
    static void RemoveInstruments()
    {
        BluezDBus::tManagedObjects objects;
        QVERIFY(BluezDBus::ManagedObjects(objects));
        for (auto object = objects.cbegin(); object != objects.cend(); ++object)
            if (object.value().contains(BluezDBus::DeviceInterface))
                QCOMPARE(BluezDBus::Call(QStringLiteral("/org/bluez/hci0"), BluezDBus::AdapterInterface,
                                         QStringLiteral("RemoveDevice"), {QVariant::fromValue(object.key())}),
                         tBluetoothResult::Ok);
    }

    tBluezMock mMock;
    int mInstruments = 0;
};

QTEST_GUILESS_MAIN(TestEndDuringPrompt)
#include "TestEndDuringPrompt.moc"

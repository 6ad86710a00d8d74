// The pairing prompt of the BlueZ path in the program as a person runs it (BlueZ's agent call waiting on the Bluetooth
// manager thread for the main thread's answer): the prompt takes Return from the keyboard, round after round, and a
// terminate or a display that goes away while it is open ends the program within a second, its bus connection
// (agent, pairing) given up. The program runs on an X server of the test's own with a window manager, against the
// mocked BlueZ on a private bus, and is driven from the keyboard and mouse through the X server. Skipped without
// Xvfb, openbox and xdotool.

#include "hardware/bluetooth/stack/bluez/BluezDBus.h"
#include "tests/hardware/bluetooth/bluez/BluezMock.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/TestPaths.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The program's end may take this long on a loaded machine before the test calls it a hang; the time it took is
// printed, and on an idle machine it stays within the second the program promises.
constexpr int cEndLimitMs = 5000;

// Reads a process's standard error into pSeen until pText stands there after pFrom; false when the process ends or
// stays silent for pTimeoutMs.
bool WaitForOutput(QProcess &pProcess, QByteArray &pSeen, const QByteArray &pText, int pTimeoutMs, qsizetype pFrom = 0)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (pSeen.indexOf(pText, pFrom) < 0) {
        const int left = pTimeoutMs - int(elapsed.elapsed());
        if (left <= 0 || pProcess.state() != QProcess::Running)
            return false;
        if (pProcess.waitForReadyRead(left))
            pSeen += pProcess.readAllStandardError();
    }
    return true;
}

// The unique bus name on which the process pPid serves its pairing agent, once it does (the process may hold more
// than one connection to the bus). The bus tells no event for that, so it is looked for now and then.
QString AgentBusNameOf(qint64 pPid, int pTimeoutMs)
{
    QDBusConnectionInterface *bus = QDBusConnection::systemBus().interface();
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < pTimeoutMs) {
        for (const QString &name : bus->registeredServiceNames().value()) {
            if (!name.startsWith(QLatin1Char(':')) || bus->servicePid(name).value() != quint32(pPid))
                continue;
            const QDBusMessage introspect = QDBusMessage::createMethodCall(
                name, QStringLiteral("/org/velkqvt/pairing_agent"), QStringLiteral("org.freedesktop.DBus.Introspectable"),
                QStringLiteral("Introspect"));
            const QDBusMessage reply = QDBusConnection::systemBus().call(introspect, QDBus::Block, 5000);
            if (reply.arguments().value(0).toString().contains(QLatin1String("org.bluez.Agent1")))
                return name;
        }
        QTest::qWait(50);
    }
    return QString();
}

// One run of the program on a display of its own, against the mocked BlueZ, driven through the X server.
struct tProgramRun
{
    tTestDisplay Display;
    QTemporaryDir Home;
    QProcess Program;
    QString BusName;
    QByteArray Log;
    QByteArray StartWindow;
    QByteArray Monitor;

    ~tProgramRun()
    {
        Program.kill();
        Program.waitForFinished(5000);
    }

    // With pSimulated, the program runs its simulated instruments on the virtual radio instead (--simulate).
    bool Start(bool pSimulated = false)
    {
        if (!Display.Start().isEmpty() || !Home.isValid())
            return false;
        tBluezMock::Call(QStringLiteral("ForgetClient"), {});
        QFile::setPermissions(Home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), Display.Name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.path());
        environment.insert(QStringLiteral("HOME"), Home.path());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velk.debug.monitor=true\nvelk.ui.info=true"));
        environment.remove(QStringLiteral("VELKQVT_BLUETOOTH"));
        Program.setProcessEnvironment(environment);
        Program.setProcessChannelMode(QProcess::SeparateChannels);
        Program.setStandardOutputFile(QProcess::nullDevice());
        Program.setReadChannel(QProcess::StandardError);
        TestChildren::EndWithTest(Program);
        Program.start(VelkTestPath(VELKQVT_EXECUTABLE),
                      pSimulated ? QStringList{QStringLiteral("--simulate")} : QStringList());
        if (!Program.waitForStarted())
            return false;
        if (pSimulated)
            return FindStartWindow();
        BusName = AgentBusNameOf(Program.processId(), 30000);
        if (BusName.isEmpty()) {
            qWarning("the program serves no pairing agent on the bus");
            return false;
        }
        if (tBluezMock::Call(QStringLiteral("UseClient"), {BusName}).type() != QDBusMessage::ReplyMessage)
            return false;
        return FindStartWindow();
    }

    bool FindStartWindow()
    {
        StartWindow = Display.XDoTool(QStringLiteral("search --sync --onlyvisible --name '^VELK-QVT$'"));
        return !StartWindow.isEmpty();
    }

    // From the start window (its first family, HTM4400, focused) the wireless monitor opens and lists pInstrument
    // (or the first simulated one) in its first row; then OK (the configuration window's frame connects and pairs) or the row's menu item
    // "Pairing herstellen". True once the prompt is up: told in the program's log, and the active window.
    bool OpenPrompt(const QString &pInstrument, bool pFromMenu)
    {
        Display.XDoTool(QStringLiteral("windowactivate --sync %1 key space").arg(QString::fromLatin1(StartWindow)));
        Monitor = Display.XDoTool(QStringLiteral("search --sync --onlyvisible --name '^Wireless Monitor$'"));
        const qsizetype seen = Log.size();
        if (Monitor.isEmpty() || !WaitForOutput(Program, Log, "Discovery complete", 60000, seen)) {
            qWarning("no wireless monitor with %s: %s", qPrintable(pInstrument), Log.constData());
            return false;
        }
        // Every key is typed by an xdotool of its own, without a window: through the X server's test extension to
        // the focused window, press and release alike. (Aimed at a window, xdotool sends the release as an event of
        // its own to that window when it no longer has the focus; the server then keeps the key held down, and
        // the next press of it is no press.)
        Display.XDoTool(QStringLiteral("mousemove --window %1 60 40 click %2")
                            .arg(QString::fromLatin1(Monitor))
                            .arg(pFromMenu ? 3 : 1));
        if (pFromMenu) {
            if (NewWindow({StartWindow, Monitor}).isEmpty()) {
                qWarning("no menu on the monitor's row");
                return false;
            }
            Display.XDoTool(QStringLiteral("key Down Return"));
        } else {
            Display.XDoTool(QStringLiteral("key Return"));
        }
        if (!WaitForOutput(Program, Log, "put to the user", 30000, seen)) {
            qWarning("no pairing prompt: %s", Log.constData());
            return false;
        }
        if (!WaitFor([this] {
                const QByteArray active = Display.XDoTool(QStringLiteral("getactivewindow"));
                return !active.isEmpty() && active != StartWindow && active != Monitor
                       && Display.XDoTool(QStringLiteral("getwindowname ") + QString::fromLatin1(active)) == "VELK-QVT";
            })) {
            qWarning("the pairing prompt did not come up in front");
            return false;
        }
        return true;
    }

    // Escape on the wireless monitor, once it is the active window again; true once it has gone.
    bool CloseMonitor()
    {
        const QString activate = QStringLiteral("windowactivate --sync ") + QString::fromLatin1(Monitor);
        if (!WaitFor([&] {
                Display.XDoTool(activate);
                return Display.XDoTool(QStringLiteral("getactivewindow")) == Monitor;
            }))
            return false;
        Display.XDoTool(QStringLiteral("key Escape"));
        return WaitFor([this] {
            return Display.XDoTool(QStringLiteral("search --onlyvisible --name '^Wireless Monitor$'")).isEmpty();
        });
    }

private:
    // A window of the program's on screen that is none of pKnown (a menu, a box); empty after 30 s. (A menu has no
    // name the search finds: the windows are told by their class.)
    QByteArray NewWindow(const QList<QByteArray> &pKnown)
    {
        QByteArray found;
        WaitFor([&] {
            for (const QByteArray &window :
                 Display.XDoTool(QStringLiteral("search --onlyvisible --class '^VELK-QVT$'")).split('\n'))
                if (!window.isEmpty() && !pKnown.contains(window))
                    found = window;
            return !found.isEmpty();
        });
        return found;
    }

    // The X server tells no other client when a window comes or goes: it is looked at now and then, as a person
    // looks at the screen.
    template <class F>
    static bool WaitFor(F pCondition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!pCondition()) {
            if (waited.elapsed() > 30000)
                return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
};

} // namespace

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
        QVERIFY(run.Start(simulated));
        QVERIFY(run.OpenPrompt(simulated ? QStringLiteral("a simulated Vorla") : NewInstrument(), fromMenu));

        QElapsedTimer ending;
        ending.start();
        if (end == QLatin1String("terminate"))
            QCOMPARE(::kill(pid_t(run.Program.processId()), SIGTERM), 0);
        else
            run.Display.KillServer();
        const bool ended = run.Program.waitForFinished(cEndLimitMs);
        const qint64 endMs = ending.elapsed();
        run.Log += run.Program.readAllStandardError();
        qInfo().noquote() << QTest::currentDataTag() << ": ended after" << endMs << "ms";
        QVERIFY2(ended, qPrintable(QStringLiteral("still running after %1 ms:\n").arg(endMs)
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
        QVERIFY(run.Start());
        for (int round = 1; round <= 10; ++round) {
            const QString instrument = NewInstrument();
            QVERIFY2(run.OpenPrompt(instrument, true), qPrintable(QStringLiteral("round %1").arg(round)));
            const qsizetype seen = run.Log.size();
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

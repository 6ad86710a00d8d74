// The program ends whatever it waits for: with the pairing prompt of the BlueZ path open (BlueZ's agent call waiting
// on the Bluetooth manager thread for the main thread's answer), a terminate or a display that goes away ends the
// program within a second, its bus connection (agent, pairing) given up. The program runs as a person runs it, on an
// X server of the test's own with a window manager, against the mocked BlueZ on a private bus, and is driven from
// the keyboard and mouse through the X server. Skipped without Xvfb, openbox and xdotool.

#include "hardware/bluetooth/stack/bluez/BluezDBus.h"
#include "tests/hardware/bluetooth/bluez/BluezMock.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/TestPaths.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The program's end may take this long on a loaded machine before the test calls it a hang; the time it took is
// printed, and on an idle machine it stays within the second the program promises.
constexpr int cEndLimitMs = 5000;

// Lines of a process's standard error until one holds pText; false when it ends or stays silent for pTimeoutMs.
bool WaitForOutput(QProcess &pProcess, QByteArray &pSeen, const QByteArray &pText, int pTimeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!pSeen.contains(pText)) {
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
        // The prompt of a connection (the monitor closed with OK, the configuration window's frame pairing), and of
        // a pairing asked for in the monitor's menu (the monitor still open behind the prompt).
        QTest::newRow("terminate, connecting") << "terminate" << false;
        QTest::newRow("terminate, pairing from the monitor") << "terminate" << true;
        QTest::newRow("display lost, connecting") << "display lost" << false;
        QTest::newRow("display lost, pairing from the monitor") << "display lost" << true;
    }

    void endsWithThePromptOpen()
    {
        QFETCH(QString, end);
        QFETCH(bool, fromMenu);
        tTestDisplay display;
        QCOMPARE(display.Start(), QString());
        // One instrument in range, new for every case: the monitor lists it in its first row.
        RemoveInstruments();
        const QString address = QStringLiteral("00:11:22:33:90:%1").arg(++mInstruments, 2, 10, QLatin1Char('0'));
        const QString instrument = tBluezMock::AddInstrument(address, QStringLiteral("HTM4400 44009%1").arg(mInstruments, 3, 10, QLatin1Char('0')), true, true, 472913);
        QVERIFY(!instrument.isEmpty());

        QCOMPARE(tBluezMock::Call(QStringLiteral("ForgetClient"), {}).type(), QDBusMessage::ReplyMessage);
        QTemporaryDir home;
        QVERIFY(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.Name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velk.debug.monitor=true\nvelk.ui.info=true"));
        environment.remove(QStringLiteral("VELKQVT_BLUETOOTH"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setReadChannel(QProcess::StandardError);
        TestChildren::EndWithTest(program);
        program.start(VelkTestPath(VELKQVT_EXECUTABLE), {});
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished(5000);
        });
        const QString busName = AgentBusNameOf(program.processId(), 30000);
        QVERIFY2(!busName.isEmpty(), "the program serves no pairing agent on the bus");
        QCOMPARE(tBluezMock::Call(QStringLiteral("UseClient"), {busName}).type(), QDBusMessage::ReplyMessage);

        // The start window, its first family (HTM4400) focused: the wireless monitor opens and lists the instrument.
        const QByteArray start = display.XDoTool(QStringLiteral("search --sync --onlyvisible --name '^VELK-QVT$'"));
        QVERIFY(!start.isEmpty());
        display.XDoTool(QStringLiteral("windowactivate --sync %1 key space").arg(QString::fromLatin1(start)));
        const QByteArray monitor = display.XDoTool(QStringLiteral("search --sync --onlyvisible --name '^Wireless Monitor$'"));
        QVERIFY(!monitor.isEmpty());
        QByteArray log;
        QVERIFY2(WaitForOutput(program, log, "Discovery complete", 60000), log.constData());
        // The first row of the list, then OK (Return) or the row's menu item "Pairing herstellen".
        const QString row = QStringLiteral("mousemove --window %1 60 40 click ").arg(QString::fromLatin1(monitor));
        if (fromMenu)
            display.XDoTool(row + QStringLiteral("3 sleep 0.5 key Down Return"));
        else
            display.XDoTool(row + QStringLiteral("1 sleep 0.2 key Return"));
        // The prompt: told in the program's log, then a new active window of the program.
        QVERIFY2(WaitForOutput(program, log, "pairing code 472913 put to the user", 30000), log.constData());
        QByteArray prompt;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            prompt = display.XDoTool(QStringLiteral("getactivewindow"));
            if (!prompt.isEmpty() && prompt != start && prompt != monitor
                && display.XDoTool(QStringLiteral("getwindowname ") + QString::fromLatin1(prompt)) == "VELK-QVT")
                break;
            prompt.clear();
            std::this_thread::sleep_for(50ms);
        }
        QVERIFY2(!prompt.isEmpty(), "the pairing prompt did not come up");

        QElapsedTimer ending;
        ending.start();
        if (end == QLatin1String("terminate"))
            QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        else
            display.KillServer();
        const bool ended = program.waitForFinished(cEndLimitMs);
        const qint64 endMs = ending.elapsed();
        log += program.readAllStandardError();
        qInfo().noquote() << QTest::currentDataTag() << ": ended after" << endMs << "ms";
        QVERIFY2(ended, qPrintable(QStringLiteral("still running after %1 ms:\n").arg(endMs) + QString::fromLocal8Bit(log.right(2000))));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The program's bus connection went with it: its agent and its pairing are no more.
        QVERIFY(!QDBusConnection::systemBus().interface()->isServiceRegistered(busName).value());
        if (end == QLatin1String("terminate")) {
            QCOMPARE(program.exitCode(), 0);
            // Ended as Quit ends it: its single-instance rendezvous is gone too.
            QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("VELK_QVT"))));
        }
    }

private:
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

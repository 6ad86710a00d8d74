#include "tests/app/ProgramRun.h"

#include "tests/hardware/bluetooth/bluez/BluezMock.h"
#include "tests/support/ChildProcess.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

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

bool WaitForOutput(QProcess &pProcess, QByteArray &pSeen, const QByteArray &pText, int pTimeoutMs, qsizetype pFrom)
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

tProgramRun::~tProgramRun()
{
    for (QProcess *process : {&Program, &Tesmo}) {
        process->kill();
        process->waitForFinished(5000);
    }
}

bool tProgramRun::Start(const QString &pProgram, bool pSimulated)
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
    Program.start(pProgram, pSimulated ? QStringList{QStringLiteral("--simulate")} : QStringList());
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

bool tProgramRun::StartTesmo(const QString &pSimulator, const QStringList &pArguments)
{
    if (!Home.isValid())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home.path());
    environment.insert(QStringLiteral("HOME"), Home.path());
    Tesmo.setProcessEnvironment(environment);
    Tesmo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    TestChildren::EndWithTest(Tesmo);
    Tesmo.start(pSimulator, QStringList{QStringLiteral("tesmo"), QStringLiteral("--port"), QStringLiteral("1")} + pArguments);
    if (!Tesmo.waitForStarted() || !Tesmo.waitForReadyRead(10000))
        return false;
    const QList<QByteArray> served = Tesmo.readLine().trimmed().split(' ');
    if (served.size() != 2 || served[0] != "COM1")
        return false;
    TesmoDevice = QString::fromLocal8Bit(served[1]);
    return true;
}

bool tProgramRun::FindStartWindow()
{
    StartWindow = Display.XDoTool(QStringLiteral("search --sync --onlyvisible --name '^VELK-QVT$'"));
    return !StartWindow.isEmpty();
}

bool tProgramRun::StartPairing(bool pFromMenu)
{
    Display.XDoTool(QStringLiteral("windowactivate --sync %1 key space").arg(QString::fromLatin1(StartWindow)));
    Monitor = Display.XDoTool(QStringLiteral("search --sync --onlyvisible --name '^Wireless Monitor$'"));
    const qsizetype seen = Log.size();
    if (Monitor.isEmpty() || !WaitForOutput(Program, Log, "Discovery complete", 60000, seen)) {
        qWarning("no wireless monitor with an instrument: %s", Log.constData());
        return false;
    }
    // Every key is typed by an xdotool of its own, without a window: through the X server's test extension to the
    // focused window, press and release alike. (Aimed at a window, xdotool sends the release as an event of its own
    // to that window when it no longer has the focus; the server then keeps the key held down, and the next press
    // of it is no press.)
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
    return true;
}

bool tProgramRun::WaitForPrompt(qsizetype pSeen)
{
    if (!WaitForOutput(Program, Log, "put to the user", 30000, pSeen)) {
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

bool tProgramRun::CloseMonitor()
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

bool tProgramRun::ConnectTesmo()
{
    // HTM4100 is the start window's second family; the connection dialog takes Return for OK, its first port.
    Display.XDoTool(QStringLiteral("windowactivate --sync %1 key Tab space").arg(QString::fromLatin1(StartWindow)));
    const QByteArray dialog = WindowNamed(QStringLiteral("Verbinden"));
    if (dialog.isEmpty()) {
        qWarning("no connection dialog");
        return false;
    }
    if (!WaitFor([&] { return Display.XDoTool(QStringLiteral("getactivewindow")) == dialog; }))
        return false;
    Display.XDoTool(QStringLiteral("key Return"));
    return true;
}

bool tProgramRun::HoldsTesmoPort() const
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(Program.processId()));
    for (const QFileInfo &descriptor : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (descriptor.symLinkTarget() == TesmoDevice)
            return true;
    return false;
}

bool tProgramRun::TesmoPortExclusive() const
{
    const int handle = ::open(TesmoDevice.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return true; // refused: another still holds it so
    int exclusive = 0;
    const bool told = ::ioctl(handle, TIOCGEXCL, &exclusive) == 0;
    ::close(handle);
    return !told || exclusive != 0;
}

bool tProgramRun::DownloadLastLog()
{
    const QByteArray window = WindowNamed(QStringLiteral("HTM4100"));
    if (window.isEmpty()) {
        qWarning("no configuration window: %s", Log.constData());
        return false;
    }
    // Where the Logger tab and the log choice stand in the window at its first size (it opens 1200 by 860), in the
    // program's fonts: the page control offers no key of its own for a page.
    Display.XDoTool(QStringLiteral("windowactivate --sync %1 mousemove --window %1 279 29 click 1").arg(QString::fromLatin1(window)));
    const qsizetype seen = Log.size();
    // The choice takes a click once the page has read the instrument's logger (it is locked meanwhile): clicked
    // again until its list opens, as a person would.
    QByteArray list;
    QElapsedTimer waited;
    waited.start();
    while (list.isEmpty() && waited.elapsed() < 30000) {
        Display.XDoTool(QStringLiteral("mousemove --window %1 165 220 click 1").arg(QString::fromLatin1(window)));
        for (int look = 0; look < 20 && list.isEmpty(); ++look) {
            for (const QByteArray &shown :
                 Display.XDoTool(QStringLiteral("search --onlyvisible --class '^VELK-QVT$'")).split('\n'))
                if (!shown.isEmpty() && shown != StartWindow && shown != window)
                    list = shown;
            if (list.isEmpty())
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (list.isEmpty()) {
        qWarning("no log choice on the Logger page");
        return false;
    }
    Display.XDoTool(QStringLiteral("key End Return"));
    return WaitForOutput(Program, Log, "download started", 30000, seen);
}

qint64 tProgramRun::End(const QString &pHow)
{
    QElapsedTimer ending;
    ending.start();
    if (pHow == QLatin1String("terminate"))
        ::kill(pid_t(Program.processId()), SIGTERM);
    else
        Display.KillServer();
    const bool ended = Program.waitForFinished(cEndLimitMs);
    const qint64 endMs = ending.elapsed();
    Log += Program.readAllStandardError();
    qInfo().noquote() << QTest::currentDataTag() << ": ended after" << endMs << "ms";
    return ended ? endMs : -1;
}

QByteArray tProgramRun::NewWindow(const QList<QByteArray> &pKnown)
{
    // A menu has no name the search finds: the windows are told by their class.
    QByteArray found;
    WaitFor([&] {
        for (const QByteArray &window : Display.XDoTool(QStringLiteral("search --onlyvisible --class '^VELK-QVT$'")).split('\n'))
            if (!window.isEmpty() && !pKnown.contains(window))
                found = window;
        return !found.isEmpty();
    });
    return found;
}

QByteArray tProgramRun::WindowNamed(const QString &pName)
{
    QByteArray found;
    WaitFor([&] {
        found = Display.XDoTool(QStringLiteral("search --onlyvisible --name '^%1$'").arg(pName)).split('\n').value(0);
        return !found.isEmpty();
    });
    return found;
}

/*
 * Tests the Linux serial layer against pseudo-terminals whose master end a tPtyPeer scripts as the
 * instrument. It covers tCOMPort's opening, exclusive use, line settings, reads, writes and
 * flushes, tSynchronousSerialDevice's command exchanges and their results, and the mapping between
 * port numbers and device paths. Each test publishes the pty's slave path under a port number of
 * its own with PublishPort, then opens it by number just as the program opens a real port.
 * initTestCase points XDG_RUNTIME_DIR and HOME at temporary folders, so the port folders hold only
 * what the tests publish. Where the superuser would pass a check, the attempt runs in a forked
 * child that has switched to ids 65534.
 */
#include "PtyPeer.h"

#include "core/PortFolder.h"
#include "core/TickCounter.h"
#include "core/WaitKeepAlive.h"
#include "hardware/serial/COMPort.h"
#include "hardware/serial/LineSettings.h"
#include "hardware/serial/SerialPortNames.h"
#include "hardware/serial/SynchronousSerialDevice.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>
#include <optional>

using tProgressCalls = QList<QPair<quint32, quint32>>;
// These types are registered so they can be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(tStopBits)
Q_DECLARE_METATYPE(tParity)
Q_DECLARE_METATYPE(tPtyPeer::tStep)

namespace
{

// Publishes a pty's program end under a port number of its own.
int Publish(const tPtyPeer &pPeer)
{
    // Numbers are handed out from 200 upward, one per call, so no two peers of one run share a
    // number. refusesWhatIsNoInstrumentLine counts separately from 181.
    static int next = 200;
    const int number = next++;
    // Returns 0 on failure: port 0 maps to no device (see fixedMapping), so a later Connect fails
    // instead of opening something else.
    if (!PublishPort(number, pPeer.SlavePath()))
        return 0;
    return number;
}

tSynchronousSerialDevice MakeDevice(int pPort)
{
    // All exchange tests use 115200 baud, 8 data bits, one stop bit and no parity.
    return tSynchronousSerialDevice(static_cast<std::uint16_t>(pPort), 115200, 8, tStopBits::One, tParity::None,
                                    false);
}

// Every answer chunk after the first is sent once the program has had time to take the one before, so the answer
// arrives in several reads, like from a real instrument.
QList<tPtyPeer::tStep> AnswerScript(const QByteArray &pCommand, const QList<QByteArray> &pChunks)
{
    // For example, chunks {"O", "K\r"} give Expect(command), Send "O", Pause 40, Send "K\r". With
    // no chunks, the peer only reads the command.
    QList<tPtyPeer::tStep> steps{tPtyPeer::ExpectBytes(pCommand)};
    for (qsizetype i = 0; i < pChunks.size(); ++i)
    {
        if (i > 0)
            steps << tPtyPeer::PauseMs(40);
        steps << tPtyPeer::SendBytes(pChunks.at(i));
    }
    return steps;
}

// The line settings of a pty pair, read on the instrument's end (the program's end is opened exclusively).
termios SettingsOf(const tPtyPeer &pPeer)
{
    termios settings{};
    ::tcgetattr(pPeer.Master(), &settings);
    return settings;
}

// Runs pAttempt in a child process that has given up the superuser's rights (which pass every exclusive mode and
// permission) when the test runs as superuser; in this process otherwise. True when pAttempt returned true.
bool AsOrdinaryUser(const std::function<bool()> &pAttempt)
{
    // Without superuser rights, the attempt runs right here with no fork.
    if (::geteuid() != 0)
        return pAttempt();
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        // The group is switched first, because once the user id is dropped the process may no
        // longer change its group. If either switch fails, the child exits with 2.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(pAttempt() ? 0 : 1);
    }
    int status = 0;
    // True only for a normal exit with status 0. A crash, a signal or a failed switch of ids gives
    // false.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestSerial : public QObject
{
    Q_OBJECT

    QTemporaryDir mRuntime;
    // Both temporary folders live as long as the test object, so the published links stay valid in
    // every slot.
    QTemporaryDir mHome;

private slots:
    void initTestCase()
    {
        // Port folders of this test only: nothing published by a running program or simulator can interfere.
        QVERIFY(mRuntime.isValid() && mHome.isValid());
        // UserPortFolders derives the port folders from these two variables; publishedPortsAndList
        // shows the home folder under HOME.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(mRuntime.path()));
        qputenv("HOME", QFile::encodeName(mHome.path()));
    }

    // ---- tCOMPort ----

    void exclusiveOpen()
    {
        tPtyPeer peer;
        const int number = Publish(peer);
        tCOMPort first(number, 115200, 8, tStopBits::One, tParity::None, false);
        tCOMPort second(number, 115200, 8, tStopBits::One, tParity::None, false);
        QVERIFY(first.Connect());
        QVERIFY(first.Connect()); // already open: still true
        // A second tCOMPort on the same number is refused while the first one holds the port, and
        // its LastError says that another program holds it.
        QVERIFY(!second.Connect());
        QVERIFY(!second.IsConnected());
        QVERIFY(second.LastError().contains(QLatin1String("bereits von einem anderen Programm")));
        // Writing to a port that could not be opened fails instead of writing anywhere.
        QVERIFY(!second.Write("X"));
        first.Disconnect();
        QVERIFY(!first.IsConnected());
        // After the first port lets go, the same second object connects, so its earlier refusal
        // does not stick to it.
        QVERIFY(second.Connect()); // a failed open is retried
    }

    void plainOpenRefusedWhileHeld()
    {
        // Another program that does not ask for the lock must not get at the answer bytes either.
        tPtyPeer peer;
        const int number = Publish(peer);
        // The device is made world-writable, so the child with dropped ids may open it and any
        // refusal comes from the exclusive mode (EBUSY), not from permissions.
        QVERIFY(::chmod(QFile::encodeName(peer.SlavePath()).constData(), 0666) == 0);
        const QByteArray slave = QFile::encodeName(peer.SlavePath());
        const auto plainOpen = [slave] {
            // O_NONBLOCK keeps the open from waiting. A handle it gets is closed again at once,
            // and on failure errno is left as open set it.
            const int handle = ::open(slave.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (handle >= 0)
                ::close(handle);
            return handle >= 0;
        };
        tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
        QVERIFY(port.Connect());
        // While the port holds the device, even an open that asks for no lock is refused, with
        // EBUSY.
        QVERIFY(AsOrdinaryUser([&] { return !plainOpen() && errno == EBUSY; }));
        port.Disconnect();
        // After Disconnect the same plain open succeeds, so the exclusive mode left with the port.
        QVERIFY(AsOrdinaryUser(plainOpen));
    }

    // A program ended by a signal while it holds a port gives the exclusive mode back: the device stays open in the
    // simulator that serves it (here: the test keeps its end open too), and with the mode left set no ordinary user
    // could open it any more.
    void exclusiveModeGivenBackOnSignals()
    {
        tPtyPeer peer;
        const int number = Publish(peer);
        const QByteArray slave = QFile::encodeName(peer.SlavePath());
        QVERIFY(::chmod(slave.constData(), 0666) == 0);
        // The test opens the device before the child does, so the device is still open after the
        // child dies and keeps any exclusive mode left on it.
        const int keptOpen = ::open(slave.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(keptOpen >= 0);
        // Closes the kept handle on every way out of the test, failed checks included.
        const auto closeKept = qScopeGuard([keptOpen] { ::close(keptOpen); });
        int ready[2];
        // The child reports through this pipe whether its Connect succeeded, so the parent checks
        // only once the port is held.
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The child sets this up before it connects; the parent later ends the child with
            // SIGTERM.
            tCOMPort::ReleaseExclusiveModesOnSignals();
            tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
            const char state = port.Connect() ? 'o' : 'x';
            (void)::write(ready[1], &state, 1);
            // The child keeps holding the port until the signal ends it.
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char state = 0;
        // Reads one byte from the child. The parent has closed its own write end, so a child that
        // died first gives EOF (0), and the check fails instead of hanging.
        QCOMPARE(::read(ready[0], &state, 1), ssize_t(1));
        ::close(ready[0]);
        QCOMPARE(state, 'o');
        const auto plainOpen = [slave] {
            const int handle = ::open(slave.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (handle >= 0)
                ::close(handle);
            return handle >= 0;
        };
        QVERIFY(AsOrdinaryUser([&] { return !plainOpen() && errno == EBUSY; })); // held
        QCOMPARE(::kill(child, SIGTERM), 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The status must show death by SIGTERM, so giving the mode back must not turn the signal
        // into a normal exit.
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM); // ended as the signal ends a program
        // With the child gone and the test still holding the device open, an ordinary open
        // succeeds again.
        QVERIFY(AsOrdinaryUser(plainOpen));
    }

    // Refused in exclusive mode, a port tells whether a running program holds it (its lock is there) or a program
    // that is gone left the mode behind.
    void exclusiveModeOfAProgramThatIsGone()
    {
        if (::geteuid() != 0)
            QSKIP("an ordinary user cannot open a device held in exclusive mode to set it up");
        tPtyPeer peer;
        const int number = Publish(peer);
        const QByteArray slave = QFile::encodeName(peer.SlavePath());
        QVERIFY(::chmod(slave.constData(), 0666) == 0);
        // This handle plays the program that set the mode. It stays open, so the mode stays on the
        // device.
        const int left = ::open(slave.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(left >= 0);
        const auto closeLeft = qScopeGuard([left] { ::close(left); });
        QCOMPARE(::ioctl(left, TIOCEXCL), 0); // set and never given back, no lock taken
        const QString slavePath = peer.SlavePath();
        // Each check runs as an ordinary user and passes when Connect is refused and LastError
        // contains pExpected.
        const auto refusal = [number, slavePath](const char *pExpected) {
            return AsOrdinaryUser([number, slavePath, pExpected] {
                // The ordinary user publishes the port in a folder of his own.
                QTemporaryDir runtime;
                // The parent's temporary folders were created owner-only by the superuser, so the
                // child publishes into a runtime folder of its own.
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
                if (!runtime.isValid() || !PublishPort(number, slavePath))
                    return false;
                tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
                const bool refused = !port.Connect();
                // On a mismatch the actual message is printed, since the child's result reaches
                // the parent only as an exit status.
                if (!port.LastError().contains(QString::fromUtf8(pExpected)))
                    qWarning("%s", qPrintable(port.LastError()));
                return refused && port.LastError().contains(QString::fromUtf8(pExpected));
            });
        };
        // With the mode set and no lock taken, the refusal must blame a program that no longer
        // runs.
        QVERIFY(refusal("reserviert, das nicht mehr läuft"));
        // flock on the same handle adds the lock a running program would hold, and that changes
        // the refusal text.
        QCOMPARE(::flock(left, LOCK_EX | LOCK_NB), 0); // now a running program holds it
        QVERIFY(refusal("bereits von einem anderen Programm"));
        ::ioctl(left, TIOCNXCL);
    }

    void lineSettingsGivenBackOnClose()
    {
        // The device may be a terminal somebody uses afterwards: it must not stay raw and without echo.
        tPtyPeer peer;
        const int number = Publish(peer);
        // Starting from cooked settings at 9600 baud makes both the raw mode while the port is
        // open and the restoring on close visible.
        termios cooked = SettingsOf(peer);
        cooked.c_lflag |= ICANON | ECHO | ISIG;
        cooked.c_iflag |= ICRNL;
        cooked.c_oflag |= OPOST;
        ::cfsetspeed(&cooked, B9600);
        // The settings are set through the master, which shares the line settings with the slave.
        QCOMPARE(::tcsetattr(peer.Master(), TCSANOW, &cooked), 0);
        {
            // The enclosing block ends the port's life, so its destructor closes it before the
            // settings are read again.
            tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
            QVERIFY(port.Connect());
            // While the port is open, the line is raw: no canonical input and no echo.
            QCOMPARE(SettingsOf(peer).c_lflag & (ICANON | ECHO), tcflag_t(0));
        }
        const termios after = SettingsOf(peer);
        // After the close, every flag set above and the 9600 speed are back.
        QCOMPARE(after.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(ICANON | ECHO | ISIG));
        QCOMPARE(after.c_iflag & ICRNL, tcflag_t(ICRNL));
        QCOMPARE(after.c_oflag & OPOST, tcflag_t(OPOST));
        QCOMPARE(::cfgetospeed(&after), speed_t(B9600));
    }

    void refusesWhatIsNoInstrumentLine_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("error");
        QTest::newRow("regular file") << "file" << "keine serielle Schnittstelle";
        QTest::newRow("folder") << "folder" << "keine serielle Schnittstelle";
        QTest::newRow("named pipe") << "fifo" << "keine serielle Schnittstelle";
        QTest::newRow("character device that is no terminal") << "/dev/null" << "keine serielle Schnittstelle";
        // /dev/tty gets the same refusal as the plain targets above.
        QTest::newRow("the program's own terminal") << "/dev/tty" << "keine serielle Schnittstelle";
        // A pty that is the controlling terminal of another session gets a refusal of its own.
        QTest::newRow("a session's terminal") << "session" << "Terminal einer laufenden Sitzung";
    }
    void refusesWhatIsNoInstrumentLine()
    {
        QFETCH(QString, target);
        QFETCH(QString, error);
        QTemporaryDir folder;
        QString path = target;
        // A peer exists for every row, but only the session row uses its pty.
        tPtyPeer peer;
        pid_t session = -1;
        // Each row builds its target: a file, a folder, a FIFO, or a pty held by another session.
        // /dev/null and /dev/tty are used by path as they stand.
        if (target == u"file")
        {
            path = folder.filePath(QStringLiteral("file"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        else if (target == u"folder")
            path = folder.path();
        else if (target == u"fifo")
        {
            path = folder.filePath(QStringLiteral("fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        else if (target == u"session")
        {
            // A terminal window's pty: a shell in a session of its own has it as controlling terminal. A stale
            // port link of a simulated instrument that was killed can point at such a pty.
            path = peer.SlavePath();
            // Encoded before the fork, so the child uses ready bytes.
            const QByteArray slave = QFile::encodeName(path);
            int ready[2];
            QCOMPARE(::pipe(ready), 0);
            session = ::fork();
            QVERIFY(session >= 0);
            // In the child, setsid starts a session without a terminal. The open below, done
            // without O_NOCTTY, then makes the pty its controlling terminal. The child writes one
            // byte and waits in pause until it is killed.
            if (session == 0)
            {
                ::setsid();
                const int terminal = ::open(slave.constData(), O_RDWR); // becomes the controlling terminal
                ::write(ready[1], "x", 1);
                ::pause();
                ::_exit(terminal >= 0 ? 0 : 1);
            }
            char byte;
            // The parent goes on only once the child holds the pty as its terminal.
            QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
            ::close(ready[0]);
            ::close(ready[1]);
        }
        // Kills and reaps the session child on every way out of the test.
        const auto stop = qScopeGuard([&] {
            if (session > 0)
            {
                ::kill(session, SIGKILL);
                ::waitpid(session, nullptr, 0);
            }
        });
        // Numbers run from 181 upward, one per data row, apart from the 200-based numbers of
        // Publish.
        static int number = 180;
        ++number;
        // PublishPort links any path under the number, so Connect itself must work out what the
        // target is.
        QVERIFY(PublishPort(number, path));
        tCOMPort port(static_cast<std::uint16_t>(number), 115200, 8, tStopBits::One, tParity::None, false);
        QVERIFY(!port.Connect());
        QVERIFY2(port.LastError().contains(error), qPrintable(port.LastError()));
        QVERIFY(!port.Write("SET.IDN?\r"));
        if (target == u"session")
        {
            // Nothing was written into the terminal, and its settings are untouched.
            pollfd wait{peer.Master(), POLLIN, 0};
            QCOMPARE(::poll(&wait, 1, 0), 0);
            // ECHO still being set means the refused open did not switch the line to raw.
            QVERIFY(SettingsOf(peer).c_lflag & ECHO);
        }
    }

    void lineSettings_data()
    {
        // The first four columns are the settings passed in. The rest are the termios values they
        // must produce: speed, CSIZE bits, parity bits and CSTOPB.
        QTest::addColumn<quint32>("baud");
        QTest::addColumn<int>("dataBits");
        QTest::addColumn<tStopBits>("stopBits");
        QTest::addColumn<tParity>("parity");
        QTest::addColumn<speed_t>("speed");
        QTest::addColumn<unsigned>("size");
        QTest::addColumn<unsigned>("parityFlags");
        QTest::addColumn<bool>("twoStop");
        QTest::newRow("115200 8N1") << 115200u << 8 << tStopBits::One << tParity::None << speed_t(B115200)
                                    << unsigned(CS8) << 0u << false;
        QTest::newRow("9600 7E2") << 9600u << 7 << tStopBits::Two << tParity::Even << speed_t(B9600) << unsigned(CS7)
                                  << unsigned(PARENB) << true;
        QTest::newRow("19200 8O1") << 19200u << 8 << tStopBits::One << tParity::Odd << speed_t(B19200)
                                   << unsigned(CS8) << unsigned(PARENB | PARODD) << false;
        // Mark and space parity need CMSPAR besides PARENB; PARODD picks mark, and its absence
        // picks space.
        QTest::newRow("57600 8M1") << 57600u << 8 << tStopBits::One << tParity::Mark << speed_t(B57600)
                                   << unsigned(CS8) << unsigned(PARENB | PARODD | CMSPAR) << false;
        QTest::newRow("38400 6S1") << 38400u << 6 << tStopBits::One << tParity::Space << speed_t(B38400)
                                   << unsigned(CS6) << unsigned(PARENB | CMSPAR) << false;
        // 1.5 stop bits with 5 data bits are set as CSTOPB; refusedSettings shows that 1.5 stop
        // bits with 8 data bits are refused.
        QTest::newRow("1200 5N1.5") << 1200u << 5 << tStopBits::OnePointFive << tParity::None << speed_t(B1200)
                                    << unsigned(CS5) << 0u << true;
    }
    void lineSettings()
    {
        QFETCH(quint32, baud);
        QFETCH(int, dataBits);
        QFETCH(tStopBits, stopBits);
        QFETCH(tParity, parity);
        QFETCH(speed_t, speed);
        QFETCH(unsigned, size);
        QFETCH(unsigned, parityFlags);
        QFETCH(bool, twoStop);

        // The settings as they go to the driver: the four line settings replaced, the rest kept.
        termios composed{};
        // The starting flags include some that a row must clear (PARENB for no parity, CS8 for 7
        // bits) and some that must survive (CRTSCTS, HUPCL, VINTR).
        composed.c_cflag = CS8 | PARENB | CRTSCTS | HUPCL;
        composed.c_iflag = ICRNL | IXON;
        composed.c_lflag = ICANON | ECHO | ISIG;
        composed.c_oflag = OPOST | ONLCR;
        composed.c_cc[VMIN] = 1;
        composed.c_cc[VINTR] = 3;
        QString error;
        // ApplyLineSettings edits composed in place; it returns false and leaves a message in
        // error when it refuses a value.
        QVERIFY(ApplyLineSettings(composed, baud, static_cast<std::uint8_t>(dataBits), stopBits, parity, error));
        QCOMPARE(::cfgetospeed(&composed), speed);
        QCOMPARE(::cfgetispeed(&composed), speed);
        QCOMPARE(unsigned(composed.c_cflag & CSIZE), size);
        QCOMPARE(unsigned(composed.c_cflag & (PARENB | PARODD | CMSPAR)), parityFlags);
        QCOMPARE(bool(composed.c_cflag & CSTOPB), twoStop);
        // CREAD is added, while the flow-control and hang-up flags pass through unchanged.
        QCOMPARE(composed.c_cflag & (CRTSCTS | HUPCL | CREAD), tcflag_t(CRTSCTS | HUPCL | CREAD));
        QCOMPARE(int(composed.c_cc[VINTR]), 3);

        // And as a terminal reports them after the open. A pseudo-terminal always reports 8 bits without parity
        // enable, so character size and PARENB are checked above only.
        tPtyPeer peer;
        const int number = Publish(peer);
        {
            const int handle = ::open(QFile::encodeName(peer.SlavePath()).constData(), O_RDWR | O_NOCTTY);
            QVERIFY(handle >= 0);
            termios before{};
            QCOMPARE(::tcgetattr(handle, &before), 0);
            before.c_cflag |= CRTSCTS; // hardware flow control is the driver's business and must survive the open
            QCOMPARE(::tcsetattr(handle, TCSANOW, &before), 0);
            ::close(handle);
        }
        tCOMPort port(number, baud, static_cast<std::uint8_t>(dataBits), stopBits, parity, true);
        QVERIFY2(port.Connect(), qPrintable(port.LastError()));
        const termios after = SettingsOf(peer);
        QCOMPARE(::cfgetospeed(&after), speed);
        QCOMPARE(::cfgetispeed(&after), speed);
        QCOMPARE(unsigned(after.c_cflag & (PARODD | CMSPAR)), parityFlags & (PARODD | CMSPAR));
        QCOMPARE(bool(after.c_cflag & CSTOPB), twoStop);
        QVERIFY(after.c_cflag & CRTSCTS);
        // A byte-transparent line: no line editing, echo, CR/NL translation or XON/XOFF swallowing.
        QCOMPARE(after.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
        QCOMPARE(after.c_iflag & (ICRNL | INLCR | IGNCR | IXON | ISTRIP), tcflag_t(0));
        QCOMPARE(after.c_oflag & OPOST, tcflag_t(0));
        QVERIFY(after.c_cflag & CREAD);
        // VMIN 0 and VTIME 0 make a read return at once with whatever is waiting. That is what
        // lets Read(64) in writeAndRead come back empty without blocking.
        QCOMPARE(int(after.c_cc[VMIN]), 0);
        QCOMPARE(int(after.c_cc[VTIME]), 0);
    }

    void refusedSettings_data()
    {
        QTest::addColumn<quint32>("baud");
        QTest::addColumn<int>("dataBits");
        QTest::addColumn<tStopBits>("stopBits");
        QTest::newRow("unknown baud rate") << 12345u << 8 << tStopBits::One;
        // 9 data bits and a baud rate of 12345 have no termios value at all.
        QTest::newRow("9 data bits") << 9600u << 9 << tStopBits::One;
        // 1.5 stop bits are accepted only with 5 data bits, as the 1200 5N1.5 row of lineSettings
        // shows.
        QTest::newRow("1.5 stop bits with 8 data bits") << 9600u << 8 << tStopBits::OnePointFive;
    }
    void refusedSettings()
    {
        QFETCH(quint32, baud);
        QFETCH(int, dataBits);
        QFETCH(tStopBits, stopBits);
        tPtyPeer peer;
        const int number = Publish(peer);
        tCOMPort port(number, baud, static_cast<std::uint8_t>(dataBits), stopBits, tParity::None, false);
        QVERIFY(!port.Connect());
        QVERIFY(!port.IsConnected());
        QVERIFY(port.LastError().contains(QLatin1String("kann nicht eingestellt werden")));
        // The port was closed again: another program may have it.
        tCOMPort other(number, 9600, 8, tStopBits::One, tParity::None, false);
        // This could not connect while the refused port still held the device in exclusive mode.
        QVERIFY(other.Connect());
    }

    void missingPort_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("error");
        // 0 and 999 map to no device path at all, while 64 maps to a fixed device that is absent.
        QTest::newRow("port 0") << 0 << QStringLiteral("keinem Gerät zugeordnet");
        QTest::newRow("number beyond every block") << 999 << QStringLiteral("keinem Gerät zugeordnet");
        QTest::newRow("USB block, nothing plugged in") << 64 << QStringLiteral("nicht vorhanden");
    }
    void missingPort()
    {
        QFETCH(int, number);
        QFETCH(QString, error);
        // Skipped where /dev/ttyUSB31, the device for 64, really exists.
        if (number == 64 && QFileInfo::exists(QStringLiteral("/dev/ttyUSB31")))
            QSKIP("this computer has a /dev/ttyUSB31");
        tCOMPort port(static_cast<std::uint16_t>(number), 115200, 8, tStopBits::One, tParity::None, false);
        QVERIFY(!port.Connect());
        QVERIFY2(port.LastError().contains(error), qPrintable(port.LastError()));
        QVERIFY(!port.Write("X"));
        // Reading from a port that cannot be opened returns nothing instead of blocking.
        QVERIFY(port.Read(10).isEmpty());
        QVERIFY(!port.IsConnected());
    }

    void permissionDenied()
    {
        // A device the user may not open (not in the "dialout" group). The superuser opens everything, so then the
        // attempt is made by a child process that has given up its rights.
        tPtyPeer peer;
        QVERIFY(::chmod(QFile::encodeName(peer.SlavePath()).constData(), 0600) == 0);
        QTemporaryDir runtime;
        // The runtime folder and, below, the port folder and its parent are opened to others for
        // reading and traversal, so the child with dropped ids can follow the published link to
        // the device.
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // Restores the runtime variable on every way out of the test.
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", oldRuntime); });
        // Port 7 is published only in this private folder.
        QVERIFY(PublishPort(7, peer.SlavePath()));
        QVERIFY(QFile::setPermissions(UserPortFolders().constFirst(), QFile::ReadOwner | QFile::WriteOwner |
                                                                          QFile::ExeOwner | QFile::ReadOther |
                                                                          QFile::ExeOther));
        QVERIFY(QFile::setPermissions(QFileInfo(UserPortFolders().constFirst()).path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther));

        const auto attempt = [] {
            tCOMPort port(7, 115200, 8, tStopBits::One, tParity::None, false);
            // The refusal text must mention the dialout group.
            return !port.Connect() && port.LastError().contains(QLatin1String("dialout"));
        };
        if (::geteuid() != 0)
        {
            QVERIFY(attempt());
            return;
        }
        // The same steps as AsOrdinaryUser, but with the exit checked in parts, so a failure shows
        // whether the child ended normally and with which code.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0)
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            ::_exit(attempt() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void writeAndRead()
    {
        tPtyPeer peer;
        const int number = Publish(peer);
        tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
        QVERIFY(!port.IsConnected());
        QVERIFY(port.Read(0).isEmpty()); // opens the port on demand, reads nothing
        QVERIFY(port.IsConnected());
        QVERIFY(port.Read(64).isEmpty()); // nothing there: returns at once
        // An empty write counts as success.
        QVERIFY(port.Write(QByteArray()));

        const QByteArray binary("\x00\x11\x13\r\n\xff\x7f\x03", 8);
        // The peer waits for the eight bytes, then sends them back twice in one write.
        peer.Run({tPtyPeer::ExpectBytes(binary), tPtyPeer::SendBytes(binary + binary)});
        QVERIFY(port.Write(binary));
        // Finish returns once the peer has read the block and sent its answer, so all 16 bytes are
        // on their way before reading starts.
        QVERIFY(peer.Finish());
        QCOMPARE(peer.Received(), binary);
        QCOMPARE(port.WaitForInput(2000), tCOMPortWait::Readable);
        QByteArray got = port.Read(5);
        QCOMPARE(got, binary.left(5)); // never more than asked for
        // Collects the rest in reads of up to 1024 bytes until all 16 bytes are there or 2 s pass
        // without input.
        while (got.size() < 16 && port.WaitForInput(2000) == tCOMPortWait::Readable)
            got += port.Read(1024);
        QCOMPARE(got, binary + binary);
        QVERIFY(port.Read(0xFFFFFFFFu).isEmpty()); // the largest request, nothing there: no giant buffer either
    }

    void flushDiscardsWhatHasArrived()
    {
        tPtyPeer peer;
        const int number = Publish(peer);
        tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
        QCOMPARE(port.InputWaiting(), 0u); // closed
        QVERIFY(port.Connect());
        QCOMPARE(port.InputWaiting(), 0u);
        // 1536 bytes: three full reads of 512, then the short one that ends the flush.
        const QByteArray junk(1536, 'j');
        // Written straight to the master, outside the peer's script.
        QCOMPARE(::write(peer.Master(), junk.constData(), junk.size()), junk.size());
        QCOMPARE(port.WaitForInput(2000), tCOMPortWait::Readable);
        // Retries for up to 2 s, since the pty may pass the 1536 bytes on in pieces.
        QTRY_COMPARE_WITH_TIMEOUT(port.InputWaiting(), 1536u, 2000);
        // The flush must empty the input completely: 0 waiting and an empty read afterwards.
        port.FlushInBuffer();
        QCOMPARE(port.InputWaiting(), 0u);
        QVERIFY(port.Read(1024).isEmpty());
        // Bytes that arrive after the flush are kept and read as usual.
        QCOMPARE(::write(peer.Master(), "OK", 2), 2);
        QCOMPARE(port.WaitForInput(2000), tCOMPortWait::Readable);
        QCOMPARE(port.Read(1024), QByteArray("OK"));
    }

    void largeWriteCompletes()
    {
        // Far more than the terminal's buffers hold: the write waits for the instrument to take the bytes.
        tPtyPeer peer;
        const int number = Publish(peer);
        tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
        // The pattern i*7 is cut to a byte, so a lost, doubled or reordered byte changes the
        // comparison.
        QByteArray block(300000, Qt::Uninitialized);
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 7);
        // The peer reads while Write is still pushing, which lets the write finish; its Expect
        // allows 5 s for all 300000 bytes.
        peer.Run({tPtyPeer::ExpectBytes(block)});
        QVERIFY(port.Write(block));
        QVERIFY(peer.Finish());
        QCOMPARE(peer.Received(), block);
    }

    void stalledWriteGivesUp()
    {
        tPtyPeer peer; // never reads
        const int number = Publish(peer);
        tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
        // After 300 ms without progress, the write gives up.
        port.SetWriteStallTimeout(300);
        const tTickCount start = GetTickCount32();
        // 1 MiB is far more than the pty buffers hold, so the write stalls and must give up.
        QVERIFY(!port.Write(QByteArray(1 << 20, 'x')));
        // Well under 5 s, so the stall time-out is what ended it.
        QVERIFY(TicksSince(start) < 5000);
        QVERIFY(port.LastError().contains(QLatin1String("nimmt keine Daten an")));
        QVERIFY(port.IsConnected()); // a failed write does not close the port
    }

    // ---- tSynchronousSerialDevice ----

    void exchange_data()
    {
        // The form column picks the SendCommand overload: a terminator, a byte count, or a length
        // byte at index count plus additional bytes.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("terminator");
        QTest::addColumn<int>("count");     // expected bytes, or the length byte's index
        QTest::addColumn<int>("additional"); // length-byte form only
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QByteArray>("answer");

        const QByteArray cr("\r");
        using L = QList<QByteArray>;
        // The returned answer leaves out the terminator: "O" then "K\r" give "OK".
        QTest::newRow("terminator split across reads") << "terminator" << cr << 0 << 0 << 2000 << L{"O", "K\r"}
                                                       << QByteArray("OK");
        // Only a terminator at the end of the gathered bytes ends the answer. After "A\rB" the
        // first \r is not an end, and it stays inside the answer.
        QTest::newRow("terminator not at the end: gather on")
            << "terminator" << cr << 0 << 0 << 2000 << L{"A\rB", "\r"} << QByteArray("A\rB");
        // Both terminators arrive in one read; only the last one is stripped.
        QTest::newRow("earlier terminators stay") << "terminator" << cr << 0 << 0 << 2000 << L{"X\rY\r"}
                                                  << QByteArray("X\rY");
        QTest::newRow("two-byte terminator split") << "terminator" << QByteArray("\r\n") << 0 << 0 << 2000
                                                   << L{"VAL\r", "\n"} << QByteArray("VAL");
        // "AB" never ends, so after 300 ms the answer is empty rather than partial.
        QTest::newRow("no terminator: empty after the time-out")
            << "terminator" << cr << 0 << 0 << 300 << L{"AB"} << QByteArray();
        QTest::newRow("empty terminator: no waiting") << "terminator" << QByteArray() << 0 << 0 << 5000 << L{}
                                                      << QByteArray();
        QTest::newRow("time-out 0") << "terminator" << cr << 0 << 0 << 0 << L{} << QByteArray();
        QTest::newRow("count: every byte value passes")
            << "count" << QByteArray() << 8 << 0 << 2000 << L{QByteArray("\x00\x11\x13\r\n\xff\x7f\x03", 8)}
            << QByteArray("\x00\x11\x13\r\n\xff\x7f\x03", 8);
        QTest::newRow("count: split") << "count" << QByteArray() << 6 << 0 << 2000 << L{"ABC", "DEF"}
                                      << QByteArray("ABCDEF");
        // 4 bytes are asked for and 6 arrive in one read; all 6 are returned.
        QTest::newRow("count: surplus stays") << "count" << QByteArray() << 4 << 0 << 2000 << L{"ABCDEF"}
                                              << QByteArray("ABCDEF");
        // A count of 0 is met by the first read, whatever its size.
        QTest::newRow("count 0: first bytes complete") << "count" << QByteArray() << 0 << 0 << 2000 << L{"Z"}
                                                       << QByteArray("Z");
        QTest::newRow("count: short answer is empty") << "count" << QByteArray() << 10 << 0 << 300 << L{"ABC"}
                                                      << QByteArray();
        // The length byte sits at index 1 and holds 5. The 8 bytes that arrive cover those 5 plus
        // the 3 additional ones.
        QTest::newRow("length byte 1 + 3") << "length" << QByteArray() << 1 << 3 << 2000
                                           << L{QByteArray("\x02\x05" "abcdef")} << QByteArray("\x02\x05" "abcdef");
        // The first read brings only the byte before the length byte, so the size is not known
        // until the second read.
        QTest::newRow("length byte arrives in a later read")
            << "length" << QByteArray() << 1 << 3 << 2000 << L{"\x02", "\x05" "ab", "cdef"}
            << QByteArray("\x02\x05" "abcdef");
        QTest::newRow("length byte: surplus stays") << "length" << QByteArray() << 1 << 3 << 2000
                                                    << L{"\x02\x05" "abcdefgh"} << QByteArray("\x02\x05" "abcdefgh");
        // A length of 0 with 0 additional bytes is met as soon as the length byte at index 0 is
        // there; the Q that came with it stays in the answer.
        QTest::newRow("length byte 0 + 0") << "length" << QByteArray() << 0 << 0 << 2000
                                           << L{QByteArray("\x00Q", 2)} << QByteArray("\x00Q", 2);
        // The length byte asks for 9 plus 3, but only 5 bytes come, so the answer is empty after
        // 300 ms.
        QTest::newRow("length byte: short answer is empty")
            << "length" << QByteArray() << 1 << 3 << 300 << L{"\x02\x09" "abc"} << QByteArray();
    }
    void exchange()
    {
        QFETCH(QString, form);
        QFETCH(QByteArray, terminator);
        QFETCH(int, count);
        QFETCH(int, additional);
        QFETCH(int, timeout);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QByteArray, answer);

        tPtyPeer peer;
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        const QByteArray command("SET.IDN?\r");
        peer.Run(AnswerScript(command, chunks));
        QByteArray got;
        // Each form passes its numbers with the types of its overload: a uint32 count, or a uint8
        // index and a uint8 additional count.
        if (form == QLatin1String("terminator"))
            got = device.SendCommand(command, terminator, static_cast<std::uint16_t>(timeout));
        else if (form == QLatin1String("count"))
            got = device.SendCommand(command, static_cast<std::uint32_t>(count), static_cast<std::uint16_t>(timeout));
        else
            got = device.SendCommand(command, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(additional),
                                     static_cast<std::uint16_t>(timeout));
        QVERIFY(peer.Finish());
        // The command reached the peer unchanged, with nothing else after it.
        QCOMPARE(peer.Received(), command);
        QCOMPARE(got, answer);
    }

    // Why an exchange came back empty, as the command line reports it.
    void failureReason_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks"); // sent after the command, 40 ms apart
        QTest::addColumn<bool>("close");                // then the instrument goes away
        QTest::addColumn<int>("failure");
        using L = QList<QByteArray>;
        QTest::newRow("complete") << L{"OK\r"} << false << int(tExchangeResult::Answered);
        QTest::newRow("silent") << L{} << false << int(tExchangeResult::NoAnswer);
        QTest::newRow("half an answer") << L{"O"} << false << int(tExchangeResult::Incomplete);
        // The master is closed right after the command is read, so the port sees a hang-up.
        QTest::newRow("hung up at once") << L{} << true << int(tExchangeResult::HungUp);
        // A peer that sends without end: the exchange ends at the bound, not at the time-out.
        QTest::newRow("endless answer") << L(8, QByteArray(1024, 'A')) << false << int(tExchangeResult::TooLong);
    }
    void failureReason()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, close);
        QFETCH(int, failure);
        tPtyPeer peer;
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        // 4096 bytes is the limit for a text answer; the endless row's eight 1024-byte chunks
        // without a terminator exceed it.
        device.SetMaxTextAnswerBytes(4096);
        QList<tPtyPeer::tStep> steps = AnswerScript("SET.IDN?\r", chunks);
        if (close)
            steps << tPtyPeer::CloseMaster();
        peer.Run(steps);
        // Rows that can only end by the time-out get 500 ms. The others get 20 s, so they have to
        // end by their own cause long before it.
        const std::uint16_t timeout = failure == int(tExchangeResult::NoAnswer) ||
                                              failure == int(tExchangeResult::Incomplete)
                                          ? 500
                                          : 20000;
        const QByteArray answer = device.SendCommand("SET.IDN?\r", QByteArray("\r"), timeout);
        QCOMPARE(int(device.LastResult()), failure);
        // Only an Answered exchange returns bytes.
        QCOMPARE(answer.isEmpty(), failure != int(tExchangeResult::Answered));
        QVERIFY(peer.Finish());
    }

    void writeFailureIsTold()
    {
        tSynchronousSerialDevice device = MakeDevice(999); // maps to no device
        QVERIFY(device.SendCommand("INFO.SN?\r", QByteArray("\r"), 5000).isEmpty());
        // A port that cannot be opened fails the write, and LastResult reports it.
        QCOMPARE(device.LastResult(), tExchangeResult::WriteFailed);
    }

    void flushEndsOnAnEndlessStream()
    {
        // A peer that never stops sending must not keep the flush going for ever.
        tPtyPeer peer;
        const int number = Publish(peer);
        tCOMPort port(number, 115200, 8, tStopBits::One, tParity::None, false);
        QVERIFY(port.Connect());
        // Shared with the sender thread, which stops once the flag is set.
        std::atomic<bool> stop = false;
        // Never blocked in a write: once the flush has returned nobody reads, and a full line would hold the sender
        // (and the test) for ever.
        QVERIFY(::fcntl(peer.Master(), F_SETFL, ::fcntl(peer.Master(), F_GETFL) | O_NONBLOCK) == 0);
        std::thread sender([&] {
            const QByteArray block(4096, 'x');
            while (!stop)
            {
                pollfd wait{peer.Master(), POLLOUT, 0};
                // Polls for room in 100 ms steps, so the stop flag is checked at least that often.
                if (::poll(&wait, 1, 100) > 0)
                    (void)!::write(peer.Master(), block.constData(), block.size());
            }
        });
        port.FlushInBuffer(); // returns
        stop = true;
        // The sender is joined before the peer and the port go out of scope, because it uses the
        // master handle.
        sender.join();
    }

    void timeoutGivesEmptyAnswer()
    {
        tPtyPeer peer; // silent instrument
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        const tTickCount start = GetTickCount32();
        QVERIFY(device.SendCommand("INFO.SN?\r", QByteArray("\r"), 300).isEmpty());
        const tTickCount took = TicksSince(start);
        // The exchange must not end before the 300 ms time-out (with a 10 ms margin for the tick
        // counter), nor long after it.
        QVERIFY2(took >= 290 && took < 3000, qPrintable(QString::number(took)));
    }

    void writeFailureReturnsAtOnce()
    {
        tSynchronousSerialDevice device = MakeDevice(999); // maps to no device
        const tTickCount start = GetTickCount32();
        QVERIFY(device.SendCommand("INFO.SN?\r", QByteArray("\r"), 5000).isEmpty());
        // A failed write ends the exchange without waiting out the 5000 ms.
        QVERIFY(TicksSince(start) < 1000);
        QVERIFY(!device.COMPort().LastError().isEmpty());
    }

    void lateAnswerBecomesHeadOfNext()
    {
        tPtyPeer peer;
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        // The script reads A?, waits for Go, sends LATE, signals, reads B?, waits for Go, sends
        // NEXT and reads C?.
        peer.Run({tPtyPeer::ExpectBytes("A?\r"), tPtyPeer::AwaitGo(), tPtyPeer::SendBytes("LATE\r"),
                  tPtyPeer::SignalTest(), tPtyPeer::ExpectBytes("B?\r"), tPtyPeer::AwaitGo(),
                  tPtyPeer::SendBytes("NEXT\r"), tPtyPeer::ExpectBytes("C?\r")});
        // The peer holds its answer back until Go, so A? times out empty after 200 ms.
        QVERIFY(device.SendCommand("A?\r", QByteArray("\r"), 200).isEmpty());
        peer.Go();
        QVERIFY(peer.WaitSignal()); // the late answer is on its way
        // LATE was already waiting when B? went out, and it comes back as B's answer instead of
        // being dropped.
        QCOMPARE(device.SendCommand("B?\r", QByteArray("\r"), 2000), QByteArray("LATE"));
        peer.Go();
        // NEXT is sent only after this Go, so it answers C?.
        QCOMPARE(device.SendCommand("C?\r", QByteArray("\r"), 2000), QByteArray("NEXT"));
        QVERIFY(peer.Finish());
    }

    void progress_data()
    {
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("reads");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<tProgressCalls>("calls");
        QTest::addColumn<int>("answerSize");
        // Steps of 32 against reads of 40: 40, 80 and 120 each pass a new multiple of 32, so every
        // read reports. The final call repeats the total, and the 20 surplus bytes stay in the
        // answer.
        QTest::newRow("reads of 40, steps of 32") << 100 << 32 << QList<int>{40, 40, 40} << 2000
                                                  << tProgressCalls{{40, 100}, {80, 100}, {120, 100}, {120, 100}}
                                                  << 120;
        // A step of 0 turns off the reports in between.
        QTest::newRow("no step size: only the final call") << 100 << 0 << QList<int>{100} << 2000
                                                           << tProgressCalls{{100, 100}} << 100;
        // One read of 100 bytes passes ten steps of 10 but is reported once, followed by the final
        // call.
        QTest::newRow("a read crossing several steps reports once")
            << 100 << 10 << QList<int>{100} << 2000 << tProgressCalls{{100, 100}, {100, 100}} << 100;
        // Half the bytes arrive, then the 300 ms time-out runs out. The one report stands, there
        // is no final call, and the answer is empty.
        QTest::newRow("time-out: no final call") << 100 << 10 << QList<int>{50} << 300 << tProgressCalls{{50, 100}}
                                                 << 0;
    }
    void progress()
    {
        QFETCH(int, expected);
        QFETCH(int, step);
        QFETCH(QList<int>, reads);
        QFETCH(int, timeout);
        QFETCH(tProgressCalls, calls);
        QFETCH(int, answerSize);

        tPtyPeer peer;
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        // The next block is sent once the progress report of the one before has run: one read per block.
        QList<tPtyPeer::tStep> steps{tPtyPeer::ExpectBytes("LOG.DATA?\r")};
        for (qsizetype i = 0; i < reads.size(); ++i)
        {
            if (i > 0)
                steps << tPtyPeer::AwaitGo();
            // Block i is filled with 'a' + i, so the blocks differ.
            steps << tPtyPeer::SendBytes(QByteArray(reads.at(i), char('a' + i)));
        }
        peer.Run(steps);
        tProgressCalls got;
        // The arguments are the command, the expected byte count, the time-out, a restart flag of
        // false, the progress callback and the step size.
        const QByteArray answer =
            device.SendCommand("LOG.DATA?\r", static_cast<std::uint32_t>(expected), static_cast<std::uint16_t>(timeout),
                               false,
                               [&](std::uint32_t pReceived, std::uint32_t pExpected) {
                                   got.append({pReceived, pExpected});
                                   // Calling Go from inside the callback lets the peer send its
                                   // next block; a Go with no Await left only raises the counter.
                                   peer.Go();
                               },
                               static_cast<std::uint32_t>(step));
        QVERIFY(peer.Finish());
        QCOMPARE(got, calls);
        QCOMPARE(answer.size(), answerSize);
    }

    void restartBoundsTheSilence_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<int>("answerSize");
        QTest::newRow("restart after bytes: slow transfer succeeds") << true << 100;
        QTest::newRow("no restart: the whole transfer is bounded") << false << 0;
    }
    void restartBoundsTheSilence()
    {
        QFETCH(bool, restart);
        QFETCH(int, answerSize);
        tPtyPeer peer;
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        // Ten blocks 80 ms apart: 800 ms in all, no gap near the 500 ms time-out.
        QList<tPtyPeer::tStep> steps{tPtyPeer::ExpectBytes("FW\r")};
        for (int i = 0; i < 10; ++i)
            steps << tPtyPeer::PauseMs(80) << tPtyPeer::SendBytes(QByteArray(10, 'b'));
        peer.Run(steps);
        // 100 bytes are expected with a 500 ms time-out. With restart the time-out counts from the
        // last bytes received, so no 80 ms gap reaches it. Without restart, the 800 ms transfer
        // runs past the limit.
        const QByteArray answer = device.SendCommand("FW\r", 100, 500, restart, {}, 0);
        QVERIFY(peer.Finish());
        QCOMPARE(answer.size(), answerSize);
    }

    void vanishingInstrument_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("silent, then gone") << QByteArray();
        // 50 of the 100 bytes asked for arrive before the hang-up.
        QTest::newRow("half an answer, then gone") << QByteArray(50, 'h');
    }
    void vanishingInstrument()
    {
        QFETCH(QByteArray, before);
        tPtyPeer peer;
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        QList<tPtyPeer::tStep> steps{tPtyPeer::ExpectBytes("LOG?\r")};
        if (!before.isEmpty())
            steps << tPtyPeer::SendBytes(before) << tPtyPeer::PauseMs(50);
        // Closing the master is the instrument going away; the program's end sees a hang-up.
        steps << tPtyPeer::CloseMaster();
        peer.Run(steps);
        const tTickCount start = GetTickCount32();
        // 100 bytes are asked for with 10 s to wait; the hang-up must end the wait long before
        // that.
        QVERIFY(device.SendCommand("LOG?\r", 100, 10000).isEmpty());
        QVERIFY2(TicksSince(start) < 3000, "the wait must end when the instrument is gone, not at the time-out");
        QVERIFY(peer.Finish());
        // Still holding the handle; every later exchange fails at once.
        QVERIFY(device.COMPort().IsConnected());
        // The next exchange on the hung-up handle also fails at once, so the total stays under 4 s
        // against its 5 s time-out.
        QVERIFY(device.SendCommand("X\r", QByteArray("\r"), 5000).isEmpty());
        QVERIFY(TicksSince(start) < 4000);
        device.Disconnect();
        // With the master closed, the slave cannot be opened again, so a new Connect fails.
        QVERIFY(!device.Connect());
    }

    // Why an exchange came back empty, for the device layer (a silent instrument is told from a refusal) and the log.
    void exchangeResult_data()
    {
        QTest::addColumn<QList<tPtyPeer::tStep>>("after");
        QTest::addColumn<int>("result");
        QTest::newRow("answered") << QList<tPtyPeer::tStep>{tPtyPeer::SendBytes("OK\r")}
                                  << int(tExchangeResult::Answered);
        QTest::newRow("silent") << QList<tPtyPeer::tStep>{} << int(tExchangeResult::NoAnswer);
        QTest::newRow("half an answer") << QList<tPtyPeer::tStep>{tPtyPeer::SendBytes("O")}
                                        << int(tExchangeResult::Incomplete);
        QTest::newRow("gone") << QList<tPtyPeer::tStep>{tPtyPeer::CloseMaster()} << int(tExchangeResult::HungUp);
    }
    void exchangeResult()
    {
        QFETCH(QList<tPtyPeer::tStep>, after);
        QFETCH(int, result);
        tPtyPeer peer;
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        // The Expect of the command common to every row is put in front of each row's steps.
        peer.Run(QList<tPtyPeer::tStep>{tPtyPeer::ExpectBytes("Q?\r")} + after);
        // The answer itself is not checked; only LastResult is.
        device.SendCommand("Q?\r", QByteArray("\r"), 300);
        QVERIFY(peer.Finish());
        QCOMPARE(int(device.LastResult()), result);
    }

    // While it waits, an exchange hands the thread to its keep-alive now and then (a window repaints there); a
    // command asked for from inside the keep-alive must not go into the running exchange.
    void silentExchangeRunsKeepAlive()
    {
        tPtyPeer peer; // silent instrument
        const int number = Publish(peer);
        tSynchronousSerialDevice device = MakeDevice(number);
        peer.Run({tPtyPeer::ExpectBytes("INFO.SN?\r")});
        int calls = 0;
        // "unset" and Answered are sentinels that the nested call must overwrite for the checks
        // below to pass.
        QByteArray nestedAnswer = "unset";
        tExchangeResult nestedResult = tExchangeResult::Answered;
        // Install returns the handler it replaces, which is put back after the exchange.
        const auto previous = tWaitKeepAlive::Install([&] {
            // Only the first keep-alive call sends a command; later calls only count.
            if (++calls == 1) {
                nestedAnswer = device.SendCommand("NESTED?\r", QByteArray("\r"), 300);
                nestedResult = device.LastResult();
            }
        });
        QVERIFY(device.SendCommand("INFO.SN?\r", QByteArray("\r"), 300).isEmpty());
        tWaitKeepAlive::Install(previous);
        QVERIFY(calls >= 1);
        QVERIFY(nestedAnswer.isEmpty());
        // The nested command was refused as Busy and returned nothing.
        QCOMPARE(nestedResult, tExchangeResult::Busy);
        // The outer exchange keeps its own result, NoAnswer, despite the nested refusal.
        QCOMPARE(device.LastResult(), tExchangeResult::NoAnswer);
        QVERIFY(peer.Finish());
    }

    void ansiStrings()
    {
        // The length is given explicitly so the embedded NUL does not end the string; every byte,
        // the NUL and the high byte included, must pass both ways unchanged.
        const std::string text("A\0\xe4\r", 4);
        const QByteArray bytes = tSynchronousSerialDevice::AnsiStringToByteArray(text);
        QCOMPARE(bytes, QByteArray("A\0\xe4\r", 4));
        QCOMPARE(tSynchronousSerialDevice::ByteArrayToAnsiString(bytes), text);
    }

    // ---- port numbers ----

    void fixedMapping_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("device");
        // Three fixed blocks of 32: 1–32 map to ttyS0–31, 33–64 to ttyUSB0–31 and 65–96 to
        // ttyACM0–31. 97 and anything below 1 map to nothing.
        QTest::newRow("COM1") << 1 << "/dev/ttyS0";
        QTest::newRow("COM32") << 32 << "/dev/ttyS31";
        QTest::newRow("COM33") << 33 << "/dev/ttyUSB0";
        QTest::newRow("COM64") << 64 << "/dev/ttyUSB31";
        QTest::newRow("COM65") << 65 << "/dev/ttyACM0";
        QTest::newRow("COM96") << 96 << "/dev/ttyACM31";
        QTest::newRow("COM97") << 97 << "";
        QTest::newRow("COM0") << 0 << "";
        QTest::newRow("negative") << -3 << "";
    }
    void fixedMapping()
    {
        QFETCH(int, number);
        QFETCH(QString, device);
        QCOMPARE(DevicePathForPortNumber(number), device);
        // The reverse look-up is checked only where a device exists for the number.
        if (!device.isEmpty())
            QCOMPARE(PortNumberForDevicePath(device), number);
    }

    void publishedPortsAndList()
    {
        // Fresh port folders, so the list holds only what this test publishes.
        QTemporaryDir runtime;
        QTemporaryDir home;
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("HOME", QFile::encodeName(home.path()));
        // Sets both variables back on every way out, so later slots see initTestCase's folders
        // again.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
            qputenv("HOME", oldHome);
        });

        tPtyPeer a, b, c;
        // A plain file that is linked as com250 and then deleted, which leaves a dangling link.
        const QString gone = runtime.path() + QStringLiteral("/gone");
        QVERIFY(QFile(gone).open(QIODevice::WriteOnly));
        // UserPortFolders lists the runtime folder first and the home folder second.
        const QString runtimePorts = UserPortFolders().at(0);
        const QString homePorts = UserPortFolders().at(1);
        QCOMPARE(homePorts, home.path() + QStringLiteral("/.config/velk-qvt/ports"));
        QVERIFY(QDir().mkpath(runtimePorts) && QDir().mkpath(homePorts));
        QVERIFY(QFile::link(a.SlavePath(), runtimePorts + "/com7"));    // before the fixed /dev/ttyS6
        QVERIFY(QFile::link(b.SlavePath(), runtimePorts + "/com300"));
        QVERIFY(QFile::link(c.SlavePath(), homePorts + "/com300"));     // hidden by the runtime folder
        QVERIFY(QFile::link(c.SlavePath(), homePorts + "/com150"));
        QVERIFY(QFile::link(gone, runtimePorts + "/com250"));
        QVERIFY(QFile::link(a.SlavePath(), runtimePorts + "/comX"));    // not a port name
        QVERIFY(QFile::remove(gone));                                   // com250 now dangles

        // Published links win over the fixed block (com7 instead of /dev/ttyS6), com300 in the
        // runtime folder hides the one in the home folder, and a dangling link gives an empty
        // path.
        QCOMPARE(DevicePathForPortNumber(7), a.SlavePath());
        QCOMPARE(DevicePathForPortNumber(300), b.SlavePath());
        QCOMPARE(DevicePathForPortNumber(150), c.SlavePath());
        QCOMPARE(DevicePathForPortNumber(250), QString());
        QCOMPARE(PortNumberForDevicePath(a.SlavePath()), 7);
        QCOMPARE(PortNumberForDevicePath(b.SlavePath()), 300);
        QCOMPARE(PortNumberForDevicePath(c.SlavePath()), 150);
        // An unknown path gives port number 0.
        QCOMPARE(PortNumberForDevicePath(QStringLiteral("/dev/no-such-port")), 0);

        // ListComPorts must be sorted by strictly rising number, name each port COM<number>, list
        // only devices that exist, and end each friendly name with the device path in parentheses.
        const QList<tComProperties> ports = ListComPorts();
        QList<int> published;
        for (qsizetype i = 0; i < ports.size(); ++i)
        {
            if (i > 0)
                QVERIFY(ports.at(i - 1).Number < ports.at(i).Number);
            const tComProperties &port = ports.at(i);
            QCOMPARE(port.Port, QStringLiteral("COM%1").arg(port.Number));
            QVERIFY(QFileInfo::exists(port.DevicePath));
            QVERIFY(port.FriendlyName.endsWith(QStringLiteral(" (%1)").arg(port.DevicePath)));
            // The PTY entries are the published ones; real serial ports of the machine may show up
            // beside them.
            if (port.DeviceRoot == QLatin1String("PTY"))
                published << port.Number;
        }
        // Only 7, 150 and 300 are listed: the dangling 250, the hidden home com300 and comX are
        // left out.
        QCOMPARE(published, (QList<int>{7, 150, 300}));
        const auto com7 = std::find_if(ports.cbegin(), ports.cend(), [](const auto &p) { return p.Number == 7; });
        // A pty's friendly name is the word Pseudoterminal followed by its path.
        QCOMPARE(com7->FriendlyName, QStringLiteral("Pseudoterminal (%1)").arg(a.SlavePath()));
        QCOMPARE(com7->DevicePath, a.SlavePath());
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which is enough for QTRY's event processing
// without a GUI.
QTEST_GUILESS_MAIN(TestSerial)
#include "TestSerial.moc"

#pragma once

// The program as a person runs it, for the tests that end it from outside: on an X server of the test's own with a
// window manager, against the mocked BlueZ on a private bus (tests/hardware/bluetooth/bluez/BluezMock.h, started by
// the test) or its simulated instruments on the virtual radio (--simulate), with a simulated Tesmo of its own
// (velk-qvt-sim) where a case needs one, and driven from the keyboard and mouse through the X server.

#include "tests/support/TestDisplay.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <thread>

// Reads a process's standard error into pSeen until pText stands there after pFrom; false when the process ends or
// stays silent for pTimeoutMs.
bool WaitForOutput(QProcess &pProcess, QByteArray &pSeen, const QByteArray &pText, int pTimeoutMs, qsizetype pFrom = 0);

class tProgramRun
{
public:
    // The program's end may take this long on a loaded machine before a test calls it a hang; the time it took is
    // printed, and on an idle machine it stays within the second the program promises.
    static constexpr int cEndLimitMs = 5000;

    tTestDisplay Display;
    QTemporaryDir Home;
    QProcess Program;
    QProcess Tesmo;
    QString BusName;
    QByteArray Log;
    QByteArray StartWindow;
    QByteArray Monitor;
    // The simulated Tesmo's pseudo-terminal, once it serves.
    QString TesmoDevice;

    ~tProgramRun();

    // pProgram on a display of its own; with pSimulated, its simulated instruments on the virtual radio
    // (--simulate), else the mocked BlueZ, whose agent call is pointed at it.
    bool Start(const QString &pProgram, bool pSimulated = false);
    // A simulated Tesmo (pSimulator, its arguments after "tesmo") published as COM1 in the program's port folder, so
    // that the connection dialog offers it first. Before Start's dialogs list the ports.
    bool StartTesmo(const QString &pSimulator, const QStringList &pArguments);

    // From the start window (its first family, HTM4400, focused) the wireless monitor opens and lists the first
    // instrument in its first row; then OK (the configuration window's frame connects and pairs), or the row's
    // menu item "Pairing herstellen" (pFromMenu).
    bool StartPairing(bool pFromMenu);
    // True once the pairing's prompt is up: told in the program's log, and the active window.
    bool WaitForPrompt(qsizetype pSeen);
    // Escape on the wireless monitor, once it is the active window again; true once it has gone.
    bool CloseMonitor();

    // HTM4100 in the start window, OK in the connection dialog on its first port (the simulated Tesmo).
    bool ConnectTesmo();
    // Whether the program holds the simulated Tesmo's port open.
    bool HoldsTesmoPort() const;
    // Whether the simulated Tesmo's port is in the terminal's exclusive mode.
    bool TesmoPortExclusive() const;
    // In the Tesmo's configuration window, the Logger page and the last log of its choice (its download starts).
    bool DownloadLastLog();

    // Ends the program by a terminate ("terminate") or by ending its X server ("display lost"); the milliseconds
    // until it had gone (printed), -1 when it was still there after cEndLimitMs. Its standard error is read into Log.
    qint64 End(const QString &pHow);

    // The X server tells no other client when a window comes or goes: it is looked at now and then, as a person
    // looks at the screen. False after 30 s.
    template <class F>
    static bool WaitFor(F pCondition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!pCondition()) {
            if (waited.elapsed() > 30000)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

private:
    bool FindStartWindow();
    // A window of the program's on screen that is none of pKnown (a menu, a box); empty after 30 s.
    QByteArray NewWindow(const QList<QByteArray> &pKnown);
    // A visible window of the program named pName; empty after 30 s.
    QByteArray WindowNamed(const QString &pName);
};

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// An X server of a test's own (Xvfb) with a window manager on it (openbox), to run windows as a person sees them,
// and xdotool to type into them. Both programs end with this object, and with the test program however it ends.
class tTestDisplay
{
public:
    tTestDisplay() = default;
    ~tTestDisplay() { Stop(); }
    tTestDisplay(const tTestDisplay &) = delete;
    tTestDisplay &operator=(const tTestDisplay &) = delete;

    // Starts the server on a display number it picks itself and the window manager on it; an empty text on success,
    // else what is missing or failed (a test skips then).
    QString Start();
    void Stop();

    // ":N", the value of DISPLAY for a program on this server.
    QString Name() const { return mName; }
    // Makes this display the test program's own (DISPLAY, and the xcb platform for its application object).
    void MakeCurrent() const;
    // Ends the server at once, as a display that goes away under its programs.
    void KillServer();

    // Runs xdotool with pArguments (written as on a command line) on this display and returns what it printed.
    QByteArray XDoTool(const QString &pArguments) const;

private:
    QProcess mServer;
    QProcess mWindowManager;
    QString mName;
};

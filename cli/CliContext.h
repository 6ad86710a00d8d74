#pragma once

#include "cli/CliArguments.h"

#include <QString>

#include <memory>

class iLogDownload;
class tCliTesmo;
class tCliVorla;
class tSimulation;

// What a command runs with: its parsed words, the simulated instruments of --simulate and the instrument named by
// DEVICE, opened on first use.
class tCliContext
{
public:
    tCliContext(const QString &pCommandName, tCliArguments pArguments);
    ~tCliContext();

    const QString &CommandName() const { return mCommandName; }
    const tCliArguments &Arguments() const { return mArguments; }
    const QStringList &Positional() const { return mArguments.Positional(); }

    // The exit status of a command that completed: 0, or what its result says to a script (a test program's
    // verdict).
    int ExitStatus() const { return mExitStatus; }
    void SetExitStatus(int pStatus) { mExitStatus = pStatus; }

    // Starts the simulated instruments when --simulate is given (before any port is listed or opened).
    void StartSimulation();
    // The port of the simulated Tesmo, 0 without --simulate.
    int SimulatedTesmoPort() const;

    // Checks DEVICE (eCliUsageError for a wrong one, before anything is sent) and tells whether it names a Vorla
    // instrument (--address with --family) rather than a Tesmo (--port, or the simulated one).
    bool IsVorla();
    // The Tesmo named by --port (with --simulate and no DEVICE: the simulated one). A Vorla DEVICE or none at all
    // raises eCliUsageError.
    tCliTesmo &Tesmo();
    // The Vorla or VorlaSF6 named by --address and --family. A Tesmo DEVICE raises eCliUsageError.
    tCliVorla &Vorla();
    // The log download of the DEVICE's family, the one the logger page runs (opens the instrument).
    iLogDownload &LogDownload();

    // Runs pAction with the DEVICE's instrument: tCliTesmo or tCliVorla.
    template <class tAction>
    decltype(auto) WithDevice(tAction &&pAction)
    {
        if (IsVorla())
            return pAction(Vorla());
        return pAction(Tesmo());
    }

private:
    QString mCommandName;
    tCliArguments mArguments;
    int mExitStatus = 0;
    std::unique_ptr<tSimulation> mSimulation;
    std::unique_ptr<tCliTesmo> mTesmo;
    std::unique_ptr<tCliVorla> mVorla;
    std::unique_ptr<iLogDownload> mLogDownload;
};

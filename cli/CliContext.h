#pragma once

#include "cli/CliArguments.h"

#include <QString>

#include <memory>

class tCliTesmo;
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

    // Starts the simulated instruments when --simulate is given (before any port is listed or opened).
    void StartSimulation();
    // The port of the simulated Tesmo, 0 without --simulate.
    int SimulatedTesmoPort() const;

    // The Tesmo named by --port (with --simulate and no DEVICE: the simulated one). A Vorla DEVICE or none at all
    // raises eCliUsageError.
    tCliTesmo &Tesmo();

private:
    QString mCommandName;
    tCliArguments mArguments;
    std::unique_ptr<tSimulation> mSimulation;
    std::unique_ptr<tCliTesmo> mTesmo;
};

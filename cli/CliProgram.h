#pragma once

#include <QStringList>

// velk-qvt-cli: the instruments' readout, settings and log download without windows, for scripts and test benches.
//   velk-qvt-cli COMMAND [DEVICE] [ARGUMENTS] [OPTIONS]
// Exit status: 0 done, 1 the instrument, its link or a file failed, 2 the command line is wrong, 3 and 4 a test
// program failed or stayed undetermined, 128 + N ended by
// signal N (interrupt, terminate, hang-up, broken pipe: CliInterrupt::Install).
class tCliProgram
{
public:
    static constexpr int cExitFailure = 1;
    static constexpr int cExitUsage = 2;
    // A test program's verdict: failed, and undetermined (or cancelled).
    static constexpr int cExitTestFailed = 3;
    static constexpr int cExitTestUndetermined = 4;

    // Runs the command of pArguments (the program name first); returns the exit status.
    static int Run(const QStringList &pArguments);

    // The help texts.
    static QString ProgramHelp();
};

#pragma once

#include "cli/CliArguments.h"

#include <QList>
#include <QString>

#include <functional>

class tCliContext;

// One command of velk-qvt-cli: its name, its words and options for the help, and what it does. A command's Run
// writes its result to standard output and raises on failure (eCliUsageError: exit 2, any other eException: 1).
struct tCliCommand
{
    QString Name;
    QString Arguments;          // "NAME VALUE", as shown in the usage line
    QString Summary;            // one line for the command list
    QString Details;            // further help text, may be several lines
    QList<tCliOption> Options;  // the command's own options
    int MinArguments = 0;
    int MaxArguments = 0;
    bool UsesDevice = false;    // takes DEVICE (--port, or --address with --family)
    bool SeveralDevices = false; // DEVICE may name several instruments (the device options repeated)
    std::function<void(tCliContext &pContext)> Run;
};

// The command groups, one source file each.
QList<tCliCommand> PortCommands();     // ports, scan
QList<tCliCommand> InfoCommands();     // info
QList<tCliCommand> SettingCommands();  // get, set
QList<tCliCommand> LoggerCommands();   // logs, start-log, stop-log, clear-last, clear-all
QList<tCliCommand> DownloadCommands(); // download
QList<tCliCommand> ArchiveCommands();  // archive
QList<tCliCommand> WatchCommands();    // watch
QList<tCliCommand> ProfileCommands();  // profile
QList<tCliCommand> ReportCommands();   // report
QList<tCliCommand> RegisterCommands(); // register
QList<tCliCommand> TestCommands();     // test
QList<tCliCommand> CalibrateCommands(); // calibrate

// Every command in the order of the help.
QList<tCliCommand> CliCommands();

#include "cli/CliCommand.h"

QList<tCliCommand> CliCommands()
{
    return PortCommands() + InfoCommands() + SettingCommands() + ProfileCommands() + LoggerCommands() +
           DownloadCommands() + WatchCommands() + ArchiveCommands() + ReportCommands() + TestCommands() + CalibrateCommands() +
           RegisterCommands();
}

#include "cli/CliCommand.h"

QList<tCliCommand> CliCommands()
{
    return PortCommands() + InfoCommands() + SettingCommands() + LoggerCommands() + DownloadCommands() + ArchiveCommands() +
           ReportCommands();
}

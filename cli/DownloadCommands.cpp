// download: a log's header and values, as the logger page's CSV export writes them.

#include "cli/CliCommand.h"

QList<tCliCommand> DownloadCommands()
{
    return {};
}

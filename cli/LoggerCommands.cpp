// logs, start-log, stop-log, clear-last, clear-all: the data logger.

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/CliSettings.h"
#include "cli/CliTesmo.h"
#include "cli/CliUsageError.h"

namespace {
void Logs(tCliContext &pContext)
{
    tCliTesmo &tesmo = pContext.Tesmo();
    bool running = false;
    QList<std::pair<QString, QString>> lines;
    tesmo.Call([&](tTesmo &d) {
        lines.append({QStringLiteral("Logs"), QString::number(d.GetLogCount())});
        lines.append({QStringLiteral("Memory used (%)"), QString::number(d.GetLogMemoryUsage())});
        bool durationOn = false, autoStartOn = false;
        int interval = 0, hours = 0, minutes = 0, seconds = 0;
        tDateTime autoStart = 0;
        d.GetLogSettings(running, interval, durationOn, autoStartOn, hours, minutes, seconds, autoStart);
        lines.append({QStringLiteral("Logging"), running ? QStringLiteral("running") : QStringLiteral("stopped")});
    });
    // The logger settings as "get" shows them.
    for (const QString &name : {QStringLiteral("log-interval"), QStringLiteral("log-duration"),
                               QStringLiteral("log-auto-start")})
        lines.append({name, tCliSetting::Find(name).Get(tesmo)});
    tCliOutput::Fields(lines);
}

tCliCommand Action(const QString &pName, const QString &pSummary, void (tTesmo::*pAction)(), bool pConfirm)
{
    tCliCommand command;
    command.Name = pName;
    command.Summary = pSummary;
    command.UsesDevice = true;
    if (pConfirm) {
        command.Options = {{QStringLiteral("yes"), {}, QStringLiteral("really delete (required)")}};
        command.Details = QStringLiteral("Deleted logs cannot be brought back; the command runs only with --yes.");
    }
    command.Run = [=](tCliContext &pContext) {
        if (pConfirm && !pContext.Arguments().IsSet(QStringLiteral("yes")))
            throw eCliUsageError(QStringLiteral("%1 deletes logs for good: add --yes to go ahead").arg(pName));
        pContext.Tesmo().Call([&](tTesmo &d) { (d.*pAction)(); });
    };
    return command;
}
}

QList<tCliCommand> LoggerCommands()
{
    tCliCommand logs;
    logs.Name = QStringLiteral("logs");
    logs.Summary = QStringLiteral("show the number of logs, the memory use and the logger settings");
    logs.UsesDevice = true;
    logs.Run = Logs;
    return {logs,
            Action(QStringLiteral("start-log"), QStringLiteral("start logging"), &tTesmo::StartLog, false),
            Action(QStringLiteral("stop-log"), QStringLiteral("stop logging"), &tTesmo::StopLog, false),
            Action(QStringLiteral("clear-last"), QStringLiteral("delete the last log (needs --yes)"),
                   &tTesmo::ClearLastLog, true),
            Action(QStringLiteral("clear-all"), QStringLiteral("delete every log (needs --yes)"),
                   &tTesmo::ClearAllLogs, true)};
}

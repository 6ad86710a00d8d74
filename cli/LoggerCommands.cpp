// logs, start-log, stop-log, clear-last, clear-all: the data logger.

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/CliSettings.h"
#include "cli/CliTesmo.h"
#include "cli/CliVorla.h"
#include "cli/CliUsageError.h"
#include "cli/CliValues.h"
#include "cli/CliText.h"

namespace {
template <class tCli>
void Logs(tCli &pInstrument)
{
    bool running = false;
    QList<std::pair<QString, QString>> lines;
    pInstrument.Call([&](auto &d) {
        lines.append({CliText::tr("Logs"), QString::number(d.GetLogCount())});
        lines.append({CliText::tr("Memory used (%)"), QString::number(d.GetLogMemoryUsage())});
        bool durationOn = false, autoStartOn = false;
        int interval = 0, hours = 0, minutes = 0, seconds = 0;
        tDateTime autoStart = 0;
        d.GetLogSettings(running, interval, durationOn, autoStartOn, hours, minutes, seconds, autoStart);
        lines.append({CliText::tr("Logging"), running ? CliText::tr("running") : CliText::tr("stopped")});
        // The logger settings as "get" shows them, from the one answer just read.
        lines.append({QStringLiteral("log-interval"), QString::number(interval)});
        lines.append({QStringLiteral("log-duration"), tCliValues::LogDuration(durationOn, hours, minutes, seconds)});
        lines.append({QStringLiteral("log-auto-start"), tCliValues::LogAutoStart(autoStartOn, autoStart)});
    });
    tCliOutput::Fields(lines);
}

// The recording commands of both families' device classes.
enum class tLoggerAction { Start, Stop, ClearLast, ClearAll };

template <class tDevice>
void RunAction(tDevice &pDevice, tLoggerAction pAction)
{
    switch (pAction) {
    case tLoggerAction::Start: pDevice.StartLog(); break;
    case tLoggerAction::Stop: pDevice.StopLog(); break;
    case tLoggerAction::ClearLast: pDevice.ClearLastLog(); break;
    case tLoggerAction::ClearAll: pDevice.ClearAllLogs(); break;
    }
}

tCliCommand Action(const QString &pName, const QString &pSummary, tLoggerAction pAction, bool pConfirm)
{
    tCliCommand command;
    command.Name = pName;
    command.Summary = pSummary;
    command.UsesDevice = true;
    if (pConfirm) {
        command.Options = {{QStringLiteral("yes"), {}, CliText::tr("really delete (required)")}};
        command.Details = CliText::tr("Deleted logs cannot be brought back; the command runs only with --yes.");
    }
    command.Run = [=](tCliContext &pContext) {
        if (pConfirm && !pContext.Arguments().IsSet(QStringLiteral("yes")))
            throw eCliUsageError(CliText::tr("%1 deletes logs for good: add --yes to go ahead").arg(pName));
        pContext.WithDevice([&](auto &pInstrument) { pInstrument.Call([&](auto &d) { RunAction(d, pAction); }); });
    };
    return command;
}
}

QList<tCliCommand> LoggerCommands()
{
    tCliCommand logs;
    logs.Name = QStringLiteral("logs");
    logs.Summary = CliText::tr("show the number of logs, the memory use and the logger settings");
    logs.UsesDevice = true;
    logs.Run = [](tCliContext &pContext) { pContext.WithDevice([](auto &pInstrument) { Logs(pInstrument); }); };
    return {logs,
            Action(QStringLiteral("start-log"), CliText::tr("start logging"), tLoggerAction::Start, false),
            Action(QStringLiteral("stop-log"), CliText::tr("stop logging"), tLoggerAction::Stop, false),
            Action(QStringLiteral("clear-last"), CliText::tr("delete the last log (needs --yes)"),
                   tLoggerAction::ClearLast, true),
            Action(QStringLiteral("clear-all"), CliText::tr("delete every log (needs --yes)"),
                   tLoggerAction::ClearAll, true)};
}

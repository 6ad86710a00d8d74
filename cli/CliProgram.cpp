#include "cli/CliProgram.h"

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliInterrupt.h"
#include "cli/CliOutput.h"
#include "cli/CliOutputError.h"
#include "cli/CliUsageError.h"
#include "core/EndRequested.h"
#include "core/EndSignals.h"
#include "profiles/SettingValues.h"
#include "services/ProgramVersion.h"

#include <QCoreApplication>

#include <csignal>

namespace {
const QString cProgram = QStringLiteral("velk-qvt-cli");

QList<tCliOption> CommonOptions()
{
    return {
        {QStringLiteral("simulate"), {}, QStringLiteral("start the simulated instruments first (as velk-qvt --simulate)")},
        {QStringLiteral("curve"), QStringLiteral("FILE"),
         QStringLiteral("with --simulate: the simulated instruments' pressure follows the curve in FILE")},
        {QStringLiteral("help"), {}, QStringLiteral("show this help")},
    };
}

QList<tCliOption> DeviceOptions()
{
    return {
        {QStringLiteral("port"), QStringLiteral("N"), QStringLiteral("Tesmo (HTM4100) on COM port N")},
        {QStringLiteral("address"), QStringLiteral("AA:BB:CC:DD:EE:FF"),
         QStringLiteral("Vorla (HTM4400) or VorlaSF6 (RXD-700-M) with this Bluetooth address")},
        {QStringLiteral("family"), QStringLiteral("vorla|vorlasf6"), QStringLiteral("family of the Vorla instrument")},
        {QStringLiteral("accept-pairing"), QStringLiteral("NNNNNN"),
         QStringLiteral("confirm the pairing code the instrument shows without asking")},
    };
}

QList<tCliOption> OptionsOf(const tCliCommand &pCommand)
{
    QList<tCliOption> options = pCommand.Options;
    if (pCommand.UsesDevice) {
        QList<tCliOption> device = DeviceOptions();
        for (tCliOption &option : device)
            option.Repeatable = pCommand.SeveralDevices;
        options += device;
    }
    options += CommonOptions();
    return options;
}

QString CommandHelp(const tCliCommand &pCommand)
{
    QString text = QStringLiteral("Usage: %1 %2%3%4 [options]\n\n%5\n")
                       .arg(cProgram, pCommand.Name, pCommand.UsesDevice ? QStringLiteral(" DEVICE") : QString(),
                            pCommand.Arguments.isEmpty() ? QString() : u' ' + pCommand.Arguments, pCommand.Summary);
    if (!pCommand.Details.isEmpty())
        text += u'\n' + pCommand.Details + u'\n';
    if (pCommand.UsesDevice)
        text += QStringLiteral(
            "\nDEVICE is --port N (Tesmo), or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (Vorla families,\n"
            "over Bluetooth; \"scan\" lists them). A Vorla instrument is paired first: a classic one shows a code to\n"
            "compare, asked on the terminal or confirmed ahead with --accept-pairing NNNNNN; a Low Energy one is\n"
            "confirmed on connecting, unasked as in the program, or only when its code is the one --accept-pairing\n"
            "names.\n");
    text += QStringLiteral("\nOptions:\n");
    for (const tCliOption &option : OptionsOf(pCommand)) {
        const QString name = QStringLiteral("--") + option.Name +
                             (option.ValueName.isEmpty() ? QString() : u' ' + option.ValueName);
        text += QStringLiteral("  %1 %2\n").arg(name, -30).arg(option.Help);
    }
    return text;
}

const tCliCommand *FindCommand(const QList<tCliCommand> &pCommands, const QString &pName)
{
    for (const tCliCommand &command : pCommands)
        if (command.Name == pName)
            return &command;
    return nullptr;
}

// A command left at a step by a signal that asked the program to end.
int EndedBySignal(int pSignal)
{
    tCliOutput::ErrorLine(QStringLiteral("%1: ended by %2; the command was not completed")
                              .arg(cProgram, CliInterrupt::SignalName(pSignal)));
    return tEndSignals::ExitStatus(tCliProgram::cExitFailure);
}

int RunCommand(const tCliCommand &pCommand, const QStringList &pWords)
{
    tCliContext context(pCommand.Name, tCliArguments::Parse(pWords, OptionsOf(pCommand)));
    if (context.Arguments().IsSet(QStringLiteral("help"))) {
        tCliOutput::Raw(CommandHelp(pCommand).toUtf8());
        return 0;
    }
    const qsizetype count = context.Positional().size();
    if (count < pCommand.MinArguments)
        throw eCliUsageError(QStringLiteral("%1: missing argument (%1 %2)").arg(pCommand.Name, pCommand.Arguments));
    if (count > pCommand.MaxArguments)
        throw eCliUsageError(QStringLiteral("%1: surplus argument \"%2\"")
                                 .arg(pCommand.Name, context.Positional().at(pCommand.MaxArguments)));
    context.StartSimulation();
    pCommand.Run(context);
    tCliOutput::ProgressDone();
    return context.ExitStatus();
}
}

QString tCliProgram::ProgramHelp()
{
    QString text = QStringLiteral("Usage: %1 COMMAND [DEVICE] [ARGUMENTS] [options]\n\n"
                                  "Reads out, sets and downloads the logs of VELK pressure gauges without windows.\n\n"
                                  "Commands:\n")
                       .arg(cProgram);
    for (const tCliCommand &command : CliCommands())
        text += QStringLiteral("  %1 %2\n").arg(command.Name, -12).arg(command.Summary);
    text += QStringLiteral("\nDEVICE is --port N (Tesmo), or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.\n"
                           "\"%1 COMMAND --help\" describes a command. Exit status: 0 done, 1 the instrument, "
                           "its link or a file failed, 2 wrong usage,\n"
                           "3 a test program's verdict is \"failed\", 4 it is \"undetermined\",\n"
                           "128 + N ended by signal N (130 interrupt, 143 terminate, 129 hang-up,\n"
                           "141 the reader of standard output has gone).\n"
                           "\nOptions:\n"
                           "  --help       show this help\n"
                           "  --version    show the program's version\n"
                           "\nEnvironment:\n"
                           "  VELKQVT_BLUETOOTH=virtual  use the virtual Bluetooth radio with simulated Vorla "
                           "instruments instead of BlueZ\n"
                           "  XDG_RUNTIME_DIR            links comN in its folder velk-qvt/ports/ map COM numbers "
                           "to serial devices\n")
                .arg(cProgram);
    return text;
}

int tCliProgram::Run(const QStringList &pArguments)
{
    const QStringList words = pArguments.mid(1);
    const QList<tCliCommand> commands = CliCommands();
    try {
        if (words.isEmpty())
            throw eCliUsageError(QStringLiteral("no command given (see %1 --help)").arg(cProgram));
        int status = 0;
        if (words.first() == u"--help" || words.first() == u"-h" || words.first() == u"help") {
            tCliOutput::Raw(ProgramHelp().toUtf8());
        } else if (words.first() == u"--version") {
            tCliOutput::Raw(ProgramVersion::VersionOutput(cProgram).toUtf8());
        } else {
            const tCliCommand *command = FindCommand(commands, words.first());
            if (command == nullptr)
                throw eCliUsageError(
                    QStringLiteral("unknown command \"%1\" (see %2 --help)").arg(words.first(), cProgram));
            status = RunCommand(*command, words.mid(1));
        }
        // The result counts as written only once standard output has taken all of it.
        tCliOutput::Finish();
        if (const int signal = tEndSignals::Received(); signal != 0 && !CliInterrupt::TakenAsCommandEnd()) {
            // Asked to end while its last step ran: the command is done, the caller still learns of the signal.
            tCliOutput::ErrorLine(QStringLiteral("%1: ended by %2 after the command had completed")
                                      .arg(cProgram, CliInterrupt::SignalName(signal)));
            return tEndSignals::ExitStatus(status);
        }
        return status;
    } catch (const eCliInterrupted &interrupted) {
        return EndedBySignal(interrupted.Signal());
    } catch (const eEndRequested &ended) {
        // A wait on a pipe that the signal ended.
        return EndedBySignal(ended.Signal());
    } catch (const eCliUsageError &error) {
        tCliOutput::ErrorLine(QStringLiteral("%1: %2").arg(cProgram, error.Message()));
        return cExitUsage;
    } catch (const eCliOutputError &error) {
        // The reader of standard output has gone ("| head"): the end it asks for, as a terminate does, after the
        // command completed what it could (a recording stored in the archive).
        if (tEndSignals::Received() == SIGPIPE) {
            tCliOutput::ErrorLine(QStringLiteral("%1: ended by SIGPIPE: standard output has no reader any more").arg(cProgram));
            return tEndSignals::ExitStatus(cExitFailure);
        }
        tCliOutput::ErrorLine(QStringLiteral("%1: %2").arg(cProgram, error.Message()));
        return cExitFailure;
    } catch (const eSettingValueError &error) {
        // A value the settings cannot take, found before anything was sent.
        tCliOutput::ErrorLine(QStringLiteral("%1: %2").arg(cProgram, error.Message()));
        return cExitUsage;
    } catch (const eException &error) {
        // The waits for an instrument end at once when a signal asks the program to end (core/EndSignals.h): what
        // fails after that is the end, not the instrument.
        if (const int signal = tEndSignals::Received())
            return EndedBySignal(signal);
        tCliOutput::ErrorLine(QStringLiteral("%1: %2").arg(cProgram, error.Message()));
        return cExitFailure;
    } catch (const std::exception &error) {
        if (const int signal = tEndSignals::Received())
            return EndedBySignal(signal);
        tCliOutput::ErrorLine(QStringLiteral("%1: %2").arg(cProgram, QString::fromUtf8(error.what())));
        return cExitFailure;
    }
}

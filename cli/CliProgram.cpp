#include "cli/CliProgram.h"

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliInterrupt.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliOutputError.h"
#include "cli/CliUsageError.h"
#include "core/EndRequested.h"
#include "core/EndSignals.h"
#include "profiles/SettingValues.h"
#include "services/ProgramVersion.h"
#include "cli/CliText.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>

namespace {
const QString cProgram = QStringLiteral("velk-qvt-cli");

QList<tCliOption> CommonOptions()
{
    return {
        {QStringLiteral("simulate"), {}, CliText::tr("start the simulated instruments first (as velk-qvt --simulate)")},
        {QStringLiteral("curve"), QStringLiteral("FILE"),
         CliText::tr("with --simulate: the simulated instruments' pressure follows the curve in FILE")},
        {QStringLiteral("help"), {}, CliText::tr("show this help")},
    };
}

tCliOption LanguageOption()
{
    return {QStringLiteral("language"), CliLanguage::Languages().join(QLatin1Char('|')),
            CliText::tr("language of the messages and the help (default: the program's)")};
}

// The value of --language among the words ("--language fr", "--language=fr"), before the options end ("--").
QString AskedLanguage(const QStringList &pWords)
{
    QString asked;
    for (qsizetype i = 0; i < pWords.size() && pWords[i] != u"--"; ++i) {
        if (pWords[i] == u"--language" && i + 1 < pWords.size())
            asked = pWords[++i];
        else if (pWords[i].startsWith(u"--language="))
            asked = pWords[i].mid(11);
    }
    return asked;
}

QList<tCliOption> DeviceOptions()
{
    return {
        {QStringLiteral("port"), QStringLiteral("N"), CliText::tr("Tesmo (HTM4100) on COM port N")},
        {QStringLiteral("address"), QStringLiteral("AA:BB:CC:DD:EE:FF"),
         CliText::tr("Vorla (HTM4400) or VorlaSF6 (RXD-700-M) with this Bluetooth address")},
        {QStringLiteral("family"), QStringLiteral("vorla|vorlasf6"), CliText::tr("family of the Vorla instrument")},
        {QStringLiteral("accept-pairing"), QStringLiteral("NNNNNN"),
         CliText::tr("confirm the pairing code the instrument shows without asking")},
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
    // --language, unless the command names it with its own help (the language of its report).
    if (std::none_of(options.cbegin(), options.cend(), [](const tCliOption &pOption) { return pOption.Name == u"language"; }))
        options += LanguageOption();
    return options;
}

QString CommandHelp(const tCliCommand &pCommand)
{
    QString text = CliText::tr("Usage: %1 %2%3%4 [options]\n\n%5\n")
                       .arg(cProgram, pCommand.Name, pCommand.UsesDevice ? QStringLiteral(" DEVICE") : QString(),
                            pCommand.Arguments.isEmpty() ? QString() : u' ' + pCommand.Arguments, pCommand.Summary);
    if (!pCommand.Details.isEmpty())
        text += u'\n' + pCommand.Details + u'\n';
    if (pCommand.UsesDevice)
        text += CliText::tr(
            "\nDEVICE is --port N (Tesmo), or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6 (Vorla families,\n"
            "over Bluetooth; \"scan\" lists them). A Vorla instrument is paired first: a classic one shows a code to\n"
            "compare, asked on the terminal or confirmed ahead with --accept-pairing NNNNNN; a Low Energy one is\n"
            "confirmed on connecting, unasked as in the program, or only when its code is the one --accept-pairing\n"
            "names.\n");
    text += CliText::tr("\nOptions:\n");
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
    tCliOutput::ErrorLine(CliText::tr("%1: ended by %2; the command was not completed")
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
        throw eCliUsageError(CliText::tr("%1: missing argument (%1 %2)").arg(pCommand.Name, pCommand.Arguments));
    if (count > pCommand.MaxArguments)
        throw eCliUsageError(CliText::tr("%1: surplus argument \"%2\"")
                                 .arg(pCommand.Name, context.Positional().at(pCommand.MaxArguments)));
    context.StartSimulation();
    pCommand.Run(context);
    tCliOutput::ProgressDone();
    return context.ExitStatus();
}
}

QString tCliProgram::ProgramHelp()
{
    QString text = CliText::tr("Usage: %1 COMMAND [DEVICE] [ARGUMENTS] [options]\n\n"
                                  "Reads out, sets and downloads the logs of VELK pressure gauges without windows.\n\n"
                                  "Commands:\n")
                       .arg(cProgram);
    for (const tCliCommand &command : CliCommands())
        text += QStringLiteral("  %1 %2\n").arg(command.Name, -12).arg(command.Summary);
    text += CliText::tr("\nDEVICE is --port N (Tesmo), or --address AA:BB:CC:DD:EE:FF --family vorla|vorlasf6.\n"
                           "\"%1 COMMAND --help\" describes a command. Exit status: 0 done, 1 the instrument, "
                           "its link or a file failed, 2 wrong usage,\n"
                           "3 a test program's verdict is \"failed\", 4 it is \"undetermined\",\n"
                           "128 + N ended by signal N (130 interrupt, 143 terminate, 129 hang-up,\n"
                           "141 the reader of standard output has gone).\n"
                           "\nOptions:\n"
                           "  --help       show this help\n"
                           "  --version    show the program's version\n"
                           "  --language   de|en|es|fr|it|ru|pl: the language of the messages and the help\n"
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
    QStringList words = pArguments.mid(1);
    try {
        // The help and every message in the language asked for, else the program's.
        CliLanguage::Speak(CliLanguage::CommandLanguage(AskedLanguage(words)));
        // Before the command ("--language fr report ...") as after it: the command takes it as its own option (the
        // language of its report).
        const qsizetype leading = words.isEmpty() ? 0
                                  : words.first().startsWith(u"--language=") ? 1
                                  : words.size() >= 2 && words.first() == u"--language" ? 2
                                                                                      : 0;
        if (leading > 0) {
            const QStringList language = words.mid(0, leading);
            words = words.mid(leading);
            if (!words.isEmpty())
                words = words.mid(0, 1) + language + words.mid(1);
        }
        const QList<tCliCommand> commands = CliCommands();
        if (words.isEmpty())
            throw eCliUsageError(CliText::tr("no command given (see %1 --help)").arg(cProgram));
        int status = 0;
        if (words.first() == u"--help" || words.first() == u"-h" || words.first() == u"help") {
            tCliOutput::Raw(ProgramHelp().toUtf8());
        } else if (words.first() == u"--version") {
            tCliOutput::Raw(ProgramVersion::VersionOutput(cProgram).toUtf8());
        } else {
            const tCliCommand *command = FindCommand(commands, words.first());
            if (command == nullptr)
                throw eCliUsageError(
                    CliText::tr("unknown command \"%1\" (see %2 --help)").arg(words.first(), cProgram));
            status = RunCommand(*command, words.mid(1));
        }
        // The result counts as written only once standard output has taken all of it.
        tCliOutput::Finish();
        if (const int signal = tEndSignals::Received(); signal != 0 && !CliInterrupt::TakenAsCommandEnd()) {
            // Asked to end while its last step ran: the command is done, the caller still learns of the signal.
            tCliOutput::ErrorLine(CliText::tr("%1: ended by %2 after the command had completed")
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
            tCliOutput::ErrorLine(CliText::tr("%1: ended by SIGPIPE: standard output has no reader any more").arg(cProgram));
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

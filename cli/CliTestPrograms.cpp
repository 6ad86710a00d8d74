#include "cli/CliTestPrograms.h"

#include "analysis/TestEvaluation.h"
#include "cli/CliArguments.h"
#include "cli/CliOutput.h"
#include "cli/CliUsageError.h"
#include "services/ProgramSettings.h"
#include "cli/CliText.h"

#include <cmath>

tTestProgramLibrary CliTestPrograms::Load()
{
    const tTestProgramLibrary library =
        tTestProgramLibrary::Load(tTestProgramLibrary::SharedFolder(ProgramSettings::SharedTestProgramFolder()));
    for (const QString &error : library.Errors())
        tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: test program left out: %1").arg(error));
    return library;
}

std::shared_ptr<const tTestProgram> CliTestPrograms::Find(const tTestProgramLibrary &pLibrary, const QString &pId)
{
    if (auto program = pLibrary.Find(pId))
        return program;
    QStringList ids;
    for (const auto &program : pLibrary.Programs())
        ids << program->Id;
    throw eCliUsageError(CliText::tr("no test program \"%1\" (there are: %2; \"test list\" shows them)")
                             .arg(pId, ids.join(QStringLiteral(", "))));
}

QList<tCliOption> CliTestPrograms::Options()
{
    return {
        {QStringLiteral("program"), QStringLiteral("PROGRAM"), CliText::tr("judge the log by this test program")},
        {QStringLiteral("set"), QStringLiteral("NAME=VALUE"),
         CliText::tr("an input of the program (repeat for each; \"test show PROGRAM\" names them)"), true},
        {QStringLiteral("phase-start"), QStringLiteral("N=T"),
         CliText::tr("phase N (from 1) starts at T instead of where the curve shows it (repeatable)"), true},
        {QStringLiteral("range"), QStringLiteral("R"), CliText::tr("the instrument's range (upper limit), log's unit")},
        {QStringLiteral("resolution"), QStringLiteral("S"),
         CliText::tr("the instrument's resolution, log's unit (else the step of the values)")},
    };
}

namespace {
double Number(const QString &pOption, const QString &pText)
{
    bool ok = false;
    // A value as people write it, with a decimal point or a comma.
    QString text = pText.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw eCliUsageError(CliText::tr("--%1: \"%2\" is no number").arg(pOption, pText));
    return value;
}

std::pair<QString, QString> Pair(const QString &pOption, const QString &pText)
{
    const qsizetype equals = pText.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw eCliUsageError(CliText::tr("--%1: \"%2\" is not NAME=VALUE").arg(pOption, pText));
    return {pText.left(equals).trimmed(), pText.mid(equals + 1)};
}
} // namespace

void CliTestPrograms::ApplyInputs(const tCliArguments &pArguments, const tTestProgram &pProgram,
                                  QHash<QString, double> &pInputs, QHash<QString, QString> &pTexts)
{
    for (const QString &word : pArguments.Values(QStringLiteral("set"))) {
        const auto [name, value] = Pair(QStringLiteral("set"), word);
        const tProgramInput *input = pProgram.Input(name);
        if (!input) {
            QStringList names;
            for (const tProgramInput &known : pProgram.Inputs)
                names << known.Name;
            throw eCliUsageError(CliText::tr("--set: the program %1 has no input \"%2\" (it has: %3)")
                                     .arg(pProgram.Id, name, names.join(QStringLiteral(", "))));
        }
        if (input->Kind == tProgramInput::tKind::Text)
            pTexts.insert(name, value);
        else
            pInputs.insert(name, Number(QStringLiteral("set ") + name, value));
    }
}

void CliTestPrograms::Apply(const tCliArguments &pArguments, const tLogValueLists &pLists, tTestSettings &pSettings,
                            double (*pTime)(const QString &, const QString &, const tLogValueLists &))
{
    const bool program = pArguments.IsSet(QStringLiteral("program"));
    for (const char *option : {"set", "phase-start", "range", "resolution"})
        if (!program && pArguments.IsSet(QLatin1String(option)))
            throw eCliUsageError(CliText::tr("--%1 belongs to --program").arg(QLatin1String(option)));
    if (pArguments.IsSet(QStringLiteral("range")))
        pSettings.Range = Number(QStringLiteral("range"), pArguments.Value(QStringLiteral("range")));
    if (pArguments.IsSet(QStringLiteral("resolution"))) {
        pSettings.Resolution = Number(QStringLiteral("resolution"), pArguments.Value(QStringLiteral("resolution")));
        if (!(*pSettings.Resolution > 0))
            throw eCliUsageError(CliText::tr("--resolution: more than 0"));
    }
    if (!program)
        return;
    for (const char *option : {"allowed-drop", "min-duration", "from", "to", "sf6-limit", "temperature-correction"})
        if (pArguments.IsSet(QLatin1String(option)))
            throw eCliUsageError(CliText::tr("--%1 is for a free evaluation; the program sets its own")
                                     .arg(QLatin1String(option)));
    pSettings.Program = Find(Load(), pArguments.Value(QStringLiteral("program")));
    const tTestProgram &chosen = *pSettings.Program;
    ApplyInputs(pArguments, chosen, pSettings.Inputs, pSettings.Texts);
    for (const QString &word : pArguments.Values(QStringLiteral("phase-start"))) {
        const auto [number, time] = Pair(QStringLiteral("phase-start"), word);
        const int phase = tCliArguments::ToInt(number, 1, int(chosen.Phases.size()), QStringLiteral("--phase-start"));
        while (pSettings.PhaseStarts.size() < phase)
            pSettings.PhaseStarts.append(std::nullopt);
        pSettings.PhaseStarts[phase - 1] = pTime(QStringLiteral("phase-start"), time, pLists);
    }
}

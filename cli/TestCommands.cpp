// test: the test programs by the rule books, listed and shown.

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliTestPrograms.h"
#include "cli/CliTestRun.h"
#include "cli/CliUsageError.h"
#include "cli/CliText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// LogStart breaks out of the switch to the final return, and so does any value outside the listed
// cases.
QString StartWord(tProgramPhase::tStart pStart)
{
    switch (pStart) {
    case tProgramPhase::tStart::AfterPrevious: return CliText::tr("end of the phase before");
    case tProgramPhase::tStart::EndOfPressurisation: return CliText::tr("end of pressurisation");
    case tProgramPhase::tStart::EndOfRelease: return CliText::tr("end of the release");
    case tProgramPhase::tStart::LogStart: break;
    }
    return CliText::tr("start of the log");
}

// The " from the highest value" and percent suffixes are built before the switch, but only the
// drop kinds use them: with a Maximum reference, a value text of "5" and Percent set, MaxDrop
// gives "drop from the highest value at most 5 % of the start".
QString CriterionText(const tProgramCriterion &pCriterion)
{
    using tKind = tProgramCriterion::tKind;
    const QString from = pCriterion.Reference == tProgramCriterion::tReference::Maximum ? CliText::tr(" from the highest value")
                                                                                        : QString();
    const QString percent = pCriterion.Percent ? CliText::tr(" % of the start") : QString();
    QString text;
    switch (pCriterion.Kind) {
    // None returns here, so ", a rise expected" is never added to it; every other kind gets that
    // suffix when RiseAllowed is set.
    case tKind::None: return CliText::tr("none");
    case tKind::NoDrop: text = CliText::tr("no drop beyond the resolution"); break;
    case tKind::MaxDrop: text = CliText::tr("drop%1 at most %2%3").arg(from, pCriterion.Value.Text(), percent); break;
    case tKind::DropRange:
        text = CliText::tr("drop%1 from %2 to %3%4").arg(from, pCriterion.Value.Text(), pCriterion.Upper.Text(), percent);
        break;
    case tKind::Condition:
        // A condition is shown as its own text followed by the program's text in brackets; the
        // reference and percent are ignored.
        text = QStringLiteral("%1 (%2)").arg(pCriterion.Condition.Text(), pCriterion.Text.Shown());
        break;
    case tKind::LeakRate: text = CliText::tr("leak rate at most %1 %/year").arg(pCriterion.Value.Text()); break;
    }
    if (pCriterion.RiseAllowed)
        text += CliText::tr(", a rise expected");
    return text;
}

void List(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    // The files left out are told in the command line's language, the programs shown in the one asked for.
    const tTestProgramLibrary library = CliTestPrograms::Load();
    // The guard is made after Load and held to the end of the function, so only the Shown() texts
    // below come out in the asked language.
    const CliLanguage::tReportLanguage language(CliLanguage::ReportLanguage(arguments.Value(QStringLiteral("language"))));
    if (arguments.IsSet(QStringLiteral("json"))) {
        QJsonArray array;
        // One object per program; phases are given as a count, cast to qint64 so that QJsonValue
        // takes the number unambiguously.
        for (const auto &program : library.Programs())
            array.append(QJsonObject{{QStringLiteral("id"), program->Id},
                                     {QStringLiteral("name"), program->Name.Shown()},
                                     {QStringLiteral("ruleBook"), program->RuleBook.Shown()},
                                     {QStringLiteral("edition"), program->Edition},
                                     {QStringLiteral("testType"), program->TestType.Shown()},
                                     {QStringLiteral("phases"), qint64(program->Phases.size())},
                                     {QStringLiteral("origin"), program->Origin}});
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        return;
    }
    // Header and rows are tab-separated with the same four columns, so they can be split by tab.
    tCliOutput::Line(CliText::tr("ID\tName\tRule book\tOrigin"));
    for (const auto &program : library.Programs()) {
        // With rule book "B" and edition "3" the column reads "B 3"; with no edition it is the
        // rule book alone.
        const QString ruleBook = program->Edition.isEmpty()
                                     ? program->RuleBook.Shown()
                                     : QStringLiteral("%1 %2").arg(program->RuleBook.Shown(), program->Edition);
        tCliOutput::Line(QStringList{program->Id, program->Name.Shown(), ruleBook, program->Origin}.join(u'\t'));
    }
}

void Show(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    // Positional 0 is the word "show", so the program id is positional 1.
    const auto program = CliTestPrograms::Find(CliTestPrograms::Load(), pContext.Positional().at(1));
    const CliLanguage::tReportLanguage language(CliLanguage::ReportLanguage(arguments.Value(QStringLiteral("language"))));
    if (arguments.IsSet(QStringLiteral("json"))) {
        // The program as its file has it: what a company copies and corrects.
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(program->Document).toJson(QJsonDocument::Indented)));
        return;
    }
    // Label and value pairs in display order; inputs, requirements and phases are appended after
    // these in that order.
    QList<std::pair<QString, QString>> fields{
        {QStringLiteral("ID"), program->Id},
        {CliText::tr("Name"), program->Name.Shown()},
        {CliText::tr("Rule book"), program->RuleBook.Shown()},
        {CliText::tr("Edition"), program->Edition},
        {CliText::tr("Test type"), program->TestType.Shown()},
        {CliText::tr("Description"), program->Description.Shown()},
        {CliText::tr("Pressure unit"), program->PressureUnit.isEmpty() ? CliText::tr("the log's") : program->PressureUnit},
        {CliText::tr("Origin"), program->Origin}};
    for (const tProgramInput &input : program->Inputs) {
        // Each input gives one "Input" row, e.g. name "v", label "Volume", unit "l", minimum 0, no
        // maximum and default 10 give "v: Volume [l], 0 to …, default 10".
        QString text = QStringLiteral("%1: %2").arg(input.Name, input.Label.Shown());
        const QString unit = input.ShownUnit(program->PressureUnit);
        if (!unit.isEmpty())
            text += QStringLiteral(" [%1]").arg(unit);
        if (input.Kind == tProgramInput::tKind::Text)
            text += CliText::tr(", text");
        QStringList choices;
        for (const tProgramInput::tChoice &choice : input.Choices)
            choices << QStringLiteral("%1 = %2").arg(choice.Value).arg(choice.Label.Shown());
        if (!choices.isEmpty())
            text += CliText::tr(", one of ") + choices.join(QStringLiteral("; "));
        // Shown when either bound is set; the bound that is missing is shown as an ellipsis.
        if (input.Minimum || input.Maximum)
            text += CliText::tr(", %1 to %2")
                        .arg(input.Minimum ? QString::number(*input.Minimum) : QStringLiteral("…"),
                             input.Maximum ? QString::number(*input.Maximum) : QStringLiteral("…"));
        // Only one of these three appears: a numeric default, else a text default, else the word
        // required.
        if (input.Default)
            text += CliText::tr(", default %1").arg(*input.Default);
        else if (!input.DefaultText.isEmpty())
            text += CliText::tr(", default \"%1\"").arg(input.DefaultText);
        else if (input.Required)
            text += CliText::tr(", required");
        fields.append({CliText::tr("Input"), text});
    }
    if (program->TestPressure.IsSet())
        fields.append({CliText::tr("Test pressure"), program->TestPressure.Text()});
    const tInstrumentRequirement &instrument = program->Instrument;
    // Each requirement row is added only when that value is set, so both range rows can appear,
    // one with "at least" and one with "at most".
    if (instrument.Resolution.IsSet())
        fields.append({CliText::tr("Resolution"), CliText::tr("at most ") + instrument.Resolution.Text()});
    if (instrument.Accuracy.IsSet())
        fields.append({CliText::tr("Accuracy"), CliText::tr("at most ") + instrument.Accuracy.Text()});
    if (instrument.RangeAtLeast.IsSet())
        fields.append({CliText::tr("Range"), CliText::tr("at least ") + instrument.RangeAtLeast.Text()});
    if (instrument.RangeAtMost.IsSet())
        fields.append({CliText::tr("Range"), CliText::tr("at most ") + instrument.RangeAtMost.Text()});
    // Always shown, in seconds, even when the other requirements are absent.
    fields.append({CliText::tr("Longest gap"), QStringLiteral("%1 s").arg(program->MaxGapSeconds)});
    // Phases are numbered from 1 by the pre-increment below.
    int number = 0;
    for (const tProgramPhase &phase : program->Phases) {
        // E.g. phase "Hold" with id "h", 10 minutes after the pressurisation gives "Hold (h): 10
        // min from the end of pressurisation"; the optional where, release and starting pressure
        // parts follow, then the criterion.
        QString text = CliText::tr("%1 (%2): %3 min from the %4").arg(phase.Name.Shown(), phase.Id,
                                                                           phase.Minutes.Text(), StartWord(phase.Start));
        if (phase.If.IsSet())
            text += CliText::tr(", where ") + phase.If.Text();
        if (phase.Release.IsSet())
            text += CliText::tr(", release ") + phase.Release.Text();
        if (phase.TargetPressure.IsSet())
            text += CliText::tr(", starting at ") + phase.TargetPressure.Text() + CliText::tr(" at least");
        text += CliText::tr("; criterion: ") + CriterionText(phase.Criterion);
        // Extensions are appended in program order, each with its own condition, extra minutes and
        // criterion.
        for (const tProgramExtension &extension : phase.Extensions)
            text += CliText::tr("; where %1: %2 min more, then %3")
                        .arg(extension.When.Text(), extension.Minutes.Text(), CriterionText(extension.Criterion));
        fields.append({CliText::tr("Phase %1").arg(++number), text});
    }
    // The list is joined with commas; an empty list still gives the row, with an empty value.
    fields.append({CliText::tr("Protocol requires"), program->ProtocolFields.join(QStringLiteral(", "))});
    // All rows go out in one call, in the order they were appended.
    tCliOutput::Fields(fields);
}

// The action is chosen by its word and the number of positional words together, so "show" without
// a program or "list" with one extra word ends in the usage error.
void RunTest(tCliContext &pContext)
{
    // value(0) gives an empty string when there is no positional word, which then falls to the
    // usage error.
    const QString action = pContext.Positional().value(0);
    const qsizetype words = pContext.Positional().size();
    if (action == u"list" && words == 1)
        List(pContext);
    else if (action == u"show" && words == 2)
        Show(pContext);
    else if (action == u"run" && words == 2)
        CliTestRun::Run(pContext);
    else
        throw eCliUsageError(CliText::tr("test: list, show PROGRAM, or run PROGRAM with DEVICE"));
}

} // namespace

QList<tCliCommand> TestCommands()
{
    tCliCommand test;
    test.Name = QStringLiteral("test");
    test.Arguments = QStringLiteral("list|show PROGRAM|run PROGRAM");
    test.Summary = CliText::tr("the test programs by the rule books: list them, show one, run one live");
    // Help text shown with the command's details; it describes the run behaviour carried out by
    // CliTestRun.
    test.Details = CliText::tr(
        "A test program is a file (JSON): the rule book's inputs, phases, criteria, the instrument it needs and\n"
        "the fields its protocol requires. The shipped ones are replaced and added to by files in a shared folder\n"
        "(VELKQVT_TEST_PROGRAMS, else the folder set in the program) and in ~/.local/share/velk-qvt/test-programs/,\n"
        "the user's own winning. A file that is not a program is left out and told on standard error with its line\n"
        "and column. \"test show PROGRAM --json\" writes the program as its file has it, to copy and correct.\n"
        "\"report ... --program PROGRAM\" judges a log by one.\n"
        "\"test run PROGRAM DEVICE --set NAME=VALUE ...\" runs one live on the instrument, two readings a second:\n"
        "the inputs and the instrument (its resolution, accuracy and range against the program) are checked first,\n"
        "an unfit instrument is refused with the reason (exit status 1); the first phase starts where the pressure\n"
        "has been built up, each phase is judged as it ends and extended where the program says so. A reading\n"
        "without answer stops the test's clock until the instrument answers again; a phase whose gap is longer\n"
        "than the program allows is invalid. The readings and the test (program, inputs, phases, verdict) are\n"
        "stored in the log archive as a recording when the test ends; Ctrl+C cancels the test, which is stored as\n"
        "cancelled. Progress goes to standard error; the result as with report (--json: one JSON object), --pdf\n"
        "writes the protocol (kept in the archive). Exit status: 0 passed, 3 failed, 4 undetermined or cancelled,\n"
        "1 the instrument or its link failed, 2 wrong usage.");
    // The run options (--set, --pdf and the protocol parties) are appended to the list and show
    // options, so all actions accept the same set.
    test.Options = QList<tCliOption>{
        {QStringLiteral("json"), {}, CliText::tr("list: one JSON array; show: the program's file")},
        {QStringLiteral("language"), CliLanguage::Languages().join(QLatin1Char('|')),
         CliText::tr("language of the programs' names")}} +
                   CliTestRun::Options();
    // One positional word for list, two for show and run; DEVICE is not counted among them.
    test.MinArguments = 1;
    test.MaxArguments = 2;
    // Set for the whole command, including list and show, because the three actions share one
    // command.
    test.UsesDevice = true;
    test.Run = RunTest;
    return {test};
}

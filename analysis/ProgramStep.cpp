#include "analysis/ProgramStep.h"

#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestProgram.h"
#include "analysis/TestRun.h"
#include "analysis/UncertaintyStep.h"
#include "export/LogValueLists.h"
#include "hardware/protocol/UnitCatalogue.h"

#include <cmath>

namespace
{
// A phase longer than a year is no phase of a test.
constexpr double cMostMinutes = 366.0 * 24 * 60;

std::optional<tUnitEntry<tUnitKind>> PressureUnit(const QString &pName)
{
    constexpr auto table = tUnitTable<tUnitKind, UnitCatalogue.size()>(UnitCatalogue);
    const std::optional<tUnitKind> kind = table.TryFromName(pName);
    if (!kind)
        return std::nullopt;
    const tUnitEntry<tUnitKind> &entry = table.Entry(*kind);
    if (entry.Category != tUnitCategory::Pressure && entry.Category != tUnitCategory::SF6Pressure)
        return std::nullopt;
    return entry;
}

QString InputText(const tProgramInput &pInput, double pValue, const QString &pUnit)
{
    if (pInput.Kind == tProgramInput::tKind::Choice)
        for (const tProgramInput::tChoice &choice : pInput.Choices)
            if (choice.Value == pValue)
                return choice.Label.Shown();
    const QString unit = pInput.ShownUnit(pUnit);
    return tTestFigures::Plain(pValue) + (unit.isEmpty() ? QString() : QStringLiteral(" ") + unit);
}
} // namespace

std::optional<double> tProgramStep::UnitFactor(const QString &pUnit, const QString &pProgramUnit)
{
    const auto from = PressureUnit(pUnit), to = PressureUnit(pProgramUnit);
    if (!from || !to)
        return std::nullopt;
    // An SF6 pressure is absolute or gauge; a plain unit says neither: they compare as pressures do.
    return double(from->Factor / to->Factor);
}

QHash<QString, double> tProgramStep::Names(const tTestSettings &pSettings)
{
    const tTestProgram &program = *pSettings.Program;
    QHash<QString, double> names;
    for (auto it = pSettings.Inputs.begin(); it != pSettings.Inputs.end(); ++it) {
        const tProgramInput *input = program.Input(it.key());
        if (!input || input->Kind == tProgramInput::tKind::Text)
            throw eException(tr("Das Prüfprogramm „%1“ hat keine Zahl-Eingabe „%2“.").arg(program.Id, it.key()));
    }
    for (auto it = pSettings.Texts.begin(); it != pSettings.Texts.end(); ++it) {
        const tProgramInput *input = program.Input(it.key());
        if (!input || input->Kind != tProgramInput::tKind::Text)
            throw eException(tr("Das Prüfprogramm „%1“ hat keine Text-Eingabe „%2“.").arg(program.Id, it.key()));
    }
    for (const tProgramInput &input : program.Inputs) {
        if (input.Kind == tProgramInput::tKind::Text)
            continue;
        std::optional<double> value = input.Default;
        if (pSettings.Inputs.contains(input.Name))
            value = pSettings.Inputs.value(input.Name);
        const QString label = input.Label.Shown();
        if (!value) {
            if (input.Required)
                throw eException(tr("Eingabe fehlt: %1 (%2)").arg(label, input.Name));
            continue;
        }
        if (!std::isfinite(*value))
            throw eException(tr("%1: keine Zahl").arg(label));
        if (input.Kind == tProgramInput::tKind::Choice) {
            QStringList allowed;
            bool found = false;
            for (const tProgramInput::tChoice &choice : input.Choices) {
                allowed << QStringLiteral("%1 (%2)").arg(tTestFigures::Plain(choice.Value), choice.Label.Shown());
                found = found || choice.Value == *value;
            }
            if (!found)
                throw eException(tr("%1: %2 ist keiner der Werte %3").arg(label, tTestFigures::Plain(*value),
                                                                           allowed.join(QStringLiteral(", "))));
        }
        const QString unit = input.ShownUnit(program.PressureUnit);
        if (input.Minimum && *value < *input.Minimum)
            throw eException(tr("%1: %2 ist kleiner als %3 %4")
                                 .arg(label, tTestFigures::Plain(*value), tTestFigures::Plain(*input.Minimum), unit));
        if (input.Maximum && *value > *input.Maximum)
            throw eException(tr("%1: %2 ist größer als %3 %4")
                                 .arg(label, tTestFigures::Plain(*value), tTestFigures::Plain(*input.Maximum), unit));
        names.insert(input.Name, *value);
    }
    if (program.TestPressure.IsSet()) {
        const double testPressure = program.TestPressure.Evaluate(names);
        if (!(testPressure > 0))
            throw eException(tr("Der Prüfdruck %1 %2 ist nicht größer als null.")
                                 .arg(tTestFigures::Plain(testPressure), program.PressureUnit));
        names.insert(QStringLiteral("testPressure"), testPressure);
    }
    return names;
}

QString tProgramStep::Check(const tTestSettings &pSettings)
{
    if (!pSettings.Program)
        return tr("Kein Prüfprogramm gewählt.");
    if (pSettings.PhaseStarts.size() > pSettings.Program->Phases.size())
        return tr("Das Prüfprogramm hat nur %n Phase(n).", nullptr, int(pSettings.Program->Phases.size()));
    if (pSettings.Range && (!(*pSettings.Range > 0) || !std::isfinite(*pSettings.Range)))
        return tr("Der Messbereich muss größer als null sein.");
    try {
        const QHash<QString, double> names = Names(pSettings);
        // Every phase's figures that follow from the inputs alone, so that a wrong input is told before any value
        // is looked at.
        for (const tProgramPhase &phase : pSettings.Program->Phases) {
            if (phase.If.IsSet() && phase.If.Evaluate(names) == 0)
                continue;
            const double minutes = phase.Minutes.Evaluate(names);
            if (!(minutes >= 0) || minutes > cMostMinutes)
                return tr("Die Dauer der Phase „%1“ ist %2 min; sie muss zwischen 0 und %3 min liegen.")
                    .arg(phase.Name.Shown(), tTestFigures::Plain(minutes), tTestFigures::Plain(cMostMinutes));
            if (phase.Release.IsSet() && !(phase.Release.Evaluate(names) > 0))
                return tr("Die Druckabsenkung der Phase „%1“ muss größer als null sein.").arg(phase.Name.Shown());
            if (phase.TargetPressure.IsSet())
                phase.TargetPressure.Evaluate(names);
            for (const tProgramExtension &extension : phase.Extensions) {
                const double more = extension.Minutes.Evaluate(names);
                if (!(more > 0) || more > cMostMinutes)
                    return tr("Eine Verlängerung der Phase „%1“ ist %2 min; sie muss größer als null sein.")
                        .arg(phase.Name.Shown(), tTestFigures::Plain(more));
            }
        }
    } catch (const eException &error) {
        return error.Message();
    }
    return {};
}

QString tProgramStep::Run(tTestRun &pRun)
{
    const tTestSettings &settings = pRun.Settings;
    const tTestProgram &program = *settings.Program;
    const tLogValueLists &lists = pRun.Lists;
    tTestEvaluation &result = pRun.Result;
    pRun.Names = Names(settings);
    const QString logUnit = lists.PressureUnitName.isEmpty() ? lists.PressureCaption : lists.PressureUnitName;
    if (program.PressureUnit.isEmpty()) {
        pRun.ProgramUnit = lists.PressureCaption;
        pRun.ToProgramUnit = 1;
    } else {
        const std::optional<double> factor = UnitFactor(logUnit, program.PressureUnit);
        if (!factor)
            return tr("Der Log ist in „%1“; das Prüfprogramm „%2“ rechnet mit Drücken in %3.")
                .arg(lists.PressureCaption, program.Name.Shown(), program.PressureUnit);
        pRun.ProgramUnit = program.PressureUnit;
        pRun.ToProgramUnit = *factor;
    }
    // The step of the values once for every phase: the instrument's where it is told, else the smallest change in
    // the whole log (a log that never changes tells no step).
    if (settings.Resolution) {
        pRun.Resolution = *settings.Resolution;
        pRun.ResolutionKnown = true;
    } else {
        const qsizetype rows = std::min(lists.mMesswertlisteZeit.size(), lists.mMesswertlisteDruck.size());
        pRun.Resolution = tUncertaintyStep::Resolution(lists, rows > 0 ? double(lists.mMesswertlisteDruck[0]) : 0.0,
                                                       pRun.ResolutionKnown);
    }
    result.TestType = program.TestType.Shown();
    result.RequiredFields = program.ProtocolFields;

    tTestSection section;
    section.Title = tr("Prüfprogramm");
    section.Key = QStringLiteral("program");
    const QString ruleBook = program.Edition.isEmpty()
                                 ? program.RuleBook.Shown()
                                 : QStringLiteral("%1 (%2)").arg(program.RuleBook.Shown(), program.Edition);
    section.Add(tr("Prüfprogramm"), program.Name.Shown(), QStringLiteral("id"), program.Id)
        .Add(tr("Regelwerk"), ruleBook, QStringLiteral("ruleBook"), program.RuleBook.Shown())
        .Value(QStringLiteral("edition"), program.Edition)
        .Add(tr("Prüfart"), program.TestType.Shown(), QStringLiteral("testType"), program.TestType.Shown())
        .Value(QStringLiteral("name"), program.Name.Shown())
        .Value(QStringLiteral("origin"), program.Origin);
    QJsonObject inputs;
    for (const tProgramInput &input : program.Inputs) {
        const QString label = input.Label.Shown();
        if (input.Kind == tProgramInput::tKind::Text) {
            const QString text = settings.Texts.value(input.Name, input.DefaultText).trimmed();
            result.FieldValues.insert(input.Name, text);
            result.FieldLabels.insert(input.Name, label);
            if (input.Required && !result.RequiredFields.contains(input.Name))
                result.RequiredFields << input.Name;
            section.Add(label, text.isEmpty() ? tr("–") : text);
            inputs.insert(input.Name, text);
            continue;
        }
        if (!pRun.Names.contains(input.Name)) {
            section.Add(label, tr("–"));
            inputs.insert(input.Name, QJsonValue());
            continue;
        }
        const double value = pRun.Names.value(input.Name);
        section.Add(label, InputText(input, value, program.PressureUnit));
        inputs.insert(input.Name, value);
    }
    section.Value(QStringLiteral("inputs"), inputs);
    // The test pressure where it follows from the inputs (where it is one, it stands above).
    if (program.TestPressure.IsSet()) {
        const double testPressure = pRun.Names.value(QStringLiteral("testPressure"));
        section.Add(tr("Prüfdruck"), tTestFigures::Plain(testPressure) + QStringLiteral(" ") + program.PressureUnit,
                    QStringLiteral("testPressure"), testPressure, program.PressureUnit);
    }
    result.Sections.append(section);
    return {};
}

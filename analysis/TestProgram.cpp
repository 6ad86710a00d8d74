#include "analysis/TestProgram.h"

#include "analysis/ProgramFileReader.h"
#include "core/JsonSource.h"
#include "hardware/protocol/UnitCatalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace
{
const QString cFormatName = QStringLiteral("velk-qvt-test-program");

// The figures of a phase that its criterion and its extensions may use, besides the inputs.
const QStringList &PhaseFigureNames()
{
    static const QStringList names{QStringLiteral("drop"),    QStringLiteral("dropPercent"), QStringLiteral("start"),
                                   QStringLiteral("end"),     QStringLiteral("maximum"),     QStringLiteral("minimum"),
                                   QStringLiteral("minutes")};
    return names;
}

// Reads one program file: every refusal names the file, the line and the column of the value it refuses.
class tReader : public tProgramFileReader
{
public:
    using tProgramFileReader::tProgramFileReader;

    tProgramInput Input(const QJsonObject &pObject, const QString &pPath, const QSet<QString> &pTaken) const
    {
        OnlyKeys(pObject, pPath,
                 {QStringLiteral("name"), QStringLiteral("label"), QStringLiteral("kind"), QStringLiteral("unit"),
                  QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("default"), QStringLiteral("required"),
                  QStringLiteral("choices")});
        tProgramInput input;
        input.Name = Text(pObject, pPath, QStringLiteral("name"), true);
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,39}$"));
        if (!identifier.match(input.Name).hasMatch())
            Fail(Join(pPath, QStringLiteral("name")),
                 tTestProgram::tr("„%1“ ist kein Name (Buchstaben, Ziffern, _; höchstens 40 Zeichen)").arg(input.Name));
        if (pTaken.contains(input.Name))
            Fail(Join(pPath, QStringLiteral("name")), tTestProgram::tr("der Name „%1“ ist schon vergeben").arg(input.Name));
        input.Label = Words(pObject, pPath, QStringLiteral("label"), true);
        const QString kind = Text(pObject, pPath, QStringLiteral("kind"), true);
        if (kind == u"number")
            input.Kind = tProgramInput::tKind::Number;
        else if (kind == u"pressure")
            input.Kind = tProgramInput::tKind::Number, input.Pressure = true;
        else if (kind == u"choice")
            input.Kind = tProgramInput::tKind::Choice;
        else if (kind == u"text")
            input.Kind = tProgramInput::tKind::Text;
        else
            Fail(Join(pPath, QStringLiteral("kind")),
                 tTestProgram::tr("„kind“: number, pressure, choice oder text erwartet, nicht „%1“").arg(kind));
        input.Unit = Text(pObject, pPath, QStringLiteral("unit"), false);
        input.Minimum = Number(pObject, pPath, QStringLiteral("min"));
        input.Maximum = Number(pObject, pPath, QStringLiteral("max"));
        if (input.Minimum && input.Maximum && *input.Minimum > *input.Maximum)
            Fail(Join(pPath, QStringLiteral("max")), tTestProgram::tr("„max“ ist kleiner als „min“"));
        // A figure without a default must be given; a text only where the program says so (or names it among the
        // protocol's fields).
        input.Required = pObject.contains(QStringLiteral("required")) ? Flag(pObject, pPath, QStringLiteral("required"))
                                                                      : input.Kind != tProgramInput::tKind::Text;
        const QString defaultPath = Join(pPath, QStringLiteral("default"));
        if (input.Kind == tProgramInput::tKind::Text) {
            input.DefaultText = Text(pObject, pPath, QStringLiteral("default"), false);
        } else {
            input.Default = Number(pObject, pPath, QStringLiteral("default"));
            if (input.Default && ((input.Minimum && *input.Default < *input.Minimum) ||
                                  (input.Maximum && *input.Default > *input.Maximum)))
                Fail(defaultPath, tTestProgram::tr("„default“ liegt außerhalb von „min“ und „max“"));
        }
        const QJsonArray choices = Array(pObject, pPath, QStringLiteral("choices"),
                                         input.Kind == tProgramInput::tKind::Choice);
        if (input.Kind != tProgramInput::tKind::Choice && !choices.isEmpty())
            Fail(Join(pPath, QStringLiteral("choices")), tTestProgram::tr("„choices“ nur bei „kind“: „choice“"));
        for (qsizetype i = 0; i < choices.size(); ++i) {
            const QString path = Join(Join(pPath, QStringLiteral("choices")), QString::number(i));
            const QJsonObject object = Object(choices.at(i), path);
            OnlyKeys(object, path, {QStringLiteral("value"), QStringLiteral("label")});
            const std::optional<double> value = Number(object, path, QStringLiteral("value"));
            if (!value)
                Fail(path, tTestProgram::tr("„value“ fehlt"));
            input.Choices.append({*value, Words(object, path, QStringLiteral("label"), true)});
        }
        if (input.Kind == tProgramInput::tKind::Choice) {
            if (input.Choices.isEmpty())
                Fail(Join(pPath, QStringLiteral("choices")), tTestProgram::tr("eine Auswahl braucht „choices“"));
            if (input.Default && std::none_of(input.Choices.begin(), input.Choices.end(),
                                              [&](const auto &pChoice) { return pChoice.Value == *input.Default; }))
                Fail(defaultPath, tTestProgram::tr("„default“ ist keiner der Werte von „choices“"));
        }
        return input;
    }

    tProgramCriterion Criterion(const QJsonValue &pValue, const QString &pPath, const QStringList &pNames) const
    {
        tProgramCriterion criterion;
        if (pValue.isUndefined())
            return criterion;
        const QJsonObject object = Object(pValue, pPath);
        OnlyKeys(object, pPath,
                 {QStringLiteral("kind"), QStringLiteral("value"), QStringLiteral("upper"), QStringLiteral("percent"),
                  QStringLiteral("from"), QStringLiteral("riseAllowed"), QStringLiteral("condition"),
                  QStringLiteral("text"), QStringLiteral("belowText"), QStringLiteral("aboveText")});
        using tKind = tProgramCriterion::tKind;
        static const QList<std::pair<QString, tKind>> kinds{
            {QStringLiteral("none"), tKind::None},           {QStringLiteral("noDrop"), tKind::NoDrop},
            {QStringLiteral("maxDrop"), tKind::MaxDrop},     {QStringLiteral("dropRange"), tKind::DropRange},
            {QStringLiteral("condition"), tKind::Condition}, {QStringLiteral("leakRate"), tKind::LeakRate}};
        const QString kind = Text(object, pPath, QStringLiteral("kind"), true);
        bool known = false;
        QStringList names;
        for (const auto &[name, value] : kinds) {
            names << name;
            if (name == kind)
                criterion.Kind = value, known = true;
        }
        if (!known)
            Fail(Join(pPath, QStringLiteral("kind")), tTestProgram::tr("„kind“: eines von %1 erwartet, nicht „%2“")
                                                          .arg(names.join(QStringLiteral(", ")), kind));
        const bool needsValue = criterion.Kind == tKind::MaxDrop || criterion.Kind == tKind::DropRange ||
                                criterion.Kind == tKind::LeakRate;
        criterion.Value = Expression(object, pPath, QStringLiteral("value"), pNames, needsValue);
        criterion.Upper = Expression(object, pPath, QStringLiteral("upper"), pNames, criterion.Kind == tKind::DropRange);
        criterion.Condition =
            Expression(object, pPath, QStringLiteral("condition"), pNames, criterion.Kind == tKind::Condition);
        criterion.Percent = Flag(object, pPath, QStringLiteral("percent"));
        criterion.RiseAllowed = Flag(object, pPath, QStringLiteral("riseAllowed"));
        const QString from = Text(object, pPath, QStringLiteral("from"), false);
        if (from == u"maximum")
            criterion.Reference = tProgramCriterion::tReference::Maximum;
        else if (!from.isEmpty() && from != u"start")
            Fail(Join(pPath, QStringLiteral("from")),
                 tTestProgram::tr("„from“: start oder maximum erwartet, nicht „%1“").arg(from));
        criterion.Text = Words(object, pPath, QStringLiteral("text"), criterion.Kind == tKind::Condition);
        criterion.BelowText = Words(object, pPath, QStringLiteral("belowText"), false);
        criterion.AboveText = Words(object, pPath, QStringLiteral("aboveText"), false);
        return criterion;
    }

    tProgramPhase Phase(const QJsonObject &pObject, const QString &pPath, const QStringList &pInputNames,
                        const QSet<QString> &pTaken) const
    {
        OnlyKeys(pObject, pPath,
                 {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("if"), QStringLiteral("start"),
                  QStringLiteral("release"), QStringLiteral("minutes"), QStringLiteral("targetPressure"),
                  QStringLiteral("criterion"), QStringLiteral("extensions")});
        tProgramPhase phase;
        phase.Id = Text(pObject, pPath, QStringLiteral("id"), true);
        if (pTaken.contains(phase.Id))
            Fail(Join(pPath, QStringLiteral("id")), tTestProgram::tr("die Phase „%1“ gibt es schon").arg(phase.Id));
        phase.Name = Words(pObject, pPath, QStringLiteral("name"), true);
        phase.If = Expression(pObject, pPath, QStringLiteral("if"), pInputNames, false);
        static const QList<std::pair<QString, tProgramPhase::tStart>> starts{
            {QStringLiteral("afterPrevious"), tProgramPhase::tStart::AfterPrevious},
            {QStringLiteral("endOfPressurisation"), tProgramPhase::tStart::EndOfPressurisation},
            {QStringLiteral("endOfRelease"), tProgramPhase::tStart::EndOfRelease},
            {QStringLiteral("logStart"), tProgramPhase::tStart::LogStart}};
        const QString start = Text(pObject, pPath, QStringLiteral("start"), false);
        bool known = start.isEmpty();
        QStringList names;
        for (const auto &[name, value] : starts) {
            names << name;
            if (name == start)
                phase.Start = value, known = true;
        }
        if (!known)
            Fail(Join(pPath, QStringLiteral("start")), tTestProgram::tr("„start“: eines von %1 erwartet, nicht „%2“")
                                                           .arg(names.join(QStringLiteral(", ")), start));
        phase.Release = Expression(pObject, pPath, QStringLiteral("release"), pInputNames,
                                   phase.Start == tProgramPhase::tStart::EndOfRelease);
        phase.Minutes = Expression(pObject, pPath, QStringLiteral("minutes"), pInputNames, true);
        phase.TargetPressure = Expression(pObject, pPath, QStringLiteral("targetPressure"), pInputNames, false);
        const QStringList figureNames = pInputNames + PhaseFigureNames();
        phase.Criterion = Criterion(pObject.value(QStringLiteral("criterion")), Join(pPath, QStringLiteral("criterion")),
                                    figureNames);
        const QString extensionsPath = Join(pPath, QStringLiteral("extensions"));
        const QJsonArray extensions = Array(pObject, pPath, QStringLiteral("extensions"), false);
        if (!extensions.isEmpty() && !phase.Criterion.Decides())
            Fail(extensionsPath, tTestProgram::tr("eine Verlängerung braucht ein Kriterium der Phase"));
        for (qsizetype i = 0; i < extensions.size(); ++i) {
            const QString path = Join(extensionsPath, QString::number(i));
            const QJsonObject object = Object(extensions.at(i), path);
            OnlyKeys(object, path, {QStringLiteral("when"), QStringLiteral("minutes"), QStringLiteral("criterion")});
            tProgramExtension extension;
            extension.When = Expression(object, path, QStringLiteral("when"), figureNames, true);
            extension.Minutes = Expression(object, path, QStringLiteral("minutes"), pInputNames, true);
            if (!object.contains(QStringLiteral("criterion")))
                Fail(path, tTestProgram::tr("„criterion“ fehlt"));
            extension.Criterion = Criterion(object.value(QStringLiteral("criterion")),
                                            Join(path, QStringLiteral("criterion")), figureNames);
            if (!extension.Criterion.Decides())
                Fail(Join(path, QStringLiteral("criterion")),
                     tTestProgram::tr("eine Verlängerung braucht ein Kriterium"));
            phase.Extensions.append(extension);
        }
        return phase;
    }

};

bool IsPressureUnit(const QString &pName)
{
    constexpr auto table = tUnitTable<tUnitKind, UnitCatalogue.size()>(UnitCatalogue);
    const std::optional<tUnitKind> kind = table.TryFromName(pName);
    return kind && (table.Category(*kind) == tUnitCategory::Pressure ||
                    table.Category(*kind) == tUnitCategory::SF6Pressure);
}
} // namespace

QString tProgramText::Shown() const
{
    const QString code = QLocale().name().section(QLatin1Char('_'), 0, 0);
    if (code == u"de")
        return German.isEmpty() ? English : German;
    if (const QString other = Others.value(code); !other.isEmpty())
        return other;
    if (!English.isEmpty())
        return English;
    if (!German.isEmpty() || Others.isEmpty())
        return German;
    return Others.first();
}

const QStringList &tTestProgram::InstrumentNames()
{
    static const QStringList names{QStringLiteral("range"), QStringLiteral("accuracy"), QStringLiteral("resolution")};
    return names;
}

const QStringList &tTestProgram::StandardProtocolFields()
{
    static const QStringList fields{
        QStringLiteral("company"),        QStringLiteral("technician"),         QStringLiteral("customer"),
        QStringLiteral("site"),           QStringLiteral("object"),             QStringLiteral("instrumentSerial"),
        QStringLiteral("instrumentFirmware"), QStringLiteral("instrumentRange"), QStringLiteral("instrumentResolution"),
        QStringLiteral("calibrationDate")};
    return fields;
}

const tProgramInput *tTestProgram::Input(const QString &pName) const
{
    for (const tProgramInput &input : Inputs)
        if (input.Name == pName)
            return &input;
    return nullptr;
}

tTestProgram tTestProgram::Read(const QByteArray &pJson, const QString &pName)
{
    if (pJson.size() > cMaxFileBytes)
        throw eTestProgramError(tr("%1: %2 Bytes, größer als ein Prüfprogramm sein darf (%3 KiB)")
                                    .arg(pName)
                                    .arg(pJson.size())
                                    .arg(cMaxFileBytes / 1024));
    const tJsonSource source(pJson);
    tProgramFileReader::CheckSyntax(source, pName);
    const tReader reader(source, pName);
    const QJsonObject root = reader.Object(source.Document().isObject() ? QJsonValue(source.Document().object())
                                                                          : QJsonValue(),
                                           QString());
    if (root.value(QStringLiteral("format")).toString() != cFormatName)
        reader.Fail(QStringLiteral("format"), tr("kein Prüfprogramm (\"format\": \"%1\" fehlt)").arg(cFormatName));
    // The version before anything else: a later version may mean other things by the same keys.
    const QJsonValue version = root.value(QStringLiteral("formatVersion"));
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        reader.Fail(QStringLiteral("formatVersion"), tr("„formatVersion“ muss eine ganze Zahl ab 1 sein"));
    if (version.toDouble() > cFormatVersion)
        reader.Fail(QStringLiteral("formatVersion"),
                    tr("Formatversion %1 ist unbekannt; dieses Programm liest bis %2 (ein neueres Programm hat die "
                       "Datei geschrieben)")
                        .arg(version.toDouble())
                        .arg(cFormatVersion));
    reader.OnlyKeys(root, QString(),
                    {QStringLiteral("format"), QStringLiteral("formatVersion"), QStringLiteral("id"),
                     QStringLiteral("name"), QStringLiteral("ruleBook"), QStringLiteral("edition"),
                     QStringLiteral("testType"), QStringLiteral("description"), QStringLiteral("pressureUnit"),
                     QStringLiteral("inputs"), QStringLiteral("testPressure"), QStringLiteral("instrument"),
                     QStringLiteral("maxGapSeconds"), QStringLiteral("phases"), QStringLiteral("protocol")});

    tTestProgram program;
    program.Document = root;
    program.Version = int(version.toDouble());
    program.Id = reader.Text(root, QString(), QStringLiteral("id"), true);
    static const QRegularExpression idPattern(QStringLiteral("^[a-z0-9][a-z0-9._-]{0,63}$"));
    if (!idPattern.match(program.Id).hasMatch())
        reader.Fail(QStringLiteral("id"), tr("„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen"));
    program.Name = reader.Words(root, QString(), QStringLiteral("name"), true);
    program.RuleBook = reader.Words(root, QString(), QStringLiteral("ruleBook"), true);
    program.Edition = reader.Text(root, QString(), QStringLiteral("edition"), false);
    program.TestType = reader.Words(root, QString(), QStringLiteral("testType"), true);
    program.Description = reader.Words(root, QString(), QStringLiteral("description"), false);
    program.PressureUnit = reader.Text(root, QString(), QStringLiteral("pressureUnit"), false);
    if (!program.PressureUnit.isEmpty() && !IsPressureUnit(program.PressureUnit))
        reader.Fail(QStringLiteral("pressureUnit"),
                    tr("„%1“ ist keine Druckeinheit des Programms (bar, mbar, Pa, kPa, psi …)").arg(program.PressureUnit));

    QSet<QString> taken;
    const QJsonArray inputs = reader.Array(root, QString(), QStringLiteral("inputs"), false);
    for (const QString &reserved : InstrumentNames() + PhaseFigureNames())
        taken.insert(reserved);
    QStringList inputNames;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QString path = QStringLiteral("inputs/%1").arg(i);
        tProgramInput input = reader.Input(reader.Object(inputs.at(i), path), path, taken);
        if (input.Pressure && program.PressureUnit.isEmpty())
            reader.Fail(path, tr("ein Druck als Eingabe braucht „pressureUnit“"));
        taken.insert(input.Name);
        if (input.Kind != tProgramInput::tKind::Text)
            inputNames << input.Name;
        program.Inputs.append(input);
    }
    // The test pressure follows from the inputs, or is one of them (named so).
    const tProgramInput *testPressureInput = program.Input(QStringLiteral("testPressure"));
    if (testPressureInput && !testPressureInput->Pressure)
        reader.Fail(QStringLiteral("inputs"), tr("die Eingabe „testPressure“ muss ein Druck sein (\"kind\": \"pressure\")"));
    const bool hasTestPressure = root.contains(QStringLiteral("testPressure"));
    if (hasTestPressure && testPressureInput)
        reader.Fail(QStringLiteral("testPressure"), tr("„testPressure“ ist schon eine Eingabe"));
    program.TestPressure = reader.Expression(root, QString(), QStringLiteral("testPressure"), inputNames, false);
    if (hasTestPressure && program.PressureUnit.isEmpty())
        reader.Fail(QStringLiteral("testPressure"), tr("ein Prüfdruck braucht „pressureUnit“"));
    const QStringList names =
        hasTestPressure ? inputNames + QStringList{QStringLiteral("testPressure")} : inputNames;

    if (root.contains(QStringLiteral("instrument"))) {
        const QJsonObject instrument = reader.Object(root.value(QStringLiteral("instrument")), QStringLiteral("instrument"));
        const QString path = QStringLiteral("instrument");
        reader.OnlyKeys(instrument, path,
                        {QStringLiteral("resolution"), QStringLiteral("accuracy"), QStringLiteral("rangeAtLeast"),
                         QStringLiteral("rangeAtMost")});
        if (program.PressureUnit.isEmpty() && !instrument.isEmpty())
            reader.Fail(path, tr("Anforderungen an das Messgerät brauchen „pressureUnit“"));
        const QStringList instrumentNames = names + InstrumentNames();
        program.Instrument.Resolution = reader.Expression(instrument, path, QStringLiteral("resolution"), instrumentNames, false);
        program.Instrument.Accuracy = reader.Expression(instrument, path, QStringLiteral("accuracy"), instrumentNames, false);
        program.Instrument.RangeAtLeast =
            reader.Expression(instrument, path, QStringLiteral("rangeAtLeast"), instrumentNames, false);
        program.Instrument.RangeAtMost =
            reader.Expression(instrument, path, QStringLiteral("rangeAtMost"), instrumentNames, false);
    }
    if (const std::optional<double> gap = reader.Number(root, QString(), QStringLiteral("maxGapSeconds"))) {
        if (!(*gap > 0))
            reader.Fail(QStringLiteral("maxGapSeconds"), tr("„maxGapSeconds“ muss größer als null sein"));
        program.MaxGapSeconds = *gap;
    }

    const QJsonArray phases = reader.Array(root, QString(), QStringLiteral("phases"), true);
    if (phases.isEmpty())
        reader.Fail(QStringLiteral("phases"), tr("ein Prüfprogramm braucht mindestens eine Phase"));
    QSet<QString> phaseIds;
    for (qsizetype i = 0; i < phases.size(); ++i) {
        const QString path = QStringLiteral("phases/%1").arg(i);
        tProgramPhase phase = reader.Phase(reader.Object(phases.at(i), path), path, names, phaseIds);
        if (phase.TargetPressure.IsSet() && program.PressureUnit.isEmpty())
            reader.Fail(path, tr("ein Zieldruck braucht „pressureUnit“"));
        phaseIds.insert(phase.Id);
        program.Phases.append(phase);
    }

    const QJsonArray fields = reader.Array(root, QString(), QStringLiteral("protocol"), false);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString path = QStringLiteral("protocol/%1").arg(i);
        const QString field = fields.at(i).toString();
        const tProgramInput *input = program.Input(field);
        if (!StandardProtocolFields().contains(field) && !(input && input->Kind == tProgramInput::tKind::Text))
            reader.Fail(path, tr("„%1“ ist kein Feld des Protokolls (%2 oder eine Text-Eingabe)")
                                  .arg(field, StandardProtocolFields().join(QStringLiteral(", "))));
        program.ProtocolFields << field;
    }
    return program;
}

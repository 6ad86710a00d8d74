#include "analysis/InstrumentStep.h"

#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestProgram.h"
#include "analysis/TestRun.h"
#include "core/Exception.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace
{
// A figure equal to its limit meets it, also where the decimal values do not add up in binary.
bool AtMost(double pValue, double pLimit)
{
    return pValue <= pLimit + 1e-9 * std::max(1.0, std::abs(pLimit));
}
} // namespace

QString tInstrumentStep::Run(tTestRun &pRun)
{
    const tTestSettings &settings = pRun.Settings;
    const tTestProgram &program = *settings.Program;
    tTestEvaluation &result = pRun.Result;
    const QString unit = pRun.ProgramUnit;
    const QString shownUnit = QStringLiteral(" ") + unit;
    const double factor = pRun.ToProgramUnit;

    // The instrument's figures in the program's unit, where they are known.
    std::optional<double> resolution, accuracy, range;
    if (pRun.ResolutionKnown)
        resolution = pRun.Resolution * factor;
    if (settings.Accuracy)
        accuracy = *settings.Accuracy * factor;
    if (settings.Range)
        range = *settings.Range * factor;
    QHash<QString, double> names = pRun.Names;
    if (resolution)
        names.insert(QStringLiteral("resolution"), *resolution);
    if (accuracy)
        names.insert(QStringLiteral("accuracy"), *accuracy);
    if (range)
        names.insert(QStringLiteral("range"), *range);
    result.FieldValues.insert(QStringLiteral("instrumentRange"),
                              range ? tTestFigures::Plain(*range) + shownUnit : QString());
    result.FieldValues.insert(QStringLiteral("instrumentResolution"),
                              resolution ? tTestFigures::Plain(*resolution) + shownUnit : QString());

    tTestSection section;
    section.Title = tr("Eignung des Messgeräts");
    section.Key = QStringLiteral("instrument");
    QStringList missed, notChecked;
    bool checked = false;
    // One line per figure: its value, what the program asks, and whether it meets it.
    auto figure = [&](const QString &pLabel, const char *pKey, const std::optional<double> &pValue,
                      const QString &pWhyUnknown,
                      const QList<std::pair<const tProgramExpression *, bool>> &pLimits) {
        QStringList asked, outcome;
        QJsonObject json{{QStringLiteral("value"), pValue ? QJsonValue(*pValue) : QJsonValue()},
                         {QStringLiteral("unit"), unit}};
        bool met = true, unchecked = false;
        for (const auto &[limit, atMost] : pLimits) {
            if (!limit->IsSet())
                continue;
            double bound = 0;
            try {
                bound = limit->Evaluate(names);
            } catch (const eException &) {
                // The limit follows from a figure that is not known (an accuracy in percent of the range).
                asked << (atMost ? tr("höchstens %1") : tr("mindestens %1")).arg(limit->Text());
                unchecked = true;
                continue;
            }
            asked << (atMost ? tr("höchstens %1") : tr("mindestens %1")).arg(tTestFigures::Plain(bound) + shownUnit);
            json.insert(QLatin1String(atMost ? "atMost" : "atLeast"), bound);
            if (!pValue) {
                unchecked = true;
                continue;
            }
            if (atMost ? !AtMost(*pValue, bound) : !AtMost(bound, *pValue)) {
                met = false;
                missed << (atMost ? tr("%1 %2, verlangt höchstens %3") : tr("%1 %2, verlangt mindestens %3"))
                              .arg(pLabel, tTestFigures::Plain(*pValue) + shownUnit,
                                   tTestFigures::Plain(bound) + shownUnit);
            }
        }
        QString text = pValue ? tTestFigures::Plain(*pValue) + shownUnit : pWhyUnknown;
        if (!asked.isEmpty()) {
            text += tr(" (verlangt: %1)").arg(asked.join(QStringLiteral(", ")));
            if (!met)
                outcome << tr("nicht erfüllt");
            else if (unchecked)
                outcome << tr("nicht geprüft");
            else
                outcome << tr("erfüllt");
            checked = checked || !unchecked;
            if (unchecked && met)
                notChecked << pLabel;
            text += QStringLiteral(" – ") + outcome.join(QString());
        }
        json.insert(QStringLiteral("met"), asked.isEmpty() || (unchecked && met) ? QJsonValue() : QJsonValue(met));
        section.Add(pLabel, text, QLatin1String(pKey), json);
    };
    const tInstrumentRequirement &required = program.Instrument;
    figure(tr("Auflösung"), "resolution", resolution,
           tr("nicht bekannt (die Werte des Logs ändern sich nicht)"), {{&required.Resolution, true}});
    figure(tr("Genauigkeit"), "accuracy", accuracy, tr("nicht angegeben"), {{&required.Accuracy, true}});
    figure(tr("Messbereich"), "range", range, tr("nicht angegeben"),
           {{&required.RangeAtLeast, false}, {&required.RangeAtMost, true}});
    if (!missed.isEmpty()) {
        pRun.InstrumentSuitable = false;
        pRun.InstrumentReason = tr("Das Messgerät ist für diese Prüfung nicht geeignet: %1")
                                    .arg(missed.join(QStringLiteral("; ")));
        section.Verdict = {tVerdict::Fail, pRun.InstrumentReason};
    } else if (checked) {
        section.Verdict = {tVerdict::Pass,
                           notChecked.isEmpty()
                               ? tr("Das Messgerät erfüllt die Anforderungen des Prüfprogramms.")
                               : tr("Das Messgerät erfüllt die geprüften Anforderungen; nicht geprüft: %1.")
                                     .arg(notChecked.join(QStringLiteral(", ")))};
    }
    section.AddVerdictRows();
    result.Sections.append(section);
    return {};
}

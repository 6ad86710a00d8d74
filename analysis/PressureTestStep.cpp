#include "analysis/PressureTestStep.h"

#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestRun.h"
#include "export/LogValueLists.h"
#include "hardware/protocol/TemperaturEinheit.h"

#include <QStringList>

#include <cmath>

QString tPressureTestStep::Check(const tTestSettings &pSettings)
{
    if (pSettings.AllowedDrop && !(*pSettings.AllowedDrop > 0))
        return tr("Der erlaubte Abfall muss größer als null sein.");
    if (!(pSettings.MinDurationSeconds >= 0) || !std::isfinite(pSettings.MinDurationSeconds))
        return tr("Die Mindestprüfdauer darf nicht negativ sein.");
    return {};
}

// Temperature correction: p/T stays the same for an ideal gas in a closed volume, so the end pressure referred to
// the start temperature is p_end · T_start / T_end (in kelvin). Only absolute pressure obeys it.
void tPressureTestStep::Correct(tTestRun &pRun)
{
    tTestEvaluation &result = pRun.Result;
    result.Reference = tTestEvaluator::ReferenceOf(pRun.Header, pRun.Lists);
    switch (result.Reference) {
    case tPressureReference::Absolute: result.CorrectionOffered = true; break;
    case tPressureReference::Gauge:
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log ist in Relativdruck; das Gasgesetz gilt für "
                                   "den Absolutdruck.");
        break;
    case tPressureReference::Unknown:
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log sagt nicht, ob der Druck absolut oder relativ "
                                   "gemessen wurde; das Gasgesetz gilt nur für den Absolutdruck.");
        break;
    case tPressureReference::UserUnit:
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log ist in einer benutzerdefinierten Einheit, "
                                   "deren Nullpunkt nicht bekannt ist.");
        break;
    case tPressureReference::NoPressure:
        result.CorrectionNote =
            tTestEvaluator::QuantityOf(pRun.Header, pRun.Lists) == tTestEvaluator::tQuantity::Sf6Density
                ? tr("Keine Temperaturkorrektur nötig: die Dichte eines geschlossenen Gasraums hängt nicht von der "
                     "Temperatur ab.")
                : tr("Keine Temperaturkorrektur: der Log enthält keinen Druck.");
        break;
    }
    if (result.CorrectionOffered && !result.HasTemperature) {
        result.CorrectionOffered = false;
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log enthält keine Temperatur.");
    }
    if (!result.CorrectionOffered || !pRun.Settings.TemperatureCorrection)
        return;
    try {
        const tTemperaturEinheiten unit = tTemperaturEinheit::Einheit(pRun.Lists.TemperatureUnitName);
        const double startKelvin =
            double(tTemperaturEinheit::Umrechnen(result.StartTemperature, unit, tTemperaturEinheiten::Kelvin));
        const double endKelvin =
            double(tTemperaturEinheit::Umrechnen(result.EndTemperature, unit, tTemperaturEinheiten::Kelvin));
        if (startKelvin > 0 && endKelvin > 0) {
            result.Corrected = true;
            result.CorrectedEndValue = result.EndValue * startKelvin / endKelvin;
            result.CorrectedDifference = result.CorrectedEndValue - result.StartValue;
        } else {
            result.CorrectionNote = tr("Keine Temperaturkorrektur: die Temperatur liegt nicht über dem absoluten "
                                       "Nullpunkt.");
        }
    } catch (...) {
        result.CorrectionNote = tr("Keine Temperaturkorrektur: die Temperatureinheit des Logs ist unbekannt.");
    }
}

// The drop from start to end against the allowed one, and the duration against the least; decided two-sided: a
// rise larger than the expanded uncertainty of the difference is no tight volume but warming, a filling or a fault,
// and an allowed drop smaller than that uncertainty cannot be told by the instrument.
void tPressureTestStep::Decide(tTestRun &pRun)
{
    const tTestSettings &settings = pRun.Settings;
    tTestEvaluation &result = pRun.Result;
    const double expanded = cCoverageFactor * result.DifferenceUncertainty;
    result.SignificantRise = -result.Drop > expanded;
    if (!settings.AllowedDrop)
        return;
    const double allowed = *settings.AllowedDrop;
    const tTestFigures::tWords words = tTestFigures::Words(tTestEvaluator::QuantityOf(pRun.Header, pRun.Lists));
    if (settings.AllowedDropInPercent && !(result.StartValue > 0)) {
        result.PressureVerdict = tVerdict::Undetermined;
        result.PressureReason = tr("Ein Abfall in Prozent braucht einen Anfangswert über null.");
        return;
    }
    result.AllowedDropInUnit = settings.AllowedDropInPercent ? result.StartValue * allowed / 100.0 : allowed;
    if (result.ValidValues < 2) {
        result.PressureVerdict = tVerdict::Undetermined;
        result.PressureReason = tr("Der Prüfzeitraum enthält nur einen gültigen Wert.");
        return;
    }
    const QString unit = QStringLiteral(" ") + pRun.Lists.PressureCaption;
    QStringList failures;
    if (result.DurationSeconds + 1e-6 < settings.MinDurationSeconds) {
        const auto [duration, least] = tTestFigures::Durations(result.DurationSeconds, settings.MinDurationSeconds);
        failures << tr("Prüfdauer %1 kürzer als verlangt (%2)").arg(duration, least);
    }
    // A drop equal to the allowed one passes, also where the decimal values do not add up in binary.
    if (result.Drop > result.AllowedDropInUnit + 1e-9 * std::max(1.0, std::abs(result.AllowedDropInUnit))) {
        const auto [drop, allowedText] = tTestFigures::Distinct(result.Drop, result.AllowedDropInUnit);
        failures << tr("%1 %2 größer als erlaubt (%3)").arg(words.Drop, drop + unit, allowedText + unit);
    }
    if (!failures.isEmpty()) {
        result.PressureVerdict = tVerdict::Fail;
        result.PressureReason = failures.join(QStringLiteral("; "));
    } else if (result.SignificantRise) {
        result.PressureVerdict = tVerdict::Undetermined;
        result.PressureReason =
            words.Rose.arg(tTestFigures::Precise(-result.Drop) + unit) +
            tr(", mehr als die erweiterte Unsicherheit ± %1 (k = %2): keine Aussage über die Dichtheit (eine "
               "Erwärmung, ein Nachfüllen oder ein Fehler).")
                .arg(tTestFigures::Precise(expanded) + unit, tTestFigures::Number(cCoverageFactor, 0));
    } else if (expanded > result.AllowedDropInUnit) {
        const auto [uncertainty, allowedText] = tTestFigures::Distinct(expanded, result.AllowedDropInUnit);
        result.PressureVerdict = tVerdict::Undetermined;
        result.PressureReason = tr("Die erweiterte Unsicherheit ± %1 (k = %2) ist größer als der erlaubte Abfall %3: "
                                   "Auflösung, Genauigkeit und Streuung reichen für diese Prüfung nicht.")
                                    .arg(uncertainty + unit, tTestFigures::Number(cCoverageFactor, 0),
                                         allowedText + unit);
    } else {
        const auto [drop, allowedText] = tTestFigures::Distinct(result.Drop, result.AllowedDropInUnit);
        result.PressureVerdict = tVerdict::Pass;
        result.PressureReason = tr("%1 %2 nicht größer als erlaubt (%3), Prüfdauer %4")
                                    .arg(words.Drop, drop + unit, allowedText + unit,
                                         tTestFigures::Duration(result.DurationSeconds));
    }
}

QString tPressureTestStep::Run(tTestRun &pRun)
{
    const tTestSettings &settings = pRun.Settings;
    tTestEvaluation &result = pRun.Result;
    result.Drop = -result.Difference;
    Correct(pRun);
    Decide(pRun);
    const tTestFigures::tWords words = tTestFigures::Words(tTestEvaluator::QuantityOf(pRun.Header, pRun.Lists));
    if (settings.AllowedDrop)
        result.TestType = words.Test;

    const QString unit = pRun.Lists.PressureCaption;
    const QString shownUnit = QStringLiteral(" ") + unit;
    const double expanded = cCoverageFactor * result.DifferenceUncertainty;
    tTestSection section;
    section.Title = words.Test;
    section.Key = QStringLiteral("pressureTest");
    section.Verdict = {result.PressureVerdict, result.PressureReason};
    const QString percentUnit = QStringLiteral("%");
    if (settings.AllowedDrop) {
        const double allowed = *settings.AllowedDrop;
        QString allowedText = settings.AllowedDropInPercent
                                  ? tTestFigures::Number(allowed, 2) + tr(" % des Anfangswerts")
                                  : tTestFigures::Number(allowed) + shownUnit;
        if (settings.AllowedDropInPercent && result.StartValue > 0)
            allowedText += QStringLiteral(" (%1%2)").arg(tTestFigures::Number(result.AllowedDropInUnit), shownUnit);
        section.Add(words.AllowedDrop, allowedText, QStringLiteral("allowedDrop"), allowed,
                    settings.AllowedDropInPercent ? percentUnit : unit)
            .Value(QStringLiteral("allowedDropInUnit"), result.AllowedDropInUnit, unit)
            .Add(tr("Mindestprüfdauer"), tTestFigures::Duration(settings.MinDurationSeconds),
                 QStringLiteral("minDurationSeconds"), settings.MinDurationSeconds, QStringLiteral("s"))
            .Add(words.Drop + tr(" (Anfang − Ende)"), tTestFigures::Number(result.Drop) + shownUnit,
                 QStringLiteral("drop"), result.Drop, unit)
            .Add(tr("Unsicherheit des Abfalls"),
                 tr("± %1 (k = 1), ± %2 (k = %3)")
                     .arg(tTestFigures::Precise(result.DifferenceUncertainty) + shownUnit,
                          tTestFigures::Precise(expanded) + shownUnit, tTestFigures::Number(cCoverageFactor, 0)),
                 QStringLiteral("standardUncertainty"), result.DifferenceUncertainty, unit)
            .Value(QStringLiteral("expandedUncertainty"), expanded, unit)
            .Value(QStringLiteral("coverageFactor"), cCoverageFactor)
            .AddVerdictRows();
    } else {
        section.Value(QStringLiteral("allowedDrop"), QJsonValue())
            .Value(QStringLiteral("allowedDropInUnit"), QJsonValue(), unit)
            .Value(QStringLiteral("minDurationSeconds"), settings.MinDurationSeconds, QStringLiteral("s"))
            .Value(QStringLiteral("drop"), result.Drop, unit)
            .Value(QStringLiteral("standardUncertainty"), result.DifferenceUncertainty, unit)
            .Value(QStringLiteral("expandedUncertainty"), expanded, unit)
            .Value(QStringLiteral("coverageFactor"), cCoverageFactor);
    }
    section.Value(QStringLiteral("significantRise"), result.SignificantRise);
    section.Value(QStringLiteral("allowedDropInPercent"), settings.AllowedDropInPercent);

    section.Value(QStringLiteral("correctionOffered"), result.CorrectionOffered)
        .Value(QStringLiteral("correctionNote"), result.CorrectionNote);
    if (result.Corrected) {
        section
            .Add(tr("Endwert temperaturkorrigiert"), tTestFigures::Number(result.CorrectedEndValue) + shownUnit,
                 QStringLiteral("correctedEnd"), result.CorrectedEndValue, unit)
            .Add(tr("Differenz temperaturkorrigiert"), tTestFigures::Number(result.CorrectedDifference) + shownUnit,
                 QStringLiteral("correctedDifference"), result.CorrectedDifference, unit)
            .Add(tr("Korrektur"), tr("ideales Gas, Endwert auf die Anfangstemperatur bezogen; das Ergebnis beruht auf "
                                     "den gemessenen Werten"));
    } else {
        section.Value(QStringLiteral("correctedEnd"), QJsonValue(), unit)
            .Value(QStringLiteral("correctedDifference"), QJsonValue(), unit);
        // Why there is no correction, where a test or the correction was asked for.
        if (!result.CorrectionNote.isEmpty() && (settings.AllowedDrop || settings.TemperatureCorrection))
            section.Add(tr("Korrektur"), result.CorrectionNote);
    }
    result.Sections.append(section);
    return {};
}

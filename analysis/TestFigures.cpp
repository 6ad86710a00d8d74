#include "analysis/TestFigures.h"

#include "export/LogValueLists.h"

#include <QLocale>

namespace
{
// Error readings named one by one in the figures; more are counted.
constexpr int cNamedErrors = 5;
} // namespace

QString tTestFigures::Number(double pValue, int pDecimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(pValue, 'f', pDecimals);
}

QString tTestFigures::StampText(double pStamp, bool pRelative, bool pMilliseconds)
{
    if (pRelative)
        return tTestEvaluator::DurationText(pStamp * cSecondsPerDay);
    return DateTimeToQDateTime(pStamp).toString(pMilliseconds ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                              : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString tTestFigures::ErrorReadingsText(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists)
{
    const qsizetype count = qsizetype(pEvaluation.ErrorRows.size());
    if (count == 0)
        return tr("keine");
    QStringList named;
    for (qsizetype i = 0; i < count && i < cNamedErrors; ++i) {
        const qsizetype row = pEvaluation.ErrorRows[std::size_t(i)];
        named << tr("Nr. %1 (%2)").arg(row + 1).arg(StampText(pLists.mMesswertlisteZeit[row], pLists.RelativeTime));
    }
    QString text = QStringLiteral("%1: %2").arg(count).arg(named.join(QStringLiteral(", ")));
    if (count > cNamedErrors)
        text += tr(" und %n weitere", nullptr, int(count - cNamedErrors));
    return text;
}

tTestFigures::tRows tTestFigures::PeriodRows(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists)
{
    tRows rows;
    rows << std::pair{tr("Beginn"), StampText(pEvaluation.Start, pLists.RelativeTime)}
         << std::pair{tr("Ende"), StampText(pEvaluation.End, pLists.RelativeTime)}
         << std::pair{tr("Dauer"), tTestEvaluator::DurationText(pEvaluation.DurationSeconds)}
         << std::pair{tr("Anzahl Werte"), QString::number(pEvaluation.Values)}
         << std::pair{tr("Fehlerwerte (ausgeschlossen)"), ErrorReadingsText(pEvaluation, pLists)};
    if (pEvaluation.Clipped)
        rows << std::pair{tr("Hinweis"), tr("Der Prüfzeitraum wurde auf den Log begrenzt.")};
    return rows;
}

tTestFigures::tRows tTestFigures::StatisticsRows(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists)
{
    const QString unit = QStringLiteral(" ") + pLists.PressureCaption;
    const QString temperatureUnit = QStringLiteral(" ") + pLists.TemperatureUnitName;
    tRows rows;
    rows << std::pair{tr("Anfangswert"), Number(pEvaluation.StartValue) + unit}
         << std::pair{tr("Endwert"), Number(pEvaluation.EndValue) + unit}
         << std::pair{tr("Differenz (Ende − Anfang)"), Number(pEvaluation.Difference) + unit}
         << std::pair{tr("Änderung pro Stunde"), pEvaluation.RatePerHour
                                                      ? Number(*pEvaluation.RatePerHour) + unit + tr("/h")
                                                      : tr("– (ein Zeitpunkt)")}
         << std::pair{tr("Minimum"), Number(pEvaluation.Minimum) + unit}
         << std::pair{tr("Maximum"), Number(pEvaluation.Maximum) + unit}
         << std::pair{tr("Mittelwert"), Number(pEvaluation.Mean) + unit}
         << std::pair{tr("Standardabweichung"), Number(pEvaluation.StandardDeviation) + unit};
    if (pEvaluation.HasTemperature)
        rows << std::pair{tr("Temperatur Anfang / Ende"), Number(pEvaluation.StartTemperature, 2) + QStringLiteral(" / ") +
                                                              Number(pEvaluation.EndTemperature, 2) + temperatureUnit}
             << std::pair{tr("Temperaturänderung"), Number(pEvaluation.TemperatureChange, 2) + temperatureUnit};
    return rows;
}

tTestFigures::tRows tTestFigures::PressureTestRows(const tTestEvaluation &pEvaluation, const tTestSettings &pSettings,
                                                   const tLogValueLists &pLists)
{
    const QString unit = QStringLiteral(" ") + pLists.PressureCaption;
    tRows rows;
    if (pSettings.AllowedDrop) {
        QString allowed = pSettings.AllowedDropInPercent
                              ? Number(*pSettings.AllowedDrop, 2) + tr(" % des Anfangsdrucks")
                              : Number(*pSettings.AllowedDrop) + unit;
        if (pSettings.AllowedDropInPercent && pEvaluation.PressureVerdict != tVerdict::Undetermined)
            allowed += QStringLiteral(" (%1%2)").arg(Number(pEvaluation.AllowedDropInUnit), unit);
        rows << std::pair{tr("Erlaubter Abfall"), allowed}
             << std::pair{tr("Mindestprüfdauer"), tTestEvaluator::DurationText(pSettings.MinDurationSeconds)}
             << std::pair{tr("Druckabfall (Anfang − Ende)"), Number(pEvaluation.Drop) + unit}
             << std::pair{tr("Ergebnis"), tTestEvaluator::VerdictText(pEvaluation.PressureVerdict)}
             << std::pair{tr("Begründung"), pEvaluation.PressureReason};
    }
    if (pEvaluation.Corrected) {
        rows << std::pair{tr("Endwert temperaturkorrigiert"), Number(pEvaluation.CorrectedEndValue) + unit}
             << std::pair{tr("Differenz temperaturkorrigiert"), Number(pEvaluation.CorrectedDifference) + unit}
             << std::pair{tr("Korrektur"), tr("ideales Gas, Endwert auf die Anfangstemperatur bezogen; das Ergebnis "
                                              "beruht auf den gemessenen Werten")};
    } else if (!pEvaluation.CorrectionNote.isEmpty() && (pSettings.AllowedDrop || pSettings.TemperatureCorrection)) {
        // Why there is no correction, where a test or the correction was asked for.
        rows << std::pair{tr("Korrektur"), pEvaluation.CorrectionNote};
    }
    return rows;
}

tTestFigures::tRows tTestFigures::LeakRateRows(const tTestEvaluation &pEvaluation)
{
    tRows rows;
    if (!pEvaluation.Sf6)
        return rows;
    if (pEvaluation.Sf6Computed)
        rows << std::pair{tr("Leckrate"), tr("%1 %/Jahr").arg(Number(pEvaluation.LeakRatePercentPerYear, 3))}
             << std::pair{tr("Unsicherheit (2σ, aus der Streuung)"),
                          tr("± %1 %/Jahr").arg(Number(2 * pEvaluation.LeakRateUncertainty, 3))};
    rows << std::pair{tr("Grenzwert"), tr("%1 %/Jahr").arg(Number(pEvaluation.Sf6Limit, 3))}
         << std::pair{tr("Ergebnis"), tTestEvaluator::VerdictText(pEvaluation.Sf6Verdict)}
         << std::pair{tr("Begründung"), pEvaluation.Sf6Reason};
    return rows;
}

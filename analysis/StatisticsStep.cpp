#include "analysis/StatisticsStep.h"

#include "analysis/ErrorCursor.h"
#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestRun.h"
#include "export/LogValueLists.h"

#include <cmath>

QString tStatisticsStep::Run(tTestRun &pRun)
{
    const tLogValueLists &lists = pRun.Lists;
    tTestEvaluation &result = pRun.Result;
    const tLogValueColumn &values = lists.mMesswertlisteDruck;
    const qsizetype n = result.ValidValues;
    result.StartValue = double(values[pRun.FirstValid]);
    result.EndValue = double(values[pRun.LastValid]);
    result.Difference = result.EndValue - result.StartValue;
    if (result.DurationSeconds > 0)
        result.RatePerHour = result.Difference / (result.DurationSeconds / 3600.0);
    result.Minimum = pRun.Minimum;
    result.Maximum = pRun.Maximum;
    pRun.Mean = pRun.Sum / n;
    result.Mean = double(pRun.Mean);

    // The scatter in sums about the mean, so that a million values near 5 bar lose no digits.
    long double squares = 0;
    {
        tErrorCursor cursor(result.ErrorRows, result.FirstRow);
        for (qsizetype i = pRun.FirstValid; i <= pRun.LastValid; ++i) {
            if (cursor.IsError(i))
                continue;
            const long double dy = values[i] - pRun.Mean;
            squares += dy * dy;
        }
    }
    pRun.SquaredDeviations = squares;
    result.StandardDeviation = n > 1 ? double(std::sqrt(squares / (n - 1))) : 0.0;

    // Temperature at the first and the last valid value.
    const tLogValueColumn &temperatures = lists.mMesswertlisteTemperatur;
    result.HasTemperature = lists.TemperatureLogged() && temperatures.size() > pRun.LastValid;
    if (result.HasTemperature) {
        result.StartTemperature = double(temperatures[pRun.FirstValid]);
        result.EndTemperature = double(temperatures[pRun.LastValid]);
        result.TemperatureChange = result.EndTemperature - result.StartTemperature;
    }

    const QString unit = lists.PressureCaption;
    const QString shownUnit = QStringLiteral(" ") + unit;
    const QString temperatureUnit = lists.TemperatureUnitName;
    tTestSection section;
    section.Title = tr("Kennwerte");
    auto figure = [&](const QString &pLabel, const char *pKey, double pValue) {
        section.Add(pLabel, tTestFigures::Number(pValue) + shownUnit, QLatin1String(pKey), pValue, unit);
    };
    figure(tr("Anfangswert"), "start", result.StartValue);
    figure(tr("Endwert"), "end", result.EndValue);
    figure(tr("Differenz (Ende − Anfang)"), "difference", result.Difference);
    if (result.RatePerHour)
        section.Add(tr("Änderung pro Stunde"), tTestFigures::Number(*result.RatePerHour) + shownUnit + tr("/h"),
                    QStringLiteral("ratePerHour"), *result.RatePerHour, unit + QStringLiteral("/h"));
    else
        section.Add(tr("Änderung pro Stunde"), tr("– (ein Zeitpunkt)"), QStringLiteral("ratePerHour"), QJsonValue(),
                    unit + QStringLiteral("/h"));
    figure(tr("Minimum"), "minimum", result.Minimum);
    figure(tr("Maximum"), "maximum", result.Maximum);
    figure(tr("Mittelwert"), "mean", result.Mean);
    figure(tr("Standardabweichung"), "standardDeviation", result.StandardDeviation);
    if (result.HasTemperature) {
        const QString shownTemperatureUnit = QStringLiteral(" ") + temperatureUnit;
        const QString startAndEnd = tTestFigures::Number(result.StartTemperature, 2) + QStringLiteral(" / ") +
                                    tTestFigures::Number(result.EndTemperature, 2) + shownTemperatureUnit;
        section.Add(tr("Temperatur Anfang / Ende"), startAndEnd)
            .Value(QStringLiteral("temperatureStart"), result.StartTemperature, temperatureUnit)
            .Value(QStringLiteral("temperatureEnd"), result.EndTemperature, temperatureUnit)
            .Add(tr("Temperaturänderung"), tTestFigures::Number(result.TemperatureChange, 2) + shownTemperatureUnit,
                 QStringLiteral("temperatureChange"), result.TemperatureChange, temperatureUnit);
    } else {
        for (const char *key : {"temperatureStart", "temperatureEnd", "temperatureChange"})
            section.Value(QLatin1String(key), QJsonValue(), temperatureUnit);
    }
    result.Sections.append(section);
    return {};
}

#include "analysis/PeriodStep.h"

#include "analysis/ErrorCursor.h"
#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
#include "analysis/TestRun.h"
#include "core/DateTime.h"
#include "export/LogValueLists.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{

// The error readings of the period for the JSON: number and time of each, made only when the JSON is written.
std::function<QJsonValue()> ErrorReadingsValue(const tTestEvaluation &pResult, const tLogValueLists &pLists)
{
    auto stamps = std::make_shared<std::vector<std::pair<qsizetype, tDateTime>>>();
    stamps->reserve(pResult.ErrorRows.size());
    // The lists may be gone when the JSON is written: the rows' dates and times are kept, not the lists.
    for (qsizetype row : pResult.ErrorRows)
        stamps->emplace_back(row, pLists.HasDates() ? pLists.DateTimeOf(pLists.mMesswertlisteZeit[row])
                                                    : pLists.mMesswertlisteZeit[row]);
    return [stamps, relative = !pLists.HasDates()] {
        QJsonArray errors;
        for (const auto &[row, stamp] : *stamps)
            errors.append(QJsonObject{{QStringLiteral("number"), qint64(row + 1)},
                                      {QStringLiteral("time"), tTestFigures::StampIso(stamp, relative)}});
        return QJsonValue(errors);
    };
}
} // namespace

QString tPeriodStep::Run(tTestRun &pRun)
{
    const tLogValueLists &lists = pRun.Lists;
    tTestEvaluation &result = pRun.Result;
    const tLogTimeColumn &times = lists.mMesswertlisteZeit;
    const tLogValueColumn &values = lists.mMesswertlisteDruck;
    const qsizetype rows = std::min(times.size(), values.size());
    if (rows == 0)
        return tr("Der Log enthält keine Werte.");
    const tDateTime logFirst = times[0];
    const tDateTime logLast = times[rows - 1];
    const tDateTime from = pRun.Settings.From.value_or(logFirst);
    const tDateTime to = pRun.Settings.To.value_or(logLast);
    if (!std::isfinite(from) || !std::isfinite(to))
        return tr("Beginn und Ende des Prüfzeitraums müssen Zeiten sein.");
    if (to < from)
        return tr("Das Ende des Prüfzeitraums liegt vor seinem Beginn.");
    if (to < logFirst - cStampTolerance || from > logLast + cStampTolerance)
        return tr("Der Prüfzeitraum liegt außerhalb des Logs.");
    result.Clipped = from < logFirst - cStampTolerance || to > logLast + cStampTolerance;

    // The rows of the period; the stamps rise with the rows.
    const auto timesBegin = times.begin();
    const auto timesEnd = timesBegin + rows;
    result.FirstRow = std::lower_bound(timesBegin, timesEnd, from - cStampTolerance) - timesBegin;
    result.EndRow = std::upper_bound(timesBegin, timesEnd, to + cStampTolerance) - timesBegin;
    result.Values = std::max<qsizetype>(0, result.EndRow - result.FirstRow);
    if (result.Values == 0)
        return tr("Im Prüfzeitraum liegt kein Wert.");

    // Error readings, count, sum, extremes, the first and the last valid row.
    const std::vector<qsizetype> &errors = values.Errors();
    for (auto it = std::lower_bound(errors.begin(), errors.end(), result.FirstRow);
         it != errors.end() && *it < result.EndRow; ++it)
        result.ErrorRows.push_back(*it);
    long double sum = 0;
    double minimum = std::numeric_limits<double>::infinity(), maximum = -minimum;
    {
        tErrorCursor cursor(errors, result.FirstRow);
        for (qsizetype i = result.FirstRow; i < result.EndRow; ++i) {
            if (cursor.IsError(i))
                continue;
            const double value = double(values[i]);
            if (!std::isfinite(value)) {
                result.ErrorRows.insert(std::lower_bound(result.ErrorRows.begin(), result.ErrorRows.end(), i), i);
                continue;
            }
            if (pRun.FirstValid < 0)
                pRun.FirstValid = i;
            pRun.LastValid = i;
            ++result.ValidValues;
            sum += value;
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
        }
    }
    if (result.ValidValues == 0)
        return tr("Im Prüfzeitraum liegt kein gültiger Wert (%n Fehlerwert(e)).", nullptr,
                  int(result.ErrorRows.size()));
    pRun.Sum = sum;
    pRun.Minimum = minimum;
    pRun.Maximum = maximum;

    result.Start = times[pRun.FirstValid];
    result.End = times[pRun.LastValid];
    // Stamps count days since 1899: a difference of two carries noise in the sub-microsecond digits. The
    // instruments log at whole milliseconds at most, so the duration is taken to the millisecond.
    result.DurationSeconds = std::round((result.End - result.Start) * cSecondsPerDay * 1000.0) / 1000.0;

    tTestSection section;
    section.Title = tr("Prüfzeitraum");
    // Milliseconds where the stamps have them: a period of 20 ms does not read as one instant.
    auto hasMilliseconds = [](tDateTime pStamp) { return SplitDateTime(pStamp).MSecs % 1000 != 0; };
    const bool milliseconds = hasMilliseconds(result.Start) || hasMilliseconds(result.End);
    const QString start = tTestFigures::StampText(lists, result.Start, milliseconds);
    const QString end = tTestFigures::StampText(lists, result.End, milliseconds);
    // Shown as the language writes a date, in the JSON the same in every language.
    section.Add(tr("Beginn"), start, QStringLiteral("from"), tTestFigures::StampIso(lists, result.Start, milliseconds))
        .Add(tr("Ende"), end, QStringLiteral("to"), tTestFigures::StampIso(lists, result.End, milliseconds))
        .Add(tr("Dauer"), tTestFigures::Duration(result.DurationSeconds), QStringLiteral("durationSeconds"),
             result.DurationSeconds, QStringLiteral("s"))
        .Add(tr("Anzahl Werte"), QLocale().toString(qint64(result.Values)), QStringLiteral("values"),
             qint64(result.Values))
        .Add(tr("Fehlerwerte (ausgeschlossen)"), tTestFigures::ErrorReadingsText(result, lists),
             QStringLiteral("errorReadings"));
    section.Rows.last().MakeValue = ErrorReadingsValue(result, lists);
    section.Value(QStringLiteral("validValues"), qint64(result.ValidValues));
    // A log whose header has no date counts its times from its start: the protocol says so, not a date it lacks.
    if (!lists.HasDates())
        section.Add(tr("Zeitbezug"), tr("seit Log-Beginn (der Log hat kein Datum)"), QStringLiteral("timesFromStart"),
                    true);
    if (result.Clipped)
        section.Add(tr("Hinweis"), tr("Der Prüfzeitraum wurde auf den Log begrenzt."), QStringLiteral("clipped"),
                    true);
    else
        section.Value(QStringLiteral("clipped"), false);
    result.Sections.append(section);
    return {};
}

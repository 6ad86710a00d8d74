/*
 * Puts several archived logs on one shared time axis and shows them in a window. tAlignedLogs::Of
 * rebuilds each log's values and writes one explanatory line per log. It then shifts dated logs to
 * the computer clock and turns every row into milliseconds from a common origin. OpenAlignedLogs
 * feeds the resulting series into a tStackedTrend, with a colour-keyed list of the lines above it
 * and a cursor readout below. Each log keeps its 1-based place in the input list as its series key
 * and colour index, even when earlier logs are skipped.
 */
#include "ui/archive/AlignedLogsWindow.h"

#include "core/DateTime.h"
#include "export/LogValueLists.h"
#include "ui/archive/FrmArchive.h"
#include "ui/common/WindowPlacement.h"
#include "ui/workplace/StackedTrend.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// A downloaded entry gives model, serial and its log number; any other origin appends the log's
// name in typographic quotes, but only when one is set.
QString LogName(const tArchiveEntry &pEntry)
{
    QString name = QStringLiteral("%1 %2").arg(pEntry.Instrument.Model, pEntry.Instrument.Serial);
    if (pEntry.Origin == tLogOrigin::Download)
        name += QLatin1Char(' ') + TfrmArchive::tr("Log %1").arg(pEntry.LogNumber);
    else if (!pEntry.LogName.isEmpty())
        name += QStringLiteral(" „%1“").arg(pEntry.LogName);
    return name;
}

float Value(const tLogValueColumn &pColumn, qsizetype pRow)
{
    // A column shorter than the time column gives NaN for the missing rows, and so does a
    // non-finite value.
    if (pRow >= pColumn.size())
        return std::numeric_limits<float>::quiet_NaN();
    const double value = double(pColumn[pRow]);
    return std::isfinite(value) ? float(value) : std::numeric_limits<float>::quiet_NaN();
}

} // namespace

tAlignedLogs tAlignedLogs::Of(const QList<tArchivedLog> &pLogs)
{
    tAlignedLogs aligned;
    struct tShown
    {
        int Place;
        QString Name;
        tLogValueLists Lists;
    };
    QList<tShown> shown;
    const QLocale locale;
    for (int i = 0; i < pLogs.size(); ++i) {
        const tArchivedLog &log = pLogs[i];
        // The place is the 1-based input position, so a skipped log leaves a gap in the places
        // instead of renumbering the others.
        const int place = i + 1;
        const QString name = QStringLiteral("%1 %2").arg(place).arg(LogName(log.Entry));
        if (log.Damaged) {
            aligned.Lines << TfrmArchive::tr("%1: beschädigt – nicht gezeigt").arg(name);
            continue;
        }
        tLogHeaderInfo header;
        tLogValueLists lists;
        // A rebuild that throws is treated like a log flagged as damaged: it gets a line but no
        // series.
        try {
            log.Raw.Rebuild(header, lists);
        } catch (const std::exception &) {
            aligned.Lines << TfrmArchive::tr("%1: beschädigt – nicht gezeigt").arg(name);
            continue;
        }
        const std::optional<double> offset = log.Entry.TimeOffsetSeconds();
        // Every branch, including the damaged ones, adds exactly one line per log, so line i
        // belongs to place i + 1.
        if (!lists.HasDates())
            aligned.Lines << TfrmArchive::tr("%1: ohne Datum – ab dem Anfang der Achse gezeigt").arg(name);
        else if (!offset)
            aligned.Lines << TfrmArchive::tr("%1: Uhrabweichung unbekannt – nicht verschoben").arg(name);
        else if (log.Entry.Origin == tLogOrigin::Recording)
            aligned.Lines << TfrmArchive::tr("%1: von der Uhr des Computers gestempelt").arg(name);
        else
            aligned.Lines << TfrmArchive::tr("%1: Uhr des Geräts %2 s gegen den Computer – um %3 s verschoben")
                                 .arg(name, locale.toString(*offset, 'f', 0), locale.toString(-*offset, 'f', 0));
        // Called for every shown log, whichever line was written above.
        log.Entry.AlignToComputerClock(lists);
        shown.append({place, name, std::move(lists)});
    }
    // The axis begins at the earliest shifted time; a log without dates begins there too.
    double origin = std::numeric_limits<double>::infinity();
    for (const tShown &one : shown)
        if (one.Lists.HasDates() && one.Lists.RowCount() > 0)
            origin = std::min(origin, double(one.Lists.DateTimeOf(one.Lists.mMesswertlisteZeit.first())));
    // When no log is both dated and non-empty, the origin is 0.
    aligned.Origin = std::isfinite(origin) ? origin : 0;
    for (const tShown &one : shown) {
        const tLogValueLists &lists = one.Lists;
        tSeries series;
        series.Place = one.Place;
        series.Name = one.Name;
        series.PressureUnit = lists.PressureCaption.isEmpty() ? lists.PressureUnitName : lists.PressureCaption;
        series.TemperatureUnit = lists.TemperatureUnitName;
        const qsizetype rows = lists.RowCount();
        series.TimesMs.reserve(rows);
        series.Pressure.reserve(rows);
        series.Temperature.reserve(rows);
        const double first = rows > 0 ? double(lists.mMesswertlisteZeit.first()) : 0;
        for (qsizetype row = 0; row < rows; ++row) {
            const double stamp = double(lists.mMesswertlisteZeit[row]);
            // Dated logs are measured from the shared origin and undated ones from their own first
            // stamp, so both start near zero. The day-based difference times cMSecsPerDay gives
            // milliseconds, so a quarter day after the origin lands at a quarter of cMSecsPerDay.
            const double time = lists.HasDates() ? double(lists.DateTimeOf(stamp)) - aligned.Origin : stamp - first;
            series.TimesMs << time * cMSecsPerDay;
            series.Pressure << Value(lists.mMesswertlisteDruck, row);
            series.Temperature << Value(lists.mMesswertlisteTemperatur, row);
        }
        aligned.Series << series;
    }
    return aligned;
}

QWidget *OpenAlignedLogs(const QList<tArchivedLog> &pLogs, QWidget *pParent)
{
    const tAlignedLogs aligned = tAlignedLogs::Of(pLogs);
    auto *window = new QWidget(pParent, Qt::Window);
    // The window deletes itself on close, and the returned pointer is not valid after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("AlignedLogs"));
    window->setWindowTitle(TfrmArchive::tr("Archiv – Logs auf einer Zeitachse"));
    // Each log's line marked in the colour of its curves: the key to the charts (a line a log, in the places' order).
    QStringList marked;
    // Line i takes colour i + 1, the colour of the series at that place, because Of writes exactly
    // one line per log.
    for (int i = 0; i < aligned.Lines.size(); ++i)
        marked << QStringLiteral("<span style=\"color: %1\">&#9632;</span> %2")
                      .arg(tStackedTrend::Colour(i + 1).name(), aligned.Lines[i].toHtmlEscaped());
    auto *lines = new QLabel(window);
    lines->setTextFormat(Qt::RichText);
    lines->setText(marked.join(QStringLiteral("<br>")));
    lines->setObjectName(QStringLiteral("lblAlignment"));
    lines->setWordWrap(true);
    lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *trend = new tStackedTrend(window);
    trend->setObjectName(QStringLiteral("trend"));
    trend->SetOrigin(aligned.Origin);
    double last = 0;
    for (const tAlignedLogs::tSeries &series : aligned.Series) {
        trend->SetName(series.Place, series.Name);
        for (qsizetype row = 0; row < series.TimesMs.size(); ++row)
            trend->Add(series.Place, series.TimesMs[row], series.Pressure[row], series.Temperature[row],
                       series.PressureUnit, series.TemperatureUnit);
        if (!series.TimesMs.isEmpty())
            last = std::max(last, series.TimesMs.last());
    }
    // The span is at least 1000 ms, so an empty or single-point chart still gets an axis with some
    // width.
    trend->SetSpan(0, std::max(last, 1000.0));
    auto *cursor = new QLabel(window);
    cursor->setObjectName(QStringLiteral("lblCursor"));
    cursor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cursor->setText(trend->CursorText());
    // The label reads the cursor text again each time the cursor moves.
    QObject::connect(trend, &tStackedTrend::CursorMoved, cursor, [trend, cursor] { cursor->setText(trend->CursorText()); });
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(lines);
    layout->addWidget(trend, 1);
    layout->addWidget(cursor);
    // Placed relative to the parent, with a default size of 1000 by 700.
    PlaceWindow(window, QSize(1000, 700), pParent);
    window->show();
    return window;
}

// watch: the live values as they come, one line each, and optionally recorded as a CSV file.

#include "archive/RecordingSession.h"
#include "cli/CliArchive.h"
#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliCsv.h"
#include "cli/CliFiles.h"
#include "cli/CliInterrupt.h"
#include "cli/CliLiveReading.h"
#include "cli/CliOutput.h"
#include "cli/CliOutputError.h"
#include "cli/CliTesmo.h"
#include "cli/CliUsageError.h"
#include "cli/CliValues.h"
#include "cli/CliVorla.h"
#include "core/EndSignals.h"
#include "core/TickCounter.h"
#include "export/LiveRecorder.h"
#include "export/RecordedLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include <poll.h>

namespace {

// The fastest the instruments measure (10 Hz); a shorter interval would only ask for the same value again.
constexpr double cLeastInterval = 0.1;
// Long enough for any test bench, short enough to stay within the millisecond clock's range.
constexpr double cLongestSeconds = 366.0 * 24 * 3600;

// "90", "90s", "2.5m", "1h": seconds, or a number with s, m or h.
double ParseDuration(const QString &pText, const QString &pWhat)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9]+(?:[.,][0-9]+)?)\\s*([smh]?)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(pText);
    if (!match.hasMatch())
        throw eCliUsageError(QStringLiteral("%1: \"%2\" is no duration (seconds, or a number with s, m or h)")
                                 .arg(pWhat, pText));
    const double number = double(tCliValues::ParseNumber(match.captured(1), pWhat));
    const QString unit = match.captured(2);
    const double seconds = number * (unit == u"h" ? 3600.0 : unit == u"m" ? 60.0 : 1.0);
    if (!(seconds > 0) || seconds > cLongestSeconds)
        throw eCliUsageError(QStringLiteral("%1: \"%2\" is out of range").arg(pWhat, pText));
    return seconds;
}

QString TimeText(tDateTime pTime)
{
    return DateTimeToQDateTime(pTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

void PrintReading(const tCliReading &pReading, bool pJson)
{
    const tLiveSample &sample = pReading.Sample;
    if (pJson) {
        QJsonObject object{{QStringLiteral("time"), DateTimeToQDateTime(sample.Time).toString(Qt::ISODateWithMs)}};
        if (sample.IsGap()) {
            object.insert(QStringLiteral("gap"), true);
        } else {
            object.insert(QStringLiteral("pressure"), sample.Pressure);
            object.insert(QStringLiteral("pressureUnit"), pReading.PressureUnit);
            object.insert(QStringLiteral("temperature"), sample.Temperature);
            object.insert(QStringLiteral("temperatureUnit"), pReading.TemperatureUnit);
        }
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(object).toJson(QJsonDocument::Compact)) + '\n');
        return;
    }
    if (sample.IsGap())
        return; // told on standard error
    tCliOutput::Line(QStringLiteral("%1\t%2 %3\t%4 %5")
                         .arg(TimeText(sample.Time), tCliValues::Number(sample.Pressure), pReading.PressureUnit,
                              tCliValues::Number(sample.Temperature), pReading.TemperatureUnit));
}

template <class tInstrument>
void Watch(tCliContext &pContext, tInstrument &pInstrument, tDevice pFamily, const QString &pWhere,
           std::uint32_t pTimeoutMs)
{
    const tCliArguments &arguments = pContext.Arguments();
    const double interval = arguments.IsSet(QStringLiteral("interval"))
                                ? ParseDuration(arguments.Value(QStringLiteral("interval")), QStringLiteral("--interval"))
                                : 0.5;
    if (interval < cLeastInterval)
        throw eCliUsageError(QStringLiteral("--interval: at least %1 s").arg(cLeastInterval));
    std::optional<double> duration;
    if (arguments.IsSet(QStringLiteral("duration")))
        duration = ParseDuration(arguments.Value(QStringLiteral("duration")), QStringLiteral("--duration"));
    const QString csv = arguments.Value(QStringLiteral("csv"));
    const QString workbook = CliWorkbookFile(arguments);
    if (!csv.isEmpty() && !workbook.isEmpty())
        throw eCliUsageError(QStringLiteral("watch records into one file: --csv or --xlsx"));
    const bool json = arguments.IsSet(QStringLiteral("json"));
    // With the CSV on standard output, the lines would be mixed into it.
    const bool lines = csv != u"-";
    const tCsvExportSettings settings = CliExportSettings(arguments);

    if (!csv.isEmpty() && csv != u"-")
        CliFiles::CheckWritableFile(csv);
    if (!workbook.isEmpty())
        CliFiles::CheckWritableFile(workbook);
    // The archive is opened before the first value: one that cannot be is told before anything is watched.
    std::unique_ptr<tLogArchive> archive;
    if (arguments.IsSet(QStringLiteral("archive")))
        archive = tCliArchive::OpenForCommand(tArchiveAccess::Write);
    pInstrument.Device(); // opened and identified before the first value
    const std::int64_t start = MonotonicMs();
    const std::int64_t intervalMs = std::llround(interval * 1000);

    // Standard output that takes nothing more ends the readings: they would only be lost. The archive still gets
    // what was read.
    std::optional<eCliOutputError> outputFailure;
    // A part of the recording that fails is told at once and ends; the readings go on.
    tRecordingSession recording([&](tRecordingSession::tPart pPart, const eException &pError) {
        if (const auto *output = dynamic_cast<const eCliOutputError *>(&pError))
            outputFailure = *output;
        else if (pPart == tRecordingSession::tPart::Csv)
            tCliOutput::ErrorLine(QStringLiteral("velk-qvt-cli: %1; the recording ends, the readings go on").arg(pError.Message()));
        else
            tCliOutput::ErrorLine(QStringLiteral("velk-qvt-cli: %1; the readings are not stored in the log archive")
                                      .arg(pError.Message()));
    });
    // Who the readings come from, for the archive and the workbook's "Log" sheet.
    tArchivedInstrument instrument;
    if (archive || !workbook.isEmpty()) {
        tCliArchive identity;
        instrument = identity.RecordingInstrument(pContext, pFamily);
    }
    if (archive) {
        recording.KeepInArchive([&] { return std::move(archive); }, [&] { return instrument; }, int(intervalMs));
    }
    // The end of the run on the monotonic clock; none without --duration.
    const std::int64_t end = duration ? start + std::llround(*duration * 1000) : INT64_MAX;

    // The file is created at the first value, titled with its units.
    bool csvOpened = csv.isEmpty() && workbook.isEmpty();
    qint64 values = 0, gaps = 0;
    bool silent = false;
    std::int64_t due = start;
    try {
        // One reading at least, however short the duration: a run asked for a recording has its file.
        for (bool first = true; first || MonotonicMs() < end; first = false) {
            CliInterrupt::Check();
            const tCliReading reading = CliRead(pInstrument);
            if (!csvOpened && !reading.Sample.IsGap()) {
                csvOpened = true;
                recording.RecordCsv([&] {
                    if (!workbook.isEmpty())
                        return std::make_unique<tLiveRecorder>(
                            workbook, tWorkbookSource{instrument.Family, instrument.Model, instrument.Serial,
                                                      instrument.Firmware, instrument.Tag, 0, QString(), {}},
                            int(intervalMs), reading.PressureUnit, reading.TemperatureUnit);
                    return csv == u"-" ? std::make_unique<tLiveRecorder>(CliCsvOut, QStringLiteral("standard output"),
                                                                         settings, QLocale(), reading.PressureUnit,
                                                                         reading.TemperatureUnit)
                                       : std::make_unique<tLiveRecorder>(csv, settings, QLocale(), reading.PressureUnit,
                                                                         reading.TemperatureUnit);
                });
            }
            if (reading.Sample.IsGap()) {
                // Told once; asked again after a time-out's rest, as the window does, until it answers.
                if (!silent)
                    tCliOutput::ErrorLine(QStringLiteral("velk-qvt-cli: %1; asking again every %2 s")
                                              .arg(reading.Failure)
                                              .arg(double(pTimeoutMs) / 1000.0));
                silent = true;
                ++gaps;
            } else {
                if (silent)
                    tCliOutput::ErrorLine(QStringLiteral("velk-qvt-cli: %1 answers again").arg(pWhere));
                silent = false;
                ++values;
            }
            recording.Add(reading.Sample, reading.PressureUnit, reading.TemperatureUnit, reading.Measurand);
            if (outputFailure)
                break;
            if (lines)
                PrintReading(reading, json);
            // The next reading at its turn; one that is late does not make the following ones come in a burst.
            const std::int64_t now = MonotonicMs();
            due = silent ? now + pTimeoutMs : std::max(due + intervalMs, now - intervalMs / 2);
            CliWaitUntil(std::min(due, end));
        }
    } catch (const eCliInterrupted &) {
        // The end a user asks for: the file is completed below.
    } catch (const eCliOutputError &error) {
        outputFailure = error;
    }
    recording.Finish();
    const QList<qint64> archivedIds = recording.Stored();
    // Standard error: the summary is no result a script reads.
    tCliOutput::ErrorLine(QStringLiteral("velk-qvt-cli: %1 values, %2 without answer").arg(values).arg(gaps));
    if (!archivedIds.isEmpty()) {
        QStringList ids;
        for (const qint64 id : archivedIds)
            ids << QString::number(id);
        tCliOutput::ErrorLine(QStringLiteral("velk-qvt-cli: stored in the log archive as ID %1").arg(ids.join(u", ")));
    }
    if (outputFailure)
        throw *outputFailure;
    if (!recording.CsvFailure().isEmpty())
        throw eException(QStringLiteral("the recording \"%1\" ended early").arg(workbook.isEmpty() ? csv : workbook));
    if (!recording.ArchiveFailure().isEmpty())
        throw eException(QStringLiteral("the readings were not all stored in the log archive"));
}

void WatchCommand(tCliContext &pContext)
{
    if (pContext.IsVorla()) {
        tCliVorla &vorla = pContext.Vorla();
        Watch(pContext, vorla, vorla.IsSF6() ? tDevice::VorlaSF6 : tDevice::Vorla, vorla.LinkName(),
              tVorla::cCommandTimeoutMs);
    } else {
        tCliTesmo &tesmo = pContext.Tesmo();
        Watch(pContext, tesmo, tDevice::Tesmo, tesmo.PortName(), tTesmo::cTimeoutMs);
    }
}

} // namespace

QList<tCliCommand> WatchCommands()
{
    tCliCommand watch;
    watch.Name = QStringLiteral("watch");
    watch.Summary = QStringLiteral("show the live values as they come (and record them)");
    watch.Details = QStringLiteral(
        "One line per reading on standard output: time, pressure and temperature with their units (with --json one\n"
        "JSON object per line; a reading without answer is {\"time\":...,\"gap\":true}). A silent instrument is\n"
        "told once on standard error and asked again until it answers. --csv records the readings as a CSV file in\n"
        "the export's conventions (a reading without answer: a line with the time alone), written out each\n"
        "second; \"-\" writes it to standard output instead of the lines. Ends after --duration or on Ctrl+C, the\n"
        "file complete in both cases. --archive stores the readings in the log archive when the run ends, as a log\n"
        "of its own (a new one after a change of unit; see \"archive\"). D and S: seconds, or a number with s, m\n"
        "or h (90, 90s, 1.5m, 2h). --xlsx records into a workbook instead, which is put in place when the run ends\n"
        "(on Ctrl+C too): the times as date-time cells, the values as numbers, a reading without answer as a row\n"
        "with the note \"no answer\", a change of unit in sheets of its own.");
    watch.Options = {
        {QStringLiteral("interval"), QStringLiteral("S"),
         QStringLiteral("time between readings (default 0.5 s, at least 0.1 s)")},
        {QStringLiteral("duration"), QStringLiteral("D"), QStringLiteral("end after this time (default: until Ctrl+C)")},
        {QStringLiteral("csv"), QStringLiteral("FILE"),
         QStringLiteral("record the readings as a CSV file (\"-\": standard output)")},
        {QStringLiteral("xlsx"), QStringLiteral("FILE"),
         QStringLiteral("record the readings as a workbook (.xlsx), complete when the run ends")},
        {QStringLiteral("json"), {}, QStringLiteral("one JSON object per line instead of text")},
        {QStringLiteral("archive"), {}, QStringLiteral("store the readings in the log archive as a recording")},
    };
    watch.Options += CliCsvOptions();
    watch.UsesDevice = true;
    watch.Run = WatchCommand;
    return {watch};
}

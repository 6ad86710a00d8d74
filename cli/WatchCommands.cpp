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
#include "workplace/WorkplaceRecording.h"
#include "cli/CliText.h"

#include <QJsonArray>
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
        throw eCliUsageError(CliText::tr("%1: \"%2\" is no duration (seconds, or a number with s, m or h)")
                                 .arg(pWhat, pText));
    const double number = double(tCliValues::ParseNumber(match.captured(1), pWhat));
    const QString unit = match.captured(2);
    const double seconds = number * (unit == u"h" ? 3600.0 : unit == u"m" ? 60.0 : 1.0);
    if (!(seconds > 0) || seconds > cLongestSeconds)
        throw eCliUsageError(CliText::tr("%1: \"%2\" is out of range").arg(pWhat, pText));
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
        throw eCliUsageError(CliText::tr("--interval: at least %1 s").arg(cLeastInterval));
    std::optional<double> duration;
    if (arguments.IsSet(QStringLiteral("duration")))
        duration = ParseDuration(arguments.Value(QStringLiteral("duration")), QStringLiteral("--duration"));
    const QString csv = arguments.Value(QStringLiteral("csv"));
    const QString workbook = CliWorkbookFile(arguments);
    if (!csv.isEmpty() && !workbook.isEmpty())
        throw eCliUsageError(CliText::tr("watch records into one file: --csv or --xlsx"));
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
            tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1; the recording ends, the readings go on").arg(pError.Message()));
        else
            tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1; the readings are not stored in the log archive")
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
                    return csv == u"-" ? std::make_unique<tLiveRecorder>(CliCsvOut, CliText::tr("standard output"),
                                                                         settings, QLocale(), reading.PressureUnit,
                                                                         reading.TemperatureUnit)
                                       : std::make_unique<tLiveRecorder>(csv, settings, QLocale(), reading.PressureUnit,
                                                                         reading.TemperatureUnit);
                });
            }
            if (reading.Sample.IsGap()) {
                // Told once; asked again after a time-out's rest, as the window does, until it answers.
                if (!silent)
                    tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1; asking again every %2 s")
                                              .arg(reading.Failure)
                                              .arg(double(pTimeoutMs) / 1000.0));
                silent = true;
                ++gaps;
            } else {
                if (silent)
                    tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1 answers again").arg(pWhere));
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
    tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1 values, %2 without answer").arg(values).arg(gaps));
    if (!archivedIds.isEmpty()) {
        QStringList ids;
        for (const qint64 id : archivedIds)
            ids << QString::number(id);
        tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: stored in the log archive as ID %1").arg(ids.join(u", ")));
    }
    if (outputFailure)
        throw *outputFailure;
    if (!recording.CsvFailure().isEmpty())
        throw eException(CliText::tr("the recording \"%1\" ended early").arg(workbook.isEmpty() ? csv : workbook));
    if (!recording.ArchiveFailure().isEmpty())
        throw eException(CliText::tr("the readings were not all stored in the log archive"));
}

// The instruments DEVICE names when it names more than one: --port as often as there are Tesmos, --address as often
// as there are Vorla instruments, each with a --family (one for all, or one per address in their order) and at most
// one --accept-pairing (for all, or one per address). Empty when DEVICE names one instrument or none.
QList<tWorkplaceDevice> SeveralDevices(const tCliArguments &pArguments)
{
    const QStringList ports = pArguments.Values(QStringLiteral("port"));
    const QStringList addresses = pArguments.Values(QStringLiteral("address"));
    if (ports.size() + addresses.size() < 2)
        return {};
    const QStringList families = pArguments.Values(QStringLiteral("family"));
    const QStringList codes = pArguments.Values(QStringLiteral("accept-pairing"));
    if (families.size() != addresses.size() && !(families.size() == 1 && !addresses.isEmpty()))
        throw eCliUsageError(CliText::tr("give one --family for every --address (or one for all)"));
    if (codes.size() > 1 && codes.size() != addresses.size())
        throw eCliUsageError(CliText::tr("give one --accept-pairing for every --address (or one for all)"));
    QList<tWorkplaceDevice> devices;
    for (const QString &port : ports) {
        tWorkplaceDevice device;
        device.Port = tCliArguments::ToInt(port, 1, 255, QStringLiteral("--port"));
        devices << device;
    }
    static const QRegularExpression addressPattern(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    static const QRegularExpression codePattern(QStringLiteral("^\\d{1,6}$"));
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const QString family = families.value(families.size() == 1 ? 0 : i);
        if (family != u"vorla" && family != u"vorlasf6")
            throw eCliUsageError(CliText::tr("--family: \"%1\" is not one of vorla, vorlasf6").arg(family));
        if (!addressPattern.match(addresses[i]).hasMatch())
            throw eCliUsageError(CliText::tr("--address: \"%1\" is not a Bluetooth address AA:BB:CC:DD:EE:FF")
                                     .arg(addresses[i]));
        tWorkplaceDevice device;
        device.Family = family == u"vorlasf6" ? tDevice::VorlaSF6 : tDevice::Vorla;
        device.Address = addresses[i].toUpper();
        if (!codes.isEmpty()) {
            const QString code = codes.value(codes.size() == 1 ? 0 : i);
            if (!codePattern.match(code).hasMatch())
                throw eCliUsageError(CliText::tr("--accept-pairing: \"%1\" is not the six-digit code the "
                                                    "instrument shows").arg(code));
            device.AcceptPairing = code.toUInt();
        }
        devices << device;
    }
    for (qsizetype i = 0; i < devices.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (devices[i].Where() == devices[j].Where())
                throw eCliUsageError(CliText::tr("%1 is given twice").arg(devices[i].Where()));
    return devices;
}

// "1 HTM4100 41001234"
QString PlaceName(const tWorkplace &pWorkplace, int pPlace)
{
    const tWorkplaceInstrument *instrument = pWorkplace.Instrument(pPlace);
    const tWorkplaceInstrument::tStatus status = instrument->Status();
    return QStringLiteral("%1 %2").arg(pPlace + 1).arg(status.Identified ? status.Identity.Name()
                                                                         : instrument->Device().Where());
}

void PrintRow(const tWorkplace &pWorkplace, const QList<int> &pPlaces, const tWorkplaceRow &pRow, bool pJson)
{
    if (pJson) {
        QJsonArray instruments;
        for (qsizetype i = 0; i < pPlaces.size(); ++i) {
            const tWorkplaceInstrument::tStatus status = pWorkplace.Instrument(pPlaces[i])->Status();
            QJsonObject object{{QStringLiteral("instrument"), pPlaces[i] + 1},
                               {QStringLiteral("serial"), status.Identity.Serial}};
            const std::optional<tWorkplaceReading> &reading = pRow.Readings[i];
            if (!reading || reading->Sample.IsGap()) {
                object.insert(QStringLiteral("gap"), true);
            } else {
                object.insert(QStringLiteral("time"), DateTimeToQDateTime(reading->Sample.Time).toString(Qt::ISODateWithMs));
                object.insert(QStringLiteral("pressure"), reading->Sample.Pressure);
                object.insert(QStringLiteral("pressureUnit"), reading->PressureUnit);
                object.insert(QStringLiteral("temperature"), reading->Sample.Temperature);
                object.insert(QStringLiteral("temperatureUnit"), reading->TemperatureUnit);
            }
            instruments.append(object);
        }
        const QJsonObject line{{QStringLiteral("time"), DateTimeToQDateTime(pRow.Time).toString(Qt::ISODateWithMs)},
                               {QStringLiteral("instruments"), instruments}};
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(line).toJson(QJsonDocument::Compact)) + '\n');
        return;
    }
    QString line = TimeText(pRow.Time);
    for (qsizetype i = 0; i < pPlaces.size(); ++i) {
        const std::optional<tWorkplaceReading> &reading = pRow.Readings[i];
        line += QStringLiteral("\t%1: ").arg(pPlaces[i] + 1);
        if (!reading || reading->Sample.IsGap())
            line += QStringLiteral("-");
        else
            line += QStringLiteral("%1 %2 %3 %4")
                        .arg(tCliValues::Number(reading->Sample.Pressure), reading->PressureUnit,
                             tCliValues::Number(reading->Sample.Temperature), reading->TemperatureUnit);
    }
    tCliOutput::Line(line);
}

// watch of several instruments: each on a thread of its own (a silent or lost one holds up no other), one line per
// turn with every instrument, one CSV file of all and a set of recordings in the archive.
void WatchSeveral(tCliContext &pContext, const QList<tWorkplaceDevice> &pDevices)
{
    const tCliArguments &arguments = pContext.Arguments();
    const double interval = arguments.IsSet(QStringLiteral("interval"))
                                ? ParseDuration(arguments.Value(QStringLiteral("interval")), QStringLiteral("--interval"))
                                : 0.5;
    if (interval < cLeastInterval)
        throw eCliUsageError(CliText::tr("--interval: at least %1 s").arg(cLeastInterval));
    std::optional<double> duration;
    if (arguments.IsSet(QStringLiteral("duration")))
        duration = ParseDuration(arguments.Value(QStringLiteral("duration")), QStringLiteral("--duration"));
    const QString workbook = CliWorkbookFile(arguments);
    if (!arguments.Value(QStringLiteral("csv")).isEmpty() && !workbook.isEmpty())
        throw eCliUsageError(CliText::tr("watch records into one file: --csv or --xlsx"));
    // The workbook in place of the CSV file (the recording knows it by its name).
    const QString csv = workbook.isEmpty() ? arguments.Value(QStringLiteral("csv")) : workbook;
    if (csv == u"-")
        throw eCliUsageError(CliText::tr("watch of several instruments records into a file, not standard output"));
    const bool json = arguments.IsSet(QStringLiteral("json"));
    const tCsvExportSettings settings = CliExportSettings(arguments);
    if (!csv.isEmpty())
        CliFiles::CheckWritableFile(csv);
    tWorkplaceRecording::tOpenArchive openArchive;
    if (arguments.IsSet(QStringLiteral("archive"))) {
        // Opened before the first value: one that cannot be is told before anything is watched.
        auto first = std::make_shared<std::unique_ptr<tLogArchive>>(tCliArchive::OpenForCommand(tArchiveAccess::Write));
        openArchive = [first]() -> std::unique_ptr<tLogArchive> {
            if (*first)
                return std::move(*first);
            return tCliArchive::OpenForCommand(tArchiveAccess::Write);
        };
    }
    const std::int64_t intervalMs = std::llround(interval * 1000);

    tWorkplace workplace;
    for (const tWorkplaceDevice &device : pDevices)
        workplace.Add(device);
    const QList<int> places = workplace.Places();
    workplace.Start(int(intervalMs));
    // The end of the run: the duration counts from when every instrument answered or failed its first attempt (as
    // one instrument's watch counts it from its connect), so the time the links take to come up (Bluetooth pairings
    // one after the other) takes none of the rows asked for. None without --duration.
    std::int64_t end = INT64_MAX;

    // Who answers at which place, told once each, and every change of a link on standard error.
    QList<tWorkplaceInstrument::tState> told(places.size(), tWorkplaceInstrument::tState::Idle);
    const auto tellChanges = [&] {
        for (const int place : workplace.TakeChanged()) {
            const qsizetype index = places.indexOf(place);
            const tWorkplaceInstrument::tStatus status = workplace.Instrument(place)->Status();
            if (index < 0 || status.State == told[index])
                continue;
            using tState = tWorkplaceInstrument::tState;
            const tState before = told[index];
            told[index] = status.State;
            const QString name = PlaceName(workplace, place);
            if (status.State == tState::Connected && before != tState::Silent)
                tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1 connected on %2%3")
                                          .arg(name, workplace.Instrument(place)->Device().Where(),
                                               status.ClockOffsetSeconds
                                                   ? CliText::tr(" (its clock %1 s off)")
                                                         .arg(*status.ClockOffsetSeconds, 0, 'f', 0)
                                                   : QString()));
            else if (status.State == tState::Connected)
                tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1 answers again").arg(name));
            else if (status.State == tState::Silent)
                tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1 silent: %2").arg(name, status.Failure));
            else if (status.State == tState::Reconnecting && before != tState::Reconnecting)
                tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1 away (%2); connecting again")
                                          .arg(name, status.Failure));
        }
    };

    // The rows are gathered (and recorded, when asked) from when every instrument answered or failed its first
    // attempt: then the file can name them all. What came before waits.
    std::optional<tWorkplaceRecording> recording;
    const auto tell = [](const QString &pMessage) { tCliOutput::ErrorLine(QStringLiteral("velk-qvt-cli: ") + pMessage); };
    const auto allKnown = [&] {
        for (const int place : places) {
            const tWorkplaceInstrument::tState state = workplace.Instrument(place)->Status().State;
            if (state == tWorkplaceInstrument::tState::Idle || state == tWorkplaceInstrument::tState::Connecting)
                return false;
        }
        return true;
    };
    qint64 rows = 0;
    std::optional<eCliOutputError> outputFailure;
    QList<tWorkplaceReading> waiting;
    const auto pass = [&](bool pAll) {
        if (!recording)
            recording.emplace(workplace, csv, settings, QLocale(), openArchive, tell, QString(), !workbook.isEmpty());
        for (const tWorkplaceReading &reading : std::exchange(waiting, {}))
            recording->Add(reading);
        for (const tWorkplaceRow &row : recording->Rows(pAll)) {
            ++rows;
            if (!outputFailure)
                PrintRow(workplace, places, row, json);
        }
    };
    try {
        while (MonotonicMs() < end && tEndSignals::Received() == 0) {
            workplace.Wait(std::min(end, MonotonicMs() + 200));
            tellChanges();
            waiting += workplace.Take();
            if (recording || allKnown()) {
                if (!recording && duration)
                    end = MonotonicMs() + std::llround(*duration * 1000);
                pass(false);
            }
        }
    } catch (const eCliOutputError &error) {
        outputFailure = error;
    }
    // Every instrument's thread ends (side by side) before the last rows are written.
    workplace.Stop();
    tellChanges();
    waiting += workplace.Take();
    try {
        pass(true);
    } catch (const eCliOutputError &error) {
        outputFailure = error;
    }
    recording->Finish();
    QStringList counts;
    for (const int place : places) {
        const tWorkplaceInstrument::tStatus status = workplace.Instrument(place)->Status();
        counts << CliText::tr("%1: %2 values, %3 without answer").arg(PlaceName(workplace, place)).arg(status.Values).arg(status.Gaps);
    }
    tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1 rows; %2").arg(rows).arg(counts.join(QStringLiteral("; "))));
    if (recording && !recording->Stored().isEmpty()) {
        QStringList ids;
        for (const qint64 id : recording->Stored())
            ids << QString::number(id);
        tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: stored in the log archive as the set \"%1\", ID %2")
                                  .arg(recording->SetName(), ids.join(u", ")));
    }
    if (outputFailure)
        throw *outputFailure;
    if (recording && recording->CsvFailed())
        throw eException(CliText::tr("the recording \"%1\" ended early").arg(csv));
    if (recording && recording->ArchiveFailed())
        throw eException(CliText::tr("the readings were not all stored in the log archive"));
}

void WatchCommand(tCliContext &pContext)
{
    if (const QList<tWorkplaceDevice> several = SeveralDevices(pContext.Arguments()); !several.isEmpty()) {
        WatchSeveral(pContext, several);
        return;
    }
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
    watch.Summary = CliText::tr("show the live values as they come (and record them)");
    watch.Details = CliText::tr(
        "One line per reading on standard output: time, pressure and temperature with their units (with --json one\n"
        "JSON object per line; a reading without answer is {\"time\":...,\"gap\":true}). A silent instrument is\n"
        "told once on standard error and asked again until it answers. --csv records the readings as a CSV file in\n"
        "the export's conventions (a reading without answer: a line with the time alone), written out each\n"
        "second; \"-\" writes it to standard output instead of the lines. Ends after --duration or on Ctrl+C, the\n"
        "file complete in both cases. --archive stores the readings in the log archive when the run ends, as a log\n"
        "of its own (a new one after a change of unit; see \"archive\"). D and S: seconds, or a number with s, m\n"
        "or h (90, 90s, 1.5m, 2h). --xlsx records into a workbook instead, which is put in place when the run ends\n"
        "(on Ctrl+C too): the times as date-time cells, the values as numbers, a reading without answer as a row\n"
        "with the note \"no answer\", a change of unit in sheets of its own.\n"
        "Several instruments at once: --port and --address as often as needed (each --address with a --family, or\n"
        "one --family for all). Each instrument has its own link and time-outs, so a silent or lost one holds up no\n"
        "other; a lost one is connected again, and --duration counts from when every one answered or failed its\n"
        "first attempt. One line per turn with every instrument (\"-\": no value), the\n"
        "program's clock stamping each value when it arrives; --csv writes one file with the instruments named in\n"
        "its head and a column group each (the gaps named in its last column), --archive stores a recording per\n"
        "instrument as one set (see \"archive\").");
    watch.Options = {
        {QStringLiteral("interval"), QStringLiteral("S"),
         CliText::tr("time between readings (default 0.5 s, at least 0.1 s)")},
        {QStringLiteral("duration"), QStringLiteral("D"), CliText::tr("end after this time (default: until Ctrl+C)")},
        {QStringLiteral("csv"), QStringLiteral("FILE"),
         CliText::tr("record the readings as a CSV file (\"-\": standard output)")},
        {QStringLiteral("xlsx"), QStringLiteral("FILE"),
         CliText::tr("record the readings as a workbook (.xlsx), complete when the run ends")},
        {QStringLiteral("json"), {}, CliText::tr("one JSON object per line instead of text")},
        {QStringLiteral("archive"), {}, CliText::tr("store the readings in the log archive as a recording")},
    };
    watch.Options += CliCsvOptions();
    watch.UsesDevice = true;
    watch.SeveralDevices = true;
    watch.Run = WatchCommand;
    return {watch};
}

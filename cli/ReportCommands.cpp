// report: the evaluation of a test period of a log (from the archive or downloaded from the instrument), as text,
// JSON and the PDF protocol.

#include "analysis/TestEvaluation.h"
#include "cli/CliArchive.h"
#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliCsv.h"
#include "cli/CliDownload.h"
#include "cli/CliFiles.h"
#include "cli/CliInterrupt.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliProtocol.h"
#include "cli/CliProgram.h"
#include "cli/CliTesmo.h"
#include "cli/CliTestPrograms.h"
#include "cli/CliUsageError.h"
#include "cli/CliVorla.h"
#include "core/DateTime.h"
#include "export/CsvWriter.h"
#include "core/OutputFile.h"
#include "report/KeptProtocols.h"
#include "report/TestProtocol.h"
#include "cli/CliText.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// A log to evaluate with where it came from.
struct tReportLog
{
    // Filled either by rebuilding an archived record or from a download; the evaluator and the
    // protocol read only Header and Lists.
    tLogHeaderInfo Header;
    tLogValueLists Lists;
    // What the protocol and the JSON print about the source: instrument, log number, digest and
    // archive entry.
    tProtocolOrigin Origin;
    // Stays 0 when no archive entry is known. RunReport then writes the PDF without keeping it in
    // the archive and prints no archive id, and the JSON gives null.
    qint64 ArchiveId = 0;
};

// The largest allowed drop in percent of the start pressure, in the log's unit (a thousand bar in pascal is 1e8),
// and the longest least duration (about 31 years, far beyond any logger).
constexpr double cMostDropPercent = 100;
constexpr double cMostDropInUnit = 1e9;
constexpr double cMostMinDurationSeconds = 1e9;

// A time of the period: "yyyy-mm-ddThh:mm:ss" or seconds from the log's first value.
tDateTime TimeArgument(const QString &pOption, const QString &pText, const tLogValueLists &pLists)
{
    // A plain number is tried first. "3600" is 3600 / cSecondsPerDay days after the log's first
    // value, so one hour later. value(0) gives a default stamp on an empty list instead of
    // failing.
    bool number = false;
    const double seconds = pText.toDouble(&number);
    if (number && std::isfinite(seconds))
        return pLists.mMesswertlisteZeit.value(0) + seconds / cSecondsPerDay;
    // The instrument's clock has no zone: the time is read as it is written, never through the computer's zone (a
    // time in the hour that summer time skips there is still a time of the log).
    tDateTime stamp = 0;
    // The four formats cover a "T" or a space, each with or without milliseconds. Once one parses,
    // the later ones are no longer tried.
    bool read = false;
    for (const char *format : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss",
                               "yyyy-MM-dd HH:mm:ss.zzz"})
        if (!read)
            read = ParseWallClock(pText, QLatin1String(format), stamp);
    // The text is neither a finite number nor any of the formats.
    if (!read)
        throw eCliUsageError(CliText::tr("--%1: \"%2\" is neither yyyy-mm-ddThh:mm:ss nor seconds from the log's "
                                            "start")
                                 .arg(pOption, pText));
    // This check follows the parse, so a malformed text gets the format message first. A date
    // cannot be placed in a log whose time only counts from its start.
    if (!pLists.HasDates())
        throw eCliUsageError(CliText::tr("--%1: this log counts its time from its start and has no dates; give "
                                            "seconds from the start")
                                 .arg(pOption));
    // A Tesmo log counts its rows from its header's start.
    return pLists.StampOf(stamp);
}

// Returns a finite double or throws a usage error that names the option. A text that parses to
// infinity or NaN is refused as well.
double NumberArgument(const QString &pOption, QString pText)
{
    bool ok = false;
    const double value = pText.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw eCliUsageError(CliText::tr("--%1: \"%2\" is no number").arg(pOption, pText));
    return value;
}

// Each option that is not given keeps the default of tTestSettings. The lists are needed because
// times in seconds, and dates in a Tesmo log, resolve against them.
tTestSettings Settings(const tCliArguments &pArguments, const tLogValueLists &pLists)
{
    tTestSettings settings;
    if (pArguments.IsSet(QStringLiteral("from")))
        settings.From = TimeArgument(QStringLiteral("from"), pArguments.Value(QStringLiteral("from")), pLists);
    if (pArguments.IsSet(QStringLiteral("to")))
        settings.To = TimeArgument(QStringLiteral("to"), pArguments.Value(QStringLiteral("to")), pLists);
    if (pArguments.IsSet(QStringLiteral("allowed-drop"))) {
        QString text = pArguments.Value(QStringLiteral("allowed-drop")).trimmed();
        // "2.5%" sets percent mode and reads 2.5 as a share of the start pressure. "2.5" reads 2.5
        // in the log's unit. The sign is cut off before the number is parsed.
        settings.AllowedDropInPercent = text.endsWith(QLatin1Char('%'));
        if (settings.AllowedDropInPercent)
            text.chop(1);
        settings.AllowedDrop = NumberArgument(QStringLiteral("allowed-drop"), text);
        // Bounded where it is read: a drop beyond them is no test, and its arithmetic would run out of numbers (a
        // percentage of 1e308 became an infinite drop, which every log passed).
        if (settings.AllowedDropInPercent && *settings.AllowedDrop > cMostDropPercent)
            throw eCliUsageError(CliText::tr("--allowed-drop: at most %1% of the start pressure").arg(cMostDropPercent));
        if (!settings.AllowedDropInPercent && *settings.AllowedDrop > cMostDropInUnit)
            throw eCliUsageError(CliText::tr("--allowed-drop: at most %1 in the log's unit").arg(cMostDropInUnit));
    }
    if (pArguments.IsSet(QStringLiteral("min-duration"))) {
        settings.MinDurationSeconds =
            NumberArgument(QStringLiteral("min-duration"), pArguments.Value(QStringLiteral("min-duration")));
        if (settings.MinDurationSeconds > cMostMinDurationSeconds)
            throw eCliUsageError(CliText::tr("--min-duration: at most %1 seconds").arg(cMostMinDurationSeconds));
    }
    if (pArguments.IsSet(QStringLiteral("sf6-limit")))
        settings.Sf6LimitPercentPerYear =
            NumberArgument(QStringLiteral("sf6-limit"), pArguments.Value(QStringLiteral("sf6-limit")));
    // A flag without a value: giving it switches the correction on.
    settings.TemperatureCorrection = pArguments.IsSet(QStringLiteral("temperature-correction"));
    if (pArguments.IsSet(QStringLiteral("accuracy")))
        settings.Accuracy = NumberArgument(QStringLiteral("accuracy"), pArguments.Value(QStringLiteral("accuracy")));
    if (pArguments.IsSet(QStringLiteral("ambient")))
        settings.AmbientPressureHpa =
            NumberArgument(QStringLiteral("ambient"), pArguments.Value(QStringLiteral("ambient")));
    return settings;
}

// Opens the archive for reading only. An unknown id or a record marked damaged stops the command
// before anything is evaluated.
tReportLog FromArchive(qint64 pId)
{
    const std::optional<tArchivedLog> archived = tCliArchive::OpenForCommand(tArchiveAccess::Read)->Load(pId);
    if (!archived)
        throw eException(CliText::tr("the archive holds no log with id %1").arg(pId));
    if (archived->Damaged)
        throw tCliArchive::DamagedLog(*archived, CliText::tr("is not evaluated"));
    tReportLog log;
    // Rebuild fills the same header and lists that a download yields, so the evaluation does not
    // depend on where the log came from.
    archived->Raw.Rebuild(log.Header, log.Lists);
    // In order: instrument, log number, digest, archive id and whether the digest was renewed.
    log.Origin = {archived->Entry.Instrument, archived->Entry.LogNumber, archived->Entry.Sha256, pId,
                  archived->Entry.DigestRenewed};
    log.ArchiveId = pId;
    return log;
}

// The instrument's log count is asked first, so a number beyond it fails as a usage error before
// any download. The download goes through a local archive object, which also gives the archive id.
tReportLog FromInstrument(tCliContext &pContext, int pLogNumber)
{
    const int logCount = pContext.WithDevice(
        [](auto &pInstrument) { return pInstrument.Call([](auto &d) { return d.GetLogCount(); }); });
    // The caller already bounds the number to 1..999; only the upper end set by the instrument is
    // checked here.
    if (pLogNumber > logCount)
        throw eCliUsageError(
            CliText::tr("log %1 does not exist: the instrument holds %2 log(s)").arg(pLogNumber).arg(logCount));
    tCliArchive archive;
    tCliDownloadedLog downloaded = CliDownloadLog(pContext, pLogNumber, &archive);
    tReportLog log;
    log.Header = downloaded.Header;
    log.Lists = std::move(downloaded.Lists);
    // The digest the archive keeps for this log; the protocol names it only with the archive's entry.
    log.Origin = {archive.Instrument(pContext, downloaded.Raw).WithRecordedTag(log.Header), pLogNumber,
                  downloaded.Raw.Digest(), downloaded.ArchiveId};
    log.ArchiveId = downloaded.ArchiveId;
    return log;
}

// The figures of every section with where the log came from.
QJsonObject Json(const tReportLog &pLog, const tTestEvaluation &pEvaluation, const QString &pPdf,
                 const QString &pCsv, const std::optional<tProtocolEvidence> &pEvidence,
                 const std::optional<tKeptProtocol> &pKept)
{
    // Starts from the sections' own figures and adds the origin. An absent value becomes JSON null
    // rather than a missing key, so each of these keys is always present.
    QJsonObject result = tTestSection::Json(pEvaluation.Sections);
    result.insert(QStringLiteral("model"), pLog.Origin.Instrument.Model);
    result.insert(QStringLiteral("serialNumber"), pLog.Origin.Instrument.Serial);
    result.insert(QStringLiteral("logNumber"), pLog.Origin.LogNumber);
    // Archive id 0, a log without an archive entry, becomes null.
    result.insert(QStringLiteral("archiveId"), pLog.ArchiveId == 0 ? QJsonValue() : QJsonValue(pLog.ArchiveId));
    result.insert(QStringLiteral("sha256"), QString::fromLatin1(pLog.Origin.Sha256));
    result.insert(QStringLiteral("digestRenewed"), pLog.Origin.DigestRenewed);
    // The file of the values beside the protocol and its SHA-256, as sha256sum prints it.
    result.insert(QStringLiteral("csv"), pEvidence ? QJsonValue(pCsv) : QJsonValue());
    result.insert(QStringLiteral("csvSha256"), pEvidence ? QJsonValue(QString::fromLatin1(pEvidence->Sha256)) : QJsonValue());
    result.insert(QStringLiteral("unit"), pLog.Lists.PressureCaption);
    result.insert(QStringLiteral("temperatureUnit"), pLog.Lists.TemperatureUnitName);
    result.insert(QStringLiteral("pdf"), pPdf.isEmpty() ? QJsonValue() : QJsonValue(pPdf));
    // The archive's entry of the protocol, the one it replaces, and whether it is the one made before.
    result.insert(QStringLiteral("protocolId"), pKept ? QJsonValue(pKept->Id) : QJsonValue());
    // A Replaces of 0 or less means no earlier protocol and is printed as null.
    result.insert(QStringLiteral("protocolReplaces"), pKept && pKept->Replaces > 0 ? QJsonValue(pKept->Replaces) : QJsonValue());
    result.insert(QStringLiteral("protocolMadeBefore"), pKept ? QJsonValue(pKept->MadeBefore) : QJsonValue());
    result.insert(QStringLiteral("protocolSha256"), pKept ? QJsonValue(QString::fromLatin1(pKept->Sha256)) : QJsonValue());
    return result;
}

// Order matters here. Options and output files are checked, then the log is fetched and evaluated.
// The CSV is written before the PDF, the exit status is set, and only then is JSON or text
// printed.
void RunReport(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    // Any of port, address or simulate makes the positional argument the instrument's log number;
    // otherwise it is an archive id.
    const bool device = arguments.IsSet(QStringLiteral("port")) || arguments.IsSet(QStringLiteral("address")) ||
                        arguments.IsSet(QStringLiteral("simulate"));
    if (pContext.Positional().size() != 1)
        throw eCliUsageError(device ? CliText::tr("report: give the log number of the instrument")
                                    : CliText::tr("report: give an archive ID, or DEVICE and a log number"));
    const QString languageCode = CliLanguage::ReportLanguage(arguments.Value(QStringLiteral("language")));
    const QString pdf = arguments.Value(QStringLiteral("pdf"));
    // "--pdf=" is set but empty and is refused, so a PDF that was asked for is never silently
    // skipped.
    if (arguments.IsSet(QStringLiteral("pdf")) && pdf.isEmpty())
        throw eCliUsageError(CliText::tr("--pdf needs a file name"));
    double tableStep = 0;
    if (arguments.IsSet(QStringLiteral("table"))) {
        tableStep = NumberArgument(QStringLiteral("table"), arguments.Value(QStringLiteral("table")));
        // The negated comparison refuses NaN as well as negatives; a step of 0 is accepted.
        if (!(tableStep >= 0))
            throw eCliUsageError(CliText::tr("--table: the step is seconds, 0 or more"));
    }
    const tProtocolParties parties = CliProtocol::Parties(arguments);
    // The file of the values beside the protocol, in the conventions of "download --csv".
    const QString csv = arguments.Value(QStringLiteral("csv"));
    // "-" is refused as well: the protocol prints the file's name and digest, so it must be a real
    // file.
    if (arguments.IsSet(QStringLiteral("csv")) && (csv.isEmpty() || csv == u"-"))
        throw eCliUsageError(CliText::tr("--csv needs a file name: the protocol names the file and its SHA-256"));
    const tCsvExportSettings csvSettings = CliExportSettings(arguments);
    // A file that cannot be written is found out before the download, not after it.
    if (!pdf.isEmpty())
        CliFiles::CheckWritableFile(pdf);
    if (!csv.isEmpty())
        CliFiles::CheckWritableFile(csv);

    tReportLog log;
    if (device) {
        // ToInt bounds the log number to 1..999 before the instrument is asked anything.
        log = FromInstrument(pContext,
                             tCliArguments::ToInt(pContext.Positional().at(0), 1, 999, CliText::tr("log number")));
    } else {
        bool ok = false;
        const qint64 id = pContext.Positional().at(0).toLongLong(&ok);
        // Archive ids start at 1; a text like "12a" or "0" is refused.
        if (!ok || id < 1)
            throw eCliUsageError(CliText::tr("\"%1\" is no archive id").arg(pContext.Positional().at(0)));
        log = FromArchive(id);
    }
    // An interrupt is checked once the log is loaded and before any evaluation or file writing.
    CliInterrupt::Check();

    // Settings needs the loaded lists, because times given in seconds count from the log's first
    // value.
    tTestSettings settings = Settings(arguments, log.Lists);
    // A test program can change the settings, and it gets TimeArgument so its times are read the
    // same way as --from and --to.
    CliTestPrograms::Apply(arguments, log.Lists, settings, TimeArgument);
    tTestEvaluation evaluation;
    std::optional<tKeptProtocol> kept;
    std::optional<tProtocolData> data;
    {
        // The figures and the protocol in one language, words and numbers alike, as the command line's own
        // messages.
        const CliLanguage::tReportLanguage language(languageCode);
        // This runs inside the language scope, so the words of the figures and any error text are
        // in the report language.
        evaluation = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
        if (!evaluation.Valid)
            throw eCliUsageError(evaluation.Error);
        if (!pdf.isEmpty()) {
            // Protocol data is built only when a PDF is asked for. Table and step are taken from
            // --table, which was validated above.
            data = tTestProtocol::Data(parties, log.Origin, log.Header, log.Lists, evaluation);
            data->ValueTable = arguments.IsSet(QStringLiteral("table"));
            data->TableStepSeconds = tableStep;
            CliProtocol::LookUpCalibration(*data);
            // The rule book's protocol is complete or not written, nor the values beside it: what it lacks is named
            // first.
            if (const QStringList missing = tTestProtocol::MissingFields(*data); !missing.isEmpty())
                throw eCliUsageError(CliText::tr("the protocol lacks what the test program requires: %1")
                                         .arg(missing.join(QStringLiteral(", "))));
        }
    }
    // Written before the protocol, which prints its digest: the digest of the bytes as they went into the file.
    std::optional<tProtocolEvidence> evidence;
    if (!csv.isEmpty()) {
        // The lists are checked first, then exported. Export returns the SHA-256 of the written
        // bytes, which the evidence keeps beside the file's bare name.
        tCsvWriter::CheckLists(log.Lists);
        evidence = tProtocolEvidence{QFileInfo(csv).fileName(), tCsvWriter::Export(csv, log.Lists, csvSettings)};
    }
    // The language is set again because the earlier scope has ended. The evidence is attached only
    // now, after the CSV exists.
    if (data) {
        const CliLanguage::tReportLanguage language(languageCode);
        data->Evidence = evidence;
        // An archived log's protocol is kept in the archive, which reports its entry and whether
        // an identical protocol was made before. A log without an entry only gets the file.
        if (log.ArchiveId > 0)
            kept = CliProtocol::WriteKept(pdf, *data);
        else
            tTestProtocol::WritePdf(pdf, *data);
    }
    // A program's verdict is the exit status, for scripts: passed, failed, or neither.
    if (settings.Program)
        pContext.SetExitStatus(evaluation.Verdict == tVerdict::Pass   ? 0
                               : evaluation.Verdict == tVerdict::Fail ? tCliProgram::cExitTestFailed
                                                                      : tCliProgram::cExitTestUndetermined);

    // JSON replaces the text output and returns early, after every file has been written and the
    // exit status set.
    if (arguments.IsSet(QStringLiteral("json"))) {
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(
            QJsonDocument(Json(log, evaluation, pdf, csv, evidence, kept)).toJson(QJsonDocument::Indented)));
        return;
    }
    // A program's sections under their titles: its phases have lines of the same names.
    tTestSection::tShownRows fields;
    // With a program, each shown section prints at once under its title. Without one, the shown
    // rows of all sections are collected in fields, which the file and archive lines then join.
    if (settings.Program) {
        for (const tTestSection &section : evaluation.Sections) {
            if (!section.Shown())
                continue;
            tCliOutput::Line(QStringLiteral("[%1]").arg(section.Title));
            tCliOutput::Fields(section.ShownRows());
        }
    } else {
        fields = tTestSection::ShownRows(evaluation.Sections);
    }
    // These lines come after the sections in both cases. With a program they form a separate block
    // below the titled sections.
    if (!pdf.isEmpty())
        fields.append({QStringLiteral("PDF"), pdf});
    if (log.ArchiveId > 0)
        fields.append({CliText::tr("Archive id"), QString::number(log.ArchiveId)});
    if (kept) {
        fields.append({CliText::tr("Protocol id"), QString::number(kept->Id) +
                                                          (kept->MadeBefore ? CliText::tr(" (the same protocol made before, "
                                                                                             "written again as kept)")
                                                                            : QString())});
        if (kept->Replaces > 0)
            fields.append({CliText::tr("Replaces protocol"), QString::number(kept->Replaces)});
    }
    if (evidence) {
        fields.append({QStringLiteral("CSV"), csv});
        fields.append({CliText::tr("CSV SHA-256"), QString::fromLatin1(evidence->Sha256)});
    }
    // Printed only when something was collected, so a program run without files or an archive ends
    // with its sections.
    if (!fields.isEmpty())
        tCliOutput::Fields(fields);
}

} // namespace

// Describes the report command for the command table: one positional argument and the device flag,
// with option lists taken from the parties, CSV, error readings and test programs.
QList<tCliCommand> ReportCommands()
{
    tCliCommand report;
    report.Name = QStringLiteral("report");
    report.Arguments = QStringLiteral("ID|LOG");
    report.Summary = CliText::tr("evaluate a test period of a log (pressure test, SF6 leak rate) or judge it by a "
                                    "test program, as text, JSON or a PDF protocol");
    report.Details = CliText::tr(
        "The log is the archive's log ID, or with DEVICE log LOG of the instrument (downloaded and archived first).\n"
        "Without --from and --to the whole log is evaluated. Times are yyyy-mm-ddThh:mm:ss or seconds from the\n"
        "log's start. --allowed-drop gives the pressure test its verdict: in the log's unit, or with \"%\" in percent\n"
        "of the start value. A rise larger than its uncertainty is never a pass. The uncertainty joins the scatter,\n"
        "the step of the logged values and --accuracy (the instrument's limit of error, ± in the log's unit). The SF6\n"
        "leak rate of gauge values is taken on the absolute pressure: gauge plus --ambient (hPa, 1013.25).\n"
        "The figures and the PDF are in --language, else in the language the program is set to (else the system's,\n"
        "else English). The PDF is written in full or not at all. --csv writes the log's values beside it, as\n"
        "\"download --csv\" writes them, and the protocol prints that file's SHA-256 (what sha256sum prints for it)\n"
        "and the archive's entry of the log; it prints no digest that nobody could check.\n"
        "--program PROGRAM judges the log by a test program (\"test list\" names them): its inputs with --set\n"
        "NAME=VALUE, its phases found on the pressure curve (--phase-start N=T moves one), the instrument held\n"
        "against the program with --range, --resolution and --accuracy; the exit status is the verdict: 0 passed,\n"
        "3 failed, 4 undetermined. A PDF that lacks a field the program requires is not written (exit status 2).\n"
        "The PDF of an archived log is kept in the archive with its digest: the same protocol made again is the\n"
        "file kept then, byte for byte; one that says something else (another period, party or option) is kept as\n"
        "a new entry that replaces the one before.");
    // The command's own options come first and the shared lists follow. The language choices are
    // read from CliLanguage when this list is built.
    report.Options = QList<tCliOption>{
        {QStringLiteral("from"), QStringLiteral("T"), CliText::tr("start of the test period")},
        {QStringLiteral("to"), QStringLiteral("T"), CliText::tr("end of the test period")},
        {QStringLiteral("allowed-drop"), QStringLiteral("X"), CliText::tr("allowed drop: in the log's unit, or X%")},
        {QStringLiteral("min-duration"), QStringLiteral("S"), CliText::tr("least test duration in seconds")},
        {QStringLiteral("temperature-correction"), {},
         CliText::tr("end pressure referred to the start temperature (absolute pressure only)")},
        {QStringLiteral("sf6-limit"), QStringLiteral("P"), CliText::tr("SF6 leak rate limit, % per year (0.5)")},
        {QStringLiteral("accuracy"), QStringLiteral("A"), CliText::tr("the instrument's accuracy, ± in the log's unit")},
        {QStringLiteral("ambient"), QStringLiteral("HPA"),
         CliText::tr("ambient pressure for SF6 gauge values, hPa (1013.25)")},
        {QStringLiteral("language"), CliLanguage::Languages().join(QLatin1Char('|')), CliText::tr("language of the figures and the PDF")},
        {QStringLiteral("pdf"), QStringLiteral("FILE"), CliText::tr("write the PDF protocol to FILE")},
        {QStringLiteral("csv"), QStringLiteral("FILE"),
         CliText::tr("write the log's values to FILE beside the PDF; the PDF prints its SHA-256")},
        {QStringLiteral("table"), QStringLiteral("S"), CliText::tr("PDF: add the values of the period, one per S seconds")},
        {QStringLiteral("json"), {}, CliText::tr("the figures as one JSON object")},
    } + CliProtocol::PartyOptions() + CliCsvOptions() + CliErrorReadingsOptions() + CliTestPrograms::Options();
    // Exactly one positional argument. RunReport checks it again to give a message that fits the
    // device or archive case.
    report.MinArguments = 1;
    report.MaxArguments = 1;
    // Set because the log may come from the instrument as well as from the archive.
    report.UsesDevice = true;
    report.Run = RunReport;
    return {report};
}

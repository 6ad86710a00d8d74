// download: a log's header and values, written as the logger page's CSV export writes them.

#include "cli/CliArchive.h"
#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliCsv.h"
#include "cli/CliDownload.h"
#include "cli/CliFiles.h"
#include "cli/CliInterrupt.h"
#include "cli/CliOutput.h"
#include "cli/CliOutputError.h"
#include "cli/CliTesmo.h"
#include "cli/CliVorla.h"
#include "cli/CliUsageError.h"
#include "cli/CliValues.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/LogDownload.h"
#include "export/WorkbookWriter.h"
#include "cli/CliText.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

// The export dialog's settings: its defaults from the user's locale, each replaced by the option that is given.
tCsvExportSettings CliExportSettings(const tCliArguments &pArguments)
{
    const tCsvExportSettings defaults = tCsvExportSettings::Defaults();
    const QString decimal = pArguments.Value(QStringLiteral("decimal"), QString(defaults.DecimalSeparator));
    if (decimal.size() != 1)
        throw eCliUsageError(CliText::tr("--decimal: \"%1\" is not one character").arg(decimal));
    const QString timeFormat = pArguments.Value(QStringLiteral("time-format"), defaults.TimeFormat);
    const QString dateFormat = pArguments.Value(QStringLiteral("date-format"), tCsvExportSettings::ShownDateFormat());
    if (timeFormat.isEmpty() || dateFormat.isEmpty())
        throw eCliUsageError(CliText::tr("--time-format and --date-format need a pattern"));
    tCsvExportSettings settings = tCsvExportSettings::FromTexts(
        decimal, pArguments.Value(QStringLiteral("separator"), defaults.ColumnSeparator), timeFormat, dateFormat);
    settings.EmptyErrorReadings = pArguments.IsSet(QStringLiteral("empty-errors"));
    const QString encoding = pArguments.Value(QStringLiteral("encoding"), QStringLiteral("ansi"));
    if (encoding != u"ansi" && encoding != u"utf-8-bom")
        throw eCliUsageError(CliText::tr("--encoding: \"%1\" is none of ansi, utf-8-bom").arg(encoding));
    settings.Utf8Bom = encoding == u"utf-8-bom";
    settings.IsoTimes = pArguments.IsSet(QStringLiteral("iso-times"));
    return settings;
}

QString CliWorkbookFile(const tCliArguments &pArguments)
{
    const QString file = pArguments.Value(QStringLiteral("xlsx"));
    if (pArguments.IsSet(QStringLiteral("xlsx")) && (file.isEmpty() || file == u"-"))
        throw eCliUsageError(CliText::tr("--xlsx names a file (a workbook does not go to standard output)"));
    return file;
}

QList<tCliOption> CliErrorReadingsOptions()
{
    return {{QStringLiteral("empty-errors"), {},
             CliText::tr("leave error readings empty (default: the value the instrument stored, mostly 0)")}};
}

QList<tCliOption> CliCsvOptions()
{
    return {
        {QStringLiteral("decimal"), QStringLiteral("C"), CliText::tr("decimal separator (default: the locale's)")},
        {QStringLiteral("separator"), QStringLiteral("S"), CliText::tr("column separator, any text (default \";\")")},
        {QStringLiteral("time-format"), QStringLiteral("P"), CliText::tr("time pattern (default hh:mm:ss.zzz)")},
        {QStringLiteral("date-format"), QStringLiteral("P"), CliText::tr("date pattern (default: the locale's)")},
        {QStringLiteral("encoding"), QStringLiteral("E"),
         CliText::tr("ansi (the locale's code page, the default) or utf-8-bom (UTF-8 with byte-order mark)")},
        {QStringLiteral("iso-times"), {},
         CliText::tr("time stamps with a date as ISO 8601 with the computer's offset (2026-03-03T08:00:00.000+01:00)")},
    };
}

void CliCsvOut(const char *pData, qsizetype pSize)
{
    try {
        tCliOutput::Raw(QByteArray::fromRawData(pData, pSize));
    } catch (const eCliOutputError &error) {
        throw error.Cutting(CliText::tr("the CSV"));
    }
}

void CliWriteCsv(const tLogValueLists &pLists, const tCsvExportSettings &pSettings)
{
    tCsvWriter::Write(pLists, pSettings, QLocale(), CliCsvOut);
}

tCliDownloadedLog CliDownloadLog(tCliContext &pContext, int pLogNumber, tCliArchive *pArchive)
{
    tCliDownloadedLog log;
    iLogDownload &download = pContext.LogDownload();
    const QString label = CliText::tr("Log %1").arg(pLogNumber);
    pContext.WithDevice([&](auto &pInstrument) {
        pInstrument.Call([&](auto &) { download.GetLogHeader(pLogNumber, log.Header); });
        tCliOutput::Progress(label, 0);
        pInstrument.Call([&](auto &) {
            download.GetLogValues(pLogNumber, log.Lists, [&](std::uint32_t pDone, std::uint32_t pTotal) {
                // A signal stops the transfer as a cancel does.
                CliInterrupt::Check();
                tCliOutput::Progress(label, pTotal == 0 ? 100 : int(std::uint64_t(pDone) * 100 / pTotal));
            });
        });
    });
    tCliOutput::ProgressDone();
    log.Raw = download.RawLog();
    if (pArchive)
        log.ArchiveId = pArchive->Store(pContext, pLogNumber, log.Header, log.Lists, log.Raw);
    return log;
}

namespace {

// Stores every complete download before it is shown, unless --no-archive; one archive per run.
std::unique_ptr<tCliArchive> gArchive;

tCliDownloadedLog Download(tCliContext &pContext, int pLogNumber)
{
    return CliDownloadLog(pContext, pLogNumber, gArchive.get());
}

// A name field of the header as a person reads it: the instrument pads with zero bytes or blanks.
QString NameText(QString pText)
{
    pText.replace(QChar(u'\0'), QChar(u' '));
    return pText.trimmed();
}

QString DateTimeText(tDateTime pValue)
{
    return WallClockText(pValue, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QList<std::pair<QString, QString>> HeaderFields(int pLogNumber, const tLogHeaderInfo &pInfo,
                                                const tLogValueLists &pLists)
{
    QList<std::pair<QString, QString>> fields{{CliText::tr("Log"), QString::number(pLogNumber)}};
    // Start and stop where the header dates the log; a Vorla log carries the measuring point's tag, a Tesmo log a
    // name.
    if (pInfo.HasStartStop || pInfo.HasDates())
        fields += {{CliText::tr("Start"), DateTimeText(pInfo.TimestampStart)},
                   {CliText::tr("Stop"), DateTimeText(pInfo.TimestampStop)}};
    if (pInfo.HasStartStop)
        fields += {{CliText::tr("Tag"), NameText(pInfo.Name)}};
    else
        fields += {{CliText::tr("Log name"), NameText(pInfo.Name)}};
    // Values are the measured values (the rows), records every record the instrument stored.
    fields += {
        {CliText::tr("Values"), QString::number(pLists.RowCount())},
        {CliText::tr("Records"), QString::number(pInfo.ValueCount)},
        {CliText::tr("Interval (s)"), QString::number(pInfo.Interval)},
        {CliText::tr("Sample rate"), pInfo.SampleRateName},
        {CliText::tr("Measurand"), pInfo.MeasurandName},
        {CliText::tr("Pressure unit"), pInfo.PressureUnitName},
        {CliText::tr("Temperature unit"), pInfo.TemperatureUnitName},
        {CliText::tr("Serial number"), NameText(pInfo.Serial)},
        {CliText::tr("Calibration date"), tCliValues::Date(pInfo.CalDate)},
        {CliText::tr("Tare"), tCliValues::Number(pInfo.TareValue)},
        {CliText::tr("Density"), tCliValues::Number(pInfo.DensityValue)},
        {CliText::tr("Zero"), tCliValues::Number(pInfo.ZeroValue)},
        {CliText::tr("Error code"), QString::number(pInfo.Errorcode)},
    };
    // The name and factor of a user-defined pressure unit, as "get user-unit-N" shows them.
    if (pInfo.PressureUnitName.startsWith(QStringLiteral("User unit")))
        fields.append({CliText::tr("User unit"), QStringLiteral("%1:%2").arg(NameText(pInfo.CustomUnitName),
                                                                                tCliValues::Number(pInfo.CustomUnitFactorToBar))});
    return fields;
}

void WriteCsv(const tCliDownloadedLog &pLog, const tCsvExportSettings &pSettings)
{
    CliWriteCsv(pLog.Lists, pSettings);
}

// The log's workbook: its values and what it is, the instrument asked once per run.
void WriteWorkbook(tCliContext &pContext, const QString &pFile, int pLogNumber, const tCliDownloadedLog &pLog)
{
    tCliArchive identity;
    const tArchivedInstrument &instrument = identity.Instrument(pContext, pLog.Raw);
    tWorkbookWriter::Export(pFile, pLog.Header, pLog.Lists, WorkbookSourceOf(instrument, pLogNumber, pLog.Header, pLog.Raw));
}

void DownloadOne(tCliContext &pContext, const tCsvExportSettings &pSettings, int pLogNumber, int pLogCount)
{
    const int logNumber = pLogNumber;
    if (logNumber > pLogCount)
        throw eCliUsageError(CliText::tr("log %1 does not exist: the instrument holds %2 log(s)")
                                 .arg(logNumber)
                                 .arg(pLogCount));
    // A file that cannot be written is found out before the download, not after it.
    const QString file = pContext.Arguments().Value(QStringLiteral("csv"));
    if (!file.isEmpty() && file != u"-")
        CliFiles::CheckWritableFile(file);
    const QString workbook = CliWorkbookFile(pContext.Arguments());
    if (!workbook.isEmpty())
        CliFiles::CheckWritableFile(workbook);
    const tCliDownloadedLog log = Download(pContext, logNumber);
    // The lists are checked before anything is shown, so a failure leaves no partial output behind; the file
    // itself is renamed into place only when complete.
    tCsvWriter::CheckLists(log.Lists);
    // A complete download is written whatever became of its copy in the archive: a signal that came while it was
    // stored ends the command once the values are out.
    if (file == u"-") {
        WriteCsv(log, pSettings);
        CliInterrupt::Check();
        return;
    }
    if (!file.isEmpty())
        tCsvWriter::Export(file, log.Lists, pSettings);
    if (!workbook.isEmpty())
        WriteWorkbook(pContext, workbook, logNumber, log);
    QList<std::pair<QString, QString>> fields = HeaderFields(logNumber, log.Header, log.Lists);
    if (log.ArchiveId != 0)
        fields.append({CliText::tr("Archive id"), QString::number(log.ArchiveId)});
    tCliOutput::Fields(fields);
    if (file.isEmpty() && workbook.isEmpty()) {
        tCliOutput::Line(QString());
        WriteCsv(log, pSettings);
    }
    CliInterrupt::Check();
}

void DownloadAll(tCliContext &pContext, const tCsvExportSettings &pSettings, int pLogCount)
{
    const tCliArguments &arguments = pContext.Arguments();
    // --xlsx alone writes workbooks only; --csv, or neither, the CSV files.
    const bool csv = arguments.IsSet(QStringLiteral("csv")) || !arguments.IsSet(QStringLiteral("xlsx"));
    const QString folder = arguments.Value(QStringLiteral("csv"), QStringLiteral("."));
    const QString workbooks = arguments.IsSet(QStringLiteral("xlsx")) ? CliWorkbookFile(arguments) : QString();
    for (const QString &named : {csv ? folder : QString(), workbooks}) {
        if (named.isEmpty())
            continue;
        if (named == u"-" || !CliFiles::IsFolder(named))
            throw eCliUsageError(
                CliText::tr("with --all, --csv and --xlsx name an existing folder (\"%1\" is none)").arg(named));
        CliFiles::CheckWritableFolder(named);
    }
    for (int logNumber = 1; logNumber <= pLogCount; ++logNumber) {
        // Named as the save dialog proposes it; a name that cannot be written is found before its download.
        const QString file = csv ? QDir(folder).filePath(QStringLiteral("Log %1.csv").arg(logNumber)) : QString();
        const QString workbook =
            workbooks.isEmpty() ? QString() : QDir(workbooks).filePath(QStringLiteral("Log %1.xlsx").arg(logNumber));
        for (const QString &target : {file, workbook})
            if (!target.isEmpty())
                CliFiles::CheckWritableFile(target);
        tCliDownloadedLog log = Download(pContext, logNumber);
        // Written whatever became of its copy in the archive; a signal ends the command after the file.
        if (!file.isEmpty())
            tCsvWriter::Export(file, log.Lists, pSettings);
        if (!workbook.isEmpty())
            WriteWorkbook(pContext, workbook, logNumber, log);
        CliInterrupt::Check();
        tCliOutput::Line(QStringLiteral("%1\t%2")
                             .arg(tCliOutput::Printable(QDir::toNativeSeparators(file.isEmpty() ? workbook : file)))
                             .arg(log.Lists.RowCount()));
    }
}

void RunDownload(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    const tCsvExportSettings settings = CliExportSettings(arguments);
    CliWorkbookFile(arguments); // told before the instrument is asked anything
    const bool all = arguments.IsSet(QStringLiteral("all"));
    if (!all && pContext.Positional().isEmpty())
        throw eCliUsageError(CliText::tr("download: missing argument (download N, or --all)"));
    if (all && !pContext.Positional().isEmpty())
        throw eCliUsageError(CliText::tr("--all downloads every log: give no log number"));
    const int logNumber =
        all ? 0 : tCliArguments::ToInt(pContext.Positional().at(0), 1, 999, CliText::tr("log number"));
    gArchive.reset(arguments.IsSet(QStringLiteral("no-archive")) ? nullptr : new tCliArchive);
    const auto closeArchive = qScopeGuard([] { gArchive.reset(); });
    const int logCount = pContext.WithDevice(
        [](auto &pInstrument) { return pInstrument.Call([](auto &d) { return d.GetLogCount(); }); });
    if (all)
        DownloadAll(pContext, settings, logCount);
    else
        DownloadOne(pContext, settings, logNumber, logCount);
}
}

QList<tCliCommand> DownloadCommands()
{
    tCliCommand download;
    download.Name = QStringLiteral("download");
    download.Arguments = QStringLiteral("N");
    download.Summary = CliText::tr("download log N: its header, and its values as the CSV export writes them");
    download.Details = CliText::tr(
        "The header goes to standard output, the values to the CSV file (--csv FILE; \"-\" writes only the CSV to\n"
        "standard output; without --csv it follows the header). The file is the logger page's CSV export: the same\n"
        "defaults as its export dialog (decimal separator and date pattern of the locale, \";\", hh:mm:ss.zzz).\n"
        "It is written in full or not at all. With --all every log goes into a file of its own, \"Log N.csv\" in\n"
        "the folder --csv names (default: the current folder).\n"
        "--xlsx writes the log as a spreadsheet workbook beside (or in place of) the CSV: the times as date-time\n"
        "cells, the values as numbers with their units in the titles, error readings as empty cells with a note,\n"
        "and a sheet \"Log\" with the header, the instrument and the log's digest; with --all, --xlsx names the\n"
        "folder of the workbooks \"Log N.xlsx\".\n"
        "Each complete log is stored in the log archive first (see \"archive\"; --no-archive skips it); an archive\n"
        "that cannot be written is told on standard error and the download goes on.");
    download.Options = QList<tCliOption>{
        {QStringLiteral("csv"), QStringLiteral("FILE"), CliText::tr("write the values to this CSV file")},
        {QStringLiteral("xlsx"), QStringLiteral("FILE"), CliText::tr("write the log to this workbook (.xlsx)")}}
        + CliCsvOptions() + CliErrorReadingsOptions() + QList<tCliOption>{
        {QStringLiteral("all"), {}, CliText::tr("download every log, one file each")},
        {QStringLiteral("no-archive"), {}, CliText::tr("do not store the log in the log archive")},
    };
    download.MinArguments = 0;
    download.MaxArguments = 1;
    download.UsesDevice = true;
    download.Run = RunDownload;
    return {download};
}

// archive: the logs stored by downloads, listed, written as CSV again and deleted, without the instrument.

#include "cli/CliArchive.h"
#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliCsv.h"
#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/CliUsageError.h"
#include "core/DateTime.h"
#include "core/EndRequested.h"
#include "core/InputFile.h"
#include "export/CsvWriter.h"
#include "export/WorkbookWriter.h"
#include "export/LogImport.h"
#include "export/RecordedLog.h"
#include "cli/CliText.h"

#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString StartText(const tArchiveEntry &pEntry)
{
    // A Tesmo log counts its time from its start and carries no date of its own.
    if (pEntry.Start <= 0)
        return QString();
    return WallClockText(pEntry.Start, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The log's number, or what a recording of the live values, which has none, is.
QString LogText(const tArchiveEntry &pEntry)
{
    // A recording or an import has no log number of its own, so any origin but Download shows its
    // origin code in the Log column, and only a download shows LogNumber. The JSON listing always
    // carries both the origin code and logNumber, whatever the origin.
    return pEntry.Origin != tLogOrigin::Download ? tRawLog::OriginCode(pEntry.Origin)
                                                  : QString::number(pEntry.LogNumber);
}

// Parses the text first as a full ISO date-time. A text that parse rejects is tried as a bare
// year-month-day date, which is taken from the start of that day. The result is a valid QDateTime
// or a usage error, never an invalid value.
QDateTime SinceFromText(const QString &pText)
{
    QDateTime since = QDateTime::fromString(pText, Qt::ISODate);
    if (!since.isValid()) {
        const QDate date = QDate::fromString(pText, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            since = date.startOfDay();
    }
    // Fails as a usage error naming both accepted forms, so a mistyped --since stops before the
    // archive is opened rather than filtering by an invalid time.
    if (!since.isValid())
        throw eCliUsageError(CliText::tr("--since: \"%1\" is no date (YYYY-MM-DD or YYYY-MM-DDThh:mm:ss)").arg(pText));
    return since;
}

// Builds the archive filter from --serial and --since, then prints the matching entries either as
// one indented JSON array (--json) or as a tab-separated table on standard output. Damaged entries
// are named afterwards on standard error.
void List(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    tArchiveFilter filter;
    filter.Serial = arguments.Value(QStringLiteral("serial"));
    if (arguments.IsSet(QStringLiteral("since")))
        filter.DownloadedSince = SinceFromText(arguments.Value(QStringLiteral("since")));
    // The archive handle is a temporary here: it stays open only while List runs, and the entries
    // are copied out before it is released.
    const QList<tArchiveEntry> entries = tCliArchive::OpenForCommand(tArchiveAccess::Read)->List(filter);
    if (arguments.IsSet(QStringLiteral("json"))) {
        QJsonArray array;
        for (const tArchiveEntry &entry : entries) {
            // durationSeconds is DurationDays times cSecondsPerDay, rounded by qRound64 to whole
            // seconds, so half a day becomes half of cSecondsPerDay. "values" and "rows" both
            // carry Rows, while "records" carries ValueCount. A reader that wants every stored
            // record must take "records".
            QJsonObject object{
                {QStringLiteral("id"), entry.Id},
                {QStringLiteral("family"), DeviceCodeNames[entry.Instrument.Family]},
                {QStringLiteral("model"), entry.Instrument.Model},
                {QStringLiteral("serialNumber"), entry.Instrument.Serial},
                {QStringLiteral("firmwareVersion"), entry.Instrument.Firmware},
                {QStringLiteral("tag"), entry.Instrument.Tag},
                {QStringLiteral("origin"), tRawLog::OriginCode(entry.Origin)},
                {QStringLiteral("logNumber"), entry.LogNumber},
                {QStringLiteral("logName"), entry.LogName},
                {QStringLiteral("start"), StartText(entry)},
                {QStringLiteral("durationSeconds"), qRound64(entry.DurationDays * cSecondsPerDay)},
                // Values are the measured values (the rows of the list), as everywhere; records are every record
                // the instrument stored (temperatures, zero, peaks and marks too). "rows" stays for older readers.
                {QStringLiteral("values"), entry.Rows},
                {QStringLiteral("records"), qint64(entry.ValueCount)},
                {QStringLiteral("rows"), entry.Rows},
                {QStringLiteral("unit"), entry.Unit},
                {QStringLiteral("downloadedAt"), entry.DownloadedAt.toString(Qt::ISODate)},
                {QStringLiteral("programVersion"), entry.ProgramVersion},
                {QStringLiteral("sha256"), QString::fromLatin1(entry.Sha256)},
            };
            // A row that holds more than the program ever writes is listed with its texts cut, and says so.
            if (entry.Damaged)
                object.insert(QStringLiteral("damaged"), true);
            // Stored before the digest covered the whole log: its digest was computed when the archive took the
            // new format on.
            object.insert(QStringLiteral("digestRenewed"), entry.DigestRenewed);
            array.append(object);
        }
        // The whole array is written once, after the loop, through TerminalSafeJson. The return
        // keeps the text table from following the JSON on the same output.
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        return;
    }
    // The header names eleven columns in the order the row below builds its fields. A column added
    // or moved must change both, or scripts reading by position get shifted values.
    tCliOutput::Line(CliText::tr("ID\tDownloaded\tModel\tSerial\tTag\tLog\tName\tStart\tDuration\tValues\tUnit"));
    // The Downloaded column is converted to local time, while the JSON downloadedAt keeps the
    // stored value's own ISO text. Duration goes through DurationText as seconds, the same product
    // the JSON rounds.
    for (const tArchiveEntry &entry : entries)
        tCliOutput::Line(QStringList{QString::number(entry.Id),
                                     entry.DownloadedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                     entry.Instrument.Model, entry.Instrument.Serial, entry.Instrument.Tag,
                                     LogText(entry), entry.LogName, StartText(entry),
                                     DurationText(entry.DurationDays * cSecondsPerDay), QString::number(entry.Rows),
                                     entry.Unit}
                             .join(QLatin1Char('\t')));
    // The table's columns stay as scripts read them: a damaged row is named on standard error.
    for (const tArchiveEntry &entry : entries)
        if (entry.Damaged)
            tCliOutput::ErrorLine(CliText::tr("archive entry %1 holds more than the program ever writes (or "
                                                 "nothing where it writes something) and is damaged; its texts are "
                                                 "shown cut")
                                      .arg(entry.Id));
}

// Reads the ID as the second positional word, after the action. A missing word names the action in
// the message, e.g. "archive delete" alone. A word that is not an integer, or is zero or negative,
// is refused with the word quoted, so "abc" and "0" both fail before the archive is opened.
qint64 IdArgument(tCliContext &pContext)
{
    if (pContext.Positional().size() < 2)
        throw eCliUsageError(CliText::tr("archive %1: missing argument ID (see \"archive list\")")
                                 .arg(pContext.Positional().value(0)));
    bool ok = false;
    const qint64 id = pContext.Positional().at(1).toLongLong(&ok);
    if (!ok || id < 1)
        throw eCliUsageError(CliText::tr("\"%1\" is no archive id").arg(pContext.Positional().at(1)));
    return id;
}

// Writes one or more stored logs as CSV (a file, or standard output for "-") and/or as one
// workbook. Every argument is checked and every output path is tested as writable before the
// archive is opened. A log is loaded, rebuilt into header and value lists, checked, then handed to
// each requested writer in turn.
void Export(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    const QString file = arguments.Value(QStringLiteral("csv"));
    const QString workbook = CliWorkbookFile(arguments);
    if (file.isEmpty() && workbook.isEmpty())
        throw eCliUsageError(
            CliText::tr("archive export: --csv FILE (or \"-\" for standard output) or --xlsx FILE is needed"));
    // Several logs go into one workbook, a sheet (or more) each; a CSV file holds one.
    QList<qint64> ids;
    // RunArchive only sends export here with at least two words, so ids holds at least one entry
    // once this loop ends. Any bad word stops the command before anything is written.
    for (const QString &word : pContext.Positional().mid(1)) {
        bool ok = false;
        const qint64 id = word.toLongLong(&ok);
        if (!ok || id < 1)
            throw eCliUsageError(CliText::tr("\"%1\" is no archive id").arg(word));
        ids << id;
    }
    // With --csv and several IDs the command is refused even when --xlsx is given too, because the
    // per-log loop below would write every log over the same CSV file.
    if (ids.size() > 1 && !file.isEmpty())
        throw eCliUsageError(CliText::tr("archive export: a CSV file holds one log; several go into --xlsx FILE"));
    const tCsvExportSettings settings = CliExportSettings(arguments);
    // Standard output needs no writability check; only a real CSV path and the workbook path are
    // tested up front.
    if (!file.isEmpty() && file != u"-")
        CliFiles::CheckWritableFile(file);
    if (!workbook.isEmpty())
        CliFiles::CheckWritableFile(workbook);
    const std::unique_ptr<tLogArchive> archive = tCliArchive::OpenForCommand(tArchiveAccess::Read);
    // A null writer doubles as the "no workbook" flag for the loop and for the Commit at the end.
    std::unique_ptr<tWorkbookWriter> book = workbook.isEmpty() ? nullptr : std::make_unique<tWorkbookWriter>(workbook);
    for (const qint64 id : ids) {
        // The first unknown or damaged ID throws out of the loop. Book->Commit below is then never
        // reached, and logs already handled in this loop are not followed by a commit.
        const std::optional<tArchivedLog> log = archive->Load(id);
        if (!log)
            throw eException(CliText::tr("the archive holds no log with id %1").arg(id));
        if (log->Damaged)
            throw tCliArchive::DamagedLog(*log, CliText::tr("is not written as data"));
        tLogHeaderInfo header;
        tLogValueLists lists;
        // The stored raw log is rebuilt into the same header and value lists a download produces,
        // so CSV and workbook are written from one source. CheckLists runs before either writer
        // sees them.
        log->Raw.Rebuild(header, lists);
        tCsvWriter::CheckLists(lists);
        if (book)
            book->Add(header, lists, WorkbookSourceOf(log->Entry),
                      ids.size() == 1 ? QStringLiteral("Values") : QStringLiteral("ID %1").arg(id));
        // When both --csv and --xlsx are given, each log goes to both. The single-ID rule above
        // means the CSV file is written once.
        if (file == u"-")
            CliWriteCsv(lists, settings);
        else if (!file.isEmpty())
            tCsvWriter::Export(file, lists, settings);
    }
    if (book)
        book->Commit();
}

// Recomputes each named log's digest, or every stored log's when no ID is given, and reports per
// log as text lines or JSON objects. Without IDs it also checks the archive's journal. JSON output
// is written before any failure is thrown, so the report is complete even when the exit is an
// error.
void Verify(tCliContext &pContext)
{
    const QStringList words = pContext.Positional().mid(1);
    QList<qint64> ids;
    for (const QString &word : words) {
        bool ok = false;
        const qint64 id = word.toLongLong(&ok);
        if (!ok || id < 1)
            throw eCliUsageError(CliText::tr("\"%1\" is no archive id").arg(word));
        ids << id;
    }
    const std::unique_ptr<tLogArchive> archive = tCliArchive::OpenForCommand(tArchiveAccess::Read);
    // Every stored log, oldest first, when none is named: the hidden ones too, which stay stored.
    if (ids.isEmpty()) {
        tArchiveFilter every;
        every.WithHidden = true;
        // The listing comes newest first, and prepend reverses it: a list of 9, 5, 2 becomes the
        // order 2, 5, 9.
        for (const tArchiveEntry &entry : archive->List(every))
            ids.prepend(entry.Id);
    }
    const bool json = pContext.Arguments().IsSet(QStringLiteral("json"));
    // whole depends only on whether ID words were typed. An archive with no logs still gets its
    // journal checked.
    const bool whole = words.isEmpty();
    QJsonArray array;
    // Counts every check whose Sound() is false, including IDs the archive does not hold. The
    // count drives the final exception.
    int failed = 0;
    for (const qint64 id : ids) {
        const tArchiveCheck check = archive->Verify(id);
        const QStringList differs = tCliArchive::Differences(check);
        if (!check.Sound())
            ++failed;
        // For a found log, each part flag is inverted from the check: header, records, digest and
        // entry are true when that part matches. The sound flag and digestRenewed are added only
        // when the log was found.
        if (json) {
            QJsonObject object{{QStringLiteral("id"), id}, {QStringLiteral("found"), check.Found}};
            if (check.Found) {
                object.insert(QStringLiteral("sound"), check.Sound());
                object.insert(QStringLiteral("header"), !check.HeaderDiffers);
                object.insert(QStringLiteral("records"), !check.RecordsDiffer);
                object.insert(QStringLiteral("digest"), !check.DigestDiffers);
                object.insert(QStringLiteral("entry"), !check.EntryDamaged);
                object.insert(QStringLiteral("digestRenewed"), check.DigestRenewed);
            }
            array.append(object);
            // Skips the text line, so standard output carries either JSON or text lines, never
            // both.
            continue;
        }
        // Each text line is the ID, a tab, then "no such log", "ok", or "DIFFERS:" followed by the
        // differing parts joined with "; ".
        QString line = QStringLiteral("%1\t").arg(id);
        if (!check.Found)
            line += QStringLiteral("no such log");
        else if (differs.isEmpty())
            line += QStringLiteral("ok");
        else
            line += QStringLiteral("DIFFERS: ") + differs.join(QStringLiteral("; "));
        if (check.Found && check.DigestRenewed)
            line += CliText::tr(" (digest computed when the archive took the new format on)");
        tCliOutput::Line(line);
    }
    // The whole archive: the journal's chain and every row it recorded, too.
    std::optional<tJournalCheck> journal;
    // The journal is checked only for a whole-archive run. Its result is kept for the exit
    // decision below, in either output mode.
    if (whole) {
        journal = archive->CheckJournal();
        if (json) {
            QJsonArray problems;
            for (const QString &text : journal->Texts())
                problems.append(text);
            // The journal object is appended after the log objects and carries "journal": true, so
            // readers can tell it from a log entry. firstBreak is null when the chain has no
            // break.
            array.append(QJsonObject{{QStringLiteral("journal"), true},
                                     {QStringLiteral("sound"), journal->Sound()},
                                     {QStringLiteral("entries"), journal->Entries},
                                     {QStringLiteral("headEntry"), journal->HeadSeq},
                                     {QStringLiteral("headSha256"), QString::fromLatin1(journal->Head)},
                                     {QStringLiteral("begins"), journal->Begins.toString(Qt::ISODate)},
                                     {QStringLiteral("firstBreak"), journal->ChainBreak ? QJsonValue(journal->ChainBreak->Text())
                                                                                        : QJsonValue()},
                                     {QStringLiteral("problems"), problems}});
        } else if (journal->Sound()) {
            tCliOutput::Line(QStringLiteral("journal\tok: %1 entries since %2, the last %3 with SHA-256 %4")
                                 .arg(journal->Entries)
                                 .arg(journal->Begins.toString(Qt::ISODate))
                                 .arg(journal->HeadSeq)
                                 .arg(QString::fromLatin1(journal->Head)));
        } else {
            // A broken journal prints one BROKEN line per problem text instead of the summary
            // line.
            for (const QString &text : journal->Texts())
                tCliOutput::Line(QStringLiteral("journal\tBROKEN: ") + text);
        }
    }
    // The JSON document is written here, before either exception below, so a failing verify still
    // delivers its full report.
    if (json)
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(array).toJson(QJsonDocument::Indented)));
    // A broken journal takes precedence: when logs also failed, only the journal's message is
    // thrown. The message names the first chain break, or else how many rows differ from the
    // journal.
    if (journal && !journal->Sound())
        throw eException(journal->ChainBreak ? CliText::tr("the archive's journal is broken: %1").arg(journal->ChainBreak->Text())
                                             : CliText::tr("%1 row(s) of the archive differ from what the journal recorded")
                                                   .arg(journal->Rows.size()));
    // Names both counts, e.g. 2 of 10 checked logs failing gives "2 of 10 log(s)".
    if (failed > 0)
        throw eException(CliText::tr("%1 of %2 log(s) differ from their digests or are missing").arg(failed).arg(ids.size()));
}

// Hides one log after three usage checks: the ID, --yes, and a non-empty --reason. The archive is
// opened for writing only after those checks. Unless --within-retention is given, a log still
// inside the retention period is refused.
void Delete(tCliContext &pContext)
{
    const qint64 id = IdArgument(pContext);
    const tCliArguments &arguments = pContext.Arguments();
    if (!arguments.IsSet(QStringLiteral("yes")))
        throw eCliUsageError(CliText::tr("archive delete hides the log from every list for good: add --yes to go "
                                            "ahead"));
    tDeletion deletion;
    // The reason is trimmed first, so a reason of only spaces counts as empty and is refused.
    deletion.Reason = arguments.Value(QStringLiteral("reason")).trimmed();
    if (deletion.Reason.isEmpty())
        throw eCliUsageError(CliText::tr("archive delete: --reason TEXT is needed, the journal records why"));
    deletion.RetentionConfirmed = arguments.IsSet(QStringLiteral("within-retention"));
    const std::unique_ptr<tLogArchive> archive = tCliArchive::OpenForCommand(tArchiveAccess::Write);
    // The retention test finds the entry by scanning List() with a default filter. An ID absent
    // from that list raises no retention error here and is left for Delete to judge.
    if (!deletion.RetentionConfirmed)
        for (const tArchiveEntry &entry : archive->List())
            if (entry.Id == id && tLogArchive::WithinRetention(entry.DownloadedAt))
                throw eCliUsageError(CliText::tr("log %1 was stored less than %2 years ago and is kept for the "
                                                    "authority: add --within-retention as well to delete it all the "
                                                    "same")
                                         .arg(id)
                                         .arg(tLogArchive::cRetentionYears));
    // Delete reports false when the archive holds no log with this ID, and that becomes the
    // command's error.
    if (!archive->Delete(id, deletion))
        throw eException(CliText::tr("the archive holds no log with id %1").arg(id));
}

// A file of another logger's values (or a CSV file of this program) stored as a log of its own.
void Import(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    // RunArchive sends import here only with exactly two words, so the file argument is present.
    const QString file = pContext.Positional().at(1);
    // A pipe must bring its values within this time; a file is read as it is.
    constexpr int cReadTimeoutMs = 60000;
    QByteArray bytes;
    try {
        // The read is capped at cMaxFileBytes. The timeout bounds how long a pipe may take to
        // deliver its bytes.
        bytes = tInputFile::Read(file, tLogImport::cMaxFileBytes, cReadTimeoutMs);
    } catch (const eEndRequested &) {
        throw;
    } catch (const eException &error) {
        throw eException(CliText::tr("%1: cannot be read (%2)").arg(file, error.Message()));
    }
    const QString unit = arguments.Value(QStringLiteral("unit"));
    // --unit is validated only when given. KnownUnit returns an empty text for a unit the program
    // does not know; an unset --unit leaves Unit empty for the file's header to decide.
    if (arguments.IsSet(QStringLiteral("unit")) && tLogImport::KnownUnit(unit).isEmpty())
        throw eCliUsageError(CliText::tr("--unit: \"%1\" is no unit of pressure, SF6 or density the program knows").arg(unit));
    tLogImport::tOptions options;
    options.Unit = unit;
    options.TemperatureUnit = arguments.Value(QStringLiteral("temperature-unit"));
    options.Serial = arguments.Value(QStringLiteral("serial"));
    const tRawLog raw = tLogImport::Read(bytes, file, options);
    tArchivedInstrument instrument;
    instrument.Family = raw.Family;
    // The model defaults to "Import". The serial is the same --serial value passed to the reader
    // in options.
    instrument.Model = arguments.Value(QStringLiteral("model"), QStringLiteral("Import"));
    instrument.Serial = options.Serial;
    // Both texts are limited to 100 characters. The check comes after the file is parsed but
    // before anything is stored.
    for (const QString &text : {instrument.Model, instrument.Serial})
        if (text.size() > 100)
            throw eCliUsageError(CliText::tr("--model and --serial: at most 100 characters"));
    const tArchiveEntry entry = tArchiveEntry::FromRecording(instrument, raw);
    // Store reports the ID and whether the same values were already stored. In that case the
    // existing ID is shown with "before" instead of "now".
    const tLogArchive::tStored stored = tCliArchive::OpenForCommand(tArchiveAccess::Write)->Store(entry, raw);
    // The source file's name, its SHA-256, the pressure unit, and whether its times ran from the
    // start are read back from the rebuilt log header, not from the arguments.
    const tRecordingInfo info = RecordedLog::ReadHeader(raw.Header);
    if (arguments.IsSet(QStringLiteral("json"))) {
        const QJsonObject json{{QStringLiteral("id"), stored.Id},
                               {QStringLiteral("alreadyStored"), stored.AlreadyStored},
                               {QStringLiteral("file"), info.SourceFile},
                               {QStringLiteral("fileSha256"), QString::fromLatin1(info.SourceSha256)},
                               {QStringLiteral("values"), entry.Rows},
                               {QStringLiteral("unit"), info.PressureUnit},
                               {QStringLiteral("timesFromStart"), info.Relative}};
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(json).toJson(QJsonDocument::Indented)));
        return;
    }
    tCliOutput::Fields({{QStringLiteral("ID"), QString::number(stored.Id)},
                        {CliText::tr("Stored"), stored.AlreadyStored ? CliText::tr("before (the same values)")
                                                                        : QStringLiteral("now")},
                        {CliText::tr("File"), info.SourceFile},
                        {QStringLiteral("SHA-256"), QString::fromLatin1(info.SourceSha256)},
                        {CliText::tr("Values"), QString::number(entry.Rows)},
                        {CliText::tr("Unit"), info.PressureUnit}});
}

// Dispatches on the action word and the total count of positional words, the action included. list
// takes exactly 1, export at least 2, delete and import exactly 2, and verify any count. Any other
// combination, e.g. "archive delete 4 5" with three words, gets the usage line.
void RunArchive(tCliContext &pContext)
{
    const QString action = pContext.Positional().value(0);
    const int words = int(pContext.Positional().size());
    if (action == u"list" && words == 1)
        List(pContext);
    else if (action == u"export" && words >= 2)
        Export(pContext);
    else if (action == u"delete" && words == 2)
        Delete(pContext);
    else if (action == u"verify")
        Verify(pContext);
    else if (action == u"import" && words == 2)
        Import(pContext);
    else
        throw eCliUsageError(CliText::tr("archive: list, export ID..., verify [ID...], delete ID or import FILE"));
}

} // namespace

// Registers the single "archive" command with its help text and options.
QList<tCliCommand> ArchiveCommands()
{
    tCliCommand archive;
    archive.Name = QStringLiteral("archive");
    archive.Arguments = QStringLiteral("list|export ID...|verify [ID...]|delete ID|import FILE");
    archive.Summary = CliText::tr("the downloaded logs and recordings kept in the log archive: list, export as CSV, "
                                     "verify, delete, import a file");
    archive.Details = CliText::tr(
        "Every complete download is stored in the log archive, and so is a recording of the live values (\"watch\n"
        "--archive\", \"Aufzeichnen\" in the window), as a log of its own without a log number (\"recording\" in\n"
        "the list). \"archive list\" shows the stored logs, newest first, each with its ID; \"archive export ID\n"
        "--csv FILE\" writes a stored log as the download wrote it (\"-\": standard output), \"--xlsx FILE\" as a\n"
        "workbook (several IDs: one workbook, the values of each log in sheets \"ID N\"); \"archive delete ID\n"
        "--yes --reason TEXT\" hides one: it stays stored, and the journal records who hid it and why (a log\n"
        "stored less than five years ago also needs --within-retention); nothing is ever purged. \"archive\n"
        "verify [ID...]\" recomputes the digests of the logs named (or of every log) and names what differs: the\n"
        "header, the records, or the stored digest itself; without IDs it also walks the archive's journal, a\n"
        "hash chain of every act on the archive, and names its first break and every row that differs from\n"
        "what the journal recorded (exit status 1 then). The archive is the file archive.sqlite in the user's data folder; VELKQVT_ARCHIVE names another\n"
        "file, a PostgreSQL database (postgresql://[user@]host[:port]/database, the password from PGPASSWORD or\n"
        "~/.pgpass) or \"off\".\n"
        "\"archive import FILE\" stores another logger's values as a log of origin \"imported\", which \"report\"\n"
        "judges as a download: this program's CSV file, or a plain time;pressure[;temperature] file (times as\n"
        "yyyy-mm-ddThh:mm:ss, dd.mm.yyyy hh:mm:ss, h:mm:ss or seconds from the start; the unit from --unit or the\n"
        "header line). The file's name and SHA-256 are kept and shown on every protocol made from it.");
    // The shared CSV options and error-readings options are spliced in between the listing and
    // deletion options, so export takes the same CSV settings as other commands.
    archive.Options = QList<tCliOption>{
        {QStringLiteral("serial"), QStringLiteral("S"),
         CliText::tr("list: only logs of this serial number; import: the logger's serial number")},
        {QStringLiteral("since"), QStringLiteral("DATE"), CliText::tr("list: only logs downloaded since DATE")},
        {QStringLiteral("json"), {}, CliText::tr("list, verify, import: JSON instead of lines of text")},
        {QStringLiteral("csv"), QStringLiteral("FILE"), CliText::tr("export: the CSV file (\"-\": standard output)")},
        {QStringLiteral("xlsx"), QStringLiteral("FILE"), CliText::tr("export: the workbook (.xlsx)")}}
        + CliCsvOptions() + CliErrorReadingsOptions()
        + QList<tCliOption>{{QStringLiteral("yes"), {}, CliText::tr("delete: really delete (required)")},
                            {QStringLiteral("reason"), QStringLiteral("TEXT"),
                             CliText::tr("delete: why, as the journal records it (required)")},
                            {QStringLiteral("within-retention"), {},
                             CliText::tr("delete: confirm again for a log stored less than five years ago")},
                            {QStringLiteral("unit"), QStringLiteral("UNIT"), CliText::tr("import: the pressure unit (else the header's)")},
                            {QStringLiteral("temperature-unit"), QStringLiteral("UNIT"),
                             CliText::tr("import: °C, °F or K (else the header's, else °C)")},
                            {QStringLiteral("model"), QStringLiteral("M"), CliText::tr("import: the logger's model (Import)")}};
    // At least the action word is needed. The upper bound only limits how many IDs export and
    // verify accept in one call.
    archive.MinArguments = 1;
    archive.MaxArguments = 100000;
    archive.Run = RunArchive;
    return {archive};
}

// test run: a test program run live on the instrument, guided and judged as it goes.

#include "cli/CliTestRun.h"

#include "analysis/CalibrationInstrument.h"
#include "analysis/LiveTestRun.h"
#include "analysis/ProgramStep.h"
#include "analysis/TestFigures.h"
#include "analysis/TestProgram.h"
#include "archive/RecordingSession.h"
#include "cli/CliArchive.h"
#include "cli/CliContext.h"
#include "cli/CliFiles.h"
#include "cli/CliInterrupt.h"
#include "cli/CliLanguage.h"
#include "cli/CliLiveReading.h"
#include "cli/CliOutput.h"
#include "cli/CliProgram.h"
#include "cli/CliProtocol.h"
#include "cli/CliTesmo.h"
#include "cli/CliTestPrograms.h"
#include "cli/CliUsageError.h"
#include "cli/CliVorla.h"
#include "core/RangeDecimals.h"
#include "cli/CliText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Two readings a second, as the Sensor page asks for them.
constexpr std::int64_t cIntervalMs = 500;
// After a reading without answer the next one is asked for at most this much later (a link that fails at once, a
// Bluetooth link gone, would otherwise be asked without pause).
constexpr std::int64_t cSilentRetryMs = 1000;

// What the instrument tells of its range, resolution and accuracy, in the unit of its readings; what it does not
// tell stays unknown (and a requirement on it is named as not checked).
template <class tInstrument>
void InstrumentFigures(tInstrument &pInstrument, const QString &pReadingUnit, tLiveTestRun::tSetup &pSetup)
{
    using tUnit = typename tInstrument::tUnit;
    const auto names = tInstrument::Units().Names();
    try {
        pInstrument.Call([&](auto &pDevice) {
            tUnit lowUnit{}, highUnit{};
            const double low = double(pDevice.GetRangeLow(lowUnit));
            const double high = double(pDevice.GetRangeHigh(highUnit));
            const std::optional<double> factor = tProgramStep::UnitFactor(EnumName(names, highUnit), pReadingUnit);
            if (!factor || lowUnit != highUnit || !(high > low))
                return;
            pSetup.Range = high * *factor;
            // The step the instrument reads its live values to, as the Sensor page shows them.
            pSetup.Resolution = std::pow(10.0, -DecimalsForRange(low, high)) * *factor;
            // The accuracy class is the limit of error in percent of the span.
            const double accuracyClass = double(pDevice.GetAccuracy());
            if (std::isfinite(accuracyClass) && accuracyClass > 0)
                pSetup.Accuracy = accuracyClass / 100.0 * (high - low) * *factor;
        });
    } catch (const eException &error) {
        tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: the instrument's range and accuracy are not known: %1")
                                  .arg(error.Message()));
    }
}

QString Clock(double pSeconds)
{
    const qint64 seconds = qint64(std::ceil(std::max(0.0, pSeconds)));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// A line on standard error each time the test moves on: the phase, its time left, the link lost and back.
class tProgressLines
{
public:
    void Show(const tLiveTestRun &pRun)
    {
        const tLiveTestRun::tProgress progress = pRun.Progress();
        QString line;
        if (progress.WaitingForStart)
            line = CliText::tr("waiting for the pressure: %1").arg(progress.Note);
        else if (progress.Phase >= 0)
            line = CliText::tr("phase %1/%2 %3%4: %5 to go")
                       .arg(progress.Phase + 1)
                       .arg(pRun.Program().Phases.size())
                       .arg(progress.Name,
                            progress.Extensions > 0 ? CliText::tr(" (extended %1 times)").arg(progress.Extensions)
                                                    : QString(),
                            Clock(progress.RemainingSeconds));
        if (progress.LinkLost)
            line += CliText::tr(" (no answer: the clock stands still)");
        // A new phase, an extension or the link: at once; the time left once a minute.
        const QString key = QStringLiteral("%1/%2/%3/%4")
                                .arg(progress.Phase)
                                .arg(progress.WaitingForStart)
                                .arg(progress.Extensions)
                                .arg(progress.LinkLost);
        const std::int64_t now = MonotonicMs();
        if (line.isEmpty() || (key == mKey && now - mShownAt < 60000))
            return;
        mKey = key;
        mShownAt = now;
        tCliOutput::ErrorLine(QStringLiteral("velk-qvt-cli: ") + line);
    }

private:
    QString mKey;
    std::int64_t mShownAt = 0;
};

struct tOutcome
{
    QList<qint64> ArchiveIds;
    std::optional<tKeptProtocol> Kept;
    tArchivedInstrument Instrument;
};

template <class tInstrument>
void LiveTest(tCliContext &pContext, tInstrument &pInstrument, tDevice pFamily, const QString &pWhere,
              tLiveTestRun::tSetup pSetup, const QString &pLanguage)
{
    const tCliArguments &arguments = pContext.Arguments();
    const bool json = arguments.IsSet(QStringLiteral("json"));
    const QString pdf = arguments.Value(QStringLiteral("pdf"));
    if (arguments.IsSet(QStringLiteral("pdf")) && pdf.isEmpty())
        throw eCliUsageError(CliText::tr("--pdf needs a file name"));
    const tProtocolParties parties = CliProtocol::Parties(arguments);
    if (!pdf.isEmpty())
        CliFiles::CheckWritableFile(pdf);
    // The archive is opened before the test: one that cannot be is told before anything is measured.
    std::unique_ptr<tLogArchive> archive = tCliArchive::OpenForCommand(tArchiveAccess::Write);

    pInstrument.Device(); // opened and identified before the first value
    const tCliReading first = CliRead(pInstrument);
    if (first.Sample.IsGap() || !std::isfinite(first.Sample.Pressure))
        throw eException(CliText::tr("%1 gives no pressure: %2").arg(pWhere, first.Failure));
    tOutcome outcome;
    {
        tCliArchive identity;
        outcome.Instrument = identity.RecordingInstrument(pContext, pFamily);
    }
    InstrumentFigures(pInstrument, first.PressureUnit, pSetup);
    // Its last calibration as it tells it goes with the recording onto the protocol.
    try {
        pInstrument.Call([&](auto &pDevice) { pSetup.Recording.CalibrationDate = CalibrationInstrument::CalibrationDate(pDevice); });
    } catch (const eException &error) {
        tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: the instrument's calibration date is not known: %1")
                                  .arg(error.Message()));
    }
    pSetup.Recording.PressureUnit = first.PressureUnit;
    pSetup.Recording.TemperatureUnit = first.TemperatureUnit;
    pSetup.Recording.Measurand = first.Measurand;
    pSetup.Recording.IntervalMs = int(cIntervalMs);
    pSetup.Recording.Serial = outcome.Instrument.Serial;

    std::optional<tLiveTestRun> run;
    std::optional<tProtocolCalibrationCheck> calibrationCheck;
    {
        const CliLanguage::tReportLanguage language(pLanguage);
        run.emplace(pSetup);
        if (!run->Refusal().isEmpty()) {
            if (!run->Check().Valid)
                throw eCliUsageError(run->Refusal());
            // An unfit instrument is the instrument's failure, not the user's.
            throw eException(run->Refusal());
        }
        // The rule book's protocol is complete or not made: what it lacks is named before the test begins.
        if (!pdf.isEmpty()) {
            tProtocolData data = tTestProtocol::Data(parties, tProtocolOrigin{outcome.Instrument, 0, {}, 0},
                                                     run->Header(), run->Lists(), run->Check());
            CliProtocol::LookUpCalibration(data);
            calibrationCheck = data.CalibrationCheck;
            if (const QStringList missing = tTestProtocol::MissingFields(data); !missing.isEmpty())
                throw eCliUsageError(CliText::tr("the protocol lacks what the test program requires: %1")
                                         .arg(missing.join(QStringLiteral(", "))));
        }
    }

    // The recording goes into the archive with the test: its rows wait on disk as they come.
    tRecordingSession recording([&](tRecordingSession::tPart, const eException &pError) {
        tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1; the readings are not stored in the log archive")
                                  .arg(pError.Message()));
    });
    recording.KeepInArchive([&] { return std::move(archive); }, [&] { return outcome.Instrument; }, int(cIntervalMs));
    recording.SetCalibrationDate(pSetup.Recording.CalibrationDate);

    tProgressLines lines;
    bool cancelled = false, silent = false;
    std::int64_t due = MonotonicMs();
    tCliReading reading = first;
    try {
        for (;;) {
            {
                const CliLanguage::tReportLanguage language(pLanguage);
                run->Add(reading.Sample);
                if (!json)
                    lines.Show(*run);
            }
            recording.Add(reading.Sample, reading.PressureUnit, reading.TemperatureUnit, reading.Measurand);
            if (run->Ended())
                break;
            const std::int64_t now = MonotonicMs();
            due = silent ? now + cSilentRetryMs : std::max(due + cIntervalMs, now - cIntervalMs / 2);
            CliWaitUntil(due);
            CliInterrupt::Check();
            reading = CliRead(pInstrument);
            CliInterrupt::Check();
            if (reading.Sample.IsGap()) {
                if (!silent)
                    tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1; the test's clock stands still until %2 "
                                                         "answers again")
                                              .arg(reading.Failure, pWhere));
                silent = true;
            } else {
                if (silent)
                    tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: %1 answers again").arg(pWhere));
                silent = false;
                // The readings keep the unit they began in: a change on the instrument would judge a test by two.
                if (reading.PressureUnit != first.PressureUnit)
                    throw eException(CliText::tr("%1 changed its unit from %2 to %3 during the test")
                                         .arg(pWhere, first.PressureUnit, reading.PressureUnit));
            }
        }
    } catch (const eCliInterrupted &) {
        // Ctrl+C is the cancel of the test: stored as cancelled, the exit status says so.
        cancelled = true;
        CliInterrupt::TakeAsCommandEnd();
    } catch (const eException &) {
        // The test ends unjudged, stored as it stands.
        {
            const CliLanguage::tReportLanguage language(pLanguage);
            run->Cancel();
        }
        recording.SetTest(run->TestRecord());
        recording.Finish();
        throw;
    }
    {
        const CliLanguage::tReportLanguage language(pLanguage);
        if (cancelled)
            run->Cancel();
        else
            run->Finish();
    }
    recording.SetTest(run->TestRecord());
    recording.Finish();
    outcome.ArchiveIds = recording.Stored();
    if (cancelled)
        tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: the test was cancelled"));

    // The protocol of the recording as the archive keeps it.
    if (!pdf.isEmpty()) {
        const CliLanguage::tReportLanguage language(pLanguage);
        tProtocolOrigin origin{outcome.Instrument, 0, {}, 0};
        if (!outcome.ArchiveIds.isEmpty()) {
            origin.ArchiveId = outcome.ArchiveIds.constFirst();
            try {
                if (const auto stored = tCliArchive::OpenForCommand(tArchiveAccess::Read)->Load(origin.ArchiveId))
                    origin.Sha256 = stored->Entry.Sha256;
            } catch (const eException &error) {
                tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: the stored recording cannot be read back: %1")
                                          .arg(error.Message()));
                origin.ArchiveId = 0;
            }
        }
        tProtocolData data = tTestProtocol::Data(parties, origin, run->Header(), run->Lists(), run->Evaluation());
        data.CalibrationCheck = calibrationCheck;
        if (origin.ArchiveId > 0)
            outcome.Kept = CliProtocol::WriteKept(pdf, data);
        else
            tTestProtocol::WritePdf(pdf, data);
    }

    const tTestEvaluation &evaluation = run->Evaluation();
    pContext.SetExitStatus(evaluation.Verdict == tVerdict::Pass   ? 0
                           : evaluation.Verdict == tVerdict::Fail ? tCliProgram::cExitTestFailed
                                                                  : tCliProgram::cExitTestUndetermined);
    if (json) {
        QJsonObject result = tTestSection::Json(evaluation.Sections);
        const QJsonObject record = run->TestRecord();
        for (const char *key : {"program", "inputs", "texts", "pauses"})
            result.insert(QLatin1String(key), record.value(QLatin1String(key)));
        result.insert(QStringLiteral("cancelled"), cancelled);
        result.insert(QStringLiteral("model"), outcome.Instrument.Model);
        result.insert(QStringLiteral("serialNumber"), outcome.Instrument.Serial);
        result.insert(QStringLiteral("unit"), first.PressureUnit);
        QJsonArray ids;
        for (const qint64 id : outcome.ArchiveIds)
            ids.append(id);
        result.insert(QStringLiteral("archiveIds"), ids);
        result.insert(QStringLiteral("pdf"), pdf.isEmpty() ? QJsonValue() : QJsonValue(pdf));
        result.insert(QStringLiteral("protocolId"), outcome.Kept ? QJsonValue(outcome.Kept->Id) : QJsonValue());
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(result).toJson(QJsonDocument::Indented)));
        return;
    }
    for (const tTestSection &section : evaluation.Sections) {
        if (!section.Shown())
            continue;
        tCliOutput::Line(QStringLiteral("[%1]").arg(section.Title));
        tCliOutput::Fields(section.ShownRows());
    }
    tTestSection::tShownRows fields;
    if (!outcome.ArchiveIds.isEmpty()) {
        QStringList ids;
        for (const qint64 id : outcome.ArchiveIds)
            ids << QString::number(id);
        fields.append({CliText::tr("Archive id"), ids.join(QStringLiteral(", "))});
    }
    if (!pdf.isEmpty())
        fields.append({QStringLiteral("PDF"), pdf});
    if (outcome.Kept)
        fields.append({CliText::tr("Protocol id"), QString::number(outcome.Kept->Id)});
    if (!fields.isEmpty())
        tCliOutput::Fields(fields);
}

} // namespace

void CliTestRun::Run(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    const QString language = CliLanguage::ReportLanguage(arguments.Value(QStringLiteral("language")));
    std::shared_ptr<const tTestProgram> program =
        CliTestPrograms::Find(CliTestPrograms::Load(), pContext.Positional().at(1));
    if (const double scale = tLiveTestRun::TimeScale(); scale != 1.0)
        program = tLiveTestRun::Scaled(*program, scale);
    tLiveTestRun::tSetup setup;
    setup.Program = program;
    CliTestPrograms::ApplyInputs(arguments, *program, setup.Inputs, setup.Texts);
    if (pContext.IsVorla()) {
        tCliVorla &vorla = pContext.Vorla();
        LiveTest(pContext, vorla, vorla.IsSF6() ? tDevice::VorlaSF6 : tDevice::Vorla, vorla.LinkName(), setup, language);
    } else {
        tCliTesmo &tesmo = pContext.Tesmo();
        LiveTest(pContext, tesmo, tDevice::Tesmo, tesmo.PortName(), setup, language);
    }
}

QList<tCliOption> CliTestRun::Options()
{
    return QList<tCliOption>{
               {QStringLiteral("set"), QStringLiteral("NAME=VALUE"),
                CliText::tr("run: an input of the program (repeat for each; \"test show PROGRAM\" names them)"), true},
               {QStringLiteral("pdf"), QStringLiteral("FILE"), CliText::tr("run: write the PDF protocol to FILE")},
           } +
           CliProtocol::PartyOptions();
}

// calibrate: the calibration check of the instrument against a reference (a second instrument, or values typed in):
// as found, the adjustment that would take the errors out (written only when asked and confirmed), as left.

#include "analysis/CalibrationInstrument.h"
#include "analysis/CalibrationRun.h"
#include "analysis/ProgramStep.h"
#include "archive/ProgramArchive.h"
#include "cli/CliArchive.h"
#include "cli/CliCalibration.h"
#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliInterrupt.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliProgram.h"
#include "cli/CliSettings.h"
#include "cli/CliTesmo.h"
#include "cli/CliUsageError.h"
#include "cli/CliValues.h"
#include "cli/CliVorla.h"
#include "core/EndSignals.h"
#include "core/InputFile.h"
#include "core/OutputFile.h"
#include "core/TickCounter.h"
#include "hardware/bluetooth/stack/BluetoothTypes.h"
#include "profiles/SensorAdjustment.h"
#include "report/KeptCalibrations.h"
#include "services/ProgramSettings.h"
#include "cli/CliText.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include <poll.h>
#include <unistd.h>

namespace {

// A typed line is a number or a word: more is no answer.
constexpr qsizetype cMaxAnswer = 200;
// The longest a run may take: a day (a sequence file's holds are bounded, a person's pace is not).
constexpr qint64 cLongestRunMs = 24LL * 3600 * 1000;

// Waits until pDueMs of the monotonic clock, or less when a signal asks the program to end. Blocks in poll().
void WaitUntil(std::int64_t pDueMs)
{
    // Recomputes the time left on each pass and returns once it is due or an end signal has been
    // received.
    for (;;) {
        const std::int64_t left = pDueMs - MonotonicMs();
        if (left <= 0 || tEndSignals::Received() != 0)
            return;
        pollfd wake{tEndSignals::WakeDescriptor(), POLLIN, 0};
        ::poll(&wake, wake.fd >= 0 ? 1 : 0, int(std::min<std::int64_t>(left, 1000)));
    }
}

// One line from standard input, asked with pPrompt on standard error; none at its end. Blocks in poll() on standard
// input and the end signals, so Ctrl+C ends the wait for a person's answer too.
std::optional<QString> AskLine(const QString &pPrompt)
{
    tCliOutput::Raw(QByteArray());
    std::fprintf(stderr, "%s", qPrintable(pPrompt));
    std::fflush(stderr);
    QByteArray line;
    for (;;) {
        // Runs every round, at least once a second because of the poll timeout, so an interrupt
        // ends a wait for typing.
        CliInterrupt::Check();
        pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {tEndSignals::WakeDescriptor(), POLLIN, 0}};
        // A timeout or a failed poll just loops back to the interrupt check.
        if (::poll(waits, waits[1].fd >= 0 ? 2 : 1, 1000) <= 0)
            continue;
        // A wake on the end-signal descriptor alone does not read standard input; it returns to
        // the interrupt check at the top of the loop.
        if (!(waits[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char byte = 0;
        // Reading one byte at a time consumes nothing past the newline, so the next prompt's
        // answer stays in standard input.
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        // End of input or a read error returns the partial line if any bytes came. Otherwise it
        // returns no value, which callers treat as no answer at all.
        if (got <= 0)
            return line.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromUtf8(line).trimmed());
        if (byte == '\n')
            return QString::fromUtf8(line).trimmed();
        // Bytes past cMaxAnswer are dropped, but reading goes on to the newline. The rest of an
        // overlong line is therefore never taken as the next answer.
        if (line.size() < cMaxAnswer)
            line.append(byte);
    }
}

// "0.1" in the instrument's unit, or "0.25%" of the span.
double ParseLimit(const QString &pText, double pSpan, const QString &pWhat)
{
    // A trailing percent sign makes the number a share of pSpan. With span 10, "0.25%" gives
    // 0.025, while "0.1" stays 0.1.
    QString text = pText.trimmed();
    const bool percent = text.endsWith(QLatin1Char('%'));
    if (percent)
        text.chop(1);
    const double value = double(tCliValues::ParseNumber(text.trimmed(), pWhat));
    // The negated comparison also rejects NaN. Negative and infinite values are refused, while
    // zero passes here and is left to each caller to judge.
    if (!(value >= 0) || !std::isfinite(value))
        throw eCliUsageError(CliText::tr("%1: \"%2\" is no limit (a number, or a percentage of the span)").arg(pWhat, pText));
    return percent ? value * pSpan / 100.0 : value;
}

// The reference: a second instrument of its own link, or values typed in.
struct tReference
{
    // At most one of Tesmo and Vorla is set by OpenReference. Neither is set for a manual
    // reference, which keeps only Identity.
    std::unique_ptr<tCliTesmo> Tesmo;
    std::unique_ptr<tCliVorla> Vorla;
    tCalibrationParty Identity;

    bool Manual() const { return !Tesmo && !Vorla; }
    // With calls Vorla when set and otherwise dereferences Tesmo, so callers must rule out
    // Manual() first. Both branches must return the same type for decltype(auto).
    template <class tAction>
    decltype(auto) With(tAction &&pAction)
    {
        if (Vorla)
            return pAction(*Vorla);
        return pAction(*Tesmo);
    }
};

// "5", "vorla:00:12:A0:44:00:01", "vorlasf6:…": a Tesmo's port number or a Vorla's family and address.
tReference OpenReference(const QString &pText)
{
    tReference reference;
    // A text starting "vorla:" or "vorlasf6:" opens a Vorla of that family at the address after
    // the colon. Anything else must be a port number from 1 to 255, so "5" opens a Tesmo on port
    // 5.
    static const QRegularExpression vorla(QStringLiteral("^(vorla|vorlasf6):(.+)$"));
    const QRegularExpressionMatch match = vorla.match(pText.trimmed());
    if (match.hasMatch()) {
        const tDevice family = match.captured(1) == u"vorlasf6" ? tDevice::VorlaSF6 : tDevice::Vorla;
        reference.Vorla = std::make_unique<tCliVorla>(BluetoothAddressFromText(match.captured(2)), family, std::nullopt);
    } else {
        reference.Tesmo = std::make_unique<tCliTesmo>(tCliArguments::ToInt(pText, 1, 255, QStringLiteral("--reference")));
    }
    return reference;
}

// Who an instrument is and what it can: asked once.
template <class tInstrument>
tCalibrationParty Identify(tInstrument &pInstrument, tDevice pFamily, tCalibrationFacts *pFacts)
{
    // pFacts may be null, as for the reference, when only the identity is wanted and not the
    // instrument's adjustment facts.
    return pInstrument.Call(
        [&](auto &pDevice) { return CalibrationInstrument::Identify(pDevice, pFamily, pFacts); });
}

// Raises the reason where the instrument cannot be checked or adjusted as it is now (its tare on).
template <class tInstrument>
void RefuseNotCheckable(tInstrument &pInstrument, const QString &pWhich)
{
    // The reason is prefixed with pWhich, so the error tells whether the instrument or the
    // reference refused.
    const std::optional<QString> reason =
        pInstrument.Call([&](auto &pDevice) { return CalibrationInstrument::NotCheckable(pDevice); });
    if (reason)
        throw eException(QStringLiteral("%1: %2").arg(pWhich, *reason));
}

// The pressure (in pUnit) and the temperature of an instrument at this moment.
template <class tInstrument>
std::pair<double, double> Live(tInstrument &pInstrument, const QString &pUnit)
{
    // Returns the pair as pressure first and temperature second; Sample unpacks it in that order.
    return pInstrument.Call([&](auto &pDevice) { return CalibrationInstrument::Live(pDevice, pUnit); });
}

// Writes offset (in pUnit) and span to the instrument, through its write protection with --pin where it has one on;
// what it holds afterwards.
tCalibrationFacts WriteAdjustment(tCliContext &pContext, const QString &pUnit, double pOffset, double pSpan)
{
    // Without --pin the PIN is empty, and a protected adjustment is refused before anything is
    // written. Identify runs again after the write, so the caller records the offset and span the
    // instrument reports, not the values asked for.
    const QString pin = pContext.Arguments().Value(QStringLiteral("pin"));
    tCalibrationFacts now;
    pContext.WithDevice([&](auto &pInstrument) {
        const tSettingTarget target = CliSettings::Target(pInstrument);
        if (SensorAdjustment::NeedsPin(target) && pin.isEmpty())
            throw eCliUsageError(CliText::tr("the adjustment is write-protected: give its PIN with --pin"));
        pInstrument.Call([&](auto &pDevice) { SensorAdjustment::Write(pDevice, target, pUnit, pOffset, pSpan, pin); });
        Identify(pInstrument, target.Family, &now);
    });
    return now;
}

// The interval of the instrument's last check in the archive: each instrument keeps its own.
std::optional<int> PreviousInterval(const tCalibrationParty &pInstrument)
{
    // A switched-off archive yields a null pointer and so no interval. Read failures are swallowed
    // too, and the caller then keeps its default interval.
    try {
        const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Read);
        if (!archive)
            return std::nullopt;
        return tKeptCalibrations::LastInterval(tKeptCalibrations::History(*archive, pInstrument.Family, pInstrument.Serial));
    } catch (const eException &) {
        // An archive that cannot be read is told when the check is kept.
        return std::nullopt;
    }
}

bool Confirmed(const QString &pQuestion)
{
    // Only y, yes, j or ja count as yes, in any letter case since the answer is lowered and
    // already trimmed. End of input becomes an empty text and means no.
    const QString said = AskLine(pQuestion).value_or(QString()).toLower();
    return said == u"y" || said == u"yes" || said == u"j" || said == u"ja";
}

// Runs one calibration: Prepare reads the sequence, reference, instrument and figures, Measure
// runs the check as found, and Adjust may write a new offset and span. A written adjustment leads
// to a second Measure as left. mRecord gathers everything and is kept at the end of Run.
class tCalibrateCommand
{
public:
    explicit tCalibrateCommand(tCliContext &pContext) : mContext(pContext), mArguments(pContext.Arguments()) {}

    void Run();

private:
    void ReadSequence();
    void ReadReference();
    void Prepare();
    tCalibrationRunRecord Measure(const QString &pName);
    tCalibrationSample Sample();
    void Adjust();
    void Print(const tCalibrationRunRecord &pRun);

    tCliContext &mContext;
    const tCliArguments &mArguments;
    // Shared and const: built-in sequences come from the loaded set, a file's is built here, and
    // each run takes it by reference.
    std::shared_ptr<const tCalibrationSequence> mSequence;
    tReference mReference;
    tCalibrationRecord mRecord;
    // The instrument's adjustment as read during Prepare. Adjust takes the old offset and span
    // from it, so it describes the instrument before any write.
    tCalibrationFacts mFacts;
    // The nominal pressures of the sequence over the instrument's range, filled in Prepare and
    // passed to every run and evaluation.
    QList<double> mNominal;
    tStabilityRule mRule;
    double mIntervalMs = 500;
    bool mJson = false;
};

// A built-in or user sequence name is looked up first, so a file with such a name is never read.
// Other names must be an existing file, read with a size cap and a 2000 ms timeout. A sequence
// file's errors become usage errors.
void tCalibrateCommand::ReadSequence()
{
    const QString name = mArguments.Value(QStringLiteral("sequence"));
    if (name.isEmpty())
        throw eCliUsageError(CliText::tr("calibrate needs --sequence A|B|C|basic|FILE"));
    const tCalibrationSequences sequences = tCalibrationSequences::Load();
    mSequence = sequences.Find(name);
    if (mSequence)
        return;
    if (!QFileInfo(name).isFile())
        throw eCliUsageError(CliText::tr("--sequence: \"%1\" is neither a sequence (%2) nor a file")
                                 .arg(name, CliText::tr("A, B, C, basic or the id of one in %1")
                                                .arg(tCalibrationSequences::UserFolder())));
    try {
        tCalibrationSequence read = tCalibrationSequence::Read(
            tInputFile::Read(name, tCalibrationSequence::cMaxFileBytes, 2000), name);
        read.Origin = QFileInfo(name).absoluteFilePath();
        mSequence = std::make_shared<const tCalibrationSequence>(std::move(read));
    } catch (const eTestProgramError &error) {
        throw eCliUsageError(error.Message());
    }
}

void tCalibrateCommand::ReadReference()
{
    const bool manual = mArguments.IsSet(QStringLiteral("manual"));
    const bool device = mArguments.IsSet(QStringLiteral("reference"));
    // manual == device is true both when neither option and when both are given, and both cases
    // are refused.
    if (manual == device)
        throw eCliUsageError(CliText::tr("calibrate needs the reference: --reference DEVICE or --manual"));
    // What is given now is remembered for the next check; what is not given comes from the last one.
    ProgramSettings::tRememberedReference remembered = ProgramSettings::RememberedReference();
    // Overwrites a remembered field only when its option is given, trimmed and cut to 200
    // characters; fields not given keep the last check's value.
    auto take = [&](const char *pOption, QString &pField) {
        if (mArguments.IsSet(QString::fromLatin1(pOption)))
            pField = mArguments.Value(QString::fromLatin1(pOption)).trimmed().left(200);
    };
    if (manual) {
        take("reference-type", remembered.Type);
        take("reference-serial", remembered.Serial);
        take("reference-certificate", remembered.Certificate);
        take("reference-uncertainty", remembered.Uncertainty);
        // All four fields must be known after merging. The merged set is saved before any
        // instrument is asked anything, so it is kept even if the check then fails.
        if (remembered.Type.isEmpty() || remembered.Serial.isEmpty() || remembered.Certificate.isEmpty() ||
            remembered.Uncertainty.isEmpty())
            throw eCliUsageError(CliText::tr(
                "--manual: give the reference once with --reference-type, --reference-serial, "
                "--reference-certificate and --reference-uncertainty (then they are remembered)"));
        ProgramSettings::RememberReference(remembered);
        mReference.Identity.Model = remembered.Type;
        mReference.Identity.Serial = remembered.Serial;
        mReference.Identity.Certificate = remembered.Certificate;
        return;
    }
    mReference = OpenReference(mArguments.Value(QStringLiteral("reference")));
    // A device reference is identified without facts. Its certificate comes only from this run's
    // option and is empty when the option is absent; the remembered certificate is used only with
    // --manual.
    mReference.With([&](auto &pInstrument) {
        const tDevice family = [&] {
            // if constexpr picks the family at compile time: a Vorla reports its own, and every
            // other instrument type is a Tesmo.
            if constexpr (std::is_same_v<std::decay_t<decltype(pInstrument)>, tCliVorla>)
                return pInstrument.Family();
            else
                return tDevice::Tesmo;
        }();
        mReference.Identity = Identify(pInstrument, family, nullptr);
    });
    QString certificate;
    take("reference-certificate", certificate);
    mReference.Identity.Certificate = certificate;
}

// The order matters: usage errors (sequence, language, interval, stability window, reference) come
// before any instrument is asked anything. Then both instruments are identified and checked. Last,
// the tolerance, resolution and uncertainty figures are derived from the instrument's range.
void tCalibrateCommand::Prepare()
{
    ReadSequence();
    // A wrong language is told before the instrument is asked anything.
    CliLanguage::ReportLanguage(mArguments.Value(QStringLiteral("language")));
    mJson = mArguments.IsSet(QStringLiteral("json"));
    const QString interval = mArguments.Value(QStringLiteral("interval"), QStringLiteral("0.5"));
    // Seconds become milliseconds, so the default "0.5" gives 500 ms. The negated range test below
    // also rejects NaN.
    mIntervalMs = double(tCliValues::ParseNumber(interval, QStringLiteral("--interval"))) * 1000;
    if (!(mIntervalMs >= 100 && mIntervalMs <= 60000))
        throw eCliUsageError(CliText::tr("--interval: 0.1 to 60 s"));
    const double window = double(tCliValues::ParseNumber(mArguments.Value(QStringLiteral("stable-seconds"), QStringLiteral("10")),
                                                         QStringLiteral("--stable-seconds")));
    if (!(window >= 0 && window <= 600))
        throw eCliUsageError(CliText::tr("--stable-seconds: 0 to 600"));
    const bool guard = mArguments.IsSet(QStringLiteral("guard-band"));

    // The reference first: what is missing of it is wrong usage, told before the instrument is asked anything.
    ReadReference();
    mContext.WithDevice([&](auto &pInstrument) {
        const tDevice family = [&] {
            if constexpr (std::is_same_v<std::decay_t<decltype(pInstrument)>, tCliVorla>)
                return pInstrument.Family();
            else
                return tDevice::Tesmo;
        }();
        // The instrument's facts are read here once, and mFacts later supplies Adjust's old offset
        // and span.
        mRecord.Instrument = Identify(pInstrument, family, &mFacts);
        RefuseNotCheckable(pInstrument, QStringLiteral("%1 %2").arg(mRecord.Instrument.Model, mRecord.Instrument.Serial));
    });
    if (!mReference.Manual())
        mReference.With([&](auto &pInstrument) {
            RefuseNotCheckable(pInstrument, CliText::tr("the reference %1 %2").arg(mReference.Identity.Model,
                                                                                      mReference.Identity.Serial));
        });

    tCalibrationFigures &figures = mRecord.Figures;
    figures.Unit = mRecord.Instrument.Unit;
    figures.RangeLow = mRecord.Instrument.RangeLow;
    figures.RangeHigh = mRecord.Instrument.RangeHigh;
    // A missing or inverted range (including NaN) leaves no span to check, and percentages of the
    // span would be meaningless.
    if (!(figures.Span() > 0))
        throw eException(CliText::tr("%1 %2 tells no range to check (%3 to %4 %5)")
                             .arg(mRecord.Instrument.Model, mRecord.Instrument.Serial)
                             .arg(figures.RangeLow)
                             .arg(figures.RangeHigh)
                             .arg(figures.Unit));
    const double span = figures.Span();
    if (mArguments.IsSet(QStringLiteral("tolerance")))
        figures.Tolerance = ParseLimit(mArguments.Value(QStringLiteral("tolerance")), span, QStringLiteral("--tolerance"));
    else if (mRecord.Instrument.Accuracy > 0)
        figures.Tolerance = mRecord.Instrument.Accuracy * span / 100.0;
    else
        throw eCliUsageError(CliText::tr("the instrument tells no accuracy: give --tolerance"));
    if (!(figures.Tolerance > 0))
        throw eCliUsageError(CliText::tr("--tolerance: more than 0"));
    // The display's step as the Sensor page shows the range: five digits after the span's first.
    figures.Resolution = mArguments.IsSet(QStringLiteral("resolution"))
                             ? ParseLimit(mArguments.Value(QStringLiteral("resolution")), span, QStringLiteral("--resolution"))
                             : std::pow(10.0, std::floor(std::log10(span)) - 5);
    if (mReference.Manual()) {
        // A manual reference's uncertainty is parsed from the remembered text, given now or at an
        // earlier check, against this instrument's span.
        figures.ReferenceUncertainty =
            ParseLimit(ProgramSettings::RememberedReference().Uncertainty, span, QStringLiteral("--reference-uncertainty"));
    } else if (mArguments.IsSet(QStringLiteral("reference-uncertainty"))) {
        figures.ReferenceUncertainty =
            ParseLimit(mArguments.Value(QStringLiteral("reference-uncertainty")), span, QStringLiteral("--reference-uncertainty"));
    } else {
        // Without a typed value, the uncertainty is derived from the reference's own accuracy in
        // this unit, and the identity is flagged so the record shows where it came from.
        figures.ReferenceUncertainty = mReference.Identity.UncertaintyOfAccuracy(figures.Unit);
        mReference.Identity.UncertaintyFromAccuracy = true;
    }
    mReference.Identity.Uncertainty = figures.ReferenceUncertainty;
    figures.Rule = guard ? tDecisionRule::GuardBand : tDecisionRule::SimpleAcceptance;
    mRecord.Reference = mReference.Identity;
    mRecord.ManualReference = mReference.Manual();
    mRecord.Sequence = *mSequence;
    mNominal = mSequence->Pressures(figures.RangeLow, figures.RangeHigh);
    // The stability rule depends on the figures, on whether values are typed in, and on the
    // stability window.
    mRule = tStabilityRule::For(figures, mReference.Manual(), window);
    mRecord.Stability = mRule;
    mRecord.Technician = ProgramSettings::RememberedTechnician();
    mRecord.Customer = mArguments.Value(QStringLiteral("customer")).left(200);
    mRecord.Company = mArguments.Value(QStringLiteral("company")).left(200);
    // The option takes 1 to 3650 days. Otherwise the instrument's last kept interval is used, and
    // failing that the record's own default stays.
    if (mArguments.IsSet(QStringLiteral("interval-days")))
        mRecord.IntervalDays = *mArguments.IntValue(QStringLiteral("interval-days"), 1, 3650);
    else
        mRecord.IntervalDays = PreviousInterval(mRecord.Instrument).value_or(mRecord.IntervalDays);
}

tCalibrationSample tCalibrateCommand::Sample()
{
    tCalibrationSample sample;
    // The monotonic time drives the run's stability timing, while the UTC time is what the record
    // shows.
    sample.Ms = MonotonicMs();
    sample.At = QDateTime::currentDateTimeUtc();
    mContext.WithDevice([&](auto &pInstrument) {
        std::tie(sample.Instrument, sample.Temperature) = Live(pInstrument, mRecord.Figures.Unit);
    });
    // Only a device reference is read here; a manual reference's value comes from EnterReference
    // in Measure.
    if (!mReference.Manual())
        mReference.With([&](auto &pInstrument) { sample.Reference = Live(pInstrument, mRecord.Figures.Unit).first; });
    return sample;
}

// Runs the sequence until tCalibrationRun says it is done. The instruction is printed whenever its
// revision changes, a typed value is asked in the reference phase, and otherwise samples are fed
// at the interval. An interrupt, or end of input at a prompt, ends it as cancelled with the
// readings so far.
tCalibrationRunRecord tCalibrateCommand::Measure(const QString &pName)
{
    tCalibrationRun run(*mSequence, mNominal, mRule, mReference.Manual());
    tCalibrationRunRecord record;
    record.Name = pName;
    record.Started = QDateTime::currentDateTimeUtc();
    tCliOutput::ErrorLine(QStringLiteral("%1: %2, %3").arg(pName, mSequence->Name.Shown(), mRule.Text(mRecord.Figures.Unit)));
    int revision = -1;
    const std::int64_t start = MonotonicMs();
    std::int64_t due = start;
    try {
        while (!run.Done()) {
            CliInterrupt::Check();
            // The limit counts from the start of this run and includes time spent waiting for
            // typed answers.
            if (MonotonicMs() - start > cLongestRunMs)
                throw eException(CliText::tr("%1 did not end within a day").arg(pName));
            if (run.Revision() != revision) {
                revision = run.Revision();
                tCliOutput::ErrorLine(run.Instruction(mRecord.Figures.Unit));
            }
            if (run.Phase() == tCalibrationRun::tPhase::Reference) {
                const std::optional<QString> answer =
                    AskLine(CliText::tr("reference value in %1: ").arg(mRecord.Figures.Unit));
                if (!answer)
                    throw eCliInterrupted(0);
                // A value that does not parse is reported and asked for again by the continue; the
                // run's state is unchanged.
                try {
                    run.EnterReference(double(tCliValues::ParseNumber(*answer, CliText::tr("reference value"))));
                } catch (const eException &error) {
                    tCliOutput::ErrorLine(error.Message());
                }
                continue;
            }
            run.Feed(Sample());
            const std::int64_t now = MonotonicMs();
            // Keeps a fixed cadence without catching up. With a 500 ms interval and due at 1000, a
            // sample ending at 1200 sets due to 1500, while one ending at 1700 sets due to 1700
            // rather than a burst of late samples.
            due = std::max(due + std::int64_t(mIntervalMs), now);
            WaitUntil(due);
        }
    } catch (const eCliInterrupted &) {
        // Only an interrupt is turned into a cancelled run; any other error leaves Measure and the
        // command.
        record.Cancelled = true;
    }
    record.Readings = run.Readings();
    record.Ended = QDateTime::currentDateTimeUtc();
    record.Result = tCalibrationCheck::Evaluate(mNominal, record.Readings, mRecord.Figures);
    if (record.Cancelled) {
        // A cancelled run is still evaluated over its readings, but its verdict is forced to
        // undetermined whatever the points showed.
        record.Result.Verdict = tCalibrationVerdict::Undetermined;
        record.Result.Reason = QStringLiteral("cancelled");
    }
    return record;
}

void tCalibrateCommand::Adjust()
{
    // The new values come from the fit over the as-found readings applied to the old offset and
    // span. Every way out leaves a reason in Refused, or Written set.
    const tCalibrationAdjustment &fit = mRecord.AsFound.Result.Adjustment;
    tCalibrationAdjustmentRecord &adjustment = mRecord.Adjustment;
    adjustment.OldOffset = mFacts.Offset;
    adjustment.OldSpan = mFacts.Span;
    if (!fit.Valid) {
        adjustment.Refused = CliText::tr("the readings give no line to adjust by");
        return;
    }
    adjustment.NewOffset = fit.NewOffset(mFacts.Offset);
    adjustment.NewSpan = fit.NewSpan(mFacts.Span);
    // The tare may have been switched on since the run began.
    std::optional<QString> refused;
    // The instrument is asked again right before writing, and a refusal is recorded in the record
    // rather than thrown.
    mContext.WithDevice([&](auto &pInstrument) {
        refused = pInstrument.Call([&](auto &pDevice) { return CalibrationInstrument::NotCheckable(pDevice); });
    });
    if (refused) {
        adjustment.Refused = *refused;
        tCliOutput::ErrorLine(CliText::tr("the adjustment was not written: %1").arg(*refused));
        return;
    }
    const QString unit = mRecord.Figures.Unit;
    const QString question = CliText::tr("Write the adjustment to %1 %2: offset %3 -> %4 %5, span %6 -> %7? [y/N] ")
                                 .arg(mRecord.Instrument.Model, mRecord.Instrument.Serial)
                                 .arg(tCliValues::Number(adjustment.OldOffset), tCliValues::Number(adjustment.NewOffset), unit)
                                 .arg(tCliValues::Number(adjustment.OldSpan), tCliValues::Number(adjustment.NewSpan));
    if (!Confirmed(question)) {
        adjustment.Refused = CliText::tr("not confirmed");
        tCliOutput::ErrorLine(CliText::tr("the adjustment was not written"));
        return;
    }
    // The written figures are the ones the instrument reports after the write, which may differ
    // from NewOffset and NewSpan.
    const tCalibrationFacts written = WriteAdjustment(mContext, unit, adjustment.NewOffset, adjustment.NewSpan);
    adjustment.WrittenOffset = written.Offset;
    adjustment.WrittenSpan = written.Span;
    adjustment.Written = true;
    adjustment.WrittenAt = QDateTime::currentDateTimeUtc();
    tCliOutput::ErrorLine(CliText::tr("written: offset %1 %2, span %3")
                              .arg(tCliValues::Number(adjustment.WrittenOffset), unit, tCliValues::Number(adjustment.WrittenSpan)));
}

void tCalibrateCommand::Print(const tCalibrationRunRecord &pRun)
{
    const QString unit = mRecord.Figures.Unit;
    tCliOutput::Line(QStringLiteral("%1: %2").arg(pRun.Name, tCalibrationCheck::VerdictText(pRun.Result.Verdict)));
    // The header names ten columns in the order each row below fills them; both must change
    // together.
    tCliOutput::Line(CliText::tr("point [%1]\treference\tinstrument\terror up\terror down\t% span\thysteresis\t"
                                    "repeatability\tU (k=2)\tverdict")
                         .arg(unit));
    // Non-finite values, such as a figure a point could not yield, print as "-" so the columns
    // stay aligned.
    auto number = [](double pValue) { return std::isfinite(pValue) ? tCliValues::Number(pValue) : QStringLiteral("-"); };
    for (const tCalibrationPoint &point : pRun.Result.Points)
        tCliOutput::Line(QStringList{number(point.Nominal), number(point.Reference), number(point.Instrument),
                                     number(point.ErrorUp), number(point.ErrorDown), number(point.ErrorPercentSpan),
                                     number(point.Hysteresis), number(point.Repeatability), number(point.Expanded),
                                     tCalibrationCheck::VerdictCode(point.Verdict)}
                             .join(QLatin1Char('\t')));
    tCliOutput::Line(CliText::tr("tolerance\t±%1 %2 (%3)")
                         .arg(tCliValues::Number(mRecord.Figures.Tolerance), unit,
                              tCalibrationCheck::RuleText(mRecord.Figures.Rule)));
    tCliOutput::Line(CliText::tr("reason\t%1").arg(pRun.Result.Reason));
    const tCalibrationAdjustment &fit = pRun.Result.Adjustment;
    // The least-squares line appears only when the fit is valid, the same condition Adjust
    // requires before it offers a write.
    if (fit.Valid)
        tCliOutput::Line(CliText::tr("least squares\tgain %1, offset %2 %3; would leave at most %4 %3")
                             .arg(tCliValues::Number(fit.Gain), tCliValues::Number(fit.Offset), unit,
                                  tCliValues::Number(fit.LargestResidual)));
}

// The as-left run happens only with --adjust, an as-found run that was not cancelled, and an
// adjustment actually written. The exit status follows the record's overall verdict: 0 for pass,
// the failed status for fail, and undetermined for anything else.
void tCalibrateCommand::Run()
{
    Prepare();
    mRecord.AsFound = Measure(QStringLiteral("as found"));
    if (!mJson)
        Print(mRecord.AsFound);
    if (mArguments.IsSet(QStringLiteral("adjust")) && !mRecord.AsFound.Cancelled) {
        Adjust();
        if (mRecord.Adjustment.Written) {
            mRecord.AsLeft = Measure(QStringLiteral("as left"));
            if (!mJson)
                Print(*mRecord.AsLeft);
        }
    }
    mRecord.Finished = QDateTime::currentDateTimeUtc();
    // The result first: a certificate that cannot be written loses none of it.
    if (mJson)
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(mRecord.Json()).toJson(QJsonDocument::Indented)));
    CliCalibration::Keep(mContext, mRecord);
    const tCalibrationVerdict verdict = mRecord.Verdict();
    mContext.SetExitStatus(verdict == tCalibrationVerdict::Pass   ? 0
                           : verdict == tCalibrationVerdict::Fail ? tCliProgram::cExitTestFailed
                                                                  : tCliProgram::cExitTestUndetermined);
}

QString Figure(double pValue)
{
    return std::isfinite(pValue) ? tCliValues::Number(pValue) : QStringLiteral("-");
}

// pSuperseded: a later check of the instrument took its place (it is not overdue).
QJsonObject KeptJson(const tKeptCalibration &pKept, bool pSuperseded)
{
    // overdue is true only for a check no later one replaced whose due day is before today. A
    // non-finite largest error becomes JSON null.
    return QJsonObject{{QStringLiteral("id"), pKept.Id},
                       {QStringLiteral("family"), DeviceCodeNames[pKept.Family]},
                       {QStringLiteral("model"), pKept.Model},
                       {QStringLiteral("serial"), pKept.Serial},
                       {QStringLiteral("number"), pKept.Number},
                       {QStringLiteral("madeAt"), pKept.MadeAt.toString(Qt::ISODateWithMs)},
                       {QStringLiteral("verdict"), pKept.Verdict},
                       {QStringLiteral("adjusted"), pKept.Adjusted},
                       {QStringLiteral("nextDue"), pKept.NextDue.toString(Qt::ISODate)},
                       {QStringLiteral("overdue"), !pSuperseded && pKept.NextDue < QDate::currentDate()},
                       {QStringLiteral("unit"), pKept.Unit()},
                       {QStringLiteral("asFoundLargestError"),
                        std::isfinite(pKept.AsFoundLargestError()) ? QJsonValue(pKept.AsFoundLargestError()) : QJsonValue()},
                       {QStringLiteral("damaged"), pKept.Damaged}};
}

// calibrations: the latest check of every instrument and when its next is due; "history SERIAL" the checks of one
// instrument with the drift of its errors from check to check; "certificate ID FILE" a kept certificate; "undo ID"
// the instrument's adjustment as it was before the check ID wrote it, after a question.
void CalibrationsCommand(tCliContext &pContext)
{
    // No words means "list". Only undo opens the archive for writing, and a switched-off archive
    // is an error for every action.
    const QStringList &words = pContext.Positional();
    const bool json = pContext.Arguments().IsSet(QStringLiteral("json"));
    const QString action = words.value(0, QStringLiteral("list"));
    const std::unique_ptr<tLogArchive> archive =
        tCliArchive::OpenForCommand(action == u"undo" ? tArchiveAccess::Write : tArchiveAccess::Read);
    if (!archive)
        throw eException(CliText::tr("the log archive is switched off"));
    auto load = [&](const QString &pId) {
        // load accepts IDs from 1 to INT_MAX. It refuses an unknown calibration and one whose
        // record or certificate no longer matches what was kept.
        const qint64 id = tCliArguments::ToInt(pId, 1, INT_MAX, QStringLiteral("ID"));
        std::optional<tKeptCalibration> kept = tKeptCalibrations::Load(*archive, id);
        if (!kept)
            throw eException(CliText::tr("the archive keeps no calibration %1").arg(id));
        if (kept->Damaged)
            throw eException(CliText::tr("calibration %1 no longer is what was kept (its record or certificate "
                                            "changed)").arg(id));
        return *kept;
    };
    if (action == u"list" || action == u"history") {
        QList<tKeptCalibration> rows;
        if (action == u"list") {
            if (words.size() > 1)
                throw eCliUsageError(CliText::tr("calibrations list takes no further word"));
            rows = tKeptCalibrations::Latest(*archive);
        } else {
            if (words.size() != 2)
                throw eCliUsageError(QStringLiteral("calibrations history SERIAL"));
            // history gathers the serial's checks across every device family. stable_sort by
            // MadeAt keeps the family order for checks made at the same time.
            for (const tDevice family : AllDevices)
                rows += tKeptCalibrations::History(*archive, family, words.at(1));
            std::stable_sort(rows.begin(), rows.end(),
                             [](const tKeptCalibration &a, const tKeptCalibration &b) { return a.MadeAt < b.MadeAt; });
        }
        // Only an instrument's latest check can be overdue: a later one took the place of the others.
        auto supersededAt = [&](qsizetype pRow) {
            return std::any_of(rows.begin() + pRow + 1, rows.end(), [&](const tKeptCalibration &pLater) {
                return pLater.IsOf(rows.at(pRow).Family, rows.at(pRow).Serial);
            });
        };
        if (json) {
            QJsonArray array;
            for (qsizetype row = 0; row < rows.size(); ++row)
                array.append(KeptJson(rows.at(row), supersededAt(row)));
            tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(array).toJson(QJsonDocument::Indented)));
            return;
        }
        // Drift returns one value per row, in the rows' order; it is printed only for history and
        // only where finite.
        const QList<double> drifts = tKeptCalibrations::Drift(rows);
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const tKeptCalibration &kept = rows.at(row);
            const bool superseded = supersededAt(row);
            const double error = kept.AsFoundLargestError();
            // The drift: how the error as found moved since the check before.
            const QString drift = action == u"history" && std::isfinite(drifts.at(row))
                                      ? CliText::tr("\tdrift %1").arg(Figure(drifts.at(row)) + u' ' + kept.Unit())
                                      : QString();
            // After .arg(kept.Id) fills %1, the seven texts of the next call fill %2 to %8 in
            // order and the last call fills %9 and %10. The drift is appended outside the
            // translated text.
            tCliOutput::Line(CliText::tr("%1\t%2 %3\t%4\t%5\t%6\tas found %7%8\tnext due %9%10")
                                 .arg(kept.Id)
                                 .arg(kept.Model, kept.Serial, kept.Number, kept.MadeAt.toString(Qt::ISODate), kept.Verdict,
                                      std::isfinite(error) ? Figure(error) + u' ' + kept.Unit() : Figure(error), kept.Adjusted ? CliText::tr(", adjusted") : QString())
                                 .arg(kept.NextDue.toString(Qt::ISODate),
                                      !superseded && kept.NextDue < QDate::currentDate() ? CliText::tr(" (overdue)") : QString()) +
                             drift);
        }
        return;
    }
    if (action == u"certificate") {
        if (words.size() != 3)
            throw eCliUsageError(QStringLiteral("calibrations certificate ID FILE"));
        const tKeptCalibration kept = load(words.at(1));
        // Writes the kept PDF bytes as they are, then prints the certificate number and its stored
        // SHA-256 for comparison.
        tOutputFile::WriteWhole(words.at(2), kept.Pdf);
        tCliOutput::Line(QStringLiteral("%1\t%2").arg(kept.Number, QString::fromLatin1(kept.Sha256)));
        return;
    }
    if (action == u"undo") {
        if (words.size() != 2)
            throw eCliUsageError(QStringLiteral("calibrations undo ID (with DEVICE)"));
        // Undo needs the kept check to have written an adjustment. The connected instrument must
        // be the same family and serial, so one instrument's old values are never written to
        // another.
        const tKeptCalibration kept = load(words.at(1));
        const std::optional<std::pair<double, double>> before = kept.AdjustmentBefore();
        if (!before)
            throw eCliUsageError(CliText::tr("calibration %1 wrote no adjustment").arg(kept.Id));
        tCalibrationFacts facts;
        tCalibrationParty instrument;
        pContext.WithDevice([&](auto &pInstrument) {
            tDevice family = tDevice::Tesmo;
            if constexpr (std::is_same_v<std::decay_t<decltype(pInstrument)>, tCliVorla>)
                family = pInstrument.Family();
            instrument = Identify(pInstrument, family, &facts);
        });
        if (!kept.IsOf(instrument.Family, instrument.Serial))
            throw eCliUsageError(CliText::tr("calibration %1 is of %2 %3, not of %4 %5")
                                     .arg(QString::number(kept.Id), kept.Model, kept.Serial, instrument.Model, instrument.Serial));
        // The old offset in the unit the check kept it in, as the instrument shows now.
        const std::optional<std::pair<double, double>> undo = kept.AdjustmentBefore(facts.Unit);
        if (!undo)
            throw eException(CliText::tr("the check kept its offset in %1, which is no pressure unit")
                                 .arg(kept.Record.value(QStringLiteral("unit")).toString()));
        const double offset = undo->first;
        const QString question = CliText::tr("Write back the adjustment of %1 %2 before calibration %3: offset %4 -> %5 %6, "
                                                "span %7 -> %8? [y/N] ")
                                     .arg(instrument.Model, instrument.Serial, kept.Number)
                                     .arg(Figure(facts.Offset), Figure(offset), facts.Unit)
                                     .arg(Figure(facts.Span), Figure(before->second));
        // A refusal writes nothing and ends with the undetermined exit status rather than success.
        if (!Confirmed(question)) {
            tCliOutput::ErrorLine(CliText::tr("nothing was written"));
            pContext.SetExitStatus(tCliProgram::cExitTestUndetermined);
            return;
        }
        // The journal entry records the kept check, the facts before the write, and what the
        // instrument reports after it.
        const tCalibrationFacts now = WriteAdjustment(pContext, facts.Unit, offset, before->second);
        tKeptCalibrations::JournalUndo(*archive, kept, facts, now);
        tCliOutput::Line(CliText::tr("offset %1 %2, span %3").arg(Figure(now.Offset), facts.Unit, Figure(now.Span)));
        return;
    }
    throw eCliUsageError(CliText::tr("calibrations: list, history SERIAL, certificate ID FILE or undo ID"));
}

} // namespace

// Registers calibrate, which runs a fresh tCalibrateCommand per call, and calibrations, which
// reads and undoes kept checks.
QList<tCliCommand> CalibrateCommands()
{
    tCliCommand calibrate;
    calibrate.Name = QStringLiteral("calibrate");
    calibrate.Summary = CliText::tr("check the instrument against a reference (as found, adjust, as left)");
    calibrate.Details = CliText::tr(
        "Runs a calibration sequence (--sequence A, B, C of the DKD-R 6-1, basic of the EURAMET cg-17, the id of a\n"
        "sequence in ~/.local/share/velk-qvt/calibration-sequences/ or a sequence file) over the instrument's\n"
        "range: standard error says which pressure to set; each point is read once both values are stable (the\n"
        "rule is stated) and held for the sequence's time. The reference is a second instrument (--reference N:\n"
        "a Tesmo's port number, vorla:ADDRESS or vorlasf6:ADDRESS), or its values are typed in at each point\n"
        "(--manual; its type, serial number, certificate and uncertainty given once are remembered). Per point:\n"
        "error, error in % of the span, hysteresis, repeatability and the expanded uncertainty (k = 2), judged\n"
        "against the tolerance (the instrument's accuracy, or --tolerance: a value in its unit or N% of the span)\n"
        "by simple acceptance or --guard-band. --adjust computes the offset and span that minimise the errors\n"
        "(least squares), asks before it writes them (--pin for a write-protected adjustment), then runs the check\n"
        "again as left. The result is kept in the log archive with its readings, the old adjustment among them.\n"
        "Exit status: 0 passed, 3 failed, 4 undetermined or cancelled, 1 instrument or link, 2 usage.");
    calibrate.Options = {
        {QStringLiteral("reference"), QStringLiteral("REF"), CliText::tr("the reference instrument: PORT, vorla:ADDRESS or vorlasf6:ADDRESS")},
        {QStringLiteral("manual"), {}, CliText::tr("the reference's values are typed in at each point")},
        {QStringLiteral("sequence"), QStringLiteral("SEQ"), CliText::tr("A, B, C, basic, a sequence's id or a file")},
        {QStringLiteral("tolerance"), QStringLiteral("T"), CliText::tr("the largest error allowed: a value, or N% of the span")},
        {QStringLiteral("resolution"), QStringLiteral("R"), CliText::tr("the instrument's display step (default from its range)")},
        {QStringLiteral("guard-band"), {}, CliText::tr("decide with a guard band of the uncertainty")},
        {QStringLiteral("reference-type"), QStringLiteral("TEXT"), CliText::tr("--manual: the reference's type")},
        {QStringLiteral("reference-serial"), QStringLiteral("TEXT"), CliText::tr("--manual: its serial number")},
        {QStringLiteral("reference-certificate"), QStringLiteral("TEXT"), CliText::tr("its calibration certificate")},
        {QStringLiteral("reference-uncertainty"), QStringLiteral("U"),
         CliText::tr("its expanded uncertainty (k = 2): a value, or N% of the span")},
        {QStringLiteral("stable-seconds"), QStringLiteral("S"), CliText::tr("how long the values must be stable (default 10)")},
        {QStringLiteral("interval"), QStringLiteral("S"), CliText::tr("time between readings (default 0.5 s)")},
        {QStringLiteral("adjust"), {}, CliText::tr("offer the adjustment, then check as left")},
        {QStringLiteral("pin"), QStringLiteral("PIN"), CliText::tr("the PIN of a write-protected adjustment")},
        {QStringLiteral("customer"), QStringLiteral("TEXT"), CliText::tr("the customer the certificate names")},
        {QStringLiteral("company"), QStringLiteral("TEXT"), CliText::tr("the company that does the check")},
        {QStringLiteral("certificate"), QStringLiteral("FILE"), CliText::tr("write the certificate (PDF)")},
        {QStringLiteral("interval-days"), QStringLiteral("N"), CliText::tr("days until the next check is due (default 365)")},
        {QStringLiteral("language"), QStringLiteral("de|en"), CliText::tr("the certificate's language (default: the program's)")},
        {QStringLiteral("json"), {}, CliText::tr("the result as JSON")},
    };
    calibrate.UsesDevice = true;
    calibrate.Run = [](tCliContext &pContext) { tCalibrateCommand(pContext).Run(); };

    tCliCommand calibrations;
    calibrations.Name = QStringLiteral("calibrations");
    calibrations.Arguments = QStringLiteral("[list | history SERIAL | certificate ID FILE | undo ID]");
    calibrations.Summary = CliText::tr("the calibration checks the archive keeps, and when the next are due");
    calibrations.Details = CliText::tr(
        "list: every instrument's latest check, the next due first (\"overdue\" past its day). history SERIAL: the\n"
        "checks of one instrument, oldest first, with the drift of the largest error as found from check to check.\n"
        "certificate ID FILE: the certificate as it was kept. undo ID (with DEVICE): writes back the offset and\n"
        "span the instrument had before the check ID adjusted it, after a question (--pin for a write-protected\n"
        "adjustment); the journal records it.");
    calibrations.Options = {
        {QStringLiteral("pin"), QStringLiteral("PIN"), CliText::tr("undo: the PIN of a write-protected adjustment")},
        {QStringLiteral("json"), {}, CliText::tr("list, history: as JSON")},
    };
    // Three words is the longest form, "certificate ID FILE".
    calibrations.MaxArguments = 3;
    calibrations.UsesDevice = true; // undo
    calibrations.Run = CalibrationsCommand;
    return {calibrate, calibrations};
}

/*
 * A dialog that checks a pressure instrument against a reference and can write a new adjustment to
 * it. The reference is either typed-in values or a second device read live. The constructor
 * identifies the instrument and suggests a tolerance and interval. Start validates the form and
 * fills mRecord, and a timer then feeds samples through Tick into mRun until it is done or
 * cancelled. Finished evaluates the readings and shows the result; Adjust writes the fitted offset
 * and span and sets mAsLeft, so the next Start runs the after-adjustment check into the same
 * record. Keep saves the record as a PDF certificate, and ShowHistory lists earlier checks and can
 * write back an earlier adjustment; the presence of mRun marks a run in progress, and mKept marks
 * whether the latest result was saved.
 */
#include "ui/frame/CalibrationDialog.h"

#include "analysis/LiveTestRun.h"
#include "archive/ProgramArchive.h"
#include "core/DateTime.h"
#include "core/OutputFile.h"
#include "core/TickCounter.h"
#include "hardware/devices/LinkFactory.h"
#include "report/KeptCalibrations.h"
#include "services/ProgramSettings.h"
#include "services/ProgramVersion.h"
#include "ui/archive/CalibrationList.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WaitCursor.h"
#include "ui/controls/QnComboCOM.h"
#include "ui/controls/QnNumberEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The values are read twice a second, as on the Sensor page.
constexpr int cIntervalMs = 500;

// The window's figures: "–" where there is none, never "-0,000".
constexpr auto Shown = &tLocaleNumber::Figure;

// The wireless chooser lives in a function-local static, so every dialog shares one chooser. It
// stays empty until SetChooseWirelessReference sets it, and ChooseReference offers the wireless
// button only when it is set.
TdlgCalibration::tChooseReference &ChooseWireless()
{
    static TdlgCalibration::tChooseReference choose;
    return choose;
}

// The archive's checks of one instrument, oldest first; none where the archive is off or cannot be read (told).
QList<tKeptCalibration> HistoryOf(QWidget *pParent, const tCalibrationParty &pInstrument)
{
    try {
        // A null archive means the archive is off, and the function then returns an empty list.
        // Errors are shown only when a parent is given, so the constructor's call with nullptr
        // fails silently.
        const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Read);
        if (archive)
            return tKeptCalibrations::History(*archive, pInstrument.Family, pInstrument.Serial);
    } catch (const std::exception &error) {
        if (pParent)
            ShowMessage(pParent, QString::fromUtf8(error.what()));
    }
    return {};
}
} // namespace

// This replaces the shared chooser for every dialog whose ChooseReference runs afterwards,
// including dialogs that are already open.
void TdlgCalibration::SetChooseWirelessReference(tChooseReference pChoose)
{
    ChooseWireless() = std::move(pChoose);
}

// The dialog takes ownership of the instrument's device. The sequences are loaded before the combo
// box is filled from them.
TdlgCalibration::TdlgCalibration(std::unique_ptr<iCalibrationDevice> pDevice, QWidget *pParent)
    : QDialog(pParent), mDevice(std::move(pDevice)), mSequences(tCalibrationSequences::Load())
{
    setObjectName(QStringLiteral("dlgCalibration"));
    setWindowTitle(tr("Kalibrierung prüfen"));
    auto *layout = new QVBoxLayout(this);
    mInstrument = new QLabel(this);
    mInstrument->setObjectName(QStringLiteral("lblInstrument"));
    layout->addWidget(mInstrument);

    auto *setup = new QGroupBox(tr("Ablauf und Referenz"), this);
    auto *form = new QFormLayout(setup);
    mSequence = new QComboBox(setup);
    mSequence->setObjectName(QStringLiteral("cbSequence"));
    mSequence->setFocusPolicy(Qt::StrongFocus); // no choice on a passing wheel turn
    // Each item keeps the sequence's Id as its data, and Start looks the sequence up again with
    // Find on that Id.
    for (const auto &sequence : mSequences.Sequences())
        mSequence->addItem(sequence->Name.Shown(), sequence->Id);
    form->addRow(tr("Ablauf"), mSequence);
    mReferenceKind = new QComboBox(setup);
    mReferenceKind->setObjectName(QStringLiteral("cbReferenceKind"));
    mReferenceKind->setFocusPolicy(Qt::StrongFocus);
    // The order matters: index 0 is the manual reference and index 1 the second device, and the
    // code compares currentIndex against these two numbers.
    mReferenceKind->addItem(tr("Werte eingeben"));
    mReferenceKind->addItem(tr("Zweites Gerät"));
    form->addRow(tr("Referenz"), mReferenceKind);
    auto *chooser = new QHBoxLayout;
    mChooseReference = new QPushButton(tr("Referenzgerät &wählen…"), setup);
    mChooseReference->setObjectName(QStringLiteral("btnChooseReference"));
    chooser->addWidget(mChooseReference);
    mReferenceInfo = new QLabel(setup);
    mReferenceInfo->setObjectName(QStringLiteral("lblReferenceInfo"));
    mReferenceInfo->setWordWrap(true);
    chooser->addWidget(mReferenceInfo, 1);
    form->addRow(QString(), chooser);
    // The manual reference fields start from the last remembered manual reference.
    const ProgramSettings::tRememberedReference remembered = ProgramSettings::RememberedReference();
    mReferenceType = new QLineEdit(remembered.Type, setup);
    mReferenceType->setObjectName(QStringLiteral("edtReferenceType"));
    mReferenceSerial = new QLineEdit(remembered.Serial, setup);
    mReferenceSerial->setObjectName(QStringLiteral("edtReferenceSerial"));
    mReferenceCertificate = new QLineEdit(remembered.Certificate, setup);
    mReferenceCertificate->setObjectName(QStringLiteral("edtReferenceCertificate"));
    for (QLineEdit *edit : {mReferenceType, mReferenceSerial, mReferenceCertificate})
        edit->setMaxLength(200);
    mReferenceUncertainty = new tQnNumberEdit(setup);
    mReferenceUncertainty->setObjectName(QStringLiteral("edtReferenceUncertainty"));
    mReferenceUncertainty->SetValueMin(0);
    mReferenceUncertainty->SetValueMax(1e6);
    // The remembered uncertainty is stored as text and fills the edit only when it parses.
    // Otherwise the edit stays empty, which Start treats as "no uncertainty given".
    if (const std::optional<long double> value = tLocaleNumber::Parse(remembered.Uncertainty))
        mReferenceUncertainty->SetValue(double(*value));
    form->addRow(tr("Referenz (Typ)"), mReferenceType);
    form->addRow(tr("Seriennummer der Referenz"), mReferenceSerial);
    form->addRow(tr("Kalibrierschein der Referenz"), mReferenceCertificate);
    form->addRow(tr("Messunsicherheit der Referenz (k = 2)"), mReferenceUncertainty);
    mTolerance = new tQnNumberEdit(setup);
    mTolerance->setObjectName(QStringLiteral("edtTolerance"));
    mTolerance->SetValueMin(0);
    mTolerance->SetValueMax(1e6);
    form->addRow(tr("Toleranz (±)"), mTolerance);
    mGuardBand = new QCheckBox(tr("Schutzband der Messunsicherheit"), setup);
    mGuardBand->setObjectName(QStringLiteral("chkGuardBand"));
    form->addRow(QString(), mGuardBand);
    mCustomer = new QLineEdit(setup);
    mCustomer->setObjectName(QStringLiteral("edtCustomer"));
    mCustomer->setMaxLength(200);
    form->addRow(tr("Auftraggeber"), mCustomer);
    mIntervalDays = new QSpinBox(setup);
    mIntervalDays->setObjectName(QStringLiteral("spnIntervalDays"));
    // The default of 365 days may be replaced below by the interval of this instrument's last kept
    // check.
    mIntervalDays->setRange(1, 3650);
    mIntervalDays->setValue(365);
    mIntervalDays->setSuffix(tr(" Tage"));
    mIntervalDays->setFocusPolicy(Qt::StrongFocus); // no value on a passing wheel turn
    form->addRow(tr("Kalibrierintervall"), mIntervalDays);
    layout->addWidget(setup);

    auto *run = new QGroupBox(tr("Durchführung"), this);
    auto *runLayout = new QVBoxLayout(run);
    mInstruction = new QLabel(tr("Ablauf wählen und starten."), run);
    mInstruction->setObjectName(QStringLiteral("lblInstruction"));
    QFont big = mInstruction->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    mInstruction->setFont(big);
    mInstruction->setWordWrap(true);
    runLayout->addWidget(mInstruction);
    mValues = new QLabel(run);
    mValues->setObjectName(QStringLiteral("lblValues"));
    runLayout->addWidget(mValues);
    auto *entry = new QHBoxLayout;
    entry->addWidget(new QLabel(tr("Wert der Referenz"), run));
    mReferenceValue = new tQnNumberEdit(run);
    mReferenceValue->setObjectName(QStringLiteral("edtReferenceValue"));
    mReferenceValue->SetValueMin(-1e9);
    mReferenceValue->SetValueMax(1e9);
    entry->addWidget(mReferenceValue);
    mTake = new QPushButton(tr("Ü&bernehmen"), run);
    mTake->setObjectName(QStringLiteral("btnTake"));
    entry->addWidget(mTake);
    runLayout->addLayout(entry);
    layout->addWidget(run);

    // The eight columns match the eight cells ShowResult builds for each point. Only the verdict
    // column sizes to its contents.
    mTable = new QTableWidget(0, 8, this);
    mTable->setObjectName(QStringLiteral("tblPoints"));
    mTable->setHorizontalHeaderLabels({tr("Prüfpunkt"), tr("Referenz"), tr("Prüfling"), tr("Abw. auf"), tr("Abw. ab"),
                                       tr("Hysterese"), tr("U (k = 2)"), tr("Urteil")});
    mTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mTable->horizontalHeader()->setSectionResizeMode(7, QHeaderView::ResizeToContents);
    mTable->verticalHeader()->hide();
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setMinimumHeight(140);
    layout->addWidget(mTable, 1);
    mVerdict = new QLabel(this);
    mVerdict->setObjectName(QStringLiteral("lblVerdict"));
    mVerdict->setWordWrap(true);
    layout->addWidget(mVerdict);

    auto *buttons = new QDialogButtonBox(this);
    mStart = buttons->addButton(tr("&Starten"), QDialogButtonBox::ActionRole);
    mStart->setObjectName(QStringLiteral("btnStart"));
    mCancel = buttons->addButton(tr("&Abbrechen"), QDialogButtonBox::ActionRole);
    mCancel->setObjectName(QStringLiteral("btnCancelRun"));
    mAdjust = buttons->addButton(tr("&Justieren…"), QDialogButtonBox::ActionRole);
    mAdjust->setObjectName(QStringLiteral("btnAdjust"));
    mKeep = buttons->addButton(tr("Kalibrierschein &speichern…"), QDialogButtonBox::ActionRole);
    mKeep->setObjectName(QStringLiteral("btnKeep"));
    mHistory = buttons->addButton(tr("&Verlauf…"), QDialogButtonBox::ActionRole);
    mHistory->setObjectName(QStringLiteral("btnHistory"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Schl&ießen"));
    layout->addWidget(buttons);
    // Close goes through the reject override, so unsaved readings are asked about here too.
    connect(close, &QPushButton::clicked, this, &TdlgCalibration::reject);
    connect(mStart, &QPushButton::clicked, this, &TdlgCalibration::Start);
    connect(mCancel, &QPushButton::clicked, this, &TdlgCalibration::Cancel);
    connect(mTake, &QPushButton::clicked, this, &TdlgCalibration::TakeReference);
    connect(mAdjust, &QPushButton::clicked, this, &TdlgCalibration::Adjust);
    connect(mKeep, &QPushButton::clicked, this, &TdlgCalibration::Keep);
    connect(mHistory, &QPushButton::clicked, this, &TdlgCalibration::ShowHistory);
    connect(mChooseReference, &QPushButton::clicked, this, &TdlgCalibration::ChooseReference);
    connect(mReferenceKind, &QComboBox::currentIndexChanged, this, &TdlgCalibration::ReferenceKindChanged);
    // Called once here so the read-only state and the info label match the initial manual kind.
    ReferenceKindChanged();
    mTimer = new QTimer(this);
    mTimer->setInterval(cIntervalMs);
    connect(mTimer, &QTimer::timeout, this, &TdlgCalibration::Tick);
    // Until a run has finished, only Start, History and Close are usable.
    mCancel->setEnabled(false);
    mAdjust->setEnabled(false);
    mKeep->setEnabled(false);
    mTake->setEnabled(false);
    mReferenceValue->setEnabled(false);

    // Who the instrument is, and its tolerance from its accuracy.
    try {
        // Identify also fills mFacts with the device's current offset and span, which ShowResult
        // and Adjust use as the starting point of a fit.
        mRecord.Instrument = mDevice->Identify(mFacts);
        // The span counts only from zero upwards. Example: range −1…10 gives span 10, so accuracy
        // 0.5 % gives tolerance 0.05; range 2…10 gives span 8 and tolerance 0.04.
        const double span = mRecord.Instrument.RangeHigh - std::max(mRecord.Instrument.RangeLow, 0.0);
        mInstrument->setText(tr("%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 % der Spanne")
                                 .arg(mRecord.Instrument.Model, mRecord.Instrument.Serial,
                                      tLocaleNumber::Shortest(mRecord.Instrument.RangeLow),
                                      tLocaleNumber::Shortest(mRecord.Instrument.RangeHigh), mRecord.Instrument.Unit,
                                      tLocaleNumber::Shortest(mRecord.Instrument.Accuracy)));
        // With no positive accuracy the tolerance stays empty, and Start refuses until one is
        // entered.
        if (mRecord.Instrument.Accuracy > 0)
            mTolerance->SetValue(mRecord.Instrument.Accuracy * span / 100.0);
        // Each instrument keeps the interval of its last check.
        if (const std::optional<int> days = tKeptCalibrations::LastInterval(HistoryOf(nullptr, mRecord.Instrument)))
            mIntervalDays->setValue(*days);
    } catch (const std::exception &error) {
        // If the instrument cannot be identified, no run and no history are possible; only closing
        // remains.
        mInstrument->setText(tr("Das Gerät antwortet nicht: %1").arg(QString::fromUtf8(error.what())));
        mStart->setEnabled(false);
        mHistory->setEnabled(false);
    }
    // Never narrower than its buttons, whose words would be cut.
    setMinimumWidth(buttons->sizeHint().width() + layout->contentsMargins().left() + layout->contentsMargins().right());
    resize(760, 680);
}

TdlgCalibration::~TdlgCalibration() = default;

// True while a run is going or while the latest result has not been saved. Start clears mKept, and
// only a successful Keep sets it.
bool TdlgCalibration::Unkept() const
{
    return mRun.has_value() || !mKept;
}

void TdlgCalibration::reject()
{
    // Readings not kept are not thrown away by Esc or the close button without a question.
    if (Unkept() && !AskYesNo(this, tr("Die Ablesungen dieser Prüfung sind nicht gespeichert. Trotzdem schließen?"), false))
        return;
    // The timer is stopped first, so no Tick reaches the device while the dialog closes.
    mTimer->stop();
    QDialog::reject();
}

void TdlgCalibration::Start()
{
    // Find gives a null result when no sequence has the chosen Id, and that case is refused below.
    const auto sequence = mSequences.Find(mSequence->currentData().toString());
    const double tolerance = mTolerance->Value().toDouble();
    const bool manual = mReferenceKind->currentIndex() == 0;
    // Whether an uncertainty was given depends on the edit's text, not on its value, so an empty
    // edit and an entered 0 are told apart.
    const bool uncertaintyGiven = !mReferenceUncertainty->text().trimmed().isEmpty();
    // Written as !(tolerance > 0) so that a non-numeric, zero or negative tolerance is refused
    // alike.
    if (!sequence || !(tolerance > 0)) {
        ShowMessage(this, tr("Bitte Ablauf und Toleranz angeben."));
        return;
    }
    // A manual reference needs all four fields. A device reference needs only the chosen device,
    // because type and serial come from it and the uncertainty may come from its accuracy.
    if (manual && (mReferenceType->text().trimmed().isEmpty() || mReferenceSerial->text().trimmed().isEmpty() ||
                   mReferenceCertificate->text().trimmed().isEmpty() || !uncertaintyGiven)) {
        ShowMessage(this, tr("Bitte Ablauf, Toleranz und die Referenz (Typ, Seriennummer, Kalibrierschein, "
                             "Messunsicherheit) angeben."));
        return;
    }
    if (!manual && !mReferenceDevice) {
        ShowMessage(this, tr("Bitte das Referenzgerät wählen."));
        return;
    }
    // Neither instrument may show a value with its tare taken off.
    try {
        // NotCheckable returns a reason when the device shows a tared value. The reference device
        // is asked only if the instrument itself passed, and its reason is prefixed with its model
        // and serial.
        std::optional<QString> reason = mDevice->NotCheckable();
        if (!reason && !manual)
            if ((reason = mReferenceDevice->NotCheckable()))
                *reason = tr("Referenz %1 %2: %3").arg(mReferenceParty.Model, mReferenceParty.Serial, *reason);
        if (reason) {
            ShowMessage(this, *reason);
            return;
        }
    } catch (const std::exception &error) {
        ShowMessage(this, tr("Das Gerät antwortet nicht: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    // Starting an as-found check replaces the previous record, so the user is asked. The as-left
    // start right after an adjustment is not asked about.
    if (!mAsLeft && !AskYesNo(this, tr("Eine neue Prüfung beginnen?"), true))
        return;
    // Only a manual reference is remembered for next time; a device reference identifies itself.
    if (manual)
        ProgramSettings::RememberReference({mReferenceType->text().trimmed(), mReferenceSerial->text().trimmed(),
                                            mReferenceCertificate->text().trimmed(),
                                            mReferenceUncertainty->text().trimmed()});
    // For as found, the record is rebuilt around the same instrument. For as left, the reference,
    // sequence, figures, stability rule and nominal points of the as-found check are kept
    // unchanged.
    if (!mAsLeft) {
        const tCalibrationParty instrument = mRecord.Instrument;
        mRecord = tCalibrationRecord();
        mRecord.Instrument = instrument;
        if (manual) {
            mRecord.Reference.Model = mReferenceType->text().trimmed();
            mRecord.Reference.Serial = mReferenceSerial->text().trimmed();
        } else {
            mRecord.Reference = mReferenceParty;
        }
        mRecord.Reference.Certificate = mReferenceCertificate->text().trimmed();
        // A reference instrument without a stated uncertainty: its accuracy's.
        const double uncertainty = uncertaintyGiven ? mReferenceUncertainty->Value().toDouble()
                                                    : mRecord.Reference.UncertaintyOfAccuracy(instrument.Unit);
        mRecord.Reference.Uncertainty = uncertainty;
        mRecord.Reference.UncertaintyFromAccuracy = !uncertaintyGiven;
        mRecord.ManualReference = manual;
        mRecord.Sequence = *sequence;
        mRecord.Figures.Unit = instrument.Unit;
        mRecord.Figures.RangeLow = instrument.RangeLow;
        mRecord.Figures.RangeHigh = instrument.RangeHigh;
        mRecord.Figures.Tolerance = tolerance;
        // The resolution is one step of the last shown decimal; for example, 3 decimals for the
        // range give 10^-3 = 0.001.
        mRecord.Figures.Resolution =
            std::pow(10.0, -tLocaleNumber::DecimalsForRange(instrument.RangeLow, instrument.RangeHigh));
        mRecord.Figures.ReferenceUncertainty = uncertainty;
        mRecord.Figures.Rule = mGuardBand->isChecked() ? tDecisionRule::GuardBand : tDecisionRule::SimpleAcceptance;
        // Tests shorten the stability window as they shorten a live test's durations.
        mRecord.Stability = tStabilityRule::For(mRecord.Figures, manual,
                                                tStabilityRule().WindowSeconds * tLiveTestRun::TimeScale());
        mRecord.Technician = ProgramSettings::RememberedTechnician();
        mRecord.Customer = mCustomer->text().trimmed();
        mRecord.IntervalDays = mIntervalDays->value();
        // The nominal pressures are computed once per as-found check and reused for the as-left
        // run and for its evaluation.
        mNominal = sequence->Pressures(instrument.RangeLow, instrument.RangeHigh);
    }
    // As left emplaces a fresh AsLeft run, replacing any earlier one. As found reuses AsFound in
    // the record that was just reset.
    tCalibrationRunRecord &record = mAsLeft ? mRecord.AsLeft.emplace() : mRecord.AsFound;
    record.Name = mAsLeft ? QStringLiteral("as left") : QStringLiteral("as found");
    record.Started = QDateTime::currentDateTimeUtc();
    // A new mRun is built for every start, and its presence is what Tick, Cancel, Unkept and the
    // history's undo button treat as "running".
    mRun.emplace(mRecord.Sequence, mNominal, mRecord.Stability, mRecord.ManualReference);
    mReferenceKind->setEnabled(false);
    mChooseReference->setEnabled(false);
    // −1 makes the first Tick's revision comparison differ, unless the run's revision is also −1,
    // so the instruction and the entry field are set right away.
    mRevision = -1;
    mKept = false;
    mStart->setEnabled(false);
    mCancel->setEnabled(true);
    mAdjust->setEnabled(false);
    mKeep->setEnabled(false);
    mVerdict->clear();
    mTimer->start();
    // The first sample is taken at once instead of one interval later.
    Tick();
}

void TdlgCalibration::Cancel()
{
    // Without a running check, nothing is cancelled and nothing is asked.
    if (!mRun || !AskYesNo(this, tr("Die laufende Prüfung abbrechen?"), false))
        return;
    // Only the flag is set here. Finished still evaluates the readings taken so far, then
    // overrides the verdict.
    tCalibrationRunRecord &record = mAsLeft ? *mRecord.AsLeft : mRecord.AsFound;
    record.Cancelled = true;
    Finished();
}

void TdlgCalibration::Tick()
{
    if (!mRun)
        return;
    // If a read fails, the sample keeps its default values for the fields that were not read, and
    // it is still fed to the run with its times.
    tCalibrationSample sample;
    try {
        const auto [pressure, temperature] = mDevice->Live(mRecord.Figures.Unit);
        sample.Instrument = pressure;
        sample.Temperature = temperature;
    } catch (const std::exception &error) {
        mValues->setText(tr("Keine Antwort: %1").arg(QString::fromUtf8(error.what())));
    }
    // The reference's value at the same moment.
    if (!mRecord.ManualReference && mReferenceDevice) {
        try {
            // Only the reference's pressure (the pair's first value) is used; its temperature is
            // ignored.
            sample.Reference = mReferenceDevice->Live(mRecord.Figures.Unit).first;
        } catch (const std::exception &error) {
            mValues->setText(tr("Die Referenz antwortet nicht: %1").arg(QString::fromUtf8(error.what())));
        }
    }
    // Ms comes from a monotonic counter, for durations and stability. At is wall-clock UTC time,
    // for the record.
    sample.Ms = MonotonicMs();
    sample.At = QDateTime::currentDateTimeUtc();
    const int decimals = tLocaleNumber::DecimalsForRange(mRecord.Figures.RangeLow, mRecord.Figures.RangeHigh);
    // The values line changes only when every needed value is finite. Otherwise an error text set
    // above, or the previous line, stays visible.
    if (std::isfinite(sample.Instrument) && (mRecord.ManualReference || std::isfinite(sample.Reference))) {
        QString values = tr("Prüfling: %1 %2 · %3 °C").arg(Shown(sample.Instrument, decimals), mRecord.Figures.Unit,
                                                          Shown(sample.Temperature, 1));
        if (!mRecord.ManualReference)
            values += tr(" · Referenz: %1 %2").arg(Shown(sample.Reference, decimals), mRecord.Figures.Unit);
        mValues->setText(values);
    }
    // Every sample is fed, whatever its values; judging them is left to the run.
    mRun->Feed(sample);
    // The instruction and the entry field are refreshed only when the run's revision changes, so a
    // value being typed is not overwritten twice a second.
    if (mRun->Revision() != mRevision) {
        mRevision = mRun->Revision();
        mInstruction->setText(mRun->Instruction(mRecord.Figures.Unit));
        // The reference value can be entered only in the run's Reference phase. It is prefilled
        // with the run's target and selected, so typing replaces it.
        const bool asking = mRun->Phase() == tCalibrationRun::tPhase::Reference;
        mReferenceValue->setEnabled(asking);
        mTake->setEnabled(asking);
        if (asking) {
            mReferenceValue->SetValue(mRun->Target());
            mReferenceValue->setFocus();
            mReferenceValue->selectAll();
        }
    }
    // Finished resets mRun, so this Tick is the run's last.
    if (mRun->Done())
        Finished();
}

// This is ignored outside the Reference phase. Text that does not parse is ignored silently and
// leaves the run waiting.
void TdlgCalibration::TakeReference()
{
    if (!mRun || mRun->Phase() != tCalibrationRun::tPhase::Reference)
        return;
    const std::optional<long double> value = tLocaleNumber::Parse(mReferenceValue->text());
    if (!value)
        return;
    mRun->EnterReference(double(*value));
    // Ticking at once shows the run's next instruction without waiting for the timer.
    Tick();
}

// Finished is shared by a run that finishes by itself and by Cancel; mAsLeft still tells which run
// record it closes.
void TdlgCalibration::Finished()
{
    mTimer->stop();
    tCalibrationRunRecord &record = mAsLeft ? *mRecord.AsLeft : mRecord.AsFound;
    record.Readings = mRun->Readings();
    record.Ended = QDateTime::currentDateTimeUtc();
    // A cancelled run is evaluated too, so its points taken so far appear in the table.
    record.Result = tCalibrationCheck::Evaluate(mNominal, record.Readings, mRecord.Figures);
    if (record.Cancelled) {
        record.Result.Verdict = tCalibrationVerdict::Undetermined;
        record.Result.Reason = tr("abgebrochen");
    }
    // Once mRun is gone, Unkept depends only on mKept, and the history's undo button may be
    // enabled again.
    mRun.reset();
    mRecord.Finished = QDateTime::currentDateTimeUtc();
    mInstruction->setText(record.Cancelled ? tr("Abgebrochen.") : tr("Ablauf beendet."));
    mReferenceValue->setEnabled(false);
    mTake->setEnabled(false);
    mCancel->setEnabled(false);
    mStart->setEnabled(true);
    mKeep->setEnabled(true);
    mReferenceKind->setEnabled(true);
    // The chooser is re-enabled only for the device kind, matching ReferenceKindChanged.
    mChooseReference->setEnabled(mReferenceKind->currentIndex() == 1);
    // Adjusting is offered only after a completed as-found check whose fit is valid, never after
    // an as-left check.
    mAdjust->setEnabled(!mAsLeft && !record.Cancelled && record.Result.Adjustment.Valid);
    ShowResult(record);
    // Cleared after the result is shown, so the next Start is a new as-found check unless Adjust
    // sets the flag again.
    mAsLeft = false;
}

// ShowResult fills one table row of eight right-aligned cells per evaluated point, then a verdict
// text.
void TdlgCalibration::ShowResult(const tCalibrationRunRecord &pRun)
{
    const int decimals = tLocaleNumber::DecimalsForRange(mRecord.Figures.RangeLow, mRecord.Figures.RangeHigh);
    mTable->setRowCount(int(pRun.Result.Points.size()));
    for (int row = 0; row < pRun.Result.Points.size(); ++row) {
        const tCalibrationPoint &point = pRun.Result.Points.at(row);
        const QStringList cells{Shown(point.Nominal, decimals),   Shown(point.Reference, decimals),
                                Shown(point.Instrument, decimals), Shown(point.ErrorUp, decimals),
                                Shown(point.ErrorDown, decimals),  Shown(point.Hysteresis, decimals),
                                Shown(point.Expanded, decimals),   tCalibrationCheck::VerdictText(point.Verdict)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            mTable->setItem(row, column, item);
        }
    }
    // The run's kind is recognised by the name Start gave it.
    QString text = tr("%1: %2 – %3").arg(pRun.Name == u"as left" ? tr("Nach Justage") : tr("Bei Eingang"),
                                         tCalibrationCheck::VerdictText(pRun.Result.Verdict), pRun.Result.Reason);
    const tCalibrationAdjustment &fit = pRun.Result.Adjustment;
    // The fit's suggestion is shown only for as found, computed from the device's current offset
    // and span in mFacts.
    if (fit.Valid && pRun.Name != u"as left")
        text += u'\n' + tr("Eine Justage (Offset %1 %2, Spanne %3) ließe höchstens %4 %2 Abweichung.")
                            .arg(Shown(fit.NewOffset(mFacts.Offset), decimals + 1), mRecord.Figures.Unit,
                                 Shown(fit.NewSpan(mFacts.Span), 7), Shown(std::abs(fit.LargestResidual), decimals));
    mVerdict->setText(text);
}

// The values are always computed from the as-found fit and the current mFacts, not from the
// as-left run.
void TdlgCalibration::Adjust()
{
    const tCalibrationAdjustment &fit = mRecord.AsFound.Result.Adjustment;
    if (!fit.Valid)
        return;
    // The adjustment record is filled before the question, so a refusal is kept in the record
    // along with the values it would have written.
    tCalibrationAdjustmentRecord &adjustment = mRecord.Adjustment;
    adjustment.OldOffset = mFacts.Offset;
    adjustment.OldSpan = mFacts.Span;
    adjustment.NewOffset = fit.NewOffset(mFacts.Offset);
    adjustment.NewSpan = fit.NewSpan(mFacts.Span);
    const QString unit = mRecord.Figures.Unit;
    if (!AskYesNo(this,
                  tr("Die Justage von %1 %2 schreiben?\n\nOffset: %3 → %4 %5\nSpanne: %6 → %7\n\nDie bisherigen Werte "
                     "bleiben im Log-Archiv, die Justage kann zurückgenommen werden.")
                      .arg(mRecord.Instrument.Model, mRecord.Instrument.Serial,
                           tLocaleNumber::Shortest(adjustment.OldOffset),
                           Shown(adjustment.NewOffset,
                                 tLocaleNumber::DecimalsForRange(mRecord.Figures.RangeLow, mRecord.Figures.RangeHigh) + 1),
                           unit, tLocaleNumber::Shortest(adjustment.OldSpan), Shown(adjustment.NewSpan, 7)),
                  false)) {
        // The refusal's reason is stored for the certificate.
        adjustment.Refused = tr("nicht bestätigt");
        return;
    }
    try {
        // The tare may have been switched on since the run began.
        if (const std::optional<QString> reason = mDevice->NotCheckable()) {
            adjustment.Refused = *reason;
            ShowMessage(this, *reason);
            return;
        }
        // No PIN needed gives nullopt; an empty PIN means none was entered (AskPin has already
        // told the user), and nothing is written.
        const std::optional<QString> pin = AskPin(*mDevice);
        if (pin && pin->isEmpty())
            return;
        mDevice->WriteAdjustment(unit, adjustment.NewOffset, adjustment.NewSpan, pin.value_or(QString()));
        // The device is read back after writing, and the written values come from the device
        // itself. mFacts follows, so later fits and undoing start from the new values.
        tCalibrationFacts now;
        mDevice->Identify(now);
        adjustment.Written = true;
        adjustment.WrittenAt = QDateTime::currentDateTimeUtc();
        adjustment.WrittenOffset = now.Offset;
        adjustment.WrittenSpan = now.Span;
        mFacts = now;
    } catch (const std::exception &error) {
        ShowMessage(this, tr("Die Justage konnte nicht geschrieben werden: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    mAdjust->setEnabled(false);
    // As left is checked against the reference of as found.
    mReferenceKind->setEnabled(false);
    mChooseReference->setEnabled(false);
    // With the flag set, the next Start neither asks nor rebuilds the record, and writes into
    // AsLeft.
    mAsLeft = true;
    mInstruction->setText(tr("Justage geschrieben. Jetzt die Prüfung nach Justage (as left) starten."));
    mStart->setText(tr("„As left“ &starten"));
}

// Keep saves the whole record, with both runs and any adjustment, as a PDF certificate.
void TdlgCalibration::Keep()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("Kalibrierschein speichern"), QString(),
                                                      tr("PDF-Dateien (*.pdf)"));
    if (file.isEmpty())
        return;
    tCertificateData data;
    data.Record = mRecord;
    data.ProgramVersion = ProgramVersion::Display(ProgramVersion::Text());
    data.Created = QDateTime::currentDateTime();
    QByteArray pdf;
    try {
        std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Write);
        if (archive) {
            // With an archive, it assigns the certificate number through the callback, which
            // builds the PDF with that number, and the PDF it keeps is the one written to the
            // file.
            const tKeptCalibration kept = tKeptCalibrations::Keep(*archive, mRecord, [&](const QString &pNumber) {
                data.Number = pNumber;
                return tCalibrationCertificate::PdfBytes(data);
            });
            pdf = kept.Pdf;
        } else {
            // Without an archive, the number is built from the serial, today's date and the
            // seconds since midnight.
            data.Number = tCalibrationCertificate::Number(mRecord.Instrument.Serial, QDate::currentDate(),
                                                          QTime::currentTime().msecsSinceStartOfDay() / 1000);
            pdf = tCalibrationCertificate::PdfBytes(data);
        }
        // The file is written only after the PDF is complete. Any failure leaves mKept false, so
        // closing still asks.
        tOutputFile::WriteWhole(file, pdf);
    } catch (const std::exception &error) {
        ShowMessage(this, tr("Der Kalibrierschein konnte nicht gespeichert werden: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    // Saving disables Keep until the next run finishes.
    mKept = true;
    mKeep->setEnabled(false);
    mVerdict->setText(mVerdict->text() + u'\n' + tr("Kalibrierschein %1 gespeichert.").arg(data.Number));
}

// AskPin returns nullopt when the device's target needs no PIN, otherwise the entered text. An
// empty entry is reported here, and both callers then write nothing.
std::optional<QString> TdlgCalibration::AskPin(iCalibrationDevice &pDevice)
{
    if (!SensorAdjustment::NeedsPin(pDevice.Target()))
        return std::nullopt;
    const QString pin = InputText(this, tr("Schreibschutz"),
                                  tr("Die Justage ist schreibgeschützt. Bitte die PIN eingeben:"), true);
    if (pin.isEmpty())
        ShowMessage(this, tr("Keine PIN eingegeben: nichts geschrieben."));
    return pin;
}

// The chooser also depends on the combo's enabled state, so it stays off while the reference kind
// is locked during and after a run.
void TdlgCalibration::ReferenceKindChanged()
{
    const bool device = mReferenceKind->currentIndex() == 1;
    mChooseReference->setEnabled(device && mReferenceKind->isEnabled());
    mReferenceInfo->setVisible(device);
    // An instrument tells who it is; its certificate and uncertainty may be given (else its accuracy's).
    for (QLineEdit *edit : {mReferenceType, mReferenceSerial})
        edit->setReadOnly(device);
    // Switching to a device clears certificate and uncertainty every time. An empty uncertainty
    // makes Start use the device's accuracy, as the placeholder says.
    if (device) {
        mReferenceType->setText(mReferenceDevice ? mReferenceParty.Model : QString());
        mReferenceSerial->setText(mReferenceDevice ? mReferenceParty.Serial : QString());
        mReferenceCertificate->clear();
        mReferenceUncertainty->clear();
        mReferenceUncertainty->setPlaceholderText(tr("aus der Genauigkeit"));
    } else {
        const ProgramSettings::tRememberedReference remembered = ProgramSettings::RememberedReference();
        mReferenceType->setText(remembered.Type);
        mReferenceSerial->setText(remembered.Serial);
        mReferenceCertificate->setText(remembered.Certificate);
        mReferenceUncertainty->clear();
        mReferenceUncertainty->setPlaceholderText(QString());
        if (const std::optional<long double> value = tLocaleNumber::Parse(remembered.Uncertainty))
            mReferenceUncertainty->SetValue(double(*value));
    }
}

// The device is identified before it is accepted. On failure, the new device is dropped and any
// earlier reference stays.
void TdlgCalibration::SetReferenceDevice(std::unique_ptr<iCalibrationDevice> pReference)
{
    tCalibrationParty party;
    try {
        tCalibrationFacts facts;
        party = pReference->Identify(facts);
    } catch (const std::exception &error) {
        ShowMessage(this, tr("Das Referenzgerät antwortet nicht: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    // A device with the same family and serial as the instrument is refused as its own reference.
    if (party.Family == mRecord.Instrument.Family && party.Serial == mRecord.Instrument.Serial) {
        ShowMessage(this, tr("Das Referenzgerät ist der Prüfling selbst."));
        return;
    }
    // The new reference replaces and releases the previous one.
    mReferenceDevice = std::move(pReference);
    mReferenceParty = party;
    // setCurrentIndex emits its signal only if the index changes, so ReferenceKindChanged is also
    // called directly to refresh type and serial when it was already 1.
    mReferenceKind->setCurrentIndex(1);
    ReferenceKindChanged();
    // The calibration date is held as ISO text and shown in the short locale format.
    mReferenceInfo->setText(tr("%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 %, kalibriert am %7")
                                .arg(party.Model, party.Serial, tLocaleNumber::Shortest(party.RangeLow),
                                     tLocaleNumber::Shortest(party.RangeHigh), party.Unit,
                                     tLocaleNumber::Shortest(party.Accuracy),
                                     party.CalibrationDate.isEmpty()
                                         ? tr("(nicht angegeben)")
                                         : QLocale().toString(QDate::fromString(party.CalibrationDate, Qt::ISODate),
                                                              QLocale::ShortFormat)));
}

void TdlgCalibration::ChooseReference()
{
    // A Tesmo on a serial port, or (where the program can) a wireless instrument, as the workplace adds them.
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Referenzgerät wählen"));
    auto *form = new QFormLayout(&dialog);
    auto *ports = new tQnComboCOM(&dialog);
    ports->SetShowFriendlyName(true);
    form->addRow(tr("Tesmo am Anschluss:"), ports);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The wireless button sets this flag and accepts the dialog; OK accepts it with the flag
    // false, meaning the serial port.
    bool wireless = false;
    if (ChooseWireless()) {
        QPushButton *radio = buttons->addButton(tr("&Drahtloses Gerät…"), QDialogButtonBox::ActionRole);
        connect(radio, &QPushButton::clicked, &dialog, [&] {
            wireless = true;
            dialog.accept();
        });
    }
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A cancelled choice leaves the current reference unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::unique_ptr<iCalibrationDevice> reference;
    if (wireless) {
        // Any null result from the chooser leaves the reference unchanged, through the check
        // below.
        reference = ChooseWireless()(this);
    } else {
        // A port number of zero or less opens nothing.
        if (ports->PortNumber() <= 0)
            return;
        // The wait cursor stays until the end of this block, covering the opening of the link.
        const tWaitCursor wait;
        try {
            // Opening the serial link or building the device may throw; the error is shown and no
            // reference is set.
            reference = std::make_unique<tOwnedCalibrationDevice<tTesmo>>(
                std::make_unique<tTesmo>(tLinkFactory::SerialLink(std::uint16_t(ports->PortNumber()), tTesmo::cBaudrate)),
                tDevice::Tesmo);
        } catch (const std::exception &error) {
            ShowMessage(this, tr("Das Referenzgerät antwortet nicht: %1").arg(QString::fromUtf8(error.what())));
            return;
        }
    }
    if (reference)
        SetReferenceDevice(std::move(reference));
}

void TdlgCalibration::ShowHistory()
{
    // The instrument's checks with the drift of their largest error as found, when the next is due, and the undoing
    // of an adjustment a check wrote.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgCalibrationHistory"));
    dialog.setWindowTitle(tr("Kalibrierverlauf von %1 %2").arg(mRecord.Instrument.Model, mRecord.Instrument.Serial));
    auto *layout = new QVBoxLayout(&dialog);
    auto *due = new QLabel(&dialog);
    due->setObjectName(QStringLiteral("lblDue"));
    layout->addWidget(due);
    auto *table = new tCalibrationHistoryTable(&dialog);
    layout->addWidget(table, 1);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *undo = buttons->addButton(tr("Justage &zurücknehmen…"), QDialogButtonBox::ActionRole);
    undo->setObjectName(QStringLiteral("btnUndo"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Schl&ießen"));
    // Return closes, as Escape does: the undoing is chosen by its button.
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    // The decimals come from the instrument's own range, since mRecord.Figures is filled only once
    // a run starts.
    const int decimals = tLocaleNumber::DecimalsForRange(mRecord.Instrument.RangeLow, mRecord.Instrument.RangeHigh);
    // The dialog is passed as parent so that archive errors are shown over it.
    const QList<tKeptCalibration> history = HistoryOf(&dialog, mRecord.Instrument);
    table->Show(history);
    // The due date comes from the newest check, which is last because the history is oldest first.
    due->setText(history.isEmpty() ? tr("Das Log-Archiv enthält keine Kalibrierung dieses Geräts.")
                                   : tCalibrationHistoryTable::DueText(history.last()));
    undo->setEnabled(false);
    // The lambdas capture locals by reference, which stays valid because exec blocks until the
    // dialog closes. Undo needs a chosen, undamaged check with an earlier adjustment, and no
    // running check.
    connect(table, &QTableWidget::itemSelectionChanged, &dialog, [&] {
        const tKeptCalibration *kept = table->Chosen();
        undo->setEnabled(kept && !mRun && !kept->Damaged && kept->AdjustmentBefore().has_value());
    });
    connect(undo, &QPushButton::clicked, &dialog, [&] {
        if (!table->Chosen())
            return;
        // The chosen check is copied before any device access.
        const tKeptCalibration kept = *table->Chosen();
        try {
            tCalibrationFacts facts;
            // The device is identified again, and the undo does nothing if the chosen check
            // belongs to another instrument.
            const tCalibrationParty instrument = mDevice->Identify(facts);
            if (!kept.IsOf(instrument.Family, instrument.Serial))
                return;
            // The earlier offset and span are asked for in the device's current unit; none means
            // the check stored no offset in any pressure unit.
            const std::optional<std::pair<double, double>> before = kept.AdjustmentBefore(facts.Unit);
            if (!before) {
                ShowMessage(&dialog, tr("Die Kalibrierung %1 hat ihren Offset in keiner Druckeinheit abgelegt.")
                                         .arg(kept.Number));
                return;
            }
            if (!AskYesNo(&dialog,
                          tr("Die Justage von %1 %2 vor der Kalibrierung %3 zurückschreiben?\n\nOffset: %4 → %5 %6\n"
                             "Spanne: %7 → %8")
                              .arg(instrument.Model, instrument.Serial, kept.Number,
                                   Shown(facts.Offset, decimals + 1), Shown(before->first, decimals + 1), facts.Unit,
                                   Shown(facts.Span, 7), Shown(before->second, 7)),
                          false))
                return;
            // Same rule as in Adjust: an empty PIN writes nothing.
            const std::optional<QString> pin = AskPin(*mDevice);
            if (pin && pin->isEmpty())
                return;
            mDevice->WriteAdjustment(facts.Unit, before->first, before->second, pin.value_or(QString()));
            tCalibrationFacts now;
            mDevice->Identify(now);
            // The undo is journalled only if the archive opens for writing; the device has already
            // been written either way.
            const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Write);
            if (archive)
                tKeptCalibrations::JournalUndo(*archive, kept, facts, now);
            // mFacts follows the device, so a later fit in the main dialog starts from the
            // restored values.
            mFacts = now;
            ShowMessage(&dialog, tr("Zurückgeschrieben: Offset %1 %2, Spanne %3.")
                                     .arg(Shown(now.Offset, decimals + 1), facts.Unit, Shown(now.Span, 7)));
        } catch (const std::exception &error) {
            ShowMessage(&dialog, tr("Die Justage konnte nicht geschrieben werden: %1").arg(QString::fromUtf8(error.what())));
        }
    });
    // Every column readable at the least size, a few checks seen at once.
    table->setMinimumHeight(table->horizontalHeader()->height() + 4 * table->verticalHeader()->defaultSectionSize());
    dialog.setMinimumWidth(table->WholeWidth(1000) + layout->contentsMargins().left() + layout->contentsMargins().right());
    // The width is at least 720 and never below the minimum the table needs.
    dialog.resize(std::max(720, dialog.minimumWidth()), 360);
    dialog.exec();
}

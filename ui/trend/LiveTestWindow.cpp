/*
 * Builds and drives the live test dialog: a stacked widget whose first page holds the program
 * fields and whose second page shows the run. StartTest turns the fields into a tLiveTestRun and a
 * tRecordingSession. Each AddReading from the caller feeds both, and ShowRun redraws the labels,
 * chart bands and phase table from the run's state. When the run ends, Ended finishes the run and
 * the recording; StoreAnswered then follows the archive's storing state until CreateProtocol may
 * write the protocol. While a test runs, closing and Esc become a cancel question.
 */
#include "ui/trend/LiveTestWindow.h"

#include "analysis/PhaseTiming.h"
#include "analysis/ProgramStep.h"
#include "analysis/TestFigures.h"
#include "analysis/TestProgram.h"
#include "archive/ArchiveWorker.h"
#include "archive/ProgramArchive.h"
#include "archive/RecordingSession.h"
#include "export/LogFileName.h"
#include "report/TestProtocol.h"
#include "ui/common/MessageBoxes.h"
#include "ui/logger/FrmProtocol.h"
#include "ui/logger/LogChart.h"
#include "ui/logger/LogProgramFields.h"
#include "ui/logger/ProtocolOutput.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Formats seconds as mm:ss, or as h:mm:ss from one hour up. Negative input counts as zero, and
// fractions round up, so a countdown never shows 00:00 while time is left. Example: 3725.2 s
// becomes 3726 s, which is 3726/3600 = 1 hour, 3726/60 % 60 = 2 minutes and 3726 % 60 = 6 seconds,
// shown as "1:02:06"; 59.1 s becomes "01:00".
QString Clock(double pSeconds)
{
    const qint64 seconds = qint64(std::ceil(std::max(0.0, pSeconds)));
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Gives the HTML colour used for a verdict in the phase table and in the verdict line. None, and
// any value not listed, falls to the default colour after the switch.
QString VerdictColour(tVerdict pVerdict)
{
    switch (pVerdict) {
    case tVerdict::Pass: return QStringLiteral("#1a7f2a");
    case tVerdict::Fail: return QStringLiteral("#b41414");
    case tVerdict::Undetermined: return QStringLiteral("#a05a00");
    case tVerdict::None: break;
    }
    return QStringLiteral("#404040");
}

} // namespace

TfrmLiveTest::TfrmLiveTest(std::function<tArchivedInstrument()> pInstrument, int pIntervalMs, QWidget *pParent)
    : QDialog(pParent), mInstrumentOf(std::move(pInstrument)), mIntervalMs(pIntervalMs)
{
    setObjectName(QStringLiteral("frmLiveTest"));
    // Build must come first, because Retranslate writes to the buttons that Build creates. The
    // instrument callback is only stored here; it is called when a test starts.
    Build();
    Retranslate();
}

TfrmLiveTest::~TfrmLiveTest()
{
    // A test still running when the window goes (its instrument's window closed) is stored as cancelled.
    CancelTest();
}

// mPages gets the setup page first (index 0) and the run page second (index 1). StartTest switches
// pages by that index, so the order of the addWidget calls matters.
void TfrmLiveTest::Build()
{
    setMinimumSize(640, 480);
    resize(900, 680);
    auto *layout = new QVBoxLayout(this);
    mPages = new QStackedWidget(this);
    layout->addWidget(mPages);

    // The program and its inputs.
    auto *setup = new QWidget(mPages);
    auto *setupLayout = new QVBoxLayout(setup);
    setupLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(setup);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The fields at their own height, the room left below them.
    auto *fieldsPage = new QWidget(scroll);
    auto *fieldsLayout = new QVBoxLayout(fieldsPage);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    mFields = new tLogProgramFields(fieldsPage);
    mFields->SetPhaseStartsShown(false);
    fieldsLayout->addWidget(mFields);
    fieldsLayout->addStretch(1);
    scroll->setWidget(fieldsPage);
    setupLayout->addWidget(scroll, 1);
    auto *setupButtons = new QHBoxLayout;
    setupButtons->addStretch(1);
    btnStart = new QPushButton(setup);
    btnStart->setObjectName(QStringLiteral("btnStartTest"));
    btnStart->setDefault(true);
    btnClose = new QPushButton(setup);
    btnClose->setObjectName(QStringLiteral("btnCloseTest"));
    setupButtons->addWidget(btnStart);
    setupButtons->addWidget(btnClose);
    setupLayout->addLayout(setupButtons);
    mPages->addWidget(setup);
    connect(btnStart, &QPushButton::clicked, this, [this] { StartTest(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    // The test under way.
    auto *running = new QWidget(mPages);
    auto *runLayout = new QVBoxLayout(running);
    runLayout->setContentsMargins(0, 0, 0, 0);
    lblProgram = new QLabel(running);
    lblProgram->setWordWrap(true);
    lblProgram->setTextFormat(Qt::RichText);
    runLayout->addWidget(lblProgram);
    auto *status = new QHBoxLayout;
    lblPhase = new QLabel(running);
    lblPhase->setObjectName(QStringLiteral("lblPhase"));
    lblPhase->setWordWrap(true);
    lblCountdown = new QLabel(running);
    lblCountdown->setObjectName(QStringLiteral("lblCountdown"));
    QFont big = lblCountdown->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    lblCountdown->setFont(big);
    lblPressure = new QLabel(running);
    lblPressure->setObjectName(QStringLiteral("lblPressure"));
    lblPressure->setFont(big);
    status->addWidget(lblPhase, 1);
    status->addWidget(lblPressure);
    status->addSpacing(24);
    status->addWidget(lblCountdown);
    runLayout->addLayout(status);
    lblLink = new QLabel(running);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setWordWrap(true);
    // Stays hidden until ShowRun sees that the link is lost during a running test.
    lblLink->setStyleSheet(QStringLiteral("color:#b41414"));
    lblLink->hide();
    runLayout->addWidget(lblLink);
    mChart = new tLogChart(running);
    mChart->setObjectName(QStringLiteral("LiveTestChart"));
    runLayout->addWidget(mChart, 3);
    mPhases = new QTextBrowser(running);
    mPhases->setObjectName(QStringLiteral("LiveTestPhases"));
    mPhases->setMinimumHeight(90);
    runLayout->addWidget(mPhases, 1);
    lblVerdict = new QLabel(running);
    lblVerdict->setObjectName(QStringLiteral("lblVerdict"));
    lblVerdict->setWordWrap(true);
    lblVerdict->setTextFormat(Qt::RichText);
    runLayout->addWidget(lblVerdict);
    auto *runButtons = new QHBoxLayout;
    btnStartNow = new QPushButton(running);
    btnStartNow->setObjectName(QStringLiteral("btnStartNow"));
    btnCancel = new QPushButton(running);
    btnCancel->setObjectName(QStringLiteral("btnCancelTest"));
    btnProtocol = new QPushButton(running);
    btnProtocol->setObjectName(QStringLiteral("btnTestProtocol"));
    btnDone = new QPushButton(running);
    btnDone->setObjectName(QStringLiteral("btnTestDone"));
    runButtons->addWidget(btnStartNow);
    runButtons->addStretch(1);
    runButtons->addWidget(btnProtocol);
    runButtons->addWidget(btnCancel);
    runButtons->addWidget(btnDone);
    runLayout->addLayout(runButtons);
    mPages->addWidget(running);
    connect(btnStartNow, &QPushButton::clicked, this, &TfrmLiveTest::StartNow);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmLiveTest::AskCancel);
    connect(btnProtocol, &QPushButton::clicked, this, &TfrmLiveTest::CreateProtocol);
    connect(btnDone, &QPushButton::clicked, this, &QWidget::close);
}

// The run page's labels are built in ShowRun, so on a language change they are redrawn only when a
// run exists.
void TfrmLiveTest::Retranslate()
{
    setWindowTitle(tr("Prüfung durchführen"));
    btnStart->setText(tr("Prüfung starten"));
    btnClose->setText(tr("Schließen"));
    btnStartNow->setText(tr("Druck steht – jetzt beginnen"));
    btnStartNow->setToolTip(tr("Die erste Phase beginnt jetzt, nicht erst dort, wo der Druckverlauf das Ende des "
                               "Druckaufbaus zeigt."));
    btnCancel->setText(tr("Prüfung abbrechen…"));
    btnProtocol->setText(tr("Protokoll…"));
    btnDone->setText(tr("Schließen"));
    if (mRun)
        ShowRun();
}

void TfrmLiveTest::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(pEvent);
}

// The figures are kept in the unit the Sensor page gave them in. mUnit is set from pUnit only if
// no reading has set it yet; after that, readings decide the unit and ShowFigures converts.
void TfrmLiveTest::SetInstrumentFigures(const QString &pUnit, std::optional<double> pRange,
                                        std::optional<double> pAccuracy, std::optional<double> pResolution)
{
    mFigureUnit = pUnit;
    mRange = pRange;
    mAccuracy = pAccuracy;
    mResolution = pResolution;
    if (mUnit.isEmpty())
        mUnit = pUnit;
    ShowFigures();
}

void TfrmLiveTest::ShowFigures()
{
    // The setup page is never shown again once a test has started, so updates are skipped from
    // then on.
    if (mRun)
        return;
    tRecordingInfo info;
    info.PressureUnit = mUnit;
    tLogHeaderInfo header;
    // An empty log that carries only the current pressure unit is rebuilt into mUnitLists; this
    // tells the fields which unit to show. The fields are given its address, so it lives as a
    // member rather than as a local.
    RecordedLog::Rebuild(RecordedLog::Header(info), QByteArray(), header, mUnitLists);
    mFields->SetLog(&mUnitLists);
    // The factor converts from the figures' unit to the current unit. If no factor exists, all
    // three figures are passed as empty rather than in a wrong unit. Example: a range of 10 with a
    // factor of 1000 is shown as 10000.
    const std::optional<double> factor = tProgramStep::UnitFactor(mFigureUnit, mUnit);
    const auto inUnit = [&](std::optional<double> pValue) -> std::optional<double> {
        if (!pValue || !factor)
            return std::nullopt;
        return *pValue * *factor;
    };
    mFields->SetInstrumentFigures(inUnit(mRange), inUnit(mAccuracy), inUnit(mResolution));
}

// The checks run in order: already running, field errors, no program, no unit yet, the instrument
// callback failing, then the run refusing. Each failure shows its message and returns false before
// mRun is set, so IsRunning stays false.
bool TfrmLiveTest::StartTest()
{
    if (mRun)
        return false;
    tTestSettings settings;
    if (const QString why = mFields->Apply(settings); !why.isEmpty()) {
        ShowMessage(this, why);
        return false;
    }
    if (!settings.Program) {
        ShowMessage(this, tr("Bitte ein Prüfprogramm wählen."));
        return false;
    }
    if (mUnit.isEmpty()) {
        ShowMessage(this, tr("Das Messgerät hat noch keinen Druck gemeldet; bitte einen Augenblick warten."));
        return false;
    }
    tLiveTestRun::tSetup setup;
    setup.Program = settings.Program;
    // With a time scale other than 1, the run gets a scaled program in place of the chosen one.
    if (const double scale = tLiveTestRun::TimeScale(); scale != 1.0)
        setup.Program = tLiveTestRun::Scaled(*settings.Program, scale);
    setup.Inputs = settings.Inputs;
    setup.Texts = settings.Texts;
    setup.Range = settings.Range;
    setup.Accuracy = settings.Accuracy;
    setup.Resolution = settings.Resolution;
    try {
        // Without a callback, a default-constructed instrument is used. An exception from the
        // callback is reported as an instrument that does not answer, and the test does not start.
        mInstrument = mInstrumentOf ? mInstrumentOf() : tArchivedInstrument();
    } catch (const std::exception &error) {
        ShowMessage(this, tr("Das Messgerät antwortet nicht: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
    setup.Recording.PressureUnit = mUnit;
    setup.Recording.TemperatureUnit = mTemperatureUnit;
    setup.Recording.IntervalMs = mIntervalMs;
    setup.Recording.Serial = mInstrument.Serial;
    setup.Recording.CalibrationDate = mCalibrationDate;
    // The run is built in a local first, so a refused setup leaves no run behind.
    auto run = std::make_unique<tLiveTestRun>(setup);
    if (!run->Refusal().isEmpty()) {
        ShowMessage(this, tr("Die Prüfung kann so nicht durchgeführt werden.\n\n%1").arg(run->Refusal()));
        return false;
    }
    mRun = std::move(run);

    // The readings go into the archive with the test, on the archive's thread.
    mRecording = std::make_unique<tRecordingSession>([this](tRecordingSession::tPart, const eException &pError) {
        ShowMessage(this, tr("Die Messwerte der Prüfung werden nicht im Archiv abgelegt: %1").arg(pError.Message()));
    });
    // If the archive setup throws, the error is reported but the test still starts. With the
    // archive off, the recording is not connected to an archive.
    try {
        const tArchiveLocation location = ProgramArchive::Location();
        if (location.Kind != tArchiveLocation::Off) {
            mRecording->RunArchiveOn(ProgramArchive::Worker(), [this] { StoreAnswered(); });
            mRecording->KeepInArchive([location] { return ProgramArchive::Open(location, tArchiveAccess::Write); },
                                      [this] { return mInstrument; }, mIntervalMs);
            mRecording->SetCalibrationDate(mCalibrationDate);
        }
    } catch (const eException &error) {
        ShowMessage(this, tr("Die Messwerte der Prüfung werden nicht im Archiv abgelegt: %1").arg(error.Message()));
    }
    mPages->setCurrentIndex(1);
    ShowRun();
    return true;
}

// Every valid reading becomes mLast, for the pressure label and for StartNow, whether or not a
// test runs. Before a test, it also sets the temperature unit and the pressure unit the test will
// use. Gaps and non-finite pressures change none of this.
void TfrmLiveTest::AddReading(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit,
                              int pMeasurand)
{
    if (!pSample.IsGap() && std::isfinite(pSample.Pressure)) {
        mLast = pSample;
        mHaveLast = true;
        if (!mRun)
            mTemperatureUnit = pTemperatureUnit;
        if (!mRun && mUnit != pPressureUnit) {
            // Before the test the figures follow the unit the instrument shows.
            mUnit = pPressureUnit;
            ShowFigures();
        }
    }
    // Without a running test, including after the end, the reading goes neither to the run nor to
    // the recording.
    if (!IsRunning())
        return;
    tLiveSample sample = pSample;
    // A test is judged in the unit it began in: a value in another unit is no value of it.
    if (!sample.IsGap() && pPressureUnit != mRun->Lists().PressureUnitName)
        sample = tLiveSample::Gap(sample.Time);
    mRun->Add(sample);
    // The recording gets the same sample as the run, gaps included. While it archives, it is given
    // the current test record after each reading.
    if (mRecording)
        mRecording->Add(sample, mRun->Lists().PressureUnitName, pTemperatureUnit, pMeasurand);
    if (mRecording && mRecording->IsArchiving())
        mRecording->SetTest(mRun->TestRecord());
    // A reading may end the run. Ended then finishes the run and the recording and draws the
    // result; otherwise only the view is redrawn.
    if (mRun->Ended())
        Ended();
    else
        ShowRun();
}

void TfrmLiveTest::StartNow()
{
    // StartNow needs a reading, because the phase start is placed at the time of the last valid
    // sample, not at the time of the click.
    if (!IsRunning() || !mHaveLast)
        return;
    mRun->StartNow(mLast.Time);
    if (mRun->Ended())
        Ended();
    else
        ShowRun();
}

// Rebuilds the whole run page from mRun. It dereferences mRun, so each caller calls it only while
// a run exists.
void TfrmLiveTest::ShowRun()
{
    const tTestProgram &program = mRun->Program();
    QString ruleBook = program.RuleBook.Shown();
    if (!program.Edition.isEmpty())
        ruleBook += QLatin1Char(' ') + program.Edition;
    lblProgram->setText(QStringLiteral("<b>%1</b> – %2").arg(program.Name.Shown().toHtmlEscaped(), ruleBook.toHtmlEscaped()));
    const tLiveTestRun::tProgress progress = mRun->Progress();
    const tTestEvaluation &evaluation = mRun->Evaluation();
    const bool ended = mRun->Ended();
    // An ended run takes precedence over the progress. Phases are numbered from one on screen:
    // Phase 0 of a three-phase program reads as 1 of 3. A negative phase that is not waiting for
    // the start shows the waiting-for-readings text.
    if (ended)
        lblPhase->setText(mRun->Cancelled() ? tr("Die Prüfung wurde abgebrochen.") : tr("Die Prüfung ist beendet."));
    else if (progress.WaitingForStart)
        lblPhase->setText(tr("Druckaufbau: %1").arg(progress.Note));
    else if (progress.Phase >= 0)
        lblPhase->setText(tr("Phase %1 von %2: %3").arg(progress.Phase + 1).arg(program.Phases.size()).arg(progress.Name) +
                          (progress.Extensions > 0 ? tr(" (verlängert)") : QString()));
    else
        lblPhase->setText(tr("Warten auf Messwerte…"));
    // The countdown shows only while a phase is timed. It is empty during pressure build-up and
    // after the end.
    lblCountdown->setText(!ended && progress.Phase >= 0 && !progress.WaitingForStart
                              ? tr("noch %1").arg(Clock(progress.RemainingSeconds))
                              : QString());
    // The pressure to the instrument's step; while it does not answer, no value that looks live.
    const std::optional<double> step = mRun->Settings().Resolution;
    // The decimals follow the resolution as ceil(-log10(step)), clamped to 0..6, and are 4 when no
    // positive step is known. Examples: 0.01 gives 2, 0.005 gives ceil(2.30) = 3, and 10 gives -1,
    // clamped to 0. The 1e-9 keeps a step such as 0.001, whose log may come out a hair above 3,
    // from giving 4.
    const int decimals = step && *step > 0 ? std::clamp(int(std::ceil(-std::log10(*step) - 1e-9)), 0, 6) : 4;
    // With no valid reading yet, the label is empty. While the link is lost in a running test,
    // dashes replace the stale value.
    lblPressure->setText(!mHaveLast ? QString()
                         : progress.LinkLost && !ended
                             ? QStringLiteral("--- ") + mUnit
                             : QLocale().toString(mLast.Pressure, 'f', decimals) + QLatin1Char(' ') + mUnit);
    lblLink->setVisible(progress.LinkLost && !ended);
    lblLink->setText(tr("Das Messgerät antwortet nicht: die Uhr der Prüfung steht, bis es wieder antwortet. Eine "
                        "Lücke über %1 macht die Phase ungültig.")
                         .arg(tTestFigures::Duration(program.MaxGapSeconds)));
    // Start now is offered only while waiting for the pressure build-up before the first phase.
    btnStartNow->setVisible(!ended && progress.WaitingForStart && progress.Phase == 0);
    btnCancel->setVisible(!ended);
    btnProtocol->setVisible(ended);
    // The protocol button stays disabled while the archive is still storing, matching the check at
    // the top of CreateProtocol.
    btnProtocol->setEnabled(ended && !mStoring);
    btnDone->setVisible(ended);

    // The curve with a band for each phase timed so far.
    const tLogValueLists &lists = mRun->Lists();
    // Each timed phase becomes a band of rows. first is the start row, limited to the last row;
    // last is one before the end row, kept between first and rows-1. Example with 100 rows: start
    // 40 and end 40 give clamp(40, 41, 100) - 1 = 40; an end row of 120 gives 99. With no rows, no
    // band is drawn.
    const qsizetype rows = lists.mMesswertlisteZeit.size();
    QList<tLogChart::tBand> bands;
    for (qsizetype i = 0; i < evaluation.Phases.size(); ++i) {
        const tPhaseResult &phase = evaluation.Phases[i];
        if (!phase.Timed || rows == 0)
            continue;
        const qsizetype first = std::min(tPhaseTiming::RowAt(lists, phase.Start), rows - 1);
        const qsizetype last = std::clamp(tPhaseTiming::RowAt(lists, phase.End), first + 1, rows) - 1;
        bands.append({first, last, QString::number(i + 1)});
    }
    // The temperature axis gets no unit suffix when the lists carry no temperature unit.
    mChart->SetLists(&lists, tr("Druck") + QStringLiteral(" [%1]").arg(lists.PressureUnitName),
                     lists.TemperatureUnitName.isEmpty()
                         ? tr("Temperatur")
                         : tr("Temperatur") + QStringLiteral(" [%1]").arg(lists.TemperatureUnitName));
    mChart->SetBands(bands);

    // The phases as they stand: times, figures and verdicts.
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='3' width='100%'>");
    for (qsizetype i = 0; i < evaluation.Phases.size(); ++i) {
        const tPhaseResult &phase = evaluation.Phases[i];
        QString state;
        switch (phase.State) {
        case tPhaseResult::tState::Skipped: state = tr("entfällt"); break;
        case tPhaseResult::tState::Pending: state = tr("folgt"); break;
        case tPhaseResult::tState::Running: state = tr("läuft"); break;
        case tPhaseResult::tState::Done:
            state = phase.Verdict == tVerdict::None ? tr("beendet") : tTestSection::VerdictText(phase.Verdict);
            break;
        }
        QString when;
        if (phase.Timed)
            when = tTestFigures::StampText(lists, phase.Start) + QStringLiteral(" – ") +
                   tTestFigures::StampText(lists, phase.End);
        html += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td style='color:%3'>%4</td><td>%5</td><td>%6</td></tr>")
                    .arg(i + 1)
                    .arg(phase.Name.toHtmlEscaped(), VerdictColour(phase.Verdict), state.toHtmlEscaped(),
                         when.toHtmlEscaped(), phase.Reason.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    mPhases->setHtml(html);

    // The verdict line appears once the run has ended, or earlier if the evaluation already has a
    // verdict. A cancelled run shows the cancel text in place of the verdict, and a note is added
    // while the archive is storing.
    if (ended || evaluation.Verdict != tVerdict::None)
        lblVerdict->setText(QStringLiteral("<span style='font-size:large; color:%1'><b>%2</b></span> %3")
                                .arg(VerdictColour(evaluation.Verdict),
                                     (mRun->Cancelled() ? tr("Abgebrochen")
                                                        : tTestSection::VerdictText(evaluation.Verdict))
                                         .toHtmlEscaped(),
                                     evaluation.VerdictReason.toHtmlEscaped()) +
                            (mStoring ? QStringLiteral("<br>") + tr("Die Messwerte werden im Archiv abgelegt…").toHtmlEscaped()
                                      : QString()));
    else
        lblVerdict->clear();
}

// The run is finished before its test record goes to the recording, so the record holds the final
// state. mStoring is set from IsArchiving before Finish and from IsStoring after it; StoreAnswered
// compares the recording's state against this value.
void TfrmLiveTest::Ended()
{
    mRun->Finish();
    if (mRecording) {
        mRecording->SetTest(mRun->TestRecord());
        mStoring = mRecording->IsArchiving();
        mRecording->Finish();
        mStoring = mRecording->IsStoring();
        mStored = mRecording->Stored();
    }
    ShowRun();
}

// Called through the recording when the archive answers. It always refreshes the stored ids, but
// it redraws only when the storing state flips and a run exists; this is what enables the protocol
// button.
void TfrmLiveTest::StoreAnswered()
{
    if (!mRecording)
        return;
    mStored = mRecording->Stored();
    const bool storing = mRecording->IsStoring();
    if (storing != mStoring && mRun) {
        mStoring = storing;
        ShowRun();
    }
}

void TfrmLiveTest::CancelTest()
{
    // Without a running test this does nothing, so the destructor and a repeated cancel have no
    // effect once the run has ended.
    if (!IsRunning())
        return;
    mRun->Cancel();
    Ended();
}

void TfrmLiveTest::AskCancel()
{
    if (!IsRunning())
        return;
    // Only a confirmed answer cancels; otherwise the test goes on.
    if (!AskYesNo(this, tr("Die Prüfung abbrechen? Sie wird als abgebrochen im Archiv abgelegt und kann nicht "
                           "fortgesetzt werden."),
                  false))
        return;
    CancelTest();
}

void TfrmLiveTest::reject()
{
    // Esc never closes the window (typed inputs, a verdict whose protocol is still to be written): a running test
    // asks whether to cancel it, otherwise "Schließen" or the window's close button end it.
    if (IsRunning())
        AskCancel();
}

void TfrmLiveTest::closeEvent(QCloseEvent *pEvent)
{
    // The close is ignored and turned into the cancel question. A confirmed cancel ends the run,
    // but the window stays open to show the result, so a second close is needed.
    if (IsRunning()) {
        pEvent->ignore();
        AskCancel();
        return;
    }
    QDialog::closeEvent(pEvent);
}

void TfrmLiveTest::CreateProtocol()
{
    // A protocol is made only for an ended run whose archive storing is finished.
    if (!mRun || !mRun->Ended() || mStoring)
        return;
    TfrmProtocol dialog(mInstrument.Model + QLatin1Char(' ') + mInstrument.Serial, this);
    if (dialog.exec() != QDialog::Accepted || dialog.Action() == TfrmProtocol::Cancel)
        return;
    tProtocolOrigin origin{mInstrument, 0, {}, 0};
    try {
        // The archive id and hash are read on the archive worker from the first stored id. If
        // reading fails, this is reported and the protocol is still made without them.
        if (!mStored.isEmpty()) {
            ProgramArchive::Worker().Call(ProgramArchive::Location(), tArchiveAccess::Read, [&](tLogArchive &pArchive) {
                if (const auto stored = pArchive.Load(mStored.constFirst())) {
                    origin.ArchiveId = stored->Entry.Id;
                    origin.Sha256 = stored->Entry.Sha256;
                }
            });
        }
    } catch (const eException &error) {
        ShowMessage(this, tr("Die abgelegte Aufzeichnung kann nicht gelesen werden: %1").arg(error.Message()));
    }
    tProtocolData data =
        tTestProtocol::Data(dialog.Parties(), origin, mRun->Header(), mRun->Lists(), mRun->Evaluation());
    // The file name is the log file name built from the model, the serial and the run's start
    // time, followed by the translated protocol word and ".pdf".
    const QString name = ProposedLogFileName(mInstrument.Model, mInstrument.Serial, 0, mRun->Header().TimestampStart) +
                         u'_' + tr("Prüfprotokoll", "file name") + QStringLiteral(".pdf");
    // As the logger page's test panel makes its protocol: printed or written by the one owner of both.
    tProtocolOutput::Deliver(this, dialog, data, name);
}

#include "ui/logger/LogTestPanel.h"

#include "analysis/TestFigures.h"
#include "core/DateTime.h"
#include "export/LogFileName.h"
#include "export/LogValueLists.h"
#include "report/TestProtocol.h"
#include "ui/controls/QnNumberEdit.h"
#include "ui/logger/FrmProtocol.h"
#include "ui/logger/LogChart.h"
#include "ui/logger/LogProgramFields.h"
#include "ui/logger/LogStamp.h"
#include "ui/logger/ProtocolOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// From this width on the fields stand beside the chart.
constexpr int cSideBySideWidth = 680;
// The fields' least room: a scroll bar shows the rest.
constexpr int cLeastFieldsWidth = 260;
constexpr int cLeastFieldsHeight = 100;

QString Escaped(const QString &pText)
{
    return pText.toHtmlEscaped();
}

QString RowsHtml(const tTestSection::tShownRows &pRows)
{
    QString html;
    for (const auto &[label, value] : pRows)
        html += QStringLiteral("<tr><td style='padding-right:8px'>%1</td><td>%2</td></tr>").arg(Escaped(label), Escaped(value));
    return html;
}

// A verdict in its colour, as a paragraph of its own (pBlock) or inline.
QString VerdictHtml(const QString &pWhat, tVerdict pVerdict, bool pBlock = true)
{
    if (pVerdict == tVerdict::None)
        return {};
    const char *colour = pVerdict == tVerdict::Pass ? "#147828" : (pVerdict == tVerdict::Fail ? "#b41414" : "#333333");
    const QString verdict = QStringLiteral("<b style='color:%1'>%2: %3</b>")
                                .arg(QLatin1String(colour), Escaped(pWhat), Escaped(tTestSection::VerdictText(pVerdict)));
    return pBlock ? QStringLiteral("<p style='font-size:large'>%1</p>").arg(verdict)
                  : QStringLiteral("<span style='font-size:large'>%1</span>").arg(verdict);
}
} // namespace

tLogTestPanel::tLogTestPanel(QWidget *pParent) : QWidget(pParent)
{
    Build();
    Retranslate();
    SetLog(nullptr, nullptr, 0);
}

void tLogTestPanel::Build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // The least size is the one above and below each other (minimumSizeHint), not the one side by side: the page
    // at the window's least size must not grow for this tab.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // The verdict and the protocol on top, always in sight however the fields below are scrolled: they are what the
    // tab is for.
    auto *banner = new QHBoxLayout;
    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName(QStringLiteral("lblTestVerdict"));
    lblVerdict->setTextFormat(Qt::RichText);
    lblVerdict->setWordWrap(true);
    lblVerdict->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btnProtocol = new QPushButton(this);
    btnProtocol->setObjectName(QStringLiteral("btnTestProtocol"));
    connect(btnProtocol, &QPushButton::clicked, this, &tLogTestPanel::CreateProtocol);
    banner->addWidget(lblVerdict, 1);
    banner->addWidget(btnProtocol, 0, Qt::AlignTop);
    layout->addLayout(banner);
    // Chart and fields side by side where the page is wide, one above the other where it is not (the window at
    // its least size); the user may move the border between them.
    mSplitter = new QSplitter(Qt::Horizontal, this);
    mSplitter->setChildrenCollapsible(false);
    layout->addWidget(mSplitter, 1);
    mChart = new tLogChart(mSplitter);
    mChart->setObjectName(QStringLiteral("chtTestPeriod"));
    mChart->SetPeriodPicking(true);
    connect(mChart, &tLogChart::PeriodPicked, this, &tLogTestPanel::PeriodPicked);

    auto *scroll = new QScrollArea(mSplitter);
    mFields = scroll;
    scroll->setWidgetResizable(true);
    // The fields scroll up and down only: their width follows the panel (FitFields).
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *side = new QWidget(scroll);
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 2, 0);
    scroll->setWidget(side);
    scroll->setMinimumSize(cLeastFieldsWidth, cLeastFieldsHeight);
    mSplitter->setStretchFactor(0, 3);
    mSplitter->setStretchFactor(1, 2);

    auto number = [&](tQnNumberEdit *&pEdit, const char *pName, double pMin, double pMax, double pValue) {
        pEdit = new tQnNumberEdit(side);
        pEdit->setObjectName(QLatin1String(pName));
        pEdit->SetValueMin(pMin);
        pEdit->SetValueMax(pMax);
        pEdit->SetValue(pValue);
    };
    // A number with its unit behind it.
    auto withUnit = [](QWidget *pField, QLabel *&pUnit) {
        auto *row = new QHBoxLayout;
        pUnit = new QLabel(pField->parentWidget());
        row->addWidget(pField, 1);
        row->addWidget(pUnit);
        return row;
    };

    // The test program first: chosen, it takes the place of the period and the free tests below.
    grpProgram = new QGroupBox(side);
    grpProgram->setObjectName(QStringLiteral("grpTestProgram"));
    auto *programLayout = new QVBoxLayout(grpProgram);
    programLayout->setContentsMargins(6, 6, 6, 6);
    mProgram = new tLogProgramFields(grpProgram);
    programLayout->addWidget(mProgram);
    column->addWidget(grpProgram);
    connect(mProgram, &tLogProgramFields::Changed, this, &tLogTestPanel::Evaluate);

    grpPeriod = new QGroupBox(side);
    auto *period = new QFormLayout(grpPeriod);
    period->setContentsMargins(6, 6, 6, 6);
    edtFrom = new QLineEdit(grpPeriod);
    edtFrom->setObjectName(QStringLiteral("edtTestFrom"));
    edtTo = new QLineEdit(grpPeriod);
    edtTo->setObjectName(QStringLiteral("edtTestTo"));
    for (QLineEdit *edit : {edtFrom, edtTo}) {
        edit->setMaxLength(40);
        connect(edit, &QLineEdit::editingFinished, this, [this] { SetPeriodTexts(edtFrom->text(), edtTo->text()); });
    }
    lblFrom = new QLabel(grpPeriod);
    lblTo = new QLabel(grpPeriod);
    period->addRow(lblFrom, edtFrom);
    period->addRow(lblTo, edtTo);
    btnWholeLog = new QPushButton(grpPeriod);
    btnWholeLog->setObjectName(QStringLiteral("btnTestWholeLog"));
    connect(btnWholeLog, &QPushButton::clicked, this, &tLogTestPanel::WholeLog);
    period->addRow(btnWholeLog);
    // The instrument's accuracy joins the uncertainty of every figure; empty where it is not known.
    number(edtAccuracy, "edtAccuracy", 0, 1e9, 0);
    edtAccuracy->clear();
    lblAccuracy = new QLabel(grpPeriod);
    period->addRow(lblAccuracy, withUnit(edtAccuracy, lblAccuracyUnit));
    column->addWidget(grpPeriod);

    grpPressure = new QGroupBox(side);
    auto *pressure = new QFormLayout(grpPressure);
    pressure->setContentsMargins(6, 6, 6, 6);
    chkPressureTest = new QCheckBox(grpPressure);
    chkPressureTest->setObjectName(QStringLiteral("chkPressureTest"));
    pressure->addRow(chkPressureTest);
    auto *dropRow = new QHBoxLayout;
    number(edtAllowedDrop, "edtAllowedDrop", 0.0001, 1e9, 0.1);
    cmbDropUnit = new QComboBox(grpPressure);
    cmbDropUnit->setObjectName(QStringLiteral("cmbDropUnit"));
    cmbDropUnit->setFocusPolicy(Qt::StrongFocus);
    dropRow->addWidget(edtAllowedDrop, 1);
    dropRow->addWidget(cmbDropUnit);
    lblAllowedDrop = new QLabel(grpPressure);
    pressure->addRow(lblAllowedDrop, dropRow);
    number(edtMinDuration, "edtMinDuration", 0, 1e6, 0);
    lblMinDuration = new QLabel(grpPressure);
    pressure->addRow(lblMinDuration, withUnit(edtMinDuration, lblMinDurationUnit));
    chkCorrection = new QCheckBox(grpPressure);
    chkCorrection->setObjectName(QStringLiteral("chkCorrection"));
    pressure->addRow(chkCorrection);
    lblCorrectionNote = new QLabel(grpPressure);
    lblCorrectionNote->setObjectName(QStringLiteral("lblCorrectionNote"));
    lblCorrectionNote->setWordWrap(true);
    lblCorrectionNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblCorrectionNote->setStyleSheet(QStringLiteral("color:#555555"));
    pressure->addRow(lblCorrectionNote);
    column->addWidget(grpPressure);

    grpSf6 = new QGroupBox(side);
    auto *sf6 = new QFormLayout(grpSf6);
    sf6->setContentsMargins(6, 6, 6, 6);
    number(edtSf6Limit, "edtSf6Limit", 0.001, 100, 0.5);
    lblSf6Limit = new QLabel(grpSf6);
    sf6->addRow(lblSf6Limit, withUnit(edtSf6Limit, lblSf6LimitUnit));
    number(edtAmbient, "edtAmbient", 1, 2000, 1013.25);
    lblAmbient = new QLabel(grpSf6);
    sf6->addRow(lblAmbient, withUnit(edtAmbient, lblAmbientUnit));
    column->addWidget(grpSf6);

    lblFigures = new QLabel(side);
    lblFigures->setObjectName(QStringLiteral("lblTestFigures"));
    lblFigures->setWordWrap(true);
    lblFigures->setTextFormat(Qt::RichText);
    lblFigures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFigures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Wrapped to the room there is rather than widening the fields.
    lblFigures->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(lblFigures);

    column->addStretch(1);

    // Every change evaluates the period again, once every field is there.
    // A field that cannot take its text gives no verdict until it can (EvaluatePeriod).
    for (tQnNumberEdit *edit : {edtAllowedDrop, edtMinDuration, edtSf6Limit, edtAmbient, edtAccuracy})
        connect(edit, &QLineEdit::textChanged, this, &tLogTestPanel::Evaluate);
    connect(cmbDropUnit, &QComboBox::currentIndexChanged, this, &tLogTestPanel::Evaluate);
    for (QCheckBox *check : {chkPressureTest, chkCorrection})
        connect(check, &QCheckBox::toggled, this, &tLogTestPanel::Evaluate);
}

void tLogTestPanel::Retranslate()
{
    grpProgram->setTitle(tr("Prüfprogramm"));
    grpPeriod->setTitle(tr("Prüfzeitraum"));
    lblFrom->setText(tr("Beginn"));
    lblTo->setText(tr("Ende"));
    // A date and time as the log's first one is written, in the language's style.
    const QString format = !mLists || !mLists->HasDates() ? tr("h:mm:ss seit Log-Beginn")
                                                          : StampText(mLists->mMesswertlisteZeit.value(0));
    edtFrom->setPlaceholderText(format);
    edtTo->setPlaceholderText(format);
    btnWholeLog->setText(tr("Ganzer Log"));
    // The test and its drop are named by what the log measures: an SF6 density is no pressure.
    const tTestFigures::tWords words = tTestFigures::Words(
        mLists && mHeader ? tTestEvaluator::QuantityOf(*mHeader, *mLists) : tTestEvaluator::tQuantity::Pressure);
    grpPressure->setTitle(words.Test);
    chkPressureTest->setText(tr("Mit Grenzwert prüfen"));
    lblAllowedDrop->setText(words.AllowedDrop);
    lblAccuracy->setText(tr("Genauigkeit ±"));
    lblAccuracyUnit->setText(mLists ? mLists->PressureCaption : QString());
    edtAccuracy->setPlaceholderText(tr("nicht bekannt"));
    lblAmbient->setText(tr("Umgebungsdruck"));
    lblAmbientUnit->setText(QStringLiteral("hPa"));
    lblMinDuration->setText(tr("Mindestdauer"));
    lblMinDurationUnit->setText(tr("min"));
    chkCorrection->setText(tr("Temperaturkorrektur (ideales Gas)"));
    grpSf6->setTitle(tr("SF6-Leckrate"));
    lblSf6Limit->setText(tr("Grenzwert"));
    lblSf6LimitUnit->setText(tr("%/Jahr"));
    btnProtocol->setText(tr("Protokoll…"));
    ShowHint();
    const int unitIndex = cmbDropUnit->currentIndex();
    const QSignalBlocker block(cmbDropUnit);
    cmbDropUnit->clear();
    cmbDropUnit->addItem(mLists ? mLists->PressureCaption : QString());
    // Percent of the start pressure; the figures say so in words.
    cmbDropUnit->addItem(QStringLiteral("%"));
    cmbDropUnit->setCurrentIndex(std::max(0, unitIndex));
    // The style's arrow is not in the box's own size: the unit must stay readable beside it.
    const QFontMetrics metrics(cmbDropUnit->font());
    cmbDropUnit->setMinimumWidth(std::max(metrics.horizontalAdvance(cmbDropUnit->itemText(0)),
                                          metrics.horizontalAdvance(QStringLiteral("%"))) +
                                 metrics.height() * 3);
    ShowFigures();
    FitFields();
}

void tLogTestPanel::ShowHint()
{
    mChart->SetHintText(mProgram->Active()
                            ? tr("Ziehen: Beginn der zuletzt gewählten Phase · Mausrad: Zoom · Rechtsziehen: verschieben")
                            : tr("Ziehen: Prüfzeitraum · Mausrad: Zoom · Rechtsziehen: verschieben"));
}

QSize tLogTestPanel::minimumSizeHint() const
{
    const QSize chart = mChart->minimumSizeHint();
    const int banner = std::max(btnProtocol->sizeHint().height(), lblVerdict->fontMetrics().height());
    return {std::max(chart.width(), cLeastFieldsWidth) + 4, banner + chart.height() + cLeastFieldsHeight + 14};
}

void tLogTestPanel::resizeEvent(QResizeEvent *pEvent)
{
    const Qt::Orientation orientation = width() >= cSideBySideWidth ? Qt::Horizontal : Qt::Vertical;
    if (mSplitter->orientation() != orientation)
        mSplitter->setOrientation(orientation);
    FitFields();
    QWidget::resizeEvent(pEvent);
}

void tLogTestPanel::FitFields()
{
    // Side by side, the fields get their whole width where the page has it (no figure cut off behind a scroll
    // bar); the chart keeps at least its own least width.
    int fieldsWidth = cLeastFieldsWidth;
    if (mSplitter->orientation() == Qt::Horizontal) {
        const int whole = mFields->widget()->sizeHint().width() + mFields->verticalScrollBar()->sizeHint().width() +
                          2 * mFields->frameWidth() + 8;
        const int room = width() - mChart->minimumSizeHint().width() - mSplitter->handleWidth() - 4;
        fieldsWidth = std::clamp(whole, cLeastFieldsWidth, std::max(cLeastFieldsWidth, room));
    }
    mFields->setMinimumWidth(fieldsWidth);
}

void tLogTestPanel::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange || pEvent->type() == QEvent::LocaleChange) {
        Retranslate();
        // The sections are written in the language of their evaluation: the period evaluated again speaks the new
        // one (a period whose times did not read stays as it is).
        if (mEvaluation.Valid)
            Evaluate();
    }
    QWidget::changeEvent(pEvent);
}

void tLogTestPanel::SetLog(const tLogHeaderInfo *pHeader, const tLogValueLists *pLists, int pLogNumber)
{
    mHeader = pHeader;
    mLists = pLists && pLists->RowCount() > 0 ? pLists : nullptr;
    mLogNumber = pLogNumber;
    mInstrument = {};
    mSha256.clear();
    mArchiveId = 0;
    mDigestRenewed = false;
    mFrom.reset();
    mTo.reset();
    mChart->SetLists(mLists, mLists ? mLists->PressureCaption : QString(),
                     mLists ? mLists->TemperatureUnitName : QString());
    mProgram->SetLog(mLists);
    setEnabled(mLists != nullptr);
    grpSf6->setVisible(mLists && tTestEvaluator::IsSf6Log(*mLists));
    // Only gauge values need the ambient pressure to become absolute.
    const bool gauge = mLists && tTestEvaluator::IsSf6Log(*mLists) && mLists->Measurand == 9;
    lblAmbient->setVisible(gauge);
    edtAmbient->setVisible(gauge);
    lblAmbientUnit->setVisible(gauge);
    Retranslate();
    WholeLog();
}

void tLogTestPanel::SetOrigin(const tArchivedInstrument &pInstrument, const QByteArray &pSha256)
{
    mInstrument = pInstrument;
    mSha256 = pSha256;
}

void tLogTestPanel::SetArchiveEntry(qint64 pId, bool pDigestRenewed)
{
    mArchiveId = pId;
    mDigestRenewed = pDigestRenewed;
}

QString tLogTestPanel::StampText(double pStamp) const
{
    return mLists ? tTestFigures::StampText(*mLists, pStamp) : QString();
}

bool tLogTestPanel::ParseStamp(const QString &pText, double &pStamp) const
{
    return tLogStamp::Parse(mLists, pText, pStamp);
}

bool tLogTestPanel::SetPeriodTexts(const QString &pFrom, const QString &pTo)
{
    double from = 0, to = 0;
    const bool fromOk = ParseStamp(pFrom, from);
    const bool toOk = ParseStamp(pTo, to);
    edtFrom->setText(pFrom);
    edtTo->setText(pTo);
    edtFrom->setStyleSheet(fromOk ? QString() : QStringLiteral("background:#ffd0d0"));
    edtTo->setStyleSheet(toOk ? QString() : QStringLiteral("background:#ffd0d0"));
    if (!fromOk || !toOk) {
        mEvaluation = tTestEvaluation();
        mEvaluation.Error = tr("Beginn und Ende des Prüfzeitraums müssen Zeiten sein.");
        mChart->SetPeriod(-1, -1);
        ShowFigures();
        return false;
    }
    mFrom = from;
    mTo = to;
    Evaluate();
    return true;
}

void tLogTestPanel::WholeLog()
{
    if (!mLists) {
        mEvaluation = tTestEvaluation();
        ShowFigures();
        return;
    }
    PeriodPicked(0, mLists->RowCount() - 1);
}

void tLogTestPanel::PeriodPicked(qsizetype pFirst, qsizetype pLast)
{
    if (!mLists)
        return;
    // A program's phases: the range dragged starts the phase chosen last.
    if (mProgram->Active()) {
        mProgram->SetPhaseStart(mProgram->ChosenPhase(), StampText(mLists->mMesswertlisteZeit[pFirst]));
        return;
    }
    // The stamps of the rows themselves, not their texts: a log of 50 values a second keeps its fractions.
    const double from = mLists->mMesswertlisteZeit[pFirst];
    const double to = mLists->mMesswertlisteZeit[pLast];
    edtFrom->setText(StampText(from));
    edtTo->setText(StampText(to));
    edtFrom->setStyleSheet(QString());
    edtTo->setStyleSheet(QString());
    mFrom = from;
    mTo = to;
    Evaluate();
}

tTestSettings tLogTestPanel::Settings() const
{
    tTestSettings settings;
    settings.From = mFrom;
    settings.To = mTo;
    if (chkPressureTest->isChecked()) {
        settings.AllowedDrop = edtAllowedDrop->AcceptedValue().value_or(0);
        settings.AllowedDropInPercent = cmbDropUnit->currentIndex() == 1;
        settings.MinDurationSeconds = edtMinDuration->AcceptedValue().value_or(0) * 60;
    }
    settings.TemperatureCorrection = chkCorrection->isChecked();
    settings.Sf6LimitPercentPerYear = edtSf6Limit->AcceptedValue().value_or(0);
    settings.AmbientPressureHpa = edtAmbient->AcceptedValue().value_or(0);
    if (!edtAccuracy->text().trimmed().isEmpty())
        settings.Accuracy = edtAccuracy->AcceptedValue().value_or(-1);
    return settings;
}

tTestEvaluation tLogTestPanel::EvaluatePeriod() const
{
    if (mProgram->Active()) {
        tTestSettings settings;
        if (const QString why = mProgram->Apply(settings); !why.isEmpty()) {
            tTestEvaluation refused;
            refused.Error = why;
            return refused;
        }
        return tTestEvaluator::Evaluate(*mHeader, *mLists, settings);
    }
    // A limit the field cannot take gives no verdict: one judged against a stand-in for what was typed would be a
    // verdict nobody asked for.
    std::vector<std::pair<QLabel *, tQnNumberEdit *>> used;
    if (chkPressureTest->isChecked())
        used = {{lblAllowedDrop, edtAllowedDrop}, {lblMinDuration, edtMinDuration}};
    if (grpSf6->isVisibleTo(this))
        used.emplace_back(lblSf6Limit, edtSf6Limit);
    if (edtAmbient->isVisibleTo(this))
        used.emplace_back(lblAmbient, edtAmbient);
    // An empty accuracy is one not known; a text must be a number.
    if (!edtAccuracy->text().trimmed().isEmpty())
        used.emplace_back(lblAccuracy, edtAccuracy);
    for (const auto &[label, edit] : used) {
        if (!edit->AcceptedValue()) {
            tTestEvaluation refused;
            refused.Error = tr("%1: „%2“ – %3").arg(label->text(), edit->text().trimmed(), edit->WhyNotAccepted());
            return refused;
        }
    }
    return tTestEvaluator::Evaluate(*mHeader, *mLists, Settings());
}

void tLogTestPanel::Evaluate()
{
    edtAllowedDrop->setEnabled(chkPressureTest->isChecked());
    cmbDropUnit->setEnabled(chkPressureTest->isChecked());
    edtMinDuration->setEnabled(chkPressureTest->isChecked());
    if (!mLists || !mHeader) {
        mEvaluation = tTestEvaluation();
        ShowFigures();
        return;
    }
    const bool program = mProgram->Active();
    for (QWidget *free : {static_cast<QWidget *>(grpPeriod), static_cast<QWidget *>(grpPressure)})
        free->setVisible(!program);
    grpSf6->setVisible(!program && mLists && tTestEvaluator::IsSf6Log(*mLists));
    mEvaluation = EvaluatePeriod();
    QList<tLogChart::tBand> bands;
    for (qsizetype i = 0; i < mEvaluation.Phases.size(); ++i) {
        const tPhaseResult &phase = mEvaluation.Phases.at(i);
        if (phase.Timed && phase.EndRow > phase.FirstRow)
            bands.append({phase.FirstRow, phase.EndRow - 1, QString::number(i + 1)});
    }
    mChart->SetBands(bands);
    if (mEvaluation.Valid && !program)
        mChart->SetPeriod(mEvaluation.FirstRow, mEvaluation.EndRow - 1);
    else
        mChart->SetPeriod(-1, -1);
    mProgram->ShowPhases(mEvaluation);
    ShowHint();
    ShowFigures();
}

void tLogTestPanel::ShowVerdicts()
{
    const tTestEvaluation &e = mEvaluation;
    if (!mLists) {
        lblVerdict->setText(QString());
        return;
    }
    if (!e.Valid) {
        lblVerdict->setText(QStringLiteral("<span style='color:#b41414'>%1</span>")
                                .arg(Escaped(tr("Kein Ergebnis: %1").arg(e.Error))));
        return;
    }
    QStringList verdicts;
    for (const tTestSection &section : e.Sections) {
        // A program's phases have their verdicts below; on top stands the test's.
        if (!e.Phases.isEmpty() && !section.Key.isEmpty())
            continue;
        if (section.Shown() && section.Verdict.Kind != tVerdict::None)
            verdicts << VerdictHtml(section.Title, section.Verdict.Kind, false);
    }
    if (!e.Phases.isEmpty() && e.Verdict == tVerdict::None)
        verdicts << Escaped(e.VerdictReason);
    lblVerdict->setText(verdicts.isEmpty() ? Escaped(tr("Ohne Grenzwert: nur die Kennwerte des Zeitraums, kein Urteil."))
                                           : verdicts.join(QStringLiteral(" &nbsp;·&nbsp; ")));
}

void tLogTestPanel::ShowFigures()
{
    const tTestEvaluation &e = mEvaluation;
    // The correction is offered only where it applies; the figures say why not.
    chkCorrection->setEnabled(e.Valid && e.CorrectionOffered);
    // Why the correction is not offered, beside the box that cannot be ticked.
    lblCorrectionNote->setText(e.Valid && !e.CorrectionOffered ? e.CorrectionNote : QString());
    lblCorrectionNote->setVisible(!lblCorrectionNote->text().isEmpty());
    btnProtocol->setEnabled(e.Valid);
    ShowVerdicts();
    if (!mLists) {
        lblFigures->setText(QString());
        return;
    }
    if (!e.Valid) {
        lblFigures->setText(QStringLiteral("<p style='color:#b41414'>%1</p>").arg(Escaped(e.Error)));
        return;
    }
    // The sections in one table, so that their labels line up; a verdict stands out below its section's lines, and
    // the sections after it start a table of their own.
    QString html;
    bool first = true, open = false;
    for (const tTestSection &section : e.Sections) {
        if (!section.Shown())
            continue;
        if (open)
            html += QStringLiteral("<tr><td colspan=2><hr></td></tr>");
        else
            html += (first ? QString() : QStringLiteral("<hr>")) + QStringLiteral("<table>");
        first = false;
        open = true;
        html += RowsHtml(section.ShownRows());
        if (section.Verdict.Kind != tVerdict::None) {
            html += QStringLiteral("</table>") + VerdictHtml(section.Title, section.Verdict.Kind);
            open = false;
        }
    }
    if (open)
        html += QStringLiteral("</table>");
    lblFigures->setText(html);
}

tProtocolData tLogTestPanel::ProtocolData() const
{
    if (!mHeader || !mLists)
        return {};
    return tTestProtocol::Data(TfrmProtocol::Remembered(),
                               {mInstrument, mLogNumber, mSha256, mArchiveId, mDigestRenewed}, *mHeader, *mLists,
                               mEvaluation);
}

void tLogTestPanel::CreateProtocol()
{
    if (!mEvaluation.Valid)
        return;
    const QString serial =
        mInstrument.Serial.isEmpty() && mHeader ? mHeader->Serial.trimmed() : mInstrument.Serial;
    TfrmProtocol dialog(mInstrument.Model + QLatin1Char(' ') + serial, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    tProtocolData data = ProtocolData();
    // Named as the log's CSV file is, with what it is behind.
    const QString name =
        ProposedLogFileName(mInstrument.Model, serial, mLogNumber,
                            mHeader ? mHeader->TimestampStart : 0) +
        u'_' + tr("Prüfprotokoll", "file name") + QStringLiteral(".pdf");
    tProtocolOutput::Deliver(this, dialog, data, name);
}

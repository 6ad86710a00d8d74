#include "ui/frame/CalibrationDialog.h"

#include "archive/ProgramArchive.h"
#include "core/DateTime.h"
#include "core/OutputFile.h"
#include "core/TickCounter.h"
#include "report/KeptCalibrations.h"
#include "services/ProgramSettings.h"
#include "services/ProgramVersion.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/MessageBoxes.h"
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
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The values are read twice a second, as on the Sensor page.
constexpr int cIntervalMs = 500;

QString Shown(double pValue, int pDecimals)
{
    if (!std::isfinite(pValue))
        return QStringLiteral("–");
    // No "-0,0000" for a value that rounds to nothing.
    const double rounded = std::round(pValue * std::pow(10.0, pDecimals)) / std::pow(10.0, pDecimals);
    return tLocaleNumber::Fixed(rounded == 0 ? 0.0 : rounded, pDecimals);
}
} // namespace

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
    for (const auto &sequence : mSequences.Sequences())
        mSequence->addItem(sequence->Name.Shown(), sequence->Id);
    form->addRow(tr("Ablauf"), mSequence);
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
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Schl&ießen"));
    layout->addWidget(buttons);
    connect(close, &QPushButton::clicked, this, &TdlgCalibration::reject);
    connect(mStart, &QPushButton::clicked, this, &TdlgCalibration::Start);
    connect(mCancel, &QPushButton::clicked, this, &TdlgCalibration::Cancel);
    connect(mTake, &QPushButton::clicked, this, &TdlgCalibration::TakeReference);
    connect(mAdjust, &QPushButton::clicked, this, &TdlgCalibration::Adjust);
    connect(mKeep, &QPushButton::clicked, this, &TdlgCalibration::Keep);
    mTimer = new QTimer(this);
    mTimer->setInterval(cIntervalMs);
    connect(mTimer, &QTimer::timeout, this, &TdlgCalibration::Tick);
    mCancel->setEnabled(false);
    mAdjust->setEnabled(false);
    mKeep->setEnabled(false);
    mTake->setEnabled(false);
    mReferenceValue->setEnabled(false);

    // Who the instrument is, and its tolerance from its accuracy.
    try {
        mRecord.Instrument = mDevice->Identify(mFacts);
        const double span = mRecord.Instrument.RangeHigh - std::max(mRecord.Instrument.RangeLow, 0.0);
        mInstrument->setText(tr("%1 %2, Messbereich %3 … %4 %5, Genauigkeit %6 % der Spanne")
                                 .arg(mRecord.Instrument.Model, mRecord.Instrument.Serial,
                                      tLocaleNumber::Shortest(mRecord.Instrument.RangeLow),
                                      tLocaleNumber::Shortest(mRecord.Instrument.RangeHigh), mRecord.Instrument.Unit,
                                      tLocaleNumber::Shortest(mRecord.Instrument.Accuracy)));
        if (mRecord.Instrument.Accuracy > 0)
            mTolerance->SetValue(mRecord.Instrument.Accuracy * span / 100.0);
    } catch (const std::exception &error) {
        mInstrument->setText(tr("Das Gerät antwortet nicht: %1").arg(QString::fromUtf8(error.what())));
        mStart->setEnabled(false);
    }
    // Never narrower than its buttons, whose words would be cut.
    setMinimumWidth(buttons->sizeHint().width() + layout->contentsMargins().left() + layout->contentsMargins().right());
    resize(760, 680);
}

TdlgCalibration::~TdlgCalibration() = default;

bool TdlgCalibration::Unkept() const
{
    return mRun.has_value() || !mKept;
}

void TdlgCalibration::reject()
{
    // Readings not kept are not thrown away by Esc or the close button without a question.
    if (Unkept() && !AskYesNo(this, tr("Die Ablesungen dieser Prüfung sind nicht gespeichert. Trotzdem schließen?"), false))
        return;
    mTimer->stop();
    QDialog::reject();
}

void TdlgCalibration::Start()
{
    const auto sequence = mSequences.Find(mSequence->currentData().toString());
    const double tolerance = mTolerance->Value().toDouble();
    const double uncertainty = mReferenceUncertainty->Value().toDouble();
    if (!sequence || !(tolerance > 0) || mReferenceType->text().trimmed().isEmpty() ||
        mReferenceSerial->text().trimmed().isEmpty() || mReferenceCertificate->text().trimmed().isEmpty() ||
        mReferenceUncertainty->text().trimmed().isEmpty()) {
        ShowMessage(this, tr("Bitte Ablauf, Toleranz und die Referenz (Typ, Seriennummer, Kalibrierschein, "
                             "Messunsicherheit) angeben."));
        return;
    }
    if (!mAsLeft && !AskYesNo(this, tr("Eine neue Prüfung beginnen?"), true))
        return;
    ProgramSettings::RememberReference({mReferenceType->text().trimmed(), mReferenceSerial->text().trimmed(),
                                        mReferenceCertificate->text().trimmed(), mReferenceUncertainty->text().trimmed()});
    if (!mAsLeft) {
        const tCalibrationParty instrument = mRecord.Instrument;
        mRecord = tCalibrationRecord();
        mRecord.Instrument = instrument;
        mRecord.Reference.Model = mReferenceType->text().trimmed();
        mRecord.Reference.Serial = mReferenceSerial->text().trimmed();
        mRecord.Reference.Certificate = mReferenceCertificate->text().trimmed();
        mRecord.Reference.Uncertainty = uncertainty;
        mRecord.ManualReference = true;
        mRecord.Sequence = *sequence;
        mRecord.Figures.Unit = instrument.Unit;
        mRecord.Figures.RangeLow = instrument.RangeLow;
        mRecord.Figures.RangeHigh = instrument.RangeHigh;
        mRecord.Figures.Tolerance = tolerance;
        mRecord.Figures.Resolution =
            std::pow(10.0, -tLocaleNumber::DecimalsForRange(instrument.RangeLow, instrument.RangeHigh));
        mRecord.Figures.ReferenceUncertainty = uncertainty;
        mRecord.Figures.Rule = mGuardBand->isChecked() ? tDecisionRule::GuardBand : tDecisionRule::SimpleAcceptance;
        mRecord.Stability = tStabilityRule::For(mRecord.Figures, true);
        mRecord.Technician = ProgramSettings::RememberedTechnician();
        mRecord.Customer = mCustomer->text().trimmed();
        mNominal = sequence->Pressures(instrument.RangeLow, instrument.RangeHigh);
    }
    tCalibrationRunRecord &record = mAsLeft ? mRecord.AsLeft.emplace() : mRecord.AsFound;
    record.Name = mAsLeft ? QStringLiteral("as left") : QStringLiteral("as found");
    record.Started = QDateTime::currentDateTimeUtc();
    mRun.emplace(mRecord.Sequence, mNominal, mRecord.Stability, true);
    mRevision = -1;
    mKept = false;
    mStart->setEnabled(false);
    mCancel->setEnabled(true);
    mAdjust->setEnabled(false);
    mKeep->setEnabled(false);
    mVerdict->clear();
    mTimer->start();
    Tick();
}

void TdlgCalibration::Cancel()
{
    if (!mRun || !AskYesNo(this, tr("Die laufende Prüfung abbrechen?"), false))
        return;
    tCalibrationRunRecord &record = mAsLeft ? *mRecord.AsLeft : mRecord.AsFound;
    record.Cancelled = true;
    Finished();
}

void TdlgCalibration::Tick()
{
    if (!mRun)
        return;
    tCalibrationSample sample;
    try {
        const auto [pressure, temperature] = mDevice->Live(mRecord.Figures.Unit);
        sample.Instrument = pressure;
        sample.Temperature = temperature;
    } catch (const std::exception &error) {
        mValues->setText(tr("Keine Antwort: %1").arg(QString::fromUtf8(error.what())));
    }
    sample.Ms = MonotonicMs();
    sample.At = QDateTime::currentDateTimeUtc();
    const int decimals = tLocaleNumber::DecimalsForRange(mRecord.Figures.RangeLow, mRecord.Figures.RangeHigh);
    if (std::isfinite(sample.Instrument))
        mValues->setText(tr("Prüfling: %1 %2 · %3 °C").arg(Shown(sample.Instrument, decimals), mRecord.Figures.Unit,
                                                          Shown(sample.Temperature, 1)));
    mRun->Feed(sample);
    if (mRun->Revision() != mRevision) {
        mRevision = mRun->Revision();
        mInstruction->setText(mRun->Instruction(mRecord.Figures.Unit));
        const bool asking = mRun->Phase() == tCalibrationRun::tPhase::Reference;
        mReferenceValue->setEnabled(asking);
        mTake->setEnabled(asking);
        if (asking) {
            mReferenceValue->SetValue(mRun->Target());
            mReferenceValue->setFocus();
            mReferenceValue->selectAll();
        }
    }
    if (mRun->Done())
        Finished();
}

void TdlgCalibration::TakeReference()
{
    if (!mRun || mRun->Phase() != tCalibrationRun::tPhase::Reference)
        return;
    const std::optional<long double> value = tLocaleNumber::Parse(mReferenceValue->text());
    if (!value)
        return;
    mRun->EnterReference(double(*value));
    Tick();
}

void TdlgCalibration::Finished()
{
    mTimer->stop();
    tCalibrationRunRecord &record = mAsLeft ? *mRecord.AsLeft : mRecord.AsFound;
    record.Readings = mRun->Readings();
    record.Ended = QDateTime::currentDateTimeUtc();
    record.Result = tCalibrationCheck::Evaluate(mNominal, record.Readings, mRecord.Figures);
    if (record.Cancelled) {
        record.Result.Verdict = tCalibrationVerdict::Undetermined;
        record.Result.Reason = tr("abgebrochen");
    }
    mRun.reset();
    mRecord.Finished = QDateTime::currentDateTimeUtc();
    mInstruction->setText(record.Cancelled ? tr("Abgebrochen.") : tr("Ablauf beendet."));
    mReferenceValue->setEnabled(false);
    mTake->setEnabled(false);
    mCancel->setEnabled(false);
    mStart->setEnabled(true);
    mKeep->setEnabled(true);
    mAdjust->setEnabled(!mAsLeft && !record.Cancelled && record.Result.Adjustment.Valid);
    ShowResult(record);
    mAsLeft = false;
}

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
    QString text = tr("%1: %2 – %3").arg(pRun.Name == u"as left" ? tr("Nach Justage") : tr("Bei Eingang"),
                                         tCalibrationCheck::VerdictText(pRun.Result.Verdict), pRun.Result.Reason);
    const tCalibrationAdjustment &fit = pRun.Result.Adjustment;
    if (fit.Valid && pRun.Name != u"as left")
        text += u'\n' + tr("Eine Justage (Offset %1 %2, Spanne %3) ließe höchstens %4 %2 Abweichung.")
                            .arg(Shown(fit.NewOffset(mFacts.Offset), decimals + 1), mRecord.Figures.Unit,
                                 Shown(fit.NewSpan(mFacts.Span), 7), Shown(std::abs(fit.LargestResidual), decimals));
    mVerdict->setText(text);
}

void TdlgCalibration::Adjust()
{
    const tCalibrationAdjustment &fit = mRecord.AsFound.Result.Adjustment;
    if (!fit.Valid)
        return;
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
        adjustment.Refused = tr("nicht bestätigt");
        return;
    }
    try {
        if (mRecord.Instrument.Family != tDevice::Tesmo) {
            const tSettingTarget target = mDevice->Target();
            if (target.DeviceLocked || target.AdjustmentLocked) {
                ShowMessage(this, tr("Die Justage ist schreibgeschützt. Bitte den Schreibschutz auf der Seite "
                                     "„Allgemein“ mit der PIN aufheben."));
                return;
            }
        }
        mDevice->WriteAdjustment(unit, adjustment.NewOffset, adjustment.NewSpan);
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
    mAsLeft = true;
    mInstruction->setText(tr("Justage geschrieben. Jetzt die Prüfung nach Justage (as left) starten."));
    mStart->setText(tr("„As left“ &starten"));
}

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
            const tKeptCalibration kept = tKeptCalibrations::Keep(*archive, mRecord, [&](const QString &pNumber) {
                data.Number = pNumber;
                return tCalibrationCertificate::PdfBytes(data);
            });
            pdf = kept.Pdf;
        } else {
            data.Number = tCalibrationCertificate::Number(mRecord.Instrument.Serial, QDate::currentDate(),
                                                          QTime::currentTime().msecsSinceStartOfDay() / 1000);
            pdf = tCalibrationCertificate::PdfBytes(data);
        }
        tOutputFile::WriteWhole(file, pdf);
    } catch (const std::exception &error) {
        ShowMessage(this, tr("Der Kalibrierschein konnte nicht gespeichert werden: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    mKept = true;
    mKeep->setEnabled(false);
    mVerdict->setText(mVerdict->text() + u'\n' + tr("Kalibrierschein %1 gespeichert.").arg(data.Number));
}

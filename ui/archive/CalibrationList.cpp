#include "ui/archive/CalibrationList.h"

#include "archive/ArchiveWorker.h"
#include "archive/ProgramArchive.h"
#include "core/OutputFile.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WindowPlacement.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The decimals of a check's figures: those of the instrument's range then.
int DecimalsOf(const tKeptCalibration &pKept)
{
    const double low = pKept.Record.value(QStringLiteral("rangeLow")).toDouble();
    const double high = pKept.Record.value(QStringLiteral("rangeHigh")).toDouble();
    return std::isfinite(low) && std::isfinite(high) && high > low ? tLocaleNumber::DecimalsForRange(low, high) : 4;
}

QString DayText(const QDate &pDay)
{
    return pDay.isValid() ? QLocale().toString(pDay, QLocale::ShortFormat) : QStringLiteral("–");
}

void SetRow(QTableWidget *pTable, int pRow, const QStringList &pCells, bool pMarked)
{
    for (int column = 0; column < pCells.size(); ++column) {
        auto *item = new QTableWidgetItem(pCells.at(column));
        if (pMarked) {
            item->setForeground(QColor(180, 0, 0));
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        pTable->setItem(pRow, column, item);
    }
}

void SetUpTable(QTableWidget *pTable)
{
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->verticalHeader()->hide();
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setWordWrap(false);
}
} // namespace

bool CallArchive(QWidget &pWindow, const tArchiveLocation &pLocation, tArchiveAccess pAccess,
                 const std::function<void(tLogArchive &)> &pJob)
{
    static const char *const cWaiting = "velkWaitsForArchive";
    if (pWindow.property(cWaiting).toBool())
        return false;
    // Holds back every close of the window and of the windows it belongs to (whose end would delete it).
    class tHoldClose : public QObject
    {
    public:
        bool eventFilter(QObject *, QEvent *pEvent) override
        {
            if (pEvent->type() != QEvent::Close)
                return false;
            pEvent->ignore();
            return true;
        }
    } hold;
    QList<QPointer<QWidget>> held;
    for (QWidget *window = &pWindow; window; window = window->parentWidget()) {
        window->installEventFilter(&hold);
        held << window;
    }
    const tWaitCursor wait;
    pWindow.setEnabled(false);
    pWindow.setProperty(cWaiting, true);
    const auto done = qScopeGuard([&] {
        for (const QPointer<QWidget> &window : held)
            if (window)
                window->removeEventFilter(&hold);
        if (!held.isEmpty() && held.first()) {
            held.first()->setProperty(cWaiting, false);
            held.first()->setEnabled(true);
        }
    });
    ProgramArchive::Worker().Call(pLocation, pAccess, pJob);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------------

tCalibrationHistoryTable::tCalibrationHistoryTable(QWidget *pParent) : QTableWidget(0, 7, pParent)
{
    setObjectName(QStringLiteral("tblHistory"));
    SetUpTable(this);
    Show({});
}

void tCalibrationHistoryTable::Show(const QList<tKeptCalibration> &pHistory)
{
    mHistory = pHistory;
    setHorizontalHeaderLabels({tr("Datum"), tr("Nummer"), tr("Urteil"), tr("Größte Abw. bei Eingang"), tr("Drift"),
                               tr("Justiert"), tr("Nächste fällig")});
    const QList<double> drift = tKeptCalibrations::Drift(mHistory);
    clearContents();
    setRowCount(int(mHistory.size()));
    for (int row = 0; row < mHistory.size(); ++row) {
        const tKeptCalibration &kept = mHistory.at(row);
        SetRow(this, row,
               {QLocale().toString(kept.MadeAt.toLocalTime(), QLocale::ShortFormat), kept.Number, VerdictText(kept),
                ErrorText(kept, kept.AsFoundLargestError()), ErrorText(kept, drift.at(row)),
                kept.Adjusted ? tr("ja") : tr("nein"), DayText(kept.NextDue)},
               kept.Damaged);
    }
}

const tKeptCalibration *tCalibrationHistoryTable::Chosen() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return nullptr;
    const int row = ranges.first().topRow();
    return row >= 0 && row < mHistory.size() ? &mHistory.at(row) : nullptr;
}

int tCalibrationHistoryTable::WholeWidth(int pMost) const
{
    return std::min(horizontalHeader()->length() + 2 * frameWidth() + 4, pMost);
}

bool tCalibrationHistoryTable::Overdue(const tKeptCalibration &pLatest)
{
    return pLatest.NextDue.isValid() && pLatest.NextDue < QDate::currentDate();
}

QString tCalibrationHistoryTable::DueText(const tKeptCalibration &pLatest)
{
    if (!pLatest.NextDue.isValid())
        return tr("Wann die nächste Kalibrierung fällig ist, ist nicht bekannt.");
    return (Overdue(pLatest) ? tr("Nächste Kalibrierung fällig am %1 – überfällig.")
                             : tr("Nächste Kalibrierung fällig am %1."))
        .arg(QLocale().toString(pLatest.NextDue, QLocale::LongFormat));
}

QString tCalibrationHistoryTable::VerdictText(const tKeptCalibration &pKept)
{
    if (pKept.Damaged)
        return tr("verändert");
    return tCalibrationCheck::VerdictText(pKept.Verdict == u"pass"   ? tCalibrationVerdict::Pass
                                          : pKept.Verdict == u"fail" ? tCalibrationVerdict::Fail
                                                                     : tCalibrationVerdict::Undetermined);
}

QString tCalibrationHistoryTable::ErrorText(const tKeptCalibration &pKept, double pError, bool pWithUnit)
{
    const QString figure = tLocaleNumber::Figure(pError, DecimalsOf(pKept));
    return pWithUnit && std::isfinite(pError) && !pKept.Unit().isEmpty() ? figure + u' ' + pKept.Unit() : figure;
}

void tCalibrationHistoryTable::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange || pEvent->type() == QEvent::LocaleChange)
        Show(mHistory);
    QTableWidget::changeEvent(pEvent);
}

// ---------------------------------------------------------------------------------------------------------------------

void ShowCalibrationsWindow(QWidget *pParent)
{
    static QPointer<TfrmCalibrations> window;
    if (!window) {
        tArchiveLocation location;
        QString error;
        try {
            location = ProgramArchive::Location();
        } catch (const eArchiveError &failure) {
            error = failure.Message();
        }
        window = new TfrmCalibrations(location, pParent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        PlaceWindow(window, QSize(980, 480), pParent);
        if (!error.isEmpty())
            window->StatusLabel()->setText(error);
    } else {
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

TfrmCalibrations::TfrmCalibrations(const tArchiveLocation &pLocation, QWidget *pParent)
    : QWidget(pParent, Qt::Window), mLocation(pLocation)
{
    setObjectName(QStringLiteral("TfrmCalibrations"));
    mTable = new QTableWidget(0, 7, this);
    mTable->setObjectName(QStringLiteral("tblCalibrations"));
    SetUpTable(mTable);
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("lblStatus"));
    mStatus->setWordWrap(true);
    mHistory = new QPushButton(this);
    mHistory->setObjectName(QStringLiteral("btnHistory"));
    mCertificate = new QPushButton(this);
    mCertificate->setObjectName(QStringLiteral("btnCertificate"));
    mClose = new QPushButton(this);
    mClose->setObjectName(QStringLiteral("btnClose"));
    mButtons = new QHBoxLayout;
    mButtons->addWidget(mHistory);
    mButtons->addWidget(mCertificate);
    mButtons->addStretch(1);
    mButtons->addWidget(mClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mTable, 1);
    layout->addWidget(mStatus);
    layout->addLayout(mButtons);

    connect(mTable, &QTableWidget::itemSelectionChanged, this, &TfrmCalibrations::UpdateActions);
    connect(mTable, &QTableWidget::cellDoubleClicked, this, &TfrmCalibrations::ShowHistory);
    connect(mHistory, &QPushButton::clicked, this, &TfrmCalibrations::ShowHistory);
    connect(mCertificate, &QPushButton::clicked, this, [this] {
        const int row = mTable->currentRow();
        if (row < 0 || row >= mLatest.size())
            return;
        if (const QString failed = SaveCertificate(mLatest.at(row).Id); !failed.isEmpty())
            ShowErrorBox(this, failed);
    });
    connect(mClose, &QPushButton::clicked, this, &QWidget::close);
    Retranslate();
    Reload();
    // The least size shows a few instruments; the table scrolls sideways.
    mTable->setMinimumHeight(mTable->horizontalHeader()->sizeHint().height() +
                             4 * mTable->verticalHeader()->defaultSectionSize() + 2 * mTable->frameWidth());
}

bool TfrmCalibrations::Call(const std::function<void(tLogArchive &)> &pJob)
{
    if (mLocation.Kind == tArchiveLocation::Off) {
        mStatus->setText(tr("Das Archiv ist ausgeschaltet."));
        return false;
    }
    try {
        return CallArchive(*this, mLocation, tArchiveAccess::Read, pJob);
    } catch (const eException &error) {
        mError = error.Message();
        ShowMessage(this, error.Message());
    }
    return false;
}

void TfrmCalibrations::Reload()
{
    mError.clear();
    QList<tKeptCalibration> latest;
    if (Call([&](tLogArchive &pArchive) { latest = tKeptCalibrations::Latest(pArchive); }))
        mLatest = latest;
    Fill();
}

void TfrmCalibrations::Fill()
{
    // When the next check is due stands beside the instrument: the list is read for it, also at its least width.
    mTable->setHorizontalHeaderLabels({tr("Gerät"), tr("Seriennummer"), tr("Nächste fällig"), tr("Urteil"),
                                       tr("Letzte Prüfung"), tr("Nummer"), tr("Größte Abw. bei Eingang")});
    mTable->clearContents();
    mTable->setRowCount(int(mLatest.size()));
    int overdue = 0;
    for (int row = 0; row < mLatest.size(); ++row) {
        const tKeptCalibration &kept = mLatest.at(row);
        const bool late = tCalibrationHistoryTable::Overdue(kept);
        overdue += late ? 1 : 0;
        SetRow(mTable, row,
               {kept.Model, kept.Serial, late ? tr("%1 – überfällig").arg(DayText(kept.NextDue)) : DayText(kept.NextDue),
                tCalibrationHistoryTable::VerdictText(kept), DayText(kept.MadeAt.toLocalTime().date()), kept.Number,
                tCalibrationHistoryTable::ErrorText(kept, kept.AsFoundLargestError())},
               late || kept.Damaged);
    }
    if (mLocation.Kind == tArchiveLocation::Off)
        mStatus->setText(tr("Das Archiv ist ausgeschaltet."));
    else if (!mError.isEmpty())
        mStatus->setText(mError);
    else if (mLatest.isEmpty())
        mStatus->setText(tr("Das Log-Archiv enthält keine Kalibrierprüfung."));
    else
        mStatus->setText(tr("Geräte mit Kalibrierprüfung: %1 · überfällig: %2").arg(mLatest.size()).arg(overdue));
    UpdateActions();
}

void TfrmCalibrations::UpdateActions()
{
    const int row = mTable->selectionModel()->hasSelection() ? mTable->currentRow() : -1;
    const bool chosen = row >= 0 && row < mLatest.size();
    mHistory->setEnabled(chosen);
    mCertificate->setEnabled(chosen && !mLatest.at(row).Damaged);
}

QList<tKeptCalibration> TfrmCalibrations::HistoryOf(const tKeptCalibration &pLatest)
{
    QList<tKeptCalibration> history;
    Call([&](tLogArchive &pArchive) { history = tKeptCalibrations::History(pArchive, pLatest.Family, pLatest.Serial); });
    return history;
}

void TfrmCalibrations::ShowHistory()
{
    const int row = mTable->currentRow();
    if (row < 0 || row >= mLatest.size())
        return;
    const tKeptCalibration latest = mLatest.at(row);
    const QList<tKeptCalibration> history = HistoryOf(latest);
    if (history.isEmpty())
        return; // not read (said), or gone since the list was read
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgCalibrationHistory"));
    dialog.setWindowTitle(tr("Kalibrierverlauf von %1 %2").arg(latest.Model, latest.Serial));
    auto *layout = new QVBoxLayout(&dialog);
    auto *due = new QLabel(tCalibrationHistoryTable::DueText(history.last()), &dialog);
    due->setObjectName(QStringLiteral("lblDue"));
    layout->addWidget(due);
    auto *table = new tCalibrationHistoryTable(&dialog);
    table->Show(history);
    layout->addWidget(table, 1);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *save = buttons->addButton(tr("Kalibrierschein &speichern…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("btnCertificate"));
    save->setEnabled(false);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Schl&ießen"));
    // Return closes, as Escape does: saving a certificate is chosen by its button.
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(table, &QTableWidget::itemSelectionChanged, &dialog, [table, save] {
        save->setEnabled(table->Chosen() && !table->Chosen()->Damaged);
    });
    connect(save, &QPushButton::clicked, &dialog, [this, table, &dialog] {
        if (const tKeptCalibration *kept = table->Chosen())
            if (const QString failed = SaveCertificate(kept->Id); !failed.isEmpty())
                ShowErrorBox(&dialog, failed);
    });
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + 4 * table->verticalHeader()->defaultSectionSize());
    dialog.setMinimumWidth(table->WholeWidth(1000) + layout->contentsMargins().left() + layout->contentsMargins().right());
    dialog.resize(std::max(720, dialog.minimumWidth()), 360);
    dialog.exec();
}

QString TfrmCalibrations::SaveCertificate(qint64 pId, const QString &pFile)
{
    std::optional<tKeptCalibration> kept;
    if (!Call([&](tLogArchive &pArchive) { kept = tKeptCalibrations::Load(pArchive, pId); }))
        return QString();
    if (!kept)
        return tr("Das Archiv enthält diese Kalibrierung nicht mehr.");
    // A certificate that is no longer what was kept is not handed on as if it were.
    if (kept->Damaged || kept->Pdf.isEmpty())
        return tr("Die Kalibrierung %1 ist nicht mehr, was abgelegt wurde (Aufzeichnung oder Zertifikat verändert).")
            .arg(kept->Number);
    QString file = pFile;
    if (file.isEmpty()) {
        const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                     .filePath(tr("Kalibrierschein %1").arg(kept->Number) + QStringLiteral(".pdf"));
        file = QFileDialog::getSaveFileName(this, tr("Kalibrierschein speichern"), proposed, tr("PDF-Dateien (*.pdf)"));
        if (file.isEmpty())
            return QString();
    }
    try {
        tOutputFile::WriteWhole(file, kept->Pdf);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    mStatus->setText(tr("Kalibrierschein %1 gespeichert: %2 (SHA-256 %3)")
                         .arg(kept->Number, QDir::toNativeSeparators(file), QString::fromLatin1(kept->Sha256)));
    return QString();
}

void TfrmCalibrations::Retranslate()
{
    setWindowTitle(tr("Kalibrierungen"));
    mHistory->setText(tr("&Verlauf…"));
    mCertificate->setText(tr("Kalibrierschein &speichern…"));
    mClose->setText(tr("Schl&ießen"));
    // Never so narrow that the buttons' words are cut.
    setMinimumWidth(mButtons->sizeHint().width() + layout()->contentsMargins().left() + layout()->contentsMargins().right());
}

void TfrmCalibrations::keyPressEvent(QKeyEvent *pEvent)
{
    if ((pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) && mTable->hasFocus()) {
        ShowHistory();
        return;
    }
    // Nothing here is unsaved: the window is a view of what the archive keeps.
    if (pEvent->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

void TfrmCalibrations::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        Retranslate();
        Fill();
    }
    QWidget::changeEvent(pEvent);
}

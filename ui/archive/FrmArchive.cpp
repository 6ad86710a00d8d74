/*
 * Shows the logs kept in the archive in a sortable, filterable table and lets the user open one,
 * lay several on one time axis, export, delete, import, and assign them to a measuring point. Each
 * archive access goes through Call, which runs a job on the archive thread through CallArchive and
 * refuses while another job of this window is running or the archive is off. Reload loads the
 * entries and the journal check into mModel and mJournalCheck, then refreshes the journal line,
 * the column widths, the buttons and the status. The view shows rows of the filter proxy, so each
 * selected row is mapped back through mFilter before it is looked up in mModel. ShowArchiveWindow
 * keeps only one window open.
 */
#include "ui/archive/FrmArchive.h"

#include "archive/ArchiveWorker.h"
#include "archive/ProgramArchive.h"
#include "core/DateTime.h"
#include "core/EndRequested.h"
#include "core/InputFile.h"
#include "export/CsvWriter.h"
#include "export/LogFileName.h"
#include "export/LogImport.h"
#include "export/WorkbookWriter.h"
#include "hardware/devices/Customization.h"
#include "archive/EquipmentRegister.h"
#include "ui/archive/ArchiveTableModel.h"
#include "ui/archive/CalibrationList.h"
#include "ui/archive/FrmRegister.h"
#include "ui/archive/FrmRegisterEntry.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WindowPlacement.h"
#include "ui/common/WaitCursor.h"
#include "ui/archive/AlignedLogsWindow.h"
#include "ui/logger/FrmExportSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

// Builds the window on the first call, or once the last one was closed and deleted; on later calls
// it reads the archive again and brings the window to the front.
void ShowArchiveWindow(QWidget *pParent)
{
    // A QPointer turns null when its window is deleted, which WA_DeleteOnClose does on close, so
    // the next call then builds a new window.
    static QPointer<TfrmArchive> window;
    // The program goes on while the window reads the archive: a second call meanwhile opens no second window.
    static bool opening = false;
    if (opening)
        return;
    if (!window) {
        opening = true;
        // The guard clears the flag on every way out of this block, an exception included, so a
        // failed opening does not block later calls.
        const auto opened = qScopeGuard([] { opening = false; });
        QString error;
        tArchiveLocation location;
        try {
            // If the location cannot be found, the window is still built with a
            // default-constructed location, and the failure's message is kept for its status line.
            location = ProgramArchive::Location();
        } catch (const eArchiveLocationError &failure) {
            error = failure.Message();
        }
        // The constructor already reads the archive through Reload, and other events are handled
        // during that read; the opening flag is what turns away a second call made meanwhile.
        window = new TfrmArchive(location, pParent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // In front of the window it was opened from, on the screen.
        PlaceWindow(window, QSize(1100, 600), pParent);
        // Set after construction, so the status the constructor wrote through Reload does not
        // replace the error.
        if (!error.isEmpty())
            window->StatusLabel()->setText(error);
    } else {
        // Reload returns at once while the window is still busy with a job.
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

TfrmArchive::TfrmArchive(const tArchiveLocation &pLocation, QWidget *pParent) : QWidget(pParent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmArchive"));
    // The defaults stay in use until the export dialog first returns settings (see AskExport).
    mExportSettings = tCsvExportSettings::Defaults();
    mModel = new tArchiveTableModel(this);
    // The proxy sits between model and view, so row numbers taken from the view are proxy rows and
    // must be mapped with mapToSource before mModel->Entry is used.
    mFilter = new tArchiveFilterModel(this);
    mFilter->setSourceModel(mModel);
    // Sorting uses the model's SortRole, not the shown text, so columns are not sorted as plain
    // strings.
    mFilter->setSortRole(tArchiveTableModel::SortRole);
    mFilter->setSortLocaleAware(true);

    mSearch = new QLineEdit(this);
    mSearch->setObjectName(QStringLiteral("edtSearch"));
    mSearch->setClearButtonEnabled(true);
    mInstrument = new QComboBox(this);
    mInstrument->setObjectName(QStringLiteral("cmbInstrument"));
    // The first item stands for all devices; its text is set in Retranslate and it holds no data,
    // so currentData().toString() gives an empty string to the filter.
    mInstrument->addItem(QString());
    for (tDevice device : AllDevices)
        mInstrument->addItem(DeviceModelNames[device], DeviceModelNames[device]);
    mRange = new QCheckBox(this);
    mRange->setObjectName(QStringLiteral("chkRange"));
    // The range starts as the last month up to today; ApplyFilters uses the dates only while
    // mRange is checked.
    mFrom = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    mFrom->setObjectName(QStringLiteral("dtpFrom"));
    mFrom->setCalendarPopup(true);
    mFrom->setDisplayFormat(LocaleDatePattern());
    mToLabel = new QLabel(this);
    mTo = new QDateEdit(QDate::currentDate(), this);
    mTo->setObjectName(QStringLiteral("dtpTo"));
    mTo->setCalendarPopup(true);
    mTo->setDisplayFormat(LocaleDatePattern());

    mTable = new QTableView(this);
    mTable->setObjectName(QStringLiteral("tblLogs"));
    mTable->setModel(mFilter);
    mTable->setSortingEnabled(true);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be chosen at once, which the aligned view, export, delete and assign rely
    // on; opening needs exactly one row.
    mTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setAlternatingRowColors(true);
    mTable->setWordWrap(false);
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(false);
    mTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Column widths from the first rows: thousands of stored logs do not hold up the window's opening.
    mTable->horizontalHeader()->setResizeContentsPrecision(200);
    // Newest download first when the window opens.
    mTable->sortByColumn(tArchiveTableModel::colDownloaded, Qt::DescendingOrder);

    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("lblStatus"));
    mStatus->setWordWrap(true);
    // Selectable, so that an error message can be copied.
    mStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mJournal = new QLabel(this);
    mJournal->setObjectName(QStringLiteral("lblJournal"));
    mJournal->setWordWrap(true);
    mJournal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mOpen = new QPushButton(this);
    mOpen->setObjectName(QStringLiteral("btnOpen"));
    mAligned = new QPushButton(this);
    mAligned->setObjectName(QStringLiteral("btnAligned"));
    mExport = new QPushButton(this);
    mExport->setObjectName(QStringLiteral("btnExport"));
    mDelete = new QPushButton(this);
    mDelete->setObjectName(QStringLiteral("btnDelete"));
    mImport = new QPushButton(this);
    mImport->setObjectName(QStringLiteral("btnImport"));
    mClose = new QPushButton(this);
    mClose->setObjectName(QStringLiteral("btnClose"));
    mAssign = new QPushButton(this);
    mAssign->setObjectName(QStringLiteral("btnAssign"));
    mRegister = new QPushButton(this);
    mRegister->setObjectName(QStringLiteral("btnRegister"));
    mCalibrations = new QPushButton(this);
    mCalibrations->setObjectName(QStringLiteral("btnCalibrations"));

    auto *filters = new QHBoxLayout;
    filters->addWidget(mSearch, 3);
    filters->addWidget(mInstrument, 1);
    filters->addSpacing(12);
    filters->addWidget(mRange);
    filters->addWidget(mFrom);
    filters->addWidget(mToLabel);
    filters->addWidget(mTo);
    // The archive's other lists: the equipment register and the calibration checks.
    filters->addSpacing(12);
    filters->addWidget(mRegister);
    filters->addWidget(mCalibrations);
    auto *buttons = new QHBoxLayout;
    // The status stands on a line of its own: the buttons take the row's whole width at 1024 pixels.
    buttons->addWidget(mOpen);
    buttons->addWidget(mAligned);
    buttons->addWidget(mExport);
    buttons->addWidget(mDelete);
    buttons->addSpacing(12);
    buttons->addWidget(mImport);
    buttons->addWidget(mAssign);
    buttons->addStretch(1);
    buttons->addWidget(mClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(mTable, 1);
    layout->addWidget(mJournal);
    layout->addWidget(mStatus);
    layout->addLayout(buttons);

    // Each change to a filter control applies all filters again and refreshes the buttons and the
    // count.
    connect(mSearch, &QLineEdit::textChanged, this, &TfrmArchive::ApplyFilters);
    connect(mInstrument, &QComboBox::currentIndexChanged, this, &TfrmArchive::ApplyFilters);
    connect(mRange, &QCheckBox::toggled, this, &TfrmArchive::ApplyFilters);
    connect(mFrom, &QDateEdit::dateChanged, this, &TfrmArchive::ApplyFilters);
    connect(mTo, &QDateEdit::dateChanged, this, &TfrmArchive::ApplyFilters);
    // The buttons follow the selection: UpdateActions enables them by the number of selected rows.
    connect(mTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmArchive::UpdateActions);
    // A double click opens the selection, not the clicked index, which matches because a click
    // selects its row first.
    connect(mTable, &QTableView::doubleClicked, this, &TfrmArchive::OpenSelected);
    connect(mOpen, &QPushButton::clicked, this, &TfrmArchive::OpenSelected);
    connect(mAligned, &QPushButton::clicked, this, &TfrmArchive::OpenSelectedAligned);
    connect(mExport, &QPushButton::clicked, this, &TfrmArchive::AskExport);
    connect(mDelete, &QPushButton::clicked, this, &TfrmArchive::DeleteSelected);
    connect(mImport, &QPushButton::clicked, this, &TfrmArchive::AskImport);
    connect(mClose, &QPushButton::clicked, this, &QWidget::close);
    connect(mAssign, &QPushButton::clicked, this, &TfrmArchive::AssignSelected);
    connect(mRegister, &QPushButton::clicked, this, [this] { ShowRegisterWindow(this); });
    connect(mCalibrations, &QPushButton::clicked, this, [this] { ShowCalibrationsWindow(this); });

    // Retranslate runs before the location is set and before Reload, so every label has its text
    // when the first status is written.
    Retranslate();
    mLocation = pLocation;
    // When the archive is switched off, Reload does not touch the archive and UpdateStatus shows
    // this message as the reason the archive is unavailable.
    if (pLocation.Kind == tArchiveLocation::Off)
        mOpenError = tr("Das Archiv ist ausgeschaltet.");
    Reload();
    mSearch->setFocus();
}

TfrmArchive::~TfrmArchive() = default;

// Returns false without running pJob while a job of this window is running or the archive is off;
// otherwise it returns what CallArchive returns and passes on what the job throws. The mBusy flag
// also stops Reload and the actions from starting a job from events handled during the wait, and
// the guard clears it even when CallArchive throws.
bool TfrmArchive::Call(tArchiveAccess pAccess, const std::function<void(tLogArchive &)> &pJob)
{
    if (mBusy || mLocation.Kind == tArchiveLocation::Off)
        return false;
    mBusy = true;
    const auto done = qScopeGuard([this] { mBusy = false; });
    return CallArchive(*this, mLocation, pAccess, pJob);
}

// Does nothing while a job runs. On a failed read the list is emptied and the message goes to the
// status line through mOpenError. When the archive is off, only the journal line, columns, buttons
// and status are refreshed.
void TfrmArchive::Reload()
{
    if (mBusy)
        return;
    if (mLocation.Kind != tArchiveLocation::Off) {
        try {
            // Visible only during the read; UpdateStatus replaces it at the end.
            mStatus->setText(tr("Das Archiv wird gelesen …"));
            QList<tArchiveEntry> entries;
            tJournalCheck journal;
            // The job fills locals only, and the model and journal check take them after the job
            // returns, so the model is changed on the window's thread and never holds half a
            // result.
            Call(tArchiveAccess::Read, [&](tLogArchive &pArchive) {
                entries = pArchive.List();
                journal = pArchive.CheckJournal();
            });
            mModel->SetEntries(entries);
            mJournalCheck = journal;
            mOpenError.clear();
        } catch (const eException &error) {
            mModel->SetEntries({});
            mJournalCheck.reset();
            mOpenError = error.Message();
        }
    }
    ShowJournal();
    // Widths are measured after the new entries are in, from the first 200 rows as set in the
    // constructor.
    mTable->resizeColumnsToContents();
    UpdateActions();
    UpdateStatus();
}

// The date edits are enabled only with the range box checked; unchecked, null dates go to the
// filter in place of the dates shown.
void TfrmArchive::ApplyFilters()
{
    const bool range = mRange->isChecked();
    mFrom->setEnabled(range);
    mTo->setEnabled(range);
    mFilter->SetFilters(mSearch->text(), mInstrument->currentData().toString(), range ? mFrom->date() : QDate(),
                        range ? mTo->date() : QDate());
    UpdateActions();
    UpdateStatus();
}

// Ids in the order the rows stand in the view, since selectedRows comes in selection order; each
// proxy row is mapped to its source row before its entry is read.
QList<qint64> TfrmArchive::SelectedIds() const
{
    QList<qint64> ids;
    QModelIndexList rows = mTable->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &row : rows)
        ids << mModel->Entry(mFilter->mapToSource(row).row()).Id;
    return ids;
}

// Needs at least one selected row, because rows.first() on an empty list is not allowed; each
// caller first checks that the selection is not empty. It gives the topmost selected row in view
// order.
const tArchiveEntry &TfrmArchive::SelectedEntry() const
{
    QModelIndexList rows = mTable->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    return mModel->Entry(mFilter->mapToSource(rows.first()).row());
}

// Open needs exactly one row, the aligned view two or more, export, delete and assign at least
// one. Import, register and calibrations depend only on the archive being switched on.
void TfrmArchive::UpdateActions()
{
    const int selected = int(mTable->selectionModel()->selectedRows().size());
    mOpen->setEnabled(selected == 1);
    mAligned->setEnabled(selected > 1);
    mExport->setEnabled(selected > 0);
    mDelete->setEnabled(selected > 0);
    mImport->setEnabled(mLocation.Kind != tArchiveLocation::Off);
    mAssign->setEnabled(selected > 0);
    mRegister->setEnabled(mLocation.Kind != tArchiveLocation::Off);
    mCalibrations->setEnabled(mLocation.Kind != tArchiveLocation::Off);
}

// An error from opening or reading wins; otherwise the count of shown rows against all rows, for
// example "3 von 120 gespeicherten Logs" when the filters leave 3 of 120 logs.
void TfrmArchive::UpdateStatus()
{
    if (!mOpenError.isEmpty()) {
        mStatus->setText(tr("Das Archiv ist nicht verfügbar: %1").arg(mOpenError));
        return;
    }
    mStatus->setText(tr("%1 von %2 gespeicherten Logs").arg(mFilter->rowCount()).arg(mModel->rowCount()));
}

// One sentence for each kind of journal problem. Only the row problems name a table and id, and
// RowUnjournalled and ContentDiffers name no journal entry. A kind outside the switch gives an
// empty string.
QString TfrmArchive::ProblemText(const tJournalProblem &pProblem)
{
    switch (pProblem.Kind) {
    case tJournalProblem::EntryMissing:
        return tr("Eintrag %1 des Journals fehlt: Einträge wurden entfernt").arg(pProblem.Seq);
    case tJournalProblem::EntryChanged:
        return tr("Eintrag %1 des Journals wurde verändert").arg(pProblem.Seq);
    case tJournalProblem::OutOfOrder:
        return tr("Eintrag %1 des Journals folgt nicht auf den vorigen: die Kette wurde umgeordnet oder "
                  "unterbrochen")
            .arg(pProblem.Seq);
    case tJournalProblem::RowChanged:
        return tr("%1 Nr. %2 wurde verändert, seit Eintrag %3 des Journals sie festhielt")
            .arg(pProblem.Table)
            .arg(pProblem.Id)
            .arg(pProblem.Seq);
    case tJournalProblem::RowMissing:
        return tr("%1 Nr. %2, festgehalten von Eintrag %3 des Journals, fehlt")
            .arg(pProblem.Table)
            .arg(pProblem.Id)
            .arg(pProblem.Seq);
    case tJournalProblem::RowUnjournalled:
        return tr("%1 Nr. %2 steht in keinem Eintrag des Journals: am Programm vorbei geschrieben")
            .arg(pProblem.Table)
            .arg(pProblem.Id);
    case tJournalProblem::ContentDiffers:
        return tr("%1 Nr. %2: die aufbewahrte Datei passt nicht mehr zu ihrer Prüfsumme").arg(pProblem.Table).arg(pProblem.Id);
    }
    return QString();
}

// Three cases. With no check (archive off, or the read failed) the line is cleared. A sound chain
// gives the count, the first entry's time in local time, and the last entry's number and digest.
// Anything else gives the red warning below.
void TfrmArchive::ShowJournal()
{
    if (!mJournalCheck) {
        mJournal->clear();
        mJournal->setStyleSheet(QString());
        return;
    }
    const tJournalCheck &check = *mJournalCheck;
    if (check.Sound()) {
        mJournal->setStyleSheet(QString());
        mJournal->setToolTip(QString());
        mJournal->setText(tr("Journal: %1 Einträge seit %2, lückenlos; letzter Eintrag %3, SHA-256 %4")
                              .arg(check.Entries)
                              .arg(QLocale().toString(check.Begins.toLocalTime(), QLocale::ShortFormat))
                              .arg(check.HeadSeq)
                              .arg(QString::fromLatin1(check.Head)));
        return;
    }
    // A broken chain or a changed row: in red, the first problem named, and how many there are.
    QStringList problems;
    if (check.ChainBreak)
        problems << ProblemText(*check.ChainBreak);
    for (const tJournalProblem &problem : check.Rows)
        problems << ProblemText(problem);
    // Expects a check that is not Sound to carry a chain break or at least one row problem, since
    // first() needs a non-empty list. With three problems the line names the first and adds "(und
    // 2 weitere Abweichung(en))", the plural picked by %n.
    QString text = tr("Journal unterbrochen: %1").arg(problems.first());
    if (problems.size() > 1)
        text += QLatin1Char(' ') + tr("(und %n weitere Abweichung(en))", nullptr, int(problems.size() - 1));
    mJournal->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
    mJournal->setText(text);
    // The tooltip lists every problem, the chain break first, one per line.
    mJournal->setToolTip(problems.join(QLatin1Char('\n')));
}

// Opens the single selected log in a window of its own. If Call refuses because of a running job,
// it does nothing. A log that has gone is reported and the list reread. A damaged log is marked in
// the model and not shown. A log from a recording set then also opens the set's other logs.
void TfrmArchive::OpenSelected()
{
    const QList<qint64> ids = SelectedIds();
    if (ids.size() != 1 || mBusy)
        return;
    std::optional<tArchivedLog> log;
    try {
        if (!Call(tArchiveAccess::Read, [&](tLogArchive &pArchive) { log = pArchive.Load(ids.first()); }))
            return;
    } catch (const eException &error) {
        ShowMessage(this, error.Message());
        return;
    }
    // Load gives no value for an id that is no longer stored, for example one deleted from another
    // window; the Reload removes the stale row.
    if (!log) {
        ShowMessage(this, tr("Der Log ist nicht mehr im Archiv."));
        Reload();
        return;
    }
    if (log->Damaged) {
        const QString why = tArchiveTableModel::DamageText(log->Check);
        // The damage is marked in the model, so the row shows it without a new Reload.
        mModel->MarkDamaged(log->Entry.Id, why);
        ShowMessage(this, tr("Der Log ist beschädigt: %1. Er wird nicht als Messdaten gezeigt.").arg(why));
        return;
    }
    // Windows are made here, after the job has returned, because widgets must be created on the
    // GUI thread and not inside a job on the archive thread.
    QWidget *window = OpenArchivedLog(*log, this);
    if (window)
        emit LogOpened(log->Entry.Id, window);
    // A workplace recording opens with the recordings of the other instruments of its set.
    if (log->Entry.RecordingSet.isEmpty())
        return;
    QList<tArchivedLog> siblings;
    try {
        Call(tArchiveAccess::Read, [&](tLogArchive &pArchive) {
            tArchiveFilter filter;
            filter.RecordingSet = log->Entry.RecordingSet;
            // Lists the set by its RecordingSet filter and loads every member except the log
            // already opened; members that are missing or damaged are skipped without a message.
            for (const tArchiveEntry &entry : pArchive.List(filter))
                if (entry.Id != log->Entry.Id)
                    if (std::optional<tArchivedLog> sibling = pArchive.Load(entry.Id); sibling && !sibling->Damaged)
                        siblings << *sibling;
        });
    } catch (const eException &error) {
        ShowMessage(this, error.Message());
        return;
    }
    for (const tArchivedLog &sibling : siblings)
        if (QWidget *opened = OpenArchivedLog(sibling, this))
            emit LogOpened(sibling.Entry.Id, opened);
}

// Loads two or more selected logs in one read job and shows them on one time axis; ids no longer
// stored are left out without a message. Returns the new window, or nullptr when busy, refused,
// failed, or when none of the logs is left (then reported and the list reread).
QWidget *TfrmArchive::OpenSelectedAligned()
{
    const QList<qint64> ids = SelectedIds();
    if (ids.size() < 2 || mBusy)
        return nullptr;
    QList<tArchivedLog> logs;
    try {
        if (!Call(tArchiveAccess::Read, [&](tLogArchive &pArchive) {
                for (const qint64 id : ids)
                    if (std::optional<tArchivedLog> log = pArchive.Load(id))
                        logs << *log;
            }))
            return nullptr;
    } catch (const eException &error) {
        ShowMessage(this, error.Message());
        return nullptr;
    }
    if (logs.isEmpty()) {
        ShowMessage(this, tr("Der Log ist nicht mehr im Archiv."));
        Reload();
        return nullptr;
    }
    return OpenAlignedLogs(logs, this);
}

// Reads a file or pipe, parses it and stores it as a log. Returns an empty string on success and
// the reason otherwise. eEndRequested is rethrown at both levels, so an end request is never
// turned into an import error message.
QString TfrmArchive::ImportFile(const QString &pFile, const QString &pUnit, const QString &pSerial)
{
    if (mLocation.Kind == tArchiveLocation::Off)
        return tr("Das Archiv ist ausgeschaltet.");
    // A pipe must bring its values within this time; a file is read as it is.
    constexpr int cReadTimeoutMs = 10000;
    try {
        QByteArray bytes;
        try {
            const tWaitCursor wait;
            // Reads at most tLogImport::cMaxFileBytes; the wait cursor is held only during the
            // read, and it is released before parsing or storing starts.
            bytes = tInputFile::Read(pFile, tLogImport::cMaxFileBytes, cReadTimeoutMs);
        } catch (const eEndRequested &) {
            throw;
        } catch (const eException &error) {
            // Read failures name the file with native separators; parse and store failures come
            // through the outer catch with their own messages.
            return tr("%1 kann nicht gelesen werden: %2").arg(QDir::toNativeSeparators(pFile), error.Message());
        }
        tLogImport::tOptions options;
        options.Unit = pUnit;
        options.Serial = pSerial;
        const tRawLog raw = tLogImport::Read(bytes, pFile, options);
        tArchivedInstrument instrument;
        instrument.Family = raw.Family;
        // Imported logs carry the translated word "Import" as model; only the serial comes from
        // the user.
        instrument.Model = tr("Import");
        instrument.Serial = pSerial.trimmed();
        const tArchiveEntry entry = tArchiveEntry::FromRecording(instrument, raw);
        tLogArchive::tStored stored;
        // A false from Call means that nothing was stored.
        if (!Call(tArchiveAccess::Write, [&](tLogArchive &pArchive) { stored = pArchive.Store(entry, raw); }))
            return tr("Das Archiv ist gerade beschäftigt.");
        // After the reload, the new or already stored log is looked up among the filtered rows and
        // selected; if the filters hide it, nothing is selected.
        Reload();
        for (int row = 0; row < mFilter->rowCount(); ++row) {
            if (mModel->Entry(mFilter->mapToSource(mFilter->index(row, 0)).row()).Id == stored.Id) {
                mTable->selectRow(row);
                break;
            }
        }
        // Written after Reload, which otherwise would put back the log count. Storing values
        // already in the archive gives the id of the earlier log and AlreadyStored, so the user is
        // told instead of getting a copy.
        mStatus->setText(stored.AlreadyStored
                             ? tr("Diese Werte sind schon im Archiv (ID %1).").arg(stored.Id)
                             : tr("Importiert: %1 (ID %2)").arg(entry.LogName).arg(stored.Id));
        return {};
    } catch (const eEndRequested &) {
        throw;
    } catch (const eException &error) {
        return error.Message();
    }
}

// Asks for a file, for its unit when the file names none, and for the logger's serial, then
// imports. Cancelling any dialog ends it without a message.
void TfrmArchive::AskImport()
{
    if (mBusy)
        return;
    const QString file = QFileDialog::getOpenFileName(this, tr("Datei importieren"), QString(),
                                                      tr("CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)"));
    if (file.isEmpty())
        return;
    // The unit is asked only where the file does not name it.
    QString unit;
    // Only the first 4096 bytes are checked for a unit in the header; a file that cannot be opened
    // leaves this empty, so the unit is asked for.
    QByteArray head;
    {
        QFile start(file);
        if (start.open(QIODevice::ReadOnly))
            head = start.read(4096);
    }
    if (tLogImport::HeaderUnit(head).isEmpty()) {
        bool ok = false;
        const QStringList units = tLogImport::Units();
        unit = QInputDialog::getItem(this, tr("Datei importieren"),
                                     tr("Die Datei nennt keine Einheit. In welcher Einheit sind ihre Werte?"), units,
                                     int(units.indexOf(QStringLiteral("bar"))), false, &ok);
        if (!ok)
            return;
    }
    bool ok = false;
    const QString serial = QInputDialog::getText(
        this, tr("Datei importieren"),
        tr("Seriennummer des Loggers, für das Prüfprotokoll (leer: nicht bekannt):"), QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    // Only the first 100 characters of the serial are passed on.
    if (const QString error = ImportFile(file, unit, serial.left(100)); !error.isEmpty())
        ShowMessage(this, tr("Die Datei wurde nicht importiert: %1").arg(error));
}

// Asks for export settings, then for a file or a folder, and exports the selection. Workbook with
// OneWorkbook gives OneWorkbook, workbook alone gives Workbooks, otherwise Csv. The settings are
// kept in mExportSettings, which the CSV export uses.
void TfrmArchive::AskExport()
{
    const QList<qint64> ids = SelectedIds();
    if (ids.isEmpty())
        return;
    TfrmExportSettings settings(this);
    settings.SetSeveralLogs(ids.size() > 1);
    if (settings.exec() != QDialog::Accepted)
        return;
    mExportSettings = settings.Settings();
    const bool workbook = settings.Workbook(), oneWorkbook = settings.OneWorkbook();
    const QString suffix = workbook ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    const QString filter =
        (workbook ? tr("Excel-Arbeitsmappen (*.xlsx)") : tr("CSV-Dateien (*.csv)")) + QStringLiteral(";;") +
        tr("Alle Dateien (*)");
    // One log, or several in one workbook: a file like any export; several files: a folder, each under its proposed
    // name.
    QString folder;
    QString file;
    // For one log the proposed name is built from model, serial, log number and start; several
    // logs in one workbook get "Archiv-Export" with today's ISO date. The folder is taken from the
    // chosen file's path.
    if (ids.size() == 1 || oneWorkbook) {
        const tArchiveEntry &entry = SelectedEntry();
        const QString proposed =
            ids.size() == 1
                ? ProposedLogFileName(entry.Instrument.Model, entry.Instrument.Serial, entry.LogNumber, entry.Start)
                : tr("Archiv-Export %1").arg(QDate::currentDate().toString(Qt::ISODate));
        file = QFileDialog::getSaveFileName(this, workbook ? tr("Arbeitsmappe speichern") : tr("CSV-Datei speichern"),
                                            proposed + suffix, filter);
        if (file.isEmpty())
            return;
        folder = QFileInfo(file).absolutePath();
    } else {
        folder = QFileDialog::getExistingDirectory(this, workbook ? tr("Ordner für die Arbeitsmappen wählen")
                                                                  : tr("Ordner für die CSV-Dateien wählen"),
                                                   QString(), QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        if (folder.isEmpty())
            return;
    }
    // When a folder was chosen, file is empty, so ExportSelected gets an empty file name and names
    // each file itself.
    const QString error = ExportSelected(folder, QFileInfo(file).fileName(),
                                         workbook ? (oneWorkbook ? tExport::OneWorkbook : tExport::Workbooks)
                                                  : tExport::Csv);
    if (!error.isEmpty())
        ShowMessage(this, error);
}

// Writes each selected log as CSV, as a workbook of its own, or as sheets in one shared workbook.
// A log that fails is added to the returned text and the loop goes on. Returns the failures, one
// per line, empty when all were written or when a job was already running.
QString TfrmArchive::ExportSelected(const QString &pFolder, const QString &pFileName, tExport pExport)
{
    const QList<qint64> ids = SelectedIds();
    QStringList failures;
    int written = 0;
    if (mBusy)
        return QString();
    const tWaitCursor wait;
    const QString suffix = pExport == tExport::Csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    // Several logs in one workbook: each log's values in sheets of their own, named as its file would be.
    std::unique_ptr<tWorkbookWriter> book;
    const QString bookPath = QDir(pFolder).filePath(pFileName);
    // The shared workbook is opened before the loop; if it cannot be opened, nothing is written
    // and its message is returned.
    if (pExport == tExport::OneWorkbook) {
        try {
            book = std::make_unique<tWorkbookWriter>(bookPath);
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        }
    }
    for (const qint64 id : ids) {
        try {
            std::optional<tArchivedLog> log;
            // Each log is loaded in a read job of its own, so the export runs log by log.
            Call(tArchiveAccess::Read, [&](tLogArchive &pArchive) { log = pArchive.Load(id); });
            if (!log) {
                failures << tr("Log %1: nicht mehr im Archiv (inzwischen gelöscht)").arg(id);
                continue;
            }
            const tArchiveEntry &entry = log->Entry;
            const QString proposed =
                ProposedLogFileName(entry.Instrument.Model, entry.Instrument.Serial, entry.LogNumber, entry.Start);
            // The name from the file dialog is used only for a single log: one log saved as
            // "a.csv" keeps that name, while with several logs each gets its proposed name plus
            // the suffix.
            const QString name = !pFileName.isEmpty() && ids.size() == 1 ? pFileName : proposed + suffix;
            if (log->Damaged) {
                const QString why = tArchiveTableModel::DamageText(log->Check);
                mModel->MarkDamaged(id, why);
                // For the shared workbook the proposed name without suffix identifies the log, as
                // there is no file of its own.
                failures << tr("%1: beschädigt (%2), nicht geschrieben").arg(book ? proposed : name, why);
                continue;
            }
            tLogHeaderInfo header;
            tLogValueLists lists;
            // The stored raw data are rebuilt into header and value lists, which every writer here
            // takes.
            log->Raw.Rebuild(header, lists);
            if (book) {
                // Named as the archive's command line names them, with the instrument and the log's name beside.
                book->Add(header, lists, WorkbookSourceOf(entry),
                          QStringLiteral("ID %1 %2 %3").arg(entry.Id).arg(entry.Instrument.Model, entry.LogName).trimmed());
                ++written;
                continue;
            }
            const QString path = QDir(pFolder).filePath(name);
            // The file dialog has asked already for a file chosen there.
            if (pFileName.isEmpty() && QFileInfo::exists(path)
                && !AskYesNo(this, tr("%1 existiert bereits.\nSoll die Datei ersetzt werden?").arg(name), false))
                continue;
            // CSV takes the settings chosen in the dialog; a single workbook takes header and
            // source instead.
            if (pExport == tExport::Csv)
                tCsvWriter::Export(path, lists, mExportSettings);
            else
                tWorkbookWriter::Export(path, header, lists, WorkbookSourceOf(entry));
            ++written;
        } catch (const std::exception &error) {
            failures << QString::fromUtf8(error.what());
        }
    }
    if (book) {
        // A workbook that cannot be written whole is none: the logs in it count as not written.
        try {
            // Commit is skipped when no log was added, so an empty workbook is not written.
            if (written > 0)
                book->Commit();
        } catch (const std::exception &error) {
            failures << QString::fromUtf8(error.what());
            written = 0;
        }
        book.reset();
        mStatus->setText(tr("%1 Logs in die Arbeitsmappe %2 geschrieben").arg(written).arg(QDir::toNativeSeparators(bookPath)));
    } else if (pExport == tExport::Workbooks) {
        mStatus->setText(tr("Arbeitsmappen geschrieben: %1, im Ordner %2").arg(written).arg(QDir::toNativeSeparators(pFolder)));
    } else {
        mStatus->setText(tr("CSV-Dateien geschrieben: %1, im Ordner %2").arg(written).arg(QDir::toNativeSeparators(pFolder)));
    }
    return failures.join(QLatin1Char('\n'));
}

// Deletes the selected logs after a question, a reason and, for logs still within retention, a
// second question. Any cancel or empty reason stops it with nothing deleted.
void TfrmArchive::DeleteSelected()
{
    const QList<qint64> ids = SelectedIds();
    if (ids.isEmpty() || mLocation.Kind == tArchiveLocation::Off || mBusy)
        return;
    // The question names what goes: the log, or the first few of several.
    QStringList named;
    for (const QModelIndex &index : mTable->selectionModel()->selectedRows()) {
        // At most five logs are named: with eight selected, five lines follow and then "… und 3
        // weitere".
        if (named.size() == 5) {
            named << tr("… und %1 weitere").arg(ids.size() - 5);
            break;
        }
        named << QStringLiteral("• ") + tArchiveTableModel::Described(mModel->Entry(mFilter->mapToSource(index).row()));
    }
    const QString question =
        (ids.size() == 1
             ? tr("%1 aus dem Archiv löschen?").arg(tArchiveTableModel::Described(SelectedEntry()))
             : tr("Diese %1 Logs aus dem Archiv löschen?").arg(ids.size()) + QStringLiteral("\n\n") +
                   named.join(QLatin1Char('\n'))) +
        QStringLiteral("\n\n") +
        tr("Gelöschte Logs verschwinden aus den Listen, bleiben aber gespeichert; das Journal hält fest, wer sie "
           "wann und warum gelöscht hat.");
    if (!AskYesNo(this, question, false))
        return;
    tDeletion deletion;
    deletion.Reason = InputText(this, tr("Löschen"), tr("Grund der Löschung (wird im Journal festgehalten):"), false)
                          .trimmed();
    if (deletion.Reason.isEmpty())
        return;
    // Records are kept five years for the authority: a deletion within them is asked a second time.
    int young = 0;
    // The retention check uses each selected log's download time; young counts the logs still
    // within the retention period, which sets the plural of the question.
    for (const QModelIndex &index : mTable->selectionModel()->selectedRows())
        if (tLogArchive::WithinRetention(mModel->Entry(mFilter->mapToSource(index).row()).DownloadedAt))
            ++young;
    if (young > 0) {
        if (!AskYesNo(this,
                      tr("%n der Logs wurde(n) vor weniger als %1 Jahren archiviert und ist/sind für die Behörde "
                         "aufzubewahren. Trotzdem löschen?",
                         nullptr, young)
                          .arg(tLogArchive::cRetentionYears),
                      false))
            return;
        // Tells the archive that the user confirmed deleting logs within retention.
        deletion.RetentionConfirmed = true;
    }
    try {
        // One write job per log, each removed from the model only after its job returned; if a
        // delete throws, the logs before it stay deleted and removed, and the rest remain.
        for (const qint64 id : ids) {
            Call(tArchiveAccess::Write, [&](tLogArchive &pArchive) { pArchive.Delete(id, deletion); });
            mModel->Remove(id);
        }
    } catch (const eException &error) {
        ShowMessage(this, error.Message());
    }
    UpdateActions();
    UpdateStatus();
}

// Assigns every selected log to one measuring point, or to none. The register is read first to
// offer every current point, labeled "site / object / point", with a name left empty where the
// object or site is not found. The proposed point comes from the first selected log.
void TfrmArchive::AssignSelected()
{
    const QList<qint64> ids = SelectedIds();
    if (ids.isEmpty() || mBusy)
        return;
    tRegister reg;
    try {
        Call(tArchiveAccess::Read, [&](tLogArchive &pArchive) { reg = tEquipmentRegister(pArchive).Read(); });
    } catch (const eException &error) {
        ShowMessage(this, error.Message());
        return;
    }
    // Every measuring point by its place, the one the first log's tag names chosen.
    QList<QPair<QString, QVariant>> choices{{tr("keine Messstelle"), qint64(0)}};
    for (const tMeasuringPoint &point : reg.Points) {
        if (!point.Row.Current())
            continue;
        const tRegisterObject *object = reg.Object(point.ObjectId);
        const tRegisterSite *site = object ? reg.Site(object->SiteId) : nullptr;
        choices.append({QStringLiteral("%1 / %2 / %3").arg(site ? site->Name : QString(), object ? object->Name : QString(),
                                                           point.Name),
                        point.Row.Root});
    }
    const tArchiveEntry &first = SelectedEntry();
    // The first log's instrument tag is used for the proposal, or its log name when the tag is
    // empty.
    const qint64 proposed = reg.ProposedPoint(first.Instrument.Tag.isEmpty() ? first.LogName : first.Instrument.Tag);
    TfrmRegisterEntry dialog(tr("Messstelle zuordnen"),
                             {{QStringLiteral("point"), tr("Messstelle"), tRegisterField::Choice, proposed, true, choices}},
                             this);
    if (!dialog.Ask())
        return;
    const qint64 point = dialog.Choice(QStringLiteral("point")).toLongLong();
    try {
        // All logs are assigned in one write job with a single register writer.
        Call(tArchiveAccess::Write, [&](tLogArchive &pArchive) {
            tEquipmentRegister writer(pArchive);
            for (const qint64 id : ids)
                writer.Assign(id, point);
        });
        mStatus->setText(tr("%n Log(s) zugeordnet", nullptr, int(ids.size())));
    } catch (const eException &error) {
        ShowMessage(this, error.Message());
    }
}

// Return, Enter and Delete act only while the table has the focus, so keys typed in the search
// field or the filters do not open or delete logs. Escape closes from anywhere.
void TfrmArchive::keyPressEvent(QKeyEvent *pEvent)
{
    if ((pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) && mTable->hasFocus()) {
        OpenSelected();
        return;
    }
    if (pEvent->key() == Qt::Key_Delete && mTable->hasFocus()) {
        DeleteSelected();
        return;
    }
    // Nothing here is unsaved: the window is a view of what the archive keeps.
    if (pEvent->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

// A language change rewrites every text of the window.
void TfrmArchive::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(pEvent);
}

// Sets every visible text from tr(), so it also serves a language change. Only the combo's first
// item is translated; the device names stay as they are.
void TfrmArchive::Retranslate()
{
    setWindowTitle(tr("Archiv"));
    mSearch->setPlaceholderText(tr("Suchen: Gerät, Seriennummer, Messstelle, Log-Name, Einheit"));
    mInstrument->setItemText(0, tr("Alle Geräte"));
    mRange->setText(tr("Archiviert vom"));
    mToLabel->setText(tr("bis"));
    mOpen->setText(tr("Öffnen"));
    mAligned->setText(tr("Auf einer Zeitachse"));
    mAligned->setToolTip(tr("Die gewählten Logs in einem Diagramm zeigen, jeder um die Uhrabweichung seines Geräts "
                            "verschoben"));
    mExport->setText(tr("Exportieren…"));
    mExport->setToolTip(tr("Die gewählten Logs als CSV-Dateien oder Excel-Arbeitsmappen speichern"));
    mDelete->setText(tr("Löschen…"));
    mImport->setText(tr("Importieren…"));
    mImport->setToolTip(tr("Die Werte eines anderen Loggers (Zeit;Druck[;Temperatur]) oder eine CSV-Datei dieses "
                           "Programms als Log ins Archiv übernehmen"));
    mAssign->setText(tr("Messstelle zuordnen…"));
    mRegister->setText(tr("Anlagenregister…"));
    mCalibrations->setText(tr("Kalibrierungen…"));
    mClose->setText(tr("Schließen"));
    // The date formats are set again along with the other texts.
    mFrom->setDisplayFormat(LocaleDatePattern());
    mTo->setDisplayFormat(LocaleDatePattern());
    // Status and journal line are built from translated text, so they are rebuilt too.
    UpdateStatus();
    ShowJournal();
    // Never so narrow that a button's words are cut (the buttons may shrink to a fixed width otherwise).
    setMinimumWidth(layout()->sizeHint().width());
}

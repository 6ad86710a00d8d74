#include "ui/logger/FrmLoggerPage.h"

#include "core/Exception.h"
#include "core/TickCounter.h"
#include "export/CsvWriter.h"
#include "hardware/protocol/LogTransferCut.h"
#include "ui/common/FrmConfigBase.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/WritePause.h"
#include "ui/logger/FrmExportSettings.h"
#include "ui/logger/LogChart.h"
#include "ui/logger/LogValueListModel.h"
#include "ui/logger/LoggerPageDevice.h"
#include "ui/common/MessageBoxes.h"
#include "ui_FrmLoggerPage.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QShortcut>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int cListColumnWidth = 110;
// Least time between two turns of the window's events during a download.
constexpr tTickCount cDownloadEventsMs = 30;

// The locale's short date pattern with a four-digit year, for the header's date fields.
QString ShortDatePattern()
{
    QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QStringLiteral("yyyy")))
        pattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return pattern;
}

// The header's single-precision numbers widened and shown with up to 15 significant digits.
QString GeneralFloat(float pValue)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(pValue), 'g', 15);
}

QDateTime HeaderDateTime(tDateTime pValue)
{
    return QDateTime(DateOf(pValue), TimeOf(pValue));
}

// Strict hours:minutes:seconds, three parts of digits and nothing else.
bool ParseDuration(const QString &pText, std::uint32_t &pHours, std::uint32_t &pMinutes, std::uint32_t &pSeconds)
{
    const QStringList parts = pText.split(u':');
    if (parts.size() < 3)
        return false;
    std::uint32_t values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const uint value = parts[i].trimmed().toUInt(&ok);
        if (!ok)
            return false;
        values[i] = value;
    }
    pHours = values[0];
    pMinutes = values[1];
    pSeconds = values[2];
    return true;
}

// Whole percent, halves to the even neighbour.
int Percent(std::uint32_t pDone, std::uint32_t pTotal)
{
    if (pTotal == 0)
        return 0;
    return qBound(0, int(std::nearbyint(double(pDone) / pTotal * 100.0)), 100);
}

// Raised from the progress report when the user cancels a download; it leaves the transfer at once.
class eDownloadCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "download cancelled"; }
};

QString MinutesSeconds(std::uint32_t pMilliseconds)
{
    const std::uint32_t s = pMilliseconds / 1000;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

TfrmLoggerPage::TfrmLoggerPage(QWidget *pParent) : QWidget(pParent), ui(std::make_unique<Ui::TfrmLoggerPage>())
{
    ui->setupUi(this);
    SetupIcons();

    mModel = new tLogValueListModel(this);
    mModel->SetLists(&mLists);
    ui->lvwLogValues->setModel(mModel);
    ui->lvwLogValues->setColumnHidden(0, true);
    ui->lvwLogValues->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    ui->lvwLogValues->horizontalHeader()->setStretchLastSection(false);
    UpdateColumnWidths();
    ui->lvwLogValues->viewport()->installEventFilter(this);
    FitHeaderLabels();
    // "Rechtsklick für Optionen": copy the selected rows, or export the log.
    ui->lvwLogValues->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->lvwLogValues->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ui->lvwLogValues, &QTableView::customContextMenuRequested, this, [this](const QPoint &pPosition) {
        QMenu menu(this);
        QAction *copy = menu.addAction(tr("Kopieren"), this, &TfrmLoggerPage::CopySelectedRows);
        copy->setEnabled(ui->lvwLogValues->selectionModel()->hasSelection());
        QAction *exportCsv = menu.addAction(tr("CSV-Export"), this, &TfrmLoggerPage::btnCSVExportClick);
        exportCsv->setEnabled(ui->btnCSVExport->isEnabled());
        menu.exec(ui->lvwLogValues->viewport()->mapToGlobal(pPosition));
    });
    auto *copyShortcut = new QShortcut(QKeySequence::Copy, ui->lvwLogValues, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyShortcut, &QShortcut::activated, this, &TfrmLoggerPage::CopySelectedRows);
    // The progress row keeps its height while no download runs, so nothing below it moves when one starts; the
    // last download's outcome is told in it.
    ui->pnlLogDownloadTime->setMinimumHeight(
        std::max({ui->pgbLogDownloadStatus->minimumHeight(), ui->btnCancelLogDownload->sizeHint().height(),
                  fontMetrics().height() + 4}));
    ui->lblLogDownloadResttime->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Verbleibend: %1").arg(QStringLiteral("000:00"))) + 8);
    ui->btnCancelLogDownload->setIcon(QIcon(QStringLiteral(":/images/Cancel_VELKblue")));
    connect(ui->btnCancelLogDownload, &QPushButton::clicked, this, &TfrmLoggerPage::CancelDownload);
    mDownloadMessage = new QLabel(ui->pnlLogDownloadTime);
    mDownloadMessage->setObjectName(QStringLiteral("lblLogDownloadMessage"));
    mDownloadMessage->setWordWrap(false);
    ui->lytLogDownloadTime->insertWidget(ui->lytLogDownloadTime->indexOf(ui->btnCancelLogDownload) + 1,
                                         mDownloadMessage, 1);
    mDownloadMessage->hide();
    // Bar, time, time left and the cancel button share the width of the value area at the window's least size: the
    // bar takes what the others leave, down to the room of its percentage.
    ui->lytLogDownloadTime->setSpacing(4);
    ui->lytLogDownloadTime->setStretchFactor(ui->pgbLogDownloadStatus, 1);
    ui->pgbLogDownloadStatus->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 24);

    // "Aktualisieren": the button and F5 read the page again.
    ui->btnRefreshLogger->setIcon(QIcon(QStringLiteral(":/images/Refresh_VELKblue_outline")));
    connect(ui->btnRefreshLogger, &QToolButton::clicked, this, &TfrmLoggerPage::ReadLoggerPage);
    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, &TfrmLoggerPage::ReadLoggerPage);

    // A date of 0 in a header (a field the instrument left empty) shows as an empty field, not as 30.12.1899.
    for (QDateTimeEdit *edit : {static_cast<QDateTimeEdit *>(ui->dtpLogHeaderStart),
                                static_cast<QDateTimeEdit *>(ui->dtpLogHeaderStop),
                                static_cast<QDateTimeEdit *>(ui->dtpLogHeaderCalDate)}) {
        edit->setMinimumDateTime(HeaderDateTime(0));
        edit->setSpecialValueText(QStringLiteral(" "));
    }

    // The percentage labels sit inside their bars.
    for (QProgressBar *bar : {ui->pgbLogMemoryUsage, ui->pgbLogDownloadStatus})
        bar->installEventFilter(this);
    for (QLabel *label : {ui->lblLogMemoryUsage, ui->lblLogDownloadStatus})
        label->setStyleSheet(QStringLiteral("QLabel { background-color: rgba(255, 255, 255, 220); color: black; "
                                            "border-radius: 3px; }"));
    // The two edits that write to the instrument turn red at the first key press, like every such edit.
    new tPendingEdit(ui->edtLogInterval, [this] { edtLogIntervalExit(); });
    new tPendingEdit(ui->edtLogDuration, [this] { edtLogDurationExit(); });
    ui->edtLogInterval->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")),
                                                                     ui->edtLogInterval));
    ui->dtpLogAutostartTime->installEventFilter(this);

    connect(ui->btnLogStart, &QToolButton::clicked, this, &TfrmLoggerPage::btnLogStartClick);
    connect(ui->btnLogStop, &QToolButton::clicked, this, &TfrmLoggerPage::btnLogStopClick);
    connect(ui->btnDeleteLastLog, &QToolButton::clicked, this, &TfrmLoggerPage::btnDeleteLastLogClick);
    connect(ui->btnDeleteAllLogs, &QToolButton::clicked, this, &TfrmLoggerPage::btnDeleteAllLogsClick);
    connect(ui->btnCSVExport, &QToolButton::clicked, this, &TfrmLoggerPage::btnCSVExportClick);
    connect(ui->dtpLogAutostartTime, &QTimeEdit::timeChanged, this, [this] { mDateTimeChanged = true; });
    // Only the user's choice downloads; filling the list from a page reading does not.
    connect(ui->cmbLogSelection, &QComboBox::activated, this, &TfrmLoggerPage::cmbLogSelectionChange);
    ConnectCheckBoxes(true);

    ui->btnCSVExport->setEnabled(false);
    ui->pgbLogDownloadStatus->hide();
    ui->lblLogDownloadTime->clear();
    ui->lblLogDownloadResttime->clear();
    ui->btnCancelLogDownload->hide();
    ClearHeaderFields();
    RetranslateDynamic();
}

TfrmLoggerPage::~TfrmLoggerPage() = default;

void TfrmLoggerPage::SetupIcons()
{
    ui->btnLogStart->setIcon(QIcon(QStringLiteral(":/images/Recorder_Play_VELKblue")));
    ui->btnLogStop->setIcon(QIcon(QStringLiteral(":/images/Recorder_Stop_VELKblue")));
    ui->btnDeleteLastLog->setIcon(QIcon(QStringLiteral(":/images/Dustbin_Redo_Dustbin")));
    ui->btnDeleteAllLogs->setIcon(QIcon(QStringLiteral(":/images/Dustbin_VELKblue_filled")));
    ui->btnCSVExport->setIcon(QIcon(QStringLiteral(":/images/Download_VELKblue_outline")));
}

void TfrmLoggerPage::SetDevice(iLoggerPageDevice *pDevice)
{
    mDevice = pDevice;
    RetranslateDynamic();
}

void TfrmLoggerPage::ConnectCheckBoxes(bool pConnect)
{
    if (pConnect) {
        connect(ui->chkLogDuration, &QCheckBox::clicked, this, &TfrmLoggerPage::chkLogDurationClick);
        connect(ui->chkLogAutoStart, &QCheckBox::clicked, this, &TfrmLoggerPage::chkLogAutoStartClick);
    } else {
        disconnect(ui->chkLogDuration, &QCheckBox::clicked, this, &TfrmLoggerPage::chkLogDurationClick);
        disconnect(ui->chkLogAutoStart, &QCheckBox::clicked, this, &TfrmLoggerPage::chkLogAutoStartClick);
    }
}

namespace
{
// Detaches the check boxes' handlers while the page sets their states itself, and attaches them again.
class tCheckBoxesDetached
{
public:
    explicit tCheckBoxesDetached(std::function<void(bool)> pConnect) : mConnect(std::move(pConnect)) { mConnect(false); }
    ~tCheckBoxesDetached() { mConnect(true); }
    tCheckBoxesDetached(const tCheckBoxesDetached &) = delete;
    tCheckBoxesDetached &operator=(const tCheckBoxesDetached &) = delete;

private:
    std::function<void(bool)> mConnect;
};

class tBusy
{
public:
    explicit tBusy(std::function<void(bool)> pSetBusy) : mSetBusy(std::move(pSetBusy)) { mSetBusy(true); }
    ~tBusy() { mSetBusy(false); }
    tBusy(const tBusy &) = delete;
    tBusy &operator=(const tBusy &) = delete;

private:
    std::function<void(bool)> mSetBusy;
};
} // namespace

void TfrmLoggerPage::SetBusy(bool pBusy)
{
    mBusyDepth += pBusy ? 1 : -1;
    // Everything that sends a command is locked; the progress row (with its cancel button) stays usable.
    const auto lock = [this](bool pEnabled) {
        for (QWidget *widget : {static_cast<QWidget *>(ui->grpLogInfo), static_cast<QWidget *>(ui->grpLogSettings),
                                static_cast<QWidget *>(ui->lblLogSelection), static_cast<QWidget *>(ui->cmbLogSelection),
                                static_cast<QWidget *>(ui->btnCSVExport), static_cast<QWidget *>(ui->scrbxLogData),
                                static_cast<QWidget *>(ui->tabLogValues)})
            widget->setEnabled(pEnabled && (widget != ui->btnCSVExport || mShownLogNumber > 0));
    };
    if (pBusy && mBusyDepth == 1) {
        lock(false);
        emit BusyChanged(true);
    } else if (!pBusy && mBusyDepth == 0) {
        lock(true);
        emit BusyChanged(false);
    }
}

void TfrmLoggerPage::ReadLoggerPage()
{
    if (!mDevice || mBusyDepth > 0)
        return;
    const int step = TfrmConfigBase::StatusStep(3);
    {
        tBusy busy([this](bool pBusy) { SetBusy(pBusy); });
        const bool tesmo = mDevice->Family() == tLoggerFamily::Tesmo;

        // Log count and the selection list; the chosen number stays chosen while it exists.
        const QString remembered = ui->cmbLogSelection->currentText();
        ui->cmbLogSelection->clear();
        try {
            const int count = mDevice->GetLogCount();
            ui->edtLogCount->setText(QString::number(count));
            for (int i = 1; i <= count; ++i)
                ui->cmbLogSelection->addItem(QString::number(i));
            // The shown log is no longer stored (deleted here or on the instrument): its rows are not shown as
            // if they were.
            if (mShownLogNumber > count)
                ClearShownLog();
        } catch (const std::exception &) {
            ui->edtLogCount->setText(tesmo ? QStringLiteral("0") : QString());
        }
        ui->cmbLogSelection->setCurrentIndex(ui->cmbLogSelection->findText(remembered));
        emit StatusChanged(true, step);

        int usage = 0;
        try {
            usage = qBound(0, mDevice->GetLogMemoryUsage(), 100);
        } catch (const std::exception &) {
            usage = 0;
        }
        ShowPercent(ui->pgbLogMemoryUsage, ui->lblLogMemoryUsage, usage);
        emit StatusChanged(true, 2 * step);

        {
            tCheckBoxesDetached detached([this](bool pConnect) { ConnectCheckBoxes(pConnect); });
            bool running = false, durationOn = false, autoStartOn = false;
            int interval = 0, hours = 0, minutes = 0, seconds = 0;
            tDateTime autoStart = 0;
            try {
                mDevice->GetLogSettings(running, interval, durationOn, autoStartOn, hours, minutes, seconds,
                                        autoStart);
                ui->btnLogStart->setEnabled(!running);
                ui->btnLogStop->setEnabled(running);
                ui->chkLogDuration->setChecked(durationOn);
                ui->chkLogAutoStart->setChecked(autoStartOn);
                ui->dtpLogAutostartTime->setTime(TimeOf(autoStart));
                const bool zeroDuration = hours == 0 && minutes == 0 && seconds == 0;
                ui->edtLogInterval->setText(tesmo && interval == 0 ? QString() : QString::number(interval));
                ui->edtLogDuration->setText(tesmo && zeroDuration
                                                ? QString()
                                                : QString::asprintf("%.4u:%.2u:%.2u", unsigned(hours),
                                                                    unsigned(minutes), unsigned(seconds)));
            } catch (const std::exception &) {
                ui->btnLogStart->setEnabled(true);
                ui->btnLogStop->setEnabled(false);
                ui->chkLogDuration->setChecked(false);
                ui->chkLogAutoStart->setChecked(false);
                ui->dtpLogAutostartTime->setTime(QTime(0, 0));
                if (!tesmo) {
                    ui->edtLogInterval->clear();
                    ui->edtLogDuration->clear();
                }
            }
            // The picker was set by the program, not by the user.
            mDateTimeChanged = false;
            tPendingEdit::Of(ui->edtLogInterval)->SetPending(false);
            tPendingEdit::Of(ui->edtLogDuration)->SetPending(false);
        }
        emit StatusChanged(true, 3 * step);
    }
    emit StatusChanged(false, 0);
}

void TfrmLoggerPage::btnLogStartClick()
{
    if (!mDevice)
        return;
    try {
        mDevice->StartLog();
        ui->btnLogStart->setEnabled(false);
        ui->btnLogStop->setEnabled(true);
    } catch (const std::exception &e) {
        ShowMessage(this, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
    }
}

void TfrmLoggerPage::btnLogStopClick()
{
    if (!mDevice)
        return;
    try {
        mDevice->StopLog();
    } catch (const std::exception &e) {
        ShowMessage(this, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
        return;
    }
    if (mDevice->Family() == tLoggerFamily::Tesmo) {
        // A Tesmo closes its log after the answer; the page is read once it has. The page stays busy meanwhile,
        // but the window is not frozen.
        SetBusy(true);
        QTimer::singleShot(500, this, [this] {
            SetBusy(false);
            ReadLoggerPage();
        });
    } else {
        ui->btnLogStop->setEnabled(false);
        ui->btnLogStart->setEnabled(true);
        ReadLoggerPage();
    }
}

void TfrmLoggerPage::btnDeleteLastLogClick()
{
    if (!mDevice || !AskYesNo(this, tr("Letzten Log löschen?"), false))
        return;
    const int lastLog = ui->cmbLogSelection->count();
    try {
        mDevice->ClearLastLog();
    } catch (const std::exception &e) {
        ShowMessage(this, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
        return;
    }
    // The shown log was the last one: it is gone, and so is what the page showed of it.
    if (mShownLogNumber > 0 && mShownLogNumber >= lastLog)
        ClearShownLog();
    ReadLoggerPage();
}

void TfrmLoggerPage::btnDeleteAllLogsClick()
{
    if (!mDevice || !AskYesNo(this, tr("Alle Logs löschen?"), false))
        return;
    try {
        mDevice->ClearAllLogs();
    } catch (const std::exception &e) {
        ShowMessage(this, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
        return;
    }
    ClearShownLog();
    ReadLoggerPage();
}

void TfrmLoggerPage::edtLogIntervalExit()
{
    if (!mDevice)
        return;
    bool ok = false;
    const uint value = ui->edtLogInterval->text().toUInt(&ok);
    if (!ok)
        return;
    // A failed write leaves the box red: the value is not in the instrument.
    tPendingEdit::Of(ui->edtLogInterval)->Commit([&] {
        mDevice->SetLogInterval(value);
        WaitAfterWrite();
    });
}

void TfrmLoggerPage::edtLogDurationExit()
{
    if (!mDevice)
        return;
    std::uint32_t hours, minutes, seconds;
    if (!ParseDuration(ui->edtLogDuration->text(), hours, minutes, seconds))
        return;
    tPendingEdit::Of(ui->edtLogDuration)->Commit([&] {
        mDevice->SetLogDuration(ui->chkLogDuration->isChecked(), hours, minutes, seconds);
        WaitAfterWrite();
    });
}

void TfrmLoggerPage::chkLogDurationClick()
{
    if (!mDevice)
        return;
    tCheckBoxesDetached detached([this](bool pConnect) { ConnectCheckBoxes(pConnect); });
    std::uint32_t hours, minutes, seconds;
    bool written = false;
    if (ParseDuration(ui->edtLogDuration->text(), hours, minutes, seconds)) {
        try {
            mDevice->SetLogDuration(ui->chkLogDuration->isChecked(), hours, minutes, seconds);
            WaitAfterWrite();
            written = true;
        } catch (const std::exception &) {
        }
    }
    if (!written)
        ui->chkLogDuration->setChecked(false);
}

void TfrmLoggerPage::chkLogAutoStartClick()
{
    if (!mDevice)
        return;
    tCheckBoxesDetached detached([this](bool pConnect) { ConnectCheckBoxes(pConnect); });
    try {
        mDevice->SetLogAutoStartTime(ui->chkLogAutoStart->isChecked(),
                                     EncodeTime(ui->dtpLogAutostartTime->time().hour(),
                                                ui->dtpLogAutostartTime->time().minute(), 0, 0));
        WaitAfterWrite();
    } catch (const std::exception &) {
        ui->chkLogAutoStart->setChecked(false);
    }
}

void TfrmLoggerPage::dtpLogAutostartTimeExit()
{
    if (!mDevice || !mDateTimeChanged)
        return;
    try {
        mDevice->SetLogAutoStartTime(ui->chkLogAutoStart->isChecked(),
                                     EncodeTime(ui->dtpLogAutostartTime->time().hour(),
                                                ui->dtpLogAutostartTime->time().minute(), 0, 0));
        mDateTimeChanged = false;
    } catch (const std::exception &e) {
        ShowMessage(this, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
    }
}

bool TfrmLoggerPage::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Close:
        // The download or the export runs inside this call stack: the window must not go away under it. A download
        // that can be cancelled is, when the user confirms, and the window closes once it has stopped.
        if ((mDownloading || mExporting) && pWatched == window()) {
            pEvent->ignore();
            if (mDownloading && !mCloseAfterDownload && mDevice && mDevice->CanCancelDownload() &&
                AskYesNo(this, tr("Soll der laufende Transfer wirklich abgebrochen werden?"), false)) {
                mCloseAfterDownload = true;
                mCancelRequested = true;
            }
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(pEvent);
        if ((mDownloading || mExporting) && pWatched == window() && key->key() == Qt::Key_Escape)
            return true;
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            break;
        if (pWatched == ui->dtpLogAutostartTime) {
            dtpLogAutostartTimeExit();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        if (pWatched == ui->dtpLogAutostartTime)
            dtpLogAutostartTimeExit();
        break;
    case QEvent::Resize:
        if (pWatched == ui->pgbLogMemoryUsage)
            PlacePercentLabel(ui->pgbLogMemoryUsage, ui->lblLogMemoryUsage);
        else if (pWatched == ui->pgbLogDownloadStatus)
            PlacePercentLabel(ui->pgbLogDownloadStatus, ui->lblLogDownloadStatus);
        else if (pWatched == ui->lvwLogValues->viewport())
            UpdateColumnWidths();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void TfrmLoggerPage::FitHeaderLabels()
{
    // The two long labels of the user-defined unit wrap to the width of the others, and the header fields take no
    // more than they need: every pixel more goes to the value list, whose date and time column is wide.
    QLabel *const wrapped[] = {ui->lblLogHeaderCustomUnitFactor, ui->lblLogHeaderCustomUnitName};
    int width = 0;
    for (QLabel *label : ui->scrbxLogDataContents->findChildren<QLabel *>())
        if (std::find(std::begin(wrapped), std::end(wrapped), label) == std::end(wrapped))
            width = std::max(width, label->sizeHint().width());
    for (QLabel *label : wrapped) {
        label->setWordWrap(true);
        label->setMaximumWidth(width);
    }
    // The boxes are as wide as a date and time needs.
    int boxes = 0;
    for (QDateTimeEdit *edit : ui->scrbxLogDataContents->findChildren<QDateTimeEdit *>())
        boxes = std::max(boxes, edit->minimumSizeHint().width());
    for (QWidget *box : ui->scrbxLogDataContents->findChildren<QAbstractSpinBox *>())
        box->setMaximumWidth(boxes);
    for (QWidget *box : ui->scrbxLogDataContents->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        box->setMaximumWidth(boxes);
    ui->scrbxLogDataContents->adjustSize();
    ui->scrbxLogData->setFixedWidth(ui->scrbxLogDataContents->sizeHint().width() +
                                    ui->scrbxLogData->verticalScrollBar()->sizeHint().width());
}

void TfrmLoggerPage::UpdateColumnWidths()
{
    // The values take what their captions need, the time column the rest, but never less than its text needs: a
    // date and time cut to "04.03.2026 08:…" says nothing, so a narrow list scrolls sideways instead.
    QTableView *list = ui->lvwLogValues;
    QHeaderView *header = list->horizontalHeader();
    const int padding = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list) + 8;
    const int values = cListColumnWidth * 3 / 4;
    for (const int column : {2, 3})
        list->setColumnWidth(column, std::max(values, header->sectionSizeHint(column)));
    int time = cListColumnWidth;
    if (mModel->rowCount() > 0)
        time = std::max(time, list->fontMetrics().horizontalAdvance(mModel->CellText(0, 1)) + padding);
    const int rest = list->viewport()->width() - list->columnWidth(2) - list->columnWidth(3);
    list->setColumnWidth(1, std::max(time, rest));
}

void TfrmLoggerPage::ClearHeaderFields()
{
    for (QLineEdit *edit : ui->scrbxLogDataContents->findChildren<QLineEdit *>())
        edit->clear();
    const QDateTime zero = HeaderDateTime(0);
    ui->dtpLogHeaderStart->setDateTime(zero);
    ui->dtpLogHeaderStop->setDateTime(zero);
    ui->dtpLogHeaderCalDate->setDate(zero.date());
}

void TfrmLoggerPage::ShowHeaderFields(const tLogHeaderInfo &pHeader)
{
    const tLogHeaderInfo &h = pHeader;
    ui->dtpLogHeaderStart->setDateTime(HeaderDateTime(h.TimestampStart));
    ui->dtpLogHeaderStop->setDateTime(HeaderDateTime(h.TimestampStop));
    ui->edtLogHeaderValueCount->setText(QString::number(h.ValueCount));
    ui->edtLogHeaderErrorCode->setText(QString::number(h.Errorcode));
    ui->edtLogHeaderSerial->setText(h.Serial);
    ui->dtpLogHeaderCalDate->setDate(DateOf(h.CalDate));
    ui->edtLogHeaderTareValue->setText(GeneralFloat(h.TareValue));
    ui->edtLogHeaderDensityValue->setText(GeneralFloat(h.DensityValue));
    ui->edtLogHeaderZeroValue->setText(GeneralFloat(h.ZeroValue));
    ui->edtLogHeaderInterval->setText(QString::number(h.Interval));
    ui->edtLogHeaderSamplerate->setText(h.SampleRateName);
    ui->edtLogHeaderPresUnit->setText(h.PressureUnitName);
    ui->edtLogHeaderTempUnit->setText(h.TemperatureUnitName);
    ui->edtLogHeaderMeasurand->setText(h.MeasurandName);
    ui->edtLogHeaderCustomUnitFactor->setText(GeneralFloat(h.CustomUnitFactorToBar));
    ui->edtLogHeaderCustomUnitName->setText(h.CustomUnitName);
    ui->edtLogHeaderName->setText(h.Name);
}

void TfrmLoggerPage::ClearShownLog()
{
    mShownLogNumber = 0;
    mHasDownloaded = false;
    mLogHeader = tLogHeaderInfo();
    ClearHeaderFields();
    mModel->SetRowCount(0);
    mLists.Clear();
    ui->chtLogValues->Clear();
    ui->btnCSVExport->setEnabled(false);
    ShowDownloadMessage(QString());
    ShowValues();
}

void TfrmLoggerPage::ShowDownloadMessage(const QString &pText)
{
    mDownloadMessage->setText(pText);
    mDownloadMessage->setToolTip(pText);
    mDownloadMessage->setVisible(!pText.isEmpty());
}

void TfrmLoggerPage::ShowPercent(QProgressBar *pBar, QLabel *pLabel, int pPercent)
{
    pBar->setValue(pPercent);
    // A bar that shows no text of its own was seen to leave a changed value unpainted on screen under the style
    // sheet (the percentage beside it changed, the fill did not): the fill is asked for anew.
    pBar->update();
    pLabel->setText(QStringLiteral("%1%").arg(pPercent));
    PlacePercentLabel(pBar, pLabel);
}

void TfrmLoggerPage::PlacePercentLabel(QWidget *pBar, QWidget *pLabel)
{
    // The percentage sits in the middle of its bar on a light plate of its own, so it reads the same over the
    // filled and the empty part.
    const QSize size = pLabel->sizeHint() + QSize(10, 0);
    const int height = std::min(pBar->height() - 2, size.height());
    pLabel->setGeometry((pBar->width() - size.width()) / 2, (pBar->height() - height) / 2, size.width(), height);
}

void TfrmLoggerPage::CancelDownload()
{
    if (mDownloading)
        mCancelRequested = true;
}

void TfrmLoggerPage::ShowValues()
{
    const QString pressure = tr("Druck");
    const QString temperature = tr("Temperatur");
    if (!mHasDownloaded) {
        mModel->SetCaptions(pressure, temperature);
        return;
    }
    mModel->SetCaptions(pressure + QStringLiteral(" / ") + mLists.PressureCaption,
                        temperature + QStringLiteral(" / ") + mLists.TemperatureUnitName);
}

void TfrmLoggerPage::OnDownloadProgress(std::uint32_t pDone, std::uint32_t pTotal)
{
    const int percent = Percent(pDone, pTotal);
    ShowPercent(ui->pgbLogDownloadStatus, ui->lblLogDownloadStatus, percent);
    const tTickCount now = GetTickCount32();
    if (mDevice && mDevice->Family() != tLoggerFamily::Tesmo) {
        const tTickCount elapsed = TicksBetween(mStartTimeLogDownload, now);
        ui->lblLogDownloadTime->setText(tr("Zeit: %1").arg(MinutesSeconds(elapsed)));
        if (percent >= 5 && pDone > 0 && TicksBetween(mLastUpdateResttime, now) > 100) {
            const double remaining = std::nearbyint(double(elapsed) * (double(pTotal) - pDone) / pDone);
            ui->lblLogDownloadResttime->setText(
                tr("Verbleibend: %1").arg(MinutesSeconds(std::uint32_t(qBound(0.0, remaining, 4.0e9)))));
            mLastUpdateResttime = now;
        }
    }
    // The transfer runs on this thread: let the bar repaint and the window answer meanwhile (the cancel button
    // among it), some 30 times a second: a fast line reports far more often than anyone can see, and every turn
    // costs a repaint.
    if (TicksBetween(mLastDownloadEvents, now) >= cDownloadEventsMs || pDone >= pTotal) {
        mLastDownloadEvents = now;
        QCoreApplication::processEvents();
    }
    if (mCancelRequested)
        throw eDownloadCancelled();
}

void TfrmLoggerPage::cmbLogSelectionChange()
{
    if (!mDevice || mBusyDepth > 0)
        return;
    if (ui->cmbLogSelection->currentIndex() < 0) {
        ClearShownLog();
        return;
    }
    const int number = ui->cmbLogSelection->currentText().toInt();
    const bool cancellable = mDevice->CanCancelDownload();

    QWidget *window = this->window();
    mCancelRequested = false;
    tBusy busy([this, window, cancellable](bool pBusy) {
        mDownloading = pBusy;
        SetBusy(pBusy);
        if (pBusy) {
            window->installEventFilter(this);
            ui->pgbLogDownloadStatus->setValue(0);
            if (mDevice->Family() != tLoggerFamily::Tesmo)
                ui->lblLogDownloadStatus->clear();
            ui->lblLogDownloadTime->clear();
            ui->lblLogDownloadResttime->clear();
            ShowDownloadMessage(QString());
            ui->pgbLogDownloadStatus->show();
            ui->btnCancelLogDownload->setVisible(cancellable);
            ui->btnCSVExport->setEnabled(false);
        } else {
            window->removeEventFilter(this);
            if (mCloseAfterDownload) {
                mCloseAfterDownload = false;
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            }
            ui->pgbLogDownloadStatus->hide();
            ui->btnCancelLogDownload->hide();
            ui->lblLogDownloadTime->clear();
            ui->lblLogDownloadResttime->clear();
            // Only a complete log can be exported.
            ui->btnCSVExport->setEnabled(mShownLogNumber > 0);
        }
    });

    // The new log is read into lists of its own; what the page shows changes only when it has come completely.
    tLogHeaderInfo header;
    try {
        mDevice->GetLogHeader(number, header);
    } catch (const std::exception &e) {
        // Without its header a log's values would be read with the unit, interval and date of another log.
        ClearShownLog();
        ShowDownloadMessage(tr("Log %1 nicht geladen: Header nicht lesbar").arg(number));
        ShowMessage(this, tr("Fehler beim Auslesen des Log-Headers") + u'\n' + ExceptionMessage(e));
        return;
    }
    ShowHeaderFields(header);

    tLogValueLists lists;
    try {
        mStartTimeLogDownload = GetTickCount32();
        mLastUpdateResttime = 0;
        mLastDownloadEvents = mStartTimeLogDownload;
        mDevice->GetLogValues(number, lists,
                              [this](std::uint32_t pDone, std::uint32_t pTotal) { OnDownloadProgress(pDone, pTotal); });
    } catch (const eDownloadCancelled &) {
        // The log shown before stays, with its header and its number in the choice.
        if (mShownLogNumber > 0)
            ShowHeaderFields(mLogHeader);
        else
            ClearHeaderFields();
        ui->cmbLogSelection->setCurrentIndex(
            mShownLogNumber > 0 ? ui->cmbLogSelection->findText(QString::number(mShownLogNumber)) : -1);
        ShowDownloadMessage(mShownLogNumber > 0
                                ? tr("Download von Log %1 abgebrochen; Log %2 wird weiter gezeigt.").arg(number).arg(mShownLogNumber)
                                : tr("Download von Log %1 abgebrochen.").arg(number));
        return;
    } catch (const std::exception &e) {
        ClearShownLog();
        ShowDownloadMessage(tr("Log %1 nicht geladen.").arg(number));
        QString text = ExceptionMessage(e);
        if (const iLogTransferCut *cut = AsLogTransferCut(e)) {
            const QString what =
                cut->LinkLost()
                    ? tr("Verbindung zum Gerät unterbrochen nach %1 von %2 Werten.")
                    : tr("Zeitüberschreitung: das Gerät hat nach %1 von %2 Werten nicht mehr geantwortet.");
            text = what.arg(QLocale().toString(cut->ReceivedValues()), QLocale().toString(cut->ExpectedValues()));
        }
        ShowMessage(this, tr("Fehler beim Auslesen der Log-Werte") + u'\n' + text);
        return;
    }

    // Complete: this log is shown from now on.
    mModel->SetRowCount(0);
    mLogHeader = header;
    mLists = std::move(lists);
    mShownLogNumber = number;
    mHasDownloaded = true;
    mModel->SetRowCount(mLists.RowCount());
    ShowValues();
    UpdateColumnWidths();
    ui->lvwLogValues->scrollToTop();
    ui->chtLogValues->SetLists(&mLists, tr("Druck") + QStringLiteral(" / ") + mLists.PressureCaption,
                               tr("Temperatur") + QStringLiteral(" / ") + mLists.TemperatureUnitName);
}

bool TfrmLoggerPage::ExportCsv(const QString &pFileName, const tCsvExportSettings &pSettings, QString &pError)
{
    // A large log takes a moment to write: the rows go to the file on a thread of their own while the window
    // stays alive and shows the percentage in the download's bar. The page is busy meanwhile, so the lists cannot
    // change under the writer, and the window cannot close.
    QWidget *window = this->window();
    tBusy busy([this, window](bool pBusy) {
        SetBusy(pBusy);
        mExporting = pBusy;
        if (pBusy) {
            window->installEventFilter(this);
            ui->pgbLogDownloadStatus->setValue(0);
            ui->lblLogDownloadStatus->setText(QStringLiteral("0%"));
            ui->lblLogDownloadTime->clear();
            ui->lblLogDownloadResttime->clear();
        } else {
            window->removeEventFilter(this);
            ui->pgbLogDownloadStatus->hide();
        }
    });
    // The bar shows only when the export takes longer than a blink; its row keeps its place either way.
    QTimer showBar;
    showBar.setSingleShot(true);
    connect(&showBar, &QTimer::timeout, ui->pgbLogDownloadStatus, &QWidget::show);
    showBar.start(250);

    const QLocale locale;
    bool failed = false;
    int shownPercent = 0;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        try {
            tCsvWriter::Export(pFileName, mLists, pSettings, locale, [&](qsizetype pDone, qsizetype pRows) {
                const int percent = int(pDone * 100 / std::max<qsizetype>(pRows, 1));
                if (percent == shownPercent)
                    return;
                shownPercent = percent;
                QMetaObject::invokeMethod(
                    this,
                    [this, percent] {
                        ShowPercent(ui->pgbLogDownloadStatus, ui->lblLogDownloadStatus, percent);
                        emit ExportProgress(percent);
                    },
                    Qt::QueuedConnection);
            });
        } catch (const std::exception &e) {
            failed = true;
            pError = ExceptionMessage(e);
        }
    }));
    QEventLoop loop;
    // Queued after the last progress: the bar has shown it when the loop ends.
    connect(writer.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    writer->start();
    loop.exec();
    writer->wait();
    return !failed;
}

void TfrmLoggerPage::btnCSVExportClick()
{
    tCsvExportSettings settings;
    {
        TfrmExportSettings dialog(this);
        dialog.SetRelativeTime(mLists.RelativeTime);
        if (dialog.exec() != QDialog::Accepted)
            return;
        settings = dialog.Settings();
    }

    QFileDialog dlgExport(this);
    dlgExport.setAcceptMode(QFileDialog::AcceptSave);
    dlgExport.setFileMode(QFileDialog::AnyFile);
    dlgExport.setDefaultSuffix(QStringLiteral("csv"));
    dlgExport.setNameFilter(QStringLiteral("csv-Files (*.csv)"));
    // The question about an existing file is our own, so it speaks the program's language.
    dlgExport.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dlgExport.setSizeGripEnabled(true);
    dlgExport.selectFile(QStringLiteral("Log ") + ui->cmbLogSelection->currentText());
    QString fileName;
    for (;;) {
        if (dlgExport.exec() != QDialog::Accepted || dlgExport.selectedFiles().isEmpty())
            return;
        fileName = dlgExport.selectedFiles().constFirst();
        if (!QFileInfo::exists(fileName) ||
            AskYesNo(this, tr("%1 existiert bereits.\nSoll die Datei ersetzt werden?").arg(QFileInfo(fileName).fileName()),
                     false))
            break;
    }

    QString error;
    if (!ExportCsv(fileName, settings, error))
        ShowMessage(this, error);
}

void TfrmLoggerPage::CopySelectedRows()
{
    // Rows as the list shows them, tab-separated, for a spreadsheet or a report.
    QModelIndexList rows = ui->lvwLogValues->selectionModel()->selectedRows(1);
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QString text;
    for (const QModelIndex &row : rows) {
        for (int column = 1; column <= 3; ++column) {
            text += mModel->CellText(row.row(), column);
            text += column < 3 ? u'\t' : u'\n';
        }
    }
    QGuiApplication::clipboard()->setText(text);
}

void TfrmLoggerPage::RetranslateDynamic()
{
    const QString date = ShortDatePattern();
    ui->dtpLogHeaderCalDate->setDisplayFormat(date);
    ui->dtpLogHeaderStart->setDisplayFormat(date + QStringLiteral(" HH:mm:ss"));
    ui->dtpLogHeaderStop->setDisplayFormat(date + QStringLiteral(" HH:mm:ss"));
    const bool vorla = mDevice && mDevice->Family() != tLoggerFamily::Tesmo;
    ui->lblLogHeaderName->setText(vorla ? tr("Messstellen-Nr.") : tr("Log-Name"));
    for (QWidget *widget : {static_cast<QWidget *>(ui->lblLogHeaderStart), static_cast<QWidget *>(ui->dtpLogHeaderStart),
                            static_cast<QWidget *>(ui->lblLogHeaderStop), static_cast<QWidget *>(ui->dtpLogHeaderStop)})
        widget->setVisible(vorla);
    ui->lblLogDownloadTime->setVisible(vorla);
    ui->lblLogDownloadResttime->setVisible(vorla);
    ShowValues();
    if (mHasDownloaded)
        ui->chtLogValues->SetLists(&mLists, tr("Druck") + QStringLiteral(" / ") + mLists.PressureCaption,
                                   tr("Temperatur") + QStringLiteral(" / ") + mLists.TemperatureUnitName);
}

void TfrmLoggerPage::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        RetranslateDynamic();
        FitHeaderLabels();
    } else if (pEvent->type() == QEvent::LocaleChange) {
        mModel->LocaleChanged();
        RetranslateDynamic();
    }
    QWidget::changeEvent(pEvent);
}

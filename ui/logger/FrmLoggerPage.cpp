#include "ui/logger/FrmLoggerPage.h"

#include "export/LogFileName.h"
#include "hardware/devices/InstrumentTexts.h"
#include "core/DateTime.h"
#include "ui/common/StatusStep.h"
#include "ui/logger/LogChart.h"
#include "ui/logger/LogTestPanel.h"
#include "report/TestProtocol.h"
#include "ui/logger/LogChoiceBox.h"
#include "ui/logger/LogCsvExport.h"
#include "ui/logger/LogDownloadRunner.h"
#include "ui/logger/LogValueListModel.h"
#include "ui/logger/LoggerPageDevice.h"
#include "ui/logger/LoggerPagePieces.h"
#include "ui/logger/LoggerSettingsPanel.h"
#include "ui_FrmLoggerPage.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QTableView>

#include <algorithm>

namespace
{
constexpr int cListColumnWidth = 110;
// Headers read for the details of the log choice at most: each is one short exchange.
constexpr int cMaxListedHeaders = 100;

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
} // namespace

TfrmLoggerPage::TfrmLoggerPage(QWidget *pParent) : QWidget(pParent), ui(std::make_unique<Ui::TfrmLoggerPage>())
{
    ui->setupUi(this);

    mModel = new tLogValueListModel(this);
    mModel->SetLists(&mLists);
    ui->lvwLogValues->setModel(mModel);
    ui->lvwLogValues->setColumnHidden(0, true);
    ui->lvwLogValues->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    ui->lvwLogValues->horizontalHeader()->setStretchLastSection(false);
    UpdateColumnWidths();
    ui->lvwLogValues->viewport()->installEventFilter(this);
    FitHeaderLabels();

    const auto device = [this] { return mDevice; };
    const auto setBusy = [this](bool pBusy) { SetBusy(pBusy); };
    const auto shownLogNumber = [this] { return mShownLogNumber; };
    const auto clearShownLog = [this] { ClearShownLog(); };
    mDownload = std::make_unique<tLogDownloadRunner>(
        this, *ui,
        tLogDownloadRunner::tPage{.Device = device,
                                  .SetBusy = setBusy,
                                  .ShownLogNumber = shownLogNumber,
                                  .ShowHeader = [this](const tLogHeaderInfo &pHeader) { ShowHeaderFields(pHeader); },
                                  .KeepShownLog = [this] { KeepShownLog(); },
                                  .ClearShownLog = clearShownLog,
                                  .ShowLog = [this](int pNumber, const tLogHeaderInfo &pHeader,
                                                    tLogValueLists &&pLists) {
                                      ShowLog(pNumber, pHeader, std::move(pLists));
                                  },
                                  .LogArchived = [this](qint64 pArchiveId) {
                                      mLogSaved = true;
                                      mTestPanel->SetArchiveEntry(pArchiveId);
                                  }});
    mSettings = std::make_unique<tLoggerSettingsPanel>(this, *ui,
                                                       tLoggerSettingsPanel::tPage{.Device = device,
                                                                                   .SetBusy = setBusy,
                                                                                   .Read = [this] { ReadLoggerPage(); },
                                                                                   .ShownLogNumber = shownLogNumber,
                                                                                   .ClearShownLog = clearShownLog});
    mExport = std::make_unique<tLogCsvExport>(
        this, *ui,
        tLogCsvExport::tPage{.SetBusy = setBusy,
                             .Lists = [this]() -> const tLogValueLists & { return mLists; },
                             .ProposedName =
                                 [this] {
                                     return ProposedLogFileName(
                                         mDevice ? mDevice->InstrumentName() : mArchivedInstrument, mLogHeader.Serial,
                                         mShownLogNumber, mLogHeader.TimestampStart);
                                 },
                             .ShowOutcome = [this](const QString &pText) { mDownload->ShowOutcome(pText); }});
    connect(mExport.get(), &tLogCsvExport::Progress, this, &TfrmLoggerPage::ExportProgress);
    connect(mExport.get(), &tLogCsvExport::Written, this, [this] { mLogSaved = true; });

    // "Archiv…" beside the export: every complete download is kept there, and older ones open from it.
    mArchiveButton = new QToolButton(this);
    mArchiveButton->setObjectName(QStringLiteral("btnArchive"));
    mArchiveButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // At the right end of the row of the list's tabs: no column of its own that the list and chart would lose.
    ui->tabLogValues->setCornerWidget(mArchiveButton, Qt::TopRightCorner);
    connect(mArchiveButton, &QToolButton::clicked, this, &TfrmLoggerPage::ArchiveRequested);

    // "Prüfung" beside list and chart: a test period of the log shown, its figures and the protocol.
    mTestPanel = new tLogTestPanel(ui->tabLogValues);
    mTestPanel->setObjectName(QStringLiteral("tbshtLogTest"));
    ui->tabLogValues->addTab(mTestPanel, tr("Prüfung"));

    // "Rechtsklick für Optionen": copy the selected rows, or export the log.
    ui->lvwLogValues->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->lvwLogValues->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ui->lvwLogValues, &QTableView::customContextMenuRequested, this, [this](const QPoint &pPosition) {
        QMenu menu(this);
        QAction *copy = menu.addAction(tr("Kopieren"), this, &TfrmLoggerPage::CopySelectedRows);
        copy->setEnabled(ui->lvwLogValues->selectionModel()->hasSelection());
        QAction *exportCsv = menu.addAction(tr("CSV-Export"), mExport.get(), &tLogCsvExport::Ask);
        exportCsv->setEnabled(ui->btnCSVExport->isEnabled());
        menu.exec(ui->lvwLogValues->viewport()->mapToGlobal(pPosition));
    });
    auto *copyShortcut = new QShortcut(QKeySequence::Copy, ui->lvwLogValues, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyShortcut, &QShortcut::activated, this, &TfrmLoggerPage::CopySelectedRows);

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

    // Only the user's choice downloads; filling the list from a page reading does not.
    connect(ui->cmbLogSelection, &QComboBox::activated, this, &TfrmLoggerPage::cmbLogSelectionChange);
    // Opening the choice reads the headers of the logs it lists, for their names, starts and sizes.
    ui->cmbLogSelection->SetBeforePopup([this] { ReadListedHeaders(); });

    ClearHeaderFields();
    RetranslateDynamic();
}

TfrmLoggerPage::~TfrmLoggerPage() = default;

void TfrmLoggerPage::SetDevice(iLoggerPageDevice *pDevice)
{
    mDevice = pDevice;
    RetranslateDynamic();
}

bool TfrmLoggerPage::DateTimeChanged() const
{
    return mSettings->DateTimeChanged();
}

void TfrmLoggerPage::SetDateTimeChanged(bool pValue)
{
    mSettings->SetDateTimeChanged(pValue);
}

bool TfrmLoggerPage::IsDownloading() const
{
    return mDownload->IsDownloading();
}

void TfrmLoggerPage::CancelDownload()
{
    mDownload->Cancel();
}

bool TfrmLoggerPage::ExportCsv(const QString &pFileName, const tCsvExportSettings &pSettings, QString &pError)
{
    return mExport->Write(pFileName, pSettings, pError);
}

void TfrmLoggerPage::SetBusy(bool pBusy)
{
    mBusyDepth += pBusy ? 1 : -1;
    // Everything that sends a command is locked; the progress row (with its cancel button) stays usable.
    const auto lock = [this](bool pEnabled) {
        for (QWidget *widget : {static_cast<QWidget *>(ui->grpLogInfo), static_cast<QWidget *>(ui->grpLogSettings),
                                static_cast<QWidget *>(ui->lblLogSelection), static_cast<QWidget *>(ui->cmbLogSelection),
                                static_cast<QWidget *>(ui->btnCSVExport), static_cast<QWidget *>(ui->scrbxLogData),
                                static_cast<QWidget *>(ui->tabLogValues)})
            widget->setEnabled(pEnabled && (widget != ui->btnCSVExport || mHasDownloaded));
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
    const int step = StatusStep(3);
    {
        tBusy busy([this](bool pBusy) { SetBusy(pBusy); });
        const bool tesmo = mDevice->Family() == tLoggerFamily::Tesmo;
        ReadLogList(tesmo);
        emit StatusChanged(true, step);
        mSettings->ReadMemoryUsage();
        emit StatusChanged(true, 2 * step);
        mSettings->ReadSettings(tesmo);
        emit StatusChanged(true, 3 * step);
    }
    emit StatusChanged(false, 0);
}

void TfrmLoggerPage::ReadLogList(bool pTesmo)
{
    const QVariant remembered = ui->cmbLogSelection->currentData();
    ui->cmbLogSelection->clear();
    // A log's header is read again after every page reading: logs may have been deleted or recorded since.
    mListedHeaders.clear();
    try {
        const int count = mDevice->GetLogCount();
        ui->edtLogCount->setText(QString::number(count));
        for (int i = 1; i <= count; ++i)
            ui->cmbLogSelection->addItem(QString::number(i), i);
        // The shown log is no longer stored (deleted here or on the instrument): its rows are not shown as if they
        // were.
        if (mShownLogNumber > count)
            ClearShownLog();
    } catch (const std::exception &) {
        ui->edtLogCount->setText(pTesmo ? QStringLiteral("0") : QString());
    }
    ui->cmbLogSelection->setCurrentIndex(remembered.isValid() ? ui->cmbLogSelection->findData(remembered) : -1);
}

QString TfrmLoggerPage::LogChoiceText(int pNumber, const tLogHeaderInfo &pHeader)
{
    // Number, name, start and size: enough to tell the logs apart and to see a large one before its download.
    QStringList parts{QString::number(pNumber)};
    if (!pHeader.Name.trimmed().isEmpty())
        parts << pHeader.Name.trimmed();
    if (pHeader.HasDates())
        parts << HeaderDateTime(pHeader.TimestampStart).toString(LocaleDatePattern() + QStringLiteral(" HH:mm"));
    parts << tr("%1 Datensätze").arg(QLocale().toString(qulonglong(pHeader.ValueCount)));
    return parts.join(QStringLiteral(" · "));
}

void TfrmLoggerPage::ReadListedHeaders()
{
    if (!mDevice || mBusyDepth > 0)
        return;
    QComboBox *choice = ui->cmbLogSelection;
    const int count = std::min(choice->count(), cMaxListedHeaders);
    QList<int> missing;
    for (int i = 0; i < count; ++i)
        if (!mListedHeaders.contains(choice->itemData(i).toInt()))
            missing << choice->itemData(i).toInt();
    if (missing.isEmpty())
        return;
    {
        tBusy busy([this](bool pBusy) { SetBusy(pBusy); });
        for (qsizetype i = 0; i < missing.size(); ++i) {
            tLogHeaderInfo header;
            try {
                mDevice->GetLogHeader(missing[i], header);
            } catch (const std::exception &) {
                // The entries keep their bare numbers; one failed read is enough to stop waiting for the others.
                break;
            }
            mListedHeaders.insert(missing[i], header);
            const int index = choice->findData(missing[i]);
            if (index >= 0)
                choice->setItemText(index, LogChoiceText(missing[i], header));
            emit StatusChanged(true, int((i + 1) * 1000 / missing.size()));
        }
    }
    emit StatusChanged(false, 0);
}

void TfrmLoggerPage::cmbLogSelectionChange()
{
    if (!mDevice || mBusyDepth > 0)
        return;
    if (ui->cmbLogSelection->currentIndex() < 0) {
        ClearShownLog();
        return;
    }
    mDownload->Run(ui->cmbLogSelection->currentData().toInt());
}

bool TfrmLoggerPage::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::Resize) {
        if (pWatched == ui->pgbLogMemoryUsage)
            PlacePercentLabel(ui->pgbLogMemoryUsage, ui->lblLogMemoryUsage);
        else if (pWatched == ui->pgbLogDownloadStatus)
            PlacePercentLabel(ui->pgbLogDownloadStatus, ui->lblLogDownloadStatus);
        else if (pWatched == ui->lvwLogValues->viewport())
            UpdateColumnWidths();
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
    // Each column takes what its text needs; room beyond that is shared out evenly, but only up to a little more
    // than the need, so the values of a wide list stay beside their time instead of at the far right. A list
    // narrower than the need scrolls sideways rather than cutting a date and time to "04.03.2026 08:…".
    QTableView *list = ui->lvwLogValues;
    QHeaderView *header = list->horizontalHeader();
    const int padding = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list) + 8;
    int need[4] = {0, cListColumnWidth, cListColumnWidth * 3 / 4, cListColumnWidth * 3 / 4};
    for (const int column : {1, 2, 3})
        need[column] = std::max(need[column], header->sectionSizeHint(column));
    if (mModel->rowCount() > 0) {
        need[1] = std::max(need[1], list->fontMetrics().horizontalAdvance(mModel->CellText(0, 1)) + padding);
        need[2] = std::max(need[2], list->fontMetrics().horizontalAdvance(mModel->CellText(0, 2)) + padding);
    }
    const int spare = std::max(0, list->viewport()->width() - need[1] - need[2] - need[3]);
    for (const int column : {1, 2, 3})
        list->setColumnWidth(column, need[column] + std::min(spare / 3, need[column] / 2));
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
    ui->edtLogHeaderSamplerate->setText(tInstrumentTexts::Shown(h.SampleRateName));
    ui->edtLogHeaderPresUnit->setText(tInstrumentTexts::Shown(h.PressureUnitName));
    ui->edtLogHeaderTempUnit->setText(h.TemperatureUnitName);
    ui->edtLogHeaderMeasurand->setText(tInstrumentTexts::Shown(h.MeasurandName));
    ui->edtLogHeaderCustomUnitFactor->setText(GeneralFloat(h.CustomUnitFactorToBar));
    ui->edtLogHeaderCustomUnitName->setText(h.CustomUnitName);
    ui->edtLogHeaderName->setText(h.Name);
}

void TfrmLoggerPage::ClearShownLog()
{
    mShownLogNumber = 0;
    mHasDownloaded = false;
    mLogSaved = false;
    mLogHeader = tLogHeaderInfo();
    ClearHeaderFields();
    mModel->SetRowCount(0);
    mLists.Clear();
    ui->chtLogValues->Clear();
    if (mTestPanel)
        mTestPanel->SetLog(nullptr, nullptr, 0);
    ui->btnCSVExport->setEnabled(false);
    mDownload->ShowOutcome(QString());
    ShowValues();
}

void TfrmLoggerPage::KeepShownLog()
{
    if (mShownLogNumber > 0)
        ShowHeaderFields(mLogHeader);
    else
        ClearHeaderFields();
    ui->cmbLogSelection->setCurrentIndex(mShownLogNumber > 0 ? ui->cmbLogSelection->findData(mShownLogNumber) : -1);
}

void TfrmLoggerPage::ShowLog(int pNumber, const tLogHeaderInfo &pHeader, tLogValueLists &&pLists)
{
    mModel->SetRowCount(0);
    mLogHeader = pHeader;
    mLists = std::move(pLists);
    mShownLogNumber = pNumber;
    mHasDownloaded = true;
    mLogSaved = false;
    mModel->SetRowCount(mLists.RowCount());
    ShowValues();
    UpdateColumnWidths();
    ui->lvwLogValues->scrollToTop();
    ui->chtLogValues->SetLists(&mLists, ValueName() + QStringLiteral(" / ") + mLists.PressureCaption,
                               tr("Temperatur") + QStringLiteral(" / ") + mLists.TemperatureUnitName);
    mTestPanel->SetLog(&mLogHeader, &mLists, pNumber);
    if (mDevice) {
        // The instrument was asked who it is when the download was archived; a failure now leaves the model alone.
        const tRawLog raw = mDevice->RawLog();
        tArchivedInstrument instrument;
        instrument.Family = raw.Family;
        instrument.Model = mDevice->InstrumentName();
        try {
            instrument = mDevice->Identity().WithRecordedTag(mLogHeader);
        } catch (const std::exception &) {
        }
        mTestPanel->SetOrigin(instrument, raw.Digest());
    }
}

void TfrmLoggerPage::SetArchivedOrigin(const tArchiveEntry &pEntry)
{
    mTestPanel->SetOrigin(pEntry.Instrument, pEntry.Sha256);
    mTestPanel->SetArchiveEntry(pEntry.Id, pEntry.DigestRenewed);
}

void TfrmLoggerPage::ShowArchivedLog(int pNumber, const tLogHeaderInfo &pHeader, tLogValueLists &&pLists,
                                     const QString &pInstrument, bool pRecording)
{
    if (pRecording) {
        // A recording of the live values has no logger header: what only the instrument's logger notes (its error
        // code, the tare, density and zero at the start, the user unit's factor, the log's name) is not shown as 0.
        for (QWidget *field : std::initializer_list<QWidget *>{
                 ui->lblLogHeaderErrorCode, ui->edtLogHeaderErrorCode, ui->lblLogHeaderCalDate, ui->dtpLogHeaderCalDate,
                 ui->lblLogHeaderTareValue, ui->edtLogHeaderTareValue, ui->lblLogHeaderDensityValue,
                 ui->edtLogHeaderDensityValue, ui->lblLogHeaderZeroValue, ui->edtLogHeaderZeroValue,
                 ui->lblLogHeaderInterval, ui->edtLogHeaderInterval, ui->lblLogHeaderCustomUnitFactor,
                 ui->edtLogHeaderCustomUnitFactor, ui->lblLogHeaderCustomUnitName, ui->edtLogHeaderCustomUnitName,
                 ui->lblLogHeaderName, ui->edtLogHeaderName})
            field->hide();
    }
    mArchivedInstrument = pInstrument;
    ui->grpLogInfo->hide();
    ui->grpLogSettings->hide();
    ui->lblLogSelection->hide();
    ui->cmbLogSelection->hide();
    if (mArchiveButton)
        mArchiveButton->hide();
    {
        const QSignalBlocker block(ui->cmbLogSelection);
        ui->cmbLogSelection->clear();
        ui->cmbLogSelection->addItem(QString::number(pNumber), pNumber);
    }
    ShowHeaderFields(pHeader);
    ShowLog(pNumber, pHeader, std::move(pLists));
    mLogSaved = true;
    ui->btnCSVExport->setEnabled(true);
    RetranslateDynamic();
}

QString TfrmLoggerPage::ValueName() const
{
    // What the rows measure, by the log's measurand: an SF6 density is no pressure.
    switch (mLists.Measurand) {
    case 2: return tr("Höhe");
    case 5: return tr("Dichte");
    case 6: return tr("SF6-Dichte");
    case 8:
    case 9: return tr("SF6-Druck");
    default: return mLists.SF6Rows ? tr("SF6-Dichte") : tr("Druck");
    }
}

bool TfrmLoggerPage::ShowsDensity() const
{
    // Before a log is shown the instrument tells: the VorlaSF6 logs its gas density.
    if (!mHasDownloaded)
        return mDevice && mDevice->Family() == tLoggerFamily::VorlaSF6;
    return mLists.Measurand == 5 || mLists.Measurand == 6 ||
           (mLists.SF6Rows && mLists.Measurand != 8 && mLists.Measurand != 9 && mLists.Measurand != 2);
}

void TfrmLoggerPage::ShowValues()
{
    const QString temperature = tr("Temperatur");
    ui->lblLogHeaderPresUnit->setText(ShowsDensity() ? tr("Dichteeinheit")
                                                     : (mHasDownloaded && mLists.Measurand == 2 ? tr("Einheit")
                                                                                                : tr("Druckeinheit")));
    if (!mHasDownloaded) {
        mModel->SetCaptions(ShowsDensity() ? tr("SF6-Dichte") : tr("Druck"), temperature);
        ui->tabLogValues->setTabText(ui->tabLogValues->indexOf(ui->tbshtLogList), tr("Liste"));
        ui->tabLogValues->setTabText(ui->tabLogValues->indexOf(mTestPanel), tr("Prüfung"));
        return;
    }
    // The unit under the name: the columns stay narrow enough for the window's least size.
    mModel->SetCaptions(ValueName() + u'\n' + mLists.PressureCaption, temperature + u'\n' + mLists.TemperatureUnitName);
    // The list has a row per measured value; the header's count is of every record of the log.
    ui->tabLogValues->setTabText(ui->tabLogValues->indexOf(mTestPanel), tr("Prüfung"));
    ui->tabLogValues->setTabText(ui->tabLogValues->indexOf(ui->tbshtLogList),
                                 tr("Liste (%1 Werte)").arg(QLocale().toString(qlonglong(mLists.RowCount()))));
    ui->chtLogValues->SetCaptions(ValueName() + QStringLiteral(" / ") + mLists.PressureCaption,
                                  temperature + QStringLiteral(" / ") + mLists.TemperatureUnitName);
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
    if (mArchiveButton) {
        mArchiveButton->setText(tr("Archiv…"));
        mArchiveButton->setToolTip(tr("Die gespeicherten Logs aller Geräte zeigen"));
    }
    const QString date = LocaleDatePattern();
    ui->dtpLogHeaderCalDate->setDisplayFormat(date);
    ui->dtpLogHeaderStart->setDisplayFormat(date + QStringLiteral(" HH:mm:ss"));
    ui->dtpLogHeaderStop->setDisplayFormat(date + QStringLiteral(" HH:mm:ss"));
    // Without an instrument (a log of the archive) the log itself tells: only the Vorla families store start and stop.
    const bool vorla = mDevice ? mDevice->Family() != tLoggerFamily::Tesmo : mLogHeader.HasStartStop;
    ui->lblLogHeaderName->setText(vorla ? tr("Messstellen-Nr.") : tr("Log-Name"));
    // Start and stop wherever the log is dated: every Vorla log's header, a Tesmo log's where it has a date.
    const bool dated = vorla || mLogHeader.HasDates();
    for (QWidget *widget : {static_cast<QWidget *>(ui->lblLogHeaderStart), static_cast<QWidget *>(ui->dtpLogHeaderStart),
                            static_cast<QWidget *>(ui->lblLogHeaderStop), static_cast<QWidget *>(ui->dtpLogHeaderStop)})
        widget->setVisible(dated);
    ui->lblLogDownloadTime->setVisible(vorla && IsDownloading());
    ui->lblLogDownloadResttime->setVisible(vorla && IsDownloading());
    ShowValues();
}

void TfrmLoggerPage::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        mSettings->ShowLabels();
        RetranslateDynamic();
        FitHeaderLabels();
    } else if (pEvent->type() == QEvent::LocaleChange) {
        mModel->LocaleChanged();
        RetranslateDynamic();
    }
    QWidget::changeEvent(pEvent);
}

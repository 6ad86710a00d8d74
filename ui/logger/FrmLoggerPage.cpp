#include "ui/logger/FrmLoggerPage.h"

#include "ui/common/InstrumentTexts.h"
#include "ui/common/StatusStep.h"
#include "ui/logger/LogChart.h"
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
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace
{
constexpr int cListColumnWidth = 110;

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
                                  }});
    mSettings = std::make_unique<tLoggerSettingsPanel>(this, *ui,
                                                       tLoggerSettingsPanel::tPage{.Device = device,
                                                                                   .SetBusy = setBusy,
                                                                                   .Read = [this] { ReadLoggerPage(); },
                                                                                   .ShownLogNumber = shownLogNumber,
                                                                                   .ClearShownLog = clearShownLog});
    mExport = std::make_unique<tLogCsvExport>(
        this, *ui, tLogCsvExport::tPage{.SetBusy = setBusy, .Lists = [this]() -> const tLogValueLists & { return mLists; }});
    connect(mExport.get(), &tLogCsvExport::Progress, this, &TfrmLoggerPage::ExportProgress);
    connect(mExport.get(), &tLogCsvExport::Written, this, [this] { mLogSaved = true; });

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
    const QString remembered = ui->cmbLogSelection->currentText();
    ui->cmbLogSelection->clear();
    try {
        const int count = mDevice->GetLogCount();
        ui->edtLogCount->setText(QString::number(count));
        for (int i = 1; i <= count; ++i)
            ui->cmbLogSelection->addItem(QString::number(i));
        // The shown log is no longer stored (deleted here or on the instrument): its rows are not shown as if they
        // were.
        if (mShownLogNumber > count)
            ClearShownLog();
    } catch (const std::exception &) {
        ui->edtLogCount->setText(pTesmo ? QStringLiteral("0") : QString());
    }
    ui->cmbLogSelection->setCurrentIndex(ui->cmbLogSelection->findText(remembered));
}

void TfrmLoggerPage::cmbLogSelectionChange()
{
    if (!mDevice || mBusyDepth > 0)
        return;
    if (ui->cmbLogSelection->currentIndex() < 0) {
        ClearShownLog();
        return;
    }
    mDownload->Run(ui->cmbLogSelection->currentText().toInt());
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
    ui->cmbLogSelection->setCurrentIndex(
        mShownLogNumber > 0 ? ui->cmbLogSelection->findText(QString::number(mShownLogNumber)) : -1);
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
    ui->chtLogValues->SetLists(&mLists, tr("Druck") + QStringLiteral(" / ") + mLists.PressureCaption,
                               tr("Temperatur") + QStringLiteral(" / ") + mLists.TemperatureUnitName);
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

#include "ui/logger/LogCsvExport.h"

#include "core/Exception.h"
#include "export/CsvWriter.h"
#include "export/LogValueLists.h"
#include "ui/common/MessageBoxes.h"
#include "ui/logger/FrmExportSettings.h"
#include "ui/logger/LoggerPagePieces.h"
#include "ui_FrmLoggerPage.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

tLogCsvExport::tLogCsvExport(QWidget *pPageWidget, Ui::TfrmLoggerPage &pUi, tPage pPage)
    : mPageWidget(pPageWidget), ui(pUi), mPage(std::move(pPage))
{
    ui.btnCSVExport->setIcon(QIcon(QStringLiteral(":/images/Export_VELKblue_outline")));
    connect(ui.btnCSVExport, &QToolButton::clicked, this, &tLogCsvExport::Ask);
    ui.btnCSVExport->setEnabled(false);
}

void tLogCsvExport::SetExporting(bool pExporting)
{
    QWidget *window = mPageWidget->window();
    mPage.SetBusy(pExporting);
    mExporting = pExporting;
    if (pExporting) {
        window->installEventFilter(this);
        ui.pgbLogDownloadStatus->setValue(0);
        ui.lblLogDownloadStatus->setText(QStringLiteral("0%"));
        ui.lblLogDownloadTime->clear();
        ui.lblLogDownloadResttime->clear();
    } else {
        window->removeEventFilter(this);
        ui.pgbLogDownloadStatus->hide();
    }
}

bool tLogCsvExport::Write(const QString &pFileName, const tCsvExportSettings &pSettings, QString &pError,
                          bool pWorkbook)
{
    // A large log takes a moment to write: the rows go to the file on a thread of their own while the window
    // stays alive and shows the percentage in the download's bar. The page is busy meanwhile, so the lists cannot
    // change under the writer, and the window cannot close.
    tBusy busy([this](bool pBusy) { SetExporting(pBusy); });
    // The bar shows only when the export takes longer than a blink; its row keeps its place either way.
    QTimer showBar;
    showBar.setSingleShot(true);
    connect(&showBar, &QTimer::timeout, ui.pgbLogDownloadStatus, &QWidget::show);
    showBar.start(250);

    const tLogValueLists &lists = mPage.Lists();
    const tLogHeaderInfo header = mPage.Header ? mPage.Header() : tLogHeaderInfo();
    const tWorkbookSource source = mPage.Source ? mPage.Source() : tWorkbookSource();
    const QLocale locale;
    bool failed = false;
    int shownPercent = 0;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        const auto progress = [&](qsizetype pDone, qsizetype pRows) {
            const int percent = int(pDone * 100 / std::max<qsizetype>(pRows, 1));
            if (percent == shownPercent)
                return;
            shownPercent = percent;
            QMetaObject::invokeMethod(
                this,
                [this, percent] {
                    ShowPercent(ui.pgbLogDownloadStatus, ui.lblLogDownloadStatus, percent);
                    emit Progress(percent);
                },
                Qt::QueuedConnection);
        };
        try {
            if (pWorkbook)
                tWorkbookWriter::Export(pFileName, header, lists, source, progress);
            else
                tCsvWriter::Export(pFileName, lists, pSettings, locale, progress);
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
    if (!failed)
        emit Written();
    return !failed;
}

std::optional<tLogCsvExport::tTarget> tLogCsvExport::AskTarget(QWidget *pParent, bool pRelativeTime,
                                                                const QString &pProposedName)
{
    tTarget target;
    {
        TfrmExportSettings dialog(pParent);
        dialog.SetRelativeTime(pRelativeTime);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        target.Settings = dialog.Settings();
        target.Workbook = dialog.Workbook();
    }

    QFileDialog dlgExport(pParent);
    dlgExport.setAcceptMode(QFileDialog::AcceptSave);
    dlgExport.setFileMode(QFileDialog::AnyFile);
    dlgExport.setDefaultSuffix(target.Workbook ? QStringLiteral("xlsx") : QStringLiteral("csv"));
    dlgExport.setNameFilter(target.Workbook ? tr("Excel-Arbeitsmappen (*.xlsx)") : tr("CSV-Dateien (*.csv)"));
    // The question about an existing file is our own, so it speaks the program's language.
    dlgExport.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dlgExport.setSizeGripEnabled(true);
    dlgExport.selectFile(pProposedName);
    for (;;) {
        if (dlgExport.exec() != QDialog::Accepted || dlgExport.selectedFiles().isEmpty())
            return std::nullopt;
        target.FileName = dlgExport.selectedFiles().constFirst();
        if (!QFileInfo::exists(target.FileName) ||
            AskYesNo(pParent,
                     tr("%1 existiert bereits.\nSoll die Datei ersetzt werden?").arg(QFileInfo(target.FileName).fileName()),
                     false))
            return target;
    }
}

void tLogCsvExport::Ask()
{
    const std::optional<tTarget> target = AskTarget(mPageWidget, mPage.Lists().RelativeTime,
                                                    mPage.ProposedName ? mPage.ProposedName() : QStringLiteral("Log"));
    if (!target)
        return;
    const tCsvExportSettings &settings = target->Settings;
    const QString &fileName = target->FileName;

    QString error;
    if (!Write(fileName, settings, error, target->Workbook)) {
        ShowMessage(mPageWidget, error);
        return;
    }
    // Where the file went, for the user to find it again.
    if (mPage.ShowOutcome)
        mPage.ShowOutcome(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())));
}

bool tLogCsvExport::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // The writer runs inside this call stack: the window must not go away under it, nor be left by Escape.
    if (mExporting && pWatched == mPageWidget->window()) {
        if (pEvent->type() == QEvent::Close) {
            pEvent->ignore();
            return true;
        }
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvent)->key() == Qt::Key_Escape)
            return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

/*
 * Shows a modal dialog that downloads one file through tFileDownload, and through
 * DownloadNewVersion chains the rest of an update: preparing the work folder, the download,
 * unpacking on a worker thread and opening the result folder. The dialog moves mStep from Waiting
 * to Starting to Downloading. showEvent arms a short single-shot timer, the timer starts the
 * transfer, progress signals update the labels, and the Finished signal ends the dialog, with
 * Accepted only on success. Cancelling or closing sets mClose; while a transfer runs, it aborts
 * the transfer instead of closing, so the dialog then closes through TransferFinished.
 */
#include "ui/FrmFileDownload.h"

#include "services/DataDownload.h"
#include "ui/MessageBoxes.h"
#include "ui_FrmFileDownload.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Milliseconds between the dialog being shown and the transfer starting.
constexpr int cStartDelayMs = 50;

// A message and, on a line of its own, what the system said about it.
QString WithReason(const QString &pMessage, const QString &pReason)
{
    // An empty reason gives the message alone, with no trailing newline.
    return pReason.isEmpty() ? pMessage : pMessage + u'\n' + pReason;
}

// Unpacks the downloaded archive on a thread of its own, so the window stays responsive, with a progress dialog.
bool UnpackWithProgress(QWidget *pOwner, QString *pError)
{
    // A null cancel text gives the progress dialog no cancel button, and the range 0 to 1000
    // counts permille.
    QProgressDialog progress(QCoreApplication::translate("TfrmFileDownload", "Die neue Version wird entpackt..."),
                             QString(), 0, 1000, pOwner);
    progress.setWindowTitle(QCoreApplication::translate("TfrmFileDownload", "Download"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // With both off, reaching the maximum neither hides nor resets the dialog, so it stays until
    // the function returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    bool unpacked = false;
    QString error;
    QPointer<QProgressDialog> target(&progress);
    int shown = -1; // only the worker touches it
    QEventLoop loop;
    // The lambdas capture locals by reference, which holds because this function does not return
    // until the thread has been joined.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        unpacked = tDataDownload::UnpackNewVersion(&error, [&](long long pDone, long long pTotal) {
            // For example, 1,500 of 6,000 bytes gives 250; a zero or unknown total stays at 0.
            const int permille = pTotal > 0 ? int(pDone * 1000 / pTotal) : 0;
            // Posts only on a change of permille, so the GUI queue gets at most about a thousand
            // updates however often the unpacker reports.
            if (permille == shown)
                return;
            shown = permille;
            // Posted to the GUI thread because widgets may only be touched there; the QPointer
            // drops updates that arrive after the dialog is gone.
            QMetaObject::invokeMethod(&progress, [target, permille] {
                if (target)
                    target->setValue(permille);
            }, Qt::QueuedConnection);
        });
    }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // A local event loop handles the queued progress updates and repaints until the thread's
    // finished signal quits it.
    loop.exec();
    // Joins the thread before unpacked and error are read.
    worker->wait();
    if (pError)
        *pError = error;
    return unpacked;
}

}  // namespace

TfrmFileDownload::TfrmFileDownload(const tUpdateConnection &pConnection, QWidget *pOwner)
    : QDialog(pOwner), ui(std::make_unique<Ui::TfrmFileDownload>()),
      HTTPClient(new tFileDownload(pConnection, this)), timerStart(new QTimer(this))
{
    ui->setupUi(this);
    // Removes the title-bar help button, and the fixed-size constraint keeps the window at its
    // layout's size.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->pgbStatus->setMinimumWidth(380);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The transfer starts once the dialog is on screen, so the user sees it from the first moment.
    timerStart->setInterval(cStartDelayMs);
    timerStart->setSingleShot(true);
    connect(timerStart, &QTimer::timeout, this, &TfrmFileDownload::timerStartTimer);
    connect(HTTPClient, &tFileDownload::Progress, this, &TfrmFileDownload::TransferProgress);
    connect(HTTPClient, &tFileDownload::Finished, this, &TfrmFileDownload::TransferFinished);
}

TfrmFileDownload::~TfrmFileDownload() = default;

// Returns false without showing anything when either argument is empty; otherwise it returns true
// only if the dialog ended Accepted, which TransferFinished sets only on success.
bool TfrmFileDownload::Execute(const QString &pSource, const QString &pTarget)
{
    if (pSource.isEmpty() || pTarget.isEmpty())
        return false;
    mSource = QUrl(pSource);
    mTarget = pTarget;
    return exec() == QDialog::Accepted;
}

void TfrmFileDownload::showEvent(QShowEvent *pEvent)
{
    QDialog::showEvent(pEvent);
    // Only a show while still Waiting with no timer running arms the timer, so a later re-show
    // starts nothing.
    if (mStep == tStep::Waiting && !timerStart->isActive()) {
        ui->lblDescription->clear();
        timerStart->start();
    }
}

void TfrmFileDownload::timerStartTimer()
{
    timerStart->stop();
    // The dialog may have been rejected or hidden during the delay, and then no transfer starts.
    if (mStep != tStep::Waiting || !isVisible())
        return;
    // Reset on each run, so an earlier close request or result does not carry over.
    mClose = false;
    mSuccess = true;
    mStep = tStep::Starting;
    mTransferring = true;
    ShowStep();
    HTTPClient->Start(mSource, mTarget);
}

void TfrmFileDownload::TransferProgress(qint64 pReceived, qint64 pTotal)
{
    // The first progress report moves the step from Starting to Downloading.
    mStep = tStep::Downloading;
    mReceived = pReceived;
    mTotal = pTotal;
    ShowStep();
    ShowProgress();
    // A close that was requested meanwhile becomes an abort here too.
    if (mClose && mTransferring)
        HTTPClient->Abort();
}

void TfrmFileDownload::TransferFinished(tDownloadOutcome pOutcome)
{
    mTransferring = false;
    mOutcome = pOutcome;
    // Both the outcome and the client must report success; an aborted transfer leaves the error
    // text empty.
    mSuccess = pOutcome == tDownloadOutcome::Succeeded && HTTPClient->Success();
    mErrorText = pOutcome == tDownloadOutcome::Failed ? HTTPClient->ErrorText() : QString();
    // A failed transfer ends the dialog as well: nothing is left to wait for.
    done(mSuccess ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmFileDownload::reject()
{
    mClose = true;
    if (mTransferring) {
        // The transfer reports its end at once, and that closes the dialog.
        HTTPClient->Abort();
        return;
    }
    timerStart->stop();
    // Closed before any transfer began, the run is recorded as aborted, with no error text.
    if (mStep == tStep::Waiting) {
        mSuccess = false;
        mOutcome = tDownloadOutcome::Aborted;
    }
    QDialog::reject();
}

void TfrmFileDownload::closeEvent(QCloseEvent *pEvent)
{
    mClose = true;
    QDialog::closeEvent(pEvent);
}

void TfrmFileDownload::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        // retranslateUi rewrites the designer texts, so the step and progress texts are set again
        // in the new language.
        ui->retranslateUi(this);
        ShowStep();
        ShowProgress();
    }
    QDialog::changeEvent(pEvent);
}

void TfrmFileDownload::ShowStep()
{
    switch (mStep) {
    case tStep::Waiting:
        ui->lblDescription->clear();
        break;
    case tStep::Starting:
        ui->lblDescription->setText(tr("Download wird gestartet..."));
        break;
    case tStep::Downloading:
        ui->lblDescription->setText(tr("Datei wird heruntergeladen..."));
        break;
    }
}

void TfrmFileDownload::ShowProgress()
{
    // While the received count is negative, the progress widgets keep their current state.
    if (mReceived < 0)
        return;
    if (mTotal > 0) {
        // With a known total, the bar runs from 0 to 100 and the label shows received and total
        // sizes joined by a slash.
        ui->pgbStatus->setRange(0, 100);
        ui->pgbStatus->setValue(tFileDownload::Percent(mReceived, mTotal));
        ui->lblFileStatus->setText(tFileDownload::SizeText(mReceived) + u'/' + tFileDownload::SizeText(mTotal));
    } else {
        // No size announced: a running bar and the plain count of bytes so far.
        ui->pgbStatus->setRange(0, 0);
        ui->lblFileStatus->setText(QString::number(mReceived));
    }
}

// Any step that fails shows an error box with its reason and ends the chain.
void TfrmFileDownload::DownloadNewVersion(tDataDownload &pUpdate, QWidget *pOwner)
{
    const QString folder = tDataDownload::WorkFolder();
    QString reason;
    if (!tDataDownload::PrepareWorkFolder(&reason)) {
        ShowErrorBox(pOwner, WithReason(tr("Download fehlgeschlagen"), reason));
        return;
    }
    bool downloaded = false;
    {
        // The scope makes sure the dialog, and the HTTP client it owns, is destroyed before
        // unpacking starts.
        TfrmFileDownload dialog(pUpdate.Connection(), pOwner);
        // Needs both an accepted dialog and Success(); reason takes the dialog's error text in
        // either case, and it is empty unless the transfer failed.
        downloaded = dialog.Execute(pUpdate.ArchiveUrl().toString(), tDataDownload::ArchivePath()) && dialog.Success();
        reason = dialog.ErrorText();
    }
    if (!downloaded) {
        ShowErrorBox(pOwner, WithReason(tr("Download fehlgeschlagen"), reason));
        return;
    }
    QString error;
    if (!UnpackWithProgress(pOwner, &error)) {
        ShowErrorBox(pOwner, WithReason(tr("Entpacken der heruntergeladenen Datei fehlgeschlagen"), error));
        return;
    }
    // The user runs the setup from the file manager; the program neither starts it nor ends.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        ShowMessage(pOwner, tr("Die neue Version liegt im Ordner %1").arg(QDir::toNativeSeparators(folder)));
}

#include "ui/update/FrmFileDownload.h"

#include "services/DataDownload.h"
#include "ui/common/MessageBoxes.h"
#include "ui_FrmFileDownload.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLayout>
#include <QThread>
#include <QTimer>

namespace {

constexpr int cStartDelayMs = 50;

// A message and, on a line of its own, what the system said about it.
QString WithReason(const QString &pMessage, const QString &pReason)
{
    return pReason.isEmpty() ? pMessage : pMessage + u'\n' + pReason;
}

}  // namespace

TfrmFileDownload::TfrmFileDownload(const tUpdateConnection &pConnection, QWidget *pOwner)
    : QDialog(pOwner), ui(std::make_unique<Ui::TfrmFileDownload>()),
      HTTPClient(new tFileDownload(pConnection, this)), timerStart(new QTimer(this))
{
    ui->setupUi(this);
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

TfrmFileDownload::~TfrmFileDownload()
{
    if (mUnpacker)
        mUnpacker->wait();
}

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
    if (mStep == tStep::Waiting && !timerStart->isActive()) {
        ui->lblDescription->clear();
        timerStart->start();
    }
}

void TfrmFileDownload::timerStartTimer()
{
    timerStart->stop();
    if (mStep != tStep::Waiting || !isVisible())
        return;
    mClose = false;
    mSuccess = true;
    mStep = tStep::Starting;
    mTransferring = true;
    ShowStep();
    HTTPClient->Start(mSource, mTarget);
}

void TfrmFileDownload::TransferProgress(qint64 pReceived, qint64 pTotal)
{
    mStep = tStep::Downloading;
    mReceived = pReceived;
    mTotal = pTotal;
    ShowStep();
    ShowProgress();
    if (mClose && mTransferring)
        HTTPClient->Abort();
}

void TfrmFileDownload::TransferFinished(tDownloadOutcome pOutcome)
{
    mTransferring = false;
    mOutcome = pOutcome;
    mSuccess = pOutcome == tDownloadOutcome::Succeeded && HTTPClient->Success();
    mErrorText = pOutcome == tDownloadOutcome::Failed ? HTTPClient->ErrorText() : QString();
    if (mSuccess && mUnpackAfterDownload) {
        StartUnpacking();
        return;
    }
    // A failed transfer ends the dialog as well: nothing is left to wait for.
    done(mSuccess ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmFileDownload::StartUnpacking()
{
    // A large setup takes a while to unpack: on a thread of its own, so the dialog stays responsive and shows how
    // far it has got. It cannot be cancelled half-way; the dialog closes when it is done.
    mStep = tStep::Unpacking;
    ShowStep();
    ui->pgbStatus->setRange(0, 1000);
    ui->pgbStatus->setValue(0);
    ui->lblFileStatus->clear();
    mUnpacker.reset(QThread::create([this] {
        int shown = -1;
        mUnpacked = tDataDownload::UnpackNewVersion(&mUnpackError, [this, &shown](long long pDone, long long pTotal) {
            const int permille = pTotal > 0 ? int(pDone * 1000 / pTotal) : 0;
            if (permille == shown)
                return;
            shown = permille;
            QMetaObject::invokeMethod(ui->pgbStatus, "setValue", Qt::QueuedConnection, Q_ARG(int, permille));
        });
    }));
    connect(mUnpacker.get(), &QThread::finished, this, [this] { done(QDialog::Accepted); });
    mUnpacker->start();
}

void TfrmFileDownload::reject()
{
    if (mStep == tStep::Unpacking)
        return; // ends by itself
    mClose = true;
    if (mTransferring) {
        // The transfer reports its end at once, and that closes the dialog.
        HTTPClient->Abort();
        return;
    }
    timerStart->stop();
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
    case tStep::Unpacking:
        ui->lblDescription->setText(tr("Die neue Version wird entpackt..."));
        break;
    }
}

void TfrmFileDownload::ShowProgress()
{
    if (mReceived < 0 || mStep == tStep::Unpacking)
        return;
    if (mTotal > 0) {
        ui->pgbStatus->setRange(0, 100);
        ui->pgbStatus->setValue(tFileDownload::Percent(mReceived, mTotal));
        ui->lblFileStatus->setText(tFileDownload::SizeText(mReceived) + u'/' + tFileDownload::SizeText(mTotal));
    } else {
        // No size announced: a running bar and the plain count of bytes so far.
        ui->pgbStatus->setRange(0, 0);
        ui->lblFileStatus->setText(QString::number(mReceived));
    }
}

void TfrmFileDownload::DownloadNewVersion(tDataDownload &pUpdate, QWidget *pOwner)
{
    const QString folder = tDataDownload::WorkFolder();
    QString reason;
    if (!tDataDownload::PrepareWorkFolder(&reason)) {
        ShowErrorBox(pOwner, WithReason(tr("Download fehlgeschlagen"), reason));
        return;
    }
    bool downloaded = false;
    bool unpacked = false;
    QString error;
    {
        // The dialog unpacks the archive as its last step.
        TfrmFileDownload dialog(pUpdate.Connection(), pOwner);
        dialog.mUnpackAfterDownload = true;
        downloaded = dialog.Execute(pUpdate.ArchiveUrl().toString(), tDataDownload::ArchivePath()) && dialog.Success();
        reason = dialog.ErrorText();
        unpacked = dialog.mUnpacked;
        error = dialog.mUnpackError;
    }
    if (!downloaded) {
        ShowErrorBox(pOwner, WithReason(tr("Download fehlgeschlagen"), reason));
        return;
    }
    if (!unpacked) {
        ShowErrorBox(pOwner, WithReason(tr("Entpacken der heruntergeladenen Datei fehlgeschlagen"), error));
        return;
    }
    // The user runs the setup from the file manager; the program neither starts it nor ends.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        ShowMessage(pOwner, tr("Die neue Version liegt im Ordner %1").arg(QDir::toNativeSeparators(folder)));
}

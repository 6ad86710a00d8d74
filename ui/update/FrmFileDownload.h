#pragma once

#include "services/FileDownload.h"
#include "services/UpdateConnection.h"

#include <QDialog>
#include <QString>
#include <QUrl>

#include <memory>

namespace Ui {
class TfrmFileDownload;
}
class QThread;
class QTimer;
class tDataDownload;

// The download dialog of the software update: fetches one file with a progress bar (percent, or a running bar
// when the server announces no size) and the received and total size. The close button (or Esc) aborts the
// transfer. A transfer that fails (no connection, time-out, TLS, a broken connection) ends the dialog too, with
// that outcome, so the dialog never stays open on a dead transfer.
class TfrmFileDownload : public QDialog
{
    Q_OBJECT

public:
    // pConnection: how the server is reached. Centred on pOwner, or on the screen without one.
    explicit TfrmFileDownload(const tUpdateConnection &pConnection, QWidget *pOwner = nullptr);
    ~TfrmFileDownload() override;

    // Shows the dialog modally and fetches pSource into pTarget (replaced, its folder created); returns when the
    // transfer has ended. true when the dialog closed with OK, that is the file came complete. Both texts must be
    // given; otherwise nothing is shown and the result is false.
    bool Execute(const QString &pSource, const QString &pTarget);
    // false at creation; true from the start of the transfer until it is aborted or fails.
    bool Success() const { return mSuccess; }
    tDownloadOutcome Outcome() const { return mOutcome; }
    // Why a transfer failed, empty otherwise.
    QString ErrorText() const { return mErrorText; }

    // The whole update download: makes sure the work folder is the user's own and empties it, fetches the setup
    // archive in this dialog, unpacks it into the work folder (still in the dialog, off the window's thread, with
    // progress) and opens that folder in the file manager, from where the user runs the setup. Reports every
    // failure to the user itself.
    static void DownloadNewVersion(tDataDownload &pUpdate, QWidget *pOwner);

public slots:
    // The close button and Esc come here: during the transfer they abort it.
    void reject() override;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void closeEvent(QCloseEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    enum class tStep { Waiting, Starting, Downloading, Unpacking };

    void timerStartTimer();
    void TransferProgress(qint64 pReceived, qint64 pTotal);
    void TransferFinished(tDownloadOutcome pOutcome);
    void StartUnpacking();
    void ShowStep();
    void ShowProgress();

    std::unique_ptr<Ui::TfrmFileDownload> ui;
    tFileDownload *HTTPClient;
    QTimer *timerStart;
    QUrl mSource;
    QString mTarget;
    bool mClose = false;
    bool mSuccess = false;
    bool mTransferring = false;
    tDownloadOutcome mOutcome = tDownloadOutcome::Failed;
    QString mErrorText;
    tStep mStep = tStep::Waiting;
    qint64 mReceived = -1; // -1: no block yet
    qint64 mTotal = 0;
    // The update's last step, unpacking the archive (DownloadNewVersion): run off the window's thread.
    bool mUnpackAfterDownload = false;
    std::unique_ptr<QThread> mUnpacker;
    bool mUnpacked = false;
    QString mUnpackError;
};

#include "ui/logger/LogDownloadRunner.h"

#include "core/Exception.h"
#include "core/LoggingCategories.h"
#include "hardware/protocol/LogTransferCut.h"
#include "ui/common/MessageBoxes.h"
#include "ui/logger/LogArchiving.h"
#include "ui/logger/LoggerPageDevice.h"
#include "ui/logger/LoggerPagePieces.h"
#include "ui_FrmLoggerPage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace
{
// Least time between two turns of the window's events during a download.
constexpr tTickCount cDownloadEventsMs = 30;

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

tLogDownloadRunner::tLogDownloadRunner(QWidget *pPageWidget, Ui::TfrmLoggerPage &pUi, tPage pPage)
    : mPageWidget(pPageWidget), ui(pUi), mPage(std::move(pPage))
{
    const QFontMetrics metrics = mPageWidget->fontMetrics();
    // The progress row keeps its height while no download runs, so nothing below it moves when one starts; the
    // last download's outcome is told in it.
    ui.pnlLogDownloadTime->setMinimumHeight(std::max({ui.pgbLogDownloadStatus->minimumHeight(),
                                                      ui.btnCancelLogDownload->sizeHint().height(),
                                                      metrics.height() + 4}));
    ui.lblLogDownloadResttime->setMinimumWidth(
        metrics.horizontalAdvance(tr("Verbleibend: %1").arg(QStringLiteral("000:00"))) + 8);
    ui.btnCancelLogDownload->setIcon(QIcon(QStringLiteral(":/images/Cancel_VELKblue")));
    connect(ui.btnCancelLogDownload, &QPushButton::clicked, this, &tLogDownloadRunner::Cancel);
    mMessage = new QLabel(ui.pnlLogDownloadTime);
    mMessage->setObjectName(QStringLiteral("lblLogDownloadMessage"));
    // A message longer than the row's room at the window's least size goes on in a second line rather than being
    // cut; it never widens the window.
    mMessage->setWordWrap(true);
    mMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mMessage->setMinimumWidth(0);
    ui.lytLogDownloadTime->insertWidget(ui.lytLogDownloadTime->indexOf(ui.btnCancelLogDownload) + 1, mMessage, 1);
    mMessage->hide();
    // Bar, time, time left and the cancel button share the width of the value area at the window's least size: the
    // bar takes what the others leave, down to the room of its percentage.
    ui.lytLogDownloadTime->setSpacing(4);
    ui.lytLogDownloadTime->setStretchFactor(ui.pgbLogDownloadStatus, 1);
    ui.pgbLogDownloadStatus->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("100%")) + 24);

    ui.pgbLogDownloadStatus->hide();
    ui.lblLogDownloadTime->clear();
    ui.lblLogDownloadResttime->clear();
    ui.lblLogDownloadTime->hide();
    ui.lblLogDownloadResttime->hide();
    ui.btnCancelLogDownload->hide();
}

bool tLogDownloadRunner::Tesmo() const
{
    const iLoggerPageDevice *device = mPage.Device();
    return !device || device->Family() == tLoggerFamily::Tesmo;
}

void tLogDownloadRunner::Cancel()
{
    if (mDownloading)
        mCancelRequested = true;
}

void tLogDownloadRunner::ShowOutcome(const QString &pText)
{
    // A path may break after any of its separators (a zero-width space there), so a long one wraps too.
    QString shown = pText;
    shown.replace(u'/', QStringLiteral("/\u200B"));
    mMessage->setText(shown);
    mMessage->setToolTip(pText);
    mMessage->setVisible(!pText.isEmpty());
}

void tLogDownloadRunner::SetDownloading(bool pDownloading, bool pCancellable)
{
    QWidget *window = mPageWidget->window();
    mDownloading = pDownloading;
    mPage.SetBusy(pDownloading);
    if (pDownloading) {
        window->installEventFilter(this);
        ui.pgbLogDownloadStatus->setValue(0);
        if (mPage.Device()->Family() != tLoggerFamily::Tesmo)
            ui.lblLogDownloadStatus->clear();
        ui.lblLogDownloadTime->clear();
        ui.lblLogDownloadResttime->clear();
        ShowOutcome(QString());
        ui.pgbLogDownloadStatus->show();
        ui.lblLogDownloadTime->setVisible(!Tesmo());
        ui.lblLogDownloadResttime->setVisible(!Tesmo());
        ui.btnCancelLogDownload->setVisible(pCancellable);
        ui.btnCSVExport->setEnabled(false);
    } else {
        window->removeEventFilter(this);
        if (mCloseAfterDownload) {
            mCloseAfterDownload = false;
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        }
        ui.pgbLogDownloadStatus->hide();
        ui.btnCancelLogDownload->hide();
        // The outcome takes the row from its start.
        ui.lblLogDownloadTime->clear();
        ui.lblLogDownloadResttime->clear();
        ui.lblLogDownloadTime->hide();
        ui.lblLogDownloadResttime->hide();
        // Only a complete log can be exported.
        ui.btnCSVExport->setEnabled(mPage.ShownLogNumber() > 0);
    }
}

void tLogDownloadRunner::OnProgress(std::uint32_t pDone, std::uint32_t pTotal)
{
    const int percent = Percent(pDone, pTotal);
    ShowPercent(ui.pgbLogDownloadStatus, ui.lblLogDownloadStatus, percent);
    const tTickCount now = GetTickCount32();
    if (!Tesmo()) {
        const tTickCount elapsed = TicksBetween(mStartTime, now);
        ui.lblLogDownloadTime->setText(tr("Zeit: %1").arg(MinutesSeconds(elapsed)));
        if (percent >= 5 && pDone > 0 && TicksBetween(mLastRestTime, now) > 100) {
            const double remaining = std::nearbyint(double(elapsed) * (double(pTotal) - pDone) / pDone);
            ui.lblLogDownloadResttime->setText(
                tr("Verbleibend: %1").arg(MinutesSeconds(std::uint32_t(qBound(0.0, remaining, 4.0e9)))));
            mLastRestTime = now;
        }
    }
    // The transfer runs on this thread: let the bar repaint and the window answer meanwhile (the cancel button
    // among it), some 30 times a second: a fast line reports far more often than anyone can see, and every turn
    // costs a repaint.
    if (TicksBetween(mLastEvents, now) >= cDownloadEventsMs || pDone >= pTotal) {
        mLastEvents = now;
        QCoreApplication::processEvents();
    }
    if (mCancelRequested)
        throw eDownloadCancelled();
}

void tLogDownloadRunner::Run(int pNumber)
{
    iLoggerPageDevice *device = mPage.Device();
    const bool cancellable = device->CanCancelDownload();
    mCancelRequested = false;
    tBusy busy([this, cancellable](bool pBusy) { SetDownloading(pBusy, cancellable); });

    // The new log is read into lists of its own; what the page shows changes only when it has come completely.
    tLogHeaderInfo header;
    try {
        device->GetLogHeader(pNumber, header);
    } catch (const std::exception &e) {
        // Without its header a log's values would be read with the unit, interval and date of another log.
        mPage.ClearShownLog();
        ShowOutcome(tr("Log %1 nicht geladen: Header nicht lesbar").arg(pNumber));
        ShowMessage(mPageWidget, tr("Fehler beim Auslesen des Log-Headers") + u'\n' + ExceptionMessage(e));
        return;
    }
    mPage.ShowHeader(header);

    tLogValueLists lists;
    qCInfo(lcUi) << "log" << pNumber << "download started";
    try {
        mStartTime = GetTickCount32();
        mLastRestTime = 0;
        mLastEvents = mStartTime;
        device->GetLogValues(pNumber, lists,
                             [this](std::uint32_t pDone, std::uint32_t pTotal) { OnProgress(pDone, pTotal); });
    } catch (const eDownloadCancelled &) {
        qCInfo(lcUi) << "log" << pNumber << "download cancelled";
        mPage.KeepShownLog();
        const int shown = mPage.ShownLogNumber();
        ShowOutcome(shown > 0 ? tr("Log %1 abgebrochen, Log %2 bleibt gezeigt.").arg(pNumber).arg(shown)
                              : tr("Log %1 abgebrochen.").arg(pNumber));
        return;
    } catch (const std::exception &e) {
        qCInfo(lcUi).noquote() << "log" << pNumber << "not downloaded:" << ExceptionMessage(e);
        mPage.ClearShownLog();
        ShowOutcome(tr("Log %1 nicht geladen.").arg(pNumber));
        QString text = ExceptionMessage(e);
        if (const iLogTransferCut *cut = AsLogTransferCut(e)) {
            const QString what =
                cut->LinkLost()
                    ? tr("Verbindung zum Gerät unterbrochen nach %1 von %2 Werten.")
                    : tr("Zeitüberschreitung: das Gerät hat nach %1 von %2 Werten nicht mehr geantwortet.");
            text = what.arg(QLocale().toString(cut->ReceivedValues()), QLocale().toString(cut->ExpectedValues()));
        }
        ShowMessage(mPageWidget, tr("Fehler beim Auslesen der Log-Werte") + u'\n' + text);
        return;
    }
    // Shown at once, whatever the archive does; kept there on the archive's thread, and the line tells what became
    // of it: a log that could not be kept stays in the window all the same. Only the download that is still shown
    // counts as kept.
    qCInfo(lcUi) << "log" << pNumber << "downloaded";
    const int download = ++mDownloads;
    const tArchiving archiving = ArchiveDownloadedLog(
        mPageWidget, *device, pNumber, header, lists,
        [this, pNumber, download](const tArchiving &pArchiving) { Archived(pNumber, download, pArchiving); });
    mPage.ShowLog(pNumber, header, std::move(lists));
    Archived(pNumber, download, archiving);
}

void tLogDownloadRunner::Archived(int pNumber, int pDownload, const tArchiving &pArchiving)
{
    const bool shown = pDownload == mDownloads;
    switch (pArchiving.Outcome) {
    case tArchiving::Storing:
        ShowOutcome(tr("Log %1 wird im Archiv gespeichert …").arg(pNumber));
        break;
    case tArchiving::Failed:
        ShowOutcome(pArchiving.Line);
        break;
    case tArchiving::Stored:
        // The line of a download under way meanwhile is that download's.
        if (shown && !mDownloading)
            ShowOutcome(QString());
        if (shown && mPage.LogArchived)
            mPage.LogArchived(pArchiving.Id);
        break;
    case tArchiving::Off:
        break;
    }
}

bool tLogDownloadRunner::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // The download runs inside this call stack: the window must not go away under it. A download that can be
    // cancelled is, when the user confirms, and the window closes once it has stopped.
    if (mDownloading && pWatched == mPageWidget->window()) {
        if (pEvent->type() == QEvent::Close) {
            pEvent->ignore();
            iLoggerPageDevice *device = mPage.Device();
            if (!mCloseAfterDownload && device && device->CanCancelDownload() &&
                AskYesNo(mPageWidget, tr("Soll der laufende Transfer wirklich abgebrochen werden?"), false)) {
                mCloseAfterDownload = true;
                mCancelRequested = true;
            }
            return true;
        }
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvent)->key() == Qt::Key_Escape)
            return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

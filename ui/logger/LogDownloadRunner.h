#pragma once

#include "core/TickCounter.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"

#include <QObject>

#include <cstdint>
#include <functional>

namespace Ui {
class TfrmLoggerPage;
}
class QLabel;
class QWidget;
class iLoggerPageDevice;
struct tArchiving;

// The download of a stored log on the logger page, with its progress row: the bar with its percentage, the time
// and the time left (Vorla families), the cancel button (where the device can leave a transfer) and the line that
// tells how the last download ended. The transfer runs on the user-interface thread; the window answers meanwhile,
// and closing it asks, cancels and closes once the transfer has stopped.
class tLogDownloadRunner : public QObject
{
    Q_OBJECT

public:
    // What the runner asks of the page that shows the log.
    struct tPage
    {
        std::function<iLoggerPageDevice *()> Device;
        // Nested: the first start locks every control of the page that sends a command, the last end unlocks them.
        std::function<void(bool pBusy)> SetBusy;
        // The number of the log the page shows (0 for none).
        std::function<int()> ShownLogNumber;
        // The new log's header, shown while its values come.
        std::function<void(const tLogHeaderInfo &pHeader)> ShowHeader;
        // A cancelled download: the log shown before stays, with its header and its number in the choice.
        std::function<void()> KeepShownLog;
        // A failed download: no log is shown.
        std::function<void()> ClearShownLog;
        // A complete download: this log is shown from now on.
        std::function<void(int pNumber, const tLogHeaderInfo &pHeader, tLogValueLists &&pLists)> ShowLog;
        // The log shown last is kept in the archive.
        std::function<void(qint64 pArchiveId)> LogArchived;
    };

    // pPageWidget parents the runner's questions and messages; pUi is the page's form.
    tLogDownloadRunner(QWidget *pPageWidget, Ui::TfrmLoggerPage &pUi, tPage pPage);

    // Downloads log pNumber (header, then values) and hands it to the page when it has come completely.
    void Run(int pNumber);
    bool IsDownloading() const { return mDownloading; }
    // Asks a running download to stop at its next progress report (the "Abbrechen" button).
    void Cancel();

    // The line beside the progress row that tells how the last download ended; empty hides it.
    void ShowOutcome(const QString &pText);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void SetDownloading(bool pDownloading, bool pCancellable);
    void OnProgress(std::uint32_t pDone, std::uint32_t pTotal);
    bool Tesmo() const;
    // What became of download pDownload (log pNumber) in the archive, told on the line.
    void Archived(int pNumber, int pDownload, const tArchiving &pArchiving);

    QWidget *mPageWidget;
    Ui::TfrmLoggerPage &ui;
    tPage mPage;
    QLabel *mMessage = nullptr;
    bool mDownloading = false;
    bool mCancelRequested = false;
    bool mCloseAfterDownload = false;
    // Complete downloads so far: the last one is the log shown.
    int mDownloads = 0;
    tTickCount mStartTime = 0;
    tTickCount mLastRestTime = 0;
    // When the window last had its turn during the download (its events, the bar's repaint).
    tTickCount mLastEvents = 0;
};

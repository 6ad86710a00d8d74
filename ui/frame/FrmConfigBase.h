#pragma once

#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TfrmConfigBase;
}

class TfrmConfigBase;

// Progress of a transfer: Sender is the reporting frame, pShowStatus whether a transfer is running, pStatus the
// progress in thousandths (0 to 1000).
using tUploadStatusEvent = std::function<void(TfrmConfigBase *Sender, bool pShowStatus, int pStatus)>;

// Base of every configuration frame hosted by TfrmDeviceConfig. The window takes its size from the frame, listens
// to its progress through OnStatus, and calls DoParentFormShow once when it has just been shown.
class TfrmConfigBase : public QWidget
{
    Q_OBJECT

public:
    // Private message a frame posts to itself from DoParentFormShow; its first reading of the instrument runs when
    // it arrives, so the window is on screen before the instrument is read.
    static constexpr int WM_FIRST_READING = 0x40A;

    explicit TfrmConfigBase(QWidget *pParent = nullptr);
    ~TfrmConfigBase() override;

    const tUploadStatusEvent &OnStatus() const { return FOnStatus; }
    void SetOnStatus(tUploadStatusEvent pOnStatus) { FOnStatus = std::move(pOnStatus); }

    // Called by the hosting window when it has been shown and sized to the frame; Sender is the window.
    // A frame that is ready posts itself WM_FIRST_READING; one whose connection failed calls RequestClose(Sender).
    virtual void DoParentFormShow(QWidget *Sender) = 0;
    // What closing the window now would lose, one line each (changes not yet written, a log not yet saved); empty
    // when nothing would be lost.
    virtual QStringList UnsavedWork() const { return {}; }

signals:
    // A line for the window's status bar ("Das Gerät antwortet nicht."); empty clears it.
    void StatusTextChanged(const QString &pText);

protected:
    // Reports progress through OnStatus when it is set.
    void ReportStatus(bool pShowStatus, int pStatus);
    void ReportStatusText(const QString &pText) { emit StatusTextChanged(pText); }
    // Posts a private message to this frame; it arrives in PrivateMessage from the event loop.
    void PostPrivateMessage(int pMessage);
    virtual void PrivateMessage(int pMessage);
    // Asks the hosting window to close once the event loop runs again (after a failed connection).
    static void RequestClose(QWidget *pWindow);

    void customEvent(QEvent *pEvent) override;

private:
    std::unique_ptr<Ui::TfrmConfigBase> ui;
    tUploadStatusEvent FOnStatus;
};

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDeviceConfig;
}
class QProgressBar;
class TfrmConfigBase;

// The one window in which every instrument is configured. It hosts the family's configuration frame, takes its
// size from it, shows the frame's transfer progress in its status bar, and asks before it closes while a transfer
// runs or while the frame holds what closing would lose. Escape does not close it.
class TfrmDeviceConfig : public QDialog
{
    Q_OBJECT

public:
    // pDeviceName (the family's model name) is the caption.
    explicit TfrmDeviceConfig(const QString &pDeviceName, QWidget *pParent = nullptr);
    ~TfrmDeviceConfig() override;

    TfrmConfigBase *ConfigFrame() const { return FConfigFrame; }
    // The window takes the frame over (it is destroyed with the window) and listens to its progress.
    void SetConfigFrame(TfrmConfigBase *pFrame);

    // Status handler of the frame: progress bar visible while a transfer runs, position in thousandths.
    void FrameStatus(TfrmConfigBase *Sender, bool pShowStatus, int pStatus);

    // Whether a transfer is running (the progress bar is the sign of it).
    bool TransferRunning() const;
    // The line the frame shows in the status bar (empty when none).
    QString StatusText() const;
    QProgressBar *ProgressBar() const;

    void reject() override;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void closeEvent(QCloseEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    // Asks before a running transfer is abandoned; true when the window may close.
    bool FormCloseQuery();
    void FormShow();
    // The least size: the frame's designed size, wider where the pages need more; pFollow keeps a window that is at
    // its least size there.
    void FitLeastSize(bool pFollow);
    void LayoutStatusBar();

    std::unique_ptr<Ui::TfrmDeviceConfig> ui;
    TfrmConfigBase *FConfigFrame = nullptr;
    bool mShown = false;
    QSize mDesignedFrameSize;
    bool mFitPending = false;
    bool mCloseConfirmed = false;
};

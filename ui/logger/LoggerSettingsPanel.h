#pragma once

#include <QObject>

#include <QString>

#include <functional>

namespace Ui {
class TfrmLoggerPage;
}
class QWidget;
class iLoggerPageDevice;

// The upper part of the logger page: the logger's memory use and its settings (interval, duration, auto-start) with
// start, stop and the deletion of logs. Its edits go to the instrument when they are left, its boxes when they are
// clicked; a settings reading never writes back.
class tLoggerSettingsPanel : public QObject
{
    Q_OBJECT

public:
    // What the panel asks of the page it sits on.
    struct tPage
    {
        std::function<iLoggerPageDevice *()> Device;
        // Nested: the first start locks every control of the page that sends a command, the last end unlocks them.
        std::function<void(bool pBusy)> SetBusy;
        // The page's whole reading (after start, stop and the deletion of logs).
        std::function<void()> Read;
        // The number of the log the page shows (0 for none), and forgetting it when it is deleted.
        std::function<int()> ShownLogNumber;
        std::function<void()> ClearShownLog;
    };

    // pPageWidget parents the panel's questions and messages; pUi is the page's form.
    tLoggerSettingsPanel(QWidget *pPageWidget, Ui::TfrmLoggerPage &pUi, tPage pPage);

    // One flag for every date and time picker of the frame: set by a change of any of them, it makes leaving the
    // auto-start picker write the auto-start setting.
    bool DateTimeChanged() const { return mDateTimeChanged; }
    void SetDateTimeChanged(bool pValue) { mDateTimeChanged = pValue; }

    // The steps of the page's reading that are the panel's: the memory use, then the settings. A failed read shows
    // the fallbacks (0 %, stopped logger, no duration, no auto-start).
    void ReadMemoryUsage();
    void ReadSettings(bool pTesmo);
    // The settings' labels as the settings catalogue names them, in the language in force.
    void ShowLabels();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void btnLogStartClick();
    void btnLogStopClick();
    void btnDeleteLastLogClick();
    void btnDeleteAllLogsClick();
    void edtLogIntervalExit();
    void edtLogDurationExit();
    void chkLogDurationClick();
    void chkLogAutoStartClick();
    void dtpLogAutostartTimeExit();
    void ConnectCheckBoxes(bool pConnect);
    // The duration and the auto-start as the catalogue writes them, from the page's box and field or picker.
    QString DurationValue() const;
    QString AutoStartValue() const;

    QWidget *mPageWidget;
    Ui::TfrmLoggerPage &ui;
    tPage mPage;
    bool mDateTimeChanged = false;
};

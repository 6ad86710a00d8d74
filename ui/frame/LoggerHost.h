#pragma once

#include "ui/logger/FrmLoggerPage.h"

#include <QPointer>

#include <functional>
#include <memory>

class QWidget;
class iLoggerPageDevice;

// The Logger page as a frame hosts it in its tab tbshtLogger, the same for every family. The host owns the page's
// view of the instrument (the page only borrows it) and passes the page's state on to the frame: busy (the frame
// locks its page control and every control that sends commands) and progress (the window's status bar).
//
// While the page talks to the instrument (between its busy start and end), the first command the instrument does
// not answer at all ends the page's work: the page's later commands of that reading or download fail at once
// without being sent, so a silent instrument costs one time-out, not one per field.
class tLoggerHost
{
public:
    using tBusy = std::function<void(bool pBusy)>;
    using tStatus = std::function<void(bool pShowStatus, int pStatus)>;

    explicit tLoggerHost(QWidget *pTab);
    ~tLoggerHost();
    tLoggerHost(const tLoggerHost &) = delete;
    tLoggerHost &operator=(const tLoggerHost &) = delete;

    // Builds the page on the tab once (later calls change nothing).
    void Attach(std::unique_ptr<iLoggerPageDevice> pDevice, tBusy pBusy, tStatus pStatus);

    // Reads the page (on becoming active, on "Aktualisieren").
    void Read();
    TfrmLoggerPage *Page() const { return mPage; }
    bool IsBusy() const;
    bool IsDownloading() const;
    // The instrument the page reads (model, serial number, firmware), for what is stored in the log archive;
    // raises when there is none or it does not answer.
    tArchivedInstrument Identity();
    // True when the page's last reading or download ended because the instrument did not answer.
    bool NoAnswer() const { return mNoAnswer; }

private:
    class tSilenceGate;

    QWidget *mTab;
    std::unique_ptr<iLoggerPageDevice> mDevice;
    std::unique_ptr<tSilenceGate> mGate;
    QPointer<TfrmLoggerPage> mPage;
    bool mBusy = false;
    bool mNoAnswer = false;
};

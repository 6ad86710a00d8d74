#pragma once

// The "Logger" page of every configuration frame: logger info and settings, start, stop and delete, the choice of
// a stored log, its download with progress, header fields, the value list, the chart and the CSV export. The page
// composes three parts on its one form: the settings panel (tLoggerSettingsPanel), the download runner
// (tLogDownloadRunner) and the export (tLogCsvExport); it keeps the log shown and what shows it.
//
// Hosting it in a frame (the frame owns the device adapter; the page only borrows it):
//
//   mLoggerDevice = std::make_unique<tTesmoLoggerPageDevice>(*mTesmo);     // ui/tesmo/TesmoLoggerPageDevice.h
//   (a Vorla frame: std::make_unique<tVorlaLoggerPageDevice>(*mVorla, sf6), ui/vorla/VorlaLoggerPageDevice.h)
//   mLoggerPage = new TfrmLoggerPage(ui->tbshtLogger);
//   ui->tbshtLogger->layout()->addWidget(mLoggerPage);                     // or a promoted widget in the .ui
//   mLoggerPage->SetDevice(mLoggerDevice.get());
//   connect(mLoggerPage, &TfrmLoggerPage::BusyChanged, this, [this](bool pBusy) { /* lock tab row + own commands */ });
//   connect(mLoggerPage, &TfrmLoggerPage::StatusChanged, this,
//           [this](bool pShow, int pStatus) { ReportStatus(pShow, pStatus); });
//   …
//   mLoggerPage->ReadLoggerPage();   // when tbshtLogger becomes active and on "Aktualisieren" while it is
//
// Before the page is used the frame probes the logger with GetLogCount and removes tbshtLogger when that raises.
// Everything runs on the user-interface thread; while the page talks to the instrument it emits BusyChanged(true)
// and the frame keeps the user from starting other commands (the page locks its own controls; the frame locks the
// tab row and its own commands, not the page, so the cancel button of a download stays usable). During a download
// the window stays responsive (progress repaints); closing it asks, cancels the download (when the device can) and
// closes once the transfer has stopped.

#include "export/CsvExportSettings.h"
#include "export/WorkbookWriter.h"
#include "export/LogHeaderInfo.h"
#include "archive/LogArchive.h"
#include "export/LogValueLists.h"

#include <QMap>
#include <QWidget>

#include <memory>

namespace Ui {
class TfrmLoggerPage;
}

class iLoggerPageDevice;
class tLogCsvExport;
class tLogDownloadRunner;
class tLogValueListModel;
class tLoggerSettingsPanel;

class TfrmLoggerPage : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmLoggerPage(QWidget *pParent = nullptr);
    ~TfrmLoggerPage() override;

    // The instrument the page talks to; not owned, and it must stay alive while the page may use it.
    void SetDevice(iLoggerPageDevice *pDevice);
    iLoggerPageDevice *Device() const { return mDevice; }

    // Reads log count, memory use and settings from the instrument. Failures show nothing: the fields fall back.
    void ReadLoggerPage();

    // One flag for every date and time picker of the frame: set by a change of any of them, it makes leaving the
    // auto-start picker write the auto-start setting. A frame with pickers of its own sets it.
    bool DateTimeChanged() const;
    void SetDateTimeChanged(bool pValue);

    bool IsDownloading() const;
    // Asks a running download to stop at its next progress report (the "Abbrechen" button).
    void CancelDownload();

    // The log shown: its number (0 when none is shown), header and values. A log is shown only when it was
    // downloaded completely; a failed download shows none, a cancelled one leaves the log shown before it, and a
    // deleted log is no longer shown.
    const tLogHeaderInfo &LogHeader() const { return mLogHeader; }
    const tLogValueLists &LogValueLists() const { return mLists; }
    int ShownLogNumber() const { return mShownLogNumber; }
    // Shows a log the archive keeps, without an instrument: the logger's controls and the choice of a stored log
    // are hidden; header fields, values, chart and CSV export work as after a download. Nothing is lost on
    // closing (the archive keeps the log).
    // pInstrument: the model, for the proposed file name; pRecording: a recording of the live values, whose header
    // has no logger fields.
    void ShowArchivedLog(int pNumber, const tLogHeaderInfo &pHeader, tLogValueLists &&pLists,
                         const QString &pInstrument, bool pRecording = false);
    // Where an archived log came from, for its test protocol: the instrument, the archive's entry and its digest.
    void SetArchivedOrigin(const tArchiveEntry &pEntry);
    // The "Prüfung" tab: test period, figures and protocol of the log shown.
    class tLogTestPanel *TestPanel() const { return mTestPanel; }
    // A downloaded log is shown that is neither kept in the archive nor written to a file since: closing the window
    // would lose it.
    bool HasUnsavedLog() const { return mHasDownloaded && !mLogSaved; }

    // Writes the downloaded log to pFileName, the window alive and the percentage in the page's bar meanwhile;
    // false and the message in pError on failure, the old file untouched.
    bool ExportCsv(const QString &pFileName, const tCsvExportSettings &pSettings, QString &pError);
    // The same as a workbook (.xlsx), with the instrument and the log's digest in its "Log" sheet.
    bool ExportWorkbook(const QString &pFileName, QString &pError);

signals:
    // The page starts (true) or ends (false) talking to the instrument.
    void BusyChanged(bool pBusy);
    // Progress of a page reading in thousandths, for the window's status bar.
    void StatusChanged(bool pShowStatus, int pStatus);
    // Progress of a CSV export in percent, shown while ExportCsv runs.
    void ExportProgress(int pPercent);
    // "Archiv…": the user wants the archive window (the frame opens it).
    void ArchiveRequested();

protected:
    void changeEvent(QEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void cmbLogSelectionChange();
    void CopySelectedRows();

    void SetBusy(bool pBusy);
    // The log count and the choice of a stored log; the chosen number stays chosen while it exists.
    void ReadLogList(bool pTesmo);
    // The headers of the listed logs not read since the last page reading (at most the first hundred), for the
    // entries' texts; stops at the first that cannot be read.
    void ReadListedHeaders();
    // "3 · KESSEL 1 · 02.06.2025 08:00 · 420 Datensätze".
    static QString LogChoiceText(int pNumber, const tLogHeaderInfo &pHeader);
    void ClearShownLog();
    // A cancelled download: the log shown before stays, with its header and its number in the choice.
    void KeepShownLog();
    // A complete download: this log is shown from now on.
    void ShowLog(int pNumber, const tLogHeaderInfo &pHeader, tLogValueLists &&pLists);
    void ClearHeaderFields();
    void ShowHeaderFields(const tLogHeaderInfo &pHeader);
    void ShowValues();
    // Whether the values are a density (an SF6 log, or the VorlaSF6's before a log is shown), not a pressure.
    bool ShowsDensity() const;
    // The name of what the rows measure ("Druck", "SF6-Dichte", ...).
    QString ValueName() const;
    void FitHeaderLabels();
    void UpdateColumnWidths();
    void RetranslateDynamic();

    std::unique_ptr<Ui::TfrmLoggerPage> ui;
    class QToolButton *mArchiveButton = nullptr;
    class tLogTestPanel *mTestPanel = nullptr;
    QString mArchivedInstrument; // the model of a log shown from the archive
    tWorkbookSource mSource;     // where the log shown came from, for a workbook
    iLoggerPageDevice *mDevice = nullptr;
    tLogValueListModel *mModel = nullptr;
    tLogHeaderInfo mLogHeader;
    tLogValueLists mLists;
    QMap<int, tLogHeaderInfo> mListedHeaders;
    bool mHasDownloaded = false;
    bool mLogSaved = false;
    int mShownLogNumber = 0;
    int mBusyDepth = 0;
    // The parts work on the form above; they go before it.
    std::unique_ptr<tLoggerSettingsPanel> mSettings;
    std::unique_ptr<tLogDownloadRunner> mDownload;
    std::unique_ptr<tLogCsvExport> mExport;
};

#pragma once

#include "core/DateTime.h"
#include "export/CsvExportSettings.h"
#include "export/WorkbookWriter.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace Ui {
class TfrmLoggerPage;
}
class QWidget;
class tLogValueLists;

// The export of the log the page shows, as a CSV file or a workbook (.xlsx): the export settings, the file's name
// (the question about an existing file in the program's language), and the writing with its percentage in the page's
// progress row.
class tLogCsvExport : public QObject
{
    Q_OBJECT

public:
    // What the export asks of the page that shows the log.
    struct tPage
    {
        // Nested: the first start locks every control of the page that sends a command, the last end unlocks them.
        std::function<void(bool pBusy)> SetBusy;
        // The values of the log shown, its header and where it came from (for a workbook's "Log" sheet).
        std::function<const tLogValueLists &()> Lists;
        std::function<const tLogHeaderInfo &()> Header;
        std::function<tWorkbookSource()> Source;
        // The file name proposed for the log shown, without folder and suffix.
        std::function<QString()> ProposedName;
        // Tells the outcome of an export in the page's status line.
        std::function<void(const QString &)> ShowOutcome;
    };

    // pPageWidget parents the export's dialogs and messages; pUi is the page's form.
    tLogCsvExport(QWidget *pPageWidget, Ui::TfrmLoggerPage &pUi, tPage pPage);

    // What a CSV file is written with and where: the export settings (pRelativeTime: the log counts its time from its
    // start) and the file, proposed as pProposedName, with the question before a file is replaced. Nothing when the
    // user cancels. The live values' recording asks the same way.
    struct tTarget
    {
        tCsvExportSettings Settings;
        QString FileName;
        bool Workbook = false; // a workbook (.xlsx), not a CSV file
    };
    static std::optional<tTarget> AskTarget(QWidget *pParent, bool pRelativeTime, const QString &pProposedName);

    // "CSV-Export": asks for the settings and the file, then writes it; a failure is told in a message.
    void Ask();
    // Writes the log shown to pFileName (a workbook with pWorkbook), the window alive and the percentage in the
    // page's bar meanwhile; false and the message in pError on failure, the old file untouched.
    bool Write(const QString &pFileName, const tCsvExportSettings &pSettings, QString &pError, bool pWorkbook = false);

signals:
    // Progress of a write in percent.
    void Progress(int pPercent);
    // The log shown has been written to a file completely.
    void Written();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void SetExporting(bool pExporting);

    QWidget *mPageWidget;
    Ui::TfrmLoggerPage &ui;
    tPage mPage;
    bool mExporting = false;
};

#pragma once

#include "export/CsvExportSettings.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmExportSettings;
}

// "Export-Einstellungen": the format (a CSV file or a workbook, .xlsx), and for a CSV file its decimal separator,
// column separator, time and date pattern, encoding and ISO times. Starts from the user's locale every time, as a
// CSV file written as it always was; the separators of time and date are derived from the patterns. A workbook needs
// none of the CSV's choices: they are disabled while it is chosen.
class TfrmExportSettings : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmExportSettings(QWidget *pParent = nullptr);
    ~TfrmExportSettings() override;

    QChar DecimalSeparator() const;
    QString ColumnSeparator() const;
    QString TimeFormat() const;
    QChar TimeSeparator() const;
    // The date pattern with its separator turned into the placeholder "/".
    QString DateFormat() const;
    QChar DateSeparator() const;
    // Whether time stamps counted from the start of the log go on past 24 hours; off unless the user ticks it.
    bool ElapsedHours() const;
    // The log's stamps count from its start (the hours choice applies); else the choice is hidden.
    void SetRelativeTime(bool pRelative);
    // Whether error readings are written as empty fields; off unless the user ticks it.
    bool EmptyErrorReadings() const;
    // All of it as one record.
    tCsvExportSettings Settings() const;

    // Whether a workbook (.xlsx) is to be written rather than a CSV file.
    bool Workbook() const;
    void SetWorkbook(bool pWorkbook);
    // Several logs are exported: the choice of one workbook for all of them is offered.
    void SetSeveralLogs(bool pSeveral);
    // Whether several logs go into one workbook, a sheet each (a workbook chosen and several logs).
    bool OneWorkbook() const;

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    void UpdateOk();
    void UpdateFormat();

    std::unique_ptr<Ui::TfrmExportSettings> ui;
};

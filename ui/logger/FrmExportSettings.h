#pragma once

#include "export/CsvExportSettings.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmExportSettings;
}

// "Export-Einstellungen": decimal separator, column separator, time and date pattern of one CSV export. Starts
// from the user's locale every time; the separators of time and date are derived from the patterns.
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

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    void UpdateOk();

    std::unique_ptr<Ui::TfrmExportSettings> ui;
};

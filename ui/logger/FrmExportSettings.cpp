#include "ui/logger/FrmExportSettings.h"

#include "ui_FrmExportSettings.h"

#include <QEvent>
#include <QPushButton>

TfrmExportSettings::TfrmExportSettings(QWidget *pParent)
    : QDialog(pParent), ui(std::make_unique<Ui::TfrmExportSettings>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The design-time texts give way to the user's locale; column separator and time pattern keep theirs.
    const tCsvExportSettings defaults = tCsvExportSettings::Defaults();
    ui->edtDecimalSeparator->setText(QString(defaults.DecimalSeparator));
    ui->edtDateFormat->setText(tCsvExportSettings::ShownDateFormat());
    connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Without a decimal separator the numbers could not be read back: OK waits for one.
    connect(ui->edtDecimalSeparator, &QLineEdit::textChanged, this, &TfrmExportSettings::UpdateOk);
    UpdateOk();
}

TfrmExportSettings::~TfrmExportSettings() = default;

void TfrmExportSettings::UpdateOk()
{
    ui->btnOk->setEnabled(!ui->edtDecimalSeparator->text().isEmpty());
}

QChar TfrmExportSettings::DecimalSeparator() const
{
    return Settings().DecimalSeparator;
}

QString TfrmExportSettings::ColumnSeparator() const
{
    return ui->edtColumnSeparator->text();
}

QString TfrmExportSettings::TimeFormat() const
{
    return ui->edtTimeFormat->text();
}

QChar TfrmExportSettings::TimeSeparator() const
{
    return tCsvExportSettings::DeriveTimeSeparator(TimeFormat());
}

QString TfrmExportSettings::DateFormat() const
{
    return Settings().DateFormat;
}

QChar TfrmExportSettings::DateSeparator() const
{
    return tCsvExportSettings::DeriveDateSeparator(ui->edtDateFormat->text());
}

bool TfrmExportSettings::ElapsedHours() const
{
    return ui->chkElapsedHours->isVisibleTo(this) && ui->chkElapsedHours->isChecked();
}

bool TfrmExportSettings::EmptyErrorReadings() const
{
    return ui->chkEmptyErrorReadings->isChecked();
}

void TfrmExportSettings::SetRelativeTime(bool pRelative)
{
    ui->chkElapsedHours->setVisible(pRelative);
    if (!pRelative)
        ui->chkElapsedHours->setChecked(false);
    adjustSize();
}

tCsvExportSettings TfrmExportSettings::Settings() const
{
    tCsvExportSettings settings = tCsvExportSettings::FromTexts(ui->edtDecimalSeparator->text(),
                                                                ui->edtColumnSeparator->text(),
                                                                ui->edtTimeFormat->text(), ui->edtDateFormat->text());
    settings.ElapsedHours = ui->chkElapsedHours->isChecked();
    settings.EmptyErrorReadings = ui->chkEmptyErrorReadings->isChecked();
    return settings;
}

void TfrmExportSettings::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(pEvent);
}

#include "ui/logger/FrmExportSettings.h"

#include "ui_FrmExportSettings.h"

#include <QCheckBox>
#include <QComboBox>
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
    connect(ui->cmbFormat, &QComboBox::currentIndexChanged, this, &TfrmExportSettings::UpdateFormat);
    ui->chkOneWorkbook->hide();
    UpdateFormat();
}

void TfrmExportSettings::UpdateFormat()
{
    const bool workbook = Workbook();
    // A workbook keeps numbers and times as such: nothing of the CSV's text is to be chosen for it.
    for (QWidget *csv : std::initializer_list<QWidget *>{
             ui->lblDecimalSeparator, ui->edtDecimalSeparator, ui->lblColumnSeparator, ui->edtColumnSeparator,
             ui->lblTimeFormat, ui->edtTimeFormat, ui->lblDateFormat, ui->edtDateFormat, ui->lblEncoding,
             ui->cmbEncoding, ui->chkIsoTimes, ui->chkElapsedHours, ui->chkEmptyErrorReadings})
        csv->setEnabled(!workbook);
    ui->chkOneWorkbook->setEnabled(workbook);
    UpdateOk();
}

bool TfrmExportSettings::Workbook() const
{
    return ui->cmbFormat->currentIndex() == 1;
}

void TfrmExportSettings::SetWorkbook(bool pWorkbook)
{
    ui->cmbFormat->setCurrentIndex(pWorkbook ? 1 : 0);
}

void TfrmExportSettings::SetSeveralLogs(bool pSeveral)
{
    ui->chkOneWorkbook->setVisible(pSeveral);
    adjustSize();
}

bool TfrmExportSettings::OneWorkbook() const
{
    return Workbook() && ui->chkOneWorkbook->isVisibleTo(this) && ui->chkOneWorkbook->isChecked();
}

TfrmExportSettings::~TfrmExportSettings() = default;

void TfrmExportSettings::UpdateOk()
{
    ui->btnOk->setEnabled(Workbook() || !ui->edtDecimalSeparator->text().isEmpty());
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
    settings.Utf8Bom = ui->cmbEncoding->currentIndex() == 1;
    settings.IsoTimes = ui->chkIsoTimes->isChecked();
    return settings;
}

void TfrmExportSettings::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(pEvent);
}

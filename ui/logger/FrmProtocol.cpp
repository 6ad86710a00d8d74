#include "ui/logger/FrmProtocol.h"

#include "services/ProgramSettings.h"
#include "ui/common/MessageBoxes.h"
#include "ui_FrmProtocol.h"

#include <QEvent>

namespace
{
const QString cCompanyKey = QStringLiteral("protocol/company");
const QString cTechnicianKey = QStringLiteral("protocol/technician");
// Typed fields outlive a closed dialog for the program's run.
tProtocolParties gLastParties;
bool gLastTable = false;
double gLastStep = 60;
// Fields are short lines on a protocol, not essays (the edits' maxLength).
constexpr int cFieldLength = 120;
} // namespace

tProtocolParties TfrmProtocol::Remembered()
{
    tProtocolParties parties = gLastParties;
    if (ProgramSettings::Usable()) {
        QSettings settings = ProgramSettings::Open();
        if (parties.Company.isEmpty())
            parties.Company = settings.value(cCompanyKey).toString().left(cFieldLength);
        if (parties.Technician.isEmpty())
            parties.Technician = settings.value(cTechnicianKey).toString().left(cFieldLength);
    }
    return parties;
}

TfrmProtocol::TfrmProtocol(QWidget *pParent) : QDialog(pParent), ui(std::make_unique<Ui::TfrmProtocol>())
{
    ui->setupUi(this);
    const tProtocolParties parties = Remembered();
    ui->edtCompany->setText(parties.Company);
    ui->edtTechnician->setText(parties.Technician);
    ui->edtCustomer->setText(parties.Customer);
    ui->edtSite->setText(parties.Site);
    ui->edtObject->setText(parties.Object);
    ui->chkTable->setChecked(gLastTable);
    // Fractions of a second too: a recording's rows may lie half a second apart.
    ui->edtStep->SetValueMin(0);
    ui->edtStep->SetValueMax(86400);
    ui->edtStep->SetValue(gLastStep);
    ui->edtStep->setEnabled(gLastTable);
    connect(ui->chkTable, &QCheckBox::toggled, ui->edtStep, &QWidget::setEnabled);
    for (QLineEdit *edit : {ui->edtCustomer, ui->edtSite, ui->edtObject})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            gLastParties.Customer = ui->edtCustomer->text();
            gLastParties.Site = ui->edtSite->text();
            gLastParties.Object = ui->edtObject->text();
        });
    connect(ui->btnSavePdf, &QPushButton::clicked, this, [this] { Finish(SavePdf); });
    connect(ui->btnPrint, &QPushButton::clicked, this, [this] { Finish(Print); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmProtocol::~TfrmProtocol() = default;

void TfrmProtocol::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(pEvent);
}

void TfrmProtocol::Finish(tAction pAction)
{
    // A step the field cannot take is told; the protocol is not made with another one.
    if (ui->chkTable->isChecked() && !ui->edtStep->AcceptedValue()) {
        ShowErrorBox(this, QStringLiteral("%1: %2").arg(ui->lblStep->text(), ui->edtStep->WhyNotAccepted()));
        ui->edtStep->setFocus();
        return;
    }
    mAction = pAction;
    gLastParties = Parties();
    gLastTable = ui->chkTable->isChecked();
    gLastStep = ui->edtStep->AcceptedValue().value_or(gLastStep);
    if (ProgramSettings::Usable()) {
        QSettings settings = ProgramSettings::Open();
        settings.setValue(cCompanyKey, ui->edtCompany->text());
        settings.setValue(cTechnicianKey, ui->edtTechnician->text());
    }
    accept();
}

tProtocolParties TfrmProtocol::Parties() const
{
    return {ui->edtCompany->text(), ui->edtTechnician->text(), ui->edtCustomer->text(), ui->edtSite->text(),
            ui->edtObject->text()};
}

bool TfrmProtocol::ValueTable() const
{
    return ui->chkTable->isChecked();
}

double TfrmProtocol::TableStepSeconds() const
{
    return ui->edtStep->AcceptedValue().value_or(gLastStep);
}

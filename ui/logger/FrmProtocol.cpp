#include "ui/logger/FrmProtocol.h"

#include "services/ProgramSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString cCompanyKey = QStringLiteral("protocol/company");
const QString cTechnicianKey = QStringLiteral("protocol/technician");
// Typed fields outlive a closed dialog for the program's run.
tProtocolParties gLastParties;
bool gLastTable = false;
double gLastStep = 60;
// Fields are short lines on a protocol, not essays.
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

TfrmProtocol::TfrmProtocol(QWidget *pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("frmProtocol"));
    setWindowTitle(tr("Prüfprotokoll"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    auto line = [&](QLineEdit *&pEdit, const char *pName, const QString &pLabel, const QString &pText) {
        pEdit = new QLineEdit(pText, this);
        pEdit->setObjectName(QLatin1String(pName));
        pEdit->setMaxLength(cFieldLength);
        pEdit->setMinimumWidth(260);
        form->addRow(pLabel, pEdit);
        connect(pEdit, &QLineEdit::textEdited, this, [this] {
            gLastParties.Customer = edtCustomer->text();
            gLastParties.Site = edtSite->text();
            gLastParties.Object = edtObject->text();
        });
    };
    const tProtocolParties parties = Remembered();
    line(edtCompany, "edtCompany", tr("Firma"), parties.Company);
    line(edtTechnician, "edtTechnician", tr("Prüfer"), parties.Technician);
    line(edtCustomer, "edtCustomer", tr("Kunde"), parties.Customer);
    line(edtSite, "edtSite", tr("Anlage / Ort"), parties.Site);
    line(edtObject, "edtObject", tr("Prüfobjekt"), parties.Object);
    chkTable = new QCheckBox(tr("Wertetabelle des Prüfzeitraums"), this);
    chkTable->setObjectName(QStringLiteral("chkTable"));
    chkTable->setChecked(gLastTable);
    spnStep = new QDoubleSpinBox(this);
    spnStep->setObjectName(QStringLiteral("spnStep"));
    spnStep->setRange(0, 86400);
    spnStep->setDecimals(0);
    spnStep->setSuffix(tr(" s"));
    spnStep->setValue(gLastStep);
    spnStep->setFocusPolicy(Qt::StrongFocus);
    spnStep->setEnabled(gLastTable);
    connect(chkTable, &QCheckBox::toggled, spnStep, &QWidget::setEnabled);
    form->addRow(chkTable);
    form->addRow(tr("Schrittweite der Tabelle"), spnStep);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("PDF speichern…"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("btnSavePdf"));
    save->setDefault(true);
    QPushButton *print = buttons->addButton(tr("Drucken…"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("btnPrint"));
    buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(save, &QPushButton::clicked, this, [this] { Finish(SavePdf); });
    connect(print, &QPushButton::clicked, this, [this] { Finish(Print); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TfrmProtocol::Finish(tAction pAction)
{
    mAction = pAction;
    gLastParties = Parties();
    gLastTable = chkTable->isChecked();
    gLastStep = spnStep->value();
    if (ProgramSettings::Usable()) {
        QSettings settings = ProgramSettings::Open();
        settings.setValue(cCompanyKey, edtCompany->text());
        settings.setValue(cTechnicianKey, edtTechnician->text());
    }
    accept();
}

tProtocolParties TfrmProtocol::Parties() const
{
    return {edtCompany->text(), edtTechnician->text(), edtCustomer->text(), edtSite->text(), edtObject->text()};
}

bool TfrmProtocol::ValueTable() const
{
    return chkTable->isChecked();
}

double TfrmProtocol::TableStepSeconds() const
{
    return spnStep->value();
}

#include "ui/logger/FrmProtocol.h"

#include "services/ProgramSettings.h"
#include "ui/common/MessageBoxes.h"
#include "ui_FrmProtocol.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QStringListModel>

namespace
{
const QString cCompanyKey = QStringLiteral("protocol/company");
// Typed fields outlive a closed dialog for the program's run, for the instrument they were typed for.
tProtocolParties gLastParties;
QString gLastInstrument;
// The customers, sites and objects of the last protocols, newest first.
const QString cCustomersKey = QStringLiteral("protocol/customers");
const QString cSitesKey = QStringLiteral("protocol/sites");
const QString cObjectsKey = QStringLiteral("protocol/objects");
constexpr int cHistoryLength = 12;
bool gLastTable = false;
bool gLastCsv = true;
double gLastStep = 60;
// Fields are short lines on a protocol, not essays (the edits' maxLength).
constexpr int cFieldLength = 120;
QStringList History(const QString &pKey)
{
    if (!ProgramSettings::Usable())
        return {};
    QStringList history = ProgramSettings::Open().value(pKey).toStringList().mid(0, cHistoryLength);
    for (QString &entry : history)
        entry = entry.left(cFieldLength);
    return history;
}

void AddToHistory(const QString &pKey, const QString &pValue)
{
    const QString value = pValue.trimmed();
    if (value.isEmpty() || !ProgramSettings::Usable())
        return;
    QStringList history = History(pKey);
    history.removeAll(value);
    history.prepend(value);
    ProgramSettings::Open().setValue(pKey, history.mid(0, cHistoryLength));
}

// The field offers pHistory: as typed (entries that contain it), and whole on the Down arrow.
class tHistoryOffer : public QObject
{
public:
    tHistoryOffer(QLineEdit *pEdit, const QStringList &pHistory) : QObject(pEdit), mEdit(pEdit)
    {
        auto *completer = new QCompleter(pHistory, pEdit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        pEdit->setCompleter(completer);
        pEdit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pWatched == mEdit && pEvent->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(pEvent)->key() == Qt::Key_Down && !mEdit->completer()->popup()->isVisible()) {
            mEdit->completer()->setCompletionPrefix(QString());
            mEdit->completer()->complete();
            return true;
        }
        return false;
    }

private:
    QLineEdit *mEdit;
};
} // namespace

tProtocolParties TfrmProtocol::Remembered()
{
    tProtocolParties parties = gLastParties;
    if (ProgramSettings::Usable()) {
        QSettings settings = ProgramSettings::Open();
        if (parties.Company.isEmpty())
            parties.Company = settings.value(cCompanyKey).toString().left(cFieldLength);
        if (parties.Technician.isEmpty())
            parties.Technician = ProgramSettings::RememberedTechnician().left(cFieldLength);
    }
    return parties;
}

TfrmProtocol::TfrmProtocol(const QString &pInstrument, QWidget *pParent)
    : QDialog(pParent), ui(std::make_unique<Ui::TfrmProtocol>()), mInstrument(pInstrument)
{
    ui->setupUi(this);
    const tProtocolParties parties = Remembered();
    ui->edtCompany->setText(parties.Company);
    ui->edtTechnician->setText(parties.Technician);
    // Another instrument is another customer's, most likely: nothing of the last one is carried over unasked.
    if (pInstrument == gLastInstrument) {
        ui->edtCustomer->setText(parties.Customer);
        ui->edtSite->setText(parties.Site);
        ui->edtObject->setText(parties.Object);
    }
    new tHistoryOffer(ui->edtCustomer, History(cCustomersKey));
    new tHistoryOffer(ui->edtSite, History(cSitesKey));
    new tHistoryOffer(ui->edtObject, History(cObjectsKey));
    ui->chkTable->setChecked(gLastTable);
    ui->chkCsv->setChecked(gLastCsv);
    // Fractions of a second too: a recording's rows may lie half a second apart.
    ui->edtStep->SetValueMin(0);
    ui->edtStep->SetValueMax(86400);
    ui->edtStep->SetValue(gLastStep);
    ui->edtStep->setEnabled(gLastTable);
    connect(ui->chkTable, &QCheckBox::toggled, ui->edtStep, &QWidget::setEnabled);
    for (QLineEdit *edit : {ui->edtCustomer, ui->edtSite, ui->edtObject})
        connect(edit, &QLineEdit::textChanged, this, &TfrmProtocol::RememberTyped);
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

void TfrmProtocol::RememberTyped()
{
    gLastInstrument = mInstrument;
    gLastParties.Customer = ui->edtCustomer->text();
    gLastParties.Site = ui->edtSite->text();
    gLastParties.Object = ui->edtObject->text();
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
    gLastInstrument = mInstrument;
    gLastTable = ui->chkTable->isChecked();
    gLastCsv = ui->chkCsv->isChecked();
    gLastStep = ui->edtStep->AcceptedValue().value_or(gLastStep);
    if (ProgramSettings::Usable()) {
        QSettings settings = ProgramSettings::Open();
        settings.setValue(cCompanyKey, ui->edtCompany->text());
        ProgramSettings::RememberTechnician(ui->edtTechnician->text());
    }
    AddToHistory(cCustomersKey, ui->edtCustomer->text());
    AddToHistory(cSitesKey, ui->edtSite->text());
    AddToHistory(cObjectsKey, ui->edtObject->text());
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

bool TfrmProtocol::WriteCsv() const
{
    return ui->chkCsv->isChecked();
}

double TfrmProtocol::TableStepSeconds() const
{
    return ui->edtStep->AcceptedValue().value_or(gLastStep);
}

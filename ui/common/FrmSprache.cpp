#include "ui/common/FrmSprache.h"

#include "ui/common/Language.h"
#include "ui_FrmSprache.h"

#include <QLayout>
#include <QListWidgetItem>
#include <QPushButton>

TfrmSprache::TfrmSprache(QWidget *pParent) : QDialog(pParent), ui(std::make_unique<Ui::TfrmSprache>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (const QString &code : tLanguage::AvailableLanguages()) {
        auto *item = new QListWidgetItem(tLanguage::NativeName(code), ui->lstSprachen);
        item->setData(Qt::UserRole, code);
    }
    // Every language at once, without a scroll bar: seven of them as the instruments offer.
    ui->lstSprachen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->lstSprachen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->lstSprachen->setFixedHeight(ui->lstSprachen->sizeHintForRow(0) * ui->lstSprachen->count()
                                    + 2 * ui->lstSprachen->frameWidth());
    SelectLanguage(tLanguage::CurrentLanguage());
    connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->lstSprachen, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmSprache::~TfrmSprache() = default;

QString TfrmSprache::SelectedLanguage() const
{
    const QListWidgetItem *item = ui->lstSprachen->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void TfrmSprache::SelectLanguage(const QString &pCode)
{
    for (int i = 0; i < ui->lstSprachen->count(); ++i) {
        if (ui->lstSprachen->item(i)->data(Qt::UserRole).toString() == pCode) {
            ui->lstSprachen->setCurrentRow(i);
            return;
        }
    }
}

bool TfrmSprache::Execute()
{
    if (exec() != QDialog::Accepted || SelectedLanguage().isEmpty())
        return false;
    return tLanguage::SetLanguage(SelectedLanguage());
}

void TfrmSprache::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(pEvent);
}

#include "ui/frame/FrmConfigPending.h"

#include "ui_FrmConfigPending.h"

TfrmConfigPending::TfrmConfigPending(const QString &pDeviceName, const QString &pConnection, QWidget *pParent)
    : TfrmConfigBase(pParent), ui(std::make_unique<Ui::TfrmConfigPending>()), mDeviceName(pDeviceName),
      mConnection(pConnection)
{
    ui->setupUi(this);
    ShowTexts();
}

TfrmConfigPending::~TfrmConfigPending() = default;

void TfrmConfigPending::DoParentFormShow(QWidget *)
{
    // Nothing to read: there is no instrument page yet.
}

void TfrmConfigPending::ShowTexts()
{
    ui->lblDevice->setText(mDeviceName);
    ui->lblConnection->setText(mConnection);
}

void TfrmConfigPending::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ShowTexts();
    }
    TfrmConfigBase::changeEvent(pEvent);
}

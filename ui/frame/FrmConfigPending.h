#pragma once

#include "ui/frame/FrmConfigBase.h"

#include <memory>

namespace Ui {
class TfrmConfigPending;
}

// Stands in the configuration window for a family whose configuration pages are not in this version yet: it says
// so plainly and names the instrument and the port that were chosen, so the flow up to here can be used and tried.
class TfrmConfigPending : public TfrmConfigBase
{
    Q_OBJECT

public:
    TfrmConfigPending(const QString &pDeviceName, const QString &pConnection, QWidget *pParent = nullptr);
    ~TfrmConfigPending() override;

    void DoParentFormShow(QWidget *Sender) override;

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    void ShowTexts();

    std::unique_ptr<Ui::TfrmConfigPending> ui;
    QString mDeviceName;
    QString mConnection;
};

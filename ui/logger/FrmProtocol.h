#pragma once

#include "report/TestProtocol.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmProtocol;
}

// The small dialog before a protocol: company, technician, customer, site and object, and whether the value table
// of the period goes in (thinned to a step). Company and technician are remembered for the user; the other fields
// for the program's run, so a dialog closed with Esc loses nothing typed.
class TfrmProtocol : public QDialog
{
    Q_OBJECT

public:
    enum tAction { Cancel, SavePdf, Print };

    explicit TfrmProtocol(QWidget *pParent = nullptr);
    ~TfrmProtocol() override;

    tProtocolParties Parties() const;
    bool ValueTable() const;
    double TableStepSeconds() const;
    tAction Action() const { return mAction; }

    // What the fields start with: the remembered company and technician, the other fields as last typed.
    static tProtocolParties Remembered();

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    void Finish(tAction pAction);

    std::unique_ptr<Ui::TfrmProtocol> ui;
    tAction mAction = Cancel;
};

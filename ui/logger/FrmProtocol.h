#pragma once

#include "report/TestProtocol.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmProtocol;
}

// The small dialog before a protocol: company, technician, customer, site and object, whether the value table
// of the period goes in (thinned to a step), and whether the values go beside the PDF as a CSV file. Company and
// technician are remembered for the user. Customer, site and object belong to an instrument: they start as last
// typed for the same instrument (a dialog closed with Esc loses nothing typed), empty for another one, and offer
// the ones of the last protocols in a list (Down arrow, or as typed).
class TfrmProtocol : public QDialog
{
    Q_OBJECT

public:
    enum tAction { Cancel, SavePdf, Print };

    // pInstrument: the instrument the protocol is of (model and serial number), nothing when it is not known.
    explicit TfrmProtocol(const QString &pInstrument = QString(), QWidget *pParent = nullptr);
    ~TfrmProtocol() override;

    tProtocolParties Parties() const;
    bool ValueTable() const;
    double TableStepSeconds() const;
    // Whether the log's values go beside the PDF as a CSV file whose SHA-256 the protocol prints (checked at first).
    bool WriteCsv() const;
    tAction Action() const { return mAction; }

    // What the fields start with: the remembered company and technician, the other fields as last typed.
    static tProtocolParties Remembered();

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    void Finish(tAction pAction);
    void RememberTyped();

    std::unique_ptr<Ui::TfrmProtocol> ui;
    QString mInstrument;
    tAction mAction = Cancel;
};

#pragma once

#include "ui_FirmwarePage.h"
#include "ui_FrmConfigVorla.h"
#include "ui_FrmConfigVorlaGeneral.h"
#include "ui_FrmConfigVorlaSensor.h"
#include "ui_FrmConfigVorlaUnits.h"

// The form of the Vorla frame: the frame's own (page control, switch-off button, actions) and one form per page,
// set up into its tab; the Firmware page is the one the families share. Every control is reached by its name, as on
// one form.
class tVorlaForm : public Ui::TfrmConfigVorla,
                   public Ui::TfrmConfigVorlaGeneral,
                   public Ui::TfrmConfigVorlaUnits,
                   public Ui::TfrmConfigVorlaSensor,
                   public Ui::TfrmFirmwarePage
{
public:
    void setupUi(QWidget *pFrame)
    {
        Ui::TfrmConfigVorla::setupUi(pFrame);
        Ui::TfrmConfigVorlaGeneral::setupUi(tbshtGeneral);
        Ui::TfrmConfigVorlaUnits::setupUi(tbshtUnits);
        Ui::TfrmConfigVorlaSensor::setupUi(tbshtSensor);
        Ui::TfrmFirmwarePage::setupUi(tbshtFirmware);
        // The switch-off button comes after the pages in the focus chain, as it does on one form: a widget given a
        // parent joins the end of the chain.
        btnSwitchOff->setParent(nullptr);
        btnSwitchOff->setParent(pFrame);
        btnSwitchOff->show();
    }

    void retranslateUi(QWidget *pFrame)
    {
        Ui::TfrmConfigVorla::retranslateUi(pFrame);
        Ui::TfrmConfigVorlaGeneral::retranslateUi(tbshtGeneral);
        Ui::TfrmConfigVorlaUnits::retranslateUi(tbshtUnits);
        Ui::TfrmConfigVorlaSensor::retranslateUi(tbshtSensor);
        Ui::TfrmFirmwarePage::retranslateUi(tbshtFirmware);
    }
};

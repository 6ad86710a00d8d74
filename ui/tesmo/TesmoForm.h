#pragma once

#include "ui_FirmwarePage.h"
#include "ui_FrmConfigTesmo.h"
#include "ui_FrmConfigTesmoGeneral.h"
#include "ui_FrmConfigTesmoSensor.h"
#include "ui_FrmConfigTesmoUnits.h"

// The form of the Tesmo frame: the frame's own (page control, switch-off button, actions) and one form per page,
// set up into its tab; the Firmware page is the one the families share. Every control is reached by its name, as on
// one form.
class tTesmoForm : public Ui::TfrmConfigTesmo,
                   public Ui::TfrmConfigTesmoGeneral,
                   public Ui::TfrmConfigTesmoUnits,
                   public Ui::TfrmConfigTesmoSensor,
                   public Ui::TfrmFirmwarePage
{
public:
    void setupUi(QWidget *pFrame)
    {
        Ui::TfrmConfigTesmo::setupUi(pFrame);
        Ui::TfrmConfigTesmoGeneral::setupUi(tbshtGeneral);
        Ui::TfrmConfigTesmoUnits::setupUi(tbshtUnits);
        Ui::TfrmConfigTesmoSensor::setupUi(tbshtSensor);
        Ui::TfrmFirmwarePage::setupUi(tbshtFirmware);
        // The switch-off button comes after the pages in the focus chain, as it does on one form: a widget given a
        // parent joins the end of the chain.
        btnSwitchOff->setParent(nullptr);
        btnSwitchOff->setParent(pFrame);
        btnSwitchOff->show();
    }

    void retranslateUi(QWidget *pFrame)
    {
        Ui::TfrmConfigTesmo::retranslateUi(pFrame);
        Ui::TfrmConfigTesmoGeneral::retranslateUi(tbshtGeneral);
        Ui::TfrmConfigTesmoUnits::retranslateUi(tbshtUnits);
        Ui::TfrmConfigTesmoSensor::retranslateUi(tbshtSensor);
        Ui::TfrmFirmwarePage::retranslateUi(tbshtFirmware);
    }
};

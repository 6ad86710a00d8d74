#include "app/AppUtils.h"
#include "app/Info.h"
#include "app/Simulation.h"
#include "app/StartForm.h"
#include "core/Exception.h"
#include "ui/Language.h"
#include "ui/MessageBoxes.h"
#include "ui/Resources.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {
const QString cInstanceName = QStringLiteral("VELK_QVT");
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELK-QVT"));
    QApplication::setOrganizationName(QStringLiteral("VELK"));
    QApplication::setApplicationVersion(QStringLiteral(VELKQVT_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("VELK-QVT: configuration and data logger read-out of VELK "
                                                    "pressure gauges"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption simulate(QStringLiteral("simulate"),
                                      QStringLiteral("Start simulated instruments inside the program, published "
                                                     "as COM ports, to try everything without instruments."));
    parser.addOption(simulate);
    parser.process(app);

    tAppUtils appUtils;
    try {
        if (!appUtils.IsFirstInstance(cInstanceName))
            return 0;  // the first instance shows its window
    } catch (const eException &e) {
        ShowErrorBox(nullptr, e.Message());
        return 1;
    }

    InitResources();
    app.setStyleSheet(StyleSheet());
    tLanguage::ApplyStartLanguage();

    tSimulation simulation;
    if (parser.isSet(simulate)) {
        QString error;
        if (!simulation.Start(error))
            ShowErrorBox(nullptr, error);
    }

    TfrmStart frmStart;
    TfrmInfo frmInfo(appUtils);
    frmStart.SetInfoWindow(&frmInfo);
    QObject::connect(&appUtils, &tAppUtils::RestoreRequested, &frmStart, &TfrmStart::RestoreFromSecondStart);
    frmStart.show();
    return app.exec();
}

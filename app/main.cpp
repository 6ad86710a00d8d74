#include "app/AppUtils.h"
#include "app/FrmInfo.h"
#include "sim/Simulation.h"
#include "app/FrmStart.h"
#include "core/Exception.h"
#include "core/LoggingCategories.h"
#include "services/ApplicationServices.h"
#include "services/LogMessageHandler.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTimer>


namespace {
const QString cInstanceName = QStringLiteral("VELK_QVT");
}

int main(int argc, char *argv[])
{
    QElapsedTimer startTime;
    startTime.start();
    QApplication app(argc, argv);
    qCDebug(lcUi) << "application object after" << startTime.elapsed() << "ms";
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

    // The paths and the log file: the program's events (start, connections, failed commands) go to the log file
    // from here on; its writer thread ends after a last flush when the program does.
    InitialiseApplicationServices();
    InstallLogMessageHandler(LogFile());
    struct tServicesEnd
    {
        ~tServicesEnd()
        {
            qCInfo(lcUi) << "VELK-QVT ended";
            RemoveLogMessageHandler();
            FinaliseApplicationServices();
        }
    } servicesEnd;
    qCInfo(lcUi).noquote() << "VELK-QVT" << QApplication::applicationVersion() << "started"
                           << (parser.isSet(simulate) ? "with simulated instruments" : "");

    InitResources();
    app.setStyleSheet(StyleSheet());
    tLanguage::ApplyStartLanguage();

    tSimulation simulation;
    if (parser.isSet(simulate)) {
        QString error;
        if (!simulation.Start(error))
            ShowErrorBox(nullptr, error);
    }

    qCDebug(lcUi) << "resources and language after" << startTime.elapsed() << "ms";
    TfrmStart frmStart;
    TfrmInfo frmInfo(appUtils);
    frmStart.SetInfoWindow(&frmInfo);
    frmStart.SetPreferredTesmoPort(simulation.TesmoPort());
    QObject::connect(&appUtils, &tAppUtils::RestoreRequested, &frmStart, &TfrmStart::RestoreFromSecondStart);
    frmStart.show();
    qCDebug(lcUi) << "start window shown after" << startTime.elapsed() << "ms";
    // How long a technician waits for the window: logged once the first frame is painted.
    QTimer::singleShot(0, &frmStart, [&startTime] {
        qCDebug(lcUi) << "start window on screen after" << startTime.elapsed() << "ms";
    });
    return app.exec();
}

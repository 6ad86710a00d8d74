#include "app/AppUtils.h"
#include "app/FrmInfo.h"
#include "app/Simulation.h"
#include "app/FrmStart.h"
#include "core/Exception.h"
#include "ui/Language.h"
#include "ui/MessageBoxes.h"
#include "ui/Resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include <csignal>

Q_LOGGING_CATEGORY(lcStart, "velk.debug.start", QtWarningMsg)

namespace {
const QString cInstanceName = QStringLiteral("VELK_QVT");
}

int main(int argc, char *argv[])
{
    QElapsedTimer startTime;
    startTime.start();
    // A file over the size limit (ulimit -f) fails its write with a reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    qCDebug(lcStart) << "application object after" << startTime.elapsed() << "ms";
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

    qCDebug(lcStart) << "resources and language after" << startTime.elapsed() << "ms";
    TfrmStart frmStart;
    TfrmInfo frmInfo(appUtils);
    frmStart.SetInfoWindow(&frmInfo);
    frmStart.SetPreferredTesmoPort(simulation.TesmoPort());
    QObject::connect(&appUtils, &tAppUtils::RestoreRequested, &frmStart, &TfrmStart::RestoreFromSecondStart);
    frmStart.show();
    qCDebug(lcStart) << "start window shown after" << startTime.elapsed() << "ms";
    // How long a technician waits for the window: logged once the first frame is painted.
    QTimer::singleShot(0, &frmStart, [&startTime] {
        qCDebug(lcStart) << "start window on screen after" << startTime.elapsed() << "ms";
    });
    return app.exec();
}

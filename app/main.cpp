#include "app/AppUtils.h"
#include "app/FrmInfo.h"
#include "app/SignalQuit.h"
#include "sim/Simulation.h"
#include "app/FrmStart.h"
#include "ui/workplace/FrmWorkplace.h"
#include "core/EndSignals.h"
#include "core/Exception.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/serial/COMPort.h"
#include "core/LoggingCategories.h"
#include "core/PortFolder.h"
#include "services/ApplicationServices.h"
#include "services/LogMessageHandler.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/common/WheelGuard.h"
#include "ui/common/WindowKeepAlive.h"
#include "services/ProgramVersion.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QIcon>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>


namespace {
const QString cInstanceName = QStringLiteral("VELK_QVT");
const QString cProgram = QStringLiteral("velk-qvt");

// The environment variables the program reads, for --help (and from there its manual page).
const char cEnvironmentHelp[] =
    "\nEnvironment:\n"
    "  VELKQVT_BLUETOOTH=virtual  Use the virtual Bluetooth radio inside the program with simulated Vorla\n"
    "                             instruments instead of BlueZ (--simulate does the same).\n"
    "  VELKQVT_UPDATE_SERVER=URL  Base address of the update server, https://host[:port][/path], in place of\n"
    "                             the one the program was built with.\n"
    "  XDG_RUNTIME_DIR            Links comN in its folder velk-qvt/ports/ map COM numbers to serial devices\n"
    "                             (simulated instruments publish their ports there).\n"
    "  QT_LOGGING_RULES           'velk.debug*=true' writes diagnostic output to standard error.\n";

void AddOptions(QCommandLineParser &pParser, const QCommandLineOption &pSimulate)
{
    pParser.setApplicationDescription(
        QStringLiteral("VELK-QVT: configuration and data logger read-out of VELK pressure gauges\n\n"
                       "Configures the Tesmo HTM4100 (USB serial port), the Vorla HTM4400 and the VorlaSF6 RXD-700-M\n"
                       "(Bluetooth): reads and changes their settings, downloads their logs, exports them as CSV and\n"
                       "updates their firmware. Serial ports need membership of the group dialout."));
    pParser.addHelpOption();
    pParser.addVersionOption();
    pParser.addOption(pSimulate);
    pParser.addOption(QCommandLineOption(QStringLiteral("curve"),
                                         QStringLiteral("With --simulate: the simulated instruments share one line whose "
                                                        "pressure follows the curve in FILE (\"SECONDS BAR\" a line)."),
                                         QStringLiteral("FILE")));
    pParser.addOption(QCommandLineOption(QStringLiteral("workplace"),
                                         QStringLiteral("Open the workplace (several instruments at once) directly.")));
}

QCommandLineOption SimulateOption()
{
    return QCommandLineOption(QStringLiteral("simulate"),
                              QStringLiteral("Start simulated instruments inside the program, published as COM "
                                             "ports, to try everything without instruments."));
}

// Answers --version and --help (the program's own options, not Qt's --help-all); nothing for other arguments.
std::optional<int> AnswerTextOptions(const QCommandLineParser &pParser)
{
    if (pParser.isSet(QStringLiteral("version"))) {
        std::fputs(ProgramVersion::VersionOutput(cProgram).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (pParser.isSet(QStringLiteral("help"))) {
        std::fputs(pParser.helpText().toLocal8Bit().constData(), stdout);
        std::fputs(cEnvironmentHelp, stdout);
        return 0;
    }
    return std::nullopt;
}

// --version and --help are answered without opening the window system, so they work without a display (in a
// terminal over ssh, or when the manual page is made). Arguments the plain parser does not know (Qt's own,
// such as -platform) leave it to the normal start.
std::optional<int> AnswerWithoutDisplay(int pArgc, char *pArgv[])
{
    bool asked = false;
    for (int i = 1; i < pArgc; ++i)
        for (const char *word : {"-h", "-?", "--help", "-v", "--version"})
            asked = asked || std::strcmp(pArgv[i], word) == 0;
    if (!asked)
        return std::nullopt;
    QCoreApplication app(pArgc, pArgv);
    QCommandLineParser parser;
    const QCommandLineOption simulate = SimulateOption();
    AddOptions(parser, simulate);
    if (!parser.parse(QCoreApplication::arguments()))
        return std::nullopt;
    return AnswerTextOptions(parser);
}
}

int main(int argc, char *argv[])
{
    QElapsedTimer startTime;
    startTime.start();
    if (const std::optional<int> status = AnswerWithoutDisplay(argc, argv))
        return *status;
    // A file over the size limit (ulimit -f) fails its write with a reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ended by a signal while it holds a port, it gives the port's exclusive mode back first; and so when Qt ends it
    // by exit() from inside whatever wait it is in, because the display has gone away.
    tCOMPort::ReleaseExclusiveModesOnSignals();
    std::atexit([] { tCOMPort::ReleaseExclusiveModes(); });
    QApplication app(argc, argv);
    // Interrupt and terminate end the program as Quit does (ports closed, port links taken back); from here on, so a
    // signal during the start is handled once the program is up rather than killing it half-way.
    tSignalQuit signalQuit;
    // Every wait of the user-interface thread keeps the windows painting from the start, the wireless monitor's
    // pairing and inquiry too (not only once a configuration window has been opened), and so notices a display that
    // goes away.
    InstallWindowKeepAlive();
    qCDebug(lcUi) << "application object after" << startTime.elapsed() << "ms";
    QApplication::setApplicationName(QStringLiteral("VELK-QVT"));
    QApplication::setOrganizationName(QStringLiteral("VELK"));
    QApplication::setApplicationVersion(QStringLiteral(VELKQVT_VERSION));

    QApplication::setDesktopFileName(cProgram);  // the desktop entry velk-qvt.desktop

    QCommandLineParser parser;
    const QCommandLineOption simulate = SimulateOption();
    AddOptions(parser, simulate);
    if (parser.parse(QApplication::arguments()))
        if (const std::optional<int> status = AnswerTextOptions(parser))
            return *status;
    parser.process(app);  // wrong arguments and --help-all

    tAppUtils appUtils;
    try {
        if (!appUtils.IsFirstInstance(cInstanceName)) {
            if (!appUtils.OtherInstanceSilent())
                return 0;  // the first instance shows its window
            std::fprintf(stderr, "velk-qvt: another VELK-QVT is running and does not answer\n");
            InitResources();
            tLanguage::ApplyStartLanguage();
            ShowErrorBox(nullptr, tAppUtils::OtherInstanceSilentText());
            return 1;
        }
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
    qCInfo(lcUi).noquote() << "VELK-QVT" << ProgramVersion::Display(ProgramVersion::Text()) << "started"
                           << (parser.isSet(simulate) ? "with simulated instruments" : "");

    InitResources();
    // The installed icon of the desktop's theme; the built-in copy when run from the build folder.
    QApplication::setWindowIcon(QIcon::fromTheme(cProgram, QIcon(QStringLiteral(":/images/velk-qvt"))));
    app.setStyleSheet(StyleSheet());
    InstallWheelGuard();
    tLanguage::ApplyStartLanguage();

    // Links of simulated instruments whose program was killed point at nothing: gone before new ones are made.
    if (const int stale = RemoveStalePortLinks())
        qCInfo(lcUi) << "removed" << stale << "port link(s) that pointed at nothing";
    tSimulation simulation;
    if (parser.isSet(simulate)) {
        QString error;
        if (!simulation.Start(error, parser.value(QStringLiteral("curve"))))
            ShowErrorBox(nullptr, error);
    }

    // The Bluetooth manager thread lives from here to the end of the program; the backend is chosen by now
    // (--simulate picks the virtual radio).
    tBluetoothManagerThread::GetInstance();
    const auto stopBluetooth = qScopeGuard([] { tBluetoothManagerThread::DestroyInstance(); });

    qCDebug(lcUi) << "resources and language after" << startTime.elapsed() << "ms";
    TfrmStart frmStart;
    TfrmInfo frmInfo(appUtils);
    frmStart.SetInfoWindow(&frmInfo);
    frmStart.SetPreferredTesmoPort(simulation.TesmoPort());
    QObject::connect(&appUtils, &tAppUtils::RestoreRequested, &frmStart, &TfrmStart::RestoreFromSecondStart);
    frmStart.show();
    if (parser.isSet(QStringLiteral("workplace")))
        ShowWorkplaceWindow(&frmStart);
    qCDebug(lcUi) << "start window shown after" << startTime.elapsed() << "ms";
    // How long a technician waits for the window: logged once the first frame is painted.
    QTimer::singleShot(0, &frmStart, [&startTime] {
        qCDebug(lcUi) << "start window on screen after" << startTime.elapsed() << "ms";
    });
    const int status = app.exec();
    // The program ends, whatever ended its loop (Quit, a signal): every wait for an instrument or the radio from here
    // on ends at once, so nothing that is taken down waits out a time-out.
    tEndSignals::Request();
    // A window still open when a signal ended the loop may still hold a port: its exclusive mode goes back now.
    tCOMPort::ReleaseExclusiveModes();
    return status;
}

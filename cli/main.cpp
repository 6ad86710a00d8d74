#include "cli/CliFiles.h"
#include "cli/CliInterrupt.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliProgram.h"
#include "hardware/serial/COMPort.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <clocale>
#include <cstring>
#include <memory>
#include <csignal>

int main(int argc, char *argv[])
{
    // Started with standard output closed, the first file opened (the archive, a port) would get its number and
    // the results written into it.
    tCliOutput::ReserveStandardDescriptors();
    // The PDF protocol of "report" and "test run", the record sheet of "register export" and the certificate of
    // "calibrate" need fonts and a painter: a QGuiApplication without a display, for those commands only, so every other
    // command runs where no graphics libraries can be loaded. A test run live paints its protocol only when asked for
    // one (--pdf).
    bool protocol = false;
    for (int i = 3; i < argc; ++i)
        protocol = protocol || std::strncmp(argv[i], "--pdf", 5) == 0;
    const bool report = argc > 1 && (std::strcmp(argv[1], "report") == 0 || std::strcmp(argv[1], "calibrate") == 0 ||
                                     (std::strcmp(argv[1], "register") == 0 && argc > 2 && std::strcmp(argv[2], "export") == 0) ||
                                     (std::strcmp(argv[1], "test") == 0 && argc > 2 && std::strcmp(argv[2], "run") == 0 && protocol));
    if (report)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        report ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velk-qvt-cli"));
    // One language throughout: the texts of the device layers in English, and the system's error texts too.
    std::setlocale(LC_MESSAGES, "C");
    CliLanguage::Install();
    // A file over the size limit (ulimit -f) fails its write with a reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Killed while it holds a port (Ctrl+C, a closed pipe as in "info | head"), it gives the port's exclusive mode
    // back first, or nobody could open the port afterwards.
    tCOMPort::ReleaseExclusiveModesOnSignals();
    // Interrupt, terminate and hang-up end a command at its next step instead: the port closes and a partly written
    // export is removed; a second one ends at once.
    CliInterrupt::Install();
    // The arguments as given: a file name that is not UTF-8 must reach the file unchanged.
    return tCliProgram::Run(CliFiles::DecodeArguments(argc, argv));
}

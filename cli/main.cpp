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
    // The command is the first word, after a --language that may come before it.
    int first = 1;
    if (argc > 1 && std::strncmp(argv[1], "--language=", 11) == 0)
        first = 2;
    else if (argc > 2 && std::strcmp(argv[1], "--language") == 0)
        first = 3;
    bool protocol = false;
    for (int i = first + 2; i < argc; ++i)
        protocol = protocol || std::strncmp(argv[i], "--pdf", 5) == 0;
    const char *command = argc > first ? argv[first] : "";
    const char *action = argc > first + 1 ? argv[first + 1] : "";
    const bool report = std::strcmp(command, "report") == 0 || std::strcmp(command, "calibrate") == 0 ||
                        (std::strcmp(command, "register") == 0 && std::strcmp(action, "export") == 0) ||
                        (std::strcmp(command, "test") == 0 && std::strcmp(action, "run") == 0 && protocol);
    if (report)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        report ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velk-qvt-cli"));
    // The system's error texts in English; the command line's own and the device layers' in English until the
    // command's language is known (tCliProgram::Run).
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

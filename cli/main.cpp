#include "cli/CliFiles.h"
#include "cli/CliInterrupt.h"
#include "cli/CliProgram.h"
#include "hardware/serial/COMPort.h"

#include <QCoreApplication>
#include <QTranslator>

#include <clocale>
#include <csignal>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velk-qvt-cli"));
    // One language throughout: the texts of the device layers in English, and the system's error texts too.
    std::setlocale(LC_MESSAGES, "C");
    QTranslator english;
    if (english.load(QStringLiteral(":/cli-i18n/velk-qvt_en.qm")))
        QCoreApplication::installTranslator(&english);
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

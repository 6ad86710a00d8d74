#include "cli/CliProgram.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velk-qvt-cli"));
    return tCliProgram::Run(QCoreApplication::arguments());
}

#include "tests/support/TestDisplay.h"

#include "tests/support/ChildProcess.h"

#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cstdio>

#include <poll.h>
#include <unistd.h>

QString tTestDisplay::Start()
{
    for (const char *program : {"Xvfb", "openbox", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(program));
    // The server writes its display number into a pipe once it takes connections.
    int numberPipe[2];
    if (pipe(numberPipe) != 0)
        return QStringLiteral("no pipe for Xvfb");
    TestChildren::EndWithTest(mServer);
    // It tells of every display number it tried that another server holds: nothing the test needs.
    mServer.setStandardOutputFile(QProcess::nullDevice());
    mServer.setStandardErrorFile(QProcess::nullDevice());
    mServer.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QString::number(numberPipe[1]),
                                           QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    close(numberPipe[1]);
    QByteArray number;
    pollfd readable{numberPipe[0], POLLIN, 0};
    char byte = 0;
    while (poll(&readable, 1, 30000) == 1 && read(numberPipe[0], &byte, 1) == 1 && byte != '\n')
        number.append(byte);
    close(numberPipe[0]);
    if (number.isEmpty()) {
        Stop();
        return QStringLiteral("Xvfb did not start");
    }
    mName = QStringLiteral(":") + QString::fromLatin1(number);
    // openbox runs its start-up command once it manages the screen; the command's word comes out on openbox's
    // standard output, which is read here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), mName);
    mWindowManager.setProcessEnvironment(environment);
    TestChildren::EndWithTest(mWindowManager);
    mWindowManager.start(QStringLiteral("openbox"), {QStringLiteral("--startup"), QStringLiteral("echo managing")});
    QByteArray said;
    while (!said.contains("managing") && mWindowManager.waitForReadyRead(30000))
        said += mWindowManager.readAllStandardOutput();
    if (!said.contains("managing")) {
        Stop();
        return QStringLiteral("openbox did not start");
    }
    return QString();
}

void tTestDisplay::Stop()
{
    for (QProcess *process : {&mWindowManager, &mServer}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

void tTestDisplay::MakeCurrent() const
{
    qputenv("DISPLAY", mName.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void tTestDisplay::KillServer()
{
    mServer.kill();
    mServer.waitForFinished(5000);
}

QByteArray tTestDisplay::XDoTool(const QString &pArguments) const
{
    // Through popen rather than QProcess: the keys are typed from a plain thread of the test, which has no event
    // dispatcher for QProcess. The tool is waited for at once, so it cannot outlive the test.
    QByteArray output;
    const QByteArray command =
        "DISPLAY=" + mName.toLatin1() + " xdotool " + pArguments.toLocal8Bit() + " 2>/dev/null";
    if (FILE *pipe = popen(command.constData(), "r")) {
        char buffer[256];
        while (const size_t read = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, qsizetype(read));
        pclose(pipe);
    }
    return output.trimmed();
}

#include "services/LogMessageHandler.h"

#include "services/LogFile.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<tLogFile *> gLogFile{nullptr};
QtMessageHandler gPrevious = nullptr;

tLogType TypeOf(QtMsgType pType)
{
    switch (pType) {
    case QtDebugMsg:
        return lgTiming;
    case QtInfoMsg:
        return lgStatus;
    default:
        return lgError;
    }
}

void Handle(QtMsgType pType, const QMessageLogContext &pContext, const QString &pMessage)
{
    tLogFile *logFile = gLogFile.load();
    if (logFile && pContext.category && std::strncmp(pContext.category, "velk.", 5) == 0) {
        try {
            logFile->Write(QString::fromLatin1(pContext.category + 5) + QStringLiteral(": ") + pMessage,
                           TypeOf(pType));
        } catch (...) {
            // A log line never ends the program.
        }
    }
    if (gPrevious) {
        gPrevious(pType, pContext, pMessage);
    } else {
        const QByteArray line = qFormatLogMessage(pType, pContext, pMessage).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    }
}

} // namespace

void InstallLogMessageHandler(tLogFile &pLogFile)
{
    QLoggingCategory::setFilterRules(QStringLiteral("velk.*.info=true\nvelk.*.warning=true"));
    gLogFile = &pLogFile;
    QtMessageHandler previous = qInstallMessageHandler(Handle);
    if (previous != Handle)
        gPrevious = previous;
}

void RemoveLogMessageHandler()
{
    qInstallMessageHandler(gPrevious);
    gLogFile = nullptr;
}

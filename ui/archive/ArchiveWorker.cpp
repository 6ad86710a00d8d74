#include "ui/archive/ArchiveWorker.h"

#include "archive/ProgramArchive.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <optional>

tArchiveWorker::tArchiveWorker(const tArchiveLocation &pLocation) : mLocation(pLocation), mContext(new QObject)
{
    mThread.setObjectName(QStringLiteral("archive"));
    mContext->moveToThread(&mThread);
    mThread.start();
}

tArchiveWorker::~tArchiveWorker()
{
    // The connections belong to the thread that opened them.
    QMetaObject::invokeMethod(
        mContext,
        [this] {
            mReader.reset();
            mWriter.reset();
            delete mContext;
        },
        Qt::BlockingQueuedConnection);
    mThread.quit();
    mThread.wait();
}

void tArchiveWorker::Call(tArchiveAccess pAccess, const std::function<void(tLogArchive &)> &pJob)
{
    QEventLoop loop;
    std::optional<QString> failure;
    QMetaObject::invokeMethod(
        mContext,
        [&, pAccess] {
            std::unique_ptr<tLogArchive> &archive = pAccess == tArchiveAccess::Read ? mReader : mWriter;
            try {
                if (!archive)
                    archive = ProgramArchive::Open(mLocation, pAccess);
                if (!archive)
                    throw eArchiveError(QCoreApplication::translate("tArchiveWorker", "Das Archiv ist ausgeschaltet."));
                pJob(*archive);
            } catch (const std::exception &error) {
                failure = ExceptionMessage(error);
                // A connection that failed once is opened afresh for the next job.
                archive.reset();
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    loop.exec();
    if (failure)
        throw eArchiveError(*failure);
}

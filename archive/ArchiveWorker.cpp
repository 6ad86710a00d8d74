#include "archive/ArchiveWorker.h"

#include "archive/ProgramArchive.h"
#include "core/LoggingCategories.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>

namespace {
// The answer of one posted job: a signal of an object on the worker's thread, queued to the caller's context. Qt
// takes such a connection away, and the answer not yet delivered with it, when the context goes, whatever thread
// emits meanwhile.
class tAnswer : public QObject
{
    Q_OBJECT

signals:
    void Given();
};

bool SameLocation(const tArchiveLocation &pOne, const tArchiveLocation &pOther)
{
    return pOne.Describe() == pOther.Describe() && pOne.User == pOther.User;
}
} // namespace

tArchiveWorker::tArchiveWorker(QObject *pParent) : QObject(pParent), mContext(new QObject)
{
    mThread.setObjectName(QStringLiteral("archive"));
    mContext->moveToThread(&mThread);
    mThread.start();
}

tArchiveWorker::~tArchiveWorker()
{
    // Run after every job handed in before: a store under way or waiting is done, not lost.
    if (const int queued = mQueued.load())
        qCInfo(lcArchive) << "waiting for" << queued << "job(s) of the archive before ending";
    // The connections belong to the thread that opened them.
    QMetaObject::invokeMethod(
        mContext,
        [this] {
            mReader.reset();
            mWriter.reset();
        },
        Qt::BlockingQueuedConnection);
    mThread.quit();
    mThread.wait();
    // Not from inside its own event on the thread (that left it behind); the thread has ended, nothing runs on it.
    delete mContext;
}

void tArchiveWorker::Post(std::function<void()> pWork, QObject *pContext, std::function<void()> pAnswer)
{
    auto *answer = new tAnswer;
    connect(answer, &tAnswer::Given, pContext, std::move(pAnswer), Qt::QueuedConnection);
    answer->moveToThread(&mThread);
    ++mQueued;
    QMetaObject::invokeMethod(
        mContext,
        [this, answer, work = std::move(pWork)] {
            work();
            --mQueued;
            emit answer->Given();
            delete answer;
        },
        Qt::QueuedConnection);
}

void tArchiveWorker::Post(const tArchiveLocation &pLocation, tArchiveAccess pAccess, tJob pJob, QObject *pContext,
                          std::function<void(const QString &pFailure)> pAnswer)
{
    auto failure = std::make_shared<std::optional<QString>>();
    Post(
        [this, failure, pLocation, pAccess, job = std::move(pJob)] {
            *failure = Run(pLocation, pAccess, job);
            // Told also where nobody may hear it any more: the window that asked has closed meanwhile.
            if (*failure)
                qCWarning(lcArchive).noquote() << "archive job failed:" << **failure;
        },
        pContext, [failure, answer = std::move(pAnswer)] { answer(failure->value_or(QString())); });
}

void tArchiveWorker::Call(const tArchiveLocation &pLocation, tArchiveAccess pAccess, const tJob &pJob)
{
    struct tCall
    {
        QSemaphore Done;
        std::optional<QString> Failure;
    };
    const auto call = std::make_shared<tCall>();
    QEventLoop loop;
    Post(
        [this, call, &pLocation, pAccess, &pJob] {
            call->Failure = Run(pLocation, pAccess, pJob);
            call->Done.release();
        },
        &loop, [&loop] { loop.quit(); });
    loop.exec();
    // The program's end leaves the loop before the answer comes; the job writes into the caller's variables, so it
    // is waited for all the same (the archive's time-outs bound it, a signal to end cuts its waits short).
    call->Done.acquire();
    if (call->Failure)
        throw eArchiveError(*call->Failure);
}

std::optional<QString> tArchiveWorker::Run(const tArchiveLocation &pLocation, tArchiveAccess pAccess,
                                           const tJob &pJob)
{
    std::unique_ptr<tLogArchive> &archive = pAccess == tArchiveAccess::Read ? mReader : mWriter;
    try {
        if (archive && !SameLocation(archive->Location(), pLocation))
            archive.reset();
        if (!archive)
            archive = ProgramArchive::Open(pLocation, pAccess);
        if (!archive)
            throw eArchiveError(QCoreApplication::translate("tArchiveWorker", "Das Archiv ist ausgeschaltet."));
        pJob(*archive);
    } catch (const std::exception &error) {
        // A connection that failed once is opened afresh for the next job.
        archive.reset();
        return ExceptionMessage(error);
    }
    return std::nullopt;
}

#include "ArchiveWorker.moc"

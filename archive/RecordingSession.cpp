#include "archive/RecordingSession.h"

#include "archive/ArchiveWorker.h"
#include "archive/RecordingArchive.h"
#include "core/LoggingCategories.h"
#include "export/LiveRecorder.h"

#include <QObject>

// The archive's part of the recording: its connection and its copy, used on one thread.
struct tRecordingSession::tArchiveCopy
{
    std::unique_ptr<tLogArchive> Archive;
    std::unique_ptr<tRecordingArchive> Recording;
    // The ids stored before the copy ended.
    QList<qint64> Stored;
};

tRecordingSession::tRecordingSession(tTell pTell) : mTell(std::move(pTell)), mCopy(std::make_shared<tArchiveCopy>())
{
}

tRecordingSession::~tRecordingSession()
{
    mTell = nullptr;
    mAnswered = nullptr;
    Finish();
}

void tRecordingSession::RunArchiveOn(tArchiveWorker &pWorker, std::function<void()> pAnswered)
{
    mWorker = &pWorker;
    mAnswered = std::move(pAnswered);
    mAnswers = std::make_unique<QObject>();
}

bool tRecordingSession::RecordCsv(const std::function<std::unique_ptr<tLiveRecorder>()> &pOpen)
{
    try {
        mCsv = pOpen();
    } catch (const eException &error) {
        CsvFailed(error);
    }
    return mCsv != nullptr;
}

bool tRecordingSession::KeepInArchive(const std::function<std::unique_ptr<tLogArchive>()> &pOpen,
                                      const std::function<tArchivedInstrument()> &pInstrument, int pIntervalMs,
                                      const QString &pSpoolFolder, const QString &pRecordingSet)
{
    const auto begin = [pIntervalMs, pSpoolFolder, pRecordingSet](tArchiveCopy &pCopy, std::unique_ptr<tLogArchive> pArchive,
                                                   const tArchivedInstrument &pOf) {
        pCopy.Archive = std::move(pArchive);
        tArchiveCopy *copy = &pCopy;
        pCopy.Recording = std::make_unique<tRecordingArchive>(pOf, pIntervalMs, [copy] { return copy->Archive.get(); },
                                                              pSpoolFolder);
        pCopy.Recording->SetRecordingSet(pRecordingSet);
    };
    if (!mWorker) {
        try {
            std::unique_ptr<tLogArchive> archive = pOpen();
            if (!archive)
                return false;
            begin(*mCopy, std::move(archive), pInstrument());
            mArchiving = true;
            return true;
        } catch (const eException &error) {
            mArchiveFailure = error.Message();
            Tell(tPart::Archive, error);
        }
        return false;
    }
    // The instrument is asked here (a device of the caller's thread), the archive opened on the worker's.
    tArchivedInstrument instrument;
    try {
        instrument = pInstrument();
    } catch (const eException &error) {
        mArchiveFailure = error.Message();
        Tell(tPart::Archive, error);
        return false;
    }
    mArchiving = true;
    Archive([pOpen, begin, instrument](tArchiveCopy &pCopy) {
        tCopyAnswer answer;
        try {
            if (std::unique_ptr<tLogArchive> archive = pOpen())
                begin(pCopy, std::move(archive), instrument);
        } catch (const eException &) {
            answer.Failure = std::current_exception();
        }
        answer.Running = pCopy.Recording != nullptr;
        return answer;
    });
    return true;
}

void tRecordingSession::Add(const tLiveSample &pSample, const QString &pPressureUnit,
                            const QString &pTemperatureUnit, int pMeasurand)
{
    if (pSample.IsGap()) {
        AddGap(pSample.Time);
        return;
    }
    Csv([&] { mCsv->Add(pSample, pPressureUnit, pTemperatureUnit); });
    if (mArchiving)
        Archive([pSample, pPressureUnit, pTemperatureUnit, pMeasurand](tArchiveCopy &pCopy) {
            return CopyStep(pCopy, [&](tRecordingArchive &pRecording) {
                pRecording.Add(pSample, pPressureUnit, pTemperatureUnit, pMeasurand);
            });
        });
}

void tRecordingSession::AddGap(tDateTime pTime)
{
    Csv([&] { mCsv->AddGap(pTime); });
    if (mArchiving)
        Archive([pTime](tArchiveCopy &pCopy) {
            return CopyStep(pCopy, [pTime](tRecordingArchive &pRecording) { pRecording.AddGap(pTime); });
        });
}

void tRecordingSession::SetTest(const QJsonObject &pTest)
{
    if (mArchiving)
        Archive([pTest](tArchiveCopy &pCopy) {
            return CopyStep(pCopy, [&](tRecordingArchive &pRecording) { pRecording.SetTest(pTest); });
        });
}

void tRecordingSession::SetCalibrationDate(const QDate &pDate)
{
    if (mArchiving)
        Archive([pDate](tArchiveCopy &pCopy) {
            return CopyStep(pCopy, [&](tRecordingArchive &pRecording) { pRecording.SetCalibrationDate(pDate); });
        });
}

void tRecordingSession::Finish()
{
    Csv([&] { mCsv->Finish(); });
    mCsv.reset();
    if (!mArchiving)
        return;
    // Nothing more is taken; the store is answered when it is done.
    mArchiving = false;
    Archive([](tArchiveCopy &pCopy) {
        tCopyAnswer answer = CopyStep(pCopy, [](tRecordingArchive &pRecording) { pRecording.Finish(); });
        pCopy.Recording.reset();
        pCopy.Archive.reset();
        answer.Running = false;
        return answer;
    });
}

void tRecordingSession::Csv(const std::function<void()> &pStep)
{
    if (!mCsv)
        return;
    try {
        pStep();
    } catch (const eException &error) {
        CsvFailed(error);
    }
}

void tRecordingSession::CsvFailed(const eException &pError)
{
    // The recorder has ended the file on its last complete line; the archive's copy goes on.
    mCsv.reset();
    mCsvFailure = pError.Message();
    Tell(tPart::Csv, pError);
}

void tRecordingSession::WithReconnect(tArchiveCopy &pCopy, const std::function<void(tRecordingArchive &)> &pStep)
{
    try {
        pStep(*pCopy.Recording);
    } catch (const eArchiveError &) {
        // The connection may have gone since the archive was opened (a server that restarted): once more on one
        // opened afresh. The copy's stretch waits as it was.
        pCopy.Archive = std::make_unique<tLogArchive>(pCopy.Archive->Location());
        pStep(*pCopy.Recording);
    }
}

tRecordingSession::tCopyAnswer tRecordingSession::CopyStep(tArchiveCopy &pCopy,
                                                           const std::function<void(tRecordingArchive &)> &pStep)
{
    tCopyAnswer answer;
    if (pCopy.Recording) {
        try {
            WithReconnect(pCopy, pStep);
        } catch (const eArchiveError &) {
            // Stored on neither connection: the CSV file keeps the readings.
            answer.Failure = std::current_exception();
        } catch (const eException &) {
            // A row the copy could not keep: what it holds up to that row is stored now.
            answer.Failure = std::current_exception();
            try {
                WithReconnect(pCopy, [](tRecordingArchive &pRecording) { pRecording.Finish(); });
            } catch (const eException &) {
                // The first failure is the one told.
            }
        }
        pCopy.Stored = pCopy.Recording->Stored();
        if (answer.Failure) {
            pCopy.Recording.reset();
            pCopy.Archive.reset();
        }
    }
    answer.Running = pCopy.Recording != nullptr;
    answer.Stored = pCopy.Stored;
    return answer;
}

void tRecordingSession::Archive(const std::function<tCopyAnswer(tArchiveCopy &)> &pStep)
{
    if (!mWorker) {
        Take(pStep(*mCopy));
        return;
    }
    auto answer = std::make_shared<tCopyAnswer>();
    ++mWaiting;
    mWorker->Post(
        [copy = mCopy, answer, pStep] {
            try {
                *answer = pStep(*copy);
                if (answer->Failure)
                    std::rethrow_exception(answer->Failure);
            } catch (const eException &error) {
                // Also where nobody hears it any more: the page that recorded has closed meanwhile.
                qCWarning(lcArchive).noquote() << "recording not stored in the archive:" << error.Message();
            } catch (...) {
                // Not the program's failure: it passes through on the caller's thread.
                answer->Failure = std::current_exception();
            }
        },
        mAnswers.get(),
        [this, answer] {
            --mWaiting;
            const QString failure = mArchiveFailure;
            const QList<qint64> stored = mStored;
            const bool archiving = mArchiving;
            Take(*answer);
            const bool ended = !mArchiving && mWaiting == 0;
            if (mAnswered &&
                (failure != mArchiveFailure || stored != mStored || archiving != mArchiving || ended))
                mAnswered();
        });
}

void tRecordingSession::Take(const tCopyAnswer &pAnswer)
{
    mStored = pAnswer.Stored;
    if (!pAnswer.Running)
        mArchiving = false;
    if (!pAnswer.Failure)
        return;
    try {
        std::rethrow_exception(pAnswer.Failure);
    } catch (const eException &error) {
        mArchiveFailure = error.Message();
        Tell(tPart::Archive, error);
    }
}

void tRecordingSession::Tell(tPart pPart, const eException &pError) const
{
    if (mTell)
        mTell(pPart, pError);
}

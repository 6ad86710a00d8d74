#include "archive/RecordingSession.h"

#include "archive/RecordingArchive.h"
#include "export/LiveRecorder.h"

tRecordingSession::tRecordingSession(tTell pTell) : mTell(std::move(pTell))
{
}

tRecordingSession::~tRecordingSession()
{
    mTell = nullptr;
    Finish();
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
                                      const QString &pSpoolFolder)
{
    try {
        std::unique_ptr<tLogArchive> archive = pOpen();
        if (!archive)
            return false;
        const tArchivedInstrument instrument = pInstrument();
        mArchive = std::move(archive);
        mArchived = std::make_unique<tRecordingArchive>(instrument, pIntervalMs, [this] { return mArchive.get(); },
                                                        pSpoolFolder);
        return true;
    } catch (const eException &error) {
        mArchiveFailure = error.Message();
        Tell(tPart::Archive, error);
    }
    return false;
}

void tRecordingSession::Add(const tLiveSample &pSample, const QString &pPressureUnit,
                            const QString &pTemperatureUnit, int pMeasurand)
{
    if (pSample.IsGap()) {
        AddGap(pSample.Time);
        return;
    }
    Csv([&] { mCsv->Add(pSample, pPressureUnit, pTemperatureUnit); });
    Archive([&] { mArchived->Add(pSample, pPressureUnit, pTemperatureUnit, pMeasurand); });
}

void tRecordingSession::AddGap(tDateTime pTime)
{
    Csv([&] { mCsv->AddGap(pTime); });
    Archive([&] { mArchived->AddGap(pTime); });
}

void tRecordingSession::Finish()
{
    Csv([&] { mCsv->Finish(); });
    mCsv.reset();
    Archive([&] { mArchived->Finish(); });
    if (mArchived)
        mStored = mArchived->Stored();
    mArchived.reset();
    mArchive.reset();
}

QList<qint64> tRecordingSession::Stored() const
{
    return mArchived ? mArchived->Stored() : mStored;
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

void tRecordingSession::WithReconnect(const std::function<void()> &pStep)
{
    try {
        pStep();
    } catch (const eArchiveError &) {
        // The connection may have gone since the archive was opened (a server that restarted): once more on one
        // opened afresh. The copy's stretch waits as it was.
        mArchive = std::make_unique<tLogArchive>(mArchive->Location());
        pStep();
    }
}

void tRecordingSession::Archive(const std::function<void()> &pStep)
{
    if (!mArchived)
        return;
    try {
        WithReconnect(pStep);
    } catch (const eArchiveError &error) {
        // Stored on neither connection: the CSV file keeps the readings.
        EndArchive(error);
    } catch (const eException &error) {
        // A row the copy could not keep: what it holds up to that row is stored now.
        try {
            WithReconnect([&] { mArchived->Finish(); });
        } catch (const eException &) {
            // The first failure is the one told.
        }
        EndArchive(error);
    }
}

void tRecordingSession::EndArchive(const eException &pError)
{
    mArchiveFailure = pError.Message();
    mStored = mArchived->Stored();
    mArchived.reset();
    mArchive.reset();
    Tell(tPart::Archive, pError);
}

void tRecordingSession::Tell(tPart pPart, const eException &pError) const
{
    if (mTell)
        mTell(pPart, pError);
}

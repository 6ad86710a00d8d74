#include "archive/RecordingArchive.h"

tRecordingArchive::tRecordingArchive(const tArchivedInstrument &pInstrument, int pIntervalMs,
                                     std::function<tLogArchive *()> pArchive, const QString &pSpoolFolder,
                                     qint64 pMaxRows)
    : mInstrument(pInstrument), mIntervalMs(pIntervalMs), mArchive(std::move(pArchive)), mSpoolFolder(pSpoolFolder),
      mMaxRows(pMaxRows)
{
}

tRecordingArchive::~tRecordingArchive() = default;

void tRecordingArchive::Add(const tLiveSample &pSample, const QString &pPressureUnit,
                            const QString &pTemperatureUnit, int pMeasurand)
{
    if (pSample.IsGap()) {
        AddGap(pSample.Time);
        return;
    }
    tRecordingInfo info;
    info.PressureUnit = pPressureUnit;
    info.TemperatureUnit = pTemperatureUnit;
    info.Measurand = pMeasurand;
    info.IntervalMs = mIntervalMs;
    info.Serial = mInstrument.Serial;
    info.Test = mTest;
    info.CalibrationDate = mCalibrationDate;
    if (mSpool && (mSpool->Info() != info || mSpool->IsFull()))
        StoreStretch();
    if (!mSpool)
        mSpool = std::make_unique<tRecordingSpool>(info, mSpoolFolder, mMaxRows);
    mSpool->Add(pSample);
}

void tRecordingArchive::AddGap(tDateTime pTime)
{
    // A silence before the first value, or one that would overfill the stretch, belongs to no stretch.
    if (mSpool && !mSpool->IsFull())
        mSpool->Add(tLiveSample::Gap(pTime));
}

void tRecordingArchive::SetTest(const QJsonObject &pTest)
{
    mTest = pTest;
    if (mSpool)
        mSpool->SetTest(pTest);
}

void tRecordingArchive::Finish()
{
    StoreStretch();
}

void tRecordingArchive::StoreStretch()
{
    // A stretch begins with a value, so a stretch with rows holds one.
    if (!mSpool || mSpool->Rows() == 0) {
        mSpool.reset();
        return;
    }
    tLogArchive *archive = mArchive();
    if (!archive) {
        mSpool.reset();
        return;
    }
    const tRawLog log = mSpool->Log(mInstrument.Family);
    // A store that fails leaves the stretch where it is, to be stored again (on a connection opened afresh).
    tArchiveEntry entry = tArchiveEntry::FromRecording(mInstrument, log);
    entry.RecordingSet = mRecordingSet;
    mStored << archive->Store(entry, log).Id;
    mSpool.reset();
}

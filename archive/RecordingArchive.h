#pragma once

#include "archive/LogArchive.h"
#include "export/RecordedLog.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Keeps a recording of the live values for the log archive while it runs, and stores it there: a log of its own
// for each stretch in one unit (a change of unit ends one and begins the next, as the CSV file titles its columns
// anew) and at most RecordedLog::cMaxRows rows each. The rows wait on disk (tRecordingSpool), never in memory.
// A stretch without a single value is not stored.
class tRecordingArchive
{
public:
    // pArchive gives the archive to store into when a stretch ends (nullptr: the archive is switched off, nothing
    // is stored); it may raise eArchiveError. pIntervalMs: how often the values are asked for.
    tRecordingArchive(const tArchivedInstrument &pInstrument, int pIntervalMs,
                      std::function<tLogArchive *()> pArchive, const QString &pSpoolFolder = QString(),
                      qint64 pMaxRows = RecordedLog::cMaxRows);
    ~tRecordingArchive();
    tRecordingArchive(const tRecordingArchive &) = delete;
    tRecordingArchive &operator=(const tRecordingArchive &) = delete;

    // A reading with the units its values were read in and its measurand code. Raises eException when the row
    // cannot be kept (the rows before it stay), eArchiveError when a finished stretch cannot be stored: that stretch
    // then stays as it was and the reading is not taken, so the same call may be made again (on another archive).
    void Add(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit,
             int pMeasurand);
    void AddGap(tDateTime pTime);
    // The test program run the recording is made for (tRecordingInfo::Test) as it stands now: kept in the header of
    // the stretch under way and of those after it.
    void SetTest(const QJsonObject &pTest);
    // The instrument's last calibration as it tells it (tRecordingInfo::CalibrationDate), for the readings after it.
    void SetCalibrationDate(const QDate &pDate) { mCalibrationDate = pDate; }
    // Stores what is not stored yet; raises as Add does, and may then be called again. Afterwards nothing more is
    // kept.
    void Finish();

    // Names the workplace recording the stored logs belong to (tArchiveEntry::RecordingSet); none by default.
    void SetRecordingSet(const QString &pSet) { mRecordingSet = pSet; }

    // The archive's ids of the logs stored so far, the first stretch first.
    const QList<qint64> &Stored() const { return mStored; }

private:
    void StoreStretch();

    tArchivedInstrument mInstrument;
    int mIntervalMs;
    std::function<tLogArchive *()> mArchive;
    QString mSpoolFolder;
    qint64 mMaxRows;
    std::unique_ptr<tRecordingSpool> mSpool;
    QList<qint64> mStored;
    QJsonObject mTest;
    QDate mCalibrationDate;
    QString mRecordingSet;
};

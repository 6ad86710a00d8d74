#pragma once

#include "archive/LogArchive.h"
#include "export/LiveValueRing.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class tLiveRecorder;
class tRecordingArchive;

// A recording of the live values as the Sensor page and the command line's watch run it: the CSV file
// (tLiveRecorder) and, with the log archive switched on, its copy for the archive (tRecordingArchive). One rule for
// what fails, so that no reading that could be kept is lost:
//  - a CSV write that fails ends the file (on its last complete line); the archive's copy goes on to the end of the
//    recording, so the archive still gets every reading;
//  - a row the archive's copy cannot keep (the disk of its spool is full) ends the copy, and what it holds is
//    stored at once; the CSV file goes on;
//  - a store that fails (the database server restarted meanwhile, the connection is gone) is tried once more on a
//    connection opened afresh; failing again, the copy ends and the CSV file goes on.
// The recording runs while either part does. Each failure is told once, as it happens, to the function given.
// Only the program's failures (eException) are handled here; anything else passes through as it is.
//
//   tRecordingSession session(tell);
//   session.RecordCsv([&] { return std::make_unique<tLiveRecorder>(file, settings, locale, "bar", "°C"); });
//   session.KeepInArchive(open, instrument, 500);
//   session.Add(sample, "bar", "°C", 1); ...
//   session.Finish();
class tRecordingSession
{
public:
    enum class tPart
    {
        Csv,
        Archive
    };
    using tTell = std::function<void(tPart pPart, const eException &pError)>;

    explicit tRecordingSession(tTell pTell = {});
    // Completes the file and stores the archive's copy, telling nobody: call Finish to learn of a failure.
    ~tRecordingSession();
    tRecordingSession(const tRecordingSession &) = delete;
    tRecordingSession &operator=(const tRecordingSession &) = delete;

    // Records into the CSV file pOpen creates; false when it raises (told).
    bool RecordCsv(const std::function<std::unique_ptr<tLiveRecorder>()> &pOpen);
    // Keeps a copy for the archive pOpen opens (nullptr: the archive is switched off, no copy), of the instrument
    // pInstrument names, read every pIntervalMs; false when there is none, or when either raises (told). A store
    // that fails opens the archive's location afresh. pSpoolFolder: where the rows wait (empty: the user's cache).
    bool KeepInArchive(const std::function<std::unique_ptr<tLogArchive>()> &pOpen,
                       const std::function<tArchivedInstrument()> &pInstrument, int pIntervalMs,
                       const QString &pSpoolFolder = QString());

    // A reading with the units its values were read in and its measurand code (in a log header); a gap (neither
    // value) is noted as AddGap notes it.
    void Add(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit,
             int pMeasurand);
    // The instrument did not answer.
    void AddGap(tDateTime pTime);
    // Completes the file and stores the archive's copy; afterwards nothing runs.
    void Finish();

    bool IsRunning() const { return mCsv || mArchived; }
    // The file while it is written; nullptr before, once it failed, and after the end.
    const tLiveRecorder *Csv() const { return mCsv.get(); }
    bool IsArchiving() const { return mArchived != nullptr; }
    // Why the file or the archive's copy ended before the recording did ("" when it did not).
    const QString &CsvFailure() const { return mCsvFailure; }
    const QString &ArchiveFailure() const { return mArchiveFailure; }
    // The archive's ids of the logs of the recording stored so far, the first stretch first.
    QList<qint64> Stored() const;

private:
    void Csv(const std::function<void()> &pStep);
    void CsvFailed(const eException &pError);
    void Archive(const std::function<void()> &pStep);
    void WithReconnect(const std::function<void()> &pStep);
    void EndArchive(const eException &pError);
    void Tell(tPart pPart, const eException &pError) const;

    tTell mTell;
    std::unique_ptr<tLiveRecorder> mCsv;
    QString mCsvFailure;
    std::unique_ptr<tLogArchive> mArchive;
    std::unique_ptr<tRecordingArchive> mArchived;
    QString mArchiveFailure;
    QList<qint64> mStored;
};

#pragma once

#include "archive/LogArchive.h"
#include "export/LiveValueRing.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QObject;
class tArchiveWorker;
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
// Given a worker (the window program's archive thread), the archive's copy is opened, kept, stored and ended there,
// step by step in the order of the calls, and the session never waits for the archive: a store that waits for
// another program's lock leaves the caller's thread, its CSV file and its readings going (the copy's rows wait
// meanwhile, at most the archive's time-outs' worth). What the copy's steps come to is answered on the caller's
// thread (its events must turn): a failure through the tell function as above, and every change of what the
// session says of the copy (a failure, stored ids, the end of the storing) through the function given with the
// worker. A session that goes before its copy is stored leaves the copy to be stored there all the same (a failure
// then goes to the program's log).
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
    // The instrument's last calibration as it tells it, kept with the archive's copy
    // (tRecordingArchive::SetCalibrationDate).
    void SetCalibrationDate(const QDate &pDate);
    // Completes the file and stores the archive's copy, telling nobody: call Finish to learn of a failure.
    ~tRecordingSession();
    tRecordingSession(const tRecordingSession &) = delete;
    tRecordingSession &operator=(const tRecordingSession &) = delete;

    // Runs the archive's copy on pWorker's thread (before KeepInArchive); pAnswered is called on the caller's thread
    // when an answer of the copy changed what the session says of it.
    void RunArchiveOn(tArchiveWorker &pWorker, std::function<void()> pAnswered);
    // Records into the CSV file pOpen creates; false when it raises (told).
    bool RecordCsv(const std::function<std::unique_ptr<tLiveRecorder>()> &pOpen);
    // Keeps a copy for the archive pOpen opens (nullptr: the archive is switched off, no copy), of the instrument
    // pInstrument names, read every pIntervalMs; false when there is none, or when either raises (told). A store
    // that fails opens the archive's location afresh. pSpoolFolder: where the rows wait (empty: the user's cache).
    // pRecordingSet: the workplace recording the stored logs belong to (none: empty).
    // On a worker, pInstrument is asked here and pOpen is called on the worker's thread; true then means that the
    // copy is under way (what pOpen does is answered).
    bool KeepInArchive(const std::function<std::unique_ptr<tLogArchive>()> &pOpen,
                       const std::function<tArchivedInstrument()> &pInstrument, int pIntervalMs,
                       const QString &pSpoolFolder = QString(), const QString &pRecordingSet = QString());

    // A reading with the units its values were read in and its measurand code (in a log header); a gap (neither
    // value) is noted as AddGap notes it.
    void Add(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit,
             int pMeasurand);
    // The instrument did not answer.
    void AddGap(tDateTime pTime);
    // The test program run the recording is made for, as it stands now (tRecordingArchive::SetTest).
    void SetTest(const QJsonObject &pTest);
    // Completes the file and stores the archive's copy (on a worker: hands it the store); afterwards nothing runs.
    void Finish();

    bool IsRunning() const { return mCsv || mArchiving; }
    // The file while it is written; nullptr before, once it failed, and after the end.
    const tLiveRecorder *Csv() const { return mCsv.get(); }
    bool IsArchiving() const { return mArchiving; }
    // Whether the archive's copy has ended (Finish, a failure) and its last steps are still under way on the
    // worker's thread: after Finish, its store.
    bool IsStoring() const { return !mArchiving && mWaiting > 0; }
    // Why the file or the archive's copy ended before the recording did ("" when it did not).
    const QString &CsvFailure() const { return mCsvFailure; }
    const QString &ArchiveFailure() const { return mArchiveFailure; }
    // The archive's ids of the logs of the recording stored so far, the first stretch first.
    const QList<qint64> &Stored() const { return mStored; }

private:
    struct tArchiveCopy;
    // What a step of the archive's copy came to.
    struct tCopyAnswer
    {
        bool Running = false;
        QList<qint64> Stored;
        std::exception_ptr Failure; // the failure that ended the copy with this step
    };
    static tCopyAnswer CopyStep(tArchiveCopy &pCopy, const std::function<void(tRecordingArchive &)> &pStep);
    static void WithReconnect(tArchiveCopy &pCopy, const std::function<void(tRecordingArchive &)> &pStep);

    void Csv(const std::function<void()> &pStep);
    void CsvFailed(const eException &pError);
    // Runs pStep of the archive's copy, here or on the worker's thread.
    void Archive(const std::function<tCopyAnswer(tArchiveCopy &)> &pStep);
    void Take(const tCopyAnswer &pAnswer);
    void Tell(tPart pPart, const eException &pError) const;

    tTell mTell;
    std::unique_ptr<tLiveRecorder> mCsv;
    QString mCsvFailure;
    // The copy is used on one thread only: the caller's, or the worker's once it was given one.
    std::shared_ptr<tArchiveCopy> mCopy;
    tArchiveWorker *mWorker = nullptr;
    std::function<void()> mAnswered;
    std::unique_ptr<QObject> mAnswers; // where the worker's answers go; they go with it
    bool mArchiving = false;
    int mWaiting = 0;
    QString mArchiveFailure;
    QList<qint64> mStored;
};

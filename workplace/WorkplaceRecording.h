#pragma once

#include "archive/LogArchive.h"
#include "workplace/Workplace.h"
#include "workplace/WorkplaceCsv.h"
#include "workplace/WorkplaceWorkbook.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class tRecordingSession;

// "Aufzeichnen" of a workplace: one CSV file of all instruments (tWorkplaceCsv, a row per turn) and, with the log
// archive on, one recording per instrument in the archive (as the Sensor page records one), all named by the
// recording's set so the archive finds and opens them together. A part that fails is told once and ends; the rest
// goes on, as a single instrument's recording does. An instrument's copy for the archive begins with its first
// value (when it is known who it is); its gaps are kept as the single recording keeps them.
class tWorkplaceRecording
{
public:
    using tOpenArchive = std::function<std::unique_ptr<tLogArchive>()>;
    using tTell = std::function<void(const QString &pMessage)>;

    // pCsvFile empty: no file; pWorkbook: the file is a workbook (tWorkplaceWorkbook) instead of the CSV file. pOpenArchive empty or giving nullptr: no copy in the archive. pSpoolFolder: where the
    // archive's rows wait (empty: the user's cache).
    tWorkplaceRecording(const tWorkplace &pWorkplace, const QString &pCsvFile, const tCsvExportSettings &pSettings,
                        const QLocale &pLocale, tOpenArchive pOpenArchive, tTell pTell,
                        const QString &pSpoolFolder = QString(), bool pWorkbook = false);
    ~tWorkplaceRecording();
    tWorkplaceRecording(const tWorkplaceRecording &) = delete;
    tWorkplaceRecording &operator=(const tWorkplaceRecording &) = delete;

    // A reading as it arrived.
    void Add(const tWorkplaceReading &pReading);
    // Writes the rows that are complete and gives them (pAll: every row, at the end).
    QList<tWorkplaceRow> Rows(bool pAll = false);
    // Writes the rest, completes the file and stores the archive's copies.
    void Finish();

    const QString &SetName() const { return mSetName; }
    const QString &CsvFile() const { return mCsvFile; }
    const QList<int> &Places() const { return mRounds.Places(); }
    bool CsvFailed() const { return mCsvFailed; }
    bool ArchiveFailed() const { return mArchiveFailed; }
    // The archive's ids of the recordings stored, every instrument's.
    QList<qint64> Stored() const;

    // "workplace 2026-12-14 10:00:00 a1b2c3": a name no other recording has.
    static QString NewSetName();

private:
    void Tell(const QString &pMessage);

    const tWorkplace &mWorkplace;
    QString mCsvFile;
    tWorkplaceRounds mRounds;
    std::unique_ptr<tWorkplaceCsv> mCsv;
    std::unique_ptr<tWorkplaceWorkbook> mWorkbook;
    bool mCsvFailed = false;
    tOpenArchive mOpenArchive;
    tTell mTell;
    QString mSpoolFolder;
    QString mSetName;
    std::map<int, std::unique_ptr<tRecordingSession>> mCopies; // per place, from its first value
    bool mArchiveFailed = false;
    QList<qint64> mFinishedIds;
};

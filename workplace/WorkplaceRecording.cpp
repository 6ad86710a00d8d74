/*
 * Feeds each arriving reading into the rounds, which assemble per-turn rows, and, when an archive
 * opener is given, into one recording session per place for the log archive. Rows takes the rows
 * the rounds have completed and writes them to whichever writer exists, the CSV file or the
 * workbook. A write error drops both writers and sets mCsvFailed, while the readings keep flowing.
 * Finish belongs after the last Add: it flushes every row, completes the file, finishes each
 * session and keeps its stored ids. The destructor calls Finish and swallows any exception; a
 * repeated Finish finds no writers and no sessions left.
 */
#include "workplace/WorkplaceRecording.h"

#include "archive/RecordingSession.h"

#include <QDateTime>
#include <QRandomGenerator>

tWorkplaceRecording::tWorkplaceRecording(const tWorkplace &pWorkplace, const QString &pCsvFile,
                                         const tCsvExportSettings &pSettings, const QLocale &pLocale,
                                         tOpenArchive pOpenArchive, tTell pTell, const QString &pSpoolFolder,
                                         bool pWorkbook)
    : mWorkplace(pWorkplace), mCsvFile(pCsvFile), mRounds(pWorkplace, pWorkplace.Places()),
      mOpenArchive(std::move(pOpenArchive)), mTell(std::move(pTell)), mSpoolFolder(pSpoolFolder),
      mSetName(NewSetName())
{
    // Only the places the rounds keep get an entry, in their order. An instrument that reports no
    // model is named by its family's model name.
    if (!mCsvFile.isEmpty()) {
        QList<tWorkplaceCsv::tInstrument> instruments;
        for (const int place : mRounds.Places()) {
            const tWorkplaceInstrument *instrument = mWorkplace.Instrument(place);
            tWorkplaceCsv::tInstrument entry{instrument->Device(), instrument->Status().Identity};
            if (entry.Identity.Model.isEmpty())
                entry.Identity.Model = DeviceModelNames[entry.Device.Family];
            instruments << entry;
        }
        // A file that cannot be created raises here: nothing is recorded then.
        if (pWorkbook)
            mWorkbook = std::make_unique<tWorkplaceWorkbook>(mCsvFile, instruments, pWorkplace.IntervalMs());
        else
            mCsv = std::make_unique<tWorkplaceCsv>(mCsvFile, pSettings, pLocale, instruments);
    }
}

tWorkplaceRecording::~tWorkplaceRecording()
{
    try {
        Finish();
    } catch (...) {
    }
}

QString tWorkplaceRecording::NewSetName()
{
    return QStringLiteral("workplace %1 %2")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .arg(QRandomGenerator::system()->generate() & 0xFFFFFF, 6, 16, QChar(u'0'));
}

void tWorkplaceRecording::Tell(const QString &pMessage)
{
    if (mTell)
        mTell(pMessage);
}

void tWorkplaceRecording::Add(const tWorkplaceReading &pReading)
{
    // Readings of places outside the recording never reach the rounds or the archive.
    if (!Places().contains(pReading.Place))
        return;
    mRounds.Add(pReading);
    // Once any session has failed, mArchiveFailed stops every place's copy, including places whose
    // copy has not yet begun.
    if (!mOpenArchive || mArchiveFailed)
        return;
    auto copy = mCopies.find(pReading.Place);
    if (copy == mCopies.end()) {
        // The copy begins with the instrument's first value: then it is known who it is.
        if (pReading.Sample.IsGap())
            return;
        const tWorkplaceInstrument *instrument = mWorkplace.Instrument(pReading.Place);
        if (!instrument)
            return;
        const tWorkplaceInstrument::tStatus status = instrument->Status();
        tArchivedInstrument archived;
        archived.Family = instrument->Device().Family;
        archived.Model = status.Identity.Model.isEmpty() ? DeviceModelNames[archived.Family] : status.Identity.Model;
        archived.Serial = status.Identity.Serial;
        archived.Firmware = status.Identity.Firmware;
        archived.Tag = status.Identity.Tag;
        // The failure callback captures the instrument's name by value. It sets mArchiveFailed,
        // which halts all copies, and tells the user.
        auto session = std::make_unique<tRecordingSession>([this, name = status.Identity.Name()](
                                                               tRecordingSession::tPart, const eException &pError) {
            mArchiveFailed = true;
            Tell(QStringLiteral("%1: %2; not stored in the log archive").arg(name, pError.Message()));
        });
        // If the session cannot be kept, the place stays without a copy. Its next value tries
        // again, unless mArchiveFailed has been set meanwhile.
        if (!session->KeepInArchive(mOpenArchive, [archived] { return archived; }, mWorkplace.IntervalMs(),
                                    mSpoolFolder, mSetName))
            return;
        copy = mCopies.emplace(pReading.Place, std::move(session)).first;
    }
    // After the first value, gaps reach the session too.
    copy->second->Add(pReading.Sample, pReading.PressureUnit, pReading.TemperatureUnit, pReading.Measurand);
}

QList<tWorkplaceRow> tWorkplaceRecording::Rows(bool pAll)
{
    // Take(pAll) hands over the completed rows, or every row with pAll. They are returned even
    // when writing fails, so the caller's display keeps going.
    const QList<tWorkplaceRow> rows = mRounds.Take(pAll);
    if (mCsv || mWorkbook) {
        try {
            for (const tWorkplaceRow &row : rows)
                mCsv ? mCsv->Add(row) : mWorkbook->Add(row);
        } catch (const eException &error) {
            // After a failed write both writers are gone, so later calls only return rows.
            mCsv.reset();
            mWorkbook.reset();
            mCsvFailed = true;
            Tell(QStringLiteral("%1; the recording ends, the readings go on").arg(error.Message()));
        }
    }
    return rows;
}

void tWorkplaceRecording::Finish()
{
    // Every pending row must reach the file before it is completed.
    Rows(true);
    if (mCsv || mWorkbook) {
        try {
            mCsv ? mCsv->Finish() : mWorkbook->Finish();
        } catch (const eException &error) {
            mCsvFailed = true;
            Tell(error.Message());
        }
        // The writers are dropped whether or not Finish raised, so a repeated Finish leaves the
        // file alone.
        mCsv.reset();
        mWorkbook.reset();
    }
    for (auto &[place, session] : mCopies) {
        session->Finish();
        // The ids are kept before mCopies is cleared, so Stored still reports them afterwards.
        mFinishedIds += session->Stored();
    }
    mCopies.clear();
}

QList<qint64> tWorkplaceRecording::Stored() const
{
    // Finished ids come first, then those of sessions still running.
    QList<qint64> ids = mFinishedIds;
    for (const auto &[place, session] : mCopies)
        ids += session->Stored();
    return ids;
}

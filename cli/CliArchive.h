#pragma once

#include <optional>

#include "archive/LogArchive.h"
#include "core/Exception.h"

#include <QString>

#include <memory>

class tCliContext;

// The log archive for one run of the command line: the location of VELKQVT_ARCHIVE (or the default file), opened
// on first use. A download stores each log before it is shown; an archive that cannot be opened or written is
// told once on standard error and the download goes on without it.
class tCliArchive
{
public:
    // The archive for the archive commands: one that cannot be opened raises eArchiveError (or eCliUsageError for
    // a wrong VELKQVT_ARCHIVE).
    static std::unique_ptr<tLogArchive> OpenForCommand(tArchiveAccess pAccess);
    // What differs of a checked log, in words ("header", "records", ...); empty when nothing does.
    static QStringList Differences(const tArchiveCheck &pCheck);
    // The error for a damaged log pLog that a command refuses: what differs, and pWhat becomes of it ("is not
    // evaluated").
    static eException DamagedLog(const tArchivedLog &pLog, const QString &pWhat);

    // Stores a downloaded log of pContext's instrument. The id it has in the archive, or 0 when it was not
    // archived (told on standard error).
    qint64 Store(tCliContext &pContext, int pLogNumber, const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                 const tRawLog &pRaw);

    // The instrument of pContext the log pRaw came from (model, serial number, firmware), asked once per run.
    const tArchivedInstrument &Instrument(tCliContext &pContext, const tRawLog &pRaw)
    {
        return Instrument(pContext, pRaw.Family);
    }
    const tArchivedInstrument &Instrument(tCliContext &pContext, tDevice pFamily);
    // The same with the measuring point's tag (a Vorla's), for a recording of the live values.
    const tArchivedInstrument &RecordingInstrument(tCliContext &pContext, tDevice pFamily);

private:
    void Tell(const QString &pWhy);
    // The instrument's clock against the computer's now (none: not known).
    std::optional<double> ClockOffset(tCliContext &pContext);

    std::unique_ptr<tLogArchive> mArchive;
    bool mUnusable = false;
    bool mHaveInstrument = false;
    bool mHaveTag = false;
    tArchivedInstrument mInstrument;
};

/*
 * Connects command-line commands to the log archive: it opens the archive for a command, words
 * digest mismatches, caches the connected instrument's identity and stores downloaded logs. Store
 * opens the archive for writing on its first use. After the first failure it reports once through
 * Tell, and every later store returns 0 without trying. Instrument and RecordingInstrument read
 * the device at most once per object and fill the same cached record.
 */
#include "cli/CliArchive.h"

#include "archive/ProgramArchive.h"
#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/CliTesmo.h"
#include "cli/CliUsageError.h"
#include "cli/CliVorla.h"
#include "core/EndSignals.h"
#include "cli/CliText.h"

std::unique_ptr<tLogArchive> tCliArchive::OpenForCommand(tArchiveAccess pAccess)
{
    std::unique_ptr<tLogArchive> archive;
    try {
        // A bad location becomes a usage error prefixed with the variable name, and a null archive
        // means archiving is switched off, so a command that needs the archive stops in either
        // case.
        archive = ProgramArchive::Open(pAccess);
    } catch (const eArchiveLocationError &error) {
        throw eCliUsageError(QStringLiteral("VELKQVT_ARCHIVE: %1").arg(error.Message()));
    }
    if (!archive)
        throw eCliUsageError(CliText::tr("the log archive is switched off (VELKQVT_ARCHIVE=off)"));
    return archive;
}

QStringList tCliArchive::Differences(const tArchiveCheck &pCheck)
{
    // Each set flag adds one phrase in a fixed order, so with no flag set the list is empty.
    QStringList differs;
    if (pCheck.EntryDamaged)
        differs << CliText::tr("entry (a column holds more than the program writes)");
    if (pCheck.HeaderDiffers)
        differs << QStringLiteral("header");
    if (pCheck.RecordsDiffer)
        differs << QStringLiteral("records");
    if (pCheck.DigestDiffers)
        differs << CliText::tr("digest (header and records match their own: the stored digest, or the family or "
                                  "origin it covers, was changed)");
    return differs;
}

eException tCliArchive::DamagedLog(const tArchivedLog &pLog, const QString &pWhat)
{
    // For example, id 7, pWhat "skipped" and differing header and records give "...differs from
    // its digest in header; records".
    return eException(CliText::tr("log %1 of the archive is damaged and %2: it differs from its digest in %3")
                          .arg(pLog.Entry.Id)
                          .arg(pWhat, Differences(pLog.Check).join(QStringLiteral("; "))));
}

const tArchivedInstrument &tCliArchive::Instrument(tCliContext &pContext, tDevice pFamily)
{
    // The first call fixes family, model, serial and firmware, and later calls ignore pFamily and
    // return the cached values.
    if (!mHaveInstrument) {
        // Who the log came from: asked once per run, after the download.
        mInstrument.Family = pFamily;
        mInstrument.Model = DeviceModelNames[pFamily];
        pContext.WithDevice([&](auto &pInstrument) {
            pInstrument.Call([&](auto &pDevice) {
                mInstrument.Serial = pDevice.GetSerialnumber().trimmed();
                mInstrument.Firmware = pDevice.GetFWVersionAWE().trimmed();
            });
        });
        mHaveInstrument = true;
    }
    return mInstrument;
}

const tArchivedInstrument &tCliArchive::RecordingInstrument(tCliContext &pContext, tDevice pFamily)
{
    Instrument(pContext, pFamily);
    if (!mHaveTag) {
        // A Vorla names its measuring point; a download takes the tag its log recorded instead.
        pContext.WithDevice([&](auto &pInstrument) {
            pInstrument.Call([&](auto &pDevice) {
                // This is a compile-time check: device types without GetTagName leave Tag
                // unchanged, yet mHaveTag is still set, so the device is not asked again.
                if constexpr (requires { pDevice.GetTagName(); })
                    mInstrument.Tag = pDevice.GetTagName().trimmed();
            });
        });
        mHaveTag = true;
    }
    return mInstrument;
}

void tCliArchive::Tell(const QString &pWhy)
{
    // Only the first reason is printed, and later failures stay silent.
    if (!mUnusable)
        tCliOutput::ErrorLine(CliText::tr("not archived: %1").arg(pWhy));
    mUnusable = true;
}

qint64 tCliArchive::Store(tCliContext &pContext, int pLogNumber, const tLogHeaderInfo &pHeader,
                          const tLogValueLists &pLists, const tRawLog &pRaw)
{
    // A return of 0 means nothing was stored, which also holds for every call after a failure.
    if (mUnusable)
        return 0;
    // Asked to end before the store began: the download is written out, the archive is not waited for.
    if (tEndSignals::Received()) {
        Tell(QStringLiteral("interrupted"));
        return 0;
    }
    try {
        if (!mArchive) {
            try {
                mArchive = ProgramArchive::Open(tArchiveAccess::Write);
            } catch (const eArchiveLocationError &error) {
                Tell(QStringLiteral("VELKQVT_ARCHIVE: %1").arg(error.Message()));
                return 0;
            }
            // When the archive is switched off it is marked unusable without a message, unlike a
            // location error.
            if (!mArchive) {
                mUnusable = true;
                return 0;
            }
        }
        const tArchiveEntry entry =
            tArchiveEntry::FromDownload(Instrument(pContext, pRaw).WithRecordedTag(pHeader), pLogNumber, pHeader, pLists,
                                        pRaw);
        // The new entry's id is returned, and any eException from building or storing the entry is
        // reported through Tell and yields 0.
        return mArchive->Store(entry, pRaw).Id;
    } catch (const eException &error) {
        Tell(error.Message());
    }
    return 0;
}

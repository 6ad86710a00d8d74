#include "ui/logger/LogArchiving.h"

#include "archive/ArchiveWorker.h"
#include "archive/ProgramArchive.h"
#include "ui/common/MessageBoxes.h"
#include "ui/logger/LoggerPageDevice.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace {
bool gFailureShown = false;

tArchiving Failure(QWidget *pPage, int pNumber, const QString &pWhy)
{
    const QString line = QCoreApplication::translate("tLogArchiving", "Log %1 nicht archiviert: %2").arg(pNumber).arg(pWhy);
    if (!gFailureShown) {
        gFailureShown = true;
        ShowMessage(pPage, QCoreApplication::translate("tLogArchiving",
                                                       "Log %1 wurde geladen, aber nicht im Archiv gespeichert. Er "
                                                       "bleibt im Fenster; exportieren Sie ihn, um ihn zu behalten."
                                                       "\n\n%2")
                               .arg(pNumber)
                               .arg(pWhy));
    }
    return {tArchiving::Failed, line};
}
} // namespace

tArchiving ArchiveDownloadedLog(QWidget *pPage, iLoggerPageDevice &pDevice, int pNumber, const tLogHeaderInfo &pHeader,
                                const tLogValueLists &pLists, std::function<void(const tArchiving &)> pAnswered)
{
    // What the store needs of the instrument and the lists is taken here, on the instrument's thread.
    tArchiveLocation location;
    tArchiveEntry entry;
    tRawLog raw;
    try {
        location = ProgramArchive::Location();
        if (location.Kind == tArchiveLocation::Off)
            return {tArchiving::Off, QString()};
        raw = pDevice.RawLog();
        entry = tArchiveEntry::FromDownload(pDevice.Identity().WithRecordedTag(pHeader), pNumber, pHeader, pLists, raw);
        // Read after the download, as the log is kept: the offset its times are shifted by on the computer's axis.
        entry.ClockOffsetSeconds = pDevice.ClockOffsetSeconds();
    } catch (const std::exception &error) {
        return Failure(pPage, pNumber, QString::fromUtf8(error.what()));
    }
    const QPointer<QWidget> page(pPage);
    // The entry's id, set on the archive's thread and read on the page's once the store has answered.
    auto id = std::make_shared<qint64>(0);
    ProgramArchive::Worker().Post(
        location, tArchiveAccess::Write, [entry, raw, id](tLogArchive &pArchive) { *id = pArchive.Store(entry, raw).Id; },
        pPage, [page, pNumber, id, answered = std::move(pAnswered)](const QString &pFailure) {
            answered(pFailure.isEmpty() ? tArchiving{tArchiving::Stored, QString(), *id}
                                        : Failure(page, pNumber, pFailure));
        });
    return {tArchiving::Storing, QString()};
}

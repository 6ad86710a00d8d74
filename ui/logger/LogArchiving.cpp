#include "ui/logger/LogArchiving.h"

#include "archive/ProgramArchive.h"
#include "ui/common/MessageBoxes.h"
#include "ui/logger/LoggerPageDevice.h"

#include <QCoreApplication>

namespace {
bool gFailureShown = false;
} // namespace

tArchiving ArchiveDownloadedLog(QWidget *pParent, iLoggerPageDevice &pDevice, int pNumber,
                                const tLogHeaderInfo &pHeader, const tLogValueLists &pLists)
{
    QString why;
    try {
        tLogArchive *archive = ProgramArchive::Held();
        if (!archive)
            return {tArchiving::Off, QString()};
        const tRawLog raw = pDevice.RawLog();
        const tLogArchive::tStored stored = archive->Store(
            tArchiveEntry::FromDownload(pDevice.Identity().WithRecordedTag(pHeader), pNumber, pHeader, pLists, raw), raw);
        return {tArchiving::Stored, QString(), stored.Id};
    } catch (const std::exception &error) {
        why = QString::fromUtf8(error.what());
        // A connection that failed once is opened afresh at the next download.
        ProgramArchive::Forget();
    }
    const QString line = QCoreApplication::translate("tLogArchiving", "Log %1 nicht archiviert: %2").arg(pNumber).arg(why);
    if (!gFailureShown) {
        gFailureShown = true;
        ShowMessage(pParent, QCoreApplication::translate("tLogArchiving",
                                                         "Log %1 wurde geladen, aber nicht im Archiv gespeichert. Er "
                                                         "bleibt im Fenster; exportieren Sie ihn, um ihn zu behalten."
                                                         "\n\n%2")
                                 .arg(pNumber)
                                 .arg(why));
    }
    return {tArchiving::Failed, line};
}

#include "ui/logger/LogArchiving.h"

#include "ui/common/MessageBoxes.h"
#include "ui/logger/LoggerPageDevice.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// The open archive lives as long as the application object: closed with it, while the database drivers are still
// there (a plain static would close it after them, at the program's very end).
class tArchiveHolder : public QObject
{
public:
    using QObject::QObject;
    std::unique_ptr<tLogArchive> Archive;
};
QPointer<tArchiveHolder> gHolder;
bool gFailureShown = false;

std::unique_ptr<tLogArchive> &HeldArchive()
{
    if (!gHolder)
        gHolder = new tArchiveHolder(QCoreApplication::instance());
    return gHolder->Archive;
}
} // namespace

tLogArchive *ProgramArchive()
{
    QString error;
    const tArchiveLocation location = tArchiveLocation::Current(&error);
    if (!error.isEmpty())
        throw eArchiveError(error);
    std::unique_ptr<tLogArchive> &archive = HeldArchive();
    if (location.Kind == tArchiveLocation::Off) {
        archive.reset();
        return nullptr;
    }
    if (!archive || archive->Location().Describe() != location.Describe() || archive->Location().User != location.User)
        archive = std::make_unique<tLogArchive>(location);
    return archive.get();
}

tArchiving ArchiveDownloadedLog(QWidget *pParent, iLoggerPageDevice &pDevice, int pNumber,
                                const tLogHeaderInfo &pHeader, const tLogValueLists &pLists)
{
    QString why;
    try {
        tLogArchive *archive = ProgramArchive();
        if (!archive)
            return {tArchiving::Off, QString()};
        const tRawLog raw = pDevice.RawLog();
        archive->Store(
            tArchiveEntry::FromDownload(pDevice.Identity().WithRecordedTag(pHeader), pNumber, pHeader, pLists, raw), raw);
        return {tArchiving::Stored, QString()};
    } catch (const std::exception &error) {
        why = QString::fromUtf8(error.what());
        // A connection that failed once is opened afresh at the next download.
        HeldArchive().reset();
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

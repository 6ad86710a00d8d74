#include "ui/common/FirmwareImage.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

QString &SearchFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString tFirmwareImage::Find(const QString &pCodeName)
{
    const QString wanted = QStringLiteral("FW_") + pCodeName;
    const QString folder = SearchFolder().isEmpty() ? QStringLiteral(":/") : SearchFolder();
    QString found;
    QDirIterator resources(folder, QDir::Files, QDirIterator::Subdirectories);
    while (resources.hasNext()) {
        const QString path = resources.next();
        if (QFileInfo(path).fileName().contains(wanted, Qt::CaseInsensitive))
            found = path;
    }
    return found;
}

QString tFirmwareImage::VersionOf(const QString &pResource)
{
    const QString name = QFileInfo(pResource).fileName();
    return name.right(9).replace(QLatin1Char('_'), QLatin1Char('.'));
}

void tFirmwareImage::SetSearchFolder(const QString &pFolder)
{
    SearchFolder() = pFolder;
}

#include "core/PortFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QStringList UserPortFolders()
{
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        folders << runtime + QStringLiteral("/velk-qvt/ports");
    folders << QDir::homePath() + QStringLiteral("/.config/velk-qvt/ports");
    return folders;
}

QString PortLinkName(int pPortNumber)
{
    return QStringLiteral("com%1").arg(pPortNumber);
}

bool PublishPort(int pPortNumber, const QString &pDevicePath)
{
    if (pPortNumber < 1 || pDevicePath.isEmpty())
        return false;
    const QString folder = UserPortFolders().constFirst();
    if (!QDir().mkpath(folder))
        return false;
    const QString link = folder + QLatin1Char('/') + PortLinkName(pPortNumber);
    QFile::remove(link);
    return QFile::link(pDevicePath, link);
}

void UnpublishPort(int pPortNumber, const QString &pDevicePath)
{
    const QString link = UserPortFolders().constFirst() + QLatin1Char('/') + PortLinkName(pPortNumber);
    if (QFileInfo(link).symLinkTarget() == QFileInfo(pDevicePath).absoluteFilePath())
        QFile::remove(link);
}

int RemoveStalePortLinks()
{
    int removed = 0;
    for (const QString &folder : UserPortFolders()) {
        const QStringList links = QDir(folder).entryList({QStringLiteral("com*")}, QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : links) {
            const QByteArray link = QFile::encodeName(folder + QLatin1Char('/') + name);
            struct stat entry{};
            struct stat target{};
            if (::lstat(link.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode) || entry.st_uid != ::geteuid())
                continue;
            if (::stat(link.constData(), &target) == 0 || errno != ENOENT)
                continue;
            removed += ::unlink(link.constData()) == 0;
        }
    }
    return removed;
}

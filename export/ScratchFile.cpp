#include "export/ScratchFile.h"

#include "core/Exception.h"
#include "core/OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

QString ScratchFile::Folder(const QString &pFolder)
{
    const QString folder =
        pFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : pFolder;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw eException(QCoreApplication::translate("ScratchFile", "Der Ordner %1 für Zwischendateien kann nicht "
                                                                    "angelegt werden.")
                             .arg(folder));
    return folder;
}

int ScratchFile::Open(const QString &pFolder)
{
    const QByteArray folder = QFile::encodeName(Folder(pFolder));
    int handle = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (handle < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        QByteArray name = folder + "/scratch-XXXXXX";
        handle = ::mkostemp(name.data(), O_CLOEXEC);
        if (handle >= 0)
            ::unlink(name.constData());
    }
    if (handle < 0) {
        const int error = errno;
        throw eException(QCoreApplication::translate("ScratchFile", "In %1 kann keine Zwischendatei angelegt werden: %2")
                             .arg(QFile::decodeName(folder), tOutputFile::Reason(error)));
    }
    return handle;
}

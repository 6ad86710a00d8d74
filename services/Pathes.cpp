#include "services/Pathes.h"

#include "services/TrimBlanks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

QString RunningExecutable()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString WithoutTrailingSlash(QString pPath)
{
    pPath = QDir::cleanPath(pPath);
    while (pPath.size() > 1 && pPath.endsWith(u'/'))
        pPath.chop(1);
    return pPath;
}

// A system folder as the desktop reports it; none at all is an error of its own.
QString SystemFolder(QStandardPaths::StandardLocation pLocation)
{
    const QString path = QStandardPaths::writableLocation(pLocation);
    if (path.isEmpty())
        throw ePathes(QCoreApplication::translate("tPathes", "Systemordner %1 nicht verfügbar")
                          .arg(QStandardPaths::displayName(pLocation)));
    return WithoutTrailingSlash(path);
}

QString SharedDataFolder()
{
    const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString &folder : all) {
        if (folder == user)
            continue;
        // Only a folder that no other user can change: the log file is written there, and a folder others may
        // write to could hold a link that puts it somewhere else.
        const QFileInfo info(folder);
        const bool ownedSafely = info.ownerId() == ::getuid() || info.ownerId() == 0;
        const bool othersWrite = info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther);
        if (info.isDir() && info.isWritable() && ownedSafely && !othersWrite)
            return WithoutTrailingSlash(folder);
    }
    return SystemFolder(QStandardPaths::GenericDataLocation);
}

// Makes sure the folder exists, with all missing parents.
QString Ensure(const QString &pPath)
{
    const QString path = TrimBlanks(pPath);
    if (path.isEmpty())
        throw ePathes(QCoreApplication::translate("tPathes", "Leerer Verzeichnis-String"));
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        throw ePathes(QCoreApplication::translate("tPathes", "Kann %1 nicht anlegen").arg(path));
    return path;
}

} // namespace

tPathes::tPathes(const QString &pExecutablePath)
    : mExecutablePath(pExecutablePath.isEmpty() ? RunningExecutable() : pExecutablePath),
      mVendor(TrimBlanks(QCoreApplication::translate("tPathes", "VELK Produktion")))
{
}

QString tPathes::Vendor() const
{
    QMutexLocker lock(&mLock);
    return mVendor;
}

void tPathes::SetVendor(const QString &pVendor)
{
    QMutexLocker lock(&mLock);
    mVendor = TrimBlanks(pVendor);
    mCache.fill(std::nullopt);
}

bool tPathes::CheckPathOnlyOnFirstCall() const
{
    QMutexLocker lock(&mLock);
    return mCheckPathOnlyOnFirstCall;
}

void tPathes::SetCheckPathOnlyOnFirstCall(bool pValue)
{
    QMutexLocker lock(&mLock);
    mCheckPathOnlyOnFirstCall = pValue;
}

QString tPathes::ApplicationName() const
{
    QString name = TrimBlanks(QFileInfo(mExecutablePath).completeBaseName());
    // Programs named like S1234_Something live in a folder named after their number alone.
    if (name.size() > 4 && name[0] == u'S') {
        bool digits = true;
        for (int i = 1; i <= 4; ++i)
            digits = digits && name[i].unicode() >= u'0' && name[i].unicode() <= u'9';
        if (digits)
            name.truncate(5);
    }
    return name;
}

QString tPathes::VendorPart() const
{
    return mVendor.isEmpty() ? QString() : u'/' + mVendor;
}

QString tPathes::Compute(tSlot pSlot, const QString &pVendorPart)
{
    const QString app = u'/' + ApplicationName();
    switch (pSlot) {
    case sCommonVELK:
        return Ensure(SharedDataFolder() + pVendorPart);
    case sCommonApp:
        return Ensure(SharedDataFolder() + pVendorPart + app);
    case sLocalVELK:
        return Ensure(SystemFolder(QStandardPaths::GenericDataLocation) + pVendorPart);
    case sLocalApp:
        return Ensure(SystemFolder(QStandardPaths::GenericDataLocation) + pVendorPart + app);
    case sProgramFiles:
        return WithoutTrailingSlash(QFileInfo(mExecutablePath).absolutePath());
    case sProgramVELK:
        return Ensure(Folder(sProgramFiles) + pVendorPart);
    case sProgramApp:
        return Ensure(Folder(sProgramFiles) + pVendorPart + app);
    case sCommonDesktop:
    case sLocalDesktop:
        return SystemFolder(QStandardPaths::DesktopLocation);
    case sSlotCount:
        break;
    }
    return QString();
}

QString tPathes::Folder(tSlot pSlot)
{
    QMutexLocker lock(&mLock);
    // The system folders themselves are named once; the application's folders below them follow the switch.
    const bool alwaysCached = pSlot == sProgramFiles || pSlot == sCommonDesktop || pSlot == sLocalDesktop;
    if ((alwaysCached || mCheckPathOnlyOnFirstCall) && mCache[pSlot])
        return *mCache[pSlot];
    const QString vendorPart = VendorPart();
    lock.unlock();
    // Computed without the lock: creating folders may take a while, and ProgramApp needs ProgramFiles.
    const QString folder = Compute(pSlot, vendorPart);
    lock.relock();
    mCache[pSlot] = folder;
    return folder;
}

QString tPathes::CommonVELK() { return Folder(sCommonVELK); }
QString tPathes::CommonApp() { return Folder(sCommonApp); }
QString tPathes::LocalVELK() { return Folder(sLocalVELK); }
QString tPathes::LocalApp() { return Folder(sLocalApp); }
QString tPathes::ProgramFiles() { return Folder(sProgramFiles); }
QString tPathes::ProgramVELK() { return Folder(sProgramVELK); }
QString tPathes::ProgramApp() { return Folder(sProgramApp); }
QString tPathes::CommonDesktop() { return Folder(sCommonDesktop); }
QString tPathes::LocalDesktop() { return Folder(sLocalDesktop); }

QString tPathes::LocalTemp()
{
    QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (temp.isEmpty())
        temp = QDir::tempPath();
    // The long form of the name: symbolic links resolved where the folder exists.
    const QString canonical = QFileInfo(temp).canonicalFilePath();
    return WithoutTrailingSlash(canonical.isEmpty() ? temp : canonical);
}

QString tPathes::Filename(tKnownFolder pKnownFolder, const QString &pFileOrExt)
{
    QString name = TrimBlanks(pFileOrExt);
    if (name.isEmpty())
        name = QStringLiteral(".ini");
    if (name.startsWith(u'.'))
        name = QFileInfo(mExecutablePath).completeBaseName() + name;
    QString folder;
    switch (pKnownFolder) {
    case kfCommonApp:
        folder = CommonApp();
        break;
    case kfLocalApp:
        folder = LocalApp();
        break;
    case kfProgramApp:
        folder = ProgramApp();
        break;
    case kfCommonDesktop:
        folder = CommonDesktop();
        break;
    case kfLocalDesktop:
        folder = LocalDesktop();
        break;
    case kfLocalTemp:
        folder = LocalTemp();
        break;
    default:
        throw ePathes(QCoreApplication::translate("tPathes", "tKnownFolder wird nicht unterstützt"));
    }
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

/*
 * Holds the program's single path object, log file and log writer thread under one lock;
 * InitialiseApplicationServices creates them together, FinaliseApplicationServices frees them, and
 * the accessors create them on first use, and again after finalising.
 */
#include "services/ApplicationServices.h"

#include "services/LogThrd.h"

#include <QFileInfo>

#include <memory>
#include <mutex>

namespace {

struct tServices
{
    std::unique_ptr<tPathes> Pathes;
    std::unique_ptr<tLogFile> LogFile;
    std::unique_ptr<tLogThrd> LogThrd;
};

// Recursive because Pathes() and LogFile() call InitialiseApplicationServices while already
// holding it.
std::recursive_mutex gLock;
tServices gServices;

} // namespace

void InitialiseApplicationServices()
{
    std::lock_guard lock(gLock);
    // The thread is made last, so its presence means everything else already exists.
    if (gServices.LogThrd)
        return;
    gServices.Pathes = std::make_unique<tPathes>();
    tPathes *pathes = gServices.Pathes.get();
    gServices.LogFile = std::make_unique<tLogFile>([pathes] { return pathes->Filename(kfCommonApp, QStringLiteral(".log")); });
    gServices.LogFile->Open(QString(), 10000, false);

    // The sensor module's service log lives beside the executable and stays off unless a service tool enables it.
    const QFileInfo exe(pathes->ExecutablePath());
    const tLogHandle service = gServices.LogFile->Open(
        exe.absolutePath() + u'/' + exe.completeBaseName() + QStringLiteral("_tSMU60.log"), 2000, false);
    gServices.LogFile->Disable(service);

    gServices.LogThrd = std::make_unique<tLogThrd>(*gServices.LogFile);
    gServices.LogThrd->Start();
}

void FinaliseApplicationServices()
{
    std::lock_guard lock(gLock);
    if (gServices.LogThrd)
        gServices.LogThrd->Stop();
    // Freed in reverse order of creation: the thread refers to the log file, whose name callback
    // holds a raw pointer to the path object.
    gServices.LogThrd.reset();
    gServices.LogFile.reset();
    gServices.Pathes.reset();
}

tPathes &Pathes()
{
    std::lock_guard lock(gLock);
    if (!gServices.Pathes)
        InitialiseApplicationServices();
    return *gServices.Pathes;
}

tLogFile &LogFile()
{
    std::lock_guard lock(gLock);
    if (!gServices.LogFile)
        InitialiseApplicationServices();
    return *gServices.LogFile;
}
